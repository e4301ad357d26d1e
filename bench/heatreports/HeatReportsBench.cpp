// Times Annex 21 per heating-aid case file and the street register per person on a generated town.
//   velor_bench_heatreports [--runs N] DATABASE
// Prints one tab-separated line per report: report, units (case files or persons), ms, us per unit,
// statements the computation ran.
#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "reports/URaport_Anexa21.h"
#include "reports/UFRM_rap_NomenclatorStradal.h"

#include "bench/BazaBench.h"
#include "bench/Masurare.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace UStructuriDate;

namespace {

double Cronometreaza(int runs, const std::function<void()> &f) { return masurare::celMaiBun(runs, f); }

} // namespace

// Counts the units first, from the loaded cache, so that the counting stays out of the timings.
// Each report then runs the given number of times, and its time is divided by its own unit count.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    const int runs = masurare::CitesteComanda(p, app);
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        masurare::IncarcaCache();

        size_t incalzire = 0;
        // The comparison yields 0 or 1, so the sum is the number of heating-aid case files in
        // payment.
        for (const auto &d : Cache->ListaCuDosare->ListaDOSARE.Lista())
            incalzire += d->TIP_DOSAR == tdAjutorIncalzire && d->STADIU == stadiu::InPlata;
        const size_t persoane = size_t(Cache->ListaPERSOANE->NumarRanduri());
        auto linie = [](const char *raport, size_t unitati, double ms, uint64_t instructiuni) {
            // Milliseconds times 1000 over the units gives microseconds per unit: 250 ms for 500
            // case files prints 500.000. A count of 0 is divided as 1.
            std::printf("%s\t%zu\t%.2f\t%.3f\t%llu\n", raport, unitati, ms, ms * 1000.0 / double(std::max<size_t>(unitati, 1)),
                        static_cast<unsigned long long>(instructiuni));
        };

        // Taken after the cache load, so its statements are left out. The difference over the runs
        // is divided by their number, as an integer.
        uint64_t inainte = GlobalTR->Db()->StatementCount();
        size_t familii = 0;
        QString oprit;
        const double ms21 = Cronometreaza(runs, [&] {
            // Reset in each run; otherwise the printed count would be the sum over the runs.
            familii = 0;
            URaport_Anexa21::TLiniiRaport l;
            for (const auto &pagina : URaport_Anexa21::PaginiAnexa21) {
                // The try stands inside the loop, so a page that stops loses its own families from
                // the count while the pages after it are still computed.
                try {
                    l.Populeza(pagina.cod);
                    for (const auto &r : URaport_Anexa21::IntervaleVenit)
                        l.Celule(r);
                    familii += size_t(l.NrFamilii());
                } catch (const EroareAplicatie &e) {
                    // The message ends up inside one output line, so it is cut at its first line
                    // break. A later stop replaces an earlier one.
                    oprit = e.Message().section(QLatin1Char('\n'), 0, 0);
                }
            }
        });
        linie("Anexa 21", incalzire, ms21, (GlobalTR->Db()->StatementCount() - inainte) / uint64_t(runs));
        std::printf("# Anexa 21: %zu families counted%s\n", familii,
                    oprit.isEmpty() ? "" : qPrintable(QStringLiteral(" (a kind stopped: ") + oprit + QLatin1Char(')')));

        inainte = GlobalTR->Db()->StatementCount();
        // The result object is made anew in each run, so no run starts from the rows of the one
        // before.
        const double msStrazi = Cronometreaza(runs, [] {
            UFRM_rap_NomenclatorStradal::TRezultat r;
            UFRM_rap_NomenclatorStradal::Calculeaza(r);
        });
        linie("Nomenclator", persoane, msStrazi, (GlobalTR->Db()->StatementCount() - inainte) / uint64_t(runs));
        ElibereazaCache();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velor_bench_heatreports: %s\n", e.what());
        return 1;
    }
    return 0;
}
