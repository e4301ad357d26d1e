#include "FbApi.h"

#include <QLoggingCategory>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <initializer_list>
#include <ibase.h>

Q_LOGGING_CATEGORY(jurnalDb, "velor.db")

namespace db::detail {

using namespace Firebird;

IMaster *Master()
{
    static IMaster *master = fb_get_master_interface();
    return master;
}

IUtil *Util()
{
    return Master()->getUtilInterface();
}

namespace {

// The first engine code of the status vector that `potrivit` takes, with the arguments after it; null
// when none.
template <typename F>
const intptr_t *cauta(const intptr_t *vec, F &&potrivit)
{
    for (const intptr_t *v = vec; v && *v != isc_arg_end; v += 2) {
        if (*v == isc_arg_gds && potrivit(v))
            return v;
        if (*v == isc_arg_cstring)
            ++v;   // three slots: kind, length, text
    }
    return nullptr;
}

bool contine(const intptr_t *vec, std::initializer_list<intptr_t> coduri)
{
    return cauta(vec, [&](const intptr_t *v) { return std::find(coduri.begin(), coduri.end(), v[1]) != coduri.end(); });
}

// the attachment is gone, whatever the engine's words for it
bool connectionLost(const intptr_t *vec)
{
    return contine(vec, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection, isc_conn_lost,
                         isc_att_shutdown, isc_shutdown, isc_bad_db_handle});
}

// the file was opened but holds no database, or one cut short or damaged: a read error (a file
// shorter than its header says is one) is that, a file that cannot be opened or written is not
bool notADatabase(const intptr_t *vec)
{
    if (contine(vec, {isc_bad_db_format, isc_wrong_ods, isc_badodsver, isc_db_corrupt, isc_io_read_err}))
        return true;
    return contine(vec, {isc_io_error})
        && !contine(vec, {isc_io_create_err, isc_io_open_err, isc_io_close_err, isc_io_write_err, isc_io_delete_err,
                          isc_io_access_err});
}

// the file is a database another process of this computer holds open (the embedded engine's lock)
bool inUseElsewhere(const intptr_t *vec)
{
    return contine(vec, {isc_already_opened});
}

// the system refused the opening account the file: its own code for that under the engine's open error
// (a file that cannot be created is another matter). A server sends the code as its system's words.
bool accessDenied(const intptr_t *vec)
{
    if (!contine(vec, {isc_io_open_err}))
        return false;
    static const char *const refuzuri[] = {"Permission denied", "Operation not permitted", "Access is denied"};
    for (const intptr_t *v = vec; v && *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if ((*v == isc_arg_unix && (v[1] == EACCES || v[1] == EPERM)) || (*v == isc_arg_win32 && v[1] == 5))
            return true;   // 5: ERROR_ACCESS_DENIED
        if (*v == isc_arg_interpreted && v[1]) {
            const QByteArray cuvinte(reinterpret_cast<const char *>(v[1]));
            for (const char *r : refuzuri)
                if (cuvinte.startsWith(r))
                    return true;
        }
    }
    return false;
}

// the account may read the file but not write it: the engine's refusal to attach, "no permission for
// read-write access to database", not an open error of the system
bool writeDenied(const intptr_t *vec)
{
    return cauta(vec, [](const intptr_t *v) {
        const auto text = [](const intptr_t *a) {
            return *a == isc_arg_string && a[1] ? QByteArray(reinterpret_cast<const char *>(a[1])) : QByteArray();
        };
        return v[1] == isc_no_priv && text(v + 2) == "read-write" && text(v + 4) == "database";
    });
}

// the row an update or delete waited on, or meant to change, was deleted and committed meanwhile: the
// engine says so only in words, under its code for a text of its own
bool rowErased(const intptr_t *vec)
{
    return cauta(vec, [](const intptr_t *v) {
        return v[1] == isc_random && v[2] == isc_arg_string && v[3]
            && QByteArray(reinterpret_cast<const char *>(v[3])).contains("erased record");
    });
}

// a row still referred to by another table's rows: the engine's foreign key, with the key's name and the
// referring table; a reference to a row that does not exist is another fault
const intptr_t *rowInUse(const intptr_t *vec)
{
    if (contine(vec, {isc_foreign_key_target_doesnt_exist}))
        return nullptr;
    return cauta(vec, [](const intptr_t *v) { return v[1] == isc_foreign_key; });
}

// a row written refers, through the engine's foreign key, to a row that does not exist
const intptr_t *referenceGone(const intptr_t *vec)
{
    if (!contine(vec, {isc_foreign_key_target_doesnt_exist}))
        return nullptr;
    return cauta(vec, [](const intptr_t *v) { return v[1] == isc_foreign_key; });
}

QString argumentText(const intptr_t *v)
{
    return *v == isc_arg_string && v[1] ? QString::fromUtf8(reinterpret_cast<const char *>(v[1])).trimmed() : QString();
}

// "concurrent transaction number is N": the transaction that holds or changed the row
int64_t concurrentTransaction(const intptr_t *vec)
{
    const intptr_t *v = cauta(vec, [](const intptr_t *c) { return c[1] == isc_concurrent_transaction; });
    // a number, or its text where it may not fit one
    if (v && v[2] == isc_arg_number)
        return static_cast<int64_t>(v[3]);
    if (v && v[2] == isc_arg_string && v[3]) {
        bool ok = false;
        const qlonglong n = QByteArray(reinterpret_cast<const char *>(v[3])).trimmed().toLongLong(&ok);
        return ok ? n : -1;
    }
    return -1;
}

} // namespace

void Raise(const IStatus *status, const QString &context)
{
    char buf[2048];
    Util()->formatStatus(buf, sizeof buf, const_cast<IStatus *>(status));
    QString text = QString::fromUtf8(buf).trimmed();
    const intptr_t *vec = const_cast<IStatus *>(status)->getErrors();
    int gds = (vec && vec[0] == isc_arg_gds) ? static_cast<int>(vec[1]) : 0;
    int sqlCode = vec ? isc_sqlcode(vec) : 0;
    // the statement goes to the log: a clerk's message never carries SQL text
    qCWarning(jurnalDb).noquote() << text << "\n" << context;
    const bool conflict = contine(vec, {isc_update_conflict, isc_lock_conflict, isc_lock_timeout, isc_deadlock});
    // checked first: a refused handshake also carries the network's codes
    if (contine(vec, {isc_connect_reject}))
        throw NimicSalvat<ForeignPeerError>(MesajConexiunePierduta(), sqlCode, gds, text + u'\n' + context);
    if (connectionLost(vec))
        throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta(), sqlCode, gds, text + u'\n' + context);
    if (inUseElsewhere(vec))
        throw DatabaseInUseError(text, sqlCode, gds, context);
    if (writeDenied(vec))
        throw FileWriteDeniedError(text, sqlCode, gds, context);
    if (accessDenied(vec))
        throw FileAccessDeniedError(text, sqlCode, gds, context);
    if (notADatabase(vec))
        throw NotADatabaseError(text, sqlCode, gds, context);
    if (rowErased(vec))
        throw NimicSalvat<RowDeletedError>(MesajRandSters(), sqlCode, gds, text + u'\n' + context);
    if (const intptr_t *fk = rowInUse(vec)) {
        const QString constraint = argumentText(fk + 2);
        const QString table = fk[2] == isc_arg_string ? argumentText(fk + 4) : QString();
        throw RowInUseError(MesajRandFolosit(FolosireDupaTabela(table)), constraint, table, sqlCode, gds,
                            text + u'\n' + context);
    }
    if (const intptr_t *fk = referenceGone(vec)) {
        const QString constraint = argumentText(fk + 2);
        const QString table = fk[2] == isc_arg_string ? argumentText(fk + 4) : QString();
        throw NimicSalvat<ReferintaDisparutaError>(
            MesajReferintaDisparuta(constraint, table), constraint, table, sqlCode, gds, text + u'\n' + context);
    }
    if (conflict) {
        ConflictError e(MesajConflict(), sqlCode, gds, context);
        e.SetConcurrentTransaction(concurrentTransaction(vec));
        throw e;
    }
    throw Error(text, sqlCode, gds, context);
}

Status::Status() : m_status(Master()->getStatus()), m_wrapper(m_status) {}

Status::~Status()
{
    m_status->dispose();
}

} // namespace db::detail

namespace db {

namespace {
std::atomic<TextReferintaDisparuta> textReferinta{nullptr};
}

void SetTextReferintaDisparuta(TextReferintaDisparuta f)
{
    textReferinta.store(f);
}

QString MesajReferintaDisparuta(const QString &constraint, const QString &table)
{
    if (const TextReferintaDisparuta f = textReferinta.load())
        if (QString t = f(constraint, table); !t.isEmpty())
            return t;
    return QStringLiteral("Inregistrarea la care se refera datele a fost stearsa intre timp de pe alt calculator. "
                          "Nu s-a salvat nimic.");
}

} // namespace db
