/*
 * Supplies the text of stored procedures as strings for the schema steps to run; nothing here
 * touches the database itself. ADRESA_MASIVA_O_PERSOANA turns a person's id into a one-line
 * address, and two of the reports select from it for each person they list. RAP_ANEXA_8 is
 * assembled from a template in two forms, while the remaining texts are fixed. ProceduriPas2
 * gathers them in a list whose order puts the address procedure ahead of its users.
 */
#include "Pasi.h"

namespace schema::p002_031 {

// The procedure returns a single row for any id. An unknown or null id counts zero persons and
// yields the error text in place of an address, so callers cannot take a filled ADRESA as proof
// that the person exists.
QString ProceduraAdresaMasiva()
{
    // The joins from person to postal code, street and locality are inner, so a break in that
    // chain leaves all those parts null, the house number included. The county comes from the
    // configuration, not from the person. Empty parts are skipped, and a postal code of 0 counts
    // as empty: locality A, number 5, no street, apartment 3 and county B give "A, Nr. 5, Ap. 3,
    // Jud. B".
    return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE ADRESA_MASIVA_O_PERSOANA (
    ID_PERSOANA INTEGER)
RETURNS (
    ADRESA VARCHAR(1024))
AS
DECLARE VARIABLE NR_PERS INTEGER;
DECLARE VARIABLE NR VARCHAR(10);
DECLARE VARIABLE BL VARCHAR(10);
DECLARE VARIABLE SC VARCHAR(10);
DECLARE VARIABLE ET VARCHAR(10);
DECLARE VARIABLE AP VARCHAR(10);
DECLARE VARIABLE COD_POSTAL INTEGER;
DECLARE VARIABLE STRADA VARCHAR(128);
DECLARE VARIABLE LOCALITATE VARCHAR(128);
DECLARE VARIABLE JUDET VARCHAR(64);
begin
  select count(*) from persoane where id_persoana = :id_persoana into :nr_pers;
  if ((nr_pers is null) or (nr_pers = 0)) then
    adresa = 'identificator persoana eronat!';
  else
  begin
    select p.nr, p.bl, p.sc, p.et, p.ap, c.cod_postal, s.denumire, l.denumire
      from persoane p
      join coduri_postale c on c.id_cod_postal = p.id_cod_postal
      join strazi s on s.id_strada = c.id_strada
      join localitati l on l.id_localitate = s.id_localitate
      where p.id_persoana = :id_persoana
      into :nr, :bl, :sc, :et, :ap, :cod_postal, :strada, :localitate;
    select j.denumire from judete j
      where j.id_judet = (select first 1 id_judet from configurare)
      into :judet;
    adresa = coalesce(localitate, '');
    if (coalesce(strada, '') <> '') then
      if (adresa = '') then adresa = 'Str. ' || strada; else adresa = adresa || ', Str. ' || strada;
    if (coalesce(nr, '') <> '') then
      if (adresa = '') then adresa = 'Nr. ' || nr; else adresa = adresa || ', Nr. ' || nr;
    if (coalesce(cod_postal, 0) <> 0) then
      if (adresa = '') then adresa = 'C.P. ' || cod_postal; else adresa = adresa || ', C.P. ' || cod_postal;
    if (coalesce(bl, '') <> '') then
      if (adresa = '') then adresa = 'Bl. ' || bl; else adresa = adresa || ', Bl. ' || bl;
    if (coalesce(sc, '') <> '') then
      if (adresa = '') then adresa = 'Sc. ' || sc; else adresa = adresa || ', Sc. ' || sc;
    if (coalesce(et, '') <> '') then
      if (adresa = '') then adresa = 'Et. ' || et; else adresa = adresa || ', Et. ' || et;
    if (coalesce(ap, '') <> '') then
      if (adresa = '') then adresa = 'Ap. ' || ap; else adresa = adresa || ', Ap. ' || ap;
    if (adresa = '') then adresa = 'Jud. ' || judet; else adresa = adresa || ', Jud. ' || judet;
  end
  suspend;
end)sql");
}

// With doarVmg the report keeps just the calculation sheets whose id_dosar also appears in
// l416_vmg_martor; without it, sheets are taken whatever their file. The parameters and outputs
// are the same in both forms, so callers need not know which one is installed.
QString ProceduraRapAnexa8(bool doarVmg)
{
    // The query runs through execute statement, so its six columns must match the into list by
    // position: cuantum_ajutor lands in suma_curenta and nr_ore_lege in prestatie. The date test
    // is strict, so passing 1 May takes sheets dated up to 30 April. Variables are set to null
    // before the inner selects because a select without a row would keep the previous person's
    // values. Bank details are kept for payment mode 2, whereas modes 0, 1 and 3 put dashes there.
    QString text = QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE RAP_ANEXA_8 (
    SELECT_CONTRIB VARCHAR(1024),
    PRIMA_ZI_A_LUNII_URMATOARE DATE)
RETURNS (
    NR_CRT INTEGER,
    NUME VARCHAR(64),
    PRENUME VARCHAR(64),
    CNP VARCHAR(32),
    ADRESA VARCHAR(1024),
    SUMA_CURENTA NUMERIC(15,2),
    SUMA_RESTANTA NUMERIC(15,2),
    SUMA_TOTALA NUMERIC(15,2),
    DREPT_LUNA NUMERIC(15,2),
    AN_DREPT INTEGER,
    MOD_PLATA CHAR(2),
    BANCA VARCHAR(128),
    IBAN VARCHAR(128),
    PRESTATIE INTEGER)
AS
DECLARE VARIABLE SQL_TEXT VARCHAR(5000);
DECLARE VARIABLE ID_PERSOANA INTEGER;
DECLARE VARIABLE MOD_PLATA_INT INTEGER;
begin
  sql_text = 'select q1.id_persoana, q1.nume, q1.prenume, q1.cnp, q2.cuantum_ajutor, q2.nr_ore_lege ' ||
             'from persoane q1, lista_fise_calcul_dosar q2$TABELA ' ||
             'where q1.id_persoana in(' || select_contrib || ') and q1.id_persoana = q2.id_persoana ' ||
             'and q2.se_acorda = ''D'' and q2.data_intocmirii < ''' || prima_zi_a_lunii_urmatoare || '''$CONDITIE';
  nr_crt = 1;
  for execute statement :sql_text
    into :id_persoana, :nume, :prenume, :cnp, :suma_curenta, :prestatie
  do
  begin
    prestatie = coalesce(prestatie, 0);
    nume = coalesce(nume, '');
    prenume = coalesce(prenume, '');
    adresa = null;
    select adresa from adresa_masiva_o_persoana(:id_persoana) into :adresa;
    adresa = coalesce(adresa, '');
    suma_curenta = coalesce(suma_curenta, 0);
    suma_restanta = 0;
    suma_totala = suma_curenta + suma_restanta;
    drept_luna = suma_curenta;
    an_drept = null;
    select first 1 an_curent from configurare into :an_drept;
    an_drept = coalesce(an_drept, 0);
    mod_plata_int = null;
    banca = null;
    iban = null;
    select mod_plata, banca, numar_cont from persoane where id_persoana = :id_persoana
      into :mod_plata_int, :banca, :iban;
    if (mod_plata_int = 0) then
    begin
      mod_plata = '-'; banca = '-'; iban = '-';
    end
    else if (mod_plata_int = 1) then
    begin
      mod_plata = 'M'; banca = '-'; iban = '-';
    end
    else if (mod_plata_int = 2) then
    begin
      mod_plata = 'V'; banca = coalesce(banca, '-'); iban = coalesce(iban, '-');
    end
    else if (mod_plata_int = 3) then
    begin
      mod_plata = 'C'; banca = '-'; iban = '-';
    end
    suspend;
    nr_crt = nr_crt + 1;
  end
end)sql");
    // Both markers sit inside a quoted SQL string, so a single quote in the inserted text would
    // have to be doubled. The two replacements belong together: the table without its condition
    // would pair each sheet with all rows of q3, and the condition without the table would name an
    // unknown alias. The leading comma and space separate the inserted text from what precedes it.
    text.replace(QStringLiteral("$TABELA"), doarVmg ? QStringLiteral(", l416_vmg_martor q3") : QString());
    text.replace(QStringLiteral("$CONDITIE"), doarVmg ? QStringLiteral(" and q2.id_dosar = q3.id_dosar") : QString());
    return text;
}

// Run the texts in list order, because later procedures select from the first one. GOLESTE_BAZA
// also depends on its order: persons go before postal codes, those before streets, and streets
// before localities, following the id columns that link them. Its deletes do not name configurare
// or judete, which the address procedure reads.
QStringList ProceduriPas2()
{
    // In RAP_EXP_VMG the person count is the number of children plus one, and one more when the
    // d1_ name differs from the person's own: two children and a different name give 4. Its
    // data_preluarii is 1 January of the configured year, and sheets with no calculated work hours
    // are left out. Both name-building reports test for nulls first, since joining text with null
    // gives null in SQL.
    return {
        ProceduraAdresaMasiva(),
        QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE GOLESTE_BAZA
AS
begin
  delete from persoane;
  delete from persoane_h;
  delete from semnaturi_pe_rapoarte;
  delete from coduri_postale;
  delete from strazi;
  delete from localitati;
  delete from drepturi_acces;
  delete from ajutor_incalzire_fise;
  delete from ajutor_incalzire_martor;
  delete from alocatie_compl_fise;
  delete from alocatie_compl_martor;
  delete from alocatie_monoparent_fise;
  delete from alocatie_monoparent_martor;
  delete from anchete_sociale;
  delete from anchete_sociale_dosar;
  delete from cereri_dosar;
  delete from copiii_solicitantului;
  delete from dispozitia_primarului;
  delete from l416_ajutor_urgenta_fise;
  delete from l416_ajutor_urgenta_martor;
  delete from l416_aj_inmormantare_fise;
  delete from l416_aj_inmormantare_martor;
  delete from l416_vmg_fise;
  delete from l416_vmg_martor;
  delete from lista_fise_calcul_dosar;
  delete from lista_functionari;
  delete from rulare_initializari;
  delete from utilizatori;
  delete from sectiuni_accese where grupa_acces is not null;
  delete from sectiuni_accese;
end)sql"),
        QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE PROCEDURA_1_DE_PROBA (
    N1 INTEGER)
RETURNS (
    N3 INTEGER)
AS
begin
  n3 = n1 + 10;
  suspend;
end)sql"),
        QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE RAM_SIT_CENTRALIZ_ANEXA8 (
    DATA_CALCUL DATE)
RETURNS (
    PRESTATIE VARCHAR(64),
    CNP VARCHAR(13),
    NUME_SI_PRENUME VARCHAR(125),
    ADRESA VARCHAR(512))
AS
DECLARE VARIABLE ID_PERSOANA INTEGER;
DECLARE VARIABLE NUME VARCHAR(64);
DECLARE VARIABLE PRENUME VARCHAR(64);
begin
  for select id_persoana, cnp, nume, prenume from persoane order by nume, prenume
    into :id_persoana, :cnp, :nume, :prenume
  do
  begin
    prestatie = '---';
    cnp = coalesce(cnp, '---');
    if (nume is null) then nume_si_prenume = coalesce(prenume, '');
    else if (prenume is null) then nume_si_prenume = nume;
    else nume_si_prenume = nume || ' ' || prenume;
    adresa = null;
    select adresa from adresa_masiva_o_persoana(:id_persoana) into :adresa;
    suspend;
  end
end)sql"),
        ProceduraRapAnexa8(false),
        QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE RAP_EXP_VMG (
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
DECLARE VARIABLE NR_COPII INTEGER;
begin
  select first 1 cast(j.cod_reg_com as integer), c.cod_fiscal, c.an_curent
    from configurare c left join judete j on j.id_judet = c.id_judet
    into :cod_judet, :cod_fiscal, :an_curent;
  data_preluarii = cast('01.01.' || an_curent as date);
  cod_ajutor = '001';
  data_platii = data_platii_in;
  for select p.id_persoana, p.cnp, p.nume, p.prenume, p.d1_nume, p.d1_prenume, f.cuantum_ajutor
    from l416_vmg_martor m
    join l416_vmg_fise s on s.id_dosar = m.id_dosar
    join lista_fise_calcul_dosar f on f.id_dosar = m.id_dosar and f.id_fisa = s.id_fisa_l416_vmg
    join persoane p on p.id_persoana = m.id_persoana
    where f.nr_ore_munca_calculat > 0
    into :id_persoana, :cnp, :nume, :prenume, :d1_nume, :d1_prenume, :suma
  do
  begin
    if (nume is null) then nume_si_prenume = coalesce(prenume, '');
    else if (prenume is null) then nume_si_prenume = nume;
    else nume_si_prenume = nume || ' ' || prenume;
    if (d1_nume is null) then d1_nume_si_prenume = coalesce(d1_prenume, '');
    else if (d1_prenume is null) then d1_nume_si_prenume = d1_nume;
    else d1_nume_si_prenume = d1_nume || ' ' || d1_prenume;
    select count(*) from copiii_solicitantului where id_persoana = :id_persoana into :nr_copii;
    nr_persoane = coalesce(nr_copii, 0) + 1;
    if (d1_nume_si_prenume <> nume_si_prenume) then nr_persoane = nr_persoane + 1;
    suspend;
  end
end)sql"),
    };
}

} // namespace schema::p002_031
