#pragma once

#include <QString>

// A settings store that cannot be read (a damaged settings file) is moved aside under
// a dated name, so that the program starts on the default settings. Returns the
// message for the clerk; empty when every store was readable.
QString PuneDeoparteSetarileIlizibile();
