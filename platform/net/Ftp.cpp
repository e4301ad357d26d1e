/*
 * Uploads files by FTP or to a full URL and lists the names in an FTP login folder, all through
 * libcurl. Each call makes its own handle, sets its options and waits for Perform to return or
 * throw, so calls share no state. FtpUpload and UploadToUrl meet in one upload routine; FtpList
 * gathers the whole reply in memory before splitting it into names.
 */
#include "Ftp.h"

#include "Curl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

namespace net {

using detail::Curl;

namespace {

// libcurl takes 0 as the end of the file, so a failed read (-1) must become an abort; otherwise a
// disk error would pass for a shorter file.
size_t readFromFile(char *buffer, size_t size, size_t count, void *file)
{
    const qint64 n = static_cast<QFile *>(file)->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

size_t appendListing(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// passive mode over IPv4, as the town hall's servers expect
void setPassiveLogin(CURL *h, const QString &user, const QString &password, int timeoutMs)
{
    // Without a user no credentials are set and libcurl logs in as anonymous. The byte arrays may
    // die with this block, since libcurl copies string options.
    if (!user.isEmpty()) {
        const QByteArray u = user.toUtf8(), p = password.toUtf8();
        curl_easy_setopt(h, CURLOPT_USERNAME, u.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, p.constData());
    }
    // A null port keeps the data connection passive. With EPSV on, libcurl tries EPSV first and
    // falls back to PASV if the server refuses.
    curl_easy_setopt(h, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(h, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    detail::SetTimeouts(h, timeoutMs, false);
}

QString serverUrl(const FtpServer &server)
{
    if (server.Host.trimmed().isEmpty())
        throw Error(QStringLiteral("Nu este completata adresa serverului FTP."));
    // The trailing slash matters: FtpList uses this URL as is, and libcurl lists a folder when an
    // FTP URL ends in one.
    return QStringLiteral("ftp://%1:%2/").arg(server.Host.trimmed()).arg(server.Port);
}

// Uploads travel as UTF-8, so names are read back as UTF-8; an older server's single-byte
// names still come back whole.
QString decodeName(const QByteArray &raw)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs as the result becomes a QString, so hasError has an answer only after
    // this line. A lone byte E9 is not valid UTF-8 and comes back as é.
    const QString name = utf8(raw);
    return utf8.hasError() ? QString::fromLatin1(raw) : name;
}

QByteArray encodePath(const QString &path)
{
    // each segment encoded whole, so a '#' or '?' in a file name stays part of it
    QByteArray out;
    const QStringList segments = path.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i)
            out += '/';
        // The slashes stay separators: "acte noi/a#1.pdf" becomes "acte%20noi/a%231.pdf".
        out += QUrl::toPercentEncoding(segments[i]);
    }
    return out;
}

} // namespace

namespace {

void upload(const QString &url, const QString &localFile, const QString &user, const QString &password, int timeoutMs,
            const QString &remoteName)
{
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Nu pot citi fisierul \"%1\": %2")
                        .arg(QDir::toNativeSeparators(localFile), file.errorString()),
                    Error::Kind::LocalFile);

    Curl curl;
    CURL *h = curl.Handle();
    const QByteArray target = url.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, target.constData());
    detail::AllowProtocols(h, "ftp,ftps,file");
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, readFromFile);
    curl_easy_setopt(h, CURLOPT_READDATA, &file);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    setPassiveLogin(h, user, password, timeoutMs);
    curl.Perform(detail::ServerOf(url), QStringLiteral("incarcarea fisierului \"%1\"").arg(remoteName));
}

} // namespace

void UploadToUrl(const QString &url, const QString &localFile, const QString &user, const QString &password,
                 int timeoutMs)
{
    // The name serves only the error text; the URL goes on unencoded, so the caller must have
    // escaped it already.
    const QString remoteName = QUrl(url).fileName();
    upload(url, localFile, user, password, timeoutMs,
           remoteName.isEmpty() ? QFileInfo(localFile).fileName() : remoteName);
}

void FtpUpload(const FtpServer &server, const QString &localFile, const QString &remotePath)
{
    const QString remote = remotePath.isEmpty() ? QFileInfo(localFile).fileName() : remotePath;
    const QString url = serverUrl(server) + QString::fromLatin1(encodePath(remote));
    upload(url, localFile, server.User, server.Password, server.TimeoutMs, remote);
}

QStringList FtpList(const FtpServer &server)
{
    const QString url = serverUrl(server);
    const QByteArray target = url.toUtf8();
    QByteArray reply;
    Curl curl;
    CURL *h = curl.Handle();
    curl_easy_setopt(h, CURLOPT_URL, target.constData());
    detail::AllowProtocols(h, "ftp,ftps");
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendListing);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reply);
    setPassiveLogin(h, server.User, server.Password, server.TimeoutMs);
    curl.Perform(detail::ServerOf(url), QStringLiteral("listarea fisierelor din folderul de pe server"));

    QStringList names;
    // The reply "docs/a.txt\r\n" splits into "docs/a.txt\r" and an empty piece: the first becomes
    // "a.txt", the second is dropped along with "." and "..".
    for (QByteArray line : reply.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // some servers answer with the folder in front of each name
        const QString name = decodeName(line.mid(line.lastIndexOf('/') + 1));
        if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    }
    return names;
}

} // namespace net
