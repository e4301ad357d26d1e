/*
 * Works out, from the cached tables, which VMG case files are paid in a month and how many of
 * them, with what sum, fall to each family size. Populeaza picks one decision per case file, makes
 * lines of those that pay, sorts them and folds them into groups and totals. Sorting has to come
 * before grouping, because the master list takes its order from it. m_lista and DictNrPersoane own
 * the objects that Dict and FListaMaster point to, so the four are emptied and refilled together.
 */
#include "URaport_Statistic1.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <algorithm>

using namespace UStructuriDate;

namespace URaport_Statistic1 {

namespace {

// Asked after the decision in force is chosen, so a case file whose latest decision has another
// state drops out and does not fall back on an older grant.
bool DaDreptLaPlata(const QString &s)
{
    return s == stare::Acordare || s == stare::Modificare || s == stare::Repunere || s == stare::RepunereSiModificare;
}

// The whole number of members of a sheet; an unknown household counts as one person.
int MembriStatistica(Currency nrMembrii)
{
    return std::max<int>(1, int(nrMembrii.WholeLei()));
}

} // namespace

void TRezultate::Populeaza(int luna, int an)
{
    m_lista.clear();
    Dict.clear();
    DictNrPersoane.clear();
    FListaMaster.clear();
    TotalNrDosare = 0;
    TotalCuantum = Currency();
    // The results are already emptied here, so month 0 or 13 leaves an empty report, not the
    // previous one.
    if (luna < 1 || luna > 12)
        return;
    const int64_t ultimaZi = UltimaZiDinLuna(TDateTime::EncodeDate(an, luna, 1)).Days();

    TListaCuDosare &cd = *Cache->ListaCuDosare;
    PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p2(cd.ListaDISPOZITIA_PRIMARULUI);
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p3(cd.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaPERSOANE> p4(*Cache->ListaPERSOANE);

    std::map<int, int> titulari;   // VMG case file → holder
    for (const auto &d : cd.ListaDOSARE.Lista())
        if (d->TIP_DOSAR == tdVMG)
            titulari[d->ID_DOSAR] = d->ID_PERSOANA;

    // per case file, the decision applying last by the month's end (the newer one on the same day)
    std::map<int, std::shared_ptr<TDISPOZITIA_PRIMARULUI>> inVigoare;
    for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
        // Requiring a key in titulari means the later titulari[idDosar] finds an entry and adds
        // none. A start on the month's last day still counts.
        if (!titulari.count(z->ID_DOSAR) || !EsteDispozitieEmisa(z->STARE) || z->DATA_START_APLICARE.Days() > ultimaZi)
            continue;
        auto &ales = inVigoare[z->ID_DOSAR];
        // With decisions 10 and 12 both starting on 1 March, 12 wins whatever the order of the
        // list.
        if (!ales || z->DATA_START_APLICARE.Days() > ales->DATA_START_APLICARE.Days() ||
            (z->DATA_START_APLICARE.Days() == ales->DATA_START_APLICARE.Days() && z->ID_DISPOZITIE > ales->ID_DISPOZITIE))
            ales = z;
    }

    // a decision without its sheet takes the household of the case file's latest sheet
    std::map<int, std::shared_ptr<TLISTA_FISE_CALCUL_DOSAR>> ultimaFisa;
    for (const auto &f : cd.ListaLISTA_FISE_CALCUL_DOSAR.Lista()) {
        auto &u = ultimaFisa[f->ID_DOSAR];
        if (!u || f->ID_FISA_CALCUL > u->ID_FISA_CALCUL)
            u = f;
    }

    for (const auto &[idDosar, z] : inVigoare) {
        if (!DaDreptLaPlata(z->STARE) || z->CUANTUM_AJUTOR <= Currency())
            continue;
        auto l = std::make_unique<TLinieRezultat>();
        l->id_dispozitie = z->ID_DISPOZITIE;
        l->cuantum = z->CUANTUM_AJUTOR;
        l->id_persoana = titulari[idDosar];
        TListaPERSOANE::PtrRand p;
        // A holder missing from the cache leaves the name and CNP empty, but the line still counts
        // in the totals.
        if (Cache->ListaPERSOANE->GetPERSOANE(l->id_persoana, p)) {
            l->nume_si_prenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
            l->CNP = p->CNP;
        }
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
        if (!cd.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(z->ID_FISA_CALCUL, f)) {
            auto it = ultimaFisa.find(idDosar);
            if (it != ultimaFisa.end())
                f = it->second;
        }
        l->nr_persoane_in_familie = MembriStatistica(f ? f->NR_MEMBRII : Currency());
        // The pointer is taken before the move, which empties l but leaves the line at the same
        // address.
        Dict[idDosar] = l.get();
        m_lista.push_back(std::move(l));
    }

    std::sort(m_lista.begin(), m_lista.end(), [](const auto &a, const auto &b) {
        int c = ComparaIntregi(a->nr_persoane_in_familie, b->nr_persoane_in_familie);
        if (!c)
            c = ComparaText(a->nume_si_prenume, b->nume_si_prenume);
        if (!c)
            c = ComparaText(a->CNP, b->CNP);
        if (!c)
            c = ComparaIntregi(a->id_dispozitie, b->id_dispozitie);
        return c < 0;
    });
    for (const auto &l : m_lista) {
        // Lines with sizes 1, 1 and 3 give two groups: size 1 with two positions, then size 3 with
        // one.
        auto &g = DictNrPersoane[l->nr_persoane_in_familie];
        if (!g) {
            g = std::make_unique<TLinieNrPersoane>();
            g->NrPersoane = l->nr_persoane_in_familie;
            FListaMaster.push_back(g.get());
        }
        ++g->NrPozitii;
        g->TotalCuantum += l->cuantum;
        ++TotalNrDosare;
        TotalCuantum += l->cuantum;
    }
}

QStringList AniOferiti(int anCurent)
{
    QStringList l;
    // For 2024 the list runs from 2018 to 2025; before 2017 it is empty.
    for (int an = 2018; an <= anCurent + 1; ++an)
        l << QString::number(an);
    return l;
}

} // namespace URaport_Statistic1
