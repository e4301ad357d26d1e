#pragma once

#include "decisions/DocumenteDispozitii.h"

#include <functional>

namespace db {
class Query;
}

namespace UHelper_DispozitiaPrimarului_N {

// The save of one run's decisions, apart from the pages that print them: numbered from NrPrim in
// saving order, dated, then written in the caller's transaction or in one of the save's own.
class TSalvareDispozitii
{
public:
    TSalvareDispozitii(TListaDosare &Lista, int NrPrim, TDateTime DataDocumente);

    // Numbers every decision and hands each, with its texts, to `pagina`; Web hides address and CNP.
    void Compune(bool Web, const std::function<void(const TDispozitieCompusa &)> &pagina) const;
    // Numbers and dates every decision without composing its texts.
    void Numeroteaza() const;
    // With the three queries the caller's transaction holds the decisions; without them the save
    // commits a transaction of its own on the shared one, rolled back on any failure.
    void Salveaza(db::Query *Q1, db::Query *Q2, db::Query *Q3) const;

    // Called right before the save's own commit, everything written (tests cut the connection there).
    std::function<void()> InainteDeCommit;

private:
    TListaDosare &m_lista;
    int m_nrPrim;
    TDateTime m_data;
};

} // namespace UHelper_DispozitiaPrimarului_N
