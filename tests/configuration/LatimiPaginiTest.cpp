// The configuration window on a 1366x768 screen, at its opening size and maximized: every page fits its pane,
// every field holds its value and every list column its cells, with lists holding realistic rows.
#include "BazaConfigurare.h"

#include "configuration/SectiuniConfigurare.h"
#include "configuration/ui/PaginaConfigurare.h"
#include "configuration/ui/UConfigSec.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>

using testconfig::BazaConfigurare;

namespace {

class LatimiPagini : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 3, NR_LUNI_VAL_ADV_F_MUNCA = 3, "
                "VARSTA_MINIMA_MUNCA = 18");
    }

    // Opens every section of the tree in `w` and lists what the judge finds, page by page.
    QStringList ProblemePagini(TConfigSec &w)
    {
        QStringList r;
        for (const SectiuneConfigurare &s : SectiuniArbore()) {
            w.DeschideSectiunea(QLatin1String(s.Cale));
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            for (const QString &p : latimi::Probleme(&w))
                r << QLatin1String(s.Cale) + QStringLiteral(": ") + p;
        }
        return r;
    }
};

TEST_F(LatimiPagini, EveryPageFitsItsPaneAtTheOpeningSizeAndMaximized)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    for (const bool maximizata : {false, true}) {
        SCOPED_TRACE(maximizata ? "maximized" : "1000x700");
        TConfigSec w;
        if (!maximizata) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1000, 700);
        }
        latimi::Afiseaza(w);
        const QStringList p = ProblemePagini(w);
        EXPECT_TRUE(p.isEmpty()) << p.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}

} // namespace
