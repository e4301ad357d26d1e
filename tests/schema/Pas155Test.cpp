#include "BazaLaVersiune.h"

#include <gtest/gtest.h>

using testsupport::ExecCommitted;

// named: the tests of this folder are compiled together
namespace pas155 {

using namespace testschema;

// A person with a full address, before and after the step, with the unit's county unset and then set:
// the county missing drops only its own part, never the whole address.
TEST(Pas155, APersonsAddressKeepsItsPartsWhileTheCountyIsNotSet)
{
    testsupport::TempDatabase tmp;
    auto d = BazaLa(tmp, 154);
    ASSERT_EQ(Valoare(*d, "select db_ver from configurare"), "154");
    ExecCommitted(*d, "insert into localitati (id_localitate, denumire, utilizator, calculator) "
                      "values (1, 'Deva', 'ion', 'pc1')");
    ExecCommitted(*d, "insert into strazi (id_strada, id_localitate, denumire, utilizator, calculator) "
                      "values (10, 1, 'Unirii', 'ion', 'pc1')");
    ExecCommitted(*d, "insert into coduri_postale (id_cod_postal, id_strada, de_la_nr, la_nr, cod_postal, utilizator, "
                      "calculator) values (100, 10, 1, 99, 330001, 'ion', 'pc1')");
    InsereazaNeutru(*d, "PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"},
                                     {"ID_LOCALITATE", "1"}, {"ID_STRADA", "10"}, {"ID_COD_POSTAL", "100"},
                                     {"NR", "'7'"}});
    ExecCommitted(*d, "update configurare set id_judet = null");
    const QString adresa = QStringLiteral("select coalesce(adresa, '<null>') from adresa_masiva_o_persoana(1)");
    ASSERT_EQ(Valoare(*d, adresa), "<null>") << "the fault the step mends";

    Actualizeaza(*d);
    EXPECT_EQ(Valoare(*d, "select db_ver from configurare"), QString::number(schema::VersiuneCurenta));
    EXPECT_EQ(Valoare(*d, adresa), "Deva, Str. Unirii, Nr. 7, C.P. 330001");
    ExecCommitted(*d, "update configurare set id_judet = (select min(id_judet) from judete)");
    EXPECT_EQ(Valoare(*d, adresa), "Deva, Str. Unirii, Nr. 7, C.P. 330001, Jud. " +
                                       Valoare(*d, "select denumire from judete where id_judet = "
                                                   "(select min(id_judet) from judete)"));
    d->Close();
}

} // namespace pas155
