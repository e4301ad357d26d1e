#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"
#include "reports/AntetAnexa.h"

#include <QStringList>
#include <vector>

// The design shared by the monthly annexes: A4 landscape, a title block, the town hall's block,
// column titles on every page, one bordered line per row, totals, signatures and a legend.
namespace macheta {

constexpr double LatimePagina = 277;   // A4 landscape less 10 mm each side

struct Coloana
{
    QString grup;     // a title over consecutive columns of the same group; empty: none
    QString titlu;
    double latime;
    QString text;     // what each row prints: "[fClientDataSet2."Titular_Nume"]" or a fixed text
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct Semnatura
{
    QString functie;   // with its expressions
    QString nume;
    double x;
};

struct Anexa
{
    QString titluDocument;      // the PDF's title
    QStringList stangaSus;      // lines at the top left ("ROMANIA", ...)
    QStringList caseta;         // the framed box at the top right ("Anexa 5", "HG 38/2011")
    bool casetaFaraChenar = false;
    QString titlu;              // "BORDEROU"
    QStringList subtitluri;     // centred under the title
    bool blocPrimarie = true;   // Primaria, Judet, Adresa, CUI, Cod postal, the delegate and the mayor
    bool blocDelegat = true;
    QString tabelRanduri;
    std::vector<Coloana> coloane;
    bool numereColoane = false;   // a line of column numbers under the titles
    std::vector<report::Cell> totaluri;   // a line under the rows, cells placed by the caller
    std::vector<Semnatura> semnaturi;
    QStringList legenda;          // a line starting with '!' is bold
    QString subsol = QStringLiteral("Velor - program pentru asistenta sociala, Pagina [Pagina] din [NrPagini]");
};

report::Page Pagina(const Anexa &a);

// The x of a column's left edge.
double StangaColoanei(const Anexa &a, int index);

// The single signature of the annexes: "<function>," over the name and a dotted line.
Semnatura SemnaturaA3a(double x);

// The twelve header fields of the annexes, and their one row.
void DefinesteDateGenerale(report::DataTable &t);
void ScrieDateGenerale(report::DataTable &t, const DateGenerale &d);
// The row fields of the VMG lists of new and changed payments (Annexes 5 and 14).
void DefinesteRanduriBorderouVMG(report::DataTable &t);

// "[table."field"]"
QString Camp(const QString &tabel, const QString &camp);

} // namespace macheta
