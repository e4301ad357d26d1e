#include "PersoaneCuOreDeMunca.h"

#include "datamodel/TCache.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

using namespace UStructuriDate;

namespace {

// Calls f(row) for each key of `chei` (ascending, unique) that the list holds. Many keys against
// the list's size: one walk of the masters in key order, which reads memory forwards; few keys:
// one lookup each.
template <class Lista, class Row, class F>
void PentruCheile(const Lista &lista, int Row::*cheie, const std::vector<int> &chei, F &&f)
{
    if (chei.empty())
        return;
    if (chei.size() * 8 < size_t(lista.NumarRanduri())) {
        typename Lista::PtrRand r;
        for (int k : chei)
            if (lista.Get(k, r))
                f(static_cast<const Row &>(*r));
        return;
    }
    auto k = chei.begin();
    lista.ParcurgeMasterii([&](const Row &r) {
        while (k != chei.end() && *k < r.*cheie)
            ++k;
        if (k != chei.end() && *k == r.*cheie)
            f(r);
    });
}

void Unice(std::vector<int> &v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace

void TListaPersoaneCuOreDeMunca::PopuleazaDict()
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p1(d.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaDOSARE> p2(d.ListaDOSARE);
    PauzaValidare<TListaPERSOANE> p3(*Cache->ListaPERSOANE);
    PopuleazaDict(d.ListaLISTA_FISE_CALCUL_DOSAR, d.ListaDOSARE, *Cache->ListaPERSOANE);
}

void TListaPersoaneCuOreDeMunca::clear()
{
    Lista.clear();
    m_dupaId.clear();
    Dict.clear();
}

void TListaPersoaneCuOreDeMunca::PopuleazaDict(TListaLISTA_FISE_CALCUL_DOSAR &Fise, TListaDOSARE &Dosare,
                                               TListaPERSOANE &Persoane)
{
    m_persoane = &Persoane;
    clear();
    // the case files first, each once and in key order, then their holders the same way
    std::vector<int> dosare;
    dosare.reserve(size_t(Fise.NumarRanduri()));
    for (const auto &f : Fise.Lista())
        if (f->NR_ORE_MUNCA_CALCULAT > Currency())
            dosare.push_back(f->ID_DOSAR);
    Unice(dosare);
    std::vector<int> titulari;
    titulari.reserve(dosare.size());
    PentruCheile(Dosare, &TDOSARE::ID_DOSAR, dosare, [&](const TDOSARE &d) { titulari.push_back(d.ID_PERSOANA); });
    Unice(titulari);
    // in key order each entry goes at the end of the index
    m_dupaId.reserve(titulari.size());
    auto t = titulari.begin();
    const auto adauga = [&](int id, const QString &nume) {
        TPersoanaCuOreDeMunca &p = Dict.emplace_back();
        p.id_persoana = id;
        p.NumeSiPrenume = nume;
        m_dupaId.emplace_back(id, &p);
    };
    PentruCheile(Persoane, &TPERSOANE::ID_PERSOANA, titulari, [&](const TPERSOANE &r) {
        // a holder whose person the list lacks still counts, without a name
        for (; *t < r.ID_PERSOANA; ++t)
            adauga(*t, QString());
        adauga(*t++, r.NUME + QLatin1Char(' ') + r.PRENUME);
    });
    for (; t != titulari.end(); ++t)
        adauga(*t, QString());
    Sortare();
}

void TListaPersoaneCuOreDeMunca::AdaugaPozitie(int id_persoana)
{
    const auto poz = std::lower_bound(m_dupaId.begin(), m_dupaId.end(), id_persoana,
                                      [](const auto &e, int id) { return e.first < id; });
    if (poz != m_dupaId.end() && poz->first == id_persoana)
        return;
    TPersoanaCuOreDeMunca &p = Dict.emplace_back();
    p.id_persoana = id_persoana;
    TListaPERSOANE &persoane = m_persoane ? *m_persoane : *Cache->ListaPERSOANE;
    TListaPERSOANE::PtrRand r;
    if (persoane.GetPERSOANE(id_persoana, r))
        p.NumeSiPrenume = r->NUME + QLatin1Char(' ') + r->PRENUME;
    m_dupaId.emplace(poz, id_persoana, &p);
}

bool TListaPersoaneCuOreDeMunca::GetPersoana(int id_persoana, TPersoanaCuOreDeMunca *&Persoana) const
{
    const auto poz = std::lower_bound(m_dupaId.begin(), m_dupaId.end(), id_persoana,
                                      [](const auto &e, int id) { return e.first < id; });
    Persoana = poz != m_dupaId.end() && poz->first == id_persoana ? poz->second : nullptr;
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
    for (auto &p : Dict)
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
