#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemView;
class QWidget;

// The question asked before typed work is thrown away. "Nu" is the default, so that Enter after a stray
// Escape keeps the typing. True: the clerk chose to throw it away.
bool ConfirmaRenuntarea(const QString &intrebare = QString());

// Keeps a window's typed work from Escape and the title bar's X: the values of its boxes (edits, number and
// date boxes, lists, ticks, text boxes) are remembered when it first shows, or at Retine(); Escape reaching
// the window, or a close, asks ConfirmaRenuntarea when any differs or when `lucruInPlus` tells of work the
// boxes do not show (rows added to a list). An explicit button that calls reject() closes without asking,
// and so does accept() after a save. One rule for every window that holds typed work.
class PazaRenuntare : public QObject
{
public:
    // Owned by `fereastra`.
    static PazaRenuntare *Instaleaza(QWidget *fereastra, std::function<bool()> lucruInPlus = {},
                                     const QString &intrebare = QString());

    // A list the window edits (rows added, changed or removed before the save): its rows count with the boxes.
    void Urmareste(QAbstractItemView *lista);

    // What the boxes hold now counts as untouched (after a window loads its values late, or saves and stays open).
    void Retine();
    bool AreLucru() const;
    // Whether the window may close now: no work, or the clerk chose to throw it away.
    bool PoateInchide() const;

protected:
    bool eventFilter(QObject *obiect, QEvent *eveniment) override;

private:
    PazaRenuntare(QWidget *fereastra, std::function<bool()> lucruInPlus, const QString &intrebare);
    QStringList valori() const;

    QPointer<QWidget> m_fereastra;
    std::function<bool()> m_lucruInPlus;
    QString m_intrebare;
    QList<QPointer<QAbstractItemView>> m_liste;
    QStringList m_retinute;
    bool m_retinut = false;
};
