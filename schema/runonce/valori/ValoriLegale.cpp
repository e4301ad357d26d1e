/*
 * Keeps legal amounts and settings as static tables of rows tagged with a code number, and turns
 * the rows of one code into inserts and updates. A row states how to prepare its table (empty it,
 * or end the period of an open line) and then which line to insert or change, so history builds up
 * as consecutive dated periods. Both steps go through two shared helpers, which hand the SQL to
 * the statement builders. Codes must run in ascending order, because later rows name lines by the
 * numbers earlier codes gave them. A few changes that don't fit the row shape have functions of
 * their own at the end.
 */
#include "ValoriLegale.h"

#include "UnelteCoduri.h"

#include "platform/db/Error.h"

#include <array>
#include <optional>

namespace schema::valori {

namespace {

enum class Cheie { Fixa, Urmatoarea, UrmatoareaSauUnu };   // fixed; largest + 1; largest + 1 or 1 when empty
// Insereaza adds a line under a key picked by Cheie; Modifica updates the line with the row's
// fixed number and ignores Cheie.
enum class Fel { Insereaza, Modifica };

constexpr int Niciuna = 0;       // no line closed
constexpr int CeaMaiMare = -1;   // the line with the largest number is closed

// ---- configuration row -------------------------------------------------------------------------

struct ValoareConfigurare
{
    // Not unique: rows sharing a code are gathered into one update.
    int cod;
    const char *coloana;
    Valoare valoare;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<ValoareConfigurare> &valoriConfigurare()
{
    static const std::vector<ValoareConfigurare> t = {
        {10, "AN_CURENT", 2013},
        {11, "SALARIUL_MINIM", 750_lei},
        {11, "LEGE_SALAR", QStringLiteral("H.G. nr. 23/2013")},
        {12, "ISR", 500_lei},
        {26, "AN_CURENT", 2014},
        {37, "NUME_SI_PRENUME_CERERE_MANUAL", QStringLiteral("D")},
        {41, "AN_CURENT", 2015},
        {46, "STOP_TRIGGER_AUTOMAT", QStringLiteral("N")},
        {48, "VARSTA_MINIMA_MUNCA", 18},
        {65, "NUME_IN_CLAR_CERERE", QStringLiteral("D")},
        {65, "NUME_IN_CLAR_ANCHETA", QStringLiteral("D")},
        {67, "AN_CURENT", 2016},
        {69, "FISA_CALCUL_VMG_AUTOMAT", QStringLiteral("N")},
        {82, "ULTIMA_INITIALIZARE_ORE_MUNCA", 201107},
        {97, "AN_CURENT", 2019},
        {110, "AN_CURENT", 2020},
        {114, "SUPL_CU_ANCHETE_ASOC_AUTOMAT", QStringLiteral("D")},
        {123, "AN_CURENT", 2022},
        {124, "AN_CURENT", 2023},
    };
    return t;
}

// Collects the settings of the code and writes them in one statement. Code 65, for example, sets
// NUME_IN_CLAR_CERERE and NUME_IN_CLAR_ANCHETA together.
void scrieConfigurare(int cod, db::Query &Q)
{
    Coloane c;
    for (const auto &v : valoriConfigurare())
        if (v.cod == cod)
            c.push_back({QString::fromLatin1(v.coloana), v.valoare});
    // Most codes carry no setting; without this test they would ask for an update with nothing to
    // set. The empty condition list makes the update reach all rows of CONFIGURARE.
    if (!c.empty())
        Modifica(Q, QStringLiteral("CONFIGURARE"), c, {}, false);
    if (cod == 110)   // a new working year: no month stays closed
        StergeTot(Q, QStringLiteral("LUNI_INCHISE"));
}

// ---- shared shape of a date-valid line -----------------------------------------------------------

struct Tabela
{
    // Table and key column names are put into the SQL text itself, not bound as parameters, so
    // they must stay our own literals.
    const char *nume;
    const char *cheie;
};

const Tabela SalarMinim{"FORMULE_SALAR_MINIM", "ID_FORMULA_SALAR_MINIM"};
const Tabela Isr{"FORMULE_ISR", "ID_FORMULA_ISR"};
const Tabela VenitMinim{"CFG_SAL_MIN", "ID_LINIE"};
const Tabela Alocatie{"FORMULE_ISR_VALORI_ASF", "ID_LINIE"};
const Tabela Incalzire{"CFG_AJUTOR_INCALZIRE", "ID_CFG_AJUTOR_INCALZIRE"};

// What a code does to one table before and around its line: empty it, close the open line.
struct Pregatire
{
    bool stergeTot = false;
    // A line number, or one of the two markers above. Real lines must therefore have positive
    // numbers, since 0 and -1 are taken.
    int inchide = Niciuna;
    // Last day of the closed line; not read when inchide is Niciuna.
    QDate inchideLa;
    // Marks the closing update separately from the new line, which has its own flag. Code 113 is
    // the one row that sets it.
    bool inchideAutomat = false;
};

Pregatire golesteTot() { return {true, Niciuna, QDate(), false}; }
Pregatire inchide(int linie, QDate la, bool automat = false) { return {false, linie, la, automat}; }

// Has to run before the new line is inserted: emptying afterwards would remove that line, and
// CeaMaiMare would then find the new line instead of the one to close.
void pregateste(db::Query &Q, const Tabela &t, const Pregatire &p)
{
    const QString nume = QString::fromLatin1(t.nume), cheie = QString::fromLatin1(t.cheie);
    if (p.stergeTot)
        StergeTot(Q, nume);
    if (p.inchide == Niciuna)
        return;
    int linie = p.inchide;
    if (linie == CeaMaiMare) {
        const auto m = CheieMaxima(Q, nume, cheie);
        // An empty table has no line to close, so the code stops here, before its insert, with the
        // message of a NULL read as a number.
        if (!m)
            throw db::Error(QStringLiteral("Valoarea NULL a campului %1 (%2) nu poate fi citita ca numar").arg(cheie, nume));
        linie = static_cast<int>(*m);
    }
    // Changes the end date alone; the start and the amounts of the closed line stay as they were.
    Modifica(Q, nume, {{QStringLiteral("DATA_STOP"), p.inchideLa}}, {{cheie, linie}}, p.inchideAutomat);
}

// Inserts with the key the code asks for, or changes the line by its fixed number.
void scrieLinie(db::Query &Q, const Tabela &t, Fel fel, Cheie cheie, int linie, Coloane valori, bool automat)
{
    // The columns arrive by value because an insert adds the key to this copy, leaving the
    // caller's list as it was.
    const QString nume = QString::fromLatin1(t.nume), numeCheie = QString::fromLatin1(t.cheie);
    // The key goes into the condition, not among the changed columns, so a change never renumbers
    // a line.
    if (fel == Fel::Modifica) {
        Modifica(Q, nume, valori, {{numeCheie, linie}}, automat);
        return;
    }
    // Starts from the fixed number. Rows that ask for a computed key carry 0 here, which is
    // replaced below.
    int id = linie;
    // Urmatoarea expects earlier lines and raises on an empty table; UrmatoareaSauUnu gives 1
    // there, so a first line can be written with it.
    if (cheie == Cheie::Urmatoarea)
        id = CheieUrmatoare(Q, nume, numeCheie);
    else if (cheie == Cheie::UrmatoareaSauUnu)
        id = CheieUrmatoareSauUnu(Q, nume, numeCheie);
    valori.insert(valori.begin(), {numeCheie, id});
    Insereaza(Q, nume, valori, automat);
}

// ---- minimum gross wage ----------------------------------------------------------------------------

struct LinieSalarMinim
{
    int cod;
    // Belongs to the row, not to the code: where a code has several rows, the later ones leave it
    // empty so they don't undo the first.
    Pregatire inainte;
    Cheie cheie;
    // Read when cheie is Fixa; 0 in rows whose key is computed.
    int linie;
    QDate start, stop;
    Currency valoare;
    const char *legea;
    // Monthly hours, kept as Currency for its exact decimals: 169.333 would not be exact in a
    // binary floating type.
    Currency ore;
    bool automat;
};

const std::vector<LinieSalarMinim> &liniiSalarMinim()
{
    static const char *hg23 = "H.G. nr. 23/2013";
    static const char *hg1091 = "H.G. nr. 1091/2014";
    static const std::vector<LinieSalarMinim> t = {
        {14, {}, Cheie::UrmatoareaSauUnu, 0, Data0(), Zi(1, 1, 2100), 750_lei, hg23, 169.333_lei, false},
        {19, golesteTot(), Cheie::Fixa, 1, Zi(1, 1, 2013), Zi(30, 6, 2013), 750_lei, hg23, 169.333_lei, false},
        {19, {}, Cheie::Fixa, 2, Zi(1, 7, 2013), Zi(31, 12, 2015), 800_lei, hg23, 169.333_lei, false},
        {27, inchide(2, Zi(31, 12, 2013)), Cheie::Urmatoarea, 0, Zi(1, 1, 2014), Zi(31, 12, 2100), 850_lei, hg23, 169.333_lei, false},
        {35, inchide(3, Zi(30, 6, 2014)), Cheie::Urmatoarea, 0, Zi(1, 7, 2014), Zi(31, 12, 2100), 900_lei, hg23, 169.333_lei, false},
        {39, inchide(4, Zi(31, 12, 2014)), Cheie::Urmatoarea, 0, Zi(1, 1, 2015), Zi(30, 6, 2015), 975_lei, hg1091, 169.333_lei, false},
        {39, {}, Cheie::Urmatoarea, 0, Zi(1, 7, 2015), Zi(31, 12, 2100), 1050_lei, hg1091, 169.333_lei, false},
        {78, inchide(6, Zi(30, 4, 2016)), Cheie::Fixa, 7, Zi(1, 5, 2016), Zi(31, 12, 2100), 1250_lei, "H.G. nr. 1017/2015", 169.333_lei, false},
        {85, inchide(7, Zi(31, 1, 2017)), Cheie::Fixa, 8, Zi(1, 2, 2017), Zi(31, 12, 2100), 1450_lei, "H.G. nr. 1/2017", 169_lei, false},
        {91, inchide(8, Zi(31, 12, 2017)), Cheie::Fixa, 9, Zi(1, 1, 2018), Zi(31, 12, 2100), 1900_lei, "H.G. nr. 846/29.11.2017", 166.666_lei, true},
        {98, inchide(9, Zi(31, 12, 2018)), Cheie::Fixa, 10, Zi(1, 1, 2019), Zi(31, 12, 2100), 2080_lei, "HG nr. 937/07.12.2018", 167.333_lei, true},
        {109, inchide(10, Zi(31, 12, 2019)), Cheie::Fixa, 11, Zi(1, 1, 2020), Zi(31, 12, 2100), 2230_lei, "HG nr. 935/2019", 167.333_lei, true},
        {112, inchide(11, Zi(12, 1, 2021)), Cheie::Fixa, 12, Zi(13, 1, 2021), Zi(31, 12, 2100), 2300_lei, "H.G. nr. 4/2021", 169.333_lei, true},
        {117, inchide(12, Zi(31, 12, 2021)), Cheie::Fixa, 13, Zi(1, 1, 2022), Zi(31, 12, 2100), 2550_lei, "H.G. nr. 1071/04.10.2021", 167.333_lei, true},
        {125, inchide(13, Zi(31, 12, 2022)), Cheie::Fixa, 14, Zi(1, 1, 2023), Zi(31, 12, 2100), 3000_lei, "H.G. nr. 1447/2022", 165.333_lei, true},
        {128, inchide(14, Zi(30, 9, 2023)), Cheie::Fixa, 15, Zi(1, 10, 2023), Zi(31, 12, 2100), 3300_lei, "H.G. nr. 900/2023", 165.333_lei, true},
    };
    return t;
}

// Goes through the whole table, because a code may own several rows; they are written in table
// order, which decides their computed keys.
void scrieSalarMinim(int cod, db::Query &Q)
{
    for (const LinieSalarMinim &l : liniiSalarMinim()) {
        if (l.cod != cod)
            continue;
        pregateste(Q, SalarMinim, l.inainte);
        scrieLinie(Q, SalarMinim, Fel::Insereaza, l.cheie, l.linie,
                   {{QStringLiteral("DATA_START"), l.start},
                    {QStringLiteral("DATA_STOP"), l.stop},
                    {QStringLiteral("VALOARE"), l.valoare},
                    {QStringLiteral("LEGEA"), QString::fromLatin1(l.legea)},
                    {QStringLiteral("NR_ORE_LUNAR"), l.ore}},
                   l.automat);
    }
}

// ---- reference social indicator -----------------------------------------------------------------

struct LinieIsr
{
    int cod;
    Pregatire inainte;
    Fel fel;
    // Counts for inserts; a change goes by linie whatever stands here.
    Cheie cheie;
    int linie;
    QDate start, stop;   // only for a new line
    Currency valoare;
    bool automat;
};

const std::vector<LinieIsr> &liniiIsr()
{
    static const std::vector<LinieIsr> t = {
        {15, {}, Fel::Insereaza, Cheie::UrmatoareaSauUnu, 0, Data0(), Zi(1, 1, 2100), 500_lei, false},
        {118, inchide(1, Zi(28, 2, 2022)), Fel::Insereaza, Cheie::Fixa, 2, Zi(1, 3, 2022), Zi(1, 1, 2100), 525_lei, true},
        {119, {}, Fel::Modifica, Cheie::Fixa, 2, {}, {}, 525.50_lei, false},
        {126, inchide(2, Zi(28, 2, 2023)), Fel::Insereaza, Cheie::Fixa, 3, Zi(1, 3, 2023), Zi(1, 1, 2100), 598_lei, true},
        {127, inchide(2, Zi(28, 2, 2023)), Fel::Modifica, Cheie::Fixa, 3, {}, {}, 598.02_lei, false},
    };
    return t;
}

void scrieIsr(int cod, db::Query &Q)
{
    for (const LinieIsr &l : liniiIsr()) {
        if (l.cod != cod)
            continue;
        pregateste(Q, Isr, l.inainte);
        Coloane c;
        // A change leaves the period out: its row holds null dates, which would otherwise
        // overwrite the stored ones.
        if (l.fel == Fel::Insereaza)
            c = {{QStringLiteral("DATA_START"), l.start}, {QStringLiteral("DATA_STOP"), l.stop}};
        c.push_back({QStringLiteral("VALOARE"), l.valoare});
        scrieLinie(Q, Isr, l.fel, l.cheie, l.linie, c, l.automat);
    }
}

// ---- minimum-income levels (VMG) ------------------------------------------------------------------

struct LinieVenitMinim
{
    int cod;
    Pregatire inainte;
    Fel fel;
    // Always a fixed number; this table has no rows with computed keys.
    int linie;
    QDate start, stop;   // only for a new line
    // Amounts for one to five persons; index 0 goes to PERS1 and index 4 to PERS5.
    Currency pers[5];
    Currency persExtra;
    bool automat;
};

// Kept as the law and the earlier versions wrote them: 435 for five persons in the first half of 2013,
// and 553.877, which the two-decimal column stores as 553.88.
const std::vector<LinieVenitMinim> &liniiVenitMinim()
{
    static const std::vector<LinieVenitMinim> t = {
        {18, golesteTot(), Fel::Insereaza, 1, Zi(1, 1, 2013), Zi(30, 6, 2013), {125_lei, 225_lei, 315_lei, 390_lei, 435_lei}, 31_lei, false},
        {18, {}, Fel::Insereaza, 2, Zi(1, 7, 2013), Zi(31, 12, 2013), {136_lei, 244_lei, 342_lei, 423_lei, 505_lei}, 35_lei, false},
        {18, {}, Fel::Insereaza, 3, Zi(1, 1, 2014), Zi(31, 12, 2100), {142_lei, 255_lei, 357_lei, 442_lei, 527_lei}, 37_lei, false},
        {119, inchide(3, Zi(28, 2, 2022)), Fel::Insereaza, 4, Zi(1, 3, 2022), Zi(31, 12, 2100), {149_lei, 268_lei, 375_lei, 465_lei, 554_lei}, 39_lei, true},
        {120, {}, Fel::Modifica, 4, {}, {}, {148.72_lei, 268_lei, 375.21_lei, 464.54_lei, 553.877_lei}, 38.36_lei, true},
        {122, {}, Fel::Modifica, 4, {}, {}, {148.72_lei, 269_lei, 375.21_lei, 464.54_lei, 553.877_lei}, 38.36_lei, true},
        {126, inchide(4, Zi(28, 2, 2023)), Fel::Insereaza, 5, Zi(1, 3, 2023), Zi(31, 12, 2100), {169_lei, 305_lei, 427_lei, 529_lei, 630_lei}, 44_lei, true},
        {127, inchide(4, Zi(28, 2, 2023)), Fel::Modifica, 5, {}, {}, {169.24_lei, 304.99_lei, 426.99_lei, 528.65_lei, 630.31_lei}, 43.66_lei, true},
    };
    return t;
}

// The extra flag can turn the automatic mark on for all lines written, but never off; the closing
// updates keep the flag of their own row.
void scrieVenitMinim(int cod, db::Query &Q, bool automat = false)
{
    for (const LinieVenitMinim &l : liniiVenitMinim()) {
        if (l.cod != cod)
            continue;
        pregateste(Q, VenitMinim, l.inainte);
        Coloane c;
        // AN_CURENT is set to -1 when a line is created and left alone by later changes.
        if (l.fel == Fel::Insereaza)
            c.push_back({QStringLiteral("AN_CURENT"), -1});
        for (int i = 0; i < 5; ++i)
            c.push_back({QStringLiteral("PERS%1").arg(i + 1), l.pers[i]});
        c.push_back({QStringLiteral("PERS_EXTRA"), l.persExtra});
        if (l.fel == Fel::Insereaza) {
            c.push_back({QStringLiteral("DATA_START"), l.start});
            c.push_back({QStringLiteral("DATA_STOP"), l.stop});
        }
        scrieLinie(Q, VenitMinim, l.fel, Cheie::Fixa, l.linie, c, l.automat || automat);
    }
}

// ---- family-allowance brackets (ASF) ----------------------------------------------------------------

// Coefficients of one family kind: bracket 1 then bracket 2, for 1 to 4 children.
using Coeficienti = std::array<Currency, 8>;

// The two family kinds of one line, written to the columns starting with P1 and P2.
struct CoeficientiLinie
{
    Coeficienti p1, p2;
};

// In all three sets the coefficient for n children is n times the one for a single child, for
// example 0.066, 0.132, 0.198, 0.264. Rows point to these objects, so they must outlive the table.
const CoeficientiLinie Coef2013_1{{0.10_lei, 0.20_lei, 0.30_lei, 0.40_lei, 0.09_lei, 0.18_lei, 0.27_lei, 0.36_lei},
                                  {0.06_lei, 0.12_lei, 0.18_lei, 0.24_lei, 0.05_lei, 0.10_lei, 0.15_lei, 0.20_lei}};
const CoeficientiLinie Coef2013_2{{0.13_lei, 0.26_lei, 0.39_lei, 0.52_lei, 0.12_lei, 0.24_lei, 0.36_lei, 0.48_lei},
                                  {0.08_lei, 0.16_lei, 0.24_lei, 0.32_lei, 0.066_lei, 0.132_lei, 0.198_lei, 0.264_lei}};
const CoeficientiLinie Coef2015{{0.214_lei, 0.428_lei, 0.642_lei, 0.856_lei, 0.204_lei, 0.408_lei, 0.612_lei, 0.816_lei},
                                {0.164_lei, 0.328_lei, 0.492_lei, 0.656_lei, 0.15_lei, 0.30_lei, 0.45_lei, 0.60_lei}};

// Start and end of bracket 1, start and end of bracket 2; none where a change leaves the bound alone.
using Limite = std::array<std::optional<Currency>, 4>;

struct LinieAlocatie
{
    int cod;
    Pregatire inainte;
    Fel fel;
    Cheie cheie;
    int linie;
    QDate start, stop;   // only for a new line
    // Two levels of absence: no Limite at all leaves the four bounds of that family kind alone,
    // while an empty entry inside it skips one bound.
    std::optional<Limite> p1, p2;
    // Points to one of the shared sets above and does not own it.
    const CoeficientiLinie *coeficienti;   // only for a new line
    bool automat;
};

Limite limite(Currency s1, Currency e1, Currency s2, Currency e2) { return {s1, e1, s2, e2}; }

// The brackets keep the gaps the law left between them (200 to 201, 210.20 to 211.25).
const std::vector<LinieAlocatie> &liniiAlocatie()
{
    static const Limite l2013_1 = limite(0_lei, 200_lei, 201_lei, 370_lei);
    static const Limite l2013_2 = limite(0_lei, 200_lei, 201_lei, 530_lei);
    static const Limite l2022 = limite(0_lei, 210_lei, 211_lei, 557_lei);
    // Written as a braced list because limite() takes four amounts and cannot leave one out; here
    // the start of bracket 1 stays as stored.
    static const Limite l2022b = {std::nullopt, 210.20_lei, 211.25_lei, 557.03_lei};
    static const Limite l2023 = limite(0_lei, 239_lei, 240_lei, 634_lei);
    static const Limite l2023p1 = limite(0_lei, 240_lei, 240.01_lei, 634_lei);
    static const std::vector<LinieAlocatie> t = {
        {17, {}, Fel::Insereaza, Cheie::Fixa, 1, Data0(), Zi(30, 6, 2013), l2013_1, l2013_1, &Coef2013_1, false},
        {17, {}, Fel::Insereaza, Cheie::Fixa, 2, Zi(1, 7, 2013), Zi(31, 12, 2100), l2013_2, l2013_2, &Coef2013_2, false},
        {40, inchide(CeaMaiMare, Zi(31, 12, 2014)), Fel::Insereaza, Cheie::Urmatoarea, 0, Zi(1, 1, 2015), Zi(31, 12, 2100), l2013_2, l2013_2, &Coef2015, false},
        {119, inchide(3, Zi(28, 2, 2022)), Fel::Insereaza, Cheie::Fixa, 4, Zi(1, 3, 2022), Zi(31, 12, 2100), l2022, l2022, &Coef2015, true},
        {121, {}, Fel::Modifica, Cheie::Fixa, 4, {}, {}, l2022b, l2022b, nullptr, true},
        {126, inchide(4, Zi(28, 2, 2023)), Fel::Insereaza, Cheie::Fixa, 5, Zi(1, 3, 2023), Zi(31, 12, 2100), l2023, l2023, &Coef2015, true},
        {127, inchide(4, Zi(28, 2, 2023)), Fel::Modifica, Cheie::Fixa, 5, {}, {}, l2023p1, std::nullopt, nullptr, true},
    };
    return t;
}

// Adds the columns of one family kind, building names from the prefix, such as P1_STOP_INTERVAL_1.
// Absent bounds or coefficients add no column, so an update keeps their stored values.
void adaugaFamilie(Coloane &c, const char *fel, const std::optional<Limite> &l, const Coeficienti *k)
{
    const QString p = QString::fromLatin1(fel);
    // The order must match Limite, because name and value are paired by index.
    static const char *bornes[4] = {"START_INTERVAL_1", "STOP_INTERVAL_1", "START_INTERVAL_2", "STOP_INTERVAL_2"};
    // The order must match Coeficienti. The endings are uneven (COPII in interval 1, COPIL
    // throughout interval 2) and are part of the column names, so they can't be made regular here
    // alone.
    static const char *coef[8] = {"INTERVAL_1_1_COPIL", "INTERVAL_1_2_COPII", "INTERVAL_1_3_COPII", "INTERVAL_1_4_COPII",
                                  "INTERVAL_2_1_COPIL", "INTERVAL_2_2_COPIL", "INTERVAL_2_3_COPIL", "INTERVAL_2_4_COPIL"};
    // For code 121 this gives three columns per family kind, as the first of the four bounds is
    // empty.
    if (l)
        for (int i = 0; i < 4; ++i)
            if ((*l)[i])
                c.push_back({p + QLatin1Char('_') + QLatin1String(bornes[i]), *(*l)[i]});
    if (k)
        for (int i = 0; i < 8; ++i)
            c.push_back({p + QLatin1Char('_') + QLatin1String(coef[i]), (*k)[i]});
}

void scrieAlocatie(int cod, db::Query &Q)
{
    for (const LinieAlocatie &l : liniiAlocatie()) {
        if (l.cod != cod)
            continue;
        pregateste(Q, Alocatie, l.inainte);
        Coloane c;
        if (l.fel == Fel::Insereaza) {
            c.push_back({QStringLiteral("DATA_START"), l.start});
            c.push_back({QStringLiteral("DATA_STOP"), l.stop});
        }
        // The pointer is tested before a member's address is taken, since rows that change a line
        // have no coefficient set.
        adaugaFamilie(c, "P1", l.p1, l.coeficienti ? &l.coeficienti->p1 : nullptr);
        adaugaFamilie(c, "P2", l.p2, l.coeficienti ? &l.coeficienti->p2 : nullptr);
        scrieLinie(Q, Alocatie, l.fel, l.cheie, l.linie, c, l.automat);
    }
}

// ---- heating-aid scales -----------------------------------------------------------------------------

struct ScalaIncalzire
{
    int cod;
    Pregatire inainte;
    // Serves both as the key of the scale and as the link that selects its rows from the bracket
    // table.
    int scala;
    QDate start, stop;
    const char *legea;   // none: the table's default text
    bool automat;
};

struct TreaptaIncalzire
{
    int scala;
    // Key of the bracket, numbered on across the scales: 1 to 9, 10 to 18, then 19 to 28. Starting
    // again at 1 for a new scale would collide with brackets still stored.
    int linie;
    // The aid in lemne is stored in AJUTOR_ACORDAT; gaze and electric have columns of their own.
    Currency start, stop, lemne, gaze, electric, stopMonoparentala;
};

// Scale 1 is closed at 31.10.2019 while scale 2 starts at 01.10.2019: both hold in October 2019, as enacted.
const std::vector<ScalaIncalzire> &scaleIncalzire()
{
    static const std::vector<ScalaIncalzire> t = {
        {20, golesteTot(), 1, Data0(), Zi(31, 12, 2100), nullptr, false},
        {111, inchide(1, Zi(31, 10, 2019)), 2, Zi(1, 10, 2019), Zi(31, 12, 2100), "Oug 70 din 31.08.2011 actualizata", true},
        {113, inchide(2, Zi(30, 9, 2021), true), 3, Zi(1, 10, 2021), Zi(31, 12, 2100), "Legea 226 din 16.09.2021", true},
    };
    return t;
}

const std::vector<TreaptaIncalzire> &trepteIncalzire()
{
    // Within a scale a bracket starts 0.01 above the end of the one before, so 155 falls in the
    // first and 155.01 in the second. The last amount is 0 in scales 1 and 2; in scale 3 it
    // repeats the bracket's end, except in the last bracket, which ends at 1386 but at 2053 in
    // that column.
    static const std::vector<TreaptaIncalzire> t = {
        {1, 1, 0_lei, 155_lei, 54_lei, 0_lei, 0_lei, 0_lei},
        {1, 2, 155.01_lei, 210_lei, 48_lei, 0_lei, 0_lei, 0_lei},
        {1, 3, 210.01_lei, 260_lei, 44_lei, 0_lei, 0_lei, 0_lei},
        {1, 4, 260.01_lei, 310_lei, 39_lei, 0_lei, 0_lei, 0_lei},
        {1, 5, 310.01_lei, 355_lei, 34_lei, 0_lei, 0_lei, 0_lei},
        {1, 6, 355.01_lei, 425_lei, 30_lei, 0_lei, 0_lei, 0_lei},
        {1, 7, 425.01_lei, 480_lei, 26_lei, 0_lei, 0_lei, 0_lei},
        {1, 8, 480.01_lei, 540_lei, 20_lei, 0_lei, 0_lei, 0_lei},
        {1, 9, 540.01_lei, 615_lei, 16_lei, 0_lei, 0_lei, 0_lei},

        {2, 10, 0_lei, 155_lei, 54_lei, 262_lei, 0_lei, 0_lei},
        {2, 11, 155.01_lei, 210_lei, 48_lei, 190_lei, 0_lei, 0_lei},
        {2, 12, 210.01_lei, 260_lei, 44_lei, 150_lei, 0_lei, 0_lei},
        {2, 13, 260.01_lei, 310_lei, 39_lei, 120_lei, 0_lei, 0_lei},
        {2, 14, 310.01_lei, 355_lei, 34_lei, 90_lei, 0_lei, 0_lei},
        {2, 15, 355.01_lei, 425_lei, 30_lei, 70_lei, 0_lei, 0_lei},
        {2, 16, 425.01_lei, 480_lei, 26_lei, 45_lei, 0_lei, 0_lei},
        {2, 17, 480.01_lei, 540_lei, 20_lei, 35_lei, 0_lei, 0_lei},
        {2, 18, 540.01_lei, 750_lei, 20_lei, 20_lei, 0_lei, 0_lei},

        {3, 19, 0_lei, 200_lei, 320_lei, 250_lei, 500_lei, 200_lei},
        {3, 20, 200.01_lei, 320_lei, 288_lei, 225_lei, 450_lei, 320_lei},
        {3, 21, 320.01_lei, 440_lei, 256_lei, 200_lei, 400_lei, 440_lei},
        {3, 22, 440.01_lei, 560_lei, 224_lei, 175_lei, 350_lei, 560_lei},
        {3, 23, 560.01_lei, 680_lei, 192_lei, 150_lei, 300_lei, 680_lei},
        {3, 24, 680.01_lei, 920_lei, 160_lei, 125_lei, 250_lei, 920_lei},
        {3, 25, 920.01_lei, 1040_lei, 128_lei, 100_lei, 200_lei, 1040_lei},
        {3, 26, 1040.01_lei, 1160_lei, 96_lei, 75_lei, 150_lei, 1160_lei},
        {3, 27, 1160.01_lei, 1280_lei, 64_lei, 50_lei, 100_lei, 1280_lei},
        {3, 28, 1280.01_lei, 1386_lei, 32_lei, 25_lei, 50_lei, 2053_lei},
    };
    return t;
}

void scrieIncalzire(int cod, db::Query &Q)
{
    for (const ScalaIncalzire &s : scaleIncalzire()) {
        if (s.cod != cod)
            continue;
        // the brackets' key to their scale cascades, so emptying the scales empties the brackets
        pregateste(Q, Incalzire, s.inainte);
        Coloane c{{QStringLiteral("DATA_START"), s.start}, {QStringLiteral("DATA_STOP"), s.stop}};
        // The column is left out of the insert rather than sent as NULL, because a default applies
        // only to a column that is not named.
        if (s.legea)
            c.push_back({QStringLiteral("LEGEA"), QString::fromLatin1(s.legea)});
        // The scale must be stored before its brackets, which refer to it by key.
        scrieLinie(Q, Incalzire, Fel::Insereaza, Cheie::Fixa, s.scala, c, s.automat);
        for (const TreaptaIncalzire &t : trepteIncalzire()) {
            if (t.scala != s.scala)
                continue;
            // The brackets take the automatic mark of their scale, so a scale and its lines are
            // always marked alike.
            Insereaza(Q, QStringLiteral("CFG_AJUTOR_INCALZIRE_LINII"),
                      {{QStringLiteral("ID_LINIE_CFG_AJUTOR_INCALZIRE"), t.linie},
                       {QStringLiteral("ID_CFG_AJUTOR_INCALZIRE"), t.scala},
                       {QStringLiteral("VALOARE_START"), t.start},
                       {QStringLiteral("VALOARE_STOP"), t.stop},
                       {QStringLiteral("AJUTOR_ACORDAT"), t.lemne},
                       {QStringLiteral("AJUTOR_GAZE"), t.gaze},
                       {QStringLiteral("ELECTRIC"), t.electric},
                       {QStringLiteral("VALOARE_STOP_FAM_MONO"), t.stopMonoparentala}},
                      s.automat);
        }
    }
}

// ---- kindergarten supplement ------------------------------------------------------------------------

void scrieSuplimentGradinita(int cod, db::Query &Q)
{
    // Has its own statement because the key comes from gen_id inside the SQL, while the shared
    // insert binds every value as a parameter.
    if (cod != 77)
        return;
    // FC_HASH left NULL: the table's change-tracking trigger gives the row its counter
    Q.SetSQL(QStringLiteral("insert into FORMULE_ISR_SE (ID_FORMULE_ISR_SE, DATA_START, DATA_STOP, VALOARE, "
                            "LIMITA_VENIT, FC_HASH) values (gen_id(G_ID_FORMULE_ISR_SE, 1), :DATA_START, :DATA_STOP, "
                            ":VALOARE, :LIMITA_VENIT, :FC_HASH)"));
    Leaga(Q, QStringLiteral("DATA_START"), Data0());
    Leaga(Q, QStringLiteral("DATA_STOP"), Zi(31, 12, 2100));
    Leaga(Q, QStringLiteral("VALOARE"), 0.1_lei);
    Leaga(Q, QStringLiteral("LIMITA_VENIT"), 2_lei);
    // Clearing the parameter sends NULL for the column, which is still named in the statement.
    Q.ParamByName(QStringLiteral("FC_HASH")).Clear();
    Q.ExecSQL();
}

} // namespace

// A code may touch several tables: 119, 126 and 127 each write the ISR, minimum-income and
// allowance lines. Kinds without rows for the code send no statement, so an unknown code changes
// nothing. An error in one kind leaves the later ones unwritten.
void ScrieValorileCodului(int cod, db::Query &Q)
{
    scrieConfigurare(cod, Q);
    scrieSalarMinim(cod, Q);
    scrieIsr(cod, Q);
    scrieVenitMinim(cod, Q);
    scrieAlocatie(cod, Q);
    scrieIncalzire(cod, Q);
    scrieSuplimentGradinita(cod, Q);
}

void CodPrimaLinieSalarMinimDeLaData0(db::Query &Q)
{
    Modifica(Q, QString::fromLatin1(SalarMinim.nume), {{QStringLiteral("DATA_START"), Data0()}},
             {{QString::fromLatin1(SalarMinim.cheie), 1}}, false);
}

void CodOreLunareSalarMinim(db::Query &Q)
{
    const QString t = QString::fromLatin1(SalarMinim.nume), k = QString::fromLatin1(SalarMinim.cheie);
    // The general value has to come first: it reaches all lines and would overwrite the two
    // exceptions below if it ran after them.
    Modifica(Q, t, {{QStringLiteral("NR_ORE_LUNAR"), 170_lei}}, {}, false);
    for (int linie : {5, 6})
        Modifica(Q, t, {{QStringLiteral("NR_ORE_LUNAR"), 168.667_lei}}, {{k, linie}}, false);
}

void RefaNivelurileVenitMinim(db::Query &Q)
{
    StergeTot(Q, QString::fromLatin1(VenitMinim.nume));
    // No code is -1, so the first row always starts a call. One call already writes all rows of
    // its code, so neighbouring rows with the same code are skipped: the three rows of code 18
    // lead to a single call.
    int anterior = -1;
    for (const LinieVenitMinim &l : liniiVenitMinim())
        if (l.cod != anterior)
            scrieVenitMinim(anterior = l.cod, Q, true);
}

void CodPerioadaUnicaVenitMinim(db::Query &Q)
{
    Modifica(Q, QString::fromLatin1(VenitMinim.nume),
             {{QStringLiteral("DATA_START"), Data0()}, {QStringLiteral("DATA_STOP"), Zi(1, 1, 2100)},
              {QStringLiteral("ID_LINIE"), 1}},
             {}, false);
}

} // namespace schema::valori
