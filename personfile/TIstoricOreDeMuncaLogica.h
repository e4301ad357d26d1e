#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <QDate>
#include <QString>
#include <vector>

namespace UStructuriDate {
class TCache;
}

// What the hours history shows, computed from the cache; the window only lays it out.

// One hours record of the holder.
struct TLinieTabel
{
    int id_istoric_ore_muncite = -1;
    TDateTime Data;
    QString DataString;
    int NrOre = 0;
    int id_activitate_prestata = -1;
    QString DenumireActivitatePrestata;
};

// One line of the totals table.
struct TLinieVTInfo
{
    QString Denumire;
    Currency NrOre;
};

// The month's name as the window writes it, 1 to 12.
QString NumeLunaIstoric(int luna);

// The name of a case type in the totals; raises for a type the totals do not know.
QString DenumireTipDosarOre(int TIP_DOSAR);

// The holder's working person, "NUME PRENUME(ROL)" of the last matching row; `textAnterior` when none
// is found. Raises for a status outside the three known ones.
QString StabilestePersoanaCareMunceste(UStructuriDate::TCache &cache, int id_persoana, const QString &textAnterior);

// The holder's hours dated within `azi`'s month, first and last day included, in the cached order.
std::vector<TLinieTabel> LiniiLunaCurenta(UStructuriDate::TCache &cache, int id_persoana, QDate azi);

// The totals: one line per case file of the holder whose latest sheet asks for hours, then the total
// owed, the hours registered in `lunaCurenta` and what remains.
std::vector<TLinieVTInfo> LiniiVTInfo(UStructuriDate::TCache &cache, int id_persoana,
                                      const std::vector<TLinieTabel> &lunaCurenta);

// Hours with two decimals and a decimal comma.
QString TextOre(Currency ore);
