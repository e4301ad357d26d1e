/*
 * Builds the descriptions of the social-inquiry table and of the table that links an inquiry to an
 * old and a new case file. Each is created on the first call and shared by all later ones.
 */
#include "TabeleAnchete.h"

#include "datamodel/ComparareRomana.h"

namespace UStructuriDate {

const DescriereTabela<TANCHETE_SOCIALE_DOSAR> &TANCHETE_SOCIALE_DOSAR::Descriere()
{
    using R = TANCHETE_SOCIALE_DOSAR;
    static const DescriereTabela<R> d{
        "ANCHETE_SOCIALE_DOSAR", "G_ID_ANCHETA_SOCIALA", &R::ID_ANCHETA_SOCIALA,
        {Col("ID_ANCHETA_SOCIALA", &R::ID_ANCHETA_SOCIALA), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("ID_DOSAR", &R::ID_DOSAR), ColData("DATA_ANCHETA", &R::DATA_ANCHETA), Col("NR_DOCUMENT", &R::NR_DOCUMENT),
         Col("ID_CERERE", &R::ID_CERERE), Col("INFO_I", &R::INFO_I), Col("INFO_J", &R::INFO_J),
         Col("INFO_K", &R::INFO_K), Col("INFO_L", &R::INFO_L), Col("SE_APROBA", &R::SE_APROBA),
         Col("VERSIUNE", &R::VERSIUNE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // Orders inquiries by ComparaMomente on the date; when that returns 0, the key
            // decides, so two inquiries with equal dates and keys 4 and 6 still have a definite
            // order.
            if (int c = ComparaMomente(a.DATA_ANCHETA, b.DATA_ANCHETA)) return c;
            return ComparaIntregi(a.ID_ANCHETA_SOCIALA, b.ID_ANCHETA_SOCIALA);
        },
        {}};
    return d;
}

const DescriereTabela<TANCHETE_ASOCIATE> &TANCHETE_ASOCIATE::Descriere()
{
    using R = TANCHETE_ASOCIATE;
    // No comparison function is given for this table.
    static const DescriereTabela<R> d{
        "ANCHETE_ASOCIATE", "G_ID_ANCHETA_ASOCIATA", &R::ID_ANCHETA_ASOCIATA,
        {Col("ID_ANCHETA_ASOCIATA", &R::ID_ANCHETA_ASOCIATA), Col("ID_ANCHETA_SOCIALA", &R::ID_ANCHETA_SOCIALA),
         Col("ID_DOSAR_NOU", &R::ID_DOSAR_NOU), Col("ID_DOSAR_VECHI", &R::ID_DOSAR_VECHI)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

} // namespace UStructuriDate
