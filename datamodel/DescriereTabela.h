#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace db {
class Field;
class Query;
} // namespace db

namespace UStructuriDate {

// The base of every row struct: one engine reaches the fields of any table
// through member pointers converted to it, which is defined as long as the
// object they are applied to is the struct that declared them.
struct RandBaza
{
    // The row's FC_HASH as this copy was taken from its list; -1 when unknown (the list's last read
    // stands in). It goes with every copy of the row, and only a new copy from the list moves it: an
    // update is refused while the stored row is another version than the one the copy was made from.
    int64_t VersiuneCopiata = -1;
};

template <class T, class Row>
T RandBaza::*InBaza(T Row::*m)
{
    return static_cast<T RandBaza::*>(m);
}

// How a column lives in memory.
enum class TipColoana { Integer, Text, Data, Ora, Suma };

// Niciodata: read and written unchanged; a NULL in a non-text column stops the read.
// Gol: NULL reads as the empty value (-1, empty text, 0) and the empty value is written as NULL.
enum class RegulaNull { Niciodata, Gol };

struct Coloana
{
    QString Nume;
    TipColoana Tip = TipColoana::Integer;
    RegulaNull Null = RegulaNull::Niciodata;
    int RandBaza::*Intreg = nullptr;
    QString RandBaza::*Text = nullptr;
    TDateTime RandBaza::*Moment = nullptr;
    Currency RandBaza::*Bani = nullptr;
};

template <class Row>
Coloana Col(const char *nume, int Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana c{QString::fromLatin1(nume), TipColoana::Integer, n};
    c.Intreg = InBaza(m);
    return c;
}

template <class Row>
Coloana Col(const char *nume, QString Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana c{QString::fromLatin1(nume), TipColoana::Text, n};
    c.Text = InBaza(m);
    return c;
}

template <class Row>
Coloana Col(const char *nume, Currency Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana c{QString::fromLatin1(nume), TipColoana::Suma, n};
    c.Bani = InBaza(m);
    return c;
}

template <class Row>
Coloana ColData(const char *nume, TDateTime Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana c{QString::fromLatin1(nume), TipColoana::Data, n};
    c.Moment = InBaza(m);
    return c;
}

template <class Row>
Coloana ColOra(const char *nume, TDateTime Row::*m, RegulaNull n = RegulaNull::Niciodata)
{
    Coloana c{QString::fromLatin1(nume), TipColoana::Ora, n};
    c.Moment = InBaza(m);
    return c;
}

// Tables whose delete audit takes the deleter from the deleted row (not from
// TMP_FOR_DELETE); their update audit stores a "DELETE "-marked name unlogged.
bool IdentitateaStergeriiInRand(const QString &tabela);

// A cached table as its row struct declares it once; the lists derive everything else.
struct DescriereTabelaBaza
{
    QString Tabela;                          // also its HASH column and its DEN_TABELA
    QString Generator;                       // feeds the key on insert
    int RandBaza::*Cheie = nullptr;
    std::vector<Coloana> Coloane;            // select order, writer columns excluded
    QString RandBaza::*Utilizator = nullptr; // null where the table has no writer columns
    QString RandBaza::*Calculator = nullptr;
    QStringList ColoaneNescrise;             // single rows: columns other code owns, never written back

    // The row struct's own operations (null where the struct has none).
    std::shared_ptr<RandBaza> (*Nou)() = nullptr;                    // a row with the struct's defaults
    void (*Cloneaza)(RandBaza &dest, const RandBaza &sursa) = nullptr; // its CloneazaDinElementul
    void (*Atribuie)(RandBaza &dest, const RandBaza &sursa) = nullptr; // every field

    const Coloana &ColoanaCheie() const;
    bool AreScriitor() const { return Utilizator != nullptr; }
    // Whether the copies follow the table's comparator; otherwise dictionary order.
    bool Sorteaza() const { return m_compara != nullptr; }
    int Compara(const RandBaza &a, const RandBaza &b) const { return m_compara(m_comparator, a, b); }

protected:
    // The struct's comparator kept in its own type: a function pointer converted
    // to another function pointer type and back is the same pointer again.
    using FunctieOarecare = void (*)();
    FunctieOarecare m_comparator = nullptr;
    int (*m_compara)(FunctieOarecare, const RandBaza &, const RandBaza &) = nullptr;
};

// The description as a table's row struct writes it, with its own member pointers and comparator.
template <class Row>
struct DescriereTabela : DescriereTabelaBaza
{
    using FunctieComparare = int (*)(const Row &, const Row &);

    DescriereTabela(QString tabela, QString generator, int Row::*cheie, std::vector<Coloana> coloane,
                    QString Row::*utilizator, QString Row::*calculator, FunctieComparare comparator,
                    QStringList nescrise)
    {
        Tabela = std::move(tabela);
        Generator = std::move(generator);
        Cheie = InBaza(cheie);
        Coloane = std::move(coloane);
        Utilizator = InBaza(utilizator);
        Calculator = InBaza(calculator);
        ColoaneNescrise = std::move(nescrise);
        if constexpr (std::is_default_constructible_v<Row>)
            Nou = []() -> std::shared_ptr<RandBaza> { return std::make_shared<Row>(); };
        if constexpr (requires(Row &a, const Row &b) { a.CloneazaDinElementul(b); })
            Cloneaza = [](RandBaza &a, const RandBaza &b) {
                static_cast<Row &>(a).CloneazaDinElementul(static_cast<const Row &>(b));
            };
        if constexpr (std::is_copy_assignable_v<Row>)
            Atribuie = [](RandBaza &a, const RandBaza &b) { static_cast<Row &>(a) = static_cast<const Row &>(b); };
        if (comparator) {
            m_comparator = reinterpret_cast<FunctieOarecare>(comparator);
            m_compara = [](FunctieOarecare f, const RandBaza &a, const RandBaza &b) {
                return reinterpret_cast<FunctieComparare>(f)(static_cast<const Row &>(a), static_cast<const Row &>(b));
            };
        }
    }
};

// Column-level reading, writing and copying shared by the lists and the single rows.
namespace coloane {

void PuneGol(const Coloana &c, RandBaza &r);
bool EsteGol(const Coloana &c, const RandBaza &r);
void Copiaza(const Coloana &c, RandBaza &dest, const RandBaza &src);

// Every column to its empty value, the writer fields empty.
void Initializeaza(const DescriereTabelaBaza &d, RandBaza &r);
// Every column of `src`; writer fields and computed fields stay.
void CopiazaColoanele(const DescriereTabelaBaza &d, RandBaza &dest, const RandBaza &src);
void GolesteScriitor(const DescriereTabelaBaza &d, RandBaza &r);

// DATE columns keep no time of day in memory either, so that a row written here
// compares alike with the same row read back by another workstation.
void TaieOraDinDate(const DescriereTabelaBaza &d, RandBaza &r);

// A NULL the table does not admit stops the read, naming where it was found.
[[noreturn]] void NullNepermis(const QString &tabela, const QString &coloana, const QString &cheie);

// Reads one column of the query's current row; `nulGol` forces the lenient NULL reading.
void Citeste(const Coloana &c, RandBaza &r, const db::Field &f, const QString &tabela, const QString &cheie,
             bool nulGol = false);
// The same for a list's row, named by its key only when the read stops.
void Citeste(const Coloana &c, RandBaza &r, const db::Field &f, const QString &tabela, int cheie);

void Leaga(const Coloana &c, const RandBaza &r, db::Query &q);

// Whether every column holds the same value in both rows (writer and computed fields aside).
bool Egale(const DescriereTabelaBaza &d, const RandBaza &a, const RandBaza &b);

} // namespace coloane

// The stored rows a form loaded, as it loaded them: its save writes only those its clerk changed, so
// that a row left alone never meets, and is never refused for, a save made elsewhere meanwhile.
class RanduriIncarcate
{
public:
    template <class Row>
    void Retine(const Row &r)
    {
        retine(Row::Descriere(), r);
    }
    // True for a row changed since it was loaded, and for one never loaded (a new row, a key moved).
    template <class Row>
    bool Schimbat(const Row &r) const
    {
        return schimbat(Row::Descriere(), r);
    }
    void Uita() { m_randuri.clear(); }

private:
    void retine(const DescriereTabelaBaza &d, const RandBaza &r);
    bool schimbat(const DescriereTabelaBaza &d, const RandBaza &r) const;

    std::map<std::pair<const DescriereTabelaBaza *, int>, std::shared_ptr<const RandBaza>> m_randuri;
};

// The row operations every table shares, driven by the row's own description.
template <class Row>
struct RandTabela : RandBaza
{
    // Every column to its empty value; a key of -1 marks a row not yet saved.
    void InitializarePozitieNoua() { coloane::Initializeaza(Row::Descriere(), *this); }

    // Every column of `sursa` and the version it was copied at; the writer fields and computed fields stay.
    void CloneazaDinElementul(const Row &sursa)
    {
        if (this != &sursa) {
            coloane::CopiazaColoanele(Row::Descriere(), *this, sursa);
            VersiuneCopiata = sursa.VersiuneCopiata;
        }
    }
};

} // namespace UStructuriDate
