#pragma once

#include <QString>
#include <stdexcept>

namespace files {

// The one exception of the file layer; the text is meant for the clerk.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &Message() const { return m_message; }

private:
    QString m_message;
};

} // namespace files
