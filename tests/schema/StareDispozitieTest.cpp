#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

// The decision texts are copied into the history and the monthly situations by
// triggers: a column narrower than the longest text makes that decision unsaveable.
TEST(StareDispozitie, EveryStateColumnHoldsTheLongestDecisionText)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    db::Transaction tr(tmp.Db());
    tr.StartTransaction();
    db::Query q(tmp.Db(), tr);
    q.SetSQL("select trim(rf.rdb$relation_name) as tabela, f.rdb$character_length as lungime "
             "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
             "where rf.rdb$field_name = 'STARE'");
    const int longest = QString("REPUNERE IN PLATA SI MODIFICARE").size();
    int tables = 0;
    for (q.Open(); !q.Eof(); q.Next(), ++tables)
        EXPECT_GE(q.FieldByName("LUNGIME").AsInteger(), longest) << q.FieldByName("TABELA").AsString().toStdString();
    EXPECT_EQ(tables, 3);
    tr.Commit();
}
