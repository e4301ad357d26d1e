#include "PersoaneCuOreDeMunca.h"

#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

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

// The order of ComparaText, then by id.
bool Inainte(QStringView x, int idx, QStringView y, int idy)
{
    // the same text is equal in any order; a town has many names twice, and the collator is slow to say so
    if (x == y)
        return idx < idy;
    if (int c = ComparaText(x, y))
        return c < 0;
    return idx < idy;
}

bool Inainte(const TPersoanaCuOreDeMunca *a, const TPersoanaCuOreDeMunca *b)
{
    return Inainte(a->NumeSiPrenume, a->id_persoana, b->NumeSiPrenume, b->id_persoana);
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

// A long list goes into buckets bounded by a sample of its names, then each bucket is sorted alone:
// one big sort would read names spread over the whole list at each of its levels, and miss the
// caches more the longer the list. Apart from the list itself it takes little memory, since fresh
// pages cost more than comparisons.
void SorteazaComparand(std::vector<TPersoanaCuOreDeMunca *> &lista)
{
    constexpr size_t marime = 256;   // names per bucket, about
    constexpr size_t esantionPeGaleata = 8;
    const size_t n = lista.size();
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
        sorteaza(lista.begin(), lista.end());
        return;
    }
    const size_t galeti = std::min<size_t>(n / marime, 65536);
    Bloc margini;
    for (size_t i = 0, m = galeti * esantionPeGaleata; i < m; ++i)
        margini.adauga(lista[i * n / m]);
    margini.sorteaza();
    for (size_t g = 1; g < galeti; ++g)
        margini.nume[g - 1] = margini.nume[g * esantionPeGaleata];
    margini.nume.resize(galeti - 1);
    // a name's bucket is the number of bounds not after it
    std::vector<uint16_t> galeata(n);
    std::vector<size_t> inceput(galeti + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        galeata[i] = uint16_t(margini.CateNuSuntDupa(*lista[i]));
        ++inceput[galeata[i] + 1];
    }
    std::partial_sum(inceput.begin(), inceput.end(), inceput.begin());
    std::vector<TPersoanaCuOreDeMunca *> ordonate(n);
    std::vector<size_t> urmator(inceput.begin(), inceput.end() - 1);
    for (size_t i = 0; i < n; ++i)
        ordonate[urmator[galeata[i]]++] = lista[i];
    for (size_t g = 0; g < galeti; ++g)
        sorteaza(ordonate.begin() + inceput[g], ordonate.begin() + inceput[g + 1]);
    lista.swap(ordonate);
}

int Compara(std::u16string_view a, std::u16string_view b)
{
    return ComparaText(QStringView(a.data(), qsizetype(a.size())), QStringView(b.data(), qsizetype(b.size())));
}

// The collator's primary weights of the characters that names are mostly written in, learnt from the
// collator itself. Two names made only of them whose strings of weights differ are in the order of those
// strings: the collator weighs diacritics and case only between names of equal weights. Unless its own
// check over every text of up to two of these characters passes, no character gets a weight, and every
// name is compared.
class Ponderi
{
public:
    static const Ponderi &Tabel()
    {
        static const Ponderi t;
        return t;
    }
    // 0: no weight known
    uint8_t operator[](char16_t c) const { return c < m_p.size() ? m_p[c] : 0; }
    // bits that hold every weight; 0 when none is known
    size_t Biti() const { return m_biti; }

private:
    Ponderi();
    bool Verifica(const std::u16string &alfabet) const;

    std::array<uint8_t, 0x220> m_p{};
    size_t m_biti = 0;
};

Ponderi::Ponderi()
{
    std::u16string alfabet = u" -.'";
    for (char16_t c = u'0'; c <= u'9'; ++c)
        alfabet += c;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        alfabet += {c, char16_t(c + 32)};
    // Ă ă Â â Î î, s and t with a cedilla and with a comma below
    alfabet += u"\u0102\u0103\u00C2\u00E2\u00CE\u00EE\u015E\u015F\u0218\u0219\u0162\u0163\u021A\u021B";
    // a character the collator skips has no weight: "xb" falls between "a" and "c", "xy" between "x" and "z"
    std::erase_if(alfabet, [](char16_t x) {
        const char16_t xb[] = {x, u'b'}, xy[] = {x, u'y'};
        return Compara({xb, 2}, u"a") > 0 && Compara({xb, 2}, u"c") < 0 && Compara({xy, 2}, u"x") > 0 &&
               Compara({xy, 2}, u"z") < 0;
    });
    std::sort(alfabet.begin(), alfabet.end(), [](char16_t x, char16_t y) { return Compara({&x, 1}, {&y, 1}) < 0; });
    uint8_t pondere = 0;
    for (size_t i = 0; i < alfabet.size(); ++i) {
        // two neighbours of one weight: "xb" comes after "ya", the second letters deciding
        if (i == 0) {
            ++pondere;
        } else {
            const char16_t xb[] = {alfabet[i - 1], u'b'}, ya[] = {alfabet[i], u'a'};
            if (Compara({xb, 2}, {ya, 2}) < 0)
                ++pondere;
        }
        m_p[alfabet[i]] = pondere;
    }
    if (Verifica(alfabet))
        m_biti = size_t(std::bit_width(pondere));
    else
        m_p.fill(0);
}

bool Ponderi::Verifica(const std::u16string &alfabet) const
{
    // every text of up to two characters, in the order of its weights: each run of equal weights must
    // come wholly before the next
    std::vector<std::u16string> texte{u""};
    for (char16_t x : alfabet) {
        texte.push_back({x});
        for (char16_t y : alfabet)
            texte.push_back({x, y});
    }
    const auto cheie = [this](const std::u16string &t) {
        return (t.size() > 0 ? m_p[t[0]] << 8 : 0) | (t.size() > 1 ? m_p[t[1]] : 0);
    };
    std::sort(texte.begin(), texte.end(), [&](const auto &a, const auto &b) { return cheie(a) < cheie(b); });
    const std::u16string *ultimulDinainte = nullptr;
    for (size_t i = 0; i < texte.size();) {
        const std::u16string *primul = &texte[i], *ultimul = &texte[i];
        size_t j = i + 1;
        for (; j < texte.size() && cheie(texte[j]) == cheie(texte[i]); ++j) {
            if (Compara(texte[j], *primul) < 0)
                primul = &texte[j];
            if (Compara(texte[j], *ultimul) > 0)
                ultimul = &texte[j];
        }
        if (ultimulDinainte && Compara(*ultimulDinainte, *primul) >= 0)
            return false;
        ultimulDinainte = ultimul;
        i = j;
    }
    return true;
}

// Names by the weights of their first characters, packed into a key of two words, with a radix sort over
// the key's fields: its work per name depends on the key's width rather than on how many names there
// are. Names of equal keys are finished by the weights of the characters after them, then by
// ComparaText, then by id.
class SortarePonderi
{
public:
    explicit SortarePonderi(size_t n)
        : m_ponderi(Ponderi::Tabel()), m_biti(m_ponderi.Biti()), m_peCuvant(m_biti ? 64 / m_biti : 0),
          m_campuri(2 * m_peCuvant)
    {
        m_chei.reserve(n);
    }
    // false: the name holds a character without a weight, and is left out
    bool adauga(TPersoanaCuOreDeMunca *p)
    {
        if (!m_biti)
            return false;
        const QStringView t = p->NumeSiPrenume;
        Cheie c{0, 0, p};
        for (qsizetype i = 0; i < t.size(); ++i) {
            const uint64_t x = m_ponderi[t[i].unicode()];
            if (!x)
                return false;
            if (size_t(i) < m_campuri)
                (size_t(i) < m_peCuvant ? c.sus : c.jos) |= x << deplasare(size_t(i));
        }
        m_chei.push_back(c);
        return true;
    }
    size_t size() const { return m_chei.size(); }
    void sorteaza();
    TPersoanaCuOreDeMunca *operator[](size_t i) const { return m_chei[i].p; }

private:
    struct Cheie
    {
        uint64_t sus, jos;   // the weights of the first characters, one field each, 0 past the end
        TPersoanaCuOreDeMunca *p;
    };
    size_t deplasare(size_t camp) const { return (m_peCuvant - 1 - camp % m_peCuvant) * m_biti; }
    unsigned camp(const Cheie &c, size_t d) const
    {
        return unsigned((d < m_peCuvant ? c.sus : c.jos) >> deplasare(d)) & ((1u << m_biti) - 1);
    }
    // the first field where two words differ, counting from the word's first field
    size_t PrimulDiferit(uint64_t diferente) const
    {
        return (size_t(std::countl_zero(diferente)) - (64 - m_peCuvant * m_biti)) / m_biti;
    }
    // of two names whose keys are equal, by the characters after the key, then by the text and id
    bool InainteDupaCheie(const Cheie &x, const Cheie &y) const
    {
        const QStringView a = x.p->NumeSiPrenume, b = y.p->NumeSiPrenume;
        const size_t m = size_t(std::min(a.size(), b.size()));
        for (size_t k = m_campuri; k < m; ++k) {
            const uint8_t wa = m_ponderi[a[k].unicode()], wb = m_ponderi[b[k].unicode()];
            if (wa != wb)
                return wa < wb;
        }
        if (a.size() != b.size())
            return a.size() < b.size();
        return Inainte(x.p, y.p);
    }
    bool InainteCheie(const Cheie &x, const Cheie &y) const
    {
        if (x.sus != y.sus)
            return x.sus < y.sus;
        if (x.jos != y.jos)
            return x.jos < y.jos;
        return InainteDupaCheie(x, y);
    }

    const Ponderi &m_ponderi;
    const size_t m_biti, m_peCuvant, m_campuri;
    std::vector<Cheie> m_chei;
};

void SortarePonderi::sorteaza()
{
    constexpr size_t mic = 32;   // fewer keys are sorted by comparison
    const size_t galeti = size_t(1) << m_biti;
    struct Parte
    {
        size_t inceput, n, d;   // keys that agree in their first d fields
    };
    std::vector<Parte> stiva{{0, m_chei.size(), 0}};
    std::vector<size_t> loc(galeti + 1), urmator(galeti);
    while (!stiva.empty()) {
        auto [inceput, n, d] = stiva.back();
        stiva.pop_back();
        Cheie *a = m_chei.data() + inceput;
        if (n <= mic) {
            std::sort(a, a + n, [this](const Cheie &x, const Cheie &y) { return InainteCheie(x, y); });
            continue;
        }
        // on to the first field where they differ
        uint64_t sus = 0, jos = 0;
        for (size_t i = 1; i < n; ++i) {
            sus |= a[i].sus ^ a[0].sus;
            jos |= a[i].jos ^ a[0].jos;
        }
        if (sus)
            d = PrimulDiferit(sus);
        else if (jos)
            d = m_peCuvant + PrimulDiferit(jos);
        else {
            std::sort(a, a + n, [this](const Cheie &x, const Cheie &y) { return InainteDupaCheie(x, y); });
            continue;
        }
        // in place, each key swapped straight into its bucket: a second array as large would cost fresh pages
        std::fill(loc.begin(), loc.end(), 0);
        for (size_t i = 0; i < n; ++i)
            ++loc[camp(a[i], d) + 1];
        std::partial_sum(loc.begin(), loc.end(), loc.begin());
        std::copy(loc.begin(), loc.end() - 1, urmator.begin());
        for (size_t b = 0; b < galeti; ++b)
            while (urmator[b] < loc[b + 1]) {
                Cheie c = a[urmator[b]];
                for (unsigned g = camp(c, d); g != b; g = camp(c, d))
                    std::swap(c, a[urmator[g]++]);
                a[urmator[b]++] = c;
            }
        // bucket b is [loc[b], loc[b + 1]); in bucket 0 the names ended, equal in every weight
        for (size_t b = 0; b < galeti; ++b)
            if (loc[b + 1] - loc[b] > 1)
                stiva.push_back({inceput + loc[b], loc[b + 1] - loc[b], d + 1});
    }
}

// The names the weights order, sorted, with the rest put in among them.
void Ordoneaza(SortarePonderi &cuPonderi, std::vector<TPersoanaCuOreDeMunca *> &restul,
               std::vector<TPersoanaCuOreDeMunca *> &lista)
{
    cuPonderi.sorteaza();
    SorteazaComparand(restul);
    // each of the rest goes in after the names before it, found by steps that double, then halve
    lista.clear();
    size_t i = 0;
    const size_t n = cuPonderi.size();
    for (TPersoanaCuOreDeMunca *r : restul) {
        size_t jos = i, sus = i, pas = 1;   // [i, jos) come before r; sus is n or after r
        while (sus < n && Inainte(cuPonderi[sus], r)) {
            jos = sus + 1;
            sus = std::min(n, jos + pas);
            pas *= 2;
        }
        while (jos < sus) {
            const size_t m = jos + (sus - jos) / 2;
            if (Inainte(cuPonderi[m], r))
                jos = m + 1;
            else
                sus = m;
        }
        for (; i < jos; ++i)
            lista.push_back(cuPonderi[i]);
        lista.push_back(r);
    }
    for (; i < n; ++i)
        lista.push_back(cuPonderi[i]);
}

} // namespace

void SorteazaDupaNume(std::vector<TPersoanaCuOreDeMunca *> &lista)
{
    SortarePonderi cuPonderi(lista.size());
    std::vector<TPersoanaCuOreDeMunca *> restul;   // names the weights cannot order
    for (TPersoanaCuOreDeMunca *p : lista)
        if (!cuPonderi.adauga(p))
            restul.push_back(p);
    Ordoneaza(cuPonderi, restul, lista);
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
    // In key order each entry goes at the end of the index, and its sort key is made while its name is at hand.
    const size_t n = titulari.size();
    m_dupaId.reserve(n);
    SortarePonderi cuPonderi(n);
    std::vector<TPersoanaCuOreDeMunca *> restul;
    // the names' texts live apart from their rows: their reads start a few holders ahead as well
    const auto numele = [](const TPERSOANE &r) {
        CitesteInainte(r.NUME.constData());
        CitesteInainte(r.PRENUME.constData());
    };
    Persoane.PentruMasteri(
        titulari,
        [&](int id, const TPERSOANE *r) {
            TPersoanaCuOreDeMunca &p = Dict.emplace_back();
            p.id_persoana = id;
            if (r)   // a holder whose person the list lacks still counts, without a name
                p.NumeSiPrenume = NumeSiPrenume(*r);
            m_dupaId.emplace_back(id, &p);
            if (!cuPonderi.adauga(&p))
                restul.push_back(&p);
        },
        numele);
    Lista.reserve(n);
    Ordoneaza(cuPonderi, restul, Lista);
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
