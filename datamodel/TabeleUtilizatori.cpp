/*
 * Maps the user, section, header-picture and delegate structs to their database tables: table
 * name, key field, columns, the separate UTILIZATOR and CALCULATOR fields and an optional
 * comparator. Each Descriere() builds its description once, in a function-local static, and
 * returns the same reference on later calls. The comparators end on the key, so rows with equal
 * text still get a fixed order.
 */
#include "TabeleUtilizatori.h"

#include "datamodel/ComparareRomana.h"

namespace UStructuriDate {

const DescriereTabela<TUTILIZATORI> &TUTILIZATORI::Descriere()
{
    using R = TUTILIZATORI;
    static const DescriereTabela<R> d{
        "UTILIZATORI", "G_ID_UTILIZATOR", &R::ID_UTILIZATOR,
        {Col("ID_UTILIZATOR", &R::ID_UTILIZATOR), Col("NUME", &R::NUME), Col("PRENUME", &R::PRENUME),
         Col("NUME_UTILIZATOR", &R::NUME_UTILIZATOR), Col("PAROLA", &R::PAROLA), Col("FUNCTIE", &R::FUNCTIE),
         Col("LEGITIMATIE", &R::LEGITIMATIE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // A non-zero result settles the order at once; equal names go on to the id.
            if (int c = ComparaText(a.NUME_UTILIZATOR, b.NUME_UTILIZATOR)) return c;
            return ComparaIntregi(a.ID_UTILIZATOR, b.ID_UTILIZATOR);
        },
        {}};
    return d;
}

const DescriereTabela<TSECTIUNI_ACCESE> &TSECTIUNI_ACCESE::Descriere()
{
    using R = TSECTIUNI_ACCESE;
    // GRUPA_ACCES is the one column here with an explicit null rule, RegulaNull::Gol; the others
    // take the default of Col.
    static const DescriereTabela<R> d{
        "SECTIUNI_ACCESE", "G_ID_SECTIUNE", &R::ID_SECTIUNE,
        {Col("ID_SECTIUNE", &R::ID_SECTIUNE), Col("DENUMIRE", &R::DENUMIRE),
         Col("GRUPA_ACCES", &R::GRUPA_ACCES, RegulaNull::Gol)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) { return ComparaIntregi(a.ID_SECTIUNE, b.ID_SECTIUNE); },
        {}};
    return d;
}

const DescriereTabela<TPOZE_HEADER> &TPOZE_HEADER::Descriere()
{
    using R = TPOZE_HEADER;
    // No comparator is given here, unlike the other three tables.
    static const DescriereTabela<R> d{
        "POZE_HEADER", "G_ID_POZA_HEADER", &R::ID_POZA_HEADER,
        {Col("ID_POZA_HEADER", &R::ID_POZA_HEADER), Col("DENUMIRE", &R::DENUMIRE),
         Col("STEMA_ROMANIEI", &R::STEMA_ROMANIEI), Col("STEMA_PRIMARIEI", &R::STEMA_PRIMARIEI),
         Col("FORMAT_DISPOZITIE", &R::FORMAT_DISPOZITIE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TLISTA_DELEGATI> &TLISTA_DELEGATI::Descriere()
{
    using R = TLISTA_DELEGATI;
    static const DescriereTabela<R> d{
        "LISTA_DELEGATI", "G_ID_DELEGAT", &R::ID_DELEGAT,
        {Col("ID_DELEGAT", &R::ID_DELEGAT), Col("NUME", &R::NUME), Col("PRENUME", &R::PRENUME), Col("CNP", &R::CNP)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            if (int c = ComparaText(a.NUME, b.NUME)) return c;
            // Reached when NUME ties: two delegates with the same NUME are ordered by PRENUME, and
            // with both the same by id.
            if (int c = ComparaText(a.PRENUME, b.PRENUME)) return c;
            return ComparaIntregi(a.ID_DELEGAT, b.ID_DELEGAT);
        },
        {}};
    return d;
}

} // namespace UStructuriDate
