/*
 * Drives the child, dependant, move-to-dependants and new case file dialogs through their own
 * widgets, without a user. A test usually calls cache(), builds the dialog on the stack, calls
 * InitializareForm, then changes a field or presses a button and looks at what followed. Results
 * are read from the widgets, from the message texts collected by mesaje, from result(), or from
 * the record that Scrie fills. The test of cancelling and accepting an edit instead opens the
 * whole window on stored data and queues its answer with raspunde before pressing the button.
 */
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <functional>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

namespace {

// The first seven digits of a CNP of someone born `ani` years ago today.
QString CnpDeVarsta(int ani)
{
    // Counting back from today keeps the ages fixed whatever day the tests run. The birthday falls
    // today, so the age has only just been reached.
    const QDate z = QDate::currentDate().addYears(-ani);
    // The leading digit carries the century: 5 for births from 2000 on, 1 for earlier ones.
    // Someone born on 9 March 2014 gives 5140309.
    return QStringLiteral("%1%2").arg(z.year() >= 2000 ? 5 : 1).arg(z.toString(QStringLiteral("yyMMdd")));
}

}  // namespace

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class CerereModificareDialoguri : public FixturaFereastraCerere
{
};

TEST_F(CerereModificareDialoguri, ChildChecksListEveryFailure)
{
    cache();
    TAdaugaCopil_Completare d;
    d.InitializareForm(nullptr);
    EXPECT_TRUE(d.RzRadioButton3->isChecked());   // attends school
    EXPECT_TRUE(d.RzRadioButton6->isChecked());   // does not repeat
    // isHidden() reads the widget's own hide flag, so it works on a dialog that was never shown.
    // isVisible() would be false for every widget here.
    EXPECT_TRUE(d.GGradinita->isHidden());
    EXPECT_TRUE(d.RzBitBtn4->isHidden());

    d.RzBitBtn1Click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // All failures arrive in one message, in form order. The comparison is exact, so line ends,
    // order and spelling are all part of what is checked.
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0],
              QStringLiteral("Nu pot inregistra datele copilului deoarece:\r\n"
                             "================================================\r\n"
                             "   - Nu ati introdus numele copilului\r\n"
                             "   - Nu ati introdus prenumele copilului\r\n"
                             "   - Nu ati introds varsta copilului\r\n"
                             "   - Nu ati introds data nasterii\r\n"
                             "   - Nu ati introdus CNP-ul\r\n"
                             "   - Nu ati specificat gradul de rudenie al copilului fata de persoana indreptatita\r\n"
                             "   - Nu ati clarificat situatia scolara a copilului\r\n"
                             "   - Copilul realizeaza venituri din munca?\r\n"
                             "   - Copilul beneficiaza de unele drepturi de asistena sociala?"));

    // an adult child with an invalid CNP, a school and another country's help
    d.RzEdit1->setText(QStringLiteral("Pop"));
    d.RzEdit2->setText(QStringLiteral("Ana"));
    // Thirteen digits with a real date, 1 January 2001, but a wrong control digit: the weighted
    // sum is 26, 26 mod 11 is 4, and the number ends in 1.
    d.RzNumericEdit2->SetText(QStringLiteral("5010101000001"));
    // Set after the CNP because entering a CNP can itself fill in the age. Fifteen is past the
    // limit of 14, so the identity paper section appears.
    d.RzNumericEdit1->SetText(QStringLiteral("15"));
    EXPECT_FALSE(d.GActIdentitate->isHidden());
    d.RzComboBox4->setCurrentIndex(1);
    d.RzComboBox2->setCurrentIndex(3);
    d.RzComboBox3->setCurrentIndex(4);
    d.RzRadioButton1->setChecked(true);
    // Erori() returns the text without pressing the button. The failures for name, age, birth date
    // and relationship are gone, and the follow-up questions raised by the new choices take their
    // place.
    EXPECT_EQ(d.Erori(), QStringLiteral("Nu pot inregistra datele copilului deoarece:\r\n"
                                        "================================================\r\n"
                                        "   - CNP-ul introdus nu este valid\r\n"
                                        "   - Nu ati selectat tipul actului de identitate\r\n"
                                        "   - Copilul are act de identitate si nu ati introdus seria actului\r\n"
                                        "   - Copilul are act de identitate si nu ati introdus numarul actului\r\n"
                                        "   - Nu ati introdus unitatea scolara la care invata copilul\r\n"
                                        "   - Nu ati introdus clasa in care invata copilul\r\n"
                                        "   - Din ce alta tara beneficiaza copilul de asistenta sociala?"));

    // younger than 14: the identity paper is hidden and cleared
    d.RzComboBox1->setCurrentIndex(2);
    d.RzEdit3->setText(QStringLiteral("SB"));
    d.RzNumericEdit1->SetText(QStringLiteral("10"));
    EXPECT_TRUE(d.GActIdentitate->isHidden());
    // Hiding the section also resets its type and series, so a paper entered for age 15 doesn't
    // linger at age 10.
    EXPECT_EQ(d.RzComboBox1->currentIndex(), 0);
    EXPECT_EQ(d.RzEdit3->text(), QString());
    d.RzComboBox2->setCurrentIndex(5);   // preschool needs no school or class
    EXPECT_TRUE(d.RzEdit5->isHidden());
}

TEST_F(CerereModificareDialoguri, KindergartenQuestionOnlyFromThreeToEight)
{
    cache();
    // Both limits are inclusive: 3 and 8 show the question, while 2 and 9 are the nearest ages
    // that don't.
    for (const auto &[ani, arata] : {std::pair{2, false}, std::pair{3, true}, std::pair{8, true}, std::pair{9, false}}) {
        SCOPED_TRACE(ani);
        TAdaugaCopil_Completare d;
        d.InitializareForm(nullptr);
        // The seven digits up to the birth date are enough to set the age, both in the record and
        // in the field.
        d.RzNumericEdit2->SetText(CnpDeVarsta(ani));
        EXPECT_EQ(d.Copil.VARSTA, ani);
        EXPECT_EQ(d.RzNumericEdit1->FaraZecimale(), ani);
        EXPECT_EQ(!d.GGradinita->isHidden(), arata);
    }
}

TEST_F(CerereModificareDialoguri, TheChildDialogKeepsItsGeometryWhileItsChoicesChange)
{
    cache();
    TAdaugaCopil_Completare d;
    d.InitializareForm(nullptr);
    d.show();
    QApplication::processEvents();
    const QRect inceput = d.geometry();
    EXPECT_LE(d.frameGeometry().height(), 1000) << "every section shown at once fits the screen";
    // The steps run in order on one dialog and build on each other. The last one uses age 10, too
    // old for the kindergarten question and too young for the identity paper.
    const std::pair<const char *, std::function<void()>> alegeri[] = {
        {"identity document", [&] { d.RzNumericEdit2->SetText(CnpDeVarsta(15)); }},
        {"kindergarten", [&] { d.RzNumericEdit2->SetText(CnpDeVarsta(5)); }},
        {"school and class", [&] { d.RzComboBox2->setCurrentIndex(2); }},
        {"assistance abroad", [&] { d.RzComboBox3->setCurrentIndex(3); }},
        {"all hidden again", [&] {
             d.RzComboBox2->setCurrentIndex(0);
             d.RzComboBox3->setCurrentIndex(0);
             d.RzNumericEdit2->SetText(CnpDeVarsta(10));
         }}};
    for (const auto &[ce, alege] : alegeri) {
        alege();
        // Lets pending layout work run first; otherwise a resize could still be waiting when the
        // geometry is compared.
        QApplication::processEvents();
        EXPECT_EQ(d.geometry(), inceput) << ce;
    }
}

TEST_F(CerereModificareDialoguri, ChildDialogEditsACopy)
{
    const int t = titularCuDosar();
    const int id = copil(t, QStringLiteral("Pop"), QStringLiteral("Ion"), CnpDeVarsta(6) + QStringLiteral("000000"));
    // The stored age of 1 disagrees with the CNP, which says 6, so any value leaking from the
    // dialog into the line shows up.
    A->Exec(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET VARSTA = 1, FRECVENTEAZA_SCOALA = 0 WHERE ID_COPIL = %1").arg(id));
    deschide(t);
    w->ListaCopii->Selecteaza(0);
    // The answer is queued before the click, since the dialog opens during the click.
    raspunde([](QDialog &d) {
        auto &c = dynamic_cast<TAdaugaCopil_Completare &>(d);
        c.RzRadioButton3->click();   // attends school
        return int(QDialog::Rejected);
    });
    w->RzBitBtn2Click();
    // This reference is kept for the second edit too, so the later checks look at the same object
    // in the list.
    const TCopilCM &l = *w->Obiect->ListeDate->ListaCopii[0];
    EXPECT_EQ(l.VARSTA, 1);
    EXPECT_EQ(l.FRECVENTEAZA_SCOALA, 0);
    EXPECT_FALSE(l.DiferaDeInitial());

    // on OK the line takes the answers, the age from the CNP and the edited identity paper
    raspunde([](QDialog &d) {
        auto &c = dynamic_cast<TAdaugaCopil_Completare &>(d);
        c.RzRadioButton3->click();
        c.edBuletinEliberatDe->setText(QStringLiteral("SPCLEP Sibiu"));
        c.RzComboBox4->setCurrentIndex(1);
        c.RzComboBox2->setCurrentIndex(5);
        c.RzRadioButton1->setChecked(true);
        c.RzComboBox3->setCurrentIndex(1);
        return int(QDialog::Accepted);
    });
    w->RzBitBtn2Click();
    EXPECT_EQ(l.VARSTA, 6);
    EXPECT_EQ(l.FRECVENTEAZA_SCOALA, 1);
    EXPECT_EQ(l.BULETIN_ELIBERAT_DE, QStringLiteral("SPCLEP Sibiu"));
    EXPECT_EQ(l.MERGE_LA_GRADINITA, QStringLiteral("X"));
    EXPECT_EQ(l.ID_COPIL, id);
}

TEST_F(CerereModificareDialoguri, DependantChecks)
{
    cache();
    TAdaugaPersoanaInIntretinere_Suplimentar d;
    d.InitializareForm(nullptr);
    EXPECT_EQ(d.D1TipBuletin->currentText(), QStringLiteral("BI"));
    d.D1Nume->setText(QStringLiteral("Pop"));
    d.D1CNP->setText(QStringLiteral("123456789012"));
    d.D2Judet->setCurrentIndex(1);
    d.RzBitBtn1Click();
    // The whole list is compared, so the twelve-digit CNP must be the only complaint.
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{QStringLiteral("CNP introdus nu este unu-l valid!")});
    EXPECT_NE(d.result(), QDialog::Accepted);
    // An empty CNP is accepted; only one that is filled in gets checked.
    d.D1CNP->clear();
    d.RzBitBtn1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // professional details are emptied when their answer goes
    d.Situatie->D6SituatiaProfesionala->setCurrentIndex(9);
    d.Situatie->D6Detalii->setText(QStringLiteral("zilier"));
    d.Situatie->D6SituatiaProfesionala->setCurrentIndex(1);
    EXPECT_EQ(d.Situatie->D6Detalii->text(), QString());

    TPersoanaInIntretinereCM p;
    p.NUME = QStringLiteral("Ion");
    p.TIP_BULETIN = QStringLiteral("XY");
    p.GRAD_DIZABILITATE = QStringLiteral("D");
    TAdaugaPersoanaInIntretinere_Suplimentar m;
    // Passing an existing record switches the dialog to editing, which the title shows.
    m.InitializareForm(&p);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Modifica informatii pentru persoana in intretinere"));
    // a type the list does not hold shows no item and stays as stored
    EXPECT_EQ(m.D1TipBuletin->currentIndex(), -1);
    DatePersoanaInIntretinereCM iesire = p;
    m.Scrie(iesire);
    EXPECT_EQ(iesire.TIP_BULETIN, QStringLiteral("XY"));
    EXPECT_EQ(iesire.GRAD_DIZABILITATE, QStringLiteral("D"));
    // With no county chosen, the written id is -1.
    EXPECT_EQ(iesire.ID_JUDET, -1);
}

TEST_F(CerereModificareDialoguri, MoveDataKeepsOnlyShownBoxes)
{
    cache();
    TSincDateMutareCopilLaPersInIntretinere d;
    d.InitializareForm(QStringLiteral("Pop Ion"));
    EXPECT_EQ(d.EdNumeSiPrenume->text(), QStringLiteral("Pop Ion"));
    d.Situatie->D7LucreazaInAfaraTarii->setCurrentIndex(1);
    EXPECT_FALSE(d.Situatie->D7AltaTara->isHidden());
    d.Situatie->D7AltaTara->setText(QStringLiteral("Italia"));
    d.Situatie->D7LucreazaInAfaraTarii->setCurrentIndex(2);
    EXPECT_TRUE(d.Situatie->D7AltaTara->isHidden());
    // Unlike the professional details, the country stays in its hidden box. Scrie leaves it out of
    // the record, so choosing the earlier answer again would not need retyping.
    EXPECT_EQ(d.Situatie->D7AltaTara->text(), QStringLiteral("Italia"));
    DatePersoanaInIntretinereCM p;
    d.Scrie(p);
    EXPECT_EQ(p.LUCREAZA_IN_AFARA_TARII, 2);
    EXPECT_EQ(p.LUCREAZA_IN_AFARA_TARII_TARA, QString());
}

TEST_F(CerereModificareDialoguri, NewCaseFileDialog)
{
    cache();
    TAdaugaDosarNouLaCerereSuplimentara d;
    d.Preinitializare(57, 2, 3, 4, 5, 6, 7, 8);
    d.InitializareForm(tdcmVMG, 0, TDateTime(), false, true, false, false, false);
    QStringList oferite;
    // Starts at 1 because entry 0 stands for no choice.
    for (int i = 1; i < d.RzComboBox1->count(); ++i)
        oferite << d.RzComboBox1->itemText(i);
    EXPECT_EQ(oferite, (QStringList{"VMG", "Incalzire", "Supliment educational", "Supliment energie"}));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Adauga dosar nou"));

    d.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{QStringLiteral("Nu ati specificat tipul dosarului")});

    d.NumarDosar->SetText(QStringLiteral("99"));
    d.RzComboBox1->setCurrentIndex(1);
    // Choosing a type replaces the typed 99 with the number prepared for it: 57, the first one
    // given, for entry 1, and 8, the last, for entry 4.
    EXPECT_EQ(d.NumarDosar->Text(), QStringLiteral("57"));
    EXPECT_TRUE(d.RzCheckBox1->isHidden());

    d.RzComboBox1->setCurrentIndex(4);
    EXPECT_EQ(d.NumarDosar->Text(), QStringLiteral("8"));
    EXPECT_FALSE(d.RzCheckBox4->isHidden());
    // Texts accumulate between clicks, so the earlier one must go before the exact comparison.
    mesaje.Inregistrator.Goleste();
    d.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{QStringLiteral("Ati specificat ca se doreste adaugarea unui dosar pentru suplimentul de "
                                         "energie, dar nu ati specificat niciun tip de ajutor cerut.")});
    d.RzCheckBox4->setChecked(true);
    d.RzBitBtn1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    d.RzComboBox1->setCurrentIndex(0);
    EXPECT_EQ(d.NumarDosar->Text(), QString());
    EXPECT_TRUE(d.RzCheckBox4->isHidden());

    TAdaugaDosarNouLaCerereSuplimentara toate;
    toate.InitializareForm(tdcmVMG, 0, TDateTime(), true, true, true, true, true);
    // With all five flags true, no type is left to offer and only the empty entry remains.
    EXPECT_EQ(toate.RzComboBox1->count(), 1);
}
