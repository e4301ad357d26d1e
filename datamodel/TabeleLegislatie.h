/*
 * Declares the rows and the lists for the legal parameters that hold over a period of time. Each
 * row struct keeps one member per column and passes itself to RandTabela, while its static
 * Descriere links the members to the column names. Each list class inherits the constructors of
 * TListaTabela and adds a lookup by key under the table's name, which forwards to Get.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// One line of amounts for a period; the table's order uses DATA_START and then ID_LINIE, not
// AN_CURENT.
struct TCFG_SAL_MIN : RandTabela<TCFG_SAL_MIN>
{
    int AN_CURENT = 0;
    Currency PERS1;
    Currency PERS2;
    Currency PERS3;
    Currency PERS4;
    Currency PERS5;
    // Kept apart from the numbered amounts PERS1 to PERS5 as a sixth column.
    Currency PERS_EXTRA;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    int ID_LINIE = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TCFG_SAL_MIN> &Descriere();
};

// The heading of a heating-aid period; its value ranges are separate rows that refer back to it by
// key.
struct TCFG_AJUTOR_INCALZIRE : RandTabela<TCFG_AJUTOR_INCALZIRE>
{
    int ID_CFG_AJUTOR_INCALZIRE = 0;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    QString LEGEA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TCFG_AJUTOR_INCALZIRE> &Descriere();
};

// One value range of a heating-aid period, bounded by VALOARE_START and VALOARE_STOP, with the aid
// amounts beside it.
struct TCFG_AJUTOR_INCALZIRE_LINII : RandTabela<TCFG_AJUTOR_INCALZIRE_LINII>
{
    int ID_LINIE_CFG_AJUTOR_INCALZIRE = 0;
    // Holds the key of a TCFG_AJUTOR_INCALZIRE row. The 0 set here is just the starting value, so
    // it has to be filled in before the line belongs to a period.
    int ID_CFG_AJUTOR_INCALZIRE = 0;
    Currency VALOARE_START;
    Currency VALOARE_STOP;
    Currency AJUTOR_ACORDAT;
    Currency AJUTOR_GAZE;
    QString UTILIZATOR;
    QString CALCULATOR;
    // This field and the next stand after UTILIZATOR and CALCULATOR, yet they are ordinary
    // columns; the mapping goes by member pointer, not by position.
    Currency ELECTRIC;
    Currency VALOARE_STOP_FAM_MONO;
    static const DescriereTabela<TCFG_AJUTOR_INCALZIRE_LINII> &Descriere();
};

struct TFORMULE_ISR : RandTabela<TFORMULE_ISR>
{
    int ID_FORMULA_ISR = 0;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    Currency VALOARE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TFORMULE_ISR> &Descriere();
};

// Like TFORMULE_ISR, with an income limit added to the value.
struct TFORMULE_ISR_SE : RandTabela<TFORMULE_ISR_SE>
{
    int ID_FORMULE_ISR_SE = 0;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    Currency VALOARE;
    Currency LIMITA_VENIT;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TFORMULE_ISR_SE> &Descriere();
};

// The amounts form two blocks of the same shape, P1 and P2. Each has 4 interval bounds and 2 times
// 4 values, by interval and number of children, so 12 fields per block and 24 in total.
struct TFORMULE_ISR_VALORI_ASF : RandTabela<TFORMULE_ISR_VALORI_ASF>
{
    int ID_LINIE = 0;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    Currency P1_START_INTERVAL_1;
    Currency P1_STOP_INTERVAL_1;
    Currency P1_START_INTERVAL_2;
    Currency P1_STOP_INTERVAL_2;
    Currency P1_INTERVAL_1_1_COPIL;
    Currency P1_INTERVAL_1_2_COPII;
    Currency P1_INTERVAL_1_3_COPII;
    Currency P1_INTERVAL_1_4_COPII;
    Currency P1_INTERVAL_2_1_COPIL;
    // In the second interval the names end in COPIL for 2, 3 and 4 as well, unlike the first
    // interval; the column names are spelled the same way, so a change has to cover both.
    Currency P1_INTERVAL_2_2_COPIL;
    Currency P1_INTERVAL_2_3_COPIL;
    Currency P1_INTERVAL_2_4_COPIL;
    Currency P2_START_INTERVAL_1;
    Currency P2_STOP_INTERVAL_1;
    Currency P2_START_INTERVAL_2;
    Currency P2_STOP_INTERVAL_2;
    Currency P2_INTERVAL_1_1_COPIL;
    Currency P2_INTERVAL_1_2_COPII;
    Currency P2_INTERVAL_1_3_COPII;
    Currency P2_INTERVAL_1_4_COPII;
    Currency P2_INTERVAL_2_1_COPIL;
    Currency P2_INTERVAL_2_2_COPIL;
    Currency P2_INTERVAL_2_3_COPIL;
    Currency P2_INTERVAL_2_4_COPIL;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TFORMULE_ISR_VALORI_ASF> &Descriere();
};

// A minimum wage with its law and monthly hours for a period; its list order is by descending key.
struct TFORMULE_SALAR_MINIM : RandTabela<TFORMULE_SALAR_MINIM>
{
    int ID_FORMULA_SALAR_MINIM = 0;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    Currency VALOARE;
    QString LEGEA;
    // Held as Currency, so a monthly figure with a fraction can be kept.
    Currency NR_ORE_LUNAR;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TFORMULE_SALAR_MINIM> &Descriere();
};

// The lookup expects ID_LINIE, the key named in Descriere, and hands back the result of Get
// unchanged.
class TListaCFG_SAL_MIN : public TListaTabela<TCFG_SAL_MIN>
{
public:
    using TListaTabela::TListaTabela;
    bool GetCFG_SAL_MIN(int ID_LINIE, PtrRand &ouCFG_SAL_MIN) const { return Get(ID_LINIE, ouCFG_SAL_MIN); }
};

class TListaCFG_AJUTOR_INCALZIRE : public TListaTabela<TCFG_AJUTOR_INCALZIRE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetCFG_AJUTOR_INCALZIRE(int ID_CFG_AJUTOR_INCALZIRE, PtrRand &ouCFG_AJUTOR_INCALZIRE) const { return Get(ID_CFG_AJUTOR_INCALZIRE, ouCFG_AJUTOR_INCALZIRE); }
};

class TListaCFG_AJUTOR_INCALZIRE_LINII : public TListaTabela<TCFG_AJUTOR_INCALZIRE_LINII>
{
public:
    using TListaTabela::TListaTabela;
    // The argument is the key of the line, not that of its period. Both are plain int, so the
    // compiler does not notice if they are mixed up.
    bool GetCFG_AJUTOR_INCALZIRE_LINII(int ID_LINIE_CFG_AJUTOR_INCALZIRE, PtrRand &ouCFG_AJUTOR_INCALZIRE_LINII) const { return Get(ID_LINIE_CFG_AJUTOR_INCALZIRE, ouCFG_AJUTOR_INCALZIRE_LINII); }
};

class TListaFORMULE_ISR : public TListaTabela<TFORMULE_ISR>
{
public:
    using TListaTabela::TListaTabela;
    bool GetFORMULE_ISR(int ID_FORMULA_ISR, PtrRand &ouFORMULE_ISR) const { return Get(ID_FORMULA_ISR, ouFORMULE_ISR); }
};

class TListaFORMULE_ISR_SE : public TListaTabela<TFORMULE_ISR_SE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetFORMULE_ISR_SE(int ID_FORMULE_ISR_SE, PtrRand &ouFORMULE_ISR_SE) const { return Get(ID_FORMULE_ISR_SE, ouFORMULE_ISR_SE); }
};

class TListaFORMULE_ISR_VALORI_ASF : public TListaTabela<TFORMULE_ISR_VALORI_ASF>
{
public:
    using TListaTabela::TListaTabela;
    // TCFG_SAL_MIN also calls its key ID_LINIE; a value taken from that table means nothing here.
    bool GetFORMULE_ISR_VALORI_ASF(int ID_LINIE, PtrRand &ouFORMULE_ISR_VALORI_ASF) const { return Get(ID_LINIE, ouFORMULE_ISR_VALORI_ASF); }
};

class TListaFORMULE_SALAR_MINIM : public TListaTabela<TFORMULE_SALAR_MINIM>
{
public:
    using TListaTabela::TListaTabela;
    bool GetFORMULE_SALAR_MINIM(int ID_FORMULA_SALAR_MINIM, PtrRand &ouFORMULE_SALAR_MINIM) const { return Get(ID_FORMULA_SALAR_MINIM, ouFORMULE_SALAR_MINIM); }
};

} // namespace UStructuriDate
