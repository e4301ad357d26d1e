#include "platform/ui/LatimiColoane.h"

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

// Only a width that changes is set: a resize it causes arranges again, and finds nothing to do.
void Pune(QHeaderView *h, int c, int latime)
{
    if (h->sectionSize(c) != latime)
        h->resizeSection(c, latime);
}

} // namespace

int LatimeNecesara(const QTreeView *v, int c)
{
    const QAbstractItemView *lista = v;
    return std::max(lista->sizeHintForColumn(c), v->header()->sectionSizeHint(c));
}

void CelPutinCatCuprinde(QTreeView *v, int c)
{
    const int nevoie = LatimeNecesara(v, c);
    if (v->header()->sectionSize(c) < nevoie)
        v->header()->resizeSection(c, nevoie);
}

void ImparteLatimea(QTreeView *v, const QList<int> &impart)
{
    QHeaderView *h = v->header();
    int ocupat = 0;
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c) && !impart.contains(c))
            ocupat += h->sectionSize(c);
    std::vector<std::pair<int, int>> nevoi;   // need, column
    for (int c : impart)
        if (c >= 0 && c < h->count() && !h->isSectionHidden(c))
            nevoi.push_back({LatimeNecesara(v, c), c});
    // a column that needs more than an even share takes its need, the others share what remains
    std::sort(nevoi.begin(), nevoi.end(), std::greater<>());
    int ramas = std::max(0, v->width() - 2 * v->frameWidth() - ocupat - 22);
    int fara = static_cast<int>(nevoi.size());
    for (const auto &[nevoie, c] : nevoi) {
        const int latime = std::max(nevoie, ramas / std::max(1, fara));
        Pune(h, c, latime);
        ramas = std::max(0, ramas - latime);
        --fara;
    }
}

void PotrivesteColoanele(QTreeView *v, const QList<int> &minime, const QList<int> &impart)
{
    QHeaderView *h = v->header();
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c) && !impart.contains(c))
            Pune(h, c, std::max(LatimeNecesara(v, c), minime.value(c, 0)));
    ImparteLatimea(v, impart);
}

void LaRedimensionare(QTreeView *v, std::function<void()> aranjeaza)
{
    v->viewport()->installEventFilter(new Redimensionare(v->viewport(), std::move(aranjeaza)));
}
