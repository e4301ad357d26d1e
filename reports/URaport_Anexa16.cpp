/*
 * Builds the energy-supplement register by joining three lookups, each filled by its own Populeaza
 * before the case files are walked: the latest application per case file, the newest database
 * snapshot per application and the granting decision per case file. A case file needs an
 * application that asks for the supplement and a granting decision to get a row; the snapshot, the
 * person and the sheet only add details. TListaLiniiRaport keeps the rows in Dict and hands them
 * out through Lista, sorted and totalled, as pointers valid until the next Populeaza.
 */
#include "URaport_Anexa16.h"

#include "CitireSeparata.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"

#include <algorithm>
#include <unordered_map>

using namespace UStructuriDate;

namespace URaport_Anexa16 {

void TDosareCuCererei::Populeaza()
{
    m_dict.clear();
    for (const auto &c : Cache->ListaCuDosare->ListaCERERI_DOSAR.Lista()) {
        // operator[] adds an entry with id_cerere -1, so the first application read replaces it
        // and later ones do so only with a higher id; the order of the list does not matter.
        TDosarCuCerere &d = m_dict[c->ID_DOSAR];
        // The flag is taken together with the id. With application 10 asking for the supplement
        // and application 15 not, the entry ends as 15 without it, and Get_id_cerere returns -1
        // although 10 had asked. The values follow the field order of TDosarCuCerere.
        if (c->ID_CERERE > d.id_cerere)
            d = {c->ID_DOSAR, c->ID_CERERE, c->SUPL_ENERGIE_ELECTICA_30 == QLatin1String("D")};
    }
}

int TDosareCuCererei::Get_id_cerere(int id_dosar) const
{
    auto it = m_dict.constFind(id_dosar);
    return it != m_dict.cend() && it->are_supliment_energie_electrica ? it->id_cerere : -1;
}

namespace {

// Counts of a child table per snapshot that asks for the electricity supplement, in one statement.
QHash<int, int> NumarPeInstantaneu(db::Query &q, const QString &tabela)
{
    QHash<int, int> n;
    // A table name cannot be bound as a parameter, so it is joined into the text; pass fixed
    // names, as the callers do. Snapshots without child rows are absent from the result, hence the
    // default of 0 where the counts are read.
    q.SetSQL(QStringLiteral("select t.id_bk_cerere, count(*) as cnt from ") + tabela +
             QStringLiteral(" t join bk_cerere b on b.id_bk_cerere = t.id_bk_cerere "
                            "where b.supl_energie_electica_30 = :da group by t.id_bk_cerere"));
    q.ParamByName(QStringLiteral("da")).SetAsString(QStringLiteral("D"));
    q.Open();
    while (!q.Eof()) {
        n.insert(q.Fields(0).AsInteger(), q.Fields(1).AsInteger());
        q.Next();
    }
    q.Close();
    return n;
}

} // namespace

void TListaBKCerere::Populeaza()
{
    m_dict.clear();
    CitireSeparata citire;
    db::Query &q = citire.Q();
    // Both counts are read to the end and closed before the main statement, because all three
    // share the one query object.
    const QHash<int, int> copii = NumarPeInstantaneu(q, QStringLiteral("bk_cerere_copii"));
    const QHash<int, int> intretinuti = NumarPeInstantaneu(q, QStringLiteral("bk_cerere_persoane_intr"));
    // the newest snapshot of an application comes first and is the one used
    q.SetSQL(QStringLiteral("select id_bk_cerere, id_cerere, energie_electrica_furnizor, energie_electrica_pod, d1_nume "
                            "from bk_cerere where supl_energie_electica_30 = :da order by id_bk_cerere desc"));
    q.ParamByName(QStringLiteral("da")).SetAsString(QStringLiteral("D"));
    q.Open();
    while (!q.Eof()) {
        const int id_cerere = q.FieldByName(QStringLiteral("id_cerere")).AsInteger();
        // Rows come by descending snapshot id, so an application already present has its newest
        // snapshot and older ones are skipped.
        if (!m_dict.contains(id_cerere)) {
            const int id_bk = q.FieldByName(QStringLiteral("id_bk_cerere")).AsInteger();
            TBKCerere c;
            c.id_cerere = id_cerere;
            c.energie_electrica_furnizor = q.FieldByName(QStringLiteral("energie_electrica_furnizor")).AsString();
            c.energie_electrica_pod = q.FieldByName(QStringLiteral("energie_electrica_pod")).AsString();
            // The holder counts as one and a filled d1_nume adds a second. With d1_nume filled,
            // two rows in bk_cerere_copii and one in bk_cerere_persoane_intr, nr_persoane_adulte
            // is 2 + 2 = 4 and nr_copii is 1, which the report adds up to 5.
            c.nr_persoane_adulte = q.FieldByName(QStringLiteral("d1_nume")).AsString().trimmed().isEmpty() ? 1 : 2;
            c.nr_persoane_adulte += copii.value(id_bk, 0);
            c.nr_copii = intretinuti.value(id_bk, 0);
            m_dict.insert(id_cerere, c);
        }
        q.Next();
    }
    q.Close();
}

bool TListaBKCerere::GetPozitie(int id_cerere, TBKCerere &ouBKCerere) const
{
    auto it = m_dict.constFind(id_cerere);
    // When nothing is found the caller's structure is left as it was.
    if (it == m_dict.cend())
        return false;
    ouBKCerere = *it;
    return true;
}

void TListaCuDispozitiilePrimarului::Populeaza()
{
    m_dict.clear();
    // the decision that governs each case file now, in the order the payments follow; only one that
    // grants makes a beneficiary (a refusal, a suspension or an ending does not)
    const TDateTime oricand = TDateTime::EncodeDate(9999, 12, 31);
    std::unordered_map<int, TDispozitiaInVigoare> inVigoare;
    const auto dispozitii = Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.Lista();   // the chosen ones point into it
    // Decisions of every state are offered, and the state is tested on the chosen one afterwards.
    // Filtering here instead would let an older grant win over the refusal or ending that replaced
    // it.
    for (const auto &z : dispozitii)
        if (z->TIP_DOSAR == tdSuplimentEnergieLemne)
            inVigoare.try_emplace(z->ID_DOSAR, oricand).first->second.Ofera(*z);
    for (const auto &[id, v] : inVigoare) {
        const TDISPOZITIA_PRIMARULUI *z = v.Aleasa();
        if (z && StarePlatita(z->STARE))
            m_dict.insert(id, {z->ID_DOSAR, z->ID_DISPOZITIE, z->NR_INREGISTRARE, z->CUANTUM_AJUTOR, z->ID_FISA_CALCUL});
    }
}

bool TListaCuDispozitiilePrimarului::GetPozitie(int id_dosar, TDispozitiaPrimarului &ouDispozitiaPrimarului) const
{
    auto it = m_dict.constFind(id_dosar);
    if (it == m_dict.cend())
        return false;
    ouDispozitiaPrimarului = *it;
    return true;
}

void TListaLiniiRaport::Populeaza()
{
    Dict.clear();
    Lista.clear();
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    TListaBKCerere instantanee;
    instantanee.Populeaza();   // the database first: nothing below is paused while it reads
    {
        PauzaValidare<TListaDOSARE> p1(cd.ListaDOSARE);
        PauzaValidare<TListaCERERI_DOSAR> p2(cd.ListaCERERI_DOSAR);
        PauzaValidare<TListaPERSOANE> p3(persoane);
        PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p4(cd.ListaDISPOZITIA_PRIMARULUI);
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p5(cd.ListaLISTA_FISE_CALCUL_DOSAR);
        TDosareCuCererei cereri;
        cereri.Populeaza();
        TListaCuDispozitiilePrimarului dispozitii;
        dispozitii.Populeaza();

        // one row per person: of two case files granted at once, the newer
        std::unordered_map<int, int> randPersoana;
        for (const auto &d : cd.ListaDOSARE.Lista()) {
            if (d->TIP_DOSAR != tdSuplimentEnergieLemne)
                continue;
            const int id_cerere = cereri.Get_id_cerere(d->ID_DOSAR);
            // Covers both a case file without applications and one whose latest application does
            // not ask for the supplement.
            if (id_cerere <= 0)
                continue;
            TDispozitiaPrimarului z;
            if (!dispozitii.GetPozitie(d->ID_DOSAR, z))
                continue;
            // Reached only by case files that passed the tests above, so a newer one without a
            // grant does not push out an older one with it. With case files 40 and 52 of one
            // person, 52 stays in either reading order: it erases 40 when it comes second, and 40
            // is skipped when it does. Erasing is harmless to Lista, which is still empty.
            if (const auto it = randPersoana.find(d->ID_PERSOANA); it != randPersoana.end()) {
                if (it->second > d->ID_DOSAR)
                    continue;
                Dict.erase(it->second);
            }
            randPersoana[d->ID_PERSOANA] = d->ID_DOSAR;
            auto l = std::make_unique<TLinieRaport>();
            l->id_dosar = d->ID_DOSAR;
            l->id_cerere = id_cerere;
            l->id_persoana = d->ID_PERSOANA;
            TListaPERSOANE::PtrRand p;
            // For an unknown person the row is kept with name, CNP and address empty.
            if (persoane.GetPERSOANE(d->ID_PERSOANA, p)) {
                l->nume_si_prenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
                l->cnp = p->CNP;
                l->adresa = p->Adresa;
            }
            TBKCerere bk;
            // This household is provisional: if it gives 5 and the decision's sheet holds 4
            // persons, the row ends with 4; if the sheet holds 0, it stays 5.
            if (instantanee.GetPozitie(id_cerere, bk)) {
                l->cod_furnizor = bk.energie_electrica_furnizor;
                l->pod = bk.energie_electrica_pod;
                l->nr_membri_in_familie = bk.nr_persoane_adulte + bk.nr_copii;
            }
            l->NrDispozitiePrimar = z.nr_inregistrare;
            l->CuantumAjutor = z.cuantum_ajutor;
            // the income the decision's sheet states, not the amount shared out, beside the household it
            // was computed for; the application's household only where the sheet holds none
            TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
            if (cd.ListaLISTA_FISE_CALCUL_DOSAR.GetLISTA_FISE_CALCUL_DOSAR(z.id_fisa_calcul, fisa)) {
                l->VenitLunarPerMembru = fisa->VENIT_NET_PER_MEMBRU;
                if (const int n = NrPersoaneFisa(*fisa); n > 0)
                    l->nr_membri_in_familie = n;
            }
            Dict[d->ID_DOSAR] = std::move(l);
        }
    }
    Sortare();
}

void TListaLiniiRaport::Sortare()
{
    fTotal = Currency();
    Lista.clear();
    for (const auto &[id, l] : Dict) {
        Lista.push_back(l.get());
        fTotal += l->CuantumAjutor;
    }
    std::sort(Lista.begin(), Lista.end(), [](const TLinieRaport *a, const TLinieRaport *b) {
        const int c = ComparaText(a->nume_si_prenume, b->nume_si_prenume);
        // The case file id settles equal names, so the order is the same on each run.
        return c ? c < 0 : a->id_dosar < b->id_dosar;
    });
}

} // namespace URaport_Anexa16
