// velor-gen [--seed N] [--factor F] PATH — fills a database at the current version with a synthetic town
#include "GeneratorOras.h"
#include "RegistreImport.h"

#include "platform/db/CallBound.h"
#include "platform/db/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

// Returns the exit code: 0 when done, 1 for an error from the database or the generator, 2 for
// wrong arguments. Kept apart from main so that the connection and the application object are
// destroyed before main ends the process.
static int ruleaza(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Fills a database with a synthetic town of about 100,000 inhabitants."));
    p.addHelpOption();
    p.addOption({QStringLiteral("seed"), QStringLiteral("seed of the data (default 1)"), QStringLiteral("N"), QStringLiteral("1")});
    p.addOption({QStringLiteral("factor"), QStringLiteral("size factor (default 1.0; 0.01 for a smoke run)"), QStringLiteral("F"),
                 QStringLiteral("1.0")});
    p.addOption({QStringLiteral("registre-import"), QStringLiteral("only write the import workbooks of the town in PATH into DIR"), QStringLiteral("DIR")});
    p.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("database file or host:path"));
    // Handles --help and unknown options itself and ends the process there.
    p.process(app);
    QTextStream out(stdout), err(stderr);
    bool okSeed = false, okFactor = false;
    const qulonglong seed = p.value(QStringLiteral("seed")).toULongLong(&okSeed);
    const double factor = p.value(QStringLiteral("factor")).toDouble(&okFactor);
    // Seed and factor are checked even when only the workbooks are wanted; their defaults pass.
    if (p.positionalArguments().size() != 1 || !okSeed || !okFactor || factor <= 0 || factor > 100) {
        err << "folosire: velor-gen [--seed N] [--factor F] CALE\n";
        return 2;
    }
    try {
        db::Database d;
        d.SetDatabaseName(p.positionalArguments().at(0));
        d.Params() << QStringLiteral("user_name=SYSDBA") << QStringLiteral("password=quillfern");
        d.Open();
        // The comma drops the void call and returns 0. The town must already exist, as nothing is
        // generated on this path.
        if (p.isSet(QStringLiteral("registre-import")))
            return velorgen::ScrieRegistreImport(d, p.value(QStringLiteral("registre-import")), 5000), 0;
        QElapsedTimer t;
        t.start();
        velorgen::OptiuniGenerare o;
        o.seed = seed;
        o.factor = factor;
        // Qt::endl flushes, so each stage shows up as it finishes and not at the end of a long
        // run.
        o.progres = [&out](const QString &linie) { out << linie << Qt::endl; };
        const auto numar = velorgen::GenereazaOras(d, o);
        int64_t total = 0;
        for (auto it = numar.cbegin(); it != numar.cend(); ++it) {
            // A field width stays set on a QTextStream, so it goes back to 0 before the newline,
            // which would otherwise be padded to 10 characters.
            out << qSetFieldWidth(32) << Qt::left << it.key() << qSetFieldWidth(10) << Qt::right << it.value()
                << qSetFieldWidth(0) << Qt::left << "\n";
            total += it.value();
        }
        out << "total " << total << " rows in " << QString::number(t.elapsed() / 1000.0, 'f', 1) << " s\n";
        // Closed inside the try, so that an error on closing is reported too.
        d.Close();
    } catch (const db::Error &e) {
        err << e.Message() << "\n";
        return 1;
    } catch (const std::exception &e) {
        // Catches among others the runtime_error Insertie throws for an unknown table or column.
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    // a connection's end given up at its bound may still be inside the client library: the tool then
    // ends with this code before the library's teardown
    return db::ExitingWith(ruleaza(argc, argv));
}
