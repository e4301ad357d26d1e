/*
 * Gives the running program's folder and the computer's name as plain strings.
 */
#include "GrupFunctiiAplicatie.h"

#include "LoginGlobals.h"

#include <QCoreApplication>
#include <QDir>

QString GrupFunctiiAplicatie::GetCurentApplicationFolderExeLocation()
{
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // The length test keeps a lone "/" whole.
    while (folder.size() > 1 && folder.endsWith(QDir::separator()))
        folder.chop(1);
    return folder;
}

QString GrupFunctiiAplicatie::GetNumeCalculator()
{
    return NumeCalculatorLocal();
}
