/*
 * Reads and stores one year's row of cfg_hcl, driven by a static table of its amount columns. The
 * position in that table ties the parts together: the vector a read returns, the values given to a
 * save and the indexes of the changed ones count along it. The table's column names go into the
 * SQL text and the parameter names, so neither direction has code per column. A save first updates
 * the changed columns and inserts a whole row when the update touched none.
 */
#include "ValoriHclG.h"

#include "ScriereInTranzactie.h"
#include "core/util/LoginGlobals.h"
#include "platform/db/Error.h"

#include <QStringList>

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A line added in the middle moves the index of those after it; values and indexes
// taken with the old order would then land in other columns.
const std::vector<CampHclG> &CampuriHclG()
{
    static const char *const imobile = "   Bunuri imobile   ", *const mobile = "   Bunuri mobile   ",
                             *const transport = "   Mijloace de transport (in stare de functionare)   ",
                             *const agricole = "   Utilaje agricole (in stare de functionare)   ",
                             *const prelucrare = "   Utilzaje de prelucrare agricola (in stare de functionare)   ",
                             *const lemn = "   Utilaje de prelucrat lemn (in stare de functionare)   ",
                             *const terenuri = "   Terenuri   ", *const animale = "   Categorii de animale / pasari   ",
                             *const altele = "   Altele   ";
    // The third text of an entry must be a real cfg_hcl column, as it is pasted into the
    // statements. The label is free to differ from it and can be reworded without touching the
    // SQL.
    static const std::vector<CampHclG> t = {
        {imobile, "Cladiri sau alte spatii locative in afara locuintei de domiciliu ori alte bunuri imobile detinute",
         "CLADIRI"},
        {mobile, "Aparatura electronica (in stare de functionare) camere video, amplificatoare audio, copiatoare",
         "APARATURA_ELECTROCASNICA"},
        {mobile, "Obiecte de valoare: de arta, ornamente, bijuterii sau monede din metale pretioase, cristal si "
                 "portelan, blanuri, care pot fi valorificate",
         "OBIECTE_DE_VALOARE"},
        {transport, "Autoturisme cu vechime mai mica de 10 ano", "AUTOTURISME"},
        {transport, "Autoutilitate", "AUTOUTILITARE"},
        {transport, "Autocamioane", "AUTOCAMIOANE"},
        {transport, "Salupe", "SALUPE"},
        {transport, "Barci cu motor", "BARCI_CU_MOTOR"},
        {transport, "Salupe de apa", "SALUPE_DE_APA"},
        {transport, "Iahturi", "IAHTURI"},
        {transport, "Autobuze", "AUTOBUZE"},
        {transport, "Microbuze", "MICROBUZE"},
        {agricole, "Tractor", "TRACTOR"},
        {agricole, "Combina autopropulsata", "COMBINA_AUTOPROPULSATA"},
        {prelucrare, "Presa de ulei", "PRESA_ULEI"},
        {prelucrare, "Moara de cereale", "MOARA_CEREALE"},
        {lemn, "Gater", "GATER"},
        {lemn, "Alte utilzaje actionate hidraulic, mecanic sau electric", "ALTE_UTILAJE"},
        {terenuri, "Terenuri intravilane, inclusiv cel aferent locuintei, peste 1.000 mp in zona urbana si 2.000 mp "
                   "in zona rurala",
         "TEREN_INTRAVILAN"},
        {terenuri, "Terenuri extravilane productive peste 1,5 ha pentru familiile de 1-3 membri si peste 2 ha pentru "
                   "familiile mai numeroase",
         "TEREN_EXTRAVILAN"},
        {animale, "Peste 3 bovine", "PESTE_3_BOVINE"},
        {animale, "Peste 5 porcine", "PESTE_5_PORCINE"},
        {animale, "Peste 20 ovine", "PESTE_20_OVINE"},
        {animale, "Peste 2 cabaline", "PESTE_2_CABALINE"},
        {animale, "Peste 50 capete iepuri de casa", "PESTE_50_IEPURI"},
        {animale, "Peste 100 capete de pasari", "PESTE_100_PASARI"},
        {animale, "Peste 15 familii de albine", "PESTE_15_ALBINE"},
        {animale, "Crescatorii ca caror productii se comercializeaza", "CRESCATORII"},
        {altele, "Depozite bancare cu valoare de peste 3.000 Lei", "DEPOZITE_BANCARE"},
    };
    return t;
}

// Gives 0 when the table has no row or its year is NULL; just the first row is looked at.
int AnCurentConfigurare()
{
    int an = 0;
    CitesteDirect([&](db::Query &q) {
        q.SetSQL(QStringLiteral("select an_curent from configurare"));
        q.Open();
        if (!q.Eof() && !q.Fields(0).IsNull())
            an = q.Fields(0).AsInteger();
        q.Close();
    });
    return an;
}

std::vector<Currency> CitesteHclG(int an)
{
    // Sized before the query runs, so a year without a row still yields one entry per table line
    // and callers can index the result by table position.
    std::vector<Currency> v(CampuriHclG().size());
    CitesteDirect([&](db::Query &q) {
        q.SetSQL(QStringLiteral("select * from cfg_hcl where an_curent = :an_curent"));
        q.ParamByName(QStringLiteral("an_curent")).SetAsInteger(an);
        q.Open();
        if (!q.Eof())
            for (size_t i = 0; i < v.size(); ++i) {
                // Looked up by name, so the column order that "select *" returns does not matter.
                const db::Field &f = q.FieldByName(QLatin1String(CampuriHclG()[i].Coloana));
                v[i] = f.IsNull() ? Currency() : f.AsCurrency();
            }
        q.Close();
    });
    return v;
}

void SalveazaHclG(int an, const std::vector<Currency> &valori, const std::vector<size_t> &schimbate)
{
    const auto &campuri = CampuriHclG();
    // With no index the SET list would be empty and the update malformed. Leaving here also means
    // that saving an unchanged page creates no row for a new year.
    if (schimbate.empty())
        return;
    // The update and the insert both name these three parameters, so one lambda binds them, after
    // the statement's text is set.
    auto leagaAutorul = [an](db::Query &q) {
        // the audit trail names who wrote the values
        q.ParamByName(QStringLiteral("utilizator")).SetAsString(NumeUtilizatorLogat);
        q.ParamByName(QStringLiteral("calculator")).SetAsString(NumeCalculatorLocal());
        q.ParamByName(QStringLiteral("an_curent")).SetAsInteger(an);
    };
    // May run twice, see the retry below, so it builds its lists afresh and changes nothing it
    // captured.
    const auto scrie = [&](db::Query &q) {
        QStringList atribuiri;
        // The checked at() throws on an index outside the table before any SQL is sent, which lets
        // the binding loop below index unchecked. Indexes 0 and 3 give "CLADIRI = :CLADIRI,
        // AUTOTURISME = :AUTOTURISME".
        for (size_t i : schimbate)
            atribuiri << QLatin1String(campuri.at(i).Coloana) + QStringLiteral(" = :") +
                             QLatin1String(campuri.at(i).Coloana);
        q.SetSQL(QStringLiteral("update cfg_hcl set %1, utilizator = :utilizator, calculator = :calculator "
                                "where an_curent = :an_curent")
                     .arg(atribuiri.join(", ")));
        leagaAutorul(q);
        for (size_t i : schimbate)
            q.ParamByName(QLatin1String(campuri[i].Coloana)).SetAsCurrency(valori.at(i));
        q.ExecSQL();
        // A touched row means the year is already stored, and the insert is skipped.
        if (q.RowsAffected() > 0)
            return;
        // A new row has no earlier values to protect, so it takes the whole table's columns and
        // not just the changed ones.
        QStringList coloane, parametri;
        for (const CampHclG &c : campuri) {
            coloane << QLatin1String(c.Coloana);
            parametri << QLatin1Char(':') + QLatin1String(c.Coloana);
        }
        q.SetSQL(QStringLiteral("insert into cfg_hcl (an_curent, %1, utilizator, calculator) values (:an_curent, "
                                "%2, :utilizator, :calculator)")
                     .arg(coloane.join(", "), parametri.join(", ")));
        leagaAutorul(q);
        // A `valori` shorter than the table is filled up with Currency(): with 27 entries the last
        // two columns get it. The update is stricter, its at() throws instead.
        for (size_t i = 0; i < campuri.size(); ++i)
            q.ParamByName(QLatin1String(campuri[i].Coloana)).SetAsCurrency(i < valori.size() ? valori[i] : Currency());
        q.ExecSQL();
    };
    try {
        ScrieDirect(scrie);
    } catch (const db::Error &e) {
        // another workstation stored the year's row first: the year is unique, so the changed values go into it
        if (!db::IsDuplicateKey(e))
            throw;
        // The lambda starts again from its update, which now finds the other workstation's row.
        // This call stands outside the try block, so an error in it goes to the caller without
        // another attempt.
        ScrieDirect(scrie);
    }
}
