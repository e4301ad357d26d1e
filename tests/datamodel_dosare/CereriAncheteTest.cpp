/*
 * Checks how applications, their case-file links, social inquiries and inquiry associations behave
 * when written through the cached lists and when SQL changes the tables behind those lists. The
 * fixture starts with case files 10 and 11, both of holder 1; tests then compare a list, the table
 * or a second station's own lists. A is activated again after raw SQL or another station's work,
 * before its lists are used. The energy supplement is plain arithmetic and needs no database.
 */
#include "Ajutor.h"

#include "datamodel/Eroare.h"

using namespace testdosare;

namespace {

class CereriSiAnchete : public BazaCuDosare
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the inserts below run on A and name holder 1, whom
        // this fixture does not create.
        BazaCuDosare::SetUp();
        A->Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, CALCULATOR) "
                "VALUES (10, 1, 1, '01.03.2023', 1, 'A', 'ana', 'PC')");
        A->Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, CALCULATOR) "
                "VALUES (11, 1, 2, '01.03.2023', 6, 'A', 'ana', 'PC')");
        A->Activeaza();
    }

    // Builds an inquiry that reaches the database only when a test passes it to FaInsert. Date and
    // document number are the only values that vary between calls.
    std::shared_ptr<TANCHETE_SOCIALE_DOSAR> ancheta(TDateTime data, const QString &nr)
    {
        auto a = std::make_shared<TANCHETE_SOCIALE_DOSAR>();
        a->InitializarePozitieNoua();
        a->ID_PERSOANA = 1;
        a->ID_DOSAR = 10;
        a->ID_CERERE = 1;
        a->DATA_ANCHETA = data;
        a->NR_DOCUMENT = nr;
        a->SE_APROBA = QStringLiteral("D");
        a->VERSIUNE = 2;
        return a;
    }
};

QStringList numere(const CopiiLista<TCERERI_DOSAR> &l)
{
    QStringList r;
    for (const auto &c : l)
        r << c->NR_CERERE;
    return r;
}

// Rows go in out of order. "2" leads with 1 March; on 2 March "10" precedes "9" because as text
// '1' sorts before '9'; "1" comes last, since its later date outranks its number.
TEST_F(CereriSiAnchete, ApplicationsComeByDateThenNumberAsTextThenKey)
{
    TListaCuDosare g;
    scrie([&](db::Query &q) {
        g.ListaCERERI_DOSAR.FaInsert(Cerere(10, "9", Zi(2023, 3, 2)), q);
        g.ListaCERERI_DOSAR.FaInsert(Cerere(10, "10", Zi(2023, 3, 2)), q);
        g.ListaCERERI_DOSAR.FaInsert(Cerere(10, "1", Zi(2023, 3, 3)), q);
        g.ListaCERERI_DOSAR.FaInsert(Cerere(10, "9", Zi(2023, 3, 2)), q);
        g.ListaCERERI_DOSAR.FaInsert(Cerere(10, "2", Zi(2023, 3, 1)), q);
    });
    const auto l = g.ListaCERERI_DOSAR.Lista();
    EXPECT_EQ(numere(l), QStringList({"2", "10", "9", "9", "1"}));
    EXPECT_LT(l[2]->ID_CERERE, l[3]->ID_CERERE) << "same day and number: by key";
}

TEST_F(CereriSiAnchete, AnApplicationSavedWithoutFlagsKeepsThemEmpty)
{
    TListaCuDosare g;
    int id = 0;
    scrie([&](db::Query &q) { id = g.ListaCERERI_DOSAR.FaInsert(Cerere(10, "5", Zi(2023, 3, 2)), q); });
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CERERI_DOSAR WHERE ARE_VMG = '' AND VREA_INCALZIRE = '' "
                    "AND SUPL_ENERGIE_TERMICA_10 = '' AND VERSIUNE = -1"),
              1)
        << "empty texts, not 'N', and the -1 version as it is";

    // A second station has lists of its own, so these checks cover what was stored, not the object
    // that g was given. Qt treats a null and an empty QString as equal, so either form passes.
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    TListaCuDosare gB;
    TListaCERERI_DOSAR::PtrRand c;
    ASSERT_TRUE(gB.ListaCERERI_DOSAR.GetCERERI_DOSAR(id, c));
    EXPECT_EQ(c->ARE_VMG, QString());
    EXPECT_EQ(c->NR_CERERE, "5");
}

TEST_F(CereriSiAnchete, LinkColumnsMapNullAndMinusOne)
{
    A->Exec("INSERT INTO CERERI_DOSAR (ID_CERERE, ID_DOSAR, NR_CERERE, DATA_CERERE, PERSOANA_DECLARA, UTILIZATOR, CALCULATOR) "
            "VALUES (1, 10, '1', '01.03.2023', '', 'ana', 'PC')");
    A->Exec("INSERT INTO CERERI_DOSAR_LINK (ID_CERERI_DOSAR_LINL, ID_CERERE, ID_DOSAR, ID_DOSAR_AJUTOR_INCALZIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (7, 1, 10, 11, 'ana', 'PC')");
    A->Activeaza();
    TListaCuDosare g;
    TListaCERERI_DOSAR_LINK::PtrRand l;
    ASSERT_TRUE(g.ListaCERERI_DOSAR_LINK.GetCERERI_DOSAR_LINK(7, l));
    EXPECT_EQ(l->ID_DOSAR_VMG, -1);
    EXPECT_EQ(l->ID_DOSAR_AJUTOR_INCALZIRE, 11);
    // The kind selects the column to read. Row 7 fills just the heating column, so heating gives
    // 11 and the two unfilled kinds give -1; the unknown kind 9 throws rather than passing for an
    // empty link.
    EXPECT_EQ(IdDosarDinLink(*l, tdAjutorIncalzire), 11);
    EXPECT_EQ(IdDosarDinLink(*l, tdVMG), -1);
    EXPECT_EQ(IdDosarDinLink(*l, tdSuplimentEnergieElectrica), -1);
    EXPECT_THROW(IdDosarDinLink(*l, 9), EroareDate);

    auto nou = std::make_shared<TCERERI_DOSAR_LINK>();
    nou->InitializarePozitieNoua();
    nou->ID_CERERE = 1;
    nou->ID_DOSAR = 10;
    nou->ID_DOSAR_AJUTOR_INCALZIRE = 10;   // a column without a reference to a benefit's own table
    scrie([&](db::Query &q) { g.ListaCERERI_DOSAR_LINK.FaInsert(nou, q); });
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CERERI_DOSAR_LINK WHERE ID_DOSAR_AJUTOR_INCALZIRE = 10 AND "
                    "ID_DOSAR_VMG IS NULL AND ID_DOSAR_SUPLIMENT_EDUCATIONAL IS NULL"),
              1);

    // the database deletes the links with their application
    A->Sterge("CERERI_DOSAR", "DELETE FROM CERERI_DOSAR WHERE ID_CERERE = 1");
    A->Activeaza();
    // The list already held link 7 and the new one, so an empty result shows that a cascade run by
    // the database also reaches cached rows.
    EXPECT_TRUE(g.ListaCERERI_DOSAR_LINK.Lista().isEmpty());
}

TEST(SuplimentEnergie, EachFlagAddsItsAmountOnlyWhenD)
{
    // The letters follow the order of the flag pointers below. "NDDN" gives 20 + 20 = 40; in
    // "dDNN" the small d counts for nothing, which leaves 20.
    const struct
    {
        const char *Marcaje;   // electricity 30, solid fuel 20, central heat 20, heat 10
        int64_t Lei;
    } cazuri[] = {
        {"DDDD", 80}, {"NNNN", 0}, {"", 0}, {"DNNN", 30}, {"NDDN", 40}, {"NNND", 10}, {"dDNN", 20},
    };
    for (const auto &c : cazuri) {
        TCERERI_DOSAR cerere;
        cerere.InitializarePozitieNoua();
        const QString m = QString::fromLatin1(c.Marcaje);
        QString *flaguri[] = {&cerere.SUPL_ENERGIE_ELECTICA_30, &cerere.SUPL_COMBUSTIBILI_SOLIZI_20,
                              &cerere.SUPL_ENERGIE_TERMICA_CENTR_20, &cerere.SUPL_ENERGIE_TERMICA_10};
        // A shorter text leaves the remaining flags as InitializarePozitieNoua set them, which is
        // how "" tests a fresh application. A text may have at most four letters, the size of the
        // array.
        for (int i = 0; i < m.size(); ++i)
            *flaguri[i] = m.mid(i, 1);
        EXPECT_EQ(SumaSuplimentEnergie(cerere), Currency::FromLei(c.Lei)) << c.Marcaje;
    }
}

// FaInsert refreshes the very object it was given from the stored row, so a caller can't count on
// values set before the write: here 10:30 and the user name are gone afterwards.
TEST_F(CereriSiAnchete, AWrittenInquiryTakesTheStoredRowAndOtherChangesAtOnce)
{
    TListaCuDosare g;
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    B.Exec("INSERT INTO ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA, ID_PERSOANA, ID_DOSAR, DATA_ANCHETA, NR_DOCUMENT, "
           "ID_CERERE, INFO_I, INFO_J, INFO_K, INFO_L, SE_APROBA, VERSIUNE, UTILIZATOR, CALCULATOR) "
           "VALUES (500, 1, 10, '05.03.2023', '7', 1, '', '', '', '', 'N', 2, 'ana', 'PC')");

    A->Activeaza();
    auto a = ancheta(TDateTime::FromDateTime(QDate(2023, 3, 5), QTime(10, 30)), "8");
    a->UTILIZATOR = QStringLiteral("de ignorat");
    scrie([&](db::Query &q) {
        g.ListaANCHETE_SOCIALE_DOSAR.FaInsert(a, q);
        // read back inside the write: B's inquiry is in the cache before the commit
        TListaANCHETE_SOCIALE_DOSAR::PtrRand dinB;
        EXPECT_TRUE(g.ListaANCHETE_SOCIALE_DOSAR.GetANCHETE_SOCIALE_DOSAR(500, dinB));
    });
    EXPECT_EQ(a->DATA_ANCHETA, Zi(2023, 3, 5));
    EXPECT_EQ(a->UTILIZATOR, QString()) << "the master holds the row as read back";

    const auto l = g.ListaANCHETE_SOCIALE_DOSAR.Lista();
    ASSERT_EQ(l.Count(), 2);
    // With its time kept, the new inquiry would sort after 500; without it both fall on 5 March
    // and the smaller key leads.
    EXPECT_EQ(l[0]->ID_ANCHETA_SOCIALA, a->ID_ANCHETA_SOCIALA) << "same date: by key";
    EXPECT_EQ(l[1]->ID_ANCHETA_SOCIALA, 500);

    // with checking off, a write reads nothing back
    g.ListaANCHETE_SOCIALE_DOSAR.StopValidareHash(false);
    const uint64_t inainte = A->DM->DB.StatementCount();
    scrie([&](db::Query &q) { g.ListaANCHETE_SOCIALE_DOSAR.FaInsert(ancheta(Zi(2023, 3, 1), "9"), q); });
    const uint64_t oprit = A->DM->DB.StatementCount() - inainte;
    // Checking goes back on before the second count starts, so any statement sent by the switch
    // itself is not charged to the write.
    g.ListaANCHETE_SOCIALE_DOSAR.StartValidareHash();
    const uint64_t start = A->DM->DB.StatementCount();
    scrie([&](db::Query &q) { g.ListaANCHETE_SOCIALE_DOSAR.FaInsert(ancheta(Zi(2023, 3, 1), "10"), q); });
    EXPECT_LT(oprit, A->DM->DB.StatementCount() - start);
}

TEST_F(CereriSiAnchete, AnAssociationGuardsItsCaseFilesAndGoesWithItsInquiry)
{
    A->Exec("INSERT INTO ANCHETE_SOCIALE_DOSAR (ID_ANCHETA_SOCIALA, ID_PERSOANA, ID_DOSAR, DATA_ANCHETA, NR_DOCUMENT, "
            "ID_CERERE, INFO_I, INFO_J, INFO_K, INFO_L, SE_APROBA, UTILIZATOR, CALCULATOR) "
            "VALUES (1, 1, 10, '05.03.2023', '7', 1, '', '', '', '', 'D', 'ana', 'PC')");
    A->Exec("INSERT INTO ANCHETE_ASOCIATE (ID_ANCHETA_ASOCIATA, ID_ANCHETA_SOCIALA, ID_DOSAR_NOU, ID_DOSAR_VECHI, UTILIZATOR, CALCULATOR) "
            "VALUES (3, 1, 11, 10, 'ana', 'PC')");
    A->Activeaza();
    TListaCuDosare g;
    EXPECT_EQ(g.ListaANCHETE_ASOCIATE.NumarRanduri(), 1);

    TListaDOSARE::PtrRand d;
    ASSERT_TRUE(g.ListaDOSARE.GetDOSARE(11, d));
    // Association 3 names case file 11 as the new one, so the delete fails and scrie lets the
    // error through. Both case files must still be listed afterwards.
    EXPECT_THROW(scrie([&](db::Query &q) { g.ListaDOSARE.FaDelete(*d, q); }), db::Error);
    EXPECT_EQ(g.ListaDOSARE.Lista().Count(), 2) << "the rolled-back delete is read again";

    TListaANCHETE_SOCIALE_DOSAR::PtrRand a;
    ASSERT_TRUE(g.ListaANCHETE_SOCIALE_DOSAR.GetANCHETE_SOCIALE_DOSAR(1, a));
    // Only the inquiry is passed to FaDelete, yet its association must leave the other list too.
    scrie([&](db::Query &q) { g.ListaANCHETE_SOCIALE_DOSAR.FaDelete(*a, q); });
    EXPECT_TRUE(g.ListaANCHETE_ASOCIATE.Lista().isEmpty());
}

} // namespace
