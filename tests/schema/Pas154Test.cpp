#include "schema/BazaInitiala.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "tests/support/TempDatabase.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

// named: the tests of this folder are compiled together
namespace pas154 {
namespace {

QStringList randuri(db::Database &d, const QString &sql)
{
    return testsupport::Randuri(d, sql, u'|');
}

QString valoare(db::Database &d, const QString &sql)
{
    return randuri(d, sql).value(0);
}

// One row with neutral values in every NOT NULL column without a default, the audit identity, and the
// values given.
void insereaza(db::Database &d, const QString &tabela, QMap<QString, QString> v)
{
    const QStringList cols = randuri(d, QStringLiteral(
        "select trim(rf.rdb$field_name), f.rdb$field_type from rdb$relation_fields rf "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' "
        "and coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) = 1 and rf.rdb$default_source is null "
        "and f.rdb$default_source is null").arg(tabela));
    for (const QString &l : cols) {
        const QString nume = l.section(u'|', 0, 0);
        const int tip = l.section(u'|', 1, 1).toInt();
        if (!v.contains(nume))
            v[nume] = tip == 12 || tip == 35 ? QStringLiteral("'30.12.1899'")
                      : tip == 14 || tip == 37 ? QStringLiteral("''")
                                               : QStringLiteral("0");
    }
    v.insert(QStringLiteral("UTILIZATOR"), QStringLiteral("'ion'"));
    v.insert(QStringLiteral("CALCULATOR"), QStringLiteral("'pc1'"));
    ExecCommitted(d, QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, v.keys().join(", "), v.values().join(", ")));
}

// A database made by the chain as it stood at version 153.
std::unique_ptr<db::Database> bazaLa153(testsupport::TempDatabase &tmp)
{
    CreeazaBazaInitiala(tmp.Path());
    auto d = tmp.Attach();
    RegistruPasi pana153 = PasiiStructurii();
    DefinitiePas p = *pana153.Gaseste(152);
    p.Urmatorul = 0;
    pana153.Adauga(p);
    db::Transaction tr(*d);
    db::Query qq(*d, tr);
    ActualizeazaMetaData(tr, qq, pana153, VersiuneCurenta);
    return d;
}

void actualizeaza(db::Database &d)
{
    db::Transaction tr(d);
    db::Query qq(d, tr);
    ActualizeazaMetaData(tr, qq);
}

} // namespace

// The decisions of a database at 153 keep every value and read no reason; the reason then holds the
// longest one the program composes; a step run again (a database whose version write was lost) passes
// over the column it finds and keeps what it holds.
TEST(Pas154, DecisionsGainAnEmptyReasonAndARerunKeepsIt)
{
    testsupport::TempDatabase tmp;
    auto d = bazaLa153(tmp);
    ASSERT_EQ(valoare(*d, "select db_ver from configurare"), "153");
    insereaza(*d, "PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
    insereaza(*d, "DOSARE", {{"ID_DOSAR", "1"}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", "1"}, {"TIP_DOSAR", "1"},
                             {"STADIU", "'P'"}});
    insereaza(*d, "CERERI_DOSAR", {{"ID_CERERE", "1"}, {"ID_DOSAR", "1"}, {"NR_CERERE", "'C1'"},
                                   {"DATA_CERERE", "'05.05.2020'"}});
    insereaza(*d, "LISTA_FISE_CALCUL_DOSAR", {{"ID_FISA_CALCUL", "1"}, {"ID_DOSAR", "1"}, {"ID_CERERE", "1"},
                                              {"CUANTUM_AJUTOR", "250"}});
    ExecCommitted(*d, "update dispozitia_primarului set stare = 'INCETARE', nr_inregistrare = '7', "
                      "nr_inregistrare_int = 7 where id_dosar = 1");
    const QString coloane = QStringLiteral("id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_intocmirii, "
                                           "nr_inregistrare_int, tip_dosar, id_dosar, cuantum_ajutor");
    const QStringList inainte = randuri(*d, QStringLiteral("select %1 from dispozitia_primarului").arg(coloane));
    ASSERT_EQ(inainte.size(), 1);

    actualizeaza(*d);
    EXPECT_EQ(valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
    EXPECT_EQ(randuri(*d, QStringLiteral("select %1 from dispozitia_primarului").arg(coloane)), inainte);
    EXPECT_EQ(valoare(*d, "select count(*) from dispozitia_primarului where motiv is null"), "1");
    EXPECT_EQ(valoare(*d, "select f.rdb$character_length || '|' || coalesce(rf.rdb$null_flag, 0) "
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
    actualizeaza(*d);
    EXPECT_EQ(valoare(*d, "select db_ver from configurare"), QString::number(VersiuneCurenta));
    EXPECT_EQ(valoare(*d, "select motiv from dispozitia_primarului"), motiv);
    d->Close();
}

} // namespace pas154
