#include "PersoaneCuOreDeMunca.h"

#include "datamodel/OrdineNume.h"
#include "datamodel/TCache.h"

#include <QStringBuilder>
#include <algorithm>
#include <bit>
#include <cstdint>

using namespace UStructuriDate;

namespace {

// Calls f(row) for each key of `chei` (ascending, unique) that the list holds, in key order. A lookup
// each, even for most of the list: a walk of the masters' tree waits on each node before the next,
// while lookups of different keys overlap their misses, and a town's rows miss the caches. The rows
// are borrowed, not shared: the caller keeps the list unchanged meanwhile.
template <class Lista, class Row, class F>
void PentruCheile(const Lista &lista, const std::vector<int> &chei, F &&f)
{
    lista.PentruMasteri(chei, [&](int, const Row *r) {
        if (r)
            f(*r);
    });
}

// Built in one allocation: a temporary freed per holder would leave the heap's small free lists as long
// as the list, for the next large allocation to walk.
QString NumeSiPrenume(const TPERSOANE &p)
{
    return p.NUME % QLatin1Char(' ') % p.PRENUME;
}

// Sorted, each once. Keys as dense as a generator's are marked in a bit set, which costs the same per
// key however many there are; sparse ones are sorted.
void Unice(std::vector<int> &v)
{
    if (v.empty())
        return;
    const auto [mic, mare] = std::minmax_element(v.begin(), v.end());
    const int64_t baza = *mic;
    const uint64_t latime = uint64_t(int64_t(*mare) - baza) + 1;
    if (latime / 64 > v.size()) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return;
    }
    std::vector<uint64_t> biti((latime + 63) / 64);
    for (int x : v) {
        const uint64_t k = uint64_t(int64_t(x) - baza);
        biti[k / 64] |= uint64_t(1) << (k % 64);
    }
    v.clear();
    for (size_t w = 0; w < biti.size(); ++w)
        for (uint64_t b = biti[w]; b; b &= b - 1)
            v.push_back(int(baza + int64_t(w * 64) + std::countr_zero(b)));
}

// The holders in the order their names were added to `ordonare`.
void Aseaza(OrdonareNume &ordonare, std::vector<TPersoanaCuOreDeMunca *> &lista)
{
    std::vector<TPersoanaCuOreDeMunca *> ordonate;
    ordonate.reserve(lista.size());
    for (uint32_t i : ordonare.Ordine())
        ordonate.push_back(lista[i]);
    lista.swap(ordonate);
}

} // namespace

void SorteazaDupaNume(std::vector<TPersoanaCuOreDeMunca *> &lista)
{
    // identical names by id
    OrdonareNume ordonare(lista.size(),
                          [&lista](uint32_t i, uint32_t j) { return lista[i]->id_persoana < lista[j]->id_persoana; });
    for (const TPersoanaCuOreDeMunca *p : lista)
        ordonare.Adauga(p->NumeSiPrenume);
    Aseaza(ordonare, lista);
}

void TListaPersoaneCuOreDeMunca::PopuleazaDict()
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p1(d.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaDOSARE> p2(d.ListaDOSARE);
    PauzaValidare<TListaPERSOANE> p3(*Cache->ListaPERSOANE);
    PopuleazaDict(d.ListaLISTA_FISE_CALCUL_DOSAR, d.ListaDOSARE, *Cache->ListaPERSOANE);
}

void TListaPersoaneCuOreDeMunca::clear()
{
    Lista.clear();
    m_dupaId.clear();
    Dict.clear();
}

void TListaPersoaneCuOreDeMunca::PopuleazaDict(TListaLISTA_FISE_CALCUL_DOSAR &Fise, TListaDOSARE &Dosare,
                                               TListaPERSOANE &Persoane)
{
    m_persoane = &Persoane;
    clear();
    // the case files first, each once and in key order, then their holders the same way
    std::vector<int> dosare;
    dosare.reserve(size_t(Fise.NumarRanduri()));
    // through the copies' own pointers: a shared pointer handed out per sheet would write to every row
    const auto fise = Fise.Lista();
    for (const auto &p : fise.Baza()) {
        const auto &f = static_cast<const TLISTA_FISE_CALCUL_DOSAR &>(*p);
        if (f.NR_ORE_MUNCA_CALCULAT > Currency())
            dosare.push_back(f.ID_DOSAR);
    }
    Unice(dosare);
    std::vector<int> titulari;
    titulari.reserve(dosare.size());
    PentruCheile<TListaDOSARE, TDOSARE>(Dosare, dosare, [&](const TDOSARE &d) { titulari.push_back(d.ID_PERSOANA); });
    Unice(titulari);
    // In key order each entry goes at the end of the index, and its name is added to the order while at hand.
    const size_t n = titulari.size();
    m_dupaId.reserve(n);
    Lista.reserve(n);
    OrdonareNume ordonare(n, [this](uint32_t i, uint32_t j) { return Lista[i]->id_persoana < Lista[j]->id_persoana; });
    Persoane.PentruMasteri(titulari, [&](int id, const TPERSOANE *r) {
        TPersoanaCuOreDeMunca &p = Dict.emplace_back();
        p.id_persoana = id;
        if (r)   // a holder whose person the list lacks still counts, without a name
            p.NumeSiPrenume = NumeSiPrenume(*r);
        m_dupaId.emplace_back(id, &p);
        Lista.push_back(&p);
        ordonare.Adauga(p.NumeSiPrenume);
    });
    Aseaza(ordonare, Lista);
}

void TListaPersoaneCuOreDeMunca::AdaugaPozitie(int id_persoana)
{
    const auto poz = std::lower_bound(m_dupaId.begin(), m_dupaId.end(), id_persoana,
                                      [](const auto &e, int id) { return e.first < id; });
    if (poz != m_dupaId.end() && poz->first == id_persoana)
        return;
    TPersoanaCuOreDeMunca &p = Dict.emplace_back();
    p.id_persoana = id_persoana;
    TListaPERSOANE &persoane = m_persoane ? *m_persoane : *Cache->ListaPERSOANE;
    TListaPERSOANE::PtrRand r;
    if (persoane.GetPERSOANE(id_persoana, r))
        p.NumeSiPrenume = NumeSiPrenume(*r);
    m_dupaId.emplace(poz, id_persoana, &p);
}

bool TListaPersoaneCuOreDeMunca::GetPersoana(int id_persoana, TPersoanaCuOreDeMunca *&Persoana) const
{
    const auto poz = std::lower_bound(m_dupaId.begin(), m_dupaId.end(), id_persoana,
                                      [](const auto &e, int id) { return e.first < id; });
    Persoana = poz != m_dupaId.end() && poz->first == id_persoana ? poz->second : nullptr;
    return Persoana != nullptr;
}

void TListaPersoaneCuOreDeMunca::Sortare()
{
    Lista.clear();
    Lista.reserve(Dict.size());
    for (auto &x : Dict)
        Lista.push_back(&x);
    SorteazaDupaNume(Lista);
}
