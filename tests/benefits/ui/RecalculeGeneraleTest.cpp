#include "BazaRecalculare.h"

#include "benefits/calculation/ui/TRecalculeGenerale.h"
#include "benefits/calculation/ui/TRecalculeGenerale_2.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace testcalcul {
namespace {

class RecalculeGenerale : public Recalculare
{
protected:
    // Case files whose stored amount 0 the recalculation changes.
    void dosareSchimbate(int n)
    {
        for (int persoana = 1; persoana <= n; ++persoana) {
            const int d = dosar(persoana, tdVMG, persoana);
            // A sheet of 0 lei differs from the amount recalculated, so every case file yields
            // exactly one new sheet: n = 3 makes the first run return 3.
            fisa(d, cerere(d), Lei("0"));
        }
    }
    MesajeInregistrate mesaje;
};

TEST_F(RecalculeGenerale, VerboseRunsTellWhatTheyAdded)
{
    dosareSchimbate(3);
    TRecalculeGenerale w;
    w.InitializareForm(1, QStringLiteral("toate"));
    EXPECT_TRUE(w.Label1->text().isEmpty());
    EXPECT_EQ(w.RecalculGeneral(Zi(2024, 3, 1), nullptr, true, nullptr, nullptr), 3);
    EXPECT_TRUE(w.RzBitBtn1->isHidden() && w.RzBitBtn2->isHidden());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Salvez modificarile..."));
    // The first run already stored the corrected amounts, so nothing differs any more and both
    // later runs return 0.
    EXPECT_EQ(w.RecalculGeneral(Zi(2024, 3, 1), nullptr, true, nullptr, nullptr), 0);
    EXPECT_EQ(w.RecalculGeneral(Zi(2024, 3, 1), nullptr, false, nullptr, nullptr), 0);
    // Three runs leave two messages, because the run with false as its third argument reports
    // nothing.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList({"Am adaugat un numar de 3 fise de calcul, cu sumele modificate",
                           "Nu au fost operate modificari"}));
}

TEST_F(RecalculeGenerale, RecalculeazaRunsAtTodayAndCloses)
{
    dosareSchimbate(1);
    TRecalculeGenerale w;
    w.RzBitBtn1->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList({"Am adaugat un numar de 1 fise de calcul, cu sumele modificate",
                           "Recalculul s-a finalizat!"}));
}

TEST_F(RecalculeGenerale, StartRecalculatesEveryCaseFile)
{
    dosareSchimbate(1);
    const auto inainte = cheiTabela();
    TRecalculeGenerale_2 w;
    w.Initializare(false);
    EXPECT_FALSE(w.RzLabel1->isHidden());
    EXPECT_TRUE(w.RzLabel3->isHidden() && w.Label1->isHidden() && w.Label2->isHidden());
    w.RzBitBtn1->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(cheiTabela().size(), inainte.size() + 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList({"Am adaugat un numar de 1 fise de calcul, cu sumele modificate"}));
    EXPECT_FALSE(w.RzBitBtn1->isEnabled());
    EXPECT_TRUE(w.RzLabel1->isHidden());
}

TEST_F(RecalculeGenerale, TheAutomaticModeRunsOnShowingAndAFailureCancels)
{
    dosareSchimbate(1);
    const auto anterior = ArataFereastraModala;
    // Puts the global display function back however the test ends. A failed ASSERT returns early,
    // and the lambda below refers to locals that would be gone by the next test.
    struct Refa
    {
        decltype(ArataFereastraModala) f;
        ~Refa() { ArataFereastraModala = f; }
    } refa{anterior};
    bool timerPornit = false;
    ArataFereastraModala = [&](QDialog &d) {
        auto &w = static_cast<TRecalculeGenerale_2 &>(d);
        // Read before the handler runs, because the timer is stopped by the time ShowModal
        // returns.
        timerPornit = w.Timer1->isActive();
        w.Timer1Timer();
        return d.result();
    };
    {
        TRecalculeGenerale_2 w;
        w.Initializare(true);
        EXPECT_EQ(w.ShowModal(), QDialog::Accepted);
        EXPECT_TRUE(timerPornit);
        EXPECT_FALSE(w.Timer1->isActive());
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << "the automatic run closes without a word";
    }

    // no minimum-wage level at today's date: the run stops, the window closes with Cancel
    A->Sterge(QStringLiteral("CFG_SAL_MIN"), QStringLiteral("DELETE FROM CFG_SAL_MIN"));
    // Taken after the deletion, so the comparison at the end measures the failed run alone.
    const auto inainte = cheiTabela();
    TRecalculeGenerale_2 w;
    w.Initializare(true);
    EXPECT_EQ(w.ShowModal(), QDialog::Rejected);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_EQ(cheiTabela(), inainte);
}

} // namespace
} // namespace testcalcul
