#pragma once

#include <QString>
#include <exception>

namespace UStructuriDate {

// A refresh of a list that already holds rows failed: the list goes on showing what it held
// and the next read tries again. The clerk is told once, until a refresh succeeds again, and
// only after the current event, since lists are read while windows paint.
void AnuntaEroareReimprospatare(const QString &tabela, const std::exception &e);
void ReimprospatareReusita();
QString MesajEroareReimprospatare();

} // namespace UStructuriDate
