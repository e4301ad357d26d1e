/*
 * Builds the heating-aid register for one heating kind from the case files in payment. Populeaza
 * first fills three lookups, for the members per person, the newest sheet per case file and the
 * newest decision per sheet, then joins them row by row into Dict and lets Sortare order the rows
 * by the chosen criterion. Dict owns the rows and Lista points into it, so the pointers end with
 * the next Populeaza. Missing base data stops the whole report with an exception.
 */
#include "URaport_Incalzire_Anexa1b.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"

#include <algorithm>

using namespace UStructuriDate;

namespace URaport_Incalzire_Anexa1b {

// The report types run from 1 to 4 but the stored codes do not: type 4 is code 8. An unknown type
// gives 0, which is none of the four kinds.
int RegimTermicPentruTip(int TipRaport)
{
    switch (TipRaport) {
    case 1: return 1;   // district heat
    case 2: return 2;   // natural gas
    case 3: return 3;   // solid and liquid fuel
    case 4: return 8;   // electricity
    default: return 0;
    }
}

// Must start with the persons, because the later passes add only to those already counted. A
// holder with D_TITULARUL_ESTE_SINGUR "2", one dependant and two children comes to 1 + 1 + 1 + 2 =
// 5.
void TNrMembri::Populeaza()
{
    m_nr.clear();
    TInfoPersoane &ip = *Cache->InfoPersoane;
    for (const auto &p : Cache->ListaPERSOANE->Lista())
        m_nr[p->ID_PERSOANA] = 1;
    for (const auto &d : ip.ListaPERSOANE_D->Lista())
        if (m_nr.contains(d->ID_PERSOANA) &&
            (d->D_TITULARUL_ESTE_SINGUR == QLatin1String("2") || d->D_TITULARUL_ESTE_SINGUR == QLatin1String("4")))
            ++m_nr[d->ID_PERSOANA];
    for (const auto &i : ip.ListaPERSOANE_IN_INTRETINERE->Lista())
        if (m_nr.contains(i->ID_PERSOANA))
            ++m_nr[i->ID_PERSOANA];
    for (const auto &c : ip.ListaCOPIII_SOLICITANTULUI->Lista())
        if (m_nr.contains(c->ID_PERSOANA))
            ++m_nr[c->ID_PERSOANA];
}

void TAlteInfo::Populeaza()
{
    m_dict.clear();
    for (const auto &f : Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR.Lista()) {
        TLinieAlteInfo &l = m_dict[f->ID_DOSAR];
        // The whole line is replaced at once, so amount, income and members all come from the same
        // sheet, the one with the highest id.
        if (f->ID_FISA_CALCUL > l.id_fisa_calcul)
            l = {f->ID_DOSAR, f->ID_FISA_CALCUL, f->CUANTUM_AJUTOR, f->VENIT_NET_PER_MEMBRU, NrPersoaneFisa(*f)};
    }
}

bool TAlteInfo::GetLinie(int id_dosar, TLinieAlteInfo &ouLinieAlteInfo) const
{
    auto it = m_dict.constFind(id_dosar);
    if (it == m_dict.cend())
        return false;
    ouLinieAlteInfo = *it;
    return true;
}

void TListaNumereDispozitie::Populeaza()
{
    m_dict.clear();
    for (const auto &z : Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista()) {
        // Keyed by the sheet, not the case file, so that the number printed belongs to a decision
        // resting on the very sheet whose amount is printed. Of several decisions on one sheet,
        // the highest id is kept.
        TLinieNrDispozitie &l = m_dict[z->ID_FISA_CALCUL];
        if (z->ID_DISPOZITIE > l.id_dispozitie)
            l = {z->ID_FISA_CALCUL, z->ID_DISPOZITIE, z->NR_INREGISTRARE, z->DATA_INTOCMIRII};
    }
}

bool TListaNumereDispozitie::GetPozitie(int id_fisa_calcul, TLinieNrDispozitie &ouLinieNrDispozitie) const
{
    auto it = m_dict.constFind(id_fisa_calcul);
    if (it == m_dict.cend())
        return false;
    ouLinieNrDispozitie = *it;
    return true;
}

bool TListaLiniiRaport::Populeaza(int TipRaport, int CriteriuOrdonare)
{
    Dict.clear();
    Lista.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    {
        PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
        PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
        PauzaValidare<TListaPERSOANE_D> p3(*ip.ListaPERSOANE_D);
        PauzaValidare<TListaPERSOANE_F> p4(*ip.ListaPERSOANE_F);
        PauzaValidare<TListaPERSOANE_IN_INTRETINERE> p5(*ip.ListaPERSOANE_IN_INTRETINERE);
        PauzaValidare<TListaCOPIII_SOLICITANTULUI> p6(*ip.ListaCOPIII_SOLICITANTULUI);
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p7(cd.ListaLISTA_FISE_CALCUL_DOSAR);
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p8(cd.ListaDISPOZITIA_PRIMARULUI);

        TNrMembri membri;
        membri.Populeaza();
        TAlteInfo fise;
        fise.Populeaza();
        TListaNumereDispozitie numere;
        numere.Populeaza();
        const int regim = RegimTermicPentruTip(TipRaport);

        for (const auto &d : cd.ListaDOSARE.Lista()) {
            if (d->TIP_DOSAR != tdAjutorIncalzire || d->STADIU != stadiu::InPlata)
                continue;
            TListaPERSOANE_F::PtrRand sf;
            // Tested before the heating kind, which is read from this section; one holder in
            // payment without it therefore stops the report for all four types.
            if (!ip.ListaPERSOANE_F->GetPERSOANE_F(d->ID_PERSOANA, sf))
                throw EroareAplicatie(QStringLiteral("Exista un titular de dosare care in baza de date nu are "
                                                     "informatii despre sectiunea F!!!!"));
            if (sf->F_REG_TERMIC != regim)
                continue;
            TListaPERSOANE::PtrRand p;
            // Comes after the kind filter, so a missing person stops only the report that would
            // list the case file.
            if (!Cache->ListaPERSOANE->GetPERSOANE(d->ID_PERSOANA, p))
                throw EroareAplicatie(QStringLiteral("Exista inregistrat dosar la un titular de dosare care nu mai "
                                                     "exista in lista titularilor de dosare!!!"));
            auto l = std::make_unique<TLinieRaport>();
            l->id_dosar = d->ID_DOSAR;
            l->Titular = p->NUME + QLatin1Char(' ') + p->PRENUME;
            l->CNP = p->CNP;
            l->Adresa = p->Adresa;
            l->CodFurnizor = sf->F_INCALIZRE_COD_TITULAR;
            // A provisional count from the family sections, which stands when there is no sheet or
            // the sheet gives no members. If the sections give 5 and the sheet 4, the row shows 4,
            // in step with the income per member.
            l->NrMembri = membri.GetNrPersoane(d->ID_PERSOANA);
            TLinieAlteInfo fisa;
            if (fise.GetLinie(d->ID_DOSAR, fisa)) {
                // the income the aid was granted on, not the aid shared out
                l->VenitLunarPerMembru = fisa.venit_net_per_membru;
                l->Cuantum = fisa.cuantum;
                l->id_fisa_calcul = fisa.id_fisa_calcul;
                // the members that income was shared over, not the family as its sections read today
                if (fisa.nr_membri > 0)
                    l->NrMembri = fisa.nr_membri;
            }
            TLinieNrDispozitie nr;
            // -1 marks a row without a sheet; looking it up could pick the number of a decision
            // that has no sheet either.
            if (l->id_fisa_calcul != -1 && numere.GetPozitie(l->id_fisa_calcul, nr))
                l->NrDispozitiePrimar = nr.nr_dispozitie;
            Dict[d->ID_DOSAR] = std::move(l);
        }
    }
    Sortare(CriteriuOrdonare);
    // Failures are raised as exceptions, so a return means the list is complete and sorted.
    return true;
}

void TListaLiniiRaport::Sortare(int CriteriuOrdonare)
{
    Lista.clear();
    for (auto &[id, l] : Dict)
        Lista.push_back(l.get());
    // A new criterion must be added both to this range and to the comparison below.
    if (CriteriuOrdonare < 1 || CriteriuOrdonare > 3)
        throw EroareAplicatie(QStringLiteral("Oare aici a aparut un criteriu nou de ordonare si ai uitat sa-i "
                                             "implementezi codul?"));
    std::sort(Lista.begin(), Lista.end(), [CriteriuOrdonare](const TLinieRaport *a, const TLinieRaport *b) {
        int c = 0;
        // Compares only while the earlier keys are equal, so the order of the calls is the order
        // of the keys: 1 sorts by name then CNP, 2 by address, name, CNP, and 3 by CNP then name.
        // The case file id comes last and leaves no ties.
        auto cheie = [&](const QString &x, const QString &y) {
            if (!c)
                c = ComparaText(x, y);
        };
        if (CriteriuOrdonare == 2)
            cheie(a->Adresa, b->Adresa);
        if (CriteriuOrdonare == 3)
            cheie(a->CNP, b->CNP);
        cheie(a->Titular, b->Titular);
        if (CriteriuOrdonare != 3)
            cheie(a->CNP, b->CNP);
        if (!c)
            c = ComparaIntregi(a->id_dosar, b->id_dosar);
        return c < 0;
    });
}

} // namespace URaport_Incalzire_Anexa1b
