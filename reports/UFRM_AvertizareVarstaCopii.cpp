/*
 * Finds the children who reach a given age inside a period and lists them beside their holder. One
 * pass over the cached children keeps those whose birthday falls in the period, grouped by holder
 * id; a second pass over the persons turns each group into report rows. The order of the rows
 * therefore comes from the persons' list, and a child whose holder is not in it gives no row.
 */
#include "UFRM_AvertizareVarstaCopii.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"

#include <QMultiHash>

using namespace UStructuriDate;

namespace UFRM_AvertizareVarstaCopii {

// Items 3 to 5 step by calendar months, not by fixed days: from 10 March, item 2 ends on 24 March
// and item 3 on 10 April.
TDateTime SfarsitPerioada(TDateTime azi, int item)
{
    switch (item) {
    case 1: return GrupConversiiData::IncDataCuZile(azi, 7);
    case 2: return GrupConversiiData::IncDataCuZile(azi, 14);
    case 3: return GrupConversiiData::IncDataCuLuni(azi, 1);
    case 4: return GrupConversiiData::IncDataCuLuni(azi, 3);
    case 5: return GrupConversiiData::IncDataCuLuni(azi, 6);
    default: return TDateTime();
    }
}

void TListaLiniiRaport::PopuleazaLista(TDateTime D1, TDateTime D2, int varsta, bool ValidezSi16AniFaraSaMeargaLaScoala)
{
    Lista.clear();
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaCOPIII_SOLICITANTULUI &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p1(copii);
    PauzaValidare<TListaPERSOANE> p2(persoane);
    const QDate de = D1.ToDate(), pana = D2.ToDate();

    // Holds plain pointers into the children's list, so that list must not be reloaded before the
    // second loop has finished.
    QMultiHash<int, const TCOPIII_SOLICITANTULUI *> aniversari;   // by holder
    for (const auto &c : copii.Lista()) {
        if (c->DATA_NASTERII.IsZero())
            continue;
        if (ValidezSi16AniFaraSaMeargaLaScoala && c->FRECVENTEAZA_SCOALA == 1)
            continue;
        // For a child born on 29 February, addYears gives 28 February when the target year is not
        // a leap year: born 29.02.2008, the age of 14 falls on 28.02.2022.
        const QDate ziua = c->DATA_NASTERII.ToDate().addYears(varsta);
        if (ziua >= de && ziua <= pana)
            aniversari.insert(c->ID_PERSOANA, c.get());
    }
    if (aniversari.isEmpty())
        return;
    for (const auto &p : persoane.Lista()) {
        QList<const TCOPIII_SOLICITANTULUI *> ai = aniversari.values(p->ID_PERSOANA);
        for (auto it = ai.crbegin(); it != ai.crend(); ++it) {   // a multi-hash gives the newest first
            const TCOPIII_SOLICITANTULUI &c = **it;
            auto l = std::make_unique<TLinieRaport>();
            l->id_persoana = p->ID_PERSOANA;
            l->titular_nume_si_prenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
            l->titular_cnp = p->CNP;
            l->copil_nume_si_prenume = c.NUME + QLatin1Char(' ') + c.PRENUME;
            l->copil_cnp = c.CNP;
            l->copil_data_nasterii = c.DATA_NASTERII.DatePart();
            l->copil_data_implinirii_varstei = TDateTime::FromDate(c.DATA_NASTERII.ToDate().addYears(varsta));
            Add(std::move(l));
        }
    }
}

} // namespace UFRM_AvertizareVarstaCopii
