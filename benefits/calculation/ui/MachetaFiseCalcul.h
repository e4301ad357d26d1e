#pragma once

#include "platform/report/Layout.h"

#include <QString>
#include <vector>

// The printed calculation sheets over the one-row table fDateRaport.
namespace MachetaFiseCalcul {

// The VMG sheet; the second signature is left out when NumeSemnatura2 is blank after trimming.
report::Page FisaVMG();

// A numbered line of an informative sheet: its label and the field that follows it; an empty
// label prints the field alone.
struct Linie
{
    QString Eticheta;
    QString Camp;
};

// The informative sheets (allowance, heating, energy): the title's second line, the numbered
// lines and the closing note.
report::Page FisaInformativa(const QString &Titlu2, const std::vector<Linie> &Linii, const QString &Nota);

} // namespace MachetaFiseCalcul
