/*
 * Runs SQL statements through the Firebird client API and turns result columns into Qt and
 * application types. Setting the text collects the parameter names, preparing creates the server
 * statement and one Field per output column, and running it packs the parameter values into an
 * input message before executing or opening a cursor. Rows land one at a time in a single output
 * buffer owned by the Query. Fields hold only offsets into that buffer, so a fetch changes what
 * they read and unpreparing destroys them. Loss of the connection is remembered, so that an
 * interrupted read raises instead of looking finished.
 */
#include "Query.h"

#include "Database.h"
#include "FbApi.h"
#include "NamedParams.h"
#include "Transaction.h"
#include "Win1250.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ibase.h>
#include <limits>

namespace db {

using namespace Firebird;
using detail::Call;
using detail::CallOn;

namespace {

// Firebird's own character set ids, compared with and passed in column metadata.
constexpr unsigned kUtf8 = 4;
constexpr unsigned kOctets = 1;
constexpr int kIscDateOfEpoch = 15018;   // 30.12.1899 counted from 17.11.1858

// Returns 1 for zero or a negative n. The result fits 64 bits up to n = 18, so callers must keep
// scales within that.
int64_t pow10(int n)
{
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// Writes a scaled integer as exact decimal text without going through floating point: units -1205
// with scale -2 gives "-12.05".
QString scaledText(int64_t units, int scale)
{
    if (scale >= 0)
        return QString::number(units * pow10(scale));
    const int64_t div = pow10(-scale);
    const bool neg = units < 0;
    // Negating in unsigned arithmetic keeps the smallest int64 value valid, which has no positive
    // counterpart in the signed type.
    const uint64_t abs = neg ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    // The remainder loses its leading zeros as a number, so it is padded to the scale: 1205 % 100
    // is 5 and must print as "05".
    QString frac = QString::number(abs % static_cast<uint64_t>(div)).rightJustified(-scale, u'0');
    // The sign is added separately because the whole part can be zero: -5 with scale -2 is
    // "-0.05".
    return (neg ? QStringLiteral("-") : QString()) + QString::number(abs / static_cast<uint64_t>(div)) + u'.' + frac;
}

// Builds the parameter block that makes the server convert a text blob between character sets.
// After the version byte, each entry is a tag, a length of one and one value byte, so a character
// set id has to fit in a byte.
QByteArray textBlobBpb(unsigned sourceCharSet, unsigned targetCharSet)
{
    QByteArray b;
    b.append(char(isc_bpb_version1));
    auto add = [&](int tag, unsigned v) { b.append(char(tag)); b.append(char(1)); b.append(char(v)); };
    add(isc_bpb_source_type, 1);
    add(isc_bpb_source_interp, sourceCharSet);
    add(isc_bpb_target_type, 1);
    add(isc_bpb_target_interp, targetCharSet);
    return b;
}

} // namespace

// ---- Field ------------------------------------------------------------------

const unsigned char *Field::data() const
{
    // The buffer keeps old bytes after the last row or a Close, so the row flag, not the buffer,
    // decides whether there is something to read.
    if (!m_q->m_hasRow)
        throw Error(QStringLiteral("Nu exista o inregistrare curenta pentru campul %1").arg(m_name));
    return m_q->m_outBuf.data() + m_offset;
}

bool Field::IsNull() const
{
    // Without a current row a field counts as null. The As... readers test this first, so they
    // return zero or an empty value then, and do not reach the error in data().
    if (!m_q->m_hasRow)
        return true;
    return *reinterpret_cast<const short *>(m_q->m_outBuf.data() + m_nullOffset) != 0;
}

void Field::conversionError(const char *target) const
{
    throw Error(QStringLiteral("Campul %1 nu poate fi citit ca %2").arg(m_name, QLatin1String(target)));
}

bool Field::isInteger() const
{
    return m_type == SQL_SHORT || m_type == SQL_LONG || m_type == SQL_INT64;
}

// Reads the stored integer without applying the scale: 12.50 in a NUMERIC(9,2) column comes back
// as 1250. The copy through memcpy avoids any alignment demand on the row buffer.
int64_t Field::scaledUnits() const
{
    const unsigned char *p = data();
    switch (m_type) {
    case SQL_SHORT: { int16_t v; std::memcpy(&v, p, 2); return v; }
    case SQL_LONG: { int32_t v; std::memcpy(&v, p, 4); return v; }
    case SQL_INT64: { int64_t v; std::memcpy(&v, p, 8); return v; }
    default: conversionError("numar");
    }
}

// Scaled integers and floating values are rounded to the nearest whole number, halves away from
// zero. Text has to be a whole number already, so "12.5" raises.
int64_t Field::AsInt64() const
{
    if (IsNull())
        return 0;
    if (isInteger()) {
        int64_t u = scaledUnits();
        if (m_scale >= 0)
            return u * pow10(m_scale);
        const int64_t div = pow10(-m_scale);
        const int64_t q = u / div, r = u % div;
        // The remainder is compared with half the divisor: 250 at scale -2 gives q = 2, r = 50 and
        // so 3, while 249 stays 2. The direction comes from u, since q may be zero: -50 gives -1.
        return q + ((2 * (r < 0 ? -r : r) >= div) ? (u < 0 ? -1 : 1) : 0);
    }
    switch (m_type) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return static_cast<int64_t>(std::llround(AsDouble()));
    case SQL_BOOLEAN:
        return *data() ? 1 : 0;
    case SQL_TEXT:
    case SQL_VARYING: {
        bool ok = false;
        int64_t v = AsString().trimmed().toLongLong(&ok);
        if (!ok) conversionError("numar intreg");
        return v;
    }
    default:
        conversionError("numar intreg");
    }
}

int Field::AsInteger() const
{
    int64_t v = AsInt64();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw Error(QStringLiteral("Valoarea %1 a campului %2 depaseste domeniul unui numar intreg (Integer)")
                        .arg(v).arg(m_name));
    return static_cast<int>(v);
}

// Integer columns are converted from their stored units, so no binary fraction is involved.
// Floating columns are multiplied up to Currency's own unit and rounded there.
Currency Field::AsCurrency() const
{
    if (IsNull())
        return Currency();
    if (isInteger())
        return Currency::FromScaled(scaledUnits(), m_scale);
    switch (m_type) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Currency::FromRaw(static_cast<int64_t>(std::llround(AsDouble() * Currency::Scale)));
    case SQL_TEXT:
    case SQL_VARYING: {
        // plain decimal text with a point, as the server writes numbers
        QString s = AsString().trimmed();
        // The sign is taken off here and applied to the finished sum, because the whole part of
        // "-0.50" is 0 and could not carry it.
        bool neg = s.startsWith(u'-');
        if (neg || s.startsWith(u'+')) s.remove(0, 1);
        int dot = s.indexOf(u'.');
        QString whole = dot < 0 ? s : s.left(dot);
        QString frac = dot < 0 ? QString() : s.mid(dot + 1);
        bool ok1 = false, ok2 = true;
        int64_t w = whole.isEmpty() ? 0 : whole.toLongLong(&ok1);
        // A missing whole part is accepted only when decimals follow: ".5" is read as 0.5, but an
        // empty text or a lone sign raises.
        if (whole.isEmpty()) ok1 = !frac.isEmpty();
        int64_t f = 0;
        if (!frac.isEmpty()) f = frac.toLongLong(&ok2);
        if (!ok1 || !ok2 || frac.size() > 18) conversionError("suma");
        // The decimals are an integer scaled by their count: "12.05" becomes 12 plus 5 at scale
        // -2, since frac holds two characters. The limit of 18 digits above keeps that power of
        // ten within 64 bits.
        Currency c = Currency::FromLei(w) + Currency::FromScaled(f, -static_cast<int>(frac.size()));
        return neg ? -c : c;
    }
    default:
        conversionError("suma");
    }
}

double Field::AsDouble() const
{
    if (IsNull())
        return 0;
    const unsigned char *p = data();
    switch (m_type) {
    case SQL_FLOAT: { float v; std::memcpy(&v, p, 4); return v; }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: { double v; std::memcpy(&v, p, 8); return v; }
    default:
        // Integer columns get their scale applied as a power of ten; other types go through their
        // text, so a boolean ends in the conversion error.
        if (isInteger())
            return static_cast<double>(scaledUnits()) * std::pow(10.0, m_scale);
        bool ok = false;
        double v = AsString().trimmed().toDouble(&ok);
        if (!ok) conversionError("numar real");
        return v;
    }
}

// A date column gives midnight of its day, and a time column gives only a time of day. Text is not
// parsed as a date.
TDateTime Field::AsDateTime() const
{
    if (IsNull())
        return TDateTime();
    const unsigned char *p = data();
    switch (m_type) {
    case SQL_TYPE_DATE: {
        ISC_DATE d; std::memcpy(&d, p, sizeof d);
        // Moves the server's day count to the TDateTime origin: day 15018 becomes 0, and 15020,
        // which is 1.1.1900, becomes 2.
        return TDateTime::FromDays(static_cast<int64_t>(d) - kIscDateOfEpoch);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t; std::memcpy(&t, p, sizeof t);
        // Server times count ten-thousandths of a second, so dividing by ten gives milliseconds
        // and drops the last digit.
        return TDateTime::FromMs(t / 10);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts; std::memcpy(&ts, p, sizeof ts);
        return TDateTime::FromDays(static_cast<int64_t>(ts.timestamp_date) - kIscDateOfEpoch, ts.timestamp_time / 10);
    }
    default:
        conversionError("data");
    }
}

// Every supported column type has a text form here; other readers use it to parse character
// columns. Null gives a null QString. Blob contents are not in the row, so reading one goes to the
// server on each call.
QString Field::AsString() const
{
    if (IsNull())
        return QString();
    const unsigned char *p = data();
    // Raw octets are taken as Latin-1 so that each byte becomes one character; any other character
    // set is expected to arrive as UTF-8.
    auto decode = [&](const char *bytes, int len) {
        return m_charSet == kOctets ? QString::fromLatin1(bytes, len) : QString::fromUtf8(bytes, len);
    };
    switch (m_type) {
    case SQL_TEXT: {
        // CHAR values are padded with blanks to the full column width, so the trailing ones are
        // dropped, including any that were stored on purpose.
        int len = static_cast<int>(m_length);
        while (len > 0 && p[len - 1] == ' ') --len;
        return decode(reinterpret_cast<const char *>(p), len);
    }
    case SQL_VARYING: {
        // A VARYING value starts with a two-byte length; bytes past that length are left over and
        // must not be read.
        uint16_t len; std::memcpy(&len, p, 2);
        return decode(reinterpret_cast<const char *>(p + 2), len);
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return scaledText(scaledUnits(), m_scale);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QString::number(AsDouble(), 'g', 15);
    case SQL_BOOLEAN:
        return *p ? QStringLiteral("True") : QStringLiteral("False");
    case SQL_TYPE_DATE:
        return AsDateTime().ToDate().toString(QStringLiteral("dd.MM.yyyy"));
    case SQL_TYPE_TIME:
        return AsDateTime().ToTime().toString(QStringLiteral("hh:mm:ss"));
    case SQL_TIMESTAMP:
        return AsDateTime().ToDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case SQL_BLOB: {
        // The row holds only the blob's id. It is opened in the query's present transaction, so
        // that transaction must still be active when the field is read.
        ISC_QUAD id; std::memcpy(&id, p, sizeof id);
        detail::Status st;
        QByteArray bytes;
        if (m_q->m_db && m_q->m_db->Lost())
            throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta());
        detail::CallOn(m_q->m_db, [&] {
            QByteArray bpb = m_subType == 1 ? textBlobBpb(m_charSet, kUtf8) : QByteArray();
            IBlob *blob = m_q->m_db->Handle()->openBlob(&st, m_q->m_tr->Handle(), &id,
                                                        static_cast<unsigned>(bpb.size()),
                                                        reinterpret_cast<const unsigned char *>(bpb.constData()));
            char buf[32768];
            try {
                for (;;) {
                    unsigned got = 0;
                    int rc = blob->getSegment(&st, sizeof buf, buf, &got);
                    // Only the end of the blob stops the loop. A segment longer than the buffer
                    // arrives in parts, and each part is appended.
                    if (rc == IStatus::RESULT_NO_DATA) break;
                    bytes.append(buf, static_cast<int>(got));
                }
                blob->close(&st);
            } catch (...) {
                // A successful close also gives up the interface, so release belongs to the
                // failing path only.
                blob->release();
                throw;
            }
        }, QStringLiteral("Citirea campului %1").arg(m_name));
        return m_subType == 1 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    default:
        conversionError("text");
    }
}

// ---- Query ------------------------------------------------------------------

Query::Query(Database &db, Transaction &tr) : m_db(&db), m_tr(&tr)
{
    db.registerQuery(this);
}

Query::~Query()
{
    // An exception leaving a destructor would end the program, so errors from freeing the
    // statement are dropped here.
    try { Unprepare(); } catch (...) {}
    if (m_db)
        m_db->unregisterQuery(this);
}

void Query::SetTransaction(Transaction &tr)
{
    // An open cursor belongs to the transaction it was opened in, so it has to go before the
    // switch. The prepared statement stays.
    Close();
    m_tr = &tr;
}

// Replaces the text and drops the old parameters with their values, so values must be set after
// this call. Nothing is sent for preparing until Prepare, ExecSQL or Open.
void Query::SetSQL(const QString &sql)
{
    Unprepare();
    m_sql = sql;
    m_params.clear();
    m_positionNames.clear();
    m_parsed = m_paramCheck && !IsRawStatement(sql);
    if (m_parsed) {
        ParsedSql parsed = ParseNamedParams(sql);
        m_positionNames = parsed.Names;
        // One Param serves every use of a name: with :A, :B, :A the positions are A, B, A, but
        // only two Params are made.
        for (const QString &n : parsed.Names) {
            bool known = false;
            for (auto &p : m_params) known = known || p->m_name == n;
            if (!known) {
                m_params.push_back(std::make_unique<Param>());
                m_params.back()->m_name = n;
            }
        }
    }
}

void Query::checkReady()
{
    // Tested before the general check, so that a lost connection comes out as its own error type
    // and not as a database that was not opened.
    if (m_db && m_db->Lost())
        throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta());
    if (!m_db || !m_db->Connected())
        throw Error(QStringLiteral("Baza de date nu este deschisa"));
    if (!m_tr->Active())
        throw Error(QStringLiteral("Tranzactia nu este activa"));
    if (m_sql.trimmed().isEmpty())
        throw Error(QStringLiteral("Textul comenzii SQL este gol"));
}

// Does nothing when a statement is already held, which lets ExecSQL and Open call it each time and
// reuse the statement with new values.
void Query::Prepare()
{
    if (m_stmt)
        return;
    checkReady();
    QString text = m_sql;
    // SetSQL kept only the names, so the text with plain markers is produced again here.
    if (m_parsed)
        text = ParseNamedParams(m_sql).Sql;
    QByteArray utf8 = text.toUtf8();
    detail::Status st;
    m_db->countStatement();
    CallOn(m_db, [&] {
        m_stmt = m_db->Handle()->prepare(&st, m_tr->Handle(), 0, utf8.constData(), SQL_DIALECT_V6,
                                         IStatement::PREPARE_PREFETCH_METADATA);
        m_stmtType = m_stmt->getType(&st);
        m_inMeta = m_stmt->getInputMetadata(&st);
        m_outMeta = m_stmt->getOutputMetadata(&st);
        // Allocated once per prepare at the full message size; each fetched row overwrites the
        // previous one in it.
        m_outBuf.assign(m_outMeta->getMessageLength(&st), 0);
        const unsigned count = m_outMeta->getCount(&st);
        m_fields.clear();
        for (unsigned i = 0; i < count; ++i) {
            auto f = std::make_unique<Field>();
            f->m_q = this;
            f->m_name = QString::fromUtf8(m_outMeta->getAlias(&st, i));
            // The lowest bit of a type code only says that the column may be null. It is cleared
            // so that the code can be compared with the SQL_ constants.
            f->m_type = m_outMeta->getType(&st, i) & ~1u;
            f->m_subType = static_cast<unsigned>(m_outMeta->getSubType(&st, i));
            f->m_scale = m_outMeta->getScale(&st, i);
            f->m_length = m_outMeta->getLength(&st, i);
            f->m_charSet = m_outMeta->getCharSet(&st, i);
            f->m_offset = m_outMeta->getOffset(&st, i);
            f->m_nullOffset = m_outMeta->getNullOffset(&st, i);
            m_fields.push_back(std::move(f));
        }
    }, m_sql);
    if (m_inMeta) {
        detail::Status st2;
        unsigned n = Call([&] { return m_inMeta->getCount(&st2); });
        // The markers the server found must match the names found in the text, because values are
        // matched by position. With parameter parsing off there are no names, so a statement that
        // has markers raises here.
        if (n != static_cast<unsigned>(m_positionNames.size())) {
            Unprepare();
            throw Error(QStringLiteral("Numarul de parametri nu corespunde comenzii SQL:\n%1").arg(m_sql));
        }
    }
}

// Frees the statement but keeps the text and parameter values, so the query can be prepared again.
// References to its fields become invalid.
void Query::Unprepare()
{
    m_rowsPending = false;
    if (m_db && m_db->Lost()) {
        forget();
        // forget() marks an interrupted read, but here the statement is being given up anyway, so
        // the mark is removed.
        m_cut = false;
        return;
    }
    // The cursor depends on the statement, so it is closed before the statement is freed.
    Close();
    if (m_inMeta) { m_inMeta->release(); m_inMeta = nullptr; }
    if (m_outMeta) { m_outMeta->release(); m_outMeta = nullptr; }
    if (m_stmt) {
        detail::Status st;
        detail::WatchedCall watch(m_db);
        try {
            m_stmt->free(&st);
        } catch (const FbException &) {
            // When the server refuses the free, the local interface is still released, so that it
            // does not leak.
            m_stmt->release();
        }
        m_stmt = nullptr;
    }
    m_fields.clear();
}

void Query::forget()
{
    m_rowsPending = false;
    // a read under way must not end as if it had read every row
    m_cut = m_cut || m_rs != nullptr;
    m_hasRow = false;
    m_eof = true;
    if (m_rs) { m_rs->release(); m_rs = nullptr; }
    if (m_inMeta) { m_inMeta->release(); m_inMeta = nullptr; }
    if (m_outMeta) { m_outMeta->release(); m_outMeta = nullptr; }
    if (m_stmt) { m_stmt->release(); m_stmt = nullptr; }
    m_fields.clear();
}

bool Query::isSelect() const
{
    return m_stmtType == isc_info_sql_stmt_select || m_stmtType == isc_info_sql_stmt_select_for_upd;
}

// Relies on the statement type, so Prepare has to come first. Plain selects and DDL return without
// the check.
void Query::checkWrite()
{
    // an insert or update with RETURNING is typed as a procedure; a select taking locks writes nothing
    if (m_stmtType != isc_info_sql_stmt_insert && m_stmtType != isc_info_sql_stmt_update
        && m_stmtType != isc_info_sql_stmt_delete && m_stmtType != isc_info_sql_stmt_exec_procedure)
        return;
    m_db->checkWrite(*m_tr);
    Prepare();   // a kept statement whose server side the check let go is prepared again
}

// Works in two passes: the first describes each value in its own type, the second copies the
// values to the offsets of the finished layout. The caller owns meta and must release it; it stays
// null when there are no parameters or when this raises.
void Query::buildInput(std::vector<unsigned char> &buffer, IMessageMetadata *&meta)
{
    meta = nullptr;
    const unsigned n = static_cast<unsigned>(m_positionNames.size());
    if (n == 0)
        return;
    detail::Status st;
    struct Prepared { QByteArray bytes; ISC_QUAD blob{}; };
    std::vector<Prepared> prepared(n);
    IMetadataBuilder *b = Call([&] { return m_inMeta->getBuilder(&st); });
    try {
        for (unsigned i = 0; i < n; ++i) {
            const Param &p = ParamByName(m_positionNames[static_cast<int>(i)]);
            const unsigned described = Call([&] { return m_inMeta->getType(&st, i); }) & ~1u;
            auto set = [&](unsigned type, unsigned length, int scale, int subType = 0, unsigned cs = 0) {
                Call([&] {
                    // Each parameter is declared nullable, so the null marker written in the
                    // second pass is valid for it.
                    b->setType(&st, i, type | 1u);
                    b->setLength(&st, i, length);
                    b->setScale(&st, i, scale);
                    b->setSubType(&st, i, subType);
                    if (type == SQL_VARYING || type == SQL_TEXT || type == SQL_BLOB)
                        b->setCharSet(&st, i, cs);
                });
            };
            switch (p.m_kind) {
            case Param::Kind::Null:
                // A null has no type of its own, so the type the server described for that
                // position is kept.
                Call([&] { b->setType(&st, i, described | 1u); });
                break;
            case Param::Kind::Int64: set(SQL_INT64, 8, 0); break;
            // Currency is sent as its raw integer with four decimals: 12.5 travels as 125000 at
            // scale -4.
            case Param::Kind::Currency: set(SQL_INT64, 8, -4); break;
            case Param::Kind::Double: set(SQL_DOUBLE, 8, 0); break;
            case Param::Kind::Date: set(SQL_TYPE_DATE, sizeof(ISC_DATE), 0); break;
            case Param::Kind::Time: set(SQL_TYPE_TIME, sizeof(ISC_TIME), 0); break;
            case Param::Kind::Timestamp: set(SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP), 0); break;
            case Param::Kind::Text: {
                QString text = MapRomanianCommaBelow(p.m_text);
                // Characters that the database's code page cannot hold are refused here, before
                // anything is sent, with the character named in the message.
                int bad = FirstCharOutsideWin1250(text);
                if (bad >= 0)
                    throw Error(QStringLiteral("Textul pentru campul %1 contine caracterul \"%2\", "
                                               "care nu poate fi salvat in baza de date")
                                    .arg(p.m_name, text.mid(bad, 1)));
                prepared[i].bytes = text.toUtf8();
                if (described == SQL_BLOB) {
                    int subType = Call([&] { return m_inMeta->getSubType(&st, i); });
                    unsigned cs = Call([&] { return m_inMeta->getCharSet(&st, i); });
                    set(SQL_BLOB, sizeof(ISC_QUAD), 0, subType, cs);
                } else {
                    // A VARYING value holds at most 32765 bytes after its length prefix. The limit
                    // counts UTF-8 bytes, not characters; text for blob columns is not bound by
                    // it.
                    if (prepared[i].bytes.size() > 32765)
                        throw Error(QStringLiteral("Textul pentru campul %1 este prea lung").arg(p.m_name));
                    set(SQL_VARYING, static_cast<unsigned>(std::max<qsizetype>(1, prepared[i].bytes.size())), 0, 0, kUtf8);
                }
                break;
            }
            }
        }
        meta = Call([&] { return b->getMetadata(&st); });
    } catch (...) {
        b->release();
        throw;
    }
    b->release();

    try {
        buffer.assign(Call([&] { return meta->getMessageLength(&st); }), 0);
        for (unsigned i = 0; i < n; ++i) {
            const Param &p = ParamByName(m_positionNames[static_cast<int>(i)]);
            unsigned off = Call([&] { return meta->getOffset(&st, i); });
            unsigned nullOff = Call([&] { return meta->getNullOffset(&st, i); });
            unsigned char *dst = buffer.data() + off;
            // The server reads -1 as null and 0 as a value present.
            short isNull = p.IsNull() ? -1 : 0;
            std::memcpy(buffer.data() + nullOff, &isNull, sizeof isNull);
            switch (p.m_kind) {
            case Param::Kind::Null: break;
            case Param::Kind::Int64:
            case Param::Kind::Currency: std::memcpy(dst, &p.m_int, 8); break;
            case Param::Kind::Double: std::memcpy(dst, &p.m_double, 8); break;
            case Param::Kind::Date: {
                ISC_DATE d = static_cast<ISC_DATE>(p.m_dt.Days() + kIscDateOfEpoch);
                std::memcpy(dst, &d, sizeof d);
                break;
            }
            case Param::Kind::Time: {
                // Milliseconds are turned into the server's ten-thousandths of a second, the
                // reverse of AsDateTime.
                ISC_TIME t = static_cast<ISC_TIME>(p.m_dt.MsOfDay() * 10);
                std::memcpy(dst, &t, sizeof t);
                break;
            }
            case Param::Kind::Timestamp: {
                ISC_TIMESTAMP ts;
                ts.timestamp_date = static_cast<ISC_DATE>(p.m_dt.Days() + kIscDateOfEpoch);
                ts.timestamp_time = static_cast<ISC_TIME>(p.m_dt.MsOfDay() * 10);
                std::memcpy(dst, &ts, sizeof ts);
                break;
            }
            case Param::Kind::Text: {
                const QByteArray &bytes = prepared[i].bytes;
                unsigned type = Call([&] { return meta->getType(&st, i); }) & ~1u;
                if (type == SQL_BLOB) {
                    int subType = Call([&] { return meta->getSubType(&st, i); });
                    unsigned cs = Call([&] { return meta->getCharSet(&st, i); });
                    // Text blobs are converted by the server from UTF-8 to the column's character
                    // set; other sub-types receive the bytes unchanged.
                    QByteArray bpb = subType == 1 ? textBlobBpb(kUtf8, cs) : QByteArray();
                    ISC_QUAD id;
                    CallOn(m_db, [&] {
                        IBlob *blob = m_db->Handle()->createBlob(&st, m_tr->Handle(), &id,
                                                                 static_cast<unsigned>(bpb.size()),
                                                                 reinterpret_cast<const unsigned char *>(bpb.constData()));
                        try {
                            // A single segment has a limited length, so long text is split: 70000
                            // bytes go as 32000, 32000 and 6000. An empty text still creates a
                            // blob, which is empty and not null.
                            for (qsizetype pos = 0; pos < bytes.size(); pos += 32000) {
                                qsizetype len = std::min<qsizetype>(32000, bytes.size() - pos);
                                blob->putSegment(&st, static_cast<unsigned>(len), bytes.constData() + pos);
                            }
                            blob->close(&st);
                        } catch (...) {
                            blob->release();
                            throw;
                        }
                    }, QStringLiteral("Scrierea campului %1").arg(p.m_name));
                    // The message carries only the id of the new blob; the content has already
                    // been sent in the same transaction.
                    std::memcpy(dst, &id, sizeof id);
                } else {
                    uint16_t len = static_cast<uint16_t>(bytes.size());
                    std::memcpy(dst, &len, 2);
                    std::memcpy(dst + 2, bytes.constData(), bytes.size());
                }
                break;
            }
            }
        }
    } catch (...) {
        meta->release();
        meta = nullptr;
        throw;
    }
}

// Times the call so that stillHeld can judge by duration if it must. A conflict that is not a held
// row is passed on unchanged.
template <typename F>
auto Query::waiting(F &&f)
{
    const auto begun = std::chrono::steady_clock::now();
    try {
        return f();
    } catch (const RowHeldError &) {
        throw;
    } catch (const RowDeletedError &) {
        throw;   // gone, not held
    } catch (const ConflictError &e) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
        if (!stillHeld(e, waited.count()))
            throw;
        NimicSalvat<RowHeldError> held(MesajRandTinut(), e.SqlCode(), e.GdsCode(), e.Detail());
        held.SetConcurrentTransaction(e.ConcurrentTransaction());
        throw held;
    }
}

bool Query::stillHeld(const ConflictError &e, int64_t waitedMs)
{
    // the engine answers a wait that ran out as it answers a change committed meanwhile: the other
    // transaction, still listed by the server, tells them apart (a fresh transaction sees it as now)
    if (e.ConcurrentTransaction() > 0 && m_db && m_db->Connected() && !m_db->Lost()) {
        try {
            // The probe uses its own transaction and query, leaving the caller's transaction and
            // row buffer untouched.
            Transaction t(*m_db);
            Query q(*m_db, t);
            t.StartTransaction();
            q.SetSQL(QStringLiteral("select count(*) from mon$transactions where mon$transaction_id = :n"));
            q.ParamByName(QStringLiteral("n")).SetAsInt64(e.ConcurrentTransaction());
            q.Open();
            const bool open = q.Fields(0).AsInt64() > 0;
            q.Close();
            t.Commit();
            return open;
        } catch (const ConnectionLostError &) {
            throw;
        } catch (const Error &) {
            // told by the time waited below
        }
    }
    // the server ends a wait at its next whole second: a wait that ran out lasted at least the time-out less one
    const int wait = m_tr ? m_tr->LockWaitInForce() : 0;
    // With a time-out of 10 seconds, 9200 ms waited counts as held and 3000 ms as a change made
    // meanwhile. Without a positive time-out the answer is held, whatever the time.
    return wait <= 0 || waitedMs >= (wait - 1) * 1000LL;
}

// Runs a statement of any kind. A select is handed to Open, so its first row is loaded on return.
void Query::ExecSQL()
{
    m_rowsPending = false;
    m_rowsAffected = 0;
    Prepare();
    if (isSelect()) {
        Open();
        return;
    }
    // A cursor left from an earlier run must be closed before the same statement is run again.
    Close();
    checkWrite();
    if (m_stmtType == isc_info_sql_stmt_ddl && !m_kept)
        m_db->ReleaseKeptStatements();   // a kept statement on the changed object would hold it in use
    std::vector<unsigned char> in;
    IMessageMetadata *inMeta = nullptr;
    buildInput(in, inMeta);
    detail::Status st;
    m_db->countStatement();
    const bool hasOutput = !m_fields.empty();
    try {
        waiting([&] {
            CallOn(m_db, [&] {
                m_stmt->execute(&st, m_tr->Handle(), inMeta, inMeta ? in.data() : nullptr,
                                hasOutput ? m_outMeta : nullptr, hasOutput ? m_outBuf.data() : nullptr);
            }, m_sql);
        });
    } catch (...) {
        if (inMeta) inMeta->release();
        throw;
    }
    if (inMeta) inMeta->release();
    m_rowsPending = true;
    // Output of a procedure or a RETURNING clause is a single row written straight into the
    // buffer, with no cursor. It is readable at once, and the following Next finds no cursor and
    // reports the end.
    m_hasRow = hasOutput;
    m_eof = !hasOutput;
}

// Asks the server once and keeps the answer for later calls. If the question raises, it stays
// pending and the next call asks again.
int64_t Query::RowsAffected() const
{
    if (m_rowsPending && m_stmt) {
        detail::Status st;
        CallOn(m_db, [&] { m_rowsAffected = static_cast<int64_t>(m_stmt->getAffectedRecords(&st)); }, m_sql);
        m_rowsPending = false;
    }
    return m_rowsAffected;
}

// Opens a cursor and loads the first row, so Eof directly after this tells whether the result is
// empty.
void Query::Open()
{
    Prepare();
    // Closing after Prepare ends the previous cursor while keeping the statement, and clears the
    // mark of an interrupted read so that a new one can begin.
    Close();
    checkWrite();
    std::vector<unsigned char> in;
    IMessageMetadata *inMeta = nullptr;
    buildInput(in, inMeta);
    detail::Status st;
    m_db->countStatement();
    try {
        waiting([&] {
            CallOn(m_db, [&] {
                m_rs = m_stmt->openCursor(&st, m_tr->Handle(), inMeta, inMeta ? in.data() : nullptr, m_outMeta, 0);
            }, m_sql);
        });
    } catch (...) {
        if (inMeta) inMeta->release();
        throw;
    }
    if (inMeta) inMeta->release();
    m_rowsPending = false;
    m_rowsAffected = 0;
    Next();
}

void Query::Next()
{
    if (m_cut)
        raiseCut();
    if (!m_rs) {
        m_eof = true;
        m_hasRow = false;
        return;
    }
    detail::Status st;
    // Fetching can also wait for a row, as in a select that takes locks, so it goes through
    // waiting() like the execution itself.
    const int rc = waiting([&] { return CallOn(m_db, [&] { return m_rs->fetchNext(&st, m_outBuf.data()); }, m_sql); });
    m_hasRow = rc == IStatus::RESULT_OK;
    m_eof = !m_hasRow;
}

void Query::raiseCut()
{
    throw NimicSalvat<ConnectionLostError>(MesajConexiunePierduta());
}

// Ends the read but keeps the statement prepared, so Open can run it again. Calling it with
// nothing open only resets the flags.
void Query::Close()
{
    m_hasRow = false;
    m_eof = true;
    m_cut = false;
    if (!m_rs)
        return;
    IResultSet *rs = m_rs;
    // Cleared before the server is called, so the query no longer refers to the cursor whatever
    // the outcome.
    m_rs = nullptr;
    if (m_db && m_db->Lost()) {
        rs->release();
        return;
    }
    detail::Status st;
    detail::WatchedCall watch(m_db);
    try {
        rs->close(&st);
    } catch (const FbException &) {
        rs->release();
    }
}

// Only the requested name is upper-cased, so the names stored by SetSQL have to be in upper case
// already.
Param &Query::ParamByName(const QString &name)
{
    const QString upper = name.toUpper();
    for (auto &p : m_params)
        if (p->m_name == upper)
            return *p;
    throw Error(QStringLiteral("Parametrul %1 nu exista in comanda SQL").arg(name));
}

Field &Query::FieldByName(const QString &name)
{
    // Tested first because forget() has dropped the statement and fields; otherwise a lost
    // connection would be reported as a query that is not open.
    if (m_cut)
        raiseCut();
    if (!m_stmt)
        throw Error(QStringLiteral("Comanda SQL nu este deschisa; campul %1 nu poate fi citit").arg(name));
    // Case is ignored, and when two columns share an alias the first one is returned; the other
    // can be reached by index.
    for (auto &f : m_fields)
        if (f->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return *f;
    throw Error(QStringLiteral("Campul %1 nu exista").arg(name));
}

Field &Query::Fields(int index)
{
    if (m_cut)
        raiseCut();
    if (index < 0 || index >= FieldCount())
        throw Error(QStringLiteral("Campul cu numarul %1 nu exista").arg(index));
    return *m_fields[static_cast<size_t>(index)];
}

} // namespace db
