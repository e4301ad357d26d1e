/*
 * Keeps the lines of the closing note in memory, grouped under the key of the fill that set them,
 * until they are shown and cleared.
 */
#include "Migrari.h"
#include "NotaMigrari.h"

#include "core/util/ServiciuMesaje.h"

#include <QMap>

namespace schema {

namespace {
QMap<QString, QStringList> &nota()
{
    static QMap<QString, QStringList> n;
    return n;
}
} // namespace

void SeteazaNota(const QString &cheie, const QStringList &linii)
{
    if (linii.isEmpty())
        nota().remove(cheie);
    else
        nota()[cheie] = linii;
}

QStringList NotaMigrari()
{
    QStringList out;
    // QMap iterates by key, so lines under "CompleteazaNulurile" precede those under
    // "CompleteazaNulurileFcHash", whichever fill ran first.
    for (const QStringList &linii : nota())
        out << linii;
    return out;
}

void GolesteNotaMigrari()
{
    nota().clear();
}

void AfiseazaNotaMigrari()
{
    const QStringList linii = NotaMigrari();
    // Cleared before the message appears, so a failure there cannot bring the same lines back.
    GolesteNotaMigrari();
    if (!linii.isEmpty())
        AfiseazaNotaMigrari(linii);
}

void AfiseazaNotaMigrari(const QStringList &linii)
{
    ShowMessage(QStringLiteral("Actualizarea bazei de date a lasat necompletate valorile de mai jos; "
                               "completati-le din program:\r\n") + linii.join(QStringLiteral("\r\n")));
}

} // namespace schema
