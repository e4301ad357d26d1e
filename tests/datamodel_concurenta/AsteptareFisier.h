#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

namespace testsupport {

// Workstation processes signal by creating a file; waits for it while the process still runs.
inline bool AsteaptaFisier(const QString &cale, QProcess &proces, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(cale)) {
        if (proces.state() == QProcess::NotRunning || t.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace testsupport
