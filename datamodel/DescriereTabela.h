#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace UStructuriDate {

// How a column lives in memory.
enum class TipColoana { Integer, Text, Data, Ora, Suma };

// Niciodata: read and written unchanged; a NULL in a non-text column stops the read.
// Gol: NULL reads as the empty value (-1, empty text, 0) and the empty value is written as NULL.
enum class RegulaNull { Niciodata, Gol };

template <class Row>
struct Coloana
{
    QString Nume;
    TipColoana Tip = TipColoana::Integer;
    RegulaNull Null = RegulaNull::Niciodata;
    int Row::*Intreg = nullptr;
    QString Row::*Text = nullptr;
    TDateTime Row::*Moment = nullptr;
    Currency Row::*Bani = nullptr;
};

template <class Row>
Coloana<Row> Col(const char *nume, int Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana<Row> c{QString::fromLatin1(nume), TipColoana::Integer, n};
    c.Intreg = m;
    return c;
}

template <class Row>
Coloana<Row> Col(const char *nume, QString Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana<Row> c{QString::fromLatin1(nume), TipColoana::Text, n};
    c.Text = m;
    return c;
}

template <class Row>
Coloana<Row> Col(const char *nume, Currency Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana<Row> c{QString::fromLatin1(nume), TipColoana::Suma, n};
    c.Bani = m;
    return c;
}

template <class Row>
Coloana<Row> ColData(const char *nume, TDateTime Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana<Row> c{QString::fromLatin1(nume), TipColoana::Data, n};
    c.Moment = m;
    return c;
}

template <class Row>
Coloana<Row> ColOra(const char *nume, TDateTime Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana<Row> c{QString::fromLatin1(nume), TipColoana::Ora, n};
    c.Moment = m;
    return c;
}

// Tables whose delete audit takes the deleter from the deleted row (not from
// TMP_FOR_DELETE); their update audit stores a "DELETE "-marked name unlogged.
inline bool IdentitateaStergeriiInRand(const QString &tabela)
{
    static const QStringList t{"ACTIVITATI_PRESTATE", "LOCALITATI", "STRAZI", "CODURI_POSTALE",
                               "LISTA_FUNCTIONARI", "SEMNATURI_PE_RAPOARTE", "LISTA_DELEGATI", "FORMULE_SALAR_MINIM"};
    return t.contains(tabela);
}

// A cached table as its row struct declares it once; the lists derive everything else.
template <class Row>
struct DescriereTabela
{
    QString Tabela;                       // also its HASH column and its DEN_TABELA
    QString Generator;                    // feeds the key on insert
    int Row::*Cheie = nullptr;
    std::vector<Coloana<Row>> Coloane;    // select order, writer columns excluded
    QString Row::*Utilizator = nullptr;   // null where the table has no writer columns
    QString Row::*Calculator = nullptr;
    int (*Comparator)(const Row &, const Row &) = nullptr;   // null: dictionary order
    QStringList ColoaneNescrise;          // single rows: columns other code owns, never written back

    const Coloana<Row> &ColoanaCheie() const
    {
        for (const auto &c : Coloane)
            if (c.Intreg == Cheie)
                return c;
        throw db::Error(QStringLiteral("Tabela %1 nu are coloana cheie declarata").arg(Tabela));
    }
    bool AreScriitor() const { return Utilizator != nullptr; }
};

// Column-level reading, writing and copying shared by the lists and the single rows.
namespace coloane {

template <class Row>
void PuneGol(const Coloana<Row> &c, Row &r)
{
    switch (c.Tip) {
    case TipColoana::Integer: r.*c.Intreg = -1; break;
    case TipColoana::Text: (r.*c.Text).clear(); break;
    case TipColoana::Data:
    case TipColoana::Ora: r.*c.Moment = TDateTime(); break;
    case TipColoana::Suma: r.*c.Bani = Currency(); break;
    }
}

template <class Row>
bool EsteGol(const Coloana<Row> &c, const Row &r)
{
    switch (c.Tip) {
    case TipColoana::Integer: return r.*c.Intreg == -1;
    case TipColoana::Text: return (r.*c.Text).isEmpty();
    case TipColoana::Data:
    case TipColoana::Ora: return (r.*c.Moment).IsZero();
    case TipColoana::Suma: return (r.*c.Bani).IsZero();
    }
    return false;
}

template <class Row>
void Copiaza(const Coloana<Row> &c, Row &dest, const Row &src)
{
    switch (c.Tip) {
    case TipColoana::Integer: dest.*c.Intreg = src.*c.Intreg; break;
    case TipColoana::Text: dest.*c.Text = src.*c.Text; break;
    case TipColoana::Data:
    case TipColoana::Ora: dest.*c.Moment = src.*c.Moment; break;
    case TipColoana::Suma: dest.*c.Bani = src.*c.Bani; break;
    }
}

template <class Row>
bool Egale(const Coloana<Row> &c, const Row &a, const Row &b)
{
    switch (c.Tip) {
    case TipColoana::Integer: return a.*c.Intreg == b.*c.Intreg;
    case TipColoana::Text: return a.*c.Text == b.*c.Text;
    case TipColoana::Data:
    case TipColoana::Ora: return a.*c.Moment == b.*c.Moment;
    case TipColoana::Suma: return a.*c.Bani == b.*c.Bani;
    }
    return true;
}

// DATE columns keep no time of day in memory either, so that a row written here
// compares alike with the same row read back by another workstation.
template <class Row>
void TaieOraDinDate(Row &r)
{
    for (const auto &c : Row::Descriere().Coloane)
        if (c.Tip == TipColoana::Data)
            r.*c.Moment = (r.*c.Moment).DatePart();
}

// A NULL the table does not admit stops the read, naming where it was found.
[[noreturn]] inline void NullNepermis(const QString &tabela, const QString &coloana, const QString &cheie)
{
    throw db::Error(QStringLiteral("Tabela %1, coloana %2, cheia %3: valoare NULL nepermisa; "
                                   "citirea tabelei s-a oprit.")
                        .arg(tabela, coloana, cheie));
}

// Reads one column of the query's current row; `nulGol` forces the lenient NULL reading.
template <class Row>
void Citeste(const Coloana<Row> &c, Row &r, const db::Field &f, const QString &tabela, const QString &cheie,
             bool nulGol = false)
{
    if (f.IsNull()) {
        if (c.Null == RegulaNull::Gol || nulGol)
            PuneGol(c, r);
        else if (c.Tip == TipColoana::Text)
            (r.*c.Text).clear();
        else
            NullNepermis(tabela, c.Nume, cheie);
        return;
    }
    switch (c.Tip) {
    case TipColoana::Integer: r.*c.Intreg = f.AsInteger(); break;
    case TipColoana::Text: r.*c.Text = f.AsString(); break;
    case TipColoana::Data: r.*c.Moment = f.AsDate(); break;
    case TipColoana::Ora: r.*c.Moment = f.AsTime(); break;
    case TipColoana::Suma: r.*c.Bani = f.AsCurrency(); break;
    }
}

template <class Row>
void Leaga(const Coloana<Row> &c, const Row &r, db::Query &q)
{
    db::Param &p = q.ParamByName(c.Nume);
    if (c.Null == RegulaNull::Gol && EsteGol(c, r)) {
        p.Clear();
        return;
    }
    switch (c.Tip) {
    case TipColoana::Integer: p.SetAsInteger(r.*c.Intreg); break;
    case TipColoana::Text: p.SetAsString(r.*c.Text); break;
    case TipColoana::Data: p.SetAsDate(r.*c.Moment); break;
    case TipColoana::Ora: p.SetAsTime(r.*c.Moment); break;
    case TipColoana::Suma: p.SetAsCurrency(r.*c.Bani); break;
    }
}

} // namespace coloane

// The row operations every table shares, driven by the row's own description.
template <class Row>
struct RandTabela
{
    // Every column to its empty value; a key of -1 marks a row not yet saved.
    void InitializarePozitieNoua()
    {
        Row &r = static_cast<Row &>(*this);
        const auto &d = Row::Descriere();
        for (const auto &c : d.Coloane)
            coloane::PuneGol(c, r);
        if (d.AreScriitor()) {
            (r.*d.Utilizator).clear();
            (r.*d.Calculator).clear();
        }
    }

    // Every column of `sursa`; the writer fields and computed fields stay.
    void CloneazaDinElementul(const Row &sursa)
    {
        Row &r = static_cast<Row &>(*this);
        if (&r == &sursa)
            return;
        for (const auto &c : Row::Descriere().Coloane)
            coloane::Copiaza(c, r, sursa);
    }
};

} // namespace UStructuriDate
