#include "BazaDocumente.h"

#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "platform/ui/ListaVirtuala.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>

namespace testdecizii {
namespace {

class BancDispozitii : public BazaDocumente
{
protected:
    void SetUp() override
    {
        BazaDocumente::SetUp();
        ArataFereastraModala = [this](QDialog &d) {
            ferestre << d.metaObject()->className();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        DeschideFisaPersonalaDinDispozitii = nullptr;
        BazaDocumente::TearDown();
    }

    static QStringList coloana(TDispozitiaPrimarului &b, int tab, int col)
    {
        QStringList t;
        auto &m = b.Lista(tab).Model();
        for (int r = 0; r < m.rowCount(); ++r)
            t << m.data(m.index(r, col), Qt::DisplayRole).toString();
        return t;
    }

    // The run over the sheets as the test wrote them: the calculation has tests of its own.
    static void faraRecalculare(TDispozitiaPrimarului &b)
    {
        b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
            set.Populeaza();
        };
    }

    QStringList ferestre;
};

TEST_F(BancDispozitii, TabsShowTheListsWithTheirTotalsAndTheFilter)
{
    treiAcordariDouaSuspendari();
    for (int tip : {4, 5}) {
        const int p = persoana(QStringLiteral("Asf%1").arg(tip), QStringLiteral("Z"), QStringLiteral("1800101000003"));
        complet(p, tip, "A", 30 + tip, Lei(50), Lei(0));
    }
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    EXPECT_EQ(b.windowTitle(), "Dispozitia primarului");
    EXPECT_EQ(b.RzPageControl1->count(), 10);
    EXPECT_EQ(b.RzPageControl1->tabText(9), "Istoric activitate");
    for (const char *nume : {"VT", "VTListaDosarePtSuspendare", "VTModificari", "VT_Incetare", "VT_NoiNefinalizate",
                             "VT_RepunereInPlata", "VT_RepunereInPlataCuModificare", "VT_Neacordare", "VT_Respingere",
                             "VTIstoric"})
        EXPECT_NE(b.findChild<QTreeView *>(nume), nullptr) << nume;

    EXPECT_EQ(b.Lista(0).Model().rowCount(), 5);
    EXPECT_EQ(b.Totaluri[1]->text(), "Total sume pentru suspendare: 1.234,50 Lei");
    EXPECT_EQ(b.Lista(1).Model().headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Motiv suspendare");

    b.FiltreAsteptare[5]->setChecked(true);   // "ASF"
    EXPECT_EQ(b.FiltreAsteptare[5]->text(), "ASF");
    EXPECT_EQ(coloana(b, 0, 0), (QStringList{"Asf4 Z", "Asf5 Z"}));
    EXPECT_EQ(b.Totaluri[0]->text(), "Total sume in asteptare 100,00 Lei");
    b.FiltreAsteptare[0]->setChecked(true);
    EXPECT_EQ(b.Lista(0).Model().rowCount(), 5);

    b.RzBitBtn9Click();
    EXPECT_TRUE(b.AmAvutActivitate);
    EXPECT_EQ(ferestre, QStringList{"TDispozitiaPrimarului_Documente"});
    EXPECT_NE(b.result(), QDialog::Accepted) << "a cancelled documents window keeps the workbench open";
}

TEST_F(BancDispozitii, NothingToIssueClosesWithoutDocuments)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    complet(p, 1, "P", 1, Lei(300), Lei(10), Lei(300), Lei(10));
    const int d = dosar(p, 1, "A", 2);
    cerere(d);
    dosar(p, 200, "P", 3, Lei(10));   // no calculation, no decision: named once
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    ASSERT_EQ(b.ListaDosareN->NrIstoric(), 1);
    ASSERT_EQ(b.ListaDosareN->NrDosareNoiNefinalizate(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{b.ListaDosareN->TextDosareTip200()});
    b.RzBitBtn9Click();
    EXPECT_FALSE(b.AmAvutActivitate);
    EXPECT_EQ(b.result(), QDialog::Accepted);
    EXPECT_TRUE(ferestre.isEmpty());
}

TEST_F(BancDispozitii, HeadlessRunFillsNoViewAndReportsTheRecalculationOnce)
{
    treiAcordariDouaSuspendari();
    TDispozitiaPrimarului b;
    int anunturi = 0;
    b.AmTerminatRecalculele = [&](QObject *sender) {
        ++anunturi;
        EXPECT_EQ(sender, &b);
    };
    A->Activeaza();
    db::RollbackGuard g(A->DM->TR);
    A->DM->TR.StartTransaction();
    b.InitializareForm(3, folder.path(), &A->DM->Q1, &A->DM->Q2, &A->DM->Q3);
    EXPECT_EQ(anunturi, 1);
    EXPECT_EQ(b.ListaDosareN->NrDosareInAsteptare(), 3);
    for (int t = 0; t < TDispozitiaPrimarului::NrTaburi; ++t)
        EXPECT_EQ(b.Lista(t).Model().rowCount(), 0) << t;
}

TEST_F(BancDispozitii, CompletingANewFileRerunsTheWholeMonth)
{
    const int p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
    const int d = dosar(p, 1, "A", 2);
    cerere(d);
    TDispozitiaPrimarului b;
    faraRecalculare(b);
    b.InitializareForm(3, QString(), nullptr, nullptr, nullptr);
    ASSERT_EQ(b.Lista(4).Model().rowCount(), 1);
    const TListaDosare *inainte = b.ListaDosareN.get();
    int deschisa = -1;
    DeschideFisaPersonalaDinDispozitii = [&](QWidget *, int id) {
        deschisa = id;
        return true;
    };
    b.VT_NoiNefinalizateDblClick(0);
    EXPECT_EQ(deschisa, p);
    EXPECT_NE(b.ListaDosareN.get(), inainte) << "a new run";
    EXPECT_EQ(b.Lista(4).Model().rowCount(), 1);
}

TEST_F(BancDispozitii, HistoryMenuOnlyExplains)
{
    TDispozitiaPrimarului b;
    for (int c = 0; c < 4; ++c)
        b.MeniuIstoric(c);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Suspendare drept - doar pentru dosarele care sunt propuse pentru suspendare si pentru cele "
                           "din istoric",
                           "Repunere dosar in plata (pentru dosarele suspendate)",
                           "Incetare ajutor pentru dosarele din istoric si pentru cele propuse pentru incetare!!!"}));
}

} // namespace
} // namespace testdecizii
