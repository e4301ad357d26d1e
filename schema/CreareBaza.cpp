#include "CreareBaza.h"

#include "platform/db/Error.h"
#include "schema/BazaInitiala.h"

#include <QFile>

namespace schema {

bool EstePeServer(const QString &numeBaza)
{
    static const char *const protocoale[] = {"inet://", "inet4://", "inet6://", "wnet://", "xnet://"};
    for (const char *p : protocoale)
        if (numeBaza.startsWith(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    if (numeBaza.startsWith(QLatin1String("\\\\")))
        return true;
    const qsizetype doua = numeBaza.indexOf(u':');
    if (doua < 0)
        return false;
    const QString nod = numeBaza.left(doua);
    // "C:\…" is a drive; "/a:b" and ".\a:b" are paths holding a colon
    return nod.size() > 1 && !nod.startsWith(u'/') && !nod.startsWith(u'.') && !nod.contains(u'\\');
}

QString MesajCreareNumaiLocala(const QString &numeBaza)
{
    return QStringLiteral("velor-db create nu face baze de date prin server (%1): rulati comanda pe calculatorul "
                          "serverului, cu calea locala a fisierului (de exemplu velor-db create "
                          "/srv/Asistenta/DB/Velor.FDB sau velor-db create C:\\Asistenta\\DB\\Velor.FDB), apoi dati "
                          "fisierul in proprietatea utilizatorului cu care ruleaza serverul. Nu s-a creat nimic.")
        .arg(numeBaza);
}

void CreeazaBazaInitialaIntreaga(const QString &path)
{
    // the server cannot rename the unfinished file into place, and a creation cut there
    // would leave a half-made base that no upgrade finishes
    if (EstePeServer(path))
        throw db::Error(MesajCreareNumaiLocala(path));
    const QString temporar = path + QStringLiteral(".incomplet");
    // what a creation cut off left behind
    if (QFile::exists(temporar) && !QFile::remove(temporar))
        throw db::Error(QStringLiteral("Nu pot sterge fisierul ramas de la o creare intrerupta: ") + temporar);
    try {
        CreeazaBazaInitiala(temporar);
    } catch (...) {
        QFile::remove(temporar);
        throw;
    }
    if (!QFile::rename(temporar, path)) {
        QFile::remove(temporar);
        // another start created it meanwhile
        if (!QFile::exists(path))
            throw db::Error(QStringLiteral("Nu pot muta baza de date noua in locul ei: ") + path);
    }
}

} // namespace schema
