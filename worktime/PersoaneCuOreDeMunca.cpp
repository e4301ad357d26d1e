#include "PersoaneCuOreDeMunca.h"

#include "datamodel/TCache.h"

#include <QCollator>
#include <QLocale>
#include <QStringBuilder>
#include <algorithm>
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

// Sorts `v` by `less` into `rezultat`, in buckets bounded by a sample of the items, then each bucket
// alone. A comparison then reads one item against bounds that stay in cache, or items of one small bucket,
// where one big sort would read data of the whole list at each of its levels and miss the caches more the
// longer the list. Besides `rezultat` it takes little memory: fresh pages cost more than the comparisons.
template <class T, class Less>
void SorteazaInGaleti(const std::vector<T> &v, std::vector<T> &rezultat, Less less)
{
    constexpr size_t marime = 256;   // items per bucket, about
    constexpr size_t esantionPeGaleata = 8;
    const size_t n = v.size();
    rezultat.resize(n);
    if (n < 4 * marime) {
        std::copy(v.begin(), v.end(), rezultat.begin());
        std::sort(rezultat.begin(), rezultat.end(), less);
        return;
    }
    const size_t galeti = std::min<size_t>(n / marime, 65536);
    std::vector<T> limite(galeti * esantionPeGaleata);
    for (size_t i = 0; i < limite.size(); ++i)
        limite[i] = v[i * n / limite.size()];
    std::sort(limite.begin(), limite.end(), less);
    for (size_t g = 1; g < galeti; ++g)
        limite[g - 1] = limite[g * esantionPeGaleata];
    limite.resize(galeti - 1);
    // an item's bucket is the number of bounds not after it
    std::vector<uint16_t> galeata(n);
    std::vector<size_t> inceput(galeti + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        galeata[i] = uint16_t(std::upper_bound(limite.begin(), limite.end(), v[i], less) - limite.begin());
        ++inceput[galeata[i] + 1];
    }
    std::partial_sum(inceput.begin(), inceput.end(), inceput.begin());
    std::vector<size_t> urmator(inceput.begin(), inceput.end() - 1);
    for (size_t i = 0; i < n; ++i)
        rezultat[urmator[galeata[i]]++] = v[i];
    for (size_t g = 0; g < galeti; ++g)
        std::sort(rezultat.begin() + inceput[g], rezultat.begin() + inceput[g + 1], less);
}

// Built in one allocation: a temporary freed per holder would leave the heap's small free lists as long
// as the list, for the next large allocation to walk.
QString NumeSiPrenume(const TPERSOANE &p)
{
    return p.NUME % QLatin1Char(' ') % p.PRENUME;
}

void Unice(std::vector<int> &v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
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

void TListaPersoaneCuOreDeMunca::Sortare()
{
    // the order of ComparaText, then by id
    static const QCollator colator = [] {
        QCollator c(QLocale(QLocale::Romanian, QLocale::Romania));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    std::vector<TPersoanaCuOreDeMunca *> p;
    p.reserve(Dict.size());
    for (auto &x : Dict)
        p.push_back(&x);
    SorteazaInGaleti(p, Lista, [](const TPersoanaCuOreDeMunca *a, const TPersoanaCuOreDeMunca *b) {
        if (int c = colator.compare(a->NumeSiPrenume, b->NumeSiPrenume))
            return c < 0;
        if (int c = QString::compare(a->NumeSiPrenume, b->NumeSiPrenume, Qt::CaseSensitive))
            return c < 0;
        return a->id_persoana < b->id_persoana;
    });
}
