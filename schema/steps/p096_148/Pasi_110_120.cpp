/*
 * Registers schema steps 110 to 120, which bring in the change log URMARIRE and put audit triggers
 * on the configuration tables and then on the person tables. The trigger texts come from two
 * sources: small local builders fill a DefinitieTrigger with tests and hand it to TextTrigger,
 * while TextTriggerPeColoane is given just a table name. An audited table first gets its
 * UTILIZATOR and CALCULATOR columns, through which the person and machine behind a change reach
 * the trigger. In between, the steps drop old columns from PERSOANE and widen the section and
 * snapshot tables, with coloaneItem writing the columns of one income item.
 */
#include "Pasi.h"

#include "schema/audit/EticheteColoane.h"
#include "schema/audit/TriggereAudit.h"
#include "schema/tracking/Urmarire.h"

namespace schema::p096 {

using namespace schema::audit;

namespace {

// Has no leading ADD because the caller writes it, but carries the second ADD inside, so it fits
// only after "ALTER TABLE t ADD ".
const QString kIdentitate = QStringLiteral("UTILIZATOR VARCHAR(64), ADD CALCULATOR VARCHAR(64)");

// Both forms add the same two nullable columns and differ only in their order, and so in the
// column positions of the table. Step 120 asks for CALCULATOR first on PERSOANE_H1 and
// PERSOANE_H2.
QString adaugaIdentitate(const QString &tabela, bool calculatorPrimul = false)
{
    return calculatorPrimul ? QStringLiteral("ALTER TABLE %1 ADD CALCULATOR VARCHAR(64), ADD UTILIZATOR VARCHAR(64)").arg(tabela)
                            : QStringLiteral("ALTER TABLE %1 ADD ").arg(tabela) + kIdentitate;
}

// The audit of one table of step 110: what its three triggers write.
struct Audit110
{
    const char *tabela;
    // Used for the insert and delete tests only. The update tests carry their own zone, written
    // out in audit110, so a change here has to be repeated there.
    int zona;
    QStringList insert;                 // pieces of the insert text
    QList<Test> update;                 // one-row form: one test without a column
    QStringList sterge;                 // pieces of the delete text
};

// These four build references to a row's column, such as new.DENUMIRE, and differ in the row they
// read and the wrapper they use. Firebird rejects old in an insert trigger and new in a delete
// trigger, so insert texts may use only n and delete texts only o; update texts may mix them.
QString n(const char *col) { return Val(QStringLiteral("new.") + QLatin1String(col)); }
QString o(const char *col) { return Val(QStringLiteral("old.") + QLatin1String(col)); }
QString qo(const char *col) { return Ghilimele(QStringLiteral("old.") + QLatin1String(col)); }
QString qn(const char *col) { return Ghilimele(QStringLiteral("new.") + QLatin1String(col)); }

// An empty column name marks a test for the whole row, while coloana ties its text to one column.
// For example coloana("FUNCTIA", 3, ...) yields a test on "functia" in zone 3.
Test oRand(int zona, const QStringList &piese) { return {QString(), Concat(piese), zona}; }
Test coloana(const char *col, int zona, const QStringList &piese) { return {QString::fromLatin1(col).toLower(), Concat(piese), zona}; }

// The eight tables audited by step 110, with the wording for each. Tables described by one value
// use a single whole-row update test; LISTA_FUNCTIONARI and LISTA_DELEGATI have one test per
// column, so that the log names the field. LOCALITATI, STRAZI and CODURI_POSTALE share zone 2.
// Inserting a street called Teilor, for instance, is worded "strada (Teilor)". Step 110 compares
// two of these table names to hang extra statements on them, so renaming or removing an entry
// affects those too.
QList<Audit110> audit110()
{
    return {
        {"ACTIVITATI_PRESTATE", 1,
         {Lit("activitate prestata in folosul comunitatii in configurare ("), n("DENUMIRE"), Lit(")")},
         {oRand(1, {Lit("activitate prestata in folosul comunitatii in configurare (din "), qo("DENUMIRE"), Lit(" in "), qn("DENUMIRE"), Lit(")")})},
         {Lit("activitate prestata in folosul comunitatii in configurare ("), o("DENUMIRE"), Lit(")")}},
        {"LOCALITATI", 2,
         {Lit("localitate ("), n("DENUMIRE"), Lit(")")},
         {oRand(2, {Lit("localitate (din "), qo("DENUMIRE"), Lit(" in "), qn("DENUMIRE"), Lit(")")})},
         {Lit("localitate ("), o("DENUMIRE"), Lit(")")}},
        {"STRAZI", 2,
         {Lit("strada ("), n("DENUMIRE"), Lit(")")},
         {oRand(2, {Lit("strada (din "), qo("DENUMIRE"), Lit(" in "), qn("DENUMIRE"), Lit(")")})},
         {Lit("strada ("), o("DENUMIRE"), Lit(")")}},
        {"CODURI_POSTALE", 2,
         {Lit("cod postal ("), n("COD_POSTAL"), Lit(")")},
         {oRand(2, {Lit("cod postal (din "), qo("COD_POSTAL"), Lit(" in "), qn("COD_POSTAL"), Lit(")")})},
         {Lit("cod postal ("), o("COD_POSTAL"), Lit(")")}},
        {"LISTA_FUNCTIONARI", 3,
         {Lit("functionar in configurari ("), n("NUME_SI_PRENUME"), Lit(")")},
         {coloana("NUME_SI_PRENUME", 3, {Lit("nume si prenume functionar in configurari (din "), o("NUME_SI_PRENUME"), Lit(" in "), n("NUME_SI_PRENUME"), Lit(")")}),
          coloana("FUNCTIA", 3, {Lit("functia functionarului "), o("NUME_SI_PRENUME"), Lit(" in configurari (din "), o("FUNCTIA"), Lit(" in "), n("FUNCTIA"), Lit(")")})},
         {Lit("functionar ("), o("NUME_SI_PRENUME"), Lit(")")}},
        {"SEMNATURI_PE_RAPOARTE", 4,
         {Lit("semnaturi pentru raportul "), n("DENUMIRE_RAPORT")},
         {oRand(4, {Lit("semnaturi pentru raportul "), qo("DENUMIRE_RAPORT")})},
         {Lit("semnaturi pentru raportul "), o("DENUMIRE_RAPORT")}},
        {"LISTA_DELEGATI", 5,
         {Lit("delegat primarie in configurari ("), n("NUME"), Lit(" "), n("PRENUME"), Lit(")")},
         {coloana("NUME", 5, {Lit("nume delegat primarie in configurari (din "), qo("NUME"), Lit(" in "), qn("NUME"), Lit(")")}),
          coloana("PRENUME", 5, {Lit("prenume delegat primarie in configurari (din "), qo("PRENUME"), Lit(" in "), qn("PRENUME"), Lit(")")}),
          coloana("CNP", 5, {Lit("CNP delegat primarie "), o("NUME"), Lit(" "), o("PRENUME"), Lit(" in configurari (din "), qo("CNP"), Lit(" in "), qn("CNP"), Lit(")")})},
         {Lit("delegat primarie din configurari ("), o("NUME"), Lit(" "), o("PRENUME"), Lit(")")}},
        {"FORMULE_SALAR_MINIM", 6,
         {Lit("informatii despre salariul minim pe economie in configurari (la "), n("VALOARE"), Lit(")")},
         {oRand(6, {Lit("informatii despre salariul minim pe economie in configurari (din "), qo("VALOARE"), Lit(" in "), qn("VALOARE"), Lit(")")})},
         {Lit("informatii despre salariul minim pe economie in configurari ("), o("LEGEA"), Lit(")")}},
    };
}

// Returns the insert, update and delete trigger texts in that order, numbered 1, 2 and 3 as
// operations. The names follow the table, for example STRAZI_BI100, STRAZI_BU100 and STRAZI_BD100.
QStringList triggere110(const Audit110 &a)
{
    const QString tabela = QString::fromLatin1(a.tabela);
    DefinitieTrigger i;
    i.Nume = tabela + QStringLiteral("_BI100");
    i.Tabela = tabela;
    i.Ev = Eveniment::Insert;
    i.Operatiune = 1;
    i.Teste = {oRand(a.zona, a.insert)};

    DefinitieTrigger u;
    u.Nume = tabela + QStringLiteral("_BU100");
    u.Tabela = tabela;
    u.Ev = Eveniment::Update;
    u.Operatiune = 2;
    u.Teste = a.update;
    // Set on the update trigger alone; the insert and delete definitions keep the default.
    u.MarcajDelete = true;

    DefinitieTrigger d;
    d.Nume = tabela + QStringLiteral("_BD100");
    d.Tabela = tabela;
    d.Ev = Eveniment::Delete;
    d.Operatiune = 3;
    // A deleted row has no new version, so the identity has to be taken from the old one.
    d.Id = Identitate::RandVechi;
    d.Teste = {oRand(a.zona, a.sterge)};
    return {TextTrigger(i), TextTrigger(u), TextTrigger(d)};
}

// CONFIGURARE's own audit: the first changed column of the list, at most one row per update.
QString textConfigurareBu100()
{
    // The order is a priority, since the tests become one else-if chain. An update that changes
    // both STRADA and FAX logs only the street. A null description marks the column that gets a
    // fixed text without its old and new values.
    const std::pair<const char *, const char *> coloane[] = {
        {"DENUMIRE_UNITATE", "denumirea unitatii"},
        {"LOCALITATE", "denumirea localitatii de adresa a primariei"},
        {"STRADA", "denumirea strazii de adresa a primariei"},
        {"NUMAR", "denumirea numarul din adresa a primariei"},
        {"COD_POSTAL", "codul postal din adresa a primariei"},
        {"ID_JUDET", nullptr},
        {"COD_FISCAL", "codul fiscal al primariei"},
        {"SALARIUL_MINIM", "salariul minim"},
        {"LEGE_SALAR", "legea salariului minim"},
        {"AN_CURENT", "anul de lucru al programului"},
        {"TELEFON", "telefonul principal al primariei"},
        {"FAX", "faxul primariei"},
        {"MAIL", "mailul primariei"},
        {"SITE", "site-ul primariei"},
        {"TRIBUNALUL_ARONDAT", "tribunalul arondat primariei"},
    };
    // Logging happens only while UAC is null in the old row and LACAT stays the same; in other
    // updates the trigger changes nothing and leaves the user and computer in the row.
    QString s = QStringLiteral("CREATE TRIGGER CONFIGURARE_BU100 FOR CONFIGURARE\n"
                               "ACTIVE BEFORE UPDATE POSITION 100\n"
                               "AS\n"
                               "declare variable d varchar(8000);\n"
                               "begin\n"
                               "  /* LACAT changing means a step of the lock sequence, which is not logged */\n"
                               "  if (old.uac is null and old.lacat = new.lacat) then\n"
                               "  begin\n"
                               "    d = null;\n");
    bool first = true;
    for (const auto &c : coloane) {
        const QString col = QString::fromLatin1(c.first).toLower();
        const QString text = c.second
            ? Concat({Lit(QString::fromLatin1(c.second) + QStringLiteral(" (din ")), Val(QStringLiteral("old.") + col),
                      Lit(QStringLiteral(" in ")), Val(QStringLiteral("new.") + col), Lit(QStringLiteral(")"))})
            : Lit(QStringLiteral("codul judetul din adresa a primariei ()"));
        // The first test must come without else to open the chain. For STRADA the result begins
        // "else if (old.strada <> new.strada) then d =".
        s += QStringLiteral("    %1if (old.%2 <> new.%2) then d = %3;\n").arg(first ? QString() : QStringLiteral("else "), col, text);
        first = false;
    }
    // The detail is cut to LungimeDetaliu because d can hold 8000 characters and DETALIU only
    // 1024. The log row is written before the two names are cleared, as it reads them from new.
    // Clearing works because this is a BEFORE trigger, so the stored row does not keep them.
    // URMARIRE accepts no null user or computer, so an update that changes a listed column has to
    // supply both each time.
    s += QStringLiteral("    if (d is not null) then\n"
                        "      insert into urmarire (id_urmarire, utilizator, calculator, moment, operatiune, zona, detaliu)\n"
                        "      values (gen_id(g_id_urmarire, 1), new.utilizator, new.calculator, 'NOW', 2, 3, substring(:d from 1 for %1));\n"
                        "    new.utilizator = null;\n"
                        "    new.calculator = null;\n"
                        "  end\n"
                        "end").arg(LungimeDetaliu);
    return s;
}

// Writes a trigger with one independent test per income item, so a single inserted row can add
// several history rows. With h5_3 and h5_11 both set to 1 it adds two, of type 'H5_3' and 'H5_11'.
// The text names the columns of all eleven items, so H5_11 has to exist before the trigger is
// created.
QString textPersoaneH5Ai0()
{
    QString s = QStringLiteral("CREATE OR ALTER TRIGGER PERSOANE_H5_AI0 FOR PERSOANE_H5\nACTIVE AFTER INSERT POSITION 0\nAS\nbegin\n");
    for (int k = 1; k <= 11; ++k) {
        const QString it = QStringLiteral("h5_%1").arg(k);
        s += QStringLiteral("  if (new.%1 = 1) then\n"
                            "    insert into istoric_adeverinte_venit (id_istoric_adeverinte_venit, id_persoana, tip_adeverinta,\n"
                            "      serie_adeverinta, nr_adeverinta, data_adeverinta, valoare)\n"
                            "    values (gen_id(g_id_istoric_adeverinte_venit, 1), new.id_persoana, '%2',\n"
                            "      new.%1_seria, new.%1_nr, new.%1_data, new.%1_valoare);\n").arg(it, it.toUpper());
    }
    return s + QStringLiteral("end");
}

// Writes the column definitions of one income item: an optional flag, then series, number, date
// and value. The type of the number column is a parameter because tables differ in it. H5_11 with
// flag and defaults starts with "H5_11 INTEGER DEFAULT 0 NOT NULL"; without the flag four columns
// remain.
QStringList coloaneItem(const QString &item, const QString &nrTip, bool cuSteag, bool cuImplicite)
{
    QStringList out;
    // The default is placed before NOT NULL, as Firebird's column syntax requires. It also gives a
    // value to rows that exist when the column is added.
    auto imp = [&](const QString &v) { return cuImplicite ? QStringLiteral(" DEFAULT ") + v : QString(); };
    if (cuSteag)
        out << item + QStringLiteral(" INTEGER") + imp("0") + QStringLiteral(" NOT NULL");
    out << item + QStringLiteral("_SERIA VARCHAR(10)") + imp("''") + QStringLiteral(" NOT NULL");
    out << item + QStringLiteral("_NR ") + nrTip + imp("''") + QStringLiteral(" NOT NULL");
    out << item + QStringLiteral("_DATA DATE") + imp("'30.12.1899'") + QStringLiteral(" NOT NULL");
    out << item + QStringLiteral("_VALOARE NUMERIC(15,2)") + imp("0") + QStringLiteral(" NOT NULL");
    return out;
}

// Returns one row per sheet with calculated work hours above 0. The payment date is only copied to
// the output and does not filter. NR_PERSOANE is the number of children plus 1 for the applicant,
// plus 1 more when the applicant's name differs from the D1 name: two children give 4 with a
// different name and 3 with the same one. DATA_PRELUARII is 1 January of AN_CURENT. CONFIGURARE
// has to hold a single row, since both selects on it are singletons, and a person without a
// PERSOANE_D row is left out by the join.
const char *const kRapExpVmg = R"sql(CREATE OR ALTER PROCEDURE RAP_EXP_VMG (
    DATA_PLATII_IN DATE)
RETURNS (
    COD_JUDET INTEGER,
    COD_FISCAL VARCHAR(32),
    CNP VARCHAR(13),
    COD_AJUTOR CHAR(5),
    NUME_SI_PRENUME VARCHAR(129),
    NR_PERSOANE INTEGER,
    SUMA NUMERIC(15,2),
    DATA_PLATII DATE,
    DATA_PRELUARII DATE)
AS
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
DECLARE VARIABLE ID_PERSOANA INTEGER;
DECLARE VARIABLE D1_NUME VARCHAR(64);
DECLARE VARIABLE D1_PRENUME VARCHAR(64);
DECLARE VARIABLE D1_NUME_SI_PRENUME VARCHAR(129);
DECLARE VARIABLE AN_CURENT INTEGER;
DECLARE VARIABLE DATA_PRELUARII_STR VARCHAR(24);
BEGIN
  DATA_PLATII = :DATA_PLATII_IN;
  COD_AJUTOR = '001';
  SELECT J.COD_REG_COM, C.COD_FISCAL FROM CONFIGURARE C JOIN JUDETE J ON J.ID_JUDET = C.ID_JUDET
    INTO :COD_JUDET, :COD_FISCAL;
  FOR SELECT P.NUME, P.PRENUME, P.CNP, P.ID_PERSOANA, D.D1_NUME, D.D1_PRENUME, L.CUANTUM_AJUTOR
      FROM L416_VMG_MARTOR M
      JOIN L416_VMG_FISE F ON F.ID_DOSAR = M.ID_DOSAR
      JOIN PERSOANE P ON P.ID_PERSOANA = M.ID_PERSOANA
      JOIN LISTA_FISE_CALCUL_DOSAR L ON L.ID_DOSAR = M.ID_DOSAR AND L.ID_FISA = F.ID_FISA_L416_VMG
      JOIN PERSOANE_D D ON D.ID_PERSOANA = P.ID_PERSOANA
      WHERE L.NR_ORE_MUNCA_CALCULAT > 0
      INTO :NUME, :PRENUME, :CNP, :ID_PERSOANA, :D1_NUME, :D1_PRENUME, :SUMA
  DO
  BEGIN
    NUME_SI_PRENUME = '';
    IF (NUME IS NOT NULL) THEN NUME_SI_PRENUME = NUME;
    IF (PRENUME IS NOT NULL) THEN
      IF (NUME_SI_PRENUME = '') THEN NUME_SI_PRENUME = PRENUME;
      ELSE NUME_SI_PRENUME = NUME_SI_PRENUME || ' ' || PRENUME;
    D1_NUME_SI_PRENUME = '';
    IF (D1_NUME IS NOT NULL) THEN D1_NUME_SI_PRENUME = D1_NUME;
    IF (D1_PRENUME IS NOT NULL) THEN
      IF (D1_NUME_SI_PRENUME = '') THEN D1_NUME_SI_PRENUME = D1_PRENUME;
      ELSE D1_NUME_SI_PRENUME = D1_NUME_SI_PRENUME || ' ' || D1_PRENUME;
    SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = :ID_PERSOANA INTO :NR_PERSOANE;
    NR_PERSOANE = NR_PERSOANE + 1;
    IF (NUME_SI_PRENUME <> D1_NUME_SI_PRENUME) THEN NR_PERSOANE = NR_PERSOANE + 1;
    SELECT AN_CURENT FROM CONFIGURARE INTO :AN_CURENT;
    DATA_PRELUARII_STR = '01.01.' || AN_CURENT;
    DATA_PRELUARII = CAST(DATA_PRELUARII_STR AS DATE);
    SUSPEND;
  END
END)sql";

// Names the PERSOANE columns dropped in step 119: G2_34 to G2_75, which continue where step 112
// stops at 33, then the F and D groups. The names must match the stored columns letter for letter,
// so F_INCALIZRE_COD_TITULAR or D2_APARTAMEN must not be tidied up, or the DROP would fail.
QStringList coloanePersoaneStersePas119()
{
    QStringList c;
    for (int i = 34; i <= 75; ++i)
        c << QStringLiteral("G2_%1").arg(i);
    c << QStringList{"F_GOSPODARESTE", "F_SL_CASA_CU_CURTE", "F_SL_CASA_CU_CURTE_CAMERE", "F_SL_CASA_CU_CURTE_SUPRAFATA",
                     "F_SL_CASA_FARA_CURTE", "F_MOD_DOBANDIRE", "F_MOD_DOBANDIRE_ALTELE", "F_ASIGURARE", "F_ASIGURARE_SOCIETATE",
                     "F_ASIGURARE_NR_POLITA", "F_ASIGURARE_D_START", "F_ASIGURARE_D_STOP", "F_INCALZIRE_FURNIZOR",
                     "F_INCALIZRE_COD_TITULAR", "F_REGIM_JURIDIC_ALTELE", "F_SL_CASA_FARA_CURTE_CAMERE",
                     "F_SL_CASA_FARA_CURTE_SUPRAFATA", "F_SL_CASA_AP", "F_SL_CASA_AP_CAMERE", "F_SL_CASA_AP_SUPRAFATA",
                     "F_SL_LOC_SOC", "F_SL_LOC_SOC_CAMERE", "F_SL_LOC_SOC_SUPRAFATA", "F_SL_LOC_SERV", "F_SL_LOC_SERV_CAMERE",
                     "F_SL_LOC_SERV_SUPRAFATA", "F_SL_LOC_NECES", "F_SL_LOC_NECES_CAMERE", "F_SL_LOC_NECES_SUPRAFATA",
                     "F_SL_INSTITUTIONALIZAT", "F_SL_FARA_LOCUINTA", "F_REG_TERMIC", "F_TIP_LOCUINTA", "F_REGIM_JURIDIC",
                     "F_INCALZIRE_1", "F_INCALZIRE_2", "F_INCALZIRE_3", "F_INCALZIRE_4"};
    c << QStringList{"D1_ACT_IDENTITATE_ELIBERAT_DE", "D1_ACT_IDENTITATE_NR", "D1_ACT_IDENTITIATE_SERIA",
                     "D1_BULETIN_ELIBERAT_LA_DATA", "D1_CNP", "D1_GRAD_DIZABILITATE", "D1_NR_PASAPORT", "D1_SERIE_PASAPORT",
                     "D1_TIP_ACT_IDENTITATE", "D1_NUME", "D1_PRENUME", "D2_APARTAMEN", "D2_OFICIU_POSTAL", "D2_TELEFON",
                     "D2_ID_JUDET", "D2_BLOC", "D2_COD_POSTAL", "D2_ETAJ", "D2_ID_COD_POSTAL", "D2_LOCALITATE", "D2_NR",
                     "D2_SCARA", "D2_STRADA", "D3_ALTA_LOCALITATE", "D3_RESEDINTA_AFARA", "D3_STATUT_AFARA__ALTA_TARA",
                     "D3_TARA", "D4_ACT_DOVEDITOR", "D4_SITUATIA_SCOLARA", "D5_BENEFICIAZA_DE_ALTA_AS",
                     "D5_TARA_ALTA_ASISTENTA", "D6_DETALII", "D6_SITUATIA_PROFESIONALA", "D7_LUCREAZA_AFARA", "D7_TARA"};
    return c;
}

// Files new persons under zone 100, whereas the delete trigger below uses zone 2, so a search of
// the log by zone has to look in both.
QString persoaneBi100()
{
    DefinitieTrigger t;
    t.Nume = QStringLiteral("PERSOANE_BI100");
    t.Tabela = QStringLiteral("PERSOANE");
    t.Ev = Eveniment::Insert;
    t.Operatiune = 1;
    t.Teste = {oRand(100, {Lit("persoana ("), n("NUME"), Lit(" "), n("PRENUME"), Lit(")")})};
    return TextTrigger(t);
}

// The delete audit as step 119 installs it. It reads the name and the identity from the old row,
// the only one a delete has.
QString persoaneBd100_119()
{
    DefinitieTrigger t;
    t.Nume = QStringLiteral("PERSOANE_BD100");
    t.Tabela = QStringLiteral("PERSOANE");
    t.Ev = Eveniment::Delete;
    t.Operatiune = 3;
    t.Id = Identitate::RandVechi;
    t.Teste = {oRand(2, {Lit("titularul de dosar ("), o("NUME"), Lit(" "), o("PRENUME"), Lit(")")})};
    return TextTrigger(t);
}

} // namespace

// Differs from the file-local function only in the case of its first letter. This is the one
// declared in Pasi.h, so a change to the trigger text reaches its other callers as well as step
// 111.
QString TextPersoaneH5Ai0() { return textPersoaneH5Ai0(); }

// Shares one constant with step 119, so an edit to the procedure text changes both what that step
// installs and what callers of this function get.
QString TextRapExpVmg() { return QString::fromLatin1(kRapExpVmg); }

void AdaugaPasii_110_120(RegistruPasi &r)
{
    r.Pas(110, Grupare::PasIntreg, [](ContextPas &c) {
        // The log table and its generator come before the triggers, because Firebird compiles a
        // trigger body when it is created and refuses one that names an unknown table.
        c.Sql(R"sql(CREATE TABLE URMARIRE (
    ID_URMARIRE  INTEGER NOT NULL,
    UTILIZATOR   VARCHAR(64) NOT NULL,
    CALCULATOR   VARCHAR(64) NOT NULL,
    MOMENT       TIMESTAMP NOT NULL,
    OPERATIUNE   INTEGER NOT NULL,
    ZONA         INTEGER NOT NULL,
    DETALIU      VARCHAR(1024) NOT NULL
))sql");
        c.Sql("ALTER TABLE URMARIRE ADD CONSTRAINT PK_URMARIRE PRIMARY KEY (ID_URMARIRE);");
        c.Sql("CREATE GENERATOR G_ID_URMARIRE;");
        c.Sql("SET GENERATOR G_ID_URMARIRE TO 0");
        c.Sql("CREATE GENERATOR G_ID_ACTIVITATE;");
        // The first gen_id with an increment of 1 returns 1001, so numbers up to 1000 are not
        // handed out by this generator. G_ID_DELEGAT below starts the same way.
        c.Sql("SET GENERATOR G_ID_ACTIVITATE TO 1000");
        // Needed ahead of CONFIGURARE's triggers: the audit text compares UAC and LACAT and reads
        // the two identity columns.
        c.Sql("ALTER TABLE CONFIGURARE ADD UAC CHAR(1), ADD LACAT INTEGER, ADD UTILIZATOR VARCHAR(64), ADD CALCULATOR VARCHAR(64)");
        c.Sql(TextLacatConfigurare(true, false));
        for (const Audit110 &a : audit110()) {
            const QString tabela = QString::fromLatin1(a.tabela);
            // The columns go in before the table's triggers, which take the user and computer from
            // the row.
            c.Sql(adaugaIdentitate(tabela));
            for (const QString &t : triggere110(a))
                c.Sql(t);
            // CONFIGURARE is not in audit110 because its update trigger is written by hand, so its
            // creation is tied to this entry of the loop. Without the entry the trigger would not
            // be created.
            if (tabela == u"LISTA_FUNCTIONARI")
                c.Sql(textConfigurareBu100());
            if (tabela == u"LISTA_DELEGATI") {
                c.Sql("CREATE GENERATOR G_ID_DELEGAT");
                c.Sql("SET GENERATOR G_ID_DELEGAT TO 1000");
            }
        }
    });

    r.Pas(111, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CERERI_DOSAR ADD VERSIUNE INTEGER DEFAULT 2 NOT NULL");
        c.Sql("ALTER TABLE BK_CERERE ADD VERSIUNE INTEGER DEFAULT 2 NOT NULL");
        // The loops fill in the runs G31 to G39 and G81 to G88; with the single names this makes
        // 29 columns to drop.
        QStringList bunuri{"G1", "G21", "G22"};
        for (int i = 31; i <= 39; ++i) bunuri << QStringLiteral("G%1").arg(i);
        bunuri << QStringList{"G41", "G42", "G51", "G52", "G61", "G62", "G71", "G72"};
        for (int i = 81; i <= 88; ++i) bunuri << QStringLiteral("G%1").arg(i);
        bunuri << QStringLiteral("G9");
        for (const QString &b : bunuri)
            c.Sql(QStringLiteral("ALTER TABLE PERSOANE DROP %1").arg(b));
        for (const QString &it : ItemiVenit()) {
            // The underscore in the prefix matters: H10_1 to H17_4 also begin with H1 but not with
            // H1_, so their columns stay.
            if (!it.startsWith(QLatin1String("H1_")) && !it.startsWith(QLatin1String("H2_")))
                continue;
            // The empty suffix drops the item's flag column itself, so each item loses five
            // columns, for example H1_1, H1_1_SERIA, H1_1_NR, H1_1_DATA and H1_1_VALOARE.
            for (const char *suf : {"", "_SERIA", "_NR", "_DATA", "_VALOARE"})
                c.Sql(QStringLiteral("ALTER TABLE PERSOANE DROP %1%2").arg(it, QLatin1String(suf)));
        }
        // Has to run before the trigger text below, which reads new.h5_11 and its four companions.
        c.Sql(AdaugaColoane(QStringLiteral("PERSOANE_H5"), coloaneItem(QStringLiteral("H5_11"), QStringLiteral("VARCHAR(24)"), true, true)));
        c.Sql(textPersoaneH5Ai0());
        c.Sql(AdaugaColoane(QStringLiteral("BK_CERERE"), coloaneItem(QStringLiteral("H5_11"), QStringLiteral("VARCHAR(24)"), true, true)));
        c.Sql(AdaugaColoane(QStringLiteral("BK_ANCHETA"), QStringList{QStringLiteral("VERSIUNE INTEGER DEFAULT 2 NOT NULL")}
                                                              + coloaneItem(QStringLiteral("H5_11"), QStringLiteral("VARCHAR(24)"), true, true)));
        // The number column is VARCHAR(10) here, while the snapshot tables get VARCHAR(24) for the
        // same item in steps 115 and 117.
        c.Sql(AdaugaColoane(QStringLiteral("PERSOANE_H8"), coloaneItem(QStringLiteral("H8_10"), QStringLiteral("VARCHAR(10)"), true, true)));
        c.Sql("ALTER TABLE ANCHETE_SOCIALE_DOSAR ADD VERSIUNE INTEGER DEFAULT 2 NOT NULL");
    });

    r.Pas(112, Grupare::PasIntreg, [](ContextPas &c) {
        // Drops only the first 33 columns of the group; step 119 drops 34 to 75.
        for (int i = 1; i <= 33; ++i)
            c.Sql(QStringLiteral("ALTER TABLE PERSOANE DROP G2_%1").arg(i));
    });

    r.Pas(113, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(R"sql(CREATE TABLE CERERI_DOSAR_LINK (
    ID_CERERI_DOSAR_LINL             INTEGER NOT NULL,
    ID_CERERE                        INTEGER NOT NULL,
    ID_DOSAR                         INTEGER NOT NULL,
    ID_DOSAR_AJUTOR_INCALZIRE        INTEGER,
    ID_DOSAR_ALOCATIE_COMPLEMENTARA  INTEGER,
    ID_DOSAR_ALOCATIE_MONOPARENTALA  INTEGER,
    ID_DOSAR_INDEMNIZATIE_HANDICAP   INTEGER,
    ID_DOSAR_AJ_INMORMANTARE         INTEGER,
    ID_DOSAR_AJUTOR_URGENTA          INTEGER,
    ID_DOSAR_VMG                     INTEGER,
    ID_DOSAR_SUPLIMENT_EDUCATIONAL   INTEGER,
    FC_HASH                          BIGINT NOT NULL
))sql");
        // The key column ends in LINL, not LINK, and the generator below repeats that spelling.
        // Statements on this table have to use it as it stands.
        c.Sql("ALTER TABLE CERERI_DOSAR_LINK ADD CONSTRAINT PK_CERERI_DOSAR_LINK PRIMARY KEY (ID_CERERI_DOSAR_LINL)");
        // The constraint numbers are written out because they are not consecutive. ID_DOSAR,
        // ID_DOSAR_AJUTOR_INCALZIRE and ID_DOSAR_INDEMNIZATIE_HANDICAP have no entry, so this step
        // adds no database check on their values. For the listed columns, deleting the parent row
        // also deletes the link row.
        const char *const fk[][3] = {
            {"1", "ID_CERERE", "CERERI_DOSAR (ID_CERERE)"},
            {"3", "ID_DOSAR_ALOCATIE_COMPLEMENTARA", "ALOCATIE_COMPL_MARTOR (ID_DOSAR)"},
            {"4", "ID_DOSAR_ALOCATIE_MONOPARENTALA", "ALOCATIE_MONOPARENT_MARTOR (ID_DOSAR)"},
            {"6", "ID_DOSAR_AJ_INMORMANTARE", "L416_AJ_INMORMANTARE_MARTOR (ID_DOSAR)"},
            {"7", "ID_DOSAR_AJUTOR_URGENTA", "L416_AJUTOR_URGENTA_MARTOR (ID_DOSAR)"},
            {"8", "ID_DOSAR_VMG", "L416_VMG_MARTOR (ID_DOSAR)"},
            {"9", "ID_DOSAR_SUPLIMENT_EDUCATIONAL", "SUPLIMENTPRESCOLAR_MARTOR (ID_DOSAR)"},
        };
        for (const auto &f : fk)
            c.Sql(QStringLiteral("ALTER TABLE CERERI_DOSAR_LINK ADD CONSTRAINT FK_CERERI_DOSAR_LINK_%1 FOREIGN KEY (%2) "
                                 "REFERENCES %3 ON DELETE CASCADE").arg(QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2])));
        c.Sql("CREATE GENERATOR G_ID_CERERI_DOSAR_LINL");
        c.Sql("SET GENERATOR G_ID_CERERI_DOSAR_LINL TO 0");
        // The HASH table gets a column named after the new table. Both it and FC_HASH are in place
        // before the tracking triggers are requested.
        c.Sql("ALTER TABLE HASH ADD CERERI_DOSAR_LINK BIGINT DEFAULT 0 NOT NULL");
        urmarire::CreeazaTriggerii(c, QStringLiteral("CERERI_DOSAR_LINK"), urmarire::Creare::Create, 113);
        // The two system-domain type changes of this step (and of steps 117 and 129)
        // fall on an income amount and a section key, which keep their declared types.
    });

    r.Pas(114, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE BK_CERERE_COPII ADD PERSOANA_NOUA CHAR(1) DEFAULT 'N' NOT NULL, "
              "ADD CI_ELIBERAT_DE VARCHAR(128) DEFAULT ' ' NOT NULL, ADD CI_ELIBERAT_LA_DATA DATE DEFAULT '30.12.1899' NOT NULL");
    });

    r.Pas(115, Grupare::PasIntreg, [](ContextPas &c) {
        // Adds four columns: no flag and, unlike step 117 for BK_ANCHETA, no defaults. All four
        // are NOT NULL, so an insert into BK_CERERE has to supply every one of them.
        c.Sql(AdaugaColoane(QStringLiteral("BK_CERERE"), coloaneItem(QStringLiteral("H8_10"), QStringLiteral("VARCHAR(24)"), false, false)));
    });

    r.Pas(116, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE CERERI_DOSAR ADD ARE_VMG CHAR(1) DEFAULT 'N' NOT NULL, ADD ARE_ALOCATIE CHAR(1) DEFAULT 'N' NOT NULL, "
              "ADD ARE_INCALZIRE CHAR(1) DEFAULT 'N' NOT NULL, ADD VREA_VMG CHAR(1) DEFAULT 'N' NOT NULL, "
              "ADD VREA_ALOCATIE CHAR(1) DEFAULT 'N' NOT NULL, ADD VREA_INCALZIRE CHAR(1) DEFAULT 'N' NOT NULL");
    });

    // The length changes of "RDB$3620" and "RDB$4219" name no column that this
    // schema can tie them to; only the snapshot columns are added.
    r.Pas(117, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(AdaugaColoane(QStringLiteral("BK_ANCHETA"), coloaneItem(QStringLiteral("H8_10"), QStringLiteral("VARCHAR(24)"), true, true)));
    });

    r.Pas(118, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql("ALTER TABLE BK_CERERE_COPII ADD RELATIE_RUDENIE INTEGER DEFAULT 3 NOT NULL, ADD MOTIVUL_SCHIMBARII INTEGER DEFAULT 1 NOT NULL");
        // PERSOANA_NOUA defaults to 'D' here but to 'N' in BK_CERERE_COPII since step 114, so an
        // insert that leaves the column out gets opposite answers in the two tables.
        c.Sql("ALTER TABLE BK_CERERE_PERSOANE_INTR ADD PERSOANA_NOUA CHAR(1) DEFAULT 'D' NOT NULL, "
              "ADD RELATIE_RUDENIE INTEGER DEFAULT 3 NOT NULL, ADD MOTIVUL_SCHIMBARII INTEGER DEFAULT 1 NOT NULL");
        c.Sql("ALTER TABLE BK_CERERE ADD TOTAL_VENIT_FAMILIE NUMERIC(15,2) DEFAULT 0 NOT NULL");
    });

    r.Pas(119, Grupare::PasIntreg, [](ContextPas &c) {
        // The procedure reads D1_NUME and D1_PRENUME from PERSOANE_D, not from PERSOANE, so the
        // drops that follow do not touch a column it depends on.
        c.Sql(kRapExpVmg);
        // The columns go before the audit triggers are created, since Firebird refuses to drop a
        // column that a trigger uses.
        for (const QString &col : coloanePersoaneStersePas119())
            c.Sql(QStringLiteral("ALTER TABLE PERSOANE DROP %1").arg(col));
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE")));
        c.Sql(persoaneBi100());
        c.Sql(TextTriggerPeColoane(QStringLiteral("PERSOANE")));
        c.Sql(persoaneBd100_119());
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_B")));
        c.Sql(TextTriggerPeColoane(QStringLiteral("PERSOANE_B")));
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_C")));
        c.Sql(TextTriggerPeColoane(QStringLiteral("PERSOANE_C")));
        // PERSOANE_D and PERSOANE_F get only the identity columns in this step, with no trigger.
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_D")));
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_F")));
    });

    r.Pas(120, Grupare::PasIntreg, [](ContextPas &c) {
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_G")));
        c.Sql(TextTriggerPeColoane(QStringLiteral("PERSOANE_G")));
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_H")));
        c.Sql(TextTriggerPeColoane(QStringLiteral("PERSOANE_H")));
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_H1"), true));
        c.Sql(TextTriggerPeColoane(QStringLiteral("PERSOANE_H1")));
        c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_H2"), true));
        // Starts at 3 because H1 and H2 got their columns above, in the other order. The trigger
        // loop starts at 2, since only H1 already has its trigger, and it runs after all the
        // columns are there.
        for (int i = 3; i <= 17; ++i)
            c.Sql(adaugaIdentitate(QStringLiteral("PERSOANE_H%1").arg(i)));
        for (int i = 2; i <= 17; ++i)
            c.Sql(TextTriggerPeColoane(QStringLiteral("PERSOANE_H%1").arg(i)));
    });
}

} // namespace schema::p096
