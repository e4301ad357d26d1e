// The screen helper of the tests delivers as a real screen does: the focus first, then the press.
#include "tests/support/ui/Ecran.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Logs every focus-in and mouse press before QLineEdit handles it, so the log holds both the order
// of the events and the focus state each one met.
class Urmaritor : public QLineEdit
{
public:
    QStringList ordine;

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        // "focus?" would mean the event came while the widget did not yet hold the focus, which
        // the expected list rejects.
        ordine << (hasFocus() ? "focus" : "focus?");
        QLineEdit::focusInEvent(e);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        ordine << (hasFocus() ? "press-focused" : "press-unfocused");
        QLineEdit::mousePressEvent(e);
    }
};

TEST(Ecran, TheFocusArrivesBeforeThePressAndKeysReachTheFocusedField)
{
    QWidget fereastra;
    auto *l = new QVBoxLayout(&fereastra);
    auto *primul = new QLineEdit;
    auto *urmarit = new Urmaritor;
    l->addWidget(primul);
    l->addWidget(urmarit);
    fereastra.resize(300, 120);
    ecran::Activeaza(&fereastra);
    // The focus starts on the other field, so the click has to move it.
    primul->setFocus();

    ecran::Clic(urmarit);
    EXPECT_EQ(urmarit->ordine, (QStringList{"focus", "press-focused"}));
    // Neither Scrie nor Tasta names a widget: the text landing in the clicked field proves that
    // keys follow the focus.
    ecran::Scrie("abc");
    EXPECT_EQ(urmarit->text(), "abc");
    EXPECT_TRUE(primul->text().isEmpty());
    ecran::Tasta(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(primul->hasFocus());
}

} // namespace
