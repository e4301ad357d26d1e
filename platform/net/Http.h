#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace net {

struct HttpOptions
{
    int TimeoutMs = 30000;    // whole request for HttpGet; connect and stall limit for downloads
    QString UserAgent;        // empty: the program's name
    bool NoCache = true;      // ask every proxy and server for a fresh copy
};

struct HttpReply
{
    long Status = 0;
    QByteArray Body;

    bool Ok() const { return Status >= 200 && Status < 300; }
    QString Text() const { return QString::fromUtf8(Body); }
    // up to the first line break (CR, LF or CRLF)
    QString FirstLine() const;
};

// A GET whose reply is whatever the server sent, whatever its status code.
// Throws net::Error when no reply arrives (address, connection, time-out).
HttpReply HttpGet(const QString &url, const HttpOptions &options = {});

// Like HttpGet, but a status outside 2xx is an error too.
HttpReply HttpGetOk(const QString &url, const HttpOptions &options = {});

// Bytes received and expected; total is 0 while the server has not said.
// Return false to cancel.
using DownloadProgress = std::function<bool(qint64 done, qint64 total)>;

// Saves the reply of a GET into destination. The bytes go into a temporary file beside
// it that replaces destination only when the whole reply has arrived with a 2xx status;
// on any failure or cancel destination is left as it was. Missing folders are created.
void DownloadFile(const QString &url, const QString &destination, const DownloadProgress &progress = {},
                  const HttpOptions &options = {});

// Percent-encodes what cannot travel in a request line (blanks, control and non-ASCII
// characters, a stray %), leaving every delimiter the caller wrote where it is.
QByteArray EncodeUrl(const QString &url);

} // namespace net
