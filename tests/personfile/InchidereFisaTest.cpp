// Closing the person file: Escape or the window's close asks first when what the clerk typed would be lost,
// and "Nu" keeps the file open with the typing; a file with nothing changed closes without a word.
#include "tests/personfile/FixturaListe.h"

#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using namespace testliste;

// Compared whole by intrebari(), line break included, so a change of the wording in the program
// has to be made here too.
const char *const Intrebare = "Datele introduse in fisa personala nu au fost salvate.\r\n"
                              "Inchideti fisa fara sa le salvati?";

class InchidereFisa : public FixturaListe
{
protected:
    int persoane() { return int(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE"))); }
    // Picks the closing question out of all the recorded messages, so a test can count how often
    // it was asked even if something else was shown as well.
    QStringList intrebari() const
    {
        QStringList r;
        for (const QString &t : mesaje.Inregistrator.Texte())
            if (t == QLatin1String(Intrebare))
                r << t;
        return r;
    }
};

TEST_F(InchidereFisa, EscapeWithTypedWorkAsksAndNuKeepsTheTyping)
{
    if (!latimi::PeEcranul({1366, 768}))
        return;
    // Counted before the file opens, to show at the end that the abandoned person was not stored.
    const int inainte = persoane();
    TFisaPersonala f;
    f.InitializareForm(-1);
    // Typing and keys name no widget below: they go where the focus is. That is why the window is
    // activated first and each field is clicked before its text.
    ecran::Activeaza(&f);
    TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;

    // A1 to A7 and C, by the mouse and the keyboard
    ecran::Clic(d.Edit(QStringLiteral("A1Nume")));
    ecran::Scrie(QStringLiteral("Popescu"));
    ecran::Clic(d.Edit(QStringLiteral("A1Prenume")));
    ecran::Scrie(QStringLiteral("Ana"));
    d.Combo(QStringLiteral("A4StareCivila"))->setCurrentIndex(2);
    d.RzPageControl1->setCurrentIndex(2);   // C1, C2
    d.Combo(QStringLiteral("C1SituatiaProfesionala"))->setCurrentIndex(2);
    // an income with its paper
    d.RzPageControl1->setCurrentIndex(8);
    // The income page lies inside the ninth section, so the outer page is turned first and the
    // inner one after it; the events then have to run before the check box counts as visible.
    d.RzPageControl2->setCurrentIndex(1);
    QApplication::processEvents();
    auto *bifa = static_cast<QCheckBox *>(d.Control(QStringLiteral("H2_1")));
    ASSERT_TRUE(bifa->isVisible());
    // Eight pixels from the left edge hits the box itself; the middle of a wide check box may fall
    // beside its label, where a click does nothing.
    ecran::Clic(bifa, QPoint(8, bifa->height() / 2));
    ASSERT_TRUE(bifa->isChecked());
    ecran::Clic(d.Edit(QStringLiteral("H2_1_Adeverinta_Seria")));
    ecran::Scrie(QStringLiteral("AB"));
    ecran::Clic(d.Control(QStringLiteral("H2_1_valoare")));
    ecran::Scrie(QStringLiteral("800"));
    ASSERT_TRUE(f.AreLucruNesalvat());

    // The answer is set before the key, because the question is asked and answered while Escape is
    // being handled.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    ecran::Tasta(Qt::Key_Escape);
    EXPECT_EQ(intrebari().size(), 1) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    ASSERT_TRUE(f.isVisible()) << "\"Nu\" keeps the file open";
    // The model is read as well as the fields: the typing must have reached it and must still be
    // there after the refused close.
    EXPECT_EQ(f.PersoanaLoco->Persoana->NUME, QStringLiteral("Popescu"));
    EXPECT_EQ(d.Edit(QStringLiteral("A1Prenume"))->text(), QStringLiteral("Ana"));
    EXPECT_EQ(f.PersoanaLoco->InfoPersoana->PERSOANE_C->SITUATIA_PROFESIONALA, 2);
    EXPECT_EQ(f.PersoanaLoco->InfoPersoana->PERSOANE_H2->H2_1, 1);
    EXPECT_EQ(f.PersoanaLoco->InfoPersoana->PERSOANE_H2->H2_1_SERIA, QStringLiteral("AB"));

    // closing the window asks the same; "Da" lets the typing go, nothing stored
    mesaje.Inregistrator.Goleste();
    // With the record of messages emptied, the single question counted below belongs to this close
    // and not to the Escape before it.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    f.close();
    EXPECT_EQ(intrebari().size(), 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(persoane(), inainte);
}

TEST_F(InchidereFisa, AFileWithNothingChangedClosesWithoutAQuestion)
{
    if (!latimi::PeEcranul({1366, 768}))
        return;
    // The saved person has rows in several sections: case file, household, child, dependant and an
    // income. Each is something that loading or merely showing could alter by mistake.
    auto m = persoanaNoua(QStringLiteral("Pop"));
    dosarNou(*m, 1);
    m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QStringLiteral("4");
    m->InfoPersoana->PERSOANE_D->D1_NUME = QStringLiteral("Pop");
    adaugaCopil(*m, QStringLiteral("Pop"), QStringLiteral("5010101123456"));
    adaugaIntretinut(*m, QStringLiteral("Pop Ana"));
    m->InfoPersoana->PERSOANE_H5->H5_1 = 1;
    m->InfoPersoana->PERSOANE_H5->H5_1_VALOARE = Currency::FromLei(800);
    const int id = salveaza(*m);
    // -1 opens a file for a new person, the key opens the stored one; neither may count as
    // changed.
    for (const int deschisa : {-1, id}) {
        SCOPED_TRACE(deschisa);
        mesaje.Inregistrator.Goleste();
        TFisaPersonala f;
        f.InitializareForm(deschisa);
        ecran::Activeaza(&f);
        // what the clerk looks at changes nothing: every section, every income page, every folder
        if (!f.AfisezFrameMare)
            f.RzBitBtn4Click();
        TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
        for (QTabWidget *t : {d.RzPageControl1, d.RzPageControl2, d.RzPageControl3, d.RzPageControl4,
                              d.RzPageControl5, f.RzPageControl1})
            for (int i = 0; i < t->count(); ++i) {
                // The inner income pages are shown only while the outer control stands on its
                // section, so that section is chosen again before each of them.
                if (t == d.RzPageControl2)
                    d.RzPageControl1->setCurrentIndex(8);
                t->setCurrentIndex(i);
                QApplication::processEvents();
            }
        d.RzPageControl1->setCurrentIndex(8);
        d.RzPageControl2->setCurrentIndex(4);
        QApplication::processEvents();
        // Only the stored person has the H5_1 income with its 800 lei. Entering the amount and
        // leaving it by Tab must not pass for a change.
        if (deschisa != -1) {   // into an amount and out again
            ecran::Clic(d.Control(QStringLiteral("H5_1_valoare")));
            ecran::Tasta(Qt::Key_Tab);
        }
        EXPECT_FALSE(f.AreLucruNesalvat());
        ecran::Tasta(Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    }
}

TEST_F(InchidereFisa, ACaseFileAddedIsWorkToLoseAndRenuntDropsItWithoutAsking)
{
    const int id = salveaza(*persoanaNoua(QStringLiteral("Pop")));
    TFisaPersonala f;
    f.InitializareForm(id);
    ecran::Activeaza(&f);
    // The case file is added in the window only; the count at the end of the test shows that no
    // row was written for it.
    f.ListaDosare.GetItem(0)->Frame->CreeazaPozitieNoua(-1, 1);
    EXPECT_TRUE(f.AreLucruNesalvat());
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    ecran::Tasta(Qt::Key_Escape);
    EXPECT_EQ(intrebari().size(), 1);
    EXPECT_TRUE(f.isVisible());

    mesaje.Inregistrator.Goleste();
    // The same unsaved state that made Escape ask a moment ago is dropped here without a question.
    f.RzBitBtn2Click();   // "Renunt" says what it does
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(id)), 0);
}

} // namespace
