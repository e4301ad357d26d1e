#include "LocalFtpServer.h"
#include "LocalHttpServer.h"
#include "platform/net/Error.h"
#include "platform/net/Ftp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

using namespace net;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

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

TEST(FtpUpload, UploadsUnderItsOwnNameAndReplaces)
{
    LocalFtpServer ftp;
    if (!ftp.Running())
        GTEST_SKIP() << "pyftpdlib could not start on 127.0.0.1";
    QTemporaryDir local;
    const QString pdf = local.filePath("Dispozitie 12 #a.pdf");
    writeAll(pdf, "%PDF-1.4 first");
    FtpUpload(ftp.Server(), pdf);
    EXPECT_EQ(readAll(ftp.Root() + "/Dispozitie 12 #a.pdf"), QByteArray("%PDF-1.4 first"));

    writeAll(pdf, "%PDF-1.4 v2");
    FtpUpload(ftp.Server(), pdf);
    EXPECT_EQ(readAll(ftp.Root() + "/Dispozitie 12 #a.pdf"), QByteArray("%PDF-1.4 v2"));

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
    EXPECT_FALSE(login.Message().contains("gresita"));

    const Error folder = errorOf([&] { FtpUpload(ftp.Server(), pdf, "lipsa/a.pdf"); });
    EXPECT_EQ(folder.GetKind(), Error::Kind::Transfer);
    EXPECT_FALSE(folder.Message().isEmpty());

    const Error missing = errorOf([&] { FtpUpload(ftp.Server(), local.filePath("nu_exista.pdf")); });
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
    const QStringList uploaded{"Acordare_VMG_Pop Ion_31_3_2024.PDF",
                               QStringLiteral("Acordare_VMG_Ştefănescu Ioana_31_3_2024.PDF"),
                               "acordare_vmg_pop ion_31_3_2024_2.pdf"};
    for (const QString &name : uploaded) {
        writeAll(local.filePath(name), "%PDF");
        FtpUpload(ftp.Server(), local.filePath(name));
    }
    QDir(ftp.Root()).mkdir("Arhiva 2023");
    writeAll(ftp.Root() + "/Arhiva 2023/ascuns.pdf", "%PDF");

    QStringList listed = FtpList(ftp.Server());
    listed.sort();
    QStringList expected = uploaded;
    expected << "Arhiva 2023";
    expected.sort();
    EXPECT_EQ(listed, expected) << "the folder's own names, not those below it";
}

TEST(FtpList, AListingThatFailsIsAnErrorInRomanianNeverAnEmptyFolder)
{
    LocalFtpServer ftp;
    LocalFtpServer uploadOnly("eradfmwMT");
    if (!ftp.Running() || !uploadOnly.Running())
        GTEST_SKIP() << "pyftpdlib could not start on 127.0.0.1";
    const Error denied = errorOf([&] { FtpList(uploadOnly.Server()); });
    EXPECT_EQ(denied.GetKind(), Error::Kind::Transfer);
    EXPECT_FALSE(denied.Message().isEmpty());

    const Error login = errorOf([&] { FtpList(ftp.Server("gresita")); });
    EXPECT_TRUE(login.Message().contains("a refuzat utilizatorul sau parola")) << login.Message().toStdString();
    EXPECT_FALSE(login.Message().contains("gresita"));

    FtpServer closed = ftp.Server();
    closed.Port = ClosedLocalPort();
    const Error refused = errorOf([&] { FtpList(closed); });
    EXPECT_TRUE(refused.Message().startsWith("Nu ma pot conecta la serverul ftp://127.0.0.1:"))
        << refused.Message().toStdString();
}

TEST(UploadToUrl, CopiesToAFileUrl)
{
    QTemporaryDir local;
    const QString pdf = local.filePath("a.pdf");
    writeAll(pdf, "%PDF file url");
    const QString target = local.filePath("out dir/b.pdf");
    QDir(local.path()).mkdir("out dir");
    UploadToUrl(QString::fromLatin1(QUrl::fromLocalFile(target).toEncoded()), pdf);
    EXPECT_EQ(readAll(target), QByteArray("%PDF file url"));
}
