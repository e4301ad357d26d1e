// The working-month dialog proposes the month the decisions are due for: the one after the last closed.
#include "app/USelectieLunaDeLucru.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/Transaction.h"
#include "tests/datamodel/BazaTest.h"

#include <QComboBox>
#include <QDate>
#include <gtest/gtest.h>

namespace {

class SelectieLunaDeLucru : public ::testing::Test
{
protected:
    // The fixture makes the database ready, then activates the station, and only then builds the
    // cache, between the start and the commit of a GlobalTR transaction.
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp);
        A->Activeaza();
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
    }
    void TearDown() override { ElibereazaCache(); }

    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

TEST_F(SelectieLunaDeLucru, ProposesTheMonthAfterTheLastClosedOne)
{
    {
        // The inner scope destroys this dialog before the first closed month is inserted. Combo
        // index and month number are equal, so January is 1 and position 0 is not a month.
        TSelectieLunaDeLucru d;
        EXPECT_EQ(d.RzComboBox1->currentIndex(), QDate::currentDate().month()) << "none closed: today's month";
    }
    const struct
    {
        // luna is year times 100 plus month: 202411 gives 12, while 202412 wraps round to 1. Rows
        // pile up in the table, so the cases must stay in rising order for each to be the last
        // closed month.
        int luna, propusa;
    } cazuri[] = {{202402, 3}, {202411, 12}, {202412, 1}};
    int id = 100;
    for (const auto &c : cazuri) {
        A->Exec(QStringLiteral("INSERT INTO LUNI_INCHISE (ID_LUNA_INCHISA, LUNA, UTILIZATOR, CALCULATOR) "
                               "VALUES (%1, %2, 'ana', 'PC')")
                    .arg(++id)
                    .arg(c.luna));
        TSelectieLunaDeLucru d;
        EXPECT_EQ(d.RzComboBox1->currentIndex(), c.propusa) << c.luna;
    }
}

} // namespace
