/*
 * Compares a window's current input with a remembered snapshot and asks before a close would lose
 * the difference. Instaleaza attaches the guard as an event filter; the first Show takes the
 * snapshot through Retine(), and Escape or Close goes through PoateInchide to AreLucru. Snapshot
 * and comparison both come from valori(), so a kind of control it skips can change without a
 * question.
 */
#include "platform/ui/PazaRenuntare.h"

#include "core/util/ServiciuMesaje.h"
#include "platform/ui/UKebEditors.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

bool ConfirmaRenuntarea(const QString &intrebare)
{
    const QString text = intrebare.isEmpty()
                             ? QStringLiteral("Datele introduse nu au fost salvate.\r\n"
                                              "Inchideti fereastra fara sa le salvati?")
                             : intrebare;
    return MessageDlg(text, TipMesaj::Confirmare, {ButonMesaj::Nu, ButonMesaj::Da}) == ButonMesaj::Da;
}

PazaRenuntare *PazaRenuntare::Instaleaza(QWidget *fereastra, std::function<bool()> lucruInPlus, const QString &intrebare)
{
    auto *p = new PazaRenuntare(fereastra, std::move(lucruInPlus), intrebare);
    fereastra->installEventFilter(p);
    return p;
}

PazaRenuntare::PazaRenuntare(QWidget *fereastra, std::function<bool()> lucruInPlus, const QString &intrebare)
    : QObject(fereastra), m_fereastra(fereastra), m_lucruInPlus(std::move(lucruInPlus)), m_intrebare(intrebare)
{
    setObjectName(QStringLiteral("PazaRenuntare"));
}

// Register a list before the snapshot is taken: one with a model, added later, makes valori()
// longer than m_retinute and so counts as work.
void PazaRenuntare::Urmareste(QAbstractItemView *lista)
{
    m_liste << lista;
}

void PazaRenuntare::Retine()
{
    m_retinute = valori();
    m_retinut = true;
}

// Builds one flat list that is compared by position. A read-only edit keeps its place with an
// empty text, so what the program writes there does not count as typing.
QStringList PazaRenuntare::valori() const
{
    QStringList v;
    if (!m_fereastra)
        return v;
    for (QWidget *w : m_fereastra->findChildren<QWidget *>()) {
        // a box's inner edit is read through the box itself
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            v << (e->isReadOnly() ? QString() : e->text());
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            v << s->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            v << QString::number(c->currentIndex()) + u'|' + (c->isEditable() ? c->currentText() : QString());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            v << (b->isCheckable() && b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            v << (t->isReadOnly() ? QString() : t->toPlainText());
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            v << (t->isReadOnly() ? QString() : t->toPlainText());
        else if (auto *k = qobject_cast<TKebCustomTextEdit *>(w))
            v << k->Text();
        else
            continue;
    }
    for (const QPointer<QAbstractItemView> &l : m_liste) {
        const QAbstractItemModel *m = l ? l->model() : nullptr;
        if (!m)
            continue;
        v << QString::number(m->rowCount());
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                v << m->index(r, c).data().toString();
    }
    return v;
}

// The callback is asked first and counts even without a snapshot; the boxes count only once
// Retine() has run.
bool PazaRenuntare::AreLucru() const
{
    if (m_lucruInPlus && m_lucruInPlus())
        return true;
    return m_retinut && valori() != m_retinute;
}

bool PazaRenuntare::PoateInchide() const
{
    return !AreLucru() || ConfirmaRenuntarea(m_intrebare);
}

bool PazaRenuntare::eventFilter(QObject *obiect, QEvent *eveniment)
{
    if (obiect == m_fereastra) {
        switch (eveniment->type()) {
        // A filter sees Show before the window's own showEvent, so values filled in there need a
        // Retine() afterwards.
        case QEvent::Show:
            // the values the window opened with, once it has filled them
            if (!m_retinut)
                Retine();
            break;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(eveniment);
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier && !PoateInchide()) {
                // Swallowing the key keeps the window from acting on Escape itself.
                k->accept();
                return true;
            }
            break;
        }
        case QEvent::Close:
            if (!PoateInchide()) {
                // A close event starts out accepted, so returning true alone would still let the
                // window close.
                eveniment->ignore();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(obiect, eveniment);
}
