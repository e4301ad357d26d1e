/*
 * Checks a personal code by its length, its digits and a weighted sum modulo 11.
 */
#include "GrupFunctiiValidari.h"

bool GrupFunctiiValidari::ValidareCNP(const QString &CNP)
{
    static constexpr int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    if (CNP.size() != 13)
        return false;
    int cifre[13];
    for (int i = 0; i < 13; ++i) {
        const QChar c = CNP[i];
        if (c < u'0' || c > u'9')
            return false;
        cifre[i] = c.unicode() - u'0';
    }
    if (cifre[0] == 0)
        return false;
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += ponderi[i] * cifre[i];
    int rest = suma % 11;
    // The control digit has one place, so a remainder of 10 is written as 1.
    if (rest == 10)
        rest = 1;
    return cifre[12] == rest;
}
