// Times the report window's SQL on a generated town: the standard filter's count and list (every
// person), the Annex 8 rows and the new-payments register rows (every sheet), with the cache loaded
// as the login loads it.
//   velor_bench_reportwin [--runs N] DATABASE
// Prints one tab-separated line per measure: name, units, best ms, us per unit, statements.
#include "core/util/LoginGlobals.h"
#include "platform/db/DataModule.h"
#include "reports/UFRM_FiltruSelectieStandard.h"
#include "reports/UFrm_Borderou_StabilirePlatiNoi.h"
#include "reports/URapAnexa8.h"
#include "bench/BazaBench.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void Masoara(const char *nume, int runs, const std::function<size_t()> &f)
{
    double best = 1e300;
    size_t n = 0;
    uint64_t instructiuni = 0;
    for (int i = 0; i < runs; ++i) {
        const uint64_t s0 = GlobalTR->Db()->StatementCount();
        QElapsedTimer t;
        t.start();
        n = f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
        instructiuni = GlobalTR->Db()->StatementCount() - s0;
    }
    std::printf("%s\t%zu\t%.2f\t%.3f\t%llu\n", nume, n, best, n ? best * 1000.0 / double(n) : 0.0,
                static_cast<unsigned long long>(instructiuni));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    const int runs = masurare::CitesteComanda(p, app);
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        // the window runs with the cache the login loaded: Annex 8 reads who is paid from it
        masurare::IncarcaCache();
        const SelectieStandard toti;
        Masoara("filter", runs, [&] {
            UFRM_FiltruSelectieStandard::TListaPersoane l;
            PopuleazaVTInfo(toti, l);
            return l.Lista.size();
        });
        Masoara("annex8", runs, [&] { return LiniiAnexa8(toti, TDateTime::EncodeDate(2100, 1, 1), 2100).Randuri.size(); });
        Masoara("register", runs, [&] {
            return LiniiBorderouPlatiNoi(TDateTime::EncodeDate(1900, 1, 1), TDateTime::EncodeDate(2100, 1, 1)).Randuri.size();
        });
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
