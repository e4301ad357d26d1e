/*
 * Fetches http and https URLs with libcurl, either into memory or into a file. Both paths encode
 * the URL, share prepareGet for the common options, add their own write callback, run the transfer
 * and only then read the status code. In-memory requests are limited as a whole, while downloads
 * pass false for that limit and can report progress or be cancelled. A download reaches its
 * destination only through the final commit.
 */
#include "Http.h"

#include "Curl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace net {

using detail::Curl;

namespace {

constexpr char kHttpProtocols[] = "http,https";

// Owns the request headers. libcurl keeps only the pointer to such a list, so the object must live
// until the transfer has ended; callers therefore declare it beside the handle.
class HeaderList
{
public:
    ~HeaderList() { curl_slist_free_all(m_list); }
    void Add(const char *header) { m_list = curl_slist_append(m_list, header); }
    curl_slist *Get() const { return m_list; }

private:
    curl_slist *m_list = nullptr;
};

size_t appendToBuffer(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

void prepareGet(Curl &curl, const QByteArray &url, const HttpOptions &options, HeaderList &headers,
                bool wholeTransferTimeout)
{
    CURL *h = curl.Handle();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    detail::AllowProtocols(h, kHttpProtocols);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    const QString agent = options.UserAgent.isEmpty() ? QCoreApplication::applicationName() : options.UserAgent;
    // The temporary bytes live until the call returns, which is enough because libcurl copies
    // string options; the URL relies on the same.
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.toUtf8().constData());
    if (options.NoCache) {
        headers.Add("Cache-Control: no-cache");
        headers.Add("Pragma: no-cache");
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.Get());
    }
    detail::SetTimeouts(h, options.TimeoutMs, wholeTransferTimeout);
}

QString statusMessage(long status, const QString &server)
{
    return QStringLiteral("Serverul %1 a raspuns cu eroarea %2.").arg(server).arg(status);
}

struct DownloadState
{
    QSaveFile *file = nullptr;
    const DownloadProgress *progress = nullptr;
    // Both start at -1, which no real counter has, so the very first report, often 0 of 0, still
    // reaches the callback.
    curl_off_t lastDone = -1;
    curl_off_t lastTotal = -1;
};

size_t writeToFile(char *data, size_t size, size_t count, void *state)
{
    auto *s = static_cast<DownloadState *>(state);
    const qint64 n = qint64(size * count);
    // A short write, for example on a full disk, returns 0; libcurl sees that it differs from the
    // bytes offered and fails the transfer.
    return s->file->write(data, n) == n ? size * count : 0;
}

int reportProgress(void *state, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t)
{
    auto *s = static_cast<DownloadState *>(state);
    // libcurl may call this many times with unchanged numbers; those are swallowed, so the
    // callback is asked, and can cancel, only when a counter moves. A nonzero result makes libcurl
    // abort.
    if (!*s->progress || (dlNow == s->lastDone && dlTotal == s->lastTotal))
        return 0;
    s->lastDone = dlNow;
    s->lastTotal = dlTotal;
    return (*s->progress)(qint64(dlNow), qint64(dlTotal)) ? 0 : 1;
}

} // namespace

QString HttpReply::FirstLine() const
{
    qsizetype end = 0;
    while (end < Body.size() && Body[end] != '\n' && Body[end] != '\r')
        ++end;
    return QString::fromUtf8(Body.constData(), end);
}

QByteArray EncodeUrl(const QString &url)
{
    static const QByteArray unsafe("\"<>\\^`{|}");
    const QByteArray in = url.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    bool inQuery = false;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        bool encode = c <= 0x20 || c >= 0x7F || unsafe.contains(char(c));
        // A % stays when two hex digits follow, so an already encoded URL is not encoded twice:
        // "%20" is kept, while "50%" becomes "50%25".
        if (c == '%')
            encode = !(i + 2 < in.size() && std::isxdigit(static_cast<unsigned char>(in[i + 1]))
                       && std::isxdigit(static_cast<unsigned char>(in[i + 2])));
        // For example "/a b?q=x#2" becomes "/a%20b?q=x%232", while in "/a#2" the # stays, as no ?
        // came before it.
        if (c == '#' && inQuery)
            encode = true; // a value, not the start of a fragment
        if (c == '?')
            inQuery = true;
        if (encode) {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += char(c);
        }
    }
    return out;
}

HttpReply HttpGet(const QString &url, const HttpOptions &options)
{
    Curl curl;
    HeaderList headers;
    HttpReply reply;
    prepareGet(curl, EncodeUrl(url), options, headers, true);
    curl_easy_setopt(curl.Handle(), CURLOPT_WRITEFUNCTION, appendToBuffer);
    curl_easy_setopt(curl.Handle(), CURLOPT_WRITEDATA, &reply.Body);
    curl.Perform(detail::ServerOf(url));
    reply.Status = curl.ResponseCode();
    return reply;
}

HttpReply HttpGetOk(const QString &url, const HttpOptions &options)
{
    HttpReply reply = HttpGet(url, options);
    if (!reply.Ok())
        throw Error(statusMessage(reply.Status, detail::ServerOf(url)), Error::Kind::HttpStatus, reply.Status);
    return reply;
}

void DownloadFile(const QString &url, const QString &destination, const DownloadProgress &progress,
                  const HttpOptions &options)
{
    const QFileInfo target(destination);
    if (!QDir().mkpath(target.absolutePath()))
        throw Error(QStringLiteral("Nu pot crea folderul \"%1\".").arg(QDir::toNativeSeparators(target.absolutePath())),
                    Error::Kind::LocalFile);
    // QSaveFile writes beside the target and renames only on commit
    QSaveFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Nu pot scrie fisierul \"%1\": %2")
                        .arg(QDir::toNativeSeparators(destination), file.errorString()),
                    Error::Kind::LocalFile);

    Curl curl;
    HeaderList headers;
    DownloadState state{&file, &progress};
    prepareGet(curl, EncodeUrl(url), options, headers, false);
    CURL *h = curl.Handle();
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state);

    const QString server = detail::ServerOf(url);
    try {
        curl.Perform(server);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    // The writer runs before the status is judged, so the body of a 404 page is in the temporary
    // file by now and must be discarded, not committed.
    const long status = curl.ResponseCode();
    if (status < 200 || status >= 300) {
        file.cancelWriting();
        throw Error(statusMessage(status, server), Error::Kind::HttpStatus, status);
    }
    // commit also reports earlier write errors, and only here does the old destination get
    // replaced.
    if (!file.commit())
        throw Error(QStringLiteral("Nu pot salva fisierul \"%1\": %2")
                        .arg(QDir::toNativeSeparators(destination), file.errorString()),
                    Error::Kind::LocalFile);
}

} // namespace net
