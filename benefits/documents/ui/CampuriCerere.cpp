/*
 * Gives a date field a blank state and fills the number, date and declaration of an application
 * window. The blank state is the field's minimum date, which Qt shows as the special value text;
 * the reader and the setter translate between it and the empty date, so callers need not know
 * about it.
 */
#include "CampuriCerere.h"

#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace campuricerere {

namespace {
const QDate DataGoala = TDateTime::Epoch();
}

QDateEdit *CreeazaData(QWidget *parinte)
{
    auto *e = new QDateEdit(parinte);
    e->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setCalendarPopup(true);
    e->setMinimumDate(DataGoala);
    e->setSpecialValueText(QStringLiteral(" "));
    e->setDate(DataGoala);
    return e;
}

TDateTime Data(const QDateEdit *e)
{
    const QDate d = e->date();
    return d <= DataGoala ? TDateTime() : TDateTime::FromDate(d);
}

void SeteazaData(QDateEdit *e, TDateTime d)
{
    // The empty date is stored as the minimum, which the field displays as a blank.
    e->setDate(d.IsZero() ? DataGoala : d.ToDate());
}

QString NumarPropus()
{
    return QString::number(NumarDocumentPropus());
}

void NumarDataDeclaratie(int id_cerere, QLineEdit *Numar, QDateEdit *Data, QPlainTextEdit *Declaratie,
                         const QString &NumarDat)
{
    UStructuriDate::TListaCERERI_DOSAR::PtrRand cerere;
    if (Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(id_cerere, cerere)) {
        SeteazaData(Data, cerere->DATA_CERERE);
        Numar->setText(cerere->NR_CERERE);
        Declaratie->setPlainText(cerere->PERSOANA_DECLARA);
    } else if (!NumarDat.isEmpty()) {
        Numar->setText(NumarDat);
    } else {
        // Reached only when no other number exists, because asking for a proposal uses one up.
        Numar->setText(NumarPropus());
    }
}

} // namespace campuricerere
