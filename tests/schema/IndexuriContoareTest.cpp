#include "schema/IndexuriContoare.h"
#include "tests/support/TempDatabase.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using testsupport::ExecCommitted;
using testsupport::Scalar;

namespace {

const char *kFaraIndex =
    "select count(*) from rdb$relation_fields rf join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
    "where rf.rdb$field_name = 'FC_HASH' and coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null "
    "and rf.rdb$relation_name <> 'HASH_DELETED' and not exists (select 1 from rdb$indices i "
    "join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
    "where i.rdb$relation_name = rf.rdb$relation_name and coalesce(i.rdb$index_type, 0) = 0 "
    "and s.rdb$field_position = 0 and s.rdb$field_name = 'FC_HASH')";

} // namespace

// Every counted table leaves the upgrade with its counter indexed; a second run adds nothing.
TEST(IndexuriContoare, EveryCountedTableGetsOneAndOnlyOnce)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    db::Database &d = tmp.Db();
    EXPECT_EQ(Scalar(d, kFaraIndex), 0);
    // one ascending for the refresh's range, one descending for the largest counter
    EXPECT_EQ(Scalar(d, "select count(*) from rdb$indices where rdb$relation_name = 'HASH_DELETED'"), 2);

    db::Transaction tr(d);
    db::Query q(d, tr);
    EXPECT_EQ(schema::AsiguraIndexuriContoare(tr, q), 0);

    ExecCommitted(d, "drop index FCH_PERSOANE");
    ExecCommitted(d, "drop index FCH_PERSOANE_H");
    ExecCommitted(d, "create index FCH_PERSOANE on persoane_b (id_persoana)");   // the usual name is taken
    EXPECT_EQ(schema::AsiguraIndexuriContoare(tr, q), 2);
    EXPECT_EQ(Scalar(d, kFaraIndex), 0);
}

// Another workstation reading a table while the index is missing neither stops the start
// nor makes it wait long: what cannot be made now is made at a later start.
TEST(IndexuriContoare, ATableInUseElsewhereDoesNotStopTheStart)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    db::Database &d = tmp.Db();
    ExecCommitted(d, "drop index FCH_PERSOANE");

    auto altul = tmp.Attach();
    db::Transaction trAltul(*altul);
    trAltul.StartTransaction();
    db::Query citire(*altul, trAltul);
    citire.SetSQL("select id_persoana from persoane where fc_hash > 0");
    citire.Open();

    db::Transaction tr(d);
    db::Query q(d, tr);
    QElapsedTimer t;
    t.start();
    const int create = schema::AsiguraIndexuriContoare(tr, q);
    EXPECT_LT(t.elapsed(), 5000);
    citire.Close();
    trAltul.Commit();
    EXPECT_EQ(create + schema::AsiguraIndexuriContoare(tr, q), 1);
    EXPECT_EQ(Scalar(d, kFaraIndex), 0);
}
