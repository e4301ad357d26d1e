/*
 * Joins the case files paid for a month with the personal and payment details of their holders.
 * DosarePlatitePeLuna decides what is paid and how much, while the query loads the chosen persons
 * into a map by id. The final loop follows the paid files and looks each holder up in that map,
 * which is also how the selection takes effect.
 */
#include "URapAnexa8.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "reports/UFRM_FiltruSelectieStandard.h"

#include <unordered_map>

namespace {

// Wraps the output-argument form of CurrToStrRo, so that an amount can be written straight into a
// row.
QString SumaAnexa8(Currency c)
{
    QString s;
    CurrToStrRo(2, s, c);
    return s;
}

struct TitularAnexa8
{
    QString nume, prenume, cnp, adresa, mod, banca, iban;
};

} // namespace

TabelText LiniiAnexa8(const SelectieStandard &s, TDateTime primaZiALuniiUrmatoare, int anDrept)
{
    TabelText t;
    t.Coloane = QStringList{"NR_CRT", "NUME", "PRENUME", "CNP", "ADRESA", "SUMA_CURENTA", "SUMA_RESTANTA", "SUMA_TOTALA",
                            "DREPT_LUNA", "AN_DREPT", "MOD_PLATA", "BANCA", "IBAN", "PRESTATIE"};
    // the one rule of who is paid for a month: a holder once per paid case file, never once per sheet
    const TDateTime luna = PrimaZiDinLuna(primaZiALuniiUrmatoare.DatePart().AddDays(-1));
    // Stepping back one day and then to the start of that month gives the month paid: 1 March 2024
    // leads to 29 February and so to 1 February 2024.
    const std::vector<UStructuriDate::TDosarPlatit> platite =
        UStructuriDate::DosarePlatitePeLuna(luna, [](int tip) { return tip == UStructuriDate::tdVMG; });
    if (platite.empty())
        return t;

    std::unordered_map<int, TitularAnexa8> titulari;
    {
        UStructuriDate::TranzactieCitire tr;
        db::Query &q = *GlobalQ;
        // One row per person, not per case file: the exists test only requires some case file of
        // type 1. The selection's subselect becomes part of the text, so s.Leaga(q) has to follow
        // SetSQL and come before Open.
        q.SetSQL(QStringLiteral("select q1.id_persoana, q1.nume, q1.prenume, q1.cnp, q1.mod_plata, q1.banca, "
                                "q1.numar_cont, (select adresa from adresa_masiva_o_persoana(q1.id_persoana)) as ADRESA "
                                "from persoane q1 where q1.id_persoana in (") +
                 s.SelectIdPersoane() +
                 QStringLiteral(") and exists (select 1 from dosare d where d.id_persoana = q1.id_persoana "
                                "and d.tip_dosar = 1)"));
        s.Leaga(q);
        for (q.Open(); !q.Eof(); q.Next()) {
            TitularAnexa8 x{TextCamp(q, "NUME"), TextCamp(q, "PRENUME"), TextCamp(q, "CNP"), TextCamp(q, "ADRESA"),
                            QString(), QStringLiteral("-"), QStringLiteral("-")};
            const db::Field &mp = q.FieldByName(QStringLiteral("MOD_PLATA"));
            // Null is mapped to -1 and shares the default branch with unknown codes, leaving mode,
            // bank and IBAN empty. Codes 0, 1 and 3 keep "-" for bank and IBAN; only 2 replaces
            // them, each one separately when its field is not null.
            switch (mp.IsNull() ? -1 : mp.AsInteger()) {
            case 0: x.mod = QStringLiteral("-"); break;
            case 1: x.mod = QStringLiteral("M"); break;
            case 2:
                x.mod = QStringLiteral("V");
                if (!q.FieldByName(QStringLiteral("BANCA")).IsNull())
                    x.banca = TextCamp(q, "BANCA");
                if (!q.FieldByName(QStringLiteral("NUMAR_CONT")).IsNull())
                    x.iban = TextCamp(q, "NUMAR_CONT");
                break;
            case 3: x.mod = QStringLiteral("C"); break;
            default: x.banca.clear(); x.iban.clear(); break;
            }
            titulari.emplace(q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger(), std::move(x));
        }
        q.Close();
    }

    // The month number comes from luna, but the year is printed from anDrept as passed: for 1
    // January 2025 the month is 12, whatever anDrept holds.
    const QString lunaDrept = QString::number(luna.ToDate().month());
    int nr = 0;
    for (const UStructuriDate::TDosarPlatit &p : platite) {
        const auto it = titulari.find(p.ID_PERSOANA);
        // Skipped before the counter moves, so NR_CRT has no gaps. A chosen holder with two paid
        // files gets two lines.
        if (it == titulari.end())
            continue;
        const TitularAnexa8 &x = it->second;
        // The arrears are a fixed empty amount, which is why the total repeats the current sum.
        t.Randuri.push_back({QString::number(++nr), x.nume, x.prenume, x.cnp, x.adresa, SumaAnexa8(p.CUANTUM_AJUTOR),
                             SumaAnexa8(Currency()), SumaAnexa8(p.CUANTUM_AJUTOR), lunaDrept, QString::number(anDrept),
                             x.mod, x.banca, x.iban, QStringLiteral("VMG")});
    }
    return t;
}
