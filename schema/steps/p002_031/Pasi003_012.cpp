/*
 * Registers steps 3 to 12, which add income certificates, suspensions, exports, debits and
 * payments to the base schema. Pas3_12 binds each version to plain DDL or to procedure texts, kept
 * here as SQL constants or composed from templates whose $ markers are replaced. Small tables of
 * benefit names feed the templates, so that one text yields a branch or a procedure for each of
 * six benefits. Later steps lean on earlier ones: the suspension columns added by step 6 are read
 * by procedures of steps 6, 8, 9 and 11, and step 12 creates its tables before the procedures that
 * use them.
 */
#include "Pasi.h"

#include "schema/UnealtaSchema.h"

namespace schema::p002_031 {

namespace {

// The six benefits of the first versions: case table, sheet table, sheet key.
struct Beneficiu
{
    // Table with the case's id_dosar, id_persoana and suspendat, which the branches filter on. It
    // enters the SQL unquoted, so lower-casing it there does not change which table is meant.
    const char *martor;
    // Joined to the case table on id_dosar: a case without a sheet gives no row, one with several
    // sheets gives a row for each.
    const char *fise;
    // Key column of the sheet table, returned by the list as id_fisa.
    const char *cheieFisa;
    // Placed between single quotes as the row's tip_dosar, so it must hold no apostrophe and fit
    // that column's 64 characters.
    const char *denumire;
};

// In the order the suspension list walks them.
const Beneficiu kBeneficiiSuspendare[] = {
    {"L416_VMG_MARTOR", "L416_VMG_FISE", "ID_FISA_L416_VMG", "VMG"},
    {"L416_AJUTOR_URGENTA_MARTOR", "L416_AJUTOR_URGENTA_FISE", "ID_FISA_L416_AJUTOR_URGENTA", "Ajutorul de urgenta"},
    {"L416_AJ_INMORMANTARE_MARTOR", "L416_AJ_INMORMANTARE_FISE", "ID_FISA_L416_AJ_INMORMANTARE",
     "Ajutorul de inmormantare"},
    {"ALOCATIE_MONOPARENT_MARTOR", "ALOCATIE_MONOPARENT_FISE", "ID_FISA_ALOCATIE_MONOPARENT", "Alocatia monoparentala"},
    {"ALOCATIE_COMPL_MARTOR", "ALOCATIE_COMPL_FISE", "ID_FISA_ALOCATIE_COMPL", "Alocatia complementara"},
    {"AJUTOR_INCALZIRE_MARTOR", "AJUTOR_INCALZIRE_FISE", "ID_FISA_AJUTOR_INCALZIRE", "Ajutor incalzire"},
};

// The case tables that receive SUSPENDAT and NR_SUSPENDARE in step 6. They must cover every case
// table of kBeneficiiSuspendare, because the suspension list reads suspendat from each of them and
// could not be created if one lacked the column.
const char *const kMartoriPas6[] = {
    "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_COMPL_MARTOR", "ALOCATIE_MONOPARENT_MARTOR",
    "L416_AJUTOR_URGENTA_MARTOR", "L416_AJ_INMORMANTARE_MARTOR", "L416_VMG_MARTOR",
};

// Builds RAP_ANEXA10 in two forms from one query template. With filtruPersoane the query becomes a
// string run by EXECUTE STATEMENT, so that the persons can come from the totalsql argument;
// without it the query is a plain FOR SELECT over all persons and totalsql stays a parameter that
// nothing reads. Parameters and result columns are the same in both forms, so callers need not
// tell them apart.
QString anexa10(bool filtruPersoane)
{
    // the worker's identity by the member's status, in the query itself
    const QString select = QStringLiteral(
        "select p.nume, p.prenume, p.cnp, "
        "case m.statut when 'TITULAR' then p.nume when 'DIN FAMILIE' then p.d1_nume when 'COPIL' then c.nume end, "
        "case m.statut when 'TITULAR' then p.prenume when 'DIN FAMILIE' then p.d1_prenume when 'COPIL' then c.prenume end, "
        "case m.statut when 'TITULAR' then p.cnp when 'DIN FAMILIE' then p.d1_cnp when 'COPIL' then c.cnp end, "
        "f.nr_ore_munca_calculat, f.id_persoana "
        "from dispozitia_primarului d, lista_fise_calcul_dosar f, persoane p, "
        "persoanele_care_muncesc m left join copiii_solicitantului c on c.id_copil = m.id_copil "
        "where d.data_start_aplicare <= $DATA $PERSOANE and d.stare = 'D' "
        "and d.id_fisa_calcul = f.id_fisa_calcul and f.id_persoana = p.id_persoana "
        "and m.id_persoana = p.id_persoana order by p.nume, p.prenume");
    QString walk;
    if (filtruPersoane) {
        // Here the query sits inside a SQL string literal, so its own quotes are doubled: 'D'
        // becomes ''D''. This must come before the two replacements below, whose single quotes
        // close and reopen that literal and would be spoiled by doubling.
        QString dinamic = select;
        dinamic.replace(u'\'', QStringLiteral("''"));
        // Of the three quotes, two make a quote inside the literal and one ends it. With
        // data_de_azi 2005-03-01 the text that runs reads: d.data_start_aplicare <= '2005-03-01'.
        dinamic.replace(QStringLiteral("$DATA"), QStringLiteral("''' || data_de_azi || '''"));
        dinamic.replace(QStringLiteral("$PERSOANE"), QStringLiteral("and p.id_persoana in (' || totalsql || ')"));
        // totalsql is the text put inside IN (...), a subquery or a list of ids. NULL, empty, a
        // blank, '*' and '?' are replaced by the subquery of all persons, since concatenating NULL
        // would make the whole statement NULL and an empty list would not parse.
        walk = QStringLiteral("  if ((totalsql is null) or (totalsql = '') or (totalsql = '*') or (totalsql = ' ') "
                              "or (totalsql = '?')) then\n"
                              "    totalsql = 'select id_persoana from persoane';\n"
                              "  sql_text = '%1';\n"
                              "  for execute statement :sql_text\n")
                   .arg(dinamic);
    } else {
        QString fix = select;
        // In the static form the date is an ordinary variable reference, so neither quotes nor
        // conversion to text are needed.
        fix.replace(QStringLiteral("$DATA"), QStringLiteral(":data_de_azi"));
        // The marker goes together with its trailing space; the rest of the condition then follows
        // the date directly.
        fix.replace(QStringLiteral("$PERSOANE "), QString());
        walk = QStringLiteral("  for %1\n").arg(fix);
    }
    // Stands between two activities in the list: a space in the filtered form, a space and a line
    // break in the first one.
    const QString separator = filtruPersoane ? QStringLiteral("' '") : QStringLiteral("' ' || ascii_char(13) || ascii_char(10)");
    // Hours add up in suma while id_persoana stays the same: rows of 10 and 20 hours return one
    // line with 30. The name columns are assigned after the SUSPEND, so that the line returned at
    // a change of person still carries the previous titular. The block after the loop repeats the
    // totals for the last group; when the walk finds no row it still returns one line, with empty
    // names and 0 calculated hours.
    return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE RAP_ANEXA10 (
    DATA_DE_AZI DATE,
    TOTALSQL VARCHAR(5000))
RETURNS (
    NUMETITULAR VARCHAR(64),
    PRENUMETITULAR VARCHAR(64),
    CNPTITULAR VARCHAR(13),
    NUMEMUNCITOR VARCHAR(64),
    PRENUMEMUNCITOR VARCHAR(64),
    CNPMUNCITOR VARCHAR(13),
    NR_ORE_MUNCA_CALCULAT NUMERIC(15,2),
    NR_ORE_EFECTUATE NUMERIC(15,2),
    LISTAACTIVITATIPRESTATE VARCHAR(5000))
AS
DECLARE VARIABLE SQL_TEXT VARCHAR(8000);
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
DECLARE VARIABLE CNP VARCHAR(13);
DECLARE VARIABLE NUME_M VARCHAR(64);
DECLARE VARIABLE PRENUME_M VARCHAR(64);
DECLARE VARIABLE CNP_M VARCHAR(13);
DECLARE VARIABLE ORE NUMERIC(15,2);
DECLARE VARIABLE ID_PERSOANA INTEGER;
DECLARE VARIABLE ID_GRUP INTEGER;
DECLARE VARIABLE SUMA NUMERIC(15,2);
DECLARE VARIABLE DENUMIRE VARCHAR(512);
begin
  /* one line per titular: the line of a titular is returned when the next titular begins,
     and the last one after the walk ("la final mai dau si un suspent pt. a afisa si ultima situatie") */
  numetitular = ''; prenumetitular = ''; cnptitular = '';
  numemuncitor = ''; prenumemuncitor = ''; cnpmuncitor = '';
  suma = 0;
  id_grup = null;
$WALK    into :nume, :prenume, :cnp, :nume_m, :prenume_m, :cnp_m, :ore, :id_persoana
  do
  begin
    if ((id_grup is not null) and (id_grup <> id_persoana)) then
    begin
      nr_ore_munca_calculat = suma;
      nr_ore_efectuate = null;
      select sum(nr_ore) from istoric_ore_muncite where id_persoana = :id_grup into :nr_ore_efectuate;
      listaactivitatiprestate = '';
      for select distinct a.denumire from istoric_ore_muncite i
        join activitati_prestate a on a.id_activitate = i.id_activitate
        where i.id_persoana = :id_grup into :denumire
      do
        if (listaactivitatiprestate = '') then listaactivitatiprestate = '- ' || denumire;
        else listaactivitatiprestate = listaactivitatiprestate || $SEP || '- ' || denumire;
      suspend;
      suma = 0;
    end
    id_grup = id_persoana;
    suma = suma + coalesce(ore, 0);
    numetitular = coalesce(nume, ''); prenumetitular = coalesce(prenume, ''); cnptitular = cnp;
    numemuncitor = nume_m; prenumemuncitor = prenume_m; cnpmuncitor = cnp_m;
  end
  nr_ore_munca_calculat = suma;
  nr_ore_efectuate = null;
  select sum(nr_ore) from istoric_ore_muncite where id_persoana = :id_grup into :nr_ore_efectuate;
  listaactivitatiprestate = '';
  for select distinct a.denumire from istoric_ore_muncite i
    join activitati_prestate a on a.id_activitate = i.id_activitate
    where i.id_persoana = :id_grup into :denumire
  do
    if (listaactivitatiprestate = '') then listaactivitatiprestate = '- ' || denumire;
    else listaactivitatiprestate = listaactivitatiprestate || $SEP || '- ' || denumire;
  suspend;
end)sql")
        .replace(QStringLiteral("$WALK"), walk)
        .replace(QStringLiteral("$SEP"), separator);
}

} // namespace

// Three forms over the years: 1 (first), 2 (one sheet, address words), 3 (three months back, every sheet).
QString ProceduraListaSuspendare(int forma)
{
    // The text is composed in two passes. First the branch template is copied once for each
    // benefit with its own tables, key and name; then the markers that depend on the form are
    // replaced in all the branches together. The finished branches go into the procedure's frame
    // at the end.
    QString ramuri;
    for (const Beneficiu &b : kBeneficiiSuspendare) {
        // One branch: the cases of this benefit that belong to the current sheet and are not
        // suspended yet. The reason starts empty for each row and gathers the person's
        // certificates dated before ziua_referinta, separated by commas. A case whose person has
        // no such certificate leaves it empty and is not returned.
        QString r = QStringLiteral(R"sql(    for select s.$CHEIE, m.id_dosar from $MARTOR m
      join $FISE s on s.id_dosar = m.id_dosar
      where m.id_dosar = :id_dosar_fisa and m.suspendat is null$PERSOANA
      into :id_fisa, :id_dosar
    do
    begin
      motiv_suspendare = '';
      for select a.serie_adeverinta, a.nr_adeverinta, a.data_adeverinta, a.valoare, a.tip_adeverinta
        from istoric_adeverinte_venit a
        where a.id_persoana = :id_persoana and a.data_adeverinta < :ziua_referinta
        into :serie, :nr, :data_adev, :valoare, :tip
      do
      begin
        if (motiv_suspendare <> '') then motiv_suspendare = motiv_suspendare || ', ';
        motiv_suspendare = motiv_suspendare || $ADEVERINTA;
      end
      if (motiv_suspendare <> '') then
      begin
$ULTIMA        tip_dosar = '$DENUMIRE';
$ADRESA        suspend;
      end
    end
)sql");
        r.replace(QStringLiteral("$CHEIE"), QString::fromLatin1(b.cheieFisa).toLower());
        r.replace(QStringLiteral("$MARTOR"), QString::fromLatin1(b.martor).toLower());
        r.replace(QStringLiteral("$FISE"), QString::fromLatin1(b.fise).toLower());
        r.replace(QStringLiteral("$DENUMIRE"), QString::fromLatin1(b.denumire));
        ramuri += r;
    }
    const bool adresa = forma >= 2;
    // Form 3 also requires the case row to belong to the person of the sheet; the earlier forms
    // match on the case alone.
    ramuri.replace(QStringLiteral("$PERSOANA"), forma == 3 ? QStringLiteral(" and m.id_persoana = :id_persoana") : QString());
    // Every field passes through coalesce, because a single NULL in the concatenation would make
    // the whole reason NULL, and the test for a non-empty reason would then drop the row.
    ramuri.replace(QStringLiteral("$ADEVERINTA"),
                   forma == 3 ? QStringLiteral("'Adeverinta ' || coalesce(serie, '') || ', nr. ' || coalesce(nr, '') || "
                                               "', din data ' || coalesce(data_adev, '') || ', cu valoarea ' || "
                                               "coalesce(valoare, '') || ', pentru: ' || coalesce(tip, '')")
                              : QStringLiteral("coalesce(serie, '') || ', ' || coalesce(nr, '') || ', ' || "
                                               "coalesce(data_adev, '') || ', ' || coalesce(valoare, '') || ', ' || "
                                               "coalesce(tip, '')"));
    // Form 3 puts an introduction before the gathered certificates, then replaces the sheet and
    // the amount with those of the latest sheet of the same case and person. This runs after the
    // test for a non-empty reason; placed before it, the introduction alone would make each case
    // look due for suspension.
    ramuri.replace(QStringLiteral("$ULTIMA"),
                   forma == 3 ? QStringLiteral("        motiv_suspendare = 'Adevenrinte de venit neactualizate in ultimele 3 luni - ' || motiv_suspendare;\n"
                                               "        select first 1 id_fisa_calcul, cuantum_ajutor from lista_fise_calcul_dosar\n"
                                               "          where id_dosar = :id_dosar and id_persoana = :id_persoana\n"
                                               "          order by id_fisa_calcul desc into :id_fisa_calcul, :suma;\n")
                              : QString());
    // The address is reset first because a SELECT INTO that finds no row leaves its variable
    // untouched, and the previous person's address would be returned. The final coalesce gives an
    // empty text in place of NULL.
    ramuri.replace(QStringLiteral("$ADRESA"),
                   adresa ? QStringLiteral("        adresa = null;\n"
                                           "        select adresa from adresa_masiva_o_persoana(:id_persoana) into :adresa;\n"
                                           "        adresa = coalesce(adresa, '');\n")
                          : QString());

    // The frame walks the calculation sheets marked 'D' or 'd' and runs the six branches for each,
    // so one sheet can return several rows. The case of the sheet is kept in id_dosar_fisa, apart
    // from the result column id_dosar that the branches write, so their filter does not depend on
    // an output value.
    QString text = QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE LISTA_DOSARE_PT_SUSPENDARE (
    DATA_REFERINTA DATE$INTRARE)
RETURNS (
    ID_DOSAR INTEGER,
    ID_PERSOANA INTEGER,
    ID_FISA INTEGER,
    ID_FISA_CALCUL INTEGER,
    MOTIV_SUSPENDARE VARCHAR(10000),
    SUMA NUMERIC(15,2),
    TIP_DOSAR VARCHAR(64),
    CNP VARCHAR(13),
    NUME_SI_PRENUME VARCHAR(125)$IESIRE)
AS
DECLARE VARIABLE ID_DOSAR_FISA INTEGER;
DECLARE VARIABLE ZIUA_REFERINTA DATE;
DECLARE VARIABLE SERIE VARCHAR(10);
DECLARE VARIABLE NR VARCHAR(24);
DECLARE VARIABLE DATA_ADEV DATE;
DECLARE VARIABLE VALOARE NUMERIC(15,2);
DECLARE VARIABLE TIP VARCHAR(10);
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
begin
$ZIUA  for select f.id_fisa_calcul, f.id_dosar, f.id_persoana, f.cuantum_ajutor, p.cnp, p.nume, p.prenume
    from lista_fise_calcul_dosar f join persoane p on p.id_persoana = f.id_persoana
    where f.se_acorda in ('D', 'd')$FILTRU
    into :id_fisa_calcul, :id_dosar_fisa, :id_persoana, :suma, :cnp, :nume, :prenume
  do
  begin
    nume_si_prenume = coalesce(nume, '') || ' ' || coalesce(prenume, '');
$CUVINTE$RAMURI  end
end)sql");
    // Forms 2 and 3 take a second argument, so a caller written for form 1 does not fit them.
    text.replace(QStringLiteral("$INTRARE"), forma >= 2 ? QStringLiteral(",\n    ID_FISA_CALCUL_IN INTEGER") : QString());
    text.replace(QStringLiteral("$IESIRE"),
                 adresa ? QStringLiteral(",\n    DUPA_SEX_1 VARCHAR(64),\n    DUPA_SEX_2 VARCHAR(64),\n    ADRESA VARCHAR(1024)")
                        : QString());
    // Forms 1 and 2 compare the certificates with the given date itself.
    QString ziua = QStringLiteral("  ziua_referinta = data_referinta;\n");
    if (forma >= 2)
        ziua += QStringLiteral("  if (id_fisa_calcul_in is null) then id_fisa_calcul_in = -1;\n");
    // Replaces the text composed above entirely, which is why the NULL guard is repeated. For
    // data_referinta 2005-06-17, taking off 17 days and adding 1 gives 2005-06-01, and three
    // months back is 2005-03-01: certificates dated before 1 March are listed.
    if (forma == 3)
        ziua = QStringLiteral("  if (id_fisa_calcul_in is null) then id_fisa_calcul_in = -1;\n"
                              "  /* the first day of the month three months back */\n"
                              "  ziua_referinta = dateadd(-3 month to data_referinta - extract(day from data_referinta) + 1);\n");
    text.replace(QStringLiteral("$ZIUA"), ziua);
    // In form 2 the argument selects exactly one sheet. In form 3 the value -1, which a NULL
    // argument has been turned into, lets all granted sheets through.
    text.replace(QStringLiteral("$FILTRU"),
                 forma == 2 ? QStringLiteral(" and f.id_fisa_calcul = :id_fisa_calcul_in")
                 : forma == 3 ? QStringLiteral(" and ((:id_fisa_calcul_in = -1) or (f.id_fisa_calcul = :id_fisa_calcul_in))")
                              : QString());
    // The wording follows the first digit of the CNP: 2, 4, 6 or 8 gives the feminine words,
    // anything else the masculine ones. A missing CNP is read as '1' and so takes the masculine
    // form.
    text.replace(QStringLiteral("$CUVINTE"),
                 adresa ? QStringLiteral("    if (substring(coalesce(cnp, '1') from 1 for 1) in ('2', '4', '6', '8')) then\n"
                                         "    begin\n      dupa_sex_1 = 'numitei'; dupa_sex_2 = 'domiciliata';\n    end\n"
                                         "    else\n"
                                         "    begin\n      dupa_sex_1 = 'numitului'; dupa_sex_2 = 'domiciliat';\n    end\n")
                        : QString());
    // The branches already end with a line break, as do the other inserted blocks, so the "end"
    // after the marker starts on its own line.
    text.replace(QStringLiteral("$RAMURI"), ramuri);
    return text;
}

namespace {

// What sets one benefit's export apart from another's. Each entry yields two procedures,
// EXPORT_CNT_ and EXPORT_POZ_ followed by its name.
struct Export
{
    // Suffix of the procedure names; EXPORT_CNT_TOTAL calls the counts by this same suffix, so
    // both must come from here.
    const char *nume;
    const char *martor;
    const char *fise;
    // Returned unchanged as codajut in each exported row. It is text of at most three characters,
    // and its leading zeros matter: "004" is not 4.
    const char *cod;
};

// Drives the creation of the counts, the sum in EXPORT_CNT_TOTAL and the creation of the row
// exports. A new entry reaches all three, provided that its tables have the columns the templates
// read.
const Export kExporturi[] = {
    {"AJSOC", "L416_VMG_MARTOR", "L416_VMG_FISE", "101"},
    {"AJURGENTA", "L416_AJUTOR_URGENTA_MARTOR", "L416_AJUTOR_URGENTA_FISE", "101"},
    {"AJINMORMANTARE", "L416_AJ_INMORMANTARE_MARTOR", "L416_AJ_INMORMANTARE_FISE", "104"},
    {"ALOCCOMPL", "ALOCATIE_COMPL_MARTOR", "ALOCATIE_COMPL_FISE", "004"},
    {"ALOCMONOPARENT", "ALOCATIE_MONOPARENT_MARTOR", "ALOCATIE_MONOPARENT_FISE", "005"},
    {"AJUTORINCALZIRE", "AJUTOR_INCALZIRE_MARTOR", "AJUTOR_INCALZIRE_FISE", "059"},
};

// Fills either template. A marker that a template does not hold is simply not found, so $COD has
// no effect on the count.
QString exportText(const Export &e, const char *sablon)
{
    QString t = QString::fromLatin1(sablon);
    t.replace(QStringLiteral("$NUME"), QLatin1String(e.nume));
    t.replace(QStringLiteral("$MARTOR"), QString::fromLatin1(e.martor).toLower());
    t.replace(QStringLiteral("$FISE"), QString::fromLatin1(e.fise).toLower());
    t.replace(QStringLiteral("$COD"), QLatin1String(e.cod));
    return t;
}

// Counts the unsuspended cases whose calculation sheet was drawn up before the month begins. For
// month 3 of 2005 the text '01.3.2005' is cast to 1 March 2005, so a sheet of 28 February counts
// and one of 1 March does not. The joins and the filter repeat those of EXPORT_POZ_, and a change
// made to one must be made to the other for the count to agree with the rows.
const char *const kExportCnt = R"sql(CREATE OR ALTER PROCEDURE EXPORT_CNT_$NUME (
    LUNA_CALCUL INTEGER)
RETURNS (
    CNT INTEGER)
AS
DECLARE VARIABLE AN_CURENT INTEGER;
DECLARE VARIABLE PRIMA_ZI DATE;
begin
  select first 1 an_curent from configurare into :an_curent;
  prima_zi = cast('01.' || luna_calcul || '.' || an_curent as date);
  select count(*) from $MARTOR m
    join $FISE s on s.id_dosar = m.id_dosar
    join lista_fise_calcul_dosar l on l.id_dosar = m.id_dosar and l.id_persoana = m.id_persoana
    where m.suspendat is null and l.data_intocmirii < :prima_zi
    into :cnt;
  suspend;
end)sql";

// Returns one row for each case and sheet under the filter used by the count. The county is joined
// with LEFT JOIN so that a unit without one still yields its year and fiscal code. nrpers starts
// from the titular: two children give 3, and a d1_cnp that is set and differs from the titular's
// own makes it 4. 'NOW' assigned to a DATE becomes the current date.
const char *const kExportPoz = R"sql(CREATE OR ALTER PROCEDURE EXPORT_POZ_$NUME (
    LUNA_CALCUL INTEGER)
RETURNS (
    CODJUD VARCHAR(2),
    CODFISC VARCHAR(10),
    CNP VARCHAR(13),
    CODAJUT VARCHAR(3),
    NUMEPREN VARCHAR(129),
    NRPERS INTEGER,
    SUMA NUMERIC(10,2),
    DTPLATCRT DATE,
    DATA_PREL DATE)
AS
DECLARE VARIABLE AN_CURENT INTEGER;
DECLARE VARIABLE PRIMA_ZI DATE;
DECLARE VARIABLE ID_PERSOANA INTEGER;
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
DECLARE VARIABLE D1_CNP VARCHAR(13);
DECLARE VARIABLE NR_COPII INTEGER;
begin
  select first 1 c.an_curent, j.cod_reg_com, c.cod_fiscal
    from configurare c left join judete j on j.id_judet = c.id_judet
    into :an_curent, :codjud, :codfisc;
  prima_zi = cast('01.' || luna_calcul || '.' || an_curent as date);
  codajut = '$COD';
  for select p.id_persoana, p.cnp, p.nume, p.prenume, p.d1_cnp, l.cuantum_ajutor
    from $MARTOR m
    join $FISE s on s.id_dosar = m.id_dosar
    join lista_fise_calcul_dosar l on l.id_dosar = m.id_dosar and l.id_persoana = m.id_persoana
    join persoane p on p.id_persoana = m.id_persoana
    where m.suspendat is null and l.data_intocmirii < :prima_zi
    into :id_persoana, :cnp, :nume, :prenume, :d1_cnp, :suma
  do
  begin
    numepren = coalesce(nume, '') || ' ' || coalesce(prenume, '');
    select count(*) from copiii_solicitantului where id_persoana = :id_persoana into :nr_copii;
    nrpers = coalesce(nr_copii, 0) + 1;
    if ((coalesce(d1_cnp, '') <> '') and (d1_cnp is distinct from cnp)) then nrpers = nrpers + 1;
    suma = coalesce(suma, 0);
    dtplatcrt = 'NOW';
    data_prel = 'NOW';
    suspend;
  end
end)sql";

// Changes PERSOANE_H, creates the table of income certificates, then adds the suspension columns.
// The suspension list comes last because it reads both the certificates and those columns, and
// Firebird checks the names when it creates a procedure.
void pas6(ContextPas &c)
{
    c.Sql(QStringLiteral("ALTER TABLE CONFIGURARE ADD TRIBUNALUL_ARONDAT VARCHAR(256)"));
    // Types Firebird will not convert in place: the columns are rebuilt by name.
    // A date read as an amount (and back) has no meaning: the rebuilt columns start empty.
    const QString numeric = QStringLiteral("NUMERIC(15,2)");
    // All the columns go into one list for a single call, since each separate rebuild would use up
    // further formats of PERSOANE_H. The empty third member is the expression, which makes the new
    // column start as NULL.
    QList<ColoanaNoua> coloane{{QStringLiteral("H4_5_DATA"), numeric, {}}};
    for (int i = 1; i <= 9; ++i)
        coloane.append({QStringLiteral("H5_%1_DATA").arg(i), numeric, {}});
    coloane.append({QStringLiteral("H10_2_NR"), QStringLiteral("DATE"), {}});
    coloane.append({QStringLiteral("H10_2_DATA"), numeric, {}});
    RefaColoaneInPas(c, QStringLiteral("PERSOANE_H"), coloane);
    // Kept out of the list above because text can be widened where it stands and keeps its values.
    SchimbaTipInPas(c, QStringLiteral("PERSOANE_H"), QStringLiteral("H10_2_SERIA"), QStringLiteral("VARCHAR(24)"));

    c.Sql(CreeazaTabela(QStringLiteral("ISTORIC_ADEVERINTE_VENIT"),
                        {QStringLiteral("ID_ISTORIC_ADEVERINTE_VENIT INTEGER NOT NULL"),
                         QStringLiteral("ID_PERSOANA INTEGER NOT NULL"), QStringLiteral("TIP_ADEVERINTA VARCHAR(10) NOT NULL"),
                         QStringLiteral("SERIE_ADEVERINTA VARCHAR(10) NOT NULL"),
                         QStringLiteral("NR_ADEVERINTA VARCHAR(24) NOT NULL"), QStringLiteral("DATA_ADEVERINTA DATE NOT NULL"),
                         QStringLiteral("VALOARE NUMERIC(15,2) NOT NULL")},
                        true));
    c.Sql(QStringLiteral("ALTER TABLE ISTORIC_ADEVERINTE_VENIT ADD CONSTRAINT PK_ISTORIC_ADEVERINTE_VENIT "
                         "PRIMARY KEY (ID_ISTORIC_ADEVERINTE_VENIT)"));
    // Deleting a person also deletes that person's certificates.
    c.Sql(QStringLiteral("ALTER TABLE ISTORIC_ADEVERINTE_VENIT ADD CONSTRAINT FK_ISTORIC_ADEVERINTE_VENIT_2 "
                         "FOREIGN KEY (ID_PERSOANA) REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE"));
    c.Sql(QStringLiteral("CREATE GENERATOR G_ID_ISTORIC_ADEVERINTE_VENIT"));
    // The first value drawn with an increment of 1 is therefore 10001, which leaves the keys up to
    // 10000 out of the generator's reach.
    c.Sql(QStringLiteral("SET GENERATOR G_ID_ISTORIC_ADEVERINTE_VENIT TO 10000"));
    // A NULL date means that the case is not suspended; the list and the exports select on exactly
    // that.
    for (const char *t : kMartoriPas6)
        c.Sql(QStringLiteral("ALTER TABLE %1 ADD SUSPENDAT DATE").arg(QLatin1String(t)));
    // The number of the suspending document, which RAP_ANEXA_14 returns for the cases of
    // L416_VMG_MARTOR.
    for (const char *t : kMartoriPas6)
        c.Sql(QStringLiteral("ALTER TABLE %1 ADD NR_SUSPENDARE VARCHAR(10)").arg(QLatin1String(t)));
    c.Sql(ProceduraListaSuspendare(1));
}

// Joins the unit's address from the parts that are filled in, each with its prefix: localitate
// 'Alba', no street and numar '5' give 'Alba, Nr. 5'. The outer test on each part keeps a NULL out
// of the concatenation, which would otherwise make the whole address NULL; the ELSE belongs to the
// inner test for an address still empty. LEFT JOIN keeps the row when no county is set, and an
// empty CONFIGURARE still returns one row of empty texts.
const char *const kInfoUnitate = R"sql(CREATE OR ALTER PROCEDURE INFO_UNITATE_COMPLET_RAPOARTE
RETURNS (
    ADRESA VARCHAR(512),
    DENUMIRE_UNITATE VARCHAR(128),
    COD_FISCAL VARCHAR(32))
AS
DECLARE VARIABLE LOCALITATE VARCHAR(128);
DECLARE VARIABLE STRADA VARCHAR(128);
DECLARE VARIABLE NUMAR VARCHAR(10);
DECLARE VARIABLE COD_POSTAL VARCHAR(10);
DECLARE VARIABLE JUDET VARCHAR(64);
begin
  select first 1 c.denumire_unitate, c.cod_fiscal, c.localitate, c.strada, c.numar, c.cod_postal, j.denumire
    from configurare c left join judete j on j.id_judet = c.id_judet
    into :denumire_unitate, :cod_fiscal, :localitate, :strada, :numar, :cod_postal, :judet;
  denumire_unitate = coalesce(denumire_unitate, '');
  cod_fiscal = coalesce(cod_fiscal, '');
  adresa = '';
  if (coalesce(localitate, '') <> '') then adresa = localitate;
  if (coalesce(strada, '') <> '') then
    if (adresa = '') then adresa = 'Str. ' || strada; else adresa = adresa || ', Str. ' || strada;
  if (coalesce(numar, '') <> '') then
    if (adresa = '') then adresa = 'Nr. ' || numar; else adresa = adresa || ', Nr. ' || numar;
  if (coalesce(cod_postal, '') <> '') then
    if (adresa = '') then adresa = 'C.P. ' || cod_postal; else adresa = adresa || ', C.P. ' || cod_postal;
  if (coalesce(judet, '') <> '') then
    if (adresa = '') then adresa = 'Jud. ' || judet; else adresa = adresa || ', Jud. ' || judet;
  suspend;
end)sql";

// Returns a row for each person whose income changed between two months, and one for each
// suspended VMG case. The intervals leave out their first date and include their last: with 31
// March, 28 February and 31 January as arguments, the sums cover 1 to 31 March and 1 to 28
// February. Sums of 500 and 450 give a row; equal sums, a zero or a month without certificates
// give none. The decision number is cleared after each suspension row so that it does not appear
// on the next person's income row.
const char *const kAnexa14 = R"sql(CREATE OR ALTER PROCEDURE RAP_ANEXA_14 (
    TOTAL_SQL VARCHAR(2048),
    ULTIMA_ZI_LUNA_TRECUTA DATE,
    ULTIMA_ZI_ACUMA_2_LUNI DATE,
    ULTIMA_ZI_ACUMA_3_LUNI DATE)
RETURNS (
    NUME_TITULAR VARCHAR(64),
    PRENUME_TITULAR VARCHAR(64),
    CNP_TITULAR VARCHAR(64),
    ADRESA_TITULAR VARCHAR(512),
    NR_DISPOZITIE_CU_DATA VARCHAR(64),
    CUANTUM_AJUTOR NUMERIC(15,2),
    SCHIMBARE_TITULAR CHAR(1),
    MODIFICARE_CUANTUM CHAR(1),
    SUSPENDARE_DREPT CHAR(1),
    INCETARE_DREPT CHAR(1))
AS
DECLARE VARIABLE SQL_TEXT VARCHAR(4000);
DECLARE VARIABLE ID_PERSOANA INTEGER;
DECLARE VARIABLE SUMA_LUNA_TRECUTA NUMERIC(15,2);
DECLARE VARIABLE SUMA_LUNA_ANTERIOARA NUMERIC(15,2);
DECLARE VARIABLE NR_SUSPENDARE VARCHAR(10);
begin
  if ((total_sql is null) or (total_sql = '') or (total_sql = '*')) then
    total_sql = 'select id_persoana from persoane';
  sql_text = 'select id_persoana, nume, prenume, cnp from persoane where id_persoana in (' || total_sql || ')';
  for execute statement :sql_text into :id_persoana, :nume_titular, :prenume_titular, :cnp_titular
  do
  begin
    suma_luna_trecuta = null;
    suma_luna_anterioara = null;
    select sum(valoare) from istoric_adeverinte_venit
      where id_persoana = :id_persoana and data_adeverinta > :ultima_zi_acuma_2_luni
      and data_adeverinta <= :ultima_zi_luna_trecuta
      into :suma_luna_trecuta;
    select sum(valoare) from istoric_adeverinte_venit
      where id_persoana = :id_persoana and data_adeverinta > :ultima_zi_acuma_3_luni
      and data_adeverinta <= :ultima_zi_acuma_2_luni
      into :suma_luna_anterioara;
    if ((suma_luna_trecuta is not null) and (suma_luna_anterioara is not null) and (suma_luna_trecuta <> 0)
        and (suma_luna_anterioara <> 0) and (suma_luna_trecuta <> suma_luna_anterioara)) then
      suspend;
    /* dosarele suspendate sunt marcate in tabelele de martor cu data si nr. de document;
       an unset date is NULL, or 30.12.1899 once the NULL fills have run */
    for select nr_suspendare from l416_vmg_martor
      where id_persoana = :id_persoana and suspendat is not null and suspendat > '30.12.1899'
      into :nr_suspendare
    do
    begin
      nr_dispozitie_cu_data = nr_suspendare;
      suspend;
      nr_dispozitie_cu_data = null;
    end
  end
end)sql";

// Counts the months of an interval, a started month as a whole one. From 15 November 2004 to 20
// February 2005 the years differ by 1 and the months by -9, which is corrected to 0 years and 3
// months; since day 20 is after day 15, the result is 4. Equal dates give 0, and so does a start
// after the end.
const char *const kNrLuni = R"sql(CREATE OR ALTER PROCEDURE NR_LUNI_IN_INTERVAL (
    DATA_START DATE,
    DATA_STOP DATE)
RETURNS (
    NR_LUNI INTEGER)
AS
DECLARE VARIABLE ANI INTEGER;
DECLARE VARIABLE LUNI INTEGER;
begin
  if (data_start > data_stop) then
    nr_luni = 0;
  else
  begin
    ani = extract(year from data_stop) - extract(year from data_start);
    luni = extract(month from data_stop) - extract(month from data_start);
    if (luni < 0) then
    begin
      luni = luni + 12;
      ani = ani - 1;
    end
    nr_luni = 12 * ani + luni;
    if (extract(day from data_stop) > extract(day from data_start)) then
      nr_luni = nr_luni + 1;
  end
  suspend;
end)sql";

// Compares the year as well as the month, so March 2004 and March 2005 give 'NU'. A NULL date
// makes the condition unknown, and the 'NU' set beforehand stands.
const char *const kDouaDate = R"sql(CREATE OR ALTER PROCEDURE DOUA_DATE_IN_ACEEASI_LUNA (
    DATA1 DATE,
    DATA2 DATE)
RETURNS (
    REZULTAT CHAR(2))
AS
begin
  rezultat = 'NU';
  if ((extract(year from data1) = extract(year from data2))
      and (extract(month from data1) = extract(month from data2))) then
    rezultat = 'DA';
  suspend;
end)sql";

// Goes through the person's sheets that have a decision in state 'D' and takes the latest debit of
// each. With no debit, or one dated in another month than the decision's start, a new debit is
// inserted; otherwise only its amount is refreshed. A start on 10 March 2005 and a debit of 25
// March 2005 lead to the update. The variables are set to NULL on each pass, because a SELECT that
// finds no row would leave the previous sheet's debit in them.
const char *const kDebitarePersoana = R"sql(CREATE OR ALTER PROCEDURE GESTIONEAZA_DEBITAREA_PERSOANA (
    ID_PERSOANA INTEGER,
    LA_DATA DATE)
AS
DECLARE VARIABLE ID_FISA_CALCUL INTEGER;
DECLARE VARIABLE ID_DOSAR INTEGER;
DECLARE VARIABLE ID_FISA INTEGER;
DECLARE VARIABLE CUANTUM NUMERIC(15,2);
DECLARE VARIABLE DATA_START DATE;
DECLARE VARIABLE ID_DEBIT INTEGER;
DECLARE VARIABLE DATA_DEBITARE DATE;
DECLARE VARIABLE REZULTAT CHAR(2);
begin
  for select f.id_fisa_calcul, f.id_dosar, f.id_fisa, f.cuantum_ajutor, d.data_start_aplicare
    from lista_fise_calcul_dosar f
    join dispozitia_primarului d on d.id_fisa_calcul = f.id_fisa_calcul
    where f.id_persoana = :id_persoana and d.stare = 'D'
    into :id_fisa_calcul, :id_dosar, :id_fisa, :cuantum, :data_start
  do
  begin
    id_debit = null;
    data_debitare = null;
    select first 1 id_debit, data_debitare from debite where id_fisa_calcul = :id_fisa_calcul
      order by id_debit desc into :id_debit, :data_debitare;
    rezultat = null;
    if (id_debit is not null) then
      select rezultat from doua_date_in_aceeasi_luna(:data_start, :data_debitare) into :rezultat;
    if ((id_debit is null) or (rezultat = 'NU')) then
      insert into debite (id_debit, data_debitare, data_scadenta, debit, restanta, id_fisa_calcul, id_dosar,
                          id_fisa, id_persoana)
        values ((select coalesce(max(id_debit), 0) + 1 from debite), :la_data, '30.12.1899', :cuantum, 0,
                :id_fisa_calcul, :id_dosar, :id_fisa, :id_persoana);
    else
      update debite set debit = :cuantum where id_debit = :id_debit;
  end
end)sql";

// Keeps the value of the latest payment of each sheet and moves that of the earlier ones into
// restanta. Payments of 100, 120 and 130 end as 0, 0 and 130, with arrears of 100 and 120 on the
// first two. The conditions valoare > 0 and restanta = 0 pass over rows already moved, so running
// it again changes nothing more.
const char *const kRegularizare = R"sql(CREATE OR ALTER PROCEDURE REGULARIZARE_PLATI
AS
DECLARE VARIABLE ID_FISA_CALCUL INTEGER;
DECLARE VARIABLE ULTIMA_PLATA INTEGER;
begin
  for select distinct id_fisa_calcul from plati where id_fisa_calcul is not null into :id_fisa_calcul
  do
  begin
    select max(id_plata) from plati where id_fisa_calcul = :id_fisa_calcul into :ultima_plata;
    update plati set restanta = valoare, valoare = 0
      where id_fisa_calcul = :id_fisa_calcul and id_plata <> :ultima_plata and valoare > 0 and restanta = 0;
  end
end)sql";

// Debits all persons with the same date and evens out the payments once afterwards, since
// REGULARIZARE_PLATI works on the whole PLATI table and not on one person.
const char *const kDebitareAll = R"sql(CREATE OR ALTER PROCEDURE GESTIONEAZA_DEBITAREA_ALL (
    LA_DATA DATE)
AS
DECLARE VARIABLE ID_PERSOANA INTEGER;
begin
  for select id_persoana from persoane into :id_persoana
  do
    execute procedure gestioneaza_debitarea_persoana(:id_persoana, :la_data);
  execute procedure regularizare_plati;
end)sql";

// Lists the debits that have no row in PLATI; a single payment, whatever its amount, takes a debit
// off the list. total_sql is the text placed inside IN (...), and NULL, empty or a blank stands
// for all persons. Name and payment mode are set to NULL before each lookup so that they cannot
// carry over from the row before. Codes outside the two CASE lists come out as '-'.
const char *const kDosarePlata = R"sql(CREATE OR ALTER PROCEDURE LISTA_DOSARE_PT_PLATA (
    TOTAL_SQL VARCHAR(5000),
    LA_DATA DATE)
RETURNS (
    NR_DOSAR VARCHAR(24),
    TIP_AJUTOR VARCHAR(128),
    TITULAR_DOSAR VARCHAR(125),
    MOD_PLATA VARCHAR(128),
    VALOARE NUMERIC(15,2),
    RESTANTE NUMERIC(15,2),
    ID_PERSOANA INTEGER,
    ID_DOSAR INTEGER,
    ID_FISA INTEGER,
    ID_FISA_CALCUL INTEGER,
    ID_DEBIT INTEGER)
AS
DECLARE VARIABLE SQL_TEXT VARCHAR(8000);
DECLARE VARIABLE TIP_DOSAR INTEGER;
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
DECLARE VARIABLE MOD_PLATA_INT INTEGER;
begin
  /* deocamdata parametrul LA_DATA este doar fictiv, pentru versiuni ulterioare */
  if ((total_sql is null) or (total_sql = '') or (total_sql = ' ')) then
    total_sql = 'select id_persoana from persoane';
  sql_text = 'select c.nr_cerere, c.tip_dosar, d.debit, d.restanta, d.id_dosar, d.id_fisa, d.id_fisa_calcul, ' ||
             'd.id_persoana, d.id_debit from debite d join cereri_dosar c on c.id_dosar = d.id_dosar ' ||
             'where d.id_persoana in (' || total_sql || ') ' ||
             'and not exists (select 1 from plati p where p.id_debit = d.id_debit)';
  for execute statement :sql_text
    into :nr_dosar, :tip_dosar, :valoare, :restante, :id_dosar, :id_fisa, :id_fisa_calcul, :id_persoana, :id_debit
  do
  begin
    nume = null;
    prenume = null;
    mod_plata_int = null;
    select nume, prenume, mod_plata from persoane where id_persoana = :id_persoana
      into :nume, :prenume, :mod_plata_int;
    titular_dosar = nume;
    if ((prenume is not null) and (prenume <> '')) then titular_dosar = titular_dosar || ' ' || prenume;
    mod_plata = case mod_plata_int when 1 then 'Mandat postal' when 2 then 'Virament bancar'
                                   when 3 then 'Caseria proprie' else '-' end;
    tip_ajutor = case tip_dosar when 1 then 'VMG' when 2 then 'AJUTORUL DE URGENTA'
                                when 3 then 'AJUTORUL DE INMORMANTARE' when 4 then 'ALOCATIA COMPLEMENTARA'
                                when 5 then 'ALOCATIA MONOPARENTALA' when 6 then 'AJUTORUL DE INCALZIRE'
                                else '-' end;
    suspend;
  end
end)sql";

// Creates DEBITE, then PLATI, then the procedures over them. DEBITE needs its primary key before
// PLATI can refer to it.
void pas12(ContextPas &c)
{
    c.Sql(CreeazaTabela(QStringLiteral("DEBITE"),
                        {QStringLiteral("ID_DEBIT INTEGER NOT NULL"), QStringLiteral("DATA_DEBITARE DATE NOT NULL"),
                         QStringLiteral("DATA_SCADENTA DATE NOT NULL"), QStringLiteral("DEBIT NUMERIC(15,2) NOT NULL"),
                         QStringLiteral("RESTANTA NUMERIC(15,2) NOT NULL"), QStringLiteral("ID_FISA_CALCUL INTEGER NOT NULL"),
                         QStringLiteral("ID_DOSAR INTEGER NOT NULL"), QStringLiteral("ID_FISA INTEGER NOT NULL"),
                         QStringLiteral("ID_PERSOANA INTEGER NOT NULL")},
                        true));
    c.Sql(QStringLiteral("ALTER TABLE DEBITE ADD CONSTRAINT FK_DEBITE_2 FOREIGN KEY (ID_PERSOANA) "
                         "REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE"));
    c.Sql(QStringLiteral("ALTER TABLE DEBITE ADD CONSTRAINT PK_DEBITE PRIMARY KEY (ID_DEBIT)"));
    // Without a cascade, so a calculation sheet that has debits cannot be deleted while they
    // exist.
    c.Sql(QStringLiteral("ALTER TABLE DEBITE ADD CONSTRAINT FK_DEBITE_1 FOREIGN KEY (ID_FISA_CALCUL) "
                         "REFERENCES LISTA_FISE_CALCUL_DOSAR (ID_FISA_CALCUL)"));
    // The debit and the person are required, while the case and the sheets may be NULL;
    // REGULARIZARE_PLATI therefore leaves out payments without a calculation sheet.
    c.Sql(CreeazaTabela(QStringLiteral("PLATI"),
                        {QStringLiteral("ID_PLATA INTEGER NOT NULL"), QStringLiteral("ID_DOSAR INTEGER"),
                         QStringLiteral("ID_FISA INTEGER"), QStringLiteral("ID_FISA_CALCUL INTEGER"),
                         QStringLiteral("DATA DATE"), QStringLiteral("VALOARE NUMERIC(15,2) NOT NULL"),
                         QStringLiteral("RESTANTA NUMERIC(15,2) NOT NULL"), QStringLiteral("ID_DEBIT INTEGER NOT NULL"),
                         QStringLiteral("ID_PERSOANA INTEGER NOT NULL")},
                        true));
    c.Sql(QStringLiteral("ALTER TABLE PLATI ADD CONSTRAINT PK_PLATI PRIMARY KEY (ID_PLATA)"));
    // Without a cascade here too: a debit cannot be deleted while a payment refers to it.
    c.Sql(QStringLiteral("ALTER TABLE PLATI ADD CONSTRAINT FK_PLATI_1 FOREIGN KEY (ID_DEBIT) REFERENCES DEBITE (ID_DEBIT)"));
    c.Sql(QStringLiteral("ALTER TABLE PLATI ADD CONSTRAINT FK_PLATI_2 FOREIGN KEY (ID_PERSOANA) "
                         "REFERENCES PERSOANE (ID_PERSOANA) ON DELETE CASCADE"));
    // The order follows the calls: GESTIONEAZA_DEBITAREA_PERSOANA selects from
    // DOUA_DATE_IN_ACEEASI_LUNA, and GESTIONEAZA_DEBITAREA_ALL executes that procedure and
    // REGULARIZARE_PLATI. A caller created before what it calls would be refused.
    for (const char *p : {kNrLuni, kDouaDate, kDebitarePersoana, kRegularizare, kDebitareAll, kDosarePlata})
        c.Sql(QString::fromUtf8(p));
}

} // namespace

// Registers one entry for each version, in ascending order. The lambdas and functions are only
// handed over here; their SQL is sent when they are called with a context. All ten steps use the
// grouping by command, which RefaColoaneInPas in step 6 relies on, as it opens and commits a
// transaction of its own.
void Pas3_12(RegistruPasi &r)
{
    r.Pas(3, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE CONFIGURARE ADD NR_ORE_LUNAR_CURR NUMERIC(15,2)"));
        c.Sql(QStringLiteral("ALTER TABLE LISTA_FISE_CALCUL_DOSAR ADD NR_ORE_LEGE_CURR NUMERIC(15,2) NOT NULL"));
    });
    r.Pas(4, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE PERSOANE_H ADD H0_VENIT_LUNAR_TOTAL NUMERIC(15,2)"));
        c.Sql(QStringLiteral("ALTER TABLE PERSOANE_H ADD H0_VENIT_LUNAR_PERS NUMERIC(15,2)"));
    });
    // The form without a person filter; step 11 replaces it under the same name and with the same
    // parameters.
    r.Pas(5, Grupare::PeComanda, [](ContextPas &c) { c.Sql(anexa10(false)); });
    r.Pas(6, Grupare::PeComanda, pas6);
    r.Pas(7, Grupare::PeComanda, [](ContextPas &c) { c.Sql(QString::fromUtf8(kInfoUnitate)); });
    // Form 2 replaces the list made by step 6 and adds an argument and the address columns. It
    // selects from ADRESA_MASIVA_O_PERSOANA, which must exist by then.
    r.Pas(8, Grupare::PeComanda, [](ContextPas &c) { c.Sql(ProceduraListaSuspendare(2)); });
    r.Pas(9, Grupare::PeComanda, [](ContextPas &c) {
        // The six counts come first because EXPORT_CNT_TOTAL selects from each of them.
        for (const Export &e : kExporturi)
            c.Sql(exportText(e, kExportCnt));
        c.Sql(QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE EXPORT_CNT_TOTAL (
    LUNA_CALCUL INTEGER)
RETURNS (
    CNT INTEGER)
AS
DECLARE VARIABLE C INTEGER;
begin
  cnt = 0;
$SUMA  suspend;
end)sql")
                  .replace(QStringLiteral("$SUMA"), [] {
                      // Writes one block for each export: clear c, read that benefit's count, add
                      // it. Clearing c keeps an earlier count from being added twice if a select
                      // returned no row, and coalesce keeps a NULL from wiping out the total.
                      QString s;
                      for (const Export &e : kExporturi)
                          s += QStringLiteral("  c = null;\n  select cnt from export_cnt_%1(:luna_calcul) into :c;\n"
                                              "  cnt = cnt + coalesce(c, 0);\n")
                                   .arg(QString::fromLatin1(e.nume).toLower());
                      return s;
                  }()));
        for (const Export &e : kExporturi)
            c.Sql(exportText(e, kExportPoz));
    });
    r.Pas(10, Grupare::PeComanda, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE PERSOANE ADD D_TITULARUL_ESTE_SINGUR CHAR(1)"));
    });
    r.Pas(11, Grupare::PeComanda, [](ContextPas &c) {
        // CREATE OR ALTER puts the filtered form in place of the procedure from step 5 without
        // dropping it first.
        c.Sql(anexa10(true));
        // Reads the certificates table and the suspension columns made in step 6, so it cannot be
        // created before that step.
        c.Sql(QString::fromUtf8(kAnexa14));
    });
    r.Pas(12, Grupare::PeComanda, pas12);
}

} // namespace schema::p002_031
