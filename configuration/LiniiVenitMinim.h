#pragma once

#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

// One CFG_SAL_MIN line as the minimum-income page shows it.
struct TLinieVT1
{
    int id_linie = -1;
    TDateTime data_start, data_stop;
    Currency pers1, pers2, pers3, pers4, pers5, pers_extra;
    int64_t fc_hash = -1;   // the stored version the line was copied at
};

// The minimum-income lines of the cached list, by start date.
class TListaLiniiVT1
{
public:
    void Add(std::unique_ptr<TLinieVT1> X) { m_linii.push_back(std::move(X)); }
    void PopuleazaLista();
    int Count() const { return static_cast<int>(m_linii.size()); }
    TLinieVT1 &operator[](int i) const { return *m_linii.at(static_cast<size_t>(i)); }

private:
    std::vector<std::unique_ptr<TLinieVT1>> m_linii;
};

// The stored line of that key; false when there is none.
bool CitesteLinieVenitMinim(int id_linie, TLinieVT1 &linie);
// Writes the line through the cached list in one transaction: a new one (key -1) gets its key from the
// table's generator and keeps it. An update goes through only while the stored line is the version
// copied (`fc_hash`), else the conflict is raised and nothing written; the line then carries its new version.
void SalveazaLinieVenitMinim(TLinieVT1 &linie);
void StergeLinieVenitMinim(int id_linie);
// Puts back the periods the legal-value codes seed, in one transaction.
void RefaVenitMinimImplicit();
