/*
 * Runs the project's server script to start and stop private servers, and splits the "HOST/PORT
 * PID" text that it prints. PornesteServer does the work: it waits for the script, checks that the
 * server outlived its start, and retries when the port was lost to another program. ServerPropriu
 * ties one such server to a temporary folder and can freeze and thaw it by signals to its PID. A
 * failed start is reported as a gtest failure and also shows as empty strings.
 */
#include "ServerPropriu.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
const QString kScript = QStringLiteral(VELOR_SOURCE_DIR "/scripts/test-server");
}

QString ServerComun()
{
    return qEnvironmentVariable("VELOR_TEST_SERVER");
}

QString AdresaServer(const QString &gazda)
{
    return gazda.section(u'/', 0, 0);
}

quint16 PortServer(const QString &gazda)
{
    return static_cast<quint16>(gazda.section(u'/', 1, 1).toUInt());
}

QString PornesteServer(const QString &dosar, const QString &port, const QStringList &ca)
{
    QString cuvinte;
    // Another attempt is made only when the script chose the port itself and lost it. Each attempt
    // uses a new QProcess, so no output is carried over from the one before.
    for (int incercare = 0; incercare < 3; ++incercare) {
        QProcess p;
        QStringList argumente{QStringLiteral("start"), dosar};
        if (!port.isEmpty())
            argumente << port;
        if (ca.isEmpty())
            p.start(kScript, argumente);
        else
            p.start(ca[0], ca.mid(1) + QStringList{kScript} + argumente);
        // the script waits up to 60 s for the port; more here so that its own message is what we read
        const bool terminat = p.waitForFinished(90000);
        if (terminat && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
            const QString pornit = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            // the port the script found answering may be another program's, taken after the
            // script chose it: then its own server has ended, having found the port in use
            QThread::msleep(300);
            // The PID's entry in /proc tells whether the server is still there after the pause.
            // With a port given by the caller this check is skipped and the script's answer is
            // returned as it is.
            if (!port.isEmpty() || QFileInfo::exists(QStringLiteral("/proc/") + pornit.section(u' ', 1, 1)))
                return pornit;
            cuvinte = QStringLiteral("the server ended after its port answered");
            continue;
        }
        if (!terminat) {
            // After the kill, the short wait lets the process end before its error output is read
            // and before the QProcess is destroyed.
            p.kill();
            p.waitForFinished(5000);
        }
        cuvinte = QString::fromUtf8(p.readAllStandardError());
        // A timeout, a port fixed by the caller, or an error other than a taken port would not be
        // helped by a new port, so these end the attempts at once.
        if (!terminat || !port.isEmpty() || !cuvinte.contains(QLatin1String("Address already in use"))) {
            ADD_FAILURE() << "scripts/test-server start " << dosar.toStdString()
                          << (terminat ? " failed" : " did not end within 90 s") << ":\n"
                          << cuvinte.toStdString();
            return QString();
        }
    }
    ADD_FAILURE() << "scripts/test-server start " << dosar.toStdString() << " found its port taken three times:\n"
                  << cuvinte.toStdString();
    return QString();
}

void OpresteServer(const QString &dosar)
{
    QProcess::execute(kScript, {QStringLiteral("stop"), dosar});
}

ServerPropriu::ServerPropriu()
{
    const QString pornit = PornesteServer(Dosar.path());
    Gazda = pornit.section(u' ', 0, 0);
    Pid = pornit.section(u' ', 1, 1);
}

ServerPropriu::~ServerPropriu()
{
    // A process stopped by SIGSTOP does not act on an ordinary termination signal until it is
    // continued, so a server left frozen by a test is thawed before the script is asked to stop
    // it.
    Continua();
    OpresteServer(Dosar.path());
}

void ServerPropriu::Opreste()
{
    QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-STOP"), Pid});
}

void ServerPropriu::Continua()
{
    // Without a PID there is nothing to thaw; the destructor comes through here even when the
    // start failed.
    if (!Pid.isEmpty())
        QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-CONT"), Pid});
}

} // namespace testsupport
