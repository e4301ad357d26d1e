// The application and inquiry windows as a clerk meets them with the mouse: a number offered as the form opens
// and a suggested text are replaced by what is typed after the first click, and the wheel never throws typing
// away. Clicked and typed through the window system.
#include "FixturaAncheta.h"

#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "tests/support/ui/Ecran.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace testdocumente {
namespace {

class PrimulClic : public FixturaAncheta
{
protected:
    std::unique_ptr<TCerere_L416_VMG> cerere(const char *cod = "416-VMG")
    {
        auto f = std::make_unique<TCerere_L416_VMG>();
        f->InitializareForm(-1, dosar, m.get(), QString(), TDateTime(), QString(), QString::fromLatin1(cod));
        return f;
    }

    // A point in the last line of the box, right of its text: where a click leaves the caret after the text.
    static QPoint DupaText(QPlainTextEdit *e) { return QPoint(e->viewport()->width() - 8, 8); }
};

TEST_F(PrimulClic, TheNumberTheFormOpensOnIsReplacedByWhatIsTypedAfterAClickInIt)
{
    auto vmg = cerere();
    auto prescolari = std::make_unique<TCerere_SuplimentPrescolari>();
    prescolari->InitializareForm(-1, dosar, m.get(), QString(), TDateTime(), QString(), QStringLiteral("416"));
    struct Caz
    {
        const char *nume;
        QWidget *fereastra;
        QLineEdit *numar;
    } cazuri[] = {{"application", vmg.get(), vmg->RzEdit1}, {"kindergarten incentive", prescolari.get(), prescolari->RzEdit1}};
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        ASSERT_FALSE(c.numar->text().isEmpty());
        ecran::Activeaza(c.fereastra);
        ASSERT_TRUE(c.numar->hasFocus()) << "the form opens on its number";
        ecran::Clic(c.numar, QPoint(c.numar->width() / 2, c.numar->height() / 2));
        ecran::Scrie(QStringLiteral("555"));
        EXPECT_EQ(c.numar->text(), QStringLiteral("555"));
        c.fereastra->hide();
    }
}

TEST_F(PrimulClic, ASuggestedInquiryTextIsReplacedByWhatIsTypedAndTheWheelKeepsTheTyping)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    sugestii(QStringLiteral("AnchetaVMGI"),
             {QStringLiteral("Locuinta se incalzeste cu lemne."), QStringLiteral("Familia locuieste la bloc.")});
    TAnchetaSocialaN *a = anchetaNoua();
    auto f = fereastra(a, 1);
    QPlainTextEdit *info = f->InfoI;
    const QString sugestie = info->toPlainText();
    ASSERT_FALSE(sugestie.isEmpty());

    ecran::InVedere(info);
    ecran::Clic(info->viewport(), DupaText(info));
    ASSERT_TRUE(info->hasFocus());
    EXPECT_EQ(info->textCursor().selectedText(), sugestie) << "the first click selects the suggestion";
    const QString scris = QStringLiteral("Locuinta se incalzeste cu gaze naturale.");
    ecran::Scrie(scris);
    EXPECT_EQ(info->toPlainText(), scris);
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->INFO_I, scris);

    for (const int crestaturi : {-1, 1}) {
        ecran::Rotita(info->viewport(), crestaturi);
        EXPECT_EQ(info->toPlainText(), scris) << crestaturi;
    }
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->INFO_I, scris);

    // the clerk asks for another suggestion with the keys; Ctrl+Z brings the typing back
    ecran::Tasta(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_NE(info->toPlainText(), scris);
    EXPECT_FALSE(info->toPlainText().contains(scris));
    ecran::Tasta(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(info->toPlainText(), scris);
}

TEST_F(PrimulClic, AnUntouchedSuggestionStillTurnsWithTheWheelAndAStoredTextDoesNot)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    sugestii(QStringLiteral("AnchetaVMGL"), {QStringLiteral("unu"), QStringLiteral("doi")});
    auto noua = fereastra(anchetaNoua(), 1);
    const QString primul = noua->InfoL->toPlainText();
    ecran::InVedere(noua->InfoL);
    ecran::Rotita(noua->InfoL->viewport(), -1);
    EXPECT_NE(noua->InfoL->toPlainText(), primul);
    // another turned-to suggestion is still nobody's typing: the first click selects it
    ecran::Clic(noua->InfoL->viewport(), DupaText(noua->InfoL));
    ecran::Scrie(QStringLiteral("scris"));
    EXPECT_EQ(noua->InfoL->toPlainText(), QStringLiteral("scris"));
    noua->hide();

    auto inregistrata = fereastra(anchetaInregistrata(-1), 1);
    ecran::InVedere(inregistrata->InfoL);
    ecran::Rotita(inregistrata->InfoL->viewport(), -1);
    EXPECT_EQ(inregistrata->InfoL->toPlainText(), QStringLiteral("concluzii scrise"));
    ecran::Clic(inregistrata->InfoL->viewport(), DupaText(inregistrata->InfoL));
    EXPECT_TRUE(inregistrata->InfoL->textCursor().selectedText().isEmpty()) << "a stored text is never selected whole";
}

TEST_F(PrimulClic, TheApplicationsSuggestedDeclarationIsReplacedByWhatIsTypedAndTheWheelKeepsTheTyping)
{
    sugestii(QStringLiteral("CerereVMG"), {QStringLiteral("Nu am venituri."), QStringLiteral("Lucrez ca zilier.")});
    auto f = cerere();
    QPlainTextEdit *d = f->DeclaratiaPersoanei;
    ASSERT_FALSE(d->toPlainText().isEmpty());
    ecran::Activeaza(f.get());
    ecran::Clic(d->viewport(), DupaText(d));
    const QString scris = QStringLiteral("Am o gradina.");
    ecran::Scrie(scris);
    EXPECT_EQ(d->toPlainText(), scris);
    ecran::Rotita(d->viewport(), -1);
    EXPECT_EQ(d->toPlainText(), scris);
}

} // namespace
} // namespace testdocumente
