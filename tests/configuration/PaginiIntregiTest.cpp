// On a clerk's 1600x1000 screen the configuration pages show their dates, values and report names whole.
#include "BazaConfigurare.h"

#include "configuration/ui/PaginaConfigurare.h"
#include "configuration/ui/UConfigSec.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>
#include <QTreeWidget>

using testconfig::BazaConfigurare;
using testconfig::Nod;

namespace {


class PaginiIntregi : public BazaConfigurare
{
};

TEST_F(PaginiIntregi, TheListPagesShowEveryColumnWholeOnAClerksScreen)
{
    TConfigSec w;
    // Clears any maximised state, which could otherwise override the size asked for on the next
    // line.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1600, 960);   // the screen less the window's frame and the task bar
    w.show();
    QApplication::processEvents();
    for (const char *cale : {"Alte configurari legislative/Salariul minim brut", "Caseta semnaturi pe rapoarte"}) {
        SCOPED_TRACE(cale);
        QTreeWidgetItem *n = Nod(w.VT, QLatin1String(cale));
        ASSERT_NE(n, nullptr);
        w.VT->setCurrentItem(n);
        // Several passes, because laying out a newly opened page can post further events that
        // still change the column widths.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        TConfigFrame *p = w.PaginaCurenta();
        ASSERT_NE(p, nullptr);
        auto *vt = p->findChild<QTreeView *>(QStringLiteral("VT"));
        ASSERT_NE(vt, nullptr);
        // An empty list would be measured by its headers alone and could pass without showing any
        // value whole.
        ASSERT_GT(vt->model()->rowCount(), 0);
        int total = 0;
        for (int c = 0; c < vt->header()->count(); ++c) {
            // The wider of content and header decides. The cast is needed because
            // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView.
            const int nevoie = std::max(static_cast<QAbstractItemView *>(vt)->sizeHintForColumn(c),
                                        vt->header()->sectionSizeHint(c));
            EXPECT_GE(vt->columnWidth(c), nevoie) << "column " << c;
            total += vt->columnWidth(c);
        }
        // Columns can each be wide enough and still not fit together, so their sum is held against
        // the visible width.
        EXPECT_LE(total, vt->viewport()->width()) << "the last column runs off the page";
    }
}

} // namespace
