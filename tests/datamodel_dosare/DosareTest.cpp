/*
 * Checks the case-file list: the number it suggests, its duplicate test, what a write leaves in
 * the table and in the cached object, and how it follows rows changed by another station or by a
 * cascade. The database tests add their case files through the list or, for station B, by raw SQL.
 * The last two tests need no database; they pin down the known kinds and the stages that decisions
 * lead to.
 */
#include "Ajutor.h"

#include "datamodel/Eroare.h"

using namespace testdosare;

namespace {

class ListaDosare : public BazaCuDosare
{
protected:
    // Each call is a write of its own; the key returned by FaInsert leaves the lambda through id.
    int adauga(TListaCuDosare &g, int persoana, int nr, int tip)
    {
        int id = 0;
        scrie([&](db::Query &q) { id = g.ListaDOSARE.FaInsert(Dosar(persoana, nr, tip), q); });
        return id;
    }
};

// The suggestion is the largest positive number plus one, or 1 when there is none. With 7, 12 and
// 11 it is 13; once 12 is deleted, 11 is the largest and 12 is offered. The gap from 8 to 10 is
// not proposed.
TEST_F(ListaDosare, TheSuggestedNumberFollowsTheLargestOfAnyKind)
{
    TListaCuDosare g;
    EXPECT_EQ(g.SugestieNumarDosar(), 1);

    adauga(g, 1, 0, tdVMG);
    adauga(g, 1, -1, tdVMG);
    EXPECT_EQ(g.SugestieNumarDosar(), 1) << "numbers of 0 or less never count";

    adauga(g, 1, 7, tdVMG);
    const int doisprezece = adauga(g, 2, 12, tdAjutorIncalzire);
    EXPECT_EQ(g.SugestieNumarDosar(), 13);
    adauga(g, 2, 11, tdAjutorUrgenta);

    scrie([&](db::Query &q) {
        TListaDOSARE::PtrRand d;
        // A failed ASSERT returns from the lambda alone: it keeps an unset d away from FaDelete,
        // but the rest of the test still runs.
        ASSERT_TRUE(g.ListaDOSARE.GetDOSARE(doisprezece, d));
        g.ListaDOSARE.FaDelete(*d, q);
    });
    EXPECT_EQ(g.SugestieNumarDosar(), 12) << "the largest number, once freed, is proposed again";
    EXPECT_TRUE(g.ListaDOSARE.ValidezHASH());
}

TEST_F(ListaDosare, TheSuggestionSeesAnotherWorkstationsCaseFiles)
{
    TListaCuDosare g;
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    B.Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, CALCULATOR) "
           "VALUES (50, 2, 40, '01.03.2023', 100, 'A', 'ana', 'PC')");
    A->Activeaza();
    // B's row never passed through g, so 41 shows that the question takes in the table's current
    // rows.
    EXPECT_EQ(g.SugestieNumarDosar(), 41);
}

// The answer is a ready message, or an empty text when the number is free. Kind plays no part in
// the match: a heating and a VMG case file with number 12 clash, and leaving one out by its key
// makes the message name the other.
TEST_F(ListaDosare, TheDuplicateTestLeavesOutTheCaseFileBeingEdited)
{
    TListaCuDosare g;
    const int vmg = adauga(g, 1, 12, tdVMG);

    const QString mesaj = QStringLiteral(
        "Exista deja inregistrat un dosar de VMG cu numarul 12.\r\n"
        "Nu se permite inregistrarea de dosare cu numere duplicate.\r\n\r\n"
        "==========================\r\n"
        "Daca totusi doriti sa inregistrati dosare in acest fel, optiunea aceasta este configurabila. Va rugam "
        "apelati personal autorizat de service pentru a schimba configurarile globale ale aplicatiei.");
    EXPECT_EQ(g.NumarulDeDosarEsteDuplicat(12), mesaj) << "a new case file";
    EXPECT_EQ(g.NumarulDeDosarEsteDuplicat(12, vmg), QString()) << "the case file itself stays saveable";
    EXPECT_EQ(g.NumarulDeDosarEsteDuplicat(13), QString());

    const int incalzire = adauga(g, 2, 12, tdAjutorIncalzire);
    EXPECT_EQ(g.NumarulDeDosarEsteDuplicat(12), mesaj) << "two matches, one message, naming the older";
    EXPECT_TRUE(g.NumarulDeDosarEsteDuplicat(12, vmg).contains("un dosar de ajutor pentru incalzire cu numarul 12"));
    EXPECT_TRUE(g.NumarulDeDosarEsteDuplicat(12, incalzire).contains("un dosar de VMG cu numarul 12"));
}

TEST_F(ListaDosare, TheDuplicateTestRunsAgainInsideTheSavingTransaction)
{
    TListaCuDosare g;
    const int propriu = adauga(g, 1, 5, tdVMG);
    EXPECT_EQ(g.NumarulDeDosarEsteDuplicat(30, propriu), QString());

    // another workstation takes the number after the page's own test
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    B.Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, CALCULATOR) "
           "VALUES (900, 2, 30, '01.03.2023', 2, 'A', 'ana', 'PC')");

    A->Activeaza();
    // Nothing here commits, so the guard undoes the transaction when the test is left.
    db::RollbackGuard gr(A->DM->TR);
    A->DM->TR.StartTransaction();
    // This form asks through the caller's own query and finds number 30, which B took after the
    // earlier test had found it free.
    EXPECT_TRUE(TListaCuDosare::NumarulDeDosarEsteDuplicatInBaza(30, propriu, A->DM->Q)
                    .startsWith("Exista deja inregistrat un dosar de ajutor de urgenta cu numarul 30."));
    EXPECT_EQ(TListaCuDosare::NumarulDeDosarEsteDuplicatInBaza(5, propriu, A->DM->Q), QString());
    // A key of -1 leaves out no case file, so number 5 now clashes with the one that holds it.
    EXPECT_FALSE(TListaCuDosare::NumarulDeDosarEsteDuplicatInBaza(5, -1, A->DM->Q).isEmpty());
}

TEST_F(ListaDosare, WritesSendTheRowAsItIsAndKeepNoTimeOfDay)
{
    TListaCuDosare g;
    auto d = Dosar(1, 3, tdVMG, TDateTime::FromDateTime(QDate(2023, 3, 1), QTime(14, 25)));
    d->STADIU.clear();
    int id = 0;
    scrie([&](db::Query &q) { id = g.ListaDOSARE.FaInsert(d, q); });

    EXPECT_EQ(numar("SELECT COUNT(*) FROM DOSARE WHERE STADIU = '' AND SUMA_IN_PLATA = 0 AND ORE_MUNCITE = 0 "
                    "AND DATA_DOSAR = '01.03.2023'"),
              1);
    TListaDOSARE::PtrRand m;
    ASSERT_TRUE(g.ListaDOSARE.GetDOSARE(id, m));
    // FaInsert caches the very object it was given, so a later change to d shows in the cache at
    // once, even before it is written.
    EXPECT_EQ(m.get(), d.get());
    EXPECT_EQ(m->DATA_DOSAR, Zi(2023, 3, 1)) << "the cached master holds the date alone, as others read it";

    // an update through the master itself, as the special list of applications makes it
    m->DATA_DOSAR = TDateTime::FromDateTime(QDate(2023, 4, 2), QTime(9, 0));
    m->SUMA_IN_PLATA = Currency::FromRaw(1234500);
    scrie([&](db::Query &q) { g.ListaDOSARE.FaUpdate(*m, q); });
    EXPECT_EQ(m->DATA_DOSAR, Zi(2023, 4, 2));

    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    TListaCuDosare gB;
    TListaDOSARE::PtrRand mB;
    ASSERT_TRUE(gB.ListaDOSARE.GetDOSARE(id, mB));
    EXPECT_EQ(mB->DATA_DOSAR, m->DATA_DOSAR);
    EXPECT_EQ(mB->SUMA_IN_PLATA, Currency::FromRaw(1234500));
    EXPECT_EQ(mB->STADIU, QString());

    // rows placed in the cache without a write drop the time of day as well
    auto extern_ = Dosar(2, 9, tdVMG, TDateTime::FromDateTime(QDate(2023, 5, 6), QTime(8, 0)));
    // Without a write no key is generated, so it is set by hand before the row enters the cache.
    extern_->ID_DOSAR = 777;
    g.ListaDOSARE.AdaugaLaDictDinExterior(extern_);
    EXPECT_EQ(extern_->DATA_DOSAR, Zi(2023, 5, 6));
    // The change arrives as a copy with the same key, and its values land in the object already
    // cached, which extern_ still points to. 23:59 is cut off, not rounded up to the 8th.
    TDOSARE schimbat = *extern_;
    schimbat.DATA_DOSAR = TDateTime::FromDateTime(QDate(2023, 5, 7), QTime(23, 59));
    g.ListaDOSARE.ModificaLinieDict(schimbat, false);
    EXPECT_EQ(extern_->DATA_DOSAR, Zi(2023, 5, 7));
}

TEST_F(ListaDosare, DeletingAHolderTakesHisCaseFilesAtTheNextRead)
{
    TListaCuDosare g;
    adauga(g, 1, 1, tdVMG);
    adauga(g, 2, 2, tdVMG);
    A->Sterge("PERSOANE", "DELETE FROM PERSOANE WHERE ID_PERSOANA = 1");
    A->Activeaza();
    // The SQL names only PERSOANE, while g has cached both case files; one row left means that the
    // cascade reached the cache.
    const auto l = g.ListaDOSARE.Lista();
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0]->ID_PERSOANA, 2);
}

TEST(TipuriDosar, TheTenKindsAndNoOther)
{
    for (int tip : {1, 2, 3, 4, 5, 6, 7, 8, 100, 200}) {
        EXPECT_TRUE(EsteTipDosarCunoscut(tip)) << tip;
        EXPECT_NO_THROW(VerificaTipDosar(tip));
        EXPECT_FALSE(DenumireTipDosar(tip).isEmpty());
    }
    for (int tip : {0, -1, 9, 99, 101, 300}) {
        EXPECT_FALSE(EsteTipDosarCunoscut(tip)) << tip;
        // The message is compared as well as the type, so the exception is caught by hand;
        // ADD_FAILURE reports a kind that is wrongly accepted.
        try {
            VerificaTipDosar(tip);
            ADD_FAILURE() << tip;
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A aparut un tip nou de dosare, iar aici ai uitat sa-i implementezi "
                                                  "codul pentru %1!!!")
                                       .arg(tip));
        }
    }
}

TEST(StadiiDosar, EachStageAdmitsItsDecisionsAndEachDecisionGivesItsStage)
{
    const struct
    {
        QString Stadiu;
        QStringList Permise;
    } cazuri[] = {
        {"A", {"ACORDARE", "NEACORDARE", "RESPINGERE"}},
        {"P", {"MODIFICARE", "SUSPENDARE", "INCETARE"}},
        {"S", {"REPUNERE", "REPUNERE IN PLATA SI MODIFICARE", "INCETARE"}},
        {"I", {}},
        {"N", {}},
    };
    for (const auto &c : cazuri) {
        EXPECT_EQ(DispozitiiPermiseDinStadiu(c.Stadiu), c.Permise) << c.Stadiu.toStdString();
        // every decision a stage admits leads to a stage that the lifecycle allows from it
        for (const QString &d : c.Permise) {
            const QString urmator = StadiuDinStareDispozitie(d);
            const QString admise = c.Stadiu == "A" ? "PN" : c.Stadiu == "P" ? "PSI" : "PI";
            EXPECT_TRUE(admise.contains(urmator)) << c.Stadiu.toStdString() << " -> " << d.toStdString();
        }
    }
    EXPECT_THROW(DispozitiiPermiseDinStadiu(""), EroareDate);
    EXPECT_THROW(DispozitiiPermiseDinStadiu("X"), EroareDate);

    // A waiting decision is a known state that gives no stage, hence an empty text and no error.
    EXPECT_EQ(StadiuDinStareDispozitie("ASTEPTARE"), QString());
    EXPECT_EQ(StadiuDinStareDispozitie("REPUNERE IN PLATA SI MODIFICARE"), "P");
    EXPECT_EQ(StadiuDinStareDispozitie("RESPINGERE"), "N");
    EXPECT_EQ(StariDispozitie().size(), 8);
    EXPECT_THROW(StadiuDinStareDispozitie("D"), EroareDate) << "the old one-letter states are converted elsewhere";
}

} // namespace
