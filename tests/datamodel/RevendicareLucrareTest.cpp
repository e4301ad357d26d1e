/*
 * Checks that a RevendicareLucrare claim on a kind of run keeps other attachments out until it is
 * released. The fixture's own database and the second attachment b play two workstations. A
 * refused claim throws EroareDate from the constructor, and destroying the object releases the
 * claim.
 */
#include "datamodel/Eroare.h"
#include "datamodel/RevendicareLucrare.h"
#include "tests/support/TempDatabase.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

class Revendicare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CopyTemplate();
        b = tmp.Attach();
    }
    testsupport::TempDatabase tmp;
    std::unique_ptr<db::Database> b;
    const QString ocupat = MesajLucrareOcupata(QStringLiteral("Generarea"));
};

} // namespace

TEST_F(Revendicare, ASecondWorkstationIsToldAtOnceAndTheReleaseLetsItIn)
{
    // The optional lets the test release the claim midway with reset.
    std::optional<RevendicareLucrare> a(std::in_place, tmp.Db(), Lucrare::GenerareIncalzire, ocupat);
    QElapsedTimer ceas;
    ceas.start();
    try {
        RevendicareLucrare r(*b, Lucrare::GenerareIncalzire, ocupat);
        FAIL() << "claimed twice";
    } catch (const UStructuriDate::EroareDate &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), ocupat);
    }
    // Bounds the refusal at five seconds, so a constructor that waited long for the holder would
    // fail.
    EXPECT_LT(ceas.elapsed(), 5000);
    // another run is not held by this one
    EXPECT_NO_THROW((RevendicareLucrare{*b, Lucrare::ImportPersoane, ocupat}));
    a.reset();
    EXPECT_NO_THROW((RevendicareLucrare{*b, Lucrare::GenerareIncalzire, ocupat}));
}

TEST_F(Revendicare, NestsOnItsOwnAttachmentAndHoldsUntilTheOuterGoes)
{
    std::optional<RevendicareLucrare> afara(std::in_place, tmp.Db(), Lucrare::DecizieDosare, ocupat);
    {
        RevendicareLucrare inauntru(tmp.Db(), Lucrare::DecizieDosare, ocupat);
    }
    // The inner claim has ended by now, yet the outer one must still keep b out.
    EXPECT_THROW((RevendicareLucrare{*b, Lucrare::DecizieDosare, ocupat}), UStructuriDate::EroareDate);
    afara.reset();
    EXPECT_NO_THROW((RevendicareLucrare{*b, Lucrare::DecizieDosare, ocupat}));
}

TEST_F(Revendicare, AWorkstationThatGoesAwayLetsItsClaimGo)
{
    auto c = tmp.Attach();
    auto r = std::make_unique<RevendicareLucrare>(*c, Lucrare::ImportAnexa2, ocupat);
    EXPECT_THROW((RevendicareLucrare{*b, Lucrare::ImportAnexa2, ocupat}), UStructuriDate::EroareDate);
    // The attachment closes while r still exists, so the claim must end with the connection, not
    // with the object.
    c->Close();
    EXPECT_NO_THROW((RevendicareLucrare{*b, Lucrare::ImportAnexa2, ocupat}));
    r.reset();
}
