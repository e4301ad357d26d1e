/*
 * Checks what the program does with its data at start: loading the cache, computing the persons'
 * fields, running the automatic operations on children and claiming the month's hours. Most tests
 * plant rows through the fixture's own transaction; incarca then commits them and builds the cache
 * inside GlobalTR, which stays open for the test. The automatic operations are guarded by a
 * running mark in the configuration row, shared by all workstations. The later tests race for that
 * mark, let it grow stale, or hold its row from a second connection.
 */
#include "casemodel/UOperatiuniAutomate.h"
#include "app/USplashSuplimentar.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "tests/support/TempDatabase.h"
#include "tools/velor-gen/Insertie.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace UStructuriDate;

namespace {

// A template copy with a few rows written straight to the tables, then the cache over it.
class Incarcator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tmp.CopyTemplate();
        NumeUtilizatorLogat = "ana";
        dm = std::make_unique<db::DataModule>(tmp.Path(), QStringList{"user_name=SYSDBA"});
        // Separate from GlobalTR: the helpers below write in it, and GlobalTR can rely on their
        // rows only after this one commits.
        tr = std::make_unique<db::Transaction>(dm->DB);
        tr->StartTransaction();
        // the rows below are written as the old program left them, without a clerk: no audit for them
        sql("update configurare set uac = '1'");
    }

    // Needs tr active. The change stays uncommitted until incarca or the test commits tr.
    void sql(const QString &text)
    {
        db::Query q(dm->DB, *tr);
        q.SetSQL(text);
        q.ExecSQL();
    }
    // The cache goes first, while the connection still exists. A test that stopped before
    // committing leaves tr open, so it is rolled back, and tr is dropped before the data module
    // whose database it refers to.
    void TearDown() override
    {
        ElibereazaCache();
        if (tr && tr->Active())
            tr->Rollback();
        tr.reset();
        dm.reset();
    }

    // Not every table has the two audit columns, so they are filled only where present; the insert
    // runs here, after the caller has set its own fields.
    void scrie(velorgen::Insertie &ins)
    {
        for (const char *c : {"UTILIZATOR", "CALCULATOR"})
            if (ins.Are(c))
                ins[c].SetAsString("TEST");
        ins.Executa();
    }

    // The address links are left null, but the house number 7 is kept on purpose: dependants made
    // from this person's children must inherit it.
    void persoana(int id, const QString &nume, const QString &cnp)
    {
        velorgen::Insertie p(dm->DB, *tr, "PERSOANE");
        p["ID_PERSOANA"].SetAsInteger(id);
        p["NUME"].SetAsString(nume);
        p["PRENUME"].SetAsString("ION");
        p["CNP"].SetAsString(cnp);
        p["NR"].SetAsString("7");
        for (const char *c : {"ID_STRADA", "ID_COD_POSTAL", "ID_LOCALITATE"})
            p[c].Clear();
        scrie(p);
    }

    // The id serves as the case number too, so distinct ids give distinct numbers. The kind
    // decides which counter of the person rises: 6 is heating aid, 1 VMG, 7 the educational
    // supplement.
    void dosar(int id, int persoana, int tip)
    {
        velorgen::Insertie d(dm->DB, *tr, "DOSARE");
        d["ID_DOSAR"].SetAsInteger(id);
        d["ID_PERSOANA"].SetAsInteger(persoana);
        d["NR_DOSAR"].SetAsInteger(id);
        d["TIP_DOSAR"].SetAsInteger(tip);
        d["STADIU"].SetAsString("A");
        scrie(d);
    }

    // The stored age is independent of the birth date in the CNP, so a test can plant an age that
    // the operations must correct.
    void copil(int id, int persoana, const QString &cnp, int varsta, int laScoala, const QString &dizabilitate = "N")
    {
        velorgen::Insertie c(dm->DB, *tr, "COPIII_SOLICITANTULUI");
        c["ID_COPIL"].SetAsInteger(id);
        c["ID_PERSOANA"].SetAsInteger(persoana);
        c["NUME"].SetAsString("POP");
        c["PRENUME"].SetAsString(QString("COPIL%1").arg(id));
        c["CNP"].SetAsString(cnp);
        c["VARSTA"].SetAsInteger(varsta);
        c["FRECVENTEAZA_SCOALA"].SetAsInteger(laScoala);
        c["GRAD_DIZABILITATE"].SetAsString(dizabilitate);
        c["ID_LOCALITATE_SCOALA"].Clear();
        scrie(c);
    }

    // The role is written as given, so a test can plant one the program does not know.
    void membru(int id, int persoana, const QString &rol)
    {
        velorgen::Insertie m(dm->DB, *tr, "COMPONENTA_PERSOANE");
        m["ID_COMPONENTA_PERSOANE"].SetAsInteger(id);
        m["ID_PERSOANA"].SetAsInteger(persoana);
        m["TIP_PERSOANA"].SetAsString(rol);
        m["ID_PERSOANA_IN_INTRETINERE"].Clear();
        m["ID_COPIL"].Clear();
        scrie(m);
    }

    // The order matters: the audit setting goes back to null in the same transaction as the
    // planted rows, the commit makes them visible, and only then does GlobalTR start and the cache
    // read them. GlobalTR is left open for the caller, who ends it.
    void incarca()
    {
        sql("update configurare set uac = null");
        tr->Commit();
        GlobalTR->StartTransaction();
        CreeazaCache();
    }

    // Dereferences the global cache, so it may be called only once the cache has been built.
    ListeOperatiuniAutomate liste()
    {
        TCache &c = *Cache;
        return {*c.ListaPERSOANE, *c.InfoPersoane->ListaCOPIII_SOLICITANTULUI, *c.InfoPersoane->ListaPERSOANE_IN_INTRETINERE,
                *c.InfoPersoane->ListaCOMPONENTA_PERSOANE, *c.NomenclaturaAdrese, c.Configurari->CONFIGURARE};
    }

    // A CNP of someone born on `d`; the check digit is not what these tests look at.
    static QString cnpNascut(const QDate &d)
    {
        // The first digit carries the century: 5 from 2000 on, 1 before. Someone born on 9 March
        // 2006 gets 5060309 followed by 123456, thirteen digits in all.
        const int secol = d.year() >= 2000 ? 5 : 1;
        return QString("%1%2%3%4").arg(secol).arg(d.year() % 100, 2, 10, QChar('0')).arg(d.month(), 2, 10, QChar('0'))
                   .arg(d.day(), 2, 10, QChar('0')) + "123456";
    }

    testsupport::TempDatabase tmp;
    // Declared before tr, so that even without TearDown the transaction would be destroyed before
    // its database.
    std::unique_ptr<db::DataModule> dm;
    std::unique_ptr<db::Transaction> tr;
};

} // namespace

TEST_F(Incarcator, PersonFieldsCountCaseFilesByKind)
{
    persoana(1, "POPESCU", "1850101123456");
    persoana(2, "IONESCU", "2850101123456");
    dosar(10, 1, 6);
    dosar(11, 1, 6);
    // Kind 100 belongs to none of the counters checked below: heating aid must stay at 2 and the
    // sum of the others at 0.
    dosar(12, 1, 100);
    dosar(13, 2, 1);
    incarca();
    CompuneInformatiilePersoanelor();

    TListaPERSOANE::PtrRand p;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(1, p));
    EXPECT_EQ(p->NrDosareAjutorIncalzire, 2);
    EXPECT_EQ(p->NrDosareVMG + p->NrDosareAjutorUrgenta + p->NrDosareAjutorInmormantare +
                  p->NrDosareAlocatieMonoparentala + p->NrDosareAlocatieComplementara + p->NrDosareSuplimentEducational,
              0);
    EXPECT_TRUE(p->Identificator.startsWith("1 POPESCU ION 1850101123456 ")) << p->Identificator.toStdString();
    EXPECT_TRUE(p->Identificator.endsWith(p->Adresa));
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(2, p));
    EXPECT_EQ(p->NrDosareVMG, 1);
}

TEST_F(Incarcator, AnUnknownHouseholdRoleStopsTheStartNamingTheRow)
{
    persoana(1, "POPESCU", "1850101123456");
    // A known role stands beside the unknown one, so the message has to pick out row 6 and not
    // merely the person.
    membru(5, 1, "TITULAR");
    membru(6, 1, "VECIN");
    incarca();
    try {
        CompuneInformatiilePersoanelor();
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.Message().startsWith("Nu stiu interpreta tip_persoana := \"VECIN\"!!!")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("ID_COMPONENTA_PERSOANE = 6"));
    }
}

TEST_F(Incarcator, GrownChildrenOutOfSchoolBecomeDependants)
{
    // Birth dates are counted back from today, so the children keep their ages whenever the test
    // is run.
    const QDate azi = QDate::currentDate();
    persoana(1, "POPESCU", "1850101123456");
    // Stored as 17 but 18 since three days ago: the age is corrected, and school attendance keeps
    // the child in the list.
    copil(21, 1, cnpNascut(azi.addYears(-18).addDays(-3)), 17, 1);        // 18, at school: stays
    copil(22, 1, cnpNascut(azi.addYears(-19)), 19, 0);                    // not at school: moves
    copil(23, 1, cnpNascut(azi.addYears(-20)), 20, 0, "D");               // moves, no right to work
    copil(24, 1, "0000000000000", 20, 0);                                 // no birth date: passed over
    incarca();


    const QStringList omisi = RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste());
    GlobalTR->Commit();
    // Only child 24 is reported: the birth date cannot be read from its CNP, so it is neither
    // moved nor dropped.
    EXPECT_EQ(omisi.size(), 1);

    auto &copii = *Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI;
    TListaCOPIII_SOLICITANTULUI::PtrRand c;
    ASSERT_TRUE(copii.GetCOPIII_SOLICITANTULUI(21, c));
    EXPECT_EQ(c->VARSTA, 18);
    EXPECT_FALSE(copii.GetCOPIII_SOLICITANTULUI(22, c));
    EXPECT_FALSE(copii.GetCOPIII_SOLICITANTULUI(23, c));
    EXPECT_TRUE(copii.GetCOPIII_SOLICITANTULUI(24, c));

    // Children 22 and 23 both enter the household with the role ALTUL, but only 23, planted with
    // disability grade D, loses the right to work.
    int altul = 0, faraDrept = 0;
    for (const auto &m : Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE->Lista()) {
        altul += m->TIP_PERSOANA == "ALTUL";
        faraDrept += m->DREPT_DE_MUNCA == "N";
    }
    EXPECT_EQ(altul, 2);
    EXPECT_EQ(faraDrept, 1);
    int intretinuti = 0;
    for (const auto &p : Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE->Lista()) {
        ++intretinuti;
        EXPECT_EQ(p->NR, "7");   // the holder's address
        EXPECT_EQ(p->TIP_BULETIN, "CI");
    }
    EXPECT_EQ(intretinuti, 2);
}

TEST_F(Incarcator, MonthlyHoursAreClaimedOncePerMonth)
{
    incarca();
    VerificaInitializareLunaraOre(*GlobalQ, {Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI,
                                             Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR,
                                             Cache->ListaCuDosare->ListaDOSARE, *Cache->ListaORE_MUNCITE});
    GlobalQ->SetSQL("select ultima_initializare_ore_munca from configurare");
    GlobalQ->Open();
    const QDate azi = QDate::currentDate();
    // The month is kept as year * 100 + month, so March 2024 is 202403 and later months always
    // compare greater.
    EXPECT_EQ(GlobalQ->Fields(0).AsInteger(), azi.year() * 100 + azi.month());
    GlobalQ->Close();
    // a second run in the same month changes nothing
    VerificaInitializareLunaraOre(*GlobalQ, {Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI,
                                             Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR,
                                             Cache->ListaCuDosare->ListaDOSARE, *Cache->ListaORE_MUNCITE});
    GlobalQ->SetSQL("update configurare set ultima_initializare_ore_munca = :m");
    // Adding 100 moves the stored month one year ahead, 202403 to 202503. A month claimed in the
    // future must raise an error instead of being overwritten with today's.
    GlobalQ->ParamByName("m").SetAsInteger(azi.year() * 100 + azi.month() + 100);
    GlobalQ->ExecSQL();
    EXPECT_THROW(VerificaInitializareLunaraOre(*GlobalQ, {Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI,
                                                          Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR,
                                                          Cache->ListaCuDosare->ListaDOSARE, *Cache->ListaORE_MUNCITE}),
                 db::Error);
    // Drops the false month and ends the transaction that incarca left open.
    GlobalTR->Rollback();
}

#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "core/util/ServiciuMesaje.h"

#include <QSettings>
#include <QTemporaryDir>

TEST_F(Incarcator, TheLoaderBuildsEverythingTheProgramKeeps)
{
    QTemporaryDir settings;
    // Both formats are sent to a temporary folder, so the settings of whoever runs the test are
    // neither read nor changed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    MesajeInregistrate mesaje;
    persoana(1, "POPESCU", "1850101123456");
    copil(21, 1, "0000000000000", 20, 0);
    dosar(10, 1, 7);
    // Committed directly, without incarca, because here the loader itself must build the cache and
    // open its own transaction.
    tr->Commit();

    TSplashSuplimentar loader;
    loader.StartWork();
    ASSERT_TRUE(Cache);
    // The loader must leave no transaction open behind it.
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_TRUE(DrepturiAcces);
    EXPECT_TRUE(SugestieSmart);
    EXPECT_TRUE(ConfigurariAlternativ);
    TListaPERSOANE::PtrRand p;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(1, p));
    EXPECT_EQ(p->NrDosareSuplimentEducational, 1);
    // the copies carry the computed fields after the sort
    EXPECT_EQ(Cache->ListaPERSOANE->Lista()[0]->NrDosareSuplimentEducational, 1);
    // the child without a birth date is named to the clerk, not moved
    EXPECT_EQ(loader.CopiiOmisi.size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().join("\n").contains("COPIL21"));
    // These globals outlive the test and TearDown releases only the cache, so they are let go
    // here.
    DrepturiAcces.reset();
    SugestieSmart.reset();
    ConfigurariAlternativ.reset();
}

#include <QStringList>
#include <atomic>
#include <barrier>
#include <thread>

namespace {

// Gives the mark, the time it was set and the last run as three texts, with "-" for null, so a
// whole state can be compared at once. Trimming keeps padding from spoiling the comparison with
// "N".
QStringList configurareAutomata(db::Query &q)
{
    q.SetSQL("select se_ruleaza_automat, se_ruleaza_automat_de_la, ultima_rulare_automata from configurare");
    q.Open();
    QStringList r;
    for (int i = 0; i < 3; ++i)
        r << (q.Fields(i).IsNull() ? QString("-") : q.Fields(i).AsString().trimmed());
    q.Close();
    return r;
}

} // namespace

TEST_F(Incarcator, TheRunningMarkIsRespectedWhileFreshAndClearedOnceWhenStale)
{
    persoana(1, "POPESCU", "1850101123456");
    // Born ten years ago but stored as 3: afterwards 10 shows that the operations ran and 3 that
    // they held back.
    copil(21, 1, cnpNascut(QDate::currentDate().addYears(-10)), 3, 1);   // an age to correct
    incarca();
    // The mark and its time are SQL pieces put straight into the update; the two flags say whether
    // the run must take place and whether the clerk must be told. Five minutes old is another
    // workstation at work; two hours old, or without a time, is a run that was cut off.
    struct Caz { const char *marcaj; const char *deLa; bool ruleaza; bool mesaj; };
    const Caz cazuri[] = {
        {"D", "dateadd(-5 minute to current_timestamp)", false, false},   // another workstation is at it
        {"N", "null", true, false},
        {nullptr, "null", true, false},
        {"D", "dateadd(-2 hour to current_timestamp)", true, true},       // a crash left it
        {"D", "null", true, true},                                        // left by an older program
    };
    MesajeInregistrate mesaje;
    for (const Caz &c : cazuri) {
        const std::string cum = std::string(c.marcaj ? c.marcaj : "NULL") + " " + c.deLa;
        GlobalQ->SetSQL(QString("update configurare set se_ruleaza_automat = %1, se_ruleaza_automat_de_la = %2, "
                                "ultima_rulare_automata = null, utilizator = 'ana', calculator = 'pc'")
                            .arg(c.marcaj ? QString("'%1'").arg(c.marcaj) : QString("null"), c.deLa));
        GlobalQ->ExecSQL();
        // The previous case may have corrected the age to 10, so it is put back to 3 for the
        // result to mean something.
        GlobalQ->SetSQL("update copiii_solicitantului set varsta = 3");
        GlobalQ->ExecSQL();
        // The prepared state is committed while the transaction stays open for the reads and the
        // run that follow.
        GlobalTR->CommitRetaining();
        const QStringList inainte = configurareAutomata(*GlobalQ);
        // The server computed the time in the update, so it is read back to know the exact text
        // expected in the message. With a null time the piece is empty, and the message goes
        // straight on to its comma.
        GlobalQ->SetSQL("select se_ruleaza_automat_de_la from configurare");
        GlobalQ->Open();
        const QString deLa = GlobalQ->Fields(0).IsNull()
                                 ? QString()
                                 : " de la " + GlobalQ->Fields(0).AsDateTime().ToDateTime().toString("dd.MM.yyyy HH:mm");
        GlobalQ->Close();
        mesaje.Inregistrator.Goleste();

        RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste());

        GlobalQ->SetSQL("select varsta from copiii_solicitantului where id_copil = 21");
        GlobalQ->Open();
        EXPECT_EQ(GlobalQ->Fields(0).AsInteger(), c.ruleaza ? 10 : 3) << cum;
        GlobalQ->Close();
        const QStringList dupa = configurareAutomata(*GlobalQ);
        if (c.ruleaza) {
            EXPECT_EQ(dupa[0], "N") << cum;
            EXPECT_EQ(dupa[1], "-") << cum;
            EXPECT_NE(dupa[2], "-") << cum;
        } else {
            // A respected mark must be left exactly as it was: same time, and still no last run.
            EXPECT_EQ(dupa, inainte) << cum;
        }
        EXPECT_EQ(mesaje.Inregistrator.Texte().size(), c.mesaj ? 1 : 0) << cum;
        if (c.mesaj) {
            EXPECT_TRUE(mesaje.Inregistrator.Texte().value(0).startsWith("Operatiunile automate erau marcate ca fiind in curs"
                                                                         + deLa + ","))
                << cum << ": " << mesaje.Inregistrator.Texte().value(0).toStdString();
        }
    }
    // the next start finds the mark cleared and says nothing
    mesaje.Inregistrator.Goleste();
    RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste());
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    GlobalTR->Commit();
}

TEST_F(Incarcator, WorkstationsStartingTogetherRunTheOperationsOnce)
{
    // SetUp changed the configuration row in tr. Left uncommitted, that change would stand in the
    // way of every other transaction that updates the row.
    tr->Commit();
    const TDateTime acum = TDateTime::FromDateTime(QDateTime::currentDateTime());
    constexpr int statii = 4;
    // A race can come out right by luck, so it is run five times, each on a cleared mark.
    for (int runda = 0; runda < 5; ++runda) {
        testsupport::ExecCommitted(dm->DB, "update configurare set se_ruleaza_automat = 'N', "
                                           "se_ruleaza_automat_de_la = null, ultima_rulare_automata = null");
        std::vector<std::unique_ptr<db::Database>> baze;
        for (int i = 0; i < statii; ++i)
            baze.push_back(tmp.Attach());
        // Each thread waits here with its transaction already started, so all four begin before
        // anyone has claimed. A claim that trusted only what its transaction saw at the start
        // would then let several through.
        std::barrier start(statii);
        std::atomic<int> castigatori = 0, erori = 0;
        std::vector<std::thread> fire;
        // Each thread has its own connection, and i is captured by value because the loop goes on
        // changing it.
        for (int i = 0; i < statii; ++i)
            fire.emplace_back([&, i] {
                try {
                    db::Transaction t(*baze[i]);
                    db::Query q(*baze[i], t);
                    t.StartTransaction();
                    start.arrive_and_wait();
                    if (RevendicaOperatiuniAutomate(q, acum) != RevendicareOperatiuni::Ocupata)
                        ++castigatori;
                    t.Commit();
                } catch (...) {
                    // An exception leaving a thread would end the whole process, so it is counted
                    // and checked after the join.
                    ++erori;
                }
            });
        for (auto &f : fire)
            f.join();
        EXPECT_EQ(erori, 0) << runda;
        EXPECT_EQ(castigatori, 1) << runda;
        for (auto &b : baze)
            b->Close();
    }
}

// The two lists do not share codes beyond 3: a vocational school (4) becomes secondary schooling
// (3), while preschool (5) and the unlisted 6 have no counterpart and give 0. The unset -1 stays
// -1.
TEST(OperatiuniAutomate, ChildSchoolKindsBecomeTheDependantSchoolingOfTheSameLevel)
{
    // child: 1 "Fara studii", 2 "Scoala generala", 3 "Liceu", 4 "Scoala profesionala", 5 "Prescolar";
    // dependant: 1 "Fara studii", 2 "Studii generale (10 clase)", 3 "Studii medii", 4 "Studii superioare"
    const std::pair<int, int> cazuri[] = {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 0}, {6, 0}};
    for (const auto &[copil, intretinut] : cazuri)
        EXPECT_EQ(SituatiaScolaraDinTipScoala(copil), intretinut) << copil;
}

TEST_F(Incarcator, AGrownChildFromAVocationalSchoolBecomesADependantWithSecondarySchooling)
{
    persoana(1, "POPESCU", "1850101123456");
    copil(22, 1, cnpNascut(QDate::currentDate().addYears(-19)), 19, 0);
    // Must come before incarca, which commits tr and loads the cache the operations read.
    sql("update copiii_solicitantului set tip_scoala = 4 where id_copil = 22");
    incarca();
    RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste());
    GlobalTR->Commit();
    std::vector<int> coduri;
    for (const auto &p : Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE->Lista())
        coduri.push_back(p->SITUATIA_SCOLARA);
    // Comparing the whole list also proves that exactly one dependant was made.
    EXPECT_EQ(coduri, std::vector<int>{3});
}

// Another workstation holds a row the start writes (its save or its start cut off, kept by the server
// until it notices): the start waits a second, leaves the work to the next start and goes on, with
// nothing half-written and the running mark cleared; once the row is let go the next start does it.
TEST_F(Incarcator, ARowHeldByAnotherWorkstationIsLeftForTheNextStart)
{
    persoana(1, "POPESCU", "1850101123456");
    copil(21, 1, cnpNascut(QDate::currentDate().addYears(-10)), 3, 1);   // an age to correct
    incarca();
    // Each case below starts GlobalTR itself, so the transaction left open by incarca is ended
    // first.
    GlobalTR->Commit();
    GlobalTR->SetLockTimeout(1);
    const auto ore = [&] {
        VerificaInitializareLunaraOre(*GlobalQ, {Cache->ListaCuDosare->ListaDISPOZITIA_PRIMARULUI,
                                                 Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR,
                                                 Cache->ListaCuDosare->ListaDOSARE, *Cache->ListaORE_MUNCITE});
    };
    // Reads through the fixture's connection and not through the cache, so it shows what was
    // really stored.
    const auto varsta = [&] {
        return testsupport::Scalar(dm->DB, "select varsta from copiii_solicitantului where id_copil = 21");
    };
    const auto lunaOre = [&] { return testsupport::Scalar(dm->DB, "select ultima_initializare_ore_munca from configurare"); };
    // Tine is the update that takes the row, and TineConfigurarea tells which check fits. With the
    // child's row held, the mark can be set and must be cleared again; with the configuration row
    // held, it is the month that must stay unwritten.
    const struct
    {
        const char *Nume;
        const char *Tine;
        bool TineConfigurarea;
    } cazuri[] = {
        {"the child's row", "update copiii_solicitantului set nume = 'TINUT' where id_copil = 21", false},
        {"the configuration row", "update configurare set calculator = 'pierdut'", true},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        // Month 190001 is long past, so the month's hours are due in every case.
        testsupport::ExecCommitted(dm->DB, "update configurare set se_ruleaza_automat = 'N', "
                                           "se_ruleaza_automat_de_la = null, ultima_rulare_automata = null, "
                                           "ultima_initializare_ore_munca = 190001");
        // The row is held by an update left uncommitted on a second connection, until the rollback
        // further down.
        auto alta = tmp.Attach();
        db::Transaction tine(*alta);
        tine.StartTransaction();
        db::Query q(*alta, tine);
        q.SetSQL(c.Tine);
        q.ExecSQL();

        GlobalTR->StartTransaction();
        QElapsedTimer ceas;
        ceas.start();
        EXPECT_NO_THROW(RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste()));
        EXPECT_NO_THROW(ore());
        EXPECT_LT(ceas.elapsed(), 5000) << "waited past the start's short wait";
        // A refused write must not cost the start its transaction: it is still open and can be
        // committed.
        ASSERT_TRUE(GlobalTR->Active());
        GlobalTR->Commit();
        EXPECT_EQ(varsta(), 3) << "written while the row was held";
        tine.Rollback();
        alta->Close();
        if (c.TineConfigurarea)
            EXPECT_EQ(lunaOre(), 190001) << "the month's hours written while held";
        else
            EXPECT_EQ(testsupport::Scalar(dm->DB, "select count(*) from configurare where se_ruleaza_automat = 'N' "
                                                  "and se_ruleaza_automat_de_la is null"),
                      1)
                << "the running mark was left";

        // the row is let go: the next start does the work
        GlobalTR->StartTransaction();
        RuleazaOperatiuniAutomate(*GlobalQ, [](const QString &) {}, liste());
        ore();
        GlobalTR->Commit();
        EXPECT_EQ(varsta(), 10);
        EXPECT_EQ(lunaOre(), QDate::currentDate().year() * 100 + QDate::currentDate().month());
        // The next case needs a wrong age again.
        testsupport::ExecCommitted(dm->DB, "update copiii_solicitantului set varsta = 3");
    }
    GlobalTR->SetLockTimeout(30);
}

// The run completes but its unmark meets the configuration row held by another workstation (a save
// under way): the mark is not left to expire and be told later as a run cut off. It is cleared as
// soon as the row is let go, by the retry timer, and a mark another workstation set meanwhile is
// left alone.
TEST_F(Incarcator, AMarkWhoseClearingMetAHeldRowIsClearedOnceTheRowIsLetGo)
{
    persoana(1, "POPESCU", "1850101123456");
    copil(21, 1, cnpNascut(QDate::currentDate().addYears(-10)), 3, 1);   // an age to correct
    incarca();
    GlobalTR->Commit();
    GlobalTR->SetLockTimeout(1);
    // Joins the three columns with a bar, so a set mark starts with "D|" and the pieces can be
    // split again below.
    const auto marcaj = [&] {
        return testsupport::Randuri(dm->DB, "select se_ruleaza_automat, se_ruleaza_automat_de_la, "
                                            "ultima_rulare_automata from configurare", u'|')
            .join(u'/');
    };
    MesajeInregistrate mesaje;
    for (const bool altaStatiePreiaMarcajul : {false, true}) {
        SCOPED_TRACE(altaStatiePreiaMarcajul ? "another workstation took the mark over" : "the row let go");
        testsupport::ExecCommitted(dm->DB, "update configurare set se_ruleaza_automat = 'N', "
                                           "se_ruleaza_automat_de_la = null, ultima_rulare_automata = null");
        testsupport::ExecCommitted(dm->DB, "update copiii_solicitantului set varsta = 3");
        auto alta = tmp.Attach();
        db::Transaction tine(*alta);
        db::Query q(*alta, tine);
        // Passed as the progress callback, so the row is taken in the middle of the run, once the
        // mark has been set; later calls find the transaction active and do nothing. Taken before
        // the run, the row would have stopped the claim itself.
        const auto tineRandul = [&](const QString &) {
            if (tine.Active())
                return;
            tine.StartTransaction();
            q.SetSQL("update configurare set calculator = 'salvare'");
            q.ExecSQL();
        };

        GlobalTR->StartTransaction();
        EXPECT_NO_THROW(RuleazaOperatiuniAutomate(*GlobalQ, tineRandul, liste()));
        GlobalTR->Commit();
        ASSERT_TRUE(tine.Active());
        // The work itself is kept; only the clearing of the mark failed and was put off.
        EXPECT_EQ(testsupport::Scalar(dm->DB, "select varsta from copiii_solicitantului where id_copil = 21"), 10);
        EXPECT_TRUE(marcaj().startsWith("D|")) << marcaj().toStdString();
        EXPECT_TRUE(AreDemarcajAmanat());
        EXPECT_FALSE(DemarcheazaAmanat(dm->DB)) << "cleared through a held row";

        if (!altaStatiePreiaMarcajul) {
            tine.Commit();
            QElapsedTimer ceas;
            ceas.start();
            // The retry timer fires only from the event loop, so events are processed while
            // waiting. The wait ends five seconds after the retry interval at the latest, so a
            // timer that never fires fails the test instead of hanging it.
            while (AreDemarcajAmanat() && ceas.elapsed() < (SecundeReincercareDemarcaj + 5) * 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            EXPECT_FALSE(AreDemarcajAmanat()) << "the timer did not clear it";
            const QStringList m = marcaj().split(u'|');
            EXPECT_EQ(m.value(0), "N");
            EXPECT_EQ(m.value(1), "-");
            EXPECT_NE(m.value(2), "-");
            // The other save committed "salvare" as the computer; the delayed clearing must write
            // its own name over it.
            EXPECT_EQ(testsupport::Scalar(dm->DB, "select count(*) from configurare where calculator = 'salvare'"), 0)
                << "the run's own computer is the last to have run them";
        } else {
            // held past its hour, then let go and taken over at once by another start
            tine.Rollback();
            // The mark is still "D" but carries a new time, so the letter alone cannot tell whose
            // it is.
            testsupport::ExecCommitted(*alta, "update configurare set se_ruleaza_automat_de_la = current_timestamp");
            const QString theirs = marcaj();
            // True means nothing is left to retry, not that the mark was cleared: the postponed
            // clearing is given up and the other workstation's mark stays as it was.
            EXPECT_TRUE(DemarcheazaAmanat(dm->DB));
            EXPECT_FALSE(AreDemarcajAmanat());
            EXPECT_EQ(marcaj(), theirs) << "another workstation's mark was cleared";
        }
        alta->Close();
    }
    // Neither ending may tell the clerk of a run cut off, since the run did complete.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();
    GlobalTR->SetLockTimeout(30);
}
