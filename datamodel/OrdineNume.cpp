#include "datamodel/OrdineNume.h"

#include "datamodel/ComparareRomana.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <string>
#include <string_view>

namespace UStructuriDate {

namespace {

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
    const uint8_t *date() const { return m_p.data(); }
    size_t size() const { return m_p.size(); }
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

} // namespace

int OrdonareNume::Compara(QStringView a, QStringView b)
{
    const Ponderi &p = Ponderi::Tabel();
    const uint8_t *w = p.date();
    const auto pondere = [&](QChar c) -> unsigned { return c.unicode() < p.size() ? w[c.unicode()] : 0; };
    int decis = 0;
    const qsizetype m = std::min(a.size(), b.size());
    for (qsizetype k = 0; k < a.size() || k < b.size(); ++k) {
        const unsigned wa = k < a.size() ? pondere(a[k]) : 1, wb = k < b.size() ? pondere(b[k]) : 1;
        if (!wa || !wb)
            return ComparaText(a, b);   // a character the weights do not know
        if (!decis && k < m && wa != wb)
            decis = wa < wb ? -1 : 1;
    }
    if (!decis && a.size() != b.size())
        decis = a.size() < b.size() ? -1 : 1;   // the shorter of equal weights first
    return decis ? decis : ComparaText(a, b);
}

OrdonareNume::OrdonareNume(size_t n, std::function<bool(uint32_t, uint32_t)> identiceInainte)
    : m_identiceInainte(std::move(identiceInainte)), m_ponderi(Ponderi::Tabel().date()),
      m_nrPonderi(Ponderi::Tabel().size()), m_biti(Ponderi::Tabel().Biti()), m_peCuvant(m_biti ? 64 / m_biti : 0),
      m_campuri(2 * m_peCuvant)
{
    m_nume.reserve(n);
    m_apoi.reserve(n);
    m_chei.reserve(n);
}

OrdonareNume::~OrdonareNume() = default;

void OrdonareNume::Adauga(QStringView t, QStringView dupa)
{
    const uint32_t i = uint32_t(m_nume.size());
    m_nume.push_back(t);
    m_apoi.push_back(dupa);
    if (!m_biti) {
        m_restul.push_back(i);
        return;
    }
    Cheie c{0, 0, i};
    for (qsizetype k = 0; k < t.size(); ++k) {
        const char16_t ch = t[k].unicode();
        const uint64_t x = ch < m_nrPonderi ? m_ponderi[ch] : 0;
        if (!x) {
            m_restul.push_back(i);
            return;
        }
        if (size_t(k) < m_campuri)
            (size_t(k) < m_peCuvant ? c.sus : c.jos) |= x << deplasare(size_t(k));
    }
    m_chei.push_back(c);
}

// The order of ComparaText; identical names by their second texts, then by the caller's order. The same
// text is equal in any order: a town has many names twice, and the collator is slow to say so.
bool OrdonareNume::Inainte(uint32_t i, uint32_t j) const
{
    const QStringView x = m_nume[i], y = m_nume[j];
    if (x == y) {
        const QStringView a = m_apoi[i], b = m_apoi[j];
        if (a != b)
            return Compara(a, b) < 0;
        return m_identiceInainte(i, j);
    }
    return ComparaText(x, y) < 0;
}

size_t OrdonareNume::PrimulDiferit(uint64_t diferente) const
{
    return (size_t(std::countl_zero(diferente)) - (64 - m_peCuvant * m_biti)) / m_biti;
}

// of two names whose keys are equal, by the characters after the key, then by the text and the caller
bool OrdonareNume::InainteDupaCheie(const Cheie &x, const Cheie &y) const
{
    const QStringView a = m_nume[x.i], b = m_nume[y.i];
    const size_t m = size_t(std::min(a.size(), b.size()));
    for (size_t k = m_campuri; k < m; ++k) {
        const uint8_t wa = m_ponderi[a[k].unicode()], wb = m_ponderi[b[k].unicode()];
        if (wa != wb)
            return wa < wb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return Inainte(x.i, y.i);
}

bool OrdonareNume::InainteCheie(const Cheie &x, const Cheie &y) const
{
    if (x.sus != y.sus)
        return x.sus < y.sus;
    if (x.jos != y.jos)
        return x.jos < y.jos;
    return InainteDupaCheie(x, y);
}

// Names by the weights of their first characters, packed into a key of two words, with a radix sort over
// the key's fields: its work per name depends on the key's width rather than on how many names there are.
void OrdonareNume::SorteazaCheile()
{
    constexpr size_t mic = 32;   // fewer keys are sorted by comparison
    if (!m_biti)
        return;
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

// A long list goes into buckets bounded by a sample of its names, then each bucket is sorted alone:
// one big sort would read names spread over the whole list at each of its levels, and miss the
// caches more the longer the list.
void OrdonareNume::SorteazaComparand(std::vector<uint32_t> &v) const
{
    constexpr size_t marime = 256;   // names per bucket, about
    constexpr size_t esantionPeGaleata = 8;
    const auto inainte = [this](uint32_t a, uint32_t b) { return Inainte(a, b); };
    const size_t n = v.size();
    if (n < 4 * marime) {
        std::sort(v.begin(), v.end(), inainte);
        return;
    }
    const size_t galeti = std::min<size_t>(n / marime, 65536);
    std::vector<uint32_t> margini;
    for (size_t i = 0, m = galeti * esantionPeGaleata; i < m; ++i)
        margini.push_back(v[i * n / m]);
    std::sort(margini.begin(), margini.end(), inainte);
    for (size_t g = 1; g < galeti; ++g)
        margini[g - 1] = margini[g * esantionPeGaleata];
    margini.resize(galeti - 1);
    // a name's bucket is the number of bounds not after it
    std::vector<uint16_t> galeata(n);
    std::vector<size_t> inceput(galeti + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        galeata[i] = uint16_t(std::upper_bound(margini.begin(), margini.end(), v[i], inainte) - margini.begin());
        ++inceput[galeata[i] + 1];
    }
    std::partial_sum(inceput.begin(), inceput.end(), inceput.begin());
    std::vector<uint32_t> ordonate(n);
    std::vector<size_t> urmator(inceput.begin(), inceput.end() - 1);
    for (size_t i = 0; i < n; ++i)
        ordonate[urmator[galeata[i]]++] = v[i];
    for (size_t g = 0; g < galeti; ++g)
        std::sort(ordonate.begin() + ptrdiff_t(inceput[g]), ordonate.begin() + ptrdiff_t(inceput[g + 1]), inainte);
    v.swap(ordonate);
}

// The names the weights order, sorted, with the rest put in among them.
std::vector<uint32_t> OrdonareNume::Ordine(std::vector<bool> *identice)
{
    SorteazaCheile();
    SorteazaComparand(m_restul);
    std::vector<uint32_t> lista;
    lista.reserve(m_nume.size());
    // each of the rest goes in after the names before it, found by steps that double, then halve
    size_t i = 0;
    const size_t n = m_chei.size();
    for (uint32_t r : m_restul) {
        size_t jos = i, sus = i, pas = 1;   // [i, jos) come before r; sus is n or after r
        while (sus < n && Inainte(m_chei[sus].i, r)) {
            jos = sus + 1;
            sus = std::min(n, jos + pas);
            pas *= 2;
        }
        while (jos < sus) {
            const size_t m = jos + (sus - jos) / 2;
            if (Inainte(m_chei[m].i, r))
                jos = m + 1;
            else
                sus = m;
        }
        for (; i < jos; ++i)
            lista.push_back(m_chei[i].i);
        lista.push_back(r);
    }
    for (; i < n; ++i)
        lista.push_back(m_chei[i].i);
    if (identice) {
        identice->assign(lista.size(), false);
        for (size_t k = 1; k < lista.size(); ++k)
            (*identice)[k] = m_nume[lista[k]] == m_nume[lista[k - 1]] && m_apoi[lista[k]] == m_apoi[lista[k - 1]];
    }
    return lista;
}

} // namespace UStructuriDate
