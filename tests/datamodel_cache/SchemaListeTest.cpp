// Every cached table's declared columns against the schema the upgrade chain builds.
#include "tests/datamodel/BazaTest.h"

#include "datamodel/TCache.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace UStructuriDate;

// A column as Firebird's system tables describe it, with flags already merged from the column and
// its domain.
struct ColoanaSchema
{
    int Tip = 0;
    // Zero for whole numbers and negative for decimals: NUMERIC(15,2) is stored with scale -2.
    int Scala = 0;
    bool NotNull = false;
    bool AreImplicit = false;
};

class Schema
{
public:
    explicit Schema(testdate::Statie &s) : m_s(s) {}

    // Maps column names to their properties. A table that does not exist raises no error here: the
    // query finds no rows and the map comes back empty, which the test reports as a missing table.
    std::map<QString, ColoanaSchema> Coloane(const QString &tabela)
    {
        // A transaction of its own keeps these reads apart from the workstation's shared one; it
        // is rolled back because nothing was written.
        db::Transaction tr(m_s.DM->DB);
        tr.StartTransaction();
        db::Query q(m_s.DM->DB, tr);
        // NOT NULL and a default can be set on the column or on its domain, so both places are
        // consulted. The null flag is itself NULL for a nullable column, hence the final 0. TRIM
        // removes the padding of system names, which would spoil the lookup by declared name.
        q.SetSQL(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME) AS NUME, F.RDB$FIELD_TYPE AS TIP, COALESCE(F.RDB$FIELD_SCALE, 0) AS SCALA, "
            "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) AS NN, "
            "IIF(RF.RDB$DEFAULT_SOURCE IS NULL AND F.RDB$DEFAULT_SOURCE IS NULL, 0, 1) AS IMPLICIT "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = :T"));
        q.ParamByName(QStringLiteral("T")).SetAsString(tabela);
        q.Open();
        std::map<QString, ColoanaSchema> r;
        while (!q.Eof()) {
            r[q.FieldByName(QStringLiteral("NUME")).AsString()] = {
                q.FieldByName(QStringLiteral("TIP")).AsInteger(), q.FieldByName(QStringLiteral("SCALA")).AsInteger(),
                q.FieldByName(QStringLiteral("NN")).AsInteger() != 0,
                q.FieldByName(QStringLiteral("IMPLICIT")).AsInteger() != 0};
            q.Next();
        }
        q.Close();
        tr.Rollback();
        return r;
    }

    // Expects a query that yields one number, such as SELECT COUNT(*).
    bool Exista(const QString &sql)
    {
        return m_s.Int64(sql) > 0;
    }

private:
    testdate::Statie &m_s;
};

// Accepts a family of storage types for each declared type. A NUMERIC(15,2) held as Bigint with
// scale -2 passes as Suma but fails as Integer, which needs Smallint or Integer and scale 0. Text
// also admits blobs, and Data admits timestamps.
bool TipPotrivit(TipColoana t, const ColoanaSchema &c)
{
    enum { Smallint = 7, Integer = 8, Bigint = 16, Char = 14, Varchar = 37, Date = 12, Time = 13, Timestamp = 35,
           Blob = 261 };
    switch (t) {
    case TipColoana::Integer: return (c.Tip == Smallint || c.Tip == Integer) && c.Scala == 0;
    case TipColoana::Text: return c.Tip == Char || c.Tip == Varchar || c.Tip == Blob;
    case TipColoana::Data: return c.Tip == Date || c.Tip == Timestamp;
    case TipColoana::Ora: return c.Tip == Time;
    case TipColoana::Suma: return c.Tip == Smallint || c.Tip == Integer || c.Tip == Bigint;
    }
    return false;
}


// The cache is created for every test because the declarations are read from its live lists.
class SchemaListe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::CopiazaSablonul(tmp);
        A = std::make_unique<testdate::Statie>(tmp);
        CreeazaCache();
    }
    void TearDown() override { ElibereazaCache(); }

    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

TEST_F(SchemaListe, FiecareColoanaDeclarataExistaCuTipulSiRegulaNullPotrivite)
{
    Schema schema(*A);
    // Mismatches are collected over all tables and asserted once at the end, so a single run shows
    // the complete list.
    QStringList probleme;
    std::set<QString> tabele;
    Cache->PentruFiecareTabela([&](TabelaCache &lista) {
        const DescriereTabelaBaza &d = lista.Descriere();
        // A set, so a table visited twice counts once and the size check at the end fails.
        tabele.insert(d.Tabela);
        const auto coloane = schema.Coloane(d.Tabela);
        auto problema = [&](const QString &coloana, const QString &ce) { probleme << d.Tabela + "." + coloana + ": " + ce; };
        if (coloane.empty()) {
            problema(QString(), "tabela lipseste");
            // Leaves only the lambda: the visit goes on with the next table, and the missing one
            // is reported once rather than for each of its columns.
            return;
        }
        std::set<QString> declarate;
        for (const auto &c : d.Coloane) {
            declarate.insert(c.Nume);
            auto it = coloane.find(c.Nume);
            if (it == coloane.end()) {
                problema(c.Nume, "coloana lipseste");
                continue;
            }
            if (!TipPotrivit(c.Tip, it->second))
                problema(c.Nume, QStringLiteral("tip %1 scala %2").arg(it->second.Tip).arg(it->second.Scala));
            // an empty value is written as NULL: the column must admit it
            if (c.Null == RegulaNull::Gol && it->second.NotNull)
                problema(c.Nume, "golul se scrie NULL intr-o coloana NOT NULL");
        }
        if (!coloane.count(QStringLiteral("FC_HASH")))
            problema("FC_HASH", "coloana lipseste");
        // Both columns are needed to count as a writer pair; a table with only UTILIZATOR gives
        // false here.
        const bool scriitorInSchema = coloane.count(QStringLiteral("UTILIZATOR")) && coloane.count(QStringLiteral("CALCULATOR"));
        if (d.AreScriitor() != scriitorInSchema)
            problema("UTILIZATOR/CALCULATOR", d.AreScriitor() ? "lipsesc din schema" : "nedeclarate in lista");
        // The pair is declared through AreScriitor, so it is added by hand; otherwise a NOT NULL
        // writer column would be reported below as unwritten.
        if (d.AreScriitor()) {
            declarate.insert(QStringLiteral("UTILIZATOR"));
            declarate.insert(QStringLiteral("CALCULATOR"));
        }
        // only lists insert rows: every NOT NULL column without a default must be written
        if (dynamic_cast<ListaTabelaBaza *>(&lista)) {
            // The check now runs from schema to list. A NOT NULL column with a default may stay
            // undeclared, since an INSERT that omits it still succeeds; without a default that
            // INSERT would fail.
            for (const auto &[nume, c] : coloane)
                if (c.NotNull && !c.AreImplicit && !declarate.count(nume) && nume != QStringLiteral("FC_HASH"))
                    problema(nume, "NOT NULL fara valoare implicita, nescrisa de lista");
            const bool exista = schema.Exista(
                QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'").arg(d.Generator));
            if (!exista)
                problema(d.Generator, "generatorul lipseste");
        }
        // Every cached table has its change counter in a HASH column that bears the table's own
        // name.
        if (!schema.Exista(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'HASH' "
                                          "AND RDB$FIELD_NAME = '%1'")
                               .arg(d.Tabela)))
            problema(QString(), "coloana lipseste din HASH");
    });
    EXPECT_EQ(tabele.size(), size_t(TCache::NumarTabele));
    EXPECT_TRUE(probleme.isEmpty()) << probleme.join(QLatin1Char('\n')).toStdString();
}

} // namespace
