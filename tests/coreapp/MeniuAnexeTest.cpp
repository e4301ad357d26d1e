#include "tests/reports/BazaAnexe.h"

#include "core/app/PasiIncarcare.h"
#include "core/app/UListaPersoane.h"
#include "decisions/ui/TAnexa5.h"
#include "platform/report/Output.h"
#include "platform/ui/FerestreModale.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"

#include <QAction>

using namespace testanexe;

namespace {

class MeniuAnexe : public BazaAnexe
{
protected:
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        BazaAnexe::TearDown();
    }
};

} // namespace

TEST_F(MeniuAnexe, ThePersonsWindowOpensTheMonthlyAnnexes)
{
    lunaInchisa(202401);
    incarca();
    GlobalTR->StartTransaction();
    CompuneInformatiilePersoanelor();
    GlobalTR->Commit();

    QStringList deschise;
    int tip = 0;
    ArataFereastraModala = [&](QDialog &d) {
        deschise << d.objectName();
        if (auto *a = dynamic_cast<TRaport_Incalzire_Anexa1b *>(&d))
            tip = a->TipRaport;
        return int(QDialog::Rejected);
    };
    int previzualizari = 0;
    ArataPrevizualizareRaport = [&](const report::Report &, QWidget *) { ++previzualizari; };

    TListaPersoane w;
    for (const char *n : {"Anexa5_1", "Anexa6_1", "Anexa14_1", "Anexa3_1", "Anexa4_1", "Anexa1c_1"}) {
        QAction *a = w.findChild<QAction *>(QLatin1String(n));
        ASSERT_NE(a, nullptr) << n;
        EXPECT_TRUE(a->isEnabled()) << n;
        a->trigger();
    }
    EXPECT_EQ(deschise, QStringList({"Anexa5", "Anexa6", "Anexa14", "Raport_ASF_Anexa3", "Raport_ASF_Anexa4",
                                     "Raport_Incalzire_Anexa1b"}));
    EXPECT_EQ(tip, 3);

    // Annex 7 is not shown: its preview opens directly
    w.findChild<QAction *>(QStringLiteral("Anexa7_1"))->trigger();
    EXPECT_EQ(deschise.size(), 6);
    EXPECT_EQ(previzualizari, 1);
    // so does the list of registered persons
    w.findChild<QAction *>(QStringLiteral("ListaPersoanelorInregistrate1"))->trigger();
    EXPECT_EQ(previzualizari, 2);
    // and the monthly closing is a window of its own
    QAction *inchidere = w.findChild<QAction *>(QStringLiteral("InchidereLuna1"));
    ASSERT_TRUE(inchidere && inchidere->isEnabled());
    inchidere->trigger();
    EXPECT_EQ(deschise.last(), "InchidereLuna");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("\n").toStdString();
}
