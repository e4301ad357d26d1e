/*
 * Describes the work timetable tables and answers queries on daily schedules. A schedule is a
 * TORAR_ZILNIC row with a date, and its lines are TORAR_ZILNIC_POZITII rows joined by ID_ORAR.
 * TOrar owns the four lists, enrolls itself with the registry while it lives, and hands out copies
 * of the lines for a date.
 */
#include "TabeleOrar.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/RegistruTabele.h"

namespace UStructuriDate {

const DescriereTabela<TMACROU_ORAR> &TMACROU_ORAR::Descriere()
{
    using R = TMACROU_ORAR;
    static const DescriereTabela<R> d{
        "MACROU_ORAR", "G_ID_MACROU_ORAR", &R::ID_MACROU_ORAR,
        {Col("ID_MACROU_ORAR", &R::ID_MACROU_ORAR), Col("DENUMIRE", &R::DENUMIRE)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // Templates are listed by name through ComparaText; the key decides between equal
            // names.
            if (int c = ComparaText(a.DENUMIRE, b.DENUMIRE)) return c;
            return ComparaIntregi(a.ID_MACROU_ORAR, b.ID_MACROU_ORAR);
        },
        {}};
    return d;
}

// The start and stop times go through ColOra, unlike the dates of other tables, which use ColData.
const DescriereTabela<TMACROU_ORAR_POZITII> &TMACROU_ORAR_POZITII::Descriere()
{
    using R = TMACROU_ORAR_POZITII;
    static const DescriereTabela<R> d{
        "MACROU_ORAR_POZITII", "G_ID_MACROU_ORAR_POZITII", &R::ID_MACROU_ORAR_POZITII,
        {Col("ID_MACROU_ORAR_POZITII", &R::ID_MACROU_ORAR_POZITII), Col("ID_MACROU", &R::ID_MACROU),
         Col("ID_ACTIVITATE", &R::ID_ACTIVITATE), Col("ID_COMPONENTA_PERSOANE", &R::ID_COMPONENTA_PERSOANE),
         ColOra("ORA_START", &R::ORA_START), ColOra("ORA_STOP", &R::ORA_STOP), Col("LOCATIE", &R::LOCATIE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

const DescriereTabela<TORAR_ZILNIC> &TORAR_ZILNIC::Descriere()
{
    using R = TORAR_ZILNIC;
    static const DescriereTabela<R> d{
        "ORAR_ZILNIC", "G_ID_ORAR", &R::ID_ORAR,
        {Col("ID_ORAR", &R::ID_ORAR), ColData("DATA", &R::DATA)},
        &R::UTILIZATOR, &R::CALCULATOR,
        [](const R &a, const R &b) {
            // Ascending by date and then key, so the last row for a date is the one with the
            // highest ID_ORAR.
            if (int c = ComparaMomente(a.DATA, b.DATA)) return c;
            return ComparaIntregi(a.ID_ORAR, b.ID_ORAR);
        },
        {}};
    return d;
}

const DescriereTabela<TORAR_ZILNIC_POZITII> &TORAR_ZILNIC_POZITII::Descriere()
{
    using R = TORAR_ZILNIC_POZITII;
    static const DescriereTabela<R> d{
        "ORAR_ZILNIC_POZITII", "G_ID_ORAR_POZITIE", &R::ID_ORAR_POZITIE,
        {Col("ID_ORAR_POZITIE", &R::ID_ORAR_POZITIE), Col("ID_ORAR", &R::ID_ORAR), Col("ID_PERSOANA", &R::ID_PERSOANA),
         Col("ID_COMPONENTA_PERSOANE", &R::ID_COMPONENTA_PERSOANE), ColOra("ORA_START", &R::ORA_START),
         ColOra("ORA_STOP", &R::ORA_STOP), Col("NR_ORE", &R::NR_ORE), Col("ID_ACTIVITATE", &R::ID_ACTIVITATE),
         Col("LOCATIE", &R::LOCATIE)},
        &R::UTILIZATOR, &R::CALCULATOR, nullptr, {}};
    return d;
}

void TListaORAR_ZILNIC::OrdoneazaDescrescator()
{
    {
        // The inner block ends the pause before the sort below begins.
        PauzaValidare<TListaORAR_ZILNIC> p(*this, false);   // copies only: no database access
        CitesteLista();
    }
    // schedules of one date keep the latest saved first, as for the dates
    OrdoneazaCopiile(false, [](const TORAR_ZILNIC &a, const TORAR_ZILNIC &b) {
        // This comparator answers "does a come before b" with a bool, unlike the signed ones in
        // Descriere. Keys 5 and 9 on one day and 7 on the next come out as 7, 9, 5.
        if (a.DATA != b.DATA)
            return a.DATA > b.DATA;
        return a.ID_ORAR > b.ID_ORAR;
    });
}

TOrar::TOrar()
{
    // The lists are members, so they are already constructed when the registry receives this
    // object.
    registru::CreeazaGrup(*this);
}

TOrar::~TOrar()
{
    // A destructor body runs before the members are destroyed, so the registry lets go while the
    // lists still exist.
    registru::ElibereazaGrup(*this);
}

std::unique_ptr<TListaORAR_ZILNIC_POZITII> TOrar::GetLinieOrarZilnicDupaData(TDateTime LaData)
{
    int idOrar = -1;
    {
        PauzaValidare<TListaORAR_ZILNIC> p(ListaORAR_ZILNIC);
        // There is no break, so the last match stays in idOrar; in ascending order that is the
        // highest key for the date.
        for (const auto &o : ListaORAR_ZILNIC.Lista())
            if (o->DATA == LaData)
                idOrar = o->ID_ORAR;
    }
    // A date without a schedule gives null, whereas a schedule without lines gives an empty list.
    if (idOrar == -1)
        return nullptr;
    auto linii = std::make_unique<TListaORAR_ZILNIC_POZITII>(false);
    // The pause lasts to the end of the function and so covers the whole walk over the lines.
    PauzaValidare<TListaORAR_ZILNIC_POZITII> p(ListaORAR_ZILNIC_POZITII);
    for (const auto &l : ListaORAR_ZILNIC_POZITII.Lista()) {
        if (l->ID_ORAR != idOrar)
            continue;
        // A fresh object is made, so edits by the caller leave the cached line as it was.
        auto copie = std::make_shared<TORAR_ZILNIC_POZITII>(*l);
        linii->AdaugaLaDictDinExterior(std::move(copie));
    }
    // Sorting once, after the last line has been added, is enough.
    linii->Sortare(true);
    return linii;
}

} // namespace UStructuriDate
