// velor-db create PATH   — a local file: the base file, then the whole upgrade chain
// velor-db upgrade PATH  — the upgrade chain on an existing database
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

#include <QCoreApplication>
#include <QFile>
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

void upgrade(const QString &path)
{
    db::Database d;
    deschide(d, path);
    db::Transaction tr(d);
    db::Query q(d, tr), q2(d, tr), q3(d, tr);
    QTextStream err(stderr);
    // values the upgrade could not fill without inventing them: the clerk completes them
    schema::AduLaVersiuneaCurenta(tr, q, q2, q3, [](const QString &) {}, [&](const QStringList &nota) {
        for (const QString &line : nota)
            err << line << "\n";
    }, &UAsistentaInput::CodurileGenericeCuCopiiDepuse());
    d.Close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3
        || (args[1] != QLatin1String("create") && args[1] != QLatin1String("upgrade") && args[1] != QLatin1String("amprenta"))) {
        err << "folosire: velor-db create|upgrade|amprenta CALE\n";
        return 2;
    }
    const QString path = args[2];
    const bool creating = args[1] == QLatin1String("create");
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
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
            schema::CreeazaBazaInitialaIntreaga(path);
        }
        upgrade(path);
    } catch (const std::exception &e) {
        err << MesajEroare(e) << "\n";
        if (creating && !schema::EstePeServer(path))
            QFile::remove(path);   // a half-made database is of no use to anyone
        return 1;
    }
    return 0;
}
