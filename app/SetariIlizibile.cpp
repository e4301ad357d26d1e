/*
 * Checks the program's two per-user settings stores at start and renames a file that cannot be
 * read, collecting one message for the clerk.
 */
#include "SetariIlizibile.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

namespace {

// The stores of the login and of the registry-office link.
const char *const kAplicatii[] = {"Velor", "DLL_Integrare"};

} // namespace

QString PuneDeoparteSetarileIlizibile()
{
    QString mesaj;
    for (const char *aplicatie : kAplicatii) {
        QString fisier;
        {
            // The inner block destroys the settings object before the rename, so it no longer
            // works on the file being moved. Any status other than NoError counts as unreadable, a
            // refused access included.
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexo"), QLatin1String(aplicatie));
            if (s.status() == QSettings::NoError)
                continue;
            fisier = s.fileName();
        }
        // the Windows registry has no file to move; its errors reach the clerk as they are
        if (!QFile::exists(fisier))
            continue;
        // The time goes down to the second, which keeps earlier set-aside copies apart;
        // QFile::rename does not overwrite an existing file but returns false, which leads to the
        // second message.
        const QString deoparte =
            fisier + QStringLiteral(".deteriorat-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!mesaj.isEmpty())
            mesaj += QStringLiteral("\r\n\r\n");
        if (QFile::rename(fisier, deoparte))
            mesaj += QStringLiteral("Fisierul cu setarile programului (") + fisier
                     + QStringLiteral(") este deteriorat si nu poate fi citit.\r\nProgramul porneste cu setarile implicite; "
                                      "fisierul deteriorat a fost pastrat ca ") + deoparte + u'.';
        else
            mesaj += QStringLiteral("Fisierul cu setarile programului (") + fisier
                     + QStringLiteral(") este deteriorat si nu poate fi citit, iar programul nu il poate muta deoparte.");
    }
    return mesaj;
}
