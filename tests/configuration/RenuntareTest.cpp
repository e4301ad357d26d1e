// Escape and the window's X in the dialogs that change a setting before its "Modifica": a value typed is asked
// about first, "Nu" keeps the dialog with it, and nothing is stored; a dialog left as it opened closes without a
// word.
#include "BazaConfigurare.h"

#include "configuration/ui/UAjutorulDeIncalzire.h"
#include "configuration/ui/UValoriSalariale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QPushButton>

using testconfig::BazaConfigurare;

namespace renuntareconfig {

// Holds the scenario shared by the pages below; the caller supplies how to open the dialog and how
// to read the row.
class RenuntareConfigurare : public BazaConfigurare
{
protected:
    // "Modifica" on the first row through `modifica`; in the dialog a value typed or not, then Escape or the X.
    void verifica(const std::function<void()> &modifica, const std::function<QString()> &rand)
    {
        // Four rounds: Escape and the X, each with a typed value and with an untouched dialog.
        for (const bool prinEscape : {true, false})
            for (const bool scris : {true, false}) {
                SCOPED_TRACE(std::string(prinEscape ? "Escape" : "X") + (scris ? " / typed" : " / untouched"));
                const QString inainte = rand();
                // Stays -1 if the dialog never opens, which then fails the comparison with 0 or 1
                // at the end.
                int intrebari = -1;
                LaDialog<TDialogConfigurare>([&](TDialogConfigurare &d) {
                    ecran::Activeaza(&d);
                    TKebNumEdit *camp = nullptr;
                    // Takes the first numeric field that can be typed in; hidden or disabled ones
                    // would ignore the keys.
                    for (TKebNumEdit *e : d.findChildren<TKebNumEdit *>())
                        if (!camp && e->isVisible() && e->isEnabled())
                            camp = e;
                    ASSERT_NE(camp, nullptr);
                    if (scris) {
                        ecran::Clic(camp);
                        ecran::Scrie(QStringLiteral("77"));
                    }
                    // Read back from the field instead of assuming "77", since the typed digits
                    // join whatever the field does with its earlier text.
                    const QString tastat = camp->Text();
                    const auto inchide = [&] {
                        ecran::Activeaza(&d);
                        // close() returns a bool, so it is cast to void to give both branches the
                        // same type.
                        prinEscape ? ecran::Tasta(Qt::Key_Escape) : (void)d.close();
                    };
                    mesaje.Inregistrator.Goleste();
                    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
                    inchide();
                    // Counted after the first attempt alone, so the second question, answered with
                    // "Da", does not enter the total.
                    intrebari = int(mesaje.Inregistrator.Afisate().size());
                    if (scris) {
                        EXPECT_TRUE(d.isVisible()) << "\"Nu\" keeps the dialog";
                        EXPECT_EQ(camp->Text(), tastat);
                        // "Nu" has to be the first button of the question.
                        if (intrebari > 0)
                            EXPECT_EQ(mesaje.Inregistrator.Afisate().front().Butoane.front(), ButonMesaj::Nu);
                        // The second attempt confirms the loss of the value, and the dialog must
                        // close this time.
                        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
                        inchide();
                    }
                    EXPECT_FALSE(d.isVisible());
                });
                modifica();
                EXPECT_EQ(intrebari, scris ? 1 : 0);
                // The row is read again from the page after the dialog has closed and must match
                // its text from before.
                EXPECT_EQ(rand(), inainte) << "nothing stored";
            }
    }
};

TEST_F(RenuntareConfigurare, EscapeAndTheXAskOnlyAboutATypedValue)
{
    // If the screen of this size is not available to the helper, the test ends here without
    // checking the dialogs.
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    // Joins the shown columns of row 0 with "|", so a change in one of them makes the text differ.
    // The auto parameter lets it serve both whole pages and the tab of a heating scale.
    const auto randul = [](auto &pagina) {
        QStringList r;
        for (int c = 0; c < pagina.Lista().Model().columnCount(); ++c)
            r << pagina.VTGetText(0, c);
        return r.join(u'|');
    };
    {
        SCOPED_TRACE("Salariul minim brut");
        TConfigFrame_SalariulMinimBrut p;
        // The row is selected anew in each round, because "Modifica" works on the selection.
        verifica([&] { p.Lista().Selecteaza(0); Clic(p.RzBitBtn2); }, [&] { return randul(p); });
    }
    {
        SCOPED_TRACE("Venitul minim garantat");
        TConfigFrame_HCL_VenitulMinimPerFamilie p;
        verifica([&] { p.Lista().Selecteaza(0); Clic(p.RzBitBtn2); }, [&] { return randul(p); });
    }
    {
        SCOPED_TRACE("heating aid");
        TConfigFrame_AjutorulDeIncalzire p;
        p.InitializareFrame();
        // The list and the "Modifica" button belong to the tab of one scale and not to the page,
        // so the first scale's tab is used.
        TCFG_Sesiune_AjutorulDeIncalzire &f = *p.ListaSeturiConfigurare.Lista[0]->FRM;
        ASSERT_GT(f.Lista().Model().rowCount(), 0);
        verifica([&] { f.Lista().Selecteaza(0); Clic(f.RzBitBtn2); }, [&] { return randul(f); });
    }
}

} // namespace renuntareconfig
