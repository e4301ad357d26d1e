#pragma once

#include "core/util/EroareAplicatie.h"

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db { class Database; class Transaction; class Query; }

// The client of the registry office's own database: documents produced here get the next number
// of their numbering list there and are written with their fields and handling steps.

class ERegistratura : public EroareAplicatie
{
public:
    using EroareAplicatie::EroareAplicatie;
};

struct TCampDocument
{
    int id_camp_documente = 0;
    int id_cfg_campuri_documente = 0;
    int tip_date = 0;
    QString denumire;
    int asInteger = 0;
    Currency asNumeric;
    QString asString;
    TDateTime asDate;
    TDateTime asTime;
};

// The fields of one document type, in their order.
struct TCampuriDocument
{
    int id_din_aplicatie_externa = 0;
    int id_tip_document = 0;
    std::vector<TCampDocument> Campuri;
};

struct TDocumentIntegrare
{
    int id_document = -1;
    int id_cfg_functionar = 0;
    int nr_inregistrare = -1;
    TDateTime data_inregistrarii;
    TCampuriDocument CampuriDocument;
};

struct TRestantaPerLista
{
    int NumarRestanta = 0;
};

struct TListaSpeciala
{
    int id_lista_speciala = 0;
    int f_curent = 0;
    int G_CURENT = 0;
    int G_INITIAL = 0;
    int Rezervate = 0;                        // numbers reserved ahead in mass mode
    std::vector<TRestantaPerLista> Restante;  // ascending
    std::vector<int> Date;                    // every number this batch took, for RollBack
};

struct TListaSpecialaLegatura
{
    int id_tip_document = 0;
    int id_lista_speciala = 0;
};

class TListaDocumenteIntegrare;

class TListeSpeciale
{
public:
    // Reads every list, the links and the reusable numbers.
    void Populeaza(db::Query &Q);
    // The next number of the document type's list. A reusable number is taken by deleting it from
    // the database; a new one by raising the stored counter in a transaction of its own, so that no
    // other workstation can be given the same number.
    int GetNumar(int id_tip_document, TListaDocumenteIntegrare &batch);

    std::map<int, TListaSpeciala> Dict;
    std::map<int, TListaSpecialaLegatura> Dict_D;
};

class TListaDocumenteIntegrare
{
public:
    TListaDocumenteIntegrare();
    ~TListaDocumenteIntegrare();

    // Opens a batch for the document type of Parser; NrDocumenteMasiv > 0 reserves that many numbers.
    void Initializari(const QString &Parser, int NrDocumenteMasiv = 0);
    int QuickAdd(const QString &Parser);
    void Salveaza();
    // Gives the numbers this batch took back as reusable ones.
    void FaRolBack();

    QString LocatieDB;
    int id_din_aplicatii_externe = 0;
    int id_functionar_operator = 0;
    TDateTime DataInregistrariiServer;
    TDateTime OraInregistrariiServer;
    TCampuriDocument CampuriDocumente;      // the type of this batch
    std::vector<int> ListaManagementDocumente;  // its handling steps in execution order
    TListeSpeciale ListeSpeciale;
    int fNrDocumenteDeAcelasiTipPresetat = 0;
    std::vector<TDocumentIntegrare> Documente;

    static QStringList Imparte(const QString &Parser);
    static const QString Separator;

private:
    friend class TListeSpeciale;
    void conecteaza();
    void deconecteaza();
    // raises the stored counter by n in a committed transaction of its own; the counter before it
    int rezervaContor(int id_lista_speciala, int n);
    // false when another workstation took the number first
    bool iaRestanta(int id_lista_speciala, int numar);

    std::unique_ptr<db::Database> DB;
    bool m_salvat = false;
};
