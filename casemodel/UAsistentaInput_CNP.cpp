/*
 * Strips a CNP to its digits and checks its length, first digit and weighted control digit.
 */
#include "casemodel/UAsistentaInput_CNP.h"

namespace UAsistentaInput {

QString DoarCifre(const QString &S)
{
    QString r;
    r.reserve(S.size());
    for (QChar c : S)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r.append(c);
    return r;
}

bool EsteCNPValid(const QString &CNP)
{
    const QString s = DoarCifre(CNP);
    if (s.isEmpty())
        return true;
    if (s.size() != 13)
        return false;
    if (!QStringLiteral("1234569").contains(s[0]))
        return false;
    static const int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += (s[i].unicode() - '0') * ponderi[i];
    // Remainder 10 becomes 1: for 5000000000001 the sum is 5 * 2 = 10, so the control digit is 1
    // and it passes.
    int control = suma % 11;
    if (control == 10)
        control = 1;
    return s[12].unicode() - '0' == control;
}

} // namespace UAsistentaInput
