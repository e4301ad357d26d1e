#pragma once

#include "Currency.h"
#include "TGrupaFunctiiUtile.h"

#include <QString>

class GrupConversiiNumerice : public TGrupaFunctiiUtile
{
public:
    // "." between thousands, "," and NrZecimaleDupaVirgula (1 to 4; 0 or less: none) decimals cut, not rounded.
    static QString CurrToStr(Currency valoare, int NrZecimaleDupaVirgula);

    // The digits of str read left to right, everything else skipped ("Nr. 12/3" gives 123); blank gives 0.
    static int IntSemnificativDinStr(const QString &str);

    // An amount typed with "." or ",": when both occur the last one is the decimal mark and the
    // others group thousands. Raises "Numarul de zecimale depaseste 4 digiti!!!" beyond four decimals
    // and EConvertError on anything else that is not a number.
    static Currency StrToCurr_IndiferentDeRegionalSetings(const QString &Val);
};

// Sign, grouped integer part, "," and the first NrZecimale digits of the fraction taken to six places.
void CurrToStrRo(int NrZecimale, QString &Rezultat, Currency Valoare);
