// Escape and the window's X in the person file's child and dependant dialogs: a name typed is asked about first
// and "Nu" keeps the dialog with it; a dialog left as it opened closes without a word.
#include "tests/personfile/FixturaListe.h"

#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace testliste;

// Builds each of the two dialogs afresh for every pairing of closing method and typed or untouched
// field, eight rounds in all. A round shows the dialog, finds its first editable field, may type
// into it, then closes with "Nu" waiting as the answer. A typed round closes a second time with
// "Da". The message recorder is shared between rounds, so it is emptied before the first close.
class RenuntareDialoguriPersoana : public FixturaListe
{
};

// Skips the inner editors of combo boxes and spin boxes. The visibility test means the dialog must
// already be shown, and nullptr means no field qualified.
QLineEdit *PrimulCamp(QDialog &d)
{
    for (QLineEdit *e : d.findChildren<QLineEdit *>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && !qobject_cast<QComboBox *>(e->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            return e;
    return nullptr;
}

} // namespace

TEST_F(RenuntareDialoguriPersoana, EscapeAndTheXAskOnlyAboutTypedWork)
{
    if (!latimi::PeEcranul({1366, 768}))
        return;
    for (const char *fereastra : {"child", "dependant"})
        for (const bool prinEscape : {true, false})
            for (const bool scris : {true, false}) {
                SCOPED_TRACE(std::string(fereastra) + (prinEscape ? " / Escape" : " / X") +
                             (scris ? " / typed" : " / untouched"));
                std::unique_ptr<QDialog> d;
                if (fereastra == std::string("child")) {
                    auto c = std::make_unique<TAdaugaCopil>();
                    c->InitializareForm(nullptr);
                    d = std::move(c);
                } else {
                    auto p = std::make_unique<TAdaugaPersoanaInIntretinere>();
                    p->InitializareForm(nullptr);
                    d = std::move(p);
                }
                ecran::Activeaza(d.get());
                QLineEdit *camp = PrimulCamp(*d);
                ASSERT_NE(camp, nullptr);
                if (scris) {
                    ecran::Clic(camp);
                    ecran::Scrie(QStringLiteral("Ion"));
                }
                const QString tastat = camp->text();
                // The cast to void gives both branches of the conditional one type, since close()
                // returns bool.
                const auto inchide = [&] {
                    ecran::Activeaza(d.get());
                    prinEscape ? ecran::Tasta(Qt::Key_Escape) : (void)d->close();
                };
                mesaje.Inregistrator.Goleste();
                // The answer is queued before closing because the question is asked and answered
                // inside that call.
                mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
                inchide();
                EXPECT_EQ(mesaje.Inregistrator.Afisate().size(), scris ? 1 : 0);
                if (scris) {
                    EXPECT_TRUE(d->isVisible()) << "\"Nu\" keeps the dialog";
                    EXPECT_EQ(camp->text(), tastat);
                    // "Nu" left the dialog open, so a second attempt answered "Da" must end it as
                    // rejected.
                    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
                    inchide();
                }
                EXPECT_FALSE(d->isVisible());
                EXPECT_EQ(d->result(), QDialog::Rejected);
            }
}
