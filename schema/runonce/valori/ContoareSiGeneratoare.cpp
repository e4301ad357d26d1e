/*
 * Sets the FC_HASH counters, moves the generators and fills the single-row tables that the
 * numbered codes call for. What a code does to counters and generators is held as data: contoare()
 * and generatoare() have rows keyed by code, and ScrieContoareleCodului and
 * AliniazaGeneratoareleCodului run the rows whose code matches, so an unknown code does nothing.
 * The table lists are built once, on first use. ColoaneHashCod062 extends the list of code 063,
 * because the HASH table has columns named after tables.
 */
#include "ContoareSiGeneratoare.h"

#include "UnelteCoduri.h"

#include <optional>
#include <vector>

namespace schema::valori {

namespace {

// Appends each number to the prefix in the order given, so "PERSOANE_H" with 1 and 10 gives
// PERSOANE_H1 and PERSOANE_H10.
QStringList numerotate(const QString &prefix, const std::vector<int> &numere)
{
    QStringList r;
    for (int n : numere)
        r << prefix + QString::number(n);
    return r;
}

// Both ends are included; a start above the end gives an empty list.
std::vector<int> deLa(int a, int b)
{
    std::vector<int> r;
    for (int i = a; i <= b; ++i)
        r.push_back(i);
    return r;
}

// H1, H10 to H17, H2 to H9: the order in which code 063 names them
std::vector<int> ordineText() { return {1, 10, 11, 12, 13, 14, 15, 16, 17, 2, 3, 4, 5, 6, 7, 8, 9}; }

const QStringList &tabeleCod058()
{
    static const QStringList t = {"JUDETE", "LOCALITATI", "STRAZI", "CODURI_POSTALE"};
    return t;
}

const QStringList &tabeleCod059()
{
    static const QStringList t = {"L416_VMG_MARTOR", "L416_VMG_FISE", "L416_AJUTOR_URGENTA_MARTOR",
                                  "L416_AJUTOR_URGENTA_FISE", "L416_AJ_INMORMANTARE_MARTOR",
                                  "L416_AJ_INMORMANTARE_FISE", "AJUTOR_INCALZIRE_MARTOR", "AJUTOR_INCALZIRE_FISE",
                                  "ALOCATIE_COMPL_MARTOR", "ALOCATIE_COMPL_FISE", "ALOCATIE_MONOPARENT_MARTOR",
                                  "ALOCATIE_MONOPARENT_FISE"};
    return t;
}

const QStringList &tabeleCod066()
{
    static const QStringList t = {"PERSOANE_IN_INTRETINERE", "ISTORIC_ADEVERINTE_VENIT"};
    return t;
}

enum class Scriere { DoarNuluri, Toate };

// One counter job: which tables a code writes, whether it replaces existing values, and the value.
// The tables are given as a function, not a list, so a list is built when its job runs.
struct Contoare
{
    int cod;
    const QStringList &(*tabele)();
    Scriere scriere;
    int valoare;
    bool sariTabeleLipsa;   // tables the schema has since removed
};

// Code 63 is the one that overwrites every row, and code 66 the one that writes 1 instead of 0.
// The two codes with the long lists may skip tables; for the others a missing table makes the
// update fail.
const std::vector<Contoare> &contoare()
{
    static const std::vector<Contoare> t = {
        {58, tabeleCod058, Scriere::DoarNuluri, 0, false},
        {59, tabeleCod059, Scriere::DoarNuluri, 0, false},
        {60, TabeleCod060, Scriere::DoarNuluri, 0, true},
        {63, TabeleCod063, Scriere::Toate, 0, true},
        {66, tabeleCod066, Scriere::DoarNuluri, 1, false},
    };
    return t;
}

// One generator job. The three flags choose the target value, the treatment of an empty table and
// whether a generator may be moved back.
struct AliniereGenerator
{
    int cod;
    const char *tabela;
    const char *cheie;
    const char *generator;
    bool plusUnu;          // past the largest key, or at it
    bool goalaEsteEroare;  // an empty table fails, as a NULL read as a number
    bool doarDacaInUrma;   // only a generator behind the largest key is moved
};

// A code may have several rows, as 64 does, and they run in this order. Code 72 moves its
// generator just forward and to the largest key itself; code 73 is the one that refuses an empty
// table.
const std::vector<AliniereGenerator> &generatoare()
{
    static const std::vector<AliniereGenerator> t = {
        {64, "ANCHETE_SOCIALE_DOSAR", "ID_ANCHETA_SOCIALA", "G_ID_ANCHETA_SOCIALA", true, false, false},
        {64, "CERERI_DOSAR", "ID_CERERE", "G_ID_CERERE", true, false, false},
        {64, "LISTA_FISE_CALCUL_DOSAR", "ID_FISA_CALCUL", "G_ID_FISA_CALCUL", true, false, false},
        {72, "UTILIZATORI", "ID_UTILIZATOR", "G_ID_UTILIZATOR", false, false, true},
        {73, "SEMNATURI_PE_RAPOARTE", "ID_RAPORT", "G_ID_RAPORT", true, true, false},
        {76, "DISPOZITIA_PRIMARULUI", "ID_DISPOZITIE", "G_ID_DISPOZITIE", true, false, false},
        {83, "LISTA_FUNCTIONARI", "ID_FUNCIONAR", "G_ID_FUNCIONAR", true, false, false},
    };
    return t;
}

} // namespace

// The list is filled by a lambda that runs once, as the initialiser of the static, and later calls
// return the same object.
const QStringList &TabeleCod060()
{
    static const QStringList t = [] {
        QStringList r = {"PERSOANE_IN_INTRETINERE", "COMPONENTA_PERSOANE", "COPIII_SOLICITANTULUI",
                         "ADEVERINTE_FINANTE", "ADEVERINTE_FORTELE_DE_MUNCA", "STRAZI", "PERSOANE_B", "PERSOANE_C",
                         "PERSOANE_D", "PERSOANE_F", "PERSOANE_G", "PERSOANE_H"};
        r << numerotate(QStringLiteral("PERSOANE_H"), deLa(1, 17));
        r << QStringList{"PERSOANELE_CARE_MUNCESC", "PERSOANE", "ORAR_ZILNIC_POZITII", "ORAR_ZILNIC", "LOCALITATI",
                         "LISTA_FUNCTIONARI", "LISTA_FISE_CALCUL_DOSAR", "LISTA_DELEGATI", "L416_VMG_MARTOR",
                         "L416_VMG_FISE", "L416_AJ_INMORMANTARE_MARTOR", "L416_AJ_INMORMANTARE_FISE",
                         "L416_AJUTOR_URGENTA_MARTOR", "L416_AJUTOR_URGENTA_FISE", "JUDETE", "INDEMN_PERS_HAND_MARTOR",
                         "FORMULE_SALAR_MINIM", "FORMULE_ISR_VALORI_ASF", "FORMULE_ISR", "DISPOZITIA_PRIMARULUI",
                         "DEBITE", "CODURI_POSTALE", "CFG_SAL_MIN", "CFG_AJUTOR_INCALZIRE_LINII",
                         "CFG_AJUTOR_INCALZIRE", "CERERI_DOSAR", "BK_PERSOANE_IN_INTRETINERE", "BK_PERSOANE_D",
                         "BK_PERSOANE_F", "BK_PERSOANE_G", "BK_PERSOANE_H"};
        r << numerotate(QStringLiteral("BK_PERSOANE_H"), deLa(1, 17));
        r << QStringList{"BK_PERSOANELE_CARE_MUNCESC", "BK_PERSOANE", "BK_COPIII_SOLICITANTULUI",
                         "BK_ADEVERINTE_FORTELE_DE_MUNCA", "BK_ADEVERINTE_FINANTE", "ANCHETE_SOCIALE_DOSAR",
                         "ANCHETE_SOCIALE", "ALOCATIE_MONOPARENT_MARTOR", "ALOCATIE_MONOPARENT_FISE",
                         "ALOCATIE_COMPL_MARTOR", "ALOCATIE_COMPL_FISE", "AJUTOR_INCALZIRE_MARTOR",
                         "AJUTOR_INCALZIRE_FISE", "ACTIVITATI_PRESTATE"};
        return r;
    }();
    return t;
}

// ColoaneHashCod062 starts from this list, so a name added here also becomes a candidate column
// for the HASH row.
const QStringList &TabeleCod063()
{
    static const QStringList t = [] {
        QStringList r = {"ACTIVITATI_PRESTATE", "ADEVERINTE_FINANTE", "ADEVERINTE_FORTELE_DE_MUNCA",
                         "AJUTOR_INCALZIRE_FISE", "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_COMPL_FISE",
                         "ALOCATIE_COMPL_MARTOR", "ALOCATIE_MONOPARENT_FISE", "ALOCATIE_MONOPARENT_MARTOR",
                         "ANCHETE_SOCIALE", "ANCHETE_SOCIALE_DOSAR", "BK_ADEVERINTE_FINANTE",
                         "BK_ADEVERINTE_FORTELE_DE_MUNCA", "BK_COPIII_SOLICITANTULUI", "BK_PERSOANE", "BK_PERSOANE_D",
                         "BK_PERSOANE_F", "BK_PERSOANE_G", "BK_PERSOANE_H"};
        r << numerotate(QStringLiteral("BK_PERSOANE_H"), ordineText());
        r << QStringList{"BK_PERSOANE_IN_INTRETINERE", "BK_PERSOANELE_CARE_MUNCESC", "CERERI_DOSAR",
                         "CFG_AJUTOR_INCALZIRE", "CFG_AJUTOR_INCALZIRE_LINII", "CFG_SAL_MIN", "CODURI_POSTALE",
                         "COMPONENTA_PERSOANE", "CONFIGURARE", "COPIII_SOLICITANTULUI", "DEBITE",
                         "DISPOZITIA_PRIMARULUI", "FORMULE_ISR", "FORMULE_ISR_VALORI_ASF", "FORMULE_SALAR_MINIM",
                         "INDEMN_PERS_HAND_MARTOR", "JUDETE", "L416_AJ_INMORMANTARE_FISE",
                         "L416_AJ_INMORMANTARE_MARTOR", "L416_AJUTOR_URGENTA_FISE", "L416_AJUTOR_URGENTA_MARTOR",
                         "L416_VMG_FISE", "L416_VMG_MARTOR", "LISTA_DELEGATI", "LISTA_FISE_CALCUL_DOSAR",
                         "LISTA_FUNCTIONARI", "LOCALITATI", "ORAR_ZILNIC", "ORAR_ZILNIC_POZITII", "PERSOANE",
                         "PERSOANE_D", "PERSOANE_F", "PERSOANE_G", "PERSOANE_H"};
        r << numerotate(QStringLiteral("PERSOANE_H"), ordineText());
        r << QStringList{"PERSOANE_IN_INTRETINERE", "PERSOANELE_CARE_MUNCESC", "STRAZI", "PERSOANE_B", "PERSOANE_C"};
        return r;
    }();
    return t;
}

const QStringList &ColoaneHashCod062()
{
    static const QStringList t = [] {
        // This is a copy, so the names appended next do not reach the shared list of code 063.
        QStringList r = TabeleCod063();
        r << QStringList{"CFG_HCL", "DISPOZITIA_PRIMARULUI_ISTORIC", "DREPTURI_ACCES", "ISTORIC_ADEVERINTE_VENIT",
                         "ISTORIC_ORE_MUNCITE", "PLATI", "ROLL_META_TRIGGER", "RULARE_INITIALIZARI",
                         "SECTIUNI_ACCESE", "SEMNATURI_PE_RAPOARTE", "UTILIZATORI"};
        return r;
    }();
    return t;
}

// Writes the counter value into FC_HASH for each table of the given code. With DoarNuluri a second
// run changes nothing more, while Toate resets counters that have moved on since.
void ScrieContoareleCodului(int cod, db::Query &Q)
{
    for (const Contoare &c : contoare()) {
        if (c.cod != cod)
            continue;
        for (const QString &tabela : c.tabele()) {
            // The flag is tested first, so the schema is queried just for lists that may name
            // removed tables.
            if (c.sariTabeleLipsa && !TabelaExista(Q, tabela))
                continue;
            QString sql = QStringLiteral("update %1 set FC_HASH = :FC_HASH").arg(tabela);
            if (c.scriere == Scriere::DoarNuluri)
                sql += QStringLiteral(" where FC_HASH is null");
            Q.SetSQL(sql);
            Q.ParamByName(QStringLiteral("FC_HASH")).SetAsInteger(c.valoare);
            Q.ExecSQL();
        }
    }
}

// Sets each generator of the code from the largest key in its table. A largest key of 41 gives 42
// with plusUnu and 41 without.
void AliniazaGeneratoareleCodului(int cod, db::Query &Q)
{
    for (const AliniereGenerator &g : generatoare()) {
        if (g.cod != cod)
            continue;
        const QString tabela = QString::fromLatin1(g.tabela), cheie = QString::fromLatin1(g.cheie);
        const QString generator = QString::fromLatin1(g.generator);
        // Stays 0 when CheieMaxima finds no key, so an empty table puts its generator at 0 instead
        // of failing.
        int64_t n = 0;
        if (g.goalaEsteEroare) {
            n = CheieUrmatoare(Q, tabela, cheie);
        } else {
            const std::optional<int64_t> m = CheieMaxima(Q, tabela, cheie);
            if (m)
                n = *m + (g.plusUnu ? 1 : 0);
        }
        // With largest key 12, a generator at 15 is left alone and one at 9 is set to 12. Lowering
        // it would let ids be handed out again that were already used.
        if (g.doarDacaInUrma && Generator(Q, generator, 0) >= n)
            continue;
        SeteazaGenerator(Q, generator, n);
    }
}

// Creates the row of HASH with all its counters at 0, but just when the table is empty, so
// existing counters survive a repeated call.
void CodRandulHash(db::Query &Q)
{
    Q.SetSQL(QStringLiteral("select count(*) as \"CNT\" from hash"));
    Q.Open();
    const int64_t randuri = Q.FieldByName(QStringLiteral("CNT")).AsInt64();
    Q.Close();
    if (randuri != 0)
        return;
    // Only the counters the schema still has: an older list names a column since removed.
    const QStringList existente = ColoaneTabela(Q, QStringLiteral("HASH"));
    Coloane c;
    // The comparison is case-sensitive, so names from ColoaneTabela must have the same upper-case
    // spelling as the list.
    for (const QString &col : ColoaneHashCod062())
        if (existente.contains(col))
            c.push_back({col, 0});
    Insereaza(Q, QStringLiteral("HASH"), c, false);
    // Both names are in the list above as well, but here they are not filtered through existente,
    // so this step needs both columns in HASH.
    Modifica(Q, QStringLiteral("HASH"), {{QStringLiteral("PERSOANE_B"), 0}, {QStringLiteral("PERSOANE_C"), 0}}, {},
             false);
}

// Names its column directly, with no check against the schema, so the column must have been added
// before this runs.
void CodContorSuplimentPrescolar(db::Query &Q)
{
    Modifica(Q, QStringLiteral("HASH"), {{QStringLiteral("SUPLIMENTPRESCOLAR_MARTOR"), 0}}, {}, false);
}

// Inserts the settings row with its five options at "N" and the counter at 0. Unlike CodRandulHash
// it does not look for an existing row, so it relies on being run once.
void CodRandulDocumentelorDeInchidere(db::Query &Q)
{
    Insereaza(Q, QStringLiteral("CFG_DOCUMENTE_INCHIDERE"),
              {{QStringLiteral("VMG_DREPTURI_NOI"), QStringLiteral("N")},
               {QStringLiteral("VMG_PERSOANE_APTE"), QStringLiteral("N")},
               {QStringLiteral("VMG_BORDEROU_DISPOZITII"), QStringLiteral("N")},
               {QStringLiteral("ASF_DREPTURI_NOI"), QStringLiteral("N")},
               {QStringLiteral("ASF_BORDEROU_DISPOZITII"), QStringLiteral("N")},
               {QStringLiteral("FC_HASH"), 0}},
              false);
}

} // namespace schema::valori
