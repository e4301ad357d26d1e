// A question stored without an answer stays unanswered until the clerk answers it: the person file
// shows its prompt, or nothing where the list has none, and an OK for another change writes neither an
// answer nobody gave nor a line in the audit trail for it. A new person's offered answers are stored as
// shown. The household dialogs keep unanswered questions unanswered too.
#include "tests/personfile/FixturaListe.h"

#include "benefits/documents/ui/CompleteazaCasuteCaractere.h"
#include "benefits/documents/ui/TabeleCerere.h"
#include "benefits/documents/ui/UmplereCerere.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/frame/ui/TFrame_InfoMareContribuabil.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "platform/report/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

using namespace testliste;

// Adds an audit counter to the shared fixture. The window tests blank a column behind the
// program's back, rebuild the cache, open the person file, press OK and then read the table again.
// What they assert is therefore what was stored, not what the window holds in memory.
class RaspunsuriNedate : public FixturaListe
{
protected:
    // Counts audit lines by a piece of their text, over the whole table and for every person.
    // Lines left by earlier cases are included, so a caller must compare a count taken before the
    // action with one taken after it. CONTAINING ignores case and matches anywhere in DETALIU. The
    // label is pasted between apostrophes, so it must not contain one itself.
    int64_t urmarire(const char *eticheta)
    {
        return numar(QStringLiteral("SELECT COUNT(*) FROM URMARIRE WHERE DETALIU CONTAINING '%1'")
                         .arg(QLatin1String(eticheta)));
    }
};

// Compared with the selector's whole text, so the leading spaces count. The payment method has a
// prompt of its own, spelled out in its row of the table below.
const char *const Prompt = "   ---== Selectati ==---";

// Changes the field on the window; nothing reaches the database until RzBitBtn1Click runs.
void ScrieInCamp(TFrameDate_DatePersonale &d, const char *edit, const char *text)
{
    d.Edit(QLatin1String(edit))->setText(QLatin1String(text));
}

// Each case stores one question as unanswered, lets the clerk change a different field and presses
// OK. The other change matters: it gives the save something real to write and audit, so an
// untouched question is tested under a save that does work, not under one that might have nothing
// to do.
TEST_F(RaspunsuriNedate, AnUnansweredQuestionIsNeitherSavedNorAuditedWhenTheClerkChangesAnotherField)
{
    // A row pairs the unanswered question with a change whose audit text differs from the
    // question's own. If both shared a label, the count expected to stay put and the count
    // expected to grow by one would be the same number.
    const struct Caz
    {
        const char *tabela;
        const char *coloana;
        // An SQL literal with its own quotes, used both to set the column and to test it: '' for
        // the text columns, -1 for the numeric ones.
        const char *gol;        // as an older program or an import stored it
        const char *selector;
        const char *arata;      // what the selector shows for it
        const char *eticheta;   // its line in the audit trail; nullptr: the table is not audited
        // The generic lambdas are converted to this one signature, so a row can change a line edit
        // or a combo box alike.
        std::function<void(TFrameDate_DatePersonale &)> altCamp;
        const char *etichetaAlta;   // the audit line of the change the clerk made
        // Rows that leave it out get nullptr. Citizenship is the one that sets it, because its
        // single selector covers two columns that have to be empty together to mean no answer.
        const char *insotita = nullptr;   // a column of the same answer, stored empty with it
    } cazuri[] = {
        {"PERSOANE", "ADRESA_AFARA", "''", "A3ResedintaAfara", "", "adresa din strainatate",
         [](auto &d) { ScrieInCamp(d, "A2Telefon", "0258111222"); }, "numarul de telefon al titularului"},
        {"PERSOANE", "GRAD_DIZABILITATE", "''", "A7GradDizabilitate", Prompt, "gradul de dizabilitate",
         [](auto &d) { ScrieInCamp(d, "A2Telefon", "0258111222"); }, "numarul de telefon al titularului"},
        {"PERSOANE", "STARE_CIVILA", "-1", "A4StareCivila", Prompt, "starea civila",
         [](auto &d) { ScrieInCamp(d, "A2Mobil", "0744333444"); }, "numarul de telefon mobil"},
        {"PERSOANE", "MOD_PLATA", "-1", "IModPlata", "   ---== Selectati modul de plata ==---",
         "modalitatea de plata", [](auto &d) { ScrieInCamp(d, "A2Mail", "pop@example.ro"); }, "adresa de mail"},
        {"PERSOANE_C", "LUCREAZA_IN_AFARA_TARII", "-1", "C2LucreazaInAfaraTarii", Prompt,
         "daca solicitantul lucreaza in afara tarii",
         [](auto &d) { d.Combo(QStringLiteral("C1SituatiaProfesionala"))->setCurrentIndex(2); },
         "situatia profesionala a solicitantului"},
        {"PERSOANE_D", "D1_GRAD_DIZABILITATE", "''", "D8GradDizabilitate", Prompt, nullptr,
         [](auto &d) { ScrieInCamp(d, "D2Telefon", "0258999888"); }, nullptr},
        {"PERSOANE", "A_CETATENIE_ROMANA", "''", "A6Cetatenie", Prompt, "tipul cetateniei",
         [](auto &d) { ScrieInCamp(d, "A2Telefon", "0258111222"); }, "numarul de telefon al titularului",
         "A_CETATENIE_UE"},
        {"PERSOANE", "TIP_BULETIN", "''", "A1TipBuletin", "", "tipul actului de identitate",
         [](auto &d) { ScrieInCamp(d, "A2Mobil", "0744333444"); }, "numarul de telefon mobil"},
        {"PERSOANE_D", "D1_TIP_ACT_IDENTITATE", "''", "D1TipBuletin", "", nullptr,
         [](auto &d) { ScrieInCamp(d, "D2Telefon", "0258999888"); }, nullptr},
    };
    // A new person for each case, so a column blanked or a field changed in one case cannot affect
    // the next. The audit table is not emptied between them, which is why the counts are taken
    // again in every pass.
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.coloana);
        auto m = persoanaNoua(QStringLiteral("Pop"));
        // Set for every case, although the rows on PERSOANE_D are the ones that look at that
        // table.
        m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
        m->InfoPersoana->PERSOANE_D->D1_NUME = QStringLiteral("Pop");
        const int id = salveaza(*m);
        const QString unde = QStringLiteral(" FROM %1 WHERE ID_PERSOANA = %2").arg(QLatin1String(c.tabela)).arg(id);
        QStringList coloane{QLatin1String(c.coloana)};
        if (c.insotita)
            coloane << QLatin1String(c.insotita);
        QStringList goale;
        // One condition per column, joined in two ways. For citizenship the list is
        // A_CETATENIE_ROMANA = '' and A_CETATENIE_UE = ''; a comma between them makes the SET
        // clause, and AND makes the condition checked before and after the OK.
        for (const QString &col : coloane)
            goale << col + QStringLiteral(" = ") + QLatin1String(c.gol);
        // Written by SQL, past the person objects, because the point is a value the window did not
        // produce itself.
        A->Exec(QStringLiteral("UPDATE %1 SET %2 WHERE ID_PERSOANA = %3")
                    .arg(QLatin1String(c.tabela), goale.join(QStringLiteral(", ")))
                    .arg(id));
        // Matches the exact empty value. An OK that turned '' into NULL would also fail the later
        // check, since NULL = '' is not true in SQL.
        const QString neschimbat =
            QStringLiteral("SELECT COUNT(*)") + unde + QStringLiteral(" AND ") + goale.join(QStringLiteral(" AND "));
        // Proves that the row exists in the case's table and took the empty value. Without it a
        // missing row would look like an answer written by the OK.
        ASSERT_EQ(numar(neschimbat), 1);
        // The cache may still hold the person as salveaza left her, so it is rebuilt for the
        // window to read the blanked column.
        ElibereazaCache();
        CreeazaCache();
        // Taken after the person is saved and before the window opens, so audit lines from the
        // setup are not mistaken for lines of the OK.
        const int64_t inainte = c.eticheta ? urmarire(c.eticheta) : 0;
        const int64_t alteInainte = c.etichetaAlta ? urmarire(c.etichetaAlta) : 0;

        TFisaPersonala f;
        f.InitializareForm(id);
        TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
        EXPECT_EQ(d.Combo(QLatin1String(c.selector))->currentText(), QLatin1String(c.arata)) << "no answer shown";
        c.altCamp(d);
        f.RzBitBtn1Click();
        // A refused save ends the whole test, not just this case, and prints the messages the
        // clerk would have seen.
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();

        EXPECT_EQ(numar(neschimbat), 1) << "the unanswered question stays unanswered";
        if (c.eticheta)
            EXPECT_EQ(urmarire(c.eticheta), inainte) << "no audit line for a change nobody made";
        if (c.etichetaAlta)
            EXPECT_EQ(urmarire(c.etichetaAlta), alteInainte + 1) << "the clerk's own change is audited";
    }
}

// The counterpart of the test above: a picked answer must be stored and audited once. The second
// half goes the other way and takes a stored citizenship back to no answer.
TEST_F(RaspunsuriNedate, AnAnswerChosenForAnUnansweredQuestionIsStoredAndACitizenshipPromptStoresNone)
{
    const struct
    {
        const char *coloana;
        const char *selector;
        // An index in the selector's list. Where the list begins with a prompt, index 0 is the
        // prompt and the first answer is 1, as for citizenship and disability; the lists without a
        // prompt start with an answer at 0.
        int element;            // the answer the clerk picks
        // A whole condition, not a value, because one pick can fill two columns: element 1 of
        // citizenship stores 'D' in one and 'N' in the other.
        const char *salvat;     // the condition it is then stored under
        const char *eticheta;   // its audit line
    } cazuri[] = {
        {"ADRESA_AFARA", "A3ResedintaAfara", 0, "ADRESA_AFARA = 'N'", "adresa din strainatate"},
        {"A_CETATENIE_ROMANA", "A6Cetatenie", 1, "A_CETATENIE_ROMANA = 'D' AND A_CETATENIE_UE = 'N'",
         "tipul cetateniei"},
        {"TIP_BULETIN", "A1TipBuletin", 0, "TIP_BULETIN = 'BI'", "tipul actului de identitate"},
        {"GRAD_DIZABILITATE", "A7GradDizabilitate", 1, "GRAD_DIZABILITATE = 'N'", "gradul de dizabilitate"},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.coloana);
        auto m = persoanaNoua(QStringLiteral("Pop"));
        const int id = salveaza(*m);
        A->Exec(QStringLiteral("UPDATE PERSOANE SET %1 = '' WHERE ID_PERSOANA = %2").arg(QLatin1String(c.coloana)).arg(id));
        ElibereazaCache();
        CreeazaCache();
        const int64_t inainte = urmarire(c.eticheta);
        TFisaPersonala f;
        f.InitializareForm(id);
        QComboBox *b = f.FrmDatePersonale_Mare->Combo(QLatin1String(c.selector));
        // QComboBox signals a change of index only when the index differs. If the answer were
        // already showing, picking it would be no event at all and the test would prove nothing.
        ASSERT_NE(b->currentIndex(), c.element) << "the answer is not shown before it is given";
        b->setCurrentIndex(c.element);
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND %2")
                            .arg(id)
                            .arg(QLatin1String(c.salvat))),
                  1);
        // Exactly one line is expected, also for citizenship, where two columns may change for one
        // answer.
        EXPECT_EQ(urmarire(c.eticheta), inainte + 1) << "the clerk's answer is audited";
    }

    // a citizenship taken back to the prompt is no answer: it reopens on the prompt, not on "Non UE"
    auto m = persoanaNoua(QStringLiteral("Pop"));
    m->Persoana->A_CETATENIE_ROMANA = QStringLiteral("D");
    m->Persoana->A_CETATENIE_UE = QStringLiteral("N");
    const int id = salveaza(*m);
    ElibereazaCache();
    CreeazaCache();
    {
        TFisaPersonala f;
        f.InitializareForm(id);
        // Index 0 is the prompt, so this withdraws the stored answer.
        f.FrmDatePersonale_Mare->Combo(QStringLiteral("A6Cetatenie"))->setCurrentIndex(0);
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    }
    // Both columns must be emptied. With one left at 'N' the pair would still say something about
    // the citizenship.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND A_CETATENIE_ROMANA = '' "
                                   "AND A_CETATENIE_UE = ''")
                        .arg(id)),
              1);
    TFisaPersonala f;
    f.InitializareForm(id);
    EXPECT_EQ(f.FrmDatePersonale_Mare->Combo(QStringLiteral("A6Cetatenie"))->currentText(), QLatin1String(Prompt));
}

// The same person serves both passes. The first clicks RzRadioButton8 and expects 0, the second
// clicks RzRadioButton9 and expects 1. The column is set back to -1 at the start of each pass,
// since the first one leaves an answer in it.
TEST_F(RaspunsuriNedate, NeitherWorkedAbroadButtonIsCheckedForAnAnswerNeverGivenAndEitherAnswersIt)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    const int id = salveaza(*m);
    for (const bool nu : {true, false}) {
        SCOPED_TRACE(nu ? "NU" : "DA");
        // -1: the answer never given, as a section row made in memory holds it
        A->Exec(QStringLiteral("UPDATE PERSOANE SET A_LUCRAT_IN_AFARA_TARII = -1 WHERE ID_PERSOANA = %1").arg(id));
        ElibereazaCache();
        CreeazaCache();
        TFisaPersonala f;
        f.InitializareForm(id);
        TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
        EXPECT_FALSE(d.RzRadioButton8->isChecked() || d.RzRadioButton9->isChecked());
        (nu ? d.RzRadioButton8 : d.RzRadioButton9)->click();
        EXPECT_TRUE((nu ? d.RzRadioButton8 : d.RzRadioButton9)->isChecked());
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        EXPECT_EQ(numar(QStringLiteral("SELECT A_LUCRAT_IN_AFARA_TARII FROM PERSOANE WHERE ID_PERSOANA = %1").arg(id)),
                  nu ? 0 : 1);
    }
}

// A new person differs from a stored one: the answers her window offers count as given once she is
// saved. The test follows them from the selectors to the tables, then to the printed application
// and the small panel of the reopened file.
TEST_F(RaspunsuriNedate, ANewPersonIsStoredWithTheAnswersHerFileShowedAndHerApplicationPrintsThem)
{
    int id = -1;
    {
        TFisaPersonala f;
        f.InitializareForm(-1);
        TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
        const struct
        {
            const char *selector;
            const char *arata;
        } oferite[] = {{"A1TipBuletin", "BI"}, {"A3ResedintaAfara", "Nu"}, {"A6Cetatenie", "Romana"},
                       {"A7GradDizabilitate", "NU"}, {"C2LucreazaInAfaraTarii", "Nu"}, {"A4StareCivila", Prompt}};
        for (const auto &o : oferite)
            EXPECT_EQ(d.Combo(QLatin1String(o.selector))->currentText(), QLatin1String(o.arata)) << o.selector;
        EXPECT_TRUE(d.RzRadioButton8->isChecked()) << "\"NU\" for working abroad";
        ScrieInCamp(d, "A1Nume", "Pop");
        ScrieInCamp(d, "A1Prenume", "Ana");
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        // The id exists only once the save has gone through, so it is copied out before the window
        // is destroyed.
        id = f.id_persoana_out;
    }
    // Marital status was left on its prompt and is stored as 0 here, whereas the first test uses
    // -1 for the question never answered.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND TIP_BULETIN = 'BI' AND "
                                   "A_CETATENIE_ROMANA = 'D' AND A_CETATENIE_UE = 'N' AND ADRESA_AFARA = 'N' AND "
                                   "GRAD_DIZABILITATE = 'N' AND A_LUCRAT_IN_AFARA_TARII = 0 AND STARE_CIVILA = 0")
                        .arg(id)),
              1);
    // "Nu" is 2 in this column, while the "NU" of A_LUCRAT_IN_AFARA_TARII is 0; the two questions
    // do not share a coding.
    EXPECT_EQ(numar(QStringLiteral("SELECT LUCREAZA_IN_AFARA_TARII FROM PERSOANE_C WHERE ID_PERSOANA = %1").arg(id)), 2);

    // what is printed is what is stored
    ElibereazaCache();
    CreeazaCache();
    TPersoana_InFisaPersonala stocata;
    stocata.InitializeazaPozitieExistenta(id);
    UAsistentaInput::TBKCerere_BK bk;
    bk.Initializare(-1, QStringLiteral("416"), &stocata, QStringLiteral("1"), TDateTime::FromDate(QDate(2026, 12, 1)));
    TabeleCerere t;
    report::Report r;
    umplerecerere::Antet(t, r, bk, QStringLiteral("416"), {});
    // The two boxes are joined before comparing, so the check is on the printed text and not on
    // how it is split between them.
    EXPECT_EQ(TextCasuta(r, QStringLiteral("T4_1")) + TextCasuta(r, QStringLiteral("T4_2")), QStringLiteral("BI"));
    const report::Value &romana = t.ClientDataSet1.Get(0, QStringLiteral("CetatenieRomana"));
    // The kind is tested first, so a cell that holds no text shows up as a mismatch with "DA"
    // instead of being read as text.
    EXPECT_EQ(romana.GetKind() == report::Value::Kind::Text ? romana.AsText() : QString(), QStringLiteral("DA"));
    TFisaPersonala f;
    f.InitializareForm(id);
    EXPECT_EQ(f.FrmDatePersonale_Mic->Label2->text(), QStringLiteral("TIP ACT IDENTITATE: buletin"));
}

// Ends on "Nu" after passing through "Da", so the last choice must be stored even though it is the
// first element of the list.
TEST_F(RaspunsuriNedate, AnAnswerTheClerkGivesIsSaved)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    const int id = salveaza(*m);
    A->Exec(QStringLiteral("UPDATE PERSOANE SET ADRESA_AFARA = '' WHERE ID_PERSOANA = %1").arg(id));
    ElibereazaCache();
    CreeazaCache();
    TFisaPersonala f;
    f.InitializareForm(id);
    QComboBox *a3 = f.FrmDatePersonale_Mare->Combo(QStringLiteral("A3ResedintaAfara"));
    a3->setCurrentIndex(1);
    a3->setCurrentIndex(0);   // "Da", then "Nu": the clerk answered "Nu"
    f.RzBitBtn1Click();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND ADRESA_AFARA = 'N'")
                        .arg(id)),
              1);
}

// Works on the dialogs alone: a row is filled in memory, shown by InitializareForm and read back
// by CitesteRand, with no save. For the disability question the dialogs show "Nu" even when
// nothing is stored, so the displayed text cannot tell an answer from a missing one and the row
// read back has to.
TEST_F(RaspunsuriNedate, TheHouseholdDialogsKeepAnUnansweredQuestionUnansweredAndSaveAGivenAnswer)
{
    // a child of five with nothing stored for its yes/no questions
    TCopil copil;
    // A reference into copil, so a value changed here later is what the next dialog opened on
    // copil is given.
    TCOPIII_SOLICITANTULUI &c = *copil.COPIII_SOLICITANTULUI;
    c.NUME = QStringLiteral("Pop");
    c.PRENUME = QStringLiteral("Mic");
    c.VARSTA = 5;
    c.GRAD_RUDENIE = 1;
    c.TIP_SCOALA = 5;
    c.BENEFICIAZA_DE_ALTA_ASISTENTA = 1;
    c.REALIZEAZA_VENITURI_DIN_MUNCA = 0;
    c.GRAD_DIZABILITATE.clear();
    c.FRECVENTEAZA_SCOALA = -1;
    c.REPETENT = -1;
    c.MERGE_LA_GRADINITA.clear();
    {
        TAdaugaCopil d;
        d.InitializareForm(&copil);
        EXPECT_EQ(d.CBGradDizabilitate->currentText(), QStringLiteral("Nu"));
        d.EDPrenume->setText(QStringLiteral("Mihai"));
        const TCOPIII_SOLICITANTULUI r = d.CitesteRand();
        EXPECT_EQ(r.PRENUME, QStringLiteral("Mihai"));
        // QString() compares equal to any empty string, so this accepts null and empty alike.
        EXPECT_EQ(r.GRAD_DIZABILITATE, QString());
        EXPECT_EQ(r.FRECVENTEAZA_SCOALA, -1);
        EXPECT_EQ(r.REPETENT, -1);
        EXPECT_EQ(r.MERGE_LA_GRADINITA, QString());
    }
    {
        TAdaugaCopil d;
        d.InitializareForm(&copil);
        // Index 2 is stored as 'D' here, while in the dependant's dialog below index 1 gives 'D'.
        // The two lists are not interchangeable.
        d.CBGradDizabilitate->setCurrentIndex(2);
        d.RBRepetaDa->click();
        d.RBGradinitaNu->click();
        const TCOPIII_SOLICITANTULUI r = d.CitesteRand();
        EXPECT_EQ(r.GRAD_DIZABILITATE, QStringLiteral("D"));
        EXPECT_EQ(r.REPETENT, 1);
        EXPECT_EQ(r.MERGE_LA_GRADINITA, QStringLiteral("N"));
    }
    // a stored NULL for work income is no answer: the clerk is asked for one
    c.REALIZEAZA_VENITURI_DIN_MUNCA = -1;
    {
        TAdaugaCopil d;
        d.InitializareForm(&copil);
        // Unlike the disability selector, the pair of buttons can show that there is no answer, by
        // leaving both unchecked.
        EXPECT_FALSE(d.RBVenituriDa->isChecked());
        EXPECT_FALSE(d.RBVenituriNu->isChecked());
    }

    TPersoanaInIntretinere intretinut;
    TPERSOANE_IN_INTRETINERE &p = *intretinut.PERSOANE_IN_INTRETINERE;
    p.NUME = QStringLiteral("Pop Ana");
    p.GRAD_DIZABILITATE.clear();
    p.RESEDINTA_IN_AFARA_TARII = -1;
    p.LUCREAZA_IN_AFARA_TARII = -1;
    p.TIP_BULETIN.clear();
    {
        TAdaugaPersoanaInIntretinere d;
        d.InitializareForm(&intretinut);
        EXPECT_EQ(d.Combo(QStringLiteral("GradDizabilitate"))->currentText(), QStringLiteral("Nu"));
        EXPECT_EQ(d.Combo(QStringLiteral("D3ResedintaAfara"))->currentText(), QStringLiteral("Nu"));
        // An edit of another field, so that the row read back is a changed one and the four
        // unanswered columns are still expected as they were.
        d.SeteazaText(QStringLiteral("D2Telefon"), QStringLiteral("0258111222"));
        const TPERSOANE_IN_INTRETINERE r = d.CitesteRand();
        EXPECT_EQ(r.TELEFON, QStringLiteral("0258111222"));
        EXPECT_EQ(r.GRAD_DIZABILITATE, QString());
        EXPECT_EQ(r.RESEDINTA_IN_AFARA_TARII, -1);
        EXPECT_EQ(r.LUCREAZA_IN_AFARA_TARII, -1);
        EXPECT_EQ(r.TIP_BULETIN, QString());
    }
    {
        TAdaugaPersoanaInIntretinere d;
        d.InitializareForm(&intretinut);
        d.Combo(QStringLiteral("GradDizabilitate"))->setCurrentIndex(1);
        d.Combo(QStringLiteral("D7LucreazaInAfaraTarii"))->setCurrentIndex(2);
        const TPERSOANE_IN_INTRETINERE r = d.CitesteRand();
        EXPECT_EQ(r.GRAD_DIZABILITATE, QStringLiteral("D"));
        EXPECT_EQ(r.LUCREAZA_IN_AFARA_TARII, 2);
    }
}

} // namespace
