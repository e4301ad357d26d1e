/*
 * Checks three things a clerk's session keeps in memory: her access rights by section, the lists
 * of distinct ids, and the ranked text suggestions for each form. A test writes its rows through a
 * workstation on a temporary database, loads the objects from them, and compares their answers or
 * what they store. Loading and saving go through the globals GlobalTR and GlobalQ, so the
 * workstation activated last is the one that works. The last test switches between two
 * workstations, to show that ranks confirmed on both add up.
 */
#include "datamodel/UListaObiecteInitializate.h"
#include "core/util/LoginGlobals.h"
#include "tests/datamodel/BazaTest.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;

class DrepturiSiSugestii : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBaza(tmp);
        statie = std::make_unique<testdate::Statie>(tmp);
        statie->Activeaza();
    }
    // The logged-in id is a global and outlives the fixture; without this the next test would
    // start as user 4.
    void TearDown() override { IdUtilizatorLogat = -1; }

    // The transaction is needed only while the constructor reads; the returned object answers
    // after the commit. The user is not fixed here: the test sets IdUtilizatorLogat after loading,
    // and the same object then answers for user 4 and later for -1.
    std::unique_ptr<TDrepturiAcces> drepturi()
    {
        GlobalTR->StartTransaction();
        auto d = std::make_unique<TDrepturiAcces>(*GlobalQ);
        GlobalTR->Commit();
        return d;
    }

    testsupport::TempDatabase tmp;
    // Declared after tmp, so the workstation is destroyed before the database it is attached to.
    std::unique_ptr<testdate::Statie> statie;
};

TEST_F(DrepturiSiSugestii, RightsBySectionForTheLoggedInUser)
{
    statie->Exec("insert into utilizatori (id_utilizator, nume, nume_utilizator, parola, fc_hash) values (4, 'Ion', 'ion', 'x', 0)");
    for (int s : {13, 14, 15})
        statie->Exec(QString("insert into sectiuni_accese (id_sectiune, denumire, fc_hash) values (%1, 'S', 0)").arg(s));
    // Sections 13, 14 and 15 all exist but only 13 and 15 are granted, so the refusal for 14 comes
    // from the missing right and not from an unknown section.
    statie->Exec("insert into drepturi_acces (id_utilizator, id_sectiune) values (4, 13)");
    statie->Exec("insert into drepturi_acces (id_utilizator, id_sectiune) values (4, 15)");
    auto d = drepturi();
    IdUtilizatorLogat = 4;
    EXPECT_TRUE(d->AmDreptDeAcces(13));
    EXPECT_FALSE(d->AmDreptDeAcces(14));
    EXPECT_TRUE(d->AmDreptDeAcces(15));
    // With id -1 no stored right is needed: 14, just refused to user 4, passes, and so does 999,
    // which the test never stored.
    IdUtilizatorLogat = -1;
    EXPECT_TRUE(d->AmDreptDeAcces(14));
    EXPECT_TRUE(d->AmDreptDeAcces(999));
}

TEST_F(DrepturiSiSugestii, IdSetsHoldEachIdOnce)
{
    TListaCuId_AsInteger ids;
    ids.AdaugaDistinct(7);
    ids.AdaugaDistinct(7);
    ids.AdaugaDistinct(3);
    // Three additions, two of them the same 7, leave 7 and 3.
    EXPECT_EQ(ids.Count(), 2);
    const TPozitieCuId_AsInteger *p = nullptr;
    ASSERT_TRUE(ids.GetPozitie(3, p));
    EXPECT_EQ(p->id, 3);
    EXPECT_FALSE(ids.ExistaPozitia(4));
    TListaCuId_AsString texte;
    texte.AdaugaDistinct("1850101123456");
    EXPECT_TRUE(texte.ExistaPozitia("1850101123456"));
}

TEST_F(DrepturiSiSugestii, SuggestionsRankAndWrapAround)
{
    statie->Exec("insert into sugestie (id_sugestie, locatie, text, clasificare, fc_hash) values (1, 'CerereVMG', 'zece', 5, 0)");
    statie->Exec("insert into sugestie (id_sugestie, locatie, text, clasificare, fc_hash) values (2, 'CerereVMG', 'doi', 2, 0)");
    statie->Exec("insert into sugestie (id_sugestie, locatie, text, clasificare, fc_hash) values (3, 'CerereVMG', 'alfa', 5, 0)");
    TListaSUGESTIE lista(true);
    TSugestieSmart s(lista);

    TLiniePozitieSugestieSmart &vmg = s.ListaPentruLocatia("CerereVMG");
    ASSERT_EQ(vmg.Count(), 3);
    // Higher rank comes first and equal ranks go by text: alfa (5), zece (5), doi (2), whatever
    // the order of the ids.
    EXPECT_EQ(vmg.PozitiaCurenta(), "alfa");
    EXPECT_EQ(vmg[1].fText, "zece");
    EXPECT_EQ(vmg[2].fText, "doi");
    // The current position is still the first, so going back wraps to the last entry, and going
    // forward from there returns to the first.
    EXPECT_EQ(vmg.PozitiaAnterioara(), "doi");
    EXPECT_EQ(vmg.PozitiaUrmatoare(), "alfa");

    // A location with no stored rows still gets one empty entry, so moving either way has
    // somewhere to stay.
    TLiniePozitieSugestieSmart &nou = s.ListaPentruLocatia("CerereASF");
    EXPECT_EQ(nou.Count(), 1);
    EXPECT_EQ(nou.PozitiaCurenta(), "");
    EXPECT_EQ(nou.PozitiaUrmatoare(), "");
    EXPECT_EQ(nou.PozitiaAnterioara(), "");
}

TEST_F(DrepturiSiSugestii, ConfirmedTextsAreStored)
{
    statie->Exec("insert into sugestie (id_sugestie, locatie, text, clasificare, fc_hash) values (101, 'CerereVMG', 'vechi', 5, 0)");
    TListaSUGESTIE lista(true);
    TSugestieSmart s(lista);
    // A text already stored gains one, 5 to 6; a text new to its location is inserted with rank 1.
    // With nothing for CerereUrgenta, two rows remain.
    s.ListaPentruLocatia("CerereVMG").PreiaTextulCurent("vechi");
    s.ListaPentruLocatia("CerereASF").PreiaTextulCurent(QString::fromUtf8("Solicit alocaţia"));
    s.ListaPentruLocatia("CerereUrgenta");   // never typed into: nothing stored

    GlobalTR->StartTransaction();
    s.SalveazaLista(*GlobalQ);
    GlobalTR->Commit();

    EXPECT_EQ(statie->Int64("select count(*) from sugestie"), 2);
    EXPECT_EQ(statie->Int64("select clasificare from sugestie where id_sugestie = 101"), 6);
    EXPECT_EQ(statie->Int64("select clasificare from sugestie where locatie = 'CerereASF'"), 1);
}

TEST_F(DrepturiSiSugestii, RanksConfirmedOnTwoWorkstationsBothCountAndATextIsStoredOnce)
{
    statie->Exec("insert into sugestie (id_sugestie, locatie, text, clasificare, fc_hash) values (101, 'CerereVMG', 'vechi', 5, 0)");
    testdate::Statie alta(tmp, "ion");
    // both forms opened on the ranks as stored
    TListaSUGESTIE listaA(true);
    TSugestieSmart a(listaA);
    alta.Activeaza();
    TListaSUGESTIE listaB(true);
    TSugestieSmart b(listaB);
    statie->Activeaza();
    // Both lists still hold rank 5 when they confirm. If each save wrote back its own 5 + 1, one
    // confirmation would be lost; the saves have to add to the stored rank instead: 5, 6, then 7.
    // For "nou" the first save inserts the row and the second must find it and raise it to 2.
    for (TSugestieSmart *s : {&a, &b}) {
        s->ListaPentruLocatia("CerereVMG").PreiaTextulCurent("vechi");
        s->ListaPentruLocatia("CerereASF").PreiaTextulCurent("nou");
    }
    const auto salveaza = [](TSugestieSmart &s) {
        GlobalTR->StartTransaction();
        s.SalveazaLista(*GlobalQ);
        GlobalTR->Commit();
    };
    salveaza(a);
    alta.Activeaza();
    ASSERT_NO_THROW(salveaza(b)) << "a rank counted meanwhile elsewhere refuses no save";
    statie->Activeaza();
    EXPECT_EQ(statie->Int64("select clasificare from sugestie where id_sugestie = 101"), 7);
    EXPECT_EQ(statie->Int64("select count(*) from sugestie where text = 'nou'"), 1);
    EXPECT_EQ(statie->Int64("select clasificare from sugestie where text = 'nou'"), 2);

    // saved again while the program stays open: counted on, never inserted a second time
    salveaza(a);
    EXPECT_EQ(statie->Int64("select count(*) from sugestie where text = 'nou'"), 1);
    EXPECT_EQ(statie->Int64("select clasificare from sugestie where text = 'nou'"), 3);
    EXPECT_EQ(statie->Int64("select clasificare from sugestie where id_sugestie = 101"), 8);

    // a save rolled back counts nothing, and the next one counts once
    GlobalTR->StartTransaction();
    // This attempt is undone, so the rank stays 8 and the following save brings it to 9, not 10.
    a.SalveazaLista(*GlobalQ);
    GlobalTR->Rollback();
    salveaza(a);
    EXPECT_EQ(statie->Int64("select clasificare from sugestie where id_sugestie = 101"), 9);
}
