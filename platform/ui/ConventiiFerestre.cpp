#include "ConventiiFerestre.h"

#include "ClicDeFocus.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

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
            if (DataIntreagaScrisa(o, static_cast<QKeyEvent *>(e)))
                return true;
            if (SeparatorDupaSectiuneCompleta(o, static_cast<QKeyEvent *>(e)))
                return true;
            IncepeDataTastata(o, static_cast<QKeyEvent *>(e));
            IncepeDeLaZiPesteTot(o, static_cast<QKeyEvent *>(e));
            SuprascrieSectiunea(o, static_cast<QKeyEvent *>(e));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // the caret moved otherwise than by typing: what is typed next starts afresh
            if (m_scrisIn && EditDeData(o) == m_scrisIn)
                m_scrisIn = nullptr;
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
    // A whole date typed into a date edit replaces it wherever the typing began: Qt types section by section
    // from the caret, so "01.10.2026" typed from a click in the month would leave a year of "2202". The keys
    // typed since the caret last moved otherwise are kept; once they make a whole date, it is set.
    bool DataIntreagaScrisa(QObject *o, const QKeyEvent *k)
    {
        QDateEdit *d = EditDeData(o);
        // a date edit hands its keys on to its own line edit: each key is counted once
        if (!d || o != d)
            return false;
        const QString t = k->text();
        const bool tastat = t.size() == 1 && (t.at(0).isDigit() || QStringLiteral("./-,").contains(t.at(0)))
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!tastat || d->isReadOnly()) {
            m_scrisIn = nullptr;
            return false;
        }
        if (m_scrisIn != d) {
            m_scrisIn = d;
            m_scris.clear();
        }
        m_scris += t;
        const QDate data = DataIntreaga(d, m_scris);
        if (!data.isValid())
            return false;
        m_scrisIn = nullptr;
        d->setDate(data);
        d->setCurrentSectionIndex(d->sectionCount() - 1);
        if (QLineEdit *l = d->findChild<QLineEdit *>())
            l->end(false);
        return true;
    }

    // "17.12.2026", "1.1.2026" or "17122026", for an edit showing day, month and year in that order; a date it
    // cannot hold is no date.
    static QDate DataIntreaga(const QDateEdit *d, const QString &scris)
    {
        if (d->sectionCount() != 3 || d->sectionAt(0) != QDateTimeEdit::DaySection
            || d->sectionAt(1) != QDateTimeEdit::MonthSection || d->sectionAt(2) != QDateTimeEdit::YearSection)
            return QDate();
        static const QRegularExpression cuSeparatori(QStringLiteral("^(\\d{1,2})[./,-](\\d{1,2})[./,-](\\d{4})$"));
        static const QRegularExpression faraSeparatori(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
        QRegularExpressionMatch m = cuSeparatori.match(scris);
        if (!m.hasMatch())
            m = faraSeparatori.match(scris);
        if (!m.hasMatch())
            return QDate();
        const QDate data(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (!data.isValid() || data <= d->minimumDate() || data > d->maximumDate())
            return QDate();
        return data;
    }

    // A digit typed over the whole text (Ctrl+A) starts the date from its day, as over a blank one.
    static void IncepeDeLaZiPesteTot(QObject *o, const QKeyEvent *k)
    {
        if (k->text().isEmpty() || !k->text().at(0).isDigit() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return;
        QDateEdit *d = EditDeData(o);
        if (!d || d->isReadOnly() || DataEsteGoala(d) || d->sectionCount() < 2)
            return;
        const QLineEdit *l = d->findChild<QLineEdit *>();
        if (!l || l->selectedText() != l->text())
            return;
        d->setCurrentSectionIndex(0);
        d->setSelectedSection(d->sectionAt(0));
    }

    QPointer<QDateEdit> m_scrisIn;   // the date the keys in m_scris went into
    QString m_scris;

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
    ClicDeFocus::Instaleaza();
}
