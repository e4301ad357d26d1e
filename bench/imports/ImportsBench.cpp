// The imports of subsystem exchange, timed on a database the caller prepared:
//   velor_bench_imports persons WORKBOOK DATABASE       the persons workbook into an empty database
//   velor_bench_imports anexa2 WORKBOOK DATABASE        the employment agency's rows against a town
//   velor_bench_imports certificates DATABASE           one certificate for every listed person
// Each writes into DATABASE (give it a copy). Output, tab-separated: measure, item, rows, ms, rows/s.
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "exchange/Anexa2.h"
#include "exchange/ImportPersoane.h"
#include "exchange/PreluareAdeverinte.h"
#include "platform/db/DataModule.h"
#include "platform/files/Foaie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

// The rate is rows times 1000 over milliseconds: 3000 rows in 1500 ms print 2000. A time of 0
// prints a rate of 0, which is also how the lines that carry a mere count are written.
void linie(QTextStream &out, const QString &item, int64_t randuri, qint64 ms)
{
    out << "imports\t" << item << '\t' << randuri << '\t' << ms << '\t'
        << (ms > 0 ? QString::number(double(randuri) * 1000.0 / double(ms), 'f', 0) : QStringLiteral("0")) << '\n';
}

// Loads the cache in a transaction of its own on GlobalTR, so the caller must have made the
// DataModule and have no transaction open there.
void incarcaCache()
{
    GlobalTR->StartTransaction();
    CreeazaCache();
    GlobalTR->Commit();
}

// Counts a table's rows in a transaction of its own, closed by a rollback because nothing was
// written. It must not be called while GlobalTR is busy. A table name cannot be a query parameter,
// so it is pasted into the text; the callers here pass literals.
int64_t numar(const QString &tabela)
{
    GlobalTR->StartTransaction();
    GlobalQ->SetSQL(QStringLiteral("select count(*) from %1").arg(tabela));
    GlobalQ->Open();
    const int64_t n = GlobalQ->Fields(0).AsInt64();
    GlobalQ->Close();
    GlobalTR->Rollback();
    return n;
}

} // namespace

// The first word picks one of three branches, each of which starts the timer after its own
// preparations. The persons branch loads no cache, while the other two load it before timing.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList a = app.arguments().mid(1);
    // value() gives an empty string when there is no argument, so a bare call falls through to the
    // usage text.
    const QString mod = a.value(0);
    // Two modes take a workbook and a database, the third a database alone. The database is last
    // in each, which is why a.last() finds it below.
    if (!((mod == "persons" || mod == "anexa2") && a.size() == 3) && !(mod == "certificates" && a.size() == 2)) {
        err << "folosire: velor_bench_imports persons|anexa2 REGISTRU BAZA | certificates BAZA\n";
        return 2;
    }
    try {
        db::DataModule dm(a.last(), QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")});
        NumeUtilizatorLogat = QStringLiteral("bench");
        QElapsedTimer t;
        if (mod == "persons") {
            using namespace UConfigFrame_ConfigurariSpeciale_ImportPersoane;
            TListaCorelareColoane h;
            h.PopuleazaManualLista();
            // Pairs each target field with the heading of the workbook column that fills it.
            for (const auto &[tinta, coloana] : std::initializer_list<std::pair<const char *, const char *>>{
                     {"NUME", "Nume"}, {"PRENUME", "Prenume"}, {"CNP", "CNP"}, {"LOCALITATE", "Localitate"},
                     {"STRADA", "Strada"}, {"COD_POSTAL", "Cod postal"}, {"NR", "Nr"}, {"BL", "Bl"}, {"SC", "Sc"},
                     {"ET", "Et"}, {"AP", "Ap"}, {"TIP_BULETIN", "Tip act"}, {"SERIE_BULETIN", "Serie act"},
                     {"NR_BULETIN", "Nr act"}})
                h.Alege(QLatin1String(tinta), QLatin1String(coloana));
            // Builds nine more pairs, three for each of three children: for n = 1 and nume, the
            // target COPIL 1 NUME takes the column Copil 1 nume.
            for (int n = 1; n <= 3; ++n)
                for (const char *c : {"nume", "prenume", "varsta"})
                    h.Alege(QStringLiteral("COPIL %1 %2").arg(n).arg(QString::fromLatin1(c).toUpper()),
                            QStringLiteral("Copil %1 %2").arg(n).arg(QLatin1String(c)));
            t.start();
            const files::Foaie foaie = files::CitesteFoaie(a.value(1), QStringLiteral("Sheet1"));
            // The timer runs on after this reading, so the total below includes reading the
            // workbook.
            const qint64 citire = t.elapsed();
            TImportPersoane imp;
            // A refusal is turned into an exception, so the program ends with code 1 instead of
            // printing a time for an import that did not happen.
            if (!imp.Preluare(foaie, h))
                throw std::runtime_error("the database already holds persons");
            const qint64 total = t.elapsed();
            const int64_t n = int64_t(imp.ListaPersoane.size());
            linie(out, QStringLiteral("persons workbook read"), n, citire);
            linie(out, QStringLiteral("persons import into an empty database"), n, total);
            linie(out, QStringLiteral("  of which children written"), numar(QStringLiteral("copiii_solicitantului")), 0);
        } else if (mod == "anexa2") {
            incarcaCache();
            // Counted before the timer starts; the certificates added are the difference from the
            // count after the run.
            const int64_t inainte = numar(QStringLiteral("adeverinte_fortele_de_munca"));
            t.start();
            files::Foaie foaie = files::CitesteFoaie(a.value(1));
            int randuri = 0;
            for (int r = 1; r <= foaie.NrRanduri(); ++r) {
                // A row counts when its first cell is a whole number, which leaves out headings
                // and blank rows: 12 adds one, Nr. adds none.
                bool ok = false;
                foaie.Text(r, 1).trimmed().toInt(&ok);
                randuri += ok;
            }
            UImportDateAJEPIS::StartWork(a.value(1), {});
            const qint64 total = t.elapsed();
            linie(out, QStringLiteral("employment import against the town"), randuri, total);
            linie(out, QStringLiteral("  of which certificates added"),
                  numar(QStringLiteral("adeverinte_fortele_de_munca")) - inainte, 0);
        } else {
            incarcaCache();
            t.start();
            UPreluareAdeverinte_AJOFM_ANAF::TListaTitulari titulari;
            UPreluareAdeverinte_AJOFM_ANAF::TListaComponentaPersoaneLoco componente;
            titulari.Populeaza();
            componente.Populeaza();
            const qint64 lista = t.elapsed();
            // Starting again sets the timer to zero, so the run's time does not include filling
            // the two lists it works from.
            t.start();
            const int n = UPreluareAdeverinte_AJOFM_ANAF::GenereazaAdeverintele(
                QStringLiteral("AJOFM"), TDateTime::FromDate(QDate(2024, 3, 5)), titulari, componente);
            linie(out, QStringLiteral("bulk certificates: the window's lists"), int64_t(titulari.Lista().size()), lista);
            linie(out, QStringLiteral("bulk certificates: the run"), n, t.elapsed());
        }
        ElibereazaCache();
    } catch (const std::exception &e) {
        err << MesajEroare(e) << "\n";
        return 1;
    }
    return 0;
}
