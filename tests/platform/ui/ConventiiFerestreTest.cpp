// What every window shares: Enter in an edit presses no button the window did not name its
// default, and an empty date edit takes a typed date and opens its calendar on today's month.
#include "platform/ui/ConventiiFerestre.h"
#include "platform/ui/FerestreModale.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void Tasta(QWidget *w, int tasta, const QString &text = QString())
{
    QKeyEvent apasare(QEvent::KeyPress, tasta, Qt::NoModifier, text);
    QApplication::sendEvent(w, &apasare);
    QKeyEvent eliberare(QEvent::KeyRelease, tasta, Qt::NoModifier, text);
    QApplication::sendEvent(w, &eliberare);
}

void Scrie(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        Tasta(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : c == u'.' ? Qt::Key_Period : Qt::Key_unknown, QString(c));
    }
}

// An empty date edit as the data-entry windows make it.
QDateEdit *DataGoala(QWidget *parinte)
{
    auto *d = new QDateEdit(parinte);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setSpecialValueText(QStringLiteral(" "));
    d->setCalendarPopup(true);
    d->setDate(QDate(1899, 12, 30));
    return d;
}

} // namespace

TEST(ConventiiFerestre, InstalledWithTheApplicationOnce)
{
    // the window layer's start-up hook put it there; a second call adds nothing
    (void)ArataFereastraModala;
    InstaleazaConventiileFerestrelor();
    InstaleazaConventiileFerestrelor();
    EXPECT_EQ(qApp->findChildren<QObject *>(QStringLiteral("ConventiiFerestre"), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(ConventiiFerestre, EnterInAnEditPressesOnlyANamedDefault)
{
    struct Caz
    {
        const char *nume;
        bool implicit;   // the window names its button the default
        int apasari;
    } cazuri[] = {{"Qt's auto default", false, 0}, {"a named default", true, 1}};
    for (const Caz &c : cazuri) {
        QDialog d;
        auto *l = new QVBoxLayout(&d);
        auto *edit = new QLineEdit(&d);
        auto *ok = new QPushButton(QStringLiteral("OK"), &d);
        l->addWidget(edit);
        l->addWidget(ok);
        if (c.implicit)
            ok->setDefault(true);
        int apasari = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++apasari; });
        d.show();
        edit->setFocus();
        Tasta(edit, Qt::Key_Return);
        EXPECT_EQ(apasari, c.apasari) << c.nume;
        EXPECT_EQ(d.isVisible(), true) << c.nume;
        EXPECT_EQ(ok->autoDefault(), c.implicit) << c.nume;
        ok->click();
        EXPECT_EQ(apasari, c.apasari + 1) << c.nume << ": the button still works when pressed";
    }
}

TEST(ConventiiFerestre, AnEmptyDateTakesATypedDate)
{
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    QDateEdit *data = DataGoala(&d);
    l->addWidget(data);
    d.show();
    data->setFocus();
    ASSERT_TRUE(DataEsteGoala(data));
    Scrie(data, QStringLiteral("10.05.2015"));
    EXPECT_EQ(data->date(), QDate(2015, 5, 10));
    EXPECT_FALSE(DataEsteGoala(data));

    // the short form, each "." closing a section that is not full yet
    QDateEdit *scurta = DataGoala(&d);
    l->addWidget(scurta);
    scurta->setFocus();
    Scrie(scurta, QStringLiteral("5.5.2015"));
    EXPECT_EQ(scurta->date(), QDate(2015, 5, 5));

    // a read-only empty date stays empty
    QDateEdit *blocata = DataGoala(&d);
    blocata->setReadOnly(true);
    l->addWidget(blocata);
    blocata->setFocus();
    Scrie(blocata, QStringLiteral("10.05.2015"));
    EXPECT_TRUE(DataEsteGoala(blocata));
}

TEST(ConventiiFerestre, TheCalendarOfAnEmptyDateOpensOnTodaysMonth)
{
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    QDateEdit *goala = DataGoala(&d);
    QDateEdit *plina = DataGoala(&d);
    plina->setDate(QDate(2015, 5, 10));
    l->addWidget(goala);
    l->addWidget(plina);
    d.show();
    const QDate azi = QDate::currentDate();
    struct Caz
    {
        QDateEdit *edit;
        int an, luna;
    } cazuri[] = {{goala, azi.year(), azi.month()}, {plina, 2015, 5}};
    for (const Caz &c : cazuri) {
        QCalendarWidget *cal = c.edit->calendarWidget();
        cal->setSelectedDate(c.edit->date());
        cal->setCurrentPage(c.edit->date().year(), c.edit->date().month());
        cal->window()->show();
        EXPECT_EQ(cal->yearShown(), c.an);
        EXPECT_EQ(cal->monthShown(), c.luna);
        cal->window()->hide();
    }
    EXPECT_TRUE(DataEsteGoala(goala)) << "looking at the calendar chooses nothing";
}
