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
    TListaDOSARE::PtrRand dosar;
    for (const auto &f : Fise.Lista()) {
        if (f->NR_ORE_MUNCA_CALCULAT <= Currency() || !Dosare.GetDOSARE(f->ID_DOSAR, dosar))
            continue;
        AdaugaPozitie(dosar->ID_PERSOANA);
    }
    Sortare();
}

void TListaPersoaneCuOreDeMunca::AdaugaPozitie(int id_persoana)
{
    if (Dict.count(id_persoana))
        return;
    auto p = std::make_unique<TPersoanaCuOreDeMunca>();
    p->id_persoana = id_persoana;
    TListaPERSOANE &persoane = m_persoane ? *m_persoane : *Cache->ListaPERSOANE;
    TListaPERSOANE::PtrRand r;
    if (persoane.GetPERSOANE(id_persoana, r))
        p->NumeSiPrenume = r->NUME + QLatin1Char(' ') + r->PRENUME;
    Dict.emplace(id_persoana, std::move(p));
}

bool TListaPersoaneCuOreDeMunca::GetPersoana(int id_persoana, TPersoanaCuOreDeMunca *&Persoana) const
{
    auto it = Dict.find(id_persoana);
    Persoana = it == Dict.end() ? nullptr : it->second.get();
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
    for (const auto &[id, p] : Dict)
        chei.push_back({colator.sortKey(p->NumeSiPrenume), p.get()});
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
