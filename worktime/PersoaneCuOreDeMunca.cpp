#include "PersoaneCuOreDeMunca.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <QStringBuilder>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

using namespace UStructuriDate;

namespace {

// Calls f(row) for each key of `chei` (ascending, unique) that the list holds. Many keys against
// the list's size: one walk of the masters in key order, which reads memory forwards; few keys:
// one lookup each.
template <class Lista, class Row, class F>
void PentruCheile(const Lista &lista, int Row::*cheie, const std::vector<int> &chei, F &&f)
{
    if (chei.empty())
        return;
    if (chei.size() * 8 < size_t(lista.NumarRanduri())) {
        typename Lista::PtrRand r;
        for (int k : chei)
            if (lista.Get(k, r))
                f(static_cast<const Row &>(*r));
        return;
    }
    auto k = chei.begin();
    lista.ParcurgeMasterii([&](const Row &r) {
        while (k != chei.end() && *k < r.*cheie)
            ++k;
        if (k != chei.end() && *k == r.*cheie)
            f(r);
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

} // namespace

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
    for (const auto &f : Fise.Lista())
        if (f->NR_ORE_MUNCA_CALCULAT > Currency())
            dosare.push_back(f->ID_DOSAR);
    Unice(dosare);
    std::vector<int> titulari;
    titulari.reserve(dosare.size());
    PentruCheile(Dosare, &TDOSARE::ID_DOSAR, dosare, [&](const TDOSARE &d) { titulari.push_back(d.ID_PERSOANA); });
    Unice(titulari);
    // in key order each entry goes at the end of the index
    m_dupaId.reserve(titulari.size());
    auto t = titulari.begin();
    const auto adauga = [&](int id, const QString &nume) {
        TPersoanaCuOreDeMunca &p = Dict.emplace_back();
        p.id_persoana = id;
        p.NumeSiPrenume = nume;
        m_dupaId.emplace_back(id, &p);
    };
    PentruCheile(Persoane, &TPERSOANE::ID_PERSOANA, titulari, [&](const TPERSOANE &r) {
        // a holder whose person the list lacks still counts, without a name
        for (; *t < r.ID_PERSOANA; ++t)
            adauga(*t, QString());
        adauga(*t++, NumeSiPrenume(r));
    });
    for (; t != titulari.end(); ++t)
        adauga(*t, QString());
    Sortare();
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

namespace {

// The order of ComparaText, then by id.
bool Inainte(QStringView x, int idx, QStringView y, int idy)
{
    if (int c = ComparaText(x, y))
        return c < 0;
    return idx < idy;
}

// Names copied side by side into one block, so that comparing them reads one small run of memory
// rather than entries and strings spread over the whole list.
class Bloc
{
public:
    struct Nume
    {
        uint32_t inceput, lungime;
        int id;
        TPersoanaCuOreDeMunca *p;
    };
    std::vector<Nume> nume;

    void clear()
    {
        m_text.clear();
        nume.clear();
    }
    void adauga(TPersoanaCuOreDeMunca *p)
    {
        const QStringView t = p->NumeSiPrenume;   // QString::utf16() would give a null name a buffer
        nume.push_back({uint32_t(m_text.size()), uint32_t(t.size()), p->id_persoana, p});
        m_text.insert(m_text.end(), t.utf16(), t.utf16() + t.size());
    }
    QStringView text(const Nume &n) const { return QStringView(m_text.data() + n.inceput, n.lungime); }
    void sorteaza()
    {
        std::sort(nume.begin(), nume.end(),
                  [this](const Nume &a, const Nume &b) { return Inainte(text(a), a.id, text(b), b.id); });
    }
    // of the names, sorted, how many are not after p
    size_t CateNuSuntDupa(const TPersoanaCuOreDeMunca &p) const
    {
        const auto dupa = std::upper_bound(nume.begin(), nume.end(), p, [this](const auto &x, const Nume &m) {
            return Inainte(x.NumeSiPrenume, x.id_persoana, text(m), m.id);
        });
        return size_t(dupa - nume.begin());
    }

private:
    std::vector<char16_t> m_text;
};

} // namespace

void TListaPersoaneCuOreDeMunca::Sortare()
{
    // A long list goes into buckets bounded by a sample of its names, then each bucket is sorted alone:
    // one big sort would read names spread over the whole list at each of its levels, and miss the
    // caches more the longer the list. Apart from the list itself it takes little memory, since fresh
    // pages cost more than comparisons.
    constexpr size_t marime = 256;   // names per bucket, about
    constexpr size_t esantionPeGaleata = 8;
    const size_t n = Dict.size();
    Lista.clear();
    Lista.reserve(n);
    for (auto &x : Dict)
        Lista.push_back(&x);
    Bloc bloc;
    const auto sorteaza = [&bloc](auto first, auto last) {
        bloc.clear();
        for (auto i = first; i != last; ++i)
            bloc.adauga(*i);
        bloc.sorteaza();
        for (const Bloc::Nume &x : bloc.nume)
            *first++ = x.p;
    };
    if (n < 4 * marime) {
        sorteaza(Lista.begin(), Lista.end());
        return;
    }
    const size_t galeti = std::min<size_t>(n / marime, 65536);
    Bloc margini;
    for (size_t i = 0, m = galeti * esantionPeGaleata; i < m; ++i)
        margini.adauga(Lista[i * n / m]);
    margini.sorteaza();
    for (size_t g = 1; g < galeti; ++g)
        margini.nume[g - 1] = margini.nume[g * esantionPeGaleata];
    margini.nume.resize(galeti - 1);
    // a name's bucket is the number of bounds not after it
    std::vector<uint16_t> galeata(n);
    std::vector<size_t> inceput(galeti + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        galeata[i] = uint16_t(margini.CateNuSuntDupa(*Lista[i]));
        ++inceput[galeata[i] + 1];
    }
    std::partial_sum(inceput.begin(), inceput.end(), inceput.begin());
    std::vector<TPersoanaCuOreDeMunca *> ordonate(n);
    std::vector<size_t> urmator(inceput.begin(), inceput.end() - 1);
    for (size_t i = 0; i < n; ++i)
        ordonate[urmator[galeata[i]]++] = Lista[i];
    for (size_t g = 0; g < galeti; ++g)
        sorteaza(ordonate.begin() + inceput[g], ordonate.begin() + inceput[g + 1]);
    Lista.swap(ordonate);
}
