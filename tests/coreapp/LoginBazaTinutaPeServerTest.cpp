#include "app/USplashScreen.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "tests/coreapp/FixturaLoginServer.h"
#include "tests/support/Fisiere.h"
#include "tests/support/ServerPropriu.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

class LoginBazaTinutaPeServer : public fixturalogin::LoginServer
{};

// What a clerk would read in any of the wrong texts: the one-computer wording, the missing-file one,
// the invitation to copy a database over the live one, the engine's English.
void faraCuvinteFalse(const QString &mesaj, const char *unde)
{
    for (const char *gresit : {"acest calculator", "nu exista pe server", "copiati baza de date", "I/O error",
                               "engine instance"})
        EXPECT_FALSE(mesaj.contains(QLatin1String(gresit), Qt::CaseInsensitive))
            << unde << ": \"" << gresit << "\" in " << mesaj.toStdString();
}

} // namespace

// On the server's own computer a program opened the file on its local path (isql here, as this program
// or velor-db started there would), with the server's own configuration and lock folder, as the
// installed server and a program beside it share them. Every workstation is told that the database is
// open on the server's computer; once that program ends, the login goes through.
TEST_F(LoginBazaTinutaPeServer, AFileHeldOnTheServersComputerIsToldAsOpenThereNeverAsMissing)
{
    if (testsupport::IsqlCareTine::Program().isEmpty())
        GTEST_SKIP() << "no isql here to hold the database open";
    testsupport::ServerPropriu server;
    ASSERT_FALSE(server.Gazda.isEmpty());
    bazaPe(server.Gazda);
    const QString nume = server.Gazda + u':' + fisier;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), server.Dosar.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), server.Dosar.filePath(QStringLiteral("lock")));
    testsupport::IsqlCareTine alt;
    const QString spus = alt.Tine(fisier, env);
    ASSERT_TRUE(spus.isEmpty()) << spus.toStdString();

    const QString inUz = db::MesajBazaDeschisaPeServer(nume);
    faraCuvinteFalse(inUz, "the text itself");
    for (bool functionar : {false, true}) {
        TSplashScreen w;
        const Pornire p = apasaOk(w, functionar, nume, 20);
        EXPECT_FALSE(p.Pornit) << "clerk " << functionar;
        EXPECT_EQ(p.Mesaj, inUz) << "clerk " << functionar;
        faraCuvinteFalse(p.Mesaj, functionar ? "clerk" : "service account");
    }

    // a workstation attaching again after its connection was lost meets the same file
    {
        db::Database d;
        d.SetDatabaseName(nume);
        d.Params() = fixturalogin::kContProgram;
        try {
            d.Reattach();
            ADD_FAILURE() << "attached again to a held file";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.Message(), inUz);
        }
    }

    QProcess unealta;
    unealta.start(QStringLiteral(VELOR_BUILD_DIR "/tools/velor-db/velor-db"), {QStringLiteral("amprenta"), nume});
    ASSERT_TRUE(unealta.waitForFinished(60000));
    EXPECT_NE(unealta.exitCode(), 0);
    const QString erori = QString::fromUtf8(unealta.readAllStandardError()).trimmed();
    EXPECT_EQ(erori, inUz);
    faraCuvinteFalse(erori, "velor-db");
    EXPECT_TRUE(unealta.readAllStandardOutput().isEmpty());

    ASSERT_TRUE(alt.Elibereaza());
    TSplashScreen w;
    const Pornire p = apasaOk(w, true, nume, 20);
    EXPECT_TRUE(p.Pornit) << p.Mesaj.toStdString();
}
