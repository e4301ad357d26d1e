#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace files {

// Windows-1250 bytes of text, with ș ț Ș Ț written as the cedilla letters the code page
// holds; nothing when some other character has no byte there.
std::optional<QByteArray> ToCp1250(const QString &text);
QString FromCp1250(const QByteArray &bytes);

} // namespace files
