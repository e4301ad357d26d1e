// The person search's cost per cached person, for a name fragment over the whole town:
//   velor_bench_search [--runs N] [--fragment TEXT] [--tsv] DATABASE
// DATABASE is a file (embedded engine) or host/port:path (a server).
#include "datamodel/TCache.h"
#include "personfile/TCautarePersoanaLogica.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "bench/BazaBench.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

// Opens the database, fills the cache, then runs the same search repeatedly over the cached person
// list and prints the median time, both whole and divided by the number of rows. The connection
// and cache must exist before the list is touched, and the list is read once before timing starts.
// An exception from any of these steps ends in a message on stderr and exit code 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Person search cost per cached person.");
    p.addHelpOption();
    p.addOption({"runs", "repetitions of the search (median; default 21)", "N", "21"});
    p.addOption({"fragment", "the name fragment searched (default \"escu\")", "TEXT", "escu"});
    p.addOption({"tsv", "tab-separated output: measure, item, persons, ms, ns per person"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    QTextStream out(stdout), err(stderr);
    // showHelp ends the process with code 2, so at(0) below has an argument to read.
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    const QString fragment = p.value("fragment");
    // Text that is not a number gives 0, raised here to 1, so timpi is never empty when the median
    // is taken.
    const int runs = std::max(1, p.value("runs").toInt());
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        masurare::IncarcaCache();
        auto &persoane = *Cache->ListaPERSOANE;
        persoane.Lista();   // the first read builds the copies; the clerk's searches come later

        std::vector<double> timpi;
        size_t gasite = 0;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer e;
            e.start();
            gasite = CautaPersoane(persoane, fragment, QString(), -1, -1).size();
            timpi.push_back(e.nsecsElapsed() / 1e6);
        }
        std::sort(timpi.begin(), timpi.end());
        // With 21 runs this is index 10, the middle one; an even count takes the upper of the two
        // middle times, index 2 of 4.
        const double ms = timpi[timpi.size() / 2];
        const int n = persoane.NumarRanduri();
        // Milliseconds become nanoseconds before the division: 2 ms over 40000 rows gives 50 ns.
        // An empty list gives 0.
        const double nsPePersoana = n > 0 ? ms * 1e6 / n : 0;
        const QString element = QStringLiteral("name \"%1\" (%2 found)").arg(fragment).arg(gasite);
        if (p.isSet("tsv"))
            out << "search\t" << element << '\t' << n << '\t' << QString::number(ms, 'f', 3) << '\t'
                << QString::number(nsPePersoana, 'f', 1) << '\n';
        else
            out << "search " << element << ": " << n << " persons, median " << QString::number(ms, 'f', 3)
                << " ms, " << QString::number(nsPePersoana, 'f', 1) << " ns per person\n";
        // Runs while dm is still alive, since dm is destroyed only when the try block ends.
        ElibereazaCache();
    } catch (const std::exception &e) {
        err << MesajEroare(e) << "\n";
        return 1;
    }
    return 0;
}
