#pragma once

// The utilities every window, list and report uses: the routine groups and the free text routines.
#include "GrupConversiiData.h"
#include "GrupConversiiNumerice.h"
#include "GrupFormuleRotunjiri.h"
#include "GrupFunctiiAplicatie.h"
#include "GrupFunctiiListeDiverse.h"
#include "GrupFunctiiValidari.h"

#include <QString>
#include <QStringList>

// Without leading and trailing blanks and control characters.
QString TaieSpatiile(const QString &Text);

// Splits at each occurrence of a one-character Separator; when the rest holds no separator an empty
// piece comes before it ("05.07.2004" gives 05, 07, "", 2004), and the date and time parsers count on it.
QStringList ImparteDupaSir(const QString &Separator, const QString &Text);

// Splits at a separator of any length; a text that starts with it gives an empty first piece.
QStringList ImparteDupaSeparator(const QString &Separator, const QString &Text);

// Splits at the markers <Tag> and </Tag>; with CuTrim the pieces between markers are trimmed and blank ones dropped.
QStringList ImparteDupaTag(const QString &Tag, const QString &Text, bool CuTrim);

// Every character of Text found in Separatori (codes below 256 only) ends a piece.
QStringList ImparteDupaCaractere(const QString &Separatori, const QString &Text);

inline int Maxim(int A, int B) { return A > B ? A : B; }
