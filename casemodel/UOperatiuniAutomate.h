#pragma once

#include "datamodel/RanduriConfigurare.h"
#include "datamodel/TabeleAdrese.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/TabeleFiseDispozitii.h"
#include "datamodel/TabeleMunca.h"
#include "datamodel/TabelePersoane.h"

#include <QStringList>
#include <functional>

namespace db { class Database; }

// The lists the automatic operations read and write; the loader takes them from the cache.
struct ListeOperatiuniAutomate
{
    UStructuriDate::TListaPERSOANE &Persoane;
    UStructuriDate::TListaCOPIII_SOLICITANTULUI &Copii;
    UStructuriDate::TListaPERSOANE_IN_INTRETINERE &Intretinere;
    UStructuriDate::TListaCOMPONENTA_PERSOANE &Componenta;
    UStructuriDate::TNomenclaturaAdrese &Adrese;
    UStructuriDate::TCONFIGURARE &Configurare;
};

struct ListeOreLunare
{
    UStructuriDate::TListaDISPOZITIA_PRIMARULUI &Dispozitii;
    UStructuriDate::TListaLISTA_FISE_CALCUL_DOSAR &Fise;
    UStructuriDate::TListaDOSARE &Dosare;
    UStructuriDate::TListaORE_MUNCITE &Ore;
};

using RaporteazaPas = std::function<void(const QString &)>;

// A running mark older than this was left by a start that never finished.
inline constexpr int MinuteValabilitateMarcajAutomat = 60;

enum class RevendicareOperatiuni { Revendicata, RevendicataDupaMarcajVechi, Ocupata };

// What a claim replaced and what it set.
struct MarcajRevendicat
{
    TDateTime MarcatLa;   // when the running mark it took over had been set; zero when unknown or none
    TDateTime Marcaj;     // the time of the mark it set: the unmark clears only this one
};

// Marks the automatic operations running, by one conditional update committed at
// once: of several workstations starting together exactly one gets them. A stale
// mark is taken over; what the update replaced, not an earlier read, tells which.
RevendicareOperatiuni RevendicaOperatiuniAutomate(db::Query &Q, TDateTime acum, MarcajRevendicat *marcaj = nullptr);

// A run that ended with its mark's row held by another attachment clears the mark later, in a
// transaction of its own that never waits, retried from a timer while the program runs.
// One try: true once nothing is left to clear (cleared, or the mark is no longer ours).
bool DemarcheazaAmanat(db::Database &db);
bool AreDemarcajAmanat();
// How often the timer tries again.
inline constexpr int SecundeReincercareDemarcaj = 15;

// The dependant's schooling code for a child's kind of school (both are the
// positions in their choice lists, which differ from 4 on).
int SituatiaScolaraDinTipScoala(int TIP_SCOALA);

// Children's ages and the move of grown children to the dependants, once per
// start unless another workstation is running them. Returns the children passed
// over because their CNP gives no birth date (name and CNP), for the clerk.
QStringList RuleazaOperatiuniAutomate(db::Query &Q, const RaporteazaPas &raport, const ListeOperatiuniAutomate &l);

void AjusteazaVarstaCopiilor(db::Query &Q, const ListeOperatiuniAutomate &l, QStringList &omisi);
void MutaCopiiiMajoriInIntretinere(db::Query &Q, const ListeOperatiuniAutomate &l, const QStringList &omisi);
void MutaCopilInIntretinere(const UStructuriDate::TCOPIII_SOLICITANTULUI &copil, db::Query &Q, int id_judet,
                            const ListeOperatiuniAutomate &l);
// The dependant a grown child becomes: the child's identity, schooling and assistance, and the
// holder's address (none when `titular` is null). Reads only the lists; the caller pauses their refresh.
void CompleteazaIntretinutDinCopil(UStructuriDate::TPERSOANE_IN_INTRETINERE &p,
                                   const UStructuriDate::TCOPIII_SOLICITANTULUI &copil,
                                   const UStructuriDate::TPERSOANE *titular, UStructuriDate::TNomenclaturaAdrese &adrese,
                                   int id_judet);

// The month's community-work hours, added once per calendar month of the server.
void VerificaInitializareLunaraOre(db::Query &Q, const ListeOreLunare &l);
