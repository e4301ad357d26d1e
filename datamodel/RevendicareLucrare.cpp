/*
 * Keeps two workstations from doing the same run at once by holding a row of lucrari_rezervate
 * locked in a transaction that writes nothing. The constructor first looks in a process-wide map
 * for a live claim on the same database object and run, and shares it. Otherwise it repeats
 * incearca until the row is locked or the waiting time is used up, and then enters the claim in
 * the map. Elibereaza drops one share, and the last share ends the transaction. The remaining
 * functions word the refusal and ask the server which computer holds the row.
 */
#include "datamodel/RevendicareLucrare.h"

#include "core/util/MesajRefuz.h"
#include "datamodel/Eroare.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <map>
#include <mutex>
#include <utility>

// The query works in `tr`, so the transaction is declared first: it is built before the query and
// destroyed after it.
struct RevendicareLucrare::Stare
{
    explicit Stare(db::Database &d) : tr(d), q(d, tr) {}
    db::Transaction tr;
    db::Query q;
};

namespace {

using Cheie = std::pair<const db::Database *, int>;

// the claims this process holds, so that a run taking its own claim again nests
std::mutex &gard()
{
    static std::mutex m;
    return m;
}

// Weak pointers, so the map alone keeps no claim held. The database's address is part of the key,
// so the same run on another attachment is a separate claim.
std::map<Cheie, std::weak_ptr<RevendicareLucrare::Stare>> &tinute()
{
    static std::map<Cheie, std::weak_ptr<RevendicareLucrare::Stare>> m;
    return m;
}

} // namespace

namespace {

enum class Rezultat { Luat, Tinut };

// One no-wait try; on a refusal the transaction is ended and `tinutDe` holds the other transaction.
Rezultat incearca(RevendicareLucrare::Stare &s, Lucrare l, int64_t &tinutDe)
{
    // The wait mode belongs to the transaction in Firebird, so it is set before the start.
    s.tr.SetLockTimeout(0);
    s.tr.StartTransaction();
    try {
        s.q.SetSQL(QStringLiteral("select id_lucrare from lucrari_rezervate where id_lucrare = :id_lucrare with lock"));
        s.q.ParamByName(QStringLiteral("id_lucrare")).SetAsInteger(static_cast<int>(l));
        s.q.Open();
        const bool gasit = !s.q.Eof();
        // Closing the query does not give up the row lock, which lasts until the transaction ends.
        s.q.Close();
        // without its row nothing would be held: never a run that only seems claimed
        if (!gasit)
            throw NimicSalvat<UStructuriDate::EroareDate>(
                QStringLiteral("Baza de date nu are lucrarea %1, prin care lucrarea se rezerva. Nu s-a salvat nimic.")
                    .arg(static_cast<int>(l)));
        // The transaction is left active on purpose: it is the claim.
        return Rezultat::Luat;
    } catch (const db::ConnectionLostError &) {
        // No rollback is tried on a dead connection, since the server ends that attachment's
        // transactions itself.
        s.q.Close();
        throw;
    } catch (const db::ConflictError &e) {
        s.q.Close();
        try {
            // The caller may try again with the same transaction object, so it must be ended here.
            // A failed rollback does not hide the conflict.
            s.tr.Rollback();
        } catch (const db::Error &) {
        }
        tinutDe = e.ConcurrentTransaction();
        return Rezultat::Tinut;
    } catch (...) {
        // The missing row's error also comes through here, so the transaction is ended before the
        // error goes on.
        s.q.Close();
        try {
            s.tr.Rollback();
        } catch (const db::Error &) {
        }
        throw;
    }
}

} // namespace

RevendicareLucrare::RevendicareLucrare(db::Database &baza, Lucrare l, const QString &mesajOcupat, int asteptareMs)
{
    const Cheie cheie{&baza, static_cast<int>(l)};
    {
        std::lock_guard<std::mutex> g(gard());
        auto it = tinute().find(cheie);
        if (it != tinute().end()) {
            // An entry counts only while its state exists and its transaction is active. Otherwise
            // the row is locked anew and the entry replaced below.
            if (auto s = it->second.lock(); s && s->tr.Active()) {
                m_stare = std::move(s);
                return;
            }
        }
    }
    auto s = std::make_shared<Stare>(baza);
    QElapsedTimer ceas;
    ceas.start();
    int64_t tinutDe = -1;
    while (incearca(*s, l, tinutDe) == Rezultat::Tinut) {
        // The time is checked after a refusal, so there is at least one try. With 0 the first
        // refusal raises; with 100, a refusal at 95 ms still sleeps 20 to 79 ms and tries once
        // more.
        if (ceas.elapsed() >= asteptareMs)
            throw NimicSalvat<UStructuriDate::EroareDate>(
                CuCalculatorul(mesajOcupat, CalculatorulTranzactiei(baza, tinutDe)));
        // apart, so that claims let go together do not meet again
        QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(20, 80)));
    }
    std::lock_guard<std::mutex> g(gard());
    tinute()[cheie] = s;
    m_stare = std::move(s);
}

RevendicareLucrare::~RevendicareLucrare()
{
    Elibereaza();
}

void RevendicareLucrare::Elibereaza()
{
    if (!m_stare)
        return;
    // Moving empties m_stare, so a second call, or the destructor after an explicit call, does
    // nothing. The local pointer counts as one in use_count below.
    std::shared_ptr<Stare> s = std::move(m_stare);
    std::lock_guard<std::mutex> g(gard());
    // the last holder on this attachment lets the row go; nothing was written, so a rollback ends it
    if (s.use_count() == 1) {
        // Drops this claim's entry along with those whose state is already gone.
        for (auto it = tinute().begin(); it != tinute().end();)
            it = it->second.expired() || it->second.lock() == s ? tinute().erase(it) : std::next(it);
        if (s->tr.Active()) {
            try {
                // The destructor comes this way, so no error may leave.
                s->tr.Rollback();
            } catch (...) {
            }
        }
    }
}

QString MesajLucrareOcupata(const QString &ce)
{
    return QStringLiteral("%1 ruleaza chiar acum pe alt calculator. Nu s-a salvat nimic. Incercati din nou dupa ce "
                          "lucrarea de pe celalalt calculator se incheie.")
        .arg(ce);
}

QString CalculatorulTranzactiei(db::Database &baza, int64_t numar)
{
    // Covers the -1 with which the constructor starts `tinutDe`.
    if (numar <= 0 || !baza.Connected() || baza.Lost())
        return {};
    try {
        // Firebird fixes its monitoring tables' content at a transaction's first read, so a new
        // transaction is needed to see the present holder.
        db::Transaction t(baza);
        db::Query q(baza, t);
        t.StartTransaction();
        q.SetSQL(QStringLiteral("select coalesce(a.mon$remote_host, ''), coalesce(a.mon$remote_address, '') "
                                "from mon$transactions t join mon$attachments a on a.mon$attachment_id = "
                                "t.mon$attachment_id where t.mon$transaction_id = :n"));
        q.ParamByName(QStringLiteral("n")).SetAsInt64(numar);
        q.Open();
        QString c;
        if (!q.Eof())
            c = q.Fields(0).AsString().trimmed().isEmpty() ? q.Fields(1).AsString().trimmed()
                                                           : q.Fields(0).AsString().trimmed();
        q.Close();
        t.Rollback();
        return c;
    } catch (const db::Error &) {
        // only a courtesy to the clerk: the refusal stands without it
        return {};
    }
}

QString CuCalculatorul(const QString &mesaj, const QString &calculator)
{
    if (calculator.isEmpty())
        return mesaj;
    return mesaj + QStringLiteral(" Calculatorul care o tine ocupata: %1.").arg(calculator);
}
