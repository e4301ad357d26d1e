#pragma once

#include "platform/db/DataModule.h"

#include <QString>
#include <QStringList>
#include <memory>

// The program's shared connection: one transaction and fourteen queries that
// every unit reaches through the Global… pointers.
class TDM
{
public:
    // Opens NumeBazaDeDate() (or the local database given at start) and publishes the globals.
    TDM();
    db::DataModule &Modul() { return *m_modul; }

private:
    std::unique_ptr<db::DataModule> m_modul;
};

extern std::unique_ptr<TDM> DM;

// The two parameter lines every connection of the program uses.
QStringList ParametriConexiune();

// A local database file given with --database: it replaces the name built from the IP.
extern QString CaleBazaDeDateLocala;

// The one builder of the database name: the local database given at start, else
// IP + ":" + the program's parent folder + "DB/Velor.FDB", "/" between pieces.
QString NumeBazaDeDate(const QString &IP);
QString NumeBazaDeDate();   // for IPServer
QString CaleaParinteCuSlash(const QString &Cale);
// The same path built with a separator of choice ("\\" for the login window's form).
QString CaleaParinte(const QString &Cale, const QString &separator);
