#pragma once

#include "core/util/EroareAplicatie.h"

#include <QString>
#include <stdexcept>

namespace db {

// The one exception of the database layer: the server's text, or ours.
class Error : public EroareAplicatie
{
public:
    explicit Error(const QString &message, int sqlCode = 0, int gdsCode = 0)
        : EroareAplicatie(message), m_sqlCode(sqlCode), m_gdsCode(gdsCode)
    {}
    int SqlCode() const { return m_sqlCode; }
    int GdsCode() const { return m_gdsCode; }

private:
    int m_sqlCode;
    int m_gdsCode;
};

} // namespace db
