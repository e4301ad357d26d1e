#pragma once

#include "datamodel/TListaRecitita.h"

#include <QStringList>

namespace UStructuriDate {

struct TLISTA_FISE_CALCUL_DOSAR : RandTabela<TLISTA_FISE_CALCUL_DOSAR>
{
    int ID_FISA_CALCUL = 0;
    int ID_DOSAR = 0;
    int ID_CERERE = 0;
    TDateTime DATA_INTOCMIRII;
    int NR_1 = 0;
    Currency NR_2_0;
    Currency NR_2_A;
    Currency NR_2_B;
    Currency NR_2_C;
    Currency NR_3;
    Currency NR_4;
    Currency NR_5;
    Currency NR_6;
    int NR_ORE_LEGE = 0;
    Currency CUANTUM_AJUTOR;
    Currency SALARIUL_MINIM_PE_TARA;
    Currency NR_ORE_MUNCA_CALCULAT;
    QString LEGEA_APLICATA;
    QString SE_ACORDA;
    Currency NR_ORE_LEGE_CURR;
    int ID_FISA_CALCUL_PARINTE = 0;
    int NR_ORDINE = 0;
    QString ESTE_ALOCATIE;
    Currency VENIT_TOTAL_FAMILIE;
    Currency NR_MEMBRII;
    Currency VENIT_NET_PER_MEMBRU;
    Currency ISR;
    Currency NR_COPII;
    int NR_COPII_CARE_PRIMESC_SE = 0;
    Currency MULTIPLICATOR_ISR_PT_SE;
    Currency VALOARE_TICHET_SE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TLISTA_FISE_CALCUL_DOSAR> &Descriere();
};

struct TDISPOZITIA_PRIMARULUI : RandTabela<TDISPOZITIA_PRIMARULUI>
{
    int ID_DISPOZITIE = 0;
    int ID_FISA_CALCUL = 0;
    QString STARE;
    QString NR_INREGISTRARE;
    TDateTime DATA_START_APLICARE;
    TDateTime DATA_INTOCMIRII;
    int NR_INREGISTRARE_INT = 0;
    int TIP_DOSAR = 0;
    int ID_DOSAR = 0;
    QString NUME_PRIMAR;
    QString NR_CERERE;
    TDateTime DATA_CERERE;
    TDateTime DATA_START_ACORDARE;
    Currency CUANTUM_AJUTOR;
    QString SEMNATURA2_NUME;
    QString SEMNATURA2_FUNCTIE;
    // the reason the decision printed; empty (NULL) for the kinds without one and for decisions older than it
    QString MOTIV;
    // the household its Art. 1 stated; -1 (NULL) for decisions saved before the counts were kept
    int NR_PERSOANE = -1;
    int NR_COPII = -1;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TDISPOZITIA_PRIMARULUI> &Descriere();
};

// Decision states (STARE), stored exactly so.
namespace stare {
inline const QString Asteptare = QStringLiteral("ASTEPTARE");
inline const QString Acordare = QStringLiteral("ACORDARE");
inline const QString Modificare = QStringLiteral("MODIFICARE");
inline const QString Repunere = QStringLiteral("REPUNERE");
inline const QString RepunereSiModificare = QStringLiteral("REPUNERE IN PLATA SI MODIFICARE");
inline const QString Suspendare = QStringLiteral("SUSPENDARE");
inline const QString Incetare = QStringLiteral("INCETARE");
inline const QString Neacordare = QStringLiteral("NEACORDARE");
inline const QString Respingere = QStringLiteral("RESPINGERE");
} // namespace stare

// The eight texts a saved decision carries ("ASTEPTARE" is the trigger's alone).
const QStringList &StariDispozitie();
// A row is an issued decision only when it carries one of those eight: the waiting row and the stage
// letter a later sheet writes over it ("N", "I", "A", ...) were never issued.
bool EsteDispozitieEmisa(const QString &stare);
// The stage letter that saving a decision of state `stare` gives its case file;
// '' for the waiting state; raises on a text outside the nine.
QString StadiuDinStareDispozitie(const QString &stare);

class TListaLISTA_FISE_CALCUL_DOSAR : public TListaRecitita<TLISTA_FISE_CALCUL_DOSAR>
{
public:
    using TListaRecitita::TListaRecitita;
    bool GetLISTA_FISE_CALCUL_DOSAR(int ID_FISA_CALCUL, PtrRand &ouLISTA_FISE_CALCUL_DOSAR) const
    {
        return Get(ID_FISA_CALCUL, ouLISTA_FISE_CALCUL_DOSAR);
    }
};

class TListaDISPOZITIA_PRIMARULUI : public TListaTabela<TDISPOZITIA_PRIMARULUI>
{
public:
    using TListaTabela::TListaTabela;
    bool GetDISPOZITIA_PRIMARULUI(int ID_DISPOZITIE, PtrRand &ouDISPOZITIA_PRIMARULUI) const
    {
        return Get(ID_DISPOZITIE, ouDISPOZITIA_PRIMARULUI);
    }
};

} // namespace UStructuriDate
