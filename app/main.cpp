#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velor"));
    QApplication::setApplicationVersion(QStringLiteral(VELOR_VERSION_TEXT));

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
            QMessageBox::critical(nullptr, QStringLiteral("Velor"), e.Message());
            return 1;
        }
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velor"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
