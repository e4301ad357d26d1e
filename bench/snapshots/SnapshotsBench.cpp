// The cost of the run-once back-fill of filed copies, per application (code 086) and per social inquiry (088):
//   velor_bench_snapshots [--items N] DATABASE
// Prints tab-separated lines: measure, item, rows in the table walked, ms per item, items per second.
// The items are spread evenly over those without a copy; each is built from the stored tables and
// saved as the codes do it, inside a savepoint released after it, all in one transaction up to the
// codes' one commit. It writes: run it on a copy of the database.
#include "casemodel/snapshots/ConstructieBK.h"
#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <vector>

namespace {

using Perechi = std::vector<std::pair<int, int>>;

Perechi Citeste(db::Query &Q, const QString &sql)
{
    Perechi v;
    Q.SetSQL(sql);
    for (Q.Open(); !Q.Eof(); Q.Next())
        v.emplace_back(Q.Fields(0).AsInteger(), Q.Fields(1).AsInteger());
    Q.Close();
    return v;
}

Perechi Esantion(const Perechi &toate, int n)
{
    Perechi v;
    n = std::min<int>(n, int(toate.size()));
    for (int i = 0; i < n; ++i)
        v.push_back(toate[size_t(i) * toate.size() / size_t(n)]);
    return v;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Cost of the back-fill of filed copies.");
    p.addHelpOption();
    p.addOption({"items", "items of each kind to copy (default 1000)", "N", "1000"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    QTextStream out(stdout), err(stderr);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    try {
        db::DataModule dm(p.positionalArguments().at(0),
                          QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")});
        const int n = p.value("items").toInt();
        db::Transaction &TR = dm.TR;
        TR.StartTransaction();
        const Perechi cereri = Citeste(dm.Q, QStringLiteral(
            "select x2.id_persoana, x1.id_cerere from cereri_dosar x1 join dosare x2 on x2.id_dosar = x1.id_dosar "
            "where not exists (select 1 from bk_cerere b where b.id_cerere = x1.id_cerere) order by x1.id_cerere"));
        const Perechi anchete = Citeste(dm.Q, QStringLiteral(
            "SELECT X1.ID_PERSOANA, X1.ID_ANCHETA_SOCIALA FROM ANCHETE_SOCIALE_DOSAR x1 JOIN PERSOANE x2 ON "
            "X1.ID_PERSOANA = X2.ID_PERSOANA WHERE NOT EXISTS (SELECT 1 FROM BK_ANCHETA b WHERE b.ID_ANCHETA = "
            "X1.ID_ANCHETA_SOCIALA) ORDER BY X1.ID_ANCHETA_SOCIALA"));

        auto masoara = [&](const char *element, const Perechi &toate, auto copiaza) {
            const Perechi alese = Esantion(toate, n);
            int esuate = 0;
            // statements prepared once for the loop, as the code's run does
            const UAsistentaInput::constructiebk::InterogariPregatite pregatite;
            QElapsedTimer e;
            e.start();
            const auto executa = [&](const char *sql) {
                dm.Q2.Close();
                dm.Q2.SetSQL(QLatin1String(sql));
                dm.Q2.ExecSQL();
            };
            for (const auto &[persoana, id] : alese) {
                executa("SAVEPOINT COPIE_DEPUSA");
                try {
                    copiaza(persoana, id);
                } catch (const std::exception &) {
                    ++esuate;   // the code would name it in its note and go on
                    executa("ROLLBACK TO SAVEPOINT COPIE_DEPUSA");
                }
                executa("RELEASE SAVEPOINT COPIE_DEPUSA");
            }
            TR.Commit();
            TR.StartTransaction();
            const double ms = alese.empty() ? 0 : e.nsecsElapsed() / 1e6 / double(alese.size());
            out << "snapshots\t" << element << " (mean of " << alese.size() << ", " << esuate << " failed)\t"
                << toate.size() << '\t' << QString::number(ms, 'f', 3) << '\t'
                << QString::number(ms > 0 ? 1000.0 / ms : 0, 'f', 0) << '\n';
        };
        masoara("back-fill per application", cereri, [&](int persoana, int id) {
            UAsistentaInput::TBKCerere_BK c;
            c.Initializare(-2);
            c.Load_OneTime(dm.Q1, dm.Q2, persoana, id);
            c.Save(dm.Q1, id, 2, true);
        });
        masoara("back-fill per inquiry", anchete, [&](int persoana, int id) {
            UAsistentaInput::TBKAnchetaSociala_BK a(-2);
            a.Load_OneTime(dm.Q1, dm.Q2, persoana, id);
            a.Save(dm.Q1, id, true);
        });
        TR.Rollback();
    } catch (const std::exception &e) {
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}
