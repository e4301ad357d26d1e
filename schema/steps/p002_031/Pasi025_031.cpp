/*
 * Registers schema steps 25 to 31, which build dated configuration tables and the Firebird
 * procedures that read them. Shared helpers supply the column lists for table definitions,
 * procedure outputs, select lists and into lists, so the order of a list is what ties a value to
 * its variable. Step 25 creates the formula tables; step 27 adds the bracket table, gives
 * CFG_SAL_MIN a key and layers the procedures: one reader per table, GET_CFG_ALL as their union,
 * then SET_CFG_ALL_FINAL on top. That layering fixes the order of the calls, since a procedure
 * refers to objects created before it.
 */
#include "Pasi.h"

#include "schema/UnealtaSchema.h"

namespace schema::p002_031 {

namespace {

// Builds 24 column declarations, 12 for P1 and then 12 for P2: four interval limits, four
// INTERVAL_1 values and four INTERVAL_2 values. Table, readers and union all take their order from
// here, so a change must reach the table as well as the procedures.
QStringList coloaneBrackets()
{
    QStringList c;
    for (const char *set : {"P1", "P2"}) {
        const QString p = QLatin1String(set);
        for (int i = 1; i <= 2; ++i)
            c << p + QStringLiteral("_START_INTERVAL_%1 NUMERIC(15,2)").arg(i)
              << p + QStringLiteral("_STOP_INTERVAL_%1 NUMERIC(15,2)").arg(i);
        // The ending is singular for one child and plural after that: P1_INTERVAL_1_1_COPIL, then
        // P1_INTERVAL_1_2_COPII. The INTERVAL_2 names below keep COPIL for all four numbers, and
        // SQL that uses the columns has to follow both spellings.
        for (int copii = 1; copii <= 4; ++copii)
            c << p + QStringLiteral("_INTERVAL_1_%1_%2 NUMERIC(15,4)").arg(copii).arg(copii == 1 ? "COPIL" : "COPII");
        for (int copii = 1; copii <= 4; ++copii)
            c << p + QStringLiteral("_INTERVAL_2_%1_COPIL NUMERIC(15,4)").arg(copii);
    }
    return c;
}

// Cuts each declaration at its first space, so "P1_START_INTERVAL_1 NUMERIC(15,2)" gives
// "P1_START_INTERVAL_1". Deriving the names keeps them in step with the declarations, position by
// position.
QStringList numeBrackets()
{
    QStringList n;
    for (const QString &c : coloaneBrackets())
        n << c.section(u' ', 0, 0);
    return n;
}

// Works on its own copy of the list. The table needs the NOT NULL suffix, while the same
// declarations serve without it as procedure outputs and variables.
QStringList cuNotNull(QStringList c)
{
    for (QString &s : c)
        s += QStringLiteral(" NOT NULL");
    return c;
}

// A name added here must also exist as a column of CFG_SAL_MIN: the procedures select these names
// from that table, and step 27 does not add them to it.
const QStringList kPers{QStringLiteral("PERS1"), QStringLiteral("PERS2"), QStringLiteral("PERS3"),
                        QStringLiteral("PERS4"), QStringLiteral("PERS5"), QStringLiteral("PERS_EXTRA")};

QString declaratii(const QStringList &coloane)
{
    return coloane.join(QStringLiteral(",\n    "));
}

// Writes a selectable procedure that returns the periods of one table ending on or after
// DATA_START, oldest first. The names in coloane must be the ones declared in iesiri, because
// VALOARE becomes both "t.VALOARE" in the select and ":VALOARE" in the into list. An empty coloane
// would leave a bare "t." and invalid SQL. Rows whose data_stop is null fail the comparison and
// are not returned.
QString cititor(const char *procedura, const char *tabela, const QStringList &iesiri, const QStringList &coloane)
{
    return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE %1 (
    DATA_START DATE)
RETURNS (
    DIN_DATA DATE,
    PANA_IN_DATA DATE,
    %2)
AS
begin
  for select t.data_start, t.data_stop, %3
    from %4 t
    where t.data_stop >= :data_start
    order by t.data_start
    into :din_data, :pana_in_data, %5
  do
    suspend;
end)sql")
        .arg(QLatin1String(procedura), declaratii(iesiri),
             QStringLiteral("t.") + coloane.join(QStringLiteral(", t.")), QLatin1String(tabela),
             QStringLiteral(":") + coloane.join(QStringLiteral(", :")));
}

QStringList tipuri(const QStringList &nume, const QString &tip)
{
    QStringList r;
    for (const QString &n : nume)
        r << n + u' ' + tip;
    return r;
}

// The union of the readers: each branch fills its own columns and 0 in the others.
QString getCfgAll()
{
    // The outputs, the select list of each branch and the into list must agree in order: two
    // dates, VALOARE, the six kPers columns, then the 24 brackets, 33 in total.
    const QStringList brackets = numeBrackets();
    QStringList iesiri{QStringLiteral("DIN_DATA DATE"), QStringLiteral("PANA_IN_DATA DATE"),
                       QStringLiteral("VALOARE NUMERIC(15,2)")};
    iesiri << tipuri(kPers, QStringLiteral("NUMERIC(15,2)")) << coloaneBrackets();
    const QStringList toate = QStringList{QStringLiteral("VALOARE")} + kPers + brackets;
    // Builds one branch of the union. Walking toate rather than proprii gives every branch the
    // same number of columns in the same places, as a union requires. For get_cfg_isr the list
    // runs din_data, pana_in_data, valoare, followed by 30 zeros.
    auto ramura = [&](const QString &procedura, const QStringList &proprii) {
        QStringList sel{QStringLiteral("din_data"), QStringLiteral("pana_in_data")};
        // The lookup is case sensitive, so proprii must hold the upper-case names; a lower-case
        // one would silently select 0.
        for (const QString &c : toate)
            sel << (proprii.contains(c) ? c.toLower() : QStringLiteral("0"));
        return QStringLiteral("select %1 from %2(:data_start)").arg(sel.join(QStringLiteral(", ")), procedura);
    };
    // The five readers must exist before this procedure is created. Three of them share the
    // VALOARE column, and a plain union merges identical rows, so the result does not tell which
    // table a value came from. SET_CFG_ALL_FINAL takes just the earliest and latest dates, which
    // merging does not alter.
    const QStringList ramuri{
        ramura(QStringLiteral("get_cfg_venit_minim_per_familie"), kPers),
        ramura(QStringLiteral("get_cfg_isr"), {QStringLiteral("VALOARE")}),
        ramura(QStringLiteral("get_cfg_nr_ore_munca"), {QStringLiteral("VALOARE")}),
        ramura(QStringLiteral("get_cfg_isr_valori"), brackets),
        ramura(QStringLiteral("get_cfg_salar_minim"), {QStringLiteral("VALOARE")}),
    };
    QStringList into{QStringLiteral(":din_data"), QStringLiteral(":pana_in_data")};
    for (const QString &c : toate)
        into << u':' + c.toLower();
    return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE GET_CFG_ALL (
    DATA_START DATE)
RETURNS (
    %1)
AS
begin
  for %2
    into %3
  do
    suspend;
end)sql")
        .arg(iesiri.join(QStringLiteral(",\n    ")), ramuri.join(QStringLiteral("\n    union\n    ")),
             into.join(QStringLiteral(", ")));
}

// One row per period over which no parameter value changes, walked day by day.
QString setCfgAllFinal()
{
    const QStringList brackets = numeBrackets();
    // These names drive the reset, the comparison and the copy below. A value left out of this
    // list could change without starting a new period. The text of the law is included, so a new
    // law splits a period even when the amount stays the same.
    QStringList valori{QStringLiteral("SALAR"), QStringLiteral("ISR"), QStringLiteral("NR_ORE"),
                       QStringLiteral("LEGEA_PT_SALAR_MINIM")};
    valori << kPers << brackets;
    QStringList iesiri{QStringLiteral("DATA_START DATE"), QStringLiteral("DATA_STOP DATE"),
                       QStringLiteral("VALOARE NUMERIC(15,2)"), QStringLiteral("TIP VARCHAR(10)"),
                       QStringLiteral("SALAR NUMERIC(15,2)"), QStringLiteral("ISR NUMERIC(15,2)"),
                       QStringLiteral("NR_ORE NUMERIC(15,2)"), QStringLiteral("LEGEA_PT_SALAR_MINIM VARCHAR(512)")};
    iesiri << tipuri(kPers, QStringLiteral("NUMERIC(15,2)")) << coloaneBrackets();
    // N_ variables hold the values read on the current day
    QStringList declarari;
    for (const QString &c : QStringList{"SALAR", "ISR", "NR_ORE"} + kPers)
        declarari << QStringLiteral("DECLARE VARIABLE N_%1 NUMERIC(15,2);").arg(c);
    declarari << QStringLiteral("DECLARE VARIABLE N_LEGEA_PT_SALAR_MINIM VARCHAR(512);");
    // The declaration carries its type along, giving "DECLARE VARIABLE N_P1_START_INTERVAL_1
    // NUMERIC(15,2);".
    for (const QString &c : coloaneBrackets())
        declarari << QStringLiteral("DECLARE VARIABLE N_%1;").arg(c);
    // The comparison uses "is distinct from" because a plain <> yields null when one side is null,
    // and a value appearing or disappearing would then go unnoticed. Two nulls count as equal, so
    // a gap does not split on each of its days.
    QStringList diferit, preia;
    for (const QString &v : valori) {
        diferit << QStringLiteral("(n_%1 is distinct from %1)").arg(v.toLower());
        preia << QStringLiteral("      %1 = n_%1;").arg(v.toLower());
    }
    // Select lists and into lists are filled in the same loop, which keeps column and variable at
    // the same position.
    QStringList nBrackets, tBrackets, nPers, tPers;
    for (const QString &b : brackets) {
        nBrackets << QStringLiteral(":n_") + b.toLower();
        tBrackets << QStringLiteral("a.") + b.toLower();
    }
    for (const QString &p : kPers) {
        nPers << QStringLiteral(":n_") + p.toLower();
        tPers << QStringLiteral("m.") + p.toLower();
    }
    // A Firebird select that finds no row leaves its into variables as they were. Without this
    // reset, a day that no period covers would inherit the values of the day before.
    QStringList golire;
    for (const QString &v : valori)
        golire << QStringLiteral("n_%1 = null;").arg(v.toLower());
    // The walk runs from the earliest start to the latest stop found by GET_CFG_ALL, so it can
    // begin before DIN_DATA. On a change, the row is sent before the new values are copied, while
    // the outputs still hold the old period: with inceput on 1 March and a change on 10 March, it
    // returns 1 to 9 March. The block after the loop sends the last open period. With no data, zi
    // is null, the loop does not run and no row comes back.
    return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE SET_CFG_ALL_FINAL (
    DIN_DATA DATE)
RETURNS (
    %1)
AS
DECLARE VARIABLE ZI DATE;
DECLARE VARIABLE ULTIMA_ZI DATE;
DECLARE VARIABLE INCEPUT DATE;
%2
begin
  select min(din_data), max(pana_in_data) from get_cfg_all(:din_data) into :zi, :ultima_zi;
  inceput = null;
  while (zi <= ultima_zi) do
  begin
    %3
    select first 1 s.valoare, s.legea from formule_salar_minim s
      where :zi between s.data_start and s.data_stop into :n_salar, :n_legea_pt_salar_minim;
    select first 1 i.valoare from formule_isr i where :zi between i.data_start and i.data_stop into :n_isr;
    select first 1 o.valoare from formule_nr_ore_munca o where :zi between o.data_start and o.data_stop into :n_nr_ore;
    select first 1 %4 from cfg_sal_min m where :zi between m.data_start and m.data_stop into %5;
    select first 1 %6 from formule_isr_valori_asf a where :zi between a.data_start and a.data_stop into %7;
    if (inceput is null) then
    begin
%8
      inceput = zi;
    end
    else if (%9) then
    begin
      data_start = inceput;
      data_stop = zi - 1;
      suspend;
%8
      inceput = zi;
    end
    zi = zi + 1;
  end
  if (inceput is not null) then
  begin
    data_start = inceput;
    data_stop = ultima_zi;
    suspend;
  end
end)sql")
        .arg(iesiri.join(QStringLiteral(",\n    ")), declarari.join(u'\n'), golire.join(QStringLiteral("\n    ")),
             tPers.join(QStringLiteral(", ")), nPers.join(QStringLiteral(", ")), tBrackets.join(QStringLiteral(", ")),
             nBrackets.join(QStringLiteral(", ")), preia.join(u'\n'), diferit.join(QStringLiteral("\n        or ")));
}

// Joins the filled-in parts with commas and skips null or empty ones; each else belongs to the
// nearest if, which decides whether a comma is needed. Locality A with number 5 and no street
// gives "A, Nr. 5". If the join finds nothing the variables stay null, and the single row returned
// holds an empty string.
const char *const kAdresaPrimarie = R"sql(CREATE OR ALTER PROCEDURE ADRESA_PRIMARIE
RETURNS (
    ADRESA VARCHAR(1024))
AS
DECLARE VARIABLE LOCALITATE VARCHAR(128);
DECLARE VARIABLE STRADA VARCHAR(128);
DECLARE VARIABLE NUMAR VARCHAR(10);
DECLARE VARIABLE COD_POSTAL VARCHAR(10);
DECLARE VARIABLE JUDET VARCHAR(64);
begin
  select first 1 c.localitate, c.strada, c.numar, c.cod_postal, j.denumire
    from configurare c join judete j on j.id_judet = c.id_judet
    into :localitate, :strada, :numar, :cod_postal, :judet;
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

const char *const kMartoriPas26[] = {
    "ALOCATIE_COMPL_MARTOR", "AJUTOR_INCALZIRE_MARTOR", "ALOCATIE_MONOPARENT_MARTOR",
    "L416_AJUTOR_URGENTA_MARTOR", "L416_AJ_INMORMANTARE_MARTOR", "L416_VMG_MARTOR",
};

// Creates a table of dated values and its primary key, named after the table. With cuLege it also
// gets LEGEA, which SET_CFG_ALL_FINAL reads from FORMULE_SALAR_MINIM.
void formula(ContextPas &c, const char *tabela, const char *cheie, bool cuLege)
{
    QStringList col{QString::fromLatin1(cheie) + QStringLiteral(" INTEGER NOT NULL"), QStringLiteral("DATA_START DATE NOT NULL"),
                    QStringLiteral("DATA_STOP DATE NOT NULL"), QStringLiteral("VALOARE NUMERIC(15,2) NOT NULL")};
    if (cuLege)
        col << QStringLiteral("LEGEA VARCHAR(512) NOT NULL");
    c.Sql(CreeazaTabela(QLatin1String(tabela), col, true));
    c.Sql(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(QLatin1String(tabela), QLatin1String(cheie)));
}

// Tables and columns come first, then the readers, then the two procedures built on them. Existing
// CFG_SAL_MIN rows receive null dates from the ALTER, so the date conditions in the procedures
// pass over them until dates are filled in.
void pas27(ContextPas &c)
{
    QStringList asf{QStringLiteral("ID_LINIE INTEGER NOT NULL"), QStringLiteral("DATA_START DATE NOT NULL"),
                    QStringLiteral("DATA_STOP DATE NOT NULL")};
    asf << cuNotNull(coloaneBrackets());
    c.Sql(CreeazaTabela(QStringLiteral("FORMULE_ISR_VALORI_ASF"), asf, true));
    c.Sql(QStringLiteral("ALTER TABLE FORMULE_ISR_VALORI_ASF ADD CONSTRAINT PK_FORMULE_ISR_VALORI_ASF PRIMARY KEY (ID_LINIE)"));
    c.Sql(QStringLiteral("ALTER TABLE CFG_SAL_MIN ADD DATA_START DATE,\nADD DATA_STOP DATE,\nADD ID_LINIE INTEGER"));
    // Rows kept from before have no key: they are numbered, or neither the NOT NULL
    // flag nor the primary key could be set and the step would stop here for good.
    c.Sql(QStringLiteral(R"sql(EXECUTE BLOCK AS
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE K INTEGER;
begin
  select coalesce(max(id_linie), 0) from cfg_sal_min into :n;
  for select id_linie from cfg_sal_min where id_linie is null into :k as cursor c do
  begin
    n = n + 1;
    update cfg_sal_min set id_linie = :n where current of c;
  end
end)sql"));
    // The flag has to be set before the next command, as Firebird refuses a primary key on a
    // column that accepts nulls. The check skips the change when the column is already NOT NULL.
    if (unealta::ColoanaAcceptaNull(c.Q, QStringLiteral("CFG_SAL_MIN"), QStringLiteral("ID_LINIE")))
        c.Sql(unealta::SqlSeteazaNotNull(QStringLiteral("CFG_SAL_MIN"), QStringLiteral("ID_LINIE")));
    c.Sql(QStringLiteral("alter table CFG_SAL_MIN add constraint PK_CFG_SAL_MIN primary key (ID_LINIE)"));

    const QStringList valoare{QStringLiteral("VALOARE NUMERIC(15,2)")};
    c.Sql(cititor("GET_CFG_VENIT_MINIM_PER_FAMILIE", "cfg_sal_min", tipuri(kPers, QStringLiteral("NUMERIC(15,2)")), kPers));
    c.Sql(cititor("GET_CFG_ISR", "formule_isr", valoare, {QStringLiteral("VALOARE")}));
    c.Sql(cititor("GET_CFG_NR_ORE_MUNCA", "formule_nr_ore_munca", valoare, {QStringLiteral("VALOARE")}));
    c.Sql(cititor("GET_CFG_ISR_VALORI", "formule_isr_valori_asf", coloaneBrackets(), numeBrackets()));
    c.Sql(cititor("GET_CFG_SALAR_MINIM", "formule_salar_minim", valoare, {QStringLiteral("VALOARE")}));
    c.Sql(getCfgAll());
    c.Sql(setCfgAllFinal());
}

// The parent table and its primary key must be in place before the foreign key of the lines table
// can refer to them. Deleting a CFG_AJUTOR_INCALZIRE row also deletes its lines through the
// cascade.
void pas28(ContextPas &c)
{
    c.Sql(CreeazaTabela(QStringLiteral("CFG_AJUTOR_INCALZIRE"),
                        {QStringLiteral("ID_CFG_AJUTOR_INCALZIRE INTEGER NOT NULL"), QStringLiteral("DATA_START DATE NOT NULL"),
                         QStringLiteral("DATA_STOP DATE NOT NULL")},
                        true));
    c.Sql(QStringLiteral("ALTER TABLE CFG_AJUTOR_INCALZIRE ADD CONSTRAINT PK_CFG_AJUTOR_INCALZIRE PRIMARY KEY (ID_CFG_AJUTOR_INCALZIRE)"));
    c.Sql(CreeazaTabela(QStringLiteral("CFG_AJUTOR_INCALZIRE_LINII"),
                        {QStringLiteral("ID_LINIE_CFG_AJUTOR_INCALZIRE INTEGER NOT NULL"),
                         QStringLiteral("ID_CFG_AJUTOR_INCALZIRE INTEGER NOT NULL"),
                         QStringLiteral("VALOARE_START NUMERIC(15,2) NOT NULL"),
                         QStringLiteral("VALOARE_STOP NUMERIC(15,2) NOT NULL"),
                         QStringLiteral("AJUTOR_ACORDAT NUMERIC(15,2) NOT NULL")},
                        true));
    c.Sql(QStringLiteral("ALTER TABLE CFG_AJUTOR_INCALZIRE_LINII ADD CONSTRAINT PK_CFG_AJUTOR_INCALZIRE_LINII "
                         "PRIMARY KEY (ID_LINIE_CFG_AJUTOR_INCALZIRE)"));
    c.Sql(QStringLiteral("ALTER TABLE CFG_AJUTOR_INCALZIRE_LINII ADD CONSTRAINT FK_CFG_AJUTOR_INCALZIRE_LINII_1 "
                         "FOREIGN KEY (ID_CFG_AJUTOR_INCALZIRE) REFERENCES CFG_AJUTOR_INCALZIRE (ID_CFG_AJUTOR_INCALZIRE) "
                         "ON DELETE CASCADE"));
    c.Sql(CreeazaTabela(QStringLiteral("LISTA_DELEGATI"),
                        {QStringLiteral("ID_DELEGAT INTEGER NOT NULL"), QStringLiteral("NUME VARCHAR(64) NOT NULL"),
                         QStringLiteral("PRENUME VARCHAR(64) NOT NULL"), QStringLiteral("CNP VARCHAR(13) NOT NULL")},
                        true));
    c.Sql(QStringLiteral("ALTER TABLE LISTA_DELEGATI ADD CONSTRAINT PK_LISTA_DELEGATI PRIMARY KEY (ID_DELEGAT)"));
}

} // namespace

// Step 27 relies on the tables of step 25, so their order matters. Step 31 issues RAP_ANEXA_8
// again with its extra join; CREATE OR ALTER lets it replace the wider form that ProceduriPas2
// supplies.
void Pas25_31(RegistruPasi &r)
{
    r.Pas(25, Grupare::PeComanda, [](ContextPas &c) {
        formula(c, "FORMULE_SALAR_MINIM", "ID_FORMULA_SALAR_MINIM", true);
        formula(c, "FORMULE_ISR", "ID_FORMULA_ISR", false);
        formula(c, "FORMULE_NR_ORE_MUNCA", "ID_FORMULA_NR_ORE_MUNCA", false);
    });
    r.Pas(26, Grupare::PeComanda, [](ContextPas &c) {
        for (const char *t : kMartoriPas26)
            c.Sql(QStringLiteral("ALTER TABLE %1 ADD NR_DOSAR INTEGER,\nADD DATA_DOSAR DATE").arg(QLatin1String(t)));
    });
    r.Pas(27, Grupare::PeComanda, pas27);
    r.Pas(28, Grupare::PeComanda, pas28);
    r.Pas(29, Grupare::PeComanda, [](ContextPas &c) { c.Sql(ProceduraListaSuspendare(3)); });
    r.Pas(30, Grupare::PeComanda, [](ContextPas &c) { c.Sql(QString::fromUtf8(kAdresaPrimarie)); });
    r.Pas(31, Grupare::PeComanda, [](ContextPas &c) { c.Sql(ProceduraRapAnexa8(true)); });
}

} // namespace schema::p002_031
