/*
 * Runs the persons window against a real database, from filtering and selecting to deleting,
 * adding, changing and the access rights that gate these commands. A test calls the window's own
 * methods, buttons, actions or keys, then compares the window's rows, the cached lists behind it
 * and the tables themselves. Messages go to a recorder that is told the answer before the command
 * runs, and other windows are met through the hooks FerestrePersoane and ArataFereastraModala, so
 * no dialog waits for a person. The cache, GlobalTR, the hooks and the login data are globals, so
 * they are built in a fixed order in SetUp and put back in TearDown. A second fixture builds on
 * the first, logs a clerk in and loads that clerk's rights.
 */
#include "platform/db/Error.h"
#include "app/MeniuPrincipal.h"
#include "app/UListaPersoane.h"
#include "app/Legaturi.h"
#include "app/UDM.h"
#include "app/USplashScreen.h"
#include "tests/coreapp/IntrareFunctionar.h"
#include "app/USplashSuplimentar.h"
#include "core/util/UParole.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/ui/FerestreModale.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "tests/datamodel_dosare/Ajutor.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace UStructuriDate;

namespace {

// A real database with a few persons, a clerk logged in and the cache loaded as the start-up leaves it.
class ListaPersoane : public ::testing::Test
{
protected:
    // The order matters: database, station, streets, persons, then the cache, which has to find
    // the persons already committed.
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // Two streets of one town, so that a filter can match a person through the address alone:
        // Marin is put on 10 (Ionescu) and Dobre on 11 (Garii).
        for (const char *s : {"INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (1, 'Deva', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (10, 1, 'Ionescu', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (11, 1, 'Garii', 'ana', 'PC')"})
            A->Exec(QString::fromLatin1(s));
        // A list of its own does the inserts, because the cache is created further down.
        TListaPERSOANE l(false);
        scrie([&](db::Query &q) {
            popa = l.FaInsert(persoana("POPA", "ION", "1800101200011"), q);
            marin = l.FaInsert(persoana("Marin", "Elena", "2850202200022", 10, "3"), q);
            dobre = l.FaInsert(persoana("Dobre", "Vasile", "1790303200033", 11, "12"), q);
            stefan = l.FaInsert(persoana(QStringLiteral("Ştefan"), "Maria", "2900404200044"), q);
            ionita = l.FaInsert(persoana("IONITA", "", "1700505200055"), q);
        });
        IdUtilizatorLogat = -1;
        // The cache is read inside an explicit transaction that is closed again, so a test that
        // later finds GlobalTR active knows that the command it ran left it open.
        GlobalTR->StartTransaction();
        CreeazaCache();
        // Comes after CreeazaCache because it takes no argument and works on what that call has
        // just set up; the address texts that the filter and the third column use are expected to
        // be ready when a window opens.
        CompuneInformatiilePersoanelor();
        GlobalTR->Commit();
    }
    // Runs while the station and the database still exist, since the fixture's members are
    // destroyed later. The tests' hooks capture their locals by reference, so a hook left in place
    // would point into a finished test.
    void TearDown() override
    {
        FerestrePersoane = {};
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ElibereazaCache();
    }

    // Builds a person not yet stored. A street above 0 also sets town 1, so (10, "3") reads "Deva,
    // Str. Ionescu, Nr. 3"; with the default -1 town and street stay as InitializarePozitieNoua
    // left them.
    static std::shared_ptr<TPERSOANE> persoana(const QString &nume, const QString &prenume, const QString &cnp,
                                               int strada = -1, const QString &nr = QString())
    {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = nume;
        p->PRENUME = prenume;
        p->CNP = cnp;
        if (strada > 0) {
            p->ID_LOCALITATE = 1;
            p->ID_STRADA = strada;
        }
        p->NR = nr;
        return p;
    }

    // Runs f as one committed transaction of station A. A is made current first because GlobalTR
    // and GlobalQ are shared by the stations; the guard stands before the start so that it covers
    // an f that throws before the commit.
    template <class F>
    void scrie(F &&f)
    {
        A->Activeaza();
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f(*GlobalQ);
        GlobalTR->Commit();
    }

    // The names as the window shows them, sorted so that the tests do not depend on the window's
    // row order. Expected lists must follow the same order, by character code: "IONITA" before
    // "Marin Elena", and "Ş" after the plain letters.
    static QStringList nume(const TListaPersoane &w)
    {
        QStringList r;
        for (size_t i = 0; i < w.PersoaneAfisate().size(); ++i)
            r << w.VTGetText(static_cast<int>(i), 1);
        r.sort();
        return r;
    }

    // Looks the action up by object name through all descendants of w and gives null when there is
    // none, so callers check it where a missing entry is possible.
    static QAction *actiune(QWidget &w, const QString &nume)
    {
        return w.findChild<QAction *>(nume);
    }

    int64_t numar(const QString &sql) { return A->Int64(sql); }

    // Declared before the station so that it is destroyed after it: the connection goes before the
    // database it is on.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
    // Ids given by the inserts in SetUp; tests compare with these and never with fixed numbers.
    int popa = -1, marin = -1, dobre = -1, stefan = -1, ionita = -1;
};

} // namespace

TEST_F(ListaPersoane, TheFilterSearchesNamesCnpAndAddressInUpperCase)
{
    TListaPersoane w;
    EXPECT_EQ(w.PersoaneAfisate().size(), 5u);
    struct Caz
    {
        QString filtru;
        QStringList asteptate;
    };
    // The cases run one after another on the same window, so each also shows that the previous
    // filter is gone. "ion" finds IONITA by surname, POPA by first name and Marin by street;
    // "2850202" is the start of Marin's CNP; the empty text brings all five back.
    const Caz cazuri[] = {
        {"ion", {"IONITA", "Marin Elena", "POPA ION"}},   // Marin lives on Ionescu street
        {"2850202", {"Marin Elena"}},
        {"str. garii", {"Dobre Vasile"}},
        // every way a Romanian keyboard types the letter, in either case
        {QStringLiteral("ştefan"), {QStringLiteral("Ştefan Maria")}},
        {QStringLiteral("ștefan"), {QStringLiteral("Ştefan Maria")}},
        {QStringLiteral("ȘTEFAN"), {QStringLiteral("Ştefan Maria")}},
        {QStringLiteral("Ştefan"), {QStringLiteral("Ştefan Maria")}},
        {QStringLiteral("stefan"), {}},   // a letter without its sign is another letter
        {"", {"Dobre Vasile", "IONITA", "Marin Elena", "POPA ION", QStringLiteral("Ştefan Maria")}},
    };
    for (const Caz &c : cazuri) {
        // Setting the text is enough to filter; no further call is made before the rows are read.
        w.RzEdit1->setText(c.filtru);
        EXPECT_EQ(nume(w), c.asteptate) << c.filtru.toStdString();
    }

    w.RzEdit1->setText("ion");
    ASSERT_TRUE(w.SelecteazaPersoana(marin));
    // PersoaneAfisate holds the ids in row order, so the row is searched by id. Column 0 is the
    // CNP, 1 the name and 2 the address.
    int rand = -1;
    for (size_t i = 0; i < w.PersoaneAfisate().size(); ++i)
        if (w.PersoaneAfisate()[i] == marin)
            rand = static_cast<int>(i);
    EXPECT_EQ(w.VTGetText(rand, 0), "2850202200022");
    EXPECT_EQ(w.VTGetText(rand, 2), "Deva, Str. Ionescu, Nr. 3");
    EXPECT_FALSE(w.SelecteazaPersoana(dobre)) << "a person the filter hides is not selected";

    // the marks live in the person rows: the window opens again on the same filter
    TListaPersoane inca;
    // The second window is given no filter text, yet it shows the three persons of "ion" that the
    // first window, still open, left marked.
    EXPECT_EQ(nume(inca), (QStringList{"IONITA", "Marin Elena", "POPA ION"}));
}

TEST_F(ListaPersoane, CommandsWithoutASelectionSayWhatIsMissing)
{
    TListaPersoane w;
    ASSERT_EQ(w.IdPersoanaSelectata(), -1);
    w.ModificaPersoana();
    w.StergePersoana();
    w.EvidentaOrelorDeMunca();
    // The shortcut counts as handled even though the delete is refused for lack of a selection;
    // that is why the delete message stands twice in the list below, second and fourth.
    EXPECT_TRUE(w.FormKeyDown(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(w.FormKeyDown(Qt::Key_S, Qt::ControlModifier)) << "Ctrl alone is no command";
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Nu ati selectat persoana careia doriti sa-i aduceti modificari!",
                           "Nu ati selectat persoana pe care doriti sa o stergeti!", "Nu ati selectat persoana!",
                           "Nu ati selectat persoana pe care doriti sa o stergeti!"}));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PERSOANE"), 5);

    // the context menu offers only "Adauga persoana" of the person commands without a selection
    w.PopupMenu1Popup();
    // On an action this reads its own visibility flag, so the window does not have to be on
    // screen.
    EXPECT_TRUE(w.AdaugaPersoana1->isVisible());
    EXPECT_FALSE(w.ModificaPersoana1->isVisible());
    EXPECT_FALSE(w.StergePersoana1->isVisible());
    EXPECT_FALSE(w.Separator1->isVisible());
    EXPECT_FALSE(w.CerereDeModificare1->isVisible());
    w.SelecteazaPersoana(popa);
    // Called again because the entries are set when the menu is about to open, not when the
    // selection changes.
    w.PopupMenu1Popup();
    EXPECT_TRUE(w.ModificaPersoana1->isVisible());
    EXPECT_TRUE(w.StergePersoana1->isVisible());
    EXPECT_TRUE(w.CerereDeModificare1->isVisible());
}

TEST_F(ListaPersoane, DeleteAsksThenRemovesThePersonWithItsCascadedRows)
{
    int dosar = -1;
    // The case file goes in through the cached list, which therefore knows it before the delete;
    // the checks at the end can then show that the list forgets it.
    scrie([&](db::Query &q) { dosar = Cache->ListaCuDosare->ListaDOSARE.FaInsert(testdosare::Dosar(marin, 7, 1), q); });
    // Both %1 take the same value, so the row's own id equals the person's id. This row goes
    // straight to the table, past the cache.
    A->Exec(QStringLiteral("INSERT INTO PERSOANE_B (ID_PERSOANA_B, ID_PERSOANA, BENEFICIAZA_DE_ALTA_ASISTENTA, "
                           "BENEFICIAZA_DE_ALTA_AS_TARA, B_AJUTOR_SOCIAL, B_AJUTOR_INCALZIRE, B_ASF, UTILIZATOR, "
                           "CALCULATOR) VALUES (%1, %1, 1, '', 'N', 'N', 'N', 'ana', 'PC')")
                .arg(marin));
    // Lista() sees a row the cache was never told about, so it reads the table again when needed.
    // Without this check the final count of 0 would prove nothing.
    ASSERT_EQ(Cache->InfoPersoane->ListaPERSOANE_B->Lista().Count(), 1);

    TListaPersoane w;
    w.RzEdit1->setText("ion");
    ASSERT_TRUE(w.SelecteazaPersoana(marin));
    // The answer is given before the command, which shows its question and reads the reply within
    // the same call.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    w.StergePersoana();
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    const MesajAfisat &intrebare = mesaje.Inregistrator.Afisate()[0];
    EXPECT_EQ(intrebare.Text,
              "ATENTIE!\nSunteti pe cale sa stergeti persoana Marin Elena.\nSe vor sterge toate informatiile personale "
              "inregistrate despre persoana in cauza, cat si toate informatiile din dosarele inregistrate "
              "acesteia!\n\nSigur doriti acest lucru?");
    EXPECT_EQ(intrebare.Butoane, (QList<ButonMesaj>{ButonMesaj::Da, ButonMesaj::Nu}));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PERSOANE"), 5) << "\"Nu\" deletes nothing";

    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.StergePersoana();
    // The person goes by the command; the PERSOANE_B and DOSARE rows have to go with her through
    // the cascade.
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(marin)), 0);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PERSOANE_B"), 0);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DOSARE"), 0);
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_TRUE(w.RzEdit1->text().isEmpty()) << "the filter is cleared";
    // Four rows, not the two left under "ion" (IONITA and POPA), because the filter was cleared as
    // well.
    EXPECT_EQ(w.PersoaneAfisate().size(), 4u);
    EXPECT_EQ(w.IdPersoanaSelectata(), -1);
    TListaDOSARE::PtrRand d;
    // Called for its effect, with the result unused: it brings the cached list up to date before
    // the lookup by id.
    Cache->ListaCuDosare->ListaDOSARE.Lista();
    EXPECT_FALSE(Cache->ListaCuDosare->ListaDOSARE.GetDOSARE(dosar, d)) << "the cascade reaches the cached lists";
    EXPECT_EQ(Cache->InfoPersoane->ListaPERSOANE_B->Lista().Count(), 0);
}

TEST_F(ListaPersoane, AFailedDeleteShowsItsCauseAndKeepsThePerson)
{
    // another workstation holds the row: the delete waits, then fails
    testdate::Statie B(tmp, QStringLiteral("bob"));
    // B's transaction stays open after the update, so its uncommitted change keeps Dobre's row
    // locked.
    B.DM->TR.StartTransaction();
    B.DM->Q.SetSQL(QString("UPDATE PERSOANE SET NR = '1', UTILIZATOR = 'bob', CALCULATOR = 'PC' "
                           "WHERE ID_PERSOANA = %1")
                       .arg(dobre));
    B.DM->Q.ExecSQL();
    // Opening B may leave its connection current; GlobalTR has to be A's before the timeout is set
    // on it.
    A->Activeaza();
    // Bounds the wait for B's lock, so the delete ends in an error the test can read instead of
    // waiting for as long as B holds the row.
    GlobalTR->SetLockTimeout(1);

    TListaPersoane w;
    ASSERT_TRUE(w.SelecteazaPersoana(dobre));
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.StergePersoana();
    // Two messages: the question at index 0, answered with Da, and the error at index 1.
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 2);
    const MesajAfisat &eroare = mesaje.Inregistrator.Afisate()[1];
    EXPECT_EQ(eroare.Tip, TipMesaj::Eroare);
    // held, not changed: the clerk is told so, not that another computer changed the data
    EXPECT_TRUE(eroare.Text.contains(db::MesajRandTinut())) << eroare.Text.toStdString();
    EXPECT_FALSE(eroare.Text.contains("conexiuni interne"));
    EXPECT_FALSE(GlobalTR->Active());
    TListaPERSOANE::PtrRand p;
    EXPECT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(dobre, p)) << "the list keeps the person the database kept";
    EXPECT_EQ(w.IdPersoanaSelectata(), dobre) << "the list keeps its state";
    EXPECT_EQ(numar("SELECT COUNT(*) FROM TMP_FOR_DELETE"), 0);

    // With the lock gone the same window repeats the delete without selecting again, which works
    // because the failed attempt kept the selection.
    B.DM->TR.Rollback();
    A->Activeaza();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.StergePersoana();
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(dobre)), 0);
    EXPECT_FALSE(Cache->ListaPERSOANE->GetPERSOANE(dobre, p));
}

// The person's work-hours history still refers to her: the database refuses the delete, the clerk reads
// in Romanian what still uses the person, with no retry offered, and nothing is deleted.
TEST_F(ListaPersoane, APersonWithWorkHoursHistoryIsRefusedInRomanianWithoutARetry)
{
    // The activity is inserted first because the hours record below names it by its id, 4.
    A->Exec("INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
            "VALUES (4, 'Curatenie', 'ana', 'PC')");
    A->Exec(QStringLiteral("INSERT INTO ISTORIC_ORE_MUNCITE (ID_ISTORIC_ORE_MUNCITE, ID_PERSOANA, ID_ACTIVITATE, DATA, "
                           "NR_ORE, UTILIZATOR, CALCULATOR) VALUES (500, %1, 4, '02.03.2023', 3, 'ana', 'PC')")
                .arg(dobre));
    A->Activeaza();
    TListaPersoane w;
    ASSERT_TRUE(w.SelecteazaPersoana(dobre));
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.StergePersoana();
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 2);
    const MesajAfisat &eroare = mesaje.Inregistrator.Afisate()[1];
    EXPECT_EQ(eroare.Tip, TipMesaj::Eroare);
    EXPECT_TRUE(eroare.Text.contains(db::MesajRandFolosit("istoricul orelor de munca al persoanei")))
        << eroare.Text.toStdString();
    // The text may hold neither an offer to try again, useless while the history exists, nor the
    // engine's own English words.
    for (const char *nu : {"incercati din nou", "FOREIGN KEY", "violation", "Problematic"})
        EXPECT_FALSE(eroare.Text.contains(QLatin1String(nu), Qt::CaseInsensitive)) << eroare.Text.toStdString();
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(dobre)), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE WHERE ID_ISTORIC_ORE_MUNCITE = 500"), 1);
    TListaPERSOANE::PtrRand p;
    EXPECT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(dobre, p)) << "the list keeps the person the database kept";
    EXPECT_EQ(w.IdPersoanaSelectata(), dobre);
}

TEST_F(ListaPersoane, ACommitRefusedAfterTheDeleteLeavesThePersonInTheList)
{
    A->Exec("CREATE EXCEPTION E_REFUZ 'Stergerea este refuzata la commit'");
    // Fires at commit and raises only when Stefan's row is gone. Other commits pass, and the
    // delete statement itself succeeds, so the failure comes after the cached list has already
    // dropped the person.
    A->Exec(QString("CREATE TRIGGER REFUZ_LA_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                    "IF (NOT EXISTS (SELECT 1 FROM PERSOANE WHERE ID_PERSOANA = %1)) THEN EXCEPTION E_REFUZ; END")
                .arg(stefan));
    A->Activeaza();
    TListaPersoane w;
    w.RzEdit1->setText("maria");
    ASSERT_TRUE(w.SelecteazaPersoana(stefan));
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.StergePersoana();
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 2);
    EXPECT_TRUE(mesaje.Inregistrator.Afisate()[1].Text.contains("Stergerea este refuzata la commit"));
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(stefan)), 1);
    TListaPERSOANE::PtrRand p;
    // The person has to be back in the cached list once the commit is refused, with her data
    // intact, as the name check after it shows.
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(stefan, p)) << "the list had already let the person go";
    EXPECT_EQ(p->NUME, QStringLiteral("Ştefan"));
    EXPECT_EQ(w.RzEdit1->text(), "maria") << "the window keeps its state";
    // Emptying the filter shows all five, so the restored person is also back among the window's
    // rows.
    w.RzEdit1->setText("");
    EXPECT_EQ(w.PersoaneAfisate().size(), 5u);
}

TEST_F(ListaPersoane, HoursRecordNeedsASheetWithComputedHours)
{
    // Stays -1 for as long as the hours window has not been asked for.
    int deschisPentru = -1;
    FerestrePersoane.IstoricOreDeMunca = [&](QWidget *, int id) { deschisPentru = id; };
    // Both persons get a case file, a request and a sheet, each built with the id the previous
    // insert returned. Popa's sheet has no computed hours and Marin's has 12, so the hours are the
    // one difference that decides.
    scrie([&](db::Query &q) {
        auto &g = *Cache->ListaCuDosare;
        const int d1 = g.ListaDOSARE.FaInsert(testdosare::Dosar(popa, 1, 1), q);
        const int c1 = g.ListaCERERI_DOSAR.FaInsert(testdosare::Cerere(d1, "1", testdosare::Zi(2023, 3, 1)), q);
        g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(testdosare::Fisa(d1, c1, testdosare::Zi(2023, 3, 2), Currency::FromLei(100)), q);
        const int d2 = g.ListaDOSARE.FaInsert(testdosare::Dosar(marin, 2, 1), q);
        const int c2 = g.ListaCERERI_DOSAR.FaInsert(testdosare::Cerere(d2, "2", testdosare::Zi(2023, 3, 1)), q);
        auto f = testdosare::Fisa(d2, c2, testdosare::Zi(2023, 3, 2), Currency::FromLei(100));
        // The hours field is of type Currency, so 12 hours are written with FromLei.
        f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(12);
        g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(f, q);
    });

    TListaPersoane w;
    EXPECT_TRUE(w.BtnEvidentaOre->isEnabled());
    w.SelecteazaPersoana(popa);
    w.EvidentaOrelorDeMunca();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Aceasta persoana NU are inregistrate ore de munca pe nicio fisa de calcul!"});
    EXPECT_EQ(deschisPentru, -1);

    w.RzEdit1->setText("marin");
    w.SelecteazaPersoana(marin);
    // Reaches the same command through its shortcut; the window opens for Marin, the filter
    // "marin" is cleared and the message count stays at the one from Popa.
    EXPECT_TRUE(w.FormKeyDown(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_EQ(deschisPentru, marin);
    EXPECT_TRUE(w.RzEdit1->text().isEmpty());
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
}

TEST_F(ListaPersoane, AddAndModifyGoThroughThePersonFileAndShowThePersonSelected)
{
    {
        // Opened before the FisaPersonala hook is set: Add and Change have no window to open and
        // are disabled, while Delete needs none. A new window is built further down, after the
        // hook exists.
        TListaPersoane fara;
        EXPECT_FALSE(fara.BtnAdauga->isEnabled()) << "no person file, no add";
        EXPECT_FALSE(fara.BtnModifica->isEnabled());
        EXPECT_TRUE(fara.BtnSterge->isEnabled());
    }

    int nou = -1;
    QList<int> deschise;
    // Plays the person file: a negative id means a new person, any other id a change. It saves
    // through the cached list, hands the saved id back in id_out for the window to select, and
    // returns true for saved.
    FerestrePersoane.FisaPersonala = [&](QWidget *, int id, int &id_out) {
        deschise << id;
        TListaPERSOANE &l = *Cache->ListaPERSOANE;
        scrie([&](db::Query &q) {
            if (id < 0) {
                nou = l.FaInsert(persoana("Zamfir", "Dan", "1660606200066", 11, "9"), q);
                id_out = nou;
            } else {
                TListaPERSOANE::PtrRand p;
                l.GetPERSOANE(id, p);
                // The change is made on a copy, so the row shared with the cache is not altered
                // before FaUpdate gets the new values.
                TPERSOANE schimbat = *p;
                schimbat.ID_LOCALITATE = 1;
                schimbat.ID_STRADA = 10;
                schimbat.NR = "1";
                l.FaUpdate(schimbat, q);
                id_out = id;
            }
        });
        return true;
    };

    TListaPersoane w;
    ASSERT_TRUE(w.BtnAdauga->isEnabled());
    // A filter that matches nobody, so the added person can appear only if the window clears it.
    w.RzEdit1->setText("xyz");
    EXPECT_TRUE(w.PersoaneAfisate().empty());
    w.AdaugaPersoana();
    EXPECT_EQ(deschise, QList<int>{-1});
    EXPECT_TRUE(w.RzEdit1->text().isEmpty());
    EXPECT_EQ(w.PersoaneAfisate().size(), 6u);
    EXPECT_EQ(w.IdPersoanaSelectata(), nou);
    TListaPERSOANE::PtrRand p;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(nou, p));
    EXPECT_EQ(p->Adresa, "Deva, Str. Garii, Nr. 9");
    // The identifier joins id, name, CNP and address, the parts the filter is expected to find.
    EXPECT_EQ(p->Identificator, QString("%1 Zamfir Dan 1660606200066 Deva, Str. Garii, Nr. 9").arg(nou));

    // the new street shows at once, and the filter finds it
    w.SelecteazaPersoana(popa);
    w.ModificaPersoana();
    EXPECT_EQ(deschise, (QList<int>{-1, popa}));
    EXPECT_EQ(w.IdPersoanaSelectata(), popa);
    // The text runs across street and number. Popa, who had no address before, now matches with
    // "Nr. 1"; Marin lives on the same street but at "Nr. 3", hence exactly one row.
    w.RzEdit1->setText("ionescu, nr. 1");
    ASSERT_EQ(w.PersoaneAfisate().size(), 1u);
    EXPECT_EQ(w.VTGetText(0, 2), "Deva, Str. Ionescu, Nr. 1");
}

TEST_F(ListaPersoane, CertificateListsShowOnlyWhenTheirTablesHoldRows)
{
    // a certificate written as the person file writes it
    auto adeverinta = [&](auto &lista) {
        using Rand = typename std::remove_reference_t<decltype(lista)>::element_type::PtrRand::element_type;
        // Derives the row type from the list it is given: the smart pointer's list class, then the
        // type its PtrRand points to. One lambda thus serves both kinds of certificate.
        auto a = std::make_shared<Rand>();
        a->InitializarePozitieNoua();
        a->ID_PERSOANA = popa;
        a->DATA_EMITERII = testdosare::Zi(2024, 1, 10);
        scrie([&](db::Query &q) { lista->FaInsert(a, q); });
    };
    {
        // A new window is opened for each state of the tables (no certificate, one kind, both),
        // because the entries are decided when a window is built.
        TListaPersoane w;
        EXPECT_FALSE(w.ListaAdeverinteFinante->isVisible());
        EXPECT_FALSE(w.ListaAdeverinteForteleDeMunca->isVisible());
        EXPECT_FALSE(w.AlteOptiuniCorectii->menuAction()->isVisible());
    }
    adeverinta(Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA);
    {
        TListaPersoane w;
        EXPECT_FALSE(w.ListaAdeverinteFinante->isVisible()) << "no tax-office certificate";
        EXPECT_TRUE(w.ListaAdeverinteForteleDeMunca->isVisible());
        EXPECT_FALSE(w.AlteOptiuniCorectii->menuAction()->isVisible()) << "the submenu wants both";
    }
    adeverinta(Cache->InfoPersoane->ListaADEVERINTE_FINANTE);
    TListaPersoane w;
    EXPECT_TRUE(w.ListaAdeverinteFinante->isVisible());
    EXPECT_TRUE(w.AlteOptiuniCorectii->menuAction()->isVisible());
    EXPECT_FALSE(GlobalTR->Active()) << "the counts leave no transaction behind";
}

TEST_F(ListaPersoane, TheLauncherOpensThePersonsWindowAndAScreenshotIsSaved)
{
    TForm1 meniu;
    QString vazut;
    // Takes the place of running the dialog: the window is examined and photographed inside the
    // hook, which then returns without waiting for input.
    ArataFereastraModala = [&](QDialog &d) {
        auto *w = dynamic_cast<TListaPersoane *>(&d);
        // An EXPECT followed by a return, because an ASSERT returns without a value and cannot be
        // used in a lambda that returns an int.
        EXPECT_NE(w, nullptr);
        if (!w)
            return 0;
        vazut = w->windowTitle();
        w->resize(1000, 560);
        w->show();
        w->SelecteazaPersoana(marin);
        const QString dir = QStringLiteral(VELOR_BUILD_DIR) + "/screenshots";
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + "/persons.png"));
        // Sets the entries for the selected person first, so the picture shows the menu as a clerk
        // would see it.
        w->PopupMenu1Popup();
        EXPECT_TRUE(w->PopupMenu1->grab().save(dir + "/persons-context-menu.png"));
        return 0;
    };
    meniu.ExplicatiiVersiuniClick();
    // Also proves that the hook ran: had no window been opened, the title would still be empty.
    EXPECT_TRUE(vazut.startsWith("Lista persoane asistate social"));
}

TEST_F(ListaPersoane, RecalculareDosareAsksThenRecalculatesEveryCaseFile)
{
    TListaPersoane w;
    QAction *a = actiune(w, QStringLiteral("RecalculareDosare1"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    QString deschisa;
    bool intreaba = false;
    ArataFereastraModala = [&](QDialog &d) {
        deschisa = d.objectName();
        auto *start = d.findChild<QPushButton *>(QStringLiteral("RzBitBtn1"));
        // isHidden, not isVisible: the dialog is never shown here, so isVisible would be false
        // even for a label meant to be seen.
        intreaba = start->isEnabled() && !d.findChild<QLabel *>(QStringLiteral("RzLabel2"))->isHidden();
        start->click();
        return d.result();
    };
    a->trigger();
    EXPECT_EQ(deschisa, QStringLiteral("RecalculeGenerale_2"));
    EXPECT_TRUE(intreaba);
    // The fixture has no case files, so the recalculation runs and reports that nothing was
    // changed.
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList({"Nu au fost operate modificari"}));
}

namespace {

// A clerk logged in through the login window on the same database, the rights loaded as the start-up loads them,
// and the program's own windows wired in.
class ListaPersoaneDrepturi : public ListaPersoane
{
protected:
    void SetUp() override
    {
        ListaPersoane::SetUp();
        // Sends the user's settings, in both formats, to a temporary folder, so that a login here
        // neither reads nor changes those of the person running the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        LeagaModulele();
        // Set after the program's windows are wired in, so their dialogs end here: the name is
        // noted and the dialog counts as closed without saving.
        ArataFereastraModala = [this](QDialog &d) {
            deschise << d.objectName();
            return int(QDialog::Rejected);
        };
    }
    // Undoes the login first, then lets the base fixture clear the window hooks and the cache.
    void TearDown() override
    {
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat.clear();
        CaleBazaDeDateLocala.clear();
        ListaPersoane::TearDown();
    }

    // Logs in and then loads the rights of that clerk, replacing any loaded before. A fatal
    // failure inside the helper returns only from the helper, so it is checked here before rights
    // are read for a login that did not happen. Windows have to be opened after this call.
    void intraCa(int id, const QString &nume, std::initializer_list<int> sectiuni)
    {
        testcoreapp::IntraCaFunctionar(*A, tmp.Path(), id, nume, sectiuni, QStringLiteral("Ion"));
        if (::testing::Test::HasFatalFailure())
            return;
        scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
    }

    QTemporaryDir setari;
    QStringList deschise;
};

} // namespace

TEST_F(ListaPersoaneDrepturi, AddChangeDeleteAndTheAgencyExportAskTheirOwnRights)
{
    const QString faraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");
    {
        // the persons window alone, as every clerk had it before these rights were asked
        intraCa(4, "CLERK13", {25});
        TListaPersoane w;
        // A click on a disabled button does nothing in Qt, so neither a window nor a message may
        // follow.
        for (QPushButton *b : {w.BtnAdauga, w.BtnModifica, w.BtnSterge, w.BtnExportXML}) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            b->click();
        }
        for (QAction *a : {w.AdaugaPersoana1, w.ModificaPersoana1, w.StergePersoana1}) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            a->trigger();
        }
        // With a person selected, a missing selection cannot be the reason why the shortcuts do
        // nothing.
        ASSERT_TRUE(w.SelecteazaPersoana(marin));
        for (int tasta : {Qt::Key_A, Qt::Key_M, Qt::Key_S})
            w.FormKeyDown(tasta, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(deschise.isEmpty()) << deschise.join(", ").toStdString();
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << "a disabled entry says nothing";

        // a direct call is refused where the work is done, before any question
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        w.AdaugaPersoana();
        w.ModificaPersoana();
        w.StergePersoana();
        w.ExportXML();
        // One refusal for each of the four calls and nothing else. Da was set as the answer
        // beforehand, so a delete that still asked its question would have gone through and been
        // caught by the count below.
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList(4, faraAcces));
        EXPECT_TRUE(deschise.isEmpty()) << deschise.join(", ").toStdString();
        EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(marin)), 1);
        EXPECT_EQ(w.PersoaneAfisate().size(), 5u);
        // the entries the rights do not cover stay as they were
        EXPECT_TRUE(w.BtnListaCompletaCereri->isEnabled());
        EXPECT_TRUE(w.BtnEvidentaOre->isEnabled());
    }

    // Drops the four refusals recorded above; otherwise the last check for that text would find
    // them.
    mesaje.Inregistrator.Goleste();
    intraCa(5, "CLERK14", {25, 19, 20, 22});
    TListaPersoane w;
    for (QPushButton *b : {w.BtnAdauga, w.BtnModifica, w.BtnSterge, w.BtnExportXML})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    w.BtnAdauga->click();
    ASSERT_TRUE(w.SelecteazaPersoana(marin));
    w.BtnModifica->click();
    w.BtnExportXML->click();
    // Add and Change open the same window, hence the name twice. The list was still empty after
    // the first clerk, so it holds this clerk's windows alone.
    EXPECT_EQ(deschise, (QStringList{"FisaPersonala", "FisaPersonala", "ExportXML_ANPIS"}));
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.BtnSterge->click();
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(marin)), 0);
    EXPECT_FALSE(mesaje.Inregistrator.Texte().contains(faraAcces));
    EXPECT_EQ(w.PersoaneAfisate().size(), 4u);
}

// The imports of the agencies' data write holders' certificates, employments and refusals.
TEST_F(ListaPersoaneDrepturi, TheAgencyImportsOpenWithTheRightToChangeHolders)
{
    const char *const importuri[] = {"ImportAJEPIS1", "ImportAJOFM1", "ImportANAF1"};
    {
        intraCa(4, "CLERK15", {25});
        TListaPersoane w;
        for (const char *nume : importuri) {
            QAction *a = actiune(w, QLatin1String(nume));
            ASSERT_NE(a, nullptr) << nume;
            EXPECT_FALSE(a->isEnabled()) << nume;
            a->trigger();
        }
        EXPECT_TRUE(deschise.isEmpty()) << deschise.join(", ").toStdString();
        // the entries of other rights stay as they were
        EXPECT_TRUE(actiune(w, QStringLiteral("Anexa5_1"))->isEnabled());
    }

    // The single difference from the clerk above is section 19, so that right alone has to open
    // the three imports.
    intraCa(5, "CLERK16", {25, 19});
    TListaPersoane w;
    for (const char *nume : importuri) {
        EXPECT_TRUE(actiune(w, QLatin1String(nume))->isEnabled()) << nume;
        actiune(w, QLatin1String(nume))->trigger();
    }
    // Three actions but two different windows: the AJOFM and ANAF imports share one.
    EXPECT_EQ(deschise, (QStringList{"ImportDateAJEPIS", "PreluareAdeverinte_AJOFM_ANAF", "PreluareAdeverinte_AJOFM_ANAF"}));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}
