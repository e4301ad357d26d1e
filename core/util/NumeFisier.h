#pragma once

#include <QChar>
#include <QString>

// A character no file name may hold on the town hall's computers: the separators "/" and "\",
// the drive's ":", * ? " < > | and the control characters.
bool CaracterInterzisInNumeFisier(QChar c);

// A typed or imported text (a holder's name) made one piece of a file name: every ".." and every
// forbidden character becomes "_", so that the name stays one file inside its folder; everything
// else, Romanian letters and blanks included, stays as typed.
QString ParteNumeFisier(const QString &text);
