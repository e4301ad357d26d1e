// A database creation killed after one of the upgrade chain's commits: the next run of the
// step it was in must end exactly where a run never cut off ends.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "schema/AmprentaSchema.h"
#include "schema/BazaInitiala.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Taieturi
{
    int pas;
    // after which of the step's commits the process dies: counted from 1, or back from
    // the last when negative (-1: the one before the last)
    std::vector<int> commituri;
    const char *ce;
};

// Steps whose work spans several commits, and where a cut leaves something half-done.
const Taieturi kTaieturi[] = {
    {2, {60, -1}, "the base schema part-way; all of it but the version write"},
    {6, {2, 3}, "columns rebuilt under another type: new ones added; old ones dropped"},
    {59, {1}, "tables made, version not yet written"},
    {65, {1}, "section keys filled and committed, primary keys not yet made"},
    {70, {1}, "values completed, required columns and drops not yet made"},
    {95, {2, 3}, "time columns rebuilt one after the other: first one dropped; first one done"},
    {106, {1}, "tables, keys and generators committed, version not yet written"},
    {108, {1}, "foreign key dropped, not yet made again"},
    {124, {1, 2}, "columns relaxed and dropped over several commits"},
    {127, {1, 3}, "tables and triggers made, columns dropped over several commits"},
};

// What the process's death looks like from inside: no commit after it goes through.
struct Moarte : std::runtime_error
{
    Moarte() : std::runtime_error("cut off") {}
};

void Urca(db::Database &d, const schema::RegistruPasi &pasi)
{
    db::Transaction tr(d);
    db::Query q(d, tr);
    schema::ActualizeazaMetaData(tr, q, pasi, schema::VersiuneCurenta);
}

QStringList Amprenta(db::Database &d)
{
    db::Transaction tr(d);
    db::Query q(d, tr);
    return schema::AmprentaBazei(tr, q);
}

schema::RegistruPasi Pasii(const std::function<bool(int)> &ia)
{
    schema::RegistruPasi r;
    for (const auto &[n, pas] : schema::PasiiStructurii().Toti())
        if (ia(n))
            r.Adauga(pas);
    return r;
}

QString Diferente(const QStringList &curat, const QStringList &reluat)
{
    QString out;
    int n = 0;
    for (const QString &l : curat)
        if (!reluat.contains(l) && n++ < 15)
            out += QStringLiteral("  only in the clean run: ") + l + u'\n';
    for (const QString &l : reluat)
        if (!curat.contains(l) && n++ < 30)
            out += QStringLiteral("  only in the resumed run: ") + l + u'\n';
    return out;
}

class AscultareCommit
{
public:
    explicit AscultareCommit(std::function<void(int)> f) { schema::AscultaCommiturile(std::move(f)); }
    ~AscultareCommit() { schema::AscultaCommiturile({}); }
};

} // namespace

// A folder in memory when there is one: the chain commits thousands of times, and a
// disk that waits for each one makes this test minutes long.
QString dosarDeLucru()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/velor-taieturi-XXXXXX")
                                                     : QDir::tempPath() + QStringLiteral("/velor-taieturi-XXXXXX");
}

class Baza
{
public:
    explicit Baza(const QString &path)
    {
        m_db.SetDatabaseName(path);
        m_db.Params() << QStringLiteral("user_name=SYSDBA");
        m_db.Open();
    }
    ~Baza()
    {
        try { m_db.Close(); } catch (...) {}
    }
    db::Database &Db() { return m_db; }

private:
    db::Database m_db;
};

// One pass up the real chain from the base file. Before each step of the table the file is
// copied; the step runs uncut on the original, and on copies it is cut off after a chosen
// commit, the attachment dropped as a killed process drops it, and the step run again.
TEST(CreareIntrerupta, StepRunAgainAfterACutEndsAsACleanRun)
{
    QTemporaryDir dir(dosarDeLucru());
    ASSERT_TRUE(dir.isValid());
    const QString cale = dir.filePath(QStringLiteral("curata.fdb"));
    const QString inainte = dir.filePath(QStringLiteral("inainte.fdb"));
    const QString taiata = dir.filePath(QStringLiteral("taiata.fdb"));
    schema::CreeazaBazaInitiala(cale);

    for (const Taieturi &t : kTaieturi) {
        SCOPED_TRACE(QStringLiteral("step %1: %2").arg(t.pas).arg(QLatin1String(t.ce)).toStdString());
        {
            Baza curata(cale);
            Urca(curata.Db(), Pasii([&](int n) { return n < t.pas; }));
        }
        QFile::remove(inainte);
        ASSERT_TRUE(QFile::copy(cale, inainte));

        const schema::RegistruPasi pas = Pasii([&](int n) { return n == t.pas; });
        int commituri = 0;
        QStringList asteptat;
        {
            Baza curata(cale);
            AscultareCommit a([&](int) { ++commituri; });
            Urca(curata.Db(), pas);
            asteptat = Amprenta(curata.Db());
        }

        for (int k : t.commituri) {
            const int dupa = k > 0 ? k : commituri + k;
            SCOPED_TRACE(QStringLiteral("cut after commit %1 of %2").arg(dupa).arg(commituri).toStdString());
            ASSERT_TRUE(dupa >= 1 && dupa < commituri);
            QFile::remove(taiata);
            ASSERT_TRUE(QFile::copy(inainte, taiata));
            {
                Baza b(taiata);
                int vazute = 0;
                AscultareCommit a([&](int) {
                    if (++vazute >= dupa)
                        throw Moarte();
                });
                EXPECT_ANY_THROW(Urca(b.Db(), pas));
                ASSERT_EQ(vazute, dupa);
            }
            // the next start, in a process of its own
            Baza b(taiata);
            try {
                Urca(b.Db(), pas);
            } catch (const std::exception &e) {
                ADD_FAILURE() << "the run after the cut failed: " << e.what();
                continue;
            }
            const QStringList reluat = Amprenta(b.Db());
            EXPECT_TRUE(reluat == asteptat) << Diferente(asteptat, reluat).toStdString();
        }
    }
}
