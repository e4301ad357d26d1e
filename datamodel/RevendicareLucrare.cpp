#include "datamodel/RevendicareLucrare.h"

#include "datamodel/Eroare.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <map>
#include <mutex>
#include <utility>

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

std::map<Cheie, std::weak_ptr<RevendicareLucrare::Stare>> &tinute()
{
    static std::map<Cheie, std::weak_ptr<RevendicareLucrare::Stare>> m;
    return m;
}

} // namespace

RevendicareLucrare::RevendicareLucrare(db::Database &baza, Lucrare l, const QString &mesajOcupat)
{
    const Cheie cheie{&baza, static_cast<int>(l)};
    {
        std::lock_guard<std::mutex> g(gard());
        auto it = tinute().find(cheie);
        if (it != tinute().end()) {
            if (auto s = it->second.lock(); s && s->tr.Active()) {
                m_stare = std::move(s);
                return;
            }
        }
    }
    auto s = std::make_shared<Stare>(baza);
    s->tr.SetLockTimeout(0);
    s->tr.StartTransaction();
    try {
        s->q.SetSQL(QStringLiteral("select id_sectiune from sectiuni_accese where id_sectiune = :id_sectiune "
                                   "with lock"));
        s->q.ParamByName(QStringLiteral("id_sectiune")).SetAsInteger(static_cast<int>(l));
        s->q.Open();
        const bool gasit = !s->q.Eof();
        s->q.Close();
        // without its row nothing would be held: never a run that only seems claimed
        if (!gasit)
            throw UStructuriDate::EroareDate(
                QStringLiteral("Baza de date nu are sectiunea de acces %1, prin care lucrarea se rezerva. Nu s-a "
                               "salvat nimic.")
                    .arg(static_cast<int>(l)));
    } catch (const db::ConflictError &) {
        s->q.Close();
        try {
            s->tr.Rollback();
        } catch (const db::Error &) {
        }
        throw UStructuriDate::EroareDate(mesajOcupat);
    } catch (...) {
        s->q.Close();
        try {
            s->tr.Rollback();
        } catch (const db::Error &) {
        }
        throw;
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
    std::shared_ptr<Stare> s = std::move(m_stare);
    std::lock_guard<std::mutex> g(gard());
    // the last holder on this attachment lets the row go; nothing was written, so a rollback ends it
    if (s.use_count() == 1) {
        for (auto it = tinute().begin(); it != tinute().end();)
            it = it->second.expired() || it->second.lock() == s ? tinute().erase(it) : std::next(it);
        if (s->tr.Active()) {
            try {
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
