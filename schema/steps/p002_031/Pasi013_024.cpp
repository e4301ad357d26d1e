/*
 * Registers steps 13 to 24 of a Firebird schema migration and builds the SQL they run. The long
 * stored procedures are kept as text templates with $ markers; helper functions fill the markers
 * in, and a step passes the finished statement to ContextPas::Sql. The steps depend on each other
 * through the database: step 19 drops a foreign key that step 13 creates, and the reports of step
 * 23 read columns that step 21 adds. Keep the numbers and the order of statements inside a step
 * when editing.
 */
#include "Pasi.h"

#include "schema/UnealtaSchema.h"

namespace schema::p002_031 {

namespace {

// The name of the benefit whose sheet table holds the sheet, in the order the decisions look.
const char *const kTipContract = R"sql(    $VAR = 'NECUONSCUT!';
    if (exists(select 1 from l416_vmg_fise where id_fisa_l416_vmg = :id_fisa and id_dosar = :id_dosar)) then
      $VAR = 'VMG';
    else if (exists(select 1 from l416_ajutor_urgenta_fise where id_fisa_l416_ajutor_urgenta = :id_fisa and id_dosar = :id_dosar)) then
      $VAR = 'Ajutorul de urgenta';
    else if (exists(select 1 from l416_aj_inmormantare_fise where id_fisa_l416_aj_inmormantare = :id_fisa and id_dosar = :id_dosar)) then
      $VAR = 'Ajutorul de inmormantare';
    else if (exists(select 1 from alocatie_compl_fise where id_fisa_alocatie_compl = :id_fisa and id_dosar = :id_dosar)) then
      $VAR = 'Alocatie complementara';
    else if (exists(select 1 from alocatie_monoparent_fise where id_fisa_alocatie_monoparent = :id_fisa and id_dosar = :id_dosar)) then
      $VAR = 'Alocatie monoparentala';
    else if (exists(select 1 from ajutor_incalzire_fise where id_fisa_ajutor_incalzire = :id_fisa and id_dosar = :id_dosar)) then
      $VAR = 'Ajutorul de incalzire';
)sql";

// Fills the PSQL fragment with the output variable of the calling procedure, so both procedures
// below name benefits identically. The fragment reads :id_fisa and :id_dosar, so the caller must
// have fetched both before the place where it is inserted. The fallback text is assigned first and
// the else-if chain stops at the first table that matches, so a sheet found nowhere keeps
// 'NECUONSCUT!'.
QString tipContract(const char *variabila)
{
    // Every $VAR is replaced, the fallback assignment and the six branches alike. With "tip_dosar"
    // the first line becomes tip_dosar = 'NECUONSCUT!'. The longest name is 24 characters, which
    // fits the 64 and 128 character outputs that receive it.
    return QString::fromLatin1(kTipContract).replace(QStringLiteral("$VAR"), QLatin1String(variabila));
}

// Builds a selectable procedure that also writes: for each sheet fetched it marks the new sheet
// 'D', marks the parent sheet and its decision 'M', and inserts a new decision in state 'D'.
// Selecting from it is therefore not a read-only report, and running it twice over the same sheets
// inserts decisions twice. Numbers run on from NR_PRIMA_DECIZIE, because nr_decizie starts as
// null: a first number of 120 and three sheets give 120, 121 and 122.
QString dispozitiiModificare()
{
    // TOTALSQL is pasted between the brackets of "in (...)", so '12,15' selects sheets 12 and 15,
    // while an empty text would give invalid SQL. A PSQL select that finds no row leaves its
    // target variables untouched, which is why address, request number, request date and parent
    // request are reset on each pass; without that a row would inherit values from the previous
    // one. A sheet without a parent request thus reports number 0 and 01.01.2013. $TIP stands at
    // the start of a line because the inserted fragment ends with its own newline.
    return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE RAP_DISP_PR_MODIFICARE (
    TOTALSQL VARCHAR(4000),
    NR_PRIMA_DECIZIE INTEGER,
    DATA_START DATE)
RETURNS (
    NR_DECIZIE INTEGER,
    NUME_TITULAR VARCHAR(125),
    ADRESA_PERSOANA VARCHAR(512),
    NR_CERERE INTEGER,
    DATA_CERERE DATE,
    CNP VARCHAR(13),
    DATA_START_ACORDARE DATE,
    DENUMIRE_TIP_CONTRACT VARCHAR(128),
    SUMA_LUNARA NUMERIC(15,2))
AS
DECLARE VARIABLE SQL_TEXT VARCHAR(5000);
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
DECLARE VARIABLE ID_PERSOANA INTEGER;
DECLARE VARIABLE ID_PARINTE INTEGER;
DECLARE VARIABLE ID_FISA INTEGER;
DECLARE VARIABLE ID_DOSAR INTEGER;
DECLARE VARIABLE CUANTUM NUMERIC(15,2);
DECLARE VARIABLE ID_FISA_CALCUL INTEGER;
DECLARE VARIABLE ID_CERERE_PARINTE INTEGER;
DECLARE VARIABLE ID_NOU INTEGER;
begin
  sql_text = 'select p.nume, p.prenume, p.id_persoana, p.cnp, f.id_fisa_calcul_parinte, f.id_fisa, f.id_dosar, ' ||
             'f.cuantum_ajutor, f.id_fisa_calcul from lista_fise_calcul_dosar f ' ||
             'join persoane p on p.id_persoana = f.id_persoana where f.id_fisa_calcul in (' || totalsql || ')';
  nr_decizie = null;
  for execute statement :sql_text
    into :nume, :prenume, :id_persoana, :cnp, :id_parinte, :id_fisa, :id_dosar, :cuantum, :id_fisa_calcul
  do
  begin
    nume_titular = nume;
    if (prenume is not null) then nume_titular = nume || ' ' || prenume;
    adresa_persoana = null;
    select adresa from adresa_masiva_o_persoana(:id_persoana) into :adresa_persoana;
    adresa_persoana = coalesce(adresa_persoana, '');
    nr_cerere = 0;
    data_cerere = '01.01.2013';
    id_cerere_parinte = null;
    select id_cerere from lista_fise_calcul_dosar where id_fisa_calcul = :id_parinte into :id_cerere_parinte;
    select nr_cerere, data_cerere from cereri_dosar where id_cerere = :id_cerere_parinte into :nr_cerere, :data_cerere;
    cnp = coalesce(cnp, ' --- ');
    data_start_acordare = data_start;
$TIP    suma_lunara = coalesce(cuantum, 0);
    if (nr_decizie is null) then nr_decizie = nr_prima_decizie; else nr_decizie = nr_decizie + 1;
    update lista_fise_calcul_dosar set se_acorda = 'D' where id_fisa_calcul = :id_fisa_calcul;
    update lista_fise_calcul_dosar set se_acorda = 'M' where id_fisa_calcul = :id_parinte;
    update dispozitia_primarului set stare = 'M' where id_fisa_calcul = :id_parinte;
    select first 1 gen_id(id_dispozitie, 1) from configurare into :id_nou;
    insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare)
      values (:id_nou, :id_fisa_calcul, 'D', :nr_decizie, :data_start);
    suspend;
  end
end)sql")
        .replace(QStringLiteral("$TIP"), tipContract("denumire_tip_contract"));
}

// Builds the list of sheets that can still get a modifying decision: those whose parent sheet has
// a decision in state 'D'. It pairs with RAP_DISP_PR_MODIFICARE, which turns the parent's decision
// to 'M', so a processed sheet drops out of this list, while its own new 'D' decision makes a
// later child sheet eligible.
QString dosareModificare()
{
    // The exists test, unlike a join, returns a sheet once even if its parent has several
    // decisions in state 'D'. The person count starts at 1 for the applicant, adds the children
    // and adds one more when d1_nume is filled: two children and a d1_nume give 4. The address is
    // cleared on each pass so that a person without one does not show the previous address.
    return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE LISTA_DOSARE_PT_MODIFICARE (
    DATA_REFERINTA DATE,
    ID_FISA_CALCUL_IN INTEGER)
RETURNS (
    ID_DOSAR INTEGER,
    ID_PERSOANA INTEGER,
    ID_FISA INTEGER,
    SUMA NUMERIC(15,2),
    TIP_DOSAR VARCHAR(64),
    CNP VARCHAR(13),
    NUME_SI_PRENUME VARCHAR(125),
    DUPA_SEX_1 VARCHAR(64),
    DUPA_SEX_2 VARCHAR(64),
    ADRESA VARCHAR(1024),
    ID_FISA_CALCUL INTEGER,
    NR_PERSOANE INTEGER)
AS
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
DECLARE VARIABLE D1_NUME VARCHAR(64);
DECLARE VARIABLE NR_COPII INTEGER;
begin
  if (id_fisa_calcul_in is null) then id_fisa_calcul_in = -1;
  for select f.id_dosar, f.id_persoana, f.id_fisa, f.cuantum_ajutor, f.id_fisa_calcul, p.cnp, p.nume, p.prenume, p.d1_nume
    from lista_fise_calcul_dosar f join persoane p on p.id_persoana = f.id_persoana
    where exists (select 1 from dispozitia_primarului d
                  where d.id_fisa_calcul = f.id_fisa_calcul_parinte and d.stare = 'D')
    into :id_dosar, :id_persoana, :id_fisa, :suma, :id_fisa_calcul, :cnp, :nume, :prenume, :d1_nume
  do
  begin
$TIP    nume_si_prenume = coalesce(nume, '') || ' ' || coalesce(prenume, '');
    cnp = coalesce(cnp, '');
    dupa_sex_1 = 'numitului';
    dupa_sex_2 = 'domiciliata';
    adresa = null;
    select adresa from adresa_masiva_o_persoana(:id_persoana) into :adresa;
    select count(*) from copiii_solicitantului where id_persoana = :id_persoana into :nr_copii;
    nr_persoane = coalesce(nr_copii, 0) + 1;
    if (coalesce(d1_nume, '') <> '') then nr_persoane = nr_persoane + 1;
    suspend;
  end
end)sql")
        .replace(QStringLiteral("$TIP"), tipContract("tip_dosar"));
}

// The values that differ between the monthly reports; the rest of their SQL is the shared template
// below. The pointers refer to string literals, so nothing has to be freed.
struct Borderou
{
    // Suffix of the procedure name, so it must be unique among the entries: with CREATE OR ALTER a
    // repeated suffix would silently overwrite the earlier report.
    const char *nume;
    // Sheet table, joined to the calculation sheet through the key column named in cheie.
    const char *fise;
    // Table joined to the sheet by id_dosar; it supplies the person and the suspendat column that
    // filters out suspended files.
    const char *martor;
    // Must be a column of the table in fise, since it is matched against id_fisa of the
    // calculation sheet.
    const char *cheie;
};

// Step 23 creates one procedure per entry. ALOCATIE_MONOPARENT_FISE has no entry here, although
// the benefit lookup above knows it.
const Borderou kBorderouri[] = {
    {"ASF", "ALOCATIE_COMPL_FISE", "ALOCATIE_COMPL_MARTOR", "ID_FISA_ALOCATIE_COMPL"},
    {"VMG", "L416_VMG_FISE", "L416_VMG_MARTOR", "ID_FISA_L416_VMG"},
    {"AJ_URG", "L416_AJUTOR_URGENTA_FISE", "L416_AJUTOR_URGENTA_MARTOR", "ID_FISA_L416_AJUTOR_URGENTA"},
    {"AJ_INM", "L416_AJ_INMORMANTARE_FISE", "L416_AJ_INMORMANTARE_MARTOR", "ID_FISA_L416_AJ_INMORMANTARE"},
    {"AJ_INC", "AJUTOR_INCALZIRE_FISE", "AJUTOR_INCALZIRE_MARTOR", "ID_FISA_AJUTOR_INCALZIRE"},
};

// The month is turned into a date through text: month 3 with an_curent 2013 gives '01.3.2013',
// which Firebird reads as day, month, year. Decisions starting on or after that day are taken. All
// joins are inner, so a decision without a matching request, person or unsuspended file is left
// out. Null or negative amounts become 0, and tip_familie is '2' when the single flag is null or
// 'N', otherwise '1'. nr_crt grows after suspend, so the first row carries 1.
const char *const kBorderou = R"sql(CREATE OR ALTER PROCEDURE RAP_BORDEROUL_LUNAR_$NUME (
    LUNA_CALCUL INTEGER)
RETURNS (
    NR_CRT INTEGER,
    NUME VARCHAR(64),
    PRENUME VARCHAR(64),
    CNP VARCHAR(13),
    LOCALITATE VARCHAR(64),
    STRADA VARCHAR(64),
    NR VARCHAR(10),
    OFICIU_POSTAL VARCHAR(10),
    COD_POSTAL VARCHAR(10),
    NR_CERERE VARCHAR(24),
    NR_DISPOZITIE VARCHAR(24),
    CUANTUM_AJUTOR NUMERIC(15,2),
    TIP_FAMILIE VARCHAR(1))
AS
DECLARE VARIABLE DATA_START DATE;
DECLARE VARIABLE AN_CURENT INTEGER;
DECLARE VARIABLE DATA_TEXT VARCHAR(32);
DECLARE VARIABLE ID_LOCALITATE INTEGER;
DECLARE VARIABLE ID_STRADA INTEGER;
DECLARE VARIABLE ID_COD_POSTAL INTEGER;
DECLARE VARIABLE SINGUR CHAR(1);
begin
  select first 1 an_curent from configurare into :an_curent;
  data_text = '01.' || luna_calcul || '.' || an_curent;
  data_start = cast(data_text as date);
  nr_crt = 1;
  for select x5.nume, x5.prenume, x5.cnp, x5.id_localitate, x5.id_strada, x5.nr, x5.id_cod_postal,
             x6.nr_cerere, x1.nr_inregistrare, x2.cuantum_ajutor, x5.d_titularul_este_singur
    from dispozitia_primarului x1, lista_fise_calcul_dosar x2, $FISE x3, $MARTOR x4, persoane x5, cereri_dosar x6
    where x1.data_start_aplicare >= :data_start and x1.id_fisa_calcul = x2.id_fisa_calcul
      and x2.id_fisa = x3.$CHEIE and x3.id_dosar = x4.id_dosar and x4.suspendat is null
      and x4.id_persoana = x5.id_persoana and x6.id_cerere = x2.id_cerere
    into :nume, :prenume, :cnp, :id_localitate, :id_strada, :nr, :id_cod_postal,
         :nr_cerere, :nr_dispozitie, :cuantum_ajutor, :singur
  do
  begin
    nume = coalesce(nume, '');
    prenume = coalesce(prenume, '');
    cnp = coalesce(cnp, '');
    localitate = '';
    if (id_localitate is not null) then
      select denumire from localitati where id_localitate = :id_localitate into :localitate;
    strada = '';
    if (id_strada is not null) then
      select denumire from strazi where id_strada = :id_strada into :strada;
    nr = coalesce(nr, '');
    oficiu_postal = '';
    cod_postal = '';
    if (id_cod_postal is not null) then
      select cod_postal from coduri_postale where id_cod_postal = :id_cod_postal into :cod_postal;
    nr_cerere = coalesce(nr_cerere, '');
    nr_dispozitie = coalesce(nr_dispozitie, '');
    if ((cuantum_ajutor is null) or (cuantum_ajutor < 0)) then cuantum_ajutor = 0;
    if ((singur is null) or (singur = 'N')) then tip_familie = '2'; else tip_familie = '1';
    suspend;
    nr_crt = nr_crt + 1;
  end
end)sql";

// Produces the complete statement for one report. For the VMG entry the name becomes
// RAP_BORDEROUL_LUNAR_VMG and the sheet join becomes x2.id_fisa = x3.id_fisa_l416_vmg.
QString borderou(const Borderou &b)
{
    // No marker is a prefix of another and no inserted value contains a $, so the order of the
    // replacements does not matter. Keep that true when adding markers. Lower case is only for
    // looks, as Firebird ignores case in unquoted identifiers.
    QString t = QString::fromLatin1(kBorderou);
    t.replace(QStringLiteral("$NUME"), QLatin1String(b.nume));
    t.replace(QStringLiteral("$FISE"), QString::fromLatin1(b.fise).toLower());
    t.replace(QStringLiteral("$MARTOR"), QString::fromLatin1(b.martor).toLower());
    t.replace(QStringLiteral("$CHEIE"), QString::fromLatin1(b.cheie).toLower());
    return t;
}

// Shared by steps 18 and 22, which both change columns of this table.
const QString kH = QStringLiteral("PERSOANE_H");

// Collects 24 column definitions and hands them over in a single call. Each entry holds a column
// name, its new type and a conversion expression; only the two number columns that become text
// carry an explicit cast, the others leave the expression empty.
void pas18(ContextPas &c)
{
    const QString numeric = QStringLiteral("NUMERIC(15,2)");
    const QString text = QStringLiteral("VARCHAR(24)");
    const QString caText = QStringLiteral("CAST($COL AS VARCHAR(24))");
    QList<ColoanaNoua> coloane{{QStringLiteral("H11_1_NR"), text, caText}};
    // Covers H5_1_VALOARE to H5_10_VALOARE.
    for (int i = 1; i <= 10; ++i)
        coloane.append({QStringLiteral("H5_%1_VALOARE").arg(i), numeric, {}});
    coloane.append({QStringLiteral("H11_1_VALOARE"), numeric, {}});
    coloane.append({QStringLiteral("H10_2_NR"), text, caText});
    coloane.append({QStringLiteral("H4_5_DATA"), QStringLiteral("DATE"), {}});
    // Stops at 9, unlike the loop for the amounts, so H5_10_DATA is not part of this step.
    for (int i = 1; i <= 9; ++i)
        coloane.append({QStringLiteral("H5_%1_DATA").arg(i), QStringLiteral("DATE"), {}});
    coloane.append({QStringLiteral("H10_2_DATA"), QStringLiteral("DATE"), {}});
    RefaColoaneInPas(c, kH, coloane);
}

// Adds the table for a further benefit and new calculation columns, then rebuilds three foreign
// keys so that deletes cascade.
void pas19(ContextPas &c)
{
    c.Sql(QStringLiteral("ALTER TABLE CONFIGURARE ADD ISR NUMERIC(15,2)"));
    c.Sql(CreeazaTabela(QStringLiteral("INDEMN_PERS_HAND_MARTOR"),
                        {QStringLiteral("ID_DOSAR INTEGER NOT NULL"), QStringLiteral("ID_PERSOANA INTEGER NOT NULL"),
                         QStringLiteral("SUSPENDAT DATE"), QStringLiteral("NR_SUSPENDARE VARCHAR(10)")},
                        true));
    // The key is the file alone, so a file can have at most one row here and therefore one person.
    // Firebird accepts a primary key only on NOT NULL columns, as declared above.
    c.Sql(QStringLiteral("ALTER TABLE INDEMN_PERS_HAND_MARTOR ADD CONSTRAINT PK_INDEMN_PERS_HAND_MARTOR PRIMARY KEY (ID_DOSAR)"));
    c.Sql(QStringLiteral("ALTER TABLE INDEMN_PERS_HAND_MARTOR ADD CONSTRAINT FK_INDEMN_PERS_HAND_MARTOR_1 "
                         "FOREIGN KEY (ID_PERSOANA) REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE"));
    c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD ESTE_ALOCATIE CHAR(1),\n"
                         "ADD VENIT_TOTAL_FAMILIE NUMERIC(15,2),\nADD NR_MEMBRII NUMERIC(15,2),\n"
                         "ADD VENIT_NET_PER_MEMBRU NUMERIC(15,2),\nADD ISR NUMERIC(15,2),\nADD NR_COPII NUMERIC(15,2)"));
    // Firebird cannot change the delete rule of an existing constraint, so it is dropped and added
    // again under the same name. Together with the PLATI key below, deleting a calculation sheet
    // removes its debts and, through them, their payments.
    c.Sql(QStringLiteral("ALTER TABLE DEBITE DROP CONSTRAINT FK_DEBITE_1"));
    c.Sql(QStringLiteral("ALTER TABLE DEBITE ADD CONSTRAINT FK_DEBITE_1 FOREIGN KEY (ID_FISA_CALCUL) "
                         "REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL) ON DELETE CASCADE"));
    c.Sql(QStringLiteral("ALTER TABLE PLATI DROP CONSTRAINT FK_PLATI_1"));
    c.Sql(QStringLiteral("ALTER TABLE PLATI ADD CONSTRAINT FK_PLATI_1 FOREIGN KEY (ID_DEBIT) REFERENCES DEBITE (ID_DEBIT) "
                         "ON DELETE CASCADE"));
    // This is the self-reference created in step 13, which had no delete rule. It comes back with
    // the suffix _1 instead of _3, so later steps must use the new name. Deleting a parent sheet
    // now also deletes the sheets derived from it, level by level, along with their debts and
    // payments.
    c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR DROP CONSTRAINT FK_LISTA_FISE_CALCUL_DOSAR_3"));
    c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD CONSTRAINT FK_LISTA_FISE_CALCUL_DOSAR_1 "
                         "FOREIGN KEY (ID_FISA_CALCUL_PARINTE) REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL) "
                         "ON DELETE CASCADE"));
}

// Extends PERSOANE with address data and links it to the street and locality tables. The NOT NULL
// on the postal code is removed only if it is still there, so a database where the column already
// accepts null passes through unchanged.
void pas21(ContextPas &c)
{
    c.Sql(QStringLiteral("ALTER TABLE PERSOANE ADD D2_STRADA VARCHAR(128),\nADD D2_LOCALITATE VARCHAR(128),\n"
                         "ADD D2_COD_POSTAL INTEGER"));
    // Both columns are added nullable, so existing rows satisfy the foreign keys that follow. The
    // monthly reports of step 23 read these columns and test them for null before each lookup.
    c.Sql(QStringLiteral("ALTER TABLE PERSOANE ADD ID_STRADA INTEGER,\nADD ID_LOCALITATE INTEGER"));
    c.Sql(QStringLiteral("ALTER TABLE PERSOANE ADD CONSTRAINT FK_PERSOANE_1 FOREIGN KEY (ID_STRADA) REFERENCES STRAZI (ID_STRADA)"));
    c.Sql(QStringLiteral("ALTER TABLE PERSOANE ADD CONSTRAINT FK_PERSOANE_3 FOREIGN KEY (ID_LOCALITATE) "
                         "REFERENCES LOCALITATI (ID_LOCALITATE)"));
    // the postal code of a person becomes optional
    if (!unealta::ColoanaAcceptaNull(c.Q, QStringLiteral("PERSOANE"), QStringLiteral("ID_COD_POSTAL")))
        c.Sql(unealta::SqlStergeNotNull(QStringLiteral("PERSOANE"), QStringLiteral("ID_COD_POSTAL")));
}

} // namespace

// Registers steps 13 to 17; the lambdas capture nothing and work only through the context they are
// given.
void Pas13_17(RegistruPasi &r)
{
    // The column has to come first: the foreign key is defined on it and both procedures refer to
    // it.
    r.Pas(13, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD ID_FISA_CALCUL_PARINTE INTEGER"));
        c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD CONSTRAINT FK_LISTA_FISE_CALCUL_DOSAR_3 "
                             "FOREIGN KEY (ID_FISA_CALCUL_PARINTE) REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL)"));
        c.Sql(dispozitiiModificare());
        c.Sql(dosareModificare());
    });
    r.Pas(14, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD NR_ORDINE INTEGER"));
    });
    r.Pas(15, Grupare::PeComanda, [](ContextPas &c) {
        SchimbaTipInPas(c, QStringLiteral("CONFIGURARE"), QStringLiteral("SALARIUL_MINIM"), QStringLiteral("NUMERIC(15,2)"));
    });
    r.Pas(16, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE PERSOANE ADD BULETIN_ELIBERAT_LA_DATA DATE"));
        c.Sql(QStringLiteral("ALTER TABLE PERSOANE ADD D1_BULETIN_ELIBERAT_LA_DATA DATE"));
    });
    r.Pas(17, Grupare::PeComanda, [](ContextPas &c) { c.Sql(ProceduraAdresaMasiva()); });
}

// Registers steps 18 to 24, with the longer bodies kept in named functions above.
void Pas18_24(RegistruPasi &r)
{
    r.Pas(18, Grupare::PeComanda, pas18);
    r.Pas(19, Grupare::PeComanda, pas19);
    r.Pas(20, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI ADD DATA_INTOCMIRII DATE"));
    });
    r.Pas(21, Grupare::PeComanda, pas21);
    r.Pas(22, Grupare::PeComanda, [](ContextPas &c) {
        RefaColoaneInPas(c, kH, {{QStringLiteral("H11_1_DATA"), QStringLiteral("DATE"), {}}});
    });
    // Must stay after step 21, because the report template selects id_localitate and id_strada
    // from persoane.
    r.Pas(23, Grupare::PeComanda, [](ContextPas &c) {
        for (const Borderou &b : kBorderouri)
            c.Sql(borderou(b));
    });
    r.Pas(24, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE CONFIGURARE ADD EXE_VER_ANTE VARCHAR(32)"));
    });
}

} // namespace schema::p002_031
