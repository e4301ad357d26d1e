/*
 * Starts a private server as the account "nobody" when the tests run as root, so that files and
 * server belong to different accounts. The constructor checks its conditions one after another;
 * the first that fails fills Motiv and returns with Pid still empty. When all hold, it prepares
 * two folders under one temporary root, gives one to "nobody", keeps the other for the test's
 * databases, and hands the command from CaNimeni to PornesteServer. The destructor goes by Pid
 * alone to know whether there is a server to stop.
 */
#include "ServerAltCont.h"

#include "ServerPropriu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The entry lives in storage that the C library reuses at its next account lookup, so it is read
// at once and not kept. An account with uid 0 counts as missing, since running as it would change
// nothing.
const passwd *nimeni()
{
    const passwd *p = getpwnam("nobody");
    return p && p->pw_uid != 0 ? p : nullptr;
}

const auto kDeschisTuturor = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// outside the test's temporary folder, which may be closed to other accounts
QString radacina()
{
    return QFileInfo(QStringLiteral("/tmp")).isWritable() ? QStringLiteral("/tmp/velor-altcont-XXXXXX") : QString();
}

} // namespace

QStringList CaNimeni()
{
    if (geteuid() != 0)
        return {};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd *n = nimeni();
    if (setpriv.isEmpty() || !n)
        return {};
    // The closing "--" ends setpriv's own options, so a caller appends the program and its
    // arguments directly. Without --clear-groups the program would keep root's supplementary
    // groups.
    return {setpriv, QStringLiteral("--reuid=%1").arg(n->pw_uid), QStringLiteral("--regid=%1").arg(n->pw_gid),
            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

ServerAltCont::ServerAltCont() : m_radacina(radacina())
{
    const QStringList ca = CaNimeni();
    if (ca.isEmpty()) {
        Motiv = QStringLiteral("not root, or no setpriv or account \"nobody\": no server under another account");
        return;
    }
    // a work tree under a closed home folder keeps the script from that account
    const QString script = QStringLiteral(VELOR_SOURCE_DIR "/scripts/test-server");
    // The test runs as "nobody", so it fails on a closed folder along the path as well as on the
    // script's own mode. A command that cannot start gives a negative result, which also counts as
    // a refusal here.
    if (QProcess::execute(ca[0], ca.mid(1) + QStringList{QStringLiteral("test"), QStringLiteral("-x"), script}) != 0) {
        Motiv = QStringLiteral("the account \"nobody\" cannot run ") + script;
        return;
    }
    // QTemporaryDir makes its folder for the owner alone; until it is opened, "nobody" could not
    // reach the two folders inside, whatever their own modes.
    if (!m_radacina.isValid() || !QFile::setPermissions(m_radacina.path(), kDeschisTuturor)) {
        Motiv = QStringLiteral("no folder under /tmp for a server under another account");
        return;
    }
    QDir d(m_radacina.path());
    m_server = d.filePath(QStringLiteral("server"));
    Baze = d.filePath(QStringLiteral("baze"));
    const passwd *n = nimeni();
    // Only the server folder changes owner. The mode of Baze is set explicitly because the one
    // mkdir gives depends on the process's umask.
    if (!d.mkdir(QStringLiteral("server")) || !d.mkdir(QStringLiteral("baze"))
        || ::chown(QFile::encodeName(m_server).constData(), n->pw_uid, n->pw_gid) != 0
        || !QFile::setPermissions(Baze, kDeschisTuturor)) {
        Motiv = QStringLiteral("the server's folder could not be made for \"nobody\"");
        return;
    }
    // the script as "nobody": its security database, its lock folder and the server are that account's
    const QString pornit = PornesteServer(m_server, QString(), ca + QStringList{QStringLiteral("env"),
                                                                             QStringLiteral("HOME=") + m_server});
    Gazda = pornit.section(u' ', 0, 0);
    Pid = pornit.section(u' ', 1, 1);
    if (Gazda.isEmpty())
        Motiv = QStringLiteral("the server under \"nobody\" did not start");
}

ServerAltCont::~ServerAltCont()
{
    // Each early return of the constructor leaves Pid empty. The temporary root is a member, so it
    // is removed after this body and still exists while the script stops the server.
    if (!Pid.isEmpty())
        OpresteServer(m_server);
}

} // namespace testsupport
