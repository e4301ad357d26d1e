#pragma once

#include <QDialog>

class ListaVirtuala;
class QPushButton;
class QTreeView;

namespace UAsistentaInput {
class TListaPozitiiIncomplete;
}

// "Lista informatiilor incomplete": the positions a completeness check found, one per row.
class TVizualizarePozitiiIncomplete : public QDialog
{
    Q_OBJECT
public:
    explicit TVizualizarePozitiiIncomplete(QWidget *parent = nullptr);
    ~TVizualizarePozitiiIncomplete() override;

    // Fills the list and shows the window modally; the list stays the caller's.
    void InitializareForm(const UAsistentaInput::TListaPozitiiIncomplete &ListaPozitiiIncomplete);
    void PopuleazaVT(const UAsistentaInput::TListaPozitiiIncomplete &ListaPozitiiIncomplete);
    QString VTGetText(int rand, int coloana) const;
    void FormResize();
    void RzBitBtn1Click();

    QTreeView *VT;
    QPushButton *RzBitBtn1;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void aranjeaza();

    ListaVirtuala *m_lista;
    const UAsistentaInput::TListaPozitiiIncomplete *m_pozitii = nullptr;
};
