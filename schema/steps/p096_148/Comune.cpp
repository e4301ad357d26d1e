/*
 * Supplies the steps of this namespace with DDL helpers and with the column lists of wide backup
 * tables. The first three helpers run one statement each through the context, while the others
 * only return text or lists and touch no database. The application and inquiry lists both start
 * from bkCerere, so an edit there reaches both tables. List order is kept from the arrays to the
 * returned definitions, so reordering an array reorders the columns of a table created from it.
 */
#include "Pasi.h"

#include "schema/UnealtaSchema.h"

namespace schema::p096 {

// The SQL comes from unealta, so the way a constraint is set is decided in one place. NULLs
// already in the column should be filled first, since a required column cannot hold them.
void SeteazaNotNull(ContextPas &c, const QString &tabela, const QString &coloana)
{
    c.Sql(unealta::SqlSeteazaNotNull(tabela, coloana));
}

// Goes through unealta in the same way, and is needed before a step may write NULL into a required
// column.
void StergeNotNull(ContextPas &c, const QString &tabela, const QString &coloana)
{
    c.Sql(unealta::SqlStergeNotNull(tabela, coloana));
}

// Sends a single statement, so it suits changes the server can make in place. INTEGER to TIME is
// not one of them, which is why step 95 rebuilds its columns.
void SchimbaTip(ContextPas &c, const QString &tabela, const QString &coloana, const QString &tip)
{
    c.Sql(unealta::SqlSchimbaTip(tabela, coloana, tip));
}

// Builds one ALTER TABLE for the whole list, so the columns arrive together or not at all. For
// table T with "A INTEGER" and "B DATE" it gives ALTER TABLE T, then ADD A INTEGER, then ADD B
// DATE, separated by a comma. The list must hold at least one definition, as the bare header is
// not a valid statement.
QString AdaugaColoane(const QString &tabela, const QStringList &definitii)
{
    QStringList parti;
    for (const QString &d : definitii)
        parti << QStringLiteral("  ADD ") + d;
    // Only the header passes through arg(); the definitions are joined on afterwards, so a percent
    // sign in one of them is left alone.
    return QStringLiteral("ALTER TABLE %1\n").arg(tabela) + parti.join(QStringLiteral(",\n"));
}

// Produces the stems H1_1 to H1_3, then H2_1 to H2_21, and so on up to H17_4, 80 in all. bkCerere
// turns each stem into four columns, so one more item here means four more columns in both backup
// tables.
QStringList ItemiVenit()
{
    // Entry s - 1 is the number of items in section s. The loop bound of 17 is written separately
    // and must match the length of this array.
    static const int numar[] = {3, 21, 1, 5, 10, 4, 4, 9, 4, 2, 1, 5, 1, 3, 2, 1, 4};
    QStringList out;
    for (int s = 1; s <= 17; ++s)
        for (int k = 1; k <= numar[s - 1]; ++k)
            out << QStringLiteral("H%1_%2").arg(s).arg(k);
    return out;
}

namespace {

// Holds bare pointers, which is enough because the tables below are made of string literals.
struct Col
{
    const char *nume;
    const char *tip;
};

// The header and non-income sections of a filed application, row by row.
const Col kRun1[] = {
    {"ID_BK_CERERE", "INTEGER"}, {"ID_CERERE", "INTEGER"}, {"DATA", "DATE"},
    {"TIP_DOSAR", "VARCHAR(64)"}, {"NR_COPII", "INTEGER"}, {"NR_TOTAL_PERSOANE_ADULTE", "INTEGER"},
    {"STARE_CIVILA", "INTEGER"}, {"FUNCTIE1", "VARCHAR(128)"}, {"FUNCTIONAR1", "VARCHAR(128)"},
    {"FUNCTIE2", "VARCHAR(128)"}, {"FUNCTIONAR2", "VARCHAR(128)"}, {"FUNCTIE3", "VARCHAR(128)"},
    {"FUNCTIONAR3", "VARCHAR(128)"}, {"DENUMIRE_UNITATE", "VARCHAR(128)"}, {"NR_CERERE", "VARCHAR(24)"},
    {"DATA_CERERE", "DATE"}, {"TITULAR_CNP", "VARCHAR(13)"}, {"TITULAR_NUME", "VARCHAR(64)"},
    {"TITULAR_PRENUME", "VARCHAR(64)"}, {"ADRESA_AFARA", "CHAR(1)"}, {"TARA_UE", "INTEGER"},
    {"ALTA_TARA", "VARCHAR(64)"}, {"ALTA_LOCALITATE", "VARCHAR(64)"}, {"TIP_BULETIN", "VARCHAR(4)"},
    {"GRAD_DIZABILITATE", "CHAR(1)"}, {"SERIE_BULETIN", "VARCHAR(10)"}, {"BULETIN_ELIBERAT_LA_DATA", "DATE"},
    {"BULETIN_ELIBERAT_DE", "VARCHAR(128)"}, {"STARE_CIVILA_ALTA", "VARCHAR(128)"}, {"SITUATIA_SCOLARA", "INTEGER"},
    {"A_CETATENIE_ROMANA", "CHAR(1)"}, {"A_CETATENIE_UE", "CHAR(1)"}, {"A_CETATENIE_TARA", "VARCHAR(128)"},
    {"BENEFICIAZA_DE_ALTA_ASISTENTA", "INTEGER"}, {"B_AJUTOR_SOCIAL", "CHAR(1)"}, {"B_ASF", "CHAR(1)"},
    {"B_AJUTOR_INCALZIRE", "CHAR(1)"}, {"C_SITUATIA_PROFESIONALA", "INTEGER"}, {"C_SITUATIA_PROFESIONALA_ALTE", "VARCHAR(128)"},
    {"C_LUCREAZA_IN_AFARA_TARII", "INTEGER"}, {"C_LUCREAZA_IN_AFARA_TARA", "VARCHAR(64)"}, {"TITULAR_STRADA", "VARCHAR(128)"},
    {"TITULAR_NR", "VARCHAR(10)"}, {"TITULAR_BL", "VARCHAR(10)"}, {"TITULAR_SC", "VARCHAR(10)"},
    {"TITULAR_AP", "VARCHAR(10)"}, {"TITULAR_LOCALITATE", "VARCHAR(128)"}, {"TITULAR_TELEFON", "VARCHAR(32)"},
    {"TITULAR_JUDET", "VARCHAR(128)"}, {"TITULAR_MOBIL", "VARCHAR(32)"}, {"TITULAR_FAX", "VARCHAR(32)"},
    {"TITULAR_MAIL", "VARCHAR(32)"}, {"IN_CALITATE_DE_REPREZENTANT_AL", "INTEGER"}, {"DECLARATIA_PERSOANEI", "VARCHAR(5000)"},
    {"D1_GRAD_DIZABILITATE", "CHAR(1)"}, {"D_TITULARUL_ESTE_SINGUR", "CHAR(1)"}, {"D1_NUME", "VARCHAR(64)"},
    {"D1_PRENUME", "VARCHAR(64)"}, {"D1_CNP", "VARCHAR(13)"}, {"D3_RESEDINTA_AFARA", "INTEGER"},
    {"D3_STATUT_AFARA__ALTA_TARA", "INTEGER"}, {"D3_TARA", "VARCHAR(64)"}, {"D1_TIP_ACT_IDENTITATE", "VARCHAR(4)"},
    {"D1_ACT_IDENTITIATE_SERIA", "VARCHAR(2)"}, {"D1_ACT_IDENTITATE_NR", "VARCHAR(6)"}, {"D1_ACT_IDENTITATE_ELIBERAT_DE", "VARCHAR(24)"},
    {"D2_STRADA", "VARCHAR(128)"}, {"D2_NR", "VARCHAR(10)"}, {"D2_BLOC", "VARCHAR(10)"},
    {"D2_SCARA", "VARCHAR(10)"}, {"D2_APARTAMENT", "VARCHAR(10)"}, {"D2_LOCALITATE", "VARCHAR(128)"},
    {"D2_JUDET", "VARCHAR(64)"}, {"D2_TELEFON", "VARCHAR(32)"}, {"D3_ALTA_LOCALITATE", "VARCHAR(64)"},
    {"D4_SITUATIA_SCOLARA", "INTEGER"}, {"D6_SITUATIA_PROFESIONALA", "INTEGER"}, {"D6_DETALII", "VARCHAR(128)"},
    {"NR_ALTE_PERSOANE", "INTEGER"}, {"F_SL_CASA_CU_CURTE", "INTEGER"}, {"F_SL_CASA_CU_CURTE_CAMERE", "INTEGER"},
    {"F_SL_CASA_CU_CURTE_SUPRAFATA", "NUMERIC(15,2)"}, {"F_SL_CASA_FARA_CURTE", "INTEGER"}, {"F_SL_CASA_FARA_CURTE_CAMERE", "INTEGER"},
    {"F_SL_CASA_FARA_CURTE_SUPRAFATA", "NUMERIC(15,2)"}, {"F_SL_CASA_AP", "INTEGER"}, {"F_SL_CASA_AP_CAMERE", "INTEGER"},
    {"F_SL_CASA_AP_SUPRAFATA", "NUMERIC(15,2)"}, {"F_SL_LOC_SOC", "INTEGER"}, {"F_SL_LOC_SOC_CAMERE", "INTEGER"},
    {"F_SL_LOC_SOC_SUPRAFATA", "NUMERIC(15,2)"}, {"F_SL_LOC_SERV", "INTEGER"}, {"F_SL_LOC_SERV_CAMERE", "INTEGER"},
    {"F_SL_LOC_SERV_SUPRAFATA", "NUMERIC(15,2)"}, {"F_SL_LOC_NECES", "INTEGER"}, {"F_SL_LOC_NECES_CAMERE", "INTEGER"},
    {"F_SL_LOC_NECES_SUPRAFATA", "NUMERIC(15,2)"}, {"F_SL_INSTITUTIONALIZAT", "INTEGER"}, {"F_REGIM_JURIDIC", "INTEGER"},
    {"F_REGIM_JURIDIC_ALTELE", "VARCHAR(256)"}, {"F_MOD_DOBANDIRE", "INTEGER"}, {"F_MOD_DOBANDIRE_ALTELE", "VARCHAR(256)"},
    {"F_REG_TERMIC", "INTEGER"}, {"F_INCALZIRE_FURNIZOR", "VARCHAR(256)"}, {"F_INCALIZRE_COD_TITULAR", "VARCHAR(256)"},
    {"F_TIP_LOCUINTA", "INTEGER"}, {"F_GOSPODARESTE", "INTEGER"}, {"F_ASIGURARE", "INTEGER"},
    {"F_ASIGURARE_SOCIETATE", "VARCHAR(256)"}, {"F_ASIGURARE_NR_POLITA", "VARCHAR(256)"}, {"F_ASIGURARE_D_START", "DATE"},
    {"F_ASIGURARE_D_STOP", "DATE"},
};

// The order is not numeric: G9 stands between G62 and G71. Sorting the list would move columns.
const char *const kGoods[] = {"G1", "G21", "G22", "G31", "G32", "G33", "G34", "G35", "G36", "G37", "G38", "G39",
                              "G41", "G42", "G51", "G52", "G61", "G62", "G9", "G71", "G72", "G81", "G82", "G83",
                              "G84", "G85", "G86", "G87", "G88"};

// def("H0", "INTEGER") gives "H0 INTEGER NOT NULL". No default is written, so an insert has to
// supply a value for every column defined this way.
QString def(const QString &nume, const QString &tip)
{
    return nume + u' ' + tip + QStringLiteral(" NOT NULL");
}

// Owns its strings, unlike Col, because names such as G2_17 or H3_1_NR are put together at run
// time.
struct ColBk
{
    QString nume;
    QString tip;
};

// Returns name and type pairs instead of finished SQL, so that ColoaneBkAncheta can still rename,
// drop and move columns by name. The list is built afresh on each call, and the caller may change
// its copy freely.
QList<ColBk> bkCerere()
{
    QList<ColBk> out;
    for (const Col &c : kRun1)
        out.append({QString::fromLatin1(c.nume), QString::fromLatin1(c.tip)});
    for (int i = 1; i <= 75; ++i)
        out.append({QStringLiteral("G2_%1").arg(i), QStringLiteral("NUMERIC(15,2)")});
    // H0 has to be added by hand, because ItemiVenit starts at section 1.
    out.append({QStringLiteral("H0"), QStringLiteral("INTEGER")});
    for (const char *n : {"V_LUNARTOTALFAIMPENTRUVMG_2016", "V_LUNARPERMEMBRUFAMVMG_2016", "VENITLUNARTOTALALFAMILIEI",
                          "VENITLUNARPERMEMBRUDEFAMILIE"})
        out.append({QString::fromLatin1(n), QStringLiteral("NUMERIC(15,2)")});
    const QStringList itemi = ItemiVenit();
    const std::pair<const char *, const char *> blocuri[] = {
        {"_SERIA", "VARCHAR(10)"}, {"_NR", "VARCHAR(24)"}, {"_DATA", "DATE"}, {"_VALOARE", "NUMERIC(15,2)"}};
    // The suffix is the outer loop, so the 80 _SERIA columns come first, then 80 _NR, 80 _DATA and
    // 80 _VALOARE, 320 in total. Swapping the loops would keep the same names but put the four
    // columns of each item side by side.
    for (const auto &b : blocuri)
        for (const QString &it : itemi)
            out.append({it + QLatin1String(b.first), QString::fromLatin1(b.second)});
    for (const Col &c : {Col{"MOD_PLATA", "INTEGER"}, Col{"TITULAR_CONT", "VARCHAR(128)"}, Col{"NUMAR_CONT", "VARCHAR(128)"},
                         Col{"BANCA", "VARCHAR(128)"}, Col{"ULTIMA_ZI_IN_LITERE", "VARCHAR(64)"}})
        out.append({QString::fromLatin1(c.nume), QString::fromLatin1(c.tip)});
    for (const char *g : kGoods)
        out.append({QString::fromLatin1(g), QStringLiteral("INTEGER")});
    // These last three sit apart from their relatives: SERIE_BULETIN, for instance, is far up in
    // kRun1.
    out.append({QStringLiteral("NR_BULETIN"), QStringLiteral("VARCHAR(10)")});
    out.append({QStringLiteral("D5_BENEFICIAZA_DE_ALTA_AS"), QStringLiteral("INTEGER")});
    out.append({QStringLiteral("F_SL_FARA_LOCUINTA"), QStringLiteral("INTEGER")});
    return out;
}

QStringList definitii(const QList<ColBk> &cols)
{
    QStringList out;
    for (const ColBk &c : cols)
        out << def(c.nume, c.tip);
    return out;
}

} // namespace

QStringList ColoaneBkCerere()
{
    return definitii(bkCerere());
}

// Derives the inquiry table from the application list: four identifying columns are renamed, the
// declaration is left out, TITULAR_JUDET moves towards the end and six new columns are added.
QStringList ColoaneBkAncheta()
{
    QList<ColBk> out;
    // Stays empty until the loop meets TITULAR_JUDET. That name must therefore remain in kRun1, or
    // the append further down would produce a definition without name or type.
    ColBk judet;
    for (const ColBk &c : bkCerere()) {
        // Matching is by exact name, so a column renamed in kRun1 must be renamed here too or it
        // passes through unchanged. The four replacements state their own types, so a new type for
        // NR_CERERE in kRun1 does not reach NR_ANCHETA.
        if (c.nume == u"ID_BK_CERERE") out.append({QStringLiteral("ID_BK_ANCHETA"), QStringLiteral("INTEGER")});
        else if (c.nume == u"ID_CERERE") out.append({QStringLiteral("ID_ANCHETA"), QStringLiteral("INTEGER")});
        else if (c.nume == u"NR_CERERE") out.append({QStringLiteral("NR_ANCHETA"), QStringLiteral("VARCHAR(24)")});
        else if (c.nume == u"DATA_CERERE") out.append({QStringLiteral("DATA_ANCHETA"), QStringLiteral("DATE")});
        else if (c.nume == u"DECLARATIA_PERSOANEI") continue;
        else if (c.nume == u"TITULAR_JUDET") judet = c;
        else out.append(c);
    }
    for (const char *n : {"INFO_I", "INFO_J", "INFO_K", "INFO_L"})
        out.append({QString::fromLatin1(n), QStringLiteral("VARCHAR(5000)")});
    out.append(judet);
    out.append({QStringLiteral("DENUMIRE_JUDET"), QStringLiteral("VARCHAR(64)")});
    out.append({QStringLiteral("ULTIMELEL_SE_ACORDA"), QStringLiteral("INTEGER")});
    return definitii(out);
}

// The key and parent names are arguments, so tables with different keys can share one layout. They
// come first, in that order, as plain required integers; any primary or foreign key has to be
// added separately.
QStringList ColoaneBkPersoaneIntr(const QString &cheie, const QString &parinte)
{
    QStringList out{def(cheie, QStringLiteral("INTEGER")), def(parinte, QStringLiteral("INTEGER"))};
    // Some widths differ from columns of the same name in bkCerere: NR_BULETIN holds 24 characters
    // here and 10 there. BENEFICIAZA_DE_ALTA_ASIST_DIN_T is exactly 31 characters long, the limit
    // older Firebird servers put on a name.
    const Col rest[] = {
        {"NUME", "VARCHAR(64)"}, {"PRENUME", "VARCHAR(64)"}, {"CNP", "VARCHAR(13)"}, {"TIP_BULETIN", "VARCHAR(4)"},
        {"SERIE_BULETIN", "VARCHAR(10)"}, {"NR_BULETIN", "VARCHAR(24)"}, {"BULETIN_ELIBERAT_DE", "VARCHAR(128)"},
        {"BULETIN_ELIBERAT_LA_DATA", "DATE"}, {"SERIE_PASAPORT", "VARCHAR(10)"}, {"NR_PASAPORT", "VARCHAR(24)"},
        {"LOCALITATE", "VARCHAR(128)"}, {"STRADA", "VARCHAR(128)"}, {"NR", "VARCHAR(10)"}, {"COD_POSTAL", "VARCHAR(10)"},
        {"BLOC", "VARCHAR(10)"}, {"SC", "VARCHAR(10)"}, {"ETAJ", "VARCHAR(10)"}, {"AP", "VARCHAR(10)"},
        {"OFICIU_POSTAL", "VARCHAR(10)"}, {"TELEFON", "VARCHAR(24)"}, {"RESEDINTA_IN_AFARA_TARII", "INTEGER"},
        {"TIP_ALTA_TARA", "INTEGER"}, {"ALTA_TARA", "VARCHAR(128)"}, {"ALTA_LOCALITATE", "VARCHAR(128)"},
        {"SITUATIA_SCOLARA", "INTEGER"}, {"SITUATIA_PROFESIONALA_DETALII", "VARCHAR(128)"},
        {"BENEFICIAZA_DE_ALTA_ASISTENTA", "INTEGER"}, {"BENEFICIAZA_DE_ALTA_ASIST_DIN_T", "VARCHAR(128)"},
        {"SITUATIA_PROFESIONALA", "INTEGER"}, {"LUCREAZA_IN_AFARA_TARII", "INTEGER"},
        {"LUCREAZA_IN_AFARA_TARII_TARA", "VARCHAR(128)"}, {"GRAD_DIZABILITATE", "VARCHAR(1)"},
    };
    for (const Col &c : rest)
        out << def(QString::fromLatin1(c.nume), QString::fromLatin1(c.tip));
    return out;
}

// Follows the same pattern as ColoaneBkPersoaneIntr, with own key, parent key and then fixed
// columns, but with a shorter set that includes school details.
QStringList ColoaneBkCopii(const QString &cheie, const QString &parinte)
{
    QStringList out{def(cheie, QStringLiteral("INTEGER")), def(parinte, QStringLiteral("INTEGER"))};
    const Col rest[] = {
        {"NUME", "VARCHAR(64)"}, {"PRENUME", "VARCHAR(64)"}, {"VARSTA", "INTEGER"}, {"CNP", "VARCHAR(13)"},
        {"SCOALA", "VARCHAR(64)"}, {"CLASA", "VARCHAR(10)"}, {"REALIZEAZA_VENITURI_DIN_MUNCA", "INTEGER"},
        {"BENEFICIAZA_DE_ALTA_ASISTENTA", "INTEGER"}, {"TARA_ALTA_ASISTENTA", "VARCHAR(64)"},
        {"TIP_ACT_IDENTITATE", "INTEGER"}, {"SERIE_ACT_IDENTITATE", "VARCHAR(2)"}, {"NR_ACT_IDENTITATE", "VARCHAR(10)"},
        {"GRAD_RUDENIE", "INTEGER"}, {"TIP_SCOALA", "INTEGER"}, {"GRAD_DIZABILITATE", "CHAR(1)"},
        {"LOCALITATE_SCOALA", "VARCHAR(128)"},
    };
    for (const Col &c : rest)
        out << def(QString::fromLatin1(c.nume), QString::fromLatin1(c.tip));
    return out;
}

} // namespace schema::p096
