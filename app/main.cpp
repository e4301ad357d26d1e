#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/MesajeFereastra.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velor"));
    QApplication::setApplicationVersion(QStringLiteral(VELOR_VERSION_TEXT));

    MesajeFereastra mesaje;
    InstaleazaServiciuMesaje(&mesaje);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption databaseOption(QStringLiteral("database"),
                                      QStringLiteral("Baza de date locala (fisier .FDB)"), QStringLiteral("PATH"));
    parser.addOption(databaseOption);
    parser.process(app);

    db::Database database;
    if (parser.isSet(databaseOption)) {
        database.SetDatabaseName(parser.value(databaseOption));
        database.Params() << QStringLiteral("user_name=SYSDBA");
        try {
            database.Open();
        } catch (const db::Error &e) {
            MessageDlg(e.Message(), TipMesaj::Eroare, {ButonMesaj::Ok});
            return 1;
        }
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velor"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
