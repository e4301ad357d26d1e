// The person dialogs driven as the clerk would, and the program's locality list writing the
// nomenclature in a transaction of its own.
#include "tests/personfile/FixturaListe.h"

#include "core/util/GrupConversiiData.h"
#include "personfile/dialogs/VerificariDialoguri.h"
#include "personfile/dialogs/ui/TAdaugaAdeverinta.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaData.h"
#include "personfile/dialogs/ui/TAdaugaLocalitateProgram.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "personfile/dialogs/ui/TGestionareListaLocalitatiProgram.h"
#include "platform/ui/ListaVirtuala.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include <functional>

namespace {

using namespace testliste;

// Drives the person-file dialogs from code: a test initializes a dialog, sets its widgets, calls a
// button's handler or clicks the button, and then reads the dialog's result, the row it hands back
// and the messages recorded in mesaje. The first two tests call the validators directly and need
// no dialog. Where a handler opens a second dialog, the test registers that dialog's answer with
// raspunde before the call, because the handler waits for the answer. The locality tests also
// compare database counts and the cache before and after a write.
class DialoguriPersoana : public FixturaListe
{
};

// Runs one record through three states: empty, filled but with the dependent answers missing, and
// complete. Each state changes just the fields it needs, so the later expectations build on the
// values set earlier.
TEST(VerificareCopil, EveryFailingCheckInOrderUnderOneHeading)
{
    DateCopilIntroduse d;
    // The whole text is compared, so the order of the checks, the heading and the CRLF breaks are
    // all fixed here. The checks that hang on an earlier choice (school and class, identity
    // document, foreign country) stay silent because nothing has been chosen yet.
    EXPECT_EQ(MesajCopil(VerificaCopil(d)),
              QStringLiteral("Nu pot inregistra datele copilului deoarece:\r\n"
                             "================================================"
                             "\r\n   - Nu ati introdus numele copilului"
                             "\r\n   - Nu ati introdus prenumele copilului"
                             "\r\n   - Nu ati introds varsta copilului"
                             "\r\n   - Nu ati introds data nasterii"
                             "\r\n   - Nu ati introdus CNP-ul"
                             "\r\n   - Nu ati specificat gradul de rudenie al copilului fata de persoana indreptatita"
                             "\r\n   - Nu ati clarificat situatia scolara a copilului"
                             "\r\n   - Copilul realizeaza venituri din munca?"
                             "\r\n   - Copilul beneficiaza de unele drepturi de asistena sociala?"));

    d.Nume = "A";
    d.Prenume = "B";
    d.AreDataNasterii = true;
    // A CNP that is present but too short moves the complaint from "not entered" to "not valid",
    // so one of the two appears and not both.
    d.CNP = "123";
    d.GradRudenie = 1;
    d.TipScoala = 3;   // "Liceu": a school and a class
    d.VenituriDinMunca = true;
    d.AltaAsistenta = 4;   // abroad: the country
    // 13 is the last age without the identity document checks and 14 the first with them; the two
    // values bracket the limit.
    d.Varsta = "13";
    EXPECT_EQ(VerificaCopil(d), (QStringList{"   - CNP-ul introdus nu este valid",
                                             "   - Nu ati introdus unitatea scolara la care invata copilul",
                                             "   - Nu ati introdus clasa in care invata copilul",
                                             "   - Din ce alta tara beneficiaza copilul de asistenta sociala?"}));
    // The CNP line is still at index 0, so mid(1, 3) picks the three document lines that age 14
    // inserts right after it. The school, class and country lines follow them and are left out of
    // the comparison.
    d.Varsta = "14";
    EXPECT_EQ(VerificaCopil(d).mid(1, 3),
              (QStringList{"   - Nu ati selectat tipul actului de identitate",
                           "   - Copilul are act de identitate si nu ati introdus seria actului",
                           "   - Copilul are act de identitate si nu ati introdus numarul actului"}));
    d.TipScoala = 5;   // "Prescolar" needs no school
    // An age below 14 removes the three document checks again, and the country below answers the
    // last open question.
    d.Varsta = "5";
    d.DinTara = "Italia";
    // A CNP has 13 digits; the helper is given the first twelve: 5, then 210315, then 12345.
    d.CNP = CNPValid("521031512345");
    EXPECT_TRUE(VerificaCopil(d).isEmpty());
}

// Each call repairs the field the previous call complained about, which fixes the order: series,
// number, date, issuer, holder. The last argument is true in the first five calls, yet its message
// comes up once the other four fields are good.
TEST(VerificareAdeverinta, FirstFailureOnlyAndTheMemberLast)
{
    EXPECT_EQ(VerificaAdeverinta("", "", false, "", true), QStringLiteral("Seria documentului este obligatorie"));
    EXPECT_EQ(VerificaAdeverinta("A", "", false, "", true), QStringLiteral("Numarul documentului este obligatoriu"));
    EXPECT_EQ(VerificaAdeverinta("A", "1", false, "", true),
              QStringLiteral("Data eliberarii documentului este obligatorie"));
    EXPECT_EQ(VerificaAdeverinta("A", "1", true, "", true),
              QStringLiteral("Nu ati specificat institutia care a eliberat adeverinta"));
    EXPECT_EQ(VerificaAdeverinta("A", "1", true, "ANAF", true),
              QStringLiteral("Pentru aceasta adeverinta trebuie corectata informatia in legatura cu titularul ei!"));
    EXPECT_TRUE(VerificaAdeverinta("A", "1", true, "ANAF", false).isEmpty());
}

// The checks use isHidden, which tells whether a widget was itself hidden. The dialog is not shown
// here, so isVisible would answer false for each of its widgets and prove nothing.
TEST_F(DialoguriPersoana, TheChildDialogLaysOutItsSectionsByAgeSchoolAndAssistance)
{
    TAdaugaCopil d;
    d.InitializareForm(nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Adauga copil"));
    EXPECT_EQ(d.RzBitBtn1->text(), QStringLiteral("Adauga"));
    EXPECT_TRUE(d.GBActIdentitate->isHidden());
    EXPECT_TRUE(d.GBGradinita->isHidden());
    EXPECT_TRUE(d.EDScoala->isHidden());
    EXPECT_TRUE(d.EDDinTara->isHidden());
    EXPECT_TRUE(d.RBFrecventeazaDa->isChecked());
    EXPECT_TRUE(d.RBRepetaNu->isChecked());
    // Neither income answer is preselected, unlike attendance and repeating, so the clerk has to
    // choose one before the validator stops asking.
    EXPECT_FALSE(d.RBVenituriNu->isChecked() || d.RBVenituriDa->isChecked());
    EXPECT_TRUE(d.BTMutaCopil->isHidden());
    // -1 stands for no locality; the locality list gives back the same value when nothing is
    // selected.
    EXPECT_EQ(d.out_id_localitate_selectata, -1);

    d.EDVarsta->setText("13");
    EXPECT_TRUE(d.GBActIdentitate->isHidden());
    d.EDVarsta->setText("14");
    EXPECT_FALSE(d.GBActIdentitate->isHidden());
    // The section is filled in first so that hiding it has something to clear. Without these
    // values the two checks after the age goes back to 13 would pass on an untouched dialog.
    d.CBTipAct->setCurrentIndex(2);
    d.EDSeria->setText("HD");
    d.EDVarsta->setText("13");
    EXPECT_EQ(d.CBTipAct->currentIndex(), 0) << "hiding the section clears its type, series and number";
    EXPECT_TRUE(d.EDSeria->text().isEmpty());

    d.RzComboBox2->setCurrentIndex(2);   // "Scoala generala"
    EXPECT_FALSE(d.EDClasa->isHidden());
    // The school is typed while its box belongs to the chosen type; moving to the preschool entry
    // must empty it, or a hidden school name would travel into the row.
    d.EDScoala->setText("Nr. 1");
    d.RzComboBox2->setCurrentIndex(5);   // "Prescolar"
    EXPECT_TRUE(d.EDClasa->isHidden());
    EXPECT_TRUE(d.EDScoala->text().isEmpty());

    // Entry 3 asks for the country and entry 2 does not, so going from 3 to 2 has to hide the box
    // and drop the text.
    d.CBAltaAsistenta->setCurrentIndex(3);
    EXPECT_FALSE(d.EDDinTara->isHidden());
    d.EDDinTara->setText("Italia");
    d.CBAltaAsistenta->setCurrentIndex(2);
    EXPECT_TRUE(d.EDDinTara->isHidden());
    EXPECT_TRUE(d.EDDinTara->text().isEmpty());
}

// Compares the window rectangle after each choice with the one taken right after showing. The
// steps run on the same dialog and add up, so a shift caused by one section showing while another
// hides is caught too.
TEST_F(DialoguriPersoana, DialogsThatShowRowsByTheClerksChoicesKeepTheirGeometry)
{
    TAdaugaCopil d;
    d.InitializareForm(nullptr);
    d.show();
    QApplication::processEvents();
    const QRect copil = d.geometry();
    // Builds a CNP for a child aged five on whatever day the test runs. The ten extra days keep
    // the birthday in the past: on 20 June 2025 the date is 10 June 2020 and the CNP becomes
    // 5200610123456.
    const QString cinciAni =
        QStringLiteral("5") + QDate::currentDate().addYears(-5).addDays(-10).toString(QStringLiteral("yyMMdd")) + "123456";
    const std::pair<const char *, std::function<void()>> alegeri[] = {
        {"identity document", [&] { d.EDVarsta->setText("15"); }},
        {"class", [&] { d.RzComboBox2->setCurrentIndex(2); }},
        {"assistance abroad", [&] { d.CBAltaAsistenta->setCurrentIndex(3); }},
        {"kindergarten", [&] { d.EDCNP->setText(cinciAni); }},
        {"all hidden again", [&] {
             d.RzComboBox2->setCurrentIndex(5);
             d.CBAltaAsistenta->setCurrentIndex(1);
             d.EDVarsta->setText("10");
         }}};
    for (const auto &[ce, alege] : alegeri) {
        alege();
        // Layout changes are posted as events, so without this call the rectangle would be read
        // before the window had a chance to move or grow.
        QApplication::processEvents();
        EXPECT_EQ(d.geometry(), copil) << ce;
    }
    // Checked after the last step, which typed age 10 but left the CNP alone; the question the CNP
    // brought up is expected to stay.
    EXPECT_FALSE(d.GBGradinita->isHidden()) << "a CNP of five years shows the kindergarten question";

    TAdaugaPersoanaInIntretinere p;
    p.InitializareForm(nullptr);
    p.show();
    QApplication::processEvents();
    const QRect intretinut = p.geometry();
    // The last pair sets the first selector back to 0, so a section closing is measured as well as
    // the sections opening.
    for (const auto &[selector, index] : {std::pair{"D3ResedintaAfara", 1}, {"D4SituatiaScolara", 2},
                                          {"D5BeneficiazaDeAltaAsistenta", 3}, {"D6SituatiaProfesionala", 9},
                                          {"D7LucreazaInAfaraTarii", 1}, {"D3ResedintaAfara", 0}}) {
        p.Combo(QLatin1String(selector))->setCurrentIndex(index);
        QApplication::processEvents();
        EXPECT_EQ(p.geometry(), intretinut) << selector;
    }
}

// A CNP starts with a sex digit followed by yyMMdd, so seven digits are enough for the birth date.
// Five digits leave the age at "0"; 5210315 gives 15 March 2021, the leading 5 placing the year 21
// in the 2000s.
TEST_F(DialoguriPersoana, TheSeventhCnpDigitGivesTheBirthDateAndTheAge)
{
    TAdaugaCopil d;
    d.InitializareForm(nullptr);
    d.EDCNP->setText("52103");
    EXPECT_EQ(d.EDVarsta->text(), QStringLiteral("0"));
    d.EDCNP->setText("5210315");
    EXPECT_EQ(d.EDDataNasterii->date(), QDate(2021, 3, 15));
    // The expected age depends on today's date, so it is worked out at run time; a constant would
    // fail after the next birthday.
    const int varsta = GrupConversiiData::AreVarstaLaData(TDateTime::EncodeDate(2021, 3, 15),
                                                          TDateTime::FromDate(QDate::currentDate()));
    EXPECT_EQ(d.EDVarsta->text(), QString::number(varsta));
    // The dialog's own copy of the child follows at once, not just the box on screen.
    EXPECT_EQ(d.Copil->COPIII_SOLICITANTULUI->VARSTA, varsta);

    d.EDCNP->setText("0210315");
    // One message after three entries also shows that the incomplete CNP and the good one raised
    // none. 0 is not a valid first digit.
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0], QStringLiteral("Cifra care defineste sexul este eronata!"));
}

// Tests both sides of each limit: 2 and 9 fall outside, 3 and 8 inside.
TEST_F(DialoguriPersoana, AStoredAgeOutsideThreeToEightHasNoKindergartenQuestion)
{
    for (const auto &[varsta, arata] : {std::pair{2, false}, {3, true}, {8, true}, {9, false}}) {
        TCopil c;
        c.COPIII_SOLICITANTULUI->VARSTA = varsta;
        // The stored answer is "D" for each age, so the "X" read back at ages 2 and 9 comes from
        // the dialog and not from the row.
        c.COPIII_SOLICITANTULUI->MERGE_LA_GRADINITA = QStringLiteral("D");
        TAdaugaCopil d;
        d.InitializareForm(&c);
        EXPECT_EQ(!d.GBGradinita->isHidden(), arata) << varsta;
        EXPECT_EQ(d.CitesteRand().MERGE_LA_GRADINITA, arata ? QStringLiteral("D") : QStringLiteral("X")) << varsta;
        EXPECT_EQ(c.COPIII_SOLICITANTULUI->MERGE_LA_GRADINITA, QStringLiteral("D")) << "the line itself waits for OK";
    }
}

TEST_F(DialoguriPersoana, RenuntOnAChildLeavesItsRowAsItWas)
{
    TCopil c;
    // A reference into the caller's row. The dialog edits its own copy, so this reference must
    // still show the old answers after Renunt.
    auto &r = *c.COPIII_SOLICITANTULUI;
    r.NUME = "Pop";
    r.VARSTA = 5;
    r.FRECVENTEAZA_SCOALA = 1;
    r.REPETENT = 0;
    r.MERGE_LA_GRADINITA = "N";
    TAdaugaCopil d;
    d.InitializareForm(&c);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Modifica informatii copil"));
    EXPECT_EQ(d.RzBitBtn1->text(), QStringLiteral("Modifica"));
    // Real clicks are used so that the button's own signals run; the answers differ from the
    // stored ones, or an unwanted write could not be noticed.
    d.RBFrecventeazaNu->click();
    d.RBRepetaDa->click();
    d.RBGradinitaDa->click();
    EXPECT_EQ(d.Copil->COPIII_SOLICITANTULUI->REPETENT, 1) << "the dialog's copy follows the answers";
    d.RzBitBtn2->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(r.FRECVENTEAZA_SCOALA, 1);
    EXPECT_EQ(r.REPETENT, 0);
    EXPECT_EQ(r.MERGE_LA_GRADINITA, QStringLiteral("N"));
}

TEST_F(DialoguriPersoana, TheDependantDialogRefusesAnEmptyCnpAndReadsBackItsRow)
{
    TAdaugaPersoanaInIntretinere d;
    d.InitializareForm(nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Adauga persoana in intretinere"));
    // With a name present, the empty CNP is what the first press reports.
    d.SeteazaText("D1Nume", "Ionescu");
    d.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{QStringLiteral("CNP introdus nu este unu-l valid!")});
    // A refused press must not close the dialog; the same window is then corrected and pressed
    // again.
    EXPECT_NE(d.result(), QDialog::Accepted);

    d.SeteazaText("D1CNP", CNPValid("180010112345"));
    d.RzBitBtn1Click();
    // With the CNP accepted the next check speaks, which shows that one press reports one problem
    // and stops there.
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), QStringLiteral("Nu ati selectat judetul din adresa persoanei!"));
    // Entry 1 is picked next, so the list needs at least two entries; its item data carries the
    // county id that the row must return.
    ASSERT_GT(d.Combo("D2Judet")->count(), 1);
    d.Combo("D2Judet")->setCurrentIndex(1);
    d.Combo("D6SituatiaProfesionala")->setCurrentIndex(9);   // "Altele" shows its details
    EXPECT_FALSE(d.Control("D6Detalii")->isHidden());
    d.SeteazaText("D6Detalii", "zilier");
    // Opens the foreign country box, fills it, then picks an entry that hides it. The row read
    // back must have no country left.
    d.Combo("D5BeneficiazaDeAltaAsistenta")->setCurrentIndex(3);
    d.SeteazaText("D5AltaTara", "Spania");
    d.Combo("D5BeneficiazaDeAltaAsistenta")->setCurrentIndex(1);
    d.Combo("GradDizabilitate")->setCurrentIndex(1);
    d.RzBitBtn1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto r = d.CitesteRand();
    EXPECT_EQ(r.NUME, QStringLiteral("Ionescu"));
    EXPECT_EQ(r.ID_JUDET, d.Combo("D2Judet")->itemData(1).toInt());
    EXPECT_EQ(r.SITUATIA_PROFESIONALA, 9);
    EXPECT_EQ(r.SITUATIA_PROFESIONALA_DETALII, QStringLiteral("zilier"));
    EXPECT_TRUE(r.BENEFICIAZA_DE_ALTA_ASIST_DIN_T.isEmpty()) << "a hidden country is cleared";
    EXPECT_EQ(r.GRAD_DIZABILITATE, QStringLiteral("D"));
    // The test does not touch the document type, so this is the default that a new dependant gets.
    EXPECT_EQ(r.TIP_BULETIN, QStringLiteral("BI"));
}

// Sends both kinds of certificate through the same situation, a stored row tied to no family
// member. The finance one is refused until a person is picked, while the labour office one is
// accepted with none.
TEST_F(DialoguriPersoana, AnUnattachedCertificateNeedsAMemberOnlyAtTheTaxOffice)
{
    TComponentaFamilie familie;
    auto t = std::make_unique<TLinieComponentaFamilie>();
    t->COMPONENTA_PERSOANE->TIP_PERSOANA = "TITULAR";
    t->COMPONENTA_PERSOANE->NUME_SI_PRENUME = "Pop Ion";
    // Add takes over the unique_ptr and returns the raw pointer, kept here to compare with the
    // person the dialog reports. The family must outlive the dialogs that point into it.
    TLinieComponentaFamilie *titular = familie.Add(std::move(t), nullptr, nullptr, true, false, nullptr);
    // Fills the four fields checked before the holder, so the holder is the one thing left to
    // complain about.
    auto completeaza = [](TAdaugaAdeverinta &d) {
        d.EDSerieDocument->setText("AB");
        d.EDNumarDocument->setText("12");
        d.EDDataEliberarii->setDate(QDate(2024, 5, 2));
        d.EDEmisaDe->setText("ANAF");
    };

    TLinieAdeverinteFinante fin;
    // A negative member id marks the certificate as unattached and makes the person box appear.
    // The second dialog below gets -3 and shows its box too.
    fin.ADEVERINTE_FINANTE->ID_COMPONENTA_PERSOANE = -1;
    TAdaugaAdeverintaFinante df;
    df.InitializareForm(&fin, &familie);
    EXPECT_EQ(df.windowTitle(), QStringLiteral("Modificare info adeverinta finante"));
    ASSERT_FALSE(df.CBPersoana->isHidden());
    // The titular is at entry 1; the text joins the name with the kind of person in brackets.
    EXPECT_EQ(df.CBPersoana->itemText(1), QStringLiteral("Pop Ion (TITULAR)"));
    completeaza(df);
    df.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Pentru aceasta adeverinta trebuie corectata informatia in legatura cu titularul ei!"});
    df.CBPersoana->setCurrentIndex(1);
    df.RzBitBtn1Click();
    EXPECT_EQ(df.result(), QDialog::Accepted);
    EXPECT_EQ(df.PersoanaAleasa(), titular);

    TLinieAdeverinteForteleDeMunca fm;
    fm.ADEVERINTE_FORTELE_DE_MUNCA->ID_COMPONENTA_PERSOANE = -3;
    TAdaugaAdeverintaForteleDeMunca dm;
    dm.InitializareForm(&fm, &familie);
    ASSERT_FALSE(dm.CBPersoana->isHidden());
    completeaza(dm);
    dm.RzBitBtn1Click();
    EXPECT_EQ(dm.result(), QDialog::Accepted);
    EXPECT_EQ(dm.PersoanaAleasa(), nullptr);

    TAdaugaAdeverintaFinante nou;
    // With no row the dialog adds a new certificate and keeps the person box hidden, even though a
    // family is passed.
    nou.InitializareForm(nullptr, &familie);
    EXPECT_EQ(nou.windowTitle(), QStringLiteral("Adaugati adeverinta de la finante"));
    EXPECT_TRUE(nou.CBPersoana->isHidden());
}

TEST_F(DialoguriPersoana, TheDateDialogsProposeTodayAndRefuseAnEmptyDate)
{
    TAdaugaAngajare a;
    // An empty date means adding, so today is proposed; a stored date, as in the two dialogs
    // below, means changing it.
    a.IntializareForm(TDateTime());
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Adauga data angajarii"));
    EXPECT_EQ(a.EDDataEliberarii->date(), QDate::currentDate());
    // A QDateEdit holds some date at any time, so the epoch value stands for "no date" and the
    // handler refuses it.
    a.EDDataEliberarii->setDate(TDateTime::Epoch());
    a.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat data angajarii!"});

    TAdaugaRefuzCurs c;
    c.InitializareForm(TDateTime::EncodeDate(2023, 1, 9));
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Modifica refuz curs"));
    EXPECT_EQ(c.RzBitBtn1->text(), QStringLiteral("Modifica"));
    EXPECT_EQ(c.EDDataEliberarii->date(), QDate(2023, 1, 9));

    TLinieRefuzLocDeMunca l;
    l.REFUZ_LOC_DE_MUNCA->DATA = TDateTime::EncodeDate(2022, 7, 1);
    TAdaugaRefuzLocDeMunca r;
    r.InitializareForm(&l);
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Modifica data refuzului de loc de munca"));
    r.EDDataEliberarii->setDate(TDateTime::Epoch());
    r.RzBitBtn1Click();
    // The recorder still holds the message of the first dialog, hence last().
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(),
              QStringLiteral("Nu ati specificat data la care a fost inregistrat refuzul in cauza"));
    r.EDDataEliberarii->setDate(QDate(2022, 8, 1));
    r.RzBitBtn1Click();
    EXPECT_EQ(r.result(), QDialog::Accepted);
    EXPECT_EQ(r.Data(), TDateTime::EncodeDate(2022, 8, 1));
}

// ---- the program's locality list

int IdLocalitate(TGestionareListaLocalitatiProgram &g, const QString &nume)
{
    // Returns the position in g.Randuri, not the locality's id; callers pass it on to Selecteaza.
    // With equal names the first match wins, and -1 means the name is not in the list.
    for (size_t i = 0; i < g.Randuri.size(); ++i)
        if (g.Randuri[i]->DENUMIRE == nume)
            return int(i);
    return -1;
}

// The two buttons treat an empty selection differently: renaming refuses with a message, while OK
// closes as accepted and reports -1. A caller therefore has to look at the id and not just at the
// result.
TEST_F(DialoguriPersoana, OkWithNothingSelectedReturnsNoLocality)
{
    TGestionareListaLocalitatiProgram g;
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Gestionarea listei de localitati"));
    g.RzBitBtn2Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati selectat localitatea careia doriti sa-i modificati denumirea!"});
    g.RzBitBtn3Click();
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(g.out_id_localitate_selectata, -1);
}

TEST_F(DialoguriPersoana, AddedAndRenamedLocalitiesTakeTheirAlphabeticalPlace)
{
    TGestionareListaLocalitatiProgram g;
    // The refused press leaves the small dialog open, so one registered answer can press empty,
    // type a name and press again.
    raspunde<TAdaugaLocalitateProgram>([](TAdaugaLocalitateProgram &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Adauga localiate"));
        d.RzBitBtn1Click();   // empty: refused, nothing written
        d.RzEdit1->setText("Zzz Sat Nou");
        d.RzBitBtn1Click();
    });
    const int64_t inainte = numar("SELECT COUNT(*) FROM LOCALITATI");
    g.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat denumirea localitatii!"});
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LOCALITATI"), inainte + 1);
    const int rand = IdLocalitate(g, "Zzz Sat Nou");
    // "Zzz" sorts after the other names, so the new row must be the last one without the list
    // being reopened.
    ASSERT_EQ(rand, int(g.Randuri.size()) - 1);
    // The id is kept because the rename moves the row; from here on the position no longer
    // identifies it.
    const int id = g.Randuri[size_t(rand)]->ID_LOCALITATE;

    g.Lista->Selecteaza(rand);
    raspunde<TAdaugaLocalitateProgram>([](TAdaugaLocalitateProgram &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modifica localitate"));
        EXPECT_EQ(d.RzEdit1->text(), QStringLiteral("Zzz Sat Nou"));
        d.RzEdit1->setText("Aaa Sat");
        d.RzBitBtn1Click();
    });
    g.RzBitBtn2Click();
    EXPECT_EQ(IdLocalitate(g, "Aaa Sat"), 0);
    // Asking for name and id together shows that the rename changed the existing record and did
    // not add another.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM LOCALITATI WHERE DENUMIRE = 'Aaa Sat' AND ID_LOCALITATE = %1")
                        .arg(id)),
              1);

    g.Lista->Selecteaza(0);
    g.RzBitBtn3Click();
    EXPECT_EQ(g.out_id_localitate_selectata, id);

    // the same name again is accepted
    TAdaugaLocalitateProgram d;
    d.InitializareForm(nullptr);
    d.RzEdit1->setText("Aaa Sat");
    d.RzBitBtn1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The renamed locality and the newly added one share the name, which makes two.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LOCALITATI WHERE DENUMIRE = 'Aaa Sat'"), 2);
}

// A trigger makes the server refuse the write, so the failure arises inside the transaction and
// not in the dialog's own checks. Afterwards the dialog must still be open, the transaction
// closed, and neither the table nor the cached list may hold the name.
TEST_F(DialoguriPersoana, ARefusedLocalityWriteStaysOpenAndLeavesDatabaseAndCacheAlone)
{
    A->Exec(QStringLiteral("CREATE EXCEPTION E_TEST_LOC 'localitate refuzata'"));
    A->Exec(QStringLiteral("CREATE TRIGGER LOC_TEST FOR LOCALITATI ACTIVE BEFORE INSERT OR UPDATE POSITION 99 AS "
                           "BEGIN EXCEPTION E_TEST_LOC; END"));
    auto &lista = Cache->NomenclaturaAdrese->ListaLOCALITATI;
    const auto inainte = lista.Lista().Count();
    TAdaugaLocalitateProgram d;
    d.InitializareForm(nullptr);
    d.RzEdit1->setText("Refuzata");
    d.RzBitBtn1Click();
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains("localitate refuzata"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LOCALITATI WHERE DENUMIRE = 'Refuzata'"), 0);
    EXPECT_EQ(lista.Lista().Count(), inainte);
}

TEST_F(DialoguriPersoana, TheChildsSchoolLocalityComesFromTheLocalityList)
{
    const int id = SalveazaLocalitate(nullptr, "Scoala Sat");
    TAdaugaCopil d;
    d.InitializareForm(nullptr);
    raspunde<TGestionareListaLocalitatiProgram>([&](TGestionareListaLocalitatiProgram &g) {
        // Looks the row up by id, since its position depends on the names already in the list.
        for (size_t i = 0; i < g.Randuri.size(); ++i)
            if (g.Randuri[i]->ID_LOCALITATE == id)
                g.Lista->Selecteaza(int(i));
        g.RzBitBtn3Click();
    });
    d.LocalitatiClick();
    EXPECT_EQ(d.out_id_localitate_selectata, id);
    EXPECT_EQ(d.CitesteRand().ID_LOCALITATE_SCOALA, id);
    // Registers a new answer for the second opening, this time leaving through Renunt with a
    // locality already chosen earlier.
    raspunde<TGestionareListaLocalitatiProgram>([](TGestionareListaLocalitatiProgram &g) { g.RzBitBtn4Click(); });
    d.LocalitatiClick();
    EXPECT_EQ(d.out_id_localitate_selectata, -1) << "leaving the list with Renunt clears the school's locality";
    EXPECT_TRUE(d.out_denumire_localitate.isEmpty());
}

} // namespace
