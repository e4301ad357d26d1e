/*
 * Shows small Qt windows of fixed size and compares what latimi::Probleme reports with the cut
 * built into each. Cazuri is the table the test walks; Fereastra, Pune and Lista build its windows
 * and give the widgets the names that come back in the findings. Sound windows stand in the table
 * too, so a judge that reports too much fails as well.
 */
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

// The width judge itself: each fixture is a small window a clerk could be shown, cut in one way or sound.
namespace {

struct Caz
{
    const char *Nume;
    // A function, so no widget exists before the test loop asks for it; the caller owns the window
    // and whatever is parented to it.
    std::function<std::unique_ptr<QWidget>()> Construieste;
    // a piece of the one finding expected; empty: a window shown whole
    const char *Gasit;
};

std::unique_ptr<QWidget> Fereastra(int latime, int inaltime)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("Fereastra"));
    w->resize(latime, inaltime);
    return w;
}

// The parent owns the new widget, so the returned pointer is good while the parent lives.
template <class T>
T *Pune(QWidget *parinte, const char *nume, QRect unde)
{
    auto *c = new T(parinte);
    c->setObjectName(QLatin1String(nume));
    c->setGeometry(unde);
    return c;
}

// A list of decisions whose number column holds one digit under a long heading.
std::unique_ptr<QWidget> Lista(const std::function<void(QTreeWidget *)> &aranjeaza)
{
    auto w = Fereastra(500, 200);
    auto *l = Pune<QTreeWidget>(w.get(), "VT", QRect(0, 0, 500, 200));
    l->setHeaderLabels({QStringLiteral("Numarul dispozitiei"), QStringLiteral("Titular")});
    // The last column takes the width that is left, so a fixture that needs it wider than the list
    // must turn this off.
    l->header()->setStretchLastSection(true);
    new QTreeWidgetItem(l, {QStringLiteral("7"), QStringLiteral("Pop Ion")});
    aranjeaza(l);
    return w;
}

const std::vector<Caz> &Cazuri()
{
    static const std::vector<Caz> c = {
        {"an edit squeezed to 9 px in height",
         [] {
             auto w = Fereastra(300, 100);
             Pune<QLineEdit>(w.get(), "EditNume", QRect(10, 10, 200, 9))->setText(QStringLiteral("Popescu"));
             return w;
         },
         "EditNume: 9 px of the"},
        {"an edit of a common height",
         [] {
             auto w = Fereastra(300, 100);
             Pune<QLineEdit>(w.get(), "EditNume", QRect(10, 10, 200, 24))->setText(QStringLiteral("Popescu"));
             return w;
         },
         ""},
        {"a caption half under the window's bottom edge",
         [] {
             auto w = Fereastra(300, 30);
             // The top edge at 21 in a window 30 px high leaves 30 - 21 = 9 of the label's 20 px
             // in sight.
             Pune<QLabel>(w.get(), "Eticheta", QRect(10, 21, 200, 20))->setText(QStringLiteral("Data anchetei"));
             return w;
         },
         "Eticheta \"Data anchetei\": 9 px of the"},
        {"a caption that wraps onto two lines in one line's height",
         [] {
             auto w = Fereastra(300, 100);
             auto *l = Pune<QLabel>(w.get(), "Eticheta", QRect(10, 10, 120, 20));
             l->setText(QStringLiteral("Peste 50 capete iepuri de casa"));
             l->setWordWrap(true);
             return w;
         },
         "Eticheta \"Peste 50 capete iepuri de casa\": 20 px of the"},
        {"a caption below the fold of a page that scrolls",
         [] {
             auto w = Fereastra(300, 60);
             auto *z = Pune<QScrollArea>(w.get(), "Zona", QRect(0, 0, 300, 60));
             // Made without a parent because setWidget hands it to the scroll area. The label at y
             // = 300 lies outside the 60 px view but inside the 400 px page, so scrolling reaches
             // it and nothing may be reported.
             auto *pagina = new QWidget;
             pagina->resize(260, 400);
             Pune<QLabel>(pagina, "Eticheta", QRect(10, 300, 200, 20))->setText(QStringLiteral("Data anchetei"));
             z->setWidget(pagina);
             return w;
         },
         ""},
        {"a check box 9 px high",
         [] {
             auto w = Fereastra(300, 100);
             Pune<QCheckBox>(w.get(), "Bifa", QRect(10, 10, 250, 9))->setText(QStringLiteral("Are venituri"));
             return w;
         },
         "Bifa \"Are venituri\": 9 px of the"},
        {"typed fields a layout squeezes to nothing in height",
         [] {
             auto w = Fereastra(300, 30);
             auto *l = new QVBoxLayout(w.get());
             // Three fields, the margins and the spacing share 30 px. The height each field gets
             // comes from the layout and the style, so the expected text stops at the field's
             // name.
             for (const char *n : {"Suma1", "Suma2", "Suma3"}) {
                 auto *e = new TKebNumEdit(w.get());
                 e->setObjectName(QLatin1String(n));
                 e->SetText(QStringLiteral("125,00"));
                 l->addWidget(e);
             }
             return w;
         },
         "Suma2: "},
        {"a column narrower than its heading",
         [] { return Lista([](QTreeWidget *l) { l->header()->resizeSection(0, 30); }); },
         "column 0 \"Numarul dispozitiei\": 30 px of the"},
        {"a column as wide as its heading",
         [] { return Lista([](QTreeWidget *l) { CelPutinCatCuprinde(l, 0); }); },
         ""},
        {"columns wider than a list that does not scroll sideways",
         [] {
             return Lista([](QTreeWidget *l) {
                 l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                 // With stretching on, the 600 px set below would not hold. Off, column 1 alone is
                 // wider than the 500 px list, and without a scroll bar the rest is out of reach.
                 l->header()->setStretchLastSection(false);
                 CelPutinCatCuprinde(l, 0);
                 l->header()->resizeSection(1, 600);
             });
         },
         "that do not scroll sideways"},
    };
    return c;
}

} // namespace

TEST(JudecataLatimilor, FindsWhatIsCutInHeightAndUnderHeadingsAndPassesWhatIsWhole)
{
    for (const Caz &c : Cazuri()) {
        SCOPED_TRACE(c.Nume);
        std::unique_ptr<QWidget> w = c.Construieste();
        latimi::Afiseaza(*w);
        const QStringList gasite = latimi::Probleme(w.get());
        const QString text = gasite.join(QLatin1Char('\n'));
        // An empty expectation demands no finding at all; otherwise the piece may stand anywhere
        // in the joined lines.
        if (*c.Gasit == 0)
            EXPECT_TRUE(gasite.isEmpty()) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(QLatin1String(c.Gasit))) << text.toStdString();
    }
}
