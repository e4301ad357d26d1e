/*
 * Describes the community-work tables, namely activities, monthly hours and the dated history, and
 * reduces computed hours to whole ones. The descriptions are static and pass no comparator.
 */
#include "TabeleMunca.h"

namespace UStructuriDate {

const DescriereTabela<TACTIVITATI_PRESTATE> &TACTIVITATI_PRESTATE::Descriere()
{
    using R = TACTIVITATI_PRESTATE;
    static const DescriereTabela<R> d{
        "ACTIVITATI_PRESTATE", "G_ID_ACTIVITATE", &R::ID_ACTIVITATE,
        {Col("ID_ACTIVITATE", &R::ID_ACTIVITATE), Col("DENUMIRE", &R::DENUMIRE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

// ID_COMPONENTA_PERSOANE is the one column here under RegulaNull::Gol; the other links, to the
// person and to the calculation sheet, are mapped without it.
const DescriereTabela<TORE_MUNCITE> &TORE_MUNCITE::Descriere()
{
    using R = TORE_MUNCITE;
    static const DescriereTabela<R> d{
        "ORE_MUNCITE", "G_ID_ORE_MUNCITE", &R::ID_ORE_MUNCITE,
        {Col("ID_ORE_MUNCITE", &R::ID_ORE_MUNCITE), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("ID_COMPONENTA_PERSOANE", &R::ID_COMPONENTA_PERSOANE, RegulaNull::Gol),
         Col("ID_FISA_CALCUL", &R::ID_FISA_CALCUL), Col("LUNA", &R::LUNA), Col("TOTAL_ORE", &R::TOTAL_ORE),
         Col("ORE_MUNCITE", &R::ORE_MUNCITE), ColData("DATA", &R::DATA)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

int OreDatoratePeLuna(Currency ore)
{
    // Raw() counts in units of 1/Scale, so dividing by Scale gives whole hours. The cut goes
    // toward zero without rounding: 0.9 gives 0 and 40.0 stays 40. The whole part must fit an int.
    return static_cast<int>(ore.Raw() / Currency::Scale);
}

const DescriereTabela<TISTORIC_ORE_MUNCITE> &TISTORIC_ORE_MUNCITE::Descriere()
{
    using R = TISTORIC_ORE_MUNCITE;
    static const DescriereTabela<R> d{
        "ISTORIC_ORE_MUNCITE", "G_ID_ISTORIC_ORE_MUNCITE", &R::ID_ISTORIC_ORE_MUNCITE,
        {Col("ID_ISTORIC_ORE_MUNCITE", &R::ID_ISTORIC_ORE_MUNCITE), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("ID_ACTIVITATE", &R::ID_ACTIVITATE), ColData("DATA", &R::DATA), Col("NR_ORE", &R::NR_ORE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

} // namespace UStructuriDate
