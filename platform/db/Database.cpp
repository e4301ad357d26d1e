#include "Database.h"

#include "FbApi.h"
#include "NetworkWaits.h"
#include "Query.h"
#include "Transaction.h"

#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <typeinfo>
#include <utility>
#include <ibase.h>

namespace db {

using namespace Firebird;
using detail::Call;
using detail::CallOn;

void detail::MarkLost(Database *db)
{
    if (db)
        db->markLost();
}

void detail::MarkCut(Database *db)
{
    if (db)
        db->m_lost = true;
}

Database::Database() = default;

Database::~Database()
{
    try {
        Close();
    } catch (...) {
        // a destructor must not throw; the server rolls back what was left
    }
    if (m_lost)
        dropHandles();   // the commit at the close was lost: nothing more is asked of that connection
    m_kept.clear();
    for (Transaction *t : m_transactions) t->m_db = nullptr;
    for (Query *q : m_queries) q->m_db = nullptr;
}

void Database::unregisterTransaction(Transaction *t)
{
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), t), m_transactions.end());
}

void Database::unregisterQuery(Query *q)
{
    m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), q), m_queries.end());
}

void Database::attach(bool create)
{
    if (m_att)
        return;
    if (m_name.isEmpty())
        throw Error(QStringLiteral("Numele bazei de date nu este completat"));
    detail::Status st;
    IXpbBuilder *dpb = nullptr;
    const bool remote = IsRemote(m_name);
    SocketIds before;
    // one attach at a time in the process, so that the sockets new after it are its own
    static std::mutex attaching;
    std::unique_lock attachingNow(attaching, std::defer_lock);
    // watched like every call: a server that answers the connection and then falls silent is cut
    std::optional<detail::WatchedCall> watch;
    try {
        if (remote) {
            // the check's connection, closed before the count, is never taken for another thread's attach
            attachingNow.lock();
            CheckServerAnswers(m_name);
            before = SocketsToServer(m_name);
            watch.emplace(m_name, before);
        }
        const auto begun = std::chrono::steady_clock::now();
        try {
            attachCall(st, dpb, create);
        } catch (const NotADatabaseError &) {
            watch.reset();
            throw;
        } catch (const Error &e) {
            const bool cut = watch && watch->Stop();
            // the client library names its own connect time-out a refused connection: a server that
            // took the connection and said nothing for that long is stuck, not another program
            const bool refused = dynamic_cast<const ForeignPeerError *>(&e) != nullptr;
            const bool unanswered = cut
                || (refused && std::chrono::steady_clock::now() - begun >= std::chrono::seconds(ConnectTimeoutSeconds - 1));
            // a greeting is read as a broken connection, or waited out as a stuck server: a program
            // that speaks before it is asked is not the database server
            if (remote && (unanswered || (!refused && dynamic_cast<const ConnectionLostError *>(&e)))
                && PeerSpeaksFirst(m_name))
                throw NimicSalvat<ForeignPeerError>(MesajConexiunePierduta(), e.SqlCode(), e.GdsCode(),
                                                    QStringLiteral("the peer greets first\n") + e.Message() + u'\n'
                                                        + e.Detail());
            if (unanswered)
                throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta(), e.SqlCode(), e.GdsCode(),
                                                       (cut ? QStringLiteral("attach cut at its bound\n")
                                                            : QStringLiteral("no answer within the connect time-out\n"))
                                                           + e.Message() + u'\n' + e.Detail());
            throw;
        }
        if (watch && watch->Stop()) {
            // attached just as it was cut: its connection is down, so it is only let go
            std::exchange(m_att, nullptr)->release();
            throw NimicSalvat<ConnectionLostError>(
                MesajConexiunePierduta(), 0, 0, QStringLiteral("attach cut at its bound"));
        }
    } catch (const NotADatabaseError &e) {
        // the engine opens such a file only to read it: it stays as it was
        throw NotADatabaseError(QStringLiteral("Fisierul %1 nu este o baza de date a programului sau este deteriorat.")
                                    .arg(m_name),
                                e.SqlCode(), e.GdsCode(), e.Message());
    } catch (const DatabaseInUseError &e) {
        throw DatabaseInUseError(remote ? MesajBazaDeschisaPeServer(m_name) : MesajBazaDeschisaInAltProgram(m_name),
                                 e.SqlCode(), e.GdsCode(), e.Message());
    } catch (const FileWriteDeniedError &e) {
        throw FileWriteDeniedError(remote ? MesajServerFaraDreptDeScriere(m_name) : MesajFaraDreptDeScriere(m_name),
                                   e.SqlCode(), e.GdsCode(), e.Message());
    } catch (const FileAccessDeniedError &e) {
        // on a server it is the server's account that was refused, not the clerk's
        throw FileAccessDeniedError(remote ? MesajServerFaraDrepturiLaFisier(m_name) : MesajFaraDrepturiLaFisier(m_name),
                                    e.SqlCode(), e.GdsCode(), e.Message());
    } catch (const ForeignPeerError &e) {
        const auto [adresa, port] = ServerAddress(m_name);
        throw ForeignPeerError(QStringLiteral("La adresa %1, portul %2, raspunde alt program, nu serverul bazei de "
                                              "date. Verificati adresa IP si portul serverului.")
                                   .arg(adresa, port),
                               e.SqlCode(), e.GdsCode(), e.Detail());
    } catch (const ConnectionLostError &e) {
        throw ConnectionLostError(MesajServerNuRaspunde(m_name), e.SqlCode(), e.GdsCode(), e.Detail());
    } catch (const Error &e) {
        // the engine's bare open error through a server: a file it cannot find or open for a reason its
        // words do not tell us (the engine's English goes to our log)
        if (remote && !create && e.GdsCode() == isc_io_error && typeid(e) == typeid(Error))
            throw Error(MesajBazaNegasitaPeServer(m_name), e.SqlCode(), e.GdsCode(), e.Message() + u'\n' + e.Detail());
        if (!remote || (e.GdsCode() != isc_login && e.GdsCode() != isc_login_error))
            throw;
        // the engine refused the program's own account: nothing the clerk typed, and only whoever keeps the
        // server can mend it; the engine's English (and its log, which the clerk cannot read) goes to our log
        const auto [adresa, port] = ServerAddress(m_name);
        const QString cauzaSiRemediu = e.GdsCode() == isc_login
            ? QStringLiteral("utilizatorul SYSDBA al serverului nu are parola programului. Nu s-a modificat nimic. Cel "
                             "care administreaza serverul trebuie sa puna utilizatorului SYSDBA parola numita in "
                             "documentatia programului (README).")
            : QStringLiteral("serverul nu a putut verifica utilizatorul programului (de exemplu, baza de date a "
                             "utilizatorilor serverului nu poate fi citita). Nu s-a modificat nimic. Cel care "
                             "administreaza serverul trebuie sa il verifice, impreuna cu jurnalul lui (firebird.log).");
        throw Error(QStringLiteral("Serverul bazei de date de la adresa %1, portul %2, a refuzat conexiunea programului: "
                                   "%3")
                        .arg(adresa, port, cauzaSiRemediu),
                    e.SqlCode(), e.GdsCode(), e.Message() + u'\n' + e.Detail());
    }
    if (remote)
        m_sockets = LimitNetworkWaits(m_name, before);
    m_remote = remote;
    ++m_generation;
}

void Database::attachCall(detail::Status &st, IXpbBuilder *&dpb, bool create)
{
    Call([&] {
        dpb = detail::Util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        QString charset = QStringLiteral("UTF8");
        for (const QString &p : m_params) {
            int eq = p.indexOf(u'=');
            QString key = (eq < 0 ? p : p.left(eq)).trimmed().toLower();
            QByteArray value = (eq < 0 ? QString() : p.mid(eq + 1)).toUtf8();
            if (key == QLatin1String("user_name"))
                dpb->insertString(&st, isc_dpb_user_name, value.constData());
            else if (key == QLatin1String("password"))
                dpb->insertString(&st, isc_dpb_password, value.constData());
            else if (key == QLatin1String("lc_ctype"))
                charset = QString::fromUtf8(value);
            else if (key == QLatin1String("sql_role_name"))
                dpb->insertString(&st, isc_dpb_sql_role_name, value.constData());
        }
        dpb->insertString(&st, isc_dpb_lc_ctype, charset.toUtf8().constData());
        // a server that does not answer is named after this, not after the engine's three minutes
        dpb->insertInt(&st, isc_dpb_connect_timeout, ConnectTimeoutSeconds);
        if (create) {
            dpb->insertInt(&st, isc_dpb_page_size, 8192);
            dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
            dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1250");
        }
        IProvider *prov = detail::Master()->getDispatcher();
        QByteArray name = m_name.toUtf8();
        try {
            if (create)
                m_att = prov->createDatabase(&st, name.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
            else
                m_att = prov->attachDatabase(&st, name.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        } catch (...) {
            prov->release();
            dpb->dispose();
            throw;
        }
        prov->release();
        dpb->dispose();
    }, QStringLiteral("Deschiderea bazei de date %1").arg(m_name));
}

QString MesajServerNuRaspunde(const QString &databaseName)
{
    const auto [adresa, port] = ServerAddress(databaseName);
    return QStringLiteral("Serverul bazei de date de la adresa %1, portul %2, nu raspunde. Verificati ca serverul este "
                          "pornit, ca adresa IP a serverului este corecta si ca reteaua functioneaza.")
        .arg(adresa, port);
}

void Database::Open()
{
    attach(false);
}

void Database::markLost()
{
    if (m_lost)
        return;
    m_lost = true;
    // the connection is closed on our side: a rollback or free sent to a peer that no longer
    // answers could wait for ever, and the server undoes the work of a lost attachment itself.
    // A detach or drop that failed inside the client library is never followed by another call
    // there (an abort after it crashes or hangs in the library): its handle is only let go.
    if (!m_att || m_ending)
        return;
    bool shut = false;
    for (const AttachSocket &s : m_sockets)
        shut = ShutDown(s) || shut;
    if (!shut) {
        detail::Status st;
        try {
            m_att->cancelOperation(&st, fb_cancel_abort);
        } catch (const FbException &) {
        }
    }
}

void Database::dropHandles()
{
    for (Query *q : std::vector<Query *>(m_queries))
        q->forget();
    for (Transaction *t : std::vector<Transaction *>(m_transactions))
        t->forget();
    m_sockets.clear();
    if (IAttachment *att = m_att) {
        m_att = nullptr;
        att->release();
    }
}

void Database::Reattach()
{
    if (m_reattachFailure && std::chrono::steady_clock::now() < m_retryAt)
        std::rethrow_exception(m_reattachFailure);
    markLost();
    dropHandles();
    // an answer at once (nothing listens, or a refusal) costs nothing to ask for again, and finds a
    // restarted server at once: only a failure that made the clerk wait is remembered
    const auto begun = std::chrono::steady_clock::now();
    const auto fail = [&](const Error &error) {
        if (std::chrono::steady_clock::now() - begun >= std::chrono::seconds(1))
            rememberFailedReattach(error);
        m_reattachFailure = nullptr;
        if (const auto *spus = dynamic_cast<const NimicSalvat<ConnectionLostError> *>(&error))
            throw *spus;
        if (const auto *lost = dynamic_cast<const ConnectionLostError *>(&error))
            throw *lost;
        throw error;
    };
    try {
        attach(false);
    } catch (const DatabaseInUseError &e) {
        fail(e);   // its own words say what to do
    } catch (const FileAccessDeniedError &e) {
        fail(e);
    } catch (const ConnectionLostError &e) {
        // still down or out of reach: a transaction after the pause tries again
        fail(NimicSalvat<ConnectionLostError>(MesajServerIndisponibil(), e.SqlCode(), e.GdsCode(),
                                             e.Message() + u'\n' + e.Detail()));
    } catch (const Error &e) {
        fail(Error(MesajRepornire(), e.SqlCode(), e.GdsCode(), e.Message() + u'\n' + e.Detail()));
    }
    m_reattachFailure = nullptr;
    m_lost = false;
}

void Database::unanswered(const Error &e)
{
    markLost();
    dropHandles();
    rememberFailedReattach(
        NimicSalvat<ConnectionLostError>(MesajServerIndisponibil(), e.SqlCode(), e.GdsCode(),
                                         e.Message() + u'\n' + e.Detail()));
}

void Database::rememberFailedReattach(const Error &e)
{
    // kept with its own type: the refusal stays an Error, an unanswered check a ConnectionLostError
    if (const auto *spus = dynamic_cast<const NimicSalvat<ConnectionLostError> *>(&e))
        m_reattachFailure = std::make_exception_ptr(*spus);
    else if (dynamic_cast<const ConnectionLostError *>(&e))
        m_reattachFailure = std::make_exception_ptr(static_cast<const ConnectionLostError &>(e));
    else
        m_reattachFailure = std::make_exception_ptr(e);
    m_retryAt = std::chrono::steady_clock::now() + std::chrono::seconds(ReattachRetrySeconds);
    std::rethrow_exception(m_reattachFailure);
}

void Database::CreateDatabase()
{
    attach(true);
}

void Database::checkWrite(Transaction &tr)
{
    if (!m_writeCheck || tr.m_writesChecked || m_checkingWrite)
        return;
    m_checkingWrite = true;
    const auto done = qScopeGuard([this] { m_checkingWrite = false; });
    const auto check = m_writeCheck;   // the check may put another in its place
    check(tr);
    tr.m_writesChecked = tr.Active();
    tr.m_checkAgain = false;
}

namespace {
// enough for every cached table's refresh and writes; past it, the idle ones go
constexpr size_t MaxKept = 1024;
}

Query &Database::KeptStatement(Transaction &tr, const QString &sql)
{
    auto [first, last] = m_kept.equal_range(sql);
    for (auto it = first; it != last; ++it) {
        Query &q = *it->second;
        if (!q.Active()) {
            if (!q.Prepared())
                noteKeptUnprepared();
            if (q.m_tr != &tr)
                q.SetTransaction(tr);
            return q;
        }
    }
    noteKeptUnprepared();
    auto q = std::make_unique<Query>(*this, tr);
    q->SetSQL(sql);
    q->m_kept = true;
    return *m_kept.emplace(sql, std::move(q))->second;
}

void Database::noteKeptUnprepared()
{
    if (++m_keptHandedUnprepared >= MaxKept)
        ReleaseKeptStatements();
}

void Database::ReleaseKeptStatements()
{
    // a caller may still hold any of them, so the objects stay: only the server's side goes
    for (auto &[sql, q] : m_kept)
        if (!q->Active())
            q->Unprepare();
    m_keptHandedUnprepared = 0;
}

size_t Database::KeptStatementCount() const
{
    size_t n = 0;
    for (const auto &[sql, q] : m_kept)
        n += q->Prepared() ? 1 : 0;
    return n;
}

void Database::Close()
{
    if (m_lost) {
        dropHandles();   // nothing of a dead attachment is sent; the server has undone its work
        m_lost = false;
        return;
    }
    if (!m_att)
        return;
    for (Query *q : std::vector<Query *>(m_queries))
        q->Unprepare();
    for (Transaction *t : std::vector<Transaction *>(m_transactions))
        if (t->Active())
            t->Commit();
    endAttachment([](IAttachment *att, detail::Status &st) { att->detach(&st); });
}

bool Database::connectionEnded() const
{
    if (!m_remote)
        return false;
    return std::any_of(m_sockets.begin(), m_sockets.end(),
                       [](const AttachSocket &s) { return LookAt(s) == ConnectionState::Ended; });
}

void Database::markEnded()
{
    for (const AttachSocket &s : m_sockets)
        ShutDown(s);
    m_lost = true;
}

void Database::endAttachment(detail::EndCall end)
{
    m_ending = true;
    const auto ended = qScopeGuard([this] { m_ending = false; });
    // The client library closes the connection at the end, and takes one reset under it for an end
    // done: held past the close, it shows whether the server's answer came, and it is what a cut of
    // the end shuts down.
    const HeldConnections held(m_remote ? m_sockets : AttachSockets());
    try {
        if (m_remote && !held.Holds()) {
            // nothing of the program's own reaches the connections: past the bound the end is left
            // to finish by itself, with its handle
            if (!detail::EndWithinBound(m_att, end)) {
                m_att = nullptr;
                m_sockets.clear();
                throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta(), 0, 0,
                                                       QStringLiteral("the end was given up at its bound"));
            }
        } else {
            detail::Status st;
            detail::WatchedCall watch(this, held);
            detail::CallWatched(watch, this, [&] {
                end(m_att, st);
                detail::EndReturned();
            });
        }
    } catch (const ConnectionLostError &) {
        // cut, lost or given up: the connection is down or no longer waited on, so the handles are
        // only let go, and the server undoes what was left of a lost attachment
        dropHandles();
        m_lost = false;
        throw;
    } catch (...) {
        m_sockets.clear();
        std::exchange(m_att, nullptr)->release();
        throw;
    }
    m_att = nullptr;   // a detach or a drop releases the handle
    m_sockets.clear();
    // The client library takes a connection shut under its end for an end done: the attachment is
    // gone either way, but the server did not answer within the bound, and the caller hears so.
    if (std::exchange(m_lost, false))
        throw NimicSalvat<ConnectionLostError>(
            MesajConexiunePierduta(), 0, 0, QStringLiteral("the end was cut at its bound"));
    if (m_remote && held.AfterEnd() == ConnectionState::Ended)
        throw NimicSalvat<ConnectionLostError>(
            MesajConexiunePierduta(), 0, 0,
            QStringLiteral("the connection was reset or closed before the end's answer"));
}

void Database::DropDatabase()
{
    if (!m_att)
        Open();
    for (Query *q : std::vector<Query *>(m_queries))
        q->Unprepare();
    for (Transaction *t : std::vector<Transaction *>(m_transactions))
        if (t->Active())
            t->Rollback();
    endAttachment([](IAttachment *att, detail::Status &st) { att->dropDatabase(&st); });
}

} // namespace db
