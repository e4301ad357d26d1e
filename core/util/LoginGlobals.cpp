/*
 * Holds the login state and gives the computer's name in capitals.
 */
#include "LoginGlobals.h"

#include <QSysInfo>

QString IPServer;
int IdUtilizatorLogat = -1;
QString NumeUtilizatorLogat;

QString NumeCalculatorLocal()
{
    return QSysInfo::machineHostName().toUpper();
}
