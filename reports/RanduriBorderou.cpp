/*
 * Works out the rows of annexes 3, 4 and 5 for one month. TListaDosareCuElemente::Populeaza
 * gathers the newest application, the newest decision and the amounts of each cached case file; it
 * must run before TRaport::Populeaza, which walks the decisions, keeps those the annex lists,
 * resolves person, address and sheet, and merges them into one row per case file. Annex 4 gets its
 * earlier amounts in a further pass. Sortare then fills Lista with pointers into Dict, so Lista is
 * valid only while Dict keeps its rows.
 */
#include "RanduriBorderou.h"

#include "AdresaTitular.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"

#include <algorithm>
#include <unordered_map>

using namespace UStructuriDate;

namespace RanduriBorderou {

void TListaSume::Sortare()
{
    // Descending by the first member, so the highest key ends at 0, where GetPozitiaCurenta reads,
    // and the next one at 1.
    std::sort(Lista.begin(), Lista.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
}

Currency TListaSume::GetPozitiaCurenta() const
{
    return Lista.empty() ? Currency() : Lista[0].second;
}

// A case file with a single amount has no earlier one, so the default Currency is returned.
Currency TListaSume::GetPenultimaPozitie() const
{
    return Lista.size() < 2 ? Currency() : Lista[1].second;
}

void TListaDosareCuElemente::Populeaza()
{
    // Dict owns the elements, so pointers handed out by GetPozitie end here.
    Dict.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    {
        // Case files come first because the two later passes only add to entries already in Dict
        // and skip rows of unknown files.
        PauzaValidare<TListaDOSARE> p(cd.ListaDOSARE);
        for (const auto &d : cd.ListaDOSARE.Lista()) {
            auto e = std::make_unique<TDosarCuElemente>();
            e->id_dosar = d->ID_DOSAR;
            Dict[d->ID_DOSAR] = std::move(e);
        }
    }
    {
        PauzaValidare<TListaCERERI_DOSAR> p(cd.ListaCERERI_DOSAR);
        for (const auto &c : cd.ListaCERERI_DOSAR.Lista()) {
            auto it = Dict.find(c->ID_DOSAR);
            // The newest application is the one with the highest id, whatever the list order: ids
            // 12, 9, 15 leave 15 with its number.
            if (it != Dict.end() && c->ID_CERERE > it->second->id_cerere) {
                it->second->id_cerere = c->ID_CERERE;
                it->second->max_cerere = c->NR_CERERE;
            }
        }
    }
    {
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p(cd.ListaDISPOZITIA_PRIMARULUI);
        for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
            auto it = Dict.find(z->ID_DOSAR);
            if (it == Dict.end())
                continue;
            TDosarCuElemente &e = *it->second;
            e.ListaSume.QuickAdd(z->ID_DISPOZITIE, z->CUANTUM_AJUTOR);
            if (z->ID_DISPOZITIE > e.fid) {
                e.fid = z->ID_DISPOZITIE;
                e.max_dispozitie = z->NR_INREGISTRARE;
            }
        }
    }
    // Sorting has to wait until the decisions are all in. Amounts under ids 5, 9 and 7 give
    // CuantumNou from 9 and CuantumVechi from 7.
    for (auto &[id, e] : Dict) {
        e->ListaSume.Sortare();
        e->CuantumNou = e->ListaSume.GetPozitiaCurenta();
        e->CuantumVechi = e->ListaSume.GetPenultimaPozitie();
    }
}

bool TListaDosareCuElemente::GetPozitie(int id_dosar, TDosarCuElemente *&ouDosarCuElemente) const
{
    auto it = Dict.find(id_dosar);
    ouDosarCuElemente = it == Dict.end() ? nullptr : it->second.get();
    return ouDosarCuElemente != nullptr;
}

namespace {

bool EsteAlocatie(int tip)
{
    return tip == tdAlocatieSustinereFamilie || tip == tdAlocatieComplementara;
}

bool SeListeaza(Anexa anexa, const TDISPOZITIA_PRIMARULUI &z)
{
    switch (anexa) {
    case Anexa::Anexa3: return z.STARE == stare::Acordare && EsteAlocatie(z.TIP_DOSAR);
    case Anexa::Anexa4: return (z.STARE == stare::Modificare || z.STARE == stare::Incetare) && EsteAlocatie(z.TIP_DOSAR);
    case Anexa::Anexa5: return z.STARE == stare::Acordare && z.TIP_DOSAR == tdVMG;
    }
    return false;
}

// Returns false whatever the message, so a caller can show it and leave with failure in one
// return.
bool Opreste(const QString &mesaj)
{
    ShowMessage(mesaj);
    return false;
}

QString TipLocuinta(const TPERSOANE_F &f, const QString &cnp)
{
    if (f.F_TIP_LOCUINTA == 1)
        return QStringLiteral("A");
    if (f.F_TIP_LOCUINTA == 2)
        return QStringLiteral("B");
    // Any value but 1 and 2 raises, which ends the whole report, unlike the broken links, which
    // show a message and return false.
    throw EroareAplicatie(QStringLiteral("La persoana cu CNP: %1, nu este stabilit corect tip locuinta.\n"
                                         "Va rugam accesati in fisa personala la sectiunea F si corectati "
                                         "situatia, dupa care generati din nou documentul.")
                              .arg(cnp));
}

// The application the decision rests on, as the new-payments register reads it: its sheet's; else
// the one the decision itself names.
QString CerereaDispozitiei(const TDISPOZITIA_PRIMARULUI &z, const TLISTA_FISE_CALCUL_DOSAR &f,
                           const TListaCERERI_DOSAR &cereri)
{
    TListaCERERI_DOSAR::PtrRand c;
    if (f.ID_CERERE > 0 && cereri.GetCERERI_DOSAR(f.ID_CERERE, c))
        return c->NR_CERERE;
    return z.NR_CERERE;
}

} // namespace

bool TRaport::Populeaza(int Luna, int an, int CriteriuOrdonare, const TListaDosareCuElemente &ListaDosareCuElemente)
{
    // Both are emptied together, as Lista points into Dict. After a run that returns false, Dict
    // may hold some rows while Lista stays empty.
    Dict.clear();
    Lista.clear();
    const TDateTime inceput = TDateTime::EncodeDate(an, Luna, 1);
    // The bounds are compared as day numbers with both ends included: for month 2 of 2024, 1 and
    // 29 February are in and 1 March is out.
    const int64_t primaZi = inceput.Days(), ultimaZi = UltimaZiDinLuna(inceput).Days();
    // the VMG annex prints the housing type of section F, the allowance annexes the family type of section D
    const bool vmg = m_anexa == Anexa::Anexa5;
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    TGospodarii gospodarii;   // the household size the decision and the payments table state
    {
        // The lists are walked and looked up together, so the pauses cover the loop and the annex
        // 4 pass; a refresh in between could change a list while it is being iterated.
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p1(cd.ListaDISPOZITIA_PRIMARULUI);
        PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
        PauzaValidare<TListaLOCALITATI> p3(na.ListaLOCALITATI);
        PauzaValidare<TListaSTRAZI> p4(na.ListaSTRAZI);
        PauzaValidare<TListaCODURI_POSTALE> p5(na.ListaCODURI_POSTALE);
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p6(cd.ListaLISTA_FISE_CALCUL_DOSAR);
        PauzaValidare<TListaPERSOANE_D> p7(*ip.ListaPERSOANE_D);
        PauzaValidare<TListaPERSOANE_F> p8(*ip.ListaPERSOANE_F);
        PauzaValidare<TListaDOSARE> p9(cd.ListaDOSARE);
        PauzaValidare<TListaCERERI_DOSAR> p10(cd.ListaCERERI_DOSAR);

        for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
            const int64_t zi = z->DATA_INTOCMIRII.Days();
            if (zi < primaZi || zi > ultimaZi || !SeListeaza(m_anexa, *z))
                continue;

            TListaDOSARE::PtrRand d;
            // From here on a missing row stops the whole report instead of skipping one line, so
            // no list is produced that silently lacks a holder.
            if (!cd.ListaDOSARE.GetDOSARE(z->ID_DOSAR, d))
                return Opreste(QStringLiteral("Am gasit neconcordante in baza de date intre istoricul dispozitiilor si "
                                              "lista de dosare!"));
            TListaPERSOANE::PtrRand p;
            if (!Cache->ListaPERSOANE->GetPERSOANE(d->ID_PERSOANA, p))
                return Opreste(QStringLiteral("Am gasit neconcordante in baza de date intre lista dosarelor si lista "
                                              "titularilor de dosare"));
            const AdresaTitular a = CautaAdresaTitular(*p, na);
            if (!a.AreStrada)
                return Opreste(QStringLiteral("Am intampinat probleme la identificarea unei strazi din adresa unui "
                                              "titular de dosar!!!"));
            if (!a.AreLocalitate)
                return Opreste(QStringLiteral("Am intampinat probleme la identificarea unei localitati din adresa unui "
                                              "titular de dosar!!!"));
            if (!a.AreCodPostal) {
                const QString m = QStringLiteral("Am intampinat probleme la identificarea unui cod postal din adresa "
                                                 "unui titular de dosar!!!");
                return Opreste(m_anexa == Anexa::Anexa3 ? m + QStringLiteral(" -> CNP: ") + p->CNP : m);
            }
            TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
            if (!cd.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(z->ID_FISA_CALCUL, f))
                return Opreste(QStringLiteral("Am intampinat probleme la identificarea unei fise de calcul dintr-un "
                                              "dosar!!!"));
            TListaPERSOANE_F::PtrRand sf;
            TListaPERSOANE_D::PtrRand sd;
            // Only the section this annex prints is looked up: sf is filled for VMG, sd otherwise.
            // The row below must therefore read them under the same vmg test.
            if (vmg ? !ip.ListaPERSOANE_F->GetPERSOANE_F(d->ID_PERSOANA, sf)
                    : !ip.ListaPERSOANE_D->GetPERSOANE_D(d->ID_PERSOANA, sd))
                return Opreste(QStringLiteral("Am intampinat probleme in identificarea partenerului pentru un titular "
                                              "de dosar!!!"));
            TDosarCuElemente *e = nullptr;
            // Only the presence of the case file matters here. The lookup fails if
            // ListaDosareCuElemente was filled before the file entered the cache.
            if (!ListaDosareCuElemente.GetPozitie(z->ID_DOSAR, e))
                return Opreste(QStringLiteral("Eroare de identificare interna intre dosare!"));

            // Designated initializers must follow the order in which TLinieRaport declares its
            // fields. TipFamilie is 1 when section D has no surname and 2 when it has one, with 0
            // for VMG; CuantumVechi keeps its default except in annex 4.
            AdaugaSauActualizeaza(std::make_unique<TLinieRaport>(TLinieRaport{
                .id_dosar = z->ID_DOSAR,
                .id_dispozitie = z->ID_DISPOZITIE,
                .id_persoana = p->ID_PERSOANA,
                .Titular_Nume = p->NUME,
                .Titular_Prenume = p->PRENUME,
                .Titular_CNP = p->CNP,
                .Adresa_Strada = a.Strada,
                .Adresa_Nr = p->NR,
                .Adresa_Bloc = p->BL,
                .Adresa_Scara = p->SC,
                .Adresa_Etaj = p->ET,
                .Adresa_ap = p->AP,
                .Adresa_Localitate = a.Localitate,
                .Adresa_CodPostal = a.CodPostal,
                .Adresa_Completa = p->Adresa,
                .NrCopii = vmg ? gospodarii.NrPersoane(f.get(), p->ID_PERSOANA) : int(f->NR_COPII.WholeLei()),
                .TipFamilie = vmg ? 0 : sd->D1_NUME.isEmpty() ? 1 : 2,
                .TipLocuinta = vmg ? TipLocuinta(*sf, p->CNP) : QString(),
                .VenitNetDePersoana = f->VENIT_NET_PER_MEMBRU,
                .NrCerere = CerereaDispozitiei(*z, *f, cd.ListaCERERI_DOSAR),
                .NrDispozitie = z->NR_INREGISTRARE,
                .CuantumLunarAlocatie = z->CUANTUM_AJUTOR,
                .CuantumVechi = Currency(),
                .CuantumNou = z->CUANTUM_AJUTOR,
                .Incetat = z->STARE == stare::Incetare,
            }));
        }
        // Runs after the loop, since it needs the final decision id of each row, and inside the
        // pauses, since it keeps pointers to cached decisions.
        if (m_anexa == Anexa::Anexa4)
            CuantumuriVechi(cd.ListaDISPOZITIA_PRIMARULUI);
    }
    Sortare(CriteriuOrdonare);
    return true;
}

void TRaport::CuantumuriVechi(const TListaDISPOZITIA_PRIMARULUI &dispozitii)
{
    // the case file's decision issued last before the row's, whatever came after it, so that a month's paper
    // printed again says what it said; a waiting row was never issued, a suspension or an ending pays nothing
    std::unordered_map<int, std::pair<TLinieRaport *, const TDISPOZITIA_PRIMARULUI *>> inainte;
    for (auto &[id, l] : Dict)
        inainte.emplace(id, std::pair{l.get(), nullptr});
    dispozitii.ParcurgeMasteriiOricum([&inainte](const TDISPOZITIA_PRIMARULUI &z) {
        const auto it = inainte.find(z.ID_DOSAR);
        // With the row on decision 20 and issued decisions 8, 14 and 25, this test refuses 25, and
        // 14 ends up as the earlier one.
        if (it == inainte.end() || z.ID_DISPOZITIE >= it->second.first->id_dispozitie || !EsteDispozitieEmisa(z.STARE))
            return;
        const TDISPOZITIA_PRIMARULUI *&a = it->second.second;
        if (!a || z.ID_DISPOZITIE > a->ID_DISPOZITIE)
            a = &z;
    });
    // When the last issued decision is not a paying one, the old amount is the default Currency,
    // not the amount of an older paying decision.
    for (auto &[id, i] : inainte)
        i.first->CuantumVechi = i.second && StarePlatita(i.second->STARE) ? i.second->CUANTUM_AJUTOR : Currency();
}

void TRaport::AdaugaSauActualizeaza(std::unique_ptr<TLinieRaport> linie)
{
    std::unique_ptr<TLinieRaport> &loc = Dict[linie->id_dosar];
    // Decisions 30, 25 and 31 met in turn for one file: 25 is dropped, and 31 replaces 30 but
    // keeps its NrCopii.
    if (loc && linie->id_dispozitie <= loc->id_dispozitie)
        return;
    // the numbers and amounts of the month's latest decision; the household size of the first decision met
    if (loc)
        linie->NrCopii = loc->NrCopii;
    loc = std::move(linie);
}

void TRaport::Sortare(int CriteriuOrdonare)
{
    using Cheie = QString TLinieRaport::*;
    // the text keys of each criterion, compared in turn; the case file settles the rest
    static const std::vector<Cheie> Chei[] = {
        {&TLinieRaport::Titular_Nume, &TLinieRaport::Titular_Prenume, &TLinieRaport::Titular_CNP},
        {&TLinieRaport::Adresa_Completa, &TLinieRaport::Titular_Nume, &TLinieRaport::Titular_Prenume,
         &TLinieRaport::Titular_CNP},
        {&TLinieRaport::Titular_CNP, &TLinieRaport::Titular_Nume, &TLinieRaport::Titular_Prenume},
    };
    // 1 orders by name, 2 by address, 3 by CNP; any other value would index outside Chei below.
    if (CriteriuOrdonare < 1 || CriteriuOrdonare > 3)
        throw EroareAplicatie(QStringLiteral("Nu cunosc criteriul de ordonare \"%1\"").arg(CriteriuOrdonare));
    Lista.clear();
    Lista.reserve(Dict.size());
    for (auto &[id, l] : Dict)
        Lista.push_back(l.get());
    const std::vector<Cheie> &chei = Chei[CriteriuOrdonare - 1];
    std::sort(Lista.begin(), Lista.end(), [&chei](const TLinieRaport *a, const TLinieRaport *b) {
        for (Cheie c : chei)
            if (const int r = ComparaText(a->*c, b->*c))
                return r < 0;
        // Case file ids are the keys of Dict and so distinct: no two rows tie, and equal texts
        // still sort the same way on each run.
        return a->id_dosar < b->id_dosar;
    });
}

} // namespace RanduriBorderou
