#pragma once

#include "exchange/UExportXML_ANPIS.h"

#include <unordered_map>

namespace db { class Query; }

// The lookups one export builds over the cache and the filed applications, so that every
// question per case file or per person is a dictionary access.
namespace UExportXML_ANPIS {

struct TCereriPerDosar
{
    int id_dosar = -1, id_cerere = -1;
};

// The latest application of each case file.
class TListaCereriPerDosar
{
public:
    void Populeaza();
    int Get_id_cerere(int id_dosar) const;

    std::unordered_map<int, TCereriPerDosar> Dict;
};

struct TDispozitiePerDosar
{
    int id_dosar = -1, id_dispozitie = -1;
};

// The latest mayor's decision of each case file.
class TListaDispoztiiPerDosare
{
public:
    void Populeza();
    int Get_id_dispozitie(int id_dosar) const;

    std::unordered_map<int, TDispozitiePerDosar> Dict;
};

// The supplement data of every filed application, read in one query.
class TListaCereriBK
{
public:
    void Populeaza(db::Query &Q);
    bool GetBkCerere(int id_cerere, TBkCerere &ouBkCerere) const;

    std::unordered_map<int, TBkCerere> Dict;
};

struct TNrCopii
{
    int id_persoana = -1, nr_copiii = 0;
};

class TNrCopiiiPerFamilie
{
public:
    void Populeaza();
    int GetNrCopiii(int id_persoana) const;

    std::unordered_map<int, TNrCopii> Dict;
};

struct TNrPersoaneAdulte
{
    int id_persoana = -1, nr_persoane_adulte = 0;
    TListaPersoaneM ListaPersoaneM;
};

// The adults of each person's household: the person, the partner and the dependants.
class TNrPersoaneAdultePerFamilie
{
public:
    void Populeaza();
    int GetNrPersoaneAdulte(int id_persoana) const;
    // The `persoane` block of the household; empty for a person without a record.
    QString PersoaneFabricatDeaGata(int id_persoana, Currency total_venit_familie);

    std::unordered_map<int, std::unique_ptr<TNrPersoaneAdulte>> Dict;
};

} // namespace UExportXML_ANPIS
