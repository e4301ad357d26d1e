// The audit viewer's load against the bare fetch of the same rows, the memory per line and one refilter.
//   velor_bench_audit [--runs N] DATABASE
#include "configuration/Urmarire.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// Taking the vector by value leaves the caller's samples in their original order. It must not be
// empty; main guarantees at least one run. An even count yields the upper middle value: with 4
// samples, index 2 is the third smallest.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Every field of every row read as the viewer reads it, kept nowhere.
int64_t fetch(db::Database &d)
{
    db::Transaction tr(d);
    db::RollbackGuard g(tr);
    tr.StartTransaction();
    db::Query q(d, tr);
    q.SetSQL(SqlUrmarire());
    q.Open();
    int64_t n = 0, sum = 0;
    for (; !q.Eof(); q.Next(), ++n) {
        // The lengths and numbers are folded into one sum so that each field is really converted,
        // the cost the viewer's load is compared with.
        sum += q.Fields(0).AsString().size() + q.Fields(1).AsString().size() + q.Fields(5).AsString().size();
        sum += q.Fields(2).AsDateTime().Ms() + q.Fields(3).AsInteger() + q.Fields(4).AsInteger();
    }
    q.Close();
    tr.Rollback();
    // Testing sum makes the result depend on the reads, so they cannot be dropped as unused work;
    // otherwise the row count is returned.
    return sum == -1 ? -1 : n;
}

// What the lines hold on the heap besides their shared user and computer texts.
double octetiPeLinie(const TUrmarire &u)
{
    if (u.empty())
        return 0;
    double total = double(u.capacity()) * sizeof(TLinieUrmarire);
    // A text with capacity 10 adds 16 + 2 * 11 = 38 bytes, the extra character being the
    // terminator.
    for (const TLinieUrmarire &l : u)
        total += 16 + 2.0 * (l.DETALIU.capacity() + 1);   // the text's header and characters
    return total / double(u.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Audit viewer load against the bare fetch of URMARIRE.");
    p.addHelpOption();
    p.addOption({"runs", "repetitions (median; default 3)", "N", "3"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    QTextStream out(stdout), err(stderr);
    // showHelp ends the process with code 2, so the argument read below exists.
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    // Text that is not a number converts to 0 and is raised to 1, so each median has a sample.
    const int runs = std::max(1, p.value("runs").toInt());
    try {
        db::Database d;
        d.SetDatabaseName(p.positionalArguments().at(0));
        d.Params() << "user_name=SYSDBA" << "password=quillfern";
        d.Open();
        fetch(d);   // warm the page cache once
        std::vector<double> tFetch, tLoad, tFiltru;
        int64_t randuri = 0;
        double octeti = 0;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            randuri = fetch(d);
            tFetch.push_back(t.nsecsElapsed() / 1e6);

            db::Transaction tr(d);
            db::Query q(d, tr);
            // Declared inside the loop so that each run fills empty lists instead of reusing the
            // previous run's.
            UFormUrmarireActvitate::TListaUtilizatori utilizatori;
            TListaCalculatoare calculatoare;
            TListaZone zone;
            TUrmarire u;
            t.restart();
            u.PopuleazaLista(q, utilizatori, calculatoare, zone);
            // The unrestricted filter belongs to the load time; its result is not kept.
            u.Filtreaza({}, {}, 0, {});
            tLoad.push_back(t.nsecsElapsed() / 1e6);
            octeti = octetiPeLinie(u);

            t.restart();
            // Without users the filter falls back to no user restriction. Holding the result keeps
            // its destruction outside the timing.
            const auto afisate = u.Filtreaza(utilizatori.Count() ? std::optional<QString>(utilizatori[0]) : std::nullopt,
                                             {}, 2, {});
            tFiltru.push_back(t.nsecsElapsed() / 1e6);
        }
        const double f = mediana(tFetch), l = mediana(tLoad), fl = mediana(tFiltru);
        // At least 1, so an empty table does not divide by zero.
        const double n = double(std::max<int64_t>(1, randuri));
        out << QStringLiteral("audit\trows\t%1\n").arg(randuri);
        // Milliseconds times 1000 over rows: 250 ms for 100000 rows prints 2.500 us/row.
        out << QStringLiteral("audit\tbare fetch\t%1 ms\t%2 us/row\n").arg(f, 0, 'f', 1).arg(f * 1000 / n, 0, 'f', 3);
        out << QStringLiteral("audit\tviewer load\t%1 ms\t%2 us/row\t%3x the fetch (target <= 1.5x)\n")
                   .arg(l, 0, 'f', 1)
                   .arg(l * 1000 / n, 0, 'f', 3)
                   .arg(f > 0 ? l / f : 0, 0, 'f', 2);
        out << QStringLiteral("audit\tbytes per line\t%1\n").arg(octeti, 0, 'f', 0);
        out << QStringLiteral("audit\trefilter (one user, updates)\t%1 ms\n").arg(fl, 0, 'f', 1);
        d.Close();
    } catch (const db::Error &e) {
        err << e.Message() << "\n";
        return 1;
    } catch (const std::exception &e) {
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}
