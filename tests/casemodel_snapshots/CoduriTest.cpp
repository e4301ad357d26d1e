// The run-once back-fills of the filed copies, 086 (applications) and 088 (social inquiries).
#include "FixturaCopii.h"

#include "casemodel/snapshots/CoduriCopiiDepuse.h"
#include "platform/db/Error.h"
#include "schema/migrations/Migrari.h"

namespace testcopii {
namespace {

// The GUID is what RULARE_INITIALIZARI records for a code that has run; the tests delete or count
// that row by it.
const QString Guid086 = QStringLiteral("{05393B84-33FF-418A-9864-DE32C8346085}");
const QString Guid088 = QStringLiteral("{5C842658-E721-4CE1-B8BE-4DE4876DDEB6}");

// A test removes the GUID with uitaCodul(), because the template database already has code 86
// recorded, then starts the code with ruleaza() and checks the copies, the notes and whether the
// GUID came back. The two hooks let a test observe or interrupt the run around each item.
class CopiiCoduri : public FixturaCopii
{
protected:
    void TearDown() override
    {
        // The hooks outlive the test body, while their lambdas refer to its local variables, so
        // they are cleared before another test can call them. The notes also last beyond one run
        // and would be counted by the next test.
        DupaCopiaDepusa = nullptr;
        InainteDeCopiaDepusa = nullptr;
        schema::GolesteNotaMigrari();
        FixturaCopii::TearDown();
    }

    // The code as the start-up runs it: its own transaction, its GUID recorded once it ends.
    void ruleaza(int numar)
    {
        // at() throws for a number that is not registered, so a wrong number fails the test
        // instead of running nothing.
        const schema::DefinitieCod &cod = CodurileGenericeCuCopiiDepuse().Toate().at(numar);
        // A transaction still open is dropped together with its uncommitted work, because the code
        // runs in its own.
        if (A->DM->TR.Active())
            A->DM->TR.Rollback();
        schema::RuleazaCod(cod, A->DM->Q, A->DM->Q1, A->DM->Q2, A->DM->TR);
    }

    void uitaCodul(const QString &guid)
    {
        A->Exec(QStringLiteral("DELETE FROM RULARE_INITIALIZARI WHERE GUID = '%1'").arg(guid));
    }

    bool aRulat(const QString &guid)
    {
        // Exactly one row is required, so a GUID recorded twice would also count as not run.
        return numar(QStringLiteral("SELECT COUNT(*) FROM RULARE_INITIALIZARI WHERE GUID = '%1'").arg(guid)) == 1;
    }
};

TEST_F(CopiiCoduri, TheApplicationBackFillRunsBeforeItsCorrectionsAndCopiesEachApplicationOnce)
{
    const auto &ordine = CodurileGenericeCuCopiiDepuse().Toate();
    // Stops the test here if either code is missing, since find() and at() below rely on both.
    ASSERT_TRUE(ordine.count(86) && ordine.count(88));
    // Compares positions in the container and not the numbers themselves.
    EXPECT_LT(std::distance(ordine.begin(), ordine.find(86)), std::distance(ordine.begin(), ordine.find(90)));
    EXPECT_EQ(ordine.at(86).Guid, Guid086);
    EXPECT_EQ(ordine.at(88).Guid, Guid088);
    EXPECT_TRUE(aRulat(Guid086)) << "the template ran it";

    // Three applications for three outcomes: the first gets a new copy with two children, the
    // second already has one, and the third belongs to a case file whose kind cannot be copied.
    const auto [p1, c1] = cerereSalvata(tdVMG, QStringLiteral("2"), 2, 0);
    const auto [p2, c2] = cerereSalvata(tdAjutorIncalzire);
    const auto [p3, rea] = cerereSalvata(tdAjutorIncalzire);
    // an application that already has its copy keeps the one it has
    TBKCerere_BK existenta;
    existenta.Initializare(-2);
    existenta.TITULAR_NUME = QStringLiteral("Depusa");
    // The copy c2 = c2 is needed because C++17 does not let a lambda capture a structured binding
    // directly.
    inTranzactie([&, c2 = c2] { existenta.Save(*GlobalQ, c2, 2, false); });
    // a case file of a kind no copy knows: that application alone is left without one
    A->Exec(QStringLiteral("UPDATE DOSARE SET TIP_DOSAR = 99 WHERE ID_PERSOANA = %1").arg(p3));
    uitaCodul(Guid086);

    ruleaza(86);
    EXPECT_TRUE(aRulat(Guid086));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(c1)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(c2)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1 AND TITULAR_NUME = 'Depusa'").arg(c2)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(rea)), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE_COPII x JOIN BK_CERERE b ON b.ID_BK_CERERE = "
                                   "x.ID_BK_CERERE WHERE b.ID_CERERE = %1").arg(c1)),
              2);
    // Just one note is expected, for the third application. Only its beginning is compared, so
    // text may follow the message.
    const QStringList nota = schema::NotaMigrari();
    ASSERT_EQ(nota.size(), 1);
    EXPECT_TRUE(nota[0].startsWith(QStringLiteral("Cererea cu id-ul %1 (persoana %2) a ramas fara copie depusa: "
                                                  "Nu stiu gestiona un dosar de tipul: 99").arg(rea).arg(p3)))
        << nota[0].toStdString();
    // Two in total: the new copy of the first application and the one the second already had.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE IN (SELECT ID_CERERE FROM CERERI_DOSAR)")),
              2);
}

TEST_F(CopiiCoduri, TheBackFillPreparesItsStatementsOncePerRunNotOncePerItem)
{
    std::vector<std::pair<int, int>> anchete;
    for (int i = 0; i < 4; ++i) {
        const auto [persoana, cerere] = cerereSalvata(tdVMG);
        anchete.emplace_back(persoana, anchetaSalvata(persoana, tdVMG));
    }
    db::Database &bd = A->DM->DB;
    // one inquiry of the same shape copied alone: its prepares and its executes
    uint64_t singura = 0;
    // Only the difference between two readings is kept, so statements run earlier on the same
    // connection do not count.
    inTranzactie([&] {
        const uint64_t inainte = bd.StatementCount();
        TBKAnchetaSociala_BK a(-2);
        a.Load_OneTime(A->DM->Q1, A->DM->Q2, anchete[0].first, anchete[0].second);
        a.Save(A->DM->Q1, anchete[0].second, true);
        singura = bd.StatementCount() - inainte;
    });
    // Removes the copy just measured so that the run has all four inquiries to do.
    A->Exec(QStringLiteral("DELETE FROM BK_ANCHETA"));

    uitaCodul(Guid088);
    std::vector<uint64_t> dupa;
    // Notes the running total after each copy. The difference between neighbours is the cost of
    // one item; the first item's cost is left out because it includes the preparing.
    DupaCopiaDepusa = [&](int) { dupa.push_back(bd.StatementCount()); };
    ruleaza(88);
    // Guards the indexes used below. With four items the loop compares the third and the fourth
    // with the second.
    ASSERT_EQ(dupa.size(), anchete.size());
    for (size_t i = 2; i < dupa.size(); ++i)
        EXPECT_EQ(dupa[i] - dupa[i - 1], dupa[1] - dupa[0]) << i;
    // later items only execute (and set their savepoint): under a copy that prepares everything
    EXPECT_LT(dupa[1] - dupa[0], singura);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_ANCHETA")), 4);
}

// A run cut off keeps nothing (one commit at the end): the next does every item, once.
TEST_F(CopiiCoduri, TheInquiryBackFillCutAfterThreeCopiesLeavesNothingAndTheNextRunCopiesEachOnceSkippingAPersonGone)
{
    std::vector<int> anchete;
    for (int i = 0; i < 5; ++i) {
        const auto [persoana, cerere] = cerereSalvata(tdVMG);
        anchete.push_back(anchetaSalvata(persoana, tdVMG));
    }
    // an inquiry whose person is gone (a database from before the constraint) is walked past, neither copied nor noted
    A->Exec(QStringLiteral("ALTER TABLE ANCHETE_SOCIALE_DOSAR DROP CONSTRAINT FK_ANCHETE_SOCIALE_DOSAR_1"));
    // Clones the first inquiry under a new id with a person id that does not exist, which is
    // possible only once the constraint is dropped.
    A->Exec(QStringLiteral("INSERT INTO ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA, ID_PERSOANA, ID_DOSAR, DATA_ANCHETA, "
                           "NR_DOCUMENT, ID_CERERE, INFO_I, INFO_J, INFO_K, INFO_L, SE_APROBA, VERSIUNE, UTILIZATOR, "
                           "CALCULATOR) SELECT GEN_ID(G_ID_ANCHETA_SOCIALA, 1), 987654, ID_DOSAR, DATA_ANCHETA, 'X', "
                           "ID_CERERE, '', '', '', '', 'D', 1, 'ana', 'PC' FROM ANCHETE_SOCIALE_DOSAR WHERE "
                           "ID_ANCHETA_SOCIALA = %1").arg(anchete[0]));
    uitaCodul(Guid088);
    int facute = 0;
    // Throws after the third copy is written, so there is work in progress to be lost. The
    // exception is not a database error and must come out of ruleaza().
    DupaCopiaDepusa = [&](int) {
        if (++facute == 3)
            throw std::runtime_error("taiat");
    };
    EXPECT_THROW(ruleaza(88), std::runtime_error);
    EXPECT_FALSE(aRulat(Guid088));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_ANCHETA")), 0);
    // The interrupted run must leave UAC null, as a finished one would have to.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE UAC IS NULL")), 1) << "the audit trail stays on";

    DupaCopiaDepusa = nullptr;
    ruleaza(88);
    EXPECT_TRUE(aRulat(Guid088));
    for (int id : anchete)
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_ANCHETA WHERE ID_ANCHETA = %1").arg(id)), 1) << id;
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_ANCHETA")), 5) << "the orphan inquiry has no copy";
    EXPECT_TRUE(schema::NotaMigrari().isEmpty());
}

TEST_F(CopiiCoduri, AnUnknownCompositionCodeIsCopiedAndALockedItemWaitsForTheNextStart)
{
    const auto [p1, c1] = cerereSalvata(tdVMG, QStringLiteral("2"), 1, 0);
    const auto [p2, c2] = cerereSalvata(tdAjutorIncalzire);
    // Written straight into the table, so that the back-fill meets a code other than the ones the
    // model is given in these tests.
    A->Exec(QStringLiteral("UPDATE PERSOANE_D SET D_TITULARUL_ESTE_SINGUR = '7' WHERE ID_PERSOANA = %1").arg(p1));
    uitaCodul(Guid086);
    A->Exec(QStringLiteral("DELETE FROM BK_CERERE"));

    // another workstation holds what the second copy writes, past the lock timeout, twice
    int blocari = 0;
    // Runs before each item and refuses the second application twice. The first run uses up both
    // refusals, in its attempt and its one retry; the second run then gets through.
    InainteDeCopiaDepusa = [&, c2 = c2](int id) {
        if (id == c2 && blocari < 2) {
            ++blocari;
            throw db::ConflictError(db::MesajConflict());
        }
    };
    ruleaza(86);
    EXPECT_FALSE(aRulat(Guid086)) << "an item held by a lock leaves the code for the next start";
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(c1)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(c2)), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_TOTAL_PERSOANE_ADULTE FROM BK_CERERE WHERE ID_CERERE = %1").arg(c1)), 2)
        << "an unknown code counts two adults";
    // A lock leaves no note, unlike an unknown kind of case file: the item is only postponed.
    EXPECT_TRUE(schema::NotaMigrari().isEmpty());

    EXPECT_EQ(blocari, 2) << "tried again once in the same run";
    ruleaza(86);
    EXPECT_TRUE(aRulat(Guid086));
    // Still one: the first run kept this copy although its GUID was not recorded, and the second
    // run passes over it.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(c1)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE WHERE ID_CERERE = %1").arg(c2)), 1);
}

} // namespace
} // namespace testcopii
