#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

// The id of the POZE_HEADER row named so (the last one when several are), or nothing.
using CautaPozaHeader = std::function<std::optional<int>(const QString &Denumire)>;

// Fills Imagine with the named picture, or with the placeholder when its text is empty or unreadable;
// false only when no POZE_HEADER row has that name. Uses the data module's shared transaction and query.
bool IncarcaPozaDinDB(const QString &Denumire, QImage &Imagine);
// The same with the header row found by the caller (the cached picture list).
bool IncarcaPozaDinDB(const QString &Denumire, QImage &Imagine, const CautaPozaHeader &cauta);

// 30 by 40 pixels, white, black border and both diagonals.
QImage PozaLipsa();

// The encoded text cut into the rows that POZE_DETALII stores.
constexpr int LungimeRandPoza = 3200;
