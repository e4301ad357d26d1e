#pragma once

#include "platform/report/Layout.h"

#include <QString>
#include <functional>

// The pieces the printed applications are drawn from: character boxes, tick boxes, fixed
// texts and fields, each laid at a position (millimetres) inside a band.
namespace blocuriformular {

using Conditie = std::function<bool(const report::EvalContext &)>;

constexpr double LatimeCasuta = 4.6;
constexpr double InaltimeRand = 5.5;

// The text of a field of a bound table (the band's row for its own table).
QString Camp(const report::EvalContext &c, const QString &tabel, const QString &camp);
bool Bifat(const report::EvalContext &c, const QString &tabel, const QString &camp);
Conditie CampBifat(const QString &tabel, const QString &camp);
// A report variable set to true.
Conditie VariabilaBifata(const QString &nume);

// The cell's size lowered, in quarter points down to 4, until `text` fits it whole: a label longer than its
// cell prints smaller rather than cut.
report::Cell &Incape(report::Cell &c, const QString &text);
// Fixed text; never read as an expression.
report::Cell &Text(report::Band &b, double x, double y, double w, const QString &text, double marime = 8);
// A label followed by the value of a field.
void Eticheta(report::Band &b, double x, double y, double w, const QString &eticheta, const QString &tabel,
              const QString &camp, double latimeValoare);
// A row of n character boxes showing report variables prefix1 … prefixn; returns the x after the last.
double Casute(report::Band &b, double x, double y, const QString &prefix, int n);
// A row of n boxes showing the characters of a field of the band's row.
double CasuteCamp(report::Band &b, double x, double y, const QString &tabel, const QString &camp, int n);
// A labelled row of boxes: the label above the boxes.
void RandCasute(report::Band &b, double x, double y, const QString &eticheta, const QString &prefix, int n);
// A tick box and its label; returns the x after the label.
double Bifa(report::Band &b, double x, double y, const QString &eticheta, Conditie bifat, double latime = 40);

// A design page whose content is one fixed band, optionally shown only when `vizibila` holds.
report::Page PaginaFixa(report::Band continut, Conditie vizibila = {});
// The form's heading line of each page: institution and page title.
report::Band Titlu(const QString &titlu, double inaltime);

} // namespace blocuriformular
