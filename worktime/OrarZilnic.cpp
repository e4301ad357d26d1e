/*
 * Keeps one day's work schedule as editable lines, loads and saves it through the cached lists,
 * and fills it from a template. Each line carries a state that decides what the save does with it,
 * and an id above 0 marks it as stored. IncarcaZiua and AplicaMacrou change only the lines in
 * memory; SalveazaListaInDB writes them. The template takes its limits from TOreCalculateLaZi,
 * which sums a month's owed and worked hours per person and must be filled before it is asked.
 */
#include "OrarZilnic.h"

#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/db/DataModule.h"

#include <algorithm>
#include <optional>

using namespace UStructuriDate;

int OreIntregi(TDateTime OraStart, TDateTime OraStop)
{
    return OraStop.ToTime().hour() - OraStart.ToTime().hour();
}

bool IntervaleSeSuprapun(TDateTime StartA, TDateTime StopA, TDateTime StartB, TDateTime StopB)
{
    // Dates are ignored. 08:00-10:00 against 09:00-11:00 overlaps, as 08:00 < 11:00 and 09:00 <
    // 10:00; with 10:00-12:00 the second test is 10:00 < 10:00 and fails.
    return StartA.TimePart() < StopB.TimePart() && StartB.TimePart() < StopA.TimePart();
}

QString DurataPozitie(TDateTime OraStart, TDateTime OraStop)
{
    const QTime a = OraStart.ToTime(), b = OraStop.ToTime();
    int ore = b.hour() - a.hour();
    int minute = b.minute() - a.minute();
    // 08:30-12:15 starts as 4 hours and -15 minutes and becomes 3 and 45, shown as 3:45.
    if (minute < 0) {
        --ore;
        minute += 60;
    }
    return QStringLiteral("%1:%2").arg(ore).arg(minute, 2, 10, QLatin1Char('0'));
}

bool TOrarPentruZiua::SeSuprapune(const TORAR_ZILNIC_POZITII &X, const TLinieOrarZilnic *Exceptie) const
{
    for (const auto &l : Linii) {
        if (l.get() == Exceptie || l->Stare == TStareLinie::slSters)
            continue;
        const TORAR_ZILNIC_POZITII &E = l->ORAR_ZILNIC_POZITII;
        // A worker is the pair of holder and family member, so two members of one household may
        // work at the same time.
        if (E.ID_PERSOANA == X.ID_PERSOANA && E.ID_COMPONENTA_PERSOANE == X.ID_COMPONENTA_PERSOANE &&
            IntervaleSeSuprapun(X.ORA_START, X.ORA_STOP, E.ORA_START, E.ORA_STOP))
            return true;
    }
    return false;
}

bool TOrarPentruZiua::Add(std::unique_ptr<TLinieOrarZilnic> &X)
{
    if (SeSuprapune(X->ORAR_ZILNIC_POZITII))
        return false;
    Linii.push_back(std::move(X));
    return true;
}

int TOrarPentruZiua::IdOrarPentruData(TDateTime Data)
{
    int id = -1;
    TListaORAR_ZILNIC &l = Cache->Orar->ListaORAR_ZILNIC;
    PauzaValidare<TListaORAR_ZILNIC> p(l);
    for (const auto &o : l.Lista())
        if (o->DATA.DatePart() == Data.DatePart())
            id = o->ID_ORAR;
    return id;
}

int TOrarPentruZiua::IncarcaZiua(TDateTime Data)
{
    // Unwritten lines are moved out before the clear. Edits to stored lines are lost here, which
    // is what AreModificariNesalvate lets a caller find out beforehand.
    std::vector<std::unique_ptr<TLinieOrarZilnic>> nescrise;
    for (auto &l : Linii)
        if (l->Stare != TStareLinie::slSters && l->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE <= 0)
            nescrise.push_back(std::move(l));
    Linii.clear();

    const int id = IdOrarPentruData(Data);
    if (id != -1) {
        // what is stored is shown as stored, even where older data overlaps
        TListaORAR_ZILNIC_POZITII &pozitii = Cache->Orar->ListaORAR_ZILNIC_POZITII;
        PauzaValidare<TListaORAR_ZILNIC_POZITII> p(pozitii);
        for (const auto &r : pozitii.Lista()) {
            if (r->ID_ORAR != id)
                continue;
            auto l = std::make_unique<TLinieOrarZilnic>();
            l->ORAR_ZILNIC_POZITII.CloneazaDinElementul(*r);
            l->Stare = TStareLinie::slVechi;
            Linii.push_back(std::move(l));
        }
    }
    int refuzate = 0;
    // The stored lines are in place by now, so each kept line is checked against them and against
    // the kept ones before it. A refused line is destroyed with `nescrise`.
    for (auto &l : nescrise)
        if (!Add(l))
            ++refuzate;
    return refuzate;
}

bool TOrarPentruZiua::AreModificariNesalvate() const
{
    // Unwritten lines do not count, because IncarcaZiua carries them over.
    for (const auto &l : Linii)
        if (l->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE > 0 &&
            (l->Stare == TStareLinie::slModificat || l->Stare == TStareLinie::slSters))
            return true;
    return false;
}

int TOrarPentruZiua::SalveazaListaInDB(TDateTime PentruData)
{
    TOrar &orar = *Cache->Orar;
    int id = IdOrarPentruData(PentruData);
    struct Schimbare
    {
        TLinieOrarZilnic *Linie;
        int Cheie;
        TStareLinie Stare;
    };
    // What each written line becomes after the commit. Until then ids and states in Linii are
    // untouched, so an exception on the way leaves the lines as they were.
    std::vector<Schimbare> schimbari;

    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    // in the save's transaction: a right taken away on another workstation holds at this save
    VerificaDrept(Sectiune::OreDeMunca);
    db::Query &Q = *GlobalQ;
    // The schedule row comes first because each position needs its id; it is made even when there
    // are no lines.
    if (id == -1) {
        auto o = std::make_shared<TORAR_ZILNIC>();
        o->InitializarePozitieNoua();
        o->DATA = PentruData.DatePart();
        id = orar.ListaORAR_ZILNIC.FaInsert(o, Q);
    }
    for (const auto &l : Linii) {
        // the cache keeps the row it is handed, so it gets a copy and the line keeps its own
        auto copie = std::make_shared<TORAR_ZILNIC_POZITII>(l->ORAR_ZILNIC_POZITII);
        copie->ID_ORAR = id;
        const int cheie = copie->ID_ORAR_POZITIE;
        switch (l->Stare) {
        case TStareLinie::slNou:
            schimbari.push_back({l.get(), orar.ListaORAR_ZILNIC_POZITII.FaInsert(copie, Q), TStareLinie::slVechi});
            break;
        case TStareLinie::slVechi:
            break;
        case TStareLinie::slModificat:
            // A changed line that was never stored still has key -1 and has to be inserted; a
            // stored one is updated and keeps its key.
            if (cheie == -1)
                schimbari.push_back({l.get(), orar.ListaORAR_ZILNIC_POZITII.FaInsert(copie, Q), TStareLinie::slVechi});
            else {
                orar.ListaORAR_ZILNIC_POZITII.FaUpdate(*copie, Q);
                schimbari.push_back({l.get(), cheie, TStareLinie::slVechi});
            }
            break;
        case TStareLinie::slSters:
            // written once: afterwards the line no longer stands for a stored row
            if (cheie > 0) {
                orar.ListaORAR_ZILNIC_POZITII.FaDelete(*copie, Q);
                // With key -1 the line is skipped by the next save and no longer counts as an
                // unsaved change, while slSters still keeps it out of the overlap test.
                schimbari.push_back({l.get(), -1, TStareLinie::slSters});
            }
            break;
        default:
            throw EroareAplicatie(QStringLiteral("<mesaj inter>\r\nAici ai ratat sa implementezi un caz!!!"));
        }
    }
    GlobalTR->Commit();

    // Unchanged lines take the schedule's id too, though they have no entry in `schimbari`.
    for (const auto &l : Linii)
        l->ORAR_ZILNIC_POZITII.ID_ORAR = id;
    for (const Schimbare &s : schimbari) {
        s.Linie->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE = s.Cheie;
        s.Linie->Stare = s.Stare;
    }
    return id;
}

void TOreCalculateLaZi::PopuleazaDict(int PentruLuna)
{
    TListaORE_MUNCITE &l = *Cache->ListaORE_MUNCITE;
    PauzaValidare<TListaORE_MUNCITE> p(l);
    for (const auto &r : l.Lista())
        if (r->LUNA == PentruLuna)
            AdaugaLinie(r->ID_PERSOANA, r->TOTAL_ORE, r->ORE_MUNCITE);
}

void TOreCalculateLaZi::AdaugaLinie(int id_persoana, int total_ore, int ore_muncite)
{
    // A person may have several rows in a month and they add up: 20 owed with 5 worked, then 10
    // with 4, give 30 and 9, so 21 remain. The index creates an empty pointer for a new person,
    // hence the check below.
    auto &l = Dict[id_persoana];
    if (!l) {
        l = std::make_unique<TLinieOreCalculateLaZi>();
        l->id_persoana = id_persoana;
    }
    l->total_ore += total_ore;
    l->ore_muncite += ore_muncite;
}

bool TOreCalculateLaZi::GetLinie(int id_persoana, TLinieOreCalculateLaZi *&Linie) const
{
    auto it = Dict.find(id_persoana);
    // The line stays owned by Dict; the caller only borrows it.
    Linie = it == Dict.end() ? nullptr : it->second.get();
    return Linie != nullptr;
}

int TOreCalculateLaZi::GetNrOrePentruPersoana(int id_persoana) const
{
    TLinieOreCalculateLaZi *l = nullptr;
    // No row for the person is an error, not zero hours, so PopuleazaDict must have run for the
    // right month.
    if (!GetLinie(id_persoana, l))
        throw EroareAplicatie(QStringLiteral("N-am gasit persoana in lista orelor muncite pentru luna specificata, "
                                             "cu toate ca ea trebuia sa existe deja\r\n<mesaj inter>"));
    return l->total_ore - l->ore_muncite;
}

void AplicaMacrou(TOrarPentruZiua &Orar, int id_macrou, int Luna)
{
    TOrar &orar = *Cache->Orar;
    TListaCOMPONENTA_PERSOANE &componente = *Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE;
    PauzaValidare<TListaMACROU_ORAR_POZITII> p1(orar.ListaMACROU_ORAR_POZITII);
    PauzaValidare<TListaCOMPONENTA_PERSOANE> p2(componente);
    PauzaValidare<TListaORE_MUNCITE> p3(*Cache->ListaORE_MUNCITE);

    // stored lines are marked deleted rather than forgotten, so that the next save removes them
    // from the date's schedule instead of leaving them printed beside the template's
    auto &linii = Orar.Linii;
    linii.erase(std::remove_if(linii.begin(), linii.end(),
                               [](const auto &l) { return l->ORAR_ZILNIC_POZITII.ID_ORAR_POZITIE <= 0; }),
                linii.end());
    // SeSuprapune passes over deleted lines, so the template's positions may take the same hours
    // again.
    for (auto &l : linii)
        l->Stare = TStareLinie::slSters;

    TOreCalculateLaZi ore;
    ore.PopuleazaDict(Luna);
    for (const auto &m : orar.ListaMACROU_ORAR_POZITII.Lista()) {
        if (m->ID_MACROU != id_macrou)
            continue;
        TListaCOMPONENTA_PERSOANE::PtrRand c;
        if (!componente.GetCOMPONENTA_PERSOANE(m->ID_COMPONENTA_PERSOANE, c))
            continue;   // no holder to take the hours from
        // The hours are the holder's, even when another member of the family does the work.
        const int ramase = ore.GetNrOrePentruPersoana(c->ID_PERSOANA);
        if (ramase <= 0)
            continue;
        auto l = std::make_unique<TLinieOrarZilnic>();
        TORAR_ZILNIC_POZITII &p = l->ORAR_ZILNIC_POZITII;
        p.InitializarePozitieNoua();
        p.ID_PERSOANA = c->ID_PERSOANA;
        p.ID_COMPONENTA_PERSOANE = m->ID_COMPONENTA_PERSOANE;
        p.ORA_START = m->ORA_START;
        p.ORA_STOP = m->ORA_STOP;
        p.ID_ACTIVITATE = m->ID_ACTIVITATE;
        p.LOCATIE = m->LOCATIE;
        // With 3 hours left, a position of 08:00-12:00 gets min(3, 4) = 3 hours, while its start
        // and stop stay as in the template.
        p.NR_ORE = std::min(ramase, OreIntregi(m->ORA_START, m->ORA_STOP));
        l->Stare = TStareLinie::slNou;
        // A refused line stays in `l` and is destroyed at the end of this pass.
        Orar.Add(l);
    }
}

int LunaCurentaServer()
{
    db::Transaction &tr = *GlobalTR;
    // Inside a transaction already running, the query joins it and leaves it open. Otherwise the
    // function starts its own and ends it with a rollback, since it only reads.
    const bool eraActiva = tr.Active();
    std::optional<db::RollbackGuard> g;
    if (!eraActiva) {
        g.emplace(tr);
        tr.StartTransaction();
    }
    db::Query &q = *GlobalQ;
    // rdb$database is Firebird's one-row system table, so the date comes from the server's clock,
    // not the workstation's.
    q.SetSQL(QStringLiteral("select cast('NOW' as DATE) as \"Azi\" from rdb$database"));
    q.Open();
    const QDate azi = q.FieldByName(QStringLiteral("Azi")).AsDate().ToDate();
    q.Close();
    if (!eraActiva)
        tr.Rollback();
    // A day in March 2024 gives 2024 * 100 + 3 = 202403, the form compared with LUNA.
    return azi.year() * 100 + azi.month();
}
