/*
 * Small helpers for the report windows: one turns the generation mode into a save path, the others
 * fill the month and delegate lists and read the choice back. Both lists keep their prompt at
 * index 0, which the reading of the choice depends on.
 */
#include "ModRaport.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"
#include "reports/DateRaportSQL.h"

#include <QComboBox>

using namespace UStructuriDate;

QString CaleDupaMod(const QString &TipRaport, const QString &LocatieSalvare, const QString &neinitializat,
                    const QString &initializare)
{
    // Tested first: the unset mode would otherwise end in the general error at the bottom, which
    // does not name the forgotten call.
    if (TipRaport == neinitializat)
        throw EroareAplicatie(QStringLiteral("<mesaj intern>\nPentru apelul din locatia asta ai uitat sa apelezi procedura ") +
                              initializare +
                              QStringLiteral(" pentru a explica formului cum sa gestioneze generarea raportului!"));
    if (TipRaport == QLatin1String("Normal"))
        return QString();
    if (TipRaport == QLatin1String("LaGramada")) {
        // an empty path would open the preview in the middle of a batch
        if (LocatieSalvare.isEmpty())
            throw EroareAplicatie(QStringLiteral("<mesaj intern>\nRaportul generat la gramada nu are precizata locatia "
                                                 "de salvare!"));
        return LocatieSalvare;
    }
    throw EroareAplicatie(QStringLiteral("Nu stiu cum sa gestionez raportul pentru tipul de actiune: \"%1\"").arg(TipRaport));
}

QComboBox *ComboDouasprezeceLuni(QWidget *parinte, const QString &prompt)
{
    auto *c = new QComboBox(parinte);
    c->setObjectName(QStringLiteral("RzComboBox1"));
    c->addItem(prompt);
    for (int luna = 1; luna <= 12; ++luna)
        c->addItem(NumeLunaMajuscula(luna));
    c->setCurrentIndex(0);
    return c;
}

void PopuleazaDelegati(QComboBox *combo, const QString &prompt)
{
    TListaLISTA_DELEGATI &lista = Cache->Configurari->ListaLISTA_DELEGATI;
    PauzaValidare<TListaLISTA_DELEGATI> p(lista);
    // Emptied before filling, so a repeated call does not double the delegates.
    combo->clear();
    combo->addItem(prompt);
    for (const auto &d : lista.Lista())
        combo->addItem(d->NUME + QLatin1Char(' ') + d->PRENUME, d->ID_DELEGAT);
    combo->setCurrentIndex(0);
}

int DelegatAles(const QComboBox *combo)
{
    // The prompt carries no data and would read as 0, and an empty selection has index -1; both
    // are turned into -1 by the index test.
    return combo->currentIndex() > 0 ? combo->currentData().toInt() : -1;
}
