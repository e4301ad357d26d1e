// The cost of opening the person file (case model, data frame, benefit folders) offscreen:
//   velor_bench_personfile [--persons N] [--tsv] DATABASE
// DATABASE is a file (embedded engine) or host/port:path (a server). The persons are spread evenly
// over the cached ones; the mean covers every opening, the first included.
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "bench/BazaBench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Cost of opening the person file.");
    p.addHelpOption();
    p.addOption({"persons", "how many persons to open (default 200)", "N", "200"});
    p.addOption({"tsv", "tab-separated output: measure, item, persons, ms, openings/s"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    QTextStream out(stdout), err(stderr);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        IdUtilizatorLogat = -1;
        masurare::IncarcaCache();

        std::vector<int> toate;
        for (const auto &r : Cache->ListaPERSOANE->Lista())
            toate.push_back(r->ID_PERSOANA);
        std::sort(toate.begin(), toate.end());
        const int n = std::max(1, std::min<int>(p.value("persons").toInt(), int(toate.size())));
        std::vector<int> alese;
        for (int i = 0; i < n; ++i)
            alese.push_back(toate[size_t(i) * toate.size() / size_t(n)]);

        int esuate = 0;
        QElapsedTimer e;
        e.start();
        for (int id : alese) {
            TFisaPersonala f;
            try {
                f.InitializareForm(id);
            } catch (const std::exception &) {
                ++esuate;   // a stored code the file refuses: the opening up to it is what is measured
            }
        }
        const double ms = e.nsecsElapsed() / 1e6 / n;
        const QString element = QStringLiteral("person file opened (mean of %1)").arg(n);
        if (p.isSet("tsv"))
            out << "personfile\t" << element << '\t' << toate.size() << '\t' << QString::number(ms, 'f', 3) << '\t'
                << QString::number(ms > 0 ? 1000.0 / ms : 0, 'f', 0) << '\n';
        else
            out << element << ": " << QString::number(ms, 'f', 3) << " ms over " << toate.size()
                << " cached persons (" << esuate << " refused)\n";
        ElibereazaCache();
    } catch (const std::exception &e) {
        err << MesajEroare(e) << "\n";
        return 1;
    }
    return 0;
}
