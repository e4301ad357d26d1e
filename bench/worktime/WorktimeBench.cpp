// Times the fill of the position dialog's holder list over a town's calculation sheets and over a
// tenth of them, from lists held in memory:
//   velor_bench_worktime [SHEETS] [RUNS] [cold]     SHEETS defaults to 200000
// Each run follows the last one warm: a tenth's rows then sit in the processor's caches, as a town's
// cannot. With "cold" every run starts with those caches filled by other memory first, as when a clerk
// opens the dialog long after the lists were read.
#include "datamodel/TListaCuDosare.h"
#include "datamodel/TabelePersoane.h"
#include "worktime/PersoaneCuOreDeMunca.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

using namespace UStructuriDate;

namespace {

struct Oras
{
    TListaPERSOANE Persoane{false};
    TListaDOSARE Dosare{false};
    TListaLISTA_FISE_CALCUL_DOSAR Fise{false};
};

// Two sheets per case file, one case file per holder; one sheet in three computed no hours.
void Genereaza(Oras &o, int fise)
{
    std::mt19937 rnd(1);
    static const char *const nume[] = {"Popescu", "Ionescu", "Stan", "Dumitru", "Ştefan", "Ene", "Marin", "Ţurcanu"};
    const int titulari = std::max(1, fise / 2);
    for (int i = 1; i <= titulari; ++i) {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->ID_PERSOANA = i;
        p->NUME = QString::fromUtf8(nume[rnd() % 8]);
        p->PRENUME = QStringLiteral("Prenume%1").arg(rnd() % 50000);
        o.Persoane.AdaugaLaDictDinExterior(p);
        auto d = std::make_shared<TDOSARE>();
        d->InitializarePozitieNoua();
        d->ID_DOSAR = i;
        d->ID_PERSOANA = i;
        o.Dosare.AdaugaLaDictDinExterior(d);
    }
    for (int i = 1; i <= fise; ++i) {
        auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        f->InitializarePozitieNoua();
        f->ID_FISA_CALCUL = i;
        f->ID_DOSAR = (i - 1) % titulari + 1;
        f->NR_ORE_MUNCA_CALCULAT = i % 3 ? Currency::FromLei(int(rnd() % 60) + 1) : Currency();
        o.Fise.AdaugaLaDictDinExterior(f);
    }
    o.Persoane.Sortare(1, true);
    o.Dosare.Sortare(true);
    o.Fise.Sortare(true);
    o.Fise.Lista();   // the copies exist before the clock starts, as in a loaded cache
}

// Writes more memory than the processor's caches hold, so that they keep none of the lists.
void GolesteCacheurile()
{
    static std::vector<unsigned char> alta(256u << 20);
    for (size_t i = 0; i < alta.size(); i += 64)
        ++alta[i];
}

double Masoara(Oras &o, int runs, bool rece, size_t &titulari)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        TListaPersoaneCuOreDeMunca l;
        if (rece)
            GolesteCacheurile();
        QElapsedTimer t;
        t.start();
        l.PopuleazaDict(o.Fise, o.Dosare, o.Persoane);
        best = std::min(best, t.nsecsElapsed() / 1e6);
        titulari = l.Lista.size();
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int fise = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const bool rece = argc > 3 && std::strcmp(argv[3], "cold") == 0;
    double perFisa[2] = {0, 0};
    int i = 0;
    std::printf("%-40s %9s %9s %12s %16s\n", "item", "sheets", "holders", "ms", "us per sheet");
    for (int n : {std::max(1, fise / 10), fise}) {
        Oras o;
        Genereaza(o, n);
        size_t titulari = 0;
        const double ms = Masoara(o, runs, rece, titulari);
        perFisa[i++] = ms * 1000 / n;
        std::printf("%-40s %9d %9zu %12.2f %16.3f\n", "holder list of the position dialog", n, titulari, ms,
                    ms * 1000 / n);
    }
    std::printf("cost per sheet, town against its tenth%s: %.2f (target at most 1.3)\n", rece ? ", cold" : "",
                perFisa[1] / perFisa[0]);
    return 0;
}
