/*
 * Builds the controls of the person dialogs with one set of conventions: each gets an object name
 * and a Qt parent that owns it. Dates travel through Data, CitesteData and ScrieData, which share
 * one rule: the minimum date of the edit stands for "no date".
 */
#include "personfile/dialogs/ui/ControaleDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace ControaleDialog {

QDateEdit *Data(QWidget *parinte, const char *nume)
{
    auto *d = new QDateEdit(parinte);
    d->setObjectName(QLatin1String(nume));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setMinimumDate(TDateTime::Epoch());
    // Qt shows this text at the minimum date. It is a space because an empty string would switch
    // the feature off and the minimum would show as a date.
    d->setSpecialValueText(QStringLiteral(" "));
    d->setCalendarPopup(true);
    d->setDate(TDateTime::Epoch());
    return d;
}

TDateTime CitesteData(const QDateEdit *e)
{
    const QDate z = e->date();
    // Turns the blank state back into day 0, the reverse of ScrieData.
    return z <= TDateTime::Epoch() ? TDateTime() : TDateTime::FromDate(z);
}

void ScrieData(QDateEdit *e, TDateTime d) { e->setDate(d.Days() > 0 ? d.ToDate() : TDateTime::Epoch()); }

QLineEdit *Text(QWidget *parinte, const char *nume, int latime)
{
    auto *e = new QLineEdit(parinte);
    e->setObjectName(QLatin1String(nume));
    // A latime of 0 leaves the length unlimited.
    if (latime > 0)
        e->setMaxLength(latime);
    // a name, a school or an issuer shows whole as typed; the short codes keep their natural width
    if (latime >= 24)
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(std::min(latime, 40), u'n')) + 12);
    return e;
}

QComboBox *Lista(QWidget *parinte, const char *nume, const QStringList &elemente)
{
    auto *b = new QComboBox(parinte);
    b->setObjectName(QLatin1String(nume));
    b->addItems(elemente);
    b->setCurrentIndex(elemente.isEmpty() ? -1 : 0);
    return b;
}

QPushButton *Buton(QWidget *parinte, const char *nume, const QString &titlu)
{
    auto *b = new QPushButton(titlu, parinte);
    b->setObjectName(QLatin1String(nume));
    return b;
}

// Only creates the pair: the caller places both in its layout and connects primul, while renunt
// already rejects the dialog.
void ButoaneJos(QDialog *d, QPushButton *&primul, QPushButton *&renunt, const char *numePrimul, const char *numeRenunt)
{
    primul = Buton(d, numePrimul, QStringLiteral("OK"));
    renunt = Buton(d, numeRenunt, QStringLiteral("Renunt"));
    QObject::connect(renunt, &QPushButton::clicked, d, &QDialog::reject);
}

} // namespace ControaleDialog
