/*
 * Checks the step that gives decisions the two household counts, nr_persoane and nr_copii. It
 * builds one decision at 155, upgrades and compares the old columns, then stores counts, sets the
 * version back and upgrades again. The second run meets columns that already exist and hold data,
 * so the step must neither fail on them nor reset them.
 */
#include "BazaLaVersiune.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

// named: the tests of this folder are compiled together
namespace pas156 {

using namespace testschema;

// A decision of a database at 155 keeps every value and reads no household; the counts then hold what
// they are given, a zero too; a step run again (a database whose version write was lost) passes over
// the columns it finds and keeps what they hold.
TEST(Pas156, DecisionsGainEmptyHouseholdCountsAndARerunKeepsThem)
{
    testsupport::TempDatabase tmp;
    auto d = BazaLa(tmp, 155);
    ASSERT_EQ(Valoare(*d, "select db_ver from configurare"), "155");
    InsereazaNeutru(*d, "PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
    InsereazaNeutru(*d, "DOSARE", {{"ID_DOSAR", "1"}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", "1"}, {"TIP_DOSAR", "4"},
                                   {"STADIU", "'P'"}});
    InsereazaNeutru(*d, "CERERI_DOSAR", {{"ID_CERERE", "1"}, {"ID_DOSAR", "1"}, {"NR_CERERE", "'C1'"},
                                         {"DATA_CERERE", "'05.05.2020'"}});
    // Storing the sheet is what creates the decision. NR_MEMBRII is set to 2 on purpose: the
    // decision must still read null counts after the upgrade, so the step does not work them out
    // from old sheets.
    InsereazaNeutru(*d, "LISTA_FISE_CALCUL_DOSAR", {{"ID_FISA_CALCUL", "1"}, {"ID_DOSAR", "1"}, {"ID_CERERE", "1"},
                                                    {"CUANTUM_AJUTOR", "250"}, {"NR_MEMBRII", "2"}});
    ExecCommitted(*d, "update dispozitia_primarului set stare = 'ACORDARE', nr_inregistrare = '7', "
                      "nr_inregistrare_int = 7, motiv = null where id_dosar = 1");
    // Columns are named instead of using select *, which would differ after the upgrade merely
    // because the row has gained columns.
    const QString coloane = QStringLiteral("id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_intocmirii, "
                                           "nr_inregistrare_int, tip_dosar, id_dosar, cuantum_ajutor, motiv");
    const QStringList inainte = Randuri(*d, QStringLiteral("select %1 from dispozitia_primarului").arg(coloane));
    // Two empty lists would compare equal, so the row has to be there first.
    ASSERT_EQ(inainte.size(), 1);

    Actualizeaza(*d);
    EXPECT_EQ(Valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
    EXPECT_EQ(Randuri(*d, QStringLiteral("select %1 from dispozitia_primarului").arg(coloane)), inainte);
    EXPECT_EQ(Valoare(*d, "select count(*) from dispozitia_primarului where nr_persoane is null and nr_copii is null"),
              "1");
    // System tables store unquoted names in upper case, hence the capitals. The 0 after the bar
    // means that the column accepts nulls, which existing decisions need.
    for (const char *col : {"NR_PERSOANE", "NR_COPII"})
        EXPECT_EQ(Valoare(*d, QStringLiteral("select f.rdb$field_type || '|' || coalesce(rf.rdb$null_flag, 0) "
                                             "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                                             "rf.rdb$field_source where rf.rdb$relation_name = 'DISPOZITIA_PRIMARULUI' "
                                             "and rf.rdb$field_name = '%1'")
                                  .arg(QLatin1String(col))),
                  "8|0")
            << col;

    ExecCommitted(*d, "update dispozitia_primarului set nr_persoane = 2, nr_copii = 0");
    // Only the version number goes back, the columns stay, so the step from 155 and those after it
    // run again on a database that already has their changes.
    ExecCommitted(*d, "update configurare set db_ver = 155");
    Actualizeaza(*d);
    EXPECT_EQ(Valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
    // || gives null if either side is null, so 2|0 proves that both counts survived and that the
    // zero did not turn into null.
    EXPECT_EQ(Valoare(*d, "select nr_persoane || '|' || nr_copii from dispozitia_primarului"), "2|0");
    d->Close();
}

} // namespace pas156
