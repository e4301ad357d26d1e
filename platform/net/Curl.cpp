/*
 * Wraps a libcurl easy handle and turns its failures into Romanian messages for the clerk. A
 * caller creates a Curl, sets its options, with SetTimeouts and AllowProtocols for the common
 * ones, and then runs Perform. On failure Perform takes the server's code from the same handle,
 * has MessageFor choose the text and throws an Error whose kind tells a cancelled transfer from a
 * failed one. ServerOf shortens a URL to its server.
 */
#include "Curl.h"

#include <QUrl>
#include <mutex>

namespace net::detail {

namespace {

// curl_global_init is not thread-safe in every libcurl version, and handles may be made on several
// threads, so call_once makes the others wait until it is done.
void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// Groups the libcurl codes by what the clerk can understand or do about them. An empty `what`
// leaves the place out of the text or gives way to a general word. A login refused with FTP code
// 530 ends in " (codul serverului: 530)", while a code below 400 is not shown.
QString MessageFor(CURLcode code, long serverCode, const QString &where, const QString &what)
{
    const QString at = what.isEmpty() ? QString() : QStringLiteral(" la ") + what;
    // the server's own refusal code; a transfer cut after "150" has none worth naming
    const QString server = serverCode >= 400 ? QStringLiteral(" (codul serverului: %1)").arg(serverCode) : QString();
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("Adresa \"%1\" nu este valida.").arg(where);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("Nu am gasit serverul %1. Verificati adresa si legatura la internet.").arg(where);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Nu ma pot conecta la serverul %1. Verificati legatura la internet.").arg(where);
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return QStringLiteral("Serverul %1 nu a raspuns la timp%2.").arg(where, at);
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
    case CURLE_FTP_WEIRD_PASS_REPLY:
        return QStringLiteral("Serverul %1 a refuzat utilizatorul sau parola%2%3.").arg(where, at, server);
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_FTP_PRET_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_RANGE_ERROR:
    case CURLE_BAD_DOWNLOAD_RESUME:
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_TFTP_PERM:
    case CURLE_REMOTE_FILE_EXISTS:
    case CURLE_FILESIZE_EXCEEDED:
        return QStringLiteral("Serverul %1 a refuzat %2%3.")
            .arg(where, what.isEmpty() ? QStringLiteral("cererea") : what, server);
    case CURLE_REMOTE_DISK_FULL:
        return QStringLiteral("Serverul %1 nu mai are loc pe disc%2%3.").arg(where, at, server);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("Fisierul nu exista pe serverul %1%2%3.").arg(where, at, server);
    case CURLE_PARTIAL_FILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return QStringLiteral("Legatura cu serverul %1 s-a intrerupt%2.").arg(where, at);
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Serverul %1 nu a trimis niciun raspuns%2.").arg(where, at);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_TOO_MANY_REDIRECTS:
        return QStringLiteral("Serverul %1 a trimis un raspuns incomplet sau de neinteles%2%3.").arg(where, at, server);
    case CURLE_WRITE_ERROR:
        return QStringLiteral("Nu am putut scrie pe disc ce a trimis serverul %1.").arg(where);
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
        return QStringLiteral("Nu am putut citi fisierul de trimis catre %1.").arg(where);
    // libcurl returns this code when a callback, such as the progress one, asks it to stop.
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Transferul de la %1 a fost anulat.").arg(where);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Legatura securizata cu serverul %1 nu a putut fi stabilita.").arg(where);
    default:
        break;
    }
    // the library's own words are English: the clerk gets its number, for whoever looks after the site
    return QStringLiteral("Comunicatia cu serverul %1 nu a reusit%2 (eroarea %3 a bibliotecii de comunicatie%4).")
        .arg(where, at)
        .arg(int(code))
        .arg(serverCode >= 400 ? QStringLiteral(", codul serverului: %1").arg(serverCode) : QString());
}

Curl::Curl()
{
    initialiseOnce();
    // curl_easy_init would run the global setup itself if nobody had, so initialiseOnce has to
    // come first.
    m_handle = curl_easy_init();
    if (!m_handle)
        throw Error(QStringLiteral("Nu am putut pregati conexiunea la internet."));
    // no signals: the program and its tests run transfers from worker threads too
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
}

// The cleanup also closes the connections the handle kept open for reuse, so they last only as
// long as this object.
Curl::~Curl()
{
    curl_easy_cleanup(m_handle);
}

// Blocks until the transfer ends. An HTTP status such as 404 still counts as CURLE_OK unless
// CURLOPT_FAILONERROR is set on the handle, so a caller that cares about the status must ask
// ResponseCode after a normal return.
void Curl::Perform(const QString &where, const QString &what)
{
    CURLcode rc = curl_easy_perform(m_handle);
    if (rc == CURLE_OK)
        return;
    Error::Kind kind = rc == CURLE_ABORTED_BY_CALLBACK ? Error::Kind::Cancelled : Error::Kind::Transfer;
    throw Error(MessageFor(rc, ResponseCode(), where, what), kind);
}

// Gives the last code received on this handle, HTTP or FTP, and 0 when no server has answered, as
// after a failed name lookup.
long Curl::ResponseCode() const
{
    long code = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

// Text that does not parse, or has no scheme, comes back up to its first '?', and a local file URL
// as its path.
QString ServerOf(const QString &url)
{
    QUrl u(url, QUrl::TolerantMode);
    if (!u.isValid() || u.scheme().isEmpty())
        return url.section(QLatin1Char('?'), 0, 0);
    if (u.isLocalFile())
        return u.toLocalFile();
    // Built from scheme, host and port alone, so user name, password, path and query are left out.
    // The port is -1 when the URL names none.
    QString out = u.scheme() + QStringLiteral("://") + u.host();
    if (u.port() != -1)
        out += QLatin1Char(':') + QString::number(u.port());
    return out;
}

// Zero or a negative time leaves libcurl's own limits in place. The options stay on the handle for
// its later transfers.
void SetTimeouts(CURL *curl, int timeoutMs, bool wholeTransfer)
{
    if (timeoutMs <= 0)
        return;
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    if (wholeTransfer) {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    } else {
        // a long transfer may take any time, as long as bytes keep moving
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The option takes whole seconds and 0 would switch the check off, so 500 ms becomes 1 s;
        // 2500 ms becomes 2 s. A transfer slower than 1 byte per second for that long ends with
        // CURLE_OPERATION_TIMEDOUT.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, timeoutMs / 1000)));
    }
}

void AllowProtocols(CURL *curl, const char *protocols)
{
#if LIBCURL_VERSION_NUM >= 0x075500
    // libcurl keeps separate lists for the first request and for redirects, so both are set. These
    // options take names and exist from 7.85.0, the version tested above; older ones take a bit
    // mask.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
#else
    long mask = 0;
    const QByteArray list(protocols);
    if (list.contains("http")) mask |= CURLPROTO_HTTP;
    if (list.contains("https")) mask |= CURLPROTO_HTTPS;
    if (list.contains("ftp")) mask |= CURLPROTO_FTP;
    if (list.contains("ftps")) mask |= CURLPROTO_FTPS;
    if (list.contains("file")) mask |= CURLPROTO_FILE;
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, mask);
    // With the mask, a redirect can lead only to HTTP or HTTPS, and only where the mask holds
    // them, so a server cannot send the transfer on to a local file or to FTP.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, mask & (CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
}

} // namespace net::detail
