#include "PersoaneCuOreDeMunca.h"

#include "datamodel/TCache.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

using namespace UStructuriDate;

void TListaPersoaneCuOreDeMunca::PopuleazaDict()
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p1(d.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaDOSARE> p2(d.ListaDOSARE);
    PauzaValidare<TListaPERSOANE> p3(*Cache->ListaPERSOANE);
    PopuleazaDict(d.ListaLISTA_FISE_CALCUL_DOSAR, d.ListaDOSARE, *Cache->ListaPERSOANE);
}

void TListaPersoaneCuOreDeMunca::PopuleazaDict(TListaLISTA_FISE_CALCUL_DOSAR &Fise, TListaDOSARE &Dosare,
                                               TListaPERSOANE &Persoane)
{
    m_persoane = &Persoane;
    Dict.clear();
    Lista.clear();
    // the case files first, each once and in key order, then their holders the same way: the
    // lookups then walk the lists' memory forwards instead of jumping about a whole town's rows
    const auto fise = Fise.Lista();
    std::vector<int> dosare;
    dosare.reserve(size_t(fise.Count()));
    for (const auto &f : fise)
        if (f->NR_ORE_MUNCA_CALCULAT > Currency())
            dosare.push_back(f->ID_DOSAR);
    std::sort(dosare.begin(), dosare.end());
    dosare.erase(std::unique(dosare.begin(), dosare.end()), dosare.end());
    std::vector<int> titulari;
    titulari.reserve(dosare.size());
    TListaDOSARE::PtrRand dosar;
    for (int id : dosare)
        if (Dosare.GetDOSARE(id, dosar))
            titulari.push_back(dosar->ID_PERSOANA);
    std::sort(titulari.begin(), titulari.end());
    titulari.erase(std::unique(titulari.begin(), titulari.end()), titulari.end());
    Dict.reserve(titulari.size());
    for (int id : titulari)
        AdaugaPozitie(id);
    Sortare();
}

void TListaPersoaneCuOreDeMunca::AdaugaPozitie(int id_persoana)
{
    const auto [it, nou] = Dict.try_emplace(id_persoana);
    if (!nou)
        return;
    TPersoanaCuOreDeMunca &p = it->second;
    p.id_persoana = id_persoana;
    TListaPERSOANE &persoane = m_persoane ? *m_persoane : *Cache->ListaPERSOANE;
    TListaPERSOANE::PtrRand r;
    if (persoane.GetPERSOANE(id_persoana, r))
        p.NumeSiPrenume = r->NUME + QLatin1Char(' ') + r->PRENUME;
}

bool TListaPersoaneCuOreDeMunca::GetPersoana(int id_persoana, TPersoanaCuOreDeMunca *&Persoana) const
{
    auto it = Dict.find(id_persoana);
    Persoana = it == Dict.end() ? nullptr : const_cast<TPersoanaCuOreDeMunca *>(&it->second);
    return Persoana != nullptr;
}

void TListaPersoaneCuOreDeMunca::Sortare()
{
    // the order of ComparaText, by collation keys made once per name rather than per comparison
    static const QCollator colator = [] {
        QCollator c(QLocale(QLocale::Romanian, QLocale::Romania));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    struct Cheie
    {
        QCollatorSortKey k;
        TPersoanaCuOreDeMunca *p;
    };
    std::vector<Cheie> chei;
    chei.reserve(Dict.size());
    for (auto &[id, p] : Dict)
        chei.push_back({colator.sortKey(p.NumeSiPrenume), &p});
    std::sort(chei.begin(), chei.end(), [](const Cheie &a, const Cheie &b) {
        if (int c = a.k.compare(b.k))
            return c < 0;
        if (int c = QString::compare(a.p->NumeSiPrenume, b.p->NumeSiPrenume, Qt::CaseSensitive))
            return c < 0;
        return a.p->id_persoana < b.p->id_persoana;
    });
    Lista.clear();
    Lista.reserve(chei.size());
    for (const Cheie &c : chei)
        Lista.push_back(c.p);
}
