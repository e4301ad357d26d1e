#pragma once

#include <QString>
#include <stdexcept>

namespace net {

// The one exception of the network layer; the text is meant for the clerk.
class Error : public std::runtime_error
{
public:
    enum class Kind { Transfer, HttpStatus, Cancelled, LocalFile };

    explicit Error(const QString &message, Kind kind = Kind::Transfer, long httpStatus = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind), m_httpStatus(httpStatus)
    {}
    const QString &Message() const { return m_message; }
    Kind GetKind() const { return m_kind; }
    bool Cancelled() const { return m_kind == Kind::Cancelled; }
    long HttpStatus() const { return m_httpStatus; }

private:
    QString m_message;
    Kind m_kind;
    long m_httpStatus;
};

} // namespace net
