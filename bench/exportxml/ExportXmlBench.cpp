// Times the national agency's XML export (gathering and writing) on a generated town.
//   velor_bench_exportxml [--runs N] DATABASE
// Prints one tab-separated line: entries, seconds of the best run, ms per entry, statements per run.
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "exchange/UExportXML_ANPIS.h"
#include "platform/db/DataModule.h"

#include "bench/BazaBench.h"
#include "bench/Masurare.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    const int runs = masurare::CitesteComanda(p, app);
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        masurare::IncarcaCache();

        QTemporaryDir dir;
        int intrari = 0;
        const uint64_t inainte = GlobalTR->Db()->StatementCount();
        const double ms = masurare::celMaiBun(runs, [&] {
            UExportXML_ANPIS::TListaCereri l;
            l.Populeaza();
            l.GenereazaFisier(QStringLiteral("Martie"), dir.path(), 2024);
            intrari = l.Numar();
        });
        const uint64_t instructiuni = (GlobalTR->Db()->StatementCount() - inainte) / uint64_t(runs);
        std::printf("%d\t%.3f\t%.4f\t%llu\n", intrari, ms / 1000.0, ms / std::max(1, intrari),
                    static_cast<unsigned long long>(instructiuni));
        ElibereazaCache();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velor_bench_exportxml: %s\n", e.what());
        return 1;
    }
    return 0;
}
