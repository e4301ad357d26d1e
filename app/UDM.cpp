/*
 * Opens the shared database connection and builds its name from the server and the program's own
 * path. CaleBazaDeDateLocala and IPServer must be set before TDM is constructed.
 */
#include "UDM.h"

#include "core/util/LoginGlobals.h"
#include "core/util/Utilitare.h"

#include <QCoreApplication>

std::unique_ptr<TDM> DM;
QString CaleBazaDeDateLocala;

QStringList ParametriConexiune()
{
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};
}

QString CaleaParinte(const QString &Cale, const QString &separator)
{
    const QStringList bucati = ImparteDupaCaractere(QStringLiteral("\\/"), Cale);
    QString cale;
    // Drops the last two pieces, the executable and its folder: C:/Prog/Bin/app.exe leaves
    // C:/Prog/, to which the DB folder and file name are added.
    for (int i = 0; i + 2 < bucati.size(); ++i)
        cale += bucati[i] + separator;
    return cale + QStringLiteral("DB") + separator + QStringLiteral("Velor.FDB");
}

QString CaleaParinteCuSlash(const QString &Cale)
{
    return CaleaParinte(Cale, QStringLiteral("/"));
}

QString NumeBazaDeDate(const QString &IP)
{
    if (!CaleBazaDeDateLocala.isEmpty())
        return CaleBazaDeDateLocala;
    // "/" reaches the file on a Windows server as well as on any other
    return IP + u':' + CaleaParinteCuSlash(QCoreApplication::applicationFilePath());
}

QString NumeBazaDeDate()
{
    return NumeBazaDeDate(IPServer);
}

TDM::TDM() : m_modul(std::make_unique<db::DataModule>(NumeBazaDeDate(), ParametriConexiune())) {}
