#pragma once

#include "platform/report/Layout.h"

#include <vector>

// The six pages of the kindergarten-supplement application and the rules that tick its boxes.
namespace machetasuplimentprescolari {

std::vector<report::Page> Raport2();

// The applicant's citizenship, schooling and profession, and the partner's citizenship, as the
// form shows them from the header row.
bool RomanaBifata(const report::EvalContext &c);
bool AlteTariBifata(const report::EvalContext &c);
QString TaraSolicitant(const report::EvalContext &c);
bool ScoalaBifata(const report::EvalContext &c, int cod);
bool ProfesieBifata(const report::EvalContext &c, int cod);
QString ProfesieAltele(const report::EvalContext &c);
// 1 "Romana", 2 "UE", 3 "Non-UE"; 0 none.
int CetateniePartener(const report::EvalContext &c);
QString TaraPartener(const report::EvalContext &c);
// The running number of a child row within its section (C: at kindergarten, D: the others).
int NumarInSectiune(const report::EvalContext &c);

} // namespace machetasuplimentprescolari
