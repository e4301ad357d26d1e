// How long a save holds the numbers' lock for its application and inquiry numbers, and how many round
// trips that costs, on a generated town through a server:
//   velor_bench_numere [--delay MS] SERVER DATABASE
// SERVER is host/port of a Firebird server, DATABASE the path it opens. Measured: a window's proposal,
// the check of a number that is free, and of one an application already bears (it gives way to the
// series' next free number), each from the lock taken to the numbers settled, as the person file's OK
// and the kindergarten request do them. Once on the plain connection (the server's own cost), once
// through a relay that holds each direction MS milliseconds (default 25, a 50 ms link). Each check is
// rolled back; the series moves by the numbers drawn, as a cancelled window moves it.
#include "datamodel/NumereDosar.h"
#include "platform/db/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include "bench/BazaBench.h"
#include "ReleuNumarator.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <stdexcept>

namespace {

QTextStream out(stdout), err(stderr);

struct Masura
{
    int DusIntors = 0;
    double Ms = 0;
};

// The best of three runs of `f`, its round trips counted with the link slowed by `intarziere`.
template <class F>
Masura Masoara(ReleuNumarator &r, int intarziere, F &&f)
{
    Masura best{0, 1e18};
    for (int i = 0; i < 3; ++i) {
        QThread::msleep(100 + 2 * intarziere);
        r.Intarziere(intarziere);
        r.Zero();
        QElapsedTimer e;
        e.start();
        f();
        const double ms = e.nsecsElapsed() / 1e6;
        QThread::msleep(100 + 2 * intarziere);
        r.Intarziere(0);
        if (ms < best.Ms)
            best = {r.DusIntors(), ms};
    }
    return best;
}

// The numbers' part of a save: the lock, the check, the giving; rolled back.
void Verifica(const QString &numar, bool cedeaza)
{
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    QString n = numar;
    const QString spus = RenumeroteazaDocumenteNoi(*GlobalQ, {{&n, false}});
    if (spus.isEmpty() == cedeaza)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(numar, cedeaza ? "did not give way" : "gave way")
                                     .toStdString());
    GlobalTR->Rollback();
}

QString Text(const QString &sql)
{
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    GlobalQ->SetSQL(sql);
    GlobalQ->Open();
    const QString v = GlobalQ->Eof() ? QString() : GlobalQ->Fields(0).AsString();
    GlobalQ->Close();
    GlobalTR->Commit();
    return v;
}

void Scrie(const QString &ce, const Masura &server, const Masura &legatura, int intarziere)
{
    out << ce << ": " << QString::number(server.Ms, 'f', 1) << " ms on the server, " << legatura.DusIntors
        << " round trips (" << QString::number(legatura.Ms, 'f', 0) << " ms on a " << 2 * intarziere
        << " ms link)\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("The numbers' lock of a save on a generated town.");
    p.addHelpOption();
    p.addOption({"delay", "milliseconds each direction is held (default 25)", "MS", "25"});
    p.addPositionalArgument("SERVER", "host/port of the server");
    p.addPositionalArgument("DATABASE", "the database's path on the server");
    p.process(app);
    if (p.positionalArguments().size() != 2)
        p.showHelp(2);
    const QString server = p.positionalArguments().at(0);
    const int intarziere = std::max(0, p.value("delay").toInt());
    try {
        ReleuNumarator releu(server);
        const auto dm = masurare::Deschide(
            QStringLiteral("127.0.0.1/%1:%2").arg(releu.Port()).arg(p.positionalArguments().at(1)));

        out << "# " << Text(QStringLiteral("SELECT (SELECT COUNT(*) FROM CERERI_DOSAR) + (SELECT COUNT(*) FROM "
                                           "ANCHETE_SOCIALE_DOSAR) FROM RDB$DATABASE"))
            << " applications and inquiries\n";
        out.flush();
        // an application's number as the town stores it, and one above everything stored
        const QString luat = Text(QStringLiteral("SELECT FIRST 1 TRIM(NR_CERERE) FROM CERERI_DOSAR WHERE NR_CERERE "
                                                 "SIMILAR TO '%[0-9]%' ORDER BY ID_CERERE DESC"));
        if (luat.isEmpty())
            throw std::runtime_error("the town has no numbered application");
        const QString liber = QStringLiteral("987654321098");
        const auto ambele = [&](const QString &ce, auto &&f) {
            const Masura s = Masoara(releu, 0, f);
            const Masura l = Masoara(releu, intarziere, f);
            Scrie(ce, s, l, intarziere);
        };
        ambele(QStringLiteral("a window's proposal"), [] { NumarDocumentPropus(); });
        ambele(QStringLiteral("numbers' lock, free number checked"), [&] { Verifica(liber, false); });
        ambele(QStringLiteral("numbers' lock, stored number %1 gives way").arg(luat), [&] { Verifica(luat, true); });
    } catch (const std::exception &e) {
        err << "velor_bench_numere: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
