// Times the national agency's XML export (gathering and writing) on a generated town.
//   velor_bench_exportxml [--runs N] DATABASE
// Prints one tab-separated line: entries, seconds of the best run, ms per entry, statements per run.
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "exchange/UExportXML_ANPIS.h"
#include "platform/db/DataModule.h"

#include "bench/Masurare.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({"runs", "timed runs, the best kept (default 3)", "N", "3"});
    p.addPositionalArgument("DATABASE", "database file");
    p.process(app);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    const int runs = std::max(1, p.value("runs").toInt());
    try {
        db::DataModule dm(p.positionalArguments().at(0),
                          QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")});
        NumeUtilizatorLogat = QStringLiteral("bench");
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();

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
