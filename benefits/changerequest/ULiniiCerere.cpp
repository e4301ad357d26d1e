#include "benefits/changerequest/ULiniiCerere.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleAdeverinte.h"
#include "datamodel/TabelePersoane.h"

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

#define VELOR_COLOANE_COPIL(X)                                                                                   \
    X(NUME) X(PRENUME) X(VARSTA) X(CNP) X(TIP_ACT_IDENTITATE) X(SERIE_ACT_IDENTITATE) X(NR_ACT_IDENTITATE)       \
    X(TIP_SCOALA) X(SCOALA) X(CLASA) X(REALIZEAZA_VENITURI_DIN_MUNCA) X(BENEFICIAZA_DE_ALTA_ASISTENTA)           \
    X(TARA_ALTA_ASISTENTA) X(GRAD_DIZABILITATE) X(GRAD_RUDENIE) X(ID_LOCALITATE_SCOALA) X(DATA_NASTERII)         \
    X(FRECVENTEAZA_SCOALA) X(REPETENT) X(MERGE_LA_GRADINITA) X(BULETIN_ELIBERAT_LA_DATA) X(BULETIN_ELIBERAT_DE)

#define VELOR_DIN_RAND(c) c = r.c;
#define VELOR_IN_RAND(c) r.c = l.c;
#define VELOR_DIFERA(c) || l.c != i.c

namespace {

// One refresh from the change counters, so a save sees rows others changed.
template <class Lista>
void Reimprospateaza(Lista &lista)
{
    lista.StopValidareHash(true);
    lista.StartValidareHash();
}

template <class Row, class Linie>
void ScrieIntretinere(const Linie &l, Row &r, bool) { VELOR_COLOANE_INTRETINERE(VELOR_IN_RAND) }
template <class Row, class Linie>
void ScrieCopil(const Linie &l, Row &r, bool) { VELOR_COLOANE_COPIL(VELOR_IN_RAND) }

// The line's rule of saving, shared by the four lists: insert a new row under
// the holder, update a copy of the cached row (the cache takes it only once
// the statement ran), delete a row still cached; a vanished row is inserted again.
template <class ListaCache, class Linie, class Scrie>
bool SalveazaLinie(ListaCache &lista, Linie &linie, int cheie, TStareLinieC stare, int id_persoana, db::Query &Q,
                   Scrie scrie, const char *mesajStare)
{
    using Row = typename ListaCache::PtrRand::element_type;
    auto insereaza = [&] {
        auto r = std::make_shared<Row>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = id_persoana;
        scrie(linie, *r, true);
        lista.FaInsert(r, Q);
    };
    typename ListaCache::PtrRand master;
    switch (stare) {
    case slCVechi:
        return false;
    case slCNou:
        insereaza();
        return true;
    case slCModificat:
        if (cheie > 0 && lista.Get(cheie, master)) {
            Row copie = *master;
            scrie(linie, copie, false);
            if (lista.FaUpdate(copie, Q) > 0)
                return true;
        }
        insereaza();
        return true;
    case slCSters:
        if (cheie > 0 && lista.Get(cheie, master))
            lista.FaDelete(Row(*master), Q);
        return true;
    }
    throw EroareDate(QString::fromUtf8(mesajStare));
}

// A line loaded or kept here: its key is one the cache knew at loading.
template <class Dict>
bool EsteIncarcata(const Dict &d, int cheie)
{
    return cheie > 0 && d.count(cheie);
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
    Goleste();
    PeLista(lista, [&](const Rand &r) {
        if (r.ID_PERSOANA != id_persoana)
            return;
        auto l = std::make_unique<Linie>();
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
    RELATIE_RUDENIE = 2;
    MOTIVUL_SCHIMBARII = 0;
}

void TPersoanaInIntretinereCM::FinalInitializare()
{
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
    return false VELOR_COLOANE_COPIL(VELOR_DIFERA) || l.PERSOANA_NOUA != i.PERSOANA_NOUA ||
           l.MOTIVUL_SCHIMBARII != i.MOTIVUL_SCHIMBARII;
}

void TCopilCM::SetStadiuLinieModificatDacaDifera()
{
    if (StareLinie == slCVechi && DiferaDeInitial())
        StareLinie = slCModificat;
}

template <class Row>
static void CloneazaAdeverinta(DateAdeverintaCM &l, const Row &r)
{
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
    m_ordine.clear();
    for (auto &[cheie, l] : Dict)
        m_ordine.push_back(l.get());
    std::stable_sort(m_ordine.begin(), m_ordine.end(), [](const auto *a, const auto *b) {
        if (int c = ComparaText(a->NUME, b->NUME))
            return c < 0;
        if (int c = ComparaText(a->PRENUME, b->PRENUME))
            return c < 0;
        return a->ID_PERSOANA_IN_INTRETINERE < b->ID_PERSOANA_IN_INTRETINERE;
    });
}

bool TListaPersoaneInIntretinere::GetPersoanaInIntretinere(int id, TPersoanaInIntretinereCM *&ou) const
{
    ou = Cauta(id);
    return ou != nullptr;
}

bool TListaPersoaneInIntretinere::Salveaza(db::Query &Q, int id_persoana)
{
    auto &lista = *Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE;
    Reimprospateaza(lista);
    bool salvat = false;
    for (TPersoanaInIntretinereCM *l : m_ordine) {
        // a line made and dropped here never reached the database
        if (l->StareLinie == slCSters && !EsteIncarcata(Dict, l->ID_PERSOANA_IN_INTRETINERE))
            continue;
        salvat |= SalveazaLinie(lista, *l, l->ID_PERSOANA_IN_INTRETINERE, l->StareLinie, id_persoana, Q,
                                ScrieIntretinere<TPERSOANE_IN_INTRETINERE, TPersoanaInIntretinereCM>,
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
            n += EsteIncarcata(Dict, l->ID_PERSOANA_IN_INTRETINERE) ? 1 : 0;
            break;
        case slCNou:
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
    bool salvat = false;
    for (TCopilCM *l : m_ordine) {
        l->SetStadiuLinieModificatDacaDifera();
        if (l->StareLinie == slCSters && !EsteIncarcata(Dict, l->ID_COPIL))
            continue;
        salvat |= SalveazaLinie(lista, *l, l->ID_COPIL, l->StareLinie, id_persoana, Q,
                                ScrieCopil<TCOPIII_SOLICITANTULUI, TCopilCM>,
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
    return std::any_of(m_ordine.begin(), m_ordine.end(),
                       [&](const auto *l) { return l->StareLinie == slCSters && l->CNP == cnp; });
}

// ---- certificates

template <class Linie>
std::unique_ptr<Linie> ListaAdeverinteCM<Linie>::PregatestePozitieNoua()
{
    auto l = std::make_unique<Linie>();
    --min_id;
    if constexpr (std::is_same_v<Linie, TAdeverintaFinante>)
        l->ID_ADEVERINTA_FINANTE = min_id;
    else
        l->ID_ADEVERINTA_FM = min_id;
    l->ID_PERSOANA = -1;
    l->ID_COMPONENTA_PERSOANE = -1;
    l->StareLinie = slCNou;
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
    this->m_ordine.push_back(linie.get());
    this->Dict[cheie] = std::move(linie);
}

template class ListaAdeverinteCM<TAdeverintaFinante>;
template class ListaAdeverinteCM<TAdeverintaForteleDeMunca>;

template <class Linie>
static void SorteazaAdeverinte(std::vector<Linie *> &v, int Linie::*cheie)
{
    std::stable_sort(v.begin(), v.end(), [cheie](const Linie *a, const Linie *b) {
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

bool TListaAdeverinteFinante::Salveaza(db::Query &Q, int id_persoana)
{
    auto &lista = *Cache->InfoPersoane->ListaADEVERINTE_FINANTE;
    Reimprospateaza(lista);
    bool salvat = false;
    for (auto &[cheie, l] : Dict) {
        auto scrie = [](const TAdeverintaFinante &a, TADEVERINTE_FINANTE &r, bool nou) {
            r.SERIE = a.SERIE;
            r.NUMAR = a.NUMAR;
            r.DATA_EMITERII = a.DATA_EMITERII;
            r.EMISA_DE = a.EMISA_DE;
            if (nou)
                r.ID_COMPONENTA_PERSOANE = a.ID_COMPONENTA_PERSOANE;
        };
        salvat |= SalveazaLinie(lista, *l, cheie, l->StareLinie, id_persoana, Q, scrie,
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
        auto scrie = [](const TAdeverintaForteleDeMunca &a, TADEVERINTE_FORTELE_DE_MUNCA &r, bool) {
            r.SERIE = a.SERIE;
            r.NUMAR = a.NUMAR;
            r.DATA_EMITERII = a.DATA_EMITERII;
            r.EMISA_DE = a.EMISA_DE;
            r.ID_COMPONENTA_PERSOANE = a.ID_COMPONENTA_PERSOANE;
        };
        salvat |= SalveazaLinie(lista, *l, cheie, l->StareLinie, id_persoana, Q, scrie,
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
    const bool a = ListaAdeverinteFinante.Salveaza(Q, id_persoana);
    const bool b = ListaAdeverinteForteleDeMunca.Salveaza(Q, id_persoana);
    return a || b;
}

TListeDate::TListeDate(int id_persoana) : Adeverinte(id_persoana)
{
    ListaCopii.PopuleazaLista(id_persoana);
    ListaPersoaneInIntretinere.PopuleazaLista(id_persoana);
    ListaPersoaneInIntretinere.Copii = &ListaCopii;
}

bool TListeDate::Salveaza(db::Query &Q, int id_persoana)
{
    const bool a = Adeverinte.Salveaza(Q, id_persoana);
    const bool b = ListaCopii.Salveaza(Q, id_persoana);
    const bool c = ListaPersoaneInIntretinere.Salveaza(Q, id_persoana);
    return a || b || c;
}

void TListeDate::Toti_ALTUL_IesDinLista()
{
    for (TPersoanaInIntretinereCM *l : ListaPersoaneInIntretinere.Ordine())
        l->StareLinie = slCSters;
}

}  // namespace UHelper_CerereDeModificareACereriiInitiale
