// The seeding codes on a new database (the template is built by velor-db create, which runs them),
// a second start, and a start that fails half-way.
#include "core/util/TDateTime.h"
#include "core/util/UKebBase64.h"
#include "platform/db/Error.h"
#include "schema/runonce/CoduriRulareUnica.h"
#include "schema/runonce/valori/Stema.h"
#include "tests/support/TempDatabase.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

using namespace schema;
using testsupport::ExecCommitted;

namespace {

// Turns a decimal text into the exact Currency by integer arithmetic, so no floating point rounds
// the expected value. The digits after the point are padded on the right to four: "168.667" gives
// 168 * Scale + 6670, and "750" has no fraction, so "0000" adds nothing. It takes non-negative
// texts with at most four decimals; a longer fraction is not cut, and a minus sign would not reach
// the fraction.
Currency lei(const char *text)
{
    const QStringList p = QString::fromLatin1(text).split(QLatin1Char('.'));
    const QString frac = (p.size() > 1 ? p[1] : QString()).leftJustified(4, QLatin1Char('0'));
    return Currency::FromRaw(p[0].toLongLong() * Currency::Scale + frac.toLongLong());
}

// Built once, at the first call, and shared by the tests as a const reference. A test that wants a
// different code registers it in a copy, as the failed start below does, so the others still see
// the same registry.
const RegistruCoduri &coduriProprii()
{
    static const RegistruCoduri r = [] {
        RegistruCoduri x;
        AdaugaCoduriValoriSiConfigurare(x);
        return x;
    }();
    return r;
}

} // namespace

// Every test works on its own copy of the template, so one that deletes rows or runs the codes
// again leaves nothing for the next. The helpers rand, numar and suma read in a transaction of
// their own and see committed rows; TR, with Q, Q2 and Q3, is kept for the codes themselves.
class CoduriValori : public ::testing::Test
{
protected:
    void SetUp() override { tmp.CopyTemplate(); }

    // One query in its own transaction: its rows' values as text, joined by '|'.
    std::string rand(const QString &sql, const QDate &d = QDate())
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        // The date is bound when one is given, and then the query must have a :d parameter; with
        // the default invalid QDate nothing is bound.
        if (d.isValid())
            q.ParamByName("d").SetAsDate(TDateTime::FromDate(d));
        q.Open();
        QStringList r;
        int randuri = 0;
        while (!q.Eof()) {
            ++randuri;
            // NULL is written out as a word, so an expected text can tell it from an empty column
            // or a zero.
            for (int i = 0; i < q.FieldCount(); ++i)
                r << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
            q.Next();
        }
        tr.Commit();
        // One row is the normal case and gets no mark. For another count the number of rows comes
        // first: no rows give "0 randuri", and the 32 report names start with "32 randuri|16|".
        // Comparing with a plain value therefore also proves that exactly one row came back.
        if (randuri != 1)
            r.prepend(QStringLiteral("%1 randuri").arg(randuri));
        return r.join(QLatin1Char('|')).toStdString();
    }

    // For queries that return one row with a whole number first. stoll reads the leading digits of
    // rand's text and throws on "NULL", so a max() over an empty table ends the test with an
    // exception.
    int64_t numar(const QString &sql) { return std::stoll(rand(sql)); }

    // Reads the amount in force on a day and checks that exactly one line covers it. Both checks
    // are EXPECTs, so a day with no line is reported, counts as zero, and the remaining cases of
    // the caller's table still run.
    Currency suma(const QString &sql, const QDate &d)
    {
        db::Transaction tr(tmp.Db());
        tr.StartTransaction();
        db::Query q(tmp.Db(), tr);
        q.SetSQL(sql);
        q.ParamByName("d").SetAsDate(TDateTime::FromDate(d));
        q.Open();
        EXPECT_FALSE(q.Eof()) << sql.toStdString() << " " << d.toString().toStdString();
        Currency c = q.Eof() ? Currency() : q.Fields(0).AsCurrency();
        // Steps past the row just read: a second row here means two validity periods share the
        // day.
        q.Next();
        EXPECT_TRUE(q.Eof()) << "more than one line in force on " << d.toString(Qt::ISODate).toStdString();
        tr.Commit();
        return c;
    }

    // Runs the codes of r as a program start does, on the fixture's own transaction and queries.
    // Callers leave TR inactive beforehand, and after a failure it must be inactive again, since
    // the next start uses the same objects.
    void start(const RegistruCoduri &r)
    {
        RuleazaCodurileGenerice(Q, Q2, Q3, TR, r);
    }

    // What the codes leave, summed up, to compare two states.
    std::vector<std::string> stare()
    {
        // The row counts show a seed inserted twice or deleted. They would not show a value
        // changed in place, so the generators and a few columns that the codes write are added
        // below.
        std::vector<std::string> s;
        for (const char *t : {"SEMNATURI_PE_RAPOARTE", "SECTIUNI_ACCESE", "FORMULE_SALAR_MINIM", "FORMULE_ISR",
                              "CFG_SAL_MIN", "FORMULE_ISR_VALORI_ASF", "CFG_AJUTOR_INCALZIRE",
                              "CFG_AJUTOR_INCALZIRE_LINII", "FORMULE_ISR_SE", "POZE_HEADER", "POZE_DETALII",
                              "CFG_DOCUMENTE_INCHIDERE", "HASH", "RULARE_INITIALIZARI", "URMARIRE"})
            s.push_back(t + ("=" + rand(QStringLiteral("select count(*) from %1").arg(t))));
        // gen_id with a step of 0 reads a generator without moving it, so taking the state does
        // not alter it. A code that draws ids and then inserts nothing still shows up here.
        s.push_back(rand("select gen_id(g_id_raport, 0), gen_id(g_id_poze_detalii, 0), gen_id(g_id_poza_header, 0), "
                  "gen_id(g_id_formule_isr_se, 0) from rdb$database"));
        s.push_back(rand("select an_curent, uac, fc_hash from configurare"));
        s.push_back(rand("select max(fc_hash) from formule_salar_minim"));
        return s;
    }

    // Declared first because TR and the queries are built on its Db(); members are destroyed in
    // reverse order, so they go before the database does. They are bound before SetUp copies the
    // template in.
    testsupport::TempDatabase tmp;
    db::Transaction TR{tmp.Db()};
    db::Query Q{tmp.Db(), TR}, Q2{tmp.Db(), TR}, Q3{tmp.Db(), TR};
};

TEST_F(CoduriValori, LegalValuesThroughTheirDates)
{
    struct Caz
    {
        const char *sql;
        QDate zi;
        const char *asteptat;
    };
    const char *salar = "select valoare from formule_salar_minim where :d between data_start and data_stop";
    const char *ore = "select nr_ore_lunar from formule_salar_minim where :d between data_start and data_stop";
    const char *isr = "select valoare from formule_isr where :d between data_start and data_stop";
    const char *vmg2 = "select pers2 from cfg_sal_min where :d between data_start and data_stop";
    const char *vmg5 = "select pers5 from cfg_sal_min where :d between data_start and data_stop";
    const char *asf = "select p1_stop_interval_1 from formule_isr_valori_asf where :d between data_start and data_stop";
    const char *asf2 = "select p2_start_interval_2 from formule_isr_valori_asf where :d between data_start and data_stop";
    // Several cases sit on either side of a change, because between includes both ends: 12.01.2021
    // still gives 2230 and 13.01.2021 already 2300. The remaining ones fall inside a period, or on
    // its far end, as 31.12.2100 does. A new legal value wants a pair of this kind, the last day
    // of the old line and the first of the new one.
    const Caz cazuri[] = {
        {salar, QDate(2000, 1, 1), "750"},
        {salar, QDate(2014, 3, 15), "850"},
        {salar, QDate(2015, 7, 1), "1050"},
        {ore, QDate(2015, 7, 1), "168.667"},
        {ore, QDate(2014, 7, 1), "170"},
        {ore, QDate(2018, 6, 1), "166.666"},
        {salar, QDate(2021, 1, 12), "2230"},
        {salar, QDate(2021, 1, 13), "2300"},
        {salar, QDate(2023, 9, 30), "3000"},
        {salar, QDate(2023, 10, 1), "3300"},
        {ore, QDate(2023, 10, 1), "165.333"},
        {salar, QDate(2100, 12, 31), "3300"},
        {isr, QDate(2022, 2, 28), "500"},
        {isr, QDate(2022, 3, 1), "525.50"},
        {isr, QDate(2023, 3, 1), "598.02"},
        {vmg2, QDate(2022, 6, 15), "269"},
        {vmg2, QDate(2023, 6, 15), "304.99"},
        {vmg5, QDate(2013, 3, 1), "435"},        // the five-person level of early 2013, kept as enacted
        {vmg5, QDate(2022, 6, 15), "553.88"},    // 553.877 in a two-decimal column
        {vmg2, QDate(2016, 1, 1), "255"},
        {asf, QDate(2022, 6, 15), "210.20"},
        {asf, QDate(2023, 6, 15), "240"},        // two-parent bounds of 2023 corrected
        {asf2, QDate(2023, 6, 15), "240"},       // single-parent bounds left as first written
        {asf, QDate(2014, 6, 1), "200"},
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(suma(QString::fromLatin1(c.sql), c.zi), lei(c.asteptat)) << c.sql << " " << c.zi.toString(Qt::ISODate).toStdString();

    // A count is used because suma would report a day with no line as a failure, and here having
    // none is the right answer.
    EXPECT_EQ(rand("select count(*) from cfg_sal_min where :d between data_start and data_stop", QDate(2012, 12, 31)),
              "0") << "no minimum-income level before 2013";
}

TEST_F(CoduriValori, MinimumWageLinesFollowOneAnotherWithoutGapOrOverlap)
{
    db::Transaction tr(tmp.Db());
    tr.StartTransaction();
    db::Query q(tmp.Db(), tr);
    q.SetSQL("select data_start, data_stop from formule_salar_minim order by data_start");
    q.Open();
    // The day on which the next line has to start. It begins at the epoch, so the first line must
    // reach back to there, and after each line it becomes the day after data_stop. A line ending
    // on 12.01.2021 asks for one starting on 13.01.2021; a later start is a gap, an earlier one an
    // overlap.
    QDate urmatoarea = TDateTime::Epoch();
    int linii = 0;
    while (!q.Eof()) {
        EXPECT_EQ(q.Fields(0).AsDate().ToDate(), urmatoarea) << "line " << linii + 1;
        urmatoarea = q.Fields(1).AsDate().ToDate().addDays(1);
        ++linii;
        q.Next();
    }
    tr.Commit();
    EXPECT_EQ(linii, 15);
    // One day past the last data_stop, so the final line must run to 31.12.2100. A new wage line
    // has to shorten the one before it and take over this end, and the count above grows by one.
    EXPECT_EQ(urmatoarea, QDate(2101, 1, 1));
}

TEST_F(CoduriValori, HeatingScalesAsEnacted)
{
    EXPECT_EQ(numar("select count(*) from cfg_ajutor_incalzire where '2019-10-15' between data_start and data_stop"), 2)
        << "scale 1 runs to 31.10.2019 while scale 2 starts on 01.10.2019";
    // The count, bounds and sum stand in for comparing the nine lines one by one: a dropped line,
    // a shifted bound or a mistyped aid changes at least one of the four numbers, unless two
    // errors cancel out.
    EXPECT_EQ(rand("select count(*), min(valoare_start), max(valoare_stop), sum(ajutor_acordat) from cfg_ajutor_incalzire_linii "
                   "where id_cfg_ajutor_incalzire = 1"),
              "9|0.00|615.00|311.00");
    EXPECT_EQ(rand("select valoare_start, ajutor_gaze from cfg_ajutor_incalzire_linii where id_linie_cfg_ajutor_incalzire = 11"),
              "155.01|190.00");
    EXPECT_EQ(rand("select valoare_stop, valoare_stop_fam_mono, electric from cfg_ajutor_incalzire_linii "
                   "where id_linie_cfg_ajutor_incalzire = 28"),
              "1386.00|2053.00|50.00");
    EXPECT_EQ(rand("select legea, utilizator from cfg_ajutor_incalzire where id_cfg_ajutor_incalzire = 1"),
              "Oug 70 din 31.08.2011 actualizata|NULL")
        << "the first scale takes the table's default law";
    // There is no where clause, so this also proves that the table holds a single line, valid over
    // the whole span from 30.12.1899 to 31.12.2100.
    EXPECT_EQ(rand("select data_start, data_stop, valoare, limita_venit from formule_isr_se"),
              "30.12.1899|31.12.2100|0.10|2.00");
}

TEST_F(CoduriValori, ReportNamesAndSignatureBoxes)
{
    struct Raport
    {
        int id;
        const char *nume;
        int casete;
    };
    const Raport asteptate[] = {
        {16, "Fisa de calcul", 2}, {17, "Dispozitia primarului", 2}, {18, "Anexa 7", 2}, {19, "Anexa 8", 2},
        {20, "Ancheta sociala", 1}, {21, "Anexa 10", 1}, {22, "Dispozitia de suspendare a dreptului", 2},
        {23, "Cerere alocatii", 1}, {24, "Anexa 17", 2}, {25, "Cerere VMG", 3}, {26, "Cerere ASF", 3},
        {27, "Cerere incalzire", 3}, {28, "Ancheta VMG", 1}, {29, "Ancheta ASF", 1}, {30, "Ancheta incalzire", 1},
        {31, "Dispozitie acordare ajutor incalzire", 2}, {101, "Avertizare varsta copii", 3},
        {102, "Avertizare expirare adeverinte finante", 3},
        {103, "Avertizare expirare adeverinte fortele de munca", 3},
        {105, "Persoanele apte de munca si activitatile prestate pentru luna ...", 2},
        {106, "Borderou disozitii/schimbare titular/repunere in plata/modificare cuantum/suspendare drept/incetare drept VMG", 2},
        {107, "Anexa 3", 3}, {108, "Anexa 4", 3}, {109, "Anexa 5", 3}, {110, "Anexa 6", 3}, {111, "Anexa 14", 3},
        {112, "Anexa Nr. 1a", 2}, {113, "Anexa Nr. 1b", 2}, {114, "Anexa Nr. 1c", 2}, {115, "Anexa Nr. 1d", 2},
        {116, "Anexa 13", 1}, {117, "Anexa 17", 1},
    };
    // Builds the same text that rand makes: first the row count, since there are several rows,
    // then three values a row, as in "32 randuri|16|Fisa de calcul|2|17|...". A surplus or absent
    // report shows in the first element already.
    QStringList asteptat = {QStringLiteral("%1 randuri").arg(std::size(asteptate))};
    for (const Raport &r : asteptate)
        asteptat << QString::number(r.id) << QString::fromLatin1(r.nume) << QString::number(r.casete);
    EXPECT_EQ(rand("select id_raport, denumire_raport, tip_semnaturi from semnaturi_pe_rapoarte order by id_raport"),
              asteptat.join(QLatin1Char('|')).toStdString());
    // The generator must stand at the highest id in use, so that the next report added takes 118
    // and does not collide with a seeded one.
    EXPECT_EQ(numar("select gen_id(g_id_raport, 0) from rdb$database"), 117);
    // Leaving out 102, 103, 105 and 106, the ids from 107 to 117 remain, which makes eleven rows,
    // and all of them must carry this user.
    EXPECT_EQ(numar("select count(*) from semnaturi_pe_rapoarte where id_raport >= 102 and utilizator = 'AUTOMAT'"
                    " and id_raport not in (102, 103, 105, 106)"), 11);
}

TEST_F(CoduriValori, AccessSectionsExactlyAsSeeded)
{
    // list() folds the sections into one row, so the text has no row count in front. The coalesce
    // is needed: joining a NULL grupa_acces would make the whole item NULL, and list() passes over
    // NULLs, so the top-level sections would vanish from the result. The inner query sorts by id
    // because the expected text depends on the order.
    const std::string gasit = rand("select list(id_sectiune || ':' || coalesce(grupa_acces, '-') || ':' || denumire, '|') "
                                   "from (select * from sectiuni_accese order by id_sectiune)");
    const std::string asteptat =
        "2:-:SECTIUNEA CONFIGURARI|3:-:SECTIUNEA DISPOZITII|4:-:SECTIUNEA RAPOARTE|5:2:Configurare unitate|"
        "6:2:Nomenclatura adrese|7:2:Utilizatori|8:2:Caseta semnaturi pe rapoarte|9:3:Sectiunea contracte (primar)|"
        "10:2:Sectiunea configurari (primar)|11:4:Sectiunea rapoarte (primar)|12:-:Acces per tip de dosar|"
        "13:12:VMG si ajutoare|14:12:Alocatii|15:12:Ajutorul de incalzire|16:-:LISTA TITULARILOR DE DOSARE|"
        "17:-:INREGISTRARE PLATI|18:-:GESTIONAREA ORELOR DE MUNCA|"
        "19:16:Adauga / modifica informatii despre titulari|20:16:Sterge definitiv persoane din lista titularilor|"
        "21:-:EXPORTA DATE PENTRU SITUATIILE SPRE AJEPIS|22:21:Are acces la exportul datelor spre AJEPIS|"
        "23:17:Are acces la sectiunea de plati|24:18:Are acces la sectiunea orelor de munca|"
        "25:16:Are acces la sectiune|26:2:Are acces in sectiunea de configurari|"
        "27:2:Configureaza lista delegatiilor primariei|28:2:Acces la configurari legislative|"
        "29:2:Configureaza hotarari de consiliu local|30:2:Configureaza siteme de lucru ale programului";
    EXPECT_EQ(gasit, asteptat);
}

TEST_F(CoduriValori, SwitchesWorkingYearAndSingleRows)
{
    // Rows and values are checked together: a second configurare row would put "2 randuri" in
    // front. The trim calls take off outer spaces, so the width of those columns does not matter.
    EXPECT_EQ(rand("select an_curent, salariul_minim, lege_salar, isr, varsta_minima_munca, ultima_initializare_ore_munca, "
                   "nume_si_prenume_cerere_manual, stop_trigger_automat, trim(nume_in_clar_cerere), "
                   "trim(nume_in_clar_ancheta), fisa_calcul_vmg_automat, supl_cu_anchete_asoc_automat from configurare"),
              "2023|750.00|H.G. nr. 23/2013|500.00|18|201107|D|N|D|D|N|D");
    EXPECT_EQ(rand("select vmg_drepturi_noi, vmg_persoane_apte, vmg_borderou_dispozitii, asf_drepturi_noi, "
                   "asf_borderou_dispozitii from cfg_documente_inchidere"),
              "N|N|N|N|N");
    EXPECT_EQ(numar("select count(*) from hash"), 1);
    EXPECT_EQ(numar("select suplimentprescolar_martor from hash"), 0);
}

TEST_F(CoduriValori, CodesLeaveNoAuditRowsAndTheSwitchOn)
{
    // Counted on the template copy as it stands, after the codes ran at its creation; any row here
    // would be one they, or the creation around them, had left behind.
    EXPECT_EQ(numar("select count(*) from urmarire"), 0);
    EXPECT_EQ(rand("select uac from configurare"), "NULL");
    EXPECT_EQ(numar("select count(*) from formule_salar_minim where utilizator = 'AUTOMAT'"), 7)
        << "the identity of the lines whose insert names it stays in the row";
}

TEST_F(CoduriValori, EveryCodeIsRecordedByItsGuid)
{
    QSet<QString> guiduri;
    // CodulARulat reads through Q, which belongs to TR, so the test opens and closes that
    // transaction itself.
    TR.StartTransaction();
    for (const auto &[numar, cod] : coduriProprii().Toate()) {
        if (cod.Guid.isEmpty())
            continue;
        guiduri.insert(cod.Guid);
        // 36 characters of GUID and two braces.
        EXPECT_EQ(cod.Guid.size(), 38) << numar;
        EXPECT_TRUE(CodulARulat(Q, cod.Guid)) << numar;
    }
    TR.Commit();
    EXPECT_EQ(coduriProprii().Toate().at(105).Guid, coduriProprii().Toate().at(106).Guid);
    EXPECT_TRUE(coduriProprii().Toate().at(57).Guid.isEmpty());
    // Two fewer than the codes: 57 has no GUID and is passed over above, and 105 and 106 share
    // one, which the set keeps once. Any other repeated or empty GUID lowers the count and fails
    // here, which matters because a code whose GUID is already recorded counts as run.
    EXPECT_EQ(guiduri.size(), static_cast<int>(coduriProprii().Toate().size()) - 2);
}

TEST_F(CoduriValori, TheEmblemIsAJpegInPiecesThatTheEmblemPagesContinue)
{
    const QStringList piese = valori::PieseStema();
    // The pieces are joined before decoding, since the limit of 3200 characters cuts the text by
    // length and a single piece need not decode by itself.
    QByteArray text;
    for (const QString &p : piese) {
        EXPECT_LE(p.size(), 3200);
        text += p.toLatin1();
    }
    const QByteArray jpeg = DecodificaText(text);
    // Stops the test before the indexing below, which would run past the end of an empty result.
    ASSERT_GT(jpeg.size(), 4);
    // A JPEG starts with the bytes FF D8 and ends with FF D9, so a picture cut short or joined in
    // the wrong order at its ends fails here.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[jpeg.size() - 2]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[jpeg.size() - 1]), 0xD9);

    // The rows must be put together by id_poze_detalii, the order in which the pieces were
    // inserted; the result has to equal the whole text, not just decode to a picture.
    EXPECT_EQ(rand("select list(date_poza, '') from (select d.date_poza from poze_detalii d join poze_header h "
                   "on h.id_poza_header = d.id_poza_header where h.denumire = 'SIGLA ROMANIEI' order by d.id_poze_detalii)"),
              text.toStdString());
    EXPECT_EQ(rand("select stema_romaniei, stema_primariei, format_dispozitie from poze_header"),
              "D|N|N");
    // A difference of 0 means that the next detail row gets an id just above the last piece of the
    // emblem.
    EXPECT_EQ(numar("select gen_id(g_id_poze_detalii, 0) - max(id_poze_detalii) from poze_detalii, rdb$database"), 0);
}

TEST_F(CoduriValori, ASecondStartChangesNothing)
{
    const auto inainte = stare();
    start(coduriProprii());
    EXPECT_EQ(stare(), inainte);
}

// A first start on a database none of whose seeds exist yet, failing at one code and then resumed.
TEST_F(CoduriValori, AFailedStartResumesAtTheFailingCode)
{
    // back to the state before the codes: the template is a database on which they ran
    ExecCommitted(tmp.Db(),
                  "execute block as begin "
                  "update configurare set uac = '1'; "
                  "delete from semnaturi_pe_rapoarte; "
                  "delete from sectiuni_accese where grupa_acces is not null; delete from sectiuni_accese; delete from formule_salar_minim; "
                  "delete from formule_isr; delete from cfg_sal_min; delete from formule_isr_valori_asf; "
                  "delete from cfg_ajutor_incalzire; delete from formule_isr_se; delete from poze_header; "
                  "delete from cfg_documente_inchidere; delete from hash; delete from rulare_initializari; "
                  "update configurare set uac = null, an_curent = null; "
                  "end");
    // The first seeded report has id 16, so the generator goes back to 15. It is a statement of
    // its own because Firebird does not accept this one inside an execute block.
    ExecCommitted(tmp.Db(), "set generator g_id_raport to 15");

    // A copy, so the shared registry stays as it was for the second start. The code entered under
    // 100 writes a year and then throws, which shows whether its own work is undone: 1999 must not
    // be found afterwards.
    RegistruCoduri cuEroare = coduriProprii();
    cuEroare.Adauga(100, "{00000000-0000-0000-0000-000000000100}",
                    [](db::Query &Q, db::Query &, db::Query &, db::Transaction &) {
                        Q.SetSQL("update configurare set an_curent = 1999");
                        Q.ExecSQL();
                        throw db::Error("oprit");
                    });
    EXPECT_THROW(start(cuEroare), db::Error);
    // The failed start has to close the transaction it opened, because the second start below runs
    // on the same TR and queries.
    EXPECT_FALSE(TR.Active());
    EXPECT_EQ(rand("select an_curent from configurare"), "2019") << "code 097 applied, 100 rolled back";
    EXPECT_EQ(numar("select count(*) from formule_salar_minim"), 10) << "lines up to code 098";
    // The block above deletes poze_header and does not name the detail rows, so this zero also
    // relies on them going together with their header.
    EXPECT_EQ(numar("select count(*) from poze_detalii"), 0) << "101 not reached";

    // The real codes now take over from the failing one. Had the earlier ones run again, the wage
    // lines would exceed 15: ten were there after the failure, and five more come now. The totals
    // must match those of the tests on the untouched template, such as 29 sections for the ids 2
    // to 30.
    start(coduriProprii());
    EXPECT_EQ(rand("select an_curent, uac from configurare"), "2023|NULL");
    EXPECT_EQ(numar("select count(*) from formule_salar_minim"), 15);
    EXPECT_EQ(numar("select max(id_raport) from semnaturi_pe_rapoarte"), 117);
    EXPECT_EQ(numar("select count(*) from sectiuni_accese"), 29);
    EXPECT_EQ(numar("select count(*) from poze_detalii"), valori::PieseStema().size());
    EXPECT_EQ(numar("select count(*) from urmarire"), 0);
}
