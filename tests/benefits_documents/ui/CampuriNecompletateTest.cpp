// A new file with a partner added, its optional questions left as the screen shows them: the printed
// application and the inquiry give no answer the clerk did not give.
#include "FixturaAncheta.h"

#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace testdocumente {
namespace {

class CampuriNecompletate : public FixturaAncheta
{
protected:
    // The clerk opens the new file, adds a partner by name and answers D3 with `d3` and its status
    // with `statut` (-1: leaves it).
    void completeaza(int d3, int statut)
    {
        m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR.clear();
        TFrameDate_DatePersonale ecran;
        ecran.InitializareFrame(m.get());
        ecran.RzRadioButton5->click();
        ecran.Edit(QStringLiteral("D1Nume"))->setText(QStringLiteral("Popescu"));
        ecran.Edit(QStringLiteral("D1Prenume"))->setText(QStringLiteral("Ana"));
        if (d3 >= 0)
            ecran.Combo(QStringLiteral("D3ResedintaAfara"))->setCurrentIndex(d3);
        if (statut >= 0)
            ecran.Combo(QStringLiteral("D3TipStat"))->setCurrentIndex(statut);
        ecranD3 = ecran.Combo(QStringLiteral("D3ResedintaAfara"))->currentText();
    }

    QString cerere(const char *fisier)
    {
        TCerere_L416_VMG f;
        f.InitializareForm(-1, dosar, m.get(), QString(), TDateTime(), QString(), QStringLiteral("416-VMG"));
        f.CalePdf = pdf(fisier);
        f.Tipareste();
        EXPECT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        return PdfPages(f.CalePdf).join(u'\n');
    }

    QString ancheta(const char *fisier)
    {
        auto f = fereastra(anchetaNoua(), 1, fisier);
        f->RzRadioButton1->click();
        f->RzBitBtn2Click();
        EXPECT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
        return PdfPages(f->CalePdf).join(u'\n');
    }

    static bool bifat(const QString &text, const QString &eticheta)
    {
        return text.contains(QRegularExpression(QStringLiteral("(^|\\s)X\\s+") + QRegularExpression::escape(eticheta)
                                                + QStringLiteral("(\\s|$)")));
    }
    // The line of the inquiry that asks whether the partner lived abroad.
    static QString randAfara(const QString &text)
    {
        for (const QString &l : text.split(u'\n'))
            if (l.contains(QStringLiteral("A locuit in afara tarii")))
                return l;
        return QString();
    }
    // The answer printed after a label of the application.
    static QString dupa(const QString &text, const QString &eticheta, int aparitia)
    {
        int i = -1;
        for (int k = 0; k <= aparitia; ++k)
            i = text.indexOf(eticheta, i + 1);
        return i < 0 ? QString() : text.mid(i + eticheta.size()).section(u'\n', 0, 0).simplified();
    }

    QString ecranD3;
};

TEST_F(CampuriNecompletate, ThePrintsAnswerOnlyWhatTheScreenAnswers)
{
    const QRegularExpression minusUnu(QStringLiteral("(^|\\s)-1(\\s|$)"));
    const struct
    {
        int d3, statut;         // what the clerk picks in D3 and its status abroad; -1 leaves it
        const char *ecran;      // what D3 then shows
        bool nu, da, romana;    // the inquiry's ticks: lived abroad NU / DA, the partner's "Romana sau"
        bool nonUE;
    } cazuri[] = {{-1, -1, "", false, false, false, false},
                  {0, -1, "Nu", true, false, true, false},
                  {1, -1, "Da", false, true, false, false},
                  {1, 1, "Da", false, true, false, true}};
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    for (const auto &c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.d3 << '/' << c.statut);
        completeaza(c.d3, c.statut);
        EXPECT_EQ(ecranD3, QLatin1String(c.ecran));

        const QString a = ancheta("ancheta.pdf");
        ASSERT_FALSE(a.isEmpty());
        EXPECT_FALSE(a.contains(minusUnu)) << a.toStdString();
        EXPECT_EQ(bifat(a, QStringLiteral("Non UE")), c.nonUE) << "only the status answered ticks it";
        const QString afara = randAfara(a);
        ASSERT_FALSE(afara.isEmpty()) << a.toStdString();
        EXPECT_EQ(bifat(afara, QStringLiteral("NU")), c.nu) << afara.toStdString();
        EXPECT_EQ(afara.contains(QStringLiteral("[X] DA")), c.da) << afara.toStdString();
        // the applicant's citizenship, shown "Romana" but never answered, is ticked nowhere; the
        // partner's only for a "Nu"
        EXPECT_EQ(a.count(QRegularExpression(QStringLiteral("(^|\\s)X\\s+Romana sau"))), c.romana ? 1 : 0);
        EXPECT_EQ(a.count(QRegularExpression(QStringLiteral("(^|\\s)X\\s+UE(\\s|$)"))), 0);
        // the applicant's disability as A7 shows it, the partner's as D8 does
        EXPECT_EQ(a.count(QRegularExpression(QStringLiteral("Grad de dizabilitate\\?\\s+X\\s+Nu"))), 2) << a.toStdString();

        const QString p = cerere("cerere.pdf");
        ASSERT_FALSE(p.isEmpty());
        EXPECT_FALSE(p.contains(minusUnu)) << p.toStdString();
        EXPECT_FALSE(bifat(p, QStringLiteral("Non UE")));
        EXPECT_FALSE(bifat(p, QStringLiteral("Ajutor social"))) << "nothing is in payment on a first application";
        EXPECT_EQ(dupa(p, QStringLiteral("Grad de dizabilitate:"), 0).section(u' ', 0, 0), QStringLiteral("NU"));
        EXPECT_EQ(dupa(p, QStringLiteral("Grad de dizabilitate:"), 1).section(u' ', 0, 0), QStringLiteral("Nu"));
    }
}

TEST_F(CampuriNecompletate, TheHouseholdArrangementPrintsByTheNameTheScreenGivesIt)
{
    m->Persoana->H0 = 2;
    const QString p = cerere("h0.pdf");
    EXPECT_EQ(dupa(p, QStringLiteral("FAMILIA sau PERSOANA INDREPTATITA gospodareste:"), 0),
              QStringLiteral("Impreuna cu alta(e) persoana(e) singura(e)"));
}

TEST_F(CampuriNecompletate, AVmgCaseFileInPaymentTicksItsBenefitButNotTheApplicationsOwn)
{
    // the application's own case file, not yet saved, is told by being the window's
    dosar->DOSARE->STADIU = UStructuriDate::stadiu::InPlata;
    QString p = cerere("propriu.pdf");
    // the bold heading comes out with the "fi" ligature
    const QString titlu = QStringLiteral("Bene\uFB01cii in plata:");
    ASSERT_GE(p.indexOf(titlu), 0) << p.left(300).toStdString();
    QString plata = p.mid(p.indexOf(titlu));
    EXPECT_FALSE(bifat(plata, QStringLiteral("Ajutor social"))) << plata.toStdString();

    dosarNou(*m, 1)->DOSARE->STADIU = UStructuriDate::stadiu::InPlata;
    p = cerere("plata.pdf");
    plata = p.mid(p.indexOf(titlu));
    EXPECT_TRUE(bifat(plata, QStringLiteral("Ajutor social"))) << plata.toStdString();
    EXPECT_FALSE(bifat(plata, QStringLiteral("Alocatie familie")));
}

} // namespace
} // namespace testdocumente
