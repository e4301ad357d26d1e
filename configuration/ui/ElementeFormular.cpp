/*
 * Provides form controls for the configuration dialogs: a date field that can be empty, a period
 * end that pairs such a field with a tick box, and helpers that make named edits and groups. An
 * empty date is held as the field's minimum and turned into a zero TDateTime on reading. The
 * period end answers from a remembered date while ticked and from its field otherwise.
 */
#include "ElementeFormular.h"

#include "configuration/PerioadeValabilitate.h"

#include <QCheckBox>
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/UKebEditors.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QDate kGoala = TDateTime::Epoch();
}

TDateTime Azi()
{
    return TDateTime::FromDate(QDate::currentDate());
}

TCampData::TCampData(QWidget *parinte) : QDateEdit(parinte)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kGoala);
    setMaximumDate(QDate(2100, 12, 31));
    // QDateEdit shows this text when the date equals the minimum, so kGoala has to stay the
    // minimum date. It is a space because Qt takes an empty text to mean that there is no special
    // value.
    setSpecialValueText(QStringLiteral(" "));
    setDate(kGoala);
}

TDateTime TCampData::Data() const
{
    const QDate d = date();
    return !d.isValid() || d <= kGoala ? TDateTime() : TDateTime::FromDate(d);
}

void TCampData::SeteazaData(TDateTime d)
{
    setDate(d.IsZero() ? kGoala : d.ToDate());
}

TCapatPerioada::TCapatPerioada(const QString &textBifa, TDateTime valoareBifata, const char *numeBifa,
                               const char *numeData, QWidget *parinte)
    : QWidget(parinte), m_valoareBifata(valoareBifata), m_pastrata(valoareBifata)
{
    Bifa = new QCheckBox(textBifa, this);
    Bifa->setObjectName(QLatin1String(numeBifa));
    Camp = new TCampData(this);
    Camp->setObjectName(QLatin1String(numeData));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Bifa);
    l->addWidget(Camp, 1);
    connect(Bifa, &QCheckBox::toggled, this, [this](bool b) {
        Camp->SeteazaData(b ? m_pastrata : Azi());
        Camp->setVisible(!b);
    });
}

void TCapatPerioada::Arata(TDateTime d)
{
    // When the ticked value is zero, just a zero date ticks the box; the open-end test applies to
    // non-zero ones.
    const bool b = d == m_valoareBifata || (!m_valoareBifata.IsZero() && EsteSfarsitDeschis(d));
    // Keeps the date as given: 15.06.2100 ticks the box and Data() still returns 15.06.2100, so
    // saving an untouched form does not alter it.
    m_pastrata = b ? d : m_valoareBifata;
    // Filling the form must not act as a click, which would put today's date in the field. The
    // slot's work on the field is therefore done by hand below.
    const bool blocat = Bifa->blockSignals(true);
    Bifa->setChecked(b);
    Bifa->blockSignals(blocat);
    Camp->SeteazaData(d);
    Camp->setVisible(!b);
}

void TCapatPerioada::Bifeaza(bool bifat)
{
    if (Bifa->isChecked() == bifat)
        emit Bifa->toggled(bifat);   // the same effect as a click on an unchanged box
    else
        Bifa->setChecked(bifat);
}

bool TCapatPerioada::Bifat() const
{
    return Bifa->isChecked();
}

TDateTime TCapatPerioada::Data() const
{
    return Bifat() ? m_pastrata : Camp->Data();
}

QGroupBox *Grup(const QString &titlu, std::initializer_list<QWidget *> continut, QWidget *parinte)
{
    auto *g = new QGroupBox(titlu, parinte);
    auto *l = new QVBoxLayout(g);
    for (QWidget *w : continut) {
        w->setParent(g);
        l->addWidget(w);
    }
    return g;
}

TKebNumEdit *EditNumeric(const char *nume, int zecimale, QWidget *parinte, int cifre)
{
    auto *e = new TKebNumEditLimitat(parinte, cifre);
    e->setObjectName(QLatin1String(nume));
    e->SetNrCifreDupaVirgula(zecimale);
    e->SetNoDots(zecimale == 0);
    e->setMinimumHeight(22);
    return e;
}

QLineEdit *EditText(const char *nume, QWidget *parinte)
{
    auto *e = new QLineEdit(parinte);
    e->setObjectName(QLatin1String(nume));
    return e;
}
