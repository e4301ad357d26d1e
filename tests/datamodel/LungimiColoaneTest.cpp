/*
 * Checks that column lengths are read from the database catalogue once per attachment and then
 * served from memory. Two workstations on separate copies of the template database are switched
 * back and forth, while the statement counter of the first shows when a lookup reaches the server.
 */
#include "BazaTest.h"

#include "datamodel/LungimiColoane.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

// The first box of a session asks the catalogue once, for every table; the boxes after it, of any table, ask
// nothing. Each attachment has its own lengths: a second workstation on another database sees that database's.
TEST(LungimiColoane, OneStatementPerAttachmentThenEveryTableFromMemory)
{
    testsupport::TempDatabase ta, tb;
    testdate::CopiazaSablonul(ta);
    testdate::CopiazaSablonul(tb);
    testdate::Statie B(tb);
    B.Exec(QStringLiteral("CREATE TABLE PROBA_LUNGIMI (TEXT_SCURT VARCHAR(7), SUMA NUMERIC(9, 2))"));
    testdate::Statie A(ta);

    // Bound to A's database for the whole test, so statements run by B do not enter the count.
    db::Database &baza = A.DM->DB;
    const auto instructiuni = [&] { return baza.StatementCount(); };
    const uint64_t inainteReper = instructiuni();
    // Measures how much one plain query adds to the counter, so the test does not assume that it
    // is exactly 1.
    A.Int64(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE"));
    const uint64_t oInstructiune = instructiuni() - inainteReper;

    const uint64_t inainte = instructiuni();
    EXPECT_EQ(LungimiColoane::Lungime(QStringLiteral("CERERI_DOSAR"), QStringLiteral("NR_CERERE")), 24);
    EXPECT_EQ(instructiuni() - inainte, oInstructiune);

    struct Caz
    {
        const char *tabela, *coloana;
        int lungime;
    };
    // A NUMERIC's length is its precision less its scale: 15 - 2 = 13 and 18 - 4 = 14. An unknown
    // table or column gives 0.
    const Caz cazuri[] = {
        {"CERERI_DOSAR", "ID_CERERE", 9},                         // INTEGER
        {"CONFIGURARE", "SALARIUL_MINIM", 13},                    // NUMERIC(15,2)
        {"LISTA_FISE_CALCUL_DOSAR", "NR_ORE_MUNCA_CALCULAT", 14},  // NUMERIC(18,4)
        {"PERSOANE", "NUME", int(A.Int64(QStringLiteral(
                                 "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                                 "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'PERSOANE' "
                                 "AND RF.RDB$FIELD_NAME = 'NUME'")))},
        {"CERERI_DOSAR", "NU_EXISTA", 0},
        {"NU_EXISTA", "NR_CERERE", 0},
        {"PROBA_LUNGIMI", "TEXT_SCURT", 0},   // another database's table
    };
    // Taken after the table above is built, because the expected length of PERSOANE.NUME comes
    // from a query of its own.
    const uint64_t dupa = instructiuni();
    for (const Caz &c : cazuri)
        EXPECT_EQ(LungimiColoane::Lungime(QLatin1String(c.tabela), QLatin1String(c.coloana)), c.lungime)
            << c.tabela << '.' << c.coloana;
    EXPECT_EQ(instructiuni(), dupa) << "asked the catalogue again";

    B.Activeaza();
    // Lungime takes no database, so the answer follows the workstation made active: VARCHAR(7)
    // gives 7, and NUMERIC(9, 2) gives 9 - 2 = 7.
    EXPECT_EQ(LungimiColoane::Lungime(QStringLiteral("PROBA_LUNGIMI"), QStringLiteral("TEXT_SCURT")), 7);
    EXPECT_EQ(LungimiColoane::Lungime(QStringLiteral("PROBA_LUNGIMI"), QStringLiteral("SUMA")), 7);
    A.Activeaza();
    EXPECT_EQ(LungimiColoane::Lungime(QStringLiteral("CERERI_DOSAR"), QStringLiteral("NR_CERERE")), 24);
    // A's lengths outlive the switch to B and back, with no new statement.
    EXPECT_EQ(instructiuni(), dupa);
}
