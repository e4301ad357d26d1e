#pragma once

#include <QString>
#include <stdexcept>

namespace report {

// The one exception of the report layer: a layout, a table or an output that cannot be used.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &Message() const { return m_message; }

private:
    QString m_message;
};

} // namespace report
