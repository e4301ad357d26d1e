#pragma once

#include "decisions/PublicareDispozitii.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class ListaVirtuala;
class TDispozitiaPrimarului_Documente_Raport;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;

namespace db {
class Query;
}
namespace UProceduriCalcul {
class TListaDosareLoco;
}

// Opens the person file of a holder; true when it closed with OK. Tests replace it.
extern std::function<bool(QWidget *parinte, int id_persoana)> DeschideFisaPersonalaDinDispozitii;

// The decisions workbench: recalculates every case file, shows the decision lists of the
// working month on ten tabs and hands them to the decision documents.
class TDispozitiaPrimarului : public QDialog
{
    Q_OBJECT
public:
    explicit TDispozitiaPrimarului(QWidget *parent = nullptr);
    ~TDispozitiaPrimarului() override;

    // An empty folder is the clerk's path (views filled, own transactions); the monthly
    // closing passes its folder and its queries, and no view is filled.
    void InitializareForm(int PentruLuna, const QString &LocatieSalvare, db::Query *Q1, db::Query *Q2,
                          db::Query *Q3);
    void RzBitBtn9Click();   // "Solutionare favorabila completa"
    // 0 all, 1 VMG, 2 emergency, 3 funeral, 4 ASF, 5 heating, 6 kindergarten, 7 energy.
    void FiltreazaAsteptare(int ce);
    void VT_NoiNefinalizateDblClick(int rand);
    // The history list's context menu on row `rand` (-1: none): 0 the latest decision of its case file
    // again, 1 suspension, 2 reinstatement, 3 cessation (these three only explain).
    void MeniuIstoric(int comanda, int rand = -1);

    int PentruLuna = 0;
    // The working year of the lists, read from the stored row when their run began.
    int AnDeLucru = 0;
    // The year a caller's own run decides with (the monthly closing's); 0 for none. A stored year
    // that differs stops the run before it starts.
    int AnDeLucruImpus = 0;
    QString LocatieSalvare;
    bool AmAvutActivitate = false;
    std::function<void(QObject *sender)> AmTerminatRecalculele;
    // The general recalculation that fills the run's working set; tests may put a plain fill in its place.
    std::function<void(TDateTime LaData, UProceduriCalcul::TListaDosareLoco &Set, db::Query *Q1, db::Query *Q2)>
        RecalculGeneral;
    std::unique_ptr<UHelper_DispozitiaPrimarului_N::TListaDosare> ListaDosareN;
    // Web files of the documents written in the caller's transaction, for the caller to publish
    // after its commit (or drop after a rollback).
    TCoadaPublicare CoadaPublicare;
    // The decisions issued in the caller's transaction, for the caller to offer for print after its commit.
    std::shared_ptr<TDispozitiaPrimarului_Documente_Raport> DeTiparitDupaCommit;

    static constexpr int NrTaburi = 10;
    QLabel *Label1;
    QTabWidget *RzPageControl1;
    std::array<QTreeView *, NrTaburi> Vederi{};
    std::array<QLabel *, NrTaburi> Totaluri{};
    std::array<QRadioButton *, 8> FiltreAsteptare{};
    QPushButton *RzBitBtn9;

    // The records a tab shows, in its order.
    const std::vector<UHelper_DispozitiaPrimarului_N::TDosar *> &Randuri(int tab) const { return m_randuri[tab]; }
    ListaVirtuala &Lista(int tab) { return *m_liste[tab]; }

private:
    void ConstruiesteTab(int tab);
    void GolesteVederile();
    void PopuleazaTab(int tab);
    void AranjeazaColoane(int tab);

    db::Query *Q1_Loco = nullptr;
    db::Query *Q2_Loco = nullptr;
    db::Query *Q3_Loco = nullptr;
    std::array<ListaVirtuala *, NrTaburi> m_liste{};
    std::array<std::vector<UHelper_DispozitiaPrimarului_N::TDosar *>, NrTaburi> m_randuri;
};
