#pragma once

#include "core/util/Currency.h"

#include <QDate>
#include <QString>

namespace db {
class Query;
class Transaction;
} // namespace db

// The family-support allowance may be opened only for a household with children whose monthly
// income per member stays within the legal threshold.
namespace VerificareASF {

// Income per member above which no allowance is granted (exactly this amount passes).
constexpr Currency Prag = Currency::FromLei(530);

// The reference social indicator valid on `la_data`, 0 without a row (or a NULL). Runs in `TR`,
// started and rolled back here when it was not active; an active transaction is left as it was.
Currency CitesteISR(db::Transaction &TR, db::Query &Q, const QDate &la_data);

// The refusal shown when the income per member exceeds the threshold; empty when it does not.
QString MotivRefuz(Currency isr, Currency venitPerMembru);

} // namespace VerificareASF
