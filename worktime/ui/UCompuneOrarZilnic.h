#pragma once

#include "worktime/OrarZilnic.h"

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

class ListaVirtuala;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeView;

// The clerk composes one day's community work in memory, from positions and templates,
// then saves it as that date's schedule and prints it.
class TForm_CompuneOrarZilnic : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_CompuneOrarZilnic(QWidget *parent = nullptr);
    ~TForm_CompuneOrarZilnic() override;

    void FormCreate();
    // The date edit's text changed: an accepted date loads that date's saved schedule. Edits of
    // the schedule loaded before are dropped only when the clerk agrees; "Nu" puts its date back.
    void EditDataChange();
    // Sets the date edit (an invalid date empties it).
    void SeteazaData(const QDate &data);
    std::optional<QDate> Data() const { return m_data; }

    void PopupMacrouriPopup();
    void AplicaMacrou(int id_macrou);
    void BtnAdaugaClick();
    void BtnModificaClick();
    void BtnStergeClick();
    bool BtnSalveazaClick();
    void BtnTiparesteClick();
    void BtnInchideClick() { accept(); }

    void Reimprospateaza();
    void AranjareGrafica();
    QString VTGetText(int rand, int coloana) const;
    // The lines the tree shows, in its rows' order.
    const std::vector<TLinieOrarZilnic *> &LiniiAfisate() const { return m_afisate; }
    void SelecteazaRand(int rand);

    TOrarPentruZiua Orar;
    int IdOrarSalvat = -1;   // the schedule the latest save wrote
    QString CalePdf;         // where "Tipareste" writes instead of previewing (tests)

    QLineEdit *EditData;
    QTreeView *VT;
    QPushButton *BtnMacrou, *BtnAdauga, *BtnModifica, *BtnSterge, *BtnSalveaza, *BtnTipareste, *BtnInchide;
    QMenu *PopupMacrouri;

private:
    TLinieOrarZilnic *linieSelectata() const;

    ListaVirtuala *m_lista = nullptr;
    std::optional<QDate> m_data;
    std::optional<QDate> m_dataIncarcata;   // the date whose saved schedule the composition holds
    std::vector<TLinieOrarZilnic *> m_afisate;
    std::vector<QStringList> m_texte;
};
