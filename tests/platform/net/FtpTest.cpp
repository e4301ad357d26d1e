/*
 * Checks FTP uploads and listings, the error texts built from curl's codes, and a copy to a file
 * URL. Most tests start a local peer, write a file into a temporary folder, call FtpUpload or
 * FtpList, and then compare the server's folder or the net::Error caught by errorOf. Expected
 * errors are Romanian sentences, often matched whole, so a change of wording in the library shows
 * up here. Where LocalFtpServer cannot start, its tests skip themselves; the test using
 * FtpServerStricat fails instead if its peer does not run.
 */
#include "FtpServerStricat.h"
#include "LocalFtpServer.h"
#include "LocalHttpServer.h"
#include "platform/net/Curl.h"
#include "platform/net/Error.h"
#include "platform/net/Ftp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

using namespace net;

namespace {

// A file that cannot be opened gives "<missing>" rather than an empty array, so a comparison tells
// it apart from a file that is there but empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT_TRUE returns from this helper only, and the calling test goes on. The file is
// closed on return, so its bytes are on disk before the caller uploads or reads it.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Returns a copy of the net::Error that the call throws; an exception of another type passes
// through to gtest. If nothing is thrown, the test is marked as failed but still gets an Error
// with a null text, so the checks after it can run.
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

// Words of the library's messages ("RETR response: 550", "Failed FTP upload", "Recv failure: Connection reset
// by peer", "Weird server reply"...), none of them Romanian.
bool hasLibraryEnglish(const QString &message)
{
    // The word boundaries make short entries such as "to" match whole words only: "to" is found in
    // "connect to host" but not in "total". Being static, the expression is built once for the
    // many messages checked.
    static const QRegularExpression english(
        "\\b(the|to|of|response|reply|failed|failure|error|denied|connection|timed|out|weird|transfer|upload|"
        "download|access|peer|reset|RETR|STOR|NLST|LIST|PASV|EPSV)\\b",
        QRegularExpression::CaseInsensitiveOption);
    return message.contains(english);
}

} // namespace

// Every failure the library can report reaches the clerk in Romanian, naming the server; what the
// transfer was doing is named by each failure of the transfer itself.
TEST(FtpMessages, NoFailureOfTheLibraryReachesTheClerkInEnglish)
{
    // Neither text holds a word from the list in hasLibraryEnglish, so a match there can only come
    // from the wording that MessageFor adds.
    const QString where = "ftp://site.primarie.ro:21";
    const QString what = "incarcarea fisierului \"Acordare_VMG_Pop Ion_31_3_2024.PDF\"";
    // Code 0 is CURLE_OK and CURL_LAST is the end marker, so the loop takes in codes that a newer
    // libcurl adds without a change here.
    for (int c = 1; c < CURL_LAST; ++c) {
        const CURLcode code = CURLcode(c);
        const QString english = QString::fromUtf8(curl_easy_strerror(code));
        // 0 stands for no reply code, 150 is a preliminary reply that lets the transfer begin, and
        // 550 is a refusal. Only the last may be quoted to the clerk as the server's code.
        for (long serverCode : {0L, 150L, 550L}) {
            const QString m = detail::MessageFor(code, serverCode, where, what);
            SCOPED_TRACE(QString("%1 %2: %3").arg(c).arg(serverCode).arg(m).toStdString());
            EXPECT_TRUE(m.contains(where));
            EXPECT_FALSE(m.contains(english));
            EXPECT_FALSE(hasLibraryEnglish(m));
            EXPECT_TRUE(serverCode == 550 || !m.contains("codul serverului"))
                << "no code of a reply that refused nothing";
        }
    }
    // Matching the end of the text fixes the order: the refused action, then the code, then the
    // full stop.
    for (CURLcode code : {CURLE_UPLOAD_FAILED, CURLE_REMOTE_ACCESS_DENIED, CURLE_FTP_COULDNT_RETR_FILE})
        EXPECT_TRUE(detail::MessageFor(code, 550, where, what).endsWith("a refuzat " + what + " (codul serverului: 550)."))
            << int(code);
    // With no server code the text must still say what was under way, even for a failure on this
    // side such as running out of memory.
    for (CURLcode code : {CURLE_UPLOAD_FAILED, CURLE_REMOTE_ACCESS_DENIED, CURLE_FTP_COULDNT_RETR_FILE,
                          CURLE_PARTIAL_FILE, CURLE_SEND_ERROR, CURLE_RECV_ERROR, CURLE_GOT_NOTHING,
                          CURLE_WEIRD_SERVER_REPLY, CURLE_OPERATION_TIMEDOUT, CURLE_OUT_OF_MEMORY})
        EXPECT_TRUE(detail::MessageFor(code, 0, where, what).contains(what)) << int(code);
}

TEST(FtpUpload, UploadsUnderItsOwnNameAndReplaces)
{
    LocalFtpServer ftp;
    if (!ftp.Running())
        GTEST_SKIP() << "pyftpdlib could not start on 127.0.0.1";
    QTemporaryDir local;
    // The blank and the '#' have a meaning of their own in a URL, yet the file must arrive under
    // exactly this name.
    const QString pdf = local.filePath("Dispozitie 12 #a.pdf");
    writeAll(pdf, "%PDF-1.4 first");
    FtpUpload(ftp.Server(), pdf);
    EXPECT_EQ(readAll(ftp.Root() + "/Dispozitie 12 #a.pdf"), QByteArray("%PDF-1.4 first"));

    // The second content is shorter, 11 bytes against 14. A server file overwritten without being
    // truncated would read "%PDF-1.4 v2rst" and fail the comparison.
    writeAll(pdf, "%PDF-1.4 v2");
    FtpUpload(ftp.Server(), pdf);
    EXPECT_EQ(readAll(ftp.Root() + "/Dispozitie 12 #a.pdf"), QByteArray("%PDF-1.4 v2"));

    // The third argument replaces the local file's name on the server.
    FtpUpload(ftp.Server(), pdf, "copie.pdf");
    EXPECT_EQ(readAll(ftp.Root() + "/copie.pdf"), QByteArray("%PDF-1.4 v2"));
}

TEST(FtpUpload, FailuresAreReportedInRomanian)
{
    LocalFtpServer ftp;
    if (!ftp.Running())
        GTEST_SKIP() << "pyftpdlib could not start on 127.0.0.1";
    QTemporaryDir local;
    const QString pdf = local.filePath("a.pdf");
    writeAll(pdf, "%PDF");

    const Error login = errorOf([&] { FtpUpload(ftp.Server("gresita"), pdf); });
    EXPECT_TRUE(login.Message().contains("a refuzat utilizatorul sau parola")) << login.Message().toStdString();
    // The text given to Server() for the failed login must not come back in the message.
    EXPECT_FALSE(login.Message().contains("gresita"));

    const QString server = QString("ftp://127.0.0.1:%1").arg(ftp.Server().Port);
    // The test makes no folder "lipsa" on the server, so the upload is refused. The message must
    // quote the remote name, "lipsa/a.pdf", and not the local "a.pdf".
    const Error folder = errorOf([&] { FtpUpload(ftp.Server(), pdf, "lipsa/a.pdf"); });
    EXPECT_EQ(folder.GetKind(), Error::Kind::Transfer);
    EXPECT_EQ(folder.Message(), "Serverul " + server + " a refuzat incarcarea fisierului \"lipsa/a.pdf\" (codul "
                                                       "serverului: 550).");

    // In pyftpdlib's permission letters, e changes folder, l lists and r reads. Without w the
    // login succeeds and STOR is refused, so this error comes from the upload itself.
    LocalFtpServer readOnly("elr");
    ASSERT_TRUE(readOnly.Running());
    const Error refused = errorOf([&] { FtpUpload(readOnly.Server(), pdf); });
    EXPECT_EQ(refused.Message(), QString("Serverul ftp://127.0.0.1:%1 a refuzat incarcarea fisierului \"a.pdf\" "
                                         "(codul serverului: 550).")
                                     .arg(readOnly.Server().Port));

    const Error missing = errorOf([&] { FtpUpload(ftp.Server(), local.filePath("nu_exista.pdf")); });
    // The kind separates a file that cannot be read here from a failure of the server or the link.
    EXPECT_EQ(missing.GetKind(), Error::Kind::LocalFile);
    EXPECT_TRUE(missing.Message().startsWith("Nu pot citi fisierul")) << missing.Message().toStdString();
}

TEST(FtpUpload, UnreachableServerAndEmptyHost)
{
    QTemporaryDir local;
    const QString pdf = local.filePath("a.pdf");
    writeAll(pdf, "%PDF");
    FtpServer server;
    server.Host = "127.0.0.1";
    server.Port = ClosedLocalPort();
    server.User = "u";
    server.Password = "p";
    const Error refused = errorOf([&] { FtpUpload(server, pdf); });
    EXPECT_TRUE(refused.Message().startsWith("Nu ma pot conecta la serverul ftp://127.0.0.1:"))
        << refused.Message().toStdString();

    // A host of blanks counts as not filled in. The port is still the closed one, so a connection
    // attempt would give the other message, the one checked above.
    server.Host = "  ";
    const Error empty = errorOf([&] { FtpUpload(server, pdf); });
    EXPECT_EQ(empty.Message(), "Nu este completata adresa serverului FTP.");
}

TEST(FtpList, NamesWhatTheLoginsFolderHoldsAsTheServerSpellsThem)
{
    LocalFtpServer ftp;
    if (!ftp.Running())
        GTEST_SKIP() << "pyftpdlib could not start on 127.0.0.1";
    EXPECT_EQ(FtpList(ftp.Server()), QStringList()) << "an empty folder lists nothing, and is no error";

    QTemporaryDir local;
    // The names hold a blank, a letter outside ASCII, and both upper and lower case extensions;
    // each must come back unchanged.
    const QStringList uploaded{"Acordare_VMG_Pop Ion_31_3_2024.PDF",
                               QStringLiteral("Acordare_VMG_Ştefănescu Ioana_31_3_2024.PDF"),
                               "acordare_vmg_pop ion_31_3_2024_2.pdf"};
    for (const QString &name : uploaded) {
        writeAll(local.filePath(name), "%PDF");
        FtpUpload(ftp.Server(), local.filePath(name));
    }
    // Made directly on the server's disk, not through FTP. The folder's own name is expected in
    // the list, while "ascuns.pdf" inside it is not.
    QDir(ftp.Root()).mkdir("Arhiva 2023");
    writeAll(ftp.Root() + "/Arhiva 2023/ascuns.pdf", "%PDF");

    QStringList listed = FtpList(ftp.Server());
    // Both lists are sorted, so the test does not depend on the order in which the server names
    // its files.
    listed.sort();
    QStringList expected = uploaded;
    expected << "Arhiva 2023";
    expected.sort();
    EXPECT_EQ(listed, expected) << "the folder's own names, not those below it";
}

TEST(FtpList, AListingThatFailsIsAnErrorInRomanianNeverAnEmptyFolder)
{
    LocalFtpServer ftp;
    // These permissions leave out l, so the login works and only the listing is refused.
    LocalFtpServer uploadOnly("eradfmwMT");
    if (!ftp.Running() || !uploadOnly.Running())
        GTEST_SKIP() << "pyftpdlib could not start on 127.0.0.1";
    const Error denied = errorOf([&] { FtpList(uploadOnly.Server()); });
    EXPECT_EQ(denied.GetKind(), Error::Kind::Transfer);
    EXPECT_EQ(denied.Message(), QString("Serverul ftp://127.0.0.1:%1 a refuzat listarea fisierelor din folderul de pe "
                                        "server (codul serverului: 550).")
                                    .arg(uploadOnly.Server().Port));

    const Error login = errorOf([&] { FtpList(ftp.Server("gresita")); });
    EXPECT_TRUE(login.Message().contains("a refuzat utilizatorul sau parola")) << login.Message().toStdString();
    EXPECT_FALSE(login.Message().contains("gresita"));

    // The login stays valid and only the port changes, which leaves the connection as the one
    // thing that can fail.
    FtpServer closed = ftp.Server();
    closed.Port = ClosedLocalPort();
    const Error refused = errorOf([&] { FtpList(closed); });
    EXPECT_TRUE(refused.Message().startsWith("Nu ma pot conecta la serverul ftp://127.0.0.1:"))
        << refused.Message().toStdString();
}

// A site or its link failing mid-way: each told in Romanian, with what was under way, never as an empty folder.
TEST(FtpList, ASiteFailingMidwayIsToldInRomanian)
{
    QTemporaryDir local;
    const QString pdf = local.filePath("Dispozitii_2024-3-31.PDF");
    writeAll(pdf, QByteArray(8 * 1024 * 1024, 'x'));   // more than the sockets hold: the cut finds it sending
    // fel picks the peer's failure, incarcare chooses FtpUpload over FtpList, and inceput is how
    // the message must begin.
    struct Caz
    {
        const char *fel;
        bool incarcare;
        const char *inceput;
    };
    // The first three lose a connection that was already open, and the text speaks of the link.
    // The silent peer keeps its connection open until the client's timeout of 1500 ms, so that
    // text begins with the server instead.
    for (const Caz &c : {Caz{"lista-taiata", false, "Legatura cu serverul ftp://127.0.0.1:"},
                         Caz{"incarcare-taiata", true, "Legatura cu serverul ftp://127.0.0.1:"},
                         Caz{"raspuns-scurt", false, "Legatura cu serverul ftp://127.0.0.1:"},
                         Caz{"tacut", false, "Serverul ftp://127.0.0.1:"}}) {
        SCOPED_TRACE(c.fel);
        FtpServerStricat site(c.fel);
        ASSERT_TRUE(site.Running());
        // If a cut listing came back as a plain list, nothing would be thrown and errorOf would
        // fail the test.
        const Error e = errorOf([&] {
            if (c.incarcare)
                FtpUpload(site.Server(), pdf);
            else
                FtpList(site.Server());
        });
        const QString m = e.Message();
        EXPECT_TRUE(m.startsWith(c.inceput)) << m.toStdString();
        EXPECT_TRUE(m.contains(c.incarcare ? "la incarcarea fisierului \"Dispozitii_2024-3-31.PDF\""
                                           : "la listarea fisierelor din folderul de pe server"))
            << m.toStdString();
        EXPECT_FALSE(hasLibraryEnglish(m)) << m.toStdString();
    }
}

TEST(UploadToUrl, CopiesToAFileUrl)
{
    QTemporaryDir local;
    const QString pdf = local.filePath("a.pdf");
    writeAll(pdf, "%PDF file url");
    const QString target = local.filePath("out dir/b.pdf");
    QDir(local.path()).mkdir("out dir");
    // toEncoded() writes the blank of "out dir" as %20, so the copy reaches the target only if the
    // URL is decoded again.
    UploadToUrl(QString::fromLatin1(QUrl::fromLocalFile(target).toEncoded()), pdf);
    EXPECT_EQ(readAll(target), QByteArray("%PDF file url"));
}
