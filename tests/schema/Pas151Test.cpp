/*
 * Checks the change counters that writes draw from g_hash into fc_hash, and the register
 * hash_in_lucru that lists transactions still writing. The first test takes a snapshot at 149,
 * upgrades to the current version, compares, and then writes again to see how the counters move.
 * The second uses two connections, because what matters is what a reader sees while another
 * connection's transaction is still open.
 */
#include "BazaLaVersiune.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;
using namespace testschema;

// Rows, their counters, the HASH row and the deletion records of a database at 149 all stay;
// afterwards a write draws a larger counter and leaves the HASH row alone.
TEST(Pas151, ADatabaseAt149UpgradesKeepingEveryRowAndCounter)
{
    testsupport::TempDatabase tmp;
    auto d = BazaLa(tmp, 149);
    ASSERT_EQ(Valoare(*d, "select db_ver from configurare"), "149");
    // Stored before the address rows, so that the writes made at version 149 find a HASH row to
    // work on.
    ExecCommitted(*d, "insert into hash (persoane, strazi, localitati) values (0, 0, 0)");
    ExecCommitted(*d, "insert into localitati (id_localitate, denumire, utilizator, calculator) values (1, 'Deva', 'ion', 'pc')");
    for (int i = 1; i <= 3; ++i)
        ExecCommitted(*d, QStringLiteral("insert into strazi (id_strada, id_localitate, denumire, utilizator, calculator) "
                                         "values (%1, 1, 'S%1', 'ion', 'pc')").arg(i));
    // The street is marked and then deleted in two separate commits; the ASSERT further down
    // confirms that exactly one deletion record results.
    ExecCommitted(*d, "update strazi set utilizator = 'DELETE ion', calculator = 'pc' where id_strada = 3");
    ExecCommitted(*d, "delete from strazi where id_strada = 3");

    // The list is fixed before the upgrade, unlike a query repeated on each call, so tables the
    // later steps add do not count as differences.
    const QStringList tabele = Randuri(*d, "select trim(rdb$relation_name) from rdb$relations "
                                           "where coalesce(rdb$system_flag, 0) = 0 order by 1");
    auto continut = [&] {
        QStringList out;
        for (const QString &t : tabele)
            out << t + u' ' + Valoare(*d, QStringLiteral("select count(*) from %1").arg(t));
        out << Randuri(*d, "select id_strada, fc_hash from strazi order by 1") << Randuri(*d, "select strazi, localitati, persoane from hash")   // the version writes move CONFIGURARE
            << Randuri(*d, "select * from hash_deleted order by fc_hash");
        return out;
    };
    const QStringList inainte = continut();
    // Without a deletion record the comparison of hash_deleted would pass while proving nothing.
    ASSERT_EQ(Valoare(*d, "select count(*) from hash_deleted"), "1");
    // Read with step 0, so the generator stays put; counters drawn after the upgrade have to
    // exceed this value.
    const int64_t maxInainte = Valoare(*d, "select gen_id(g_hash, 0) from rdb$database").toLongLong();

    Actualizeaza(*d);
    EXPECT_EQ(Valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
    const QStringList dupa = continut();
    QStringList diferite;
    // value(i) gives an empty string past the end, so lists of different lengths can still be
    // compared. One extra row shifts all that follow, which makes the first difference listed the
    // telling one.
    for (int i = 0; i < std::max(dupa.size(), inainte.size()); ++i)
        if (dupa.value(i) != inainte.value(i))
            diferite << inainte.value(i) + QStringLiteral(" -> ") + dupa.value(i);
    EXPECT_TRUE(diferite.isEmpty()) << diferite.join(u'\n').toStdString();
    EXPECT_EQ(Valoare(*d, "select count(*) from rdb$triggers where rdb$trigger_source containing 'update hash'"), "0")
        << "no trigger writes the HASH row any more";

    const QString hashInainte = Valoare(*d, "select strazi from hash");
    ExecCommitted(*d, "insert into strazi (id_strada, id_localitate, denumire, utilizator, calculator) "
                      "values (4, 1, 'S4', 'ion', 'pc')");
    // Must stay after the insert and in its own commit: the checks expect maxInainte < counter of
    // street 4 < counter of street 1, so an update draws a new counter just as an insert does.
    ExecCommitted(*d, "update strazi set denumire = 'S1 nou' where id_strada = 1");
    EXPECT_GT(Valoare(*d, "select fc_hash from strazi where id_strada = 4").toLongLong(), maxInainte);
    EXPECT_GT(Valoare(*d, "select fc_hash from strazi where id_strada = 1").toLongLong(),
              Valoare(*d, "select fc_hash from strazi where id_strada = 4").toLongLong());
    EXPECT_EQ(Valoare(*d, "select strazi from hash"), hashInainte);
    EXPECT_EQ(Valoare(*d, "select count(*) from hash_in_lucru"), "0") << "a committed writer leaves the register";
    d->Close();
}

// The register holds a writing transaction from its first counter to its end, whichever end.
TEST(Pas151, TheRegisterHoldsAnOpenWriterUntilItsCommitOrRollback)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    auto scriitor = tmp.Attach();
    auto cititor = tmp.Attach();
    // The streets below refer to this locality. It is committed on its own, so its writer has left
    // the register before the loop starts.
    ExecCommitted(*scriitor, "insert into localitati (id_localitate, denumire, utilizator, calculator) values (1, 'Deva', 'ion', 'pc')");
    for (bool confirma : {true, false}) {
        db::Transaction tr(*scriitor);
        tr.StartTransaction();
        db::Query q(*scriitor, tr);
        // Generators stand outside transactions, so this is the value just before the first
        // counter tr draws, the one hash_start has to record.
        q.SetSQL("select gen_id(g_hash, 0) from rdb$database");
        q.Open();
        const int64_t inainte = q.Fields(0).AsInt64();
        q.Close();
        // Two writes, to show that the second neither adds a register row nor moves hash_start,
        // although the generator has advanced.
        for (int i = 0; i < 2; ++i) {
            // The key comes from a generator because the first pass commits its streets; fixed ids
            // would collide in the second.
            q.SetSQL(QStringLiteral("insert into strazi (id_strada, id_localitate, denumire, utilizator, calculator) "
                                    "values (gen_id(g_id_strada, 1), 1, 'S', 'ion', 'pc')"));
            q.ExecSQL();
        }
        // Firebird never shows another transaction's uncommitted rows, so a register entry visible
        // here cannot be waiting for tr to commit.
        EXPECT_EQ(Randuri(*cititor, "select hash_start from hash_in_lucru"), QStringList{QString::number(inainte)})
            << "one row per transaction, seen at once by another connection";
        if (confirma)
            tr.Commit();
        else
            tr.Rollback();
        // Checked after both endings: a rolled back writer must not remain listed as still
        // working.
        EXPECT_EQ(Valoare(*cititor, "select count(*) from hash_in_lucru"), "0") << confirma;
    }
}
