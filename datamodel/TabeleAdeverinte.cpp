/*
 * Ties the certificate and work-record row types to their tables. Each Descriere() builds a static
 * table description on its first call and returns the same object afterwards, so that lists can
 * hold it by reference. Two templates carry the column sets that several tables share; the tables
 * with columns of their own spell them out in place. Only the event descriptions supply a
 * comparison function.
 */
#include "TabeleAdeverinte.h"

#include "datamodel/ComparareRomana.h"

namespace UStructuriDate {

namespace {

// Column list for the two certificate tables, which differ in their key only: the caller passes
// its name and member, and the other fields are found by name in R. A row type used here must
// therefore declare every field listed, or the template does not compile.
template <class R>
std::vector<Coloana> ColoaneAdeverinta(const char *cheie, int R::*id)
{
    // ID_COMPONENTA_PERSOANE takes RegulaNull::Gol here but not in DescriereEveniment, so a
    // column's null rule is chosen per table, not per name.
    return {Col(cheie, id), Col("ID_PERSOANA", &R::ID_PERSOANA), Col("SERIE", &R::SERIE), Col("NUMAR", &R::NUMAR),
            ColData("DATA_EMITERII", &R::DATA_EMITERII), Col("EMISA_DE", &R::EMISA_DE),
            Col("ID_COMPONENTA_PERSOANE", &R::ID_COMPONENTA_PERSOANE, RegulaNull::Gol)};
}

// An event of a person's work record, listed by its date, then its key.
template <class R, TDateTime R::*Data, int R::*Cheie>
DescriereTabela<R> DescriereEveniment(const char *tabela, const char *generator, const char *numeCheie,
                                      const char *numeData)
{
    // Data and Cheie are template arguments rather than parameters, so the lambda below can use
    // them without capturing anything.
    return {tabela, generator, Cheie,
            {Col(numeCheie, Cheie), Col("ID_PERSOANA", &R::ID_PERSOANA),
             Col("ID_COMPONENTA_PERSOANE", &R::ID_COMPONENTA_PERSOANE), ColData(numeData, Data)},
            &R::UTILIZATOR, &R::CALCULATOR,
            [](const R &a, const R &b) {
                // Two rows with equal Days() give 0 here and fall through to the key: keys 7 and 9
                // on one day are ordered by comparing 7 with 9.
                if (int c = ComparaIntregi((a.*Data).Days(), (b.*Data).Days()))
                    return c;
                return ComparaIntregi(a.*Cheie, b.*Cheie);
            },
            {}};
}

} // namespace

const DescriereTabela<TADEVERINTE_FINANTE> &TADEVERINTE_FINANTE::Descriere()
{
    using R = TADEVERINTE_FINANTE;
    static const DescriereTabela<R> d{"ADEVERINTE_FINANTE", "G_ID_ADEVERINTA_FINANTE", &R::ID_ADEVERINTA_FINANTE,
                                      ColoaneAdeverinta<R>("ID_ADEVERINTA_FINANTE", &R::ID_ADEVERINTA_FINANTE),
                                      &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TADEVERINTE_FORTELE_DE_MUNCA> &TADEVERINTE_FORTELE_DE_MUNCA::Descriere()
{
    using R = TADEVERINTE_FORTELE_DE_MUNCA;
    static const DescriereTabela<R> d{"ADEVERINTE_FORTELE_DE_MUNCA", "G_ID_ADEVERINTA_FM", &R::ID_ADEVERINTA_FM,
                                      ColoaneAdeverinta<R>("ID_ADEVERINTA_FM", &R::ID_ADEVERINTA_FM), &R::UTILIZATOR,
                                      &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TISTORIC_ADEVERINTE_VENIT> &TISTORIC_ADEVERINTE_VENIT::Descriere()
{
    using R = TISTORIC_ADEVERINTE_VENIT;
    static const DescriereTabela<R> d{
        "ISTORIC_ADEVERINTE_VENIT", "G_ID_ISTORIC_ADEVERINTE_VENIT", &R::ID_ISTORIC_ADEVERINTE_VENIT,
        {Col("ID_ISTORIC_ADEVERINTE_VENIT", &R::ID_ISTORIC_ADEVERINTE_VENIT), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("TIP_ADEVERINTA", &R::TIP_ADEVERINTA), Col("SERIE_ADEVERINTA", &R::SERIE_ADEVERINTA),
         Col("NR_ADEVERINTA", &R::NR_ADEVERINTA), ColData("DATA_ADEVERINTA", &R::DATA_ADEVERINTA),
         Col("VALOARE", &R::VALOARE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TANGAJARI> &TANGAJARI::Descriere()
{
    using R = TANGAJARI;
    static const DescriereTabela<R> d =
        DescriereEveniment<R, &R::LA_DATA, &R::ID_ANGAJARE>("ANGAJARI", "G_ID_ANGAJARE", "ID_ANGAJARE", "LA_DATA");
    return d;
}

const DescriereTabela<TREFUZ_CURS> &TREFUZ_CURS::Descriere()
{
    using R = TREFUZ_CURS;
    static const DescriereTabela<R> d =
        DescriereEveniment<R, &R::LA_DATA, &R::ID_REFUZ_CURS>("REFUZ_CURS", "G_ID_REFUZ_CURS", "ID_REFUZ_CURS", "LA_DATA");
    return d;
}

const DescriereTabela<TREFUZ_LOC_DE_MUNCA> &TREFUZ_LOC_DE_MUNCA::Descriere()
{
    using R = TREFUZ_LOC_DE_MUNCA;
    // The date member is DATA here, not LA_DATA, which is why the template takes both the member
    // and the column name.
    static const DescriereTabela<R> d =
        DescriereEveniment<R, &R::DATA, &R::ID_REFUZ_LOC_DE_MUNCA>("REFUZ_LOC_DE_MUNCA", "G_ID_REFUZ_LOC_DE_MUNCA", "ID_REFUZ_LOC_DE_MUNCA", "DATA");
    return d;
}

const DescriereTabela<TPERSOANELE_CARE_MUNCESC> &TPERSOANELE_CARE_MUNCESC::Descriere()
{
    using R = TPERSOANELE_CARE_MUNCESC;
    static const DescriereTabela<R> d{
        "PERSOANELE_CARE_MUNCESC", "G_ID_PERSOANA_CARE_MUNCESTE", &R::ID_PERSOANA_CARE_MUNCESTE,
        {Col("ID_PERSOANA_CARE_MUNCESTE", &R::ID_PERSOANA_CARE_MUNCESTE), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("STATUT", &R::STATUT), Col("ID_COPIL", &R::ID_COPIL, RegulaNull::Gol)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

} // namespace UStructuriDate
