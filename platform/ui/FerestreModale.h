#pragma once

#include <QString>
#include <functional>

class QDialog;

// The program's error display for a command run from a click: the error's own message, and the
// window stays usable (an exception must not cross the event loop).
void AfiseazaErorile(const std::function<void()> &comanda);

// Shows a window modally and returns its result; tests replace it to see what would open.
extern std::function<int(QDialog &)> ArataFereastraModala;
