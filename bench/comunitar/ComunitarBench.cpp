// Times the monthly situation of the able-to-work persons and their community work on a generated
// town: its rows per granting decision and its PDF per printed row, for every month of the configured
// year.
//   velor_bench_comunitar [--runs N] DATABASE OUTDIR
// Prints one tab-separated line: granting decisions, printed rows (the month's largest), rows ms (all
// twelve months), us per decision and month, PDF ms (the month with the most hours worked), ms per printed row.
#include "bench/BazaBench.h"
#include "bench/Masurare.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "decisions/URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "decisions/ui/TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "platform/report/Heap.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

using namespace UStructuriDate;
using namespace URaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate;

namespace {

const char *const NumeRaport = "Persoanele apte de munca si activitatile prestate pentru luna ...";

// The report's signatories, which a generated town may lack, given to its first clerks.
void PregatesteOrasul() { masurare::Semnaturi({NumeRaport}, 2); }

} // namespace

int main(int argc, char **argv)
{
    report::KeepFreedMemoryForPages();   // as the program starts
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    const int runs = masurare::CitesteComanda(p, app, {{"OUTDIR", "folder for the PDF"}});
    const QDir out(p.positionalArguments().at(1));
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        PregatesteOrasul();
        masurare::IncarcaCache();

        size_t acordari = 0;
        for (const auto &z : Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista())
            if (z->TIP_DOSAR == tdVMG && (z->STARE == QLatin1String("ACORDARE") || z->STARE == QLatin1String("REACORDARE")))
                ++acordari;
        const int an = CitesteAnCurent();

        size_t randuri = 0;
        int lunaPdf = 1, oreMax = -1;
        const double msRanduri = masurare::celMaiBun(runs, [&] {
            for (int luna = 1; luna <= 12; ++luna) {
                TTabelRaport t;
                t.PopuleazaDict(luna, an);
                randuri = std::max(randuri, t.Lista.size());
                int ore = 0;
                for (const TLinieRaport *l : t.Lista)
                    ore += l->nr_ore_efectuate;
                if (ore > oreMax) {
                    oreMax = ore;
                    lunaPdf = luna;
                }
            }
        });
        std::printf("# year %d, PDF of month %d\n", an, lunaPdf);
        // the whole generation of one month less its rows: the PDF's own cost
        TTabelRaport t;
        t.PopuleazaDict(lunaPdf, an);
        const size_t tiparite = t.Lista.size();
        const double msLuna = masurare::celMaiBun(runs, [&] { TTabelRaport x; x.PopuleazaDict(lunaPdf, an); });
        TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate w;
        w.InitializareRaport(QStringLiteral("LaGramada"), out.filePath(QStringLiteral("situatie.PDF")));
        const double msPdf = std::max(0.0, masurare::celMaiBun(runs, [&] { w.GenereazaRaport(lunaPdf); }) - msLuna);
        std::printf("%zu\t%zu\t%.2f\t%.3f\t%.2f\t%.4f\n", acordari, randuri, msRanduri,
                    msRanduri * 1000.0 / 12.0 / double(std::max<size_t>(acordari, 1)), msPdf,
                    tiparite ? msPdf / double(tiparite) : 0.0);
        ElibereazaCache();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velor_bench_comunitar: %s\n", e.what());
        return 1;
    }
    return 0;
}
