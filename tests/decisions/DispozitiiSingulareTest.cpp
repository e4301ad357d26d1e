/*
 * Drives the dialogs that issue a single decision and checks what they refuse, what they write
 * back into the decision record and what their PDF says. The fixture replaces the report preview
 * hook, so a report that would open on screen is written to a temporary PDF and read back as text.
 * A test fills a dialog's fields, clicks its button, then compares the record, the recorded
 * messages and that text. The case files and calculation sheets behind the reports come from the
 * database helpers of the base fixture.
 */
#include "BazaDocumente.h"

#include "decisions/ui/TDispozitiiSingulare.h"
#include "platform/report/Output.h"
#include "tests/platform/report/PdfText.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace testdecizii {
namespace {

class DispozitiiSingulare : public BazaDocumente
{
protected:
    // The base set-up runs first, and the hook is replaced after it, so the replacement is the one
    // in force during the test.
    void SetUp() override
    {
        BazaDocumente::SetUp();
        ArataPrevizualizareRaport = [this](const report::Report &r, QWidget *) {
            // The counter gives each preview a file of its own and also tells a test how many
            // previews were shown.
            const QString cale = folder.filePath(QStringLiteral("previzualizare%1.pdf").arg(++previzualizari));
            report::WritePdf(r, cale);
            // the font joins "fi" into one glyph, which the text reader gives back as such
            tiparit = PdfPages(cale).join('\n').replace(QChar(0xFB01), QStringLiteral("fi"));
        };
    }

    // A VMG case file with its application of 10.01.2024 and a sheet of 312 lei.
    int fisaCuTitular(const QString &cnp = QStringLiteral("1800101000001"), int tip = 1)
    {
        // Each call overwrites titular and idDosar, so a test that needs two case files must copy
        // the first id before calling again.
        titular = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), cnp);
        idDosar = dosar(titular, tip, "A", 7);
        return fisa(idDosar, cerere(idDosar), Lei(312));
    }

    // Text of the latest preview only; a further preview replaces it.
    QString tiparit;
    int titular = 0;
    int idDosar = 0;
};

// Runs both actions against one sheet. The date 15.03.2024 is stored as both the drawing-up and
// the start date, while the printed text starts at 1 April 2024, the first day of the following
// month.
TEST_F(DispozitiiSingulare, GrantAndRefusalPrintTheirActionAndTheStartOfNextMonth)
{
    struct Caz
    {
        const char *actiune, *titlu, *tipAjutor, *text, *stare;
    };
    const int idFisa = fisaCuTitular();
    for (const Caz &c : {Caz{"NEACORDARE", "Neacordare ajutor", "VMG", "nu se acorda VMG", "NEACORDARE"},
                         Caz{"ACORDARE", "Acordare ajutor", "ASF", "se acorda alocatia de sustinere familiara",
                             "ACORDARE"}}) {
        SCOPED_TRACE(c.actiune);
        TDISPOZITIA_PRIMARULUI d;
        d.ID_FISA_CALCUL = idFisa;
        // A waiting state that neither action leaves in place, so the later check on STARE proves
        // that accepting the dialog changed it.
        d.STARE = QStringLiteral("ASTEPTARE");
        TAdaugaDispozitieDeAcordareAPrimarului f;
        f.InitializareForm(&d, true, c.actiune, c.tipAjutor);
        EXPECT_EQ(f.windowTitle(), c.titlu);
        f.RzEdit1->setText("45");
        f.SeteazaData(Zi(2024, 3, 15));
        f.RzBitBtn1->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(d.NR_INREGISTRARE, "45");
        EXPECT_EQ(d.NR_INREGISTRARE_INT, 45);
        EXPECT_EQ(d.DATA_INTOCMIRII, Zi(2024, 3, 15));
        EXPECT_EQ(d.DATA_START_APLICARE, Zi(2024, 3, 15));
        EXPECT_EQ(d.STARE, c.stare);
        // Line breaks and runs of spaces collapse to one space, so a phrase wrapped in the PDF is
        // still found.
        const QString t = tiparit.simplified();
        EXPECT_TRUE(t.contains(QStringLiteral("Incepand cu 01 aprilie 2024 ") + c.text)) << t.toStdString();
        EXPECT_TRUE(t.contains("Pop Ion, CNP 1800101000001")) << t.toStdString();
        EXPECT_TRUE(t.contains("in cuantum de 312,00 lei/ luna")) << t.toStdString();
        EXPECT_TRUE(t.contains("cererea nr. 1/2024 din 10 ianuarie 2024")) << t.toStdString();
    }
}

// An action the dialog does not know throws at initialisation. A missing number or date is only
// reported on the click, and the same dialog can then be corrected and clicked again.
TEST_F(DispozitiiSingulare, GrantDialogRefusesAMissingNumberDateOrAction)
{
    TDISPOZITIA_PRIMARULUI d;
    TAdaugaDispozitieDeAcordareAPrimarului f;
    EXPECT_THROW(f.InitializareForm(&d, true, "SUSPENDARE", "VMG"), EroareAplicatie);
    f.InitializareForm(&d, false, "ACORDARE", "VMG");
    f.RzBitBtn1->click();
    // With the number now filled in, the second click gets past the first check and stops at the
    // date, which a default TDateTime leaves unset.
    f.RzEdit1->setText("3");
    f.SeteazaData(TDateTime());
    f.RzBitBtn1->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{"Nu ati introdus numarul de inregistrare al documentului!",
                                                         "Nu ati specificat data inregistrarii!"}));
    EXPECT_NE(f.result(), QDialog::Accepted);
    // A refused click leaves the record untouched, even though a number had been typed by the
    // second attempt.
    EXPECT_TRUE(d.NR_INREGISTRARE.isEmpty());
}

// With -1 as the sheet id the report is still printed: the amount falls back to 0,00 and the
// number of children to dashes. The start month here is the month of the chosen date, so 2 May
// gives "mai 2024".
TEST_F(DispozitiiSingulare, AllowanceWithoutSheetPrintsZeroAndNoChildren)
{
    TDISPOZITIA_PRIMARULUI d;
    d.ID_FISA_CALCUL = -1;
    d.NR_INREGISTRARE = "9";
    TDispozitiaPrimaruluiAlocatii f;
    f.Proc_Raport_Alocatii_Acordare(&d, "ASF");
    EXPECT_EQ(f.RzEdit1->text(), "9");
    EXPECT_EQ(f.DataAleasa(), TDateTime()) << "no drawing-up date yet";
    f.SeteazaData(Zi(2024, 5, 2));
    f.RzBitBtn1->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const QString t = tiparit.simplified();
    EXPECT_TRUE(t.contains("in cuantum de 0,00 lei/luna")) << t.toStdString();
    EXPECT_TRUE(t.contains("pentru un numar de --- copii")) << t.toStdString();
    EXPECT_TRUE(t.contains("Incepand cu luna mai 2024")) << t.toStdString();
    EXPECT_TRUE(t.contains("Nr. dispozitie: 9"));
}

// Prints a modification from a saved row, found by its id, with no click on the dialog.
TEST_F(DispozitiiSingulare, SavedAllowanceModificationListsTheHoldersChildren)
{
    const int idFisa = fisaCuTitular("2800101000001", 4);
    auto copil = std::make_shared<TCOPIII_SOLICITANTULUI>();
    copil->InitializarePozitieNoua();
    // The child is tied to the holder's person id, not to the case file; the report has to reach
    // it through the holder.
    copil->ID_PERSOANA = titular;
    copil->NUME = "Pop";
    copil->PRENUME = "Ana";
    copil->CNP = "6100101000001";
    adauga(*Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI, copil);
    auto d = std::make_shared<TDISPOZITIA_PRIMARULUI>();
    d->InitializarePozitieNoua();
    d->ID_FISA_CALCUL = idFisa;
    d->ID_DOSAR = idDosar;
    d->STARE = "MODIFICARE";
    d->TIP_DOSAR = 4;
    d->NR_INREGISTRARE = "77";
    d->NR_INREGISTRARE_INT = 77;
    // The two dates fall in different months so the text shows which is used where: 28 June in the
    // closing line, July as the start month.
    d->DATA_INTOCMIRII = Zi(2024, 6, 28);
    d->DATA_START_APLICARE = Zi(2024, 7, 1);
    const int id = adauga(Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI, d);

    TDispozitiaPrimaruluiAlocatii f;
    f.Proc_Raport_Alocatii_Modificare(id);
    const QString t = tiparit.simplified();
    EXPECT_TRUE(t.contains("privind modificarea cuantumului alocatiei pentru sustinerea familiei")) << t.toStdString();
    EXPECT_TRUE(t.contains("Incepand cu luna iulie 2024")) << t.toStdString();
    EXPECT_TRUE(t.contains("dosar nr. 7 din 10 ianuarie 2024")) << t.toStdString();
    EXPECT_TRUE(t.contains("Pop Ana CNP: 6100101000001")) << t.toStdString();
    EXPECT_TRUE(t.contains("Astazi, 28 iunie 2024"));
    // An id with no saved decision behind it throws instead of printing an empty form.
    EXPECT_THROW(f.Proc_Raport_Alocatii_Suspendare(id + 1000), EroareAplicatie);
}

// One starting number serves the whole set: two case files and a first number of 7 give decisions
// 7 and 8 in the same preview. Zero is refused before anything is shown.
TEST_F(DispozitiiSingulare, ModificationSetNumbersFromTheFirstNumber)
{
    fisaCuTitular();
    const int primul = idDosar;
    fisaCuTitular("2800101000002");
    TDispozitiaPrimaruluiDeModificare f;
    f.InitializareForm({primul, idDosar});
    f.RzEdit1->setText("0");
    f.RzBitBtn1->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati sepecificat un numar de inregistrare valid pentru aceasta / acest set de decizii!"});
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(previzualizari, 0);

    f.RzEdit1->setText("7");
    f.RzBitBtn1->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const QString t = tiparit.simplified();
    EXPECT_TRUE(t.contains("Nr. 7")) << t.toStdString();
    EXPECT_TRUE(t.contains("Nr. 8")) << t.toStdString();
    EXPECT_TRUE(t.contains("se modifica VMG pentru Pop Ion")) << t.toStdString();
    EXPECT_TRUE(t.contains("la 312,00 lei/luna")) << t.toStdString();
}

} // namespace
} // namespace testdecizii
