/*
 * Builds the rows of annex 10 by joining in memory what the cache and three statements give. The
 * paid households come first, as a map from holder to hours owed; then the hours worked and the
 * activities are gathered per holder; last the working members are read and matched to these maps
 * by holder id. The three statements share GlobalQ, so each result is read to its end before the
 * next one opens.
 */
#include "RanduriAnexa10.h"

#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "reports/UFRM_FiltruSelectieStandard.h"

#include <map>

using namespace UStructuriDate;

namespace {

QString OreAnexa10(Currency c)
{
    QString s;
    CurrToStrRo(2, s, c);
    return s;
}

struct LunaAnexa10
{
    TDateTime prima, ultima;
};

// The statement over the chosen persons, with the month's bounds when it names them.
void DeschideInSelectie(db::Query &q, const QString &inceput, const char *coloana, const QString &sfarsit,
                        const SelectieStandard &s, const LunaAnexa10 *luna = nullptr)
{
    // The text in inceput must end where a condition can follow, after "where" or "and", since the
    // "in" test is appended right behind it.
    q.SetSQL(inceput + QStringLiteral(" %1 in (%2) ").arg(QLatin1String(coloana), s.SelectIdPersoane()) + sfarsit);
    s.Leaga(q);
    // Only the two statements over dated hours name these parameters; the one over working members
    // passes no month.
    if (luna) {
        q.ParamByName(QStringLiteral("prima")).SetAsDate(luna->prima);
        q.ParamByName(QStringLiteral("ultima")).SetAsDate(luna->ultima);
    }
    q.Open();
}

} // namespace

TabelText RanduriAnexa10(const SelectieStandard &s, int luna, int an)
{
    TabelText t;
    t.Coloane = QStringList{"NUMETITULAR",     "PRENUMETITULAR",        "CNPTITULAR",       "NUMEMUNCITOR",
                            "PRENUMEMUNCITOR", "CNPMUNCITOR",           "NR_ORE_MUNCA_CALCULAT", "NR_ORE_EFECTUATE",
                            "LISTAACTIVITATIPRESTATE"};
    // For month 2 of 2024 the bounds are 1 and 29 February, both included by "between".
    const TDateTime prima = TDateTime::EncodeDate(an, luna, 1);
    const LunaAnexa10 l{prima, UltimaZiDinLuna(prima)};

    // the households paid for the month, with the hours their paying sheet asks
    std::map<int, QString> oreDatorate;
    {
        // The block ends the pause on the sheets before the SQL part begins.
        TListaLISTA_FISE_CALCUL_DOSAR &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
        PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p(fise);
        for (const TDosarPlatit &d : DosarePlatitePeLuna(prima, [](int tip) { return tip == tdVMG; })) {
            TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
            // A payment whose sheet is missing still marks the household as paid, with blank
            // hours. When a holder has several payments, emplace keeps the first one met.
            const bool cuFisa = fise.GetLISTA_FISE_CALCUL_DOSAR(d.ID_FISA_CALCUL, f);
            oreDatorate.emplace(d.ID_PERSOANA, cuFisa ? OreAnexa10(f->NR_ORE_MUNCA_CALCULAT) : QString());
        }
    }

    TranzactieCitire tr;
    db::Query &q = *GlobalQ;
    auto id = [&q] { return q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger(); };
    // hours worked and activities of the month, per holder
    std::map<int, QString> ore, activitati;
    DeschideInSelectie(q,
                       QStringLiteral("select i.id_persoana, sum(i.nr_ore) as ORE from istoric_ore_muncite i where "
                                      "i.data between :prima and :ultima and"),
                       "i.id_persoana", QStringLiteral("group by i.id_persoana"), s, &l);
    for (; !q.Eof(); q.Next())
        ore[id()] = OreAnexa10(q.FieldByName(QStringLiteral("ORE")).AsCurrency());
    // "distinct" and "order by 1, 2" give each activity name once per holder and in order, so the
    // loop only has to append: "- A", then "- A - B".
    DeschideInSelectie(q,
                       QStringLiteral("select distinct i.id_persoana, a.denumire from istoric_ore_muncite i join "
                                      "activitati_prestate a on a.id_activitate = i.id_activitate where "
                                      "i.data between :prima and :ultima and"),
                       "i.id_persoana", QStringLiteral("order by 1, 2"), s, &l);
    for (; !q.Eof(); q.Next()) {
        QString &a = activitati[id()];
        a += (a.isEmpty() ? QStringLiteral("- ") : QStringLiteral(" - ")) + TextCamp(q, "DENUMIRE");
    }
    // every working member once; only those of the households paid for the month are printed
    DeschideInSelectie(
        q,
        QStringLiteral(
            "select p.id_persoana, m.id_persoana_care_munceste, p.nume, p.prenume, p.cnp, m.statut, "
            "(select first 1 pd.d1_nume from persoane_d pd where pd.id_persoana = p.id_persoana) as D1_NUME, "
            "(select first 1 pd.d1_prenume from persoane_d pd where pd.id_persoana = p.id_persoana) as D1_PRENUME, "
            "(select first 1 pd.d1_cnp from persoane_d pd where pd.id_persoana = p.id_persoana) as D1_CNP, "
            "c.nume as C_NUME, c.prenume as C_PRENUME, c.cnp as C_CNP "
            "from persoane p "
            "join persoanele_care_muncesc m on m.id_persoana = p.id_persoana "
            "left join copiii_solicitantului c on c.id_copil = m.id_copil where"),
        "p.id_persoana", QStringLiteral("order by p.nume, p.prenume, p.id_persoana, m.id_persoana_care_munceste"), s);
    for (; !q.Eof(); q.Next()) {
        const int titular = id();
        const auto platit = oreDatorate.find(titular);
        if (platit == oreDatorate.end())
            continue;
        const QString statut = TextCamp(q, "STATUT");
        // The holder's own columns are the default; the status text picks the section D or the
        // child columns, and must match exactly.
        const char *n = "NUME", *p = "PRENUME", *c = "CNP";
        if (statut == QLatin1String("DIN FAMILIE"))
            n = "D1_NUME", p = "D1_PRENUME", c = "D1_CNP";
        else if (statut == QLatin1String("COPIL"))
            n = "C_NUME", p = "C_PRENUME", c = "C_CNP";
        // Any other status still gives a row, but with the worker's three columns blank, so the
        // default columns do not name the holder as the worker.
        const bool cunoscut = statut == QLatin1String("TITULAR") || statut == QLatin1String("DIN FAMILIE") ||
                              statut == QLatin1String("COPIL");
        // The values must follow the order of t.Coloane, because TabelText finds a value by the
        // position of its column name. A holder without hours in the month gets empty texts from
        // the two maps, and each working member of a household repeats the holder's totals.
        t.Randuri.push_back({TextCamp(q, "NUME"), TextCamp(q, "PRENUME"), TextCamp(q, "CNP"),
                             cunoscut ? TextCamp(q, n) : QString(), cunoscut ? TextCamp(q, p) : QString(),
                             cunoscut ? TextCamp(q, c) : QString(), platit->second, ore[titular], activitati[titular]});
    }
    q.Close();
    return t;
}
