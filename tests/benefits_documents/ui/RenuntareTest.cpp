// Escape and the window's X in the application, the inquiry and the kindergarten request: typed work is asked
// about first and "Nu" keeps the window with the typing; a window left as it opened closes without a word.
#include "FixturaAncheta.h"

#include "benefits/documents/ui/TCerere_L416_VMG.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QPlainTextEdit>

namespace testdocumente {
namespace {

// Opens each of three document windows, optionally types into its text box, and closes it by
// Escape or by close(), giving twelve runs. The fixture's message recorder stands between the
// window and the clerk: it is emptied, told its answer, and then read to see whether a question
// was shown. The answer has to be set before closing, since the question comes up during the
// close.
class RenuntareDocumente : public FixturaAncheta
{
protected:
    struct Fereastra
    {
        std::unique_ptr<QDialog> d;
        QPlainTextEdit *text;
    };
    Fereastra deschide(int care)
    {
        switch (care) {
        case 0: {
            auto f = std::make_unique<TCerere_L416_VMG>();
            f->InitializareForm(-1, dosar, m.get(), QString(), TDateTime(), QString(), QStringLiteral("416-VMG"));
            // Taken before the move, which leaves f null; the text box itself stays where it is,
            // owned by the window.
            QPlainTextEdit *t = f->DeclaratiaPersoanei;
            return {std::move(f), t};
        }
        case 1: {
            auto f = std::make_unique<TAnchetaSociala_L416_VMG>();
            f->InitializareForm(anchetaNoua(), m.get(), 1);
            QPlainTextEdit *t = f->InfoI;
            return {std::move(f), t};
        }
        default: {
            auto f = std::make_unique<TCerere_SuplimentPrescolari>();
            f->InitializareForm(-1, dosar, m.get(), QString(), TDateTime(), QString(), QStringLiteral("416"));
            QPlainTextEdit *t = f->DeclaratiaPersoanei;
            return {std::move(f), t};
        }
        }
    }
};

TEST_F(RenuntareDocumente, EscapeAndTheXAskOnlyAboutTypedWork)
{
    // On a screen PeEcranul does not accept, the test ends here with nothing checked.
    if (!latimi::PeEcranul({1366, 768}))
        return;
    const char *ferestre[] = {"application", "inquiry", "kindergarten request"};
    for (int care = 0; care < 3; ++care)
        for (const bool prinEscape : {true, false})
            for (const bool scris : {true, false}) {
                SCOPED_TRACE(std::string(ferestre[care]) + (prinEscape ? " / Escape" : " / X") +
                             (scris ? " / typed" : " / untouched"));
                mesaje.Inregistrator.Goleste();
                Fereastra f = deschide(care);
                ecran::Activeaza(f.d.get());
                // The box may open with a suggested text, so typing is judged against this
                // starting content and not against an empty box.
                const QString inainte = f.text->toPlainText();
                if (scris) {
                    ecran::InVedere(f.text);
                    ecran::Clic(f.text);
                    ecran::Scrie(QStringLiteral("scris de mana"));
                }
                const QString tastat = f.text->toPlainText();
                // close() returns bool; the cast to void gives both arms of the conditional the
                // same type.
                const auto inchide = [&] { prinEscape ? ecran::Tasta(Qt::Key_Escape) : (void)f.d->close(); };

                // Set for untouched windows too: had they asked, "Nu" would have kept them open
                // and the visibility check would fail.
                mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
                inchide();
                if (!scris) {
                    EXPECT_TRUE(mesaje.Inregistrator.Afisate().isEmpty());
                    EXPECT_FALSE(f.d->isVisible());
                    continue;
                }
                // Proves the keystrokes reached the box; without a change the question would have
                // nothing to protect.
                ASSERT_NE(tastat, inainte);
                ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
                EXPECT_EQ(mesaje.Inregistrator.Afisate().front().Butoane.front(), ButonMesaj::Nu);
                EXPECT_TRUE(f.d->isVisible()) << "\"Nu\" keeps the window";
                EXPECT_EQ(f.text->toPlainText(), tastat);
                // The second attempt on the same window, now agreeing to lose the typing, closes
                // it as Rejected, so abandoned work never counts as accepted.
                mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
                inchide();
                EXPECT_FALSE(f.d->isVisible());
                EXPECT_EQ(f.d->result(), QDialog::Rejected);
            }
}

} // namespace
} // namespace testdocumente
