/*
 * Checks numeric parsing, formatting and the caret and selection model as plain functions and
 * objects, then drives real Qt controls with synthetic events. The model tests pass each edit an
 * acceptor that approves or refuses the resulting text, and a refused edit must leave the state as
 * it was. The widget tests send events directly to a control, then read back its text, state,
 * signals or painted pixels. Most cases run as one sequence, so a step inherits the text and caret
 * left by the step before it.
 */
#include "platform/ui/UKebEditors.h"
#include "core/util/EConvertError.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The acceptor receives the candidate text by non-const reference, so it can rewrite it as well as
// judge it. The decimal limit is captured by value, so the returned function outlives this call.
TKebStareEditare::Acceptor numeric(int zecimale)
{
    return [zecimale](QString &t) { return AcceptaTextNumeric(t, zecimale); };
}

// Feeds one character at a time into an empty editor, as a user would. Refusals are ignored on
// purpose: the next character continues from the last accepted text, so "1a2b" ends as "12".
QString tasteaza(const QString &taste, int zecimale)
{
    TKebStareEditare e;
    for (QChar c : taste)
        e.InlocuiesteSelectia(QString(c), numeric(zecimale));
    return e.Text;
}

// sendEvent delivers synchronously and straight to the widget, so the effect can be checked on the
// next line and the target needs no focus. Printable characters are sent as key 0 plus text.
void apasa(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(KebNumAcceptare, TypingKeepsOnlyWellFormedNumbers)
{
    struct Caz { const char *taste; int zecimale; const char *rezultat; };
    const Caz cazuri[] = {
        {"12.5", 2, "12,5"},
        {"12,555", 2, "12,55"},          // third decimal refused
        {"1,2,3", 2, "1,23"},            // second separator refused
        {"1.2.", 2, "1,2"},
        {"5-", 2, "5"},                   // "-" only as the first character
        {"-5", 2, "-5"},
        {"--5", 2, "-5"},
        {"1a2b", 2, "12"},               // letters refused
        {"5,", 0, "5,"},                 // no decimals: the comma alone passes
        {"5,1", 0, "5,"},
        {"123456789012345678", 2, "12345678901234567"}, // 17 characters, not 18
        {"-1234567890123456,7", 2, "-1234567890123456,"}, // the "-" counts among the 17
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(tasteaza(c.taste, c.zecimale), QString(c.rezultat)) << c.taste;
}

TEST(KebNumValori, CurrencyReadAndWrite)
{
    // Raw amounts count ten-thousandths, so -1234,5 becomes -1234,5 x 10000 = -12345000.
    EXPECT_EQ(NumTextCaCurrency("-1234,5"), Currency::FromRaw(-12345000));
    EXPECT_EQ(NumTextCaCurrency("12,5"), Currency::FromRaw(125000));
    EXPECT_EQ(NumTextCaCurrency("-0,25"), Currency::FromRaw(-2500));
    EXPECT_EQ(NumTextCaCurrency(""), Currency());
    EXPECT_EQ(NumTextCaCurrency("-"), Currency());
    // A missing whole part reads as zero and digits past the fourth decimal are cut: ,123456 keeps
    // ,1234.
    EXPECT_EQ(NumTextCaCurrency(",123456"), Currency::FromRaw(1234));

    // The whole part is 0 here, so the minus sign must come from the amount itself and not from
    // its whole part.
    EXPECT_EQ(CurrencyCaNumText(Currency::FromRaw(-5000), 2), "-0,50");
    EXPECT_EQ(CurrencyCaNumText(Currency::FromLei(5), 2), "5,00");
    // Surplus decimals are cut, not rounded: 1234,5678 gives 1234,56 and not 1234,57.
    EXPECT_EQ(CurrencyCaNumText(Currency::FromRaw(12345678), 2), "1234,56");
    EXPECT_EQ(CurrencyCaNumText(Currency::FromRaw(12345678), 4), "1234,5678");
}

TEST(KebNumValori, WholePartTooBigForAnAmountIsAnErrorNotAWrappedValue)
{
    // Seventeen digits pass the typing filter, yet scaled by 10000 they exceed a signed 64-bit
    // integer. The next value is the largest whole part that fits: 9223372036854770000 against a
    // maximum of 9223372036854775807.
    EXPECT_THROW(NumTextCaCurrency("12345678901234567"), EConvertError);
    EXPECT_EQ(NumTextCaCurrency("922337203685477"), Currency::FromLei(922337203685477));
}

TEST(KebNumValori, ScaledIntegers)
{
    EXPECT_EQ(NumTextFaraZecimale("1234,56"), 1234);
    EXPECT_EQ(NumTextFaraZecimale("-7"), -7);
    EXPECT_EQ(NumTextFaraZecimale("-"), 0);
    // The second argument is the number of decimals kept in the integer, so 12,5 is 1250 with two
    // and 125000 with four.
    EXPECT_EQ(NumTextCuZecimale("12,5", 2), 1250);
    EXPECT_EQ(NumTextCuZecimale("12,5", 4), 125000);
    EXPECT_EQ(NumTextCuZecimale("-1,5", 2), -150);
    EXPECT_EQ(NumTextCuZecimale("3", 2), 300);
    EXPECT_EQ(ZecimaleCaNumText(1250, 2), "12,50");
    // A zero fraction is dropped entirely here, whereas CurrencyCaNumText keeps it, as in "5,00".
    EXPECT_EQ(ZecimaleCaNumText(1200, 2), "12");
    EXPECT_EQ(ZecimaleCaNumText(120005, 4), "12,0005");
    EXPECT_EQ(ZecimaleCaNumText(-150, 2), "-1,50");
}

TEST(KebNumDesen, ThousandsMarksFollowTheWholePart)
{
    // Each position is the zero-based index of the character that a mark follows: after "1" (0)
    // and after "4" (3) in 1234567. A leading "-" shifts the indexes by one.
    EXPECT_EQ(PozitiiMarcajeMii("1234567"), (QList<int>{0, 3}));
    EXPECT_EQ(PozitiiMarcajeMii("-123456,78"), (QList<int>{3}));   // never right after the "-"
    EXPECT_EQ(PozitiiMarcajeMii("123"), QList<int>());
    EXPECT_EQ(PozitiiMarcajeMii("1234,5678"), (QList<int>{0}));
}

TEST(KebEditare, CaretSelectionAndWords)
{
    const auto orice = [](QString &) { return true; };
    TKebStareEditare e;
    e.SeteazaText("ana are, mere", orice);
    // Cells are caret places counted from 1, so 13 characters put the end at cell 14.
    EXPECT_EQ(e.CellStart, 14);

    e.CuvantAnterior(false);
    EXPECT_EQ(e.CellStart, 10);
    // Passing true extends the selection: the caret goes from cell 10 to 5 while the other end
    // stays at 10. The opposite move below brings both ends together again.
    e.CuvantAnterior(true);
    EXPECT_EQ(e.TextSelectat(), "are, ");
    e.CuvantUrmator(true);
    EXPECT_FALSE(e.AreSelectie());
    e.Acasa();
    e.CuvantUrmator(false);
    EXPECT_EQ(e.CellStart, 5);

    e.SelecteazaPanaLaSfarsit();
    EXPECT_EQ(e.TextSelectat(), "are, mere");
    // Only the caret end moves, from cell 14 to 9, while the selection still starts at cell 5.
    e.MutaCapatulSelectiei(-5);
    EXPECT_EQ(e.TextSelectat(), "are,");
    EXPECT_TRUE(e.InlocuiesteSelectia("X", orice));
    EXPECT_EQ(e.Text, "ana X mere");
    EXPECT_EQ(e.CellStart, 6);

    EXPECT_TRUE(e.Backspace(orice));
    EXPECT_EQ(e.Text, "ana  mere");
    EXPECT_EQ(e.CellStart, 5);
    // Two spaces remain around the caret at cell 5. Deleting forward removes the second one, so
    // the caret does not move.
    EXPECT_TRUE(e.Sterge(orice));
    EXPECT_EQ(e.Text, "ana mere");
    EXPECT_EQ(e.CellStart, 5);

    e.Acasa();
    EXPECT_FALSE(e.Backspace(orice));
    EXPECT_TRUE(e.Stanga());          // at cell 1: the control fires OnLeft
    EXPECT_EQ(e.CellStart, 1);
    e.Sfarsit();
    EXPECT_TRUE(e.Dreapta());
    e.SelecteazaPanaLaInceput();
    EXPECT_FALSE(e.Dreapta());        // a selection is only emptied
    EXPECT_EQ(e.CellStart, 9);
}

TEST(KebEditare, RefusedEditLeavesTextAndCaret)
{
    TKebStareEditare e;
    e.SeteazaText("-5", numeric(2));
    e.Acasa();
    // The caret is at cell 1, so this removes the "-" itself.
    e.Sterge(numeric(2));
    EXPECT_EQ(e.Text, "5");
    e.Sfarsit();
    EXPECT_FALSE(e.InlocuiesteSelectia("-", numeric(2)));
    EXPECT_EQ(e.Text, "5");
    EXPECT_EQ(e.CellStart, 2);
}

TEST(KebEditare, CellUnderMouse)
{
    // With 10 pixels per character and text starting at x = 4, a click goes to the nearer
    // character edge: 3 pixels in is cell 1, 7 is cell 2. A click past the end is held at the last
    // cell.
    const auto fix = [](const QString &t) { return int(t.size()) * 10; };
    EXPECT_EQ(CelulaLaX("abc", 0, fix), 1);
    EXPECT_EQ(CelulaLaX("abc", 4 + 3, fix), 1);
    EXPECT_EQ(CelulaLaX("abc", 4 + 7, fix), 2);
    EXPECT_EQ(CelulaLaX("abc", 4 + 25, fix), 3);
    EXPECT_EQ(CelulaLaX("abc", 200, fix), 4);
}

TEST(KebStari, TransitionsAndStyles)
{
    EXPECT_EQ(StareLaIntrareaMouseului(tsCold), tsHover);
    EXPECT_EQ(StareLaIntrareaMouseului(tsHot), tsHot);
    EXPECT_EQ(StareLaIesireaMouseului(tsHover), tsCold);
    EXPECT_EQ(StareLaIesireaMouseului(tsHot), tsHot);
    EXPECT_EQ(StareLaIesireaMouseului(tsReadOnlyHover), tsReadOnlyCold);
    EXPECT_EQ(StareLaPrimireaFocusului(tsReadOnlyHover), tsReadOnlyHot);
    EXPECT_EQ(StareLaPierdereaFocusului(tsHot), tsCold);

    // Lite adds 20 to each channel and LiteBlue takes 20 from red and green, both held within 0 to
    // 255: 10 - 20 gives 0, 250 + 20 gives 255.
    EXPECT_EQ(AplicaVariatie(QColor(10, 100, 250), cvLiteBlue), QColor(0, 80, 250));
    EXPECT_EQ(AplicaVariatie(QColor(250, 100, 0), cvLite), QColor(255, 120, 20));
    EXPECT_THROW(AplicaVariatie(Qt::white, TKebColorVariationEnum(9)), std::invalid_argument);

    TKebTextEdit e;
    EXPECT_EQ(e.GetStyleForState(tsHot).BorderWidth, 2);
    EXPECT_EQ(e.GetStyleForState(tsCold).Font.family(), "Arial");
    EXPECT_THROW(e.GetStyleForState(TKebTextEditState(6)), std::invalid_argument);
}

TEST(KebNumEditWidget, KeysValuesAndChangeNotices)
{
    QWidget forma;
    auto *num = new TKebNumEdit(&forma);
    num->resize(200, 21);
    forma.show();
    int schimbari = 0;
    QObject::connect(num, &TKebCustomTextEdit::OnChange, [&] { ++schimbari; });

    for (const char *t : {"1", "2", ".", "5", "5", "x"})
        apasa(num, 0, Qt::NoModifier, t);
    EXPECT_EQ(num->Text(), "12,55");
    // Six keys but five notices, because the refused "x" changes nothing.
    EXPECT_EQ(schimbari, 5);
    EXPECT_EQ(num->CuDouaZecimale(), 1255);

    num->SetAsCurrency(Currency::FromRaw(-5000));
    EXPECT_EQ(num->Text(), "-0,50");
    // Lowering the limit leaves the existing "-0,50" alone; only later writes are checked against
    // it.
    num->SetNrCifreDupaVirgula(0);
    num->SetAsCurrency(Currency::FromLei(7));   // "7,00" is refused with no decimals
    EXPECT_EQ(num->Text(), "-0,50");
    num->SetNrCifreDupaVirgula(4);
    num->SetAsCurrency(Currency::FromRaw(12345678));
    EXPECT_EQ(num->Text(), "1234,5678");
    EXPECT_EQ(num->AsCurrency(), Currency::FromRaw(12345678));

    num->SetText("abc");
    EXPECT_EQ(num->Text(), "1234,5678");

    // Selecting the whole text this way relies on the caret being at the end after the value was
    // set.
    apasa(num, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(num->SelectedText(), "1234,5678");
    apasa(num, Qt::Key_Backspace);
    EXPECT_EQ(num->Text(), "");
}

TEST(KebTextEditWidget, RefusesTextWiderThanTheBox)
{
    QWidget forma;
    auto *t = new TKebTextEdit(&forma);
    t->resize(60, 21);
    forma.show();
    for (int i = 0; i < 100; ++i)
        apasa(t, 0, Qt::NoModifier, "W");
    EXPECT_GT(t->Text().size(), 0);
    EXPECT_LT(t->Text().size(), 100);
    const QString inainte = t->Text();
    apasa(t, 0, Qt::NoModifier, "W");
    EXPECT_EQ(t->Text(), inainte);
}

TEST(KebTextEditWidget, EnterMovesFocusAndTheLastFieldKeepsIt)
{
    QWidget forma;
    auto *l = new QVBoxLayout(&forma);
    auto *a = new TKebTextEdit(&forma);
    auto *b = new TKebTextEdit(&forma);
    l->addWidget(a);
    l->addWidget(b);
    forma.show();
    // Focus needs an active window, and the pending events must run before it is checked. The
    // ASSERT stops the test there, since every later step depends on this starting focus.
    QApplication::setActiveWindow(&forma);
    a->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), a);
    EXPECT_EQ(a->State(), tsHot);

    apasa(a, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_EQ(a->State(), tsCold);

    apasa(b, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), b);

    // the mouse passing over a focused field leaves its hot look
    QEnterEvent intrare(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(b, &intrare);
    QEvent iesire(QEvent::Leave);
    QApplication::sendEvent(b, &iesire);
    EXPECT_EQ(b->State(), tsHot);
    QApplication::sendEvent(a, &intrare);
    EXPECT_EQ(a->State(), tsHover);
    QApplication::sendEvent(a, &iesire);
    EXPECT_EQ(a->State(), tsCold);
}

TEST(KebTextEditWidget, ArrowsFireNeighbourEvents)
{
    TKebTextEdit t;
    t.SetText("ab");
    QStringList evenimente;
    QObject::connect(&t, &TKebFieldBasedControl::OnUp, [&] { evenimente << "up"; });
    QObject::connect(&t, &TKebFieldBasedControl::OnDown, [&] { evenimente << "down"; });
    QObject::connect(&t, &TKebFieldBasedControl::OnLeft, [&] { evenimente << "left"; });
    QObject::connect(&t, &TKebFieldBasedControl::OnRight, [&] { evenimente << "right"; });
    // SetText leaves the caret at the end, so Right fires at once. Home is needed before Left can
    // fire, and adds no event of its own.
    apasa(&t, Qt::Key_Right);
    apasa(&t, Qt::Key_Home);
    apasa(&t, Qt::Key_Left);
    apasa(&t, Qt::Key_Up);
    apasa(&t, Qt::Key_Down);
    EXPECT_EQ(evenimente, (QStringList{"right", "left", "up", "down"}));
}

TEST(KebNumEditWidget, DrawsNegativeRedWithThousandsMarksUnlessNoDots)
{
    // Counts exact colour matches only, so blended edge pixels of smoothed text are not included.
    auto numara = [](const QImage &img, QRgb culoare) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == culoare;
        return n;
    };
    QWidget forma;
    auto *num = new TKebNumEdit(&forma);
    num->resize(200, 24);
    forma.show();
    num->SetText("-1234567,5");
    // grab paints the control into an image, where pure blue shows the thousands marks; they must
    // vanish once SetNoDots is on.
    const QImage cuMarcaje = num->grab().toImage();
    EXPECT_GT(numara(cuMarcaje, qRgb(0, 0, 255)), 0);
    EXPECT_GT(numara(cuMarcaje, qRgb(255, 0, 0)), 0);    // the comma line (and the red text)
    num->SetNoDots(true);
    EXPECT_EQ(numara(num->grab().toImage(), qRgb(0, 0, 255)), 0);
}
