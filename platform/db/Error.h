#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// The one exception of the database layer: the server's text, or ours.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, int sqlCode = 0, int gdsCode = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_sqlCode(sqlCode), m_gdsCode(gdsCode)
    {}
    const QString &Message() const { return m_message; }
    int SqlCode() const { return m_sqlCode; }
    int GdsCode() const { return m_gdsCode; }

private:
    QString m_message;
    int m_sqlCode;
    int m_gdsCode;
};

} // namespace db
