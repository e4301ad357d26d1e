/*
 * Checks that the timetable menu entries and the launcher's panel each open the right window. A
 * callback put in place of the modal display notes the dialog's object name and returns Rejected,
 * so nothing waits for a user; it must be installed before anything is triggered.
 */
#include "BazaOrar.h"

#include "app/MeniuPrincipal.h"
#include "app/UListaPersoane.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UIstoricOrareActivitateZilnice.h"
#include "worktime/ui/UMacrouriOrareZilnice.h"

#include <QAction>

using namespace testorar;

namespace {

class Legaturi : public BazaOrar
{
protected:
    // Records which window would open, without showing it.
    void inregistreaza()
    {
        ArataFereastraModala = [this](QDialog &d) {
            deschisa = d.objectName();
            return int(QDialog::Rejected);
        };
    }
    QString deschisa;
};

} // namespace

TEST_F(Legaturi, ThePersonsWindowAndTheLauncherOpenTheTimetable)
{
    inregistreaza();
    TListaPersoane w;
    const struct
    {
        const char *intrare, *fereastra;
    } cazuri[] = {{"OrarZilnic1", "Form_CompuneOrarZilnic"},
                  {"IstoricOrareZilnice1", "Form_IstoricOrareActivitateZilnice"},
                  {"MacrouriOrareZilnice1", "MacrouriOrareZilnice"}};
    for (const auto &c : cazuri) {
        const auto actiuni = w.findChildren<QAction *>(QLatin1String(c.intrare));
        ASSERT_EQ(actiuni.size(), 2) << c.intrare << ": the main menu and the context menu";
        for (QAction *a : actiuni) {
            EXPECT_TRUE(a->isEnabled()) << c.intrare;
            // Cleared before each trigger, or an action that opens nothing would pass on the name
            // left by the one before it.
            deschisa.clear();
            a->trigger();
            EXPECT_EQ(deschisa, QLatin1String(c.fereastra));
        }
    }

    TForm1 f;
    deschisa.clear();
    f.RzPanel7Click();
    EXPECT_EQ(deschisa, "Form_CompuneOrarZilnic");
    // The window must also open without any message box.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}
