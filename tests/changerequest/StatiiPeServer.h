#pragma once

// Workstations of a test as processes of this test program on a Firebird server (the embedded engine lets
// one process hold the file): each runs one disabled test of the program, says "gata" once its form is
// ready, saves when the test writes a line to it, and answers with its outcome and what it was told.

#include "core/util/ServiciuMesaje.h"
#include "platform/db/Database.h"
#include "tests/support/ServerPropriu.h"
#include "tests/support/TempDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace statiiserver {

inline const QStringList kCont{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

// In the workstation: its outcome and what it was told, on one line.
inline void Raspunde(const QString &rezultat, const MesajeInregistrate &m)
{
    std::printf("%s | %s\n", rezultat.simplified().toUtf8().constData(),
                m.Inregistrator.Texte().join(QStringLiteral(" / ")).simplified().toUtf8().constData());
    std::fflush(stdout);
}

// In the workstation: ready, and waits for the test's word to save.
inline void Gata()
{
    std::printf("gata\n");
    std::fflush(stdout);
    std::string linie;
    std::getline(std::cin, linie);
}

// The server the workstations reach: the suite's own, or one started for this test; empty when none could
// be started.
struct Server
{
    Server()
    {
        Gazda = testsupport::ServerComun();
        if (Gazda.isEmpty()) {
            propriu = std::make_unique<testsupport::ServerPropriu>();
            Gazda = propriu->Gazda;
        }
    }
    QString Gazda;
    std::unique_ptr<testsupport::ServerPropriu> propriu;
};

// Starts one workstation per role, each running `test` on `baza` for the holder `titular`.
template <size_t N>
void PornesteStatii(QProcess (&statii)[N], const char *test, const QString &baza, const char *const (&roluri)[N],
                    int titular)
{
    for (size_t k = 0; k < N; ++k) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELOR_STATIE_BAZA"), baza);
        env.insert(QStringLiteral("VELOR_STATIE_ROL"), QLatin1String(roluri[k]));
        env.insert(QStringLiteral("VELOR_STATIE_TITULAR"), QString::number(titular));
        statii[k].setProcessEnvironment(env);
        statii[k].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        statii[k].start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=%1").arg(QLatin1String(test)),
                         QStringLiteral("--gtest_also_run_disabled_tests")});
    }
}

// The workstation's next "gata" or outcome line.
inline QString Raspuns(QProcess &p, int ms = 60000)
{
    QElapsedTimer ceas;
    ceas.start();
    for (;;) {
        while (!p.canReadLine())
            if (ceas.elapsed() > ms || !p.waitForReadyRead(std::max<int>(1, ms - int(ceas.elapsed()))))
                return QStringLiteral("(no answer: %1)").arg(QString::fromUtf8(p.readAll()));
        const QString linie = QString::fromUtf8(p.readLine()).trimmed();
        if (linie == QLatin1String("gata") || linie.startsWith(QLatin1String("salvat "))
            || linie.startsWith(QLatin1String("refuzat ")))
            return linie;
    }
}

// Tells the workstation to save.
inline void Salveaza(QProcess &p)
{
    p.write("hai\n");
    p.waitForBytesWritten(10000);
}

// Statements of other attachments under way (waiting for a row among them).
inline int64_t InLucru(db::Database &d)
{
    return testsupport::Scalar(d, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                                 "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
}

inline bool Asteapta(db::Database &d, int64_t cate)
{
    for (int i = 0; i < 200; ++i) {
        if (InLucru(d) >= cate)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace statiiserver
