/*
 * Folds Romanian comma-below letters and finds the first UTF-16 unit that WIN1250 cannot hold,
 * using the cp1250 helpers.
 */
#include "Win1250.h"

#include "core/util/Cp1250.h"

namespace db {

QString MapRomanianCommaBelow(const QString &text)
{
    return cp1250::VirgulaSubInCedila(text);
}

int FirstCharOutsideWin1250(const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        if (!cp1250::AreOctet(text.at(i).unicode()))
            return i;
    return -1;
}

} // namespace db
