#include "BazaLaVersiune.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

// named: the tests of this folder are compiled together
namespace pas154 {

using namespace testschema;

// The decisions of a database at 153 keep every value and read no reason; the reason then holds the
// longest one the program composes; a step run again (a database whose version write was lost) passes
// over the column it finds and keeps what it holds.
TEST(Pas154, DecisionsGainAnEmptyReasonAndARerunKeepsIt)
{
    testsupport::TempDatabase tmp;
    auto d = BazaLa(tmp, 153);
    ASSERT_EQ(Valoare(*d, "select db_ver from configurare"), "153");
    InsereazaNeutru(*d, "PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
    InsereazaNeutru(*d, "DOSARE", {{"ID_DOSAR", "1"}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", "1"}, {"TIP_DOSAR", "1"},
                             {"STADIU", "'P'"}});
    InsereazaNeutru(*d, "CERERI_DOSAR", {{"ID_CERERE", "1"}, {"ID_DOSAR", "1"}, {"NR_CERERE", "'C1'"},
                                   {"DATA_CERERE", "'05.05.2020'"}});
    InsereazaNeutru(*d, "LISTA_FISE_CALCUL_DOSAR", {{"ID_FISA_CALCUL", "1"}, {"ID_DOSAR", "1"}, {"ID_CERERE", "1"},
                                              {"CUANTUM_AJUTOR", "250"}});
    ExecCommitted(*d, "update dispozitia_primarului set stare = 'INCETARE', nr_inregistrare = '7', "
                      "nr_inregistrare_int = 7 where id_dosar = 1");
    const QString coloane = QStringLiteral("id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_intocmirii, "
                                           "nr_inregistrare_int, tip_dosar, id_dosar, cuantum_ajutor");
    const QStringList inainte = Randuri(*d, QStringLiteral("select %1 from dispozitia_primarului").arg(coloane));
    ASSERT_EQ(inainte.size(), 1);

    Actualizeaza(*d);
    EXPECT_EQ(Valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
    EXPECT_EQ(Randuri(*d, QStringLiteral("select %1 from dispozitia_primarului").arg(coloane)), inainte);
    EXPECT_EQ(Valoare(*d, "select count(*) from dispozitia_primarului where motiv is null"), "1");
    EXPECT_EQ(Valoare(*d, "select f.rdb$character_length || '|' || coalesce(rf.rdb$null_flag, 0) "
                          "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                          "where rf.rdb$relation_name = 'DISPOZITIA_PRIMARULUI' and rf.rdb$field_name = 'MOTIV'"),
              "512|0");

    // a refusal naming every missing paper, the application too
    const QString motiv = QStringLiteral(
        "Dosarul nu are cereri, Dosarul nu are anchete sociale inregistrate, Dosarul nu are anchete sociale in "
        "termen - in ultimele 6 luni calendaristice!, Dosarul nu are inregistrata adeverinta valabila de la fortele "
        "de munca, Dosarul nu are inregistrata adeverinta valabila de la finante, Cuantumul calculat al ajutorului "
        "este 0");
    ExecCommitted(*d, QStringLiteral("update dispozitia_primarului set motiv = '%1'").arg(motiv));
    ExecCommitted(*d, "update configurare set db_ver = 153");
    Actualizeaza(*d);
    EXPECT_EQ(Valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
    EXPECT_EQ(Valoare(*d, "select motiv from dispozitia_primarului"), motiv);
    d->Close();
}

} // namespace pas154
