#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace files {

enum class TipCelula { Gol, Text, Numar, Data, Logic, Eroare };

// One cell as a spreadsheet program would show it to a program asking for its text:
// numbers in their shortest decimal form with '.', dates as dd.MM.yyyy (with
// " hh:mm:ss" when they carry a time of day), times alone as hh:mm:ss.
struct Celula
{
    TipCelula Tip = TipCelula::Gol;
    QString Text;
    double Valoare = 0;   // the number; for Data the days since 30.12.1899, as TDateTime counts them

    bool EsteGoala() const { return Tip == TipCelula::Gol; }
};

// The used part of a worksheet from A1. Rows and columns count from 1, as the
// spreadsheet numbers them; a cell outside the used part is empty.
class Foaie
{
public:
    QString Nume;

    int NrRanduri() const { return int(m_randuri.size()); }
    int NrColoane() const { return m_nrColoane; }
    const Celula &CelulaLa(int rand, int coloana) const;
    QString Text(int rand, int coloana) const { return CelulaLa(rand, coloana).Text; }
    // texts of columns 1..NrColoane
    QStringList Rand(int rand) const;

    // The header row (row 1): one name per column; an empty header cell is named
    // "F" and its column number, as database drivers name such columns.
    QStringList NumeColoane() const;
    // column of a header name (exact, case included), 0 when there is none
    int ColoanaDupaNume(const QString &nume) const;

    void Seteaza(int rand, int coloana, const Celula &celula);

private:
    QList<QList<Celula>> m_randuri;
    int m_nrColoane = 0;
};

// Text of a serial day count (day 0 = 30.12.1899), as Celula::Text gives dates.
QString TextDinSerial(double serial);
// Shortest decimal text of a number, never with an exponent.
QString TextDinNumar(double numar);

// A worksheet of an .xlsx (Office Open XML) or .xls (BIFF) workbook, told apart by
// content, not by extension: the first one, or the one named `numeFoaie` (compared
// without regard to case, as spreadsheet programs compare sheet names); a workbook
// without that sheet gives an error naming it. Throws files::Error with a text for the clerk.
Foaie CitesteFoaie(const QString &cale, const QString &numeFoaie = {});
Foaie CitesteFoaieXlsx(const QString &cale, const QString &numeFoaie = {});
Foaie CitesteFoaieXls(const QString &cale, const QString &numeFoaie = {});
// The sheet names in the workbook's order, without reading any sheet; checks that the
// file is a workbook the readers can open.
QStringList NumeFoi(const QString &cale);
QStringList NumeFoiXlsx(const QString &cale);
QStringList NumeFoiXls(const QString &cale);

// Cells read as typed values, the way the imports convert them. The error names the
// sheet row and the column's header, so the clerk can find the cell.
//   text: a text as it stands, a number as its decimal text, a date as dd.MM.yyyy;
//   integer: a number rounded to the nearest whole number, halves to the even one;
//            a text must hold a whole number (blanks around it allowed).
// An empty cell, or one holding an error value, cannot be converted.
QString TextCelula(const Foaie &foaie, int rand, int coloana);
// The text of a cell that may be left blank, as a spreadsheet program saves an unfilled
// cell: blank gives the empty text; an error value is still refused.
QString TextCelulaOptionala(const Foaie &foaie, int rand, int coloana);
int IntregCelula(const Foaie &foaie, int rand, int coloana);
// The number rounded half to even; false when it does not fit an int.
bool RotunjesteLaIntreg(double numar, int &rezultat);

} // namespace files
