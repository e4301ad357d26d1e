#include "ColoaneLista.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace {

int CeTine(QTreeView *v, int c)
{
    return std::max(static_cast<QAbstractItemView *>(v)->sizeHintForColumn(c), v->header()->sectionSizeHint(c));
}

} // namespace

void PotrivesteColoanele(QTreeView *v, const QList<int> &latimi, const QList<int> &impart)
{
    const int n = v->header()->count();
    if (n == 0)
        return;
    QList<int> l(n);
    int altele = 0;
    for (int c = 0; c < n; ++c) {
        l[c] = std::max(CeTine(v, c), c < latimi.size() ? latimi[c] : 0);
        if (!impart.contains(c))
            altele += l[c];
    }
    if (!impart.isEmpty()) {
        // the view's own width, not its viewport's: the room left must not change as a scroll bar comes and goes
        const int rest = std::max(0, v->width() - 2 * v->frameWidth() - altele - 22);
        for (int c : impart)
            if (c >= 0 && c < n)
                l[c] = std::max(l[c], rest / static_cast<int>(impart.size()));
    }
    for (int c = 0; c < n; ++c)
        if (v->columnWidth(c) != l[c])
            v->setColumnWidth(c, l[c]);
}
