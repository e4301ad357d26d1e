/*
 * Builds the lines of a monthly annex, one per case file, from the decisions drawn up in that
 * month. TListaDosareCuElemente::Populeaza has to run first, collecting numbers and amounts per
 * case file from the whole cache; TRaport::Populeaza then picks the month's decisions and reads
 * those elements through GetPozitie. Each of the two objects has its own m_anexa, and they must
 * agree, because the annex decides which fields one fills and the other reads. TRaport's Dict owns
 * the lines, and Lista holds bare pointers to them in the order chosen.
 */
#include "URaport_ASF.h"

#include "AdresaTitular.h"
#include "core/util/AritmeticaCalcul.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"

#include <QDate>
#include <algorithm>

using namespace UStructuriDate;

namespace URaport_ASF {

// Only appends, so the two position getters below mean something only after Sortare.
void TListaSume::QuickAdd(int id_dispozitie, Currency Cuantum)
{
    Lista.emplace_back(id_dispozitie, Cuantum);
}

void TListaSume::Sortare()
{
    // Descending by decision id: the newest amount lands at index 0 and the one before it at index
    // 1.
    std::sort(Lista.begin(), Lista.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
}

// With (7, 300) and (12, 450) sorted, this gives 450 and GetPenultimaPozitie gives 300. An empty
// list gives a default Currency.
Currency TListaSume::GetPozitiaCurenta() const
{
    return Lista.empty() ? Currency() : Lista[0].second;
}

// A case file with a single decision has no earlier amount and gets a default Currency.
Currency TListaSume::GetPenultimaPozitie() const
{
    return Lista.size() < 2 ? Currency() : Lista[1].second;
}

void TListaDosareCuElemente::Populeaza()
{
    Dict.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    {
        PauzaValidare<TListaDOSARE> p(cd.ListaDOSARE);
        // Every case file gets its entry first, because the passes below only complete existing
        // entries and skip rows whose case file is not found.
        for (const auto &d : cd.ListaDOSARE.Lista()) {
            auto e = std::make_unique<TDosarCuElemente>();
            e->id_dosar = d->ID_DOSAR;
            Dict[d->ID_DOSAR] = std::move(e);
        }
    }
    // Only Annex 3 collects the newest request; here fid holds the highest request id met so far.
    if (m_anexa == Anexa::Anexa3) {
        PauzaValidare<TListaCERERI_DOSAR> p(cd.ListaCERERI_DOSAR);
        for (const auto &c : cd.ListaCERERI_DOSAR.Lista()) {
            auto it = Dict.find(c->ID_DOSAR);
            if (it != Dict.end() && c->ID_CERERE > it->second->fid) {
                it->second->fid = c->ID_CERERE;
                it->second->max_cerere = c->NR_CERERE;
            }
        }
        // fid is used again below for decision ids, so it has to start over: a request id of 500
        // left in it would hide a decision with id 120.
        for (auto &[id, e] : Dict)
            e->fid = -1;
    }
    // All cached decisions take part, with no test on state or date; that choice is made in
    // TRaport::Populeaza.
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p(cd.ListaDISPOZITIA_PRIMARULUI);
    for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
        auto it = Dict.find(z->ID_DOSAR);
        if (it == Dict.end())
            continue;
        TDosarCuElemente &e = *it->second;
        if (m_anexa == Anexa::Anexa4)
            e.ListaSume.QuickAdd(z->ID_DISPOZITIE, z->CUANTUM_AJUTOR);
        // The highest id wins whatever the order of the list. For Annex 3 the decision's number is
        // stored in max_ancheta, the field from which TRaport::Populeaza fills NrDispozitie.
        if (z->ID_DISPOZITIE > e.fid) {
            e.fid = z->ID_DISPOZITIE;
            if (m_anexa == Anexa::Anexa3) {
                e.max_ancheta = z->NR_INREGISTRARE;
                e.Cuantum = z->CUANTUM_AJUTOR;
            } else {
                e.max_dispozitie = z->NR_INREGISTRARE;
            }
        }
    }
    // The amounts can be picked only now, when each list is complete and can be sorted.
    if (m_anexa == Anexa::Anexa4)
        for (auto &[id, e] : Dict) {
            e->ListaSume.Sortare();
            e->CuantumNou = e->ListaSume.GetPozitiaCurenta();
            e->CuantumVechi = e->ListaSume.GetPenultimaPozitie();
        }
}

// The pointer handed out still belongs to Dict and lasts until the next Populeaza; on a miss it is
// set to nullptr.
bool TListaDosareCuElemente::GetPozitie(int id_dosar, TDosarCuElemente *&ouDosarCuElemente) const
{
    auto it = Dict.find(id_dosar);
    ouDosarCuElemente = it == Dict.end() ? nullptr : it->second.get();
    return ouDosarCuElemente != nullptr;
}

namespace {

// Returns false so that a failed check can show its message and leave Populeaza in a single return
// statement.
bool Opreste(const QString &mesaj)
{
    ShowMessage(mesaj);
    return false;
}

} // namespace

// The first inconsistency ends the run with false, leaving Lista empty although Dict may already
// hold some lines. An unknown sort criterion raises instead, and only after the lines are
// gathered, since Sortare is what checks it.
bool TRaport::Populeaza(int Luna, int an, int CriteriuOrdonare, const TListaDosareCuElemente &ListaDosareCuElemente)
{
    Dict.clear();
    Lista.clear();
    // The month is compared in whole days with both ends included; daysInMonth gives 29 for
    // February 2024, so a decision of 29 February is still taken.
    const int64_t primaZi = TDateTime::EncodeDate(an, Luna, 1).Days();
    const int64_t ultimaZi = TDateTime::EncodeDate(an, Luna, QDate(an, Luna, 1).daysInMonth()).Days();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TNomenclaturaAdrese &na = *Cache->NomenclaturaAdrese;
    {
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p1(cd.ListaDISPOZITIA_PRIMARULUI);
        PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
        PauzaValidare<TListaLOCALITATI> p3(na.ListaLOCALITATI);
        PauzaValidare<TListaSTRAZI> p4(na.ListaSTRAZI);
        PauzaValidare<TListaCODURI_POSTALE> p5(na.ListaCODURI_POSTALE);
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p6(cd.ListaLISTA_FISE_CALCUL_DOSAR);
        PauzaValidare<TListaPERSOANE_D> p7(*ip.ListaPERSOANE_D);
        PauzaValidare<TListaDOSARE> p8(cd.ListaDOSARE);

        for (const auto &z : cd.ListaDISPOZITIA_PRIMARULUI.Lista()) {
            // Annex 3 lists grants; otherwise changes and terminations are taken.
            const bool stareLuata = m_anexa == Anexa::Anexa3
                                        ? z->STARE == stare::Acordare
                                        : (z->STARE == stare::Modificare || z->STARE == stare::Incetare);
            const int64_t zi = z->DATA_INTOCMIRII.Days();
            // The filter comes before the lookups, so broken links of decisions outside the month
            // or of other types do not stop the report.
            if (!stareLuata || zi < primaZi || zi > ultimaZi ||
                (z->TIP_DOSAR != tdAlocatieSustinereFamilie && z->TIP_DOSAR != tdAlocatieComplementara))
                continue;

            TListaDOSARE::PtrRand d;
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
            TListaPERSOANE_D::PtrRand sd;
            if (!ip.ListaPERSOANE_D->GetPERSOANE_D(d->ID_PERSOANA, sd))
                return Opreste(QStringLiteral("Am intampinat probleme in identificarea partenerului pentru un titular "
                                              "de dosar!!!"));
            TDosarCuElemente *e = nullptr;
            // The elements were gathered in an earlier step, so a case file that entered the cache
            // after it is not found and ends the run here.
            if (!ListaDosareCuElemente.GetPozitie(z->ID_DOSAR, e))
                return Opreste(QStringLiteral("Eroare de identificare interna intre dosare!"));

            auto l = std::make_unique<TLinieRaport>();
            l->id_dosar = z->ID_DOSAR;
            l->id_dispozitie = z->ID_DISPOZITIE;
            l->Titular_Nume = p->NUME;
            l->Titular_Prenume = p->PRENUME;
            l->Titular_CNP = p->CNP;
            l->Adresa_Strada = a.Strada;
            l->Adresa_Nr = p->NR;
            l->Adresa_Bloc = p->BL;
            l->Adresa_Scara = p->SC;
            l->Adresa_Etaj = p->ET;
            l->Adresa_ap = p->AP;
            l->Adresa_Localitate = a.Localitate;
            l->Adresa_CodPostal = a.CodPostal;
            l->Adresa_Completa = p->Adresa;
            l->NrCopii = int(f->NR_COPII.WholeLei());
            // No partner name in D1_NUME means family type 1, otherwise 2.
            l->TipFamilie = sd->D1_NUME.isEmpty() ? 1 : 2;
            l->NrCerere = e->max_cerere;
            if (m_anexa == Anexa::Anexa3) {
                l->NrDispozitie = e->max_ancheta;
                // For VenitNetDePersoana below, NR_MEMBRII is a fixed-point Currency too, so the
                // factor Currency::Scale cancels the scale in its raw value: 300 for 3 members
                // gives 300 × Scale / (3 × Scale) = 100.
                l->CuantumLunarAlocatie = e->Cuantum;
                // a sheet without members has no amount per member
                l->VenitNetDePersoana =
                    f->NR_MEMBRII.IsZero()
                        ? Currency()
                        : AritmeticaCalcul::Fractie(e->Cuantum, Currency::Scale, f->NR_MEMBRII.Raw());
            } else {
                l->NrDispozitie = e->max_dispozitie;
                l->CuantumVechi = e->CuantumVechi;
                l->CuantumNou = e->CuantumNou;
            }
            AdaugaSauActualizeaza(std::move(l));
        }
    }
    Sortare(CriteriuOrdonare);
    return true;
}

// Keeps one line per case file, that of its highest decision id. If decisions 40 and 55 fall in
// the same month, the line ends with the values of 55 whichever comes first.
void TRaport::AdaugaSauActualizeaza(std::unique_ptr<TLinieRaport> linie)
{
    auto it = Dict.find(linie->id_dosar);
    if (it == Dict.end()) {
        Dict[linie->id_dosar] = std::move(linie);
        return;
    }
    TLinieRaport &l = *it->second;
    if (linie->id_dispozitie <= l.id_dispozitie)
        return;
    // The holder's name and address are found through the case file, which is the same for both
    // lines, so they are not copied again.
    l.id_dispozitie = linie->id_dispozitie;
    l.NrCerere = linie->NrCerere;
    l.NrDispozitie = linie->NrDispozitie;
    l.CuantumLunarAlocatie = linie->CuantumLunarAlocatie;
    l.VenitNetDePersoana = linie->VenitNetDePersoana;
    l.CuantumVechi = linie->CuantumVechi;
    l.CuantumNou = linie->CuantumNou;
}

void TRaport::Sortare(int CriteriuOrdonare)
{
    // Rebuilt from Dict each time, so sorting again by another criterion does not repeat lines.
    Lista.clear();
    for (auto &[id, l] : Dict)
        Lista.push_back(l.get());
    if (CriteriuOrdonare < 1 || CriteriuOrdonare > 3)
        throw EroareAplicatie(QStringLiteral("Nu cunosc criteriul de ordonare \"%1\"").arg(CriteriuOrdonare));
    // cheie compares only while c is still 0, so the order of the calls is the order of the keys.
    // Criterion 1 sorts by name, first name and CNP; 2 puts the full address before these; 3
    // starts with the CNP, then name and first name. The case file id, unique in Dict, settles
    // what is left.
    std::sort(Lista.begin(), Lista.end(), [CriteriuOrdonare](const TLinieRaport *a, const TLinieRaport *b) {
        int c = 0;
        auto cheie = [&](const QString &x, const QString &y) {
            if (!c)
                c = ComparaText(x, y);
        };
        if (CriteriuOrdonare == 2)
            cheie(a->Adresa_Completa, b->Adresa_Completa);
        if (CriteriuOrdonare == 3)
            cheie(a->Titular_CNP, b->Titular_CNP);
        cheie(a->Titular_Nume, b->Titular_Nume);
        cheie(a->Titular_Prenume, b->Titular_Prenume);
        if (CriteriuOrdonare != 3)
            cheie(a->Titular_CNP, b->Titular_CNP);
        if (!c)
            c = ComparaIntregi(a->id_dosar, b->id_dosar);
        return c < 0;
    });
}

} // namespace URaport_ASF
