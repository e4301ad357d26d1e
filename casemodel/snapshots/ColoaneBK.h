#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Field;
class Query;
} // namespace db

namespace UAsistentaInput {

// How a snapshot column is kept in memory and stored.
// Steag: a Boolean stored as INTEGER 1/0; DaNu: a Boolean stored as CHAR(1) "D"/"N";
// Fara: a column of the insert without a field (its value comes from the save).
enum class TipBK { Intreg, Text, Data, Suma, Steag, DaNu, Fara };

// The fields a column table can point at, for the record types that use one.
struct RandBK
{
};

struct ColoanaBK
{
    const char *Coloana;
    TipBK Tip;
    int Latime;   // characters of a text column; 0 otherwise
    int RandBK::*I = nullptr;
    QString RandBK::*S = nullptr;
    TDateTime RandBK::*D = nullptr;
    Currency RandBK::*C = nullptr;
    bool RandBK::*B = nullptr;
};

template <class Row>
ColoanaBK ColBK(const char *coloana, int Row::*m) { ColoanaBK c{coloana, TipBK::Intreg, 0}; c.I = static_cast<int RandBK::*>(m); return c; }
template <class Row>
ColoanaBK ColBK(const char *coloana, QString Row::*m, int latime) { ColoanaBK c{coloana, TipBK::Text, latime}; c.S = static_cast<QString RandBK::*>(m); return c; }
template <class Row>
ColoanaBK ColBK(const char *coloana, TDateTime Row::*m) { ColoanaBK c{coloana, TipBK::Data, 0}; c.D = static_cast<TDateTime RandBK::*>(m); return c; }
template <class Row>
ColoanaBK ColBK(const char *coloana, Currency Row::*m) { ColoanaBK c{coloana, TipBK::Suma, 0}; c.C = static_cast<Currency RandBK::*>(m); return c; }
template <class Row>
ColoanaBK ColBK(const char *coloana, bool Row::*m, TipBK tip) { ColoanaBK c{coloana, tip, 0}; c.B = static_cast<bool RandBK::*>(m); return c; }
inline ColoanaBK ColFara(const char *coloana) { return ColoanaBK{coloana, TipBK::Fara, 0}; }

namespace coloanebk {

// "insert into T (c1, …) values (:c1, …)" over every column of the table.
QString Insert(const QString &tabela, const std::vector<ColoanaBK> &coloane);
// "select c1, … from T where cheie = :cheie" over the columns that have a field.
QString Select(const QString &tabela, const std::vector<ColoanaBK> &coloane, const QString &cheie);

// Binds every field column by name: texts cut to their column, amounts to the
// column's two decimals, never a NULL. Columns without a field are left to the caller.
void Leaga(const std::vector<ColoanaBK> &coloane, const RandBK &r, db::Query &Q);
// Reads the fields of a select made by Select, by position.
void Citeste(const std::vector<ColoanaBK> &coloane, RandBK &r, db::Query &Q, int primul = 0);
// Reads the fields by column name (a select of its own, such as "select *").
void CitesteDupaNume(const std::vector<ColoanaBK> &coloane, RandBK &r, db::Query &Q);
// Every field column of `sursa` into `dest`.
void Copiaza(const std::vector<ColoanaBK> &coloane, RandBK &dest, const RandBK &sursa);

// An amount to two decimals, a half away from zero (what the NUMERIC(15,2) columns keep).
Currency DouaZecimale(Currency c);
// A text cut to the width of its column.
QString Taiat(const QString &s, int latime);
// The column of that name in a snapshot's table (one of the tables' static lists); a name the
// table lacks raises the internal message naming `copia`, the snapshot it was looked for in.
const ColoanaBK &DupaNume(const std::vector<ColoanaBK> &coloane, const QString &nume, const QString &copia);

} // namespace coloanebk

} // namespace UAsistentaInput
