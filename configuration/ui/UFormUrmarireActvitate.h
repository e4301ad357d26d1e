#pragma once

#include "configuration/Urmarire.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QTreeView;
class ListaVirtuala;

// The audit trail, read once at opening and filtered in memory by user, computer, operation and zone.
class TFormUrmarireActvitate : public QDialog
{
    Q_OBJECT
public:
    explicit TFormUrmarireActvitate(QWidget *owner = nullptr);
    ~TFormUrmarireActvitate() override;

    QString VTGetText(int rand, int coloana) const;
    void ComboUtilizatoriChange() { Filtreaza(); }
    void ComboCalculatoareChange() { Filtreaza(); }
    void ComboTipOperatiuneChange() { Filtreaza(); }
    void ComboZoneChange() { Filtreaza(); }
    // The lines shown, in display order (newest first), as indexes into Urmarire.
    const std::vector<int> &Afisate() const { return m_afisate; }

    QComboBox *ComboUtilizatori, *ComboCalculatoare, *ComboTipOperatiune, *ComboZone;
    QTreeView *VT;
    UFormUrmarireActvitate::TListaUtilizatori ListaUtilizatori;
    TListaCalculatoare ListaCalculatoare;
    TListaZone ListaZone;
    TUrmarire Urmarire;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void FormCreate();
    void dimensioneazaColoanele();
    void populeazaFiltrele();
    void Filtreaza();

    std::unique_ptr<ListaVirtuala> m_lista;
    std::vector<int> m_afisate;
};
