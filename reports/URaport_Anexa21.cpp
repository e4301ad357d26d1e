/*
 * Counts the heating-aid families in payment of one heating kind by income bracket and family
 * size. Populeza collects the families, takes income and size from the newest sheet of each, and
 * tallies them in DictRezultate under a "code-members" key. GetNrFamiliiDin and Celule read that
 * tally, so they give zeros until Populeza has run.
 */
#include "URaport_Anexa21.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"

#include <QSet>

using namespace UStructuriDate;

namespace URaport_Anexa21 {

// The labels are only printed; CodVenit does the sorting into brackets, so its limits and these
// texts must change together. Code 10 has two rows, one for families and one for single persons,
// because their printed upper limits differ.
const std::array<TIntervalVenit, 11> IntervaleVenit = {{
    {"0 - 200", "100%", 1, true, true},
    {"200.01 - 320", "90%", 2, true, true},
    {"320.01 - 440", "80%", 3, true, true},
    {"440.01 - 560", "70%", 4, true, true},
    {"560.01 - 680", "60%", 5, true, true},
    {"680.01 - 920", "50%", 6, true, true},
    {"920.01 - 1040", "40%", 7, true, true},
    {"1040.01 - 1160", "30%", 8, true, true},
    {"1160.01 - 1280", "20%", 9, true, true},
    {"1280.01 - 1386", "10%", 10, true, false},
    {"1280.01 - 2053", "10%", 10, false, true},
}};

const std::array<TPaginaAnexa21, 4> PaginiAnexa21 = {{
    {1, "ENERGIE TERMICA"},
    {2, "GAZE NATURALE"},
    {3, "COMBUSTIBILI SOLIZI SI LICHIZI"},
    {8, "ENERGIE ELECTRICA"},
}};

int CodVenit(Currency venit)
{
    static const int limite[] = {200, 320, 440, 560, 680, 920, 1040, 1160, 1280};
    // The first limit not exceeded decides: 200 gives code 1, 200.01 gives 2, 1280 gives 9 and
    // anything above gives 10. The loop bound must match the number of limits.
    for (int i = 0; i < 9; ++i)
        if (venit <= Currency::FromLei(limite[i]))
            return i + 1;
    return 10;
}

namespace {

QString Cheie(int cod, int membri)
{
    // Celule splits the key at the first dash, so the code must come first: code 10 with 3 members
    // is "10-3".
    return QString::number(cod) + QLatin1Char('-') + QString::number(membri);
}

} // namespace

void TLiniiRaport::Populeza(int PentruTipul)
{
    DictFamilii.clear();
    DictRezultate.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaPERSOANE_F &sectiuneaF = *Cache->InfoPersoane->ListaPERSOANE_F;
    PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
    PauzaValidare<TListaPERSOANE> p2(persoane);
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p3(cd.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare<TListaPERSOANE_F> p4(sectiuneaF);

    QSet<int> titulari;
    for (const auto &d : cd.ListaDOSARE.Lista()) {
        if (d->STADIU != stadiu::InPlata || d->TIP_DOSAR != tdAjutorIncalzire)
            continue;
        TListaPERSOANE_F::PtrRand f;
        if (!sectiuneaF.GetPERSOANE_F(d->ID_PERSOANA, f) || f->F_REG_TERMIC != PentruTipul)
            continue;
        if (titulari.contains(d->ID_PERSOANA)) {
            TListaPERSOANE::PtrRand p;
            QString cine;
            if (persoane.GetPERSOANE(d->ID_PERSOANA, p))
                cine = p->NUME + QLatin1Char(' ') + p->PRENUME + QLatin1Char(' ') + p->CNP;
            // Emptied before raising, so that no half-read set of families remains; DictRezultate
            // has not been filled yet.
            DictFamilii.clear();
            throw EroareAplicatie(QStringLiteral("Se pare ca exista o familie cu 2 dosare de incalzire active in acelasi "
                                                 "timp!!!\nEste vorba despre ") +
                                  cine);
        }
        titulari.insert(d->ID_PERSOANA);
        auto fam = std::make_unique<TFamilie>();
        fam->id_dosar = d->ID_DOSAR;
        fam->id_persoana = d->ID_PERSOANA;
        DictFamilii[d->ID_DOSAR] = std::move(fam);
    }

    for (const auto &f : cd.ListaLISTA_FISE_CALCUL_DOSAR.Lista()) {
        // The newest sheet wins whatever the reading order: ids 7 and 9 leave the figures of 9.
        // The starting id 0 lets any positive id in.
        auto it = DictFamilii.find(f->ID_DOSAR);
        if (it == DictFamilii.end() || f->ID_FISA_CALCUL <= it->second->id_fisa_calcul)
            continue;
        it->second->id_fisa_calcul = f->ID_FISA_CALCUL;
        it->second->nr_persoane_in_familie = int(f->NR_MEMBRII.WholeLei());
        it->second->venit_mediu_lunar = f->VENIT_NET_PER_MEMBRU;
    }

    for (const auto &[id, fam] : DictFamilii)
        ++DictRezultate[Cheie(CodVenit(fam->venit_mediu_lunar), fam->nr_persoane_in_familie)];
}

int TLiniiRaport::GetNrFamiliiDin(int cod_venit, int nr_membri_familie) const
{
    return DictRezultate.value(Cheie(cod_venit, nr_membri_familie), 0);
}

TCelule TLiniiRaport::Celule(const TIntervalVenit &r) const
{
    TCelule c{};
    if (r.FamiliiCuMembri) {
        for (int m = 2; m <= 5; ++m)
            c[size_t(m - 1)] = GetNrFamiliiDin(r.cod, m);
        // Sizes above five have no fixed key, so the tally is scanned: "3-6" with 2 families and
        // "3-8" with 1 put 3 in C6 of bracket 3.
        for (auto it = DictRezultate.cbegin(); it != DictRezultate.cend(); ++it)
            if (it.key().section(QLatin1Char('-'), 0, 0).toInt() == r.cod &&
                it.key().section(QLatin1Char('-'), 1).toInt() > 5)
                c[5] += it.value();
    }
    if (r.PersoaneSingure)
        c[6] = GetNrFamiliiDin(r.cod, 1);
    // The total adds only the columns this row's flags allowed, so the two rows of code 10 do not
    // count the same family twice.
    for (size_t i = 1; i < 7; ++i)
        c[0] += c[i];
    return c;
}

} // namespace URaport_Anexa21
