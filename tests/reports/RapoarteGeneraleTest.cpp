/*
 * Triggers the menu commands of the general reports window and checks which frame the window hosts
 * after each one. The fixture puts one frame factory into the global CadreRapoarte before the
 * window is built, so a command whose factory is registered can be told from one left without. The
 * same window is used throughout, so each command starts from the frame the previous one left
 * behind.
 */
#include "BazaAnexe.h"

#include "reports/ui/TFRM_Anexa17.h"
#include "reports/ui/URapoarteGenerale.h"

#include <QAction>
#include <QLabel>

using namespace testanexe;

namespace {

class Fereastra : public BazaAnexe
{
protected:
    void SetUp() override
    {
        BazaAnexe::SetUp();
        // A bare QFrame is enough here, because the test recognises the hosted frame by its object
        // name alone.
        CadreRapoarte.Export_PresAsJ_VMG = [](QWidget *o) {
            auto *f = new QFrame(o);
            f->setObjectName("FRM_Export_PresAsJ_VMG");
            return f;
        };
    }
    void TearDown() override
    {
        // The registry is global and outlives the test, so a default one replaces it.
        CadreRapoarte = CadreRapoarteGenerale();
        BazaAnexe::TearDown();
    }
};

} // namespace

TEST_F(Fereastra, EachCommandReplacesTheHostedFrame)
{
    TRapoarteGenerale w;
    EXPECT_EQ(w.windowTitle(), "Rapoarte generale");
    EXPECT_EQ(w.CadruGazduit(), nullptr);

    w.Comanda("VMG1")->trigger();
    ASSERT_NE(w.CadruGazduit(), nullptr);
    EXPECT_EQ(w.CadruGazduit()->objectName(), "FRM_Export_PresAsJ_VMG");
    w.Comanda("Anexa171")->trigger();
    // A single direct child proves that the former frame has left the panel and is not merely
    // covered by the new one.
    EXPECT_EQ(w.RzPanel5->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_NE(dynamic_cast<TFRM_Anexa17 *>(w.CadruGazduit()), nullptr);

    // the four statistic items give the same frame
    for (const char *n : {"Statistic1", "Statistic2", "Statistic3", "Statistic4"}) {
        w.Comanda(n)->trigger();
        auto *f = dynamic_cast<TFRM_RAP_Statistice_AjutorulPtInmormantare *>(w.CadruGazduit());
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f->Label1->text(), "Raport statistic ajutorul pentru inmormantare\n(Anexa 17.3)");
    }
    // ASF1 and Incalzire1 must leave the hosted frame alone, so the very same pointer is expected
    // afterwards.
    QWidget *inainte = w.CadruGazduit();
    w.Comanda("ASF1")->trigger();
    w.Comanda("Incalzire1")->trigger();
    EXPECT_EQ(w.CadruGazduit(), inainte);

    EXPECT_FALSE(w.Comanda("Anexa51")->isVisible());
    EXPECT_FALSE(w.Comanda("Contralizat1")->isEnabled()) << "no payments-export frame registered";
    EXPECT_TRUE(w.Comanda("VMG1")->isEnabled());

    // every report frame of the window can be created on the test database
    for (const char *n : {"Anexa71", "Anexa141", "Anexa181", "Borderoulunar1", "Anexa81", "Anexa111", "Anexa101",
                          "Situatiazilnicaaorelordemunca1", "VMG2", "Anexa51"}) {
        w.Comanda(n)->trigger();
        EXPECT_NE(w.CadruGazduit(), nullptr) << n;
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("\n").toStdString();
}
