/*
 * Builds the text of three Firebird triggers and runs none of them. The first fires when a
 * calculation sheet is saved and keeps a pending decision for it in dispozitia_primarului. The
 * other two fire on that table and copy each inserted or updated decision into
 * dispozitia_primarului_istoric, so once all three are in place, saving a sheet also writes
 * history. The sheet trigger has several forms, chosen by step number, because the columns it may
 * name depend on how far the schema has come.
 */
#include "DecizieInAsteptare.h"

namespace schema::p096 {

namespace {

// The pending decision of a new calculation sheet, with neutral values where the first form left NULL.
const char *const kListaFiseAi0_102 = R"sql(CREATE OR ALTER TRIGGER LISTA_FISE_CALCUL_DOSAR_AI0 FOR LISTA_FISE_CALCUL_DOSAR
ACTIVE AFTER INSERT POSITION 0
AS
begin
  /* o dispozitie in asteptare pentru fiecare fisa: deschiderea sectiunii de dispozitii e mai rapida */
  insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare, nr_inregistrare,
    data_start_aplicare, data_intocmirii, id_dosar_vmg, id_dosar_incalzire, id_dosar_alocatie_complementara,
    id_dosar_alocatie_monoparentala, id_dosar_aj_inmormantare, id_dosar_ajutor_urgenta, id_dosar_suplimenteducational)
  values (gen_id(g_id_dispozitie, 1), new.id_fisa_calcul, 'ASTEPTARE', '',
    '30.12.1899', '30.12.1899', new.id_dosar_vmg, new.id_dosar_ajutor_incalzire, new.id_dosar_asf,
    null, new.id_dosar_ajutor_inmormantare, new.id_dosar_ajutor_urgenta, new.id_dosar_supliment_se);
end)sql";

// Shared opening of the forms from step 124 on. It leaves its begin block open, so whatever is
// appended must close it with end. A select that finds no row leaves its variables untouched,
// which is why the names are blanked first: a missing official then gives '' and not NULL.
const char *const kAntet = R"sql(CREATE OR ALTER TRIGGER LISTA_FISE_CALCUL_DOSAR_AI0 FOR LISTA_FISE_CALCUL_DOSAR
ACTIVE AFTER %1 POSITION 0
AS
declare variable id_f1 integer;
declare variable id_f2 integer;
declare variable nume1 varchar(128);
declare variable nume2 varchar(128);
declare variable functie2 varchar(128);
declare variable id_disp integer;
declare variable stare_disp varchar(32);
declare variable tip_dosar integer;
declare variable stadiu char(1);
declare variable nr_cerere varchar(24);
declare variable data_cerere date;
begin
  /* several signature rows for the decision: the first by key, so the sheet still saves */
  select first 1 id_functionar_1, id_functionar_2 from semnaturi_pe_rapoarte
    where denumire_raport = 'Dispozitia primarului' order by id_raport
    into :id_f1, :id_f2;
  nume1 = '';
  nume2 = '';
  functie2 = '';
  if (id_f1 is not null) then
    select substring(coalesce(nume_si_prenume, '') from 1 for 128) from lista_functionari
      where id_funcionar = :id_f1 into :nume1;
  if (id_f2 is not null) then
    select substring(coalesce(nume_si_prenume, '') from 1 for 128), substring(coalesce(functia, '') from 1 for 128)
      from lista_functionari where id_funcionar = :id_f2 into :nume2, :functie2;
  /* the decision's NOT NULL columns take neutral values when the sheet has no application */
  select nr_cerere, data_cerere from cereri_dosar where id_cerere = new.id_cerere into :nr_cerere, :data_cerere;
  nr_cerere = coalesce(nr_cerere, '');
  data_cerere = coalesce(data_cerere, '30.12.1899');
)sql";

} // namespace

// Steps 102, 124 and 127 are matched exactly, while 144 and 150 are thresholds. Step 146, for
// example, gets the INSERT OR UPDATE form with user and computer but without the check on issued
// decisions. An unlisted number such as 110 also falls through to the last form, so the caller
// must pass a step at which the columns named there exist.
QString TextListaFiseAi0(int pas)
{
    // This form links the decision through one id column per kind of dossier; the later ones use
    // the single pair tip_dosar and id_dosar.
    if (pas == 102)
        return QString::fromLatin1(kListaFiseAi0_102);
    // Fires on insert only and adds a decision for each new sheet, with tip_dosar fixed at 1
    // instead of being read from dosare.
    if (pas == 124) {
        return QString::fromLatin1(kAntet).arg(QStringLiteral("INSERT")) + QStringLiteral(R"sql(
  insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare,
    data_intocmirii, nr_inregistrare_int, tip_dosar, id_dosar, nume_primar, nr_cerere, data_cerere,
    data_start_acordare, cuantum_ajutor, semnatura2_nume, semnatura2_functie)
  values (gen_id(g_id_dispozitie, 1), new.id_fisa_calcul, 'ASTEPTARE', '0', '30.12.1899',
    '30.12.1899', 0, 1, new.id_dosar, :nume1, :nr_cerere, :data_cerere,
    '12.12.1899', new.cuantum_ajutor, :nume2, :functie2);
end)sql");
    }
    const bool identitate = pas >= 144;
    // Firing on update as well lets a sheet that is saved again refresh its decision instead of
    // adding another.
    QString s = QString::fromLatin1(kAntet).arg(QStringLiteral("INSERT OR UPDATE"));
    // The plain select of step 127 expects at most one decision per dossier. The max() form
    // returns exactly one row whatever the count: the highest id, or NULL when there is none,
    // which leads to the insert.
    if (pas == 127)
        s += QStringLiteral("  select id_dispozitie, stare from dispozitia_primarului where id_dosar = new.id_dosar into :id_disp, :stare_disp;\n");
    else
        s += QStringLiteral("  select max(id_dispozitie) from dispozitia_primarului where id_dosar = new.id_dosar into :id_disp;\n");
    // The update branch writes stadiu, a single character, into stare. That is why the check below
    // accepts a stare of at most one character as still waiting, besides 'ASTEPTARE'.
    s += QStringLiteral("  select tip_dosar, stadiu from dosare where id_dosar = new.id_dosar into :tip_dosar, :stadiu;\n");
    // A decision numbered '17' fails the test, so id_disp becomes NULL and the insert branch runs.
    // One with number '0' and a one-letter stare passes and is updated in place.
    if (pas >= 150)
        // an issued decision keeps what was printed and signed; the sheet gets a waiting decision of its own
        s += QStringLiteral("  if (id_disp is not null and not exists (select 1 from dispozitia_primarului\n"
                            "      where id_dispozitie = :id_disp and coalesce(trim(nr_inregistrare), '') in ('', '0')\n"
                            "        and (stare = 'ASTEPTARE' or char_length(trim(stare)) <= 1))) then\n"
                            "    id_disp = null;\n");
    // Below step 144 these three fragments are empty, so one template serves both layouts without
    // naming columns that are not there yet.
    const QString colId = identitate ? QStringLiteral(", utilizator, calculator") : QString();
    const QString valId = identitate ? QStringLiteral(", new.utilizator, new.calculator") : QString();
    const QString setId = identitate ? QStringLiteral(",\n      utilizator = new.utilizator, calculator = new.calculator") : QString();
    // The update sets nr_inregistrare back to '0', so the decision still counts as unnumbered the
    // next time the sheet is saved. The three fragments go in with one arg() call, which fills all
    // the markers in a single pass.
    s += QStringLiteral(R"sql(  if (id_disp is null) then
    insert into dispozitia_primarului (id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare,
      data_intocmirii, nr_inregistrare_int, tip_dosar, id_dosar, nume_primar, nr_cerere, data_cerere,
      data_start_acordare, cuantum_ajutor, semnatura2_nume, semnatura2_functie%1)
    values (gen_id(g_id_dispozitie, 1), new.id_fisa_calcul, 'ASTEPTARE', '0', '30.12.1899',
      '30.12.1899', 0, :tip_dosar, new.id_dosar, :nume1, :nr_cerere, :data_cerere,
      '12.12.1899', new.cuantum_ajutor, :nume2, :functie2%2);
  else
    update dispozitia_primarului set id_fisa_calcul = new.id_fisa_calcul, stare = :stadiu, nr_inregistrare = '0',
      data_start_aplicare = '30.12.1899', data_intocmirii = '30.12.1899', nr_inregistrare_int = 1,
      tip_dosar = :tip_dosar, id_dosar = new.id_dosar, nume_primar = :nume1, nr_cerere = :nr_cerere,
      data_cerere = :data_cerere, data_start_acordare = '30.12.1899', cuantum_ajutor = new.cuantum_ajutor,
      semnatura2_nume = :nume2, semnatura2_functie = :functie2%3
    where id_dispozitie = :id_disp;
end)sql").arg(colId, valId, setId);
    return s;
}

// History rows take keys from their own generator, so one decision can have many of them. 'NOW' is
// turned into the current time as the row is written.
QString TextDispozitiaAi0()
{
    return QStringLiteral(R"sql(CREATE OR ALTER TRIGGER DISPOZITIA_PRIMARULUI_AI0 FOR DISPOZITIA_PRIMARULUI
ACTIVE AFTER INSERT POSITION 0
AS
begin
  insert into dispozitia_primarului_istoric (id_dispozitie_istoric, inregistrare_in_istoric_la_data, id_dispozitie,
    id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare, data_intocmirii, nr_inregistrare_int, tip_dosar,
    id_dosar, nume_primar, nr_cerere, data_cerere, data_start_acordare, cuantum_ajutor, semnatura2_nume,
    semnatura2_functie)
  values (gen_id(g_id_dispozitie_istoric, 1), 'NOW', new.id_dispozitie,
    new.id_fisa_calcul, new.stare, new.nr_inregistrare, new.data_start_aplicare, new.data_intocmirii,
    new.nr_inregistrare_int, new.tip_dosar, new.id_dosar, new.nume_primar, new.nr_cerere, new.data_cerere,
    new.data_start_acordare, new.cuantum_ajutor, new.semnatura2_nume, new.semnatura2_functie);
end)sql");
}

// Stores the values after the change, not before it. The state before the first update is
// therefore found in the row written by the insert trigger, which also carries columns not
// repeated here, such as nume_primar and cuantum_ajutor.
QString TextDispozitiaAu0()
{
    return QStringLiteral(R"sql(CREATE OR ALTER TRIGGER DISPOZITIA_PRIMARULUI_AU0 FOR DISPOZITIA_PRIMARULUI
ACTIVE AFTER UPDATE POSITION 0
AS
begin
  insert into dispozitia_primarului_istoric (id_dispozitie_istoric, id_dispozitie, id_fisa_calcul, stare,
    nr_inregistrare, data_start_aplicare, data_intocmirii, id_dosar, tip_dosar, inregistrare_in_istoric_la_data)
  values (gen_id(g_id_dispozitie_istoric, 1), new.id_dispozitie, new.id_fisa_calcul, new.stare,
    new.nr_inregistrare, new.data_start_aplicare, new.data_intocmirii, new.id_dosar, new.tip_dosar, 'NOW');
end)sql");
}

} // namespace schema::p096
