/*
 * Builds the in-memory picture of one export: lookup tables keyed by case file, application or
 * person are filled first, then a pass over the case files creates one entry per holder and a
 * second pass adds each entry's application, incomes and household block. The lookups drawn from
 * the cache walk its lists, while supplement data and incomes come from SQL through one shared
 * query object, so the bulk read must finish before the income statement is set on it. Lookups
 * answer a missing key with -1, 0, false or an empty text instead of failing. The lookups live
 * only for one run; the finished entries stay in the list's own dictionary.
 */
#include "exchange/UExportXML_ANPIS_Liste.h"

#include "core/util/AritmeticaCalcul.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/TCache.h"
#include "datamodel/TConfigurari.h"
#include "datamodel/TInfoPersoane.h"
#include "datamodel/TListaCuDosare.h"
#include "datamodel/TabeleAdrese.h"
#include "platform/db/DataModule.h"

using namespace UStructuriDate;

namespace UExportXML_ANPIS {

namespace {

// Returns a pointer into the dictionary instead of a copy, with null for a missing key. The
// pointer holds only as long as that element does, so callers read from it at once and do not keep
// it.
template <class Dictionar>
auto Cauta(const Dictionar &d, int cheie) -> const typename Dictionar::mapped_type *
{
    const auto it = d.find(cheie);
    return it == d.end() ? nullptr : &it->second;
}

// The order of the columns is a contract: two counts, then 82 amounts in the order of
// ElementeVenitXml. Amount i is read from field 2 + i, so H1_1_Valoare is field 2 and
// H17_4_Valoare is field 83. A column added or moved here needs the same change in that table, or
// amounts would appear under the wrong text.
const QString TextIncomes = QStringLiteral(
    "select   NR_COPII, NR_TOTAL_PERSOANE_ADULTE,   H1_1_Valoare, H1_2_Valoare, H1_3_Valoare,   H2_1_Valoare, "
    "H2_2_Valoare, H2_3_Valoare, H2_4_Valoare, H2_5_Valoare, H2_6_Valoare, H2_7_Valoare, H2_8_Valoare, H2_9_Valoare, "
    "H2_10_Valoare, H2_11_Valoare, H2_12_Valoare, H2_13_Valoare, H2_14_Valoare, H2_15_Valoare, H2_16_Valoare, "
    "H2_17_Valoare, H2_18_Valoare, H2_19_Valoare, H2_20_Valoare, H2_21_Valoare,   H3_1_Valoare,   H4_1_Valoare, "
    "H4_2_Valoare, H4_3_Valoare, H4_4_Valoare, H4_5_Valoare, H5_1_Valoare, H5_2_Valoare, H5_3_Valoare, "
    "H5_4_Valoare, H5_5_Valoare, H5_6_Valoare, H5_7_Valoare, H5_8_Valoare, H5_9_Valoare, H5_10_Valoare, "
    "H5_11_Valoare,   H6_1_Valoare, H6_2_Valoare, H6_3_Valoare, H6_4_Valoare,   H7_1_Valoare, H7_2_Valoare, "
    "H7_3_Valoare, H7_4_Valoare,   H8_1_Valoare, H8_2_Valoare, H8_3_Valoare, H8_4_Valoare, H8_5_Valoare, "
    "H8_6_Valoare, H8_7_Valoare, H8_8_Valoare, H8_9_Valoare, H8_10_Valoare,   H9_1_Valoare, H9_2_Valoare, "
    "H9_3_Valoare, H9_4_Valoare,   H10_1_Valoare, H10_2_Valoare,   H11_1_Valoare,   H12_1_Valoare, H12_2_Valoare, "
    "H12_3_Valoare, H12_4_Valoare, H12_5_Valoare,   H13_1_Valoare, H14_1_Valoare, H14_2_Valoare, H14_3_Valoare,   "
    "H15_1_Valoare, H15_2_Valoare,   H16_1_Valoare,   H17_1_Valoare, H17_2_Valoare, H17_3_Valoare, H17_4_Valoare "
    "from bk_cerere where id_cerere = :id_cerere");

// The 82 amounts of one filed application; all zero when its first one is empty or it has none.
std::vector<Currency> Venituri(db::Query &Q, int id_cerere)
{
    constexpr int primul = 2;   // after the two counts, which come from the cache
    std::vector<Currency> sume(std::size(ElementeVenitXml));
    // Only the parameter changes from call to call; the caller must have set TextIncomes on Q
    // beforehand.
    Q.ParamByName(QStringLiteral("id_cerere")).SetAsInteger(id_cerere);
    try {
        Q.Open();
        if (!Q.Eof() && !Q.Fields(primul).IsNull())
            for (size_t i = 0; i < sume.size(); ++i) {
                const db::Field &f = Q.Fields(primul + int(i));
                // A single empty amount leaves its slot at the initial value, so positions never
                // shift.
                if (!f.IsNull())
                    sume[i] = f.AsCurrency();
            }
    } catch (...) {
        // The query object is shared, so it is closed on the failure path too before the error
        // travels on.
        Q.Close();
        throw;
    }
    Q.Close();
    return sume;
}

// Only the exact text "D" gives DA; an empty or any other grade gives NU.
QString DaNu(const QString &grad)
{
    return grad == QLatin1String("D") ? QStringLiteral("DA") : QStringLiteral("NU");
}

} // namespace

// Keeps the highest application id per case file, whatever order the records arrive in. A new slot
// starts at -1, so the first real id replaces it: ids 7, 12, 9 end as 12.
void TListaCereriPerDosar::Populeaza()
{
    Dict.clear();
    Cache->ListaCuDosare->ListaCERERI_DOSAR.ParcurgeMasterii([this](const TCERERI_DOSAR &c) {
        auto &r = Dict[c.ID_DOSAR];
        if (r.id_cerere < c.ID_CERERE)
            r = {c.ID_DOSAR, c.ID_CERERE};
    });
}

// Gives -1 for a case file without an application; callers pass that straight to a lookup by id
// and rely on it finding nothing.
int TListaCereriPerDosar::Get_id_cerere(int id_dosar) const
{
    const auto *r = Cauta(Dict, id_dosar);
    return r ? r->id_cerere : -1;
}

// Same rule as for applications: the highest decision id of a case file counts as its latest, and
// no date is compared.
void TListaDispoztiiPerDosare::Populeza()
{
    Dict.clear();
    Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI.ParcurgeMasterii([this](const TDISPOZITIA_PRIMARULUI &d) {
        auto &r = Dict[d.ID_DOSAR];
        if (r.id_dispozitie < d.ID_DISPOZITIE)
            r = {d.ID_DOSAR, d.ID_DISPOZITIE};
    });
}

int TListaDispoztiiPerDosare::Get_id_dispozitie(int id_dosar) const
{
    const auto *r = Cauta(Dict, id_dosar);
    return r ? r->id_dispozitie : -1;
}

void TListaCereriBK::Populeaza(db::Query &Q)
{
    Dict.clear();
    Q.SetSQL(QStringLiteral(
        "select id_cerere,   SUPL_ENERGIE_ELECTICA_30, ENERGIE_ELECTRICA_FURNIZOR, ENERGIE_ELECTRICA_COD_CLIENT, "
        "ENERGIE_ELECTRICA_CNP_TITULAR, ENERGIE_ELECTRICA_POD,   SUPL_COMBUSTIBILI_SOLIZI_20,   "
        "SUPL_ENERGIE_TERMICA_CENTR_20, GAZE_NATURALE_FURNIZOR, GAZE_NATURALE_COD_CLIENT, GAZE_NATURALE_CNP_TITULAR, "
        "GAZE_NATURALE_POD,   SUPL_ENERGIE_TERMICA_10, ENERGIE_TERMICA_FURNIZOR, ENERGIE_TERMICA_COD_TIP_CONTR, "
        "ENERGIE_TERMICA_CNP_TITULAR from   bk_cerere"));
    try {
        for (Q.Open(); !Q.Eof(); Q.Next()) {
            // The first row of an application id wins; later rows with the same id are skipped,
            // while the loop header still advances the query.
            const int id = Q.Fields(0).AsInteger();
            if (Dict.count(id))
                continue;
            // Field 0 is the id, so reading starts at 1. Each call of text or steag takes the next
            // column, which ties the assignments below to the column order of the select: swapping
            // two of them, or leaving one out, shifts the values that follow.
            int i = 1;
            const auto text = [&] { return Q.Fields(i++).AsString(); };   // NULL reads as empty
            // Goes through text, so a flag also consumes one column; NULL and anything but "D"
            // read as false.
            const auto steag = [&] { return text() == QLatin1String("D"); };
            TBkCerere &b = Dict[id];
            b.id_cerere = id;
            b.SUPL_ENERGIE_ELECTICA_30 = steag();
            b.ENERGIE_ELECTRICA_FURNIZOR = text();
            b.ENERGIE_ELECTRICA_COD_CLIENT = text();
            b.ENERGIE_ELECTRICA_CNP_TITULAR = text();
            b.ENERGIE_ELECTRICA_POD = text();
            b.SUPL_COMBUSTIBILI_SOLIZI_20 = steag();
            b.SUPL_ENERGIE_TERMICA_CENTR_20 = steag();
            b.GAZE_NATURALE_FURNIZOR = text();
            b.GAZE_NATURALE_COD_CLIENT = text();
            b.GAZE_NATURALE_CNP_TITULAR = text();
            b.GAZE_NATURALE_POD = text();
            b.SUPL_ENERGIE_TERMICA_10 = steag();
            b.ENERGIE_TERMICA_FURNIZOR = text();
            b.ENERGIE_TERMICA_COD_TIP_CONTR = text();
            b.ENERGIE_TERMICA_CNP_TITULAR = text();
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
}

// Copies the record out and returns true; when the id is unknown the output is left untouched, so
// the result must be tested before it is used.
bool TListaCereriBK::GetBkCerere(int id_cerere, TBkCerere &ouBkCerere) const
{
    const auto *r = Cauta(Dict, id_cerere);
    if (r)
        ouBkCerere = *r;
    return r != nullptr;
}

// Counts one child per record under the person's id. A person without children gets no entry,
// which the getter turns into 0.
void TNrCopiiiPerFamilie::Populeaza()
{
    Dict.clear();
    Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI->ParcurgeMasterii([this](const TCOPIII_SOLICITANTULUI &c) {
        auto &r = Dict[c.ID_PERSOANA];
        r.id_persoana = c.ID_PERSOANA;
        ++r.nr_copiii;
    });
}

int TNrCopiiiPerFamilie::GetNrCopiii(int id_persoana) const
{
    const auto *r = Cauta(Dict, id_persoana);
    return r ? r->nr_copiii : 0;
}

// The persons must come first, because partners and dependants are only attached to entries that
// exist by then; a record pointing to an unknown person is dropped. Individual incomes are passed
// as zero, and the family's total is supplied later, when the block is produced.
void TNrPersoaneAdultePerFamilie::Populeaza()
{
    Dict.clear();
    const Currency zero;
    Cache->ListaPERSOANE->ParcurgeMasterii([&](const TPERSOANE &p) {
        auto r = std::make_unique<TNrPersoaneAdulte>();
        r->id_persoana = p.ID_PERSOANA;
        // The person is the first adult of the household, so the count begins at 1 and not at 0.
        r->nr_persoane_adulte = 1;
        r->ListaPersoaneM.QuickAdd(p.CNP, p.NUME, p.PRENUME, p.TIP_BULETIN, p.SERIE_BULETIN, p.NR_BULETIN,
                                   p.BULETIN_ELIBERAT_DE, TextStareCivila(p.STARE_CIVILA, p.STARE_CIVILA_ALTA),
                                   QString(), DaNu(p.GRAD_DIZABILITATE), QStringLiteral("Titular"), zero);
        Dict[p.ID_PERSOANA] = std::move(r);
    });
    // Finds the household and counts the new member in one step, so it must be called once per
    // record. The count follows records, whereas QuickAdd ignores a CNP already listed.
    const auto membru = [this](int id_persoana) -> TNrPersoaneAdulte * {
        const auto it = Dict.find(id_persoana);
        if (it == Dict.end())
            return nullptr;
        ++it->second->nr_persoane_adulte;
        return it->second.get();
    };
    Cache->InfoPersoane->ListaPERSOANE_D->ParcurgeMasterii([&](const TPERSOANE_D &d) {
        // A partner section without a name means no partner, so it must return before membru
        // raises the count.
        if (d.D1_NUME.isEmpty())
            return;
        if (TNrPersoaneAdulte *r = membru(d.ID_PERSOANA))
            r->ListaPersoaneM.QuickAdd(d.D1_CNP, d.D1_NUME, d.D1_PRENUME, d.D1_TIP_ACT_IDENTITATE,
                                       d.D1_ACT_IDENTITIATE_SERIA, d.D1_ACT_IDENTITATE_NR,
                                       d.D1_ACT_IDENTITATE_ELIBERAT_DE, QString(),
                                       TextSituatieProfesionala(d.D6_SITUATIA_PROFESIONALA, d.D6_DETALII),
                                       DaNu(d.D1_GRAD_DIZABILITATE), QStringLiteral("Partener"), zero);
    });
    Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE->ParcurgeMasterii([&](const TPERSOANE_IN_INTRETINERE &i) {
        if (TNrPersoaneAdulte *r = membru(i.ID_PERSOANA))
            r->ListaPersoaneM.QuickAdd(
                i.CNP, i.NUME, i.PRENUME, i.TIP_BULETIN, i.SERIE_BULETIN, i.NR_BULETIN, i.BULETIN_ELIBERAT_DE,
                QString(), TextSituatieProfesionala(i.SITUATIA_PROFESIONALA, i.SITUATIA_PROFESIONALA_DETALII),
                DaNu(i.GRAD_DIZABILITATE), QStringLiteral("Persoana in intretinere"), zero);
    });
}

int TNrPersoaneAdultePerFamilie::GetNrPersoaneAdulte(int id_persoana) const
{
    const auto it = Dict.find(id_persoana);
    return it == Dict.end() ? 0 : it->second->nr_persoane_adulte;
}

// Produces the text on demand because the family total is known only after the incomes are read.
QString TNrPersoaneAdultePerFamilie::PersoaneFabricatDeaGata(int id_persoana, Currency total_venit_familie)
{
    const auto it = Dict.find(id_persoana);
    return it == Dict.end() ? QString() : it->second->ListaPersoaneM.Rezultanta(total_venit_familie);
}

void TListaCereri::Populeaza()
{
    Dict.clear();
    // These are raw pointers, so they are emptied together with the dictionary and none is left
    // pointing to a destroyed entry.
    m_lista.clear();
    TListaCuDosare &dosare = *Cache->ListaCuDosare;
    TInfoPersoane &info = *Cache->InfoPersoane;
    TNomenclaturaAdrese &adrese = *Cache->NomenclaturaAdrese;
    // one consistent view of the cache for the whole run
    PauzaValidare p1(dosare.ListaDISPOZITIA_PRIMARULUI);
    PauzaValidare p2(dosare.ListaDOSARE);
    PauzaValidare p3(dosare.ListaCERERI_DOSAR);
    PauzaValidare p4(*Cache->ListaPERSOANE);
    PauzaValidare p5(*info.ListaCOPIII_SOLICITANTULUI);
    PauzaValidare p6(*info.ListaPERSOANE_D);
    PauzaValidare p7(*info.ListaPERSOANE_IN_INTRETINERE);
    PauzaValidare p8(adrese.ListaJUDETE);
    PauzaValidare p9(adrese.ListaLOCALITATI);
    PauzaValidare p10(adrese.ListaSTRAZI);
    PauzaValidare p11(*info.ListaPERSOANE_F);
    PauzaValidare p12(Cache->Configurari->CONFIGURARE);

    TListaDispoztiiPerDosare dispozitii;
    TListaCereriPerDosar cereri;
    TListaCereriBK bk;
    db::Transaction &TR = *GlobalTR;
    db::Query &Q = *GlobalQ;
    // Started before the guard below is created, so the guard covers every later exit, normal or
    // by exception.
    TR.StartTransaction();
    // the run only reads: its transaction never commits
    struct Anulare
    {
        db::Transaction &t;
        ~Anulare()
        {
            // Rolling back only an active transaction and swallowing its errors keeps the
            // destructor from throwing, which would end the program if another exception were
            // already under way.
            if (t.Active())
                try { t.Rollback(); } catch (...) {}
        }
    } anulare{TR};

    dispozitii.Populeza();
    cereri.Populeaza();
    // Puts its own statement on Q, so it has to run before TextIncomes is set and prepared.
    bk.Populeaza(Q);

    const TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    TListaJUDETE::PtrRand judet;
    JudetPrimarie = adrese.ListaJUDETE.GetJUDETE(cfg.ID_JUDET, judet) ? judet->DENUMIRE : QString();
    CIFPrimarie = cfg.COD_FISCAL;
    DenumirePrimarie = cfg.DENUMIRE_UNITATE;

    // Prepared once here and then run for each family in the last loop with a different id_cerere;
    // nothing in between may set other SQL on Q.
    Q.SetSQL(TextIncomes);
    Q.Prepare();
    TNrCopiiiPerFamilie copii;
    TNrPersoaneAdultePerFamilie adulti;
    copii.Populeaza();
    adulti.Populeaza();

    const TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    const TListaPERSOANE_F &sectiuniF = *info.ListaPERSOANE_F;
    // ascending ID_DOSAR: a family's first case file gives its entry
    dosare.ListaDOSARE.ParcurgeMasterii([&](const TDOSARE &d) {
        // Only case files in payment, of the two listed types, reach the export; the rest create
        // no entry.
        if (d.STADIU != stadiu::InPlata || (d.TIP_DOSAR != tdAjutorIncalzire && d.TIP_DOSAR != tdSuplimentEnergieLemne))
            return;
        TListaPERSOANE::PtrRand titular;
        const bool areTitular = persoane.GetPERSOANE(d.ID_PERSOANA, titular);
        TListaPERSOANE_F::PtrRand F;
        // Section F is looked up only when the holder exists, so areF being true also guarantees
        // that titular can be dereferenced further down.
        const bool areF = areTitular && sectiuniF.GetPERSOANE_F(d.ID_PERSOANA, F);
        // The index operator inserts an empty pointer for a new holder, and that emptiness is what
        // marks the first case file of the family.
        auto &intrare = Dict[d.ID_PERSOANA];
        if (!intrare) {
            if (!areTitular) {
                // Removes the empty slot before throwing, so no null entry remains for code that
                // later walks the dictionary.
                Dict.erase(d.ID_PERSOANA);
                throw EroareAplicatie(QStringLiteral(
                    "EROARE!!!\nSe pare ca am gasit cererei cu probleme la identificarea titularului de dosare"));
            }
            intrare = std::make_unique<TCerere>();
            TCerere &c = *intrare;
            // The first case file also decides which application supplies the number, date and
            // incomes in the second pass. With case files 10 and 14 of one holder, those come from
            // 10, while the rights of both are gathered.
            c.id_dosar = d.ID_DOSAR;
            c.id_persoana = d.ID_PERSOANA;
            c.cnpt = titular->CNP;
            c.titcont = titular->NUME + QLatin1Char(' ') + titular->PRENUME;
            TCerereAdr &a = c.CerereAdr;
            TListaLOCALITATI::PtrRand localitate;
            if (adrese.ListaLOCALITATI.GetLOCALITATI(titular->ID_LOCALITATE, localitate))
                a.localitate = localitate->DENUMIRE;
            TListaSTRAZI::PtrRand strada;
            if (adrese.ListaSTRAZI.GetSTRAZI(titular->ID_STRADA, strada))
                a.strada = strada->DENUMIRE;
            a.numar = titular->NR;
            a.bl = titular->BL;
            a.sc = titular->SC;
            a.et = titular->ET;
            a.ap = titular->AP;
            a.email = titular->MAIL;
            a.telefon = titular->TELEFON;
            // Without section F the housing texts stay empty, and the test further down adds no
            // rights either.
            if (areF) {
                ModLocuinta(*F, a.modloc, a.nrcam);
                a.rjloc = TextRegimJuridic(*F);
                a.provloc = TextModDobandire(*F);
                a.tiploc = TextTipLocuinta(*F);
            }
            c.nrcopii = QString::number(copii.GetNrCopiii(d.ID_PERSOANA));
            c.nrmaj = QString::number(adulti.GetNrPersoaneAdulte(d.ID_PERSOANA));
        }
        // each right with the application and the decision of its own case file
        TBkCerere snapshot;
        TListaDISPOZITIA_PRIMARULUI::PtrRand dispozitie;
        // All three are needed: section F, the supplement data and the decision. If one is
        // missing, the family keeps its entry but gains no right from this case file.
        if (areF && bk.GetBkCerere(cereri.Get_id_cerere(d.ID_DOSAR), snapshot)
            && dosare.ListaDISPOZITIA_PRIMARULUI.GetDISPOZITIA_PRIMARULUI(dispozitii.Get_id_dispozitie(d.ID_DOSAR),
                                                                          dispozitie))
            intrare->ListaDrepturi.QuickAdd(d, *titular, snapshot, *F, *dispozitie);
    });

    // Runs after all case files are gathered, so the incomes are queried once per family and not
    // once per case file.
    for (auto &[id_persoana, intrare] : Dict) {
        TCerere &c = *intrare;
        TListaCERERI_DOSAR::PtrRand cerere;
        // A family whose first case file has no application stays listed, with id_cerere at -1 and
        // its income and person blocks empty.
        if (!dosare.ListaCERERI_DOSAR.GetCERERI_DOSAR(cereri.Get_id_cerere(c.id_dosar), cerere))
            continue;
        c.id_cerere = cerere->ID_CERERE;
        c.nrinreg = cerere->NR_CERERE;
        // A zero date gives an empty text instead of a formatted one.
        c.datareg = cerere->DATA_CERERE.IsZero()
                        ? QString()
                        : GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(cerere->DATA_CERERE);
        // Children and adults are counted apart and added here: two children, the holder, a
        // partner and one dependant give 2 + 3 = 5.
        c.CerereiAprb.nrmembri = copii.GetNrCopiii(id_persoana) + adulti.GetNrPersoaneAdulte(id_persoana);
        const std::vector<Currency> sume = Venituri(Q, c.id_cerere);
        Currency vt;
        for (const Currency s : sume)
            vt += s;
        c.CerereiAprb.vt = vt;
        c.CerereiAprb.vm = AritmeticaCalcul::Cat(vt, c.CerereiAprb.nrmembri);
        // Needs the finished total, so it follows the summing loop.
        c.persoane_gata_fabricat = adulti.PersoaneFabricatDeaGata(id_persoana, vt);
        c.venituri_gata_fabricat = BlocVenituri(sume);
    }
}

} // namespace UExportXML_ANPIS
