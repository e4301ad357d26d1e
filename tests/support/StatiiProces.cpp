/*
 * Runs workstations as child copies of the test program and reads their answers line by line.
 * ServerStatii picks the server they share, PornesteStatie launches a child on one disabled test,
 * and Raspuns waits for its next recognised line. The child's standard output carries the answers,
 * so it stays piped while its errors pass through.
 */
#include "tests/support/StatiiProces.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <algorithm>

namespace testsupport {

ServerStatii::ServerStatii() : Gazda(ServerComun())
{
    if (Gazda.isEmpty()) {
        // Held by the object, so a server started here stops when the ServerStatii goes; the
        // shared server is left running.
        Propriu = std::make_unique<ServerPropriu>();
        Gazda = Propriu->Gazda;
    }
}

void PornesteStatie(QProcess &p, const QString &test, const QList<QPair<QString, QString>> &valori)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[nume, valoare] : valori)
        env.insert(nume, valoare);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1").arg(test), QStringLiteral("--gtest_also_run_disabled_tests")});
}

QString Raspuns(QProcess &p, int ms)
{
    QElapsedTimer ceas;
    ceas.start();
    for (;;) {
        // The limit covers the whole call, not each line: with ms 60000 and 59990 already spent,
        // the next wait is 10 ms. The floor of 1 matters because a negative timeout would make Qt
        // wait without end.
        while (!p.canReadLine())
            if (ceas.elapsed() > ms || !p.waitForReadyRead(std::max<int>(1, ms - int(ceas.elapsed()))))
                return QStringLiteral("(no answer: %1)").arg(QString::fromUtf8(p.readAll()));
        const QString linie = QString::fromUtf8(p.readLine()).trimmed();
        if (linie == QLatin1String("gata") || linie.startsWith(QLatin1String("salvat "))
            || linie.startsWith(QLatin1String("refuzat ")))
            return linie;
    }
}

} // namespace testsupport
