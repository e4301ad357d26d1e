#pragma once

#include "datamodel/TListaTabela.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace UAsistentaInput {

// The copies of a cached list grouped by one integer column (the owner's id),
// in the list's order. Kept per list and column and made again only when the
// list hands out a new snapshot, so building one person's model reads that
// person's rows and not the whole table.
template <class Row>
class IndexLista
{
public:
    using PtrRand = std::shared_ptr<Row>;
    using Grup = std::vector<PtrRand>;

    // The rows whose column (read by `Cheie`) holds `valoare`.
    template <int (*Cheie)(const Row &)>
    static const Grup &Randuri(UStructuriDate::TListaTabela<Row> &lista, int valoare)
    {
        static std::unordered_map<const void *, IndexLista> indexuri;
        IndexLista &ix = indexuri[&lista];
        const UStructuriDate::CopiiLista<Row> copii = lista.Lista();
        if (!ix.m_construit || !ix.m_copii.AcelasiInstantaneu(copii)) {
            ix.m_grupuri.clear();
            for (const PtrRand &r : copii)
                ix.m_grupuri[Cheie(*r)].push_back(r);
            ix.m_copii = copii;
            ix.m_construit = true;
        }
        static const Grup gol;
        auto it = ix.m_grupuri.find(valoare);
        return it == ix.m_grupuri.end() ? gol : it->second;
    }

private:
    bool m_construit = false;
    UStructuriDate::CopiiLista<Row> m_copii;   // held, so its identity stays unique
    std::unordered_map<int, Grup> m_grupuri;
};

template <class Row>
int IdPersoanaDin(const Row &r)
{
    return r.ID_PERSOANA;
}

template <class Row>
int IdDosarDin(const Row &r)
{
    return r.ID_DOSAR;
}

// The rows of `lista` whose ID_PERSOANA is `id`, in the list's order.
template <class Row>
const std::vector<std::shared_ptr<Row>> &RanduriPersoana(UStructuriDate::TListaTabela<Row> &lista, int id)
{
    return IndexLista<Row>::template Randuri<&IdPersoanaDin<Row>>(lista, id);
}

template <class Row>
const std::vector<std::shared_ptr<Row>> &RanduriDosar(UStructuriDate::TListaTabela<Row> &lista, int id)
{
    return IndexLista<Row>::template Randuri<&IdDosarDin<Row>>(lista, id);
}

} // namespace UAsistentaInput
