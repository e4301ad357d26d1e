/*
 * Tests the history of hours worked: the functions that build the month's lines and totals from
 * the cache, the window that shows them and the dialog that adds or changes a record. Rows are put
 * in by SQL on workstation A, incarca() builds the cache, and the windows then read and write as
 * A. In the later tests a second workstation on the same database changes, locks or deletes rows
 * while a dialog is open, to see how the save answers. Dialogs are answered through the global
 * ArataFereastraModala, which TearDown puts back, and messages go to a recorder. After the other
 * workstation has worked, A must be made active again before the code under test runs.
 */
#include "app/UDM.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/TAdaugaOreMunciteEfectivLogica.h"
#include "personfile/TIstoricOreDeMuncaLogica.h"
#include "personfile/ui/TAdaugaOreMunciteEfectiv.h"
#include "personfile/ui/TIstoricOreDeMunca.h"
#include "platform/db/Error.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/UKebEditors.h"
#include "tests/coreapp/IntrareFunctionar.h"
#include "tests/datamodel_dosare/Ajutor.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

using namespace testdosare;

namespace {

// Holders 1 (Pop Ion) and 2 (Ene Ana); case files 10 (VMG) and 11 (heating aid) of 1, 12 (VMG) of 2;
// activities 4 "Curatenie" and 5 "Spatii verzi".
class OreDeMunca : public BazaCuDosare
{
protected:
    void SetUp() override
    {
        BazaCuDosare::SetUp();
        // The activities that ore() refers to by key; the dialog also offers them in its list.
        for (const char *s : {
                 "INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (4, 'Curatenie', 'ana', 'PC')",
                 "INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (5, 'Spatii verzi', 'ana', 'PC')"})
            A->Exec(QString::fromLatin1(s));
        dosar(10, 1, 1);
        dosar(11, 1, 6);
        dosar(12, 2, 1);
        A->Activeaza();
        // No clerk is logged in, so the tests of this fixture save without any access rights being
        // set up; OreDouaStatii logs one in.
        IdUtilizatorLogat = -1;
    }
    void TearDown() override
    {
        // The tests' answers capture their local variables by reference, so none may stay
        // installed once its test is over.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        // A test may end with the other workstation active; the cache is released with A as the
        // current one.
        A->Activeaza();
        ElibereazaCache();
    }

    // a case file with its application (key + 100)
    void dosar(int id, int persoana, int tip)
    {
        // The key serves as the case file's number too: arg() replaces both places marked %1.
        A->Exec(QStringLiteral("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, "
                               "UTILIZATOR, CALCULATOR) VALUES (%1, %2, %1, '01.03.2023', %3, 'A', 'ana', 'PC')")
                    .arg(id)
                    .arg(persoana)
                    .arg(tip));
        // Case file 10 gets application 110; fisa() counts on this + 100 when it ties a sheet to
        // its application.
        A->Exec(QStringLiteral("INSERT INTO CERERI_DOSAR (ID_CERERE, ID_DOSAR, NR_CERERE, DATA_CERERE, "
                               "PERSOANA_DECLARA, UTILIZATOR, CALCULATOR) VALUES (%1, %2, '%2', '02.03.2023', '', "
                               "'ana', 'PC')")
                    .arg(id + 100)
                    .arg(id));
    }

    // Writes a calculation sheet that asks for `ore` hours. All sheets carry the same date, so
    // within a case file the key alone tells which is the latest.
    void fisa(int cheie, int dosar, int ore)
    {
        TListaLISTA_FISE_CALCUL_DOSAR l(false);
        auto f = Fisa(dosar, dosar + 100, testdosare::Zi(2023, 3, 3), Currency::FromLei(100));
        // The hours are kept in a Currency field, hence the conversion from a whole number.
        f->NR_ORE_MUNCA_CALCULAT = Currency::FromLei(ore);
        // Inserted through a list of its own, not the cache's, so the cache has to find out about
        // the new sheet by itself.
        scrie([&](db::Query &q) { l.FaInsertCuCheie(f, cheie, q); });
    }

    // Writes a record of hours and returns its key. The keys are counted here, 1, 2, 3 and so on,
    // without asking the generator, so the tests can tell them from keys that the dialog takes.
    int ore(int persoana, QDate data, int nr, int activitate = 4)
    {
        const int cheie = ++m_cheieOre;
        A->Exec(QStringLiteral("INSERT INTO ISTORIC_ORE_MUNCITE (ID_ISTORIC_ORE_MUNCITE, ID_PERSOANA, ID_ACTIVITATE, "
                               "DATA, NR_ORE, UTILIZATOR, CALCULATOR) VALUES (%1, %2, %3, '%4', %5, 'ana', 'PC')")
                    .arg(cheie)
                    .arg(persoana)
                    .arg(activitate)
                    .arg(data.toString(QStringLiteral("dd.MM.yyyy")))
                    .arg(nr));
        return cheie;
    }

    void incarca()
    {
        A->Activeaza();
        // The transaction only surrounds the building of the cache; it is committed at once so
        // that a test starts with none open.
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
    }

    // One string for each line, as in "Ajutorul VMG | 14,00", so that a failure shows the whole
    // table at once.
    static QStringList texte(const std::vector<TLinieVTInfo> &l)
    {
        QStringList r;
        for (const auto &x : l)
            r << x.Denumire + QStringLiteral(" | ") + TextOre(x.NrOre);
        return r;
    }

    static QStringList randuri(const QTreeView *v) { return latimi::Randuri(v); }

    // Reads the database and not the cache, to tell what was really written.
    int64_t oreIn(int cheie) { return numar(QStringLiteral("SELECT NR_ORE FROM ISTORIC_ORE_MUNCITE WHERE ID_ISTORIC_ORE_MUNCITE = %1").arg(cheie)); }

    MesajeInregistrate mesaje;
    int m_cheieOre = 0;
};

// Sets the dialog's fields as the clerk would and presses its first button.
void Completeaza(TAdaugaOreMunciteEfectiv &d, TDateTime data, const QString &oreText, int activitate)
{
    // An empty TDateTime stands for a date not chosen.
    d.SeteazaData(data);
    d.KebNumEdit1->SetText(oreText);
    // findData() gives -1 for an activity that is not in the list; max() turns it into row 0, the
    // "Selectati" line, so passing -1 means that no activity was chosen.
    d.RzComboBox1->setCurrentIndex(std::max(0, d.RzComboBox1->findData(activitate)));
    d.RzBitBtn1Click();
}

QDate Azi() { return QDate::currentDate(); }

} // namespace

// The rows of holder 1 lie on both sides of each end of February 2024, a leap month of 29 days: 31
// January and 1 March must stay out, 1 and 29 February must come in. The row of holder 2 falls
// inside the month and must stay out as well.
TEST_F(OreDeMunca, TheMonthRunsFromItsFirstToItsLastDayBothIncluded)
{
    ore(1, QDate(2024, 1, 31), 1);
    ore(1, QDate(2024, 2, 1), 3);
    ore(1, QDate(2024, 2, 29), 5, 5);
    ore(1, QDate(2024, 3, 1), 7);
    ore(2, QDate(2024, 2, 10), 9);
    incarca();

    // The date only names the month: the tenth brings the rows of the first and of the
    // twenty-ninth.
    const auto l = LiniiLunaCurenta(*Cache, 1, QDate(2024, 2, 10));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].DataString, "01 februarie 2024");
    EXPECT_EQ(l[0].NrOre, 3);
    EXPECT_EQ(l[0].DenumireActivitatePrestata, "Curatenie");
    EXPECT_EQ(l[1].DataString, "29 februarie 2024") << "the last day counts";
    EXPECT_EQ(l[1].NrOre, 5);
    EXPECT_EQ(l[1].id_activitate_prestata, 5);
    EXPECT_EQ(l[1].DenumireActivitatePrestata, "Spatii verzi");
    EXPECT_TRUE(LiniiLunaCurenta(*Cache, 1, QDate(2024, 4, 30)).empty());

    QStringList luni;
    for (int i = 1; i <= 12; ++i)
        luni << NumeLunaIstoric(i);
    EXPECT_EQ(luni.join(','), "ianuarie,februarie,martie,aprilie,mai,iunie,iulie,autust,septembrie,octombrie,"
                              "noiembrie,decembrie");
}

// Builds the totals again after each new sheet. Remaining hours are the sum of the latest sheets
// less the hours already recorded, which stay at 8 throughout.
TEST_F(OreDeMunca, TheTotalsCountTheLatestSheetOfEachCaseFileOnly)
{
    ore(1, QDate(2024, 2, 5), 8);
    incarca();
    const QDate zi(2024, 2, 10);
    // Both steps run anew at each call, so the sheets written between two calls are taken in.
    auto totaluri = [&] { return texte(LiniiVTInfo(*Cache, 1, LiniiLunaCurenta(*Cache, 1, zi))); };

    // With no sheet at all the remainder is 0 - 8 = -8: it is shown negative, not cut at zero.
    EXPECT_EQ(totaluri(), (QStringList{"Total nr. ore din 0 dosare: | 0,00",
                                       "Ore de munca inregistrate deja in contul lunii curente: | 8,00",
                                       "Nr. ore de munca ramase de efectuat in luna curenta: | -8,00"}));

    // the cache learns of the sheets through its counters
    fisa(12, 10, 10);
    // Sheet 40 takes the place of sheet 12 in the same case file: 14 hours are asked, not 10 + 14,
    // and 14 - 8 = 6 remain.
    fisa(40, 10, 14);
    EXPECT_EQ(totaluri(), (QStringList{"Ajutorul VMG | 14,00", "Total nr. ore din 1 dosare: | 14,00",
                                       "Ore de munca inregistrate deja in contul lunii curente: | 8,00",
                                       "Nr. ore de munca ramase de efectuat in luna curenta: | 6,00"}));

    fisa(41, 11, 6);
    fisa(42, 12, 9);   // another holder's
    dosar(13, 1, 4);
    fisa(43, 13, 5);
    // The latest sheet of case file 13 asks for 0 hours, so the file gets no line and is not
    // counted, although sheet 43 asked for 5. What is left is 14 + 6 = 20 from 2 case files, and
    // 20 - 8 = 12 remain.
    fisa(44, 13, 0);   // no longer asks for hours
    EXPECT_EQ(totaluri(), (QStringList{"Ajutorul VMG | 14,00", "Ajutorul de incalzire | 6,00",
                                       "Total nr. ore din 2 dosare: | 20,00",
                                       "Ore de munca inregistrate deja in contul lunii curente: | 8,00",
                                       "Nr. ore de munca ramase de efectuat in luna curenta: | 12,00"}));

    // A case type without a name must stop the totals with an error; left out silently, its 3
    // hours would be missing from the sum.
    dosar(14, 1, 100);
    fisa(45, 14, 3);
    try {
        totaluri();
        FAIL() << "a case type the totals do not know";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Se pare ca a aparut un tip nou de dosar, iar aici ai uitat sa-i implementezi codul!!!");
    }
}

TEST_F(OreDeMunca, TheWorkingPersonIsNamedByTheStatusOfTheLastRow)
{
    // Holder 1 gets a child with the fixed key 70, which the rows below name in ID_COPIL, and a
    // dependant, for whom the rows carry no key: that name has to be found through the holder.
    scrie([&](db::Query &q) {
        TListaCOPIII_SOLICITANTULUI copii(false);
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = 1;
        c->NUME = QStringLiteral("Pop");
        c->PRENUME = QStringLiteral("Dan");
        copii.FaInsertCuCheie(c, 70, q);
        TListaPERSOANE_D d(false);
        auto r = std::make_shared<TPERSOANE_D>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = 1;
        r->D1_NUME = QStringLiteral("Pop");
        r->D1_PRENUME = QStringLiteral("Maria");
        d.FaInsert(r, q);
    });
    incarca();
    struct Caz
    {
        const char *statut;
        QString asteptat;
    };
    // The first two statuses are repeated in the text as they are stored; "DIN FAMILIE" is shown
    // as "PERSOANA IN INTRETINERE".
    const Caz cazuri[] = {
        {"TITULAR", "Pop Ion(TITULAR)"},
        {"COPIL", "Pop Dan(COPIL)"},
        {"DIN FAMILIE", "Pop Maria(PERSOANA IN INTRETINERE)"},
    };
    int cheie = 0;
    for (const Caz &c : cazuri) {
        // Emptied first, so that each status is judged on a single row.
        A->Sterge(QStringLiteral("PERSOANELE_CARE_MUNCESC"), QStringLiteral("DELETE FROM PERSOANELE_CARE_MUNCESC"));
        A->Exec(QStringLiteral("INSERT INTO PERSOANELE_CARE_MUNCESC (ID_PERSOANA_CARE_MUNCESTE, ID_PERSOANA, STATUT, "
                               "ID_COPIL, UTILIZATOR, CALCULATOR) VALUES (%1, 1, '%2', 70, 'ana', 'PC')")
                    .arg(++cheie)
                    .arg(QLatin1String(c.statut)));
        A->Activeaza();
        EXPECT_EQ(StabilestePersoanaCareMunceste(*Cache, 1, QStringLiteral("inainte")), c.asteptat) << c.statut;
        // The third argument is what comes back unchanged when the holder has no row.
        EXPECT_EQ(StabilestePersoanaCareMunceste(*Cache, 2, QStringLiteral("inainte")), "inainte")
            << "nobody of holder 2 works";
    }

    // Key 99 comes after the "DIN FAMILIE" row left by the loop, which stays in the table. The
    // last row decides, so the unknown status raises the error although a known one stands before
    // it.
    A->Exec(QStringLiteral("INSERT INTO PERSOANELE_CARE_MUNCESC (ID_PERSOANA_CARE_MUNCESTE, ID_PERSOANA, STATUT, "
                           "ID_COPIL, UTILIZATOR, CALCULATOR) VALUES (99, 1, 'VECIN', 70, 'ana', 'PC')"));
    A->Activeaza();
    try {
        StabilestePersoanaCareMunceste(*Cache, 1, QString());
        FAIL() << "an unknown status";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Nu cunosc statutul \"VECIN\" !!!!!");
    }
}

// Goes through the window as a clerk would: add, change, refuse a deletion, delete. The sheet asks
// for 10 hours and the totals are checked against that after the steps that alter them.
TEST_F(OreDeMunca, TheWindowAddsChangesAndDeletesTheMonthsHours)
{
    fisa(12, 10, 10);
    // The first and second day exist in any month, so both rows belong to the current month on
    // whatever day the test runs.
    const QDate zi1(Azi().year(), Azi().month(), 1);
    const int k1 = ore(1, zi1, 2, 4);
    const int k2 = ore(1, zi1.addDays(1), 3, 5);
    incarca();

    TIstoricOreDeMunca w;
    w.InitializareForm(1);
    EXPECT_EQ(w.windowTitle(), "Istoricul orelor de munca");
    EXPECT_EQ(w.LabelLuna->text(), "Istoricul activitatilor pentru luna " + NumeLunaIstoric(Azi().month()));
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    EXPECT_EQ(w.PageControl1->tabText(1), "Istoricul activitatilor pentru anul in curs");
    EXPECT_EQ(randuri(w.VTCurent).size(), 2);
    // The first column is the date, which depends on the day of the run, so it is cut off before
    // comparing.
    EXPECT_EQ(randuri(w.VTCurent)[1].section(" | ", 1), "3 | Spatii verzi");
    // 2 + 3 = 5 hours are recorded, and 10 - 5 = 5 remain.
    EXPECT_EQ(randuri(w.VTInfo), (QStringList{"Ajutorul VMG | 10,00", "Total nr. ore din 1 dosare: | 10,00",
                                              "Ore de munca inregistrate deja in contul lunii curente: | 5,00",
                                              "Nr. ore de munca ramase de efectuat in luna curenta: | 5,00"}));

    // add: a new record with today's date, its key from the generator
    const int64_t generator = numar("SELECT GEN_ID(G_ID_ISTORIC_ORE_MUNCITE, 0) FROM RDB$DATABASE");
    QString titlu, buton;
    TDateTime dataAratata;
    QString oreAratate = "?";
    // Runs in place of the dialog's own event loop, while BtnAdaugaClick() waits for its result.
    // It notes what the clerk would see before Completeaza() overwrites it. The cast to a
    // reference throws if the window opens a dialog of another class.
    ArataFereastraModala = [&](QDialog &dlg) {
        auto &d = dynamic_cast<TAdaugaOreMunciteEfectiv &>(dlg);
        titlu = d.windowTitle();
        buton = d.RzBitBtn1->text();
        dataAratata = d.Data();
        oreAratate = d.KebNumEdit1->Text();
        Completeaza(d, TDateTime::FromDate(Azi()), "4", 4);
        return d.result();
    };
    // The key is checked against GEN_ID with step 0, which reads the generator without moving it;
    // the insert must have advanced it by exactly one.
    w.BtnAdaugaClick();
    EXPECT_EQ(titlu, "Adauga ore de munca");
    EXPECT_EQ(buton, "Adauga");
    EXPECT_EQ(dataAratata, TDateTime::FromDate(Azi()));
    EXPECT_EQ(oreAratate, "");
    EXPECT_EQ(numar(QStringLiteral("SELECT MAX(ID_ISTORIC_ORE_MUNCITE) FROM ISTORIC_ORE_MUNCITE WHERE NR_ORE = 4")),
              generator + 1);
    EXPECT_EQ(randuri(w.VTCurent).size(), 3);
    // 5 + 4 = 9 hours are now recorded, so 10 - 9 = 1 remains.
    EXPECT_EQ(randuri(w.VTInfo)[3], "Nr. ore de munca ramase de efectuat in luna curenta: | 1,00");

    // change: the line's own values are shown, and only its record changes
    w.BtnModificaClick();
    // No line is selected after the addition, so the press ends in this message and no dialog
    // opens. value(0) gives an empty text if nothing was recorded, which fails the comparison
    // without reading past the list.
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0),
              "Nu ati selectat activitatea careia doriti sa-i aduceti modificari!");
    int rand2 = -1;
    // The line is found by its record's key, since the added record may have moved it: its place
    // depends on today's date.
    for (size_t i = 0; i < w.ListaLiniiTabelLunaCurenta.size(); ++i)
        if (w.ListaLiniiTabelLunaCurenta[i].id_istoric_ore_muncite == k2)
            rand2 = static_cast<int>(i);
    ASSERT_GE(rand2, 0);
    w.SelecteazaLinia(rand2);
    int activitateAratata = -1;
    ArataFereastraModala = [&](QDialog &dlg) {
        auto &d = dynamic_cast<TAdaugaOreMunciteEfectiv &>(dlg);
        titlu = d.windowTitle();
        buton = d.RzBitBtn1->text();
        dataAratata = d.Data();
        oreAratate = d.KebNumEdit1->Text();
        activitateAratata = d.IdActivitateAleasa();
        // Keeps the date and changes the hours from 3 to 7 and the activity from 5 to 4, so two
        // columns show that the record was rewritten.
        Completeaza(d, d.Data(), "7", 4);
        return d.result();
    };
    w.BtnModificaClick();
    EXPECT_EQ(titlu, "Modificari");
    EXPECT_EQ(buton, "Modifica");
    EXPECT_EQ(dataAratata, TDateTime::FromDate(zi1.addDays(1)));
    EXPECT_EQ(oreAratate, "3");
    EXPECT_EQ(activitateAratata, 5);
    EXPECT_EQ(oreIn(k2), 7);
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_ACTIVITATE FROM ISTORIC_ORE_MUNCITE WHERE ID_ISTORIC_ORE_MUNCITE = %1").arg(k2)), 4);
    EXPECT_EQ(oreIn(k1), 2) << "the other records stay";
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE WHERE ID_PERSOANA = 1 AND NR_ORE = 4"), 1);
    // 2 + 4 + 7 = 13: the changed record counts with its new hours, once.
    EXPECT_EQ(randuri(w.VTInfo)[2], "Ore de munca inregistrate deja in contul lunii curente: | 13,00");

    // delete: asks first, and a "No" keeps the record
    mesaje.Inregistrator.Goleste();
    // The line changed above is no longer selected, so the first press must complain and ask
    // nothing.
    w.BtnStergeClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati selectat inregistrarea pe care doriti sa o stergeti!"});
    int rand1 = -1;
    for (size_t i = 0; i < w.ListaLiniiTabelLunaCurenta.size(); ++i)
        if (w.ListaLiniiTabelLunaCurenta[i].id_istoric_ore_muncite == k1)
            rand1 = static_cast<int>(i);
    w.SelecteazaLinia(rand1);
    // The answer has to be ready before the press, since the question is asked inside
    // BtnStergeClick().
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    w.BtnStergeClick();
    EXPECT_EQ(oreIn(k1), 2);
    EXPECT_EQ(mesaje.Inregistrator.Afisate().last().Text,
              "Sunteti pe cale sa stergeti o inregistrare.\r\nSigur doriti acest lucru?");
    w.SelecteazaLinia(rand1);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.BtnStergeClick();
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE WHERE ID_ISTORIC_ORE_MUNCITE = %1").arg(k1)), 0);
    EXPECT_EQ(randuri(w.VTCurent).size(), 2);
    // The deletion must reach the cached list too, or the totals and later dialogs would still
    // find the record.
    TListaISTORIC_ORE_MUNCITE::PtrRand r;
    EXPECT_FALSE(Cache->ListaISTORIC_ORE_MUNCITE->GetISTORIC_ORE_MUNCITE(k1, r));

    // the person choice is not built: the clerk sees the developer's note
    mesaje.Inregistrator.Goleste();
    w.BtnSelectatiPersoana->click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0), "Aici a mai ramas o coada!!!");
}

// The checks run in the order date, hours, activity, and stop at the first fault, so each press
// gives a single message.
TEST_F(OreDeMunca, SavingChecksTheFieldsInOrderAndWritesNothingOnAFault)
{
    incarca();
    TAdaugaOreMunciteEfectiv d;
    // -1 asks for a new record and 1 is the holder it will belong to.
    d.InitializareForm(-1, 1);
    // The "Selectati" line and the two activities.
    ASSERT_EQ(d.RzComboBox1->count(), 3);
    EXPECT_EQ(d.RzComboBox1->itemText(0), "   ---== Selectati ==---");
    EXPECT_EQ(d.RzComboBox1->itemText(1), "Curatenie") << "by name";
    const TDateTime azi = TDateTime::FromDate(Azi());
    struct Caz
    {
        TDateTime data;
        QString ore;
        int activitate;
        QString mesaj;
    };
    // The cases leave later fields wrong as well, so the message shows which check comes first:
    // with everything missing only the date is named. Missing hours and "0" hours have messages of
    // their own.
    const Caz cazuri[] = {
        {TDateTime(), "", -1, "Nu ati selectat data desfasurarii activitatii!"},
        {TDateTime(), "3", 4, "Nu ati selectat data desfasurarii activitatii!"},
        {azi, "", -1, "Nu ati selectat numarul de ore prestat!"},
        {azi, "0", -1, "Nu pot inregistra 0 ore muncite!"},
        {azi, "3", -1, "Nu ati selectat activitatea prestata!"},
    };
    for (const Caz &c : cazuri) {
        mesaje.Inregistrator.Goleste();
        // Set before each press, so an Accepted result could come only from this case.
        d.setResult(QDialog::Rejected);
        Completeaza(d, c.data, c.ore, c.activitate);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{c.mesaj}) << c.ore.toStdString();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE"), 0);
}

// A key worked out as the largest one plus one would clash here: B's key is taken but its row is
// not yet there to be seen. A generator works outside transactions, so each request gets another
// value even while B's transaction is open.
TEST_F(OreDeMunca, TwoWorkstationsAddingAtOnceGetDifferentKeys)
{
    // Gets key 1 from ore(), so the largest key plus one would be 2, the value ruled out below.
    ore(1, Azi(), 1);
    incarca();
    // the other workstation's save has taken its key but not written yet
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    B.DM->TR.StartTransaction();
    const int cheieB = UrmatorulId(B.DM->Q, QStringLiteral("G_ID_ISTORIC_ORE_MUNCITE"));

    A->Activeaza();
    // This save begins and ends while B's transaction is still open.
    TAdaugaOreMunciteEfectiv d;
    d.InitializareForm(-1, 1);
    Completeaza(d, TDateTime::FromDate(Azi()), "2", 4);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NE(d.id_istoric_ore_muncite, cheieB);
    EXPECT_NE(d.id_istoric_ore_muncite, 2) << "not the largest key plus one";

    // B now writes with the key taken at the start; a clash with A's row would throw at the
    // insert.
    B.Activeaza();
    TListaISTORIC_ORE_MUNCITE lB(false);
    auto r = std::make_shared<TISTORIC_ORE_MUNCITE>();
    r->InitializarePozitieNoua();
    r->ID_PERSOANA = 2;
    r->ID_ACTIVITATE = 4;
    r->DATA = TDateTime::FromDate(Azi());
    r->NR_ORE = 5;
    EXPECT_NO_THROW(lB.FaInsertCuCheie(r, cheieB, B.DM->Q));
    B.DM->TR.Commit();
    A->Activeaza();
    // The row from ore(), A's and B's: 1 + 1 + 1.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE"), 3);
}

// An insert, an update and a deletion fail one after another. Each time one error must be shown,
// and the cached list must still say what the database says.
TEST_F(OreDeMunca, AFailedWriteIsShownRolledBackAndTheListKeepsToTheDatabase)
{
    fisa(12, 10, 10);
    const int k1 = ore(1, Azi(), 2);
    incarca();
    // A reference to the cache's own list, not a copy, so inLista() shows any change that a failed
    // write left in it.
    TListaISTORIC_ORE_MUNCITE &lista = *Cache->ListaISTORIC_ORE_MUNCITE;
    // Each record as key:hours:activity; the only one here reads "1:2:4".
    auto inLista = [&] {
        QStringList r;
        for (const auto &x : lista.Lista())
            r << QStringLiteral("%1:%2:%3").arg(x->ID_ISTORIC_ORE_MUNCITE).arg(x->NR_ORE).arg(x->ID_ACTIVITATE);
        return r;
    };
    testdate::Statie B(tmp, QStringLiteral("bogdan"));

    // insert: the chosen activity went away on another workstation meanwhile
    A->Activeaza();
    TAdaugaOreMunciteEfectiv nou;
    // Opened while activity 5 still exists, so the dialog's list goes on offering it after B
    // deletes it.
    nou.InitializareForm(-1, 1);
    {
        B.Activeaza();
        TListaACTIVITATI_PRESTATE activitatiB(true);
        TListaACTIVITATI_PRESTATE::PtrRand a;
        ASSERT_TRUE(activitatiB.GetACTIVITATI_PRESTATE(5, a));
        scrie(B, [&](db::Query &q) { activitatiB.FaDelete(*a, q); });
    }
    A->Activeaza();
    Completeaza(nou, TDateTime::FromDate(Azi()), "6", 5);
    EXPECT_NE(nou.result(), QDialog::Accepted);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    // the reason says that nothing was saved, so it is told once, without the heading
    EXPECT_FALSE(mesaje.Inregistrator.Afisate()[0].Text.startsWith("Orele muncite nu au putut fi salvate:\n"));
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Text.count(QStringLiteral("Nu s-a salvat nimic.")), 1);
    // The failed save must end its transaction; one left open would get in the way of the next
    // save.
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE"), 1);
    EXPECT_EQ(inLista(), QStringList{QStringLiteral("%1:2:4").arg(k1)});

    // update and delete: another workstation holds the record
    B.DM->TR.StartTransaction();
    // The update is left uncommitted on purpose: B holds the record and A can neither change nor
    // delete it, while a reader still sees 2 hours.
    B.DM->Q.SetSQL(QStringLiteral("UPDATE ISTORIC_ORE_MUNCITE SET NR_ORE = 9 WHERE ID_ISTORIC_ORE_MUNCITE = %1").arg(k1));
    B.DM->Q.ExecSQL();
    A->Activeaza();
    // A's writes should give up soon on the locked record, not wait for B, which will not let go
    // until the test does it.
    A->DM->TR.SetLockTimeout(1);

    mesaje.Inregistrator.Goleste();
    TAdaugaOreMunciteEfectiv modificare;
    modificare.InitializareForm(k1, 1);
    Completeaza(modificare, TDateTime::FromDate(Azi()), "8", 4);
    EXPECT_NE(modificare.result(), QDialog::Accepted);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    // The 8 hours must not stay in the list after the refusal.
    EXPECT_EQ(inLista(), QStringList{QStringLiteral("%1:2:4").arg(k1)});

    TIstoricOreDeMunca w;
    w.InitializareForm(1);
    ASSERT_EQ(w.ListaLiniiTabelLunaCurenta.size(), 1u);
    w.SelecteazaLinia(0);
    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.BtnStergeClick();
    // The first message is the question, answered with "Da", and the second is the error.
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 2);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[1].Tip, TipMesaj::Eroare);
    EXPECT_TRUE(mesaje.Inregistrator.Afisate()[1].Text.startsWith("Inregistrarea nu a putut fi stearsa:\n"));
    EXPECT_EQ(w.ListaLiniiTabelLunaCurenta.size(), 1u) << "the record is still there";

    // B gives up its 9 hours, so the record is back to the 2 that the list kept all along.
    B.DM->TR.Rollback();
    A->Activeaza();
    EXPECT_EQ(oreIn(k1), 2);
    EXPECT_EQ(inLista(), QStringList{QStringLiteral("%1:2:4").arg(k1)});
}

// In SQL an UPDATE whose record is gone succeeds and touches no row, so the database raises no
// error of its own. The save has to notice this, or the clerk would be told that the 5 hours were
// stored.
TEST_F(OreDeMunca, AChangeOfARecordDeletedElsewhereIsNotReportedAsSaved)
{
    const int k1 = ore(1, Azi(), 2);
    incarca();
    TAdaugaOreMunciteEfectiv d;
    // The dialog reads the record before B deletes it in the block below.
    d.InitializareForm(k1, 1);
    {
        testdate::Statie B(tmp, QStringLiteral("bogdan"));
        TListaISTORIC_ORE_MUNCITE lB(true);
        TListaISTORIC_ORE_MUNCITE::PtrRand r;
        ASSERT_TRUE(lB.GetISTORIC_ORE_MUNCITE(k1, r));
        scrie(B, [&](db::Query &q) { lB.FaDelete(*r, q); });
    }
    A->Activeaza();
    Completeaza(d, TDateTime::FromDate(Azi()), "5", 4);
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    // The refused change must not bring the record back as a new one either.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE"), 0);
}

// The change refused because the record is gone: the window lists it no more, and "Modifica" does
// not open it again.
TEST_F(OreDeMunca, TheWindowDropsARecordDeletedElsewhereWhenItsChangeIsRefused)
{
    const int k1 = ore(1, Azi(), 2);
    // Stays in place throughout, to show that the window drops the deleted line only.
    const int k2 = ore(1, Azi(), 3, 5);
    incarca();
    TIstoricOreDeMunca w;
    w.InitializareForm(1);
    // Gives the line's place in the window at the moment of the call, or -1 when the record is not
    // listed.
    const auto randul = [&](int cheie) {
        for (size_t i = 0; i < w.ListaLiniiTabelLunaCurenta.size(); ++i)
            if (w.ListaLiniiTabelLunaCurenta[i].id_istoric_ore_muncite == cheie)
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(randul(k1), 0);
    w.SelecteazaLinia(randul(k1));
    int deschise = 0;
    // The deletion is done from inside the answer, after the window has opened the dialog on the
    // record and before the save.
    ArataFereastraModala = [&](QDialog &dlg) {
        ++deschise;
        auto &d = dynamic_cast<TAdaugaOreMunciteEfectiv &>(dlg);
        {
            testdate::Statie B(tmp, QStringLiteral("bogdan"));
            TListaISTORIC_ORE_MUNCITE lB(true);
            TListaISTORIC_ORE_MUNCITE::PtrRand r;
            // An ASSERT would return without a value, which a lambda returning the dialog's result
            // cannot do; the test of `r` guards the deletion in its place.
            EXPECT_TRUE(lB.GetISTORIC_ORE_MUNCITE(k1, r));
            if (r)
                scrie(B, [&](db::Query &q) { lB.FaDelete(*r, q); });
        }
        A->Activeaza();
        Completeaza(d, d.Data(), "5", 4);
        return d.result();
    };
    w.BtnModificaClick();
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_TRUE(mesaje.Inregistrator.Afisate()[0].Text.endsWith(db::MesajRandSters()));
    EXPECT_EQ(randul(k1), -1) << "the window still lists it";
    EXPECT_GE(randul(k2), 0);
    EXPECT_EQ(randuri(w.VTCurent).size(), 1);

    mesaje.Inregistrator.Goleste();
    w.BtnModificaClick();
    // Still 1: with the line gone nothing is selected, so the second press opens no dialog and
    // only gives the message.
    EXPECT_EQ(deschise, 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati selectat activitatea careia doriti sa-i aduceti modificari!"});
}

// The other workstation sets 6 h while the dialog shows 3 h: every press is refused and the 6 h
// stay. A dialog opened after that save shows the 6 h and saves at once, though the history list
// read the record before it.
TEST_F(OreDeMunca, TheDialogIsJudgedAgainstTheRecordItShowed)
{
    const int k1 = ore(1, Azi(), 3);
    incarca();
    TAdaugaOreMunciteEfectiv d;
    d.InitializareForm(k1, 1);
    {
        testdate::Statie B(tmp, QStringLiteral("bogdan"));
        // Written by plain SQL, past A's cache, with the name and computer of the one who saved,
        // as a save from there would leave them.
        B.Exec(QStringLiteral("UPDATE ISTORIC_ORE_MUNCITE SET NR_ORE = 6, UTILIZATOR = 'bogdan', CALCULATOR = 'PC2' "
                              "WHERE ID_ISTORIC_ORE_MUNCITE = %1")
                   .arg(k1));
    }
    A->Activeaza();
    // The second press matters: if the refusal had made the dialog take the 6 hours as its new
    // starting point, the next press would pass and overwrite them unseen.
    for (int apasare = 0; apasare < 2; ++apasare) {
        mesaje.Inregistrator.Goleste();
        Completeaza(d, TDateTime::FromDate(Azi()), "4", 4);
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
        EXPECT_TRUE(mesaje.Inregistrator.Afisate()[0].Text.contains(db::MesajConflict()));
        EXPECT_EQ(oreIn(k1), 6);
    }

    TAdaugaOreMunciteEfectiv dupa;
    // This dialog has to read the record afresh; had it taken the 3 hours from the list, its save
    // would be refused like the one above.
    dupa.InitializareForm(k1, 1);
    EXPECT_EQ(dupa.KebNumEdit1->Text(), QStringLiteral("6"));
    mesaje.Inregistrator.Goleste();
    Completeaza(dupa, TDateTime::FromDate(Azi()), "7", 4);
    EXPECT_EQ(dupa.result(), QDialog::Accepted);
    EXPECT_TRUE(mesaje.Inregistrator.Afisate().empty());
    EXPECT_EQ(oreIn(k1), 7);
}

namespace {

const QString kFaraAcces = MesajFaraAccesLaSalvare();
constexpr int kClerk = 4;

// What the administrator does on his workstation while the clerk types the hours.
enum class Schimbare { Nimic, DoarLista, ContSters };

// A clerk logged in through the login window on workstation A, with the administrator's workstation
// beside hers; holder 3 (Rusu Dan) has no case file, so that he can be deleted.
class OreDouaStatii : public OreDeMunca
{
protected:
    void SetUp() override
    {
        // Set before the base set-up, so that settings kept by the code under test go to a
        // temporary directory and not to those of the user running the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        OreDeMunca::SetUp();
        scrie([&](db::Query &q) {
            TListaPERSOANE persoane(false);
            auto p = std::make_shared<TPERSOANE>();
            p->InitializarePozitieNoua();
            p->NUME = QStringLiteral("Rusu");
            p->PRENUME = QStringLiteral("Dan");
            persoane.FaInsertCuCheie(p, 3, q);
        });
        // Opened on the same database as A, which is then made the active workstation again.
        Admin = std::make_unique<testdate::Statie>(tmp, QStringLiteral("admin"));
        A->Activeaza();
        // the program's answer (back to its login) stays out of the test process: only counted
        LaContInexistent = [this] { ++auzit; };
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is removed before the fixture goes away. The
        // rights and the login are global as well, and the next test must not inherit them.
        LaContInexistent = nullptr;
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat.clear();
        CaleBazaDeDateLocala.clear();
        // The second workstation is closed before the base takes down the database that both use.
        Admin.reset();
        OreDeMunca::TearDown();
    }

    void intra(std::initializer_list<int> sectiuni)
    {
        testcoreapp::IntraCaFunctionar(*A, tmp.Path(), kClerk, QStringLiteral("CLERK"), sectiuni);
        // Reads the rights into memory at login. The administrator's later change does not touch
        // this copy, so a save that trusted it would let the write through.
        scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        NumeUtilizatorLogat = QStringLiteral("CLERK");
    }

    void schimba(Schimbare s)
    {
        // Shared by both cases; DoarLista adds the condition that spares section 25.
        const QString sterge = QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(kClerk);
        if (s == Schimbare::DoarLista)
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), sterge + QStringLiteral(" AND ID_SECTIUNE <> 25"));
        if (s == Schimbare::ContSters) {
            // The rights go first, because their rows refer to the account.
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), sterge);
            Admin->Sterge(QStringLiteral("UTILIZATORI"),
                          QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(kClerk));
        }
        A->Activeaza();
    }

    QTemporaryDir setari;
    std::unique_ptr<testdate::Statie> Admin;
    int auzit = 0;
};

} // namespace

// The rights are asked in the save's own transaction: what the administrator took away while the clerk
// typed holds there, for an addition and for a deletion alike; an account that may only see the persons
// window is refused on one workstation too.
TEST_F(OreDouaStatii, TheHoursWritesAskTheHoursRightAtTheSave)
{
    struct Caz
    {
        const char *nume;
        bool doarLista;   // the account holds only 25 from the start
        Schimbare schimbare;
        QString refuz;   // empty: saved
    };
    // An empty `refuz` means saved, except for the deleted account, whose message is filled in by
    // the loop.
    const Caz cazuri[] = {
        {"nothing taken away", false, Schimbare::Nimic, QString()},
        {"cut to 25 elsewhere", false, Schimbare::DoarLista, kFaraAcces},
        {"account deleted elsewhere", false, Schimbare::ContSters, QString()},
        {"only 25 from the start", true, Schimbare::Nimic, kFaraAcces},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        const bool contSters = c.schimbare == Schimbare::ContSters;
        const QString refuz = contSters ? MesajContInexistent() : c.refuz;
        // each case from a fresh account and cache; the last case's session is forgotten first, as a new
        // login forgets it, so that the set-up is not refused for an account deleted in it
        DrepturiAcces.reset();
        ElibereazaCache();
        // Clears what the previous case left, in the same order as schimba(): the rights first,
        // then the account they refer to.
        A->Sterge(QStringLiteral("DREPTURI_ACCES"),
                  QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(kClerk));
        A->Sterge(QStringLiteral("UTILIZATORI"),
                  QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(kClerk));
        A->Sterge(QStringLiteral("ISTORIC_ORE_MUNCITE"), QStringLiteral("DELETE FROM ISTORIC_ORE_MUNCITE"));
        const int k1 = ore(1, Azi(), 2);
        // Section 24 is the one that separates a clerk who may save the hours from one who is
        // refused; both kinds hold 25.
        if (c.doarLista)
            intra({25});
        else
            intra({24, 25});
        incarca();
        auzit = 0;
        mesaje.Inregistrator.Goleste();

        TIstoricOreDeMunca w;
        w.InitializareForm(1);
        ASSERT_EQ(w.ListaLiniiTabelLunaCurenta.size(), 1u);
        // Starts true, so finding it false below also shows that the dialog was opened and
        // answered. A refusal for missing rights must not be taken for a vanished record.
        bool acceptat = false, disparut = true;
        ArataFereastraModala = [&](QDialog &dlg) {
            auto &d = dynamic_cast<TAdaugaOreMunciteEfectiv &>(dlg);
            // Done with the dialog already open: the rights read at login still allow the save,
            // and only the database knows better.
            schimba(c.schimbare);
            Completeaza(d, TDateTime::FromDate(Azi()), "4", 4);
            acceptat = d.result() == QDialog::Accepted;
            disparut = d.RandDisparut();
            return d.result();
        };
        w.BtnAdaugaClick();
        EXPECT_FALSE(disparut);
        // The record made by ore() has 2 hours, so those with 4 can come only from the dialog.
        const int64_t adaugate = numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE WHERE NR_ORE = 4");
        if (refuz.isEmpty()) {
            EXPECT_TRUE(acceptat);
            EXPECT_EQ(adaugate, 1);
            EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
            EXPECT_EQ(w.ListaLiniiTabelLunaCurenta.size(), 2u);
        } else {
            EXPECT_FALSE(acceptat) << "the dialog stays open with the typing";
            EXPECT_EQ(adaugate, 0);
            EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{refuz});
        }

        // the deletion of the record listed before
        int rand1 = -1;
        for (size_t i = 0; i < w.ListaLiniiTabelLunaCurenta.size(); ++i)
            if (w.ListaLiniiTabelLunaCurenta[i].id_istoric_ore_muncite == k1)
                rand1 = static_cast<int>(i);
        ASSERT_GE(rand1, 0);
        w.SelecteazaLinia(rand1);
        mesaje.Inregistrator.Goleste();
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        // The rights changed during the addition are still changed here, so the deletion meets the
        // same refusal without another call of schimba().
        w.BtnStergeClick();
        const QStringList texte = mesaje.Inregistrator.Texte();
        ASSERT_FALSE(texte.isEmpty());
        EXPECT_EQ(texte.first(), "Sunteti pe cale sa stergeti o inregistrare.\r\nSigur doriti acest lucru?");
        if (refuz.isEmpty()) {
            EXPECT_EQ(texte.size(), 1);
            EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE WHERE ID_ISTORIC_ORE_MUNCITE = %1").arg(k1)), 0);
        } else {
            // After the question comes the refusal and nothing else.
            EXPECT_EQ(texte.mid(1), QStringList{refuz});
            EXPECT_EQ(oreIn(k1), 2) << "kept";
        }
        // For a deleted account the hook is called once by the addition and once by the deletion;
        // a mere lack of rights must not call it.
        EXPECT_EQ(auzit, contSters ? 2 : 0);
    }
}

// The holder deleted on the other workstation while the hours are typed: told once in Romanian, the
// dialog closed, nothing written, and the history window reads its lists again.
TEST_F(OreDouaStatii, AHolderDeletedElsewhereIsToldOnceAndTheDialogCloses)
{
    incarca();
    TIstoricOreDeMunca w;
    // Holder 3 has no case files or hours, so no other row keeps the administrator from deleting
    // him.
    w.InitializareForm(3);
    int deschise = 0;
    bool disparut = false;
    // Neither Accepted nor Rejected, so the Rejected expected below must come from the dialog.
    int rezultat = -1;
    ArataFereastraModala = [&](QDialog &dlg) {
        ++deschise;
        auto &d = dynamic_cast<TAdaugaOreMunciteEfectiv &>(dlg);
        Admin->Sterge(QStringLiteral("PERSOANE"), QStringLiteral("DELETE FROM PERSOANE WHERE ID_PERSOANA = 3"));
        A->Activeaza();
        Completeaza(d, TDateTime::FromDate(Azi()), "4", 4);
        // Set when the row the dialog depends on is gone, here the holder. Unlike a refusal for
        // missing rights, which leaves the dialog open, typing again would be of no use.
        disparut = d.RandDisparut();
        rezultat = d.result();
        return d.result();
    };
    w.BtnAdaugaClick();
    EXPECT_EQ(deschise, 1);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Text,
              "Persoana a fost stearsa intre timp de pe alt calculator. Nu s-a salvat nimic.");
    EXPECT_TRUE(disparut);
    EXPECT_EQ(rezultat, QDialog::Rejected);
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ISTORIC_ORE_MUNCITE"), 0);
    // The window stays open on a holder who no longer exists, and must show an empty month and
    // zero totals without failing.
    EXPECT_TRUE(w.ListaLiniiTabelLunaCurenta.empty());
    EXPECT_EQ(randuri(w.VTInfo).value(0), "Total nr. ore din 0 dosare: | 0,00");
}
