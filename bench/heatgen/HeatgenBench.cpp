// Heating-aid case files for every VMG holder, generated on a generated town:
//   velor_bench_heatgen [--tsv] DATABASE
// Prints the cache load, the whole run (one transaction, every box ticked) and its cost per generated
// family. The run commits into DATABASE: give it a copy.
#include "benefits/tools/UGenDisareIncalizrePtToateVMG.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>

using namespace UGenDisareIncalizrePtToateVMG;

namespace {

// Prints one result row, either as tab-separated values led by the word heatgen or as fixed-width
// columns. The milliseconds have four decimals in both forms.
void linie(QTextStream &out, bool tsv, const QString &element, qint64 randuri, double ms)
{
    // Width and alignment stay on the stream until changed, so the table form sets the width back
    // to 0 before the newline; otherwise the newline itself would be padded.
    if (tsv)
        out << "heatgen\t" << element << '\t' << randuri << '\t' << QString::number(ms, 'f', 4) << '\n';
    else
        out << qSetFieldWidth(40) << Qt::left << element << qSetFieldWidth(10) << Qt::right << randuri
            << qSetFieldWidth(14) << QString::number(ms, 'f', 4) << qSetFieldWidth(0) << Qt::left << '\n';
    out.flush();
}

} // namespace

// Times two stretches with one timer: loading the cache, then generating over it. The cache has to
// be there first, because the row count printed for the load is read from it.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Heating-aid case files for every VMG holder on a generated database.");
    p.addHelpOption();
    p.addOption({"tsv", "tab-separated output: measure, item, rows, ms"});
    p.addOption({"only-case-files", "the application box cleared: case files only"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path (written: give a copy)");
    p.process(app);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    QTextStream out(stdout), err(stderr);
    const bool tsv = p.isSet("tsv");
    try {
        NumeUtilizatorLogat = QStringLiteral("bench");
        db::DataModule dm(p.positionalArguments().at(0), {"user_name=SYSDBA", "password=quillfern"});
        QElapsedTimer t;
        t.start();
        {
            // The block ends the guard's life before the generation starts, so it spans the load
            // alone.
            db::RollbackGuard g(dm.TR);
            dm.TR.StartTransaction();
            CreeazaCache();
            dm.TR.Commit();
        }
        // Nanoseconds become milliseconds here. Starting and committing the transaction are
        // counted; connecting is not, since the timer started after it.
        const double incarcare = t.nsecsElapsed() / 1e6;

        OptiuniGenerare o;
        // One switch settles the three flags together: they are true unless only-case-files is
        // given.
        o.AdaugCereri = o.AdaugAnchete = o.AdaugFiseCalcul = !p.isSet("only-case-files");
        o.DataCerere = TDateTime::FromDate(QDate::currentDate());
        o.DeclaratiaPersoanei = QStringLiteral("Declaratie pe propria raspundere");
        o.info_i = o.info_j = o.info_k = o.info_l = QStringLiteral("bench");
        t.restart();
        const RezultatGenerare r = GenereazaDosareIncalzire(o, [](int, int) {});
        const double rulare = t.nsecsElapsed() / 1e6;

        linie(out, tsv, QStringLiteral("cache load"), Cache->ListaCuDosare->ListaDOSARE.NumarRanduri(), incarcare);
        linie(out, tsv, QStringLiteral("whole run (one transaction)"), r.NrDosare, rulare);
        // The cost is shared out over the generated case files: 1500 ms for 300 of them prints
        // 5.0000. With none generated it prints 0 instead of dividing by zero.
        linie(out, tsv, QStringLiteral("per generated family"), r.NrDosare, r.NrDosare ? rulare / r.NrDosare : 0);
        linie(out, tsv, QStringLiteral("families without a sheet"), r.FaraFisa, 0);
        ElibereazaCache();
    } catch (const std::exception &e) {
        err << "velor_bench_heatgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
