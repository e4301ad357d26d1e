// The first click into an edit selects its whole value, so that what the clerk types replaces it, however the edit
// got the focus short of the keyboard; a click on an edit already clicked or entered by Tab places the caret;
// Ctrl+A and a double click select all. Every kind of edit the windows use, clicked and typed through the window
// system (the focus arrives before the press, as on a real screen).
#include "platform/ui/ConventiiFerestre.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/Ecran.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Fel
{
    const char *nume;
    std::function<QWidget *()> creeaza;   // the control, holding its value
    QString scris;                        // typed over the value
    QString dupaScriere;                  // the value then
    QString cuNouaLaStanga;               // after a click at the left of the focused control and "9"
    QString valoare;                      // as created
};

QString Valoare(QWidget *w)
{
    if (auto *k = qobject_cast<TKebCustomTextEdit *>(w))
        return k->Text();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return QString::number(s->value());
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return qobject_cast<QLineEdit *>(w)->text();
}

// Where the text is: the control, or the edit inside a spin box or a combo box.
QWidget *Text(QWidget *w)
{
    if (qobject_cast<QSpinBox *>(w) || qobject_cast<QComboBox *>(w))
        return w->findChild<QLineEdit *>();
    return w;
}

QPoint Stanga(QWidget *w) { return QPoint(2, Text(w)->height() / 2); }
QPoint Dreapta(QWidget *w) { return QPoint(Text(w)->width() - 5, Text(w)->height() / 2); }

const std::vector<Fel> &Feluri()
{
    static const std::vector<Fel> f{
        {"amount",
         [] {
             auto *e = new TKebNumEdit;
             e->SetText(QStringLiteral("1234,56"));
             return e;
         },
         "800", "800", "9800", "1234,56"},
        {"in-house text",
         [] {
             auto *e = new TKebTextEdit;
             e->SetText(QStringLiteral("Ion"));
             return e;
         },
         "Ana", "Ana", "9Ana", "Ion"},
        {"line edit", [] { return new QLineEdit(QStringLiteral("1234,56")); }, "800", "800", "9800", "1234,56"},
        {"spin box",
         [] {
             auto *s = new QSpinBox;
             s->setRange(0, 99999);
             s->setValue(16);
             return s;
         },
         "17", "17", "917", "16"},
        {"editable combo box",
         [] {
             auto *c = new QComboBox;
             c->setEditable(true);
             c->addItems({QStringLiteral("Ion"), QStringLiteral("Ana")});
             return c;
         },
         "Dan", "Dan", "9Dan", "Ion"},
    };
    return f;
}

class ClicInEdit : public ::testing::Test
{
protected:
    void SetUp() override { InstaleazaConventiileFerestrelor(); }

    // A window with another edit holding the focus and the control under test below it; or the window opens
    // with the focus in the control.
    QWidget *fereastra(QWidget *control, bool deschisaPeControl = false)
    {
        f = std::make_unique<QWidget>();
        auto *l = new QVBoxLayout(f.get());
        alt = new QLineEdit;
        l->addWidget(alt);
        l->addWidget(control);
        control->setMinimumWidth(160);
        f->resize(240, 120);
        if (deschisaPeControl)
            control->setFocus();
        ecran::Activeaza(f.get());
        if (!deschisaPeControl)
            alt->setFocus();
        return control;
    }

    std::unique_ptr<QWidget> f;
    QLineEdit *alt = nullptr;
};

TEST_F(ClicInEdit, AClickThatFocusesSelectsTheValueWhereverItFallsAndTypingReplacesIt)
{
    for (const Fel &fel : Feluri())
        for (const bool dreapta : {false, true}) {
            SCOPED_TRACE(std::string(fel.nume) + (dreapta ? ", right part" : ", left part"));
            QWidget *c = fereastra(fel.creeaza());
            ecran::Clic(Text(c), dreapta ? Dreapta(c) : Stanga(c));
            ASSERT_TRUE(c->hasFocus());
            ecran::Scrie(fel.scris);
            EXPECT_EQ(Valoare(c), fel.dupaScriere);

            // the focused control places the caret where the mouse falls
            ecran::Clic(Text(c), Stanga(c));
            ecran::Scrie(QStringLiteral("9"));
            EXPECT_EQ(Valoare(c), fel.cuNouaLaStanga);
        }
}

// The box holds the focus before the clerk clicks: the window opened on it, a message closed, the window's code
// focused it. The first click still only selects; entered by Tab, a click places the caret.
TEST_F(ClicInEdit, TheFirstClickSelectsHoweverTheFocusCameShortOfTheKeyboard)
{
    struct Cale
    {
        const char *nume;
        bool deschisaPeControl;
        std::function<void(QWidget *)> focuseaza;
        bool primulSelecteaza;
    } cai[] = {
        {"the window opens on it", true, [](QWidget *) {}, true},
        {"a message closed over it", false,
         [](QWidget *c) {
             c->setFocus();
             QDialog mesaj;
             ecran::Activeaza(&mesaj);
             mesaj.close();
             ecran::Activeaza(c);
         },
         true},
        {"the window's code focused it", false, [](QWidget *c) { c->setFocus(); }, true},
        {"Tab", false, [](QWidget *) { ecran::Tasta(Qt::Key_Tab); }, false},
    };
    for (const Fel &fel : Feluri())
        for (const Cale &cale : cai) {
            SCOPED_TRACE(std::string(fel.nume) + ", " + cale.nume);
            QWidget *c = fereastra(fel.creeaza(), cale.deschisaPeControl);
            cale.focuseaza(c);
            ASSERT_TRUE(c->hasFocus());
            if (cale.primulSelecteaza) {
                ecran::Clic(Text(c), Dreapta(c));
                ecran::Scrie(fel.scris);
                EXPECT_EQ(Valoare(c), fel.dupaScriere);
                ecran::Clic(Text(c), Stanga(c));
                ecran::Scrie(QStringLiteral("9"));
                EXPECT_EQ(Valoare(c), fel.cuNouaLaStanga) << "the second click places the caret";
            } else {
                ecran::Clic(Text(c), Stanga(c));
                ecran::Scrie(QStringLiteral("9"));
                EXPECT_EQ(Valoare(c), QStringLiteral("9") + fel.valoare);
            }
        }
}

// The desktop activates a window after the press that fell into it: that press is the first click all the same.
TEST_F(ClicInEdit, APressIntoAnInactiveWindowSelectsAndTypingReplaces)
{
    for (const Fel &fel : Feluri()) {
        SCOPED_TRACE(fel.nume);
        QWidget *c = fereastra(fel.creeaza());
        QWidget alta;
        ecran::Activeaza(&alta);
        ASSERT_FALSE(f->isActiveWindow());
        const QPoint p = Text(c)->mapTo(f.get(), Dreapta(c));
        QTest::mousePress(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        ecran::Activeaza(f.get());
        ASSERT_TRUE(c->hasFocus());
        ecran::Scrie(fel.scris);
        EXPECT_EQ(Valoare(c), fel.dupaScriere);
        ecran::Clic(Text(c), Stanga(c));
        ecran::Scrie(QStringLiteral("9"));
        EXPECT_EQ(Valoare(c), fel.cuNouaLaStanga) << "the second click places the caret";
    }
}

// Typing over a selection with its own first character still goes on from it: "12" over "1" is 12.
TEST_F(ClicInEdit, TypingOverASelectionThatStartsWithTheSameCharacterKeepsEveryCharacter)
{
    for (const char *valoare : {"1", "12", "1,00"}) {
        SCOPED_TRACE(valoare);
        auto *e = new TKebNumEdit;
        e->SetText(QString::fromLatin1(valoare));
        fereastra(e);
        ecran::Clic(e);
        ecran::Scrie(QStringLiteral("125"));
        EXPECT_EQ(e->Text(), QStringLiteral("125"));
    }
}

TEST_F(ClicInEdit, ATinyMoveOrTheReleaseOfTheFocusingPressKeepsTheSelection)
{
    for (const Fel &fel : Feluri()) {
        SCOPED_TRACE(fel.nume);
        QWidget *c = fereastra(fel.creeaza());
        QWidget *t = Text(c);
        QWindow *w = f->windowHandle();
        const QPoint p = t->mapTo(f.get(), Stanga(c));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseMove(w, p + QPoint(1, 1));
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p + QPoint(1, 1));
        ecran::Scrie(fel.scris);
        EXPECT_EQ(Valoare(c), fel.dupaScriere);
    }
}

TEST_F(ClicInEdit, CtrlAAndADoubleClickSelectAll)
{
    for (const Fel &fel : Feluri())
        for (const bool dublu : {false, true}) {
            SCOPED_TRACE(std::string(fel.nume) + (dublu ? ", double click" : ", Ctrl+A"));
            QWidget *c = fereastra(fel.creeaza());
            ecran::Clic(Text(c));
            ecran::Clic(Text(c), Dreapta(c));   // the caret at the end, nothing selected
            if (dublu)
                ecran::DubluClic(Text(c), Stanga(c));
            else
                ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
            ecran::Scrie(fel.scris);
            EXPECT_EQ(Valoare(c), fel.dupaScriere);
        }
}

TEST_F(ClicInEdit, ADragFromTheFocusingPressSelectsFromWhereThePressFell)
{
    auto *kebText = new TKebTextEdit;
    kebText->SetText(QStringLiteral("abcdef"));
    auto *linie = new QLineEdit(QStringLiteral("abcdef"));
    struct Caz
    {
        const char *nume;
        QWidget *edit;
        QFont font;
        std::function<QString()> selectat;
    } cazuri[] = {
        {"in-house text", kebText, kebText->GetStyleForState(tsHot).Font, [=] { return kebText->SelectedText(); }},
        {"line edit", linie, linie->font(), [=] { return linie->selectedText(); }}};
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        fereastra(c.edit);
        QWindow *w = f->windowHandle();
        // pressed inside the text, dragged past its end
        const int x = QFontMetrics(c.font).horizontalAdvance(QStringLiteral("abc")) + 4;
        const QPoint inceput = c.edit->mapTo(f.get(), QPoint(x, c.edit->height() / 2));
        const QPoint sfarsit = c.edit->mapTo(f.get(), QPoint(c.edit->width() - 5, c.edit->height() / 2));
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, inceput);
        QTest::mouseMove(w, inceput + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseMove(w, sfarsit);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, sfarsit);
        const QString selectat = c.selectat();
        EXPECT_FALSE(selectat.isEmpty());
        EXPECT_LT(selectat.size(), 6) << "not the whole text: " << selectat.toStdString();
        EXPECT_TRUE(QStringLiteral("abcdef").endsWith(selectat)) << selectat.toStdString();
        f.reset();
    }
}

// A date as the windows make it: empty shown blank.
QDateEdit *Data(QDate valoare)
{
    auto *d = new QDateEdit;
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(valoare);
    return d;
}

TEST_F(ClicInEdit, ADateClickedAndTypedOverTakesTheTypedDate)
{
    const QDate goala(1899, 12, 30);
    enum class Inainte { Nimic, Clic, Tab };   // how the date got the focus before the click under test
    struct Caz
    {
        const char *nume;
        QDate inainte;
        Inainte focus;
        const char *inainteDeClic;   // the text left of the click: the click falls in the next character
        bool totul;                  // Ctrl+A after the click
        QString scris;
        QDate dupa;
    } cazuri[] = {
        {"clicked in its day", QDate(2026, 12, 17), Inainte::Nimic, "1", false, "01012026", QDate(2026, 1, 1)},
        {"clicked in its year", QDate(2026, 12, 17), Inainte::Nimic, "17.12.20", false, "01012026", QDate(2026, 1, 1)},
        {"focused, clicked in its day", QDate(2026, 12, 17), Inainte::Clic, "1", false, "01012026", QDate(2026, 1, 1)},
        {"focused, clicked before its month", QDate(2026, 12, 17), Inainte::Clic, "17.", false, "05",
         QDate(2026, 5, 17)},
        {"focused, clicked in its year", QDate(2026, 12, 17), Inainte::Clic, "17.12.2", false, "2025",
         QDate(2025, 12, 17)},
        {"focused, clicked in its month, a whole date", QDate(2026, 12, 17), Inainte::Clic, "17.1", false,
         "01.10.2026", QDate(2026, 10, 1)},
        {"by Tab, clicked in its month, a whole date", QDate(2026, 12, 17), Inainte::Tab, "17.1", false,
         "01.10.2026", QDate(2026, 10, 1)},
        {"by Tab, clicked before its month, eight digits", QDate(2026, 12, 17), Inainte::Tab, "17.", false,
         "01102026", QDate(2026, 10, 1)},
        {"by Tab, clicked in its year, a whole date", QDate(2026, 12, 17), Inainte::Tab, "17.12.2", false,
         "1.10.2026", QDate(2026, 10, 1)},
        {"by Tab, clicked in its month, the month alone", QDate(2026, 12, 17), Inainte::Tab, "17.", false, "05",
         QDate(2026, 5, 17)},
        {"Ctrl+A, a whole date", QDate(2026, 12, 17), Inainte::Clic, "17.12.2", true, "01.10.2026",
         QDate(2026, 10, 1)},
        {"Ctrl+A, a day", QDate(2026, 12, 17), Inainte::Clic, "17.12.2", true, "05", QDate(2026, 12, 5)},
        {"with dots", QDate(2026, 12, 17), Inainte::Nimic, "1", false, "1.1.2026", QDate(2026, 1, 1)},
        {"empty", goala, Inainte::Nimic, "", false, "01012026", QDate(2026, 1, 1)},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        QDateEdit *d = Data(c.inainte);
        fereastra(d);
        auto *text = d->findChild<QLineEdit *>();
        if (c.focus == Inainte::Clic)
            ecran::Clic(text, QPoint(text->width() - 5, text->height() / 2));
        else if (c.focus == Inainte::Tab)
            ecran::Tasta(Qt::Key_Tab);
        if (c.focus != Inainte::Nimic)
            ASSERT_TRUE(d->hasFocus());
        const int x = text->fontMetrics().horizontalAdvance(QLatin1String(c.inainteDeClic)) + 3;
        ecran::Clic(text, QPoint(x, text->height() / 2));
        ASSERT_TRUE(d->hasFocus());
        if (c.totul) {
            ecran::Tasta(Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(text->selectedText(), text->text()) << "Ctrl+A selects the date";
        }
        ecran::Scrie(c.scris);
        EXPECT_EQ(d->date(), c.dupa) << d->text().toStdString();
    }
}

} // namespace
