#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <memory>
#include <vector>

namespace db {
class Query;
}

namespace UProceduriCalcul {

// One line of a heating-aid scale.
struct TLinieConfigurari
{
    Currency ValoareStart;
    Currency ValoareStop;
    Currency AjutorAcordat;
};

// The lines of the heating-aid scale in force at a date, read from the tables (the sheet windows).
class TListaLiniiConfigurare
{
public:
    // Empties the list, then reads the scale covering LaData (the first returned); none leaves it empty.
    void PopuleazaLista(db::Query &Q, TDateTime LaData);
    void Add(std::unique_ptr<TLinieConfigurari> X) { m_linii.push_back(std::move(X)); }
    // The aid of the last line whose bounds hold the income, 0 when none does.
    Currency GetValoareAjutor(Currency VenitulPerMembruDeFamilie) const;
    int Count() const { return int(m_linii.size()); }

private:
    std::vector<std::unique_ptr<TLinieConfigurari>> m_linii;
};

} // namespace UProceduriCalcul
