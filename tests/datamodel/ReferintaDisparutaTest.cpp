/*
 * Checks that a save refused because the row it refers to has vanished is explained in Romanian.
 * The first test reads every foreign key from the system tables and asks CeADisparut for its text.
 * The second goes the whole way: workstation A stores a person, B deletes it, and A then tries to
 * insert an hours row and a case file with the old id. Both inserts must end in
 * ReferintaDisparutaError with the text of their own key, and leave no row behind.
 */
#include "BazaTest.h"

#include "datamodel/CeFolosesteRandul.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/TabeleMunca.h"
#include "datamodel/TabelePersoane.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;

// Every foreign key of the schema is known with the table it refers to: a key added without it would tell
// the clerk a general text in place of what vanished.
TEST(ReferintaDisparuta, EveryForeignKeyNamesWhatVanished)
{
    testsupport::TempDatabase tmp;
    testdate::CopiazaSablonul(tmp);
    db::Transaction tr(tmp.Db());
    tr.StartTransaction();
    db::Query q(tmp.Db(), tr);
    // RC is the foreign key itself and U the unique or primary key it points to, reached through
    // R, so the third column is the table referred to. TRIM removes the padding of the system name
    // columns, which would otherwise end up in the key passed to CeADisparut.
    q.SetSQL("SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(RC.RDB$RELATION_NAME), TRIM(U.RDB$RELATION_NAME) "
             "FROM RDB$RELATION_CONSTRAINTS RC "
             "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
             "JOIN RDB$RELATION_CONSTRAINTS U ON U.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
             "WHERE RC.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'");
    q.Open();
    int chei = 0;
    for (; !q.Eof(); q.Next(), ++chei) {
        const QString cheie = q.Fields(0).AsString(), tabela = q.Fields(1).AsString(),
                      referita = q.Fields(2).AsString();
        const QString text = CeADisparut(cheie, tabela);
        SCOPED_TRACE((cheie + " -> " + referita).toStdString());
        // An unknown key gives an empty text, as the last check shows, so a key without its words
        // fails here.
        EXPECT_TRUE(text.endsWith(" intre timp de pe alt calculator. Nu s-a salvat nimic.")) << text.toStdString();
        if (referita == "PERSOANE")
            EXPECT_TRUE(text.startsWith("Persoana")) << text.toStdString();
        if (referita == "DOSARE")
            EXPECT_TRUE(text.startsWith("Dosarul")) << text.toStdString();
    }
    q.Close();
    tr.Rollback();
    // Without a lower bound, a query that returned no keys would let the loop pass with nothing
    // checked.
    EXPECT_GT(chei, 100);
    EXPECT_EQ(CeADisparut("FK_NOUA_1", "NOUA"), QString());
}

// A row written for a person another workstation deleted meanwhile: the engine's foreign key is told as
// that person gone, in Romanian, nothing written; the hours row names the person, the case file its holder.
TEST(ReferintaDisparuta, ARowForAPersonDeletedElsewhereIsToldAsThePersonGone)
{
    testsupport::TempDatabase tmp;
    testdate::PregatesteBazaReala(tmp);
    testdate::Statie A(tmp, "ana"), B(tmp, "bogdan");
    // The activity must exist, so that the person is the only reference missing when the hours row
    // is inserted.
    A.Exec("INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
           "VALUES (31, 'Curatenie', 'ana', 'PC')");
    A.Activeaza();
    int id = 0;
    {
        TListaPERSOANE persoane(true);
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = "Pop";
        p->PRENUME = "Ion";
        p->CNP = "1800101000013";
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        id = persoane.FaInsert(p, *GlobalQ);
        GlobalTR->Commit();
    }
    B.Sterge("PERSOANE", QStringLiteral("DELETE FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id));
    A.Activeaza();

    // Runs one save and returns the message of its refusal. The try covers the commit as well as
    // the insert. Another kind of exception is not caught and fails the test, while a save that
    // goes through records a failure and returns an empty text. ADD_FAILURE is used because FAIL
    // cannot stand in a lambda that returns a value.
    const auto scrie = [&](const std::function<void(db::Query &)> &f) -> QString {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        try {
            f(*GlobalQ);
            GlobalTR->Commit();
        } catch (const db::ReferintaDisparutaError &e) {
            EXPECT_FALSE(e.Message().contains("FOREIGN KEY")) << e.Message().toStdString();
            return e.Message();
        }
        ADD_FAILURE() << "no refusal";
        return QString();
    };
    TListaISTORIC_ORE_MUNCITE ore(true);
    EXPECT_EQ(scrie([&](db::Query &q) {
                  auto r = std::make_shared<TISTORIC_ORE_MUNCITE>();
                  r->InitializarePozitieNoua();
                  r->ID_PERSOANA = id;
                  r->ID_ACTIVITATE = 31;
                  r->DATA = TDateTime::EncodeDate(2025, 3, 4);
                  r->NR_ORE = 4;
                  ore.FaInsert(r, q);
              }),
              "Persoana a fost stearsa intre timp de pe alt calculator. Nu s-a salvat nimic.");
    // The same missing person through another key: the text now speaks of the holder of the case
    // file, so it depends on the key and not only on the table referred to.
    TListaDOSARE dosare(true);
    EXPECT_EQ(scrie([&](db::Query &q) {
                  auto r = std::make_shared<TDOSARE>();
                  r->InitializarePozitieNoua();
                  r->ID_PERSOANA = id;
                  r->NR_DOSAR = 12;
                  r->DATA_DOSAR = TDateTime::EncodeDate(2025, 3, 4);
                  r->TIP_DOSAR = 7;
                  dosare.FaInsert(r, q);
              }),
              "Persoana titulara a dosarului a fost stearsa intre timp de pe alt calculator. Nu s-a salvat nimic.");
    // One arg call fills both %1 places, and the sum is 0 only if neither table kept a row.
    EXPECT_EQ(A.Int64(QStringLiteral("SELECT (SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE WHERE ID_PERSOANA = %1) + "
                                     "(SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1) FROM RDB$DATABASE")
                          .arg(id)),
              0);
}
