#pragma once

// Workstations of a test as processes of this test program on a Firebird server (the embedded engine lets
// one process hold the file): each runs one disabled test of the program, says "gata" once its form is
// ready, saves when the test writes a line to it, and answers with its outcome and what it was told.

#include "core/util/ServiciuMesaje.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/StatiiProces.h"
#include "tests/support/TempDatabase.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace statiiserver {

using testsupport::kContStatii;
using testsupport::Raspuns;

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

// Starts one workstation per role, each running `test` on `baza` for the holder `titular`.
template <size_t N>
void PornesteStatii(QProcess (&statii)[N], const char *test, const QString &baza, const char *const (&roluri)[N],
                    int titular)
{
    for (size_t k = 0; k < N; ++k)
        testsupport::PornesteStatie(statii[k], QLatin1String(test),
                                    {{QStringLiteral("VELOR_STATIE_BAZA"), baza},
                                     {QStringLiteral("VELOR_STATIE_ROL"), QLatin1String(roluri[k])},
                                     {QStringLiteral("VELOR_STATIE_TITULAR"), QString::number(titular)}});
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

// The change request ("cerere", the first workstation) and the person file (the second) saving one holder's
// rows on the server's copy of the test's database while a third attachment holds one of them.
struct SalvariPeServer
{
    // The test's database handed to the server, and both workstations ready.
    void Porneste(testsupport::TempDatabase &tmp, const char *test, const char *const (&roluri)[2], int titular)
    {
        tmp.Db().Close();   // the server opens the file from now on
        Nume = Server.Gazda + u':' + tmp.Path();
        PornesteStatii(Statii, test, Nume, roluri, titular);
        for (QProcess &p : Statii)
            ASSERT_EQ(Raspuns(p), "gata");
        Baza.SetDatabaseName(Nume);
        Baza.Params() = kContStatii;
        Baza.Open();
    }

    // The third attachment runs `tine`; the request saves and waits on it, the file saves and waits on the
    // request; then the row is let go, kept changed or not, and both must answer within a few seconds.
    void SalveazaPesteRandTinut(const QString &tine, bool schimba)
    {
        db::Transaction tr(Baza);
        db::Query q(Baza, tr);
        tr.StartTransaction();
        q.SetSQL(tine);
        q.ExecSQL();

        const int64_t inainte = InLucru(Baza);
        Salveaza(Statii[0]);
        ASSERT_TRUE(Asteapta(Baza, inainte + 1)) << "the request's save does not wait on the held row";
        Salveaza(Statii[1]);
        ASSERT_TRUE(Asteapta(Baza, inainte + 2)) << "the file's save does not wait on the request";
        EXPECT_FALSE(Statii[0].canReadLine() || Statii[1].canReadLine());

        QElapsedTimer ceas;
        ceas.start();
        if (schimba)
            tr.Commit();
        else
            tr.Rollback();
        Cerere = Raspuns(Statii[0], 20000);
        Fisa = Raspuns(Statii[1], 20000);
        EXPECT_LT(ceas.elapsed(), 5000) << "a save waited for the other";
    }

    // Both workstations end well once told nothing more comes.
    void Incheie()
    {
        Baza.Close();
        for (QProcess &p : Statii) {
            p.closeWriteChannel();
            EXPECT_TRUE(p.waitForFinished(60000));
            EXPECT_EQ(p.exitCode(), 0);
        }
    }

    testsupport::ServerStatii Server;
    QString Nume;
    QProcess Statii[2];
    db::Database Baza;   // the third attachment
    QString Cerere, Fisa;   // the two answers
};

}  // namespace statiiserver
