/*
 * Checks that OrdonareNume puts names in the order ComparaText gives, with a second text and then
 * a caller's predicate deciding ties. The first test compares the two comparisons pair by pair
 * over the generated texts. The others add entries, ask Ordine for the sorted indices and verify
 * each neighbouring pair. An index stands for the position at which an entry was added, so the
 * test's own arrays must be filled in the same sequence as the Adauga calls.
 */
#include "datamodel/ComparareRomana.h"
#include "datamodel/OrdineNume.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

using namespace UStructuriDate;

namespace {

// Reduces a comparison result to -1, 0 or 1, since the two comparisons must agree in sign but not
// in magnitude: 7 and 1 both become 1.
int Semn(int x)
{
    return (x > 0) - (x < 0);
}

// Every text of up to three pieces: digits as in a CNP, letters in both cases, diacritics in both forms,
// separators, and characters the weights do not know (é, a soft hyphen).
std::vector<QString> Texte()
{
    const QStringList piese{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("a"),
                            QStringLiteral("A"), QStringLiteral("\u0103"), QStringLiteral("\u015F"),
                            QStringLiteral("\u0219"), QStringLiteral("-"), QStringLiteral(" "), QStringLiteral("\u00E9"),
                            QStringLiteral("\u00AD")};
    std::vector<QString> t{QString()};
    for (const QString &x : piese) {
        t.push_back(x);
        for (const QString &y : piese) {
            t.push_back(x + y);
            // The third piece comes from three texts, not all twelve, which keeps the total at 1 +
            // 12 * (1 + 12 * 4) = 589 and the test over all pairs at about 347,000 comparisons.
            for (const QString &z : {QStringLiteral("1"), QStringLiteral("b"), QStringLiteral("\u00E9")})
                t.push_back(x + y + z);
        }
    }
    return t;
}

TEST(OrdineNume, TheWeightsCompareAsTheTextOrder)
{
    const std::vector<QString> t = Texte();
    for (const QString &a : t)
        for (const QString &b : t)
            ASSERT_EQ(Semn(OrdonareNume::Compara(a, b)), Semn(ComparaText(a, b))) << qPrintable(a) << " / " << qPrintable(b);
}

// Each text twice, as names and as second texts of one another: every neighbour in the order must be in
// ComparaText's order, and identical neighbours flagged.
TEST(OrdineNume, EveryTextGoesInTheTextOrder)
{
    const std::vector<QString> t = Texte();
    std::vector<const QString *> nume, apoi;
    // 589 is 19 * 31, so the steps 7 and 11 each use every text once as a second text. The two
    // second texts of a name coincide only at i = 0, the one pair of fully identical entries.
    for (size_t i = 0; i < t.size(); ++i) {
        nume.push_back(&t[i]);
        apoi.push_back(&t[(i * 7) % t.size()]);
        nume.push_back(&t[i]);
        apoi.push_back(&t[(i * 11) % t.size()]);
    }
    OrdonareNume o(nume.size(), [](uint32_t i, uint32_t j) { return i < j; });
    for (size_t i = 0; i < nume.size(); ++i)
        o.Adauga(*nume[i], *apoi[i]);
    std::vector<bool> identice;
    const std::vector<uint32_t> ordine = o.Ordine(&identice);
    ASSERT_EQ(ordine.size(), nume.size());
    for (size_t k = 1; k < ordine.size(); ++k) {
        const uint32_t x = ordine[k - 1], y = ordine[k];
        const int c = ComparaText(*nume[x], *nume[y]);
        // A tie on both texts is accepted only if the second texts are exactly equal, and then the
        // lower index must come first.
        ASSERT_TRUE(c < 0 || (c == 0 && (ComparaText(*apoi[x], *apoi[y]) < 0 || (*apoi[x] == *apoi[y] && x < y))))
            << qPrintable(*nume[x]) << " / " << qPrintable(*apoi[x]) << " before " << qPrintable(*nume[y]) << " / "
            << qPrintable(*apoi[y]);
        ASSERT_EQ(identice[k], *nume[x] == *nume[y] && *apoi[x] == *apoi[y]) << k;
    }
}

TEST(OrdineNume, IdenticalNamesGoBySecondTextThenByTheCaller)
{
    struct Intrare
    {
        QString nume, apoi;
        int rang;   // the caller's order among identical both
    };
    // Entries 2 and 3 agree in both texts, so rang alone decides: 3 (rang 1) must precede 2 (rang
    // 2), although it was added later.
    const std::vector<Intrare> intrari{
        {QStringLiteral("Pop Ion"), QStringLiteral("1800101000002"), 0},
        {QStringLiteral("Avram Ion"), QStringLiteral("2"), 0},
        {QStringLiteral("Pop Ion"), QStringLiteral("1800101000001"), 2},
        {QStringLiteral("Pop Ion"), QStringLiteral("1800101000001"), 1},
        {QStringLiteral("Pop Ion\u00E9"), QString(), 0},
        {QStringLiteral("pop Ion"), QString(), 0},
    };
    OrdonareNume o(intrari.size(), [&](uint32_t i, uint32_t j) { return intrari[i].rang < intrari[j].rang; });
    for (const Intrare &i : intrari)
        o.Adauga(i.nume, i.apoi);
    std::vector<bool> identice;
    const std::vector<uint32_t> ordine = o.Ordine(&identice);
    ASSERT_EQ(ordine.size(), intrari.size());
    ASSERT_EQ(identice.size(), intrari.size());
    // The flag at k speaks of k and the entry before it, so the first can never be set.
    EXPECT_FALSE(identice[0]);
    for (size_t k = 1; k < ordine.size(); ++k) {
        const Intrare &x = intrari[ordine[k - 1]], &y = intrari[ordine[k]];
        EXPECT_EQ(identice[k], x.nume == y.nume && x.apoi == y.apoi) << k;
        const int c = ComparaText(x.nume, y.nume);
        EXPECT_TRUE(c < 0 || (c == 0 && (ComparaText(x.apoi, y.apoi) < 0 || (x.apoi == y.apoi && x.rang < y.rang))))
            << qPrintable(x.nume) << " " << qPrintable(x.apoi) << " before " << qPrintable(y.nume) << " "
            << qPrintable(y.apoi);
    }
}

} // namespace
