/*
 * Creates the BK_ tables of steps 59 and 60, whose rows hang from PERSOANE through ID_PERSOANA.
 * The tables are described once, as data, in tabele(); the steps pick entries by name through
 * tabela(), and creeaza() turns an entry into CREATE TABLE text for the step's context. Step 59
 * creates 18 tables without keys; step 60 creates the other nine, then adds primary keys, foreign
 * keys and generators for the 27 together. Step 60 therefore relies on step 59 having run, and a
 * table name must be spelled alike in the description, the creation lists and the key list.
 */
#include "Pasi.h"

namespace schema::p050_095 {

namespace {

// One entry describes one table. Entries are filled by position and the first four members are
// strings, so two swapped values still compile and surface only as wrong SQL. ID_PERSOANA must not
// be listed among the columns, because creeaza() adds it to each table itself.
struct TabelaInstantaneu
{
    QString Tabela;
    QString Cheie;
    QString Data;       // registration date column with its type; empty: none
    QString Generator;
    QStringList Coloane; // mirrored columns with their types
};

// Takes whole "name type" texts and puts the constraint at the end: "VARSTA INTEGER" becomes
// "VARSTA INTEGER NOT NULL". An entry that already carries NOT NULL must not pass through here, as
// it would get the constraint twice.
QStringList req(const QStringList &cols)
{
    QStringList out;
    for (const QString &c : cols)
        out << c + QStringLiteral(" NOT NULL");
    return out;
}

// Both ends are inclusive: articole(3, 17, false) covers fifteen sections, articole(4, 4, true)
// just section 4, and a start above the end gives an empty list. Columns come out by section, then
// by article from 1 to ArticoleInSectiune(s). The flag is handed on to ColoaneArticol unchanged.
QStringList articole(int dela, int panala, bool obligatorii)
{
    QStringList out;
    for (int s = dela; s <= panala; ++s)
        for (int k = 1; k <= ArticoleInSectiune(s); ++k)
            out << ColoaneArticol(s, k, obligatorii);
    return out;
}

// The whole list goes through req() at the end, so a row of BK_PERSOANE_F needs a value in each of
// these columns; none has a default to fall back on.
QStringList coloaneF()
{
    QStringList c = {"F_GOSPODARESTE INTEGER"};
    // A name here yields three columns: CASA_AP gives F_SL_CASA_AP, F_SL_CASA_AP_CAMERE and
    // F_SL_CASA_AP_SUPRAFATA, so the six names make 18.
    for (const char *tip : {"CASA_CU_CURTE", "CASA_FARA_CURTE", "CASA_AP", "LOC_SOC", "LOC_SERV", "LOC_NECES"}) {
        const QString b = QStringLiteral("F_SL_") + QLatin1String(tip);
        c << b + " INTEGER" << b + "_CAMERE INTEGER" << b + "_SUPRAFATA NUMERIC(15,2)";
    }
    c << "F_SL_INSTITUTIONALIZAT INTEGER" << "F_SL_FARA_LOCUINTA INTEGER" << "F_REG_TERMIC INTEGER"
      << "F_TIP_LOCUINTA INTEGER" << "F_REGIM_JURIDIC INTEGER" << "F_REGIM_JURIDIC_ALTELE VARCHAR(256)"
      << "F_INCALZIRE_1 CHAR(1)" << "F_INCALZIRE_2 CHAR(1)" << "F_INCALZIRE_3 CHAR(1)" << "F_INCALZIRE_4 CHAR(1)"
      << "F_MOD_DOBANDIRE INTEGER" << "F_MOD_DOBANDIRE_ALTELE VARCHAR(256)" << "F_ASIGURARE INTEGER"
      << "F_ASIGURARE_SOCIETATE VARCHAR(256)" << "F_ASIGURARE_NR_POLITA VARCHAR(256)" << "F_ASIGURARE_D_START DATE"
      << "F_ASIGURARE_D_STOP DATE" << "F_INCALZIRE_FURNIZOR VARCHAR(256)" << "F_INCALIZRE_COD_TITULAR VARCHAR(256)";
    return req(c);
}

// Builds 29 integer columns followed by 75 amounts, 104 in total, and makes them mandatory through
// req().
QStringList coloaneG()
{
    QStringList c = {"G1", "G21", "G22"};
    for (int i = 31; i <= 39; ++i)
        c << QStringLiteral("G%1").arg(i);
    c << "G41" << "G42" << "G51" << "G52" << "G61" << "G62" << "G71" << "G72";
    for (int i = 81; i <= 88; ++i)
        c << QStringLiteral("G%1").arg(i);
    c << "G9";
    // This loop must run before the G2_ names are added: it gives INTEGER to whatever is in the
    // list so far, while the G2_ entries bring their own NUMERIC type. It needs the reference,
    // since changing a copy would leave the names without a type.
    for (QString &x : c)
        x += " INTEGER";
    for (int i = 1; i <= 75; ++i)
        c << QStringLiteral("G2_%1 NUMERIC(15,2)").arg(i);
    return req(c);
}

// Built on first use and not changed afterwards, so the references tabela() hands out stay valid
// while the steps run. The order of entries does not decide the order of creation; the steps
// follow their own name lists.
const std::vector<TabelaInstantaneu> &tabele()
{
    static const std::vector<TabelaInstantaneu> t = [] {
        std::vector<TabelaInstantaneu> v;
        // Shared by the tables whose date column is DATA_INREGISTRARII of type DATE.
        // BK_ADEVERINTE_FINANTE spells out its own text because it uses TIMESTAMP, and the D, F
        // and G tables because their column is called DATA_INREGISTRARE.
        const QString dataII = QStringLiteral("DATA_INREGISTRARII DATE");
        v.push_back({"BK_ADEVERINTE_FINANTE", "ID_BK_ADEVERINTE_FINANTE", "DATA_INREGISTRARII TIMESTAMP",
                     "G_ID_BK_ADEVERINTE_FINANTE",
                     {"ID_ADEVERINTA_FINANTE INTEGER NOT NULL", "SERIE VARCHAR(24)", "NUMAR VARCHAR(24)",
                      "DATA_EMITERII DATE", "EMISA_DE VARCHAR(256)", "ID_COMPONENTA_PERSOANE INTEGER"}});
        // req() wraps just the braced list, so those five columns become NOT NULL, while
        // ID_COMPONENTA_PERSOANE, appended to the result, still accepts NULL. Moving a column
        // across that bracket changes whether it is mandatory.
        v.push_back({"BK_ADEVERINTE_FORTELE_DE_MUNCA", "ID_BK_ADEVERINTE_FM", dataII, "G_ID_BK_ADEVERINTE_FM",
                     req({"ID_ADEVERINTA_FM INTEGER", "SERIE VARCHAR(24)", "NUMAR VARCHAR(24)", "DATA_EMITERII DATE",
                          "EMISA_DE VARCHAR(256)"})
                         << "ID_COMPONENTA_PERSOANE INTEGER"});
        v.push_back({"BK_COPIII_SOLICITANTULUI", "ID_BK_COPIII_SOLICITANTULUI", dataII, "G_BK_COPIII_SOLICITANTULUI",
                     req({"ID_COPIL INTEGER", "NUME VARCHAR(64)", "PRENUME VARCHAR(64)", "VARSTA INTEGER"})
                         << "CNP VARCHAR(13)" << "TIP_ACT_IDENTITATE INTEGER" << "SERIE_ACT_IDENTITATE VARCHAR(2)"
                         << "NR_ACT_IDENTITATE VARCHAR(10)" << "TIP_SCOALA INTEGER" << "SCOALA VARCHAR(64)"
                         << "CLASA VARCHAR(10)" << "REALIZEAZA_VENITURI_DIN_MUNCA INTEGER"
                         << "BENEFICIAZA_DE_ALTA_ASISTENTA INTEGER" << "TARA_ALTA_ASISTENTA VARCHAR(64)"
                         << "GRAD_DIZABILITATE CHAR(1)" << "GRAD_RUDENIE INTEGER" << "ID_LOCALITATE_SCOALA INTEGER"
                         << "DATA_NASTERII DATE"});
        // The key here is ID_BK_PERSOANA, not "ID_" plus the table name, so key names must be read
        // from the entry and cannot be derived.
        v.push_back({"BK_PERSOANE", "ID_BK_PERSOANA", "", "G_ID_BK_PERSOANA",
                     {"NUME VARCHAR(64) NOT NULL", "PRENUME VARCHAR(64)", "CNP VARCHAR(13)", "ID_COD_POSTAL INTEGER",
                      "NR VARCHAR(10)", "BL VARCHAR(10)", "SC VARCHAR(10)", "ET VARCHAR(10)", "AP VARCHAR(10)",
                      "TIP_BULETIN VARCHAR(4)", "SERIE_BULETIN VARCHAR(10)", "BULETIN_ELIBERAT_DE VARCHAR(128)",
                      "NR_BULETIN VARCHAR(24)", "SERIE_PASAPORT VARCHAR(10)", "NR_PASAPORT VARCHAR(24)",
                      "OFICIUL_POSTAL VARCHAR(128)", "TELEFON VARCHAR(32)", "ADRESA_AFARA VARCHAR(1)",
                      "STARE_CIVILA INTEGER", "STARE_CIVILA_ALTA VARCHAR(128)", "SITUATIA_SCOLARA INTEGER",
                      "SITUATIA_SCOLARA_ACT_DOVEDITOR VARCHAR(64)", "BENEFICIAZA_DE_ALTA_ASISTENTA INTEGER",
                      "BENEFICIAZA_DE_ALTA_AS_TARA VARCHAR(64)", "SITUATIA__PROFESIONALA INTEGER",
                      "SITUATIA_PROFESIONALA_ALTELE VARCHAR(128)", "LUCREAZA_IN_AFARA_TARII INTEGER",
                      "LUCREAZA_IN_AFARA_TARII_TARA VARCHAR(64)", "IN_CALITATE_DE_REPREZENTANT_AL INTEGER",
                      "MOD_PLATA INTEGER", "TITULAR_CONT VARCHAR(128)", "NUMAR_CONT VARCHAR(128)",
                      "BANCA VARCHAR(128)", "TARA_UE INTEGER", "ALTA_TARA VARCHAR(64)", "ALTA_LOCALITATE VARCHAR(64)",
                      "H0 INTEGER", "OBSERVATII VARCHAR(5000)", "D_TITULARUL_ESTE_SINGUR CHAR(1)",
                      "BULETIN_ELIBERAT_LA_DATA DATE", "ID_STRADA INTEGER", "ID_LOCALITATE INTEGER",
                      "A_STARE_CIVILA INTEGER", "GRAD_DIZABILITATE CHAR(1)", "MOBIL VARCHAR(32)", "FAX VARCHAR(32)",
                      "MAIL VARCHAR(32)", "A_CETATENIE_ROMANA CHAR(1)", "A_CETATENIE_UE CHAR(1)",
                      "A_CETATENIE_TARA VARCHAR(128)", "B_AJUTOR_SOCIAL CHAR(1)", "B_ASF CHAR(1)",
                      "B_AJUTOR_INCALZIRE CHAR(1)"}});
        v.push_back({"BK_PERSOANELE_CARE_MUNCESC", "ID_BK_PERSOANELE_CARE_MUNCESC", dataII,
                     "G_ID_BK_PERSOANELE_CARE_MUNCESC",
                     {"ID_PERSOANA_CARE_MUNCESTE INTEGER NOT NULL", "STATUT VARCHAR(32) NOT NULL", "ID_COPIL INTEGER"}});
        v.push_back({"BK_PERSOANE_D", "ID_BK_PERSOANE_D", "DATA_INREGISTRARE DATE", "G_ID_BK_PERSOANE_D",
                     {"D_TITULARUL_ESTE_SINGUR CHAR(1)", "D1_NUME VARCHAR(64)", "D1_PRENUME VARCHAR(64)",
                      "D1_CNP VARCHAR(13)", "D1_TIP_ACT_IDENTITATE VARCHAR(4)", "D1_ACT_IDENTITIATE_SERIA VARCHAR(10)",
                      "D1_ACT_IDENTITATE_NR VARCHAR(24)", "D1_ACT_IDENTITATE_ELIBERAT_DE VARCHAR(24)",
                      "D1_SERIE_PASAPORT VARCHAR(10)", "D1_NR_PASAPORT VARCHAR(24)", "D1_GRAD_DIZABILITATE CHAR(1)",
                      "D2_NR VARCHAR(10)", "D2_BLOC VARCHAR(10)", "D2_SCARA VARCHAR(10)", "D2_ETAJ VARCHAR(10)",
                      "D2_APARTAMEN VARCHAR(10)", "D2_OFICIU_POSTAL VARCHAR(128)", "D2_TELEFON VARCHAR(32)",
                      "D2_ID_JUDET INTEGER", "D3_RESEDINTA_AFARA INTEGER", "D3_STATUT_AFARA__ALTA_TARA INTEGER",
                      "D3_TARA VARCHAR(64)", "D3_ALTA_LOCALITATE VARCHAR(64)", "D4_SITUATIA_SCOLARA INTEGER",
                      "D4_ACT_DOVEDITOR VARCHAR(64)", "D5_BENEFICIAZA_DE_ALTA_AS INTEGER",
                      "D5_TARA_ALTA_ASISTENTA VARCHAR(64)", "D6_SITUATIA_PROFESIONALA INTEGER",
                      "D6_DETALII VARCHAR(128)", "D7_LUCREAZA_AFARA INTEGER", "D7_TARA VARCHAR(64)",
                      "D2_LOCALITATE VARCHAR(128)", "D2_STRADA VARCHAR(128)", "D2_COD_POSTAL INTEGER"}});
        v.push_back({"BK_PERSOANE_F", "ID_BK_PERSOANE_F", "DATA_INREGISTRARE DATE", "G_ID_BK_PERSOANE_F", coloaneF()});
        v.push_back({"BK_PERSOANE_G", "ID_BK_PERSOANE_G", "DATA_INREGISTRARE DATE", "G_ID_BK_PERSOANE_G", coloaneG()});
        // Holds the articles of sections 3 to 17 side by side, with the mandatory flag off, plus
        // two nullable totals. Sections 1 and 2 are not in it; they have just the tables made by
        // the loop below.
        v.push_back({"BK_PERSOANE_H", "ID_BK_PERSOANE_H", dataII, "G_ID_BK_PERSOANE_H",
                     articole(3, 17, false) << "H0_VENIT_LUNAR_TOTAL NUMERIC(15,2)" << "H0_VENIT_LUNAR_PERS NUMERIC(15,2)"});
        // For s = 4 this gives table BK_PERSOANE_H4 with key ID_BK_PERSOANE_H4 and the articles of
        // section 4 alone, this time with the mandatory flag on.
        for (int s = 1; s <= 17; ++s) {
            const QString t = QStringLiteral("BK_PERSOANE_H%1").arg(s);
            v.push_back({t, "ID_" + t, dataII, "G_ID_" + t, articole(s, s, true)});
        }
        v.push_back({"BK_PERSOANE_IN_INTRETINERE", "ID_BK_PERSOANE_IN_INTRETINERE", dataII,
                     "G_ID_BK_PERSOANE_IN_INTRETINERE",
                     {"ID_PERSOANA_IN_INTRETINERE INTEGER NOT NULL", "NUME VARCHAR(64) NOT NULL", "PRENUME VARCHAR(64)",
                      "CNP VARCHAR(13)", "TIP_BULETIN VARCHAR(4)", "SERIE_BULETIN VARCHAR(10)", "NR_BULETIN VARCHAR(24)",
                      "BULETIN_ELIBERAT_DE VARCHAR(128)", "BULETIN_ELIBERAT_LA_DATA DATE", "SERIE_PASAPORT VARCHAR(10)",
                      "NR_PASAPORT VARCHAR(24)", "LOCALITATE VARCHAR(128)", "STRADA VARCHAR(128)", "NR VARCHAR(10)",
                      "COD_POSTAL VARCHAR(10)", "BLOC VARCHAR(10)", "SC VARCHAR(10)", "ETAJ VARCHAR(10)",
                      "AP VARCHAR(10)", "OFICIU_POSTAL VARCHAR(64)", "TELEFON VARCHAR(32)", "ID_JUDET INTEGER",
                      "RESEDINTA_IN_AFARA_TARII INTEGER", "TIP_ALTA_TARA INTEGER", "ALTA_TARA VARCHAR(128)",
                      "ALTA_LOCALITATE VARCHAR(128)", "SITUATIA_SCOLARA INTEGER",
                      "SITUATIE_SCOLARA_ACT_DOVEDITOR VARCHAR(64)", "BENEFICIAZA_DE_ALTA_ASISTENTA INTEGER",
                      "BENEFICIAZA_DE_ALTA_ASIST_DIN_T VARCHAR(64)", "SITUATIA_PROFESIONALA INTEGER",
                      "SITUATIA_PROFESIONALA_DETALII VARCHAR(128)", "LUCREAZA_IN_AFARA_TARII INTEGER",
                      "LUCREAZA_IN_AFARA_TARII_TARA VARCHAR(128)", "GRAD_DIZABILITATE VARCHAR(1)"}});
        return v;
    }();
    return t;
}

// The match is exact and case-sensitive. An unknown name throws std::logic_error, so a misspelled
// entry in a step's list stops the step before any SQL is built for it.
const TabelaInstantaneu &tabela(const QString &nume)
{
    for (const TabelaInstantaneu &t : tabele())
        if (t.Tabela == nume)
            return t;
    throw std::logic_error("tabela instantaneu necunoscuta: " + nume.toStdString());
}

QString creeaza(const QString &nume)
{
    const TabelaInstantaneu &t = tabela(nume);
    // The key is NOT NULL from the start because step 60 turns it into a primary key, which the
    // server refuses on a nullable column. No constraint is named here; a table has no keys until
    // step 60.
    QStringList cols = {t.Cheie + " INTEGER NOT NULL", "ID_PERSOANA INTEGER NOT NULL"};
    if (!t.Data.isEmpty())
        cols << t.Data;
    cols << t.Coloane;
    return "CREATE TABLE " + t.Tabela + " (\n    " + cols.join(",\n    ") + "\n)";
}

// Keeps the order it is given and does not check the range; in these steps a section outside 1 to
// 17 would be caught by tabela().
QStringList numeH(std::initializer_list<int> sectiuni)
{
    QStringList out;
    for (int s : sectiuni)
        out << QStringLiteral("BK_PERSOANE_H%1").arg(s);
    return out;
}

} // namespace

// Registers the two steps without running any SQL. The lambdas capture nothing and work through
// the ContextPas they are called with.
void AdaugaPasii_059_060(RegistruPasi &r)
{
    r.Pas(59, Grupare::PasApoiVersiune, [](ContextPas &c) {
        QStringList t = {"BK_ADEVERINTE_FINANTE", "BK_ADEVERINTE_FORTELE_DE_MUNCA", "BK_COPIII_SOLICITANTULUI",
                         "BK_PERSOANE", "BK_PERSOANELE_CARE_MUNCESC", "BK_PERSOANE_D", "BK_PERSOANE_F",
                         "BK_PERSOANE_G", "BK_PERSOANE_H", "BK_PERSOANE_H1"};
        // Sections 2 to 9 are left to step 60; naming one here as well would make its CREATE TABLE
        // fail there.
        t << numeH({10, 11, 12, 13, 14, 15, 16, 17});
        for (const QString &n : t)
            c.Sql(creeaza(n));
    });

    r.Pas(60, Grupare::PasApoiVersiune, [](ContextPas &c) {
        // These nine tables have to exist before the key loop below, which names them along with
        // the tables of step 59.
        QStringList noi = numeH({2, 3, 4, 5, 6, 7, 8, 9});
        noi << "BK_PERSOANE_IN_INTRETINERE";
        for (const QString &n : noi)
            c.Sql(creeaza(n));
        // The list ends up naming the 27 tables once each: nine here, then nine sections, then
        // two, then seven. A table left out would stay without keys, and a repeated one would fail
        // on its second primary key.
        QStringList chei = {"BK_ADEVERINTE_FINANTE", "BK_ADEVERINTE_FORTELE_DE_MUNCA", "BK_COPIII_SOLICITANTULUI",
                            "BK_PERSOANE", "BK_PERSOANELE_CARE_MUNCESC", "BK_PERSOANE_D", "BK_PERSOANE_F",
                            "BK_PERSOANE_G", "BK_PERSOANE_IN_INTRETINERE"};
        chei << numeH({9, 8, 7, 6, 5, 4, 3, 2, 17}) << "BK_PERSOANE_H" << "BK_PERSOANE_H1"
             << numeH({10, 11, 12, 13, 14, 15, 16});
        for (const QString &n : chei) {
            const TabelaInstantaneu &t = tabela(n);
            // constraint names are cut to the server's 31 characters
            const QString pk = ("PK_" + n).left(31);
            const QString fk = ("FK_" + n + "_1").left(31);
            c.Sql(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)").arg(n, pk, t.Cheie));
            // Deleting a row of PERSOANE also deletes its rows in these tables, so they do not
            // outlive the person.
            c.Sql(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (ID_PERSOANA) "
                                 "REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE")
                      .arg(n, fk));
        }
        // The names are spelled out because they do not follow one pattern, as
        // G_BK_COPIII_SOLICITANTULUI and G_ID_BK_PERSOANA show. No SET GENERATOR follows, so they
        // keep the server's initial value of 0.
        QStringList gen = {"G_ID_BK_ADEVERINTE_FM", "G_BK_COPIII_SOLICITANTULUI", "G_ID_BK_PERSOANA",
                           "G_ID_BK_PERSOANELE_CARE_MUNCESC", "G_ID_BK_PERSOANE_D", "G_ID_BK_PERSOANE_F",
                           "G_ID_BK_PERSOANE_G", "G_ID_BK_PERSOANE_H", "G_ID_BK_PERSOANE_H1"};
        for (int s : {10, 11, 12, 13, 14, 15, 16, 17, 2, 3, 4, 5, 6, 7, 8, 9})
            gen << QStringLiteral("G_ID_BK_PERSOANE_H%1").arg(s);
        gen << "G_ID_BK_PERSOANE_IN_INTRETINERE" << "G_ID_BK_ADEVERINTE_FINANTE";
        for (const QString &g : gen)
            c.Sql("CREATE GENERATOR " + g);
    });
}

} // namespace schema::p050_095
