#pragma once

#include <QString>
#include <stdexcept>

namespace UStructuriDate {

// A plain error with a Romanian message for the clerk, raised by the lookups.
class EroareDate : public std::runtime_error
{
public:
    explicit EroareDate(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}
    const QString &Message() const { return m_mesaj; }

private:
    QString m_mesaj;
};

} // namespace UStructuriDate
