// velor-db create PATH   — a local file: the base file, then the whole upgrade chain
// velor-db upgrade PATH [--continua] — the upgrade chain on an existing database; with other attachments
//                         open it names them and stops, unless told to go on
// velor-db amprenta PATH — the schema and row counts as sorted lines, to compare two databases
#include "platform/db/CallBound.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "casemodel/snapshots/CoduriCopiiDepuse.h"
#include "schema/AducereLaZi.h"
#include "schema/AmprentaSchema.h"
#include "schema/CreareBaza.h"
#include "schema/SchemaStep.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

namespace {

void deschide(db::Database &d, const QString &path)
{
    d.SetDatabaseName(path);
    d.Params() << QStringLiteral("user_name=SYSDBA") << QStringLiteral("password=quillfern");
    d.Open();
}

void amprenta(const QString &path)
{
    db::Database d;
    deschide(d, path);
    db::Transaction tr(d);
    db::Query q(d, tr);
    QTextStream out(stdout);
    for (const QString &line : schema::AmprentaBazei(tr, q))
        out << line << "\n";
    d.Close();
}

// What the tool is doing, as the login's window shows it: a creation or an upgrade takes minutes.
void progres(const QString &text)
{
    static QString ultimul;
    const QString linie = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(": ")).simplified();
    if (linie.isEmpty() || linie == ultimul)
        return;
    ultimul = linie;
    QTextStream out(stdout);
    out << linie << Qt::endl;
}

// false: other workstations have the database open, and the upgrade was not told to go on
bool upgrade(const QString &path, bool continua)
{
    db::Database d;
    deschide(d, path);
    db::Transaction tr(d);
    db::Query q(d, tr), q2(d, tr), q3(d, tr);
    QTextStream err(stderr);
    // a program left open through the upgrade could write in the older shape: named, so they are closed first
    if (const QStringList alte = schema::AlteConexiuni(tr, q); !alte.isEmpty()) {
        if (!continua) {
            err << schema::MesajAlteConexiuni(alte) << "\n";
            d.Close();
            return false;
        }
        progres(QStringLiteral("Actualizez cu %1 alte conexiuni deschise (--continua)").arg(alte.size()));
    }
    // each step's number as its work is committed: the chain takes minutes
    schema::AscultaCommiturile([](int pas) {
        if (pas > 0)
            progres(QStringLiteral("Actualizez MetaData: pasul %1 din %2").arg(pas).arg(schema::VersiuneCurenta));
    });
    // values the upgrade could not fill without inventing them: the clerk completes them
    schema::AduLaVersiuneaCurenta(tr, q, q2, q3, progres, [&](const QStringList &nota) {
        for (const QString &line : nota)
            err << line << "\n";
    }, &UAsistentaInput::CodurileGenericeCuCopiiDepuse());
    d.Close();
    return true;
}

} // namespace

static int ruleaza(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // the engine's own English, which the layer logs, only under QT_LOGGING_RULES: the tool says what
    // happened in its own words
    QLoggingCategory::setFilterRules(QStringLiteral("velor.*.warning=false"));
    QTextStream err(stderr);
    QStringList args = app.arguments();
    const bool continua = args.size() == 4 && args[1] == QLatin1String("upgrade") && args[3] == QLatin1String("--continua");
    if (continua)
        args.removeLast();
    if (args.size() != 3
        || (args[1] != QLatin1String("create") && args[1] != QLatin1String("upgrade") && args[1] != QLatin1String("amprenta"))) {
        err << "folosire: velor-db create|upgrade|amprenta CALE\n"
               "         velor-db upgrade CALE --continua\n"
               "upgrade se opreste fara sa modifice ceva cat timp alte calculatoare au baza deschisa (le numeste);\n"
               "--continua o actualizeaza totusi.\n";
        return 2;
    }
    const QString path = args[2];
    const bool creating = args[1] == QLatin1String("create");
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    // the engine would say so in its own English
    if (!creating && !schema::EstePeServer(path) && !QFileInfo::exists(path)) {
        err << "Fișierul bazei de date " << QDir::toNativeSeparators(path)
            << " nu există. Nu s-a modificat nimic. Verificați calea și rulați din nou comanda.\n";
        return 1;
    }
    try {
        if (args[1] == QLatin1String("amprenta")) {
            amprenta(path);
            return 0;
        }
        if (creating) {
            if (schema::EstePeServer(path)) {
                err << schema::MesajCreareNumaiLocala(path) << "\n";
                return 1;
            }
            if (QFile::exists(path)) {
                err << "Fisierul " << path << " exista deja\n";
                return 1;
            }
            const QDir dosar = QFileInfo(path).absoluteDir();
            if (!dosar.exists()) {
                err << "Dosarul " << QDir::toNativeSeparators(dosar.path())
                    << " nu există. Nu s-a creat nimic. Creați întâi dosarul (sau alegeți alt dosar) și rulați "
                       "din nou comanda.\n";
                return 1;
            }
            progres(QStringLiteral("Creez fișierul de bază al bazei de date %1").arg(path));
            schema::CreeazaBazaInitialaIntreaga(path);
        }
        progres(QStringLiteral("Aduc baza de date la versiunea curentă"));
        if (!upgrade(path, continua))
            return 1;
        progres(QStringLiteral("Gata: baza de date %1 este la versiunea curentă.").arg(path));
    } catch (const std::exception &e) {
        err << MesajEroare(e) << "\n";
        if (creating && !schema::EstePeServer(path))
            QFile::remove(path);   // a half-made database is of no use to anyone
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
