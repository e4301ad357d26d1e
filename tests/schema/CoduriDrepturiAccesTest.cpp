/*
 * Runs the two codes that hand out access rights, 129 and 130, on accounts made with chosen
 * sections, and compares each account's sections before and after. Both tests then take a right
 * away, add a new account and start the whole driver again, to show that a recorded code grants
 * nothing more.
 */
#include "CoduriCorectiiTest.h"

namespace {

class CoduriDrepturi : public CoduriCorectii
{
protected:
    // Rights are written with just the account and the section, so the AUTOMAT stamps checked
    // later can come only from the code.
    void utilizator(int id, std::initializer_list<int> sectiuni)
    {
        insereaza("UTILIZATORI", {{"ID_UTILIZATOR", QString::number(id)},
                                  {"NUME_UTILIZATOR", QStringLiteral("'u%1'").arg(id)}});
        for (int s : sectiuni)
            exec(QStringLiteral("insert into drepturi_acces (id_utilizator, id_sectiune) values (%1, %2)").arg(id).arg(s));
    }
    // The sections are sorted as numbers in SQL, so 7 comes before 26 whatever the order of
    // insertion.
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

    // Holding 25 is what brings 19, 20 and 22. Account 5 already has 19 and must end with one row
    // for it, not two.
    ruleaza(129);
    EXPECT_EQ(drepturi(4), QStringList({"19", "20", "22", "25"}));
    EXPECT_EQ(drepturi(5), QStringList({"19", "20", "22", "25", "26"}));
    EXPECT_EQ(drepturi(6), QStringList({"7", "26"}));
    EXPECT_TRUE(drepturi(7).isEmpty());
    // Section 25 was put in by the test and is left out; distinct folds the three granted rows
    // into one line if their stamps agree.
    EXPECT_EQ(coloana("select distinct utilizator || '/' || calculator from drepturi_acces where id_utilizator = 4 "
                      "and id_sectiune <> 25"),
              QStringList{"AUTOMAT/AUTOMAT"});

    // recorded: a later start grants nothing to an account the administrator has since restricted
    exec("delete from drepturi_acces where id_utilizator = 4 and id_sectiune = 20");
    utilizator(8, {25});
    // Unlike ruleaza, this call doesn't forget the GUID first, so it behaves as an ordinary later
    // start.
    schema::RuleazaCodurileGenerice(Q, Q2, Q3, TR);
    EXPECT_EQ(drepturi(4), QStringList({"19", "22", "25"}));
    EXPECT_EQ(drepturi(8), QStringList({"25"}));
}

// The other roads to a holder's save: the decisions' person file (9) and the configuration's persons import (26).
TEST_F(CoduriDrepturi, OtherRoadsToAHolderKeepAddingAndChangingOnce)
{
    struct Caz
    {
        int id;
        std::initializer_list<int> inainte;
        QStringList dupa;
        const char *de_ce;
    };
    // Code 130 grants 19 for section 9 or 26, but not to an account that also holds 25. Account 7,
    // with 9 and 25 and no 19, therefore stays as it is, and account 6, with both 9 and 26, gets a
    // single row.
    const Caz cazuri[] = {
        {4, {9}, {"9", "19"}, "the decisions alone"},
        {5, {26}, {"19", "26"}, "the configuration alone"},
        {6, {9, 26, 7}, {"7", "9", "19", "26"}, "both: one grant"},
        {7, {9, 25}, {"9", "25"}, "the persons window's 19 was taken away: it stays away"},
        {8, {25}, {"25"}, "the persons window alone"},
        {9, {9, 19}, {"9", "19"}, "already held"},
        {10, {7, 11, 13}, {"7", "11", "13"}, "no road to a holder's save"},
    };
    for (const Caz &c : cazuri)
        utilizator(c.id, c.inainte);

    ruleaza(130);
    for (const Caz &c : cazuri)
        EXPECT_EQ(drepturi(c.id), c.dupa) << c.de_ce;
    EXPECT_EQ(coloana("select utilizator || '/' || calculator from drepturi_acces where id_utilizator = 4 "
                      "and id_sectiune = 19"),
              QStringList{"AUTOMAT/AUTOMAT"});

    // recorded: a later start gives back nothing the administrator took away, nor grants a new account
    exec("delete from drepturi_acces where id_utilizator = 4 and id_sectiune = 19");
    // Section 9 would have earned this account 19 had it existed when the code ran.
    utilizator(11, {9});
    schema::RuleazaCodurileGenerice(Q, Q2, Q3, TR);
    EXPECT_EQ(drepturi(4), QStringList({"9"}));
    EXPECT_EQ(drepturi(11), QStringList({"9"}));
}
