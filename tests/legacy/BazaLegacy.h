/*
 * Gives the legacy tests a prepared database, a station for user 'ana' and an open transaction,
 * with short helpers that read and write through the shared query GlobalQ. The helpers that run
 * SQL all go through text or exec, which close the query before giving it new SQL. A result set a
 * test still has open on Q() is therefore lost at the next helper call.
 */
#pragma once

#include "tests/datamodel/BazaTest.h"

#include "legacy/UAsistentaInput_SectiuniA.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace testlegacy {

// A copy of the template database; every test works inside one transaction it rolls back.
class BazaLegacy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        GlobalTR->StartTransaction();
    }
    void TearDown() override
    {
        // A test may have ended the transaction itself, so the rollback runs only while one is
        // active.
        if (GlobalTR->Active())
            GlobalTR->Rollback();
    }

    db::Query &Q() { return *GlobalQ; }
    int64_t statements() { return GlobalQ->Db().StatementCount(); }

    // The first column of the first row; "<NULL>" for NULL.
    QString text(const QString &sql)
    {
        Q().Close();
        Q().SetSQL(sql);
        Q().Open();
        const QString v = Q().Fields(0).IsNull() ? QStringLiteral("<NULL>") : Q().Fields(0).AsString();
        Q().Close();
        return v;
    }
    // Text that is no number gives 0, so a NULL result, read as "<NULL>", looks the same as a
    // stored 0.
    int64_t numar(const QString &sql) { return text(sql).toLongLong(); }
    // the person's row of `tabela`, its columns joined by '|'
    QString rand(const QString &tabela, const QString &coloane, int id)
    {
        QStringList c = coloane.split(QLatin1Char(','));
        // One NULL would turn the whole || chain into NULL, hence the COALESCE on each column. The
        // split is at commas, so `coloane` takes plain column names, not calls with several
        // arguments.
        for (auto &x : c)
            x = QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(40)), '<NULL>')").arg(x.trimmed());
        return text(QStringLiteral("SELECT %1 FROM %2 WHERE ID_PERSOANA = %3")
                        .arg(c.join(QStringLiteral(" || '|' || ")), tabela)
                        .arg(id));
    }
    void exec(const QString &sql)
    {
        Q().Close();
        Q().SetSQL(sql);
        Q().ExecSQL();
    }
    void actualizeaza(const QString &tabela, const QString &set, int id)
    {
        exec(QStringLiteral("UPDATE %1 SET %2, UTILIZATOR = 'ana', CALCULATOR = 'pc' WHERE ID_PERSOANA = %3")
                 .arg(tabela, set)
                 .arg(id));
    }
    int64_t randuri(const QString &tabela, int id)
    {
        return numar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_PERSOANA = %2").arg(tabela).arg(id));
    }
    int64_t generator(const char *nume)
    {
        // A step of 0 reads the generator without advancing it. Firebird does not roll generators
        // back, so tests compare with an earlier reading, not with a fixed number.
        return numar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QString::fromLatin1(nume)));
    }

    // A person as a new form saves it through A1.
    int persoanaNoua(const QString &nume = QStringLiteral("Pop"))
    {
        UAsistentaInput::TA1 a1;
        a1.InitializareFisaNoua();
        a1.Nume = nume;
        return a1.Salveaza(0, Q());
    }

    // "section/short explanation" of every position
    static QStringList explicatii(const UAsistentaInput::TListaPozitiiIncomplete &L)
    {
        QStringList s;
        for (int i = 0; i < L.Count(); ++i)
            s << L.GetItem(i)->Sectiune + QLatin1Char('/') + L.GetItem(i)->Explicatie;
        return s;
    }

    // Declared before the station so that it is destroyed after it.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

} // namespace testlegacy
