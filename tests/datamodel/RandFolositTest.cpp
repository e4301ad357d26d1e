#include "BazaTest.h"

#include "datamodel/CeFolosesteRandul.h"

#include <gtest/gtest.h>

// Every key of the schema that refuses a delete (the others cascade or clear) is told in a clerk's
// words: a key added without its words would show the clerk a table's name.
TEST(RandFolosit, EveryKeyThatRefusesADeleteHasItsWords)
{
    testsupport::TempDatabase tmp;
    testdate::CopiazaSablonul(tmp);
    db::Transaction tr(tmp.Db());
    tr.StartTransaction();
    db::Query q(tmp.Db(), tr);
    q.SetSQL("SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(RC.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
             "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
             "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND TRIM(R.RDB$DELETE_RULE) NOT IN ('CASCADE', 'SET NULL')");
    q.Open();
    int chei = 0;
    for (; !q.Eof(); q.Next(), ++chei) {
        const QString cheie = q.Fields(0).AsString(), tabela = q.Fields(1).AsString();
        const QString text = UStructuriDate::CeFolosesteRandul(cheie, tabela);
        EXPECT_FALSE(text.contains(tabela)) << cheie.toStdString() << ": " << text.toStdString();
    }
    q.Close();
    tr.Rollback();
    EXPECT_GT(chei, 10);
    EXPECT_EQ(UStructuriDate::CeFolosesteRandul("FK_NOUA_1", "NOUA"), "tabela NOUA");
}
