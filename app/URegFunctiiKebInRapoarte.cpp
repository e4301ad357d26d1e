/*
 * Makes the program's Romanian date and money formatting callable from report expressions. Two
 * constant tables describe the functions, and registration wraps each entry in a callback that
 * takes the report's generic value, converts it and passes it to the formatting routine. Both
 * groups are registered under one category name, which is also the handle by which they are all
 * removed again.
 */
#include "URegFunctiiKebInRapoarte.h"

#include "core/util/WinUtil.h"
#include "platform/report/Functions.h"

namespace {

// Registration and removal must use the same text, since UnregisterCategory finds the functions by
// it alone.
const QString kCategorie = QStringLiteral("KEB");

using RutinaData = QString (*)(TDateTime);

// One date function as the reports see it. A new function with the same signature as RutinaData
// needs only a new row in the table.
struct FunctieData
{
    const char *nume;
    // The declaration names a single parameter, in step with the count of 1 given at registration.
    const char *declaratie;
    const char *ajutor;
    RutinaData rutina;
};

// In the order of registration; DateToRoTextScurt is there twice, as it always was.
const FunctieData kFunctiiData[] = {
    {"DateToRoTextScurt", "function DateToRoTextScurt(D: TDateTime): string;",
     "Apeleaza WinUtil.DateToRoTextScurt(). Arata asa: ZZ/LL", DateToRoTextScurt},
    {"DateToRoScurt", "function DateToRoScurt(D: TDateTime): string;",
     "Apeleaza WinUtil.DateToRoTextScurt(). Arata asa: ZZ/LL", DateToRoTextScurt},
    {"DateToRoText", "function DateToRoText(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoText(). Arata asa: // 28 iulie 2004", DateToRoText},
    {"DateToRoText2", "function DateToRoText2(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoText2(). Arata asa: // 28 iulie", DateToRoText2},
    {"DateToRoText3", "function DateToRoText3(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoText3(). Arata asa: // iulie 2004", DateToRoText3},
    {"DateToRoText4", "function DateToRoText4(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoText4(). Arata asa: // 28 iul 2004", DateToRoText4},
    {"DateToRoText5", "function DateToRoText5(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoText5(). Arata asa: // 28 (miercuri)", DateToRoText5},
    {"DateToRoText6", "function DateToRoText6(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoText6(). Arata asa: // 28 iulie (miercuri)", DateToRoText6},
    {"DateToRoText7", "function DateToRoText7(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoText7(). Arata asa: // 28.07.2004", DateToRoText7},
    {"NumeZiDinSaptamana", "function NumeZiDinSaptamana(D:TDateTime):string;",
     "Apeleaza WinUtil.NumeZiDinSaptamana(). Arata asa: // mierucri", NumeZiDinSaptamana},
    {"DateToRoTextScurt", "function DateToRoTextScurt(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoTextScurt(). Arata asa: // 28/07", DateToRoTextScurt},
    {"DateToRoTextScurtCuAn", "function DateToRoTextScurtCuAn(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoTextScurtCuAn(). Arata asa: // 28/07/04", DateToRoTextScurtCuAn},
    {"DateToRoTextScurtCuAnPlusOra", "function DateToRoTextScurtCuAnPlusOra(D:TDateTime):string;",
     "Apeleaza WinUtil.DateToRoTextScurtCuAnPlusOra(). Arata asa: // 28/07/04 22:30:20",
     DateToRoTextScurtCuAnPlusOra},
};

// One money function. There is no routine pointer here: the three entries call the same formatter
// and differ in the number of decimals.
struct FunctieSuma
{
    const char *nume;
    const char *declaratie;
    const char *ajutor;
    // Handed to the formatter as its first argument: 2 is meant for texts like 1.234,56 and 0 for
    // 1.234.
    int zecimale;
};

const FunctieSuma kFunctiiSuma[] = {
    {"CurrencyToRoStr", "function CurrencyToRoStr(C:Variant):string;",
     "Apeleaza WinUtil.CurrencyToRoStrFaraSpatiu(). Rezultatul arata asa: 1.234,56", 2},
    {"CurrencyToRoStrCu4Zecimale", "function CurrencyToRoStrCu4Zecimale(C:Variant):string;",
     "Apeleaza WinUtil.CurrencyToRoStrFaraSpatiu(). Rezultatul arata asa: 1.234,5678", 4},
    {"CurrencyToRoStrFaraZecimale", "function CurrencyToRoStrFaraZecimale(C:Variant):string;",
     "Apeleaza WinUtil.CurrencyToRoStrFaraSpatiu(). Rezultatul arata asa: 1.234", 0},
};

} // namespace

// Walks the date table first and the money table second, so the order of the rows is the order of
// registration.
void InregistreazaFunctiiKeb()
{
    for (const FunctieData &f : kFunctiiData) {
        // The callback runs long after this loop has ended, so it captures its own copy of the
        // pointer.
        const RutinaData rutina = f.rutina;
        report::Functions().Register({kCategorie, QString::fromLatin1(f.nume), QString::fromLatin1(f.declaratie),
                                      QString::fromLatin1(f.ajutor), 1,
                                      [rutina](const std::vector<report::Value> &a) -> report::Value {
                                          // an empty date field prints nothing instead of stopping the print
                                          if (a[0].IsNull())
                                              return QString();
                                          // The conversion to a date comes after the null test, so
                                          // a null value never reaches ToDateTime or the routine.
                                          return rutina(a[0].ToDateTime());
                                      }});
    }
    for (const FunctieSuma &f : kFunctiiSuma) {
        // Copied for the same reason as the routine above: the callback outlives the loop.
        const int zecimale = f.zecimale;
        report::Functions().Register({kCategorie, QString::fromLatin1(f.nume), QString::fromLatin1(f.declaratie),
                                      QString::fromLatin1(f.ajutor), 1,
                                      [zecimale](const std::vector<report::Value> &a) -> report::Value {
                                          // An empty amount gives an empty text, not a zero, so
                                          // the report can tell a missing value from 0.
                                          if (a[0].IsNull())
                                              return QString();
                                          return CurrencyToRoStrFaraSpatiu(zecimale, a[0].ToCurrency());
                                      }});
    }
}

void ScoateFunctiiKeb()
{
    report::Functions().UnregisterCategory(kCategorie);
}
