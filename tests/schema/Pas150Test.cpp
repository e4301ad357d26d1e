/*
 * Checks what the database itself does when calculation sheets and certificates are stored, and
 * that moving from 149 to 150 loses no rows. The tests never insert a decision or a history row:
 * they insert a sheet or a section row and read what appeared in dispozitia_primarului or
 * istoric_adeverinte_venit. The fixture tests work on a copy of the template, where a person, a
 * case file and an application must exist before a sheet. The last test instead grows a database
 * to 149 and applies a single step to it.
 */
#include "BazaLaVersiune.h"

#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;
using testschema::InsereazaNeutru;

namespace {

// Values passed to put are SQL source text, so strings need their own quotes. An apostrophe inside
// the text is not doubled, so callers pass text without one.
QString q(const QString &text) { return u'\'' + text + u'\''; }

// Every test gets its own copy of the template, so fixed ids cannot clash between tests. Within
// one test the helpers build on each other: decizie calls fisa, which needs the rows dosar wrote,
// and dosar calls persoana.
class Pas150 : public ::testing::Test
{
protected:
    void SetUp() override { tmp.CopyTemplate(); }

    QStringList rows(const QString &sql) { return testschema::Randuri(tmp.Db(), sql); }
    // With no rows this gives an empty string, not an error, so a missing row shows up as a failed
    // comparison.
    QString value(const QString &sql) { return rows(sql).value(0); }
    void put(const QString &tabela, const QMap<QString, QString> &v) { InsereazaNeutru(tmp.Db(), tabela, v); }

    void persoana()
    {
        // dosar comes here for each case file, so the person is stored only the first time; a
        // second insert would repeat id 1.
        if (value("select count(*) from persoane where id_persoana = 1") == u"0")
            put("PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
    }

    void dosar(int id, const QString &stadiu)
    {
        persoana();
        // The file and its application share one id. fisa depends on this: it passes the file's
        // number as ID_CERERE too.
        const QString n = QString::number(id);
        put("DOSARE", {{"ID_DOSAR", n}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", n}, {"TIP_DOSAR", "1"}, {"STADIU", q(stadiu)}});
        put("CERERI_DOSAR", {{"ID_CERERE", n}, {"ID_DOSAR", n}, {"NR_CERERE", "'C1'"}, {"DATA_CERERE", "'05.05.2020'"}});
    }

    void fisa(int id, int dosar)
    {
        put("LISTA_FISE_CALCUL_DOSAR", {{"ID_FISA_CALCUL", QString::number(id)}, {"ID_DOSAR", QString::number(dosar)},
                                        {"ID_CERERE", QString::number(dosar)}, {"CUANTUM_AJUTOR", "250"}});
    }

    // The decision the case file's first sheet created, brought to the given state; its id.
    int decizie(int dosar, int primaFisa, const QString &stare, const QString &nr)
    {
        fisa(primaFisa, dosar);
        // The sheet stored just above must come first, as its insert is what creates the decision.
        // The highest id is the newest decision of this file; with none, toInt gives 0 and the
        // update below matches no row.
        const int id = value(QStringLiteral("select max(id_dispozitie) from dispozitia_primarului where id_dosar = %1").arg(dosar)).toInt();
        // The values differ from what a sheet brings, such as 180 against the sheet's 250, so a
        // later rewrite cannot go unnoticed. The first arg call fills %1 and %2 together, the next
        // two fill %3 and %4. An empty number becomes 0 in nr_inregistrare_int, while "120"
        // becomes 120.
        ExecCommitted(tmp.Db(), QStringLiteral("update dispozitia_primarului set stare = %1, nr_inregistrare = %2, "
                                               "nr_inregistrare_int = %3, data_intocmirii = '03.03.2023', "
                                               "data_start_aplicare = '03.03.2023', data_start_acordare = '01.03.2023', "
                                               "cuantum_ajutor = 180, nume_primar = 'Primar Vechi', utilizator = 'ion', "
                                               "calculator = 'pc1' where id_dispozitie = %4")
                                    .arg(q(stare), q(nr)).arg(nr.toInt()).arg(id));
        return id;
    }

    // Reads the whole row, so a comparison of two snapshots covers each column, not just those
    // decizie sets.
    QStringList decizia(int id) { return rows(QStringLiteral("select * from dispozitia_primarului where id_dispozitie = %1").arg(id)); }

    testsupport::TempDatabase tmp;
};

} // namespace

TEST_F(Pas150, ANewSheetRewritesOnlyAWaitingDecision)
{
    struct Caz { const char *stare; const char *nr; bool rescrisa; };
    // A decision is rewritten only if it is both waiting (ASTEPTARE or P) and unnumbered ("0" or
    // empty). The last four cases each break at least one of the two conditions.
    const Caz cazuri[] = {
        {"ASTEPTARE", "0", true},
        {"ASTEPTARE", "", true},
        {"P", "0", true},            // the stage letter an earlier sheet wrote
        {"ACORDARE", "120", false},
        {"ASTEPTARE", "7", false},   // numbered: issued whatever its state says
        {"SUSPENDARE", "0", false},
        {"INCETARE", "", false},
    };
    int i = 0;
    for (const Caz &c : cazuri) {
        ++i;
        // Separate ranges keep the sheets of all cases apart: case 4 uses file 104, first sheet
        // 1004, second 2004 and later 2104.
        const int idDosar = 100 + i, idFisa = 2000 + i;
        const QString cum = QStringLiteral("%1 / '%2'").arg(QLatin1String(c.stare), QLatin1String(c.nr));
        dosar(idDosar, "P");
        const int idDecizie = decizie(idDosar, 1000 + i, QLatin1String(c.stare), QLatin1String(c.nr));
        // Taken after decizie has set the state and before the second sheet, so any difference
        // comes from that sheet alone.
        const QStringList inainte = decizia(idDecizie);
        const QString istoric = QStringLiteral("select count(*) from dispozitia_primarului_istoric where id_dispozitie = %1").arg(idDecizie);
        // The history is compared with its own earlier count, not with 0, because decizie's update
        // may already have left rows there.
        const QString istoricInainte = value(istoric);
        fisa(idFisa, idDosar);

        const QStringList toate = rows(QStringLiteral(
            "select id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, nr_inregistrare_int, data_start_acordare "
            "from dispozitia_primarului where id_dosar = %1 order by id_dispozitie").arg(idDosar));
        if (c.rescrisa) {
            // Still one decision with its old id, now tied to the new sheet. For case 1 the text
            // ends in |2001|P|0|1|30.12.1899: the state reads P although it was ASTEPTARE, and the
            // start date set by decizie is gone.
            EXPECT_EQ(toate, QStringList{QStringLiteral("%1|%2|P|0|1|30.12.1899").arg(idDecizie).arg(idFisa)}) << cum.toStdString();
        } else {
            // An ASSERT, because toate[1] is read below; a failure here ends the whole test,
            // remaining cases included.
            ASSERT_EQ(toate.size(), 2) << cum.toStdString();
            EXPECT_EQ(decizia(idDecizie), inainte) << cum.toStdString();
            EXPECT_EQ(value(istoric), istoricInainte) << cum.toStdString();
            // Ordering by id puts the new decision second. Its id is not known beforehand, so only
            // the end of the row is compared.
            EXPECT_TRUE(toate[1].endsWith(QStringLiteral("|%1|ASTEPTARE|0|0|12.12.1899").arg(idFisa))) << toate[1].toStdString();
            // a later sheet refreshes the new waiting decision, not the issued one
            fisa(idFisa + 100, idDosar);
            EXPECT_EQ(decizia(idDecizie), inainte) << cum.toStdString();
            // Still two: the third sheet went into the waiting decision and created no further
            // one.
            EXPECT_EQ(value(QStringLiteral("select count(*) from dispozitia_primarului where id_dosar = %1").arg(idDosar)), "2");
        }
    }
}

TEST_F(Pas150, WideSeriesAndTheTenthSection8ItemReachTheHistory)
{
    persoana();
    // 11 and 24 characters; comparing them in full below would expose a cut or a refused series.
    const QString s11 = QStringLiteral("ABCDEFGHIJK"), s24 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
    put("PERSOANE_H2", {{"ID_PERSOANA_H2", "1"}, {"ID_PERSOANA", "1"}, {"H2_1", "1"}, {"H2_1_SERIA", q(s11)}});
    put("PERSOANE_H10", {{"ID_PERSOANA_H10", "1"}, {"ID_PERSOANA", "1"}, {"H10_2", "1"}, {"H10_2_SERIA", q(s24)},
                         {"H10_2_NR", "'N24'"}});
    put("PERSOANE_H8", {{"ID_PERSOANA_H8", "1"}, {"ID_PERSOANA", "1"}, {"H8_10", "1"}, {"H8_10_SERIA", "'H8S'"},
                        {"H8_10_NR", "'77'"}, {"H8_10_VALOARE", "12.5"}});
    // The order is that of text, so H10_2 comes before H2_1. A value that was not given reads
    // 0.00, and 12.5 comes back as 12.50.
    EXPECT_EQ(rows("select tip_adeverinta, serie_adeverinta, nr_adeverinta, valoare from istoric_adeverinte_venit "
                   "order by tip_adeverinta"),
              (QStringList{"H10_2|" + s24 + "|N24|0.00", "H2_1|" + s11 + "||0.00", "H8_10|H8S|77|12.50"}));
}

// A database grown to 149 with rows of every kind the step touches keeps them all.
TEST(Pas150Lant, ADatabaseAt149UpgradesKeepingEveryRow)
{
    testsupport::TempDatabase tmp;
    auto d = testschema::BazaLa(tmp, 149);
    ASSERT_EQ(testschema::Valoare(*d, "select db_ver from configurare"), "149");

    InsereazaNeutru(*d, "PERSOANE", {{"ID_PERSOANA", "1"}, {"NUME", "'POP'"}, {"PRENUME", "'ION'"}});
    InsereazaNeutru(*d, "DOSARE", {{"ID_DOSAR", "5"}, {"ID_PERSOANA", "1"}, {"NR_DOSAR", "5"}, {"TIP_DOSAR", "1"}, {"STADIU", "'P'"}});
    InsereazaNeutru(*d, "CERERI_DOSAR", {{"ID_CERERE", "5"}, {"ID_DOSAR", "5"}, {"NR_CERERE", "'C1'"}});
    InsereazaNeutru(*d, "LISTA_FISE_CALCUL_DOSAR", {{"ID_FISA_CALCUL", "6"}, {"ID_DOSAR", "5"}, {"ID_CERERE", "5"}});
    InsereazaNeutru(*d, "PERSOANE_H5", {{"ID_PERSOANA_H5", "1"}, {"ID_PERSOANA", "1"}, {"H5_1", "1"}, {"H5_1_SERIA", "'AB'"}});
    ExecCommitted(*d, "update configurare set se_ruleaza_automat = 'D'");

    const QString tabele = "select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 order by 1";
    // The table list is queried again on each call, so a table added or dropped by the step would
    // also show as a difference. Counts cover every user table; two tables are compared with their
    // full rows.
    auto continut = [&] {
        QStringList out;
        for (const QString &t : testschema::Randuri(*d, tabele))
            out << t + u' ' + testschema::Randuri(*d, QStringLiteral("select count(*) from %1").arg(t)).value(0);
        out << testschema::Randuri(*d, "select * from dispozitia_primarului") << testschema::Randuri(*d, "select * from istoric_adeverinte_venit");
        return out;
    };
    const QStringList inainte = continut();
    RegistruPasi pana150 = PasiiStructurii();
    // Gaseste must find a step starting at 149, as its result is dereferenced at once. A copy of
    // it with Urmatorul 0 is added back, so the run ends at 150 even though VersiuneCurenta is
    // passed as the target.
    DefinitiePas p150 = *pana150.Gaseste(149);
    p150.Urmatorul = 0;
    pana150.Adauga(p150);
    {
        // The inner block destroys the query and then its transaction before the checks below read
        // through the same connection.
        db::Transaction tr(*d);
        db::Query qq(*d, tr);
        ActualizeazaMetaData(tr, qq, pana150, VersiuneCurenta);
    }
    EXPECT_EQ(testschema::Randuri(*d, "select db_ver from configurare").value(0), "150");
    EXPECT_EQ(continut(), inainte);
    // continut only counts the rows of CONFIGURARE, so the 'D' stored earlier is checked
    // separately.
    EXPECT_EQ(testschema::Randuri(*d, "select se_ruleaza_automat, se_ruleaza_automat_de_la from configurare").value(0), "D|-");
    d->Close();
}
