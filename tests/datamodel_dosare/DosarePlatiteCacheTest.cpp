#include "Ajutor.h"

#include "datamodel/DosarePlatite.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"

#include <functional>

using namespace testdosare;

namespace {

void ExpectDateNeincarcate(const std::function<void()> &f, const char *ce)
{
    try {
        f();
        ADD_FAILURE() << ce << ": no error without the cache";
    } catch (const EroareDate &e) {
        EXPECT_TRUE(e.Message().startsWith(QLatin1String("Datele programului nu sunt incarcate"))) << ce << ": "
                                                                                                    << e.what();
    }
}

// A caller that never loaded the cache (a tool, a benchmark) gets an error it can show, not a crash.
TEST(DosarePlatiteFaraCache, EveryQuestionSaysTheDataAreNotLoaded)
{
    ElibereazaCache();
    TGospodarii g;
    ExpectDateNeincarcate([] { DosarePlatitePeLuna(Zi(2024, 1, 1)); }, "DosarePlatitePeLuna");
    ExpectDateNeincarcate([&] { g.NrPersoaneFamilie(1); }, "NrPersoaneFamilie");
    ExpectDateNeincarcate([&] { g.NrCopii(1); }, "NrCopii");
    ExpectDateNeincarcate([&] { g.NrPersoane(7, 1); }, "NrPersoane by sheet");
}

class DosarePlatiteCuCache : public BazaCuDosare
{
};

// The family count that failed for want of the cache is made once the cache is there, not taken as empty.
TEST_F(DosarePlatiteCuCache, AFamilyCountedBeforeTheCacheIsLoadedCountsAfterIt)
{
    scrie([](db::Query &q) {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = 1;
        c->NUME = QStringLiteral("Pop");
        c->PRENUME = QStringLiteral("Ana");
        TListaCOPIII_SOLICITANTULUI(false).FaInsert(c, q);
    });
    ElibereazaCache();
    TGospodarii g;
    ExpectDateNeincarcate([&] { g.NrCopii(1); }, "NrCopii");

    A->Activeaza();
    A->DM->TR.StartTransaction();
    CreeazaCache();
    A->DM->TR.Commit();
    EXPECT_EQ(g.NrCopii(1), 1);
    EXPECT_EQ(g.NrPersoaneFamilie(1), 2);
    EXPECT_TRUE(DosarePlatitePeLuna(Zi(2024, 1, 1)).empty());
    ElibereazaCache();
}

} // namespace
