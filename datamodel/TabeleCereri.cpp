/*
 * Describes applications and the links from an application to case files, and works out two values
 * from such rows. SumaSuplimentEnergie adds up the flagged amounts of one application;
 * IdDosarDinLink picks the link field that belongs to a case-file kind. Neither keeps state, and
 * the kind check is left to VerificaTipDosar, so the list of known kinds stays in one place.
 */
#include "TabeleCereri.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/TabeleDosare.h"

namespace UStructuriDate {

const DescriereTabela<TCERERI_DOSAR> &TCERERI_DOSAR::Descriere()
{
    using R = TCERERI_DOSAR;
    static const DescriereTabela<R> d{
        "CERERI_DOSAR", "G_ID_CERERE", &R::ID_CERERE,
        {Col("ID_CERERE", &R::ID_CERERE), Col("ID_DOSAR", &R::ID_DOSAR), Col("NR_CERERE", &R::NR_CERERE),
         ColData("DATA_CERERE", &R::DATA_CERERE), Col("PERSOANA_DECLARA", &R::PERSOANA_DECLARA),
         Col("VERSIUNE", &R::VERSIUNE), Col("ARE_VMG", &R::ARE_VMG), Col("ARE_ALOCATIE", &R::ARE_ALOCATIE),
         Col("ARE_INCALZIRE", &R::ARE_INCALZIRE), Col("VREA_VMG", &R::VREA_VMG),
         Col("VREA_ALOCATIE", &R::VREA_ALOCATIE), Col("VREA_INCALZIRE", &R::VREA_INCALZIRE),
         Col("ARE_SUPLIMENT_INCALZIRE", &R::ARE_SUPLIMENT_INCALZIRE),
         Col("ARE_SUPLIMENT_ENERGIE", &R::ARE_SUPLIMENT_ENERGIE),
         Col("VREA_SUPLIMENT_INCALZIRE", &R::VREA_SUPLIMENT_INCALZIRE),
         Col("VREA_SUPLIMENT_ENERGIE", &R::VREA_SUPLIMENT_ENERGIE),
         Col("SUPL_ENERGIE_ELECTICA_30", &R::SUPL_ENERGIE_ELECTICA_30),
         Col("SUPL_COMBUSTIBILI_SOLIZI_20", &R::SUPL_COMBUSTIBILI_SOLIZI_20),
         Col("SUPL_ENERGIE_TERMICA_CENTR_20", &R::SUPL_ENERGIE_TERMICA_CENTR_20),
         Col("SUPL_ENERGIE_TERMICA_10", &R::SUPL_ENERGIE_TERMICA_10)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // Date first, then the application number as text, then the key, so that rows equal in
            // date and number still compare as different.
            if (int c = ComparaMomente(a.DATA_CERERE, b.DATA_CERERE)) return c;
            if (int c = ComparaText(a.NR_CERERE, b.NR_CERERE)) return c;
            return ComparaIntregi(a.ID_CERERE, b.ID_CERERE);
        },
        {}};
    return d;
}

Currency SumaSuplimentEnergie(const TCERERI_DOSAR &c)
{
    // The match is exact: a flag holding "d" or "DA" adds nothing.
    const QString da = QStringLiteral("D");
    int64_t lei = 0;
    // Flags are added independently: the 30 and the 10 give 40 lei, all four 80, none 0.
    if (c.SUPL_ENERGIE_ELECTICA_30 == da)
        lei += 30;
    if (c.SUPL_COMBUSTIBILI_SOLIZI_20 == da)
        lei += 20;
    if (c.SUPL_ENERGIE_TERMICA_CENTR_20 == da)
        lei += 20;
    if (c.SUPL_ENERGIE_TERMICA_10 == da)
        lei += 10;
    return Currency::FromLei(lei);
}

const DescriereTabela<TCERERI_DOSAR_LINK> &TCERERI_DOSAR_LINK::Descriere()
{
    using R = TCERERI_DOSAR_LINK;
    // The eight ids of the individual kinds get RegulaNull::Gol; ID_CERERE and ID_DOSAR do not.
    const auto gol = RegulaNull::Gol;
    static const DescriereTabela<R> d{
        "CERERI_DOSAR_LINK", "G_ID_CERERI_DOSAR_LINL", &R::ID_CERERI_DOSAR_LINL,
        {Col("ID_CERERI_DOSAR_LINL", &R::ID_CERERI_DOSAR_LINL), Col("ID_CERERE", &R::ID_CERERE),
         Col("ID_DOSAR", &R::ID_DOSAR), Col("ID_DOSAR_AJUTOR_INCALZIRE", &R::ID_DOSAR_AJUTOR_INCALZIRE, gol),
         Col("ID_DOSAR_ALOCATIE_COMPLEMENTARA", &R::ID_DOSAR_ALOCATIE_COMPLEMENTARA, gol),
         Col("ID_DOSAR_ALOCATIE_MONOPARENTALA", &R::ID_DOSAR_ALOCATIE_MONOPARENTALA, gol),
         Col("ID_DOSAR_INDEMNIZATIE_HANDICAP", &R::ID_DOSAR_INDEMNIZATIE_HANDICAP, gol),
         Col("ID_DOSAR_AJ_INMORMANTARE", &R::ID_DOSAR_AJ_INMORMANTARE, gol),
         Col("ID_DOSAR_AJUTOR_URGENTA", &R::ID_DOSAR_AJUTOR_URGENTA, gol), Col("ID_DOSAR_VMG", &R::ID_DOSAR_VMG, gol),
         Col("ID_DOSAR_SUPLIMENT_EDUCATIONAL", &R::ID_DOSAR_SUPLIMENT_EDUCATIONAL, gol)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

int IdDosarDinLink(const TCERERI_DOSAR_LINK &l, int tip)
{
    // Has to run before the switch: an unknown kind such as 9 raises here instead of leaving
    // through default as -1.
    VerificaTipDosar(tip);
    switch (tip) {
    case tdVMG: return l.ID_DOSAR_VMG;
    case tdAjutorUrgenta: return l.ID_DOSAR_AJUTOR_URGENTA;
    case tdAjutorInmormantare: return l.ID_DOSAR_AJ_INMORMANTARE;
    // The enumerator and the field have different names here; this pairing is the one the lookup
    // relies on.
    case tdAlocatieSustinereFamilie: return l.ID_DOSAR_ALOCATIE_MONOPARENTALA;
    case tdAlocatieComplementara: return l.ID_DOSAR_ALOCATIE_COMPLEMENTARA;
    case tdAjutorIncalzire: return l.ID_DOSAR_AJUTOR_INCALZIRE;
    case tdSuplimentEducational: return l.ID_DOSAR_SUPLIMENT_EDUCATIONAL;
    case tdIndemnizatieHandicap: return l.ID_DOSAR_INDEMNIZATIE_HANDICAP;
    // Reached only by known kinds without a link field: 100 and 200. A kind newly added to the
    // table in TabeleDosare.cpp would also end here until it gets a case.
    default: return -1;
    }
}

} // namespace UStructuriDate
