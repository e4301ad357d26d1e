#pragma once

#include "core/util/TDateTime.h"

#include <QString>

// What the clerk typed in the application window: the number, the date and, for the energy
// supplement, the supplements asked for with their suppliers.
struct DateCerereFereastra
{
    QString TipDosar;
    QString NrCerere;
    TDateTime DataCerere;
    bool Termic = false, Gaze = false, Solid = false, Electric = false;
    QString et_furnizor, et_cod, et_cnp;
    QString gn_furnizor, gn_cod, gn_cnp, gn_pod;
    QString ee_furnizor, ee_cod, ee_cnp, ee_pod;
};

// The problems that stop the printout, each a line break and " - …"; empty when there is none.
QString ProblemeCerere(const DateCerereFereastra &d);
// The whole message shown for the problems.
QString MesajProblemeCerere(const QString &probleme);
