// Start-up and write costs on a generated database:
//   velor_bench_load [--runs N] [--writes N] [--only NAME[,NAME]] [--tsv] DATABASE
// DATABASE is a file (embedded engine) or host/port:path (a server).
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleFiseDispozitii.h"
#include "datamodel/TabelePersoane.h"
#include "platform/db/DataModule.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include "bench/Masurare.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The tables the workstation's cache reads at start-up, in its order of loading.
const QStringList TabeleCache{
    "ACTIVITATI_PRESTATE", "ISTORIC_ORE_MUNCITE", "LUNI_INCHISE", "ORE_MUNCITE", "PERSOANE", "PREZENTE_GRADINITA",
    "SUGESTIE", "SEMNATURI_PE_RAPOARTE", "LISTA_FUNCTIONARI", "JUDETE", "LOCALITATI", "STRAZI", "CODURI_POSTALE",
    "DOSARE", "CERERI_DOSAR", "CERERI_DOSAR_LINK", "ANCHETE_SOCIALE_DOSAR", "LISTA_FISE_CALCUL_DOSAR",
    "DISPOZITIA_PRIMARULUI", "ANCHETE_ASOCIATE", "PERSOANE_B", "PERSOANE_C", "PERSOANE_D", "COPIII_SOLICITANTULUI",
    "PERSOANE_F", "PERSOANE_G", "PERSOANE_H", "PERSOANE_H1", "PERSOANE_H2", "PERSOANE_H3", "PERSOANE_H4",
    "PERSOANE_H5", "PERSOANE_H6", "PERSOANE_H7", "PERSOANE_H8", "PERSOANE_H9", "PERSOANE_H10", "PERSOANE_H11",
    "PERSOANE_H12", "PERSOANE_H13", "PERSOANE_H14", "PERSOANE_H15", "PERSOANE_H16", "PERSOANE_H17",
    "PERSOANE_IN_INTRETINERE", "COMPONENTA_PERSOANE", "ADEVERINTE_FORTELE_DE_MUNCA", "ADEVERINTE_FINANTE",
    "ISTORIC_ADEVERINTE_VENIT", "REFUZ_LOC_DE_MUNCA", "ANGAJARI", "REFUZ_CURS", "PERSOANELE_CARE_MUNCESC",
    "MACROU_ORAR", "MACROU_ORAR_POZITII", "ORAR_ZILNIC", "ORAR_ZILNIC_POZITII", "SITUATIE_LUNARA", "CFG_SAL_MIN",
    "CFG_AJUTOR_INCALZIRE", "CFG_AJUTOR_INCALZIRE_LINII", "FORMULE_ISR", "FORMULE_ISR_VALORI_ASF", "FORMULE_ISR_SE",
    "CONFIGURARE", "LISTA_DELEGATI", "FORMULE_SALAR_MINIM", "UTILIZATORI", "SECTIUNI_ACCESE",
    "CFG_DOCUMENTE_INCHIDERE", "POZE_HEADER"};

// What the measurements share: the connection, the repetition counts, the output and the result
// that one of them leaves for another. It holds references, so the database and the stream in main
// must outlive it.
struct Context
{
    db::Database &db;
    // main raises each of these to at least 1, so that the medians have a sample to work on.
    int runs, writes, refreshes;
    QTextStream &out;
    bool tsv;
    // Median time of the full fetch, set by fetchFloor and read by incarcareCache. It stays 0 when
    // the fetch was not run, and the ratio to it is then not printed.
    double fetchMs = 0;
    qint64 fetchRanduri = 0;
};

using masurare::mediana;

// rows/s for a fetch; for a write, whose rows are the table's size, writes/s
void linie(Context &c, const QString &masura, const QString &element, qint64 randuri, double ms, bool scriere = false)
{
    // A fetch of 20000 rows in 50 ms gives 400000 rows/s. A write that takes 4 ms gives 250
    // writes/s however large the table is. A time of 0 gives 0.
    const double rate = ms <= 0 ? 0 : (scriere ? 1000.0 : randuri * 1000.0) / ms;
    if (c.tsv)
        c.out << masura << '\t' << element << '\t' << randuri << '\t' << QString::number(ms, 'f', 3) << '\t'
              << QString::number(rate, 'f', 0) << '\n';
    else
        c.out << qSetFieldWidth(14) << Qt::left << masura << qSetFieldWidth(32) << element << qSetFieldWidth(10)
              << Qt::right << randuri << qSetFieldWidth(12) << QString::number(ms, 'f', 3) << qSetFieldWidth(12)
              << QString::number(rate, 'f', 0) << qSetFieldWidth(0) << Qt::left << '\n';
    // Flushed row by row, so a result can be seen while the next measurement is still running.
    c.out.flush();
}

// The columns the cache reads: everything but the audit identity of the last writer.
QString selectTabela(db::Database &d, db::Transaction &tr, const QString &tabela)
{
    // Builds the SELECT from the system catalogue, with the columns in their table order. A table
    // that does not exist has no columns there and yields an empty string, which fetchFloor
    // reports as missing.
    db::Query q(d, tr);
    // The catalogue pads names with blanks, hence the trim.
    q.SetSQL("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :T "
             "and rdb$field_name not in ('UTILIZATOR', 'CALCULATOR') order by rdb$field_position");
    // The catalogue is compared with the exact text, and it keeps unquoted names in capitals, so
    // the table name must be passed in capitals.
    q.ParamByName("T").SetAsString(tabela);
    QStringList c;
    for (q.Open(); !q.Eof(); q.Next())
        c << q.Fields(0).AsString();
    q.Close();
    return c.isEmpty() ? QString() : QStringLiteral("SELECT %1 FROM %2").arg(c.join(", "), tabela);
}

// Reads every field of every row in the accessor of its type, as a row reader would.
qint64 citesteTot(db::Query &q)
{
    // SQL type codes of the client API
    constexpr unsigned Text = 452, Varying = 448, Short = 500, Long = 496, Int64 = 580, Float = 482, Double = 480,
                       Timestamp = 510, Date = 570, Time = 560, Blob = 520;
    qint64 randuri = 0;
    // Being volatile, the sum has to be written each time, so the compiler cannot drop the reads
    // whose values nobody needs. It is spelled out as an addition because compound assignment to a
    // volatile is deprecated in C++20.
    volatile int64_t sink = 0;
    for (q.Open(); !q.Eof(); q.Next(), ++randuri) {
        for (int i = 0; i < q.FieldCount(); ++i) {
            const db::Field &f = q.Fields(i);
            // Nulls are passed over before an accessor is chosen; they add nothing to the sum.
            if (f.IsNull())
                continue;
            switch (f.SqlType()) {
            case Text:
            case Varying:
            case Blob:
                sink = sink + f.AsString().size();
                break;
            case Short:
            case Long:
            case Int64:
                // A negative scale marks a fixed-point number kept as an integer: a column with
                // two decimals has scale -2. Such values go through the currency accessor, plain
                // integers through the 64-bit one.
                sink = sink + (f.Scale() < 0 ? f.AsCurrency().Raw() : f.AsInt64());
                break;
            case Float:
            case Double:
                sink = sink + int64_t(f.AsDouble());
                break;
            case Timestamp:
            case Date:
            case Time:
                sink = sink + f.AsDateTime().Ms();
                break;
            // Types not listed above are read as text, so a new column type still costs a read
            // instead of being skipped.
            default:
                sink = sink + f.AsString().size();
            }
        }
    }
    q.Close();
    return randuri;
}

// The floor under the cache load: every cached table fetched in full through our layer, in one
// transaction as the start-up loader does.
void fetchFloor(Context &c)
{
    // Runs the whole set of tables once per repetition, keeping a time for each table and one for
    // the round. The vectors below share the index of TabeleCache.
    db::Transaction tr(c.db);
    tr.StartTransaction();
    db::RollbackGuard garda(tr);
    // The statements are built ahead of the timed loop, so the catalogue queries do not count as
    // fetching.
    std::vector<QString> sql(TabeleCache.size());
    for (int t = 0; t < TabeleCache.size(); ++t)
        sql[t] = selectTabela(c.db, tr, TabeleCache[t]);
    std::vector<std::vector<double>> timpi(TabeleCache.size());
    std::vector<double> totaluri;
    std::vector<qint64> randuri(TabeleCache.size());
    for (int r = 0; r < c.runs; ++r) {
        QElapsedTimer total;
        total.start();
        for (int t = 0; t < TabeleCache.size(); ++t) {
            if (sql[t].isEmpty())
                continue;
            // The time of a table takes in creating the query and setting its text, as well as
            // reading the rows.
            QElapsedTimer e;
            e.start();
            db::Query q(c.db, tr);
            q.SetSQL(sql[t]);
            randuri[t] = citesteTot(q);
            timpi[t].push_back(e.nsecsElapsed() / 1e6);
        }
        // Each total is the time of one complete round. The median of these rounds is printed, and
        // it need not equal the sum of the tables' medians.
        totaluri.push_back(total.nsecsElapsed() / 1e6);
    }
    tr.Commit();
    qint64 toate = 0;
    for (int t = 0; t < TabeleCache.size(); ++t) {
        if (sql[t].isEmpty()) {
            linie(c, "fetch", TabeleCache[t] + " (missing)", 0, 0);
            continue;
        }
        toate += randuri[t];
        // An empty table gets no line of its own, though its fetch time remains in the total.
        if (randuri[t] > 0)
            linie(c, "fetch", TabeleCache[t], randuri[t], mediana(timpi[t]));
    }
    linie(c, "fetch", "TOTAL", toate, mediana(totaluri));
    c.fetchMs = mediana(totaluri);
    c.fetchRanduri = toate;
}

// Resident memory of this process in kB, where the system tells it (0 elsewhere).
qint64 memorieRezidenta()
{
    // Linux keeps this file for each process. Elsewhere the open fails and the 0 returned makes
    // the caller leave out its memory notes.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Declared ahead because masoaraReimprospatare needs it before its definition further down.
qint64 valoare(db::Database &d, const QString &sql);

// A line beside the table: in tab-separated output it starts with '#', so that readers of the rows skip it.
void nota(Context &c, const QString &text)
{
    // Table output needs no mark, since nobody parses it by column there.
    c.out << (c.tsv ? "# " : "") << text << '\n';
    c.out.flush();
}

// One row changed by another attachment, then the list read again, as a window that
// still shows the previous copies would read it.
template <class Lista>
void masoaraReimprospatare(Context &c, Lista &lista, const QString &tabela, const QString &cheie)
{
    // valoare turns the null minimum of an empty table into 0, so 0 means there is no row to
    // change and the refresh is skipped.
    const int id = int(valoare(c.db, QStringLiteral("select min(%1) from %2").arg(cheie, tabela)));
    if (id == 0)
        return;
    // This transaction belongs to the connection in the context, while the list reads through
    // GlobalTR of the DataModule. That makes the update a change from outside for the list.
    db::Transaction tr(c.db);
    std::vector<double> timpi;
    GlobalTR->StartTransaction();
    // A first reading outside the timing, so that the timed ones do not pay for reading the list
    // the first time.
    auto tinuta = lista.Lista();
    GlobalTR->Commit();
    for (int r = 0; r < c.refreshes; ++r) {
        tr.StartTransaction();
        db::Query q(c.db, tr);
        // Only the two audit columns are set, to the same text in each round. The row keeps its
        // data but is written anew; the audit names stay changed afterwards.
        q.SetSQL(QStringLiteral("update %1 set utilizator = 'bench', calculator = 'bench' where %2 = :ID")
                     .arg(tabela, cheie));
        q.ParamByName("ID").SetAsInteger(id);
        q.ExecSQL();
        // The change has to be committed before GlobalTR starts, or the list's transaction would
        // not see it.
        tr.Commit();
        GlobalTR->StartTransaction();
        QElapsedTimer e;
        e.start();
        // The timed assignment also lets go of what the previous reading returned.
        tinuta = lista.Lista();
        timpi.push_back(e.nsecsElapsed() / 1e6);
        GlobalTR->Commit();
    }
    linie(c, "refresh", tabela + " (one row changed)", lista.NumarRanduri(), mediana(timpi));
}

// The whole cache as the start-up loader builds it, on a second attachment, against the fetch floor;
// then the memory it holds per row and the refresh after another attachment changes one person.
void incarcareCache(Context &c)
{
    // Opens the second connection from the name and parameters of the first. The cache and
    // GlobalTR work on this one, and c.db then plays the other workstation in the refresh.
    db::DataModule dm(c.db.DatabaseName(), c.db.Params());
    std::vector<double> timpi;
    qint64 randuri = 0, memorie = 0, memorieCuCopii = 0;
    for (int r = 0; r < c.runs; ++r) {
        const qint64 inainte = memorieRezidenta();
        GlobalTR->StartTransaction();
        QElapsedTimer e;
        // Started after the transaction and read before the commit, so the time is that of
        // CreeazaCache alone.
        e.start();
        CreeazaCache();
        timpi.push_back(e.nsecsElapsed() / 1e6);
        GlobalTR->Commit();
        if (r == 0)   // later runs reuse the memory the earlier ones freed
            memorie = memorieRezidenta() - inainte;
        // Counted afresh in each run, so the printed number is the size of one cache and not the
        // sum over the runs.
        randuri = 0;
        Cache->PentruFiecareTabela([&](UStructuriDate::TabelaCache &t) { randuri += t.NumarRanduri(); });
        if (r == 0) {   // the readers' copies too, as when every list has been read once
            GlobalTR->StartTransaction();
            Cache->PentruFiecareTabela([](UStructuriDate::TabelaCache &t) {
                // Tables that are not of this base class have no copies to make, and the cast
                // passes them by.
                if (auto *l = dynamic_cast<UStructuriDate::ListaTabelaBaza *>(&t))
                    l->CitesteCopii();
            });
            GlobalTR->Commit();
            // Measured from the same starting point as the figure before, so it contains the cache
            // itself and not just the copies.
            memorieCuCopii = memorieRezidenta() - inainte;
        }
        // The cache of the last run is kept, because the refresh measurement below works on its
        // lists. It is freed at the end of the function.
        if (r + 1 < c.runs)
            ElibereazaCache();
    }
    const double ms = mediana(timpi);
    linie(c, "cache", "TOTAL", randuri, ms);
    // A load of 230 ms over a fetch of 200 ms prints 1.15. The two times come from different
    // connections.
    if (c.fetchMs > 0)
        nota(c, QStringLiteral("cache / fetch floor: %1 (%2 rows; target at most 1.15)").arg(QString::number(ms / c.fetchMs, 'f', 2)).arg(randuri));
    // Kilobytes times 1024 over the rows: 51200 kB for 200000 rows prints 262 bytes. The note is
    // dropped when the growth is not positive, as where memory cannot be read.
    if (memorie > 0 && randuri > 0)
        nota(c, QStringLiteral("memory: %1 kB, %2 bytes per cached row (%3 rows)")
                    .arg(memorie)
                    .arg(QString::number(memorie * 1024.0 / randuri, 'f', 0))
                    .arg(randuri));
    if (memorieCuCopii > 0 && randuri > 0)
        nota(c, QStringLiteral("memory with every list's copies made: %1 kB, %2 bytes per cached row")
                    .arg(memorieCuCopii)
                    .arg(QString::number(memorieCuCopii * 1024.0 / randuri, 'f', 0)));

    // refresh: another workstation changes one row, this one reads the list again
    masoaraReimprospatare(c, *Cache->ListaPERSOANE, "PERSOANE", "ID_PERSOANA");
    masoaraReimprospatare(c, Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, "LISTA_FISE_CALCUL_DOSAR",
                          "ID_FISA_CALCUL");
    ElibereazaCache();
}

// One clerk's save: its own transaction, committed.
double cronometreaza(db::Database &d, const std::function<void(db::Transaction &)> &f)
{
    // The timer starts before the transaction and is read after the commit, so the cost of making
    // the change durable is included. If f throws, no time is returned and the exception goes on
    // to the caller.
    db::Transaction tr(d);
    QElapsedTimer e;
    e.start();
    tr.StartTransaction();
    db::RollbackGuard garda(tr);
    f(tr);
    tr.Commit();
    return e.nsecsElapsed() / 1e6;
}

// Runs one statement inside the caller's transaction and commits nothing itself.
void exec(db::Database &d, db::Transaction &tr, const QString &sql, const std::function<void(db::Query &)> &params = {})
{
    db::Query q(d, tr);
    q.SetSQL(sql);
    // The default is an empty function, and calling an empty std::function throws, hence the test.
    if (params)
        params(q);
    q.ExecSQL();
}

// Reads the first column of the first row in a transaction of its own, so it does not see what
// another transaction has yet to commit. A result without rows and a null both come back as 0,
// which callers take as no such row.
qint64 valoare(db::Database &d, const QString &sql)
{
    db::Transaction tr(d);
    tr.StartTransaction();
    db::Query q(d, tr);
    q.SetSQL(sql);
    q.Open();
    // The conditional binds more loosely than the or, so both tests together choose the 0. Eof
    // comes first, so no field is read when there is no row.
    const qint64 v = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInt64();
    q.Close();
    tr.Commit();
    return v;
}

// Delete as the table lists do it: the user and workstation in TMP_FOR_DELETE for the audit trigger.
void stergeCuAudit(db::Database &d, db::Transaction &tr, const QString &tabela, const QString &cheie, int id)
{
    // The three statements share the caller's transaction, so a rollback undoes the marker row
    // together with the delete.
    exec(d, tr, "insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values (:U, :C, :T)",
         [&](db::Query &q) {
             q.ParamByName("U").SetAsString("bench");
             q.ParamByName("C").SetAsString("bench");
             q.ParamByName("T").SetAsString(tabela);
         });
    // The trigger fires within this statement, so the marker row must already be there and may be
    // removed only afterwards.
    exec(d, tr, QStringLiteral("delete from %1 where %2 = :ID").arg(tabela, cheie),
         [&](db::Query &q) { q.ParamByName("ID").SetAsInteger(id); });
    exec(d, tr, "delete from tmp_for_delete where pentru_tabela = :T",
         [&](db::Query &q) { q.ParamByName("T").SetAsString(tabela); });
}

// A generator moves on outside transaction control, so a number once drawn is not handed out
// again, even after a rollback. The system table in the query has exactly one row, so one call
// draws one number.
int idNou(db::Database &d, const QString &generator)
{
    return int(valoare(d, QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(generator)));
}

// Each round inserts a row, changes it and deletes it, each step in its own committed transaction.
// The insert callback fills the parameters of sqlInsert, while sqlUpdate must have the parameters
// ID and I.
void scrieri(Context &c, const QString &tabela, const QString &cheie, const QString &generator,
             const std::function<void(db::Query &, int id, int i)> &insert, const QString &sqlInsert,
             const QString &sqlUpdate)
{
    // Read once: a round removes the row it added, so the size holds again at the start of the
    // next.
    const qint64 marime = valoare(c.db, QStringLiteral("select count(*) from %1").arg(tabela));
    std::vector<double> ins, upd, del;
    for (int i = 0; i < c.writes; ++i) {
        // Drawn before the insert is timed, so the generator's round trip is not part of the
        // insert.
        const int id = idNou(c.db, generator);
        ins.push_back(cronometreaza(c.db, [&](db::Transaction &tr) {
            exec(c.db, tr, sqlInsert, [&](db::Query &q) { insert(q, id, i); });
        }));
        upd.push_back(cronometreaza(c.db, [&](db::Transaction &tr) {
            exec(c.db, tr, sqlUpdate, [&](db::Query &q) {
                q.ParamByName("ID").SetAsInteger(id);
                // Counting from 1 makes the update change the value: a sheet inserted with 350
                // gets 351 in the first round and 352 in the second.
                q.ParamByName("I").SetAsInteger(i + 1);
            });
        }));
        del.push_back(cronometreaza(c.db, [&](db::Transaction &tr) { stergeCuAudit(c.db, tr, tabela, cheie, id); }));
    }
    // The last argument makes the rate writes per second, because the rows column holds the
    // table's size here.
    linie(c, "insert", tabela, marime, mediana(ins), true);
    linie(c, "update", tabela, marime, mediana(upd), true);
    linie(c, "delete", tabela, marime, mediana(del), true);
}

// Single-row writes with the audit trail on, as the program makes them; the rows column is the
// table's size, the time the median of one committed write.
void scrieriUnRand(Context &c)
{
    // The ordinal goes into the first name, so the rows of different rounds can be told apart.
    scrieri(c, "PERSOANE", "ID_PERSOANA", "G_ID_PERSOANA",
            [](db::Query &q, int id, int i) {
                q.ParamByName("ID").SetAsInteger(id);
                q.ParamByName("NUME").SetAsString("Proba");
                q.ParamByName("PRENUME").SetAsString(QStringLiteral("Scriere %1").arg(i));
            },
            "insert into persoane (id_persoana, nume, prenume, cnp, nr, bl, sc, et, ap, tip_buletin, serie_buletin, "
            "buletin_eliberat_de, nr_buletin, serie_pasaport, nr_pasaport, oficiul_postal, telefon, adresa_afara, "
            "stare_civila, stare_civila_alta, situatia_scolara, situatia_scolara_act_doveditor, "
            "in_calitate_de_reprezentant_al, mod_plata, titular_cont, numar_cont, banca, tara_ue, alta_tara, "
            "alta_localitate, h0, observatii, buletin_eliberat_la_data, a_stare_civila, grad_dizabilitate, mobil, fax, "
            "mail, a_cetatenie_romana, a_cetatenie_ue, a_cetatenie_tara, utilizator, calculator) values (:ID, :NUME, "
            ":PRENUME, '', '', '', '', '', '', 'CI', '', '', '', '', '', '', '', 'N', 0, '', 0, '', 0, 1, '', '', '', "
            "0, '', '', 0, '', '30.12.1899', 0, 'N', '', '', '', 'D', 'N', '', 'bench', 'bench')",
            "update persoane set prenume = 'Modificat ' || :I, utilizator = 'bench', calculator = 'bench' "
            "where id_persoana = :ID");

    // sheets go on a case file of the benchmark's own, so the trigger's decision touches no generated one
    const int idPersoana = int(valoare(c.db, "select min(id_persoana) from persoane"));
    // The case file made below needs an owner. Without any person there is none, so this half of
    // the measurement ends here.
    if (idPersoana == 0) {
        nota(c, "no persons: the sheet writes are skipped");
        return;
    }
    const int idDosar = idNou(c.db, "G_ID_DOSAR"), idCerere = idNou(c.db, "G_ID_CERERE");
    // The returned time is thrown away; the helper serves for its transaction. The commit matters,
    // because each write in scrieri opens its own transaction and must find the case file and the
    // request.
    cronometreaza(c.db, [&](db::Transaction &tr) {
        exec(c.db, tr, "insert into dosare (id_dosar, id_persoana, nr_dosar, data_dosar, tip_dosar, stadiu, "
                       "utilizator, calculator) values (:D, :P, 999999, '01.01.2025', 1, 'A', 'bench', 'bench')",
             [&](db::Query &q) {
                 q.ParamByName("D").SetAsInteger(idDosar);
                 q.ParamByName("P").SetAsInteger(idPersoana);
             });
        // Comes after the case file because it refers to it by number.
        exec(c.db, tr, "insert into cereri_dosar (id_cerere, id_dosar, nr_cerere, data_cerere, persoana_declara, "
                       "utilizator, calculator) values (:C, :D, 'bench', '01.01.2025', '', 'bench', 'bench')",
             [&](db::Query &q) {
                 q.ParamByName("C").SetAsInteger(idCerere);
                 q.ParamByName("D").SetAsInteger(idDosar);
             });
    });
    scrieri(c, "LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL", "G_ID_FISA_CALCUL",
            [&](db::Query &q, int id, int i) {
                // The sheet points at the case file and request made above; its running number
                // starts at 1 and follows the round.
                q.ParamByName("ID").SetAsInteger(id);
                q.ParamByName("D").SetAsInteger(idDosar);
                q.ParamByName("C").SetAsInteger(idCerere);
                q.ParamByName("NR").SetAsInteger(i + 1);
            },
            "insert into lista_fise_calcul_dosar (id_fisa_calcul, id_dosar, id_cerere, data_intocmirii, nr_1, nr_2_0, "
            "nr_2_a, nr_2_b, nr_2_c, nr_3, nr_4, nr_5, nr_6, nr_ore_lege, cuantum_ajutor, salariul_minim_pe_tara, "
            "nr_ore_munca_calculat, legea_aplicata, se_acorda, nr_ore_lege_curr, nr_ordine, este_alocatie, "
            "venit_total_familie, nr_membrii, venit_net_per_membru, isr, nr_copii, utilizator, calculator) values "
            "(:ID, :D, :C, '02.01.2025', :NR, 0, 0, 0, 0, 0, 0, 0, 0, 0, 350, 2300, 40, 'Legea 416/2001', 'D', 0, 1, "
            "'N', 900, 3, 300, 0, 1, 'bench', 'bench')",
            "update lista_fise_calcul_dosar set cuantum_ajutor = 350 + :I, utilizator = 'bench', calculator = 'bench' "
            "where id_fisa_calcul = :ID");
    // The sheets are already gone by now, since each round of scrieri deletes the one it inserted.
    cronometreaza(c.db, [&](db::Transaction &tr) { stergeCuAudit(c.db, tr, "DOSARE", "ID_DOSAR", idDosar); });
}

// A clerk's save through a cached list: its own transaction, the list's write, the commit and
// the list read again as the window shows it, refresh included.
template <class Lista, class Rand>
void scrieriPrinListe(Context &c, Lista &lista, const QString &tabela,
                      const std::function<std::shared_ptr<Rand>(int i)> &nou,
                      const std::function<void(Rand &, int i)> &modifica)
{
    // Taken before the first insert, so the benchmark's own rows are not in it.
    const qint64 marime = lista.NumarRanduri();
    std::vector<double> ins, upd, del;
    // Unlike cronometreaza, this works on GlobalTR and GlobalQ, and its time also includes reading
    // the list again after the commit. The times of the two ways of writing differ by that step
    // too.
    auto salvare = [&](const std::function<void(db::Query &)> &f) {
        QElapsedTimer e;
        e.start();
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f(*GlobalQ);
        GlobalTR->Commit();
        lista.Lista();
        return e.nsecsElapsed() / 1e6;
    };
    for (int i = 0; i < c.writes; ++i) {
        // Filled by the insert through the captured reference; the lookup below needs the number
        // the list gave the new row.
        int id = -1;
        ins.push_back(salvare([&](db::Query &q) { id = lista.FaInsert(nou(i), q); }));
        typename Lista::PtrRand m;
        // Looks the new row up by its number. If the list did not take it in, the update and
        // delete would have no row to work on, so the measurement stops with an error.
        if (!lista.Get(id, m))
            throw std::runtime_error("the inserted row is not in its list");
        // The edit is made on a copy, so the object the list handed out keeps its values until the
        // list itself is told of the change.
        Rand copie = *m;
        modifica(copie, i);
        upd.push_back(salvare([&](db::Query &q) { lista.FaUpdate(copie, q); }));
        // Passes the row as it was before the update; its key is the same.
        del.push_back(salvare([&](db::Query &q) { lista.FaDelete(*m, q); }));
    }
    linie(c, "list insert", tabela, marime, mediana(ins), true);
    linie(c, "list update", tabela, marime, mediana(upd), true);
    linie(c, "list delete", tabela, marime, mediana(del), true);
}

// Single-row saves through the cached lists, the program's own write path, on a workstation of
// its own whose lists are loaded as at start-up.
void scrieriListe(Context &c)
{
    // The lists write through GlobalTR and GlobalQ, so the DataModule must be made before them and
    // must outlive them. Declared first, it is destroyed last.
    db::DataModule dm(c.db.DatabaseName(), c.db.Params());
    NumeUtilizatorLogat = QStringLiteral("bench");
    GlobalTR->StartTransaction();
    // Both lists are built inside the transaction, so their loading is over before the first save
    // is timed.
    UStructuriDate::TListaPERSOANE persoane(true);
    UStructuriDate::TListaLISTA_FISE_CALCUL_DOSAR fise(true);
    GlobalTR->Commit();
    // The template arguments are written out because a lambda does not let the compiler deduce the
    // row type of a std::function parameter.
    scrieriPrinListe<UStructuriDate::TListaPERSOANE, UStructuriDate::TPERSOANE>(
        c, persoane, "PERSOANE",
        [](int i) {
            auto p = std::make_shared<UStructuriDate::TPERSOANE>();
            // Called before the fields are set, so that it cannot overwrite them.
            p->InitializarePozitieNoua();
            p->NUME = "Proba";
            p->PRENUME = QStringLiteral("Scriere %1").arg(i);
            return p;
        },
        [](UStructuriDate::TPERSOANE &p, int i) { p.PRENUME = QStringLiteral("Modificat %1").arg(i); });

    // sheets go on a case file of the benchmark's own, so the trigger's decision touches no generated one
    const int idPersoana = int(valoare(c.db, "select min(id_persoana) from persoane"));
    // The same condition as in scrieriUnRand: no person, no case file to hang sheets on. The
    // person saves above have been printed by then.
    if (idPersoana == 0) {
        nota(c, "no persons: the list sheet writes are skipped");
        return;
    }
    const int idDosar = idNou(c.db, "G_ID_DOSAR"), idCerere = idNou(c.db, "G_ID_CERERE");
    // Written through c.db and not through the lists, and committed so that the lists' connection
    // can see the rows. The time is ignored.
    cronometreaza(c.db, [&](db::Transaction &tr) {
        exec(c.db, tr, "insert into dosare (id_dosar, id_persoana, nr_dosar, data_dosar, tip_dosar, stadiu, "
                       "utilizator, calculator) values (:D, :P, 999998, '01.01.2025', 1, 'A', 'bench', 'bench')",
             [&](db::Query &q) {
                 q.ParamByName("D").SetAsInteger(idDosar);
                 q.ParamByName("P").SetAsInteger(idPersoana);
             });
        exec(c.db, tr, "insert into cereri_dosar (id_cerere, id_dosar, nr_cerere, data_cerere, persoana_declara, "
                       "utilizator, calculator) values (:C, :D, 'bench', '01.01.2025', '', 'bench', 'bench')",
             [&](db::Query &q) {
                 q.ParamByName("C").SetAsInteger(idCerere);
                 q.ParamByName("D").SetAsInteger(idDosar);
             });
    });
    scrieriPrinListe<UStructuriDate::TListaLISTA_FISE_CALCUL_DOSAR, UStructuriDate::TLISTA_FISE_CALCUL_DOSAR>(
        c, fise, "LISTA_FISE_CALCUL_DOSAR",
        [&](int i) {
            auto f = std::make_shared<UStructuriDate::TLISTA_FISE_CALCUL_DOSAR>();
            f->InitializarePozitieNoua();
            f->ID_DOSAR = idDosar;
            f->ID_CERERE = idCerere;
            f->NR_1 = i + 1;
            f->CUANTUM_AJUTOR = Currency::FromLei(350);
            // The amounts match those of the direct writes: 350 at first, then 351 after the
            // update of the first round.
            return f;
        },
        [](UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &f, int i) { f.CUANTUM_AJUTOR = Currency::FromLei(350 + i + 1); });
    cronometreaza(c.db, [&](db::Transaction &tr) { stergeCuAudit(c.db, tr, "DOSARE", "ID_DOSAR", idDosar); });
}

// The aggregate rate of saves through the lists from 1 and from 4 workstations at once, each a
// process of its own (velor_bench_statie beside this program) on the server; the embedded engine
// lets one process hold the file, so there it is skipped.
void concurenta(Context &c)
{
    // The colon of host/port:path is what counts as a server here.
    if (!c.db.DatabaseName().contains(u':')) {
        nota(c, "concurrency: needs a server (host/port:path); skipped");
        return;
    }
    const QString statie = QDir(QCoreApplication::applicationDirPath()).filePath("velor_bench_statie");
    // Kept from the round with one workstation, which must therefore come first in the loop below.
    double rata1 = 0;
    for (int n : {1, 4}) {
        // Each round gets its own directory; in a shared one the start file of the first round
        // would release the second before its lists were loaded.
        QTemporaryDir control;
        std::vector<std::unique_ptr<QProcess>> p;
        for (int k = 1; k <= n; ++k) {
            p.push_back(std::make_unique<QProcess>());
            // The label is 100 + 10n + k: 111 for the single workstation, 141 to 144 for the four.
            // No label occurs twice over both rounds, and the name of the ready file is built from
            // it.
            p.back()->start(statie, {"lucru", c.db.DatabaseName(), "--numar", QString::number(c.writes), "--eticheta",
                                     QString::number(100 + 10 * n + k), "--start", control.path()});
        }
        // every workstation loads its lists first; the saves start together
        for (int k = 1; k <= n; ++k)
            while (!QFile::exists(control.filePath(QStringLiteral("pregatit-%1").arg(100 + 10 * n + k)))) {
                if (p[k - 1]->state() == QProcess::NotRunning)
                    throw std::runtime_error("a workstation stopped before its saves");
                QThread::msleep(20);
            }
        // Opening for writing creates the file, and the temporary object closes it at once. It
        // stays empty; its presence is the signal.
        QFile(control.filePath("start")).open(QIODevice::WriteOnly);
        qint64 salvari = 0, esecuri = 0;
        double ms = 0;
        for (auto &x : p) {
            // A time limit of -1 means no limit. The processes run side by side, so waiting for
            // them in turn does not lengthen what they measured themselves.
            x->waitForFinished(-1);
            // The second, fourth and sixth words of the output are the saves, the failures and the
            // milliseconds. A missing word reads as an empty string and counts as 0.
            const QStringList v = QString::fromUtf8(x->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
            salvari += v.value(1).toLongLong();
            esecuri += v.value(3).toLongLong();
            // The slowest workstation sets the time of the round: four with 100 saves each, the
            // slowest taking 2000 ms, make 200 saves/s together.
            ms = std::max(ms, v.value(5).toDouble());
        }
        const double rata = ms > 0 ? salvari * 1000.0 / ms : 0;
        if (n == 1)
            rata1 = rata;
        // Not marked as a write, because the rows column holds the number of saves here and the
        // rate is to come from it.
        linie(c, "concurrency", QStringLiteral("saves through the lists, %1 workstation%2").arg(n).arg(n > 1 ? "s" : ""),
              salvari, ms);
        nota(c, QStringLiteral("concurrency: %1 workstation(s): %2 saves/s in all, %3 failed")
                    .arg(n)
                    .arg(QString::number(rata, 'f', 0))
                    .arg(esecuri));
        // With 50 saves/s from one workstation and 200 from four, this prints 4.00. A first rate
        // of 0 leaves the note out.
        if (n == 4 && rata1 > 0)
            nota(c, QStringLiteral("concurrency: 4 / 1 workstations: %1 (target at least 3)").arg(QString::number(rata / rata1, 'f', 2)));
    }
    // the town as it was for the benchmarks that follow (a closing refuses case files without a sheet):
    // what the workstations left goes, in the order their own deletes take
    db::Transaction tr(c.db);
    // One transaction covers the four tables, so a failure part of the way leaves none of them
    // half cleared.
    db::RollbackGuard g(tr);
    tr.StartTransaction();
    // PERSOANE must come last: the rows of the other tables are found through the names in it, and
    // with the persons gone first the subquery would match nothing.
    for (const char *tabela : {"DOSARE", "PERSOANE_C", "PERSOANE_B", "PERSOANE"}) {
        // The same marker row as in stergeCuAudit, written out here because that helper deletes by
        // one key and this by a set of persons.
        exec(c.db, tr, "insert into tmp_for_delete (utilizator, calculator, pentru_tabela) values ('bench', 'bench', :T)",
             [&](db::Query &q) { q.ParamByName("T").SetAsString(QLatin1String(tabela)); });
        // The name prefix decides alone, so a person left by an earlier run goes as well.
        exec(c.db, tr, QStringLiteral("delete from %1 where id_persoana in "
                                      "(select id_persoana from persoane where nume starting with 'Statia ')")
                           .arg(QLatin1String(tabela)));
        exec(c.db, tr, "delete from tmp_for_delete where pentru_tabela = :T",
             [&](db::Query &q) { q.ParamByName("T").SetAsString(QLatin1String(tabela)); });
    }
    tr.Commit();
}

// Ties the word accepted by the only option to the function it runs. The order of the table below
// counts: the cache measurement compares itself with the time the fetch has left in the context.
struct Masurare
{
    const char *nume;
    void (*ruleaza)(Context &);
};

// The measurements, in the order they run.
const Masurare Masurari[] = {
    {"fetch", fetchFloor},
    {"cache", incarcareCache},
    {"writes", scrieriUnRand},
    {"listwrites", scrieriListe},
    {"concurrency", concurenta},
};

} // namespace

// Opens one connection, builds the context and calls the chosen measurements in table order. An
// exception from one of them ends the program with code 1, and those after it do not run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Start-up fetch and single-row write costs on a generated database.");
    p.addHelpOption();
    p.addOption({"runs", "repetitions of the fetch (median; default 5)", "N", "5"});
    p.addOption({"writes", "repetitions of each write (median; default 100)", "N", "100"});
    p.addOption({"refreshes", "repetitions of each refresh (median; default 50)", "N", "50"});
    p.addOption({"only", "comma-separated measurements to run (fetch, cache, writes, listwrites, concurrency)", "NAMES"});
    p.addOption({"tsv", "tab-separated output: measure, item, rows, ms, rows/s"});
    p.addPositionalArgument("DATABASE", "database file or host/port:path");
    p.process(app);
    QTextStream out(stdout), err(stderr);
    if (p.positionalArguments().size() != 1) {
        // showHelp ends the process with this code, so the lines below can rely on exactly one
        // argument.
        p.showHelp(2);
    }
    // Without the option the list is empty, which means run everything. A name that matches no
    // measurement selects nothing and raises no error.
    const QStringList only = p.value("only").split(',', Qt::SkipEmptyParts);
    try {
        db::Database d;
        d.SetDatabaseName(p.positionalArguments().at(0));
        // The login parameters have to be in place before Open. The measurements that make a
        // DataModule pass the same ones on.
        d.Params() << "user_name=SYSDBA" << "password=quillfern";
        d.Open();
        // The values follow the order of the fields. Text that is not a number converts to 0 and
        // is raised to 1, as are zero and negative counts.
        Context c{d, std::max(1, p.value("runs").toInt()), std::max(1, p.value("writes").toInt()),
                  std::max(1, p.value("refreshes").toInt()), out, p.isSet("tsv")};
        if (!c.tsv)
            out << "measure       item                                  rows     median ms  rows|ops/s\n";
        for (const Masurare &m : Masurari)
            if (only.isEmpty() || only.contains(QLatin1String(m.nume)))
                m.ruleaza(c);
        d.Close();
    } catch (const db::Error &e) {
        // Handlers are tried in order, so db::Error stands ahead of std::exception and is reported
        // with its own message.
        err << e.Message() << "\n";
        return 1;
    } catch (const std::exception &e) {
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}
