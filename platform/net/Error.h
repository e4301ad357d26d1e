#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

namespace net {

// The one exception of the network layer; the text is meant for the clerk.
class Error : public EroareAplicatie
{
public:
    enum class Kind { Transfer, HttpStatus, Cancelled, LocalFile };

    explicit Error(const QString &message, Kind kind = Kind::Transfer, long httpStatus = 0)
        : EroareAplicatie(message), m_kind(kind), m_httpStatus(httpStatus)
    {}
    Kind GetKind() const { return m_kind; }
    bool Cancelled() const { return m_kind == Kind::Cancelled; }
    long HttpStatus() const { return m_httpStatus; }

private:
    Kind m_kind;
    long m_httpStatus;
};

} // namespace net
