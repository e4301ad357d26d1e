#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// A list whose order is taken from a fresh read of the table: while checking is
// on, each single-row write reads the table back at once, so the master holds
// the row as the database stored it (amounts rounded, writer fields empty) and
// every other change made meanwhile. With checking off it writes like any list.
template <class Row>
class TListaRecitita : public TListaTabela<Row>
{
    using Baza = TListaTabela<Row>;

public:
    using Baza::Baza;
    using typename Baza::PtrRand;

    int FaInsert(PtrRand rand, db::Query &Q)
    {
        const int cheie = Baza::FaInsert(std::move(rand), Q);
        recitesteDupaScriere();
        return cheie;
    }

    void FaUpdate(const Row &rand, db::Query &Q)
    {
        Baza::FaUpdate(rand, Q);
        recitesteDupaScriere();
    }

    void FaDelete(const Row &rand, db::Query &Q)
    {
        Baza::FaDelete(rand, Q);
        recitesteDupaScriere();
    }

private:
    void recitesteDupaScriere()
    {
        if (this->ValidezHASH())
            this->CitesteLista();
    }
};

} // namespace UStructuriDate
