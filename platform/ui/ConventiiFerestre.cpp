#include "ConventiiFerestre.h"

#include "ClicDeFocus.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace ConventiiFerestre {

QDateEdit *EditDeData(QObject *o)
{
    if (auto *d = qobject_cast<QDateEdit *>(o))
        return d;
    if (auto *l = qobject_cast<QLineEdit *>(o))
        return qobject_cast<QDateEdit *>(l->parent());
    return nullptr;
}

class Filtru : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Polish:
            // Qt makes every button of a dialog an "auto default": Enter in a plain edit then presses
            // the first one, which in a data-entry window is its "OK"
            if (auto *b = qobject_cast<QPushButton *>(o); b && !b->isDefault())
                b->setAutoDefault(false);
            break;
        case QEvent::KeyPress:
            if (SeparatorDupaSectiuneCompleta(o, static_cast<QKeyEvent *>(e)))
                return true;
            IncepeDataTastata(o, static_cast<QKeyEvent *>(e));
            SuprascrieSectiunea(o, static_cast<QKeyEvent *>(e));
            break;
        case QEvent::Show:
            // the empty date is 30.12.1899: nobody wants to page a calendar up from there
            if (auto *c = qobject_cast<QCalendarWidget *>(o); c && c->selectedDate().year() < 1901) {
                const QDate azi = QDate::currentDate();
                c->setCurrentPage(azi.year(), azi.month());
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Qt moves to the next section by itself once one is full: the "." a clerk types after "10" must
    // not skip the month as well.
    static bool SeparatorDupaSectiuneCompleta(QObject *o, const QKeyEvent *k)
    {
        if (k->text().size() != 1 || QStringLiteral("./-,").indexOf(k->text()) < 0)
            return false;
        QDateEdit *d = EditDeData(o);
        if (!d || d->isReadOnly() || DataEsteGoala(d))
            return false;
        const QLineEdit *l = d->findChild<QLineEdit *>();
        if (!l)
            return false;
        const int poz = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
        const QString t = l->text();
        return poz > 0 && poz <= t.size() && !t.at(poz - 1).isDigit();
    }

    // A blank edit cannot be parsed section by section: the first digit gives it a whole date whose
    // day section the typed text then overwrites, and the edit goes on as with any date.
    static void IncepeDataTastata(QObject *o, const QKeyEvent *k)
    {
        if (k->text().isEmpty() || !k->text().at(0).isDigit() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return;
        QDateEdit *d = EditDeData(o);
        if (!d || d->isReadOnly() || !DataEsteGoala(d))
            return;
        const QDate azi = QDate::currentDate();
        // January has every day a clerk can type first
        QDate inceput(azi.year(), 1, 1);
        if (inceput < d->minimumDate() || inceput > d->maximumDate())
            inceput = azi;
        d->setDate(inceput);
        d->setCurrentSectionIndex(0);
        d->setSelectedSection(d->sectionAt(0));
    }

    // Qt refuses a digit typed at the start or in the middle of a full section (where a click into a focused
    // date leaves the caret): the digit types over that section instead, as after Tab. A caret at a section's
    // end is Qt's own typing under way and is left to it.
    static void SuprascrieSectiunea(QObject *o, const QKeyEvent *k)
    {
        if (k->text().isEmpty() || !k->text().at(0).isDigit()
            || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return;
        QDateEdit *d = EditDeData(o);
        if (!d || d->isReadOnly() || DataEsteGoala(d))
            return;
        const QLineEdit *l = d->findChild<QLineEdit *>();
        if (!l || l->hasSelectedText())
            return;
        const QString t = l->text();
        const int poz = l->cursorPosition();
        if (poz < 0 || poz >= t.size() || !t.at(poz).isDigit())
            return;
        int sectiune = -1;
        for (int i = 0; i <= poz; ++i)
            if (t.at(i).isDigit() && (i == 0 || !t.at(i - 1).isDigit()))
                ++sectiune;
        if (sectiune < 0 || sectiune >= d->sectionCount())
            return;
        d->setCurrentSectionIndex(sectiune);
        d->setSelectedSection(d->sectionAt(sectiune));
    }
};

} // namespace ConventiiFerestre

bool DataEsteGoala(const QDateEdit *d)
{
    return !d->specialValueText().isEmpty() && d->date() == d->minimumDate();
}

void InstaleazaConventiileFerestrelor()
{
    auto *app = QCoreApplication::instance();
    const QString nume = QStringLiteral("ConventiiFerestre");
    if (!app || app->findChild<QObject *>(nume, Qt::FindDirectChildrenOnly))
        return;
    auto *f = new ConventiiFerestre::Filtru(app);
    f->setObjectName(nume);
    app->installEventFilter(f);
    app->installEventFilter(new ClicDeFocus(f));
}
