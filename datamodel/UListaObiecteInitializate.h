#pragma once

#include "datamodel/Eroare.h"
#include "datamodel/TabelaSugestie.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// ---- rights

// The access sections the program asks for: ids of SECTIUNI_ACCESE as seeded.
enum class Sectiune : int {
    ConfigurareUnitate = 5,        // "Configurare unitate"
    NomenclaturaAdrese = 6,        // "Nomenclatura adrese"
    Utilizatori = 7,               // "Utilizatori"
    SemnaturiPeRapoarte = 8,       // "Caseta semnaturi pe rapoarte"
    ContractePrimar = 9,           // "Sectiunea contracte (primar)": decisions
    RapoartePrimar = 11,           // "Sectiunea rapoarte (primar)"
    VmgSiAjutoare = 13,            // "VMG si ajutoare"
    Alocatii = 14,                 // "Alocatii"
    AjutorulDeIncalzire = 15,      // "Ajutorul de incalzire"
    AdaugaModificaTitulari = 19,   // "Adauga / modifica informatii despre titulari"
    StergeTitulari = 20,           // "Sterge definitiv persoane din lista titularilor"
    ExportAJEPIS = 22,             // "Are acces la exportul datelor spre AJEPIS"
    Plati = 23,                    // "Are acces la sectiunea de plati"
    OreDeMunca = 24,               // "Are acces la sectiunea orelor de munca"
    ListaTitulari = 25,            // "Are acces la sectiune": the persons window
    Configurari = 26,              // "Are acces in sectiunea de configurari"
    ListaDelegatii = 27,           // "Configureaza lista delegatiilor primariei"
    ConfigurariLegislative = 28,   // "Acces la configurari legislative"
    HotarariConsiliuLocal = 29,    // "Configureaza hotarari de consiliu local"
};

struct TDreptAcces
{
    int id_sectiune = 0;
    int id_utilizator = 0;
};

// The logged-in user's rights by numbered section, read at start-up and again with every write transaction.
// Loading them puts the write check on their database (db::Database::SetWriteCheck): while they are the
// loaded rights (the global below), every transaction that writes there reads first, once, that the account
// still stands, its rights, and the database's version (see VerificaScrierea). Let go (a logout), the check
// asks nothing.
class TDrepturiAcces
{
public:
    explicit TDrepturiAcces(db::Query &Q);
    // The service account (-1) holds every right.
    bool AmDreptDeAcces(int id_sectiune) const;
    bool AmDreptDeAcces(Sectiune s) const { return AmDreptDeAcces(static_cast<int>(s)); }
    // Puts the stored rights of `id_utilizator` in place of those read before, with one indexed read in `tr`;
    // false when the account is no longer stored (it is then left with no right).
    bool RecitesteUtilizatorul(int id_utilizator, db::Transaction &tr);
    // The database these were read from: the one whose writes are checked.
    db::Database *Baza() const { return m_baza; }

private:
    friend void VerificaScrierea(db::Transaction &tr);
    void puneDrepturile(int id_utilizator, const QList<int> &sectiuni);

    QHash<QString, TDreptAcces> Dict;   // "section user"
    db::Database *m_baza = nullptr;
};

extern std::unique_ptr<TDrepturiAcces> DrepturiAcces;

// The schema version this program writes, given at start; 0 (the default): the database's version is not
// asked. A database brought to a later version (by a newer program on another computer) gets no write.
void SeteazaVersiuneaProgramului(int versiune);
int VersiuneaProgramului();

// Raised at a write when the logged-in account was deleted meanwhile (on another workstation): nothing more
// is written under a name that no account holds.
class EroareContInexistent : public UStructuriDate::EroareDate
{
public:
    EroareContInexistent();
};
QString MesajContInexistent();

// Raised at a write when the database is at a later version than this program's: nothing is written in a
// shape the database no longer has.
class EroareBazaMaiNoua : public UStructuriDate::EroareDate
{
public:
    EroareBazaMaiNoua(int versiuneBaza, int versiuneProgram);
};
QString MesajBazaMaiNoua(int versiuneBaza, int versiuneProgram);

// "Nu aveti acces la aceasta sectiune": a window refused; and the same said at a refused save.
QString MesajFaraAcces();
QString MesajFaraAccesLaSalvare();

// Raised by VerificaDrept: the right of the save's road is not held (taken away on another workstation).
class EroareFaraDrept : public UStructuriDate::EroareDate
{
public:
    EroareFaraDrept();
};

// Whether `e` is a write refused for its account (deleted), its right (taken away) or the database's version
// (later): what undoes a whole run that waited for the clerk, told alone.
bool EsteRefuzDeScriere(const std::exception &e);

// Heard once when a write finds the logged-in account gone; the program goes back to its login.
extern std::function<void()> LaContInexistent;
// Heard once when a write finds the database at a later version; the program goes back to its login, whose
// own check then refuses this program.
extern std::function<void()> LaBazaMaiNoua;

// The write check itself, for a transaction of the database the rights were read from: one indexed read
// in `tr` of the account, its rights (kept for what the windows ask next) and the database's version.
// Raises EroareBazaMaiNoua or EroareContInexistent. The service account is stored nowhere: only the
// version is asked for it; with no version given either, nothing is read.
void VerificaScrierea(db::Transaction &tr);

// The logged-in user's right as last read (at login or by the last write): what a window shows or enables.
// Without the loaded rights nobody but the service account has one.
bool AreDrept(Sectiune s);
// Inside the shared transaction (a write's), answered from that transaction's one read (made now unless
// made already) and a refusal says nothing was saved; outside it (a button's check before its window
// opens), read in a short transaction of its own. A missing right tells the clerk MesajFaraAcces(), a
// deleted account MesajContInexistent(), a later database MesajBazaMaiNoua().
bool CereDrept(Sectiune s);
// The same for a function that writes: raises EroareFaraDrept (MesajFaraAccesLaSalvare()), or the errors of
// VerificaScrierea. Asked inside the save's transaction it costs no read beyond the write's own check (made
// again after a wait for the clerk: db::Transaction::CheckWritesAgain).
void VerificaDrept(Sectiune s);

// ---- id sets of the report filters

template <typename Id>
class TListaCuId
{
public:
    struct Pozitie { Id id; };
    void AdaugaDistinct(const Id &id) { Dict.try_emplace(id, Pozitie{id}); }
    bool ExistaPozitia(const Id &id) const { return Dict.count(id) > 0; }
    bool GetPozitie(const Id &id, const Pozitie *&ouPozitie) const
    {
        auto it = Dict.find(id);
        if (it == Dict.end())
            return false;
        ouPozitie = &it->second;
        return true;
    }
    int Count() const { return static_cast<int>(Dict.size()); }

private:
    std::map<Id, Pozitie> Dict;
};

using TListaCuId_AsInteger = TListaCuId<int>;
using TListaCuId_AsString = TListaCuId<QString>;
using TPozitieCuId_AsInteger = TListaCuId_AsInteger::Pozitie;
using TPozitieCuId_AsString = TListaCuId_AsString::Pozitie;

// ---- text suggestions

enum class TTipLinieLoco { tllVechi, tllNou, tllModificat, tllSters };

class TLinieSugestieSmart
{
public:
    TTipLinieLoco fTipLinie = TTipLinieLoco::tllNou;
    int fid_sugestie = 0;
    QString fLocatie;
    QString fText;
    int fClasificare = 0;
    // Confirmations since the line was last stored: what the next store adds to the stored rank.
    int fConfirmariNesalvate = 0;

    void SetClasificare(int v);
};

// The suggestions of one screen location, in display order.
class TLiniePozitieSugestieSmart
{
public:
    explicit TLiniePozitieSugestieSmart(const QString &locatie) : fLocatie(locatie) {}

    void AdaugaLinie(const UStructuriDate::TSUGESTIE &s);
    void Sortare();
    QString PozitiaCurenta() const;
    QString PozitiaUrmatoare();
    QString PozitiaAnterioara();
    void PreiaTextulCurent(const QString &TextulCurent) { fTextulCurentFinal = TextulCurent; }
    void ConfirmaTextulCurent(const QString &Locatie);
    // A rank is bookkeeping that many saves touch: the confirmations are added to what is stored, never
    // written over it, so no save is refused for a rank another workstation counted meanwhile. A text
    // stored meanwhile (by another workstation, or by an earlier save of this one) is counted on, not
    // inserted again.
    void SalveazaInDB(UStructuriDate::TListaSUGESTIE &lista, db::Query &Q);

    int Count() const { return static_cast<int>(m_afisare.size()); }
    const TLinieSugestieSmart &operator[](int i) const { return *m_afisare.at(static_cast<size_t>(i)); }

private:
    std::multimap<int, std::unique_ptr<TLinieSugestieSmart>> Dict;   // by id; the ids below 1 may repeat
    std::vector<TLinieSugestieSmart *> m_afisare;
    int fPozitiaCurenta = 0;
    QString fTextulCurentFinal;
    QString fLocatie;
};

class TSugestieSmart
{
public:
    // Built over the cached SUGESTIE list.
    explicit TSugestieSmart(UStructuriDate::TListaSUGESTIE &lista);
    void Populeaza();
    void AdaugaSugestie(const UStructuriDate::TSUGESTIE &s);
    TLiniePozitieSugestieSmart &ListaPentruLocatia(const QString &Locatie);
    void SalveazaLista(db::Query &Q);

private:
    UStructuriDate::TListaSUGESTIE &m_lista;
    std::map<QString, std::unique_ptr<TLiniePozitieSugestieSmart>> Dict;
};

extern std::unique_ptr<TSugestieSmart> SugestieSmart;
