// The decision lists and their save on a generated database:
//   velor_bench_decisions [--runs N] [--luna L] [--an A] [--fara-salvare] [--liste FILE] DATABASE
// Prints tab-separated lines (measure, item, rows, ms): a bare walk of the cached lists the run reads,
// the run itself (Populeaza), the save of every decision (Salveaza) and the bulk insert of as many
// decision rows alone. Every write is rolled back: the database is left as it was. --fara-salvare leaves
// out the saves; --liste writes every list of the last run, in order, so that two builds can be compared.
#include "benefits/calculation/TListaDosareLoco.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include "bench/Masurare.h"
#include "platform/report/Heap.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

using namespace UStructuriDate;
using namespace UHelper_DispozitiaPrimarului_N;

namespace {

using masurare::cronometru;
using masurare::mediana;

template <class F>
double repetat(int runs, F &&f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i)
        t.push_back(cronometru(f));
    return mediana(t);
}

// The same lists the run reads, each row touched once, with no lookups and no classification.
int64_t Parcurge()
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    TInfoPersoane &p = *Cache->InfoPersoane;
    int64_t s = 0;
    for (const auto &r : d.ListaDOSARE.Lista())
        s += r->ID_PERSOANA;
    for (const auto &r : Cache->ListaPERSOANE->Lista())
        s += r->NUME.size();
    for (const auto &r : p.ListaPERSOANE_D->Lista())
        s += r->ID_PERSOANA;
    for (const auto &r : p.ListaCOPIII_SOLICITANTULUI->Lista())
        s += r->ID_PERSOANA;
    for (const auto &r : p.ListaPERSOANE_IN_INTRETINERE->Lista())
        s += r->ID_PERSOANA;
    for (const auto &r : d.ListaCERERI_DOSAR.Lista())
        s += r->ID_DOSAR;
    for (const auto &r : d.ListaANCHETE_SOCIALE_DOSAR.Lista())
        s += r->ID_DOSAR;
    for (const auto &r : d.ListaLISTA_FISE_CALCUL_DOSAR.Lista())
        s += r->ID_DOSAR;
    for (const auto &r : p.ListaADEVERINTE_FORTELE_DE_MUNCA->Lista())
        s += r->ID_PERSOANA;
    for (const auto &r : p.ListaADEVERINTE_FINANTE->Lista())
        s += r->ID_PERSOANA;
    for (const auto &r : d.ListaDISPOZITIA_PRIMARULUI.Lista())
        s += r->ID_DOSAR;
    return s;
}

void Exec(const QString &sql)
{
    GlobalQ->SetSQL(sql);
    GlobalQ->ExecSQL();
}

// One timed write inside the benchmark's transaction, undone at once; the cache is loaded
// again, untimed, so that every run starts from the same rows.
template <class F>
double rulatSiAnulat(F &&f)
{
    Exec(QStringLiteral("SAVEPOINT BENCH_DECIZII"));
    const double ms = cronometru(f);
    Exec(QStringLiteral("ROLLBACK TO SAVEPOINT BENCH_DECIZII"));
    ElibereazaCache();
    CreeazaCache();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    report::KeepFreedMemoryForPages();   // as the program starts
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Decision lists and their save on a generated database.");
    p.addHelpOption();
    p.addOption({"runs", "repetitions (median; default 3)", "N", "3"});
    p.addOption({"luna", "working month (default 3)", "L", "3"});
    p.addOption({"an", "working year (default: the configured year)", "A", "0"});
    p.addOption({"fara-salvare", "time the run only, not the saves"});
    p.addOption({"liste", "write every list of the last run to FILE", "FILE"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    QTextStream out(stdout), err(stderr);
    const int runs = std::max(1, p.value("runs").toInt());
    auto linie = [&](const char *element, qint64 randuri, double ms) {
        out << "decisions\t" << element << '\t' << randuri << '\t' << QString::number(ms, 'f', 4) << '\n';
        out.flush();
    };
    try {
        NumeUtilizatorLogat = QStringLiteral("bench");
        db::DataModule dm(p.positionalArguments().at(0), {"user_name=SYSDBA", "password=quillfern"});
        // one transaction for the whole run, rolled back at the end: the database stays as it was
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        CreeazaCache();
        const int luna = p.value("luna").toInt();
        int an = p.value("an").toInt();
        if (an == 0)
            an = Cache->Configurari->CONFIGURARE.AN_CURENT;

        UProceduriCalcul::TListaDosareLoco set;
        set.Populeaza();

        int64_t control = 0;
        Parcurge();   // the copies made once, as the run finds them
        const double parcurgere = repetat(runs, [&] { control += Parcurge(); });
        std::unique_ptr<TListaDosare> L;
        std::vector<double> populari;
        for (int i = 0; i < runs; ++i) {
            L = std::make_unique<TListaDosare>();   // the previous run freed outside the timing
            populari.push_back(cronometru([&] { L->Populeaza(luna, an, set); }));
        }
        const double populare = mediana(populari);
        const int dosare = L->Nr(TLista::Completa);
        if (p.isSet("liste")) {
            QFile f(p.value("liste"));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EroareAplicatie(QStringLiteral("Nu pot scrie ") + f.fileName());
            QTextStream t(&f);
            for (int l = int(TLista::Completa); l <= int(TLista::Istoric); ++l)
                for (const TDosar *d : L->Lista(TLista(l)))
                    t << l << '\t' << d->id_dosar << '\t' << d->NumeSiPrenume << '\t' << d->CNP << '\t'
                      << d->AdresaTituar << '\t' << d->cerere_nr << '\t' << d->NrPersoane << '\t'
                      << qint64(d->CuantumAjutor_CalculatCurent.Raw()) << '\t' << d->MotivSuspendare_Incetare << '\n';
        }
        if (p.isSet("fara-salvare")) {
            linie("bare walk of the read lists", dosare, parcurgere);
            linie("Populeaza", dosare, populare);
            GlobalTR->Rollback();
            return 0;
        }

        int decizii = 0;
        int nr = 1;
        for (const TDescriereFel &f : FeluriDispozitie())
            for (TDosar *d : L->Lista(f.Lista)) {
                d->NrDispozitieInregistrataACUM = QString::number(nr++);
                d->DataIntocmiriiAcum = TDateTime::EncodeDate(an, luna, 28);
                d->DataStartAplicareAcum = TDateTime::EncodeDate(an, luna, 28).AddDays(7);
                ++decizii;
            }

        std::vector<double> salvari, inserari;
        for (int i = 0; i < runs; ++i) {
            salvari.push_back(rulatSiAnulat([&] { L->Salveaza(*GlobalQ1, *GlobalQ2, *GlobalQ3); }));
            inserari.push_back(rulatSiAnulat([&] {
                auto &l = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI;
                l.FaInsertMasivStart(*GlobalQ2, *GlobalQ3);
                TDISPOZITIA_PRIMARULUI r;
                for (const TDescriereFel &f : FeluriDispozitie())
                    for (const TDosar *d : L->Lista(f.Lista)) {
                        r.InitializarePozitieNoua();
                        r.ID_FISA_CALCUL = d->id_fisa_calcul_max();
                        r.STARE = QLatin1String(f.Stare);
                        r.NR_INREGISTRARE = d->NrDispozitieInregistrataACUM;
                        r.NR_INREGISTRARE_INT = d->NrDispozitieInregistrataACUM.toInt();
                        r.DATA_START_APLICARE = d->DataIntocmiriiAcum;
                        r.DATA_INTOCMIRII = d->DataIntocmiriiAcum;
                        r.DATA_START_ACORDARE = d->DataStartAplicareAcum;
                        r.TIP_DOSAR = d->TipDosar_INT;
                        r.ID_DOSAR = d->id_dosar;
                        r.NR_CERERE = d->cerere_nr;
                        r.DATA_CERERE = d->cerere_data;
                        r.CUANTUM_AJUTOR = d->CuantumAjutor_CalculatCurent;
                        l.FaInsertMasiv(r, *GlobalQ2, *GlobalQ3);
                    }
                l.FaInsertMasivStop(*GlobalQ2, *GlobalQ3);
            }));
        }

        linie("bare walk of the read lists", dosare, parcurgere);
        linie("Populeaza", dosare, populare);
        linie("Salveaza", decizii, mediana(salvari));
        linie("bulk insert of the decisions alone", decizii, mediana(inserari));
        out << "# checksum " << control << ", working month " << luna << "/" << an << '\n';
        GlobalTR->Rollback();
    } catch (const std::exception &e) {
        err << "velor_bench_decisions: " << MesajEroare(e) << '\n';
        return 1;
    }
    return 0;
}
