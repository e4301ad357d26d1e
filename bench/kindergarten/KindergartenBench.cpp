// Times the kindergarten attendance grid on a generated town: its fill for every child at
// kindergarten for one month of the current year, and one child's save of its twelve months.
//   velor_bench_kindergarten [--runs N] DATABASE
// Prints tab-separated lines: measure, units, ms, us per unit, statements per run.
// The save is undone after each run (untimed), so the database is left as it was found.
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "worktime/CopiiGradinita.h"
#include "worktime/UHelper_StructuriDate_OrarGradinita.h"

#include "bench/BazaBench.h"
#include "bench/Masurare.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

using namespace UHelper_StructuriDate_OrarGradinita;

namespace {

constexpr int Luna = 3;

void linie(const char *masura, size_t unitati, double ms, uint64_t instructiuni)
{
    std::printf("%s\t%zu\t%.2f\t%.3f\t%llu\n", masura, unitati, ms, ms * 1000.0 / double(std::max<size_t>(unitati, 1)),
                static_cast<unsigned long long>(instructiuni));
}

// What the grid shows for the month: every working day's code of every child.
size_t umpleGrila(UListaCuPrezenteLaGradinita::TListaCopii &copii, TOrarPerAnTotiCopiii &an, int anul)
{
    an.PopuleazaDict(anul);
    copii.PopuleazaLista(an, anul);
    size_t celule = 0;
    const QDate prima(anul, Luna, 1);
    for (int i = 0; i < copii.Count(); ++i) {
        const TLinie *l = copii.GetItem(i)->OrarPerCopil.LiniaLunii(Luna);
        for (int d = 1; l && d <= prima.daysInMonth(); ++d)
            if (QDate(anul, Luna, d).dayOfWeek() < Qt::Saturday)
                celule += size_t(l->Zi(d).size());
    }
    return celule;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    const int runs = masurare::CitesteComanda(p, app);
    try {
        const auto dm = masurare::Deschide(p.positionalArguments().at(0));
        masurare::IncarcaCache();
        int anul = Cache->Configurari->CONFIGURARE.AN_CURENT;
        if (anul <= 0)
            anul = QDate::currentDate().year();

        UListaCuPrezenteLaGradinita::TListaCopii copii;
        size_t celule = 0;
        uint64_t inainte = GlobalTR->Db()->StatementCount();
        const double msGrila = masurare::celMaiBun(runs, [&] {
            TOrarPerAnTotiCopiii an;
            celule = umpleGrila(copii, an, anul);
        });
        linie("grid fill", size_t(copii.Count()), msGrila, (GlobalTR->Db()->StatementCount() - inainte) / uint64_t(runs));
        std::printf("# grid fill: %d children at kindergarten, %zu day cells of %02d.%d\n", copii.Count(), celule, Luna, anul);
        if (copii.Count() == 0)
            return 0;

        // the child with the most months still to store: its save inserts them
        const UListaCuPrezenteLaGradinita::TCopil *ales = copii.GetItem(0);
        auto deStocat = [](const UListaCuPrezenteLaGradinita::TCopil &c) {
            int n = 0;
            for (const auto &l : c.OrarPerCopil.Linii)
                n += l->TipLinie == tlNou;
            return n;
        };
        for (int i = 1; i < copii.Count(); ++i)
            if (deStocat(*copii.GetItem(i)) > deStocat(*ales))
                ales = copii.GetItem(i);
        const int noi = deStocat(*ales);

        std::vector<double> salvari;
        uint64_t instructiuni = 0;
        for (int r = 0; r < runs; ++r) {
            TOrarPerCopil orar;
            TOrarPerAnTotiCopiii an;
            an.PopuleazaDict(anul);
            an.BrodeazaRestulLiniilorPentruAnul(anul, ales->id_copil);
            orar.PopuleazaLista(ales->id_copil, anul, an);
            std::vector<TLinie> initiale;
            for (const auto &l : orar.Linii)
                initiale.push_back(*l);
            TLinie *martie = orar.LiniaLunii(Luna);
            martie->Zi(1) = martie->Zi(1) == QLatin1String("M") ? QStringLiteral("P") : QStringLiteral("M");
            martie->MarchezDacaAmModificari(initiale[size_t(Luna - 1)]);
            const uint64_t s0 = GlobalTR->Db()->StatementCount();
            salvari.push_back(masurare::cronometru([&] { orar.Salveaza(); }));
            instructiuni = GlobalTR->Db()->StatementCount() - s0;
            // back as found: the months stored now go, the edited one gets its codes back
            for (size_t i = 0; i < orar.Linii.size(); ++i) {
                TLinie &l = *orar.Linii[i];
                if (initiale[i].TipLinie == tlNou) {
                    l.TipLinie = tlSters;
                } else if (l.Z != initiale[i].Z) {
                    l.Z = initiale[i].Z;
                    l.TipLinie = tlModificat;
                }
            }
            orar.Salveaza();
        }
        linie("child save", 1, *std::min_element(salvari.begin(), salvari.end()), instructiuni);
        std::printf("# child save: child %d, %d of its months inserted, March changed\n", ales->id_copil, noi);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
