#pragma once

#include "datamodel/TabelaCache.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

namespace UStructuriDate {

// A refresh of a list that already holds rows failed: the list goes on showing what it held
// and the next read tries again. The clerk is told once, until a refresh succeeds again, and
// only after the current event, since lists are read while windows paint.
void AnuntaEroareReimprospatare(const QString &tabela, const std::exception &e);
void ReimprospatareReusita();
QString MesajEroareReimprospatare();

// Runs the refresh of a reader (a window reading the list or pausing its checks): the first
// load (counter -1) raises as before, a later failure is announced instead.
void ReimprospateazaPentruCititor(const TabelaCache &tabela, int64_t contor, const std::function<void()> &reimprospatare);

} // namespace UStructuriDate
