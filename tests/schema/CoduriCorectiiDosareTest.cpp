/*
 * Tests that set up case files, applications, calculation sheets, decisions and social inquiries,
 * run numbered one-off data corrections over them and compare the rows left behind. The fixture's
 * helpers insert parents before the rows that name them, and tables lacking the columns a
 * correction works on get them added first. Inserts and updates also fire database triggers that
 * write decisions and history rows. That is why some steps clear the decisions before adding their
 * own, and others count the logged rows.
 */
#include "CoduriCorectiiTest.h"

using namespace schema::corectii;

namespace {

// The defaults tie every row to person 1, case file 1, application 1 and sheet 1, so a test names
// just the ids that matter to it.
class CoduriDosare : public CoduriCorectii
{
protected:
    void dosar(int id, int persoana = 1) { insereaza("DOSARE", {{"ID_DOSAR", QString::number(id)}, {"ID_PERSOANA", QString::number(persoana)}}); }
    void cerere(int id, int dosarul = 1) { insereaza("CERERI_DOSAR", {{"ID_CERERE", QString::number(id)}, {"ID_DOSAR", QString::number(dosarul)}}); }
    // The three ids are inserted last and replace any value the caller put under those keys in
    // alte, which is a private copy. The final delete empties the whole decision table, so insert
    // all sheets before the decisions a test wants to keep.
    void fisa(int id, int dosarul = 1, int cererea = 1, QMap<QString, QString> alte = {})
    {
        alte.insert("ID_FISA_CALCUL", QString::number(id));
        alte.insert("ID_DOSAR", QString::number(dosarul));
        alte.insert("ID_CERERE", QString::number(cererea));
        insereaza("LISTA_FISE_CALCUL_DOSAR", alte);
        exec("delete from dispozitia_primarului");   // the sheet's own decision, made by its trigger
    }
    // Ids override alte as in fisa, but nothing is deleted here, so decisions add up over several
    // calls.
    void dispozitie(int id, int dosarul = 1, int fisaCalcul = 1, QMap<QString, QString> alte = {})
    {
        alte.insert("ID_DISPOZITIE", QString::number(id));
        alte.insert("ID_DOSAR", QString::number(dosarul));
        alte.insert("ID_FISA_CALCUL", QString::number(fisaCalcul));
        insereaza("DISPOZITIA_PRIMARULUI", alte);
    }
    // person 1 with case file 1, its application 1 and sheet 1
    void bazaDosar()
    {
        // Goes from the person down because each later row carries the ids of the earlier ones. It
        // ends with no decisions, since fisa clears them, which leaves their ids free for the
        // test.
        persoana(1);
        dosar(1);
        cerere(1);
        fisa(1);
    }
    // Builds one statement for all columns: {"A", "B"} on T gives "alter table T add A integer,
    // add B integer". Rows already in the table read null in the new columns. The list must not be
    // empty, or the statement would end after the table name.
    void adaugaColoane(const QString &tabela, const QStringList &coloane)
    {
        QStringList adaugari;
        for (const QString &c : coloane)
            adaugari << "add " + c + " integer";
        exec("alter table " + tabela + " " + adaugari.join(", "));
    }
};

const QStringList ColoaneFisa = {"ID_DOSAR_VMG", "ID_DOSAR_AJUTOR_URGENTA", "ID_DOSAR_AJUTOR_INMORMANTARE", "ID_DOSAR_ASF",
                                 "ID_DOSAR_AJUTOR_INCALZIRE"};
const QStringList ColoaneCerere = {"ID_FISA_L416_VMG", "ID_FISA_L416_AJUTOR_URGENTA", "ID_FISA_L416_AJ_INMORMANTARE",
                                   "ID_FISA_ALOCATIE_COMPL", "ALOCATIE_MONOPARENT_FISE", "AJUTOR_INCALZIRE_FISE"};

} // namespace

// Unlike the tests below, this one adds none of the removed columns. The counts matter most for
// code 51, which deletes applications without a sheet when its columns exist; here application 1
// has to survive it.
TEST_F(CoduriDosare, CodesOnRemovedColumnsOnlyRecordTheirGuidOnTheCurrentSchema)
{
    bazaDosar();
    insereaza("ANCHETE_SOCIALE_DOSAR", {{"ID_ANCHETA_SOCIALA", "1"}, {"ID_PERSOANA", "1"}, {"ID_DOSAR", "1"}, {"ID_CERERE", "1"}});
    for (int numar : {44, 45, 51, 87})
        ruleaza(numar);
    EXPECT_EQ(scalar("select count(*) from cereri_dosar"), 1);
    EXPECT_EQ(scalar("select count(*) from lista_fise_calcul_dosar"), 1);
    EXPECT_EQ(scalar("select count(*) from anchete_sociale_dosar"), 1);
}

TEST_F(CoduriDosare, SheetsAndDecisionsGetTheCaseFileOfTheirBenefitWhereTheColumnsStillExist)
{
    persoana(1);
    dosar(1);
    dosar(2);
    cerere(1);
    for (int d : {1, 2})
        insereaza("L416_VMG_MARTOR", {{"ID_DOSAR", QString::number(d)}, {"ID_PERSOANA", "1"}, {"ID_DOSAR_INCALZIRE", "null"}});
    // Numbers 10 and 20 exist as both minimum-income and heating sheets. Both heating sheets
    // belong to case file 1, but minimum-income sheet 20 belongs to case file 2, so a match needs
    // the case file as well as the sheet number.
    insereaza("AJUTOR_INCALZIRE_MARTOR", {{"ID_DOSAR", "1"}, {"ID_PERSOANA", "1"}});
    insereaza("L416_VMG_FISE", {{"ID_FISA_L416_VMG", "10"}, {"ID_DOSAR", "1"}, {"ID_FISA_L416_VMG_INCALZIRE", "null"}});
    insereaza("L416_VMG_FISE", {{"ID_FISA_L416_VMG", "20"}, {"ID_DOSAR", "2"}, {"ID_FISA_L416_VMG_INCALZIRE", "null"}});
    insereaza("AJUTOR_INCALZIRE_FISE", {{"ID_FISA_AJUTOR_INCALZIRE", "10"}, {"ID_DOSAR", "1"}});
    insereaza("AJUTOR_INCALZIRE_FISE", {{"ID_FISA_AJUTOR_INCALZIRE", "20"}, {"ID_DOSAR", "1"}});
    adaugaColoane("LISTA_FISE_CALCUL_DOSAR", QStringList{"ID_FISA"} + ColoaneFisa);
    fisa(1, 1, 1, {{"ID_FISA", "10"}});   // a minimum-income sheet that is also a heating sheet
    fisa(2, 1, 1, {{"ID_FISA", "20"}});   // the minimum-income sheet 20 is of another case file
    fisa(3, 1, 1, {{"ID_FISA", "99"}});
    // Joining text with null gives null in SQL, so unset columns are turned into '-' first. Sheet
    // 1 matches both kinds and gets just the minimum-income case file (1:1-), sheet 2 falls
    // through to heating (2:-1), and sheet 99 matches nothing (3:--).
    const QString fise = "select id_fisa_calcul || ':' || coalesce(id_dosar_vmg, '-') || coalesce(id_dosar_ajutor_incalzire, '-') "
                         "from lista_fise_calcul_dosar order by id_fisa_calcul";
    ruleaza(44);
    EXPECT_EQ(coloana(fise), QStringList({"1:1-", "2:-1", "3:--"}));

    adaugaColoane("DISPOZITIA_PRIMARULUI", {"ID_DOSAR_VMG", "ID_DOSAR_INCALZIRE", "ID_DOSAR_ALOCATIE_COMPLEMENTARA",
                                            "ID_DOSAR_ALOCATIE_MONOPARENTALA", "ID_DOSAR_AJ_INMORMANTARE", "ID_DOSAR_AJUTOR_URGENTA"});
    // Rows left here would join the list compared below and could take ids 1 and 2.
    exec("delete from dispozitia_primarului");   // made by the sheets' update trigger
    // The 7 is a leftover value that must be gone afterwards. The expected columns agree with what
    // code 44 put on the sheets: decision 1 follows sheet 1 to minimum income, decision 2 follows
    // sheet 2 to heating.
    dispozitie(1, 1, 1, {{"ID_DOSAR_ALOCATIE_MONOPARENTALA", "7"}});
    dispozitie(2, 1, 2);
    ruleaza(45);
    EXPECT_EQ(coloana("select coalesce(id_dosar_vmg, '-') || coalesce(id_dosar_incalzire, '-') || "
                      "coalesce(id_dosar_alocatie_monoparentala, '-') || coalesce(id_dosar_ajutor_urgenta, '-') "
                      "from dispozitia_primarului order by id_dispozitie"),
              QStringList({"1---", "-1--"}));
}

// Type 1 sends sheet 10 to id_fisa_l416_vmg and clears the old heating value 4, giving 2:10-. Type
// 6 sends sheet 30 to ajutor_incalzire_fise, giving 3:-30. Application 1 has sheet -1 and is
// deleted, so its type 9 does not stop the run.
TEST_F(CoduriDosare, ApplicationSheetMovesToTheColumnOfItsType)
{
    persoana(1);
    dosar(1);
    adaugaColoane("CERERI_DOSAR", QStringList{"ID_FISA", "TIP_DOSAR"} + ColoaneCerere);
    insereaza("CERERI_DOSAR", {{"ID_CERERE", "1"}, {"ID_DOSAR", "1"}, {"ID_FISA", "-1"}, {"TIP_DOSAR", "9"}});
    insereaza("CERERI_DOSAR", {{"ID_CERERE", "2"}, {"ID_DOSAR", "1"}, {"ID_FISA", "10"}, {"TIP_DOSAR", "1"},
                               {"AJUTOR_INCALZIRE_FISE", "4"}});
    insereaza("CERERI_DOSAR", {{"ID_CERERE", "3"}, {"ID_DOSAR", "1"}, {"ID_FISA", "30"}, {"TIP_DOSAR", "6"}});
    ruleaza(51);
    EXPECT_EQ(coloana("select id_cerere || ':' || coalesce(id_fisa_l416_vmg, '-') || coalesce(ajutor_incalzire_fise, '-') "
                      "from cereri_dosar order by id_cerere"),
              QStringList({"2:10-", "3:-30"}))
        << "the application without a sheet is gone before the walk";
}

TEST_F(CoduriDosare, ApplicationOfAnUnknownTypeStopsTheCodeAndKeepsEverything)
{
    persoana(1);
    dosar(1);
    adaugaColoane("CERERI_DOSAR", QStringList{"ID_FISA", "TIP_DOSAR"} + ColoaneCerere);
    // This application would be deleted for having no sheet; it is here to show that the deletion
    // is undone when application 12 stops the code.
    insereaza("CERERI_DOSAR", {{"ID_CERERE", "1"}, {"ID_DOSAR", "1"}, {"ID_FISA", "-1"}, {"TIP_DOSAR", "1"}});
    insereaza("CERERI_DOSAR", {{"ID_CERERE", "12"}, {"ID_DOSAR", "1"}, {"ID_FISA", "5"}, {"TIP_DOSAR", "7"}});
    const schema::DefinitieCod &cod = schema::CodurileGenerice().Toate().at(51);
    // The guid is dropped before the run so that the check afterwards speaks of this run alone.
    uita(cod.Guid);
    try {
        schema::RuleazaCod(cod, Q, Q2, Q3, TR);
        FAIL() << "expected the code to stop";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromStdString(e.what()), "Nu stiu ce-i cu tip dosar := \"7\" pentru id_cerere := \"12\"");
    }
    // The failed run must leave no open transaction and no record of its guid. A count of 2 shows
    // that application 1 is back.
    EXPECT_FALSE(TR.Active());
    EXPECT_FALSE(inregistrat(cod.Guid));
    EXPECT_EQ(scalar("select count(*) from cereri_dosar"), 2);
}

// Inquiry 1 gets type 3 because its case file has a row in L416_AJ_INMORMANTARE_MARTOR. Case file
// 2 has none, so inquiry 2 keeps null, which the query shows as 0.
TEST_F(CoduriDosare, FuneralAidInquiriesGetTheirCaseType)
{
    persoana(1);
    dosar(1);
    dosar(2);
    cerere(1);
    insereaza("L416_AJ_INMORMANTARE_MARTOR", {{"ID_DOSAR", "1"}, {"ID_PERSOANA", "1"}});
    adaugaColoane("ANCHETE_SOCIALE_DOSAR", {"TIP_DOSAR"});
    for (int id : {1, 2})
        insereaza("ANCHETE_SOCIALE_DOSAR", {{"ID_ANCHETA_SOCIALA", QString::number(id)}, {"ID_PERSOANA", "1"},
                                           {"ID_DOSAR", QString::number(id)}, {"ID_CERERE", "1"}});
    ruleaza(87);
    EXPECT_EQ(coloana("select coalesce(tip_dosar, 0) from anchete_sociale_dosar order by id_ancheta_sociala"), QStringList({"3", "0"}));
}

TEST_F(CoduriDosare, DecisionStateLettersBecomeWords)
{
    bazaDosar();
    // The fifth case stores a null state, which the column would otherwise refuse. Null becomes
    // ASTEPTARE, while 'A', a letter outside the mapping, stays as it is.
    faraNotNull("DISPOZITIA_PRIMARULUI", "STARE");
    const char *stari[] = {"'D'", "'S'", "'N'", "'M'", "null", "'A'"};
    for (int i = 0; i < 6; ++i)
        dispozitie(i + 1, 1, 1, {{"STARE", stari[i]}});
    ruleaza(49);
    EXPECT_EQ(coloana("select stare from dispozitia_primarului order by id_dispozitie"),
              QStringList({"ACORDARE", "SUSPENDARE", "NEACORDARE", "MODIFICARE", "ASTEPTARE", "A"}));
}

TEST_F(CoduriDosare, RegistrationNumbersGetTheirDigitsAsANumber)
{
    bazaDosar();
    // Digits are joined across separators, so "123/45" gives 12345 and "Nr. 7a" gives 7. Every row
    // starts at 55, which marks the ones the code left alone.
    const struct { int id; const char *nr; int asteptat; } cazuri[] = {
        {1, "123/45", 12345}, {2, "Nr. 7a", 7}, {3, "", 55},
        {4, "   ", 55},                // blanks compare equal to the empty text: not walked
        {5, "2023/00012345678", 55},   // too long for an integer: left as it was
    };
    for (const auto &c : cazuri)
        dispozitie(c.id, 1, 1, {{"NR_INREGISTRARE", QString("'%1'").arg(c.nr)}, {"NR_INREGISTRARE_INT", "55"}});
    EXPECT_EQ(direct(CodRulareUnica_070), 1);
    for (const auto &c : cazuri)
        EXPECT_EQ(scalar(QString("select nr_inregistrare_int from dispozitia_primarului where id_dispozitie = %1").arg(c.id)), c.asteptat)
            << c.nr;

    // Ids above 1000 keep these rows apart from those the trigger logged. In the history an empty
    // number gives 0, unlike in the decisions, where it leaves 55; a null number leaves 55 here.
    insereaza("DISPOZITIA_PRIMARULUI_ISTORIC", {{"ID_DISPOZITIE_ISTORIC", "1001"}, {"ID_DISPOZITIE", "1"}, {"ID_FISA_CALCUL", "1"},
                                                {"NR_INREGISTRARE", "''"}, {"NR_INREGISTRARE_INT", "55"}});
    insereaza("DISPOZITIA_PRIMARULUI_ISTORIC", {{"ID_DISPOZITIE_ISTORIC", "1002"}, {"ID_DISPOZITIE", "1"}, {"ID_FISA_CALCUL", "1"},
                                                {"NR_INREGISTRARE", "null"}, {"NR_INREGISTRARE_INT", "55"}});
    ruleaza(96);
    EXPECT_EQ(coloana("select nr_inregistrare_int from dispozitia_primarului_istoric where id_dispozitie_istoric > 1000 "
                      "order by id_dispozitie_istoric"), QStringList({"0", "55"}));
    EXPECT_EQ(scalar("select nr_inregistrare_int from dispozitia_primarului_istoric where id_dispozitie_istoric < 1000 "
                     "and nr_inregistrare = '123/45'"), 12345) << "the history row the decision's trigger wrote";
}

// Newest means the highest id, not the last inserted: 9 stays although 7 came after it. The three
// history rows of case file 1, logged for 5, 9 and 7, all end up pointing to 9.
TEST_F(CoduriDosare, OnlyTheNewestDecisionOfACaseFileStaysAndKeepsTheHistory)
{
    bazaDosar();
    dosar(2);
    dosar(3);
    for (int id : {5, 9, 7})
        dispozitie(id, 1);
    dispozitie(3, 2);
    dispozitie(11, 3);
    dispozitie(12, 3);
    ASSERT_EQ(scalar("select count(*) from dispozitia_primarului_istoric"), 6) << "each decision is logged when written";
    ruleaza(100);
    EXPECT_EQ(coloana("select id_dosar || ':' || id_dispozitie from dispozitia_primarului order by id_dosar, id_dispozitie"),
              QStringList({"1:9", "2:3", "3:12"}));
    EXPECT_EQ(coloana("select id_dispozitie from dispozitia_primarului_istoric where id_dosar = 1"), QStringList({"9", "9", "9"}));
}

// Decision 9 stays as the newest and 5 because the monthly situation names it; 6 has neither
// reason and goes.
TEST_F(CoduriDosare, AnOlderDecisionThatMonthlySituationsReferToIsKept)
{
    bazaDosar();
    for (int id : {5, 6, 9})
        dispozitie(id, 1);
    insereaza("SITUATIE_LUNARA", {{"ID_SITUATIE_LUNARA", "1"}, {"ID_DISPOZITIE", "5"}, {"ID_DOSAR", "1"}});
    EXPECT_EQ(direct(CodRulareUnica_100), 1);
    EXPECT_EQ(coloana("select id_dispozitie from dispozitia_primarului order by 1"), QStringList({"5", "9"}));
    EXPECT_EQ(scalar("select count(*) from situatie_lunara"), 1);
}

TEST_F(CoduriDosare, FrozenApplicationDocumentFieldsAreNormalised)
{
    bazaDosar();
    for (const char *c : {"H8_10_SERIA", "H8_10_NR", "H8_10_DATA", "H8_10_VALOARE"})
        faraNotNull("BK_CERERE", c);
    // A null number resets the whole document: the series 'AB' is emptied, the date becomes
    // 1899-12-30 and the value 0. The second row has a number, so its date and value stay and just
    // the null series becomes empty.
    insereaza("BK_CERERE", {{"ID_BK_CERERE", "1"}, {"ID_CERERE", "1"}, {"H8_10_SERIA", "'AB'"}, {"H8_10_NR", "null"},
                            {"H8_10_DATA", "'2020-05-06'"}, {"H8_10_VALOARE", "12"}});
    insereaza("BK_CERERE", {{"ID_BK_CERERE", "2"}, {"ID_CERERE", "1"}, {"H8_10_SERIA", "null"}, {"H8_10_NR", "'7'"},
                            {"H8_10_DATA", "'2020-05-06'"}, {"H8_10_VALOARE", "12"}});
    ruleaza(93);
    // A null left in any of the four fields would make the whole text null, so this also proves
    // that all were filled.
    EXPECT_EQ(coloana("select '[' || h8_10_seria || '|' || h8_10_nr || '|' || cast(h8_10_data as varchar(10)) || '|' || "
                      "cast(h8_10_valoare as integer) || ']' from bk_cerere order by id_bk_cerere"),
              QStringList({"[||1899-12-30|0]", "[|7|2020-05-06|12]"}));
}

// No case file is inserted into dosare beforehand, so both rows found there come from the code.
// The source table decides type and stage: 1 and A for L416_VMG_MARTOR, 7 and N for
// SUPLIMENTPRESCOLAR_MARTOR. Row 60 is given no date and shows 1899-12-30.
TEST_F(CoduriDosare, OlderCaseFilesAreCopiedWithTheirTypeAndStage)
{
    persoana(1);
    insereaza("L416_VMG_MARTOR", {{"ID_DOSAR", "50"}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", "4"}, {"DATA_DOSAR", "'2016-03-01'"},
                                  {"ID_DOSAR_INCALZIRE", "null"}});
    insereaza("SUPLIMENTPRESCOLAR_MARTOR", {{"ID_DOSAR", "60"}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", "8"}});
    ruleaza(95);
    EXPECT_EQ(coloana("select id_dosar || ':' || nr_dosar || ':' || tip_dosar || ':' || stadiu || ':' || "
                      "cast(data_dosar as varchar(10)) from dosare order by id_dosar"),
              QStringList({"50:4:1:A:2016-03-01", "60:8:7:N:1899-12-30"}));
}
