#pragma once

#include "worktime/CopiiGradinita.h"

#include <QDialog>
#include <vector>

class ListaVirtuala;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeView;

// The month's attendance of every child going to kindergarten, one column per working day.
class TListaCuPrezenteLaGradinita : public QDialog
{
    Q_OBJECT
public:
    explicit TListaCuPrezenteLaGradinita(QWidget *parent = nullptr);
    ~TListaCuPrezenteLaGradinita() override;

    void FormCreate();
    void RzComboBox1Change();
    void RzEdit1Change();
    void BtnModificaClick();
    void BtnInchideClick();
    void BtnListaNominalaClick();

    int LunaSelectata() const;   // 0 when none
    // The day of the month each day column shows, in column order.
    const std::vector<int> &ZileColoane() const { return m_zile; }
    // The children shown, in tree order (indexes into Copii).
    const std::vector<int> &CopiiAfisati() const { return m_afisati; }
    QString VTGetText(int rand, int coloana) const;
    void SelecteazaRand(int rand);

    UHelper_StructuriDate_OrarGradinita::TOrarPerAnTotiCopiii OrarPerAnTotiCopiii;
    UListaCuPrezenteLaGradinita::TListaCopii Copii;
    int AnCurent = 0;
    QString CalePdf;   // where the children report goes instead of the preview (tests)

    QComboBox *RzComboBox1;
    QLineEdit *RzEdit1;
    QTreeView *VT;
    QPushButton *BtnModifica, *BtnInchide, *BtnListaNominala;

private:
    void construiesteColoane();
    void construiesteArbore();
    // The name and CNP columns as wide as what they hold.
    void potrivesteColoane();
    UListaCuPrezenteLaGradinita::TCopil *copilAfisat(int rand) const;

    ListaVirtuala *m_lista = nullptr;
    std::vector<int> m_zile;
    std::vector<int> m_afisati;
};
