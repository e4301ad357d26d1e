/*
 * Works out which case files are paid for a month and how many people a household counts. For a
 * month, the decisions in the cache are walked first and a chooser per case file keeps the one in
 * force on the given day; then the case files are walked, and a result is written for those whose
 * chosen decision has a paying state. Household size is a separate path: the sheet's member count
 * when it is above zero, otherwise counts gathered on first need into `TGospodarii`. Both paths
 * reach the cache through `CacheIncarcat`, which throws when nothing is loaded.
 */
#include "DosarePlatite.h"

#include "core/util/GrupConversiiData.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"

#include <algorithm>
#include <unordered_map>

namespace UStructuriDate {

namespace {

// Who is paid is read from the cache the login loads; a caller that never loaded it gets an error
// it can show, not a crash.
TCache &CacheIncarcat()
{
    if (!Cache)
        throw EroareDate(QStringLiteral("Datele programului nu sunt incarcate: lista dosarelor platite nu poate fi "
                                        "alcatuita. Va rugam reporniti programul."));
    return *Cache;
}

} // namespace

int NrPersoaneFisa(const TLISTA_FISE_CALCUL_DOSAR &f)
{
    // Half a unit is added before the fraction is dropped, so 2.50 becomes 3.00 and counts 3,
    // while 2.49 becomes 2.99 and counts 2.
    return int((f.NR_MEMBRII + Currency::FromRaw(Currency::Scale / 2)).WholeLei());
}

void TGospodarii::Numara()
{
    if (m_numarate)
        return;
    TInfoPersoane &ip = *CacheIncarcat().InfoPersoane;
    // Set after the cache has been reached: had that thrown, the flag would still be false and a
    // later call would try again.
    m_numarate = true;
    ip.ListaCOPIII_SOLICITANTULUI->Lista().PentruFiecare(
        [&](const TCOPIII_SOLICITANTULUI &c) { ++m_copii[c.ID_PERSOANA]; });
    ip.ListaPERSOANE_IN_INTRETINERE->Lista().PentruFiecare(
        [&](const TPERSOANE_IN_INTRETINERE &i) { ++m_intretinuti[i.ID_PERSOANA]; });
    ip.ListaPERSOANE_D->Lista().PentruFiecare([&](const TPERSOANE_D &d) {
        if (!d.D1_NUME.trimmed().isEmpty())
            m_parteneri.insert(d.ID_PERSOANA);
    });
}

int TGospodarii::NrCopii(int idPersoana)
{
    Numara();
    const auto it = m_copii.find(idPersoana);
    return it == m_copii.end() ? 0 : it->second;
}

int TGospodarii::NrPersoaneFamilie(int idPersoana)
{
    Numara();
    const auto it = m_intretinuti.find(idPersoana);
    // With a partner, one dependant and two children this is 1 + 1 + 1 + 2 = 5; a holder found in
    // none of the lists counts as 1.
    return 1 + (m_parteneri.count(idPersoana) ? 1 : 0) + (it == m_intretinuti.end() ? 0 : it->second) +
           NrCopii(idPersoana);
}

int TGospodarii::NrPersoane(const TLISTA_FISE_CALCUL_DOSAR *fisa, int idPersoana)
{
    if (fisa)
        if (const int n = NrPersoaneFisa(*fisa); n > 0)
            return n;
    return NrPersoaneFamilie(idPersoana);
}

int TGospodarii::NrPersoane(int idFisaCalcul, int idPersoana)
{
    TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
    const bool cuFisa = idFisaCalcul > 0 && CacheIncarcat().ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR.Get(idFisaCalcul, f);
    return NrPersoane(cuFisa ? f.get() : nullptr, idPersoana);
}

TDateTime IntrareInVigoare(const TDISPOZITIA_PRIMARULUI &z)
{
    // never before the month after the drawing-up: a start of the right written earlier (an old row,
    // a generated one) does not pay the month in which it was decided
    return std::max(PrimaZiDinLunaUrmatoare(z.DATA_START_APLICARE), z.DATA_START_ACORDARE.DatePart());
}

bool StarePlatita(const QString &stare)
{
    const QString s = stare.trimmed();
    return s == stare::Acordare || s == stare::Modificare || s == stare::Repunere || s == stare::RepunereSiModificare;
}

void TDispozitiaInVigoare::Ofera(const TDISPOZITIA_PRIMARULUI &z)
{
    const TDateTime vigoare = IntrareInVigoare(z);
    if (vigoare > m_ziua)
        return;
    if (m_aleasa) {
        if (vigoare != m_vigoare) {
            if (vigoare < m_vigoare)
                return;
        } else if (z.DATA_START_APLICARE.Days() != m_aleasa->DATA_START_APLICARE.Days()) {
            if (z.DATA_START_APLICARE.Days() < m_aleasa->DATA_START_APLICARE.Days())
                return;
        } else if (z.ID_DISPOZITIE < m_aleasa->ID_DISPOZITIE) {
            return;
        }
    }
    // The row is kept by address, not copied, so it must stay in place for as long as `Aleasa` is
    // used.
    m_aleasa = &z;
    m_vigoare = vigoare;
}

std::vector<TDosarPlatit> DosarePlatitePeLuna(TDateTime primaZi, const std::function<bool(int tip)> &tipuri)
{
    TListaCuDosare &cd = *CacheIncarcat().ListaCuDosare;
    PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p2(cd.ListaDISPOZITIA_PRIMARULUI);
    const TDateTime ziua = primaZi.DatePart();

    std::unordered_map<int, TDispozitiaInVigoare> inVigoare;
    // Decisions that do not pay are offered too: one in force from April must displace a paying
    // one from March. Filtering by state here would leave the March one chosen and the file still
    // paid.
    cd.ListaDISPOZITIA_PRIMARULUI.ParcurgeMasteriiOricum([&](const TDISPOZITIA_PRIMARULUI &z) {
        inVigoare.try_emplace(z.ID_DOSAR, ziua).first->second.Ofera(z);
    });

    std::vector<TDosarPlatit> r;
    cd.ListaDOSARE.ParcurgeMasterii([&](const TDOSARE &d) {
        if (tipuri && !tipuri(d.TIP_DOSAR))
            return;
        const auto it = inVigoare.find(d.ID_DOSAR);
        if (it == inVigoare.end())
            return;
        // Null when all the decisions of the file take effect after `ziua`.
        const TDISPOZITIA_PRIMARULUI *z = it->second.Aleasa();
        if (!z || !StarePlatita(z->STARE))
            return;
        TDosarPlatit p;
        p.ID_DOSAR = d.ID_DOSAR;
        p.TIP_DOSAR = d.TIP_DOSAR;
        p.ID_PERSOANA = d.ID_PERSOANA;
        p.ID_DISPOZITIE = z->ID_DISPOZITIE;
        p.ID_FISA_CALCUL = z->ID_FISA_CALCUL;
        p.NR_INREGISTRARE = z->NR_INREGISTRARE;
        p.CUANTUM_AJUTOR = z->CUANTUM_AJUTOR;
        r.push_back(std::move(p));
    });
    return r;
}

} // namespace UStructuriDate
