/*
 * Triggers the persons window's menu actions by object name and checks which dialog each one
 * opens. ArataFereastraModala is replaced with a hook that notes the dialog's objectName and
 * answers Rejected, so no dialog runs its own loop.
 */
#include "BazaGradinita.h"

#include "app/UListaPersoane.h"

#include <QAction>

using namespace testgradinita;

namespace {
class PrezenteGradinitaMeniu : public BazaGradinita
{
};
} // namespace

TEST_F(PrezenteGradinitaMeniu, ThePersonsWindowOpensTheKindergartenWindows)
{
    QString deschisa;
    ArataFereastraModala = [&](QDialog &d) {
        deschisa = d.objectName();
        return int(QDialog::Rejected);
    };
    TListaPersoane w;
    const struct
    {
        const char *intrare, *fereastra;
        int meniuri;
    } cazuri[] = {{"ListaPrezentelor1", "ListaCuPrezenteLaGradinita", 2},
                  {"StimulentePrescolari1", "ListaTitulariPtStimulentePrescolari", 1},
                  {"SuplimentEducational1", nullptr, 2}};   // a preview: only enabled here
    for (const auto &c : cazuri) {
        const auto actiuni = w.findChildren<QAction *>(QLatin1String(c.intrare));
        ASSERT_EQ(actiuni.size(), c.meniuri) << c.intrare;
        for (QAction *a : actiuni) {
            EXPECT_TRUE(a->isEnabled()) << c.intrare;
            if (!c.fereastra)
                continue;
            // Cleared before each trigger: an action that opened nothing would otherwise pass on
            // the name left by the one before it.
            deschisa.clear();
            a->trigger();
            EXPECT_EQ(deschisa, QLatin1String(c.fereastra));
        }
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}
