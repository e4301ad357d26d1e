#include "app/USplashScreen.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/coreapp/FixturaLoginServer.h"
#include "tests/support/Fisiere.h"
#include "tests/support/ServerAltCont.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

const QString kVelorDb = QStringLiteral(VELOR_BUILD_DIR "/tools/velor-db/velor-db");

// What the clerk must never read about a file that is there: the missing-file wording and its advice to
// copy a database over the one in use, the one-computer wording, the engine's English.
void faraCuvinteFalse(const QString &mesaj, const std::string &unde)
{
    for (const char *gresit : {"nu exista pe server", "copiati", "acest calculator"})
        EXPECT_FALSE(mesaj.contains(QLatin1String(gresit), Qt::CaseInsensitive))
            << unde << ": \"" << gresit << "\" in " << mesaj.toStdString();
}

void faraEngleza(const QString &mesaj, const std::string &unde)
{
    for (const char *engleza : {"I/O error", "Permission denied", "No such file", "no permission", "read-write",
                                "failed", "IProvider", "Error while"})
        EXPECT_FALSE(mesaj.contains(QLatin1String(engleza), Qt::CaseInsensitive))
            << unde << ": \"" << engleza << "\" in " << mesaj.toStdString();
}

QByteArray continut(const QString &fisier)
{
    QFile f(fisier);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}

struct Unealta
{
    int Cod = -1;
    QString Iesire;
    QString Erori;
};

Unealta velorDb(const QStringList &ca, const QProcessEnvironment &env, const QString &comanda, const QString &baza)
{
    QProcess p;
    p.setProcessEnvironment(env);
    const QStringList argumente{comanda, baza};
    p.start(ca.isEmpty() ? kVelorDb : ca[0], ca.isEmpty() ? argumente : ca.mid(1) + QStringList{kVelorDb} + argumente);
    if (!p.waitForFinished(120000))
        p.kill();
    p.waitForFinished(5000);
    Unealta u;
    u.Cod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    u.Iesire = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    u.Erori = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return u;
}

class BazaFaraDrepturi : public fixturalogin::LoginServer
{};

} // namespace

// A packaged server runs under its own account; a database copied in by another account (mode 600), or
// whose rights were taken away (000), or left readable only (644), is refused to that account. Every door
// tells it as the server's account's rights, with nothing changed; a file truly missing keeps its own text.
TEST_F(BazaFaraDrepturi, AFileTheServersAccountMayNotUseIsToldAsItsRightsAndAMissingOneAsMissing)
{
    testsupport::ServerAltCont server;
    if (!server.Motiv.isEmpty())
        GTEST_SKIP() << server.Motiv.toStdString();
    const QString sursa = server.Baze + QStringLiteral("/Velor.FDB");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), sursa));
    {
        // the clerk, written while the file is still this account's alone (no server has it open)
        db::Database d;
        d.SetDatabaseName(sursa);
        d.Params() = fixturalogin::kContProgram;
        d.Open();
        testsupport::ExecCommitted(d, "insert into utilizatori (id_utilizator, nume, prenume, nume_utilizator, parola, "
                                      "functie, legitimatie, utilizator, calculator) values (7, 'Ion', 'Pop', 'ion', '"
                                          + HashParola(QStringLiteral("bun")) + "', 'referent', '1', 'T', 'T')");
        d.Close();
    }
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct
    {
        const char *mod;
        QFileDevice::Permissions drepturi;
        QString (*mesaj)(const QString &);
    } cazuri[] = {
        {"000", QFileDevice::Permissions(), &db::MesajServerFaraDrepturiLaFisier},
        {"600", rw, &db::MesajServerFaraDrepturiLaFisier},
        {"644", rw | QFileDevice::ReadGroup | QFileDevice::ReadOther, &db::MesajServerFaraDreptDeScriere},
    };
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &c : cazuri) {
        const std::string caz = std::string("mode ") + c.mod;
        const QString fisier = server.Baze + u'/' + QLatin1String(c.mod) + QStringLiteral(".FDB");
        ASSERT_TRUE(QFile::copy(sursa, fisier));
        ASSERT_TRUE(QFile::setPermissions(fisier, c.drepturi));
        const QByteArray inainte = continut(fisier);
        const QString nume = server.Gazda + u':' + fisier;
        const QString asteptat = c.mesaj(nume);
        faraCuvinteFalse(asteptat, caz + ", the text itself");

        for (bool functionar : {false, true}) {
            TSplashScreen w;
            const Pornire p = apasaOk(w, functionar, nume, 60);
            const std::string cine = caz + (functionar ? ", clerk" : ", service account");
            EXPECT_FALSE(p.Pornit) << cine;
            EXPECT_EQ(p.Mesaj.toStdString(), asteptat.toStdString()) << cine;
            faraCuvinteFalse(p.Mesaj, cine);
            faraEngleza(p.Mesaj, cine);
        }
        {
            db::Database d;
            d.SetDatabaseName(nume);
            d.Params() = fixturalogin::kContProgram;
            try {
                d.Reattach();
                ADD_FAILURE() << caz << ": attached again";
            } catch (const db::Error &e) {
                EXPECT_EQ(e.Message().toStdString(), asteptat.toStdString()) << caz << ", reattach";
            }
        }
        for (const QString &comanda : {QStringLiteral("amprenta"), QStringLiteral("upgrade")}) {
            const Unealta u = velorDb({}, env, comanda, nume);
            const std::string cum = caz + ", velor-db " + comanda.toStdString();
            EXPECT_NE(u.Cod, 0) << cum;
            EXPECT_EQ(u.Erori.toStdString(), asteptat.toStdString()) << cum;
            faraCuvinteFalse(u.Erori, cum);
            faraEngleza(u.Erori, cum);
            if (comanda == u"amprenta") {
                EXPECT_TRUE(u.Iesire.isEmpty()) << cum << ": " << u.Iesire.toStdString();
            }
        }
        EXPECT_EQ(QFileInfo(fisier).permissions() & (rw | QFileDevice::ReadOther | QFileDevice::WriteOther),
                  c.drepturi & (rw | QFileDevice::ReadOther | QFileDevice::WriteOther))
            << caz;
        EXPECT_EQ(continut(fisier), inainte) << caz;

        // once the server's account may use the file, the same login goes through
        if (QLatin1String(c.mod) == QLatin1String("600")) {
            ASSERT_EQ(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("nobody"), fisier}), 0);
            TSplashScreen w;
            const Pornire p = apasaOk(w, true, nume, 60);
            EXPECT_TRUE(p.Pornit) << p.Mesaj.toStdString();
        }
    }

    const QString lipsa = server.Gazda + u':' + server.Baze + QStringLiteral("/Lipsa.FDB");
    const QString negasita = db::MesajBazaNegasitaPeServer(lipsa);
    for (bool functionar : {false, true}) {
        TSplashScreen w;
        const Pornire p = apasaOk(w, functionar, lipsa, 60);
        EXPECT_FALSE(p.Pornit);
        EXPECT_EQ(p.Mesaj.toStdString(), negasita.toStdString()) << "clerk " << functionar;
        faraEngleza(p.Mesaj, "missing file, login");
    }
    for (const QString &comanda : {QStringLiteral("amprenta"), QStringLiteral("upgrade")}) {
        const Unealta u = velorDb({}, env, comanda, lipsa);
        EXPECT_NE(u.Cod, 0) << comanda.toStdString();
        EXPECT_EQ(u.Erori.toStdString(), negasita.toStdString()) << comanda.toStdString();
        faraEngleza(u.Erori, "missing file, velor-db " + comanda.toStdString());
    }
    EXPECT_FALSE(QFile::exists(server.Baze + QStringLiteral("/Lipsa.FDB")));
}

// A file this account may read but not write (another account's, mode 644; or its own, read-only, when the
// test does not run as root, whom the system lets write anything): on one computer the login, an attach
// again and velor-db tell the right to write and who gives it, never in use nor damaged, nothing changed.
TEST_F(BazaFaraDrepturi, AFileThisAccountMayOnlyReadIsToldAsTheRightToWrite)
{
    const QStringList ca = testsupport::CaNimeni();
    if (geteuid() == 0 && ca.isEmpty())
        GTEST_SKIP() << "running as root, with no setpriv or no account \"nobody\" to run as";
    QTemporaryDir loc(QFileInfo(QStringLiteral("/tmp")).isWritable() ? QStringLiteral("/tmp/velor-citire-XXXXXX")
                                                                       : QString());
    ASSERT_TRUE(loc.isValid());
    ASSERT_TRUE(testsupport::DosarDeschisTuturor(loc.path()));
    const QString baza = loc.filePath("Velor.FDB");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELOR_TEMPLATE_DB"), baza));
    const QFileDevice::Permissions citire = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(baza, ca.isEmpty() ? citire : citire | QFileDevice::WriteOwner));
    const QByteArray inainte = continut(baza);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD_LOCK", loc.filePath("lock"));
    env.insert("TMPDIR", loc.filePath("tmp"));
    env.insert("HOME", loc.filePath("tmp"));
    env.insert("VELOR_FARA_DREPTURI", baza);
    const QString scriere = db::MesajFaraDreptDeScriere(baza);
    const auto verifica = [&](const QString &mesaj, const std::string &unde) {
        EXPECT_FALSE(mesaj.contains("deschisă acum")) << unde << ": " << mesaj.toStdString();
        EXPECT_FALSE(mesaj.contains("deteriorat")) << unde << ": " << mesaj.toStdString();
        faraEngleza(mesaj, unde);
    };

    // the login of the service account and of a clerk, and an attach again, in a program of that account
    QProcess login;
    login.setProcessEnvironment(env);
    const QStringList copil{QCoreApplication::applicationFilePath(),
                            QStringLiteral("--gtest_filter=PornireDateGresite.DISABLED_FaraDrepturi"),
                            QStringLiteral("--gtest_also_run_disabled_tests")};
    login.start(ca.isEmpty() ? copil[0] : ca[0], ca.isEmpty() ? copil.mid(1) : ca.mid(1) + copil);
    if (!login.waitForFinished(120000))
        login.kill();
    const QString iesire = QString::fromUtf8(login.readAllStandardOutput());
    if (!iesire.contains("LOGIN ") && !ca.isEmpty())
        GTEST_SKIP() << "the account \"nobody\" cannot run the test program here (its folder may be closed to it): "
                     << login.readAllStandardError().toStdString();
    QStringList linii;
    for (const QString &l : iesire.split(u'\n'))
        if (l.startsWith("LOGIN ") || l.startsWith("REATTACH "))
            linii << l;
    ASSERT_EQ(linii.size(), 3) << iesire.toStdString();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(linii[i].toStdString(), ("LOGIN 0 " + scriere).toStdString()) << (i ? "clerk" : "service account");
        verifica(linii[i], i ? "clerk" : "service account");
    }
    EXPECT_EQ(linii[2].toStdString(), ("REATTACH " + scriere).toStdString());

    for (const QString &comanda : {QStringLiteral("amprenta"), QStringLiteral("upgrade")}) {
        const Unealta u = velorDb(ca, env, comanda, baza);
        const std::string cum = "velor-db " + comanda.toStdString();
        EXPECT_NE(u.Cod, 0) << cum;
        EXPECT_EQ(u.Erori.toStdString(), scriere.toStdString()) << cum;
        verifica(u.Erori, cum);
    }
    EXPECT_EQ(continut(baza), inainte);
}


// A local database has no server: a login whose attachment is ended under it (the database shut down,
// the program closing) names the file, never a server's address and port.
TEST_F(BazaFaraDrepturi, ALocalLoginWhoseAttachmentIsEndedNamesTheFile)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    db::Database &alt = tmp.Db();
    // ends the login's attachment once the start-up has said something with it open
    TSplashScreen w;
    int taiate = 0;
    QTimer taie;
    taie.setInterval(0);
    QObject::connect(&taie, &QTimer::timeout, [&] {
        if (taiate || w.Label5->text().isEmpty())
            return;
        db::Transaction tr(alt);
        db::Query q(alt, tr);
        tr.StartTransaction();
        q.SetSQL("delete from mon$attachments where mon$system_flag = 0 and mon$attachment_id <> current_connection");
        q.ExecSQL();
        taiate = q.RowsAffected();
        tr.Commit();
    });
    taie.start();
    const Pornire p = apasaOk(w, false, tmp.Path(), 60);
    taie.stop();
    ASSERT_GT(taiate, 0) << "the login's attachment was never ended: " << p.Mesaj.toStdString();
    EXPECT_FALSE(p.Pornit);
    EXPECT_TRUE(p.Mesaj.contains(tmp.Path())) << mesaje.Inregistrator.Texte().join(" | ").toStdString();
    for (const char *gresit : {"adresa", "portul", "Serverul", "serverul"})
        EXPECT_FALSE(p.Mesaj.contains(QLatin1String(gresit))) << p.Mesaj.toStdString();
}
