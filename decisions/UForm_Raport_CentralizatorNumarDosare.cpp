/*
 * Counts case files by type, for each person and for the whole register, and reads the unit's
 * heading data for the report. PopuleazaLista fills Dict with one line per person, adds each case
 * file to its holder's line and to the overall counters, then lets Sortare lay the lines out in
 * Lista. Dict owns the lines and Lista only points into it, so Lista is valid only until Dict is
 * next cleared.
 */
#include "UForm_Raport_CentralizatorNumarDosare.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/TCache.h"
#include "reports/CitireSeparata.h"

#include <algorithm>

using namespace UStructuriDate;

namespace UForm_Raport_CentralizatorNumarDosare {

void TNumarDosare::Adauga(int TIP_DOSAR)
{
    switch (TIP_DOSAR) {
    case tdVMG: ++NrDosareVMG; break;
    case tdAjutorUrgenta: ++NrDosareAjutorUrgenta; break;
    case tdAjutorInmormantare: ++NrDosareAjutorInmormantare; break;
    case tdAlocatieSustinereFamilie: ++NrDosareAlocatieMonoparentala; break;
    case tdAlocatieComplementara: ++NrDosareAlocatieComplementara; break;
    case tdAjutorIncalzire: ++NrDosareIncalziare; break;
    case tdSuplimentEducational: ++NrDosareSuplimentEducational; break;
    // These types have no counter of their own but still raise the total, which can therefore
    // exceed the sum of the counters.
    case tdIndemnizatieHandicap:
    case tdSuplimentEnergieLemne:
    case tdSuplimentEnergieElectrica: break;
    default:
        throw EroareAplicatie(QStringLiteral("A aparut un tip nou de dosare si ai uitat aici sa-i implementezi cod( - ") +
                              QString::number(TIP_DOSAR) + QStringLiteral(" - )?!?!?"));
    }
    ++NrDosare_TOTAL;
}

bool TListaLiniiRaport::GetLinie(int id_persoana, TLinieRaport *&ouLinie) const
{
    auto it = Dict.find(id_persoana);
    if (it == Dict.end())
        return false;
    ouLinie = it->second.get();
    return true;
}

void TListaLiniiRaport::PopuleazaLista(int CriteriuSortare)
{
    Dict.clear();
    Lista.clear();
    // Resets only the counters inherited from TNumarDosare; without it a second run would add to
    // the first.
    static_cast<TNumarDosare &>(*this) = TNumarDosare();
    cu.fill(0);
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaDOSARE &dosare = Cache->ListaCuDosare->ListaDOSARE;
    {
        PauzaValidare<TListaPERSOANE> p1(persoane);
        PauzaValidare<TListaDOSARE> p2(dosare);
        for (const auto &p : persoane.Lista()) {
            auto l = std::make_unique<TLinieRaport>();
            l->id_persoana = p->ID_PERSOANA;
            l->nume_si_prenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
            l->CNP = p->CNP;
            Dict[p->ID_PERSOANA] = std::move(l);
        }
        for (const auto &d : dosare.Lista()) {
            TLinieRaport *l = nullptr;
            // A file whose person is not in the list counts only in the overall figures.
            if (GetLinie(d->ID_PERSOANA, l))
                l->Adauga(d->TIP_DOSAR);
            Adauga(d->TIP_DOSAR);
        }
        // cu[n] is the number of persons with exactly n files, from 0 to 10; those with more are
        // left out.
        for (const auto &[id, l] : Dict)
            if (l->NrDosare_TOTAL <= 10)
                ++cu[size_t(l->NrDosare_TOTAL)];
    }
    Sortare(CriteriuSortare);
}

void TListaLiniiRaport::Sortare(int Criteriu)
{
    // Checked before Lista is cleared, so an unknown criterion leaves the current order in place.
    if (Criteriu != 1 && Criteriu != 2)
        throw EroareAplicatie(QStringLiteral("Ai adaugat un criteriu nou de sortare, dar aici ai uitat sa-i scrii codul!!!"));
    Lista.clear();
    for (const auto &[id, l] : Dict)
        Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [Criteriu](const TLinieRaport *a, const TLinieRaport *b) {
        // Criterion 2 puts the smallest totals first, and ties fall through to name, CNP and id.
        // The id is unique, so the order is the same on every run although std::sort is not
        // stable.
        int c = Criteriu == 2 ? ComparaIntregi(a->NrDosare_TOTAL, b->NrDosare_TOTAL) : 0;
        if (!c)
            c = ComparaText(a->nume_si_prenume, b->nume_si_prenume);
        if (!c)
            c = ComparaText(a->CNP, b->CNP);
        if (!c)
            c = ComparaIntregi(a->id_persoana, b->id_persoana);
        return c < 0;
    });
}

TDateUnitate CitesteDateUnitate()
{
    CitireSeparata citire;
    db::Query &q = citire.Q();
    q.SetSQL(QStringLiteral("SELECT   c.DENUMIRE_UNITATE, c.LOCALITATE, c.STRADA, c.NUMAR, c.COD_POSTAL, c.COD_FISCAL,   "
                            "j.DENUMIRE as \"JUDET\" FROM   CONFIGURARE c,   JUDETE j WHERE   (c.ID_JUDET = J.ID_JUDET)"));
    q.Open();
    TDateUnitate u;
    // The join also gives no row when the unit's county is not in JUDETE, and the heading then
    // stays at its defaults.
    if (q.Eof())
        return u;
    u.NumeUnidate = q.FieldByName(QStringLiteral("DENUMIRE_UNITATE")).AsString();
    u.CIF_Unitate = q.FieldByName(QStringLiteral("COD_FISCAL")).AsString();
    u.AdresaUnitate = AdresaDinCampuri(
        q, {{"LOCALITATE", ""}, {"STRADA", "Str. "}, {"NUMAR", "Nr. "}, {"COD_POSTAL", "C.P. "}, {"JUDET", "Jud. "}});
    return u;
}

} // namespace UForm_Raport_CentralizatorNumarDosare
