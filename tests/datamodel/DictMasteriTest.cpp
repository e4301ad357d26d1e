/*
 * Drives DictMasteri, an index from int keys to shared rows, beside a std::map that receives the
 * same operations, and compares the two after each step. One index and one map live through the
 * whole list of steps, so a step works on what the earlier ones left and their order matters. A
 * second test fills a street list and checks that its walk over a list of keys hands out the same
 * rows as single lookups.
 */
#include "datamodel/UStructuriDate.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>

using namespace UStructuriDate;

// a namespace of its own: the test files are compiled together
namespace testmasteri {
namespace {

using Ptr = std::shared_ptr<RandBaza>;

// Inclusive of both ends; `pas` may be negative.
std::vector<int> interval(int64_t dela, int64_t panaLa, int64_t pas)
{
    std::vector<int> v;
    // k is 64 bits wide so that adding pas near INT_MAX cannot overflow before the end test stops
    // the loop. pas must not be zero, since k would never move.
    for (int64_t k = dela; pas > 0 ? k <= panaLa : k >= panaLa; k += pas)
        v.push_back(int(k));
    return v;
}

std::vector<int> siCheile(std::vector<int> v, std::initializer_list<int> altele)
{
    v.insert(v.end(), altele);
    return v;
}

enum class Op { Adauga, Pune, Sterge, StergeParcurgand, Goleste };

struct Pas
{
    const char *Nume;
    Op Fel;
    // The keys the operation is applied to, except for Goleste, which clears everything and uses
    // them only as extra lookups afterwards.
    std::vector<int> Chei;
};

// The index against a plain map kept beside it: every key held and its neighbours, the step's
// own keys, and the walk in key order.
void verifica(const DictMasteri &d, const std::map<int, Ptr> &ref, const std::vector<int> &chei)
{
    ASSERT_EQ(d.size(), ref.size());
    // The pairs must agree in sequence, so the index has to iterate in ascending key order like
    // the map. Rows are compared as pointers, not by content.
    ASSERT_TRUE(std::equal(d.begin(), d.end(), ref.begin(), ref.end(),
                           [](const auto &a, const auto &b) { return a.first == b.first && a.second == b.second; }));
    int gresite = 0;
    auto cauta = [&](int k) {
        const auto r = ref.find(k);
        // Null stands for an absent key, which works because the rows these steps put in are never
        // null.
        const RandBaza *asteptat = r == ref.end() ? nullptr : r->second.get();
        const auto it = d.find(k);
        const bool bine = d.Rand(k) == asteptat && d.count(k) == (asteptat ? 1u : 0u)
                          && (asteptat ? it != d.end() && it->first == k && it->second.get() == asteptat
                                       : it == d.end());
        // At most five wrong keys are reported one by one; the full number shows in the EXPECT_EQ
        // after the loops.
        if (!bine && ++gresite <= 5)
            ADD_FAILURE() << "key " << k << (asteptat ? " held" : " absent") << " is looked up wrongly";
    };
    for (const auto &[k, v] : ref) {
        cauta(k);
        // The two guards keep k - 1 and k + 1 from overflowing at the ends of int.
        if (k != INT_MIN)
            cauta(k - 1);
        if (k != INT_MAX)
            cauta(k + 1);
    }
    for (int k : chei)
        cauta(k);
    EXPECT_EQ(gresite, 0);
    // the walk in the index's order meets every row once
    std::vector<const RandBaza *> mersi, asteptati;
    d.PentruFiecareRand([&](const RandBaza &r) { mersi.push_back(&r); });
    for (const auto &[k, v] : ref)
        asteptati.push_back(v.get());
    // Sorting by address leaves only which rows were met and how often, so PentruFiecareRand is
    // free to go in an order other than that of the keys.
    std::sort(mersi.begin(), mersi.end());
    std::sort(asteptati.begin(), asteptati.end());
    EXPECT_EQ(mersi, asteptati);
}

} // namespace

TEST(DictMasteri, LookupsAgreeWithAPlainMapThroughInsertsErasuresReplacementsAndGrowth)
{
    // Even keys from -300 to 300 are erased, erased again while absent, then every second one of
    // them comes back. The stride of 1 << 20 from INT_MIN + 7 gives 4095 keys whose low twenty
    // bits equal 7; one of them is 7 itself, held since the first step.
    const std::vector<Pas> pasi = {
        {"keys in order", Op::Adauga, interval(1, 300, 1)},
        {"keys below the first, descending", Op::Adauga, interval(-1, -300, -1)},
        {"extreme keys", Op::Adauga, {INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, 0}},
        {"keys alike in their low twenty bits, negative and positive", Op::Adauga,
         interval(int64_t(INT_MIN) + 7, int64_t(INT_MAX) - (1 << 20), 1 << 20)},
        {"keys already held keep their rows", Op::Adauga, interval(-50, 50, 1)},
        {"rows replaced, and new keys put", Op::Pune, interval(-400, 400, 3)},
        {"every other key erased", Op::Sterge, interval(-300, 300, 2)},
        {"absent keys erased", Op::Sterge, siCheile(interval(-300, 300, 2), {12345678, INT_MIN + 2})},
        {"erased keys inserted again", Op::Adauga, interval(-300, 300, 4)},
        {"growth past several rebuilds", Op::Adauga, interval(100000, 160000, 7)},
        {"erased while walking in key order", Op::StergeParcurgand,
         siCheile(interval(100000, 160000, 14), {INT_MIN + 7, -1, 1})},
        {"extremes erased", Op::Sterge, {INT_MIN, INT_MAX, 0}},
        {"replaced after the erasures", Op::Pune, interval(100007, 160000, 14)},
        {"cleared", Op::Goleste, {1, 100007}},
        {"a cleared index fills again", Op::Adauga, interval(500, 5, -5)},
    };

    DictMasteri d;
    std::map<int, Ptr> ref;
    // every row made stays alive, so that a freed row's address cannot come back for a new one and
    // hide a lookup that still points at the row a key had before
    std::vector<Ptr> toate;
    // Returns a copy of the pointer; the reference that emplace_back gives would dangle once toate
    // grows.
    auto nou = [&] { return toate.emplace_back(std::make_shared<RandBaza>()); };

    for (const Pas &p : pasi) {
        SCOPED_TRACE(p.Nume);
        switch (p.Fel) {
        case Op::Adauga:
            for (int k : p.Chei) {
                const Ptr v = nou();
                const auto [it, adaugat] = d.emplace(k, v);
                const auto [r, inRef] = ref.emplace(k, v);
                // On a held key emplace must add nothing and lead to the row already there, as
                // std::map does; Pune, in contrast, must replace the row.
                ASSERT_EQ(adaugat, inRef) << k;
                ASSERT_EQ(it->first, k);
                ASSERT_EQ(it->second, r->second) << k;
            }
            break;
        case Op::Pune:
            for (int k : p.Chei) {
                const Ptr v = nou();
                d.Pune(k, v);
                ref[k] = v;
            }
            break;
        case Op::Sterge:
            for (int k : p.Chei)
                ASSERT_EQ(d.erase(k), ref.erase(k)) << k;
            break;
        case Op::StergeParcurgand:
            for (auto it = d.begin(); it != d.end();) {
                if (std::find(p.Chei.begin(), p.Chei.end(), it->first) == p.Chei.end()) {
                    ++it;
                    continue;
                }
                // The next map entry is found while the current one still exists; erasing from a
                // std::map leaves iterators to other entries valid. The key is also read from it
                // before d.erase(it) ends that iterator's use. The iterator returned must stand at
                // the map's next key, or at the end with it.
                const auto urm = std::next(ref.find(it->first));
                ref.erase(it->first);
                it = d.erase(it);
                ASSERT_EQ(it == d.end(), urm == ref.end());
                if (it != d.end()) {
                    ASSERT_EQ(it->first, urm->first);
                }
            }
            break;
        case Op::Goleste:
            d.clear();
            ref.clear();
            break;
        }
        verifica(d, ref, p.Chei);
        // A failed ASSERT inside verifica returns only from verifica, so the loop has to be left
        // here.
        if (HasFatalFailure())
            return;
    }
}

TEST(DictMasteri, TheWalkOverKeysGivesEachKeyItsRowInTurn)
{
    TListaSTRAZI l(false);
    for (int k : interval(-20, 60, 2)) {
        auto s = std::make_shared<TSTRAZI>();
        s->InitializarePozitieNoua();
        // AdaugaLaDictDinExterior is given no key, so the id must be in the row before the call,
        // and set after InitializarePozitieNoua so that k stands whatever that call leaves there.
        s->ID_STRADA = k;
        l.AdaugaLaDictDinExterior(s);
    }
    // shorter and longer than the walk reads ahead, with absent, repeated and unordered keys
    const std::vector<std::vector<int>> liste = {
        {}, {4}, {3}, {0, 1, 2}, interval(-30, 70, 1), siCheile(interval(60, -20, -2), {7, 7, 8, 8, INT_MIN, INT_MAX}),
    };
    for (const auto &chei : liste) {
        SCOPED_TRACE(::testing::Message() << chei.size() << " keys");
        std::vector<int> vazute;
        l.PentruMasteri(chei, [&](int k, const TSTRAZI *r) {
            vazute.push_back(k);
            EXPECT_EQ(r, l.CautaMaster(k)) << k;
            if (r) {
                EXPECT_EQ(r->ID_STRADA, k);
            }
        });
        // Equality with the input shows that absent and repeated keys are handed over too, in the
        // order given: 8 comes three times in the last list, once from the interval and twice from
        // the extras.
        EXPECT_EQ(vazute, chei);
    }
}

} // namespace testmasteri
