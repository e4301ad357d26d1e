/*
 * Inspects a window's widgets and lists, as readable lines, those too small for what they show.
 * Five checks each walk the descendants of the root and compare the actual size with what the
 * font, the style or the size hints ask for; Probleme joins their results, and an empty list means
 * that they found nothing. The sizes are real only after layout, so Afiseaza is normally called
 * first. PeEcranul is separate: it runs the current test again in a child process whose screen has
 * the wanted size.
 */
#include "tests/support/ui/LatimiCampuri.h"

#include "platform/ui/UKebEditors.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace latimi {

namespace {

// Builds the label used in the reports: up to three named ancestors, then the object's name or
// class, then its text cut to 40 characters. A button "bOk" inside "pagina" inside "fereastra"
// gives fereastra/pagina/bOk "OK". Qt's internal "qt_" names are left out of the path and do not
// count towards the three.
QString Nume(const QWidget *w)
{
    QString n = w->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(w->metaObject()->className());
    QString text;
    if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    if (!text.isEmpty())
        n += QStringLiteral(" \"%1\"").arg(text.left(40));
    // the nearest named ancestors say where it is
    QStringList cale;
    for (const QWidget *p = w->parentWidget(); p && cale.size() < 3; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            cale.prepend(p->objectName());
    if (!cale.isEmpty())
        n = cale.join(QLatin1Char('/')) + QLatin1Char('/') + n;
    return n;
}

// Widgets inside an item view, such as cell editors, follow the size of their cells;
// ColoaneStramte measures the columns instead.
bool InLista(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// isVisibleTo asks whether the widget would show if the root were shown, so pages of tabs that are
// not current are left out, while a root that is itself hidden does not hide everything.
bool Vizibil(const QWidget *w, const QWidget *radacina)
{
    return w->isVisibleTo(radacina) && w->width() >= 0 && !InLista(w);
}

int LatimeLineEdit(const QLineEdit *e, const QString &text)
{
    const QFontMetrics fm(e->font());
    const QMargins tm = e->textMargins();
    const QMargins cm = e->contentsMargins();
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    // The style works out the frame's share from this option; an edit without a frame must give 0,
    // or it would be asked for width that it does not use.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    // as the edit lays its text out: 2 px each side inside the frame (its horizontal margin)
    const int interior = fm.horizontalAdvance(text) + tm.left() + tm.right() + cm.left() + cm.right() + 4 + 1;
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(interior, fm.height()), e).width();
}

// A sample value of n digits, measured when an empty field has no text of its own.
QString Zero(int n) { return QString(n, QLatin1Char('0')); }

// The height the text of a field, caption or box needs to show whole; 0 when it shows no text of its own.
int InaltimeNecesara(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return 0;
        // A wrapped caption grows taller as it gets narrower, so its height is asked for at the
        // label's present width.
        return l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
    }
    // a button's text may run on several lines
    const auto randuri = [&fm](const QString &t) {
        // Line breaks are kept, so a caption on two lines counts two lines of height. With
        // TextShowMnemonic the "&" marks a shortcut and is not measured as a character.
        return t.isEmpty() ? 0 : fm.boundingRect(QRect(), Qt::TextShowMnemonic, t).height();
    };
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        // Both classes derive from QAbstractButton and one of the two casts has just succeeded, so
        // the static cast holds.
        const auto *b = static_cast<const QAbstractButton *>(w);
        const int bifa = w->style()->pixelMetric(qobject_cast<const QCheckBox *>(w) ? QStyle::PM_IndicatorHeight
                                                                                   : QStyle::PM_ExclusiveIndicatorHeight,
                                                 nullptr, w);
        // The indicator and the text stand side by side, so the taller of the two sets the height.
        // With no text, the indicator's height remains.
        return std::max(bifa, randuri(b->text()));
    }
    if (auto *b = qobject_cast<const QPushButton *>(w))
        return b->text().isEmpty() ? 0 : randuri(b->text()) + 2;
    // a field: its line of text within a frame of at least a pixel
    if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        const QMargins tm = e->textMargins();
        return fm.height() + tm.top() + tm.bottom() + (e->hasFrame() ? 2 : 0);
    }
    if (qobject_cast<const TKebCustomTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
        qobject_cast<const QComboBox *>(w))
        return fm.height() + 2;
    return 0;
}

// Scrolling a page up and down shows what its pane hides: the pane's edges cut nothing.
bool PaginaDerulata(const QWidget *p)
{
    // Matches the viewport itself, not the page inside it. InaltimiStramte stops its climb there,
    // so neither the viewport nor anything above it cuts the height it computes.
    auto *z = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
    return z && z->viewport() == p;
}

} // namespace

QStringList CampuriStramte(QWidget *radacina)
{
    QStringList r;
    const auto spune = [&](const QWidget *w, int are, int trebuie, const QString &ce) {
        r << QStringLiteral("%1: %2 px of the %3 its %4 needs").arg(Nume(w)).arg(are).arg(trebuie).arg(ce);
    };
    // The search covers all descendants, not just direct children, and each one is measured by the
    // first branch that fits its class.
    for (QWidget *w : radacina->findChildren<QWidget *>()) {
        if (!Vizibil(w, radacina))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // the edit inside a spin box or a combo box is judged with its owner
            if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()) || qobject_cast<QComboBox *>(e->parentWidget()))
                continue;
            const bool gol = e->text().isEmpty();
            // An empty field that cannot be typed into has nothing to show, so no width is asked
            // of it.
            if (gol && e->isReadOnly())
                continue;
            // An empty field is measured with as many zeros as it could hold, up to CaractereGoale
            // and at least one: a maximum length of 3 gives "000" when CaractereGoale is 3 or
            // more. displayText is the text as drawn, so a password field is measured by its mask
            // characters.
            const QString model = gol ? Zero(std::min(CaractereGoale, std::max(1, e->maxLength()))) : e->displayText();
            const int trebuie = LatimeLineEdit(e, model);
            if (e->width() < trebuie)
                spune(e, e->width(), trebuie, gol ? QStringLiteral("empty value") : QStringLiteral("value"));
        } else if (auto *k = qobject_cast<TKebCustomTextEdit *>(w)) {
            const bool gol = k->Text().isEmpty();
            const QString model = gol ? Zero(CaractereGoale) : k->Text();
            // as the edit accepts typing: the text and 8 px inside its contents
            const int trebuie = QFontMetrics(k->font()).horizontalAdvance(model) + 9 + (k->width() - k->contentsRect().width());
            // The last term above is what the frame and margins take. A text of 60 px in a field
            // with 1 px of frame on each side needs 60 + 9 + 2 = 71 px, so a width of 70 is
            // reported.
            if (k->width() < trebuie)
                spune(k, k->width(), trebuie, gol ? QStringLiteral("empty value") : QStringLiteral("value"));
        } else if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
            // Qt computes this hint from the ends of the spin box's range, not from its current
            // value, so a field that fits today's number can still be reported.
            const int trebuie = s->minimumSizeHint().width();
            if (s->width() < trebuie)
                spune(s, s->width(), trebuie, QStringLiteral("value"));
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            opt.frame = c->hasFrame();
            const QFontMetrics fm(c->font());
            const QString text = c->currentText();
            // An empty combo box that cannot be edited shows no text; an editable one is measured
            // with sample zeros, as room for typing.
            if (text.isEmpty() && !c->isEditable())
                continue;
            const QString model = text.isEmpty() ? Zero(CaractereGoale) : text;
            const QSize cont(fm.horizontalAdvance(model) + (c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4),
                             fm.height());
            // The contents hold the text and, when the current item has an icon, the icon with a 4
            // px gap; the style then adds the frame and the arrow.
            const int trebuie = c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, cont, c).width();
            if (c->width() < trebuie)
                spune(c, c->width(), trebuie, QStringLiteral("text"));
        }
    }
    return r;
}

QStringList TaiateDeParinte(QWidget *radacina)
{
    QStringList r;
    for (QWidget *w : radacina->findChildren<QWidget *>()) {
        // A width of 0 passes Vizibil but leaves nothing to be cut, so it is skipped here.
        if (!Vizibil(w, radacina) || w->width() <= 0)
            continue;
        const bool camp = qobject_cast<QLineEdit *>(w) || qobject_cast<TKebCustomTextEdit *>(w) ||
                          qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w) ||
                          qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w);
        // The inner edit and buttons of a spin box or a combo box are part of their owner, which
        // is checked itself.
        if (!camp || qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        // scroll bars and the buttons of the style's own widgets are not the window's
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // the part of it every ancestor up to the window lets through, sideways
        int stanga = 0, dreapta = w->width();
        // Both limits are kept in the widget's own coordinates and narrow at each ancestor, the
        // root included. A widget 100 px wide at x = -10 in a parent of 80 gets stanga = 10 and
        // dreapta = min(100, 80 + 10) = 90, so 80 of its 100 px show.
        for (QWidget *p = w->parentWidget(), *copil = w; p && copil != radacina; copil = p, p = p->parentWidget()) {
            const QPoint x = w->mapTo(p, QPoint(0, 0));
            stanga = std::max(stanga, -x.x());
            dreapta = std::min(dreapta, p->width() - x.x());
            if (p == radacina)
                break;
        }
        // A widget wholly outside an ancestor would give a negative difference, reported as 0. A
        // label's caption is tested only when no ancestor cuts the label, so a label gets one line
        // at most; wrapped captions are left to InaltimiStramte.
        if (stanga > 0 || dreapta < w->width())
            r << QStringLiteral("%1: %2 px of its %3 shown").arg(Nume(w)).arg(std::max(0, dreapta - stanga)).arg(w->width());
        else if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap() && l->pixmap().isNull() &&
                 l->width() < l->minimumSizeHint().width())
            r << QStringLiteral("%1: %2 px of the %3 its caption needs").arg(Nume(w)).arg(l->width()).arg(l->minimumSizeHint().width());
    }
    return r;
}

QStringList InaltimiStramte(QWidget *radacina)
{
    QStringList r;
    for (QWidget *w : radacina->findChildren<QWidget *>()) {
        if (!Vizibil(w, radacina) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        const int trebuie = InaltimeNecesara(w);
        // A need of 0 marks a widget without text of its own or of a kind that is not measured.
        if (trebuie <= 0)
            continue;
        // the part of it every ancestor up to the window or a scrolled page lets through, up and down
        int sus = 0, jos = w->height();
        // Works as in TaiateDeParinte but for height, and ends early at the viewport of a scroll
        // area, since scrolling can bring the rest into sight.
        for (QWidget *p = w->parentWidget(), *copil = w; p && copil != radacina && !PaginaDerulata(p);
             copil = p, p = p->parentWidget()) {
            const QPoint y = w->mapTo(p, QPoint(0, 0));
            sus = std::max(sus, -y.y());
            jos = std::min(jos, p->height() - y.y());
            if (p == radacina)
                break;
        }
        // The visible height is compared with what the text needs, not with the widget's full
        // height. A field 20 px high at y = 70 in a parent of 80 shows 10 px, which is too little
        // for a text of 17; if it showed 18, nothing would be reported, though 2 px are cut.
        const int arata = std::max(0, jos - sus);
        if (arata < trebuie)
            r << QStringLiteral("%1: %2 px of the %3 its text needs in height").arg(Nume(w)).arg(arata).arg(trebuie);
    }
    return r;
}

QStringList ColoaneStramte(QWidget *radacina)
{
    QStringList r;
    for (QAbstractItemView *v : radacina->findChildren<QAbstractItemView *>()) {
        // A view without a model has no columns to measure, and a view whose parent is a combo box
        // is its list.
        if (!v->isVisibleTo(radacina) || !v->model() || qobject_cast<QComboBox *>(v->parentWidget()))
            continue;
        // a combo box's popup list is not shown
        if (v->window() != radacina->window())
            continue;
        QHeaderView *h = nullptr;
        if (auto *t = v->findChild<QHeaderView *>(QString(), Qt::FindDirectChildrenOnly); t && t->orientation() == Qt::Horizontal)
            h = t;
        // A table has a vertical header as well, and the first direct child found may be that one.
        // This pass looks at them all and keeps a horizontal one that belongs to the view itself,
        // not to something nested in it.
        for (QHeaderView *t : v->findChildren<QHeaderView *>())
            if (t->orientation() == Qt::Horizontal && t->parentWidget() == v)
                h = t;
        if (!h)
            continue;
        for (int c = 0; c < v->model()->columnCount(v->rootIndex()); ++c) {
            // Hidden columns and those shrunk to nothing show no text, so they cannot cut any.
            if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
                continue;
            // A column must fit the wider of its cells and its heading; a hidden header asks for
            // nothing. With a section of 60 px, cells of 55 and a heading of 72, the report says
            // 60 px of the 72 its heading needs. On a tie the cells are named.
            const int celule = v->sizeHintForColumn(c);
            const int titlu = h->isHidden() ? 0 : h->sectionSizeHint(c);
            if (h->sectionSize(c) < std::max(celule, titlu))
                r << QStringLiteral("%1, column %2 \"%3\": %4 px of the %5 its %6")
                         .arg(Nume(v))
                         .arg(c)
                         .arg(v->model()->headerData(c, Qt::Horizontal).toString())
                         .arg(h->sectionSize(c))
                         .arg(std::max(celule, titlu))
                         .arg(celule >= titlu ? QStringLiteral("cells need") : QStringLiteral("heading needs"));
        }
        // columns wider than the list are reached only by scrolling sideways
        if (v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && h->length() > v->viewport()->width())
            r << QStringLiteral("%1: columns %2 px wide in %3 px that do not scroll sideways")
                     .arg(Nume(v))
                     .arg(h->length())
                     .arg(v->viewport()->width());
    }
    return r;
}

QStringList PaginiLate(QWidget *radacina)
{
    QStringList r;
    for (QScrollArea *z : radacina->findChildren<QScrollArea *>()) {
        if (!z->isVisibleTo(radacina) || !z->widget())
            continue;
        // The bar's maximum is how far the page sticks out of its pane: a page of 900 px in a pane
        // of 860 gives 40. The range is set even when the bar itself is not displayed, so the
        // overflow is still found.
        if (z->horizontalScrollBar()->maximum() > 0)
            r << QStringLiteral("%1: a page %2 px wide in a pane of %3")
                     .arg(Nume(z))
                     .arg(z->widget()->width())
                     .arg(z->viewport()->width());
    }
    return r;
}

QStringList Probleme(QWidget *radacina)
{
    // The results keep this order, and one widget may appear in more than one of them, for example
    // when it is cut both sideways and in height.
    return CampuriStramte(radacina) + TaiateDeParinte(radacina) + InaltimiStramte(radacina) + ColoaneStramte(radacina) +
           PaginiLate(radacina);
}

QStringList Randuri(const QAbstractItemView *v)
{
    QStringList r;
    // The view must have a model. Rows come from the model's top level, so child rows of a tree
    // are left out, while rows and columns hidden in the view are still included.
    const QAbstractItemModel *m = v->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        QStringList celule;
        for (int c = 0; c < m->columnCount(); ++c)
            celule << m->index(i, c).data().toString();
        r << celule.join(QStringLiteral(" | "));
    }
    return r;
}

void Afiseaza(QWidget &w)
{
    w.show();
    // Showing a window queues further layout and paint events, and handling those can queue more.
    // Several passes let the geometry settle before it is measured.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// True means that the caller is on a screen of this size and goes on with its checks. False means
// that it should return at once: either the child process has run the same test, or a failure has
// been recorded.
bool PeEcranul(QSize marime)
{
    static const char *const variabila = "VELOR_TEST_ECRAN";
    const QScreen *s = QGuiApplication::primaryScreen();
    if (s && s->geometry().size() == marime)
        return true;
    const QByteArray cerut = QByteArray::number(marime.width()) + 'x' + QByteArray::number(marime.height());
    // The variable is set only for the child started below. If the size is still wrong there,
    // starting yet another child would repeat without end, so the test fails instead.
    if (qEnvironmentVariableIsSet(variabila)) {
        ADD_FAILURE() << "the platform ignored the screen " << cerut.constData() << " asked for";
        return false;
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(marime.width())
                .arg(marime.height())
                .toUtf8());
    // Closing writes the buffered text to disk; the child reads the file when it starts. The
    // folder is deleted with dir at the end of this function, after the wait for the child.
    f.close();
    // gtest has a current test only while one is running, so this function must be called from
    // inside a test body or its fixture.
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform takes its screens from this file, so the child gets the wanted size
    // whatever the real display is.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QLatin1String(variabila), QString::fromLatin1(cerut));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString filtru = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
    p.start(QCoreApplication::applicationFilePath(), {filtru});
    // The child has 300000 ms, that is five minutes. The expectations do not stop the function, so
    // the output collected so far is still read and shown with whichever of them fails.
    EXPECT_TRUE(p.waitForFinished(300000));
    const QByteArray iesire = p.readAll();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << iesire.constData();
    EXPECT_EQ(p.exitCode(), 0) << iesire.constData();
    // An exit code of 0 is not enough: gtest can also end that way when its filter matched nothing
    // or the test was skipped. This line of its summary proves that one test ran and passed.
    EXPECT_TRUE(iesire.contains("[  PASSED  ] 1 test")) << iesire.constData();
    return false;
}

} // namespace latimi
