#pragma once

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace pasitest {

// A new database from the shipped base file, brought by the real steps to `versiune`
// (built once per version and process, then copied for every test).
class BazaLaVersiune
{
public:
    explicit BazaLaVersiune(int versiune);
    ~BazaLaVersiune();

    db::Database &Db() { return *m_db; }
    const QString &Path() const { return m_path; }

    // Runs the real steps from the stored version up to `versiune`.
    void Urca(int versiune);

    void Exec(const QString &sql);
    // The first column of every row, as text ("<null>" for NULL).
    QStringList Coloana(const QString &sql);
    QString Text(const QString &sql);
    int Int(const QString &sql);
    // Every column of every row, joined with '|'.
    QStringList Randuri(const QString &sql);

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<db::Database> m_db;
};

} // namespace pasitest
