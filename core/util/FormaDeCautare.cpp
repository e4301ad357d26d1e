#include "FormaDeCautare.h"

#include "core/util/Cp1250.h"

QString FormaDeCautare(const QString &s)
{
    // a clerk may type "ștefan", "ştefan" or "ȘTEFAN" for the same name
    static const QString mici = QStringLiteral("ăâîşţ"), mari = QStringLiteral("ĂÂÎŞŢ");
    QString r = cp1250::VirgulaSubInCedila(s);
    for (QChar &c : r) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
        else if (const qsizetype i = mici.indexOf(c); i >= 0)
            c = mari[i];
    }
    return r;
}
