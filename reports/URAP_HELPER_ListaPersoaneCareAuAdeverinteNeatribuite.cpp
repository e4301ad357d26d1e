/*
 * Finds the persons having certificates with a null id_componenta_persoane and puts them in name
 * order. PopuleazaDict reads the ids from the database and completes them from the person cache,
 * then Sortare fills Lista from Dict. Lista holds bare pointers to objects that Dict owns, so
 * Sortare has to run after each PopuleazaDict, and pointers taken from Lista end with the next
 * one.
 */
#include "URAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite.h"

#include "CitireSeparata.h"
#include "core/util/EroareAplicatie.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <algorithm>

using namespace UStructuriDate;

namespace URAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite {

void TListaPersoane::PopuleazaDict(const QString &DenumireTabela)
{
    // the name goes into the SQL text: only our own two tables
    if (DenumireTabela != QLatin1String("ADEVERINTE_FINANTE") &&
        DenumireTabela != QLatin1String("ADEVERINTE_FORTELE_DE_MUNCA"))
        throw EroareAplicatie(QStringLiteral("Nu cunosc tabela de adeverinte \"%1\".").arg(DenumireTabela));
    Dict.clear();
    Lista.clear();
    std::vector<int> iduri;
    {
        // The ids are copied out in full, and this reader's scope ends, before the cache is used.
        CitireSeparata citire;
        db::Query &q = citire.Q();
        q.SetSQL(QStringLiteral("select distinct id_persoana from ") + DenumireTabela +
                 QStringLiteral(" where id_componenta_persoane is null"));
        q.Open();
        for (; !q.Eof(); q.Next())
            iduri.push_back(q.Fields(0).AsInteger());
    }
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    PauzaValidare<TListaPERSOANE> p(persoane);
    for (int id : iduri) {
        auto l = std::make_unique<TPersoana_loco>();
        l->id_persoana = id;
        TListaPERSOANE::PtrRand r;
        // An id missing from the cache keeps its entry, with empty name and CNP.
        if (persoane.GetPERSOANE(id, r)) {
            l->nume_si_prenume = r->NUME + QLatin1Char(' ') + r->PRENUME;
            l->cnp = r->CNP;
        }
        Dict[id] = std::move(l);
    }
}

void TListaPersoane::Sortare()
{
    Lista.clear();
    for (const auto &[id, l] : Dict)
        Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [](const TPersoana_loco *a, const TPersoana_loco *b) {
        // Equal names fall back to the CNP and then to the id, which is unique as the key of Dict,
        // so the order is fully determined.
        int c = ComparaText(a->nume_si_prenume, b->nume_si_prenume);
        if (!c)
            c = ComparaText(a->cnp, b->cnp);
        return c ? c < 0 : a->id_persoana < b->id_persoana;
    });
}

} // namespace URAP_HELPER_ListaPersoaneCareAuAdeverinteNeatribuite
