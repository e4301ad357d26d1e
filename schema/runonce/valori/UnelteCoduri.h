#pragma once

#include "core/util/Currency.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// Small statement builders shared by the run-once codes that write values: every value
// goes through a parameter; only our own table and column names reach the SQL text.
namespace schema::valori {

// An amount written as a number literal, exact to four decimals: 553.877_lei.
consteval Currency operator""_lei(const char *text)
{
    int64_t whole = 0, frac = 0;
    int decimals = -1;
    for (const char *p = text; *p; ++p) {
        if (*p == '.') {
            decimals = 0;
            continue;
        }
        if (*p < '0' || *p > '9')
            throw "not a plain decimal amount";
        if (decimals < 0) {
            whole = whole * 10 + (*p - '0');
        } else {
            if (++decimals > 4)
                throw "more than four decimals";
            frac = frac * 10 + (*p - '0');
        }
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        frac *= 10;
    return Currency::FromRaw(whole * Currency::Scale + frac);
}

// Day, month, year as the tables below read them.
inline QDate Zi(int zi, int luna, int an) { return QDate(an, luna, zi); }
// Date 0: as a start, a period without beginning.
inline QDate Data0() { return QDate(1899, 12, 30); }

using Valoare = std::variant<int, Currency, QDate, QString>;

struct Coloana
{
    QString nume;
    Valoare valoare;
};
using Coloane = std::vector<Coloana>;

void Leaga(db::Query &Q, const QString &parametru, const Valoare &v);

// "insert into T (a, b[, UTILIZATOR, CALCULATOR]) values (:a, :b[, ...])"
void Insereaza(db::Query &Q, const QString &tabela, const Coloane &valori, bool automat);
// "update T set a = :a[, UTILIZATOR, CALCULATOR] [where k = :W_k and ...]"; an empty `unde` changes every row
void Modifica(db::Query &Q, const QString &tabela, const Coloane &valori, const Coloane &unde, bool automat);
void StergeTot(db::Query &Q, const QString &tabela);

// The largest key, or none on an empty table.
std::optional<int64_t> CheieMaxima(db::Query &Q, const QString &tabela, const QString &cheie);
// Largest key plus one; an empty table raises, as a NULL read as a number would.
int CheieUrmatoare(db::Query &Q, const QString &tabela, const QString &cheie);
// Largest key plus one, 1 on an empty table.
int CheieUrmatoareSauUnu(db::Query &Q, const QString &tabela, const QString &cheie);

// gen_id(generator, increment) read through RDB$DATABASE.
int64_t Generator(db::Query &Q, const QString &generator, int increment);
// SET GENERATOR with a value read from the database (or one of our own constants).
void SeteazaGenerator(db::Query &Q, const QString &generator, int64_t valoare);

bool TabelaExista(db::Query &Q, const QString &tabela);
// The columns of the table, upper case.
QStringList ColoaneTabela(db::Query &Q, const QString &tabela);

} // namespace schema::valori
