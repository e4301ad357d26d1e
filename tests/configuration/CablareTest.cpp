/*
 * Drives the launcher's button and two actions of the persons window, and checks that each one
 * brings up the configuration window it should. A handler is registered with LaDialog before the
 * click or trigger that opens its dialog, since the dialog is examined and closed while that call
 * is still running. For the first two windows, a flag set inside the handler proves that the right
 * type of dialog came up.
 */
#include "BazaConfigurare.h"

#include "configuration/ui/UConfigSec.h"
#include "configuration/ui/UFormUrmarireActvitate.h"
#include "configuration/ui/UOperatiuniService.h"
#include "app/MeniuPrincipal.h"
#include "app/PasiIncarcare.h"
#include "app/UListaPersoane.h"

#include <QAction>
#include <QPushButton>
#include <QTreeWidget>

using testconfig::BazaConfigurare;

// The program opens these windows from the launcher and the persons window.
class Cablare : public BazaConfigurare
{
};

TEST_F(Cablare, TheLauncherAndThePersonsWindowOpenTheConfigurationWindows)
{
    TForm1 meniu;
    bool configurare = false;
    LaDialog<TConfigSec>([&](TConfigSec &w) { configurare = w.VT->topLevelItemCount() == 13; });
    meniu.RzBitBtn2Click();
    EXPECT_TRUE(configurare);

    GlobalTR->StartTransaction();
    CompuneInformatiilePersoanelor();
    GlobalTR->Commit();
    TListaPersoane persoane;
    QAction *urmarire = persoane.findChild<QAction *>("UrmarireActivitate1");
    QAction *service = persoane.findChild<QAction *>("OperatiuniService1");
    ASSERT_NE(urmarire, nullptr);
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(urmarire->isEnabled());
    EXPECT_TRUE(service->isEnabled());
    bool vazut = false;
    LaDialog<TFormUrmarireActvitate>([&](TFormUrmarireActvitate &) { vazut = true; });
    urmarire->trigger();
    EXPECT_TRUE(vazut);
    // The service dialog is left through its RzBitBtn2, and the final check asks that no message
    // was recorded on the way.
    LaDialog<TCereUserSiPassDeService>([&](TCereUserSiPassDeService &g) { Clic(g.RzBitBtn2); });
    service->trigger();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}
