/*
 * Checks that the change-request window and several dialogs show their values whole at different
 * sizes, and that an income entered by mouse and keyboard reaches the database. The layout tests
 * fill the fields with long values, bring pages and tabs to the front one by one and gather what
 * latimi::Probleme reports, prefixed with size and place, so an empty text means a pass.
 * fereastraPlina() has to run before probleme(), which walks through the window it leaves in `w`.
 * Where latimi::PeEcranul(Laptop) is false, a test returns at once and passes without having
 * checked anything.
 */
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

namespace {

const QSize Laptop(1366, 768);

// The longest texts the lists offer and values as a clerk types them.
void AlegeCelMaiLung(QComboBox *c)
{
    // The search starts from the current choice and moves only to a strictly longer text, so a tie
    // keeps the earlier one. With nothing chosen (-1) the first item is taken; an empty list stays
    // at -1. Length is counted in characters, not in pixels.
    int ales = c->currentIndex();
    for (int i = 0; i < c->count(); ++i)
        if (ales < 0 || c->itemText(i).size() > c->itemText(ales).size())
            ales = i;
    c->setCurrentIndex(ales);
}

QStringList CuLoc(const QString &unde, const QStringList &probleme)
{
    QStringList r;
    for (const QString &p : probleme)
        r << unde + QStringLiteral(": ") + p;
    return r;
}

// The window at each size it is used at: as it opens, the size it opens with under a window manager, maximized.
struct Marime
{
    const char *Nume;
    std::function<void(QWidget &)> Aplica;
};

// The order matters: the sizes are applied in turn to the same widget, so the entry that changes
// nothing has to come first to see it as it opened.
const Marime Marimi[] = {
    {"as it opens", [](QWidget &) {}},
    {"1336x738", [](QWidget &w) { w.showNormal(); w.resize(1336, 738); }},
    {"maximized", [](QWidget &w) { w.showMaximized(); }},
};

void Aseaza(QWidget &w, const Marime &m)
{
    m.Aplica(w);
    // Handling a resize can post further layout events, so the queue is processed several times
    // before anything is measured.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace

class CerereModificareLatimi : public FixturaFereastraCerere
{
protected:
    // A holder with a long-named child and dependant, every field filled as a clerk would, every income ticked
    // with its certificate and an amount, and a new case file.
    TCerereDeModificareACereriiInitiale &fereastraPlina()
    {
        const int t = titularCuDosar(QStringLiteral("Constantinescu-Dumitrescu"));
        copil(t, QStringLiteral("Constantinescu-Dumitrescu"), QStringLiteral("Alexandra-Ioana Maria"),
              CnpValid(QStringLiteral("615031512345")));
        intretinut(t, QStringLiteral("Constantinescu-Dumitrescu"), QStringLiteral("Gheorghe-Valentin"));
        deschide(t);
        latimi::Afiseaza(*w);

        for (QComboBox *c : w->findChildren<QComboBox *>())
            if (c->isEnabled() && c->count() > 1)
                AlegeCelMaiLung(c);
        // Overrides the longest text chosen above, because entry 2 is the one that shows the bank
        // account fields.
        lista("IModPlata")->setCurrentIndex(2);
        // Matches the tick of an income row, such as H5_1, but not the row's other fields, such as
        // H5_1_valoare. These ticks are set even when hidden. For the other boxes isHidden() is
        // the right question: it stays false for a box that is merely on a page not in front,
        // where isVisible() would skip it.
        static const QRegularExpression venit(QStringLiteral("^H\\d+_\\d+$"));
        for (QCheckBox *b : w->findChildren<QCheckBox *>())
            if (venit.match(b->objectName()).hasMatch() || !b->isHidden())
                b->setChecked(true);
        for (const char *n : {"FAsigurareExista", "RegimJuridicAlteSituatii", "FDobandireAltele"})
            c<QRadioButton>(n)->setChecked(true);
        latimi::Afiseaza(*w);
        for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
            // Editable lists and date or spin boxes contain a line edit of their own; writing into
            // that would put a name where the owner expects an item or a date.
            if (e->isReadOnly() || qobject_cast<QComboBox *>(e->parentWidget()) ||
                qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                continue;
            // The value is chosen from the end or a part of the object name: H2_2_Adeverinta_Seria
            // gets AB and H2_2_Adeverinta_NR gets 1234/2024. The comparison is case-sensitive, so
            // "Prenume" does not contain "Nume" and needs its own test. A field matching none of
            // these keeps its text.
            const QString n = e->objectName();
            if (n.endsWith(QLatin1String("CNP")))
                e->setText(CnpValid(QStringLiteral("185010112345")));
            else if (n.endsWith(QLatin1String("_Seria")))
                e->setText(QStringLiteral("AB"));
            else if (n.endsWith(QLatin1String("_NR")))
                e->setText(QStringLiteral("1234/2024"));
            else if (n.contains(QLatin1String("Nume")) || n.contains(QLatin1String("Prenume")))
                e->setText(QStringLiteral("Constantinescu-Dumitrescu"));
        }
        // amounts typed into their boxes as they show now: the box refuses what it cannot show
        for (int p = 0; p < w->RzPageControl1->count(); ++p) {
            w->RzPageControl1->setCurrentIndex(p);
            // Page H is gone through once per income tab, the others once. Each tab must be in
            // front, because isVisible() below is false for boxes on the tabs behind it.
            const int taburi = w->RzPageControl1->tabText(p) == u"H" ? w->RzPageControl2->count() : 1;
            for (int t = 0; t < taburi; ++t) {
                if (taburi > 1)
                    w->RzPageControl2->setCurrentIndex(t);
                latimi::Afiseaza(*w);
                for (TKebNumEdit *e : w->findChildren<TKebNumEdit *>())
                    if (e->isVisible() && e != w->KebNumEdit1)
                        e->SetText(e->NrCifreDupaVirgula() ? QStringLiteral("12345,67") : QStringLiteral("12"));
            }
        }
        w->RzPageControl1->setCurrentIndex(0);
        w->RzPageControl2->setCurrentIndex(0);
        w->KebNumEdit1->SetText(QStringLiteral("123456"));
        raspunde([](QDialog &d) {
            auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
            n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QStringLiteral("Supliment educational")));
            n.RzBitBtn1Click();
            return n.result();
        });
        w->RzBitBtn7Click();
        return *w;
    }

    // What the clerk sees wrong on every page, income tab and partner tab of the window.
    QStringList probleme(const QString &marime)
    {
        QStringList r;
        for (int p = 0; p < w->RzPageControl1->count(); ++p) {
            w->RzPageControl1->setCurrentIndex(p);
            const QString pagina = w->RzPageControl1->tabText(p);
            // A page without inner tabs gives a null `sub` and is looked at once. For the others
            // the label also gets the tab's title, so a line starts like "maximized, page H / "
            // followed by that title.
            QTabWidget *sub = pagina == u"H" ? w->RzPageControl2 : pagina.startsWith(u'D') ? w->PaginiComponenta : nullptr;
            for (int t = 0; t < (sub ? sub->count() : 1); ++t) {
                QString unde = marime + QStringLiteral(", page ") + pagina;
                if (sub) {
                    sub->setCurrentIndex(t);
                    unde += QStringLiteral(" / ") + sub->tabText(t);
                }
                latimi::Afiseaza(*w);
                r << CuLoc(unde, latimi::Probleme(w.get()));
            }
        }
        return r;
    }
};

TEST_F(CerereModificareLatimi, EveryPageAndIncomeTabShowsItsValuesWhole)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    fereastraPlina();
    for (const Marime &m : Marimi) {
        Aseaza(*w, m);
        // Comparing the joined text with an empty string makes a failure print all the problems
        // found at this size, not just that there were some.
        EXPECT_EQ(probleme(QLatin1String(m.Nume)).join(u'\n').toStdString(), "");
    }
    // nothing the clerk typed was refused for want of room
    for (TKebNumEdit *e : w->findChildren<TKebNumEdit *>())
        if (e->objectName().endsWith(QLatin1String("_valoare")))
            EXPECT_EQ(e->Text(), QStringLiteral("12345,67")) << e->objectName().toStdString();
}

TEST_F(CerereModificareLatimi, AnIncomeTypedByTheClerkIsStored)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    const int t = titularCuDosar();
    deschide(t);
    latimi::Afiseaza(*w);
    w->RzPageControl1->setCurrentWidget(w->RzPageControl2->parentWidget());
    auto *pensie = c<QCheckBox>("H5_1");
    // Climbs from the tick box through its parents; the scroll area on the way is its tab in
    // RzPageControl2. That tab is opened and scrolled to the box, since the simulated click below
    // needs the box laid out and in view.
    for (QWidget *p = pensie; p; p = p->parentWidget())
        if (auto *z = qobject_cast<QScrollArea *>(p)) {
            w->RzPageControl2->setCurrentWidget(z);
            latimi::Afiseaza(*w);
            z->ensureWidgetVisible(pensie);
        }
    latimi::Afiseaza(*w);
    // Clicked near the left edge, where the box itself is drawn. A check box reacts only on its
    // mark and label, so the middle of a wide one could miss both.
    QTest::mouseClick(pensie, Qt::LeftButton, {}, QPoint(8, pensie->height() / 2));
    ASSERT_TRUE(pensie->isChecked());
    latimi::Afiseaza(*w);
    TKebNumEdit *valoare = numar("H5_1_valoare");
    ASSERT_TRUE(valoare->isVisible());
    QTest::mouseClick(valoare, Qt::LeftButton, {}, QPoint(valoare->width() / 2, valoare->height() / 2));
    QTest::keyClicks(valoare, QStringLiteral("800"));
    // Tab takes the focus away, so whatever the box does on being left has happened before its
    // text is read.
    QTest::keyClick(valoare, Qt::Key_Tab);
    EXPECT_EQ(valoare->Text(), QStringLiteral("800"));

    w->KebNumEdit1->SetText(QStringLiteral("12"));
    w->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
    QTest::mouseClick(w->RzBitBtn5, Qt::LeftButton);
    EXPECT_EQ(w->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H5 WHERE ID_PERSOANA = %1 AND H5_1 = 1 AND "
                                      "H5_1_VALOARE = 800")
                           .arg(t)),
              1);
}

// The dialogs the window opens, each filled as a clerk fills it and with every section it can show.
TEST_F(CerereModificareLatimi, TheDialogsShowTheirValuesWhole)
{
    if (!latimi::PeEcranul(Laptop))
        return;
    // No window is opened in this test, so deschide() does not build the cache and it has to be
    // done here.
    cache();
    const auto probleme = [](QDialog &d) {
        QStringList r;
        latimi::Afiseaza(d);
        for (const Marime &m : Marimi) {
            Aseaza(d, m);
            r << CuLoc(QLatin1String(m.Nume), latimi::Probleme(&d));
        }
        return r;
    };
    const auto combouri = [](QWidget &d) {
        for (QComboBox *c : d.findChildren<QComboBox *>())
            if (c->count() > 1)
                AlegeCelMaiLung(c);
    };
    const auto texte = [](QWidget &d) {
        for (QLineEdit *e : d.findChildren<QLineEdit *>())
            if (!e->isReadOnly() && !qobject_cast<QComboBox *>(e->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                e->setText(e->objectName().contains(QLatin1String("CNP")) ? CnpValid(QStringLiteral("185010112345"))
                                                                          : QStringLiteral("Constantinescu"));
    };
    struct Caz
    {
        const char *Dialog;
        // Gives back a filled dialog owned by the caller. The lambdas below capture `texte` and
        // `combouri` by reference, so they must not outlive this test.
        std::function<std::unique_ptr<QDialog>()> Deschide;
    };
    const Caz cazuri[] = {
        {"child", [&] {
             auto d = std::make_unique<TAdaugaCopil_Completare>();
             d->InitializareForm(nullptr);
             latimi::Afiseaza(*d);
             // texte() writes into all the editable lines, so the child's own CNP is set after it;
             // the lists come last, chosen as they stand once the CNP is in.
             texte(*d);
             d->RzNumericEdit2->SetText(CnpValid(QStringLiteral("519050112345")));
             combouri(*d);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"child of kindergarten age", [&] {
             auto d = std::make_unique<TAdaugaCopil_Completare>();
             d->InitializareForm(nullptr);
             latimi::Afiseaza(*d);
             texte(*d);
             // Worked out from today's date so that the child is five whenever the test runs. One
             // digit, six for the date and five more make the twelve that CnpValid needs: on 10
             // March 2030 they would be 625031012345.
             d->RzNumericEdit2->SetText(CnpValid(QStringLiteral("6") + QDate::currentDate().addYears(-5).toString(QStringLiteral("yyMMdd")) + QStringLiteral("12345")));
             combouri(*d);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"dependant", [&] {
             auto d = std::make_unique<TAdaugaPersoanaInIntretinere_Suplimentar>();
             d->InitializareForm(nullptr);
             latimi::Afiseaza(*d);
             texte(*d);
             combouri(*d);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"child made a dependant", [&] {
             auto d = std::make_unique<TSincDateMutareCopilLaPersInIntretinere>();
             d->InitializareForm(QStringLiteral("Constantinescu-Dumitrescu Alexandra-Ioana Maria"));
             latimi::Afiseaza(*d);
             texte(*d);
             combouri(*d);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"new case file", [&] {
             auto d = std::make_unique<TAdaugaDosarNouLaCerereSuplimentara>();
             d->Preinitializare(123456, 2, 3, 4, 5, 6, 7, 8);
             d->InitializareForm(tdcmVMG, 0, TDateTime(), false, true, false, false, false);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"new case file, energy", [&] {
             auto d = std::make_unique<TAdaugaDosarNouLaCerereSuplimentara>();
             d->Preinitializare(123456, 2, 3, 4, 5, 6, 7, 123456);
             d->InitializareForm(tdcmVMG, 0, TDateTime(), false, true, false, false, false);
             d->RzComboBox1->setCurrentIndex(d->RzComboBox1->findText(QStringLiteral("Supliment energie")));
             return std::unique_ptr<QDialog>(std::move(d));
         }},
    };
    for (const Caz &k : cazuri) {
        SCOPED_TRACE(k.Dialog);
        std::unique_ptr<QDialog> d = k.Deschide();
        EXPECT_EQ(probleme(*d).join(u'\n').toStdString(), "");
    }
}
