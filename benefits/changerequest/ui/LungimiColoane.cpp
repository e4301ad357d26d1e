/*
 * Finds the table and column behind a property name in the VELOR_PROPRIETATI_OBIECT list and uses
 * that column's length to bound an edit box.
 */
#include "benefits/changerequest/ui/LungimiColoane.h"

#include "benefits/changerequest/ProprietatiObiect.h"

namespace LungimiColoane {

std::pair<QString, QString> ColoanaProprietatii(const QString &proprietate)
{
    // Indexed by the section number from the property list, so the order is fixed: 0 is PERSOANE,
    // 3 is PERSOANE_D.
    static const QString tabele[] = {QStringLiteral("PERSOANE"),   QStringLiteral("PERSOANE_B"),
                                     QStringLiteral("PERSOANE_C"), QStringLiteral("PERSOANE_D"),
                                     QStringLiteral("PERSOANE_F"), QStringLiteral("PERSOANE_G")};
    struct Loc
    {
        const char *Proprietate;
        int Sectiune;
        const char *Coloana;
    };
    static const Loc locuri[] = {
#define VELOR_LOC_PROPRIETATE(tip, nume, sectiune, coloana, conversie) {#nume, sectiune, #coloana},
        VELOR_PROPRIETATI_OBIECT(VELOR_LOC_PROPRIETATE)
#undef VELOR_LOC_PROPRIETATE
    };
    // A property listed with an empty column is skipped and ends in the empty pair, like an
    // unknown name.
    for (const Loc &l : locuri)
        if (proprietate == QLatin1String(l.Proprietate) && *l.Coloana)
            return {tabele[l.Sectiune], QLatin1String(l.Coloana)};
    return {};
}

void LimiteazaProprietate(QLineEdit *e, const QString &proprietate)
{
    const auto [tabela, coloana] = ColoanaProprietatii(proprietate);
    LimiteazaLa(e, Lungime(tabela, coloana));
}

} // namespace LungimiColoane
