#pragma once

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/TempDatabase.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <functional>

// An empty database that a test fills with the few tables a migration works on,
// and runs the migration in one transaction the way a step does.
class BazaMica : public ::testing::Test
{
protected:
    void SetUp() override { tmp.CreateEmpty(); }

    void Exec(const QString &sql) { testsupport::ExecCommitted(tmp.Db(), sql); }
    void Exec(const QStringList &sqls)
    {
        for (const QString &s : sqls)
            Exec(s);
    }

    // The first column of every row, as text ("<null>" for NULL).
    QStringList Coloana(const QString &sql)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        QStringList out;
        for (q.Open(); !q.Eof(); q.Next())
            out << (q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString());
        tr.Commit();
        return out;
    }

    QString Valoare(const QString &sql)
    {
        const QStringList v = Coloana(sql);
        return v.isEmpty() ? QStringLiteral("<none>") : v.first();
    }

    // Runs `f` in a started transaction and commits, as a one-transaction step does.
    void InTranzactie(const std::function<void(db::Transaction &, db::Query &)> &f)
    {
        db::Transaction tr(tmp.Db());
        db::Query q(tmp.Db(), tr);
        tr.StartTransaction();
        try {
            f(tr, q);
            tr.Commit();
        } catch (...) {
            if (tr.Active())
                tr.Rollback();
            throw;
        }
    }

    testsupport::TempDatabase tmp;
};
