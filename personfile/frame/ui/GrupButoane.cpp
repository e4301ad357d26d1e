/*
 * Creates the radio buttons of one answer and sets or reads the choice as an index, which is the
 * button's place in the list of names.
 */
#include "personfile/frame/ui/GrupButoane.h"

#include "personfile/frame/ui/BifaCuTextLung.h"

#include <QBoxLayout>
#include <QRadioButton>

QList<QRadioButton *> ButoaneRadio(QWidget *parinte, QBoxLayout *asezare, const QList<const char *> &nume,
                                   const QStringList &texte, const std::function<void(int)> &bifat, bool textLung)
{
    QList<QRadioButton *> r;
    for (int i = 0; i < nume.size(); ++i) {
        // value(i) gives an empty caption when there are fewer texts than names.
        QRadioButton *b = textLung ? new RadioCuTextLung(texte.value(i), parinte) : new QRadioButton(texte.value(i), parinte);
        b->setObjectName(QLatin1String(nume[i]));
        asezare->addWidget(b);
        // The handler and the index are copied into the connection, which outlives this call and
        // its loop.
        QObject::connect(b, &QRadioButton::toggled, b, [bifat, i](bool on) {
            if (on)
                bifat(i);
        });
        r << b;
    }
    return r;
}

void AlegeButon(const QList<QRadioButton *> &butoane, int i)
{
    if (i >= 0 && i < butoane.size()) {
        butoane[i]->setChecked(true);
        return;
    }
    // An index past the end clears the group just as -1 does. The handler stays silent, because
    // clearing toggles to false.
    for (QRadioButton *b : butoane) {
        // an exclusive button cannot be cleared by itself
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

int ButonAles(const QList<QRadioButton *> &butoane)
{
    for (int i = 0; i < butoane.size(); ++i)
        if (butoane[i]->isChecked())
            return i;
    return -1;
}
