/*
 * Checks the list of applications grouped by holder and the two actions on an application,
 * changing and deleting, against a test database and the cache kept beside it. The tests file rows
 * with dosar and cerere, take a TCerere from deschisa as the values a dialog opened with, and pass
 * it to ModificaCerere with the wanted values. An empty string back means the action went through
 * and a text is the refusal, while a failing write throws. A second Statie on the same database
 * plays another workstation, after which A is made current again.
 */
#include "BazaCereriListate.h"

#include "benefits/tools/UListaCompletaCereri.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "datamodel/Eroare.h"
#include "platform/db/Error.h"

namespace testinstrumente {
namespace {

using namespace UListaSpecialaCereri;

TEST(TipDosarInLista, EveryKnownKindHasItsTextAndAnUnknownOneRaises)
{
    // Kinds 4 and 5 share one text, so the text cannot be turned back into a code.
    const std::pair<int, const char *> cazuri[] = {
        {1, "VMG"}, {2, "Ajutor urgenta"}, {3, "Ajutor inmormantare"}, {4, "ASF"}, {5, "ASF"},
        {6, "Ajutor incalzire"}, {7, "Supliment educational"}, {8, "Indemnizatie persoane cu handicap"},
        {100, "Supliment pentru energie lemne"}, {200, "Supliment pentru energie electrica"},
    };
    for (const auto &[cod, text] : cazuri)
        EXPECT_EQ(TextTipDosar(cod), QString::fromLatin1(text)) << cod;
    // FAIL returns from the test instead of throwing, so the catch below cannot swallow it when no
    // exception comes.
    try {
        TextTipDosar(9);
        FAIL();
    } catch (const UStructuriDate::EroareDate &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("O fi aparut un nou tip de dosar si aici ai uitat sa-i implementezi codul?!?!"));
    }
}

class ListaSpeciala : public BazaCereriListate
{
protected:
    // Tells whether a row was rewritten: tests read it before and after a call and compare. The
    // two names fill %1 and %2 in one call; the id then takes %3, the lowest placeholder left.
    int64_t hash(const char *tabela, const char *cheie, int id)
    {
        return numar(QStringLiteral("SELECT FC_HASH FROM %1 WHERE %2 = %3")
                         .arg(QLatin1String(tabela), QLatin1String(cheie))
                         .arg(id));
    }
};

TEST_F(ListaSpeciala, GroupsEveryApplicationUnderItsHolderInRomanianOrder)
{
    TListaPersoane l;
    l.Populeaza();
    EXPECT_EQ(l.Count(), 0);

    scrie([&](db::Query &q) {
        TListaPERSOANE &p = *Cache->ListaPERSOANE;
        // The names tell three orders apart: by id they run Ştefan, Tudor, Sandu; by character
        // code Sandu, Tudor, Ştefan, since Ş lies beyond the plain letters; in Romanian order
        // Sandu, Ştefan, Tudor.
        for (auto [id, nume] : {std::pair{2, "Ştefan"}, std::pair{3, "Tudor"}, std::pair{4, "Sandu"}}) {
            TListaPERSOANE::PtrRand r;
            ASSERT_TRUE(p.GetPERSOANE(id, r));
            // The change is made on a copy and handed to FaUpdate, so the cached row is not edited
            // in place ahead of the write.
            TPERSOANE copie = *r;
            copie.NUME = QString::fromUtf8(nume);
            copie.CNP = QStringLiteral("1%1").arg(id);
            p.FaUpdate(copie, q);
        }
    });
    const int vmg = dosar(2, tdVMG, 7);
    const int incalzire = dosar(2, tdAjutorIncalzire, 8);
    const int energie = dosar(2, tdSuplimentEnergieLemne, 9);
    const int c9 = cerere(vmg, QStringLiteral("9"));
    const int c10 = cerere(incalzire, QStringLiteral("10"));
    // Added after c10 under the same number but dated earlier, so neither the order of filing nor
    // the number alone can put it first.
    const int c10b = cerere(energie, QStringLiteral("10"), Zi(2023, 5, 1));
    const int alta = cerere(dosar(3, tdVMG, 10), QStringLiteral("1"));
    cerere(dosar(4, tdAjutorUrgenta, 11), QStringLiteral("2"));
    dosar(1, tdVMG, 12);   // a case file without applications lists no holder

    // The same list object is filled a second time, now from the rows filed since. Four holders
    // have case files, but three have applications.
    l.Populeaza();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0]->nume_si_prenume, QStringLiteral("Sandu P4"));
    EXPECT_EQ(l[1]->nume_si_prenume, QString::fromUtf8("Ştefan P2"));   // Ş after S
    EXPECT_EQ(l[2]->nume_si_prenume, QStringLiteral("Tudor P3"));
    EXPECT_EQ(l[1]->cnp, QStringLiteral("12"));
    const TListaCereri &c = l[1]->ListaCereri;
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c[0]->ID_CERERE, c10b);   // "10" before "9", the older first
    EXPECT_EQ(c[1]->ID_CERERE, c10);
    EXPECT_EQ(c[2]->ID_CERERE, c9);
    EXPECT_EQ(c[1]->TIP_DOSAR, QStringLiteral("Ajutor incalzire"));
    EXPECT_EQ(c[1]->NR_DOSAR, 8);
    EXPECT_EQ(c[1]->DATA_DOSAR, Zi(2024, 1, 10));
    EXPECT_EQ(c[0]->TIP_DOSAR, QStringLiteral("Supliment pentru energie lemne"));
    // The lookup stays within one holder's applications: c9 exists, but under holder 2, so holder
    // 3's list must not find it.
    TCerere *g = nullptr;
    EXPECT_TRUE(l[2]->ListaCereri.GetCerere(alta, g));
    EXPECT_FALSE(l[2]->ListaCereri.GetCerere(c9, g));
}

TEST_F(ListaSpeciala, ModifyWritesOnlyTheTableWhoseValuesChanged)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3"));
    const int64_t hashDosar = hash("DOSARE", "ID_DOSAR", d);
    // Just the application's date differs from what was opened; 5 and 10 January 2024 are the case
    // file's own values, so its hash must stay.
    EXPECT_EQ(ModificaCerere(deschisa(c), QStringLiteral("3"), Zi(2024, 2, 2), 5, Zi(2024, 1, 10)), QString());
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT NR_CERERE, DATA_CERERE FROM CERERI_DOSAR")),
              QStringList{QStringLiteral("3 02.02.2024")});
    EXPECT_EQ(hash("DOSARE", "ID_DOSAR", d), hashDosar);

    const int64_t hashCerere = hash("CERERI_DOSAR", "ID_CERERE", c);
    // The reverse case: opened again, the application already carries 2 February, so 5 becoming 77
    // is the one difference and CERERI_DOSAR must stay untouched.
    EXPECT_EQ(ModificaCerere(deschisa(c), QStringLiteral("3"), Zi(2024, 2, 2), 77, Zi(2024, 1, 10)), QString());
    EXPECT_EQ(hash("CERERI_DOSAR", "ID_CERERE", c), hashCerere);
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_DOSAR = %1").arg(d)), 77);
    TListaDOSARE::PtrRand r;
    ASSERT_TRUE(Cache->ListaCuDosare->ListaDOSARE.GetDOSARE(d, r));
    EXPECT_EQ(r->NR_DOSAR, 77);
}

TEST_F(ListaSpeciala, ADuplicateCaseFileNumberIsRefusedOnlyWhenTheConfigurationSaysSo)
{
    // The number asked for, 6, belongs to another holder's case file of another kind; the refusal
    // names that kind, not the kind of the file being changed.
    const int d = dosar(1, tdVMG, 5);
    dosar(2, tdAjutorIncalzire, 6);
    const int c = cerere(d, QStringLiteral("3"));
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("D");
    EXPECT_EQ(ModificaCerere(deschisa(c), QStringLiteral("4"), Zi(2024, 1, 10), 6, Zi(2024, 1, 10)),
              TListaCuDosare::MesajNumarDuplicat(6, tdAjutorIncalzire));
    // The application's own change from 3 to 4 was acceptable, yet it must fall with the refused
    // case file number: both tables are saved together or not at all.
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT NR_CERERE FROM CERERI_DOSAR")),
              QStringList{QStringLiteral("3")});
    cacheEgalCuTabelele();
    TListaCERERI_DOSAR::PtrRand r;
    ASSERT_TRUE(Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(c, r));
    EXPECT_EQ(r->NR_CERERE, QStringLiteral("3"));

    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("N");
    EXPECT_EQ(ModificaCerere(deschisa(c), QStringLiteral("4"), Zi(2024, 1, 10), 6, Zi(2024, 1, 10)), QString());
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE NR_DOSAR = 6")), 2);
}

TEST_F(ListaSpeciala, ARowDeletedElsewhereIsReportedAndNothingIsWritten)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3"));
    // Taken before the deletion, as a dialog already open would hold it; afterwards there is no
    // row left to open.
    const TCerere deschisaInainte = deschisa(c);
    {
        testdate::Statie B(tmp, QStringLiteral("ion"));
        B.Sterge(QStringLiteral("CERERI_DOSAR"), QStringLiteral("DELETE FROM CERERI_DOSAR WHERE ID_CERERE = %1").arg(c));
    }
    A->Activeaza();
    // The case file still exists and was asked to become 9, so an equal hash shows that the
    // missing application stopped that write too.
    const int64_t hashDosar = hash("DOSARE", "ID_DOSAR", d);
    EXPECT_EQ(ModificaCerere(deschisaInainte, QStringLiteral("4"), Zi(2024, 1, 10), 9, Zi(2024, 1, 10)),
              MesajCerereDisparuta);
    EXPECT_EQ(hash("DOSARE", "ID_DOSAR", d), hashDosar);
    EXPECT_FALSE(CerereaExista(c));
    EXPECT_EQ(StergeCerere(c), MesajCerereDisparuta);
}

// Another workstation corrects the dates while the dialog is open on the older ones: the clerk's
// new number is refused at every press and the corrected dates stay; opened again, the number goes
// through beside them. A dialog that changes only what the other did not touch writes at once.
TEST_F(ListaSpeciala, ADialogNeverSetsBackWhatAnotherWorkstationSavedSinceItOpened)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3920"), Zi(2015, 1, 5));
    // Keeps the old dates for the whole first part. The refusal depends on comparing these with
    // the stored row, since the dates passed back are the opened ones and would otherwise
    // overwrite the corrections.
    const TCerere o = deschisa(c);
    {
        testdate::Statie B(tmp, QStringLiteral("ion"));
        B.Exec(QStringLiteral("UPDATE CERERI_DOSAR SET DATA_CERERE = '2025-03-03', UTILIZATOR = 'bogdan', CALCULATOR = 'PC2' "
                              "WHERE ID_CERERE = %1")
                   .arg(c));
        B.Exec(QStringLiteral("UPDATE DOSARE SET DATA_DOSAR = '2025-03-03', UTILIZATOR = 'bogdan', CALCULATOR = 'PC2' "
                              "WHERE ID_DOSAR = %1")
                   .arg(d));
    }
    A->Activeaza();
    (void)deschisa(c);   // the list read again in between
    const auto randuri = [&] {
        return testsupport::Randuri(
            A->DM->DB, QStringLiteral("SELECT C.NR_CERERE, C.DATA_CERERE, D.NR_DOSAR, D.DATA_DOSAR FROM CERERI_DOSAR C "
                                      "JOIN DOSARE D ON D.ID_DOSAR = C.ID_DOSAR"));
    };
    // Pressed twice with the same snapshot: the first refusal must not refresh anything that would
    // let the second press through. The transaction must also be closed each time, or the next
    // save would start inside it.
    for (int apasare = 0; apasare < 2; ++apasare) {
        EXPECT_EQ(ModificaCerere(o, QStringLiteral("4242"), o.DATA_CERERE, o.NR_DOSAR, o.DATA_DOSAR), db::MesajConflict());
        EXPECT_EQ(randuri(), QStringList{QStringLiteral("3920 03.03.2025 5 03.03.2025")});
        EXPECT_FALSE(GlobalTR->Active());
    }
    // The fresh snapshot carries 3 March 2025 in both dates, so the number is the sole difference
    // and no conflict remains.
    const TCerere dinNou = deschisa(c);
    EXPECT_EQ(ModificaCerere(dinNou, QStringLiteral("4242"), dinNou.DATA_CERERE, dinNou.NR_DOSAR, dinNou.DATA_DOSAR),
              QString());
    EXPECT_EQ(randuri(), QStringList{QStringLiteral("4242 03.03.2025 5 03.03.2025")});

    // only the case file changed elsewhere; the dialog changes only the application's number
    const TCerere inainte = deschisa(c);
    {
        testdate::Statie B(tmp, QStringLiteral("ion"));
        B.Exec(QStringLiteral("UPDATE DOSARE SET DATA_DOSAR = '2025-04-04', UTILIZATOR = 'bogdan', CALCULATOR = 'PC2' "
                              "WHERE ID_DOSAR = %1")
                   .arg(d));
    }
    A->Activeaza();
    // The snapshot still says 3 March for the case file while the table says 4 April. Its number
    // and date are passed as opened, so DOSARE is neither written nor held as a conflict, and 4
    // April survives.
    EXPECT_EQ(ModificaCerere(inainte, QStringLiteral("4243"), inainte.DATA_CERERE, inainte.NR_DOSAR, inainte.DATA_DOSAR),
              QString());
    EXPECT_EQ(randuri(), QStringList{QStringLiteral("4243 03.03.2025 5 04.04.2025")});
}

TEST_F(ListaSpeciala, AFailedWriteLeavesTheCachedRowsAsTheTablesHoldThem)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3"));
    // The exception has to exist before the trigger that names it can be created. The trigger
    // refuses the number 666 alone, leaving other updates of DOSARE working.
    A->Exec(QStringLiteral("CREATE EXCEPTION E_REFUZ 'refuzat'"));
    A->Exec(QStringLiteral("CREATE TRIGGER REFUZ_DOSAR FOR DOSARE BEFORE UPDATE AS BEGIN "
                           "IF (NEW.NR_DOSAR = 666) THEN EXCEPTION E_REFUZ; END"));
    A->Activeaza();
    // the application is written first, then the case file fails
    EXPECT_ANY_THROW(ModificaCerere(deschisa(c), QStringLiteral("4"), Zi(2024, 1, 11), 666, Zi(2024, 1, 10)));
    EXPECT_FALSE(GlobalTR->Active());
    // By the time the case file fails, the application was already written as 4 dated 11 January;
    // the cache must show 3 and 10 January again, matching the rollback.
    TListaCERERI_DOSAR::PtrRand r;
    ASSERT_TRUE(Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(c, r));
    EXPECT_EQ(r->NR_CERERE, QStringLiteral("3"));
    EXPECT_EQ(r->DATA_CERERE, Zi(2024, 1, 10));
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT NR_CERERE FROM CERERI_DOSAR")),
              QStringList{QStringLiteral("3")});
}

TEST_F(ListaSpeciala, DeleteRefusesAnApplicationThatDocumentsReferTo)
{
    const int d = dosar(1, tdVMG, 5);
    // Three applications, each held by a different kind of reference: an inquiry, a calculation
    // sheet and a saved copy in BK_CERERE. A check that missed one of them would fail on that
    // application alone.
    const int cuAncheta = cerere(d, QStringLiteral("1"));
    ancheta(1, d, cuAncheta, QStringLiteral("1"));
    const int cuFisa = cerere(d, QStringLiteral("2"));
    fisa(d, cuFisa, Lei("10"));
    const int cuCopie = cerere(d, QStringLiteral("3"));
    sectiuni(1, 1);
    scrie([&](db::Query &q) {
        UAsistentaInput::TBKCerere_BK copie;
        copie.Load_OneTime(q, A->DM->Q1, 1, cuCopie);
        copie.Save(q, cuCopie, 2, true);
    });
    // Makes sure the copy was really stored; without it cuCopie would have nothing referring to it
    // and its refusal could not be tested.
    ASSERT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE")), 1);
    const int libera = cerere(d, QStringLiteral("4"));
    for (int c : {cuAncheta, cuFisa, cuCopie}) {
        EXPECT_EQ(StergeCerere(c), MesajCerereCuDocumente) << c;
        EXPECT_TRUE(CerereaExista(c));
    }
    // The control case: same case file, no documents, so deletion goes through and three of the
    // four applications remain.
    EXPECT_EQ(StergeCerere(libera), QString());
    EXPECT_FALSE(CerereaExista(libera));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 3);
    cacheEgalCuTabelele();
}

} // namespace
} // namespace testinstrumente
