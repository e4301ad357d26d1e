/*
 * Loads the institution's settings and the minimum-wage lines from the database into plain
 * in-memory copies, and reads the stored working year on demand. Populeaza does the full load:
 * wage lines first, then the settings row, then the county name, from which it composes the postal
 * address. Actuale later compares the cached settings row's change counter with the one Populeaza
 * or its own last look recorded, and copies a subset of the settings when they differ.
 * AnDeLucruStocat bypasses these copies and queries the database at each call.
 */
#include "UStructuraDate_Configurari.h"

#include "datamodel/ContorModificari.h"
#include "datamodel/TCache.h"
#include "datamodel/TListaTabela.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <tuple>

std::unique_ptr<TConfigurariAlternativ> ConfigurariAlternativ;

namespace {

// Closes the query however the read ends.
struct Inchide
{
    // Held by reference, so the query must outlive this guard; declare the guard after the query
    // it closes.
    db::Query &q;
    ~Inchide() { q.Close(); }
};

} // namespace

// Lines sharing a key collapse into one, the later in the vector replacing the earlier.
void TFormuleCalculSalarMinim::PopuleazaDict(std::vector<TLinieFormuleCalculSalarMinim> Linii)
{
    m_dict.clear();
    // The sorted view points into lines the map owns, so both are emptied together; otherwise it
    // would keep dangling pointers.
    m_sortate.clear();
    Sortata = false;
    for (auto &l : Linii) {
        const int id = l.ID_FORMULA_SALAR_MINIM;
        m_dict[id] = std::make_unique<TLinieFormuleCalculSalarMinim>(std::move(l));
    }
    Sortare();
}

void TFormuleCalculSalarMinim::PopuleazaDict(db::Query &Q)
{
    m_dict.clear();
    m_sortate.clear();
    // Without this reset Sortare would return at once after a second load and leave the sorted
    // view empty.
    Sortata = false;
    Q.SetSQL(QStringLiteral("SELECT ID_FORMULA_SALAR_MINIM, DATA_START, DATA_STOP, VALOARE, LEGEA, NR_ORE_LUNAR "
                            "FROM FORMULE_SALAR_MINIM"));
    {
        Inchide inchide{Q};
        for (Q.Open(); !Q.Eof(); Q.Next()) {
            auto l = std::make_unique<TLinieFormuleCalculSalarMinim>();
            l->ID_FORMULA_SALAR_MINIM = Q.FieldByName(QStringLiteral("ID_FORMULA_SALAR_MINIM")).AsInteger();
            l->DATA_START = Q.FieldByName(QStringLiteral("DATA_START")).AsDate();
            l->DATA_STOP = Q.FieldByName(QStringLiteral("DATA_STOP")).AsDate();
            l->VALOARE = Q.FieldByName(QStringLiteral("VALOARE")).AsCurrency();
            l->LEGEA = Q.FieldByName(QStringLiteral("LEGEA")).AsString();
            l->NR_ORE_LUNAR = Q.FieldByName(QStringLiteral("NR_ORE_LUNAR")).AsCurrency();
            const int id = l->ID_FORMULA_SALAR_MINIM;
            m_dict[id] = std::move(l);
        }
    }
    // Runs after the guard's block, so the query is already closed and can be reused by the
    // caller.
    Sortare();
}

void TFormuleCalculSalarMinim::Sortare()
{
    if (Sortata)
        return;
    m_sortate.clear();
    for (const auto &[id, l] : m_dict)
        m_sortate.push_back(l.get());
    // The key breaks ties between equal periods, and since keys are unique in the map the order is
    // the same on each load.
    std::sort(m_sortate.begin(), m_sortate.end(), [](const auto *a, const auto *b) {
        return std::tuple(a->DATA_START.Days(), a->DATA_STOP.Days(), a->ID_FORMULA_SALAR_MINIM) <
               std::tuple(b->DATA_START.Days(), b->DATA_STOP.Days(), b->ID_FORMULA_SALAR_MINIM);
    });
    Sortata = true;
}

bool TFormuleCalculSalarMinim::GetLiniePentruData(TDateTime PentruData,
                                                  const TLinieFormuleCalculSalarMinim *&ouLinie) const
{
    bool gasit = false;
    const int64_t zi = PentruData.Days();
    for (const auto &[id, l] : m_dict) {
        if (l->DATA_START.Days() <= zi && zi <= l->DATA_STOP.Days()) {
            ouLinie = l.get();
            gasit = true;
        }
    }
    return gasit;
}

void TConfigurariAlternativ::Populeaza(db::Query &Q)
{
    FormuleCalculSalarMinim.PopuleazaDict(Q);

    Q.SetSQL(QStringLiteral(
        "SELECT NR_LUNI_VAL_ADV_FINANTE, NR_LUNI_VAL_ADV_F_MUNCA, VARSTA_MINIMA_MUNCA, DENUMIRE_UNITATE, LOCALITATE, "
        "STRADA, NUMAR, COD_POSTAL, ID_JUDET, NUME_IN_CLAR_CERERE, NUME_IN_CLAR_ANCHETA, COD_FISCAL, "
        "FISA_CALCUL_VMG_AUTOMAT, VALIDEZ_NR_DOSAR, SUPL_CU_ANCHETE_ASOC_AUTOMAT FROM CONFIGURARE"));
    {
        Inchide inchide{Q};
        Q.Open();
        // With no settings row, the two readers below hand back their defaults instead of reading
        // a value.
        const bool rand = !Q.Eof();
        auto intreg = [&](const char *c, int implicit) {
            const db::Field &f = Q.FieldByName(QLatin1String(c));
            return (!rand || f.IsNull()) ? implicit : f.AsInteger();
        };
        auto text = [&](const char *c, const QString &implicit, bool taie) {
            const db::Field &f = Q.FieldByName(QLatin1String(c));
            if (!rand || f.IsNull())
                return implicit;
            return taie ? f.AsString().trimmed() : f.AsString();
        };
        NR_LUNI_VAL_ADV_FINANTE = intreg("NR_LUNI_VAL_ADV_FINANTE", 0);
        NR_LUNI_VAL_ADV_F_MUNCA = intreg("NR_LUNI_VAL_ADV_F_MUNCA", 0);
        // -1 marks a minimum age that is not set; Actuale uses the same mark.
        VARSTA_MINIMA_MUNCA = intreg("VARSTA_MINIMA_MUNCA", -1);
        DENUMIRE_UNITATE = text("DENUMIRE_UNITATE", QString(), false);
        LOCALITATE = text("LOCALITATE", QString(), true);
        STRADA = text("STRADA", QString(), true);
        NUMAR = text("NUMAR", QString(), true);
        COD_POSTAL = text("COD_POSTAL", QString(), true);
        ID_JUDET = intreg("ID_JUDET", -1);
        NUME_IN_CLAR_CERERE = text("NUME_IN_CLAR_CERERE", QString(), true);
        NUME_IN_CLAR_ANCHETA = text("NUME_IN_CLAR_ANCHETA", QString(), true);
        COD_FISCAL = text("COD_FISCAL", QString(), true);
        FISA_CALCUL_VMG_AUTOMAT = text("FISA_CALCUL_VMG_AUTOMAT", QStringLiteral("N"), true);
        VALIDEZ_NR_DOSAR = text("VALIDEZ_NR_DOSAR", QStringLiteral("N"), true);
        // Compared untrimmed: just the exact text "D" turns it on, and null or a missing row
        // counts as off.
        SUPL_CU_ANCHETE_ASOC_AUTOMAT = text("SUPL_CU_ANCHETE_ASOC_AUTOMAT", QString(), false) == u"D";
    }

    if (ID_JUDET != -1) {
        Q.SetSQL(QStringLiteral("SELECT DENUMIRE FROM JUDETE WHERE ID_JUDET = :ID_JUDET"));
        Q.ParamByName(QStringLiteral("ID_JUDET")).SetAsInteger(ID_JUDET);
        Inchide inchide{Q};
        Q.Open();
        // A county id without a stored row gives an empty name, which the address below then
        // leaves out.
        DENUMIRE_JUDET = Q.Eof() ? QString() : Q.FieldByName(QStringLiteral("DENUMIRE")).AsString().trimmed();
    }

    ADRESA_PRIMARIE_COMPUSA.clear();
    // Empty parts are skipped along with their label and comma: locality "X", no street and number
    // "5" give "X, Nr. 5".
    auto adauga = [&](const QString &eticheta, const QString &parte) {
        if (parte.isEmpty())
            return;
        if (!ADRESA_PRIMARIE_COMPUSA.isEmpty())
            ADRESA_PRIMARIE_COMPUSA += QStringLiteral(", ");
        ADRESA_PRIMARIE_COMPUSA += eticheta + parte;
    };
    adauga(QString(), LOCALITATE);
    adauga(QStringLiteral("Str. "), STRADA);
    adauga(QStringLiteral("Nr. "), NUMAR);
    adauga(QStringLiteral("C.P. "), COD_POSTAL);
    adauga(QStringLiteral("Jud. "), DENUMIRE_JUDET);
    // Ties this copy to the cached row's counter; without the cache it stays ContorNecunoscut and
    // the first Actuale only records the counter.
    if (Cache)
        m_contorRand = Cache->Configurari->CONFIGURARE.HashCurent();
}

TConfigurariAlternativ &TConfigurariAlternativ::Actuale()
{
    if (!Cache)
        return *this;
    // The guard is created and ended within its own block, so the counter below is read after it
    // has finished with the row.
    auto &rand = Cache->Configurari->CONFIGURARE;
    { UStructuriDate::PauzaValidare<UStructuriDate::TCONFIGURARE> reimprospatare(rand); }
    const int64_t contor = rand.HashCurent();
    if (contor == m_contorRand)
        return *this;
    // a copy never matched to the row has nothing to compare with: it is taken as it is
    const bool potrivita = m_contorRand != ContorNecunoscut;
    // Recorded before the early return, so that the next call has a real counter to compare with.
    m_contorRand = contor;
    if (!potrivita)
        return *this;
    // Negative values in the cached row become 0, the default Populeaza uses for null: -1 gives 0,
    // 3 stays 3.
    NR_LUNI_VAL_ADV_FINANTE = std::max(0, rand.NR_LUNI_VAL_ADV_FINANTE);
    NR_LUNI_VAL_ADV_F_MUNCA = std::max(0, rand.NR_LUNI_VAL_ADV_F_MUNCA);
    // Zero or less becomes the -1 mark for an unset age.
    VARSTA_MINIMA_MUNCA = rand.VARSTA_MINIMA_MUNCA > 0 ? rand.VARSTA_MINIMA_MUNCA : -1;
    NUME_IN_CLAR_CERERE = rand.NUME_IN_CLAR_CERERE.trimmed();
    NUME_IN_CLAR_ANCHETA = rand.NUME_IN_CLAR_ANCHETA.trimmed();
    FISA_CALCUL_VMG_AUTOMAT = rand.FISA_CALCUL_VMG_AUTOMAT.trimmed().isEmpty() ? QStringLiteral("N")
                                                                             : rand.FISA_CALCUL_VMG_AUTOMAT.trimmed();
    VALIDEZ_NR_DOSAR =
        rand.VALIDEZ_NR_DOSAR.trimmed().isEmpty() ? QStringLiteral("N") : rand.VALIDEZ_NR_DOSAR.trimmed();
    SUPL_CU_ANCHETE_ASOC_AUTOMAT = rand.SUPL_CU_ANCHETE_ASOC_AUTOMAT == u"D";
    return *this;
}

int AnDeLucruStocat()
{
    int an = 0;
    {
        // Comes before the query because the query is bound to GlobalTR. At the end of the block
        // the query closes first and this reader goes last.
        UStructuriDate::TranzactieCitire tr;
        db::Query q(*GlobalTR->Db(), *GlobalTR);
        Inchide inchide{q};
        q.SetSQL(QStringLiteral("SELECT AN_CURENT FROM CONFIGURARE"));
        q.Open();
        // No row and a null year both leave 0.
        if (!q.Eof() && !q.Fields(0).IsNull())
            an = q.Fields(0).AsInteger();
    }
    // the readers of the cached row decide with the same year as the caller
    if (Cache) {
        auto &rand = Cache->Configurari->CONFIGURARE;
        UStructuriDate::PauzaValidare<UStructuriDate::TCONFIGURARE> reimprospatare(rand);
    }
    return an;
}

QString MesajAnDeLucruSchimbat(int anRulare, int anStocat)
{
    // The first argument fills both %1 places: 2023 and 2024 read "din 2023 in 2024" and end with
    // "anul 2023".
    return QStringLiteral("Anul de lucru a fost schimbat pe alt calculator, din %1 in %2, in timp ce se lucra pentru "
                          "anul %1.")
        .arg(anRulare)
        .arg(anStocat);
}
