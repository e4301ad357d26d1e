#pragma once

#include <QString>
#include <functional>

// Puts a text on the clipboard. The logic cannot reach it (no GUI here): the report windows
// install the system clipboard; the last text is kept for whoever has no clipboard.
void CopiazaInClipboard(const QString &text);
extern std::function<void(const QString &)> ScrieInClipboard;
QString UltimulTextCopiat();
