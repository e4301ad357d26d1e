/*
 * Puts the rows of one case into a fresh copy of the template database, runs a correcting code on
 * them and reads the result back with SQL. A code runs in one of two ways. ruleaza goes through
 * the driver's pattern and also checks that the GUID is recorded, while direct calls the body
 * alone and hands back its count of rows left alone. Rows are committed before the code starts,
 * because the helpers write in transactions of their own and the code works in TR.
 */
#include "CoduriCorectiiTest.h"

using namespace schema::corectii;

namespace {

// Sorting by the key, not by the role, lets a comparison check the order in which the members
// received their keys, holder first.
const QString RoluriOrdonate = "select tip_persoana from componenta_persoane where id_persoana = %1 order by id_componenta_persoane";

} // namespace

TEST_F(CoduriCorectii, EveryCodeOfANewDatabaseIsRecordedAndASecondStartRunsNothing)
{
    const auto &toate = schema::CodurileGenerice().Toate();
    for (int numar : {13, 24, 31, 43, 44, 45, 47, 51, 61, 75, 87, 95, 100, 116})
        EXPECT_TRUE(inregistrat(toate.at(numar).Guid)) << numar;
    // the frozen copies come with the case model
    EXPECT_EQ(toate.count(86), 0u);
    EXPECT_EQ(toate.count(88), 0u);

    // The count is taken after the template's codes are recorded, so a single code recorded again
    // by the second start would change it.
    const qint64 inainte = scalar("select count(*) from rulare_initializari");
    schema::RuleazaCodurileGenerice(Q, Q2, Q3, TR);
    EXPECT_FALSE(TR.Active());
    EXPECT_EQ(scalar("select count(*) from rulare_initializari"), inainte);
}

TEST_F(CoduriCorectii, RebuiltCompositionListsHolderPartnerChildrenAndDependants)
{
    // 'N' says the holder is not alone, so the rebuild gives person 1 a partner: 1 holder + 1
    // partner + 2 children + 1 dependant = 5 rows. Person 2 has 'D' and nobody else, which leaves
    // the holder's row only.
    persoana(1, "'N'");
    copil(11, 1);
    copil(12, 1);
    intretinut(21, 1);
    persoana(2, "'D'");
    componenta(100, 2, "ALTUL");   // typed by hand: replaced
    ruleaza(47);
    EXPECT_EQ(coloana(RoluriOrdonate.arg(1)), QStringList({"TITULAR", "PARTENER", "COPIL", "COPIL", "ALTUL"}));
    EXPECT_EQ(coloana("select id_copil || '/' || drept_de_munca || munceste from componenta_persoane "
                      "where id_persoana = 1 and tip_persoana = 'COPIL' order by 1"),
              QStringList({"11/NN", "12/NN"}));
    EXPECT_EQ(scalar("select id_persoana_in_intretinere from componenta_persoane where tip_persoana = 'ALTUL' and id_persoana = 1"), 21);
    EXPECT_EQ(coloana(RoluriOrdonate.arg(2)), QStringList({"TITULAR"}));
}

TEST_F(CoduriCorectii, RebuildKeepsCompositionRowsThatCertificatesStillReference)
{
    // Person 1 would get the same rebuild as person 2, but the certificate points at row 100, so
    // that row must keep its key. The household still gains the partner ('N') and child 11 around
    // it.
    persoana(1, "'N'");
    copil(11, 1);
    componenta(100, 1, "TITULAR");
    insereaza("ADEVERINTE_FINANTE", {{"ID_ADEVERINTA_FINANTE", "1"}, {"ID_PERSOANA", "1"}, {"ID_COMPONENTA_PERSOANE", "100"}});
    persoana(2);
    componenta(200, 2, "TITULAR");

    // The answer is 1 because only person 1's composition is kept; person 2's is deleted and
    // written anew, which is why key 200 is gone afterwards.
    EXPECT_EQ(direct(CodRulareUnica_047), 1);
    EXPECT_EQ(scalar("select id_componenta_persoane from adeverinte_finante"), 100);
    EXPECT_EQ(coloana("select tip_persoana || '/' || id_componenta_persoane from componenta_persoane where id_persoana = 1 "
                      "and id_componenta_persoane = 100"), QStringList({"TITULAR/100"}));
    EXPECT_EQ(coloana("select tip_persoana from componenta_persoane where id_persoana = 1 order by tip_persoana"),
              QStringList({"COPIL", "PARTENER", "TITULAR"}))
        << "the kept holder only gains the members it lacked";
    EXPECT_EQ(scalar("select count(*) from componenta_persoane where id_componenta_persoane = 200"), 0)
        << "an unreferenced composition is rebuilt";
    EXPECT_EQ(coloana(RoluriOrdonate.arg(2)), QStringList({"TITULAR"}));
}

// Code 61 combines two facts into one digit: alone or not, and with or without dependants. Null
// and 'd' count as alone, giving 1 without dependants and 3 with; 'N' and 'X' count as not alone,
// giving 2 and 4. Person 2 has 'N' and two dependants, hence 4.
TEST_F(CoduriCorectii, HolderAloneValueBecomesAFourValuedCode)
{
    // Case 1 stores a null, which the column would refuse while it is NOT NULL.
    faraNotNull("PERSOANE_D", "D_TITULARUL_ESTE_SINGUR");
    const struct { int persoana; const char *singur; int intretinuti; const char *asteptat; } cazuri[] = {
        {1, "null", 0, "1"}, {2, "'N'", 2, "4"}, {3, "'d'", 1, "3"}, {4, "'X'", 0, "2"},
    };
    int urmatorul = 100;
    for (const auto &c : cazuri) {
        // persoana writes 'D' into PERSOANE for everyone; the value under test is the one in
        // PERSOANE_D, and the results follow that one.
        persoana(c.persoana);
        insereaza("PERSOANE_D", {{"ID_PERSOANA", QString::number(c.persoana)}, {"ID_PERSOANA_D", QString::number(c.persoana)},
                                 {"D_TITULARUL_ESTE_SINGUR", c.singur}});
        for (int i = 0; i < c.intretinuti; ++i)
            intretinut(urmatorul++, c.persoana);
    }
    ruleaza(61);
    for (const auto &c : cazuri)
        EXPECT_EQ(text(QString("select d_titularul_este_singur from persoane_d where id_persoana = %1").arg(c.persoana)), c.asteptat)
            << c.persoana;
}

// The first digit of a CNP gives sex and century and the next six the date as YYMMDD, so 5210615
// is 2021-06-15. Age here is the difference between years, without month and day: 2024 - 2021 = 3
// is in, and the child of 31 December 2017 counts as 7 and is out.
TEST_F(CoduriCorectii, KindergartenFlagFollowsTheBirthYear)
{
    persoana(1);
    const struct { int id; const char *cnp; const char *asteptat; } cazuri[] = {
        {1, "'5210615000000'", "D"},   // 2021: 3 years in 2024
        {2, "'6180101000000'", "D"},   // 2018: 6
        {3, "'5220101000000'", "N"},   // 2022: 2
        {4, "'6171231000000'", "N"},   // 2017: 7
        {5, "'5250101000000'", "N"},   // after the current year
        {6, "''", "N"},                // no birth date
        {7, "'0210615000000'", "N"},   // wrong sex digit: no birth date either, not a stop
        {8, "'5211350000000'", "N"},   // impossible month
    };
    for (const auto &c : cazuri)
        copil(c.id, 1, c.cnp);
    // The year is passed in so that the expected flags don't change with the clock; the lambda is
    // there because direct calls a body with four arguments. The answer is 2 although three rows
    // have no birth date, so it doesn't count every such row.
    EXPECT_EQ(direct([](auto &Q, auto &Q2, auto &Q3, auto &TR) { return CodRulareUnica_075_LaAnul(Q, Q2, Q3, TR, 2024); }), 2);
    for (const auto &c : cazuri)
        EXPECT_EQ(text(QString("select merge_la_gradinita from copiii_solicitantului where id_copil = %1").arg(c.id)), c.asteptat)
            << c.id;
    // Only the recording and the closed transaction are checked here, since the flags now depend
    // on the year in which the test runs.
    ruleaza(75);   // through the driver, by the clock
}

// 1899-12-30 stands for "no date": it is date 0, the value insereaza also gives to a NOT NULL date
// column that the case doesn't name.
TEST_F(CoduriCorectii, BirthDatesComeFromTheCnpAndABadCnpIsLeftAlone)
{
    persoana(1);
    const struct { int id; const char *cnp; const char *asteptat; } cazuri[] = {
        {1, "'5100203000000'", "2010-02-03"},
        {2, "''", "1899-12-30"},
        {3, "'5AB0203000000'", "1899-12-30"},
        {4, "'0100203000000'", "1899-12-30"},   // wrong sex digit
        {5, "'5101340000000'", "1899-12-30"},   // month 13
    };
    for (const auto &c : cazuri)
        copil(c.id, 1, c.cnp);
    // Four rows end without a birth date but the answer is 2, so it can't be read as the number of
    // rows without one.
    EXPECT_EQ(direct(CodRulareUnica_031), 2);
    for (const auto &c : cazuri)
        EXPECT_EQ(text(QString("select cast(data_nasterii as varchar(10)) from copiii_solicitantului where id_copil = %1").arg(c.id)),
                  c.asteptat)
            << c.id;
}

// Old and new codes overlap, so each row has to be mapped once from its old value. Updating step
// by step in the wrong order would carry a 4 to 2, then to 1, then to 9. Old codes 3 and 1 get a
// describing text where it was empty; a text already there, such as "Pensionar", stays.
TEST_F(CoduriCorectii, ProfessionalSituationCodesAreRenumbered)
{
    const struct { int id; int vechi; const char *text; int nou; const char *textNou; } cazuri[] = {
        {1, 4, "x", 2, "x"}, {2, 3, "", 9, "Casnic"}, {3, 11, "Pensionar", 9, "Pensionar"},
        {4, 1, "", 9, "Fara loc de munca"}, {5, 2, "", 1, ""}, {6, 10, "", 8, ""},
    };
    for (const auto &c : cazuri) {
        insereaza("PERSOANE", {{"ID_PERSOANA", QString::number(c.id)}, {"SITUATIA__PROFESIONALA", QString::number(c.vechi)},
                               {"SITUATIA_PROFESIONALA_ALTELE", QString("'%1'").arg(c.text)}});
        intretinut(100 + c.id, c.id, QString::number(c.vechi), QString("'%1'").arg(c.text));
    }
    ruleaza(89);
    for (const auto &c : cazuri) {
        EXPECT_EQ(text(QString("select situatia__profesionala || '/' || situatia_profesionala_altele || '/' || utilizator "
                               "from persoane where id_persoana = %1").arg(c.id)),
                  QString("%1/%2/AUTOMAT").arg(c.nou).arg(c.textNou)) << c.id;
        // Only PERSOANE rows are stamped AUTOMAT. The coalesce is needed because one null operand
        // would turn the whole concatenation into null.
        EXPECT_EQ(text(QString("select situatia_profesionala || '/' || situatia_profesionala_detalii || '/' || coalesce(utilizator, '-') "
                               "from persoane_in_intretinere where id_persoana_in_intretinere = %1").arg(100 + c.id)),
                  QString("%1/%2/-").arg(c.nou).arg(c.textNou)) << c.id;
    }
}

// The four codes run one after another on the same rows, and each expectation builds on the state
// left by the code before it, so their order matters.
TEST_F(CoduriCorectii, HouseholdRepairsLinkAddAndMoveDependantRows)
{
    persoana(1);
    intretinut(21, 1);   // A
    intretinut(22, 1);   // B
    componenta(100, 1, "TITULAR");
    componenta(101, 1, "ALTUL", "21");
    componenta(102, 1, "ALTUL");
    persoana(2);
    intretinut(23, 2);
    intretinut(24, 2);
    intretinut(25, 2);
    componenta(200, 2, "PARTENER");
    componenta(201, 2, "ALTUL");
    persoana(3);
    intretinut(26, 3);
    componenta(300, 1, "ALTUL", "26");   // on the wrong holder

    // Person 1 has no partner row and gains one with the flags 'D' and 'N'; person 2 already has
    // row 200 and must not get a second.
    ruleaza(79);
    EXPECT_EQ(text("select drept_de_munca || munceste from componenta_persoane where id_persoana = 1 and tip_persoana = 'PARTENER'"), "DN");
    EXPECT_EQ(scalar("select count(*) from componenta_persoane where id_persoana = 2 and tip_persoana = 'PARTENER'"), 1);

    // Unlinked ALTUL rows take the holder's dependants that are still free, lowest key first.
    // Dependant 21 is taken by row 101, so row 102 gets 22; row 201 gets 23 out of 23, 24 and 25.
    ruleaza(80);
    EXPECT_EQ(scalar("select id_persoana_in_intretinere from componenta_persoane where id_componenta_persoane = 101"), 21);
    EXPECT_EQ(scalar("select id_persoana_in_intretinere from componenta_persoane where id_componenta_persoane = 102"), 22);
    EXPECT_EQ(scalar("select id_persoana_in_intretinere from componenta_persoane where id_componenta_persoane = 201"), 23);

    // With 23 linked by the previous code, only 24 and 25 still lack a row on person 2, which
    // brings the list to three.
    ruleaza(84);
    EXPECT_EQ(coloana("select id_persoana_in_intretinere from componenta_persoane where id_persoana = 2 and tip_persoana = 'ALTUL' "
                      "order by 1"),
              QStringList({"23", "24", "25"}));
    EXPECT_EQ(scalar("select count(*) from componenta_persoane where id_persoana = 1 and tip_persoana = 'ALTUL'"), 3)
        << "the row of dependant 26 still sits on holder 1";

    // Row 300 keeps its key and its dependant; its holder becomes 3, the person to whom dependant
    // 26 belongs.
    ruleaza(92);
    EXPECT_EQ(scalar("select id_persoana from componenta_persoane where id_componenta_persoane = 300"), 3);
}

// The street is read from the postal code and the locality from that street. Three different keys
// make a mix-up of columns visible. Person 2 is the one row counted as left alone.
TEST_F(CoduriCorectii, AddressComesFromThePostalCodeAndAPersonWithoutOneIsLeftAlone)
{
    insereaza("LOCALITATI", {{"ID_LOCALITATE", "9007"}});
    insereaza("STRAZI", {{"ID_STRADA", "9005"}, {"ID_LOCALITATE", "9007"}});
    insereaza("CODURI_POSTALE", {{"ID_COD_POSTAL", "9003"}, {"ID_STRADA", "9005"}});
    insereaza("PERSOANE", {{"ID_PERSOANA", "1"}, {"ID_COD_POSTAL", "9003"}});
    insereaza("PERSOANE", {{"ID_PERSOANA", "2"}});
    EXPECT_EQ(direct(CodRulareUnica_013), 1);
    EXPECT_EQ(text("select id_strada || '/' || id_localitate from persoane where id_persoana = 1"), "9005/9007");
    EXPECT_EQ(text("select coalesce(id_strada, -1) from persoane where id_persoana = 2"), "-1");
}

// A certificate can be tied only when the choice is clear: person 1 has one member, row 100.
// Person 2 has two members and person 3 none, so their certificates stay null, shown as 0.
TEST_F(CoduriCorectii, CertificateOfAOneMemberHouseholdIsTiedToThatMember)
{
    persoana(1);
    componenta(100, 1, "TITULAR");
    persoana(2);
    componenta(200, 2, "TITULAR");
    componenta(201, 2, "PARTENER");
    persoana(3);
    insereaza("ADEVERINTE_FORTELE_DE_MUNCA", {{"ID_ADEVERINTA_FM", "1"}, {"ID_PERSOANA", "1"}});
    insereaza("ADEVERINTE_FORTELE_DE_MUNCA", {{"ID_ADEVERINTA_FM", "2"}, {"ID_PERSOANA", "2"}});
    insereaza("ADEVERINTE_FINANTE", {{"ID_ADEVERINTA_FINANTE", "3"}, {"ID_PERSOANA", "3"}});
    insereaza("ADEVERINTE_FINANTE", {{"ID_ADEVERINTA_FINANTE", "4"}, {"ID_PERSOANA", "1"}});
    ruleaza(50);
    EXPECT_EQ(coloana("select coalesce(id_componenta_persoane, 0) from adeverinte_fortele_de_munca order by id_adeverinta_fm"),
              QStringList({"100", "0"}));
    EXPECT_EQ(coloana("select coalesce(id_componenta_persoane, 0) from adeverinte_finante order by id_adeverinta_finante"),
              QStringList({"0", "100"}));
}

TEST_F(CoduriCorectii, SectionsBAndCAreCopiedOnceWithNeutralValuesForNulls)
{
    insereaza("PERSOANE", {{"ID_PERSOANA", "1"}, {"LUCREAZA_IN_AFARA_TARII", "1"}, {"LUCREAZA_IN_AFARA_TARII_TARA", "'Italia'"},
                           {"SITUATIA__PROFESIONALA", "4"}, {"B_ASF", "'D'"}});
    insereaza("PERSOANE", {{"ID_PERSOANA", "2"}});
    insereaza("PERSOANE", {{"ID_PERSOANA", "3"}});
    insereaza("PERSOANE_B", {{"ID_PERSOANA_B", "3"}, {"ID_PERSOANA", "3"}, {"B_ASF", "'X'"}});
    insereaza("PERSOANE_C", {{"ID_PERSOANA_C", "3"}, {"ID_PERSOANA", "3"}, {"SITUATIA_PROFESIONALA", "7"}});

    EXPECT_EQ(direct(CodRulareUnica_055), 1);
    // Person 3's row reads "0//X" and not "0/N/X": the empty text from insereaza is still there,
    // so an existing row isn't filled up with neutral values.
    EXPECT_EQ(coloana("select beneficiaza_de_alta_asistenta || '/' || trim(b_ajutor_social) || '/' || trim(b_asf) from persoane_b "
                      "order by id_persoana"),
              QStringList({"0/N/D", "0/N/", "0//X"}));

    // Being counted doesn't mean being skipped: person 2 still gets a row, with 0 and an empty
    // country.
    EXPECT_EQ(direct(CodRulareUnica_056), 2) << "person 2 without the working-abroad answer, person 3 already copied";
    EXPECT_EQ(coloana("select situatia_profesionala || '/' || lucreaza_in_afara_tarii || '/' || lucreaza_in_afara_tarii_tara "
                      "from persoane_c order by id_persoana"),
              QStringList({"4/1/Italia", "0/0/", "7/0/"}));
}

TEST_F(CoduriCorectii, SectionGIsCopiedOnlyWherePersonsStillHoldIt)
{
    persoana(1);
    ruleaza(43);   // the template's PERSOANE has no section G: recorded, nothing written
    EXPECT_EQ(scalar("select count(*) from persoane_g"), 0);

    QStringList coloane;
    for (const QString &c : ColoaneNumarSectiuneaG())
        coloane << "add " + c + " integer";
    for (const QString &c : ColoaneSumaSectiuneaG())
        coloane << "add " + c + " numeric(15,2)";
    // The columns must be committed before the code runs, because it decides by what PERSOANE
    // holds at that moment.
    exec("alter table persoane " + coloane.join(", "));
    // Columns left out here are null in the row, so g21 and g2_1 show the neutral 0 and 0.00 in
    // the copy.
    exec("update persoane set g1 = 2, g88 = 5, g2_75 = 12.5 where id_persoana = 1");
    ruleaza(43);
    EXPECT_EQ(text("select id_persoana_g || '/' || g1 || '/' || g21 || '/' || g88 || '/' || g2_1 || '/' || g2_75 from persoane_g"),
              "1/2/0/5/0.00/12.50");
}

// Both 0 and -1 become 3 and are stamped AUTOMAT; 8 keeps its value and its null user, so the
// update doesn't touch rows that need no change.
TEST_F(CoduriCorectii, HeatingDefaultReplacesOnlyValuesBelowOne)
{
    for (int id : {1, 2, 3})
        persoana(id);
    insereaza("PERSOANE_F", {{"ID_PERSOANA_F", "1"}, {"ID_PERSOANA", "1"}, {"F_REG_TERMIC", "0"}});
    insereaza("PERSOANE_F", {{"ID_PERSOANA_F", "2"}, {"ID_PERSOANA", "2"}, {"F_REG_TERMIC", "-1"}});
    insereaza("PERSOANE_F", {{"ID_PERSOANA_F", "3"}, {"ID_PERSOANA", "3"}, {"F_REG_TERMIC", "8"}});
    ruleaza(116);
    EXPECT_EQ(coloana("select f_reg_termic || '/' || coalesce(utilizator, '-') from persoane_f order by id_persoana"),
              QStringList({"3/AUTOMAT", "3/AUTOMAT", "8/-"}));
}
