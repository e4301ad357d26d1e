/*
 * Builds the month's rows for the VMG case files whose highest-numbered decision has a listed
 * state and a date in the month. Populeaza starts one row per VMG case file, lets the decisions
 * fill or reject it, completes the remaining rows with holder, household, dwelling type and
 * application, and ends with Sortare. Dict owns the rows and Lista points into it, so the pointers
 * hold only until the next Populeaza.
 */
#include "UAnexa14.h"

#include "AdresaTitular.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"

#include <QHash>
#include <algorithm>

using namespace UStructuriDate;

namespace UAnexa14 {

namespace {

// A newest decision in any other state keeps its case file off the list, even when it is drawn up
// in the month.
bool StareListata(const QString &s)
{
    return s == stare::Modificare || s == stare::Suspendare || s == stare::Incetare || s == stare::Repunere ||
           s == stare::RepunereSiModificare;
}

} // namespace

bool TListaLiniiRaport::Populeaza(TDateTime LaData)
{
    Dict.clear();
    Lista.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p2(cd.ListaDISPOZITIA_PRIMARULUI);
    PauzaValidare<TListaCERERI_DOSAR> p3(cd.ListaCERERI_DOSAR);
    PauzaValidare<TListaPERSOANE> p4(*Cache->ListaPERSOANE);
    PauzaValidare<TListaLOCALITATI> p5(na.ListaLOCALITATI);
    PauzaValidare<TListaSTRAZI> p6(na.ListaSTRAZI);
    PauzaValidare<TListaCODURI_POSTALE> p7(na.ListaCODURI_POSTALE);
    PauzaValidare<TListaPERSOANE_D> p8(*ip.ListaPERSOANE_D);
    PauzaValidare<TListaPERSOANE_F> p9(*ip.ListaPERSOANE_F);
    PauzaValidare<TListaPERSOANE_IN_INTRETINERE> p10(*ip.ListaPERSOANE_IN_INTRETINERE);
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p11(*ip.ListaCOPIII_SOLICITANTULUI);

    // Both ends count: with LaData 31 March the range runs from 1 to 31 March. The upper end is
    // LaData itself, so an earlier day would cut the month short.
    const int64_t primaZi = PrimaZiDinLuna(LaData).Days(), ultimaZi = LaData.Days();

    for (const auto &d : cd.ListaDOSARE.Lista()) {
        if (d->TIP_DOSAR != tdVMG)
            continue;
        auto l = std::make_unique<TLinieRaport>();
        l->id_dosar = d->ID_DOSAR;
        l->id_persoana = d->ID_PERSOANA;
        Dict[d->ID_DOSAR] = std::move(l);
    }

    // the newest decision of each case file decides whether it is listed
    for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
        // Ids start at -1 and only a higher one passes, so the decisions may come in any order: 7,
        // 12, 9 leave 12.
        auto it = Dict.find(z->ID_DOSAR);
        if (it == Dict.end() || z->ID_DISPOZITIE <= it->second->id_dispozitie)
            continue;
        TLinieRaport &l = *it->second;
        const int64_t zi = z->DATA_INTOCMIRII.Days();
        // Here tdSchimbareTitular marks any listed row, whatever its state, and tdAltele a
        // rejected one. A higher id overwrites the verdict either way: decision 7 inside the month
        // gives way to decision 12 dated after it, and the case file is dropped.
        l.TipDispozitie = StareListata(z->STARE) && zi >= primaZi && zi <= ultimaZi ? tdSchimbareTitular : tdAltele;
        l.id_dispozitie = z->ID_DISPOZITIE;
        l.NrDispozitie = z->NR_INREGISTRARE;
        l.CuantumAjutorNOU = z->CUANTUM_AJUTOR;
        l.id_fisa_calcul = z->ID_FISA_CALCUL;
    }
    // Rejected rows go before the lookups, so an unknown dwelling code on a case file that is not
    // printed cannot raise. erase returns the next iterator, hence the step forward only in the
    // else branch.
    for (auto it = Dict.begin(); it != Dict.end();)
        if (it->second->id_dispozitie == -1 || it->second->TipDispozitie == tdAltele)
            it = Dict.erase(it);
        else
            ++it;

    TGospodarii gospodarii;
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p12(cd.ListaLISTA_FISE_CALCUL_DOSAR);
    for (auto &[id, l] : Dict) {
        TListaPERSOANE::PtrRand p;
        // A holder who is not found leaves name and address empty; the row is still listed.
        if (Cache->ListaPERSOANE->GetPERSOANE(l->id_persoana, p)) {
            l->Titular_Nume = p->NUME;
            l->Titular_Prenume = p->PRENUME;
            l->Titular_CNP = p->CNP;
            const AdresaTitular a = CautaAdresaTitular(*p, na);
            l->Adresa_Strada = a.Strada;
            l->Adresa_Nr = p->NR;
            l->Adresa_Bloc = p->BL;
            l->Adresa_Scara = p->SC;
            l->Adresa_Etaj = p->ET;
            l->Adresa_Ap = p->AP;
            l->Adresa_Localitate = a.Localitate;
            l->Adresa_CodPostal = a.CodPostal;
            l->Adresa_OficiuPostal = p->OFICIUL_POSTAL;
        }
        // the household of the decision's sheet, as the decision states it
        l->NrMembri = gospodarii.NrPersoane(l->id_fisa_calcul, l->id_persoana);
        // Without this sheet TipLocuinta stays empty, while a sheet with a code other than 1 or 2
        // stops the whole annex.
        TListaPERSOANE_F::PtrRand sf;
        if (ip.ListaPERSOANE_F->GetPERSOANE_F(l->id_persoana, sf)) {
            if (sf->F_TIP_LOCUINTA == 1)
                l->TipLocuinta = QStringLiteral("A");
            else if (sf->F_TIP_LOCUINTA == 2)
                l->TipLocuinta = QStringLiteral("B");
            else
                throw EroareAplicatie(QStringLiteral("Se pare ca a aparut un tip nou de locuinta, iar aici ai uitat "
                                                     "sa-i scrii codul.\nMomentan cunosc doar tipurile A si B "
                                                     "(codificare -> 1, 2)"));
        }
    }

    for (const auto &c : cd.ListaCERERI_DOSAR.Lista()) {
        // Later applications are passed over before ids are compared: with 4 and 9 inside the
        // limit and 11 dated after it, the row keeps 9.
        if (c->DATA_CERERE.Days() > ultimaZi)
            continue;
        auto it = Dict.find(c->ID_DOSAR);
        if (it == Dict.end() || c->ID_CERERE <= it->second->sub_id_cerere)
            continue;
        it->second->NrCerere = c->NR_CERERE;
        it->second->sub_DataCerere = c->DATA_CERERE;
        it->second->sub_id_cerere = c->ID_CERERE;
    }
    Sortare();
    return true;
}

void TListaLiniiRaport::Sortare()
{
    Lista.clear();
    for (auto &[id, l] : Dict)
        if (l->id_dispozitie != -1 && l->TipDispozitie != tdAltele)
            Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [](const TLinieRaport *a, const TLinieRaport *b) {
        int c = ComparaText(a->Titular_Nume, b->Titular_Nume);
        if (!c)
            c = ComparaText(a->Titular_Prenume, b->Titular_Prenume);
        if (!c)
            c = ComparaText(a->Titular_CNP, b->Titular_CNP);
        // The case file id is the key of Dict, so no two rows tie and the order is the same at
        // each run.
        if (!c)
            c = ComparaIntregi(a->id_dosar, b->id_dosar);
        return c < 0;
    });
}

} // namespace UAnexa14
