#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// Every file and folder under the root, as sorted paths relative to it.
QStringList ArboreFisiere(const QString &radacina);

// The files directly in a folder, each name with what it holds ("<necitit>" for one that cannot be read).
QMap<QString, QByteArray> ContinutFisiere(const QString &dosar);

// A folder every account may use, with the subfolders "lock" and "tmp" the embedded engine of another
// account needs beside a database: false when a right could not be set.
bool DosarDeschisTuturor(const QString &dosar);

// Another program of this computer holding a database file open with the embedded engine (isql, as a
// second copy of the program or velor-db would): `Tine` opens it and answers once the file is held;
// the destructor lets it go, as does `Elibereaza`, which says whether isql ended.
class IsqlCareTine
{
public:
    IsqlCareTine() = default;
    ~IsqlCareTine();
    IsqlCareTine(const IsqlCareTine &) = delete;
    IsqlCareTine &operator=(const IsqlCareTine &) = delete;

    // The isql of this machine; "" when none.
    static QString Program();
    // "" once the file is held, otherwise what isql said.
    QString Tine(const QString &fisier, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    bool Elibereaza();

private:
    QProcess m_isql;
};

} // namespace testsupport
