/*
 * Supplies the table descriptions for the dated legal parameters: minimum wage, heating aid and
 * the ISR formulas. Each Descriere returns a reference to a function-local static, built at the
 * first call and shared by later ones. The tables differ mainly in their columns and in their row
 * order: three give a comparator of their own, the others pass nullptr. The comparators return a
 * signed result and end on the key, so rows with different keys do not tie.
 */
#include "TabeleLegislatie.h"

#include "datamodel/ComparareRomana.h"

namespace UStructuriDate {

// The key is named by the third argument, not by its place among the columns, which is why
// ID_LINIE can stand last in the list. UTILIZATOR and CALCULATOR are passed apart from the
// columns.
const DescriereTabela<TCFG_SAL_MIN> &TCFG_SAL_MIN::Descriere()
{
    using R = TCFG_SAL_MIN;
    // The second text, "G_ID_LINIE", is also the one TFORMULE_ISR_VALORI_ASF passes, so the two
    // tables share whatever it names.
    static const DescriereTabela<R> d{
        "CFG_SAL_MIN", "G_ID_LINIE", &R::ID_LINIE,
        {Col("AN_CURENT", &R::AN_CURENT), Col("PERS1", &R::PERS1), Col("PERS2", &R::PERS2), Col("PERS3", &R::PERS3),
         Col("PERS4", &R::PERS4), Col("PERS5", &R::PERS5), Col("PERS_EXTRA", &R::PERS_EXTRA),
         ColData("DATA_START", &R::DATA_START), ColData("DATA_STOP", &R::DATA_STOP), Col("ID_LINIE", &R::ID_LINIE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // Periods are ordered by the moment they start; DATA_STOP plays no part. Two lines
            // with the same DATA_START, keyed 4 and 2, come out as 2, 4.
            if (int c = ComparaMomente(a.DATA_START, b.DATA_START)) return c;
            return ComparaIntregi(a.ID_LINIE, b.ID_LINIE);
        },
        {}};
    return d;
}

// This row holds just the period and the law; the amounts are in TCFG_AJUTOR_INCALZIRE_LINII,
// whose rows carry this key in ID_CFG_AJUTOR_INCALZIRE.
const DescriereTabela<TCFG_AJUTOR_INCALZIRE> &TCFG_AJUTOR_INCALZIRE::Descriere()
{
    using R = TCFG_AJUTOR_INCALZIRE;
    static const DescriereTabela<R> d{
        "CFG_AJUTOR_INCALZIRE", "G_ID_CFG_AJUTOR_INCALZIRE", &R::ID_CFG_AJUTOR_INCALZIRE,
        {Col("ID_CFG_AJUTOR_INCALZIRE", &R::ID_CFG_AJUTOR_INCALZIRE), ColData("DATA_START", &R::DATA_START),
         ColData("DATA_STOP", &R::DATA_STOP), Col("LEGEA", &R::LEGEA)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

// Two identifiers are mapped here: ID_LINIE_CFG_AJUTOR_INCALZIRE is the key of the line, while
// ID_CFG_AJUTOR_INCALZIRE repeats the key of the heating-aid period and can occur on many lines.
const DescriereTabela<TCFG_AJUTOR_INCALZIRE_LINII> &TCFG_AJUTOR_INCALZIRE_LINII::Descriere()
{
    using R = TCFG_AJUTOR_INCALZIRE_LINII;
    static const DescriereTabela<R> d{
        "CFG_AJUTOR_INCALZIRE_LINII", "G_ID_LINIE_CFG_AJUTOR_INCALZIRE", &R::ID_LINIE_CFG_AJUTOR_INCALZIRE,
        {Col("ID_LINIE_CFG_AJUTOR_INCALZIRE", &R::ID_LINIE_CFG_AJUTOR_INCALZIRE),
         Col("ID_CFG_AJUTOR_INCALZIRE", &R::ID_CFG_AJUTOR_INCALZIRE), Col("VALOARE_START", &R::VALOARE_START),
         Col("VALOARE_STOP", &R::VALOARE_STOP), Col("AJUTOR_ACORDAT", &R::AJUTOR_ACORDAT),
         Col("AJUTOR_GAZE", &R::AJUTOR_GAZE), Col("ELECTRIC", &R::ELECTRIC),
         Col("VALOARE_STOP_FAM_MONO", &R::VALOARE_STOP_FAM_MONO)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

// One VALOARE per period, with no comparator, in contrast to TFORMULE_ISR_SE, which sorts by its
// dates.
const DescriereTabela<TFORMULE_ISR> &TFORMULE_ISR::Descriere()
{
    using R = TFORMULE_ISR;
    static const DescriereTabela<R> d{
        "FORMULE_ISR", "G_ID_FORMULA_ISR", &R::ID_FORMULA_ISR,
        {Col("ID_FORMULA_ISR", &R::ID_FORMULA_ISR), ColData("DATA_START", &R::DATA_START),
         ColData("DATA_STOP", &R::DATA_STOP), Col("VALOARE", &R::VALOARE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TFORMULE_ISR_SE> &TFORMULE_ISR_SE::Descriere()
{
    using R = TFORMULE_ISR_SE;
    static const DescriereTabela<R> d{
        "FORMULE_ISR_SE", "G_ID_FORMULE_ISR_SE", &R::ID_FORMULE_ISR_SE,
        {Col("ID_FORMULE_ISR_SE", &R::ID_FORMULE_ISR_SE), ColData("DATA_START", &R::DATA_START),
         ColData("DATA_STOP", &R::DATA_STOP), Col("VALOARE", &R::VALOARE), Col("LIMITA_VENIT", &R::LIMITA_VENIT)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // The three steps run from the widest criterion to the narrowest, and a later one is
            // reached only when the earlier ones gave 0. With equal DATA_START, the period that
            // stops sooner comes first whatever its key.
            if (int c = ComparaMomente(a.DATA_START, b.DATA_START)) return c;
            if (int c = ComparaMomente(a.DATA_STOP, b.DATA_STOP)) return c;
            // The last step keeps rows with identical periods in a repeatable order.
            return ComparaIntregi(a.ID_FORMULE_ISR_SE, b.ID_FORMULE_ISR_SE);
        },
        {}};
    return d;
}

// The quoted names repeat the member names letter for letter, including the uneven COPII and COPIL
// endings. When a column is added, the struct field and the pair here have to be added together.
const DescriereTabela<TFORMULE_ISR_VALORI_ASF> &TFORMULE_ISR_VALORI_ASF::Descriere()
{
    using R = TFORMULE_ISR_VALORI_ASF;
    static const DescriereTabela<R> d{
        "FORMULE_ISR_VALORI_ASF", "G_ID_LINIE", &R::ID_LINIE,
        {Col("ID_LINIE", &R::ID_LINIE), ColData("DATA_START", &R::DATA_START), ColData("DATA_STOP", &R::DATA_STOP),
         Col("P1_START_INTERVAL_1", &R::P1_START_INTERVAL_1),
         Col("P1_STOP_INTERVAL_1", &R::P1_STOP_INTERVAL_1),
         Col("P1_START_INTERVAL_2", &R::P1_START_INTERVAL_2),
         Col("P1_STOP_INTERVAL_2", &R::P1_STOP_INTERVAL_2),
         Col("P1_INTERVAL_1_1_COPIL", &R::P1_INTERVAL_1_1_COPIL),
         Col("P1_INTERVAL_1_2_COPII", &R::P1_INTERVAL_1_2_COPII),
         Col("P1_INTERVAL_1_3_COPII", &R::P1_INTERVAL_1_3_COPII),
         Col("P1_INTERVAL_1_4_COPII", &R::P1_INTERVAL_1_4_COPII),
         Col("P1_INTERVAL_2_1_COPIL", &R::P1_INTERVAL_2_1_COPIL),
         Col("P1_INTERVAL_2_2_COPIL", &R::P1_INTERVAL_2_2_COPIL),
         Col("P1_INTERVAL_2_3_COPIL", &R::P1_INTERVAL_2_3_COPIL),
         Col("P1_INTERVAL_2_4_COPIL", &R::P1_INTERVAL_2_4_COPIL),
         Col("P2_START_INTERVAL_1", &R::P2_START_INTERVAL_1),
         Col("P2_STOP_INTERVAL_1", &R::P2_STOP_INTERVAL_1),
         Col("P2_START_INTERVAL_2", &R::P2_START_INTERVAL_2),
         Col("P2_STOP_INTERVAL_2", &R::P2_STOP_INTERVAL_2),
         Col("P2_INTERVAL_1_1_COPIL", &R::P2_INTERVAL_1_1_COPIL),
         Col("P2_INTERVAL_1_2_COPII", &R::P2_INTERVAL_1_2_COPII),
         Col("P2_INTERVAL_1_3_COPII", &R::P2_INTERVAL_1_3_COPII),
         Col("P2_INTERVAL_1_4_COPII", &R::P2_INTERVAL_1_4_COPII),
         Col("P2_INTERVAL_2_1_COPIL", &R::P2_INTERVAL_2_1_COPIL),
         Col("P2_INTERVAL_2_2_COPIL", &R::P2_INTERVAL_2_2_COPIL),
         Col("P2_INTERVAL_2_3_COPIL", &R::P2_INTERVAL_2_3_COPIL),
         Col("P2_INTERVAL_2_4_COPIL", &R::P2_INTERVAL_2_4_COPIL)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

// The comparator swaps its arguments, b before a, and so reverses the order: keys 3 and 7 come out
// as 7, 3. DATA_START is ignored, so a period entered late with an old date still comes ahead of
// the earlier keys.
const DescriereTabela<TFORMULE_SALAR_MINIM> &TFORMULE_SALAR_MINIM::Descriere()
{
    using R = TFORMULE_SALAR_MINIM;
    static const DescriereTabela<R> d{
        "FORMULE_SALAR_MINIM", "G_ID_FORMULA_SALAR_MINIM", &R::ID_FORMULA_SALAR_MINIM,
        {Col("ID_FORMULA_SALAR_MINIM", &R::ID_FORMULA_SALAR_MINIM), ColData("DATA_START", &R::DATA_START),
         ColData("DATA_STOP", &R::DATA_STOP), Col("VALOARE", &R::VALOARE), Col("LEGEA", &R::LEGEA),
         Col("NR_ORE_LUNAR", &R::NR_ORE_LUNAR)},
        &R::UTILIZATOR, &R::CALCULATOR,
        // highest key first, nothing else
        [](const R &a, const R &b) { return ComparaIntregi(b.ID_FORMULA_SALAR_MINIM, a.ID_FORMULA_SALAR_MINIM); },
        {}};
    return d;
}

} // namespace UStructuriDate
