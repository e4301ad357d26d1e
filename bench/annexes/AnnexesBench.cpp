// Times the monthly annexes on a generated town: each annex's row computation per case file and
// its PDF per printed row, for the month of the newest decision.
//   velor_bench_annexes [--runs N] DATABASE OUTDIR
// Prints one tab-separated line per annex: annex, case files, printed rows, rows ms, us per case file,
// PDF ms, ms per printed row.
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "decisions/ui/TAnexa5.h"
#include "decisions/ui/TAnexa7.h"
#include "platform/db/DataModule.h"
#include "reports/UAnexa14.h"
#include "reports/UAnexa6.h"
#include "reports/URaport_ASF.h"
#include "reports/URaport_Incalzire_Anexa1b.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TAnexa6.h"
#include "reports/ui/TRaport_ASF.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"
#include "bench/BazaBench.h"
#include "platform/report/Heap.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using namespace UStructuriDate;

namespace {

// The best of `runs` timings of f, in ms; f answers the rows it made.
double Cronometreaza(int runs, const std::function<size_t()> &f, size_t &randuri)
{
    // Larger than a real timing, so the first run replaces it; CitesteComanda guarantees at least
    // one run.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        // Overwritten by each run: the count is the last run's, while the time is the fastest
        // one's.
        randuri = f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// The annexes' signatures, which a generated town lacks, given to its first clerks, and the housing and
// heating data they read.
void PregatesteOrasul()
{
    // These writes are committed to the database named on the command line. A signature row is
    // inserted only for a report name not yet present, so repeated benchmarks do not pile up
    // duplicates.
    masurare::Semnaturi({"Anexa 3", "Anexa 4", "Anexa 5", "Anexa 6", "Anexa 7", "Anexa 14", "Anexa Nr. 1a",
                         "Anexa Nr. 1b", "Anexa Nr. 1c", "Anexa Nr. 1d"}, 3);
    // Only unset or out-of-range codes are touched. For id_persoana 7 the housing type becomes 1 +
    // 1 = 2, and the heating code falls to the default 8, because mod(7, 4) is 3.
    masurare::Executa({masurare::LocuinteStabilite, masurare::IncalzireStabilita});
}

void Selecteaza(QComboBox *c, const TLunaSiAn &l)
{
    // The month is matched by its displayed text; one the box does not list gives index -1, which
    // leaves nothing selected.
    c->setCurrentIndex(c->findText(l.LunaSiAn()));
}

} // namespace

int main(int argc, char **argv)
{
    report::KeepFreedMemoryForPages();   // as the program starts
    // Must come before QApplication, which picks its platform plugin when constructed; a value
    // already in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    // A wrong number of arguments ends the process inside this call, so positions 0 and 1 exist
    // below.
    const int runs = masurare::CitesteComanda(p, app, {{"OUTDIR", "folder for the PDF files"}});
    const QDir out(p.positionalArguments().at(1));
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        // Done before the cache is loaded, so what the cache takes from these tables is already
        // completed.
        PregatesteOrasul();
        masurare::IncarcaCache();

        TDateTime ultima;
        // The newest decision sets the month for the month-bound annexes; the list need not be in
        // date order.
        for (const auto &z : Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista())
            ultima = std::max(ultima, z->DATA_INTOCMIRII);
        const QDate d = ultima.ToDate();
        // The code is year * 100 + month, so March 2024 gives 202403.
        const TLunaSiAn luna = TLunaSiAn::DinCod(d.year() * 100 + d.month());
        const size_t dosare = size_t(Cache->ListaCuDosare->ListaDOSARE.NumarRanduri());
        std::printf("# month %s, %zu case files\n", qPrintable(luna.LunaSiAn()), dosare);

        // Turns the totals into unit costs: 50 ms over 2000 case files prints 25 us each, and a
        // 120 ms PDF of 40 rows prints 3 ms per row. Both divisions are guarded, the first by a
        // divisor of at least 1, the second by printing 0 when there are no rows.
        auto linie = [&](const char *anexa, double msRanduri, size_t randuri, double msPdf) {
            std::printf("%s\t%zu\t%zu\t%.2f\t%.3f\t%.2f\t%.4f\n", anexa, dosare, randuri, msRanduri,
                        msRanduri * 1000.0 / double(std::max<size_t>(dosare, 1)), msPdf,
                        randuri ? msPdf / double(randuri) : 0.0);
        };
        // the PDF's own cost: the whole generation less its row computation
        auto pdf = [&](const std::function<bool(const QString &)> &genereaza, const char *fisier, double msRanduri) {
            // A throwaway count, so the caller's row count reaches linie unchanged.
            size_t n = 0;
            const double total = Cronometreaza(runs, [&] { genereaza(out.filePath(QLatin1String(fisier))); return size_t(0); }, n);
            // If generating takes 180 ms and the rows alone took 50, the PDF is charged 130. The
            // two figures come from separate runs, so noise could make the difference negative; it
            // is then held at 0.
            return std::max(0.0, total - msRanduri);
        };
        size_t n = 0;
        double ms;

        ms = Cronometreaza(runs, [&] {
            // The source list is built inside the timed call, so collecting the case files counts
            // towards the row time.
            UAnexa5::TListaDosareCuElemente s;
            s.Populeaza();
            UAnexa5::TListaLiniiRaport l;
            l.Populeaza(luna.luna, luna.an, 1, s);
            return l.Lista.size();
        }, n);
        {
            // The window is created and set outside the timing. Its month must be the one used for
            // the rows above, or the subtraction in pdf would mix two different reports.
            TAnexa5 w;
            Selecteaza(w.RzComboBox1, luna);
            linie("Anexa 5", ms, n, pdf([&](const QString &f) { return w.Genereaza(f); }, "Anexa5.PDF", ms));
        }
        ms = Cronometreaza(runs, [&] {
            // Populeaza takes no month here, and accordingly none is selected in the window.
            UAnexa7::TListaLiniiRaport l;
            l.Populeaza();
            return l.Lista.size();
        }, n);
        {
            TAnexa7 w;
            linie("Anexa 7", ms, n, pdf([&](const QString &f) { return w.Genereaza(f); }, "Anexa7.PDF", ms));
        }
        ms = Cronometreaza(runs, [&] {
            UAnexa14::TListaLiniiRaport l;
            // This annex is computed as of the month's last day, leap years included: February
            // 2024 gives the 29th.
            l.Populeaza(TDateTime::EncodeDate(luna.an, luna.luna, QDate(luna.an, luna.luna, 1).daysInMonth()));
            return l.Lista.size();
        }, n);
        {
            TAnexa14 w;
            Selecteaza(w.RzComboBox1, luna);
            linie("Anexa 14", ms, n, pdf([&](const QString &f) { return w.Genereaza(f); }, "Anexa14.PDF", ms));
        }
        ms = Cronometreaza(runs, [&] {
            UAnexa6::TListaLiniiRaport l;
            // Unlike Anexa 14, this one is given the first day of the month.
            l.Populeaza(TDateTime::EncodeDate(luna.an, luna.luna, 1), 1);
            return l.Lista.size();
        }, n);
        {
            TAnexa6 w;
            Selecteaza(w.RzComboBox1, luna);
            linie("Anexa 6", ms, n, pdf([&](const QString &f) { return w.Genereaza(f); }, "Anexa6.PDF", ms));
        }
        // Both annexes share the same row classes, told apart by the value passed to the source
        // list and to the report; only the window class differs.
        for (URaport_ASF::Anexa a : {URaport_ASF::Anexa::Anexa3, URaport_ASF::Anexa::Anexa4}) {
            ms = Cronometreaza(runs, [&] {
                URaport_ASF::TListaDosareCuElemente s(a);
                s.Populeaza();
                URaport_ASF::TRaport l(a);
                l.Populeaza(luna.luna, luna.an, 1, s);
                return l.Lista.size();
            }, n);
            const bool a3 = a == URaport_ASF::Anexa::Anexa3;
            std::unique_ptr<TRaport_ASF> w;
            if (a3)
                w = std::make_unique<TRaport_ASF_Anexa3>();
            else
                w = std::make_unique<TRaport_ASF_Anexa4>();
            Selecteaza(w->RzComboBox1, luna);
            linie(a3 ? "Anexa 3" : "Anexa 4", ms, n,
                  pdf([&](const QString &f) { return w->Genereaza(f); }, a3 ? "Anexa3.PDF" : "Anexa4.PDF", ms));
        }
        for (int tip = 1; tip <= 4; ++tip) {
            ms = Cronometreaza(runs, [&] {
                URaport_Incalzire_Anexa1b::TListaLiniiRaport l;
                // The same tip must go to the rows and to the window's InitialziareForm, so that
                // both timings describe one annex.
                l.Populeaza(tip, 1);
                return l.Lista.size();
            }, n);
            TRaport_Incalzire_Anexa1b w;
            w.InitialziareForm(tip);
            Selecteaza(w.RzComboBox1, luna);
            // Indexed by tip - 1: tip 2 is "Anexa 1b".
            static const char *const nume[] = {"Anexa 1a", "Anexa 1b", "Anexa 1c", "Anexa 1d"};
            linie(nume[tip - 1], ms, n,
                  pdf([&](const QString &f) { return w.Genereaza(f); }, nume[tip - 1], ms));
        }
        // Released while dm, which was opened before the cache was loaded, is still alive.
        ElibereazaCache();
    } catch (const std::exception &e) {
        // Errors go to stderr, which keeps the tab-separated table on stdout free of them.
        std::fprintf(stderr, "velor_bench_annexes: %s\n", e.what());
        return 1;
    }
    return 0;
}
