/*
 * Recalculates the case files of a generated town with the program's own calculation and writes
 * the results over the drawn amounts. Recalculeaza works on a second attachment, with the
 * program's globals borrowed for the time, and returns detached copies of the sheets.
 * AliniazaSumeleLaRecalcul then reads each file's stage and last decision through the caller's
 * transaction and picks the rows to update from them. The calculation comes before the first
 * write, so one that is refused leaves the town untouched. Committing is left to the caller.
 */
#include "SumeRecalculate.h"

#include "benefits/calculation/RecalculGeneral.h"
#include "benefits/calculation/TListaDosareLoco.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleMunca.h"
#include "platform/db/DataModule.h"
#include "platform/db/Query.h"

#include <unordered_map>
#include <vector>

namespace velorgen {

namespace {

using UStructuriDate::TLISTA_FISE_CALCUL_DOSAR;

// The program's data module and cache belong to whoever called the generator: the recalculation
// borrows the globals for its own attachment and hands them back, whatever happens.
class GlobaleImprumutate
{
public:
    // Moving Cache out leaves the global empty, so the cache built for the recalculation does not
    // destroy the caller's. The order of the query pointers must be the same as in the
    // destructor's list, which restores them by position.
    GlobaleImprumutate()
        : m_tr(GlobalTR),
          m_q{GlobalQ, GlobalQ1, GlobalQ2, GlobalQ3, GlobalQ4, GlobalQ5, GlobalQ6, GlobalQ7,
              GlobalQ8, GlobalQ9, GlobalQ10, GlobalQ11, GlobalQ_HASH, GlobalQ_REZERVAT_HASH},
          m_cache(std::move(Cache)), m_isrSE(UProceduriCalcul::ValoareISR_SE),
          m_multiplicatorSE(UProceduriCalcul::MultiplicatorISR_SE)
    {
    }
    ~GlobaleImprumutate()
    {
        Cache = std::move(m_cache);
        GlobalTR = m_tr;
        db::Query **q[] = {&GlobalQ, &GlobalQ1, &GlobalQ2, &GlobalQ3, &GlobalQ4, &GlobalQ5, &GlobalQ6,
                           &GlobalQ7, &GlobalQ8, &GlobalQ9, &GlobalQ10, &GlobalQ11, &GlobalQ_HASH, &GlobalQ_REZERVAT_HASH};
        for (size_t i = 0; i < std::size(q); ++i)
            *q[i] = m_q[i];
        UProceduriCalcul::ValoareISR_SE = m_isrSE;
        UProceduriCalcul::MultiplicatorISR_SE = m_multiplicatorSE;
    }
    // A copy would restore the globals a second time, at whatever later moment it was destroyed.
    GlobaleImprumutate(const GlobaleImprumutate &) = delete;
    GlobaleImprumutate &operator=(const GlobaleImprumutate &) = delete;

private:
    db::Transaction *m_tr;
    db::Query *m_q[14];
    std::unique_ptr<UStructuriDate::TCache> m_cache;
    Currency m_isrSE, m_multiplicatorSE;
};

// One computed case file, independent of the list it came from.
struct Calculat
{
    // idFisa is the sheet already stored, the one to be overwritten; fisa holds the newly computed
    // figures.
    int idDosar, idFisa, tip;
    TLISTA_FISE_CALCUL_DOSAR fisa;
};

// Every case file the recalculation computes, as it computes it at `zi`, read through the cache of
// an attachment of its own.
std::vector<Calculat> Recalculeaza(db::Database &database, const QDate &zi)
{
    // The order of these locals matters, as they are destroyed in reverse. The borrowed cache is
    // released first, while its data module still exists, then the module goes, and last the
    // caller's globals come back. With imprumut declared later, ElibereazaCache would hit the
    // caller's cache. An exception unwinds the same way.
    GlobaleImprumutate imprumut;
    db::DataModule dm(database.DatabaseName(), database.Params());
    struct CacheEliberat
    {
        ~CacheEliberat() { ElibereazaCache(); }
    } eliberare;
    // The cache is loaded in a transaction of its own, ended before the calculation starts.
    dm.TR.StartTransaction();
    CreeazaCache();
    dm.TR.Commit();
    std::vector<Calculat> rezultat;
    {
        UProceduriCalcul::PauzaListeRecalcul pauza;
        UProceduriCalcul::TListaDosareLoco set;
        set.Populeaza();
        set.CalculeazaDosare(TDateTime::FromDate(zi));
        rezultat.reserve(size_t(set.Count()));
        for (const UProceduriCalcul::TDosarLoco *d : set.Dosare())
            if (!d->FaraCalcul) {
                // The sheet is cloned because the list that owns the case files is gone at the end
                // of this block.
                rezultat.push_back({d->id_dosar, d->LISTA_FISE_CALCUL_DOSAR_Existent.ID_FISA_CALCUL, int(d->TipDosar), {}});
                rezultat.back().fisa.CloneazaDinElementul(d->LISTA_FISE_CALCUL_DOSAR_Calculat);
            }
    }
    // The calculation may have left a transaction open; its results are already copied out, so it
    // is dropped.
    if (dm.TR.Active())
        dm.TR.Rollback();
    return rezultat;
}

struct StareDosar
{
    // The first letter of the file's stage: P and S count as in payment below, A as still open,
    // anything else as ended or refused.
    QChar stadiu;
    int fisaDecizie = 0;   // the sheet of its last decision issued
};

} // namespace

RezultatAliniere AliniazaSumeleLaRecalcul(db::Database &database, db::Transaction &tr, const QDate &zi,
                                          const std::function<bool(int idDosar)> &lasaCaTrasa)
{
    RezultatAliniere r;
    std::vector<Calculat> calculate;
    try {
        // Only EroareDate turns into a result with eroare set; other exceptions pass on to the
        // caller.
        calculate = Recalculeaza(database, zi);
    } catch (const UStructuriDate::EroareDate &e) {
        r.eroare = e.Message();
        return r;
    }

    std::unordered_map<int, StareDosar> dosare;
    db::Query q(database, tr);
    q.SetSQL(QStringLiteral("select id_dosar, stadiu from dosare"));
    for (q.Open(); !q.Eof(); q.Next())
        dosare[q.Fields(0).AsInteger()].stadiu = q.Fields(1).AsString().at(0);
    q.Close();
    // Ascending ids let each later decision overwrite the earlier one, so the last issued remains.
    // Files without one keep 0.
    q.SetSQL(QStringLiteral("select id_dosar, id_fisa_calcul from dispozitia_primarului where stare <> 'ASTEPTARE' "
                            "and char_length(trim(stare)) > 1 order by id_dosar, id_dispozitie"));
    for (q.Open(); !q.Eof(); q.Next())
        dosare[q.Fields(0).AsInteger()].fisaDecizie = q.Fields(1).AsInteger();
    q.Close();

    // a sheet's write gives it a waiting decision when its last one was issued: the run adds none, so
    // those the writes below make go again
    q.SetSQL(QStringLiteral("select coalesce(max(id_dispozitie), 0) from dispozitia_primarului"));
    q.Open();
    // The highest decision id before any write; the deletes at the end take everything above it.
    // An empty table gives 0, so all that the writes add goes.
    const int ultimaDecizie = q.Fields(0).AsInteger();
    q.Close();

    // what the calculation fills in, but the sheet's day, application, order and the ISR of its day
    static const char *const coloane[] = {
        "NR_1", "NR_MEMBRII", "NR_COPII", "NR_2_0", "NR_2_A", "NR_2_B", "NR_2_C", "NR_3", "NR_4", "NR_5", "NR_6",
        "CUANTUM_AJUTOR", "SALARIUL_MINIM_PE_TARA", "NR_ORE_MUNCA_CALCULAT", "NR_ORE_LEGE_CURR",
        "VENIT_TOTAL_FAMILIE", "VENIT_NET_PER_MEMBRU", "NR_COPII_CARE_PRIMESC_SE", "MULTIPLICATOR_ISR_PT_SE",
        "VALOARE_TICHET_SE"};
    QStringList set;
    for (const char *c : coloane)
        set << QStringLiteral("%1 = :%1").arg(QLatin1String(c));
    db::Query fisa(database, tr), suma(database, tr), dosar(database, tr), decizii(database, tr), ore(database, tr);
    fisa.SetSQL(QStringLiteral("update lista_fise_calcul_dosar set %1 where id_fisa_calcul = :F").arg(set.join(u',')));
    suma.SetSQL(QStringLiteral("update lista_fise_calcul_dosar set cuantum_ajutor = :S, nr_ore_munca_calculat = :O "
                               "where id_fisa_calcul = :F"));
    dosar.SetSQL(QStringLiteral("update dosare set suma_in_plata = :S, ore_muncite = :O where id_dosar = :D"));
    decizii.SetSQL(QStringLiteral("update dispozitia_primarului set cuantum_ajutor = :S where id_fisa_calcul in (:F1, :F2)"));
    // Hours worked are capped at the new total: with a total of 40, 52 worked become 40 and 30
    // stay 30.
    ore.SetSQL(QStringLiteral("update ore_muncite set total_ore = :T, ore_muncite = minvalue(ore_muncite, :T) "
                              "where id_fisa_calcul in (:F1, :F2)"));

    for (Calculat &c : calculate) {
        const auto it = dosare.find(c.idDosar);
        if (it == dosare.end())
            continue;
        const StareDosar &s = it->second;
        const bool platit = s.stadiu == u'P' || s.stadiu == u'S';
        // an ended or refused right keeps the sheet its last decision was taken on, which says why; a
        // sheet drawn up after it is one the recalculation made and holds what it computes
        const bool incheiat = !platit && s.stadiu != u'A';
        // Two cases are skipped: no issued decision at all, and a last decision taken on this very
        // sheet. What passes has only its sheet updated, as the loop leaves it after that write.
        if (incheiat && (s.fisaDecizie == 0 || s.fisaDecizie == c.idFisa))
            continue;
        TLISTA_FISE_CALCUL_DOSAR &f = c.fisa;
        f.CUANTUM_AJUTOR = UProceduriCalcul::SumaCumSePastreaza(f.CUANTUM_AJUTOR);
        // The case file gets the hours in the form amounts are kept in, while the sheet keeps them
        // as calculated.
        const Currency oreInPlata = UProceduriCalcul::SumaCumSePastreaza(f.NR_ORE_MUNCA_CALCULAT);
        // For tdVMG an amount alone is not enough: with no hours left the result counts as not
        // positive. The other types look at the amount only.
        const bool pozitiv = f.CUANTUM_AJUTOR > Currency()
                             && (c.tip != int(UProceduriCalcul::TTipDosar::tdVMG) || oreInPlata > Currency());
        // lasaCaTrasa is asked only about files in payment with a positive result, and it must
        // hold a function, since calling an empty one throws. Files still open pass here even with
        // a zero amount.
        if (platit && (!pozitiv || lasaCaTrasa(c.idDosar))) {
            ++r.lasate;
            continue;
        }
        // the allowance and the heating aid count the household, which the sheet then states
        if (c.tip == int(UProceduriCalcul::TTipDosar::tdASF) || c.tip == int(UProceduriCalcul::TTipDosar::tdIncalzire))
            f.NR_1 = int(f.NR_MEMBRII.WholeLei());
        fisa.ParamByName(QStringLiteral("NR_1")).SetAsInteger(f.NR_1);
        fisa.ParamByName(QStringLiteral("NR_COPII_CARE_PRIMESC_SE")).SetAsInteger(f.NR_COPII_CARE_PRIMESC_SE);
        const std::pair<const char *, Currency> bani[] = {
            {"NR_MEMBRII", f.NR_MEMBRII}, {"NR_COPII", f.NR_COPII}, {"NR_2_0", f.NR_2_0}, {"NR_2_A", f.NR_2_A},
            {"NR_2_B", f.NR_2_B}, {"NR_2_C", f.NR_2_C}, {"NR_3", f.NR_3}, {"NR_4", f.NR_4}, {"NR_5", f.NR_5},
            {"NR_6", f.NR_6}, {"CUANTUM_AJUTOR", f.CUANTUM_AJUTOR}, {"SALARIUL_MINIM_PE_TARA", f.SALARIUL_MINIM_PE_TARA},
            {"NR_ORE_MUNCA_CALCULAT", f.NR_ORE_MUNCA_CALCULAT}, {"NR_ORE_LEGE_CURR", f.NR_ORE_LEGE_CURR},
            {"VENIT_TOTAL_FAMILIE", f.VENIT_TOTAL_FAMILIE}, {"VENIT_NET_PER_MEMBRU", f.VENIT_NET_PER_MEMBRU},
            {"MULTIPLICATOR_ISR_PT_SE", f.MULTIPLICATOR_ISR_PT_SE}, {"VALOARE_TICHET_SE", f.VALOARE_TICHET_SE}};
        for (const auto &[nume, valoare] : bani)
            fisa.ParamByName(QLatin1String(nume)).SetAsCurrency(valoare);
        fisa.ParamByName(QStringLiteral("F")).SetAsInteger(c.idFisa);
        fisa.ExecSQL();
        ++r.aliniate;
        if (incheiat)
            continue;
        // the sheet of the last decision, when a newer one was never decided, holds the amount paid
        const int fisaDecizie = s.fisaDecizie > 0 ? s.fisaDecizie : c.idFisa;
        // Only amount and hours go onto the older sheet; its household and income figures stay as
        // they were when it was decided.
        if (platit && fisaDecizie != c.idFisa) {
            suma.ParamByName(QStringLiteral("S")).SetAsCurrency(f.CUANTUM_AJUTOR);
            suma.ParamByName(QStringLiteral("O")).SetAsCurrency(f.NR_ORE_MUNCA_CALCULAT);
            suma.ParamByName(QStringLiteral("F")).SetAsInteger(fisaDecizie);
            suma.ExecSQL();
        }
        decizii.ParamByName(QStringLiteral("S")).SetAsCurrency(f.CUANTUM_AJUTOR);
        decizii.ParamByName(QStringLiteral("F1")).SetAsInteger(c.idFisa);
        decizii.ParamByName(QStringLiteral("F2")).SetAsInteger(fisaDecizie);
        decizii.ExecSQL();
        if (c.tip == int(UProceduriCalcul::TTipDosar::tdVMG)) {
            // The monthly total comes from the calculated hours on the sheet, not from oreInPlata.
            ore.ParamByName(QStringLiteral("T")).SetAsInteger(UStructuriDate::OreDatoratePeLuna(f.NR_ORE_MUNCA_CALCULAT));
            ore.ParamByName(QStringLiteral("F1")).SetAsInteger(c.idFisa);
            ore.ParamByName(QStringLiteral("F2")).SetAsInteger(fisaDecizie);
            ore.ExecSQL();
        }
        // The amount in payment belongs to files that are paid or suspended, so an open one leaves
        // its case file row alone.
        if (platit) {
            dosar.ParamByName(QStringLiteral("S")).SetAsCurrency(f.CUANTUM_AJUTOR);
            dosar.ParamByName(QStringLiteral("O")).SetAsCurrency(oreInPlata);
            dosar.ParamByName(QStringLiteral("D")).SetAsInteger(c.idDosar);
            dosar.ExecSQL();
        }
    }
    // The decisions go first, so that whatever their removal itself records in the other two
    // tables under those ids is deleted as well.
    for (const char *sql : {"delete from dispozitia_primarului where id_dispozitie > :M",
                            "delete from dispozitia_primarului_istoric where id_dispozitie > :M",
                            "delete from hash_deleted where den_tabela = 'DISPOZITIA_PRIMARULUI' and pk > :M"}) {
        q.SetSQL(QLatin1String(sql));
        q.ParamByName(QStringLiteral("M")).SetAsInteger(ultimaDecizie);
        q.ExecSQL();
    }
    return r;
}

} // namespace velorgen
