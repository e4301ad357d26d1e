// The children's and dependants' lists of a filed copy: what they write and when, and their copies.
#include "FixturaCopii.h"

namespace testcopii {
namespace {

class CopiiListe : public FixturaCopii
{
protected:
    // Both names go in by one arg() call and the id by a second, which fills the %3 left over. The
    // names are put in unquoted, so they must be plain identifiers written in the test.
    int64_t randuri(const char *tabela, const char *proprietar, int id)
    {
        return numar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(QLatin1String(tabela), QLatin1String(proprietar)).arg(id));
    }
};

TEST_F(CopiiListe, EmptyListsWriteNothingAndAReadBackWritesItsDependantsButNotItsChildren)
{
    const auto [persoana, cerere] = cerereSalvata(tdVMG);
    inTranzactie([&] {
        TListaPersoaneInIntretinere_BK goala;
        // A known statement is set first, so that an empty list's Salveaza shows by leaving the
        // query's text as it was.
        GlobalQ->SetSQL(QStringLiteral("select 1 from rdb$database"));
        goala.Salveaza(*GlobalQ, 1, false);
        EXPECT_EQ(GlobalQ->SQL(), QStringLiteral("select 1 from rdb$database")) << "no statement for no dependant";
    });

    auto m = model(QStringLiteral("4"), 1, 1);
    // The text has 17 characters and the saved copy is expected to hold 10, so a wide value must
    // be cut to the column instead of failing the insert.
    m->InfoPersoana->ListaPersoaneInIntretinere.GetItem(0)->PERSOANE_IN_INTRETINERE->OFICIU_POSTAL =
        QStringLiteral("OFICIUL POSTAL 12");   // wider than the snapshot keeps
    TBKCerere_BK c;
    c.Initializare(-1, QString(), m.get(), QStringLiteral("1"), Zi(2024, 1, 1));
    EXPECT_TRUE(c.ListaCopii->FacInsertul());
    inTranzactie([&] { c.Save(*GlobalQ, cerere, 2, false); });
    // The copy just saved is found as the highest id for this application, which holds as long as
    // nothing else files a copy of it in between.
    const int bk = int(numar(QStringLiteral("SELECT MAX(ID_BK_CERERE) FROM BK_CERERE WHERE ID_CERERE = %1").arg(cerere)));
    EXPECT_EQ(randuri("BK_CERERE_COPII", "ID_BK_CERERE", bk), 1);
    EXPECT_EQ(randuri("BK_CERERE_PERSOANE_INTR", "ID_BK_CERERE", bk), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT CHAR_LENGTH(OFICIU_POSTAL) FROM BK_CERERE_PERSOANE_INTR WHERE ID_BK_CERERE = %1").arg(bk)), 10);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE_COPII WHERE ID_BK_CERERE = %1 AND RELATIE_RUDENIE = 3 "
                                   "AND PERSOANA_NOUA = 'N' AND MOTIVUL_SCHIMBARII = 0").arg(bk)),
              1);

    // Read back and saved under the same id, the two lists part ways: the children stay at 1 row
    // because FacInsertul is false after Populeaza, while the dependants go from 1 row to 2.
    TListaCopriiCerere_BK copii;
    TListaPersoaneInIntretinere_BK persoane;
    inTranzactie([&] {
        copii.Populeaza(nullptr, GlobalQ, bk);
        persoane.Populeaza(nullptr, GlobalQ, bk);
        copii.Salveaza(*GlobalQ, bk, false);
        persoane.Salveaza(*GlobalQ, bk, false);
    });
    EXPECT_FALSE(copii.FacInsertul());
    EXPECT_EQ(copii.Count(), 1);
    EXPECT_EQ(copii.GetItem(0)->ID_BK_CERERE, bk);
    EXPECT_EQ(persoane.GetItem(0)->RELATIE_RUDENIE, 2);
    EXPECT_EQ(randuri("BK_CERERE_COPII", "ID_BK_CERERE", bk), 1) << "children read back are not written again";
    EXPECT_EQ(randuri("BK_CERERE_PERSOANE_INTR", "ID_BK_CERERE", bk), 2);

    // the inquiry tables have no change-request columns: the same items go there without them
    const int ancheta = anchetaSalvata(persoana, tdVMG);
    TBKAnchetaSociala_BK a(-2);
    inTranzactie([&] {
        a.Load_OneTime(*GlobalQ, *GlobalQ1, persoana, ancheta);
        a.Save(*GlobalQ, ancheta, true);
    });
    const int bka = int(generator("G_ID_BK_ANCHETA"));
    // The source is the list built from the model, not the one read back: a clone takes over
    // FacInsertul, and a list where it is false would write no child here.
    TListaCopriiCerere_BK x;
    x.CloneazaDinElementul(*c.ListaCopii);
    x.GetItem(0)->PERSOANA_NOUA = true;
    x.GetItem(0)->MOTIVUL_SCHIMBARII = 7;
    inTranzactie([&] { x.Salveaza(*GlobalQ, bka, true); });
    EXPECT_EQ(randuri("BK_ANCHETA_COPII", "ID_BK_ANCHETA", bka), 1);
}

TEST_F(CopiiListe, AClonedListSharesNothingWithItsSource)
{
    auto m = model(QStringLiteral("4"), 2, 2);
    TBKCerere_BK sursa;
    sursa.Initializare(-1, QString(), m.get(), QStringLiteral("1"), Zi(2024, 1, 1));
    TBKCerere_BK copie;
    copie.Initializare(-2);
    copie.CloneazaDinElementul(sursa);
    EXPECT_EQ(copie.TITULAR_CNP, sursa.TITULAR_CNP);
    EXPECT_EQ(copie.ListaCopii->FacInsertul(), sursa.ListaCopii->FacInsertul());
    // One list loses an item and the other has an item edited, so a shared list would show in the
    // source's count and a shared item in its name. The last check compares the addresses of an
    // item neither step touched.
    copie.ListaCopii->Delete(0);
    copie.ListaPersoaneInIntretinere->GetItem(0)->NUME = QStringLiteral("Altul");
    EXPECT_EQ(sursa.ListaCopii->Count(), 2);
    EXPECT_EQ(sursa.ListaPersoaneInIntretinere->GetItem(0)->NUME, QStringLiteral("Bunic0"));
    EXPECT_NE(copie.ListaPersoaneInIntretinere->GetItem(1), sursa.ListaPersoaneInIntretinere->GetItem(1));
}

} // namespace
} // namespace testcopii
