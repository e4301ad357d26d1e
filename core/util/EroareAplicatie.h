#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

// The base of every error this program raises: a message for the clerk, kept as
// QString so that diacritics survive to the message box (what() holds it in UTF-8).
class EroareAplicatie : public std::runtime_error
{
public:
    explicit EroareAplicatie(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}
    const QString &Message() const { return m_mesaj; }

private:
    QString m_mesaj;
};

// The text to show for any caught exception: our own message, else the library's text read as UTF-8.
QString MesajEroare(const std::exception &e);
