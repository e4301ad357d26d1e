#pragma once

#include <QString>

namespace report {
class Report;
}

// Spreads a text over the character boxes prefix1, prefix2 … of a form: the first NrCasute are
// emptied, then box i gets character i. The boxes hold the character itself, never an
// expression, so an apostrophe or a bracket prints as typed.
void CompleteazaCasuteCaractere(const QString &text, const QString &prefix, report::Report &Raport, int NrCasute);

// The text of box prefix+n, empty when the box was never filled.
QString TextCasuta(const report::Report &Raport, const QString &nume);
