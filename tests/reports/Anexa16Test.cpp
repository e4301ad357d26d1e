/*
 * Checks the energy supplement annex, first as a list of rows and then through its dialog and
 * printed preview. A row joins the granting decision with the latest application of the case file,
 * the snapshot saved for that application, and the sheet the decision rests on. The helpers must
 * run in that order, application, snapshot, decision, because the snapshot needs the application's
 * id and the sheet refers to the latest application. The dialog test then covers the refused
 * inputs and a preview made while a transaction is open.
 */
#include "BazaPrevizualizare.h"

#include "casemodel/snapshots/TBKCerere_BK.h"
#include "platform/ui/UKebEditors.h"
#include "reports/URaport_Anexa16.h"
#include "reports/ui/TRaport_Anexa16.h"

#include <QComboBox>

using namespace testanexe;

namespace {

// Helpers that write one link of the chain each, so that a test can leave out the link whose
// absence it studies.
class Anexa16 : public BazaPrevizualizare
{
protected:
    int cerereEnergie(int dosar, bool electric)
    {
        // Filled inside the write callback, which captures it by reference; the insert returns the
        // new application's id.
        int id = 0;
        scrie([&](db::Query &q) {
            auto c = testdosare::Cerere(dosar, QStringLiteral("C"), Zi(2024, 1, 10));
            c->SUPL_ENERGIE_ELECTICA_30 = electric ? QStringLiteral("D") : QStringLiteral("N");
            id = TListaCERERI_DOSAR(false).FaInsert(c, q);
        });
        // A second application for the same case file replaces the first, so a sheet made later
        // refers to the newer one.
        m_ultima[dosar] = id;
        return id;
    }

    void instantaneu(int idCerere, const QString &partener, int copii, int intretinuti, const QString &pod = "POD-1")
    {
        scrie([&](db::Query &q) {
            UAsistentaInput::TBKCerere_BK c;
            c.Initializare(-2);
            // Set in every snapshot, whatever the application says, so a case file missing from
            // the annex is not explained by its snapshot.
            c.SUPL_ENERGIE_ELECTICA_30 = true;
            // An empty name means that no partner is counted.
            c.D1_NUME = partener;
            c.ENERGIE_ELECTRICA_FURNIZOR = QStringLiteral("ENEL");
            c.ENERGIE_ELECTRICA_POD = pod;
            // Both lists are created even for a count of 0, so the snapshot is saved with empty
            // lists and not with null ones.
            c.ListaCopii = std::make_unique<UAsistentaInput::TListaCopriiCerere_BK>();
            for (int i = 0; i < copii; ++i) {
                UAsistentaInput::LinieCopilCM l;
                l.NUME = QStringLiteral("Copil%1").arg(i);
                c.ListaCopii->AdaugaCopilDinCM(l, true);
            }
            c.ListaPersoaneInIntretinere = std::make_unique<UAsistentaInput::TListaPersoaneInIntretinere_BK>();
            for (int i = 0; i < intretinuti; ++i) {
                UAsistentaInput::LiniePersoanaCM p;
                p.Date.NUME = QStringLiteral("Bunic%1").arg(i);
                c.ListaPersoaneInIntretinere->AdaugaDinObiect(p, true);
            }
            c.Save(q, idCerere, 2, false);
        });
    }

    int dosarEnergie(const char *nume, const char *cnp)
    {
        return dosar(persoana({QLatin1String(nume), QStringLiteral("Ion"), QLatin1String(cnp)}), tdSuplimentEnergieLemne);
    }

    // The decision and the sheet it rests on, which states the family's income per member; a sheet
    // without a member count (an older row) leaves the household to the application.
    void decizie(int dosar, const QString &stare, int suma, const char *nr, Currency venit = Currency(), int membri = 0)
    {
        // Falls back to -1 when the case file has no application yet; call this after
        // cerereEnergie to get the link.
        const int f = fisa(dosar, Currency::FromLei(suma), Currency::FromLei(membri), Currency(),
                           m_ultima.value(dosar, -1), venit);
        dispozitie({dosar, f, tdSuplimentEnergieLemne, stare, Zi(2024, 1, 20), Currency::FromLei(suma), QLatin1String(nr)});
    }

    QHash<int, int> m_ultima;   // the latest application of each case file
};

} // namespace

TEST_F(Anexa16, MembersFromTheSheetElseTheSnapshotAndTheGrantingDecision)
{
    // Holder, partner, two children and one dependant: 5 members, as the sheet gives no count.
    const int cuPartener = dosarEnergie("Cuplu", "1");
    instantaneu(cerereEnergie(cuPartener, true), QStringLiteral("Sotie"), 2, 1);
    decizie(cuPartener, stare::Acordare, 100, "7", Currency::FromLei(45));

    // The same household without the partner gives 4.
    const int singur = dosarEnergie("Singur", "2");
    instantaneu(cerereEnergie(singur, true), QString(), 2, 1, QStringLiteral("POD-2"));
    decizie(singur, stare::Acordare, 80, "8");

    const int renuntat = dosarEnergie("Renuntat", "3");   // latest application without electricity
    instantaneu(cerereEnergie(renuntat, true), QString(), 0, 0);
    // The newer application no longer asks for electricity, and the case file drops out although
    // the older one has both a request and a snapshot.
    cerereEnergie(renuntat, false);
    decizie(renuntat, stare::Acordare, 50, "10");

    // Still listed without a snapshot, but with 0 members: not even the holder is counted.
    const int faraInstantaneu = dosarEnergie("FaraCopie", "4");
    cerereEnergie(faraInstantaneu, true);
    decizie(faraInstantaneu, stare::Acordare, 40, "11");

    const int cuFisa = dosarEnergie("Fisa", "6");   // the sheet's household over the application's
    instantaneu(cerereEnergie(cuFisa, true), QStringLiteral("Sotie"), 2, 1);
    // The snapshot would give 5; the sheet's 3 wins.
    decizie(cuFisa, stare::Acordare, 30, "12", Currency::FromLei(20), 3);

    // Neither an application nor a decision: never a row.
    dosarEnergie("FaraDecizie", "5");
    incarca();

    // Measured around the snapshots alone, before the report is built, with four of them stored.
    const uint64_t inainte = A->DM->DB.StatementCount();
    URaport_Anexa16::TListaBKCerere instantanee;
    instantanee.Populeaza();
    EXPECT_LE(A->DM->DB.StatementCount() - inainte, 6u) << "three reads, not one per snapshot";
    URaport_Anexa16::TListaLiniiRaport l;
    l.Populeaza();
    // Six case files, four rows, ordered by name: Cuplu, FaraCopie, Fisa, Singur.
    ASSERT_EQ(l.Lista.size(), 4u);
    const auto &a = *l.Lista[0];
    EXPECT_EQ(a.nume_si_prenume, "Cuplu Ion");
    EXPECT_EQ(a.nr_membri_in_familie, 5);
    EXPECT_EQ(a.cod_furnizor, "ENEL");
    // Sharing the amount out would give 100 / 5 = 20, so 45 can come from the sheet alone.
    EXPECT_EQ(a.VenitLunarPerMembru, Currency::FromLei(45)) << "the sheet's income, not the amount shared out";
    const auto &z = *l.Lista[1];
    EXPECT_EQ(z.nume_si_prenume, "FaraCopie Ion");
    EXPECT_EQ(z.nr_membri_in_familie, 0);
    EXPECT_EQ(z.VenitLunarPerMembru, Currency());
    const auto &f = *l.Lista[2];
    EXPECT_EQ(f.nume_si_prenume, "Fisa Ion");
    EXPECT_EQ(f.nr_membri_in_familie, 3);
    EXPECT_EQ(f.VenitLunarPerMembru, Currency::FromLei(20));
    const auto &s = *l.Lista[3];
    EXPECT_EQ(s.nr_membri_in_familie, 4);
    EXPECT_EQ(s.NrDispozitiePrimar, "8");
    EXPECT_EQ(s.CuantumAjutor, Currency::FromLei(80));
    EXPECT_EQ(s.pod, "POD-2");
    // 100 + 40 + 30 + 80; the 50 of "Renuntat" stays out.
    EXPECT_EQ(l.TotalSume(), Currency::FromLei(250));
}

TEST_F(Anexa16, TheDialogAsksForMonthAndYearAndAnActiveTransactionDoesNotStopIt)
{
    const int d = dosarEnergie("Cuplu", "1");
    cerereEnergie(d, true);
    decizie(d, stare::Acordare, 100, "7");
    incarca();

    TRaport_Anexa16 w;
    // Index 0 is the entry for no month, so the index equals the month's number, and 3 below is
    // March.
    EXPECT_EQ(w.RzComboBox1->currentIndex(), QDate::currentDate().month());
    EXPECT_EQ(w.RzEdit1->Text(), QString::number(QDate::currentDate().year()));
    w.RzComboBox1->setCurrentIndex(0);
    w.RzBitBtn1Click();
    // Month given and year emptied: the click must now stop at the second message. Each refused
    // click shows one message and opens no preview.
    w.RzComboBox1->setCurrentIndex(3);
    w.RzEdit1->SetText(QString());
    w.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList({"Nu ati specificat luna pentru care doriti generarea documentului",
                                                         "Nu ati specificat anul pentru care doriti generarea documentului"}));
    EXPECT_EQ(previzualizari, 0);

    w.RzEdit1->SetText(QStringLiteral("2024"));
    // Opened before the click to show that the report neither refuses to run nor ends a
    // transaction it did not start; the test rolls it back itself.
    GlobalTR->StartTransaction();   // another window's work in progress
    w.RzBitBtn1Click();
    EXPECT_TRUE(GlobalTR->Active());
    GlobalTR->Rollback();
    ASSERT_EQ(previzualizari, 1);
    const QString t = text();
    // "0,00" is the income, which the sheet was not given, and "100,00" the decision's amount. The
    // decision dates from January, yet it is listed under the chosen March.
    for (const char *s : {"SITUATIA", "energie electrica", "luna Martie, anul 2024", "Primarul comunei Deva", "Cuplu Ion",
                          "0,00", "100,00", "TOTAL:", "Pagina 1 din 1"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
}
