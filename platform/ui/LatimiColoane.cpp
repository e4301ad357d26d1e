#include "platform/ui/LatimiColoane.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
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
    std::vector<int> nevoie(static_cast<size_t>(h->count()), 0);
    int nevoi = 0, peste = 0;   // what the columns hold, and what their own widths add above it
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        nevoie[c] = LatimeNecesara(v, c);
        nevoi += nevoie[c];
        if (!impart.contains(c))
            peste += std::max(0, minime.value(c, 0) - nevoie[c]);
    }
    // a list too narrow for the own widths takes them back, evenly, before it scrolls sideways
    const int loc = std::max(0, v->width() - 2 * v->frameWidth() - 22 - nevoi);
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || impart.contains(c))
            continue;
        const int adaos = std::max(0, minime.value(c, 0) - nevoie[c]);
        Pune(h, c, nevoie[c] + (peste > loc ? static_cast<int>(int64_t(adaos) * loc / peste) : adaos));
    }
    ImparteLatimea(v, impart);
}

int LatimeListaIntreaga(const QTreeView *v, const QList<int> &minime)
{
    const QHeaderView *h = v->header();
    int total = 2 * v->frameWidth() + 22;
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c))
            total += std::max(LatimeNecesara(v, c), minime.value(c, 0));
    return total;
}

int LatimeCamp(const QLineEdit *e, const QString &text)
{
    const QFontMetrics fm(e->font());
    const QMargins tm = e->textMargins();
    const QMargins cm = e->contentsMargins();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    // the style's own margins around the text, as QLineEdit::sizeHint counts them
    const int interior = fm.horizontalAdvance(text) + tm.left() + tm.right() + cm.left() + cm.right() + 4 + 1;
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(interior, fm.height()), e).width();
}

void LaRedimensionare(QTreeView *v, std::function<void()> aranjeaza)
{
    v->viewport()->installEventFilter(new Redimensionare(v->viewport(), std::move(aranjeaza)));
}
