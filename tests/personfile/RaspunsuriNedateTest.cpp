// A question stored without an answer stays unanswered until the clerk answers it: the person file
// shows it as its selector shows no answer, and an OK for another change writes neither an answer
// nobody gave nor a line in the audit trail for it. The household dialogs do the same.
#include "tests/personfile/FixturaListe.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TFrameDateFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

using namespace testliste;

class RaspunsuriNedate : public FixturaListe
{
protected:
    int64_t urmarire(const char *eticheta)
    {
        return numar(QStringLiteral("SELECT COUNT(*) FROM URMARIRE WHERE DETALIU CONTAINING '%1'")
                         .arg(QLatin1String(eticheta)));
    }
};

void ScrieInCamp(TFrameDate_DatePersonale &d, const char *edit, const char *text)
{
    d.Edit(QLatin1String(edit))->setText(QLatin1String(text));
}

TEST_F(RaspunsuriNedate, AnUnansweredQuestionIsNeitherSavedNorAuditedWhenTheClerkChangesAnotherField)
{
    const struct Caz
    {
        const char *tabela;
        const char *coloana;
        const char *gol;        // as an older program or an import stored it
        const char *selector;
        const char *arata;      // what the selector shows for it
        const char *eticheta;   // its line in the audit trail; nullptr: the table is not audited
        std::function<void(TFrameDate_DatePersonale &)> altCamp;
        const char *etichetaAlta;   // the audit line of the change the clerk made
        const char *insotita = nullptr;   // a column of the same answer, stored empty with it
    } cazuri[] = {
        {"PERSOANE", "ADRESA_AFARA", "''", "A3ResedintaAfara", "Nu", "adresa din strainatate",
         [](auto &d) { ScrieInCamp(d, "A2Telefon", "0258111222"); }, "numarul de telefon al titularului"},
        {"PERSOANE", "GRAD_DIZABILITATE", "''", "A7GradDizabilitate", "NU", "gradul de dizabilitate",
         [](auto &d) { ScrieInCamp(d, "A2Telefon", "0258111222"); }, "numarul de telefon al titularului"},
        {"PERSOANE", "STARE_CIVILA", "-1", "A4StareCivila", "   ---== Selectati ==---", "starea civila",
         [](auto &d) { ScrieInCamp(d, "A2Mobil", "0744333444"); }, "numarul de telefon mobil"},
        {"PERSOANE", "MOD_PLATA", "-1", "IModPlata", "   ---== Selectati modul de plata ==---",
         "modalitatea de plata", [](auto &d) { ScrieInCamp(d, "A2Mail", "pop@example.ro"); }, "adresa de mail"},
        {"PERSOANE_C", "LUCREAZA_IN_AFARA_TARII", "-1", "C2LucreazaInAfaraTarii", "Nu",
         "daca solicitantul lucreaza in afara tarii",
         [](auto &d) { d.Combo(QStringLiteral("C1SituatiaProfesionala"))->setCurrentIndex(2); },
         "situatia profesionala a solicitantului"},
        {"PERSOANE_D", "D1_GRAD_DIZABILITATE", "''", "D8GradDizabilitate", "Nu", nullptr,
         [](auto &d) { ScrieInCamp(d, "D2Telefon", "0258999888"); }, nullptr},
        {"PERSOANE", "A_CETATENIE_ROMANA", "''", "A6Cetatenie", "Romana", "tipul cetateniei",
         [](auto &d) { ScrieInCamp(d, "A2Telefon", "0258111222"); }, "numarul de telefon al titularului",
         "A_CETATENIE_UE"},
        {"PERSOANE", "TIP_BULETIN", "''", "A1TipBuletin", "BI", "tipul actului de identitate",
         [](auto &d) { ScrieInCamp(d, "A2Mobil", "0744333444"); }, "numarul de telefon mobil"},
        {"PERSOANE_D", "D1_TIP_ACT_IDENTITATE", "''", "D1TipBuletin", "CI", nullptr,
         [](auto &d) { ScrieInCamp(d, "D2Telefon", "0258999888"); }, nullptr},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.coloana);
        auto m = persoanaNoua(QStringLiteral("Pop"));
        m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("2");
        m->InfoPersoana->PERSOANE_D->D1_NUME = QStringLiteral("Pop");
        const int id = salveaza(*m);
        const QString unde = QStringLiteral(" FROM %1 WHERE ID_PERSOANA = %2").arg(QLatin1String(c.tabela)).arg(id);
        QStringList coloane{QLatin1String(c.coloana)};
        if (c.insotita)
            coloane << QLatin1String(c.insotita);
        QStringList goale;
        for (const QString &col : coloane)
            goale << col + QStringLiteral(" = ") + QLatin1String(c.gol);
        A->Exec(QStringLiteral("UPDATE %1 SET %2 WHERE ID_PERSOANA = %3")
                    .arg(QLatin1String(c.tabela), goale.join(QStringLiteral(", ")))
                    .arg(id));
        const QString neschimbat =
            QStringLiteral("SELECT COUNT(*)") + unde + QStringLiteral(" AND ") + goale.join(QStringLiteral(" AND "));
        ASSERT_EQ(numar(neschimbat), 1);
        ElibereazaCache();
        CreeazaCache();
        const int64_t inainte = c.eticheta ? urmarire(c.eticheta) : 0;
        const int64_t alteInainte = c.etichetaAlta ? urmarire(c.etichetaAlta) : 0;

        TFisaPersonala f;
        f.InitializareForm(id);
        TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
        EXPECT_EQ(d.Combo(QLatin1String(c.selector))->currentText(), QLatin1String(c.arata));
        c.altCamp(d);
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();

        EXPECT_EQ(numar(neschimbat), 1) << "the unanswered question stays unanswered";
        if (c.eticheta)
            EXPECT_EQ(urmarire(c.eticheta), inainte) << "no audit line for a change nobody made";
        if (c.etichetaAlta)
            EXPECT_EQ(urmarire(c.etichetaAlta), alteInainte + 1) << "the clerk's own change is audited";
    }
}

TEST_F(RaspunsuriNedate, ChoosingTheItemShownForAnUnansweredQuestionAnswersIt)
{
    const struct
    {
        const char *coloana;
        const char *selector;
        int element;            // the item shown for no answer, chosen again
        const char *salvat;     // the condition it is then stored under
        const char *eticheta;   // its audit line
    } cazuri[] = {
        {"ADRESA_AFARA", "A3ResedintaAfara", 0, "ADRESA_AFARA = 'N'", "adresa din strainatate"},
        {"A_CETATENIE_ROMANA", "A6Cetatenie", 1, "A_CETATENIE_ROMANA = 'D' AND A_CETATENIE_UE = 'N'",
         "tipul cetateniei"},
        {"TIP_BULETIN", "A1TipBuletin", 0, "TIP_BULETIN = 'BI'", "tipul actului de identitate"},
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
        ASSERT_EQ(b->currentIndex(), c.element);
        emit b->activated(c.element);   // the clerk opens the list and picks the item it shows
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1 AND %2")
                            .arg(id)
                            .arg(QLatin1String(c.salvat))),
                  1);
        EXPECT_EQ(urmarire(c.eticheta), inainte + 1) << "the clerk's answer is audited";
    }
}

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

TEST_F(RaspunsuriNedate, TheHouseholdDialogsKeepAnUnansweredQuestionUnansweredAndSaveAGivenAnswer)
{
    // a child of five with nothing stored for its yes/no questions
    TCopil copil;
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
        EXPECT_EQ(r.GRAD_DIZABILITATE, QString());
        EXPECT_EQ(r.FRECVENTEAZA_SCOALA, -1);
        EXPECT_EQ(r.REPETENT, -1);
        EXPECT_EQ(r.MERGE_LA_GRADINITA, QString());
    }
    {
        TAdaugaCopil d;
        d.InitializareForm(&copil);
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
