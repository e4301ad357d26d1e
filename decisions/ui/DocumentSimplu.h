#pragma once

#include "platform/report/Layout.h"

#include <vector>

// A plain document of paragraphs under each other, each growing with its text.
namespace documentsimplu {

constexpr double Latime = 180;   // A4 less 15 mm each side

struct Paragraf
{
    QString text;   // expressions over the tables, <b> rendered
    Qt::Alignment align = Qt::AlignJustify;
    bool bold = false;
    double size = 10;
    double spatiuInainte = 1;
};

// The paragraphs printed once for each row of `tabel` (a one-row header table prints them once).
report::DataBand Paragrafe(const QString &tabel, const std::vector<Paragraf> &paragrafe);

report::Page Pagina();

// Fields of a one-row text table, set in the order named.
void UnRand(report::DataTable &t, const std::vector<std::pair<QString, QString>> &campuri);

} // namespace documentsimplu
