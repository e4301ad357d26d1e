/*
 * Checks how holders with worked hours are derived from three lists: a sheet leads to its case
 * file, the case file to its holder, and the holder to a name in the persons list. Tests fill an
 * `Oras`, sort its lists, let `PopuleazaDict` join them and compare the whole ordered result. The
 * data varies in the number of rows, the distance between keys and the characters of the names.
 * Where the order is too long to write down, `std::sort` with `ComparaText` and then the id
 * supplies the expected one.
 */
#include "datamodel/ComparareRomana.h"
#include "datamodel/TListaCuDosare.h"
#include "datamodel/TabelePersoane.h"
#include "worktime/PersoaneCuOreDeMunca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <string>
#include <numeric>
#include <random>

using namespace UStructuriDate;

namespace {

// Lists of the caller's own, in memory: a few holders among `altePersoane` persons whose case files
// have no sheets, so that the rows are found both by a walk over a list and by a lookup each.
struct Oras
{
    TListaPERSOANE Persoane{false};
    TListaDOSARE Dosare{false};
    TListaLISTA_FISE_CALCUL_DOSAR Fise{false};
    // Sheet keys come from this counter, so a caller names only the case file and the hours, and
    // several sheets can share one case file.
    int urmatoareaFisa = 1;

    void persoana(int id, const char *nume, const char *prenume)
    {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->ID_PERSOANA = id;
        p->NUME = QString::fromUtf8(nume);
        p->PRENUME = QString::fromUtf8(prenume);
        Persoane.AdaugaLaDictDinExterior(p);
    }
    void dosar(int id, int titular)
    {
        auto d = std::make_shared<TDOSARE>();
        d->InitializarePozitieNoua();
        d->ID_DOSAR = id;
        d->ID_PERSOANA = titular;
        Dosare.AdaugaLaDictDinExterior(d);
    }
    void fisa(int dosar, int ore)
    {
        auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        f->InitializarePozitieNoua();
        f->ID_FISA_CALCUL = urmatoareaFisa++;
        f->ID_DOSAR = dosar;
        f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(ore);
        Fise.AdaugaLaDictDinExterior(f);
    }
};

// Sets up one holder for each way of joining: 7 has hours in two case files, 3 has a sheet of 0
// beside one of 12, 5 is plain, 9 has only 0 and 8 has hours but no person. The result should
// therefore hold 8, 3, 5 and 7.
void Construieste(Oras &o, int altePersoane)
{
    // Keys from 1000 up stay clear of the holders 3 to 9 and of the case files 10 to 15 used
    // below.
    for (int i = 0; i < altePersoane; ++i) {
        o.persoana(1000 + i, "Zamfir", "Nimeni");
        o.dosar(1000 + i, 1000 + i);   // a case file without sheets
    }
    o.persoana(7, "Ţurcanu", "Ion");
    o.persoana(3, "Stan", "Ana");
    o.persoana(5, "Ştefan", "Maria");
    o.persoana(9, "Albu", "Dan");   // a holder whose sheets computed no hours
    o.dosar(10, 7);
    o.dosar(11, 7);   // a second case file of the same holder
    o.dosar(12, 3);
    o.dosar(13, 5);
    o.dosar(14, 9);
    o.dosar(15, 8);   // a holder the persons list lacks
    o.fisa(10, 20);
    o.fisa(11, 5);
    o.fisa(12, 0);
    o.fisa(12, 12);
    o.fisa(13, 40);
    o.fisa(14, 0);
    o.fisa(15, 3);
    o.fisa(99, 8);   // a sheet whose case file is gone
    // Sorting comes after the last addition and before `PopuleazaDict`; the tests that fill their
    // own `Oras` keep the same order.
    o.Persoane.Sortare(1, true);
    o.Dosare.Sortare(true);
    o.Fise.Sortare(true);
}

} // namespace

TEST(PersoaneCuOreDeMunca, EachHolderWithHoursOnceInNameOrderHoweverTheRowsAreFound)
{
    // With 0 there are 4 persons and 6 case files against 8 sheets; with 200 there are 204 and 206
    // against the same 8. The result must not depend on which side is the longer.
    for (int altePersoane : {0, 200}) {
        SCOPED_TRACE(altePersoane);
        Oras o;
        Construieste(o, altePersoane);
        TListaPersoaneCuOreDeMunca l;
        l.PopuleazaDict(o.Fise, o.Dosare, o.Persoane);
        std::vector<std::pair<int, QString>> vazute;
        for (const TPersoanaCuOreDeMunca *p : l.Lista)
            vazute.emplace_back(p->id_persoana, p->NumeSiPrenume);
        // The missing name is an empty text and sorts first, so holder 8 leads although its id is
        // the highest.
        const std::vector<std::pair<int, QString>> asteptate{
            {8, QString()}, {3, QStringLiteral("Stan Ana")}, {5, QStringLiteral("Ştefan Maria")},
            {7, QStringLiteral("Ţurcanu Ion")}};
        EXPECT_EQ(vazute, asteptate);
        for (const auto &[id, nume] : asteptate) {
            TPersoanaCuOreDeMunca *p = nullptr;
            ASSERT_TRUE(l.GetPersoana(id, p));
            EXPECT_EQ(p->NumeSiPrenume, nume);
        }
        // Holder 9 is in the persons list, but a sheet of 0 hours earns no entry; the failed
        // lookup must leave the pointer null.
        TPersoanaCuOreDeMunca *p = nullptr;
        EXPECT_FALSE(l.GetPersoana(9, p));
        EXPECT_EQ(p, nullptr);
    }
}

TEST(PersoaneCuOreDeMunca, AHolderAddedLaterIsFoundAndTheOthersKeepTheirEntries)
{
    Oras o;
    Construieste(o, 0);
    TListaPersoaneCuOreDeMunca l;
    l.PopuleazaDict(o.Fise, o.Dosare, o.Persoane);
    // This pointer is kept across the additions below and compared at the end, so an entry must
    // not move in memory when the list grows.
    TPersoanaCuOreDeMunca *stan = nullptr;
    ASSERT_TRUE(l.GetPersoana(3, stan));
    // Ids 2000 to 2099 are not among the persons, so these entries have an empty name.
    for (int i = 0; i < 100; ++i)
        l.AdaugaPozitie(2000 + i);   // enough to grow the storage
    // Hours are not required here: a holder added by id gets an entry, with its name still taken
    // from the persons given to `PopuleazaDict`.
    l.AdaugaPozitie(9);
    l.AdaugaPozitie(3);   // already there: no second entry
    l.Sortare();
    // 4 from the sheets, 100 nameless and holder 9 make 105; the second request for holder 3 adds
    // nothing. The nameless ones are those 100 and holder 8, at indexes 0 to 100, so "Albu Dan"
    // comes at 101.
    ASSERT_EQ(l.Lista.size(), 105u);
    TPersoanaCuOreDeMunca *p = nullptr;
    ASSERT_TRUE(l.GetPersoana(9, p));
    EXPECT_EQ(p->NumeSiPrenume, QStringLiteral("Albu Dan"));
    EXPECT_EQ(l.Lista[101], p) << "after the 101 entries without a name";
    ASSERT_TRUE(l.GetPersoana(3, p));
    EXPECT_EQ(p, stan);
    EXPECT_EQ(stan->NumeSiPrenume, QStringLiteral("Stan Ana"));
    EXPECT_TRUE(l.GetPersoana(2050, p));
}

TEST(PersoaneCuOreDeMunca, ALongListIsInTheTextOrderThenByIdLikeAShortOne)
{
    // names that differ by diacritics, case or ignorable characters, repeated, and missing
    static const char *const nume[] = {"Stan",  "Ştefan", "Stefan", "ştefan", "Ţurcanu", "Turcanu", "Albu",
                                       "albu",  "Ălbu",   "Âlbu",   "Îonescu", "Ionescu", "Ene",     "Ene-Pop",
                                       "Enepop", "EnePop", "Ene\u00ADPop"};
    static const char *const prenume[] = {"Ana", "Ion", "ana", "Ănuţa", "Ion Ion"};
    for (int titulari : {40, 3000}) {   // one sort, and the long list's buckets
        SCOPED_TRACE(titulari);
        Oras o;
        // A fixed seed repeats the same data at each run, so a failure can be reproduced.
        std::mt19937 rnd(7);
        // 17 surnames and 5 given names make only 85 pairs, so 3000 holders share many names.
        // Shuffled ids make sure that equal names are ordered by id and not by the order in which
        // they were added.
        std::vector<int> iduri(titulari);   // in no relation to the names
        std::iota(iduri.begin(), iduri.end(), 1);
        std::shuffle(iduri.begin(), iduri.end(), rnd);
        std::vector<std::pair<QString, int>> asteptate;
        for (int i = 1; i <= titulari; ++i) {
            const int id = iduri[i - 1];
            // Reached only by the long list: 40 holders have no multiple of 50, while 3000 have 60
            // nameless ones, which must come out first and by id.
            if (i % 50 == 0) {
                asteptate.emplace_back(QString(), id);   // the persons list lacks this holder
            } else {
                const char *n = nume[rnd() % std::size(nume)], *p = prenume[rnd() % std::size(prenume)];
                o.persoana(id, n, p);
                asteptate.emplace_back(QString::fromUtf8(n) + QLatin1Char(' ') + QString::fromUtf8(p), id);
            }
            o.dosar(i, id);
            o.fisa(i, 1);
        }
        o.Persoane.Sortare(1, true);
        o.Dosare.Sortare(true);
        o.Fise.Sortare(true);
        // Ids are unique, so this order has no ties and only one arrangement is right.
        std::sort(asteptate.begin(), asteptate.end(), [](const auto &a, const auto &b) {
            if (int c = ComparaText(a.first, b.first))
                return c < 0;
            return a.second < b.second;
        });
        TListaPersoaneCuOreDeMunca l;
        l.PopuleazaDict(o.Fise, o.Dosare, o.Persoane);
        std::vector<std::pair<QString, int>> vazute;
        for (const TPersoanaCuOreDeMunca *p : l.Lista)
            vazute.emplace_back(p->NumeSiPrenume, p->id_persoana);
        EXPECT_EQ(vazute, asteptate);
    }
}

TEST(PersoaneCuOreDeMunca, EachHolderOnceWhateverHowFarApartTheKeysLie)
{
    // dense keys are gathered one way, sparse ones another; the extremes must not overflow either
    constexpr int min = std::numeric_limits<int>::min(), max = std::numeric_limits<int>::max();
    struct Titular
    {
        int id, dosar1, dosar2;   // two case files each, with two sheets on the first
    };
    // In turn: neighbouring keys, keys far apart, the ends of the `int` range, and keys around
    // zero. In the third, max - min does not fit an `int`, so the span of the keys cannot be
    // computed in that type.
    const std::vector<std::vector<Titular>> cazuri{
        {{5, 5, 9}, {6, 6, 10}, {7, 7, 11}, {8, 8, 12}},
        {{1, 1, 3}, {1000000, 1000000, 7}, {2000000000, 2000000000, 2}},
        {{min, min, min + 1}, {-1, -1, 1}, {0, 0, max - 1}, {max, max, 5}},
        {{-70, -70, 60}, {-3, -3, -4}, {60, 61, 62}}};
    for (const auto &titulari : cazuri) {
        SCOPED_TRACE(titulari.front().id);
        Oras o;
        std::vector<int> asteptate;
        for (size_t i = 0; i < titulari.size(); ++i) {
            const Titular &t = titulari[i];
            // Of four holders the first is named "Nume 4" and the last "Nume 1", so a result left
            // in key order fails. Inserting at the front builds the matching expectation.
            o.persoana(t.id, "Nume", std::to_string(titulari.size() - i).c_str());   // in the reverse order of keys
            asteptate.insert(asteptate.begin(), t.id);
            o.dosar(t.dosar1, t.id);
            o.dosar(t.dosar2, t.id);
            // Three sheets over two case files lead to the same holder, who must still appear
            // once.
            o.fisa(t.dosar1, 2);
            o.fisa(t.dosar1, 3);
            o.fisa(t.dosar2, 1);
        }
        o.Persoane.Sortare(1, true);
        o.Dosare.Sortare(true);
        o.Fise.Sortare(true);
        TListaPersoaneCuOreDeMunca l;
        l.PopuleazaDict(o.Fise, o.Dosare, o.Persoane);
        std::vector<int> vazute;
        for (const TPersoanaCuOreDeMunca *p : l.Lista)
            vazute.push_back(p->id_persoana);
        EXPECT_EQ(vazute, asteptate);
    }
}

TEST(PersoaneCuOreDeMunca, NamesSortInTheTextOrderThenByIdWhateverTheirCharacters)
{
    // every text of up to three pieces: diacritics in both forms, case, punctuation, ignorable and
    // foreign characters, digits and spaces; then two of them behind a shared prefix, short and long
    static const char16_t *const bucati[] = {
        u"",  u"a", u"A",      u"\u0103", u"\u0102", u"\u00E2", u"\u00EE", u"i",      u"s",  u"S",
        u"\u0219", u"\u015F", u"\u0218", u"\u021B", u"\u0163", u"t",      u"-",      u"\u00AD", u".",  u"'",
        u" ", u"1", u"9",      u"\u00E9", u"\u0416", u",",      u"z",      u"a\u0306"};
    // 28 pieces in three places give 21952 texts. Since one piece is empty, "a" alone arises three
    // times, which also puts the order by id to work.
    std::vector<QString> texte;
    for (const char16_t *x : bucati)
        for (const char16_t *y : bucati)
            for (const char16_t *z : bucati)
                texte.push_back(QString::fromUtf16(x) + QString::fromUtf16(y) + QString::fromUtf16(z));
    for (const QString &prefix : {QStringLiteral("Popescu Ana"), QStringLiteral("Popescu-Ionescu Ana Maria Elena")})
        for (const char16_t *x : bucati)
            for (const char16_t *y : bucati)
                texte.push_back(prefix + QString::fromUtf16(x) + QString::fromUtf16(y));
    texte.push_back(QString());   // a holder without a name
    texte.push_back(QString());
    texte.push_back(QStringLiteral("Popescu Ana"));
    for (bool doarCuvinte : {false, true}) {   // mixed with names the sort cannot weigh, and without them
        SCOPED_TRACE(doarCuvinte);
        std::deque<TPersoanaCuOreDeMunca> persoane;
        std::mt19937 rnd(11);
        // The second round keeps texts made only of letters and spaces, dropping digits,
        // punctuation and the combining breve. An empty text passes `all_of`, so holders without a
        // name stay in both rounds.
        for (const QString &t : texte)
            if (!doarCuvinte || std::all_of(t.begin(), t.end(), [](QChar c) { return c.isLetter() || c == u' '; }))
                persoane.push_back({0, t});
        std::vector<int> iduri(persoane.size());
        std::iota(iduri.begin(), iduri.end(), 1);
        std::shuffle(iduri.begin(), iduri.end(), rnd);
        std::vector<TPersoanaCuOreDeMunca *> lista;
        // Pointers are taken only now, when `persoane` no longer grows.
        for (size_t i = 0; i < persoane.size(); ++i) {
            persoane[i].id_persoana = iduri[i];
            lista.push_back(&persoane[i]);
        }
        std::vector<TPersoanaCuOreDeMunca *> asteptate = lista;
        std::sort(asteptate.begin(), asteptate.end(), [](const auto *a, const auto *b) {
            if (int c = ComparaText(a->NumeSiPrenume, b->NumeSiPrenume))
                return c < 0;
            return a->id_persoana < b->id_persoana;
        });
        SorteazaDupaNume(lista);
        ASSERT_EQ(lista.size(), asteptate.size());
        // Pointers are compared, not texts, so two equal names in the wrong id order are caught
        // too. The first mismatch ends the test, as one misplaced entry may shift thousands after
        // it.
        for (size_t i = 0; i < lista.size(); ++i)
            ASSERT_EQ(lista[i], asteptate[i]) << i << ": " << lista[i]->NumeSiPrenume.toStdString() << " where "
                                              << asteptate[i]->NumeSiPrenume.toStdString() << " belongs";
    }
}
