// Recalculation of every case file on a generated database:
//   velor_bench_recalc [--runs N] [--writes N] [--tsv] DATABASE
// Prints the cache load, the in-memory cost per case file (fill and recompute), the bulk insert per
// changed sheet, a run that finds nothing changed, and the single-row insert of a sheet for comparison.
// The run writes its new sheets into DATABASE.
#include "benefits/calculation/TListaDosareLoco.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include "bench/Masurare.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

using namespace UStructuriDate;
using namespace UProceduriCalcul;

namespace {

// Holds the stream by reference, so the stream has to outlive it; main declares both as locals,
// the stream first.
struct Context
{
    QTextStream &out;
    bool tsv;
};

using masurare::cronometru;
using masurare::mediana;

// Writes one result. The rate is 1000 / ms, so 0.25 ms gives 4000 per second, and a time of zero
// or less gives 0 instead of a division by zero. The row count is printed as given and takes no
// part in the rate. In the plain layout a field width stays in force until it is changed, so it
// goes back to 0 before the line end, which would otherwise be padded too.
void linie(Context &c, const QString &element, qint64 randuri, double ms)
{
    if (c.tsv)
        c.out << "recalc\t" << element << '\t' << randuri << '\t' << QString::number(ms, 'f', 4) << '\t'
              << QString::number(ms <= 0 ? 0 : 1000.0 / ms, 'f', 0) << '\n';
    else
        c.out << qSetFieldWidth(44) << Qt::left << element << qSetFieldWidth(10) << Qt::right << randuri
              << qSetFieldWidth(14) << QString::number(ms, 'f', 4) << qSetFieldWidth(0) << Qt::left << '\n';
    c.out.flush();
}

void nota(Context &c, const QString &text)
{
    c.out << "# " << text << '\n';
    c.out.flush();
}

// Runs f on the shared query inside one transaction. Commit is reached only when f returns; an
// exception skips it and leaves the transaction to the guard. Calls follow one another and are not
// nested, because they share GlobalTR and GlobalQ: InsertUnRand reads its keys through valoare
// before it opens the transaction of an insert.
template <class F>
void inTranzactie(F &&f)
{
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    f(*GlobalQ);
    GlobalTR->Commit();
}

TDateTime Zi(int an, int luna, int zi) { return TDateTime::EncodeDate(an, luna, zi); }

// The generated town carries no legal values for today and no heating codes: the benchmark
// adds one line in force to each legal table that lacks one and gives every home a code.
void PregatesteDate(Context &c, TDateTime azi)
{
    TConfigurari &cfg = *Cache->Configurari;
    // The range contains today, so a line that carries it passes the date tests made here.
    const TDateTime start = Zi(2000, 1, 1), stop = Zi(2100, 12, 31);
    const Currency lei100 = Currency::FromLei(100);
    int adaugate = 0;
    // The legal lines and the heating codes share one transaction, so a failure in any step
    // commits none of them in the database.
    inTranzactie([&](db::Query &q) {
        // Both ends of the interval count as in force, and an empty list leaves the flag false,
        // which leads to the insert.
        bool are = false;
        for (const auto &l : cfg.ListaCFG_SAL_MIN.Lista())
            are = are || (l->DATA_START <= azi && azi <= l->DATA_STOP);
        if (!are) {
            auto r = std::make_shared<TCFG_SAL_MIN>();
            r->InitializarePozitieNoua();
            r->AN_CURENT = azi.ToDate().year();
            r->PERS1 = Currency::FromLei(142);
            r->PERS2 = Currency::FromLei(255);
            r->PERS3 = Currency::FromLei(357);
            r->PERS4 = Currency::FromLei(442);
            r->PERS5 = Currency::FromLei(527);
            r->PERS_EXTRA = Currency::FromLei(36);
            r->DATA_START = start;
            r->DATA_STOP = stop;
            cfg.ListaCFG_SAL_MIN.FaInsert(r, q);
            ++adaugate;
        }
        // Each lookup reports a missing line in its own way: this one by an empty result, the next
        // by a zero value, the one after by throwing. That is why the tests differ from table to
        // table.
        if (!cfg.GetLinie_FORMULE_ISR_VALORI_ASF(azi)) {
            auto r = std::make_shared<TFORMULE_ISR_VALORI_ASF>();
            r->InitializarePozitieNoua();
            r->DATA_START = start;
            r->DATA_STOP = stop;
            r->P1_STOP_INTERVAL_1 = r->P2_STOP_INTERVAL_1 = Currency::FromLei(200);
            r->P1_START_INTERVAL_2 = r->P2_START_INTERVAL_2 = Currency::FromRaw(2000100);
            r->P1_STOP_INTERVAL_2 = r->P2_STOP_INTERVAL_2 = Currency::FromLei(530);
            // The eight amounts of the first interval are equal, and so are the eight of the
            // second, so the amount does not depend on the number of children or on the P1 or P2
            // side.
            for (Currency *v : {&r->P1_INTERVAL_1_1_COPIL, &r->P1_INTERVAL_1_2_COPII, &r->P1_INTERVAL_1_3_COPII,
                                &r->P1_INTERVAL_1_4_COPII, &r->P2_INTERVAL_1_1_COPIL, &r->P2_INTERVAL_1_2_COPII,
                                &r->P2_INTERVAL_1_3_COPII, &r->P2_INTERVAL_1_4_COPII})
                *v = Currency::FromRaw(8140);
            for (Currency *v : {&r->P1_INTERVAL_2_1_COPIL, &r->P1_INTERVAL_2_2_COPIL, &r->P1_INTERVAL_2_3_COPIL,
                                &r->P1_INTERVAL_2_4_COPIL, &r->P2_INTERVAL_2_1_COPIL, &r->P2_INTERVAL_2_2_COPIL,
                                &r->P2_INTERVAL_2_3_COPIL, &r->P2_INTERVAL_2_4_COPIL})
                *v = Currency::FromRaw(5000);
            cfg.ListaFORMULE_ISR_VALORI_ASF.FaInsert(r, q);
            ++adaugate;
        }
        // A line in force whose value is zero counts as missing too.
        if (cfg.GetValoare_ISR(azi).IsZero()) {
            auto r = std::make_shared<TFORMULE_ISR>();
            r->InitializarePozitieNoua();
            r->DATA_START = start;
            r->DATA_STOP = stop;
            r->VALOARE = Currency::FromLei(500);
            cfg.ListaFORMULE_ISR.FaInsert(r, q);
            ++adaugate;
        }
        // Called only to see whether it throws; the line it finds is not used. Another kind of
        // exception passes through and ends the whole preparation without a commit.
        try {
            cfg.Get_LinieLFORMULE_ISR_SE(azi);
        } catch (const EroareDate &) {
            auto r = std::make_shared<TFORMULE_ISR_SE>();
            r->InitializarePozitieNoua();
            r->DATA_START = start;
            r->DATA_STOP = stop;
            r->VALOARE = Currency::FromRaw(1000);
            r->LIMITA_VENIT = lei100 * 10;
            cfg.ListaFORMULE_ISR_SE.FaInsert(r, q);
            ++adaugate;
        }
        // The same inclusive date test as for the first table.
        bool salariu = false;
        for (const auto &l : cfg.ListaFORMULE_SALAR_MINIM.Lista())
            salariu = salariu || (l->DATA_START <= azi && azi <= l->DATA_STOP);
        if (!salariu) {
            auto r = std::make_shared<TFORMULE_SALAR_MINIM>();
            r->InitializarePozitieNoua();
            r->DATA_START = start;
            r->DATA_STOP = stop;
            r->VALOARE = Currency::FromLei(4050);
            r->NR_ORE_LUNAR = Currency::FromLei(168);
            r->LEGEA = QStringLiteral("HG de proba");
            cfg.ListaFORMULE_SALAR_MINIM.FaInsert(r, q);
            ++adaugate;
        }
        // MOD gives 0, 1 or 2, so persons 9, 10 and 11 get the codes 1, 2 and 3. NULL needs a test
        // of its own, because NULL NOT IN (...) is unknown in SQL and would not select the row.
        // Homes that already hold a listed code keep it.
        q.SetSQL(QStringLiteral("UPDATE PERSOANE_F SET F_REG_TERMIC = 1 + MOD(ID_PERSOANA, 3), UTILIZATOR = 'bench', "
                                "CALCULATOR = 'bench' WHERE F_REG_TERMIC IS NULL OR F_REG_TERMIC NOT IN (1, 2, 3, 4, 8)"));
        q.ExecSQL();
        if (q.RowsAffected() > 0)
            nota(c, QStringLiteral("heating codes given to %1 homes").arg(q.RowsAffected()));
    });
    if (adaugate > 0)
        nota(c, QStringLiteral("legal lines added for today: %1").arg(adaugate));
}

// Returns the first column of the first row, or 0 when there is no row or the value is NULL. Eof
// is tested first, so no field is read from an empty result. The query has a transaction of its
// own.
qint64 valoare(const QString &sql)
{
    qint64 v = 0;
    inTranzactie([&](db::Query &q) {
        q.SetSQL(sql);
        q.Open();
        v = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInt64();
        q.Close();
    });
    return v;
}

// The single-row insert of a sheet as bench/load times it: a key from the generator, one insert, one commit.
double InsertUnRand(int scrieri)
{
    // The case file needs a person; on an empty table min gives NULL, which arrives here as 0.
    const int idPersoana = int(valoare(QStringLiteral("select min(id_persoana) from persoane")));
    // rdb$database has a single row, so gen_id advances the generator exactly once per select.
    const int idDosar = int(valoare(QStringLiteral("select gen_id(G_ID_DOSAR, 1) from rdb$database")));
    const int idCerere = int(valoare(QStringLiteral("select gen_id(G_ID_CERERE, 1) from rdb$database")));
    // The case file and its request are written once, outside the timing, so that the timed sheets
    // have rows to refer to.
    inTranzactie([&](db::Query &q) {
        q.SetSQL(QStringLiteral("insert into dosare (id_dosar, id_persoana, nr_dosar, data_dosar, tip_dosar, stadiu, "
                                "utilizator, calculator) values (:D, :P, 999999, '01.01.2025', 1, 'A', 'bench', 'bench')"));
        q.ParamByName(QStringLiteral("D")).SetAsInteger(idDosar);
        q.ParamByName(QStringLiteral("P")).SetAsInteger(idPersoana);
        q.ExecSQL();
        q.SetSQL(QStringLiteral("insert into cereri_dosar (id_cerere, id_dosar, nr_cerere, data_cerere, persoana_declara, "
                                "utilizator, calculator) values (:C, :D, 'bench', '01.01.2025', '', 'bench', 'bench')"));
        q.ParamByName(QStringLiteral("C")).SetAsInteger(idCerere);
        q.ParamByName(QStringLiteral("D")).SetAsInteger(idDosar);
        q.ExecSQL();
    });
    std::vector<double> timpi;
    for (int i = 0; i < scrieri; ++i)
        timpi.push_back(cronometru([&] {
            // The key is read in a transaction of its own, so each timed pass covers two commits:
            // this one and that of the insert.
            const int id = int(valoare(QStringLiteral("select gen_id(G_ID_FISA_CALCUL, 1) from rdb$database")));
            inTranzactie([&](db::Query &q) {
                q.SetSQL(QStringLiteral(
                    "insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar, id_cerere, data_intocmirii, nr_1, "
                    "nr_2_0, nr_2_a, nr_2_b, nr_2_c, nr_3, nr_4, nr_5, nr_6, nr_ore_lege, cuantum_ajutor, "
                    "salariul_minim_pe_tara, nr_ore_munca_calculat, legea_aplicata, se_acorda, nr_ore_lege_curr, "
                    "nr_ordine, este_alocatie, venit_total_familie, nr_membrii, venit_net_per_membru, isr, nr_copii, "
                    "utilizator, calculator) values (:ID, :D, :C, '02.01.2025', :NR, 0, 0, 0, 0, 0, 0, 0, 0, 0, 350, "
                    "2300, 40, 'Legea 416/2001', 'D', 0, 1, 'N', 900, 3, 300, 0, 1, 'bench', 'bench')"));
                q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
                q.ParamByName(QStringLiteral("D")).SetAsInteger(idDosar);
                q.ParamByName(QStringLiteral("C")).SetAsInteger(idCerere);
                // Numbers the sheets of the case file from 1 upwards.
                q.ParamByName(QStringLiteral("NR")).SetAsInteger(i + 1);
                q.ExecSQL();
            });
        }));
    // the benchmark's own case file goes with its sheets and decision
    inTranzactie([&](db::Query &q) {
        // The marker row is in place while the delete runs and is removed in the same transaction,
        // so it does not outlast the commit.
        q.SetSQL(QStringLiteral("insert into tmp_for_delete (utilizator, calculator, pentru_tabela) "
                                "values ('bench', 'bench', 'DOSARE')"));
        q.ExecSQL();
        q.SetSQL(QStringLiteral("delete from dosare where id_dosar = :D"));
        q.ParamByName(QStringLiteral("D")).SetAsInteger(idDosar);
        q.ExecSQL();
        q.SetSQL(QStringLiteral("delete from tmp_for_delete where pentru_tabela = 'DOSARE'"));
        q.ExecSQL();
    });
    return mediana(timpi);
}

// The figures of one recalculation. Both times are for the whole run; main divides them by the
// counts.
struct Rulare
{
    int dosare = 0, inserate = 0;
    double memorieMs = 0, salvareMs = 0;
};

// Starts from a fresh list on each call, so filling it is part of every run. Filling and
// recomputing are timed together and saving apart, because main reports them separately. Saving
// has to come last, since it writes what the recomputation changed.
Rulare Recalculeaza(TDateTime data)
{
    Rulare r;
    TListaDosareLoco set;
    r.memorieMs = cronometru([&] {
        set.Populeaza();
        set.CalculeazaDosare(data);
    });
    r.dosare = set.Count();
    r.salvareMs = cronometru([&] { r.inserate = set.SalveazaModificarile(nullptr, nullptr); });
    return r;
}

} // namespace

// The order of the steps carries the meaning of the figures. The cache is loaded first, the legal
// lines are added to it, and the first recalculation writes the changed sheets. Only then can the
// repeated runs show the cost of finding nothing to change. The single-row insert comes after
// them, so its own case file is in none of the measured runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Recalculation of every case file on a generated database.");
    p.addHelpOption();
    p.addOption({"runs", "repetitions of the cache load and of the no-change run (median; default 3)", "N", "3"});
    p.addOption({"writes", "single-row inserts timed for comparison (median; default 50)", "N", "50"});
    p.addOption({"tsv", "tab-separated output: measure, item, rows, ms, ops/s"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    // showHelp ends the process with code 2, so the code below can count on argument 0.
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    QTextStream out(stdout), err(stderr);
    Context c{out, p.isSet("tsv")};
    // Text that is not a number becomes 0 and is raised to 1, so the medians below have at least
    // one value.
    const int runs = std::max(1, p.value("runs").toInt());
    try {
        NumeUtilizatorLogat = QStringLiteral("bench");
        db::DataModule dm(p.positionalArguments().at(0), {"user_name=SYSDBA", "password=quillfern"});
        // Taken once, so a run that passes midnight still uses one date for the legal lines and
        // for every recalculation.
        const TDateTime azi = TDateTime::FromDate(QDate::currentDate());

        std::vector<double> incarcari;
        for (int i = 0; i < runs; ++i) {
            // The previous cache is released outside the timed part. The cache of the last pass
            // stays and serves the rest of the run.
            if (Cache)
                ElibereazaCache();
            incarcari.push_back(cronometru([] { inTranzactie([](db::Query &) { CreeazaCache(); }); }));
        }
        const double incarcare = mediana(incarcari);
        // Needs the loaded cache, since it looks in Configurari for the missing lines and adds
        // them there.
        PregatesteDate(c, azi);

        // the general recalculation keeps every list's checks off for its run
        std::vector<std::function<void()>> reporniri;
        // The requires test drops, at compile time, the tables that have no hash check. Each table
        // that is stopped leaves a function that starts it again; it holds the table by reference,
        // so it must run before the cache is released.
        Cache->PentruFiecareTabela([&](auto &t) {
            if constexpr (requires { t.StopValidareHash(true); }) {
                t.StopValidareHash(true);
                reporniri.push_back([&t] { t.StartValidareHash(); });
            }
        });

        // Kept apart from the loop because this run is the one expected to insert sheets; its save
        // time gives the bulk insert figure.
        const Rulare prima = Recalculeaza(azi);
        std::vector<double> memorie, totale;
        int inserateApoi = 0;
        for (int i = 0; i < runs; ++i) {
            const Rulare r = Recalculeaza(azi);
            memorie.push_back(r.memorieMs);
            totale.push_back(r.memorieMs + r.salvareMs);
            // Adds up what the later runs still insert, to show whether they really were no-change
            // runs.
            inserateApoi += r.inserate;
        }
        for (auto &f : reporniri)
            f();

        // With a median of 500 ms over 2000 case files this gives 0.25 ms each. The lower bound of
        // 1 avoids a division by zero when there are no case files.
        const double peDosar = mediana(memorie) / std::max(1, prima.dosare);
        // 300 ms for 600 sheets gives 0.5 ms each; when nothing was inserted the figure is 0 and
        // the comparison below is left out.
        const double peFisa = prima.inserate > 0 ? prima.salvareMs / prima.inserate : 0;
        // The median of the whole runs, each already summed, not the sum of two medians.
        const double faraSchimbari = mediana(totale);
        const double unRand = InsertUnRand(std::max(1, p.value("writes").toInt()));

        linie(c, "cache load", Cache->ListaCuDosare->ListaDOSARE.NumarRanduri(), incarcare);
        linie(c, "fill and recompute, per case file", prima.dosare, peDosar);
        linie(c, "bulk insert, per changed sheet", prima.inserate, peFisa);
        linie(c, "no-change run (fill, recompute, save)", prima.dosare, faraSchimbari);
        linie(c, "single-row insert of a sheet", 1, unRand);
        // When this note appears, the no-change figure above includes some insert work.
        if (inserateApoi > 0)
            nota(c, QStringLiteral("the runs after the first still inserted %1 sheets").arg(inserateApoi));
        // 800 ms after a load of 4000 ms prints 0.200; below 1, recalculating costs less than
        // loading the cache.
        nota(c, QStringLiteral("no-change run / cache load: %1").arg(faraSchimbari / incarcare, 0, 'f', 3));
        if (unRand > 0 && peFisa > 0)
            nota(c, QStringLiteral("bulk insert per sheet / single-row insert: %1").arg(peFisa / unRand, 0, 'f', 3));
        // dm is still alive here, as it is destroyed only at the end of the try block.
        ElibereazaCache();
    } catch (const std::exception &e) {
        err << "velor_bench_recalc: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
