#pragma once

#include "Error.h"

#include <QString>
#include <curl/curl.h>

namespace net::detail {

// One easy handle; the library is initialised once per process.
class Curl
{
public:
    Curl();
    ~Curl();
    Curl(const Curl &) = delete;
    Curl &operator=(const Curl &) = delete;

    CURL *Handle() const { return m_handle; }
    // Runs the transfer; any failure becomes net::Error naming `where` and, when given, `what` was
    // being done there ("incarcarea fisierului ...").
    void Perform(const QString &where, const QString &what = {});
    long ResponseCode() const;

private:
    CURL *m_handle = nullptr;
};

// The clerk's text for a failed transfer: Romanian, naming the server, what was being done (may be empty)
// and the server's refusal code (4xx, 5xx); never the library's English.
QString MessageFor(CURLcode code, long serverCode, const QString &where, const QString &what);

// scheme://host[:port] of a URL, or the path of a file:// URL: enough to name the
// server in a message without repeating a query that may hold credentials.
QString ServerOf(const QString &url);

// Connect and stall limits shared by the transfers.
void SetTimeouts(CURL *curl, int timeoutMs, bool wholeTransfer);
void AllowProtocols(CURL *curl, const char *protocols);

} // namespace net::detail
