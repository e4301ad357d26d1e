#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QString>
#include <utility>
#include <vector>

namespace UStructuriDate {
struct TDISPOZITIA_PRIMARULUI;
}

// What the single-decision dialogs print, read from the cache.
namespace UDispozitiiSingulare {

// The grant or refusal of one benefit ("SeAcorda").
struct TDateSeAcorda
{
    QString Judet, Localitate, DenumirePrimarie, TipAjutor, NrCerere, DataCerere, NumeTitular, CNP,
        DeLocalitateContribuabil, DataStartAcordare, SumaLunara, AziInLitere, NumePrimar, FunctiePrimar,
        NumeFunctionarExtra, FunctieExtra, NrDecizie, TipActiune;
};
// Raises "aici ai uitat sa implementezi ceva!" for an action other than "ACORDARE" and "NEACORDARE".
TDateSeAcorda DateSeAcorda(const UStructuriDate::TDISPOZITIA_PRIMARULUI &Dispozitie, const QString &tip_dosar_str,
                           const QString &TipActiune);

// A family-support allowance decision with the holder's children.
struct TDateAlocatie
{
    QString DenumirePrimarie, Judet, NumePrimar, LunaStartAlocatie, AnStartAlocatie, Suma, NumeTitular, CNPTitular,
        NrDosar, DataDosar, NrCopii, Nume1, Functie1, Nume2, Functie2, NrDispozitie, DataDispozitie;
    std::vector<std::pair<QString, QString>> Copii;   // name, CNP
};
// The holder and the case file come through the decision's sheet and its DOSARE row.
TDateAlocatie DateAlocatie(const UStructuriDate::TDISPOZITIA_PRIMARULUI &Dispozitie);
// The same for a saved decision; raises when there is no decision of that id.
TDateAlocatie DateAlocatie(int id_dispozitie);

// One decision of a set of modifications.
struct TLinieModificare
{
    QString NR_DECIZIE, NUME_TITULAR, ADRESA_PERSOANA, NR_CERERE;
    TDateTime DATA_CERERE;
    QString CNP;
    TDateTime DATA_START_ACORDARE;
    QString DENUMIRE_TIP_CONTRACT;
    Currency SUMA_LUNARA;
};
struct TAntetModificare
{
    QString Judet, Primaira, Localitate, Functie_primar, NumePrimar, FunctieExtra, NumeFunctieExtra, AziInLitere;
};
TAntetModificare AntetModificare(TDateTime Azi);
// One row per case file, numbered from NrPrimaDecizie in the order given; the amount and the
// application are the case file's latest. Unknown ids are skipped.
std::vector<TLinieModificare> LiniiModificare(const std::vector<int> &id_dosare, int NrPrimaDecizie,
                                              TDateTime DataStart);

} // namespace UDispozitiiSingulare
