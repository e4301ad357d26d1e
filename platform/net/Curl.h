#pragma once

#include "Error.h"

#include <QString>
#include <curl/curl.h>

namespace net::detail {

// One easy handle with its error buffer; the library is initialised once per process.
class Curl
{
public:
    Curl();
    ~Curl();
    Curl(const Curl &) = delete;
    Curl &operator=(const Curl &) = delete;

    CURL *Handle() const { return m_handle; }
    // Runs the transfer; any failure becomes net::Error naming `where`.
    void Perform(const QString &where);
    long ResponseCode() const;

private:
    CURL *m_handle = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

// scheme://host[:port] of a URL, or the path of a file:// URL: enough to name the
// server in a message without repeating a query that may hold credentials.
QString ServerOf(const QString &url);

// Connect and stall limits shared by the transfers.
void SetTimeouts(CURL *curl, int timeoutMs, bool wholeTransfer);
void AllowProtocols(CURL *curl, const char *protocols);

} // namespace net::detail
