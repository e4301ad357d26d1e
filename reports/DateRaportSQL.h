#pragma once

#include <QString>
#include <QStringList>
#include <QDate>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Query;
}

// A column's text; NULL gives `inLocDeNull`.
QString TextCamp(db::Query &q, const char *camp, const QString &inLocDeNull = QString());

// Today for the report-window frames (months offered, dates in words); tests set it.
extern std::function<QDate()> AziRapoarte;

// The town hall as the report-window frames read it by SQL (CONFIGURARE and its county), in the
// caller's transaction on GlobalQ. NULL texts are empty.
struct ConfigurarePrimarie
{
    QString DenumireUnitate, Localitate, Strada, Numar, CodPostal, CodFiscal, Judet;
    std::optional<int> AnCurent;
    int Rang = -1;   // NULL: not configured, read as the cache reads it
};
ConfigurarePrimarie CitesteConfigurarePrimarie();

// The values that are not blank, each with its prefix, joined by ", ": {{"", loc}, {"Str. ", str}}.
QString CompuneAdresa(std::initializer_list<std::pair<const char *, QString>> parti);

// "Ianuarie" … "Decembrie"
QString NumeLunaMajuscula(int luna);

// The text of a column, or "-" when NULL or blank.
QString SauLiniuta(const QString &valoare);

struct TDelegat
{
    int id_delegat = -1;
    QString Nume, Prenume, CNP;
};

// The town hall's delegates (LISTA_DELEGATI), by surname or in the database's order.
class TListaDelegati
{
public:
    void PopuleazaLista(bool dupaNume = true);
    std::vector<std::unique_ptr<TDelegat>> Lista;
};

// Rows of texts under named columns, as the frames hand them to their report tables.
struct TabelText
{
    QStringList Coloane;
    std::vector<QStringList> Randuri;
    QString Valoare(size_t rand, const QString &coloana) const { return Randuri[rand][Coloane.indexOf(coloana)]; }
};
