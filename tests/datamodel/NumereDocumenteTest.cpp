#include "datamodel/NumereDosar.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class NumereDocumente : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CopyTemplate();
        tr.StartTransaction();
    }
    void TearDown() override
    {
        if (tr.Active())
            tr.Rollback();
    }
    testsupport::TempDatabase tmp;
    db::Transaction tr{tmp.Db()};
    db::Query q{tmp.Db(), tr};
};

} // namespace

// The index the server looks numbers up by and the reading the savers make of a typed text agree, or a
// stored number would be missed and given twice.
TEST_F(NumereDocumente, TheServerReadsATextAsTheSaversDo)
{
    const char *texte[] = {"301", "0308", "Nr. 308", "4576/2020", "1234/15.01.2025", "", "fara cifre", " 12 ",
                           "1234567890123456789012", "3/08"};
    q.SetSQL(QStringLiteral("select numar_semnificativ(cast(:t as varchar(24))) from rdb$database"));
    for (const char *t : texte) {
        SCOPED_TRACE(t);
        q.ParamByName(QStringLiteral("t")).SetAsString(QLatin1String(t));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInt64(), NumarDocumentSemnificativ(QLatin1String(t)));
        q.Close();
    }
}

// The giver passes the numbers a save holds and keeps going past 2,147,483,647, where a database of an
// older run may have left it.
TEST_F(NumereDocumente, TheFreeNumbersPassTheReservedOnesAndTheIntegerRange)
{
    q.SetSQL(QStringLiteral("SET GENERATOR G_NR_DOCUMENT TO 2147483646"));
    q.ExecSQL();
    EXPECT_EQ(NumereDocumenteLibere(q, 3, {2147483648, 2147483650}),
              (std::vector<int64_t>{2147483647, 2147483649, 2147483651}));
    EXPECT_TRUE(NumereDocumenteLibere(q, 0).empty());
    EXPECT_FALSE(NumarDocumentStocat(q, 2147483652));
}
