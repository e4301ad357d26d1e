#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}

namespace db {

class Database;
class Transaction;
class Query;
class ConflictError;

// A parameter's value as the caller set it; sent in the type it has and
// converted by the server to the column's type.
class Param
{
public:
    enum class Kind { Null, Int64, Currency, Double, Text, Date, Time, Timestamp };

    const QString &Name() const { return m_name; }
    bool IsNull() const { return m_kind == Kind::Null; }
    Kind ValueKind() const { return m_kind; }

    void Clear() { m_kind = Kind::Null; }
    void SetAsInteger(int v) { setInt(v); }
    void SetAsInt64(int64_t v) { setInt(v); }
    void SetAsCurrency(Currency v) { m_kind = Kind::Currency; m_int = v.Raw(); }
    void SetAsDouble(double v) { m_kind = Kind::Double; m_double = v; }
    void SetAsString(const QString &v) { m_kind = Kind::Text; m_text = v; }
    void SetAsDate(TDateTime v) { m_kind = Kind::Date; m_dt = v.DatePart(); }
    void SetAsTime(TDateTime v) { m_kind = Kind::Time; m_dt = v.TimePart(); }
    void SetAsDateTime(TDateTime v) { m_kind = Kind::Timestamp; m_dt = v; }

private:
    friend class Query;
    void setInt(int64_t v) { m_kind = Kind::Int64; m_int = v; }

    QString m_name;
    Kind m_kind = Kind::Null;
    int64_t m_int = 0;
    double m_double = 0;
    QString m_text;
    TDateTime m_dt;
};

// One column of the current row.
class Field
{
public:
    const QString &Name() const { return m_name; }
    bool IsNull() const;
    int AsInteger() const;        // raises when the value does not fit 32 bits
    int64_t AsInt64() const;
    Currency AsCurrency() const;  // exact for NUMERIC/DECIMAL of any scale up to 4
    double AsDouble() const;
    QString AsString() const;     // CHAR values come right-trimmed
    TDateTime AsDateTime() const;
    TDateTime AsDate() const { return AsDateTime().DatePart(); }
    TDateTime AsTime() const { return AsDateTime().TimePart(); }

    // SQL type code (without the nullable bit), scale and sub-type, for callers that inspect metadata
    unsigned SqlType() const { return m_type; }
    int Scale() const { return m_scale; }

private:
    friend class Query;
    const unsigned char *data() const;
    [[noreturn]] void conversionError(const char *target) const;
    int64_t scaledUnits() const;
    bool isInteger() const;

    const Query *m_q = nullptr;
    QString m_name;
    unsigned m_type = 0, m_subType = 0, m_offset = 0, m_nullOffset = 0, m_length = 0, m_charSet = 0;
    int m_scale = 0;
};

// A statement with :NAME parameters (a name may repeat) on a connection and a
// transaction. DDL and PSQL bodies go to the server unchanged (ParamCheck off).
class Query
{
public:
    Query(Database &db, Transaction &tr);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    void SetSQL(const QString &sql);
    const QString &SQL() const { return m_sql; }
    // On (the default), :NAME parameters are found in the text, except in DDL and
    // PSQL bodies, which always go unchanged; off, every text goes unchanged.
    // Takes effect at the next SetSQL.
    void SetParamCheck(bool on) { m_paramCheck = on; }
    bool ParamCheck() const { return m_paramCheck; }

    void SetTransaction(Transaction &tr);
    Transaction &Tr() const { return *m_tr; }
    Database &Db() const { return *m_db; }

    void Prepare();
    void Unprepare();
    bool Prepared() const { return m_stmt != nullptr; }

    void ExecSQL();
    void Open();
    void Next();
    // Raises when the attachment was lost in the middle of the read: the rows not read are not absent.
    bool Eof() const
    {
        if (m_cut)
            raiseCut();
        return m_eof;
    }
    void Close();
    bool Active() const { return m_rs != nullptr || m_hasRow; }
    // The rows the last ExecSQL changed. Asked of the server only when wanted, right after that ExecSQL
    // (before the next statement of this query): most writes never ask, and the question is a round trip.
    int64_t RowsAffected() const;

    Param &ParamByName(const QString &name);
    int ParamCount() const { return static_cast<int>(m_params.size()); }
    Field &FieldByName(const QString &name);
    Field &Fields(int index);
    int FieldCount() const { return static_cast<int>(m_fields.size()); }

private:
    friend class Field;
    friend class Database;
    friend class Transaction;

    void checkReady();
    [[noreturn]] static void raiseCut();
    // The attachment is gone: the handles are let go without asking the server.
    void forget();
    void buildInput(std::vector<unsigned char> &buffer, Firebird::IMessageMetadata *&meta);
    bool isSelect() const;
    // Before a statement that writes: the database's write check, once per transaction.
    void checkWrite();
    // Runs a call that may wait for a row: a conflict whose other transaction is still open after the
    // wait comes out as RowHeldError.
    template <typename F>
    auto waiting(F &&f);
    bool stillHeld(const ConflictError &e, int64_t waitedMs);

    Database *m_db;
    Transaction *m_tr;
    QString m_sql;
    bool m_paramCheck = true;
    bool m_parsed = true;   // whether the current text was searched for parameters
    bool m_kept = false;    // one of the attachment's kept statements

    Firebird::IStatement *m_stmt = nullptr;
    Firebird::IResultSet *m_rs = nullptr;
    Firebird::IMessageMetadata *m_inMeta = nullptr;
    Firebird::IMessageMetadata *m_outMeta = nullptr;
    unsigned m_stmtType = 0;

    QStringList m_positionNames;          // parameter name of each ?
    std::vector<std::unique_ptr<Param>> m_params;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<unsigned char> m_outBuf;
    bool m_eof = true;
    bool m_hasRow = false;
    bool m_cut = false;   // the attachment went while a result set was open
    mutable int64_t m_rowsAffected = 0;
    mutable bool m_rowsPending = false;   // executed, the count not asked yet
};

} // namespace db
