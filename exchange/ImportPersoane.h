#pragma once

#include "exchange/HartaColoaneImport.h"
#include "exchange/NomenclaturaImport.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace files { class Foaie; }

// The persons workbook import: an empty database filled, in one transaction, with the
// persons of sheet "Sheet1", their addresses and their children.
namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane {

struct TCopil
{
    int ID_COPIL = -1;
    int ID_PERSOANA = -1;
    QString NUME;
    QString PRENUME;
    int VARSTA = 0;
    QString CNP;
    int TIP_ACT_IDENTITATE = 0;
    QString SERIE_ACT_IDENTITATE;
    QString NR_ACT_IDENTITATE;
    int TIP_SCOALA = 0;
    QString SCOALA;
    QString CLASA;
    int REALIZEAZA_VENITURI_DIN_MUNCA = 0;
    int BENEFICIAZA_DE_ALTA_ASISTENTA = 0;
    QString TARA_ALTA_ASISTENTA;
};

class TListaCopiii
{
public:
    void Clear() { m_copii.clear(); }
    void Add(const TCopil &c) { m_copii.push_back(c); }
    // Keeps a copy of a child with a name and a first name (blanks aside).
    void AdaugaElementLaLista(const TCopil &Copil);
    // Inserts every child, ids from G_ID_COPIL, texts trimmed; returns the ids in list order.
    std::vector<int> ScrieListaInDB(db::Query &Qgen, db::Query &Qins);

    int Count() const { return int(m_copii.size()); }
    TCopil &operator[](int i) { return m_copii[size_t(i)]; }
    const TCopil &operator[](int i) const { return m_copii[size_t(i)]; }

private:
    std::vector<TCopil> m_copii;
};

struct TPersoana
{
    int id_persoana = -1;
    QString Nume, Prenume, CNP;
    QString NR, BL, SC, ET, AP;
    QString TIP_BULETIN, SERIE_BULETIN, BULETIN_ELIBERAT_DE, NR_BULETIN;
    QString SERIE_PASAPORT, NR_PASAPORT;
    QString OFICIUL_POSTAL, TELEFON;
    QString Localitate;
    int id_localitate = -1;
    QString Strada;
    int id_strada = -1;
    int cod_postal = 0;
    int id_cod_postal = -1;
    TListaCopiii ListaCopiiPerPersoana;
    int Rand = 0;   // the sheet row
};

// Progress: position (from 1), total, text, when the phase started.
using TSayImport = std::function<void(int PozitiaCurenta, int TotalPozitii, const QString &Text1, const QDateTime &DataStart)>;

// The first Lungime characters of a longer text; nothing trimmed.
QString LimiteazaStringLaNrCaractere(const QString &TextLung, int Lungime);
// "B.I." for BI, B I or B.I. in the first four characters (any case); "C.I." otherwise.
QString TipBuletin(const QString &text);

// The first line of the notice shown when the database already holds persons.
QString PrimaLinieInterdictie();

class TImportPersoane
{
public:
    // Reads every row of the sheet through the map; a column the map names that the sheet
    // lacks, an empty person cell or a value that does not convert stops, naming row and column.
    void CitestePersoane(const files::Foaie &foaie, const TListaCorelareColoane &harta, const TSayImport &Say = {});

    // The whole run on the shared connection: the sheet read first, then, in one transaction
    // that checks again that PERSOANE is empty, the nomenclature, the persons and the children.
    // False (nothing written) when the database holds persons or the clerk may not add holders
    // (both told); an error rolls everything back.
    bool Preluare(const files::Foaie &foaie, const TListaCorelareColoane &harta, const TSayImport &Say = {});

    std::vector<std::unique_ptr<TPersoana>> ListaPersoane;
    TListaLocalitati ListaLocalitati;
    TListaStrazi ListaStrazi;
    TListaCoduriPostale ListaCoduriPostale;
    TListaCopiii ListaCopiii;

private:
    void scrieNomenclatura(const TSayImport &Say);
    void scriePersoane(const TSayImport &Say);
    void scrieCopiii(const TSayImport &Say);
};

} // namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane
