/*
 * Drives the daily timetable windows by calling their click handlers directly, then checks their
 * rows, the recorded messages, the database and the printed PDF. A dialog that a window would open
 * is answered by the ArataFereastraModala callback, and message boxes are recorded, and answered,
 * by mesaje.Inregistrator. The callback or the answer therefore has to be set before the click
 * that needs it. Recorded texts pile up until Goleste(), so a test empties the recorder before it
 * compares the whole list or its size.
 */
#include "BazaOrar.h"

#include "tests/platform/report/PdfText.h"
#include "worktime/ui/UAdaugaMacrouOrarZilnic.h"
#include "worktime/ui/UAdaugaPozitieMacrouOrarZilnic.h"
#include "worktime/ui/UAdaugaPozitieOrarZilnic.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UIstoricOrareActivitateZilnice.h"
#include "worktime/ui/UMacrouriOrareZilnice.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace testorar;

namespace {

// Adds a scripted position dialog and a folder for PDFs to the base fixture. GoogleTest builds a
// new fixture for each test, so no test sees another's files.
class FerestreOrar : public BazaOrar
{
protected:
    // The position dialog answers as the clerk would: the fields filled in, then OK.
    void raspundeCu(const QString &titular, const QString &membru, const QString &start, const QString &stop)
    {
        // Captures by value, because the callback runs after raspundeCu has returned. It stays
        // installed until replaced and gives the same answers to each dialog that opens. The cast
        // to a reference throws if a different dialog opens, so a wrong window fails the test.
        ArataFereastraModala = [=](QDialog &f) {
            auto &d = dynamic_cast<TAdaugaPozitieOrarZilnic &>(f);
            // A name missing from the box gives -1 from findText, which leaves the box with
            // nothing selected.
            d.ComboTitular->setCurrentIndex(d.ComboTitular->findText(titular));
            d.ComboReprezentant->setCurrentIndex(d.ComboReprezentant->findText(membru));
            d.EditOraStart->setText(start);
            d.EditOraStop->setText(stop);
            // OK goes through the dialog's own handler, and the caller gets the result that
            // handler left, not a fixed "accepted".
            d.RzBitBtn1Click();
            return d.result();
        };
    }

    QString pdf(const char *nume) const { return dir.filePath(QLatin1String(nume)); }

    // The hour column "h - h+1" (pdftotext may close up its blanks).
    static bool areColoana(const QString &pagina, int h)
    {
        // Blanks around the dash are optional, but the two numbers must stand between whitespace
        // or the page's ends. For h = 8 both "8 - 9" and "8-9" match, while "18 - 19" does not.
        return pagina.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\s*-\\s*%2(\\s|$)").arg(h).arg(h + 1)));
    }

    // Deletes the folder and the PDFs in it when the fixture is destroyed, so a path from pdf() is
    // good only within its test.
    QTemporaryDir dir;
};

} // namespace

// One day followed from empty to printed and partly deleted. Each step builds on the rows left by
// the one before, so steps can't be reordered or dropped on their own.
TEST_F(FerestreOrar, TheComposeWindowAddsChecksSavesAndPrintsTheDay)
{
    TForm_CompuneOrarZilnic w;
    EXPECT_EQ(w.windowTitle(), "Compune orarul zilnic de munca");
    w.CalePdf = pdf("zi.pdf");

    // No date is set yet, so opening the templates menu must give this message.
    w.PopupMacrouriPopup();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat data pentru care se compune orarul!"});
    mesaje.Inregistrator.Goleste();

    w.SeteazaData(QDate(2024, 5, 6));
    raspundeCu("Pop Ion", "Rusu Dan", "08:00", "10:00");
    w.BtnAdaugaClick();
    raspundeCu("Pop Ion", "Rusu Dan", "11:00", "12:00");
    w.BtnAdaugaClick();
    ASSERT_EQ(w.LiniiAfisate().size(), 2u);
    EXPECT_EQ(w.LiniiAfisate()[0]->ORAR_ZILNIC_POZITII.NR_ORE, 2) << "a dialog's position gets its whole hours";
    EXPECT_EQ(w.VTGetText(0, 0), "Pop Ion");
    EXPECT_EQ(w.VTGetText(0, 1), "Rusu Dan");
    // raspundeCu never touches the activity box, so this value is the one the dialog itself
    // offers.
    EXPECT_EQ(w.VTGetText(0, 2), "Curatenie");
    EXPECT_EQ(w.VTGetText(0, 3), "08:00:00");

    // 09:00-11:00 shares 09:00-10:00 with the first row and only touches the second at 11:00. It
    // is refused with one message and the list stays at two rows.
    raspundeCu("Pop Ion", "Rusu Dan", "09:00", "11:00");
    w.BtnAdaugaClick();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Intervalul specificat pentru aceasta operatiune se suprapune"));
    EXPECT_EQ(w.LiniiAfisate().size(), 2u);
    mesaje.Inregistrator.Goleste();

    // "Modifica" checks the line against the others, not against itself
    w.SelecteazaRand(1);
    // 09:30-12:00 runs into the other row, 08:00-10:00, by half an hour, so the change is refused.
    raspundeCu("Pop Ion", "Rusu Dan", "09:30", "12:00");
    w.BtnModificaClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(w.LiniiAfisate()[1]->ORAR_ZILNIC_POZITII.ORA_START, Ora(11)) << "a refused change leaves the line";
    mesaje.Inregistrator.Goleste();
    w.SelecteazaRand(1);
    // 11:00-13:00 covers this row's own old 11:00-12:00, which must not count as an overlap. The
    // hours are worked out again: 13 - 11 = 2.
    raspundeCu("Pop Ion", "Rusu Dan", "11:00", "13:00");
    w.BtnModificaClick();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    EXPECT_EQ(w.LiniiAfisate()[1]->ORAR_ZILNIC_POZITII.NR_ORE, 2);

    // Nothing has been saved up to here: printing saves the day first, which gives the message and
    // the rows counted below.
    w.BtnTiparesteClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Orarul a fost salvat cu succes in baza de date!"});
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC"), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII"), 2);
    const QStringList pagini = PdfPages(w.CalePdf);
    ASSERT_EQ(pagini.size(), 1);
    EXPECT_TRUE(pagini[0].contains("ORAR ZILNIC DE ACTIVITATI IN FOLOSUL COMUNITATII"));
    EXPECT_TRUE(pagini[0].contains("06 mai 2024"));
    // The rows 08-10 and 11-13 give columns from 8 - 9 to 12 - 13. The free hour 10 - 11 keeps its
    // column, since the span has no gaps.
    for (int h = 8; h <= 12; ++h)
        EXPECT_TRUE(areColoana(pagini[0], h)) << h << pagini[0].toStdString();
    EXPECT_FALSE(areColoana(pagini[0], 13)) << "the span ends at the last hour filled";
    EXPECT_FALSE(areColoana(pagini[0], 7));
    // Four hours are filled but the name appears twice: a box covers a whole position, not one
    // hour.
    EXPECT_EQ(pagini[0].count("Curatenie"), 2) << "two boxes: 08-10 and 11-13";

    // deleting asks first; a saved line deleted is removed at the next save
    mesaje.Inregistrator.Goleste();
    w.SelecteazaRand(0);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    w.BtnStergeClick();
    EXPECT_EQ(w.LiniiAfisate().size(), 2u);
    w.SelecteazaRand(0);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.BtnStergeClick();
    EXPECT_EQ(w.LiniiAfisate().size(), 1u);
    EXPECT_TRUE(w.BtnSalveazaClick());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII"), 1);
    // Saving the same day again must not add a second ORAR_ZILNIC row.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC"), 1);

    // With -1 no row is selected. Exactly two texts are expected, so "Sterge" must complain
    // without also asking for confirmation.
    w.SelecteazaRand(-1);
    mesaje.Inregistrator.Goleste();
    w.BtnModificaClick();
    w.BtnStergeClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Nu ati selectat inregistrarea careia doriti sa-i aduceti modificari!",
                           "Nu ati selectat inregistrarea pe care doriti sa o eliminati din orarul curent!"}));
}

// Saves a day composed from a template, then reads it back in a second window that shares no state
// with the first.
TEST_F(FerestreOrar, ADateShowsItsSavedScheduleAndAnEmptyDateShowsNothing)
{
    oreLuna(pop, LunaCurenta(), 10, 0);
    const int m = macrou("Luni");
    pozitieMacrou(m, popTitular, Ora(8), Ora(10));
    {
        TForm_CompuneOrarZilnic w;
        w.SeteazaData(QDate(2024, 5, 6));
        // The menu's actions are read only after this handler has run, which fills the menu with
        // the templates.
        w.PopupMacrouriPopup();
        ASSERT_EQ(w.PopupMacrouri->actions().size(), 1);
        EXPECT_EQ(w.PopupMacrouri->actions()[0]->text(), "Luni");
        w.PopupMacrouri->actions()[0]->trigger();
        ASSERT_EQ(w.LiniiAfisate().size(), 1u);
        // The template gives only a start and a stop; applying it must work out the hours, 10 - 8
        // = 2.
        EXPECT_EQ(w.LiniiAfisate()[0]->ORAR_ZILNIC_POZITII.NR_ORE, 2);
        EXPECT_TRUE(w.BtnSalveazaClick());
        // An invalid date empties the list. The line was saved just before, so there are no edits
        // to lose.
        w.SeteazaData(QDate());
        EXPECT_TRUE(w.LiniiAfisate().empty());
    }
    TForm_CompuneOrarZilnic w;
    w.SeteazaData(QDate(2024, 5, 6));
    ASSERT_EQ(w.LiniiAfisate().size(), 1u);
    // slVechi marks a line that came from the database and has not been touched since.
    EXPECT_EQ(w.LiniiAfisate()[0]->Stare, TStareLinie::slVechi);
    w.SeteazaData(QDate(2024, 5, 7));
    EXPECT_TRUE(w.LiniiAfisate().empty()) << "another date's saved lines do not follow";
    // Leaving the date and coming back must load the line afresh; appending it to what was there
    // would show two.
    w.SeteazaData(QDate(2024, 5, 6));
    EXPECT_EQ(w.LiniiAfisate().size(), 1u) << "loaded once, not twice";
}

// Covers both kinds of unsaved change, a modified line and a deleted one, against each way the
// date can change.
TEST_F(FerestreOrar, ADateChangeAsksBeforeDroppingEditsOfTheSavedSchedule)
{
    TForm_CompuneOrarZilnic w;
    w.SeteazaData(QDate(2024, 5, 6));
    raspundeCu("Pop Ion", "Rusu Dan", "08:00", "10:00");
    w.BtnAdaugaClick();
    raspundeCu("Pop Ion", "Rusu Dan", "11:00", "12:00");
    w.BtnAdaugaClick();
    ASSERT_TRUE(w.BtnSalveazaClick());
    // After the save, row 0 is shortened to 08:00-09:00 and row 1 is deleted. The window then
    // shows one line while the database still holds two.
    w.SelecteazaRand(0);
    raspundeCu("Pop Ion", "Rusu Dan", "08:00", "09:00");
    w.BtnModificaClick();
    w.SelecteazaRand(1);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.BtnStergeClick();
    mesaje.Inregistrator.Goleste();

    // a typo corrected back to the same date keeps everything without a question
    w.EditData->setText(QStringLiteral("06.05.202"));
    w.EditData->setText(QStringLiteral("06.05.2024"));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    ASSERT_EQ(w.LiniiAfisate().size(), 1u);
    EXPECT_EQ(w.LiniiAfisate()[0]->Stare, TStareLinie::slModificat);

    // "Nu" keeps the old date and the edits
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    w.EditData->setText(QStringLiteral("07.05.2024"));
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Orarul din data de 06.05.2024 are inregistrari modificate"));
    // The field has to be put back as well, or it would show the 7th over lines that belong to the
    // 6th.
    EXPECT_EQ(w.EditData->text(), "06.05.2024");
    EXPECT_EQ(w.Data(), QDate(2024, 5, 6));
    ASSERT_EQ(w.LiniiAfisate().size(), 1u);
    EXPECT_EQ(w.LiniiAfisate()[0]->Stare, TStareLinie::slModificat);
    EXPECT_EQ(w.LiniiAfisate()[0]->ORAR_ZILNIC_POZITII.ORA_STOP, Ora(9));
    // The edits kept by "Nu" must still be savable: positions drop from 2 to 1, and the stop hour
    // goes from 10 to 9.
    ASSERT_TRUE(w.BtnSalveazaClick());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII"), 1);
    EXPECT_EQ(numar("SELECT EXTRACT(HOUR FROM ORA_STOP) FROM ORAR_ZILNIC_POZITII"), 9);

    // saved: the date changes without a question; edited again, "Da" drops the edits
    mesaje.Inregistrator.Goleste();
    w.SeteazaData(QDate(2024, 5, 7));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    w.SeteazaData(QDate(2024, 5, 6));
    w.SelecteazaRand(0);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.BtnStergeClick();
    // The only line is deleted, so the list is already empty, yet that unsaved deletion must still
    // raise the question. The two texts are the delete confirmation and this one.
    w.SeteazaData(QDate(2024, 5, 8));
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 2);
    EXPECT_EQ(w.Data(), QDate(2024, 5, 8));
    EXPECT_TRUE(w.LiniiAfisate().empty());
}

TEST_F(FerestreOrar, APrintWithoutACountyStillShowsTheTownHall)
{
    A->Exec(QStringLiteral("UPDATE CONFIGURARE SET ID_JUDET = NULL, DENUMIRE_UNITATE = 'Primaria X', "
                           "COD_FISCAL = '4321987', LOCALITATE = 'Satu Nou'"));
    A->Activeaza();
    TForm_CompuneOrarZilnic w;
    w.CalePdf = pdf("fara_judet.pdf");
    w.SeteazaData(QDate(2024, 5, 6));
    raspundeCu("Pop Ion", "Rusu Dan", "08:00", "10:00");
    w.BtnAdaugaClick();
    w.BtnTiparesteClick();
    const QStringList pagini = PdfPages(w.CalePdf);
    ASSERT_EQ(pagini.size(), 1);
    EXPECT_TRUE(pagini[0].contains("Primaria X")) << pagini[0].toStdString();
    EXPECT_TRUE(pagini[0].contains("4321987"));
    EXPECT_TRUE(pagini[0].contains("Satu Nou"));
    // The county's label must go along with its missing value.
    EXPECT_FALSE(pagini[0].contains("Jud."));
}

TEST_F(FerestreOrar, TheHistoryListsSchedulesNewestFirstAndPrintsADuplicate)
{
    // The dates are neither ascending nor descending, so the order shown later can't come from the
    // order of saving.
    for (QDate d : {QDate(2024, 5, 6), QDate(2024, 5, 8), QDate(2024, 5, 7)}) {
        TOrarPentruZiua o;
        auto l = std::make_unique<TLinieOrarZilnic>();
        l->ORAR_ZILNIC_POZITII.InitializarePozitieNoua();
        l->ORAR_ZILNIC_POZITII.ID_PERSOANA = pop;
        l->ORAR_ZILNIC_POZITII.ID_COMPONENTA_PERSOANE = popTitular;
        l->ORAR_ZILNIC_POZITII.ID_ACTIVITATE = curatenie;
        l->ORAR_ZILNIC_POZITII.ORA_START = Ora(7);
        l->ORAR_ZILNIC_POZITII.ORA_STOP = Ora(9);
        // No dialog works out the hours here, so they are set by hand to match 07:00-09:00.
        l->ORAR_ZILNIC_POZITII.NR_ORE = 2;
        o.Add(l);
        o.SalveazaListaInDB(TDateTime::FromDate(d));
    }
    TForm_IstoricOrareActivitateZilnice w;
    EXPECT_EQ(w.windowTitle(), "Istoricul activitatilor zilnice inregistrate");
    ASSERT_EQ(w.Orare().size(), 3u);
    EXPECT_EQ(w.VTGetText(0, 0), "08 mai 2024");
    EXPECT_EQ(w.VTGetText(1, 0), "07 mai 2024");
    EXPECT_EQ(w.VTGetText(2, 0), "06 mai 2024");
    // The window shows the newest first, but other code shares this cached list, so its own
    // ascending order must survive the sorting.
    const auto lista = Cache->Orar->ListaORAR_ZILNIC.Lista();
    EXPECT_LT(lista[0]->DATA, lista[1]->DATA) << "the cached list is back in its own order";

    w.BtnTiparesteClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati selectat orarul caruia doriti sa-i tipariti un duplicat!"});
    w.CalePdf = pdf("duplicat.pdf");
    // Row 1 is 7 May in the newest-first order. Its position 07:00-09:00 gives the columns 7 - 8
    // and 8 - 9, and no 9 - 10.
    w.SelecteazaRand(1);
    w.BtnTiparesteClick();
    const QStringList pagini = PdfPages(w.CalePdf);
    ASSERT_EQ(pagini.size(), 1);
    EXPECT_TRUE(pagini[0].contains("07 mai 2024"));
    EXPECT_TRUE(areColoana(pagini[0], 7));
    EXPECT_TRUE(areColoana(pagini[0], 8));
    EXPECT_FALSE(areColoana(pagini[0], 9));
    EXPECT_TRUE(pagini[0].contains("Pop Ion"));
}

TEST_F(FerestreOrar, TheTemplatesWindowKeepsTemplatesAndTheirPositions)
{
    const int m = macrou("Luni");
    // The lengths are shown as hours and minutes: 08:50 to 10:10 is 1:20, and 08:00 to 10:05 is
    // 2:05. Row 0 is the position added first, though it starts later.
    pozitieMacrou(m, popDan, Ora(8, 50), Ora(10, 10));
    pozitieMacrou(m, popTitular, Ora(8), Ora(10, 5));
    pozitieMacrou(macrou("Marti"), popDan, Ora(8), Ora(10));

    int deschise = 0;
    // Counts and rejects whatever dialog opens. The count must stay 0 below, since a missing
    // template is refused before the dialog is reached.
    ArataFereastraModala = [&](QDialog &) {
        ++deschise;
        return int(QDialog::Rejected);
    };
    TMacrouriOrareZilnice w;
    EXPECT_EQ(w.windowTitle(), "Macrouri orare zilnice");
    ASSERT_EQ(w.Macrouri().size(), 2u);
    EXPECT_TRUE(w.Pozitii().empty());
    w.BtnAdaugaPozitieClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Pentru a adauga inregistrari, va rugam selectati macroul caruia doriti sa-i adaugati "
                          "aceste inregistrari!"});
    EXPECT_EQ(deschise, 0);

    w.SelecteazaMacrou(0);
    ASSERT_EQ(w.Pozitii().size(), 2u);
    EXPECT_EQ(w.VTPozitiiGetText(0, 0), "Pop Ion");
    EXPECT_EQ(w.VTPozitiiGetText(0, 1), "Rusu Dan");
    EXPECT_EQ(w.VTPozitiiGetText(0, 2), "Curatenie");
    EXPECT_EQ(w.VTPozitiiGetText(0, 3), "1:20");
    EXPECT_EQ(w.VTPozitiiGetText(1, 3), "2:05");
    EXPECT_EQ(w.VTPozitiiGetText(0, 4), "08:50:00");

    // the naming dialog refuses an empty name and writes a new one
    {
        TAdaugaMacrouOrarZilnic d;
        d.InitializareForm(nullptr);
        EXPECT_EQ(d.windowTitle(), "Adauga macrou pentru orarul zilnic");
        mesaje.Inregistrator.Goleste();
        d.RzBitBtn1Click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat denumirea macroului!"});
        d.EditDenumire->setText("Miercuri");
        d.RzBitBtn1Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // The new template was written by a dialog made here, not by the window, so the window is told
    // to reload: 2 + 1 = 3.
    w.PopuleazaMacrouri();
    EXPECT_EQ(w.Macrouri().size(), 3u);

    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.BtnStergeMacrouClick();   // "Luni" is still selected
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("ATENTIE!"));
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM MACROU_ORAR_POZITII WHERE ID_MACROU = %1").arg(m)), 0)
        << "the positions go with their template";
    EXPECT_EQ(w.Macrouri().size(), 2u);
    EXPECT_TRUE(w.Pozitii().empty());
    // The cache is a copy apart from the database, so the deleted template's positions must leave
    // it too. Each match adds 1 to the count.
    int ramase = 0;
    for (const auto &p : Cache->Orar->ListaMACROU_ORAR_POZITII.Lista())
        ramase += p->ID_MACROU == m;
    EXPECT_EQ(ramase, 0) << "the cache follows the cascade";
}
