/*
 * Keeps an editable copy of one holder's household lines (dependants, children, two kinds of
 * certificate) and writes the clerk's changes back to the tables. PopuleazaLista copies the
 * holder's cached rows into lines owned by Dict, each with a snapshot of its values as loaded, and
 * Sortare builds the ordered view m_ordine over them. Edits show up as a line state or as a
 * difference from the snapshot. On saving, TListeDate::Salveaza refreshes the four cached lists,
 * then SalveazaLinie inserts, updates or deletes line by line, comparing line, snapshot and stored
 * row. Loading must therefore come before editing, and the snapshot must stay untouched until the
 * save.
 */
#include "benefits/changerequest/ULiniiCerere.h"

#include "core/util/MesajRefuz.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/Eroare.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleAdeverinte.h"
#include "datamodel/TabelePersoane.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace UHelper_CerereDeModificareACereriiInitiale {

using namespace UStructuriDate;

// The columns a save copies, in table order.
#define VELOR_COLOANE_INTRETINERE(X)                                                                             \
    X(NUME) X(PRENUME) X(CNP) X(TIP_BULETIN) X(SERIE_BULETIN) X(NR_BULETIN) X(BULETIN_ELIBERAT_DE)              \
    X(BULETIN_ELIBERAT_LA_DATA) X(SERIE_PASAPORT) X(NR_PASAPORT) X(LOCALITATE) X(STRADA) X(NR) X(COD_POSTAL)    \
    X(BLOC) X(SC) X(ETAJ) X(AP) X(OFICIU_POSTAL) X(TELEFON) X(ID_JUDET) X(RESEDINTA_IN_AFARA_TARII)              \
    X(TIP_ALTA_TARA) X(ALTA_TARA) X(ALTA_LOCALITATE) X(SITUATIA_SCOLARA) X(SITUATIE_SCOLARA_ACT_DOVEDITOR)       \
    X(BENEFICIAZA_DE_ALTA_ASISTENTA) X(BENEFICIAZA_DE_ALTA_ASIST_DIN_T) X(SITUATIA_PROFESIONALA)                \
    X(SITUATIA_PROFESIONALA_DETALII) X(LUCREAZA_IN_AFARA_TARII) X(LUCREAZA_IN_AFARA_TARII_TARA)                 \
    X(GRAD_DIZABILITATE)

// One list drives the loading, the insert, the update and DiferaDeInitial, so a column added here
// takes part in all four. The line, its snapshot and the table row each need a member of that
// name.
#define VELOR_COLOANE_COPIL(X)                                                                                   \
    X(NUME) X(PRENUME) X(VARSTA) X(CNP) X(TIP_ACT_IDENTITATE) X(SERIE_ACT_IDENTITATE) X(NR_ACT_IDENTITATE)       \
    X(TIP_SCOALA) X(SCOALA) X(CLASA) X(REALIZEAZA_VENITURI_DIN_MUNCA) X(BENEFICIAZA_DE_ALTA_ASISTENTA)           \
    X(TARA_ALTA_ASISTENTA) X(GRAD_DIZABILITATE) X(GRAD_RUDENIE) X(ID_LOCALITATE_SCOALA) X(DATA_NASTERII)         \
    X(FRECVENTEAZA_SCOALA) X(REPETENT) X(MERGE_LA_GRADINITA) X(BULETIN_ELIBERAT_LA_DATA) X(BULETIN_ELIBERAT_DE)

// These macros rely on fixed local names: r is the stored row, l the line, i its values as loaded
// and rez the result so far. A function that expands them must have the ones it needs in scope.
#define VELOR_DIN_RAND(c) c = r.c;
#define VELOR_IN_RAND(c) r.c = l.c;
// Each expansion starts with ||, so the chain needs an operand in front of it; DiferaDeInitial
// supplies false.
#define VELOR_DIFERA(c) || l.c != i.c
// A column the clerk changed goes over the stored row; one that another workstation changed
// meanwhile as well (the stored value no longer the one loaded) refuses the save.
#define VELOR_SCHIMBAT_IN_RAND(c)                                                                                \
    if (l.c != i.c && r.c != l.c) {                                                                              \
        if (r.c != i.c)                                                                                          \
            return Scriere::Conflict;                                                                            \
        r.c = l.c;                                                                                               \
        rez = Scriere::Coloane;                                                                                  \
    }

namespace {

// One refresh from the change counters, so a save sees rows others changed.
template <class Lista>
void Reimprospateaza(Lista &lista)
{
    lista.StopValidareHash(true);
    lista.StartValidareHash();
}

// What copying a line into a row came to.
enum class Scriere { Nimic, Coloane, Conflict };

// A new row takes every column of the line; a stored row only the columns the clerk changed since
// loading (`initial`) and that it does not hold already, the other columns as now stored. Conflict:
// a column changed both here and elsewhere, to different values.
template <class Row, class Linie, class Date>
Scriere ScrieIntretinere(const Linie &l, Row &r, const Date *initial)
{
    if (!initial) {
        VELOR_COLOANE_INTRETINERE(VELOR_IN_RAND)
        return Scriere::Coloane;
    }
    const Date &i = *initial;
    Scriere rez = Scriere::Nimic;
    // Say STRADA was loaded as "A" and the clerk typed "B". Stored "A" becomes "B" and gives
    // Coloane; stored "B" is left alone; stored "C" returns Conflict. Had the clerk left "A", a
    // stored "C" would simply stay. A conflict returns at once, with earlier columns perhaps
    // already copied into r, so r must be a row the caller can throw away.
    VELOR_COLOANE_INTRETINERE(VELOR_SCHIMBAT_IN_RAND)
    return rez;
}
template <class Row, class Linie, class Date>
Scriere ScrieCopil(const Linie &l, Row &r, const Date *initial)
{
    if (!initial) {
        VELOR_COLOANE_COPIL(VELOR_IN_RAND)
        return Scriere::Coloane;
    }
    const Date &i = *initial;
    Scriere rez = Scriere::Nimic;
    VELOR_COLOANE_COPIL(VELOR_SCHIMBAT_IN_RAND)
    return rez;
}

// Whether the holder's stored household (children and dependants), as this transaction sees it, has
// someone with this CNP.
bool CNPInGospodarie(db::Query &Q, int id_persoana, const QString &cnp)
{
    // A second query on Q's database and transaction: it sees what this save has already inserted
    // or deleted, and leaves Q itself free for the statements of the save.
    db::Query S(Q.Db(), Q.Tr());
    // The column is trimmed here but the parameter is not, so the caller passes the CNP already
    // trimmed, as VerificaNou does.
    S.SetSQL(QStringLiteral("select 1 from copiii_solicitantului where id_persoana = :id_persoana and "
                            "trim(cnp) = :cnp union all select 1 from persoane_in_intretinere where "
                            "id_persoana = :id_persoana and trim(cnp) = :cnp"));
    S.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(id_persoana);
    S.ParamByName(QStringLiteral("cnp")).SetAsString(cnp);
    S.Open();
    const bool gasit = !S.Eof();
    S.Close();
    return gasit;
}

QString MesajDejaInGospodarie(const QString &cine, const QString &cnp)
{
    return QStringLiteral("%1 (CNP %2) este deja in gospodaria titularului. Nu s-a salvat nimic.").arg(cine, cnp);
}

QString MesajStersInTimp(const QString &cine)
{
    return QStringLiteral("%1 nu mai figureaza in gospodaria titularului (modificare salvata intre timp de pe alt "
                          "calculator). Nu s-a salvat nimic. Redeschideti cererea si reluati modificarea.")
        .arg(cine);
}

// The line's rule of saving, shared by the four lists: insert a new row under the holder, write a
// loaded row's changed columns over a copy of the cached row (the cache takes it only once the
// statement ran), delete a row still cached. A loaded row gone meanwhile is never inserted again, and
// a column changed both here and elsewhere never written over: the whole save is refused, naming `cine`.
template <class ListaCache, class Linie, class Scrie, class Date>
bool SalveazaLinie(ListaCache &lista, Linie &linie, int cheie, bool incarcata, TStareLinieC stare, int id_persoana,
                   db::Query &Q, Scrie scrie, const Date &initial, const QString &cine, const char *mesajStare)
{
    using Row = typename ListaCache::PtrRand::element_type;
    // the holder's row before any of his rows: the lock order of every save of a person
    auto insereaza = [&] {
        TineTitularul(Q, id_persoana);
        auto r = std::make_shared<Row>();
        r->InitializarePozitieNoua();
        // The holder comes from the call and not from the line: the column writers leave
        // ID_PERSOANA out, and a certificate fresh from PregatestePozitieNoua carries -1 there.
        r->ID_PERSOANA = id_persoana;
        scrie(linie, *r, static_cast<const Date *>(nullptr));
        lista.FaInsert(r, Q);
    };
    typename ListaCache::PtrRand master;
    // The result says that the line was new, modified or deleted, not that a statement ran. A
    // modified line whose values are all stored already returns true, and so does a deleted line
    // whose row is gone.
    switch (stare) {
    case slCVechi:
        return false;
    case slCNou:
        insereaza();
        return true;
    case slCModificat:
        if (!incarcata) {   // made here, then modified
            insereaza();
            return true;
        }
        if (!lista.Get(cheie, master))
            throw NimicSalvat<EroareDate>(MesajStersInTimp(cine));
        {
            // Working on a copy also covers a conflict found halfway: the columns copied before it
            // are lost with the copy, and the cached row keeps its stored values.
            Row copie = *master;
            const Scriere s = scrie(linie, copie, &initial);
            if (s == Scriere::Conflict)
                throw db::ConflictError(db::MesajConflict());
            if (s == Scriere::Nimic)   // nothing of the clerk's that is not stored already
                return true;
            TineTitularul(Q, id_persoana);
            // The row can still vanish between the refresh of the cache and this update. The clerk
            // then gets the same message as when the cache no longer had it.
            try {
                lista.FaUpdate(copie, Q);
            } catch (const db::RowDeletedError &) {
                throw NimicSalvat<EroareDate>(MesajStersInTimp(cine));
            }
        }
        return true;
    case slCSters:
        // The test on incarcata comes first, so the key of a line made here is never looked up
        // among stored rows. A row already deleted elsewhere needs nothing more and is no error.
        if (incarcata && lista.Get(cheie, master)) {
            TineTitularul(Q, id_persoana);
            lista.FaDelete(Row(*master), Q);
        }
        return true;
    }
    // Reached only by a state outside the four cases. Throwing keeps such a line from passing for
    // saved; a new state needs its own case above.
    throw EroareDate(QString::fromUtf8(mesajStare));
}

// Before each new line of a household list is inserted: the holder held, and the line's CNP checked
// against what is stored by then, so that one person never joins the household twice.
class GospodarieTinuta
{
public:
    GospodarieTinuta(db::Query &Q, int id_persoana) : m_Q(Q), m_id(id_persoana) {}
    void VerificaNou(const QString &cnpLinie, const QString &cine)
    {
        // Holding the holder comes before reading. Otherwise two saves for the same holder could
        // both find the CNP absent and both insert it.
        TineTitularul(m_Q, m_id);
        const QString cnp = cnpLinie.trimmed();
        // A blank CNP identifies nobody, so it is not checked, and several members without one can
        // be added.
        if (!cnp.isEmpty() && CNPInGospodarie(m_Q, m_id, cnp))
            throw NimicSalvat<EroareDate>(MesajDejaInGospodarie(cine, cnp));
    }

private:
    db::Query &m_Q;
    int m_id;
};

// A line loaded here: its key is one the cache knew at loading, and the line is the one loaded under it.
template <class Dict>
bool EsteIncarcata(const Dict &d, int cheie, const void *linie = nullptr)
{
    if (cheie <= 0)
        return false;
    const auto it = d.find(cheie);
    // The key alone may not be enough: a line made here could carry a key that also stands in the
    // dictionary for another line. With `linie` given, the entry must own that very object. The
    // counting methods pass no line and go by the key only.
    return it != d.end() && (!linie || it->second.get() == linie);
}

// A line whose save inserts a row.
bool DeInserat(TStareLinieC stare, bool incarcata)
{
    // Has to match the branches of SalveazaLinie that call insereaza. An insert missed here would
    // skip the household check on the CNP.
    return stare == slCNou || (stare == slCModificat && !incarcata);
}

template <class Lista, class F>
void PeLista(Lista &lista, F &&f)
{
    PauzaValidare<Lista> pauza(lista, true);
    for (const auto &r : lista.Lista())
        f(*r);
}

}  // namespace

template <class Linie>
template <class ListaCache, class Rand>
void ListaLiniiCM<Linie>::Incarca(ListaCache &lista, int id_persoana, int Rand::*cheie)
{
    // Only Dict is filled here. The ordered view is rebuilt by Sortare, which each PopuleazaLista
    // calls right after.
    Goleste();
    PeLista(lista, [&](const Rand &r) {
        if (r.ID_PERSOANA != id_persoana)
            return;
        auto l = std::make_unique<Linie>();
        // The clone comes before FinalInitializare because the snapshot is taken from the line
        // itself. The other way round, the snapshot would hold blank values, and every filled
        // column would look changed by the clerk.
        l->CloneazaDin(r);
        l->FinalInitializare();
        Dict[r.*cheie] = std::move(l);
    });
}

// ---- lines

void TPersoanaInIntretinereCM::CloneazaDin(const TPERSOANE_IN_INTRETINERE &r)
{
    ID_PERSOANA_IN_INTRETINERE = r.ID_PERSOANA_IN_INTRETINERE;
    ID_PERSOANA = r.ID_PERSOANA;
    VELOR_COLOANE_INTRETINERE(VELOR_DIN_RAND)
    PERSOANA_NOUA = false;
    // These fields are not in the column list: each load gives them the same starting values, and
    // saving a dependant does not write them to this table.
    RELATIE_RUDENIE = 2;
    MOTIVUL_SCHIMBARII = 0;
}

void TPersoanaInIntretinereCM::FinalInitializare()
{
    // The snapshot takes the data part of the line, without its state. Calling this again after
    // edits would make them count as loaded values, and the save would no longer write them.
    fINITIAL = *this;
    StareLinie = slCVechi;
}

void TPersoanaInIntretinereCM::SetStareNou()
{
    StareLinie = slCNou;
    PERSOANA_NOUA = true;
}

void TPersoanaInIntretinereCM::SetStareSters()
{
    // The line stays in its list with this state, because the save needs it to delete the stored
    // row and the counts need it to report the removal.
    StareLinie = slCSters;
    PERSOANA_NOUA = false;
}

void TCopilCM::CloneazaDin(const TCOPIII_SOLICITANTULUI &r)
{
    ID_COPIL = r.ID_COPIL;
    ID_PERSOANA = r.ID_PERSOANA;
    VELOR_COLOANE_COPIL(VELOR_DIN_RAND)
    PERSOANA_NOUA = false;
    MOTIVUL_SCHIMBARII = 0;
}

void TCopilCM::FinalInitializare()
{
    fINITIAL = *this;
    StareLinie = slCVechi;
}

bool TCopilCM::DiferaDeInitial() const
{
    const DateCopilCM &l = *this;
    const DateCopilCM &i = fINITIAL;
    // The last two fields are compared although ScrieCopil does not write them. A child with only
    // MOTIVUL_SCHIMBARII changed thus counts as modified, while its save finds no column to write
    // and runs no update.
    return false VELOR_COLOANE_COPIL(VELOR_DIFERA) || l.PERSOANA_NOUA != i.PERSOANA_NOUA ||
           l.MOTIVUL_SCHIMBARII != i.MOTIVUL_SCHIMBARII;
}

void TCopilCM::SetStadiuLinieModificatDacaDifera()
{
    // Only an untouched line moves to modified. A new or deleted line keeps its state, since that
    // state decides between insert and delete.
    if (StareLinie == slCVechi && DiferaDeInitial())
        StareLinie = slCModificat;
}

template <class Row>
static void CloneazaAdeverinta(DateAdeverintaCM &l, const Row &r)
{
    // Copies the columns that both certificate tables name alike. The key column has a different
    // name in each, so each CloneazaDin copies its own.
    l.ID_PERSOANA = r.ID_PERSOANA;
    l.SERIE = r.SERIE;
    l.NUMAR = r.NUMAR;
    l.DATA_EMITERII = r.DATA_EMITERII;
    l.EMISA_DE = r.EMISA_DE;
    l.ID_COMPONENTA_PERSOANE = r.ID_COMPONENTA_PERSOANE;
}

void TAdeverintaFinante::CloneazaDin(const TADEVERINTE_FINANTE &r)
{
    ID_ADEVERINTA_FINANTE = r.ID_ADEVERINTA_FINANTE;
    CloneazaAdeverinta(*this, r);
}

void TAdeverintaFinante::FinalInitializare()
{
    fINITIAL = *this;
    StareLinie = slCVechi;
}

void TAdeverintaForteleDeMunca::CloneazaDin(const TADEVERINTE_FORTELE_DE_MUNCA &r)
{
    ID_ADEVERINTA_FM = r.ID_ADEVERINTA_FM;
    CloneazaAdeverinta(*this, r);
}

void TAdeverintaForteleDeMunca::FinalInitializare()
{
    fInitial = *this;
    StareLinie = slCVechi;
}

// ---- dependants

void TListaPersoaneInIntretinere::PopuleazaLista(int id_persoana)
{
    Incarca(*Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE, id_persoana, &TPERSOANE_IN_INTRETINERE::ID_PERSOANA_IN_INTRETINERE);
    Sortare();
}

void TListaPersoaneInIntretinere::Sortare()
{
    // Dict owns the lines and m_ordine only points to them, so the view can be dropped and rebuilt
    // at will.
    m_ordine.clear();
    for (auto &[cheie, l] : Dict)
        m_ordine.push_back(l.get());
    std::stable_sort(m_ordine.begin(), m_ordine.end(), [](const auto *a, const auto *b) {
        if (int c = ComparaText(a->NUME, b->NUME))
            return c < 0;
        if (int c = ComparaText(a->PRENUME, b->PRENUME))
            return c < 0;
        // The key settles equal names, so the same lines come out in the same order every time:
        // two people of the same name with keys 7 and 12 are listed in that order.
        return a->ID_PERSOANA_IN_INTRETINERE < b->ID_PERSOANA_IN_INTRETINERE;
    });
}

bool TListaPersoaneInIntretinere::GetPersoanaInIntretinere(int id, TPersoanaInIntretinereCM *&ou) const
{
    // `ou` is overwritten even when the key is not found, so the caller should test the result
    // before using it.
    ou = Cauta(id);
    return ou != nullptr;
}

bool TListaPersoaneInIntretinere::Salveaza(db::Query &Q, int id_persoana)
{
    auto &lista = *Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE;
    Reimprospateaza(lista);
    GospodarieTinuta gospodarie(Q, id_persoana);
    bool salvat = false;
    for (TPersoanaInIntretinereCM *l : m_ordine) {
        const bool incarcata = EsteIncarcata(Dict, l->ID_PERSOANA_IN_INTRETINERE, l);
        // a line made and dropped here never reached the database
        if (l->StareLinie == slCSters && !incarcata)
            continue;
        // simplified() removes the stray blanks that an empty surname or first name would leave in
        // the message.
        const QString cine = QStringLiteral("Persoana in intretinere %1 %2").arg(l->NUME, l->PRENUME).simplified();
        if (DeInserat(l->StareLinie, incarcata))
            gospodarie.VerificaNou(l->CNP, cine);
        // |= does not short-circuit, so the remaining lines are still saved after one has returned
        // true.
        salvat |= SalveazaLinie(lista, *l, l->ID_PERSOANA_IN_INTRETINERE, incarcata, l->StareLinie, id_persoana, Q,
                                ScrieIntretinere<TPERSOANE_IN_INTRETINERE, TPersoanaInIntretinereCM,
                                                 DatePersoanaInIntretinereCM>,
                                l->fINITIAL, cine,
                                "La salvarea listei de persoane in intretinere a aparut o stare noua de linie si aici "
                                "ai uitat sa implementezi codul pentru asta");
    }
    return salvat;
}

int TListaPersoaneInIntretinere::Count_NrPersoane_Modificate_adaugate() const
{
    int n = 0;
    for (const TPersoanaInIntretinereCM *l : m_ordine) {
        switch (l->StareLinie) {
        case slCVechi:
            break;
        case slCSters:
            // Dropping a dependant made here changes nothing stored, so only a loaded one counts.
            n += EsteIncarcata(Dict, l->ID_PERSOANA_IN_INTRETINERE) ? 1 : 0;
            break;
        case slCNou:
            // A new dependant with the CNP of a deleted child is the same person moving between
            // the lists. If that child was loaded, the children's count already has 1 for the
            // removal; adding 0 here keeps the two counts together at 1 instead of 2. Copii is
            // null until TListeDate links the lists, and then nothing is left out.
            if (Copii && !l->CNP.isEmpty() && Copii->CopilStersCuCNP(l->CNP))
                break;
            ++n;
            break;
        default:
            ++n;
        }
    }
    return n;
}

int TListaPersoaneInIntretinere::NumarActive() const
{
    // Lines not saved yet count as well; only the deleted ones are left out.
    return static_cast<int>(std::count_if(m_ordine.begin(), m_ordine.end(),
                                          [](const auto *l) { return l->StareLinie != slCSters; }));
}

// ---- children

void TListaCopii::PopuleazaLista(int id_persoana)
{
    Incarca(*Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI, id_persoana, &TCOPIII_SOLICITANTULUI::ID_COPIL);
    Sortare();
}

void TListaCopii::Sortare()
{
    m_ordine.clear();
    for (auto &[cheie, l] : Dict)
        m_ordine.push_back(l.get());
    std::stable_sort(m_ordine.begin(), m_ordine.end(), [](const auto *a, const auto *b) {
        if (int c = ComparaText(a->NUME, b->NUME))
            return c < 0;
        if (int c = ComparaText(a->PRENUME, b->PRENUME))
            return c < 0;
        return a->ID_COPIL < b->ID_COPIL;
    });
}

bool TListaCopii::GetCopil(int id, TCopilCM *&ou) const
{
    ou = Cauta(id);
    return ou != nullptr;
}

bool TListaCopii::Salveaza(db::Query &Q, int id_persoana)
{
    auto &lista = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    Reimprospateaza(lista);
    GospodarieTinuta gospodarie(Q, id_persoana);
    bool salvat = false;
    for (TCopilCM *l : m_ordine) {
        // Must come before the state is read below: an edited child may still be marked slCVechi,
        // and SalveazaLinie would then skip it.
        l->SetStadiuLinieModificatDacaDifera();
        const bool incarcata = EsteIncarcata(Dict, l->ID_COPIL, l);
        if (l->StareLinie == slCSters && !incarcata)
            continue;
        const QString cine = QStringLiteral("Copilul %1 %2").arg(l->NUME, l->PRENUME).simplified();
        if (DeInserat(l->StareLinie, incarcata))
            gospodarie.VerificaNou(l->CNP, cine);
        salvat |= SalveazaLinie(lista, *l, l->ID_COPIL, incarcata, l->StareLinie, id_persoana, Q,
                                ScrieCopil<TCOPIII_SOLICITANTULUI, TCopilCM, DateCopilCM>, l->fINITIAL, cine,
                                "Incerc sa salvez lista de copii, dar a aparut un caz nou pentru starea liniei pe care "
                                "ai uitat sa o implementezi aici!");
    }
    return salvat;
}

int TListaCopii::Count_Copii_Modificati_noi() const
{
    int n = 0;
    for (const TCopilCM *l : m_ordine) {
        switch (l->StareLinie) {
        case slCVechi:
            // An edited child may keep the state slCVechi until the save marks it, so the values
            // themselves are compared here.
            n += l->DiferaDeInitial() ? 1 : 0;
            break;
        case slCSters:
            n += EsteIncarcata(Dict, l->ID_COPIL) ? 1 : 0;
            break;
        default:
            ++n;
        }
    }
    return n;
}

int TListaCopii::NumarActive() const
{
    return static_cast<int>(std::count_if(m_ordine.begin(), m_ordine.end(),
                                          [](const auto *l) { return l->StareLinie != slCSters; }));
}

bool TListaCopii::CopilStersCuCNP(const QString &cnp) const
{
    // The CNPs are compared exactly as typed, without trimming, unlike the check made before an
    // insert.
    return std::any_of(m_ordine.begin(), m_ordine.end(),
                       [&](const auto *l) { return l->StareLinie == slCSters && l->CNP == cnp; });
}

// ---- certificates

template <class Linie>
std::unique_ptr<Linie> ListaAdeverinteCM<Linie>::PregatestePozitieNoua()
{
    auto l = std::make_unique<Linie>();
    // Counting down gives each new line its own temporary key. The save treats only keys above
    // zero as loaded, so these must stay out of that range.
    --min_id;
    if constexpr (std::is_same_v<Linie, TAdeverintaFinante>)
        l->ID_ADEVERINTA_FINANTE = min_id;
    else
        l->ID_ADEVERINTA_FM = min_id;
    // Placeholders: the insert replaces ID_PERSOANA with the real holder, but writes
    // ID_COMPONENTA_PERSOANE as it stands in the line by then.
    l->ID_PERSOANA = -1;
    l->ID_COMPONENTA_PERSOANE = -1;
    l->StareLinie = slCNou;
    // The line is in no list yet. It belongs to the caller, who can fill it in and pass it to
    // AdaugaNoua, or let it go without a trace in the list.
    return l;
}

template <class Linie>
void ListaAdeverinteCM<Linie>::AdaugaNoua(std::unique_ptr<Linie> linie)
{
    int cheie;
    if constexpr (std::is_same_v<Linie, TAdeverintaFinante>)
        cheie = linie->ID_ADEVERINTA_FINANTE;
    else
        cheie = linie->ID_ADEVERINTA_FM;
    // The key and the raw pointer are taken before the move, which leaves `linie` null. The new
    // line stands last until the next Sortare puts it in its place.
    this->m_ordine.push_back(linie.get());
    this->Dict[cheie] = std::move(linie);
}

// The member definitions sit in this source file, so other files can link only to the
// instantiations made here. A further certificate type needs its own line, and its own key branch
// in the two methods above.
template class ListaAdeverinteCM<TAdeverintaFinante>;
template class ListaAdeverinteCM<TAdeverintaForteleDeMunca>;

template <class Linie>
static void SorteazaAdeverinte(std::vector<Linie *> &v, int Linie::*cheie)
{
    std::stable_sort(v.begin(), v.end(), [cheie](const Linie *a, const Linie *b) {
        // The sign is reversed for the date alone, so the latest certificate comes first. Within
        // one date, series, number and then key go upwards.
        if (int c = ComparaMomente(a->DATA_EMITERII, b->DATA_EMITERII))
            return c > 0;
        if (int c = ComparaText(a->SERIE, b->SERIE))
            return c < 0;
        if (int c = ComparaText(a->NUMAR, b->NUMAR))
            return c < 0;
        return a->*cheie < b->*cheie;
    });
}

void TListaAdeverinteFinante::PopuleazaLista(int id_persoana)
{
    Incarca(*Cache->InfoPersoane->ListaADEVERINTE_FINANTE, id_persoana, &TADEVERINTE_FINANTE::ID_ADEVERINTA_FINANTE);
    Sortare();
}

void TListaAdeverinteFinante::Sortare()
{
    m_ordine.clear();
    for (auto &[cheie, l] : Dict)
        m_ordine.push_back(l.get());
    SorteazaAdeverinte(m_ordine, &TAdeverintaFinante::ID_ADEVERINTA_FINANTE);
}

bool TListaAdeverinteFinante::GetAdeverintaFinante(int id, TAdeverintaFinante *&ou) const
{
    ou = Cauta(id);
    return ou != nullptr;
}

// The certificate columns a save writes; `cuComponenta` also the household member.
template <class Row>
Scriere ScrieAdeverinta(const DateAdeverintaCM &l, Row &r, const DateAdeverintaCM *initial, bool cuComponenta)
{
    // A new row takes the household member whatever `cuComponenta` says; the flag matters only for
    // a stored row.
    if (!initial) {
        r.SERIE = l.SERIE;
        r.NUMAR = l.NUMAR;
        r.DATA_EMITERII = l.DATA_EMITERII;
        r.EMISA_DE = l.EMISA_DE;
        r.ID_COMPONENTA_PERSOANE = l.ID_COMPONENTA_PERSOANE;
        return Scriere::Coloane;
    }
    const DateAdeverintaCM &i = *initial;
    Scriere rez = Scriere::Nimic;
    VELOR_SCHIMBAT_IN_RAND(SERIE)
    VELOR_SCHIMBAT_IN_RAND(NUMAR)
    VELOR_SCHIMBAT_IN_RAND(DATA_EMITERII)
    VELOR_SCHIMBAT_IN_RAND(EMISA_DE)
    if (cuComponenta) {
        VELOR_SCHIMBAT_IN_RAND(ID_COMPONENTA_PERSOANE)
    }
    return rez;
}

static QString CineAdeverinta(const DateAdeverintaCM &a)
{
    return QStringLiteral("Adeverinta %1 %2").arg(a.SERIE, a.NUMAR).simplified();
}

bool TListaAdeverinteFinante::Salveaza(db::Query &Q, int id_persoana)
{
    auto &lista = *Cache->InfoPersoane->ListaADEVERINTE_FINANTE;
    Reimprospateaza(lista);
    bool salvat = false;
    for (auto &[cheie, l] : Dict) {
        auto scrie = [](const TAdeverintaFinante &a, TADEVERINTE_FINANTE &r, const DateAdeverintaCM *initial) {
            return ScrieAdeverinta(a, r, initial, false);
        };
        // Certificates are recognised as loaded by their key alone, without EsteIncarcata, because
        // PregatestePozitieNoua numbers the new ones downwards.
        salvat |= SalveazaLinie(lista, *l, cheie, cheie > 0, l->StareLinie, id_persoana, Q, scrie,
                                static_cast<const DateAdeverintaCM &>(l->fINITIAL), CineAdeverinta(*l),
                                "Aici a aparut un tip nou de linie pentru adeverintele de la finante, dar ai uitat "
                                "sa-l implementezi");
    }
    return salvat;
}

void TListaAdeverinteForteleDeMunca::PopuleazaLista(int id_persoana)
{
    Incarca(*Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA, id_persoana, &TADEVERINTE_FORTELE_DE_MUNCA::ID_ADEVERINTA_FM);
    Sortare();
}

void TListaAdeverinteForteleDeMunca::Sortare()
{
    m_ordine.clear();
    for (auto &[cheie, l] : Dict)
        m_ordine.push_back(l.get());
    SorteazaAdeverinte(m_ordine, &TAdeverintaForteleDeMunca::ID_ADEVERINTA_FM);
}

bool TListaAdeverinteForteleDeMunca::GetAdeverintaForteleDeMunca(int id, TAdeverintaForteleDeMunca *&ou) const
{
    ou = Cauta(id);
    return ou != nullptr;
}

bool TListaAdeverinteForteleDeMunca::Salveaza(db::Query &Q, int id_persoana)
{
    auto &lista = *Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA;
    Reimprospateaza(lista);
    bool salvat = false;
    for (auto &[cheie, l] : Dict) {
        // Passing true lets a change of household member reach a stored row too, with the same
        // conflict check as the other columns.
        auto scrie = [](const TAdeverintaForteleDeMunca &a, TADEVERINTE_FORTELE_DE_MUNCA &r,
                        const DateAdeverintaCM *initial) { return ScrieAdeverinta(a, r, initial, true); };
        salvat |= SalveazaLinie(lista, *l, cheie, cheie > 0, l->StareLinie, id_persoana, Q, scrie,
                                static_cast<const DateAdeverintaCM &>(l->fInitial), CineAdeverinta(*l),
                                "La adaugarea modificarilor pentru adeverintele de la fortele de munca a aparut un caz "
                                "nou, pe care aici ai uitat sa-l implementezi");
    }
    return salvat;
}

// ---- containers

TAdeverinte::TAdeverinte(int id_persoana)
{
    ListaAdeverinteFinante.PopuleazaLista(id_persoana);
    ListaAdeverinteForteleDeMunca.PopuleazaLista(id_persoana);
}

bool TAdeverinte::Salveaza(db::Query &Q, int id_persoana)
{
    // Both results are taken before they are combined. Written as one || expression, a first list
    // that saved something would keep the second from being saved.
    const bool a = ListaAdeverinteFinante.Salveaza(Q, id_persoana);
    const bool b = ListaAdeverinteForteleDeMunca.Salveaza(Q, id_persoana);
    return a || b;
}

TListeDate::TListeDate(int id_persoana) : Adeverinte(id_persoana)
{
    ListaCopii.PopuleazaLista(id_persoana);
    ListaPersoaneInIntretinere.PopuleazaLista(id_persoana);
    // The link points at a sibling member, so it holds only while this object stays where it is.
    // It lets the count of dependants recognise a child moved over to them.
    ListaPersoaneInIntretinere.Copii = &ListaCopii;
}

// Children are also compared with their snapshot, since their edits need not have set a state.
// There is no commit or rollback here: an exception from any list leaves the statements already
// run in the caller's transaction, and the caller must undo them for the "nothing saved" messages
// to hold.
bool TListeDate::Salveaza(db::Query &Q, int id_persoana)
{
    // no line made, changed or dropped: nothing to write, and the lists are not asked again
    const bool deScris =
        ListaCopii.OriceLinie([](const TCopilCM &l) { return l.GetStadiuLinie() != slCVechi || l.DiferaDeInitial(); }) ||
        ListaPersoaneInIntretinere.OriceLinie([](const TPersoanaInIntretinereCM &l) { return l.StareLinie != slCVechi; }) ||
        Adeverinte.ListaAdeverinteFinante.OriceLinie([](const TAdeverintaFinante &l) { return l.StareLinie != slCVechi; }) ||
        Adeverinte.ListaAdeverinteForteleDeMunca.OriceLinie(
            [](const TAdeverintaForteleDeMunca &l) { return l.StareLinie != slCVechi; });
    if (!deScris)
        return false;
    // the four lists with one read of their counters; each save's own refresh then finds them held
    TInfoPersoane &info = *Cache->InfoPersoane;
    ListaTabelaBaza::ReimprospateazaImpreuna({&*info.ListaADEVERINTE_FINANTE, &*info.ListaADEVERINTE_FORTELE_DE_MUNCA,
                                              &*info.ListaCOPIII_SOLICITANTULUI,
                                              &*info.ListaPERSOANE_IN_INTRETINERE});
    // The pauses are named objects so that they last until the method returns, through all three
    // saves below. Unnamed temporaries would end on their own line.
    PauzaValidare<TListaADEVERINTE_FINANTE> finante(*info.ListaADEVERINTE_FINANTE, false);
    PauzaValidare<TListaADEVERINTE_FORTELE_DE_MUNCA> munca(*info.ListaADEVERINTE_FORTELE_DE_MUNCA, false);
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> copii(*info.ListaCOPIII_SOLICITANTULUI, false);
    PauzaValidare<TListaPERSOANE_IN_INTRETINERE> intretinere(*info.ListaPERSOANE_IN_INTRETINERE, false);
    const bool a = Adeverinte.Salveaza(Q, id_persoana);
    // Children go before dependants. For a child who becomes a dependant, the child's row is
    // deleted first, so the check on the new line no longer finds the CNP; in the reverse order
    // the save would be refused.
    const bool b = ListaCopii.Salveaza(Q, id_persoana);
    const bool c = ListaPersoaneInIntretinere.Salveaza(Q, id_persoana);
    return a || b || c;
}

void TListeDate::Toti_ALTUL_IesDinLista()
{
    // Nothing is written yet: the lines stay listed as deleted, NumarActive falls to 0, and the
    // next Salveaza deletes the loaded ones and skips those never stored.
    for (TPersoanaInIntretinereCM *l : ListaPersoaneInIntretinere.Ordine())
        l->StareLinie = slCSters;
}

}  // namespace UHelper_CerereDeModificareACereriiInitiale
