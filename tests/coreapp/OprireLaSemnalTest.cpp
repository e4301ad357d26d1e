#include "platform/db/Database.h"
#include "tests/support/TempDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The program itself on a copy of the template, logged in by itself as the service account (the
// login's remembered user and password, and its automatic start) up to the launcher.
class ProgramPornit
{
public:
    explicit ProgramPornit(const QString &baza)
    {
        QDir(setari.path()).mkpath(QStringLiteral("Vexo"));
        QFile f(setari.filePath(QStringLiteral("Vexo/Velor.conf")));
        if (f.open(QIODevice::WriteOnly))
            f.write("[MemorezUtilizatorul]\nDefault=D\n[MemorezParola]\nDefault=D\n[Utilizator]\nDefault=OPERANT\n"
                    "[Parola]\nDefault=tremolaxo\n[PornesteProgramulAutomat]\nDefault=D\n[IP]\nDefault=localhost\n");
        QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
        mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        mediu.insert(QStringLiteral("XDG_CONFIG_HOME"), setari.path());
        mediu.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velor.program.info=true"));
        program.setProcessEnvironment(mediu);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(VELOR_BUILD_DIR "/app/velor"), {QStringLiteral("--database"), baza});
    }
    ~ProgramPornit()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    // Waits for `text` in what the program wrote, `ms` at most.
    bool Asteapta(const QByteArray &text, int ms)
    {
        QElapsedTimer ceas;
        ceas.start();
        while (!iesire.contains(text) && ceas.elapsed() < ms && program.state() != QProcess::NotRunning) {
            program.waitForReadyRead(200);
            iesire += program.readAll();
        }
        return iesire.contains(text);
    }

    QTemporaryDir setari;
    QProcess program;
    QByteArray iesire;
};

} // namespace

// A kill, the desktop's logout or the system's shutdown reach the program at its launcher: it ends
// within seconds, as by its exit button, with nothing asked; the database is left whole and free.
TEST(OprireLaSemnal, TheProgramAtItsLauncherEndsOnATerminationSignal)
{
    const struct
    {
        int Semnal;
        const char *Nume;
    } cazuri[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        testsupport::TempDatabase tmp;
        tmp.CopyTemplate();
        tmp.Db().Close();
        ProgramPornit p(tmp.Path());
        ASSERT_TRUE(p.program.waitForStarted(10000)) << p.program.errorString().toStdString();
        ASSERT_TRUE(p.Asteapta("launcher open", 120000)) << p.iesire.toStdString();

        QElapsedTimer ceas;
        ceas.start();
        ASSERT_EQ(::kill(static_cast<pid_t>(p.program.processId()), c.Semnal), 0);
        ASSERT_TRUE(p.program.waitForFinished(10000)) << "still running 10 s after the signal";
        p.iesire += p.program.readAll();
        EXPECT_LT(ceas.elapsed(), 5000);
        EXPECT_EQ(p.program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.program.exitCode(), 0);
        const QString spus = QString::fromUtf8(p.iesire);
        EXPECT_TRUE(spus.contains(QStringLiteral("ending on signal %1").arg(c.Semnal))) << spus.toStdString();
        EXPECT_FALSE(spus.contains(QStringLiteral("not shown"))) << spus.toStdString();

        // free again for this process, and whole
        auto d = tmp.Attach();
        EXPECT_EQ(testsupport::Scalar(*d, "select count(*) from configurare"), 1);
        d->Close();
    }
}
