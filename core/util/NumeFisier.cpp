/*
 * Judges and replaces characters in file names by one shared rule.
 */
#include "core/util/NumeFisier.h"

bool CaracterInterzisInNumeFisier(QChar c)
{
    return c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
}

QString ParteNumeFisier(const QString &text)
{
    QString r = text;
    // Pairs are taken from the left, so "..." becomes "_.".
    r.replace(QLatin1String(".."), QLatin1String("_"));
    for (QChar &c : r)
        if (CaracterInterzisInNumeFisier(c))
            c = QLatin1Char('_');
    return r;
}
