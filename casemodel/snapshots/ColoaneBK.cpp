/*
 * Builds the SQL text of a snapshot table and moves values between its record and a query, driven
 * by one list of columns. Insert and Leaga pair up by parameter name; Select and Citeste pair up
 * by position, so both must get the same list in the same order. CitesteDupaNume serves selects
 * written elsewhere, and Copiaza and DupaNume work on the list without a query.
 */
#include "casemodel/snapshots/ColoaneBK.h"

#include "core/util/EroareAplicatie.h"
#include "platform/db/Query.h"

#include <QHash>

namespace UAsistentaInput::coloanebk {

// Columns of type Fara are named here too, so the caller must bind their parameters itself after
// Leaga. Columns A and B of T give "insert into T (A, B) values (:A, :B)".
QString Insert(const QString &tabela, const std::vector<ColoanaBK> &coloane)
{
    QStringList nume, parametri;
    for (const ColoanaBK &c : coloane) {
        nume << QLatin1String(c.Coloana);
        parametri << QLatin1Char(':') + QLatin1String(c.Coloana);
    }
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(tabela, nume.join(QStringLiteral(", ")), parametri.join(QStringLiteral(", ")));
}

QString Select(const QString &tabela, const std::vector<ColoanaBK> &coloane, const QString &cheie)
{
    QStringList nume;
    for (const ColoanaBK &c : coloane)
        if (c.Tip != TipBK::Fara)
            nume << QLatin1String(c.Coloana);
    return QStringLiteral("select %1 from %2 where %3 = :%3").arg(nume.join(QStringLiteral(", ")), tabela, cheie);
}

Currency DouaZecimale(Currency c)
{
    // The last two digits of the raw value are the decimals to drop, and % keeps the sign of the
    // amount. Raw 12350 leaves 50, so 12300 becomes 12400; raw -12350 leaves -50 and becomes
    // -12400.
    const int64_t r = c.Raw();
    const int64_t rest = r % 100;
    int64_t baza = r - rest;
    if (rest >= 50)
        baza += 100;
    else if (rest <= -50)
        baza -= 100;
    return Currency::FromRaw(baza);
}

QString Taiat(const QString &s, int latime)
{
    // A width of 0 or less means no limit.
    return latime > 0 && s.size() > latime ? s.left(latime) : s;
}

void Leaga(const std::vector<ColoanaBK> &coloane, const RandBK &r, db::Query &Q)
{
    for (const ColoanaBK &c : coloane) {
        if (c.Tip == TipBK::Fara)
            continue;
        db::Param &p = Q.ParamByName(QLatin1String(c.Coloana));
        switch (c.Tip) {
        case TipBK::Intreg: p.SetAsInteger(r.*c.I); break;
        case TipBK::Text: p.SetAsString(Taiat(r.*c.S, c.Latime)); break;
        case TipBK::Data: p.SetAsDate(r.*c.D); break;
        // Rounding happens on the way to the parameter; the record keeps its unrounded amount.
        case TipBK::Suma: p.SetAsCurrency(DouaZecimale(r.*c.C)); break;
        case TipBK::Steag: p.SetAsInteger(r.*c.B ? 1 : 0); break;
        case TipBK::DaNu: p.SetAsString(r.*c.B ? QStringLiteral("D") : QStringLiteral("N")); break;
        case TipBK::Fara: break;
        }
    }
}

namespace {

void citesteCamp(const ColoanaBK &c, RandBK &r, const db::Field &f)
{
    switch (c.Tip) {
    case TipBK::Intreg: r.*c.I = f.AsInteger(); break;
    case TipBK::Text: r.*c.S = f.AsString(); break;
    case TipBK::Data: r.*c.D = f.AsDate(); break;
    case TipBK::Suma: r.*c.C = f.AsCurrency(); break;
    case TipBK::Steag: r.*c.B = f.AsInteger() != 0; break;
    // The comparison is exact: a text other than a capital "D" reads as false.
    case TipBK::DaNu: r.*c.B = f.AsString() == QLatin1String("D"); break;
    case TipBK::Fara: break;
    }
}

} // namespace

void CitesteDupaNume(const std::vector<ColoanaBK> &coloane, RandBK &r, db::Query &Q)
{
    for (const ColoanaBK &c : coloane)
        if (c.Tip != TipBK::Fara)
            citesteCamp(c, r, Q.FieldByName(QLatin1String(c.Coloana)));
}

void Citeste(const std::vector<ColoanaBK> &coloane, RandBK &r, db::Query &Q, int primul)
{
    int i = primul;
    for (const ColoanaBK &c : coloane) {
        if (c.Tip == TipBK::Fara)
            continue;
        // The position moves on just for columns with a field, as Select leaves the others out.
        // For Intreg, Fara, Text from 0, the reads are at 0 and 1.
        citesteCamp(c, r, Q.Fields(i++));
    }
}

void Copiaza(const std::vector<ColoanaBK> &coloane, RandBK &dest, const RandBK &sursa)
{
    for (const ColoanaBK &c : coloane) {
        switch (c.Tip) {
        case TipBK::Intreg: dest.*c.I = sursa.*c.I; break;
        case TipBK::Text: dest.*c.S = sursa.*c.S; break;
        case TipBK::Data: dest.*c.D = sursa.*c.D; break;
        case TipBK::Suma: dest.*c.C = sursa.*c.C; break;
        case TipBK::Steag:
        case TipBK::DaNu: dest.*c.B = sursa.*c.B; break;
        case TipBK::Fara: break;
        }
    }
}

const ColoanaBK &DupaNume(const std::vector<ColoanaBK> &coloane, const QString &nume, const QString &copia)
{
    // one index per table, made at its first look-up: the fill of a form asks by name hundreds of times
    static QHash<const std::vector<ColoanaBK> *, QHash<QString, const ColoanaBK *>> indexuri;
    // The index is keyed by the list's address and points into its elements, so a list passed here
    // must outlive the program's look-ups and stay unchanged.
    auto it = indexuri.find(&coloane);
    if (it == indexuri.end()) {
        QHash<QString, const ColoanaBK *> h;
        for (const ColoanaBK &c : coloane)
            h.insert(QString::fromLatin1(c.Coloana), &c);
        it = indexuri.insert(&coloane, std::move(h));
    }
    const ColoanaBK *c = it->value(nume);
    if (!c)
        throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nColoana %1 lipseste din %2").arg(nume, copia));
    return *c;
}

} // namespace UAsistentaInput::coloanebk
