#include "CoduriCorectiiTest.h"

namespace {

class CoduriDrepturi : public CoduriCorectii
{
protected:
    void utilizator(int id, std::initializer_list<int> sectiuni)
    {
        insereaza("UTILIZATORI", {{"ID_UTILIZATOR", QString::number(id)},
                                  {"NUME_UTILIZATOR", QStringLiteral("'u%1'").arg(id)}});
        for (int s : sectiuni)
            exec(QStringLiteral("insert into drepturi_acces (id_utilizator, id_sectiune) values (%1, %2)").arg(id).arg(s));
    }
    QStringList drepturi(int id)
    {
        return coloana(QStringLiteral("select id_sectiune from drepturi_acces where id_utilizator = %1 "
                                      "order by id_sectiune").arg(id));
    }
};

} // namespace

TEST_F(CoduriDrepturi, HoldersOfThePersonsWindowGetAddDeleteAndExportOnce)
{
    utilizator(4, {25});
    utilizator(5, {19, 25, 26});   // already holds one of the three
    utilizator(6, {7, 26});        // no persons window: gains nothing
    utilizator(7, {});

    ruleaza(129);
    EXPECT_EQ(drepturi(4), QStringList({"19", "20", "22", "25"}));
    EXPECT_EQ(drepturi(5), QStringList({"19", "20", "22", "25", "26"}));
    EXPECT_EQ(drepturi(6), QStringList({"7", "26"}));
    EXPECT_TRUE(drepturi(7).isEmpty());
    EXPECT_EQ(coloana("select distinct utilizator || '/' || calculator from drepturi_acces where id_utilizator = 4 "
                      "and id_sectiune <> 25"),
              QStringList{"AUTOMAT/AUTOMAT"});

    // recorded: a later start grants nothing to an account the administrator has since restricted
    exec("delete from drepturi_acces where id_utilizator = 4 and id_sectiune = 20");
    utilizator(8, {25});
    schema::RuleazaCodurileGenerice(Q, Q2, Q3, TR);
    EXPECT_EQ(drepturi(4), QStringList({"19", "22", "25"}));
    EXPECT_EQ(drepturi(8), QStringList({"25"}));
}
