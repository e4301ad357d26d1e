#pragma once

#include "Currency.h"
#include "TDateTime.h"

#include <QString>

// Romanian date and money texts of printed documents and reports.

extern const char *const NumeLuniRo[12];          // "ianuarie" … "decembrie"
extern const char *const NumeLuniScurteWinUtil[12]; // "ian" … "sep" … "noi" … "dec"
extern const char *const NumeZileRo[7];           // by weekday number 1 Sunday … 7 Saturday

// 1 Sunday … 7 Saturday
int ZiDinSaptamana(TDateTime d);

QString DateToRoText(TDateTime d);                 // 5 iulie 2004
QString DateToRoText2(TDateTime d);                // 5 iulie
QString DateToRoText3(TDateTime d);                // iulie 2004
QString DateToRoText4(TDateTime d);                // 05 iul 2004
QString DateToRoText5(TDateTime d);                // 5 (Luni)
QString DateToRoText6(TDateTime d);                // 5 iulie (Luni)
QString DateToRoText7(TDateTime d);                // 5.07.2004
QString DateToRoTextScurt(TDateTime d);            // 05/07
QString DateToRoTextScurtCuAn(TDateTime d);        // 05/07/04
QString DateToRoTextScurtCuAnPlusOra(TDateTime d); // 05/07/04 22:30:20
QString NumeZiDinSaptamana(TDateTime d);           // Luni

// "." between thousands, "," and the first NrZecimale of the four decimals, cut; "-" in front when negative.
void CurrencyToRoStrFaraSpatiu(int NrZecimale, QString &Rezultat, Currency Valoare);
QString CurrencyToRoStrFaraSpatiu(int NrZecimale, Currency Valoare);

void CompleteazaLaStanga(const QString &Text, int Lungime, QChar Caracter, QString &Rezultat);
QString CompleteazaLaStanga(const QString &Text, int Lungime, QChar Caracter);

inline int MaiMare(int a, int b) { return a > b ? a : b; }
inline int MaiMic(int a, int b) { return a < b ? a : b; }

// Digits of a non-negative whole number grouped by "." in threes from the right.
QString GrupeazaMii(int64_t valoare);
