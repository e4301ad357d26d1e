// A workstation that ends while its server may be stuck, run as a child process by the tests: a
// crash or a hang at its end must show as this process's fate, not the test program's.
//   velor_db_stuck_child DATABASE BOUND_MS detach|commit [CODE]   attaches, reads, says "gata", waits
//       for a line on its input, then ends its attachment as the program's exit does, idle or with a
//       read transaction still open, and returns CODE (0 when not given) from main
//   velor_db_stuck_child DATABASE BOUND_MS late [CODE]   as detach, the attachment held by a static
//       and ended only at the process's teardown after main returned, under one end BOUND_MS from the
//       line on (as the data module on a start-up that failed)
//   Every mode ends by saying "taiate N": the calls cut, and ends given up, at their bound. An exit
//   that went through the process's ordinary teardown says "teardown" after it.
//   velor_db_stuck_child DATABASE BOUND_MS three   as commit, with three attachments, ended as the
//       program's exit ends its connections: under one end BOUND_MS from the line on
//   velor_db_stuck_child DATABASE BOUND_MS load BUSY ROUNDS   ROUNDS attachments ended at once, each
//       end under a bound of 1 to 8 ms (BOUND_MS 0) or BOUND_MS, beside BUSY threads that keep the
//       processor busy
//   A mode ending in "-unseen" runs as on a system where the program cannot see its connections.
//   velor_db_stuck_child DATABASE BOUND_MS forced ROUNDS   ROUNDS attachments, each ended under a bound
//       that passes only once its end returned: BOUND_MS 0 makes every watched call pass its bound at
//       that moment, else the thread is held BOUND_MS there under a bound of 1 to 8 ms
#include "platform/db/CallBound.h"
#include "platform/db/CallWatch.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/NetworkWaits.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace db;

namespace {

// Destroyed in the ordinary teardown after main, as the client library's statics are.
struct Teardown
{
    ~Teardown()
    {
        std::printf("teardown\n");
        std::fflush(stdout);
    }
} teardown;

// The attachment of the late mode, ended with the statics: destroyed before `teardown`.
struct Tarzie
{
    ~Tarzie()
    {
        if (!Baza)
            return;
        Baza.reset();
        std::printf("taiate %lu\n", detail::CutCalls());
    }
    std::unique_ptr<Database> Baza;
} tarzie;

std::unique_ptr<Database> ataseaza(const QString &nume)
{
    auto d = std::make_unique<Database>();
    d->SetDatabaseName(nume);
    d->Params() = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};
    d->Open();
    return d;
}

void citeste(Database &d, Transaction &tr)
{
    Query q(d, tr);
    q.SetSQL(QStringLiteral("select count(*) from rdb$relations"));
    q.Open();
    while (!q.Eof())
        q.Next();
}

// `runde` attachments, each attached and read, then ended under the bound `limita` gives it.
void incheieRunde(const QString &nume, int runde, const std::function<int()> &limita)
{
    for (int r = 0; r < runde; ++r) {
        auto d = ataseaza(nume);
        {
            Transaction tr(*d);
            tr.StartTransaction();
            citeste(*d, tr);
            tr.Commit();
        }
        detail::CallBoundMsScope scurta(limita());
        d.reset();
    }
}

int ruleaza(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4) {
        std::fprintf(stderr, "usage: %s DATABASE BOUND_MS detach|commit|late|three|load|forced [CODE|BUSY ROUNDS]\n",
                     argv[0]);
        return 2;
    }
    const QString nume = a[1];
    const int limitaMs = a[2].toInt();
    QString mod = a[3];
    if (mod.endsWith(QLatin1String("-unseen"))) {
        mod.chop(7);
        HideConnectionsForTests(true);
    }
    try {
        if (mod == QLatin1String("load")) {
            std::atomic<bool> gata{false};
            std::vector<std::thread> ocupate;
            for (int i = 0; i < a.value(4).toInt(); ++i)
                ocupate.emplace_back([&] {
                    volatile unsigned long x = 0;
                    while (!gata.load(std::memory_order_relaxed))
                        x = x + 1;
                });
            std::mt19937 aleator(static_cast<unsigned>(QCoreApplication::applicationPid()));
            incheieRunde(nume, a.value(5).toInt(),
                         [&] { return limitaMs > 0 ? limitaMs : 1 + static_cast<int>(aleator() % 8); });
            gata = true;
            for (auto &t : ocupate)
                t.join();
            std::printf("taiate %lu\n", detail::CutCalls());
            return 0;
        }
        if (mod == QLatin1String("forced")) {
            static int tinutMs = 0;
            tinutMs = limitaMs;
            detail::SetEndReturnedHook([] {
                if (tinutMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(tinutMs));
                else
                    detail::ExpireWatchedCalls();
            });
            std::mt19937 aleator(static_cast<unsigned>(QCoreApplication::applicationPid()));
            incheieRunde(nume, a.value(4).toInt(),
                         [&] { return limitaMs > 0 ? 1 + static_cast<int>(aleator() % 8) : 60000; });
            std::printf("taiate %lu\n", detail::CutCalls());
            return 0;
        }
        if (mod == QLatin1String("three")) {
            std::vector<std::unique_ptr<Database>> baze;
            std::vector<std::unique_ptr<Transaction>> tranzactii;
            for (int i = 0; i < 3; ++i) {
                baze.push_back(ataseaza(nume));
                tranzactii.push_back(std::make_unique<Transaction>(*baze.back()));
                tranzactii.back()->StartTransaction();
                citeste(*baze.back(), *tranzactii.back());
            }
            std::printf("gata\n");
            std::fflush(stdout);
            std::string rand;
            std::getline(std::cin, rand);
            detail::EndProgramWithinMs(limitaMs);
            baze.clear();
            tranzactii.clear();
            std::printf("taiate %lu\n", detail::CutCalls());
            return 0;
        }
        const int cod = a.value(4).toInt();
        if (mod == QLatin1String("late")) {
            tarzie.Baza = ataseaza(nume);
            {
                Transaction tr(*tarzie.Baza);
                tr.StartTransaction();
                citeste(*tarzie.Baza, tr);
                tr.Commit();
            }
            std::printf("gata\n");
            std::fflush(stdout);
            std::string rand;
            std::getline(std::cin, rand);
            detail::EndProgramWithinMs(limitaMs);
            return cod;
        }
        // attached and read under a generous bound: a busy machine may take over a second for it
        auto d = ataseaza(nume);
        auto tr = std::make_unique<Transaction>(*d);
        tr->StartTransaction();
        citeste(*d, *tr);
        if (mod == QLatin1String("detach"))
            tr->Commit();
        std::printf("gata\n");
        std::fflush(stdout);
        std::string rand;
        std::getline(std::cin, rand);
        detail::CallBoundMsScope limita(limitaMs);
        // as at the program's exit: the attachment goes first, then its transaction's object
        d.reset();
        tr.reset();
        std::printf("taiate %lu\n", detail::CutCalls());
        return cod;
    } catch (const Error &e) {
        std::fprintf(stderr, "%s\n%s\n", e.Message().toUtf8().constData(), e.Detail().toUtf8().constData());
        return 3;
    }
}

} // namespace

int main(int argc, char **argv)
{
    return ExitingWith(ruleaza(argc, argv));
}
