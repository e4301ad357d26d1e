/*
 * Keeps kindergarten attendance as one line per child and month, with a code for each day, and
 * writes edited lines through the cached table. PopuleazaDict loads a year's stored months,
 * BrodeazaRestulLiniilorPentruAnul adds the months a child lacks, and
 * TOrarPerCopil::PopuleazaLista then copies that child's lines out for editing. TipLinie travels
 * with each line and decides whether TLinie::Salveaza inserts, updates, deletes or does nothing.
 */
#include "UHelper_StructuriDate_OrarGradinita.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/GrupFunctiiListeDiverse.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

using namespace UStructuriDate;

namespace UHelper_StructuriDate_OrarGradinita {

// Joins the codes in day order. With one letter per day, the character at d - 1 is day d; an empty
// day adds nothing and shifts those after it.
QString TLinie::Marcaje() const
{
    QString s;
    for (const QString &z : Z)
        s += z;
    return s;
}

// Compares the days alone. An edited tlNou line becomes tlModificat as well, which is why Salveaza
// must insert when it finds no stored row for such a line. Equal days leave the state as it was.
void TLinie::MarchezDacaAmModificari(const TLinie &FataDeLinia)
{
    if (Z != FataDeLinia.Z)
        TipLinie = tlModificat;
}

void TLinie::Salveaza(db::Query &Q)
{
    TListaPREZENTE_GRADINITA &lista = *Cache->ListaPREZENTE_GRADINITA;
    const auto insereaza = [&] {
        auto r = std::make_shared<TPREZENTE_GRADINITA>();
        r->InitializarePozitieNoua();
        r->ID_COPIL = id_copil;
        r->LUNA = luna;
        r->AN = an;
        for (int d = 1; d <= 31; ++d)
            r->Zi(d) = Zi(d);
        try {
            // The line takes its key before the transaction is committed, so a caller that rolls
            // back has to restore the line, as TOrarPerCopil::Salveaza does.
            ID_PREZENTE_GRADINITA = lista.FaInsert(std::move(r), Q);
        } catch (const db::Error &e) {
            // another window stored this month first: its days are not overwritten unseen
            if (db::IsDuplicateKey(e) && !dynamic_cast<const db::ConflictError *>(&e))
                throw db::ConflictError(db::MesajConflict());
            throw;
        }
    };
    TListaPREZENTE_GRADINITA::PtrRand stocat;
    switch (TipLinie) {
    case tlNou:
        insereaza();
        return;
    case tlVechi:
        return;
    case tlModificat:
        if (!lista.GetPREZENTE_GRADINITA(ID_PREZENTE_GRADINITA, stocat)) {
            insereaza();
            return;
        }
        {
            // a copy: the cached row changes only through the list's own write
            TPREZENTE_GRADINITA r = *stocat;
            for (int d = 1; d <= 31; ++d)
                r.Zi(d) = Zi(d);
            // The cached row may have been refreshed since the line was read; putting the line's
            // own version in the copy makes the write answer for what the user saw.
            r.VersiuneCopiata = Versiune;
            lista.FaUpdate(r, Q);
        }
        return;
    case tlSters:
        if (lista.GetPREZENTE_GRADINITA(ID_PREZENTE_GRADINITA, stocat))
            lista.FaDelete(*stocat, Q);
        return;
    }
    throw EroareAplicatie(QStringLiteral("Se pare ca aici s-a adaugat o stare noua (la lista prezentelor la gradinita) "
                                         "si ai uitat sa implementezi cod pe aici!"));
}

// The spaces keep the numbers apart: without them child 1, month 12 and child 11, month 2 would
// both start with 112.
QString CheieLinie(int id_copil, int luna, int an)
{
    return QStringLiteral("%1 %2 %3").arg(id_copil).arg(luna).arg(an);
}

void TOrarPerAnTotiCopiii::PopuleazaDict(int PentruAnul)
{
    Dict.clear();
    TListaPREZENTE_GRADINITA &lista = *Cache->ListaPREZENTE_GRADINITA;
    PauzaValidare<TListaPREZENTE_GRADINITA> p(lista);
    lista.ParcurgeMasterii([&](const TPREZENTE_GRADINITA &r) {
        if (r.AN != PentruAnul)
            return;
        auto l = std::make_shared<TLinie>();
        l->ID_PREZENTE_GRADINITA = r.ID_PREZENTE_GRADINITA;
        l->id_copil = r.ID_COPIL;
        l->luna = r.LUNA;
        l->an = r.AN;
        for (int d = 1; d <= 31; ++d)
            l->Zi(d) = r.Zi(d);
        // Without this the line would keep the default tlNou, and saving an untouched month would
        // insert it a second time.
        l->TipLinie = tlVechi;
        l->Versiune = r.VersiuneCopiata;
        Dict.insert(CheieLinie(r.ID_COPIL, r.LUNA, r.AN), std::move(l));
    });
}

// Linie is set to null when there is no such month. Otherwise it points into Dict, so changes made
// through it reach the year's line.
bool TOrarPerAnTotiCopiii::GetLinie(int id_copil, int luna, int an, TLinie *&Linie) const
{
    const auto it = Dict.constFind(CheieLinie(id_copil, luna, an));
    Linie = it == Dict.constEnd() ? nullptr : it.value().get();
    return Linie != nullptr;
}

QString TOrarPerAnTotiCopiii::marcajeImplicite(int luna, int an)
{
    // Year and month in one number: March 2015 gives 201503, and a month of at most 12 cannot run
    // into another year.
    const int cheie = an * 100 + luna;
    const auto it = m_implicite.constFind(cheie);
    if (it != m_implicite.constEnd())
        return it.value();
    // Each day starts as L and only a weekday found in the calendar turns into P, so weekends and
    // days the calendar does not give stay L.
    QString s(31, QLatin1Char('L'));
    const auto calendar = GrupFunctiiListeDiverse::CalentarPentruLuna(luna, an);
    for (int i = 0; i < calendar->Count(); ++i) {
        const TZiCalendar &z = calendar->GetZi(i);
        const bool weekend = z.Zi == 1 || z.Zi == 7;   // Sunday, Saturday
        if (!weekend && z.ziua_efectiva_din_luna >= 1 && z.ziua_efectiva_din_luna <= 31)
            s[z.ziua_efectiva_din_luna - 1] = QLatin1Char('P');
    }
    m_implicite.insert(cheie, s);
    return s;
}

void TOrarPerAnTotiCopiii::BrodeazaRestulLiniilorPentruAnul(int PentruAnul, int id_copil)
{
    for (int luna = 1; luna <= 12; ++luna) {
        const QString cheie = CheieLinie(id_copil, luna, PentruAnul);
        // A month already loaded or filled in keeps its line, so a second call for the same child
        // adds nothing.
        if (Dict.contains(cheie))
            continue;
        auto l = std::make_shared<TLinie>();
        l->id_copil = id_copil;
        l->luna = luna;
        l->an = PentruAnul;
        const QString marcaje = marcajeImplicite(luna, PentruAnul);
        for (int d = 1; d <= 31; ++d)
            l->Zi(d) = marcaje.at(d - 1);
        l->TipLinie = tlNou;
        l->ID_PREZENTE_GRADINITA = -1;
        Dict.insert(cheie, std::move(l));
    }
}

// The lines are copied, so edits stay here and do not reach the year's Dict. A month without a
// line is left out: the list has all twelve only if the child's missing months were filled in
// first.
void TOrarPerCopil::PopuleazaLista(int id_copil, int PentruAnul, const TOrarPerAnTotiCopiii &OrarPerAnTotiCopiii)
{
    Linii.clear();
    for (int luna = 1; luna <= 12; ++luna) {
        TLinie *l = nullptr;
        if (OrarPerAnTotiCopiii.GetLinie(id_copil, luna, PentruAnul, l))
            Linii.push_back(std::make_unique<TLinie>(*l));
    }
}

// Looks by month and not by position, which holds even when the list has gaps; null when the month
// is absent.
TLinie *TOrarPerCopil::LiniaLunii(int luna) const
{
    for (const auto &l : Linii)
        if (l->luna == luna)
            return l.get();
    return nullptr;
}

void TOrarPerCopil::Salveaza()
{
    std::vector<TLinie> inainte;
    inainte.reserve(Linii.size());
    for (const auto &l : Linii)
        inainte.push_back(*l);
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        for (const auto &l : Linii)
            l->Salveaza(*GlobalQ);
        GlobalTR->Commit();
    } catch (...) {
        // Assigns into the existing objects, so pointers obtained from LiniaLunii stay valid after
        // a failed save.
        for (size_t i = 0; i < Linii.size(); ++i)
            *Linii[i] = inainte[i];
        throw;
    }
    // Done only after the commit. A line left as tlNou would be inserted again by the next save.
    for (const auto &l : Linii)
        l->TipLinie = tlVechi;
}

} // namespace UHelper_StructuriDate_OrarGradinita
