#pragma once

#include "datamodel/LungimiColoane.h"
#include "platform/ui/TKebNumEditLimitat.h"

#include <QString>
#include <utility>

class QLineEdit;

// The change request's working copy bounded by the columns its properties are stored in.
namespace LungimiColoane {

// The table and column a property of the working copy is stored in; both empty for one kept only here.
std::pair<QString, QString> ColoanaProprietatii(const QString &proprietate);

void LimiteazaProprietate(QLineEdit *e, const QString &proprietate);

} // namespace LungimiColoane
