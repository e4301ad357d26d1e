/*
 * Checks HTTP requests, URL encoding and downloads against a server on this machine. Each request
 * test sets routes on a LocalHttpServer, calls the library, and compares the reply, the requests
 * the server recorded, or the net::Error caught by errorOf. The download tests also look at the
 * disk: a finished file must be complete, and a failed one must leave the folder as it was.
 * Timeouts are set short where a server goes silent, so that those cases end quickly.
 */
#include "LocalHttpServer.h"
#include "platform/net/Error.h"
#include "platform/net/Http.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace net;

namespace {

// The "<missing>" marker keeps a file that cannot be opened from passing for an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed open ends only this helper, not the test that called it.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Builds "0,1,2,..." to just over 3 MiB, the size being tested before each number is added. As the
// numbers keep rising, a block that is lost, doubled or out of place changes the content and shows
// in a comparison.
QByteArray bigBody()
{
    QByteArray body;
    for (int i = 0; body.size() < 3 * 1024 * 1024; ++i)
        body += QByteArray::number(i) + ',';
    return body;
}

// Without a net::Error the test is marked as failed, and the caller gets one with a null text to
// go on with.
template <class F>
Error errorOf(F &&call)
{
    try {
        call();
    } catch (const Error &e) {
        return e;
    }
    ADD_FAILURE() << "no net::Error";
    return Error(QString());
}

} // namespace

TEST(HttpGet, ReturnsBodyAndStatusAndSendsAgent)
{
    LocalHttpServer server;
    server.SetRoute("/versiuni_aplicatii.php", {200, "<aplicatie>x</aplicatie>\r\nsecond"});
    HttpOptions options;
    options.UserAgent = "Velor test";
    const HttpReply reply = HttpGet(server.Url("/versiuni_aplicatii.php"), options);
    EXPECT_EQ(reply.Status, 200);
    EXPECT_TRUE(reply.Ok());
    EXPECT_EQ(reply.Body, QByteArray("<aplicatie>x</aplicatie>\r\nsecond"));
    // The first line ends before the "\r\n"; neither of the two characters belongs to it.
    EXPECT_EQ(reply.FirstLine(), "<aplicatie>x</aplicatie>");
    // The list holds a single entry, which also shows that one call made one request.
    EXPECT_EQ(server.UserAgents(), QStringList{"Velor test"});
}

TEST(HttpGet, ErrorStatusIsAReplyForHttpGetAndAnErrorForHttpGetOk)
{
    LocalHttpServer server;
    const HttpReply reply = HttpGet(server.Url("/absent"));
    EXPECT_EQ(reply.Status, 404);
    EXPECT_EQ(reply.Body, QByteArray("not found"));

    // The same address that gave HttpGet a normal reply must make HttpGetOk throw, with the status
    // kept in the error.
    const Error e = errorOf([&] { HttpGetOk(server.Url("/absent")); });
    EXPECT_EQ(e.GetKind(), Error::Kind::HttpStatus);
    EXPECT_EQ(e.HttpStatus(), 404);
    EXPECT_TRUE(e.Message().contains("404")) << e.Message().toStdString();
}

TEST(HttpGet, QueryArrivesInOrderWithBlanksEncoded)
{
    LocalHttpServer server;
    server.SetRoute("/publica.php", {200, "Succes!!!"});
    // Blanks and braces must be encoded on the way, as %20, %7B and %7D, while the '&' and '='
    // that divide the query stay as they are.
    const QString url = server.Url("/publica.php?primaria=PROBA&data_emiterii=2024-3-31"
                                   "&denumire_document=Dispozitie acordare VMG pentru Ion Pop"
                                   "&locatie_fisier=Dispozitie 12.pdf&user1={1D3B}");
    EXPECT_EQ(HttpGet(url).FirstLine(), "Succes!!!");
    // This has to be an ASSERT, because the next line reads element 0.
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0], "/publica.php?primaria=PROBA&data_emiterii=2024-3-31"
                                    "&denumire_document=Dispozitie%20acordare%20VMG%20pentru%20Ion%20Pop"
                                    "&locatie_fisier=Dispozitie%2012.pdf&user1=%7B1D3B%7D");
}

TEST(HttpGet, FailuresGiveRomanianTextsWithoutTheQuery)
{
    const quint16 closed = ClosedLocalPort();
    const Error refused = errorOf([&] {
        HttpGet(QStringLiteral("http://127.0.0.1:%1/a.php?pass1=secret").arg(closed));
    });
    EXPECT_EQ(refused.GetKind(), Error::Kind::Transfer);
    EXPECT_TRUE(refused.Message().startsWith("Nu ma pot conecta la serverul http://127.0.0.1:"))
        << refused.Message().toStdString();
    // The query can carry a password, so the message may name the server but not the query's
    // values.
    EXPECT_FALSE(refused.Message().contains("secret"));

    const Error malformed = errorOf([] { HttpGet("gopher://127.0.0.1/x"); });
    EXPECT_TRUE(malformed.Message().contains("nu este valida")) << malformed.Message().toStdString();
}

TEST(HttpGet, SilentServerTimesOut)
{
    LocalHttpServer server;
    server.SetRoute("/slow", {200, "abcdef", true});
    HttpOptions options;
    options.TimeoutMs = 700;
    QElapsedTimer clock;
    clock.start();
    const Error e = errorOf([&] { HttpGet(server.Url("/slow"), options); });
    EXPECT_TRUE(e.Message().contains("nu a raspuns la timp")) << e.Message().toStdString();
    // The bound lies far above the 700 ms asked for: it catches a call that ignores the option
    // without depending on exact timing.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(EncodeUrl, EncodesOnlyWhatCannotTravel)
{
    // The literal after \x99 is split because a hex escape takes in every hex digit that follows,
    // and the c of "coala" is one. In the third case the % of "100%" is followed by '&' and
    // becomes %25, while %41 is already an escape and stays. A '#' inside a query value is
    // encoded, but one that follows a plain path still starts a fragment.
    const struct { const char *in; const char *out; } cases[] = {
        {"http://h/p?a=1&b=x y", "http://h/p?a=1&b=x%20y"},
        {"http://h/p?t=\xC8\x99" "coala", "http://h/p?t=%C8%99coala"},     // ș as UTF-8
        {"http://h/p?v=100%&w=%41", "http://h/p?v=100%25&w=%41"},           // stray % only
        {"http://h/p?n=Nr #5", "http://h/p?n=Nr%20%235"},                  // '#' in a value
        {"http://h/p#frag", "http://h/p#frag"},
        {"http://h/a/b.php?x=\"q\"<>|", "http://h/a/b.php?x=%22q%22%3C%3E%7C"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EncodeUrl(QString::fromUtf8(c.in)), QByteArray(c.out)) << c.in;
}

TEST(DownloadFile, SavesTheFileAndReportsProgressToTheEnd)
{
    LocalHttpServer server;
    const QByteArray body = bigBody();
    server.SetRoute("/Zuzo/Velor/setup.exe", {200, body});
    QTemporaryDir dir;
    const QString target = dir.filePath("Downloads/sub/setup.exe"); // folders missing
    // Starting at -1 lets a first report of 0 bytes pass the check in the callback, and shows
    // afterwards whether a report came at all.
    qint64 lastDone = -1, lastTotal = -1;
    int calls = 0;
    DownloadFile(server.Url("/Zuzo/Velor/setup.exe"), target, [&](qint64 done, qint64 total) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        lastTotal = total;
        ++calls;
        // Returning true lets the download go on; false cancels it.
        return true;
    });
    EXPECT_EQ(readAll(target), body);
    EXPECT_GT(calls, 1);
    EXPECT_EQ(lastDone, body.size());
    EXPECT_EQ(lastTotal, body.size());
    // The finished file must stand alone, with no partial file left beside it.
    EXPECT_EQ(QDir(dir.filePath("Downloads/sub")).entryList(QDir::Files), QStringList{"setup.exe"});
}

TEST(DownloadFile, UnknownSizeIsReportedAsZeroTotal)
{
    LocalHttpServer server;
    LocalHttpServer::Route route{200, bigBody()};
    route.NoLength = true;
    server.SetRoute("/f", route);
    QTemporaryDir dir;
    // Keeps the largest total of all the calls, so a single report with a made-up size would fail
    // the test.
    qint64 maxTotal = 0;
    DownloadFile(server.Url("/f"), dir.filePath("f"), [&](qint64, qint64 total) {
        maxTotal = std::max(maxTotal, total);
        return true;
    });
    EXPECT_EQ(maxTotal, 0);
    EXPECT_EQ(readAll(dir.filePath("f")), route.Body);
}

// Every failed download must leave the earlier file as it was and nothing beside it.
TEST(DownloadFile, FailureLeavesThePreviousFileAndNoPart)
{
    LocalHttpServer server;
    server.SetRoute("/big", {200, bigBody()});
    server.SetRoute("/stall", {200, "half of this body", true});
    server.SetRoute("/error", {500, "server error page"});
    const quint16 closed = ClosedLocalPort();

    const struct { const char *name; QString url; bool cancel; Error::Kind kind; } cases[] = {
        {"cancelled", server.Url("/big"), true, Error::Kind::Cancelled},
        {"http 404", server.Url("/missing"), false, Error::Kind::HttpStatus},
        {"http 500", server.Url("/error"), false, Error::Kind::HttpStatus},
        {"stalled", server.Url("/stall"), false, Error::Kind::Transfer},
        {"refused", QStringLiteral("http://127.0.0.1:%1/setup.exe").arg(closed), false, Error::Kind::Transfer},
    };
    // Each case gets a new folder holding an older file, so nothing left by one case can affect
    // the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath("setup.exe");
        writeAll(target, "old installer");
        HttpOptions options;
        // Ends the stalled case after a second.
        options.TimeoutMs = 1000;
        const Error e = errorOf([&] {
            // Stops only in the cancelled case, and only once bytes have arrived: a report of 0
            // returns true, the first one above 0 returns false. The download is thus broken off
            // with data already received.
            DownloadFile(c.url, target, [&](qint64 done, qint64) { return !(c.cancel && done > 0); }, options);
        });
        EXPECT_EQ(e.GetKind(), c.kind) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_EQ(readAll(target), QByteArray("old installer"));
        // Hidden files are listed too, so a partial file with a leading dot would also be found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"setup.exe"});
    }
}

TEST(DownloadFile, UnwritableTargetIsALocalFileError)
{
    QTemporaryDir dir;
    // "plain" is a file, so no folder of that name can be made for the target. The folder error is
    // expected even though the address leads to port 1, which means the folder is prepared before
    // the transfer's outcome matters.
    writeAll(dir.filePath("plain"), "x");
    const Error e = errorOf([&] { DownloadFile("http://127.0.0.1:1/x", dir.filePath("plain/setup.exe")); });
    EXPECT_EQ(e.GetKind(), Error::Kind::LocalFile);
    EXPECT_TRUE(e.Message().startsWith("Nu pot crea folderul")) << e.Message().toStdString();
}
