// The configuration window at its opening size on a 1366x768 screen: every page shows its fields and
// their values without a sideways scroll.
#include "BazaConfigurare.h"

#include "configuration/SectiuniConfigurare.h"
#include "configuration/ui/PaginaConfigurare.h"
#include "configuration/ui/UConfigSec.h"
#include "platform/ui/UKebEditors.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using testconfig::BazaConfigurare;

namespace {

// The plain fixture gives the test below the database and the recorded messages of BazaConfigurare
// and adds nothing to them.
class PaginiPeEcran : public BazaConfigurare
{
};

// The widgets a clerk types in, picks or ticks.
bool EsteCamp(const QWidget *w)
{
    // QAbstractSpinBox is the common base of Qt's number and date editors, so one cast covers
    // them. Labels and group boxes match none of the casts and are left out of the measuring.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QPushButton *>(w) || qobject_cast<const TKebCustomTextEdit *>(w);
}

TEST_F(PaginiPeEcran, EveryFieldOfEveryPageIsInsideThePaneAtTheOpeningSize)
{
    A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 3, NR_LUNI_VAL_ADV_F_MUNCA = 3, VARSTA_MINIMA_MUNCA = 18");
    TConfigSec w;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 700);
    w.show();
    QApplication::processEvents();
    auto *derulare = w.findChild<QScrollArea *>(QStringLiteral("DerularePagina"));
    ASSERT_NE(derulare, nullptr);
    const QString poze = qEnvironmentVariable("VELOR_POZE_PAGINI");
    for (const SectiuneConfigurare &s : SectiuniArbore()) {
        SCOPED_TRACE(s.Cale);
        w.DeschideSectiunea(QLatin1String(s.Cale));
        // Showing a page can post further layout events while the first ones are handled, so the
        // queue is run five times before positions are read.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        TConfigFrame *p = w.PaginaCurenta();
        // A tree entry for which the window has no current page has nothing to measure.
        if (!p)
            continue;
        // Pictures are written when the environment variable names a folder; with it unset the
        // test just measures.
        if (!poze.isEmpty())
            w.grab().save(poze + QLatin1Char('/') + p->objectName() + QStringLiteral(".png"));
        // A horizontal range whose maximum is 0 means the page fits the width of the viewport.
        EXPECT_EQ(derulare->horizontalScrollBar()->maximum(), 0) << "the page is wider than its pane";
        const QWidget *vp = derulare->viewport();
        for (QWidget *c : p->findChildren<QWidget *>()) {
            // isVisibleTo asks whether the field would show inside the page, so fields the page
            // hides are not measured.
            if (!EsteCamp(c) || !c->isVisibleTo(p))
                continue;
            const QRect r(c->mapTo(vp, QPoint(0, 0)), c->size());
            // QRect::right() is left + width - 1. In a pane 700 wide, a field at 600 with width
            // 100 ends at 699 and passes; one pixel more gives 700 and fails.
            EXPECT_TRUE(r.left() >= 0 && r.right() < vp->width())
                << c->objectName().toStdString() << " at " << r.left() << ".." << r.right() << " in a pane of "
                << vp->width();
            // a field in a list or a scrolled group of the page is inside that part's own view
            for (QWidget *sus = c->parentWidget(); sus && sus != p; sus = sus->parentWidget())
                if (auto *interior = qobject_cast<QAbstractScrollArea *>(sus)) {
                    const QRect ri(c->mapTo(interior->viewport(), QPoint(0, 0)), c->size());
                    EXPECT_LE(ri.right(), interior->viewport()->width()) << c->objectName().toStdString();
                }
        }
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}

} // namespace
