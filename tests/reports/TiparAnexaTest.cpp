/*
 * Checks how the Anexa 14 window turns a closed month into a preview or a PDF, and the month and
 * address texts that go with it. The fixture replaces the global preview function with one that
 * counts calls and writes the report to a PDF, so both output routes are read back as page text.
 * Tests write closed months and decisions, call incarca() and then construct the window. Genereaza
 * tells the routes apart by its path: empty means preview, a file name means PDF.
 */
#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "reports/AntetAnexa.h"
#include "reports/TLuniSiAni.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa14.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using namespace testanexe;

namespace {

class TiparAnexa : public BazaAnexe
{
protected:
    void SetUp() override
    {
        BazaAnexe::SetUp();
        // the preview writes what it would show, so the test reads it
        ArataPrevizualizareRaport = [this](const report::Report &r, QWidget *) {
            ++previzualizari;
            report::WritePdf(r, pdf("previzualizare.pdf"));
        };
    }
    void TearDown() override
    {
        // The function is global and outlives the fixture, while the replacement holds the
        // fixture's `this`; left in place, a later call would reach a destroyed object.
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        BazaAnexe::TearDown();
    }

    // A VMG case file modified in the month by decision `nr` of `suma` lei.
    void modificat(const char *nume, TDateTime cand, const char *nr, int suma)
    {
        const int p = persoana({QString::fromLatin1(nume), "Ion", "1800101000000"});
        const int d = dosar(p, tdVMG);
        // Sheet and decision carry the same amount. No earlier grant is needed: the Modificare
        // alone brings the person into the annex.
        const int f = fisa(d, Currency::FromLei(suma));
        dispozitie({d, f, tdVMG, stare::Modificare, cand, Currency::FromLei(suma), QString::fromLatin1(nr)});
    }

    int previzualizari = 0;
};

QStringList intrari(const QComboBox &c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}

} // namespace

TEST(TexteLuni, MonthNamesPeriodsAndTheTwoAddressForms)
{
    // The code is year * 100 + month, so 202302 is month 2 of 2023.
    EXPECT_EQ(TLunaSiAn::DinCod(202302).LunaSiAn(), "februarie 2023");
    EXPECT_EQ(TLunaSiAn::DinCod(202312).AfisareCombinata(), "decembrie2023");
    EXPECT_EQ(TLunaSiAn::DinCod(202401).LunaSiAn(), "ianuarie 2024");
    EXPECT_THROW(TLunaSiAn::DinCod(202313).AfisareCombinata(), EroareAplicatie);

    struct Caz
    {
        const char *loc, *str, *nr;
        const char *cuLocalitate, *faraLocalitate;
    };
    // An empty part takes its label and comma with it: no street gives "Deva, Nr. 4". With only a
    // locality, the form without it is empty.
    for (const Caz &c : {Caz{"Deva", "Unirii", "4", "Deva, Str. Unirii, Nr. 4", "Str. Unirii, Nr. 4"},
                         Caz{"Deva", "", "4", "Deva, Nr. 4", "Nr. 4"},
                         Caz{"", "Unirii", "", "Str. Unirii", "Str. Unirii"},
                         Caz{"Deva", "", "", "Deva", ""}}) {
        EXPECT_EQ(AdresaPrimarie(c.loc, c.str, c.nr, FormaAdresa::CuLocalitate), QString::fromLatin1(c.cuLocalitate));
        EXPECT_EQ(AdresaPrimarie(c.loc, c.str, c.nr, FormaAdresa::FaraLocalitate), QString::fromLatin1(c.faraLocalitate));
    }
}

TEST_F(TiparAnexa, WithoutClosedMonthsOnlyTheNoticeAndNothingIsGenerated)
{
    incarca();
    TAnexa14 w;
    // The notice is the single entry and stays selected. In both kinds of list index 0 is a text
    // and not a month, so Genereaza asks for a month and writes no file.
    EXPECT_EQ(intrari(*w.RzComboBox1), QStringList{"Inca nu a fost inregistrata nicio inchidere de luna!"});
    EXPECT_EQ(w.RzComboBox1->currentIndex(), 0);
    EXPECT_FALSE(w.Genereaza(pdf("a.pdf")));
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Va rugam selectati luna si anul pentru care se doreste generarea documentului."});
    EXPECT_FALSE(QFile::exists(pdf("a.pdf")));
}

TEST_F(TiparAnexa, ClosedMonthsNewestFirstPreviewOrPdfAndAFreshGenerationEachTime)
{
    // Written oldest first, while the list must come out newest first. February has a decision
    // below but is not closed, so it is not offered.
    lunaInchisa(202311);
    lunaInchisa(202401);
    modificat("Noiembrescu", Zi(2023, 11, 30), "31", 100);   // the month's last day counts
    modificat("Ianuarescu", Zi(2024, 1, 10), "41", 250);
    modificat("Februarescu", Zi(2024, 2, 1), "51", 300);      // the next month's first day does not
    incarca();

    TAnexa14 w;
    EXPECT_EQ(w.objectName(), "Anexa14");
    for (const char *n : {"Label1", "RzComboBox1", "Label2", "RzRadioButton1", "RzRadioButton2", "RzRadioButton3",
                          "RzBitBtn1", "RzBitBtn2"})
        EXPECT_NE(w.findChild<QWidget *>(QLatin1String(n)), nullptr) << n;
    EXPECT_EQ(w.RzBitBtn1->text(), "Genereaza");
    EXPECT_EQ(w.RzBitBtn2->text(), "Renunta");
    EXPECT_TRUE(w.RzRadioButton1->isChecked());
    EXPECT_EQ(intrari(*w.RzComboBox1),
              QStringList({"Selectati luna si anul pentru care doriti generarea", "ianuarie 2024", "noiembrie 2023"}));
    // The newest closed month is preselected, so the first Genereaza prints January.
    EXPECT_EQ(w.RzComboBox1->currentIndex(), 1);

    // An empty path asks for the preview; false then means that no file was asked for, not that
    // something failed.
    EXPECT_FALSE(w.Genereaza(QString())) << "the preview answers false";
    EXPECT_EQ(previzualizari, 1);
    const QString ianuarie = PdfPages(pdf("previzualizare.pdf")).join("\n");
    EXPECT_TRUE(ianuarie.contains("Ianuarescu"));
    EXPECT_TRUE(ianuarie.contains("ianuarie 2024"));
    EXPECT_FALSE(ianuarie.contains("Februarescu"));
    EXPECT_TRUE(ianuarie.contains("250,00"));
    // the header: the town hall with its locality, the delegate is signatory 2, the mayor signatory 1
    EXPECT_TRUE(ianuarie.contains("Primaria Deva"));
    EXPECT_TRUE(ianuarie.contains("Deva, Str. Piata Unirii, Nr. 4"));
    EXPECT_TRUE(ianuarie.contains("Delegatu Ana"));
    EXPECT_TRUE(ianuarie.contains("Primarescu Ion"));
    EXPECT_TRUE(ianuarie.contains("Referent,"));
    EXPECT_TRUE(ianuarie.contains("Referentu Dan"));
    EXPECT_EQ(w.dsDateGenerale.Get(0, "DelegatNume").AsText(), "Delegatu Ana");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "PrimarNumeSiPrenume").AsText(), "Primarescu Ion");

    // a path: the PDF without a dialog, over an existing file
    {
        // The inner scope closes the file, and so flushes the old bytes, before Genereaza replaces
        // it.
        QFile f(pdf("Anexa14.PDF"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vechi");
    }
    w.RzComboBox1->setCurrentIndex(2);
    EXPECT_TRUE(w.Genereaza(pdf("Anexa14.PDF")));
    EXPECT_EQ(previzualizari, 1);
    const QString noiembrie = PdfPages(pdf("Anexa14.PDF")).join("\n");
    EXPECT_TRUE(noiembrie.contains("Noiembrescu"));
    EXPECT_FALSE(noiembrie.contains("Ianuarescu")) << "only the second month's rows";
    // One row numbered 1 shows that the second generation replaced January's row and restarted the
    // count.
    ASSERT_EQ(w.dsInformatii.RowCount(), 1);
    EXPECT_EQ(w.dsInformatii.Get(0, "nr_crt").ToInteger(), 1);

    // the prompt line: the request, nothing generated
    w.RzComboBox1->setCurrentIndex(0);
    EXPECT_FALSE(w.Genereaza(pdf("prompt.pdf")));
    EXPECT_FALSE(QFile::exists(pdf("prompt.pdf")));
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Va rugam selectati luna si anul pentru care se doreste generarea documentului."});
}

TEST_F(TiparAnexa, TheButtonsCloseTheWindowAndAnErrorKeepsItOpen)
{
    lunaInchisa(202401);
    incarca();
    {
        TAnexa14 w;
        // The preview makes Genereaza answer false, yet the button closes the window as accepted,
        // so closing cannot hinge on that answer alone.
        w.RzBitBtn1Click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(previzualizari, 1) << "an empty month still prints its header";
    }
    {
        TAnexa14 w;
        w.RzBitBtn2Click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    // a report name without signatures: the error leaves Genereaza, the window stays
    A->Exec("UPDATE SEMNATURI_PE_RAPOARTE SET DENUMIRE_RAPORT = 'Anexa 14 veche', UTILIZATOR = 'ana', CALCULATOR = 'PC' "
            "WHERE DENUMIRE_RAPORT = 'Anexa 14'");
    incarca();
    TAnexa14 w;
    w.show();
    // Goes through the button rather than the slot: the error must end as one message instead of
    // escaping from the click. The window is shown first so that isVisible() can tell whether it
    // stayed open.
    w.RzBitBtn1->click();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0], "Raportul \"Anexa 14\" nu exista configurat inca in baza de date!");
}
