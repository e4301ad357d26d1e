/*
 * Turns a message request into a modal QMessageBox and its outcome back into a ButonMesaj. Arata
 * takes the icon and captions from the two helpers, keeps each created button beside its value,
 * and looks up the clicked one after exec() returns.
 */
#include "MesajeFereastra.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString caption(ButonMesaj b)
{
    switch (b) {
    case ButonMesaj::Ok: return QStringLiteral("OK");
    case ButonMesaj::Da: return QStringLiteral("Da");
    case ButonMesaj::Nu: return QStringLiteral("Nu");
    case ButonMesaj::Renunt: return QStringLiteral("Renunt");
    }
    return QString();
}

QMessageBox::Icon icon(TipMesaj t)
{
    switch (t) {
    case TipMesaj::Informatie: return QMessageBox::Information;
    case TipMesaj::Avertisment: return QMessageBox::Warning;
    case TipMesaj::Eroare: return QMessageBox::Critical;
    case TipMesaj::Confirmare: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

ButonMesaj MesajeFereastra::Arata(const MesajAfisat &mesaj)
{
    QMessageBox box(icon(mesaj.Tip), QApplication::applicationName(), mesaj.Text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QPair<QAbstractButton *, ButonMesaj>> buttons;
    // An empty list becomes a lone OK, so first() and last() below have an element to return.
    const QList<ButonMesaj> wanted = mesaj.Butoane.isEmpty() ? QList<ButonMesaj>{ButonMesaj::Ok} : mesaj.Butoane;
    for (ButonMesaj b : wanted) {
        // With {Nu, Da}, Nu is the one RejectRole button, so Qt lets Escape press it and the
        // answer is Nu, not the last entry.
        QMessageBox::ButtonRole role = (b == ButonMesaj::Nu || b == ButonMesaj::Renunt) ? QMessageBox::RejectRole
                                                                                      : QMessageBox::AcceptRole;
        buttons.append({box.addButton(caption(b), role), b});
    }
    box.setDefaultButton(static_cast<QPushButton *>(buttons.first().first));
    box.exec();
    for (const auto &pair : buttons)
        if (box.clickedButton() == pair.first)
            return pair.second;
    // closed with Escape: the last (cancelling) button
    return wanted.last();
}
