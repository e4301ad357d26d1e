#include "decisions/SalvareNesigura.h"

#include "core/util/GrupConversiiData.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "platform/db/CallBound.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <map>

namespace UHelper_DispozitiaPrimarului_N {

namespace {

using Ceas = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long a transaction whose commit request was cut off at the workstation may stay open, the
// server doing nothing for it, before it is taken as left behind and ended here. The request may
// still be on its way (a network holds a packet for a second or two at most) or waiting for a busy
// server; a server that works on it shows it in the transaction's counters, which starts this wait
// again. Well under the clerk's bound, so that the end is still seen within it.
constexpr milliseconds RagazMaxim{5000};
// between two looks at the server: a commit's end is seen within this
constexpr milliseconds Pauza{200};
// a bound of none set by the clerk still ends the wait for a transaction the server never ends
constexpr int LimitaFaraLimita = 60;

// The clerk's bound over the whole read-back, counted from its start: the attach, every look at the
// server and the read itself.
class TTermen
{
public:
    TTermen()
        : m_limita(db::InteractiveCallBoundSeconds()),
          m_start(Ceas::now()),
          m_sfarsit(m_start + std::chrono::seconds(m_limita > 0 ? m_limita : LimitaFaraLimita))
    {
    }
    milliseconds Ramas() const
    {
        return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(m_sfarsit - Ceas::now()));
    }
    milliseconds Ragaz() const { return std::min(RagazMaxim, Total() / 2); }
    // the bound of the next call: what is left, whole seconds (none where the clerk set none)
    int SecundeApel() const
    {
        return m_limita > 0 ? std::max<int>(1, int((Ramas().count() + 999) / 1000)) : 0;
    }

private:
    milliseconds Total() const { return std::chrono::duration_cast<milliseconds>(m_sfarsit - m_start); }

    int m_limita;
    Ceas::time_point m_start;
    Ceas::time_point m_sfarsit;
};

// What the server shows of a transaction: whether it is still open (idle or running a statement, a
// commit that arrives can still land) and how much page work it has done so far.
struct TStareTranzactie
{
    bool Deschisa = false;
    int64_t Lucru = 0;
};

TStareTranzactie Stare(db::Query &q, int64_t tranzactie)
{
    // MON$STATE tells only whether a statement runs in it: a row there is a transaction not ended
    q.SetSQL(QStringLiteral("SELECT COALESCE(io.MON$PAGE_FETCHES + io.MON$PAGE_MARKS + io.MON$PAGE_WRITES, 0) "
                            "FROM MON$TRANSACTIONS t LEFT JOIN MON$IO_STATS io ON io.MON$STAT_ID = t.MON$STAT_ID "
                            "WHERE t.MON$TRANSACTION_ID = :t"));
    q.ParamByName(QStringLiteral("t")).SetAsInt64(tranzactie);
    q.Open();
    TStareTranzactie r;
    if (!q.Eof()) {
        r.Deschisa = true;
        r.Lucru = q.Fields(0).AsInt64();
    }
    q.Close();
    return r;
}

// Waits until the server has ended `salvarea` (committed or rolled back: gone from MON$TRANSACTIONS);
// false when the bound passes first. A transaction left open with nothing done for it past the grace
// had its attachment lost without the server noticing: that attachment is ended here (allowed for
// one's own), which rolls the transaction back unless its commit got in first.
bool AsteaptaSfarsitul(db::Database &bd, const TTranzactieSalvata &salvarea, const TTermen &termen)
{
    Ceas::time_point linistita = Ceas::now();
    int64_t lucru = -1;
    bool terminata = false;
    for (;;) {
        {
            db::CallBoundScope limita(termen.SecundeApel());
            db::Transaction tr(bd);
            db::RollbackGuard g(tr);
            tr.StartTransaction();
            db::Query q(bd, tr);
            const TStareTranzactie s = Stare(q, salvarea.Tranzactie);
            if (!s.Deschisa) {
                tr.Rollback();
                return true;
            }
            if (s.Lucru != lucru) {
                lucru = s.Lucru;
                linistita = Ceas::now();
            }
            if (!terminata && Ceas::now() - linistita >= termen.Ragaz()) {
                q.SetSQL(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :a "
                                        "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
                q.ParamByName(QStringLiteral("a")).SetAsInt64(salvarea.Conexiune);
                q.ExecSQL();
                tr.Commit();
                terminata = true;
            } else {
                tr.Rollback();
            }
        }
        if (termen.Ramas() <= Pauza)
            return false;
        QThread::msleep(static_cast<unsigned long>(Pauza.count()));
    }
}

template <class F>
TCitireInapoi Citeste(db::Database &bd, const TTranzactieSalvata *salvarea, F &&intrebare)
{
    // a long job's save is read back within the clerk's bound: the clerk is waiting for the answer
    const TTermen termen;
    try {
        if (salvarea && (!salvarea->Stiuta() || !AsteaptaSfarsitul(bd, *salvarea, termen)))
            return TCitireInapoi::Necunoscuta;
        db::CallBoundScope limita(termen.SecundeApel());
        db::Transaction tr(bd);
        db::RollbackGuard g(tr);
        tr.StartTransaction();
        db::Query q(bd, tr);
        const bool da = intrebare(q);
        q.Close();
        tr.Rollback();
        return da ? TCitireInapoi::Salvata : TCitireInapoi::Nesalvata;
    } catch (const db::Error &) {
        return TCitireInapoi::Necunoscuta;
    }
}

QString Numere(const std::vector<TDispozitieNumerotata> &d)
{
    if (d.empty())
        return QString();
    const auto [mic, mare] = std::minmax_element(d.begin(), d.end(), [](const auto &a, const auto &b) {
        return a.Nr < b.Nr;
    });
    const QString zi = GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d.front().Data);
    return mic->Nr == mare->Nr ? QStringLiteral("dispozitia nr. %1 din %2").arg(mic->Nr).arg(zi)
                               : QStringLiteral("dispozitiile nr. %1 - %2 din %3").arg(mic->Nr).arg(mare->Nr).arg(zi);
}

} // namespace

std::vector<TDispozitieNumerotata> DispozitiiNumerotate(const TListaDosare &Lista)
{
    std::vector<TDispozitieNumerotata> r;
    for (const TDescriereFel &f : FeluriDispozitie())
        for (const TDosar *d : Lista.Lista(f.Lista))
            r.push_back({d->id_dosar, d->NrDispozitieInregistrataACUM.toInt(), d->DataIntocmiriiAcum});
    return r;
}

TTranzactieSalvata NumereleTranzactiei(db::Transaction &tr)
{
    db::Query q(*tr.Db(), tr);
    q.SetSQL(QStringLiteral("SELECT CURRENT_CONNECTION, CURRENT_TRANSACTION FROM RDB$DATABASE"));
    q.Open();
    TTranzactieSalvata r{q.Fields(0).AsInt64(), q.Fields(1).AsInt64()};
    q.Close();
    return r;
}

namespace {

TCitireInapoi Dispozitii(db::Database &bd, const std::vector<TDispozitieNumerotata> &dispozitii,
                         const TTranzactieSalvata *salvarea)
{
    if (dispozitii.empty())
        return TCitireInapoi::Salvata;
    // one read per date over the numbers the run gave; each decision is known by its case file too
    std::map<TDateTime, std::vector<const TDispozitieNumerotata *>> peZile;
    for (const TDispozitieNumerotata &d : dispozitii)
        peZile[d.Data].push_back(&d);
    return Citeste(bd, salvarea, [&](db::Query &q) {
        for (const auto &[zi, ale] : peZile) {
            const auto [mic, mare] = std::minmax_element(ale.begin(), ale.end(),
                                                         [](const auto *a, const auto *b) { return a->Nr < b->Nr; });
            q.SetSQL(QStringLiteral("SELECT ID_DOSAR, NR_INREGISTRARE_INT FROM DISPOZITIA_PRIMARULUI "
                                    "WHERE DATA_INTOCMIRII = :zi AND NR_INREGISTRARE_INT BETWEEN :de AND :la"));
            q.ParamByName(QStringLiteral("zi")).SetAsDate(zi);
            q.ParamByName(QStringLiteral("de")).SetAsInteger((*mic)->Nr);
            q.ParamByName(QStringLiteral("la")).SetAsInteger((*mare)->Nr);
            q.Open();
            QSet<QPair<int, int>> gasite;
            for (; !q.Eof(); q.Next())
                gasite.insert({q.Fields(0).AsInteger(), q.Fields(1).AsInteger()});
            q.Close();
            // one transaction wrote them all: one missing means none was kept
            for (const TDispozitieNumerotata *d : ale)
                if (!gasite.contains({d->ID_DOSAR, d->Nr}))
                    return false;
        }
        return true;
    });
}

TCitireInapoi Luna(db::Database &bd, int cod, const TTranzactieSalvata *salvarea)
{
    return Citeste(bd, salvarea, [&](db::Query &q) {
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = :luna"));
        q.ParamByName(QStringLiteral("luna")).SetAsInteger(cod);
        q.Open();
        return q.Fields(0).AsInt64() > 0;
    });
}

} // namespace

TCitireInapoi DispozitiiInBaza(db::Database &bd, const std::vector<TDispozitieNumerotata> &dispozitii)
{
    return Dispozitii(bd, dispozitii, nullptr);
}

TCitireInapoi DispozitiiInBaza(db::Database &bd, const std::vector<TDispozitieNumerotata> &dispozitii,
                               const TTranzactieSalvata &salvarea)
{
    return Dispozitii(bd, dispozitii, &salvarea);
}

TCitireInapoi LunaInBaza(db::Database &bd, int cod)
{
    return Luna(bd, cod, nullptr);
}

TCitireInapoi LunaInBaza(db::Database &bd, int cod, const TTranzactieSalvata &salvarea)
{
    return Luna(bd, cod, &salvarea);
}

QString MesajSalvareNesiguraDispozitii(TCitireInapoi r, const std::vector<TDispozitieNumerotata> &dispozitii,
                                       const QString &cale)
{
    const QString inceput = QStringLiteral("Legatura cu serverul bazei de date s-a pierdut chiar in timpul salvarii ");
    const QString numere = Numere(dispozitii);
    const QString fisier = QDir::toNativeSeparators(cale);
    switch (r) {
    case TCitireInapoi::Salvata:
        return inceput + QStringLiteral("dispozitiilor; dupa reconectare, baza de date arata ca %1 au fost salvate.")
                             .arg(numere);
    case TCitireInapoi::Nesalvata:
        return inceput + QStringLiteral("dispozitiilor; dupa reconectare, baza de date arata ca nu au fost salvate, "
                                        "iar fisierul PDF scris pentru ele a fost sters:\n%1\nGenerati dispozitiile "
                                        "din nou.")
                             .arg(fisier);
    case TCitireInapoi::Necunoscuta: break;
    }
    return inceput + QStringLiteral("dispozitiilor, iar serverul nu raspunde inca: nu se stie daca %1 au fost "
                                    "salvate. Fisierul PDF a fost pastrat:\n%2\nDupa reconectare, cautati "
                                    "dispozitiile in lista: daca nu apar, stergeti fisierul si generati-le din nou.")
        .arg(numere, fisier);
}

} // namespace UHelper_DispozitiaPrimarului_N
