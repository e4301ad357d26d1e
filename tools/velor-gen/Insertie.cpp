/*
 * Builds one prepared INSERT for a table from Firebird's system tables and refills its parameters
 * around each row. The constructor reads the columns, settles a resting value for each and applies
 * them through puneNeutre. A caller then overwrites parameters through operator[] and calls
 * Executa, which inserts the row and puts the resting values back. The statement names its columns
 * explicitly, so a column default has no effect in the server and has to be sent as a value.
 */
#include "Insertie.h"

#include "platform/db/Error.h"

#include <stdexcept>

namespace velorgen {

namespace {

// RDB$FIELD_TYPE codes
constexpr int TipSmallint = 7, TipInteger = 8, TipBigint = 16, TipDate = 12, TipTime = 13, TipTimestamp = 35,
              TipChar = 14, TipVarchar = 37;

// "DEFAULT 'N'" or "DEFAULT 0" as a parameter value; anything else is left to the neutral value.
template <class C>
bool valoareImplicita(QString sursa, C &p)
{
    // A template because Coloana is private to Insertie and cannot be named here; the
    // constructor's call deduces it. Expressions such as DEFAULT NULL or DEFAULT CURRENT_DATE
    // match no branch and return false, leaving p as it was.
    sursa = sursa.trimmed();
    if (!sursa.startsWith(QLatin1String("DEFAULT"), Qt::CaseInsensitive))
        return false;
    sursa = sursa.mid(7).trimmed();
    if (sursa.size() >= 2 && sursa.startsWith(u'\'') && sursa.endsWith(u'\'')) {
        p.fel = C::Fel::Text;
        // Drops the outer quotes and undoes SQL's doubling: 'O''Neil' becomes O'Neil, and ''
        // becomes an empty text.
        p.text = sursa.mid(1, sursa.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
        return true;
    }
    bool ok = false;
    const qint64 n = sursa.toLongLong(&ok);
    if (ok) {
        p.fel = C::Fel::Intreg;
        p.intreg = n;
        return true;
    }
    const double d = sursa.toDouble(&ok);
    if (ok) {
        p.fel = C::Fel::Bani;
        // The cast truncates toward zero, so half a unit is added away from zero first: a scaled
        // -2.7 becomes -3.2 and is stored as -3.
        p.intreg = static_cast<int64_t>(d * Currency::Scale + (d < 0 ? -0.5 : 0.5));
        return true;
    }
    return false;
}

} // namespace

Insertie::Insertie(db::Database &db, db::Transaction &tr, const QString &tabela) : m_tabela(tabela), m_q(db, tr)
{
    db::Query meta(db, tr);
    // Computed columns are left out because they cannot be inserted into. A default set on the
    // column wins over the one of its domain.
    meta.SetSQL(QStringLiteral(
        "select trim(rf.rdb$field_name) as NUME, f.rdb$field_type as TIP, coalesce(rf.rdb$null_flag, 0) as NN, "
        "coalesce(rf.rdb$default_source, f.rdb$default_source) as IMPLICIT "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = :T and f.rdb$computed_blr is null order by rf.rdb$field_position"));
    meta.ParamByName(QStringLiteral("T")).SetAsString(tabela);
    meta.Open();
    QStringList nume;
    std::vector<std::pair<int, bool>> tipuri;
    std::vector<QString> implicite;
    // the audit trail's user and workstation are its data, not a writer the triggers fill
    const bool scriitorPropriu = tabela == QLatin1String("URMARIRE");
    // nume, tipuri and implicite grow together, so one index finds the same column in all three.
    while (!meta.Eof()) {
        const QString n = meta.FieldByName(QStringLiteral("NUME")).AsString();
        if (n != QLatin1String("FC_HASH") &&
            (scriitorPropriu || (n != QLatin1String("UTILIZATOR") && n != QLatin1String("CALCULATOR")))) {
            nume << n;
            tipuri.emplace_back(meta.FieldByName(QStringLiteral("TIP")).AsInteger(),
                                meta.FieldByName(QStringLiteral("NN")).AsInteger() != 0);
            implicite.push_back(meta.FieldByName(QStringLiteral("IMPLICIT")).IsNull()
                                    ? QString()
                                    : meta.FieldByName(QStringLiteral("IMPLICIT")).AsString());
        }
        meta.Next();
    }
    meta.Close();
    if (nume.isEmpty())
        throw std::runtime_error("no such table: " + tabela.toStdString());

    QStringList valori;
    for (const QString &n : nume)
        valori << u':' + n;
    m_q.SetSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nume.join(u','), valori.join(u',')));
    m_q.Prepare();

    m_coloane.resize(nume.size());
    for (int i = 0; i < nume.size(); ++i) {
        Coloana &c = m_coloane[i];
        c.nume = nume[i];
        // The address is kept and written to for every row, so the statement's text is set once,
        // before this loop.
        c.param = &m_q.ParamByName(nume[i]);
        m_index.insert(nume[i], i);
        const auto [tip, nn] = tipuri[i];
        // The default is tried before the NULL check, so a nullable column with DEFAULT 'N' rests
        // at N and not at NULL.
        if (!implicite[i].isEmpty() && valoareImplicita(implicite[i], c))
            continue;
        if (!nn)
            continue;   // NULL is allowed
        switch (tip) {
        case TipSmallint:
        case TipInteger:
        case TipBigint:
            c.fel = Coloana::Fel::Intreg;
            break;
        case TipDate:
        case TipTime:
        case TipTimestamp:
            c.fel = Coloana::Fel::Data;
            break;
        case TipChar:
        case TipVarchar:
            c.fel = Coloana::Fel::Text;
            break;
        default:   // NUMERIC, DOUBLE, FLOAT
            c.fel = Coloana::Fel::Bani;
            break;
        }
    }
    puneNeutre();
}

db::Param &Insertie::operator[](const QString &coloana)
{
    // The columns left to the triggers are missing from the index too, so asking for one throws;
    // Are tells beforehand.
    const auto it = m_index.constFind(coloana);
    if (it == m_index.constEnd())
        throw std::runtime_error("no column " + coloana.toStdString() + " in " + m_tabela.toStdString());
    return *m_coloane[*it].param;
}

void Insertie::puneNeutre()
{
    for (Coloana &c : m_coloane) {
        switch (c.fel) {
        case Coloana::Fel::Null: c.param->Clear(); break;
        case Coloana::Fel::Intreg: c.param->SetAsInt64(c.intreg); break;
        case Coloana::Fel::Bani: c.param->SetAsCurrency(Currency::FromRaw(c.intreg)); break;
        case Coloana::Fel::Text: c.param->SetAsString(c.text); break;
        case Coloana::Fel::Data: c.param->SetAsDate(TDateTime()); break;
        }
    }
}

void Insertie::Executa()
{
    m_q.ExecSQL();
    // Reached only when the insert did not throw, so the count covers rows really sent. The reset
    // after it keeps one row's values out of the next.
    ++m_randuri;
    puneNeutre();
}

} // namespace velorgen
