#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The Windows-1250 code page the database and the dBASE files use.
namespace cp1250 {

// ș ț Ș Ț become the cedilla letters the code page holds.
char16_t VirgulaSubInCedila(char16_t c);
QString VirgulaSubInCedila(const QString &text);
// Whether the code page has a byte for the character.
bool AreOctet(char16_t c);
// The bytes of text after the comma-below mapping; nothing when some other character has no byte.
std::optional<QByteArray> Codifica(const QString &text);
QString Decodifica(const QByteArray &bytes);

} // namespace cp1250
