/*
 * Keeps the last copied text before calling the installed writer, so it can be read back even
 * without one.
 */
#include "Clipboard.h"

std::function<void(const QString &)> ScrieInClipboard;

namespace {
QString &ultimul()
{
    static QString t;
    return t;
}
} // namespace

void CopiazaInClipboard(const QString &text)
{
    ultimul() = text;
    if (ScrieInClipboard)
        ScrieInClipboard(text);
}

QString UltimulTextCopiat()
{
    return ultimul();
}
