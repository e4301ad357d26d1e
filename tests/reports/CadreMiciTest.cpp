/*
 * Checks the small dialogs that ask for a parameter or two and then preview a report. The tests
 * call the button handlers directly, without showing the forms. The fixture swaps the global
 * preview hook for one that counts calls and titled pages and writes a PDF, so a test can see
 * whether a click was refused with a message or led to a report, and what that report contains.
 */
#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "platform/ui/UKebEditors.h"
#include "reports/DateRaportSQL.h"
#include "reports/ui/CadreMici.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TFRM_Anexa17.h"
#include "tests/platform/report/PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace testanexe;

namespace {

class CadreMici : public BazaAnexe
{
protected:
    void SetUp() override
    {
        BazaAnexe::SetUp();
        ArataPrevizualizareRaport = [this](const report::Report &r, QWidget *) {
            ++previzualizari;
            // Reset at each preview, so pagini describes the latest one while previzualizari keeps
            // adding up. Only pages with a report title are counted.
            pagini = 0;
            for (const auto &p : r.pages)
                pagini += p.reportTitle ? 1 : 0;
            // A report with no pages is not written, so the PDF of an earlier preview would still
            // be there. Check pagini before reading the file.
            if (!r.pages.empty())
                report::WritePdf(r, pdf("previzualizare.pdf"));
        };
    }
    // The hook holds a pointer to this fixture, so it must be replaced before the object is
    // destroyed.
    void TearDown() override
    {
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        BazaAnexe::TearDown();
    }
    // pagini starts at -1 so that "no preview yet" differs from a preview with 0 pages.
    int previzualizari = 0, pagini = -1;
};

} // namespace

TEST_F(CadreMici, MedicalCertificateOnePagePerCopy)
{
    TFRM_RAP_CertificatMedicalBlank f(nullptr);
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat numarul de exemplare de tiparit"});
    struct Caz
    {
        const char *text;
        int pagini;
    };
    // A fraction is cut, not rounded: "2,7" gives 2 copies. A typed 0 is accepted and previews an
    // empty report, unlike the blank field above, which only gives a message.
    for (const Caz &c : {Caz{"3", 3}, Caz{"2,7", 2}, Caz{"0", 0}}) {
        f.RzNumericEdit1->SetText(QLatin1String(c.text));
        f.RzBitBtn1Click();
        EXPECT_EQ(pagini, c.pagini) << c.text;
    }
    EXPECT_EQ(previzualizari, 3);
    f.RzNumericEdit1->SetText("1");
    f.RzBitBtn1Click();
    EXPECT_EQ(PdfPages(pdf("previzualizare.pdf")).size(), 1);
    EXPECT_TRUE(PdfPages(pdf("previzualizare.pdf"))[0].contains("CERTIFICAT MEDICAL"));
}

TEST_F(CadreMici, MonthlyReportingNeedsOneBoxAndAnnex17NeedsAMonth)
{
    TFRM_Rap_RaportariLunareVMG v(nullptr);
    // Starts from no box ticked, whatever the form's defaults are; ticking a single one is then
    // enough to preview.
    for (QCheckBox *c : v.RzCheckBox)
        c->setChecked(false);
    v.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat niciun raport!"});
    v.RzCheckBox[3]->setChecked(true);
    v.RzBitBtn1Click();
    EXPECT_EQ(previzualizari, 1);

    // Cleared so that the next comparison sees only the message of the annex 17 dialog.
    mesaje.Inregistrator.Goleste();
    TFRM_Anexa17 a(nullptr);
    a.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat luna de calcul!"});
    // Still 1: the click without a month must not reach the preview.
    EXPECT_EQ(previzualizari, 1);

    TFRM_RAP_Statistice_AjutorulPtInmormantare s(nullptr);
    s.OnClickDown(nullptr);
    s.RzBitBtn1Click();
    EXPECT_EQ(previzualizari, 2);
    EXPECT_TRUE(PdfPages(pdf("previzualizare.pdf")).join("\n").contains("AJUTORUL DE INMORMANTARE"));
}

// The person count is the holder, the partner if there is one, and the children: 1 + 2 = 3 for
// Singur and 1 + 1 + 2 = 4 for Cuplu.
TEST_F(CadreMici, DailyHoursAndRegisteredPersons)
{
    const int singur = persoana({"Singur", "Ion", "1800101000001"});
    sectiuneaD(singur, "3");
    copil(singur, "C1");
    copil(singur, "C2");
    const int cuplu = persoana({"Cuplu", "Ion", "1800101000002"});
    sectiuneaD(cuplu, "2", "Partener", "Ana");
    copil(cuplu, "C3");
    copil(cuplu, "C4");
    incarca();
    // the start-up loader counts the case files per person; here they are set as it would
    for (const auto &p : Cache->ListaPERSOANE->Lista()) {
        // Each holder gets one file of a different kind, so the expected 0 and 1 show which kind
        // counts as active.
        p->NrDosareVMG = p->ID_PERSOANA == cuplu ? 1 : 0;
        p->NrDosareSuplimentEducational = p->ID_PERSOANA == singur ? 1 : 0;
    }
    TFRM_rap_ListaPersoanelorInregistrate r(nullptr, false);
    r.RzBitBtn1Click();
    ASSERT_EQ(r.ListaPersoane.RowCount(), 2);
    EXPECT_EQ(r.ListaPersoane.Get(0, "NumeSiPrenume").AsText(), "Singur Ion") << "ascending id";
    EXPECT_EQ(r.ListaPersoane.Get(0, "NrPersoane").AsText(), "3");
    EXPECT_EQ(r.ListaPersoane.Get(1, "NrPersoane").AsText(), "4");
    EXPECT_EQ(r.ListaPersoane.Get(0, "NrDosareActive").AsText(), "0") << "the kindergarten supplement is not counted";
    EXPECT_EQ(r.ListaPersoane.Get(1, "NrDosareActive").AsText(), "1");

    TFRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile z(nullptr);
    z.RzDateTimeEdit1->clear();
    z.RzBitBtn1Click();
    // The recorder was not cleared in this test, so a single text also proves that the list of
    // persons gave no message.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati specificat data pentru care se doreste generarea raportului!"});
    z.RzDateTimeEdit1->setText("15.03.2024");
    z.RzBitBtn1Click();
    // With no hours recorded the dataset is empty, but the report is still printed, with the date
    // written out in words.
    EXPECT_EQ(z.ClientDataSet1.RowCount(), 0);
    EXPECT_TRUE(PdfPages(pdf("previzualizare.pdf")).join("\n").contains("15 martie 2024"));
}
