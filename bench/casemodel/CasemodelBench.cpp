// The cost of building one person's case model from the loaded cache:
//   velor_bench_casemodel [--persons N] [--tsv] DATABASE
// DATABASE is a file (embedded engine) or host/port:path (a server). The persons
// are spread evenly over the cached ones; the mean covers every build, the first
// (which indexes the lists) included.
#include "casemodel/UAsistentaInput.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "bench/BazaBench.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Cost of building one person's case model.");
    p.addHelpOption();
    p.addOption({"persons", "how many persons to build (default 1000)", "N", "1000"});
    p.addOption({"tsv", "tab-separated output: measure, item, rows, ms, ops/s"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    QTextStream out(stdout), err(stderr);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        masurare::IncarcaCache();

        std::vector<int> toate;
        for (const auto &r : Cache->ListaPERSOANE->Lista())
            toate.push_back(r->ID_PERSOANA);
        std::sort(toate.begin(), toate.end());
        const int n = std::max(1, std::min<int>(p.value("persons").toInt(), int(toate.size())));
        std::vector<int> alese;
        for (int i = 0; i < n; ++i)
            alese.push_back(toate[size_t(i) * toate.size() / size_t(n)]);

        qint64 linii = 0;
        QElapsedTimer e;
        e.start();
        for (int id : alese) {
            UAsistentaInput::TPersoana_InFisaPersonala m;
            m.InitializeazaPozitieExistenta(id);
            try {
                m.CalculeazaVenituri();
            } catch (const std::exception &) {
                // a family-kind code the model does not know: the build is what is measured
            }
            linii += m.InfoPersoana->ListaCopiii.Count() + m.InfoPersoana->ComponentaFamilie.Count() +
                     m.ListaDosare->Count();
        }
        const double ms = e.nsecsElapsed() / 1e6 / n;
        const QString element = QStringLiteral("model of one person (mean of %1)").arg(n);
        if (p.isSet("tsv"))
            out << "casemodel\t" << element << '\t' << toate.size() << '\t' << QString::number(ms, 'f', 3) << '\t'
                << QString::number(ms > 0 ? 1000.0 / ms : 0, 'f', 0) << '\n';
        else
            out << element << ": " << QString::number(ms, 'f', 3) << " ms over " << toate.size()
                << " cached persons (" << linii << " lines)\n";
        ElibereazaCache();
    } catch (const db::Error &e) {
        err << e.Message() << "\n";
        return 1;
    } catch (const std::exception &e) {
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}
