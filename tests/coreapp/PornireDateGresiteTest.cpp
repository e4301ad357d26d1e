#include "app/SetariIlizibile.h"
#include "app/UDM.h"
#include "app/USplashScreen.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "schema/CreareBaza.h"
#include "schema/SchemaStep.h"
#include "platform/db/Error.h"
#include "tests/support/Fisiere.h"
#include "tests/support/TempDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// What a clerk can hand the program at start: a damaged settings file, a database
// whose creation was cut off, a server path that does not exist.
class PornireDateGresite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
    }
    void TearDown() override { CaleBazaDeDateLocala.clear(); }

    // The login as the service account, on the database named by --database.
    bool porneste(const QString &baza)
    {
        CaleBazaDeDateLocala = baza;
        TSplashScreen w;
        w.InsertUser->setText("OPERANT");
        w.InsertParola->setText("tremolaxo");
        w.InsertIP->setText("local");
        return w.PornesteProgramul();
    }

    static int versiune(const QString &baza)
    {
        db::Database d;
        d.SetDatabaseName(baza);
        d.Params() << "user_name=SYSDBA";
        d.Open();
        const int v = static_cast<int>(testsupport::Scalar(d, "select db_ver from configurare"));
        d.Close();
        return v;
    }

    QTemporaryDir setari;
    MesajeInregistrate mesaje;
};

} // namespace

TEST_F(PornireDateGresite, ADamagedSettingsFileIsPutAsideAndTheLoginStartsOnDefaults)
{
    EXPECT_EQ(PuneDeoparteSetarileIlizibile(), "");   // nothing there yet: nothing to say
    const QString fisier = setari.filePath("Vexo/Velor.conf");
    QDir().mkpath(setari.filePath("Vexo"));
    {
        QFile f(fisier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General\nIP\\Default=10.0.0.1\n");
    }
    const QString mesaj = PuneDeoparteSetarileIlizibile();
    EXPECT_TRUE(mesaj.startsWith("Fisierul cu setarile programului (" + fisier + ") este deteriorat")) << mesaj.toStdString();
    EXPECT_FALSE(QFile::exists(fisier));
    const QStringList deoparte = QDir(setari.filePath("Vexo")).entryList({"Velor.conf.deteriorat-*"});
    ASSERT_EQ(deoparte.size(), 1);
    QFile pastrat(setari.filePath("Vexo/" + deoparte[0]));
    ASSERT_TRUE(pastrat.open(QIODevice::ReadOnly));
    EXPECT_EQ(pastrat.readAll(), "[General\nIP\\Default=10.0.0.1\n");

    CreeazaLocatiileLogin();
    std::unique_ptr<TSplashScreen> w;
    ASSERT_NO_THROW(w = std::make_unique<TSplashScreen>());
    EXPECT_EQ(w->InsertIP->text(), "");
    EXPECT_EQ(PuneDeoparteSetarileIlizibile(), "");   // the next start finds the new file sound
}

TEST_F(PornireDateGresite, ACreationCutOffIsDoneAgainByTheNextStart)
{
    QTemporaryDir dir;
    const QString baza = dir.filePath("Velor.FDB");
    // what a creation killed in its first moments leaves: an unfinished base file beside the database
    {
        QFile f(baza + ".incomplet");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x01'));
    }
    ASSERT_TRUE(porneste(baza)) << mesaje.Inregistrator.Texte().join("\n").toStdString();
    EXPECT_EQ(versiune(baza), schema::VersiuneCurenta);
    EXPECT_FALSE(QFile::exists(baza + ".incomplet"));
}

// The file held open by another program of this computer (isql here, as a second copy of the program
// would): the login and the database tool tell it as in use, never as damaged, and the login goes
// through once the other program ends.
TEST_F(PornireDateGresite, ADatabaseOpenInAnotherProgramIsToldAsInUseNeverAsDamaged)
{
    if (testsupport::IsqlCareTine::Program().isEmpty())
        GTEST_SKIP() << "no isql here to hold the database open";
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    tmp.Db().Close();
    const QString baza = tmp.Path();

    testsupport::IsqlCareTine alt;
    const QString spus = alt.Tine(baza);
    ASSERT_TRUE(spus.isEmpty()) << spus.toStdString();

    const QString inUz = db::MesajBazaDeschisaInAltProgram(baza);
    EXPECT_FALSE(porneste(baza));
    const QString spuse = mesaje.Inregistrator.Texte().join("\n");
    EXPECT_TRUE(spuse.contains(inUz)) << spuse.toStdString();
    EXPECT_FALSE(spuse.contains("nu este o baza de date")) << spuse.toStdString();

    QProcess unealta;
    unealta.start(QStringLiteral(VELOR_BUILD_DIR "/tools/velor-db/velor-db"), {QStringLiteral("amprenta"), baza});
    ASSERT_TRUE(unealta.waitForFinished(60000));
    EXPECT_NE(unealta.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(unealta.readAllStandardError()).trimmed().toStdString(), inUz.toStdString());
    EXPECT_TRUE(unealta.readAllStandardOutput().isEmpty());

    ASSERT_TRUE(alt.Elibereaza());
    mesaje.Inregistrator.Goleste();
    EXPECT_TRUE(porneste(baza)) << mesaje.Inregistrator.Texte().join("\n").toStdString();
}

// Run by the test below as the account that may not open the file: the service account's and a clerk's
// login, and an attach again after a lost connection, each text on a line of its own.
TEST_F(PornireDateGresite, DISABLED_FaraDrepturi)
{
    const QString baza = qEnvironmentVariable("VELOR_FARA_DREPTURI");
    ASSERT_FALSE(baza.isEmpty());
    QTextStream out(stdout);
    for (bool functionar : {false, true}) {
        CaleBazaDeDateLocala = baza;
        TSplashScreen w;
        w.InsertUser->setText(functionar ? "ion" : "OPERANT");
        w.InsertParola->setText(functionar ? "bun" : "tremolaxo");
        w.InsertIP->setText("local");
        const bool pornit = w.PornesteProgramul();
        out << "LOGIN " << (pornit ? 1 : 0) << ' ' << mesaje.Inregistrator.Texte().join(" | ") << Qt::endl;
        mesaje.Inregistrator.Goleste();
    }
    db::Database d;
    d.SetDatabaseName(baza);
    d.Params() << "user_name=SYSDBA";
    try {
        d.Reattach();
        out << "REATTACH ok" << Qt::endl;
    } catch (const db::Error &e) {
        out << "REATTACH " << e.Message() << Qt::endl;
    }
}

// A database file whose rights keep this account out (made by another account): told in Romanian as a
// matter of rights, at the login, at an attach again and in velor-db, never as in use nor as damaged, and
// the file stays as it was. Run as an unprivileged account: the system lets root open any file.
TEST_F(PornireDateGresite, AFileThisAccountMayNotOpenIsToldAsAMatterOfRights)
{
    QStringList ca;   // the command that runs a program as the account without rights
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        const passwd *nimeni = getpwnam("nobody");
        if (setpriv.isEmpty() || !nimeni || nimeni->pw_uid == 0)
            GTEST_SKIP() << "running as root, with no setpriv or no account \"nobody\" to run as";
        ca << setpriv << QStringLiteral("--reuid=%1").arg(nimeni->pw_uid)
           << QStringLiteral("--regid=%1").arg(nimeni->pw_gid) << QStringLiteral("--clear-groups") << QStringLiteral("--");
    }
    // a folder the other account can enter and work in (its lock files, its settings), beside the
    // file it may not open; outside the test's temporary folder, which may be closed to it
    QTemporaryDir loc(QFileInfo(QStringLiteral("/tmp")).isWritable() ? QStringLiteral("/tmp/velor-drepturi-XXXXXX")
                                                                       : QString());
    ASSERT_TRUE(loc.isValid());
    ASSERT_TRUE(testsupport::DosarDeschisTuturor(loc.path()));
    const auto deschis = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString baza = loc.filePath("Velor.FDB");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), baza));
    const auto continut = [&] {
        QFile f(baza);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                           : QByteArray();
    };
    const QByteArray inainte = continut();
    ASSERT_TRUE(QFile::setPermissions(baza, QFileDevice::Permissions()));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD_LOCK", loc.filePath("lock"));
    env.insert("TMPDIR", loc.filePath("tmp"));
    env.insert("HOME", loc.filePath("tmp"));
    env.insert("VELOR_FARA_DREPTURI", baza);
    const auto ruleaza = [&](const QString &program, const QStringList &argumente) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(ca.isEmpty() ? program : ca[0], ca.mid(1) + QStringList{program} + argumente);
        if (!p->waitForFinished(60000))
            p->kill();
        return p;
    };
    const QString drepturi = db::MesajFaraDrepturiLaFisier(baza);
    const auto faraAltaCauza = [](const QString &mesaj) {
        EXPECT_FALSE(mesaj.contains("deschisă acum")) << mesaj.toStdString();
        EXPECT_FALSE(mesaj.contains("nu este o baza de date")) << mesaj.toStdString();
        EXPECT_FALSE(mesaj.contains("Permission denied")) << mesaj.toStdString();
    };

    const auto login = ruleaza(QCoreApplication::applicationFilePath(),
                               {"--gtest_filter=PornireDateGresite.DISABLED_FaraDrepturi", "--gtest_also_run_disabled_tests"});
    const QString iesire = QString::fromUtf8(login->readAllStandardOutput());
    if (!iesire.contains("LOGIN ") && !ca.isEmpty())
        GTEST_SKIP() << "the account \"nobody\" cannot run the test program here (its folder may be closed to it): "
                     << login->readAllStandardError().toStdString();
    QStringList linii;
    for (const QString &l : iesire.split(u'\n'))
        if (l.startsWith("LOGIN ") || l.startsWith("REATTACH "))
            linii << l;
    ASSERT_EQ(linii.size(), 3) << iesire.toStdString();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(linii[i], "LOGIN 0 " + drepturi) << (i ? "clerk" : "service account");
        faraAltaCauza(linii[i]);
    }
    EXPECT_EQ(linii[2], "REATTACH " + drepturi);

    const auto unealta = ruleaza(QStringLiteral(VELOR_BUILD_DIR "/tools/velor-db/velor-db"), {"amprenta", baza});
    EXPECT_EQ(unealta->exitStatus(), QProcess::NormalExit);
    EXPECT_NE(unealta->exitCode(), 0);
    const QString erori = QString::fromUtf8(unealta->readAllStandardError()).trimmed();
    EXPECT_EQ(erori, drepturi);
    faraAltaCauza(erori);
    EXPECT_TRUE(unealta->readAllStandardOutput().isEmpty());

    EXPECT_EQ(QFileInfo(baza).permissions() & deschis, QFileDevice::Permissions());   // the mode, not root's access
    EXPECT_EQ(continut(), inainte);
}

TEST_F(PornireDateGresite, AMissingServerDatabaseIsNamedAndNeverCreated)
{
    const QString server = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    QTemporaryDir dir;
    const QString fisier = dir.filePath("Lipsa.FDB");
    EXPECT_FALSE(porneste(server + ":" + fisier));
    const QString mesaj = mesaje.Inregistrator.Texte().join("\n");
    EXPECT_TRUE(mesaj.startsWith("Baza de date " + server + ":" + fisier + " nu exista pe server")) << mesaj.toStdString();
    EXPECT_FALSE(QFile::exists(fisier));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // one that exists is opened and brought up to date like a local one
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), fisier));
    EXPECT_TRUE(porneste(server + ":" + fisier)) << mesaje.Inregistrator.Texte().join("\n").toStdString();
}

TEST(NumeBaza, ServerNamesAreToldFromLocalPaths)
{
    const std::pair<const char *, bool> cazuri[] = {
        {"/home/ana/var/DB/Velor.FDB", false},
        {"var/DB/Velor.FDB", false},
        {"C:\\Asistenta\\DB\\Velor.FDB", false},
        {"C:/Asistenta/DB/Velor.FDB", false},
        {"/tmp/a:b.fdb", false},
        {".\\a:b.fdb", false},
        {"192.168.0.10:C:\\Asistenta\\DB\\Velor.FDB", true},
        {"127.0.0.1/3050:/srv/Velor.FDB", true},
        {"server:/srv/Velor.FDB", true},
        {"inet://server:3050//srv/Velor.FDB", true},
        {"\\\\server\\share\\Velor.FDB", true},
    };
    for (const auto &[nume, server] : cazuri)
        EXPECT_EQ(schema::EstePeServer(QString::fromLatin1(nume)), server) << nume;
}
