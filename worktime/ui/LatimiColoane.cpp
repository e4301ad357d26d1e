/*
 * Sets the column widths of a tree view from what their contents need and the room in the
 * viewport. ImparteLatimea shares the width among chosen columns and CelPutinCatCuprinde widens a
 * single one, both measuring with Nevoie; LaRedimensionare lets such an arrangement run again at
 * each resize.
 */
#include "LatimiColoane.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <vector>

namespace {

class Redimensionare : public QObject
{
public:
    Redimensionare(QObject *parinte, std::function<void()> f) : QObject(parinte), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

int Nevoie(const QTreeView *t, int c)
{
    // sizeHintForColumn is protected in QTreeView but public in its base class, hence the base
    // pointer.
    const QAbstractItemView *v = t;
    return std::max(v->sizeHintForColumn(c), t->header()->sectionSizeHint(c));
}

} // namespace

void ImparteLatimea(QTreeView *t, std::initializer_list<int> coloane)
{
    QHeaderView *h = t->header();
    int ocupat = 0;
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c) && std::find(coloane.begin(), coloane.end(), c) == coloane.end())
            ocupat += h->sectionSize(c);
    std::vector<std::pair<int, int>> nevoi;   // need, column
    for (int c : coloane)
        if (c < h->count())
            nevoi.push_back({Nevoie(t, c), c});
    // the widest needs first: a column that needs more than an even share takes its need, the rest share
    // what remains
    std::sort(nevoi.begin(), nevoi.end(), std::greater<>());
    int ramas = std::max(0, t->viewport()->width() - ocupat - 22);
    int fara = int(nevoi.size());
    for (const auto &[nevoie, c] : nevoi) {
        // With 300 pixels left and needs of 200, 50 and 40, the first share is 100 and the column
        // takes 200; the other two then get 50 each.
        const int parte = ramas / std::max(1, fara);
        const int latime = std::max(nevoie, parte);
        h->resizeSection(c, latime);
        ramas = std::max(0, ramas - latime);
        --fara;
    }
}

void CelPutinCatCuprinde(QTreeView *t, int coloana)
{
    const int nevoie = Nevoie(t, coloana);
    if (t->header()->sectionSize(coloana) < nevoie)
        t->header()->resizeSection(coloana, nevoie);
}

void LaRedimensionare(QTreeView *t, std::function<void()> aranjeaza)
{
    // The viewport owns the filter and deletes it with itself. Each call adds one more filter, so
    // one call per tree is enough.
    t->viewport()->installEventFilter(new Redimensionare(t->viewport(), std::move(aranjeaza)));
}
