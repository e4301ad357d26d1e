/*
 * Drives the two dialogs that edit a schedule position, by filling their widgets and calling their
 * button handlers directly, without showing them. The day-schedule dialog fills only its own
 * ORAR_ZILNIC_POZITII record, while the template dialog also checks for overlaps and writes to the
 * database. Choosing a holder refills the list of members, so tests must pick the holder before
 * the member. Refusals are read from the message recorder of the fixture, and success from the
 * dialog's result.
 */
#include "BazaOrar.h"

#include "worktime/ui/UAdaugaPozitieMacrouOrarZilnic.h"
#include "worktime/ui/UAdaugaPozitieOrarZilnic.h"
#include "worktime/ui/USearch_TitulariDosare.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace testorar;

namespace {

class DialogPozitie : public BazaOrar
{
protected:
    // Returns the texts in display order, including the prompt at index 0, so a comparison also
    // checks sorting and filtering.
    static QStringList elemente(QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // Selects by the full visible text. The assertion leaves just this helper, not the calling
    // test, so a missing entry is reported and the test goes on. Qt signals an index change only
    // when the index differs, so choosing the current entry again triggers nothing.
    static void alege(QComboBox *c, const QString &text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
    }
};

} // namespace

TEST_F(DialogPozitie, OkChecksTheFieldsInOrderAndWritesNothing)
{
    activitate("Sapat");   // two activities: none is preselected
    TAdaugaPozitieOrarZilnic d;
    d.InitializareForm(nullptr);
    EXPECT_EQ(d.windowTitle(), "Adauga pozitie la orarul zilnic");
    EXPECT_EQ(d.RzBitBtn1->text(), "Adauga");
    // Holders are listed by name after the prompt: Ene Ana comes first although Pop Ion was
    // inserted before her.
    EXPECT_EQ(elemente(d.ComboTitular),
              (QStringList{"   ---== Va rugam selectati titularul de dosar ==---", "Ene Ana", "Pop Ion"}));
    EXPECT_EQ(elemente(d.ComboReprezentant), QStringList{"   ---== Va rugam selectati un titular de dosar ==---"});
    EXPECT_EQ(d.ComboActivitate->currentIndex(), 0);

    // Empties the recorder before pressing the button, so the result is the message of this press
    // alone. value(0) gives an empty string when nothing was said, which is how success shows.
    auto ok = [&] {
        mesaje.Inregistrator.Goleste();
        d.RzBitBtn1Click();
        return mesaje.Inregistrator.Texte().value(0);
    };
    // From here each step mends just the fault reported last, so the next message proves the order
    // of the checks: holder, member, activity, start, end, then the interval itself.
    EXPECT_EQ(ok(), "Nu ati selectat titularul de dosar!");
    alege(d.ComboTitular, "Pop Ion");
    EXPECT_EQ(d.ORAR_ZILNIC_POZITII.ID_PERSOANA, pop);
    EXPECT_EQ(elemente(d.ComboReprezentant),
              (QStringList{"   ---== Va rugam selectati reprezentantul egal ==---", "Pop Ion", "Rusu Dan"}))
        << "Rusu Eva does not work";
    EXPECT_EQ(ok(), "Nu ati selectat reprezentantul legal!");
    alege(d.ComboReprezentant, "Rusu Dan");
    EXPECT_EQ(d.ORAR_ZILNIC_POZITII.ID_COMPONENTA_PERSOANE, popDan);
    EXPECT_EQ(ok(), "Nu ati selectat activitatea prestata!");
    alege(d.ComboActivitate, "Curatenie");
    EXPECT_EQ(ok(), "Nu ati specificat ora de inceput!");
    d.EditOraStart->setText("08:00");
    EXPECT_EQ(ok(), "Nu ati specificat ora de final!");
    d.EditOraStop->setText("08:00");
    EXPECT_EQ(ok(), "Ati specificat un interval de 0 ore!");
    // The start moves past the end, 10:00 to 09:00. Equal times were refused above with a message
    // of their own.
    d.EditOraStart->setText("10:00");
    d.EditOraStop->setText("09:00");
    EXPECT_EQ(ok(), "Ati specificat un interval orar negativ!");
    // None of the refused presses may have closed the dialog as accepted.
    EXPECT_EQ(d.result(), 0);
    d.EditOraStart->clear();
    EXPECT_TRUE(d.ORAR_ZILNIC_POZITII.ORA_START.IsZero()) << "an emptied edit resets the time";
    // An hour with a single digit is accepted and read as 08:30.
    d.EditOraStart->setText("8:30");
    d.EditOraStop->setText("12:15");
    d.EditLocatie->setText("Parc");
    EXPECT_EQ(ok(), "");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ORAR_ZILNIC_POZITII.ORA_START, Ora(8, 30));
    EXPECT_EQ(d.ORAR_ZILNIC_POZITII.LOCATIE, "Parc");
    // Accepting leaves the values in the dialog's record; storing them is up to the caller.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORAR_ZILNIC_POZITII"), 0);
}

TEST_F(DialogPozitie, AStoredPositionShowsItsChoicesAndASingleChoiceIsTaken)
{
    TORAR_ZILNIC_POZITII p;
    p.InitializarePozitieNoua();
    p.ID_PERSOANA = pop;
    p.ID_COMPONENTA_PERSOANE = popDan;
    // No activity is stored, so the choice seen below comes from the dialog, which takes the
    // activity when there is just one.
    p.ID_ACTIVITATE = -1;
    p.ORA_START = Ora(9);
    p.ORA_STOP = Ora(11);
    TAdaugaPozitieOrarZilnic d;
    d.InitializareForm(&p);
    EXPECT_EQ(d.windowTitle(), "Modifica date inregistrate");
    EXPECT_EQ(d.RzBitBtn1->text(), "Modifica");
    EXPECT_EQ(d.ComboTitular->currentText(), "Pop Ion");
    EXPECT_EQ(d.ComboReprezentant->currentText(), "Rusu Dan");
    EXPECT_EQ(d.ComboActivitate->currentText(), "Curatenie") << "the only activity is chosen";
    EXPECT_EQ(d.ORAR_ZILNIC_POZITII.ID_ACTIVITATE, curatenie);
    EXPECT_EQ(d.EditOraStart->text(), "09:00");
    EXPECT_EQ(d.EditOraStop->text(), "11:00");
    EXPECT_EQ(p.ID_ACTIVITATE, -1) << "the dialog edits a copy";

    // Changing the holder must also replace the member chosen before: popDan gives way to the one
    // working member of Ene Ana's household.
    alege(d.ComboTitular, "Ene Ana");
    EXPECT_EQ(d.ComboReprezentant->currentText(), "Ene Ana") << "the only working member is chosen";
    EXPECT_EQ(d.ORAR_ZILNIC_POZITII.ID_COMPONENTA_PERSOANE, eneTitular);
}

TEST_F(DialogPozitie, AMemberOfAnUnknownRoleStopsTheMemberList)
{
    // Gives Rusu Dan's row a role that is neither "TITULAR" nor "ALTUL". Choosing his holder then
    // builds the member list and meets it, and the message is expected once.
    A->Exec(QString("UPDATE COMPONENTA_PERSOANE SET TIP_PERSOANA = 'X' WHERE ID_COMPONENTA_PERSOANE = %1").arg(popDan));
    A->Activeaza();
    TAdaugaPozitieOrarZilnic d;
    d.InitializareForm(nullptr);
    alege(d.ComboTitular, "Pop Ion");
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Tip persoana este := \"X\" si eu nu il cunosc!!!"});
}

TEST_F(DialogPozitie, ATemplatePositionIsCheckedAgainstTheOthersButNotItsOldSelf)
{
    const int m = macrou("Luni");
    // The edited position runs from 08:00 to 10:00. The same member also has 12:00 to 14:00 in
    // this template and 09:00 to 11:00 in another one.
    const int p1 = pozitieMacrou(m, popDan, Ora(8), Ora(10));
    pozitieMacrou(m, popDan, Ora(12), Ora(14));
    pozitieMacrou(macrou("Marti"), popDan, Ora(9), Ora(11));   // another template does not count

    TListaMACROU_ORAR_POZITII::PtrRand stocata;
    ASSERT_TRUE(Cache->Orar->ListaMACROU_ORAR_POZITII.Get(p1, stocata));
    // A copy by value, so the first dialog's save cannot change what the second one is given.
    const TMACROU_ORAR_POZITII copie = *stocata;
    {
        TAdaugaPozitieMacrouOrarZilnic d;
        d.InitializareForm(&copie, m);
        EXPECT_EQ(d.windowTitle(), "Modifica pozitie");
        EXPECT_EQ(d.ComboTitular->currentText(), "Pop Ion");
        // 09:00 to 11:00 overlaps the old 08:00 to 10:00 of this very position and the one in
        // "Marti". Neither may count, so the change goes through.
        d.EditOraStart->setText("09:00");
        d.EditOraStop->setText("11:00");
        d.RzBitBtn1Click();
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(numar(QString("SELECT EXTRACT(HOUR FROM ORA_START) FROM MACROU_ORAR_POZITII WHERE ID_MACROU_ORAR_POZITII = %1").arg(p1)), 9);
    {
        TAdaugaPozitieMacrouOrarZilnic d;
        d.InitializareForm(&copie, m);
        // 10:00 to 13:00 runs into the 12:00 to 14:00 position of the same member and template, so
        // this change is refused.
        d.EditOraStart->setText("10:00");
        d.EditOraStop->setText("13:00");
        d.RzBitBtn1Click();
        ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
        EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Pentru persoana care munceste exista deja"));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    mesaje.Inregistrator.Goleste();
    {
        TAdaugaPozitieMacrouOrarZilnic d;
        d.InitializareForm(nullptr, m);
        EXPECT_EQ(d.windowTitle(), "Adauga pozitie la macroul selectat");
        alege(d.ComboTitular, "Pop Ion");
        // Pop Ion has no position of his own in this template. The activity needs no choice, as
        // there is only one.
        alege(d.ComboReprezentant, "Pop Ion");
        d.EditOraStart->setText("08:00");
        d.EditOraStop->setText("09:00");
        d.RzBitBtn1Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Saving puts the new row's id into the dialog's record, so a positive id shows that the
        // insert took place.
        EXPECT_GT(d.MACROU_ORAR_POZITII.ID_MACROU_ORAR_POZITII, 0);
        int deschise = 0;
        // Stands in for showing a modal window: it counts the search window and answers as if
        // cancelled, so nothing blocks the test. It refers to a local counter, and TearDown puts
        // the normal behaviour back.
        ArataFereastraModala = [&](QDialog &f) {
            deschise += qobject_cast<TForm_Search_TitulariDosare *>(&f) != nullptr;
            return int(QDialog::Rejected);
        };
        d.BtnCautareClick();
        EXPECT_EQ(deschise, 1);
    }
    // Two positions from the start plus the one just added. The accepted change updated its row in
    // place, the refused one added none, and the row in "Marti" belongs to another template.
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM MACROU_ORAR_POZITII WHERE ID_MACROU = %1").arg(m)), 3);
}
