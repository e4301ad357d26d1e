// The person file window against a real database: opening, folders and case files, the data frame
// writing the model, and the save in one transaction.
#include "tests/casemodel/FixturaModel.h"

#include "app/Legaturi.h"
#include "app/UListaPersoane.h"
#include "configuration/ui/UUnitate.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/TipuriFise.h"
#include "personfile/frame/CampuriDatePersonale.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/frame/ui/TFrame_InfoMareContribuabil.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "personfile/ui/TPaginaDosar.h"
#include "platform/db/Error.h"
#include "platform/ui/FerestreModale.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeView>

namespace {

using namespace testmodel;

// Takes a person file through its whole course: a test stores a person or starts a new one with id
// -1, deschide builds the window on it, and edits in the data frame and the folders reach the
// window's own model, PersoanaLoco. RzBitBtn1Click then saves that model or refuses, and the tests
// compare the window, the model and the database rows. Messages land in the recorder mesaje and
// are answered there. Several tests replace process-wide hooks and globals, so TearDown has to put
// them back before the next test.
class FisaPersonala : public FixturaModel
{
protected:
    void SetUp() override
    {
        FixturaModel::SetUp();
        // -1 is the service account, which sees all five folders; the tests that don't set a user
        // rely on it.
        IdUtilizatorLogat = -1;
    }
    void TearDown() override
    {
        // The page factories are kept outside the window, so one registered by a test would still
        // build pages in the next. With none registered, a case file gets the plain summary page.
        for (int k : {1, 2, 3, 4})
            FabricaPaginiDosar::Inregistreaza(k, nullptr);
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        FerestrePersoane = {};
        // Restores the normal modal call; a test that replaced it leaves a lambda that presses OK
        // by itself.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        FixturaModel::TearDown();
    }

    // The cache again, after rows written behind its back.
    void reincarca()
    {
        // The old cache goes first and a new one is read from the database. Rows or pointers taken
        // from the old cache must not be used after this call.
        ElibereazaCache();
        CreeazaCache();
    }

    // Opens the window on a stored id, or on a new person with -1. The window is not shown; the
    // caller owns it, and an error from the initialization passes through to the test.
    std::unique_ptr<TFisaPersonala> deschide(int id)
    {
        auto f = std::make_unique<TFisaPersonala>();
        f->InitializareForm(id);
        return f;
    }

    // A stored person with the given case files.
    int persoanaCuDosare(const QString &nume, std::initializer_list<int> tipuri)
    {
        // Adds one case file for each entry, in the order given and with repeats allowed, then
        // saves once. An empty list stores just the person.
        auto m = persoanaNoua(nume);
        for (int t : tipuri)
            dosarNou(*m, t);
        return salveaza(*m);
    }

    // Fetch the frame again after each edit of the person's data: an edit rebuilds the folders,
    // and a pointer kept from before then refers to the old one.
    static TFrameDateFolder *folder(TFisaPersonala &f, int i) { return f.ListaDosare.GetItem(i)->Frame; }
    static QStringList captiuni(TFrameDateFolder *d)
    {
        QStringList r;
        for (int i = 0; i < d->ListaFise.Count(); ++i)
            r << d->ListaFise.GetItem(i)->DenumireFisa;
        return r;
    }

    // Collects messages in place of showing them and answers a question with "Da" unless told
    // otherwise.
    MesajeInregistrate mesaje;
};

TEST_F(FisaPersonala, ANewPersonOpensOnTheFullFrameWithTheDefaults)
{
    auto f = deschide(-1);
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    EXPECT_TRUE(f->AfisezFrameMare);
    EXPECT_EQ(f->RzBitBtn4->text(), QStringLiteral("Ascunde"));
    // The panel is 647 high with the full frame and 98 with the short one; the toggle button's
    // caption changes along with it.
    EXPECT_EQ(f->RzPanel4->height(), 647);
    // A new person already has one family line, the titular, marked as new so that the save will
    // insert it.
    ASSERT_EQ(f->PersoanaLoco->InfoPersoana->ComponentaFamilie.Count(), 1);
    auto *t = f->PersoanaLoco->InfoPersoana->ComponentaFamilie.GetItem(0);
    EXPECT_EQ(t->COMPONENTA_PERSOANE->TIP_PERSOANA, QStringLiteral("TITULAR"));
    EXPECT_EQ(t->Stadiu, UAsistentaInput::slNou);
    EXPECT_TRUE(d.RzRadioButton8->isChecked()) << "\"NU\" for working abroad";
    EXPECT_EQ(d.Combo("A1TipBuletin")->currentText(), QStringLiteral("BI"));
    EXPECT_EQ(d.Combo("A6Cetatenie")->currentText(), QStringLiteral("Romana"));
    EXPECT_EQ(d.Combo("A7GradDizabilitate")->currentText(), QStringLiteral("NU"));
    EXPECT_EQ(d.Combo("C2LucreazaInAfaraTarii")->currentText(), QStringLiteral("Nu"));
    // what the boxes offer is what the model holds, for the OK to store
    const UStructuriDate::TPERSOANE &p = *f->PersoanaLoco->Persoana;
    EXPECT_EQ(p.TIP_BULETIN, QStringLiteral("BI"));
    // Citizenship is kept as two letters, Romanian and then EU, joined here for one comparison:
    // "DN" is Romanian, "NN" is neither, and empty means not answered.
    EXPECT_EQ(p.A_CETATENIE_ROMANA + p.A_CETATENIE_UE, QStringLiteral("DN"));
    EXPECT_EQ(p.GRAD_DIZABILITATE, QStringLiteral("N"));
    EXPECT_EQ(p.A_LUCRAT_IN_AFARA_TARII, 0);
    // This field writes "Nu" as 2 and "Da" as 1, with -1 for no answer, unlike the similar field
    // checked just before it, where no is 0.
    EXPECT_EQ(f->PersoanaLoco->InfoPersoana->PERSOANE_C->LUCREAZA_IN_AFARA_TARII, 2);
    EXPECT_EQ(d.Combo("IModPlata")->currentIndex(), 0);
    // With no locality chosen the street box can offer nothing, so its text asks for the locality.
    EXPECT_EQ(d.Combo("A2Strada")->currentText(), QStringLiteral("   ---== Selectati localitatea ==---"));
    EXPECT_FALSE(d.Combo("A2Judet")->isEnabled());
    EXPECT_TRUE(d.RzRadioButton4->isChecked());
    EXPECT_TRUE(d.GrupFamilie->isHidden());
    EXPECT_EQ(f->PersoanaLoco->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR, QStringLiteral("1"));
    ASSERT_EQ(f->RzPageControl1->count(), 5) << "the service account sees every folder";
    EXPECT_EQ(f->RzPageControl1->currentIndex(), 0);
    EXPECT_EQ(f->RzPageControl1->tabText(1), QStringLiteral("Alocatii"));
}

// Stores values that the boxes don't offer, or no value at all, and checks which of them opening
// the window repairs, which it just displays and which it leaves unanswered.
TEST_F(FisaPersonala, AnExistingPersonShowsTheHeaderAndItsStoredOddValuesNormalised)
{
    auto m = persoanaNoua(QStringLiteral("Pop"));
    m->Persoana->STARE_CIVILA = -1;
    m->Persoana->TIP_BULETIN = QStringLiteral("B.I.");
    m->Persoana->SERIE_BULETIN = QStringLiteral("HD");
    m->InfoPersoana->PERSOANE_C->LUCREAZA_IN_AFARA_TARII = -1;
    // The empty answer to "alone" is one that opening does fill in: the model holds "1"
    // afterwards. The two -1 values stay as they are.
    m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QString();
    m->InfoPersoana->PERSOANE_D->D1_TIP_ACT_IDENTITATE = QStringLiteral("X");
    m->InfoPersoana->PERSOANE_D->A_LUCRAT_IN_AFARA_TARII = 1;
    const int id = salveaza(*m);

    auto f = deschide(id);
    EXPECT_FALSE(f->AfisezFrameMare);
    EXPECT_EQ(f->RzBitBtn4->text(), QStringLiteral("Afisaza"));
    EXPECT_EQ(f->RzPanel4->height(), 98);
    EXPECT_EQ(f->FrmDatePersonale_Mic->Label1->text(), QStringLiteral("Pop Ion"));
    // The header turns the stored "B.I." into a word, while the box in the full frame further down
    // keeps the stored spelling.
    EXPECT_EQ(f->FrmDatePersonale_Mic->Label2->text(), QStringLiteral("TIP ACT IDENTITATE: buletin, SERIA: HD"));
    EXPECT_EQ(f->PersoanaLoco->InfoPersoana->ComponentaFamilie.Count(), 1) << "no second titular line";
    // no answer shows as the prompt or as nothing and stays unanswered in the model, so that the save writes none
    EXPECT_EQ(f->PersoanaLoco->Persoana->STARE_CIVILA, -1);
    EXPECT_EQ(f->FrmDatePersonale_Mare->Combo("A4StareCivila")->currentIndex(), 0) << "the prompt";
    EXPECT_EQ(f->PersoanaLoco->InfoPersoana->PERSOANE_C->LUCREAZA_IN_AFARA_TARII, -1);
    EXPECT_EQ(f->FrmDatePersonale_Mare->Combo("C2LucreazaInAfaraTarii")->currentIndex(), 0) << "the prompt";
    EXPECT_EQ(f->PersoanaLoco->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR, QStringLiteral("1"));
    EXPECT_EQ(f->FrmDatePersonale_Mare->Combo("A1TipBuletin")->currentText(), QStringLiteral("B.I."));
    EXPECT_FALSE(f->FrmDatePersonale_Mare->RzRadioButton8->isChecked() ||
                 f->FrmDatePersonale_Mare->RzRadioButton9->isChecked())
        << "nothing stored, no answer shown";
    EXPECT_TRUE(f->FrmDatePersonale_Mare->RzRadioButton11->isChecked());

    // The button switches from the short frame to the full one, and caption, flag and height have
    // to change together.
    f->RzBitBtn4Click();
    EXPECT_TRUE(f->AfisezFrameMare);
    EXPECT_EQ(f->RzBitBtn4->text(), QStringLiteral("Ascunde"));
    EXPECT_EQ(f->RzPanel4->height(), 647);
}

TEST_F(FisaPersonala, APersonDeletedMeanwhileDoesNotOpen)
{
    TFisaPersonala f;
    // The exception is caught by hand because its text is compared as well; EXPECT_THROW would
    // check the type alone. If nothing is thrown, ADD_FAILURE marks the test as failed.
    try {
        f.InitializareForm(987654);
        ADD_FAILURE() << "the window opened";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Persoana nu mai exista in baza de date (a fost stearsa de pe alt "
                                              "calculator)."));
    }
}

TEST_F(FisaPersonala, AnInvalidCnpBlocksTheSaveAndAnEmptyOneDoesNot)
{
    const int64_t inainte = numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE"));
    auto f = deschide(-1);
    f->FrmDatePersonale_Mare->Edit("A1Nume")->setText(QStringLiteral("Ionescu"));
    // Thirteen digits, so the length is right, but read as a CNP it gives month 45 and day 67.
    f->FrmDatePersonale_Mare->Edit("A1CNP")->setText(QStringLiteral("1234567890123"));
    f->RzBitBtn1Click();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0],
              QStringLiteral("Nu pot opera inregistrarea datelor deoarece:\r\n\r\n     - CNP introdus pentru titularul "
                             "de dosar (1234567890123) este invalid"));
    // 0 is the result of a dialog that has not been closed, so the clerk can correct the field and
    // press OK again.
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE")), inainte);

    // The CNP may be missing: the same window now saves, and id_persoana_out receives the new
    // person's id.
    f->FrmDatePersonale_Mare->Edit("A1CNP")->clear();
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_GT(f->id_persoana_out, 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Ionescu' AND ID_PERSOANA = %1")
                        .arg(f->id_persoana_out)),
              1);
}

TEST_F(FisaPersonala, ARefusedSaveKeepsTheWindowAndEveryEditAndTheSecondOkSavesOnce)
{
    // The trigger refuses the case file and not the person. Finding no person row afterwards
    // therefore shows that both belong to one transaction and are undone together.
    A->Exec(QStringLiteral("CREATE EXCEPTION E_TEST_REFUZ 'refuz de test'"));
    A->Exec(QStringLiteral("CREATE TRIGGER DOSARE_TEST_REFUZ FOR DOSARE ACTIVE BEFORE INSERT POSITION 99 AS "
                           "BEGIN EXCEPTION E_TEST_REFUZ; END"));
    auto f = deschide(-1);
    f->FrmDatePersonale_Mare->Edit("A1Nume")->setText(QStringLiteral("Refuzat"));
    folder(*f, 0)->OnClick(QStringLiteral("Ajutorul social - (VMG)"));
    f->RzBitBtn1Click();
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("refuz de test")));
    EXPECT_EQ(f->result(), 0);
    // A transaction left open would hold its locks and get in the way of the second attempt.
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Refuzat'")), 0);
    EXPECT_EQ(f->FrmDatePersonale_Mare->Edit("A1Nume")->text(), QStringLiteral("Refuzat"));
    // The unsaved case file is still in the model, so the second OK has it to write.
    EXPECT_EQ(f->PersoanaLoco->ListaDosare->Count(), 1);

    // With the obstacle gone the same window is used again. One person and one case file must
    // result; a first attempt that had marked its rows as saved would lose them here, and one that
    // had duplicated them would store two.
    A->Exec(QStringLiteral("DROP TRIGGER DOSARE_TEST_REFUZ"));
    f->RzBitBtn1Click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Refuzat'")), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(f->id_persoana_out)), 1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE STADIU = 'A' AND ID_PERSOANA = %1")
                        .arg(f->id_persoana_out)),
              1);
}

TEST_F(FisaPersonala, AStrayEnterInAnEditNeitherClosesNorSaves)
{
    auto f = deschide(-1);
    f->show();
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    d.Edit("A1Nume")->setText(QStringLiteral("Jumatate"));
    // Covers three kinds of field, a line edit, a combo and a date edit, because each handles
    // Enter in its own way.
    QList<QWidget *> editari{d.Edit("A1Nume"), d.Combo("A6Cetatenie")};
    if (auto *data = d.findChild<QDateEdit *>())
        editari << data;
    // The date edit is found by type and might be absent; without this check the loop would
    // quietly test two fields.
    ASSERT_EQ(editari.size(), 3) << "a date edit in the frame";
    for (QWidget *w : editari) {
        w->setFocus();
        // Qt gives the main Enter key and the one on the number pad different codes, and a dialog
        // reacts to both.
        for (int tasta : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent apasare(QEvent::KeyPress, tasta, Qt::NoModifier);
            // Delivered directly, without waiting for the event loop. A key press the field does
            // not accept goes on to its parents, and a QDialog would answer it by pressing its
            // default button.
            QApplication::sendEvent(w, &apasare);
        }
        EXPECT_TRUE(f->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(f->result(), 0) << w->objectName().toStdString();
    }
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Jumatate'")), 0);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << "nothing is asked";

    // Makes sure that holding Enter back has not disabled the OK button itself.
    f->RzBitBtn1->click();
    EXPECT_EQ(f->result(), QDialog::Accepted) << "\"OK\" still saves";
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Jumatate'")), 1);
}

TEST_F(FisaPersonala, RenuntAfterEditsAndNewCaseFilesLeavesDatabaseAndCacheAlone)
{
    const int id = persoanaCuDosare(QStringLiteral("Stabil"), {1});
    const int64_t dosare = numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE"));
    {
        // The window lives in this block so that it is destroyed before the checks; closing and
        // destruction must both leave the stored data alone.
        auto f = deschide(id);
        f->FrmDatePersonale_Mare->Edit("A1Nume")->setText(QStringLiteral("Schimbat"));
        folder(*f, 0)->OnClick(QStringLiteral("Ajutorul de urgenta"));
        folder(*f, 2)->OnClick(QStringLiteral("Ajutorul pentru incalzire"));
        f->RzBitBtn2Click();
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE")), dosare);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Stabil'")), 1);
    UStructuriDate::TListaPERSOANE::PtrRand p;
    // The cached person is read separately from the database: a window editing the shared row in
    // place would change the cache even though nothing was written.
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(id, p));
    EXPECT_EQ(p->NUME, QStringLiteral("Stabil"));
    int inCache = 0;
    for (const auto &d : Cache->ListaCuDosare->ListaDOSARE.Lista())
        inCache += d->ID_PERSOANA == id;
    EXPECT_EQ(inCache, 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << "nothing is asked";
}

// Gives user 4 a single section and checks that one tab is left and is made the active one.
TEST_F(FisaPersonala, AUserWithOnlyTheAllowanceRightSeesOneActiveFolder)
{
    A->Exec(QStringLiteral("insert into utilizatori (id_utilizator, nume, prenume, nume_utilizator, parola, functie, "
                           "legitimatie, fc_hash, utilizator, calculator) values (4, 'Ion', 'Pop', 'ion', 'x', 'referent', '1', 0, "
                           "'ana', 'PC')"));
    A->Exec(QStringLiteral("insert into drepturi_acces (id_utilizator, id_sectiune, utilizator, calculator) values (4, 14, 'ana', 'PC')"));
    // The rights are read from the table at this moment, so the rows above must exist first, and
    // the window has to be opened afterwards.
    scrie([](db::Query &Q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(Q); });
    IdUtilizatorLogat = 4;
    auto f = deschide(-1);
    QStringList vizibile;
    for (int i = 0; i < f->RzPageControl1->count(); ++i)
        if (f->RzPageControl1->isTabVisible(i))
            vizibile << f->RzPageControl1->tabText(i);
    EXPECT_EQ(vizibile, QStringList{QStringLiteral("Alocatii")});
    EXPECT_EQ(f->RzPageControl1->currentIndex(), 1);
    EXPECT_EQ(f->ListaDosare.Count(), 5) << "hidden folders are built all the same";
}

TEST_F(FisaPersonala, TheActiveFolderIsRememberedAndAStoredTextThatIsNoNumberCountsAsTheFirst)
{
    QTemporaryDir dir;
    // Sends user settings of both formats to a temporary folder, so the test neither reads nor
    // changes the settings of whoever runs it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    TLocatieCompleta loc;
    // The global is pointed at a local object below, so the old pointer is kept and put back
    // before that object goes away.
    TLocatieCompleta *vechi = LocatiePaginaActiva;
    loc.Compune(RadacinaRegistri::UtilizatorCurent, QStringLiteral("\\Software\\Vexo\\Velor\\PaginaActiva"));
    LocatiePaginaActiva = &loc;
    loc.Scrie(QStringLiteral("abc"));
    {
        // The window is destroyed at the end of this block, while the location it writes to is
        // still in place.
        auto f = deschide(-1);
        EXPECT_EQ(f->RzPageControl1->currentIndex(), 0);
        EXPECT_EQ(loc.Citeste(), QStringLiteral("abc")) << "building the folders writes nothing";
        f->RzPageControl1->setCurrentIndex(2);
        // Choosing a tab stores its index as text right away, without waiting for a save.
        EXPECT_EQ(loc.Citeste(), QStringLiteral("2"));
    }
    LocatiePaginaActiva = vechi;
}

// Mixes the types on purpose: 1, 2, 1 go to the first folder and 4, 5, 4 to the allowances. Tabs
// are grouped by type and not by order of creation.
TEST_F(FisaPersonala, CaseFileTabsAreNumberedPerTypeAndNewOnesAfterTheTabs)
{
    const int id = persoanaCuDosare(QStringLiteral("Pop"), {1, 2, 1, 4, 5, 4});
    auto f = deschide(id);
    TFrameDateFolder *l416 = folder(*f, 0);
    // Stored files are counted within their type: two of type 1 get 1 and 2, and the one of type 2
    // starts again at 1.
    EXPECT_EQ(captiuni(l416), (QStringList{"VMG\r\nDosarul 1", "VMG\r\nDosarul 2", "de urgenta\r\nDosarul 1"}));
    // A newly added file takes its number from the tabs present, not from its type: three exist,
    // so it becomes 4, and its tab, index 3, is selected.
    l416->OnClick(QStringLiteral("Ajutorul de inmormantare"));
    EXPECT_EQ(captiuni(l416).last(), QStringLiteral("de inmormantare\r\nDosarul 4"));
    EXPECT_EQ(l416->RzPageControl1->currentIndex(), 3);

    TFrameDateFolder *alocatii = folder(*f, 1);
    // Types 5 and 4 have the same caption here, so they share one count from 1 to 3.
    EXPECT_EQ(captiuni(alocatii),
              (QStringList{"Alocatie sustinere familiara (ASF)\r\nDosarul 1", "Alocatie sustinere familiara (ASF)\r\nDosarul 2",
                           "Alocatie sustinere familiara (ASF)\r\nDosarul 3"}));
    EXPECT_EQ(alocatii->ListaFise.GetItem(0)->FRM->DosarN->DOSARE->TIP_DOSAR, 5) << "type 5 first";

    // two new case files before one save get two numbers
    TFrameDateFolder *incalzire = folder(*f, 2);
    incalzire->OnClick(QStringLiteral("Ajutorul pentru incalzire"));
    incalzire->OnClick(QStringLiteral("Ajutorul pentru incalzire"));
    const auto *d1 = incalzire->ListaFise.GetItem(0)->FRM->DosarN->DOSARE.get();
    const auto *d2 = incalzire->ListaFise.GetItem(1)->FRM->DosarN->DOSARE.get();
    EXPECT_EQ(d2->NR_DOSAR, d1->NR_DOSAR + 1);
    // Means at least the suggested number. The second file must go one higher, although neither
    // has been saved and the database still suggests the same value.
    EXPECT_GT(d1->NR_DOSAR, Cache->ListaCuDosare->SugestieNumarDosar() - 1);
}

TEST_F(FisaPersonala, UnknownMenuEntriesAndRefusedKindsCreateNothing)
{
    auto f = deschide(-1);
    TFrameDateFolder *d = folder(*f, 0);
    // An unknown menu text and a refused kind both end in an exception before anything is created,
    // so the model and the tabs stay empty.
    EXPECT_THROW(d->OnClick(QStringLiteral("Altceva")), TipuriFise::ETipNecunoscut);
    EXPECT_THROW(d->CreeazaPozitieNoua(-1, 8), TipuriFise::ETipNecunoscut);
    EXPECT_EQ(f->PersoanaLoco->ListaDosare->Count(), 0);
    EXPECT_EQ(d->RzPageControl1->count(), 0);
}

// Goes through the refusals in turn on one window: no children, an income at the threshold and
// accepted, one just above it, and then no formula in force.
TEST_F(FisaPersonala, TheAllowanceNeedsChildrenAndAnIncomeWithinTheThreshold)
{
    auto f = deschide(-1);
    TFrameDateFolder *d = folder(*f, 1);
    const QString asf = QStringLiteral("Alocatia de sustinere familiara");
    d->OnClick(asf);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{QStringLiteral("Nu sunt copii inregistrati, in consecinta nu se poate emite alocatie de "
                                         "sustinere familiara!")});
    EXPECT_EQ(f->PersoanaLoco->ListaDosare->Count(), 0);

    // The child is put straight into the window's model, so the next request passes the first
    // check and reaches the income one.
    adaugaCopil(*f->PersoanaLoco, QStringLiteral("Dan"));
    mesaje.Inregistrator.Goleste();
    // Exactly 530 lei is still accepted, so the limit itself belongs to the allowed side.
    f->PersoanaLoco->VenitLunarPerMembruDeFamilie = Currency::FromLei(530);
    d->OnClick(asf);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    EXPECT_EQ(f->PersoanaLoco->ListaDosare->Count(), 1);
    EXPECT_EQ(f->PersoanaLoco->ListaDosare->GetItem(0)->DOSARE->TIP_DOSAR, 4);

    // The raw value counts ten-thousandths of a leu: 5300100 is 530,01 lei, the smallest step in
    // bani above the accepted 530.
    f->PersoanaLoco->VenitLunarPerMembruDeFamilie = Currency::FromRaw(5300100);
    d->OnClick(asf);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    const MesajAfisat &m = mesaje.Inregistrator.Afisate()[0];
    EXPECT_EQ(m.Tip, TipMesaj::Eroare);
    // The message offers a single button, so it informs and asks nothing; the count below shows
    // that no second file was created.
    EXPECT_EQ(m.Butoane, QList<ButonMesaj>{ButonMesaj::Da});
    EXPECT_TRUE(m.Text.contains(QStringLiteral("(ISR)        = 598,02\r\n"))) << m.Text.toStdString();
    EXPECT_TRUE(m.Text.contains(QStringLiteral("= 239,20\r\n")));
    EXPECT_EQ(f->PersoanaLoco->ListaDosare->Count(), 1);

    // Ends each formula in 2020, so none applies today. The index then reads 0,00 and the request
    // is refused with a message instead of an exception.
    A->Exec(QStringLiteral("UPDATE FORMULE_ISR SET DATA_STOP = '2020-01-01' WHERE DATA_STOP > '2020-01-01'"));
    mesaje.Inregistrator.Goleste();
    d->OnClick(asf);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("(ISR)        = 0,00\r\n")));
    EXPECT_FALSE(GlobalTR->Active()) << "the check's own transaction is gone";
}

TEST_F(FisaPersonala, DeletingCaseFilesMarksExactlyThoseAndAnEditDoesNotBringThemBack)
{
    const int id = persoanaCuDosare(QStringLiteral("Pop"), {7, 7, 7});
    auto f = deschide(id);
    TFrameDateFolder *d = folder(*f, 3);
    ASSERT_EQ(d->RzPageControl1->count(), 3);
    d->RzPageControl1->setCurrentIndex(1);
    // This answer serves the next question; later questions get the recorder's default again.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    d->RzBitBtn1Click();
    EXPECT_EQ(d->RzPageControl1->count(), 3) << "\"Nu\" keeps it";
    // Both pointers are taken before deleting, because the third file moves to position 1 once the
    // second is gone. A deleted file stays in the model, marked slSters, so the pointers can still
    // be read.
    auto *doi = d->ListaFise.GetItem(1)->FRM->DosarN;
    auto *trei = d->ListaFise.GetItem(2)->FRM->DosarN;
    d->RzBitBtn1Click();   // the recorder answers "Da"
    EXPECT_EQ(doi->Stadiu, UAsistentaInput::slSters);
    EXPECT_EQ(d->RzPageControl1->currentIndex(), 1) << "the tab now at the freed place";
    // The current tab is still 1 and now shows what was the third file, so the same press deletes
    // that one.
    d->RzBitBtn1Click();
    EXPECT_EQ(trei->Stadiu, UAsistentaInput::slSters);
    EXPECT_EQ(d->RzPageControl1->count(), 1);
    d->RzBitBtn1Click();
    EXPECT_EQ(d->RzPageControl1->count(), 0);
    mesaje.Inregistrator.Goleste();
    // With no tab left the button has nothing to ask about and just gives the message.
    d->RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{QStringLiteral("Nu exista fise!")});

    // An edit rebuilds the folders from the model; the deleted files are still in that model and
    // must be skipped.
    f->FrmDatePersonale_Mare->Edit("A2Nr")->setText(QStringLiteral("5"));
    EXPECT_EQ(folder(*f, 3)->RzPageControl1->count(), 0);
    f->RzBitBtn1Click();
    // The three deletions reach the database with the save, not when the button is pressed.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1").arg(id)), 0);
}

TEST_F(FisaPersonala, AnEditRebuildsTheFoldersKeepingUnsavedCaseFiles)
{
    auto f = deschide(-1);
    folder(*f, 2)->OnClick(QStringLiteral("Ajutorul pentru incalzire"));
    f->RzPageControl1->setCurrentIndex(2);
    // Kept for the comparison alone. After the edit it must not be dereferenced, since the folder
    // frames have been replaced.
    TFrameDateFolder *vechi = folder(*f, 2);
    f->FrmDatePersonale_Mare->Edit("A2Nr")->setText(QStringLiteral("7"));
    EXPECT_NE(folder(*f, 2), vechi);
    // The case file has not been saved, so the new folder can get it from the window's model and
    // from nowhere else.
    EXPECT_EQ(folder(*f, 2)->RzPageControl1->count(), 1);
    // A rebuild loses the chosen tab: the clerk was on folder 2 and is back on 0.
    EXPECT_EQ(f->RzPageControl1->currentIndex(), 0) << "the first visible folder again";
}

TEST_F(FisaPersonala, PagesComeFromTheFactoryOrAsASummaryAndCanBlockTheSave)
{
    // A minimal page that refuses the save. The text from PotSalva is placed under the common
    // heading as it stands, so it brings its own line break and indent.
    class PaginaTest : public TPaginaDosar
    {
    public:
        QString PotSalva() const override { return QStringLiteral("\r\n     - pagina refuza"); }

    protected:
        void Initializeaza() override { setObjectName(QStringLiteral("PaginaTest")); }
    };
    // Registers a page for type 2 and none for type 1, so one folder holds a factory page and a
    // summary page side by side.
    FabricaPaginiDosar::Inregistreaza(2, [] { return std::make_unique<PaginaTest>(); });
    const int id = persoanaCuDosare(QStringLiteral("Pop"), {1, 2});
    auto f = deschide(id);
    TFrameDateFolder *d = folder(*f, 0);
    auto *rezumat = qobject_cast<TPaginaDosarRezumat *>(d->ListaFise.GetItem(0)->FRM);
    ASSERT_NE(rezumat, nullptr);
    EXPECT_EQ(rezumat->LabelStadiu->text(), QStringLiteral("inregistrat"));
    // No documents were added, so the three counts are zero.
    EXPECT_EQ(rezumat->LabelDocumente->text(), QStringLiteral("0 cereri, 0 anchete sociale, 0 fise de calcul"));
    EXPECT_EQ(d->ListaFise.GetItem(1)->FRM->objectName(), QStringLiteral("PaginaTest"));
    f->RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{QStringLiteral("Nu pot opera inregistrarea datelor deoarece:\r\n\r\n     - pagina refuza")});
    EXPECT_EQ(f->result(), 0);
}

TEST_F(FisaPersonala, ThePersonsWindowOpensItThroughItsHook)
{
    LeagaModulele();
    ASSERT_TRUE(static_cast<bool>(FerestrePersoane.FisaPersonala));
    // Stands in for the modal loop: it edits and presses OK on the window the hook has built, then
    // returns the result as exec would. The cast throws if the hook opened another kind of dialog.
    ArataFereastraModala = [](QDialog &d) {
        auto &f = dynamic_cast<TFisaPersonala &>(d);
        f.FrmDatePersonale_Mare->Edit("A1Nume")->setText(QStringLiteral("Prin fereastra"));
        f.RzBitBtn1Click();
        return f.result();
    };
    int id = -1;
    // The new id comes back through the third argument; the query below uses it to find the person
    // just saved.
    EXPECT_TRUE(FerestrePersoane.FisaPersonala(nullptr, -1, id));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Prin fereastra' AND ID_PERSOANA = %1")
                        .arg(id)),
              1);
    int iesire = -1;
    // The error for a missing person leaves the hook, so whoever calls it has to handle it.
    EXPECT_THROW(FerestrePersoane.FisaPersonala(nullptr, 987654, iesire), EroareAplicatie);
}

// ---- the data frame

TEST_F(FisaPersonala, OneLetterInTheNameRenamesTheTitularAndCallsBackOnce)
{
    auto f = deschide(-1);
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    int apeluri = 0;
    // Replaces the frame's callback with a counter and checks that the frame passes itself as the
    // sender.
    d.AmSchimbatCeva = [&](QObject *s) {
        EXPECT_EQ(s, &d);
        ++apeluri;
    };
    d.Edit("A1Prenume")->setText(QStringLiteral("Ana"));
    // Reset after the first name is set, so the count covers the single change of the surname.
    apeluri = 0;
    d.Edit("A1Nume")->setText(QStringLiteral("P"));
    EXPECT_EQ(apeluri, 1);
    EXPECT_EQ(f->PersoanaLoco->Persoana->NUME, QStringLiteral("P"));
    // The titular's family line holds surname and first name together and must follow each edit of
    // either.
    EXPECT_EQ(f->PersoanaLoco->InfoPersoana->ComponentaFamilie.GetItem(0)->COMPONENTA_PERSOANE->NUME_SI_PRENUME,
              QStringLiteral("P Ana"));

    // While this flag is set, changes in the boxes are taken for the frame filling itself in: they
    // neither reach the model nor call back. It must be cleared again, or the clerk's typing would
    // be lost.
    d.FacModificarileInitiale = true;
    d.Edit("A1Nume")->setText(QStringLiteral("Po"));
    d.FacModificarileInitiale = false;
    EXPECT_EQ(apeluri, 1);
    EXPECT_EQ(f->PersoanaLoco->Persoana->NUME, QStringLiteral("P")) << "muted: nothing written";
}

// Walks through the selectors one after another on a single window. For each it checks the stored
// value, which detail boxes show, and whether details that become hidden are cleared or kept.
TEST_F(FisaPersonala, SelectorsStoreTheirKindsAndLayOutTheirDetails)
{
    auto f = deschide(-1);
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    UStructuriDate::TPERSOANE &p = *f->PersoanaLoco->Persoana;
    auto &info = *f->PersoanaLoco->InfoPersoana;

    d.Combo("IModPlata")->setCurrentIndex(2);
    EXPECT_FALSE(d.Edit("INumarCont")->isHidden());
    d.Edit("INumeTitularCont")->setText(QStringLiteral("Pop Ion"));
    d.Edit("INumarCont")->setText(QStringLiteral("RO49AAAA1B31007593840000"));
    d.Edit("IBanca")->setText(QStringLiteral("BT"));
    // Leaving the account payment hides the three account fields and empties them in the model, so
    // no account is stored for another kind of payment.
    d.Combo("IModPlata")->setCurrentIndex(1);
    EXPECT_EQ(p.MOD_PLATA, 1);
    EXPECT_TRUE(p.TITULAR_CONT.isEmpty());
    EXPECT_TRUE(p.NUMAR_CONT.isEmpty());
    EXPECT_TRUE(p.BANCA.isEmpty());
    EXPECT_TRUE(d.Edit("INumarCont")->isHidden());

    d.Combo("A7GradDizabilitate")->setCurrentIndex(2);
    EXPECT_EQ(p.GRAD_DIZABILITATE, QStringLiteral("D"));
    // The two disability boxes list their answers in a different order: entry 2 gives "D" for the
    // person, while for the partner entry 1 does and entry 2 gives "N". An index must not be
    // carried over from one to the other.
    d.Combo("D8GradDizabilitate")->setCurrentIndex(1);
    EXPECT_EQ(info.PERSOANE_D->D1_GRAD_DIZABILITATE, QStringLiteral("D"));
    d.Combo("D8GradDizabilitate")->setCurrentIndex(2);
    EXPECT_EQ(info.PERSOANE_D->D1_GRAD_DIZABILITATE, QStringLiteral("N"));

    // Entry 7 takes a free text; picking another status clears it from the model.
    d.Combo("A4StareCivila")->setCurrentIndex(7);
    d.Edit("A4Detalii")->setText(QStringLiteral("concubinaj"));
    d.Combo("A4StareCivila")->setCurrentIndex(2);
    EXPECT_EQ(p.STARE_CIVILA, 2);
    EXPECT_TRUE(p.STARE_CIVILA_ALTA.isEmpty());

    d.Combo("A5SituatiaScolara")->setCurrentIndex(3);
    EXPECT_EQ(d.Grup("RzGroupBoxA5")->height(), 67);
    d.Edit("A5ActDoveditor")->setText(QStringLiteral("diploma"));
    // Unlike the details above, the school document stays in the model when its box is hidden and
    // the group shrinks from 67 to 43.
    d.Combo("A5SituatiaScolara")->setCurrentIndex(1);
    EXPECT_EQ(d.Grup("RzGroupBoxA5")->height(), 43);
    EXPECT_EQ(p.SITUATIA_SCOLARA_ACT_DOVEDITOR, QStringLiteral("diploma")) << "hidden, kept";

    d.Combo("A6Cetatenie")->setCurrentIndex(3);
    EXPECT_EQ(p.A_CETATENIE_ROMANA + p.A_CETATENIE_UE, QStringLiteral("NN")) << "Non UE";
    d.Combo("A6Cetatenie")->setCurrentIndex(0);
    EXPECT_EQ(p.A_CETATENIE_ROMANA + p.A_CETATENIE_UE, QString()) << "the prompt is no answer";
    d.Combo("A6Cetatenie")->setCurrentIndex(2);
    EXPECT_EQ(p.A_CETATENIE_UE, QStringLiteral("D"));
    EXPECT_FALSE(d.Edit("A6Tara")->isHidden());

    d.Combo("A3ResedintaAfara")->setCurrentIndex(1);
    EXPECT_EQ(p.ADRESA_AFARA, QStringLiteral("D"));

    d.Combo("BBeneficiazaDeAltaAsistenta")->setCurrentIndex(3);
    d.Edit("BAltaTara")->setText(QStringLiteral("Italia"));
    // The three boxes are ticked while assistance is chosen, so that the change below has answers
    // to take back.
    for (const char *b : {"RzCheckBox2", "RzCheckBox3", "RzCheckBox4"})
        static_cast<QCheckBox *>(d.Control(QLatin1String(b)))->setChecked(true);
    EXPECT_EQ(info.PERSOANE_B->B_ASF, QStringLiteral("D"));
    // With this entry the country is emptied and the three ticks turn into "N", which is a stored
    // answer and not a missing one.
    d.Combo("BBeneficiazaDeAltaAsistenta")->setCurrentIndex(1);
    EXPECT_EQ(info.PERSOANE_B->BENEFICIAZA_DE_ALTA_ASISTENTA, 1);
    EXPECT_TRUE(info.PERSOANE_B->BENEFICIAZA_DE_ALTA_AS_TARA.isEmpty());
    EXPECT_EQ(info.PERSOANE_B->B_AJUTOR_SOCIAL, QStringLiteral("N"));
    EXPECT_EQ(info.PERSOANE_B->B_ASF, QStringLiteral("N"));
    EXPECT_EQ(info.PERSOANE_B->B_AJUTOR_INCALZIRE, QStringLiteral("N"));
    EXPECT_EQ(d.Grup("RzGroupBoxB")->height(), 43);

    // The country is typed before the answer changes, so the empty box afterwards shows that the
    // selector cleared it.
    d.Edit("C2AltaTara")->setText(QStringLiteral("Spania"));
    d.Combo("C2LucreazaInAfaraTarii")->setCurrentIndex(1);
    EXPECT_TRUE(d.Edit("C2AltaTara")->text().isEmpty()) << "\"Da\" shows an empty country";
    EXPECT_EQ(info.PERSOANE_C->LUCREAZA_IN_AFARA_TARII, 1);
}

// The code is kept as a number in the model: 330 is taken, "12a" is refused and the last good
// value stays, and an empty box gives -1 for no code.
TEST_F(FisaPersonala, ThePartnersPostalCodeIsAWholeNumberOrNothing)
{
    auto f = deschide(-1);
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    auto &D = *f->PersoanaLoco->InfoPersoana->PERSOANE_D;
    d.Edit("D2CodPostal")->setText(QStringLiteral("330"));
    EXPECT_EQ(D.D2_COD_POSTAL, 330);
    d.Edit("D2CodPostal")->setText(QStringLiteral("12a"));
    EXPECT_EQ(D.D2_COD_POSTAL, 330) << "refused, the code stays";
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // The refused text stays on screen for the clerk to correct, so box and model differ until
    // then.
    EXPECT_EQ(d.Edit("D2CodPostal")->text(), QStringLiteral("12a"));
    d.Edit("D2CodPostal")->clear();
    EXPECT_EQ(D.D2_COD_POSTAL, -1);
}

TEST_F(FisaPersonala, TheAddressCascadeAndTheWidths)
{
    // Builds one locality with one street and two postal codes, the first for numbers 1 to 99 and
    // the second with 0 and 0 as its range.
    A->Exec(QStringLiteral("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                           "VALUES (10, 1, 'Garii', 'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, "
                           "UTILIZATOR, CALCULATOR) VALUES (100, 10, 1, 99, 550, 'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, "
                           "UTILIZATOR, CALCULATOR) VALUES (101, 10, 0, 0, 551, 'ana', 'PC')"));
    // The rows were written with plain SQL, which the cache knows nothing about; without reading
    // it again the boxes would not offer them.
    reincarca();
    auto f = deschide(-1);
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    UStructuriDate::TPERSOANE &p = *f->PersoanaLoco->Persoana;
    d.Combo("A2Localitate")->setCurrentIndex(1);
    EXPECT_EQ(p.ID_LOCALITATE, 1);
    EXPECT_EQ(d.Combo("A2Strada")->currentText(), QStringLiteral("   ---== Selectati strada ==---"));
    d.Combo("A2Strada")->setCurrentIndex(1);
    EXPECT_EQ(p.ID_STRADA, 10);
    QStringList coduri;
    for (int i = 0; i < d.Combo("A2CodPostal")->count(); ++i)
        coduri << d.Combo("A2CodPostal")->itemText(i);
    // A code with a range shows it in brackets, while the 0 - 0 range is left out and the code
    // stands alone.
    EXPECT_EQ(coduri, (QStringList{"   ---== Selectati codul postal ==---", "550(1 - 99)", "551"}));
    // Position 2 is the second code after the prompt, and the model stores its id, 101, not the
    // code 551.
    d.Combo("A2CodPostal")->setCurrentIndex(2);
    EXPECT_EQ(p.ID_COD_POSTAL, 101);
    // Going back to the prompt resets the boxes below it, but the model keeps the street already
    // stored.
    d.Combo("A2Localitate")->setCurrentIndex(0);
    EXPECT_EQ(p.ID_STRADA, 10) << "the street changes only when the clerk picks one";
    EXPECT_EQ(d.Combo("A2CodPostal")->currentText(), QStringLiteral("   ---== Selectati strada ==---"));

    // alone, the partner's box shows no kind, and the model keeps none
    EXPECT_EQ(d.Combo("D1TipBuletin")->currentIndex(), -1) << "titular alone";
    EXPECT_TRUE(f->PersoanaLoco->InfoPersoana->PERSOANE_D->D1_TIP_ACT_IDENTITATE.isEmpty());
    // the names share what the CNP leaves of the list, less a scroll bar's room; the CNP keeps its 13 digits
    d.VTCopii->resize(400, 200);
    // Starts the CNP column far too narrow, so the width found afterwards comes from
    // AjusteazaLatimi.
    d.VTCopii->header()->resizeSection(2, 30);
    d.AjusteazaLatimi();
    const QHeaderView &h = *d.VTCopii->header();
    EXPECT_GE(h.sectionSize(2), d.VTCopii->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    // An odd number of pixels cannot be halved, so the two name columns may differ by one.
    EXPECT_LE(std::abs(h.sectionSize(0) - h.sectionSize(1)), 1);
    // The three columns fill the 400 pixels less the frame on both sides and the 22 kept for the
    // scroll bar.
    EXPECT_EQ(h.sectionSize(0) + h.sectionSize(1) + h.sectionSize(2), 400 - 2 * d.VTCopii->frameWidth() - 22);
}

TEST_F(FisaPersonala, ACountyChosenAfterLoginShowsInANewPersonsAddressAtOnce)
{
    // Inserts the county or updates the one with the same id, so the test works whatever counties
    // the database already has.
    A->Exec(QStringLiteral("UPDATE OR INSERT INTO JUDETE (ID_JUDET, DENUMIRE, COD_JUDET, COD_REG_COM) VALUES (901, "
                           "'Zarand', 'ZR', '99') MATCHING (ID_JUDET)"));
    A->Exec(QStringLiteral("UPDATE CONFIGURARE SET ID_JUDET = NULL"));
    reincarca();
    // the start-up copy, read before the county was chosen
    ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
    ConfigurariAlternativ->ID_JUDET = -1;
    // Resets the global copy when the test ends, also when an ASSERT leaves the function early.
    struct Sterge
    {
        ~Sterge() { ConfigurariAlternativ.reset(); }
    } sterge;

    TConfigFrame_ConfigurareUnitate unitate;
    unitate.InitializareFrame();
    // Selecting the county writes it at once; the query that follows finds it without any OK being
    // pressed.
    unitate.UnitateJudet->setCurrentIndex(unitate.UnitateJudet->findText(QStringLiteral("Zarand")));
    ASSERT_EQ(numar(QStringLiteral("SELECT ID_JUDET FROM CONFIGURARE")), 901);

    auto f = deschide(-1);
    QComboBox *judet = f->FrmDatePersonale_Mare->Combo("A2Judet");
    // The window must take 901 and not the -1 held by the copy made at start-up. The box stays
    // disabled, as the county comes from the unit's settings.
    EXPECT_EQ(judet->currentData().toInt(), 901);
    EXPECT_EQ(judet->currentText(), QStringLiteral("Zarand (ZR)"));
    EXPECT_FALSE(judet->isEnabled());
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

// A list on a tab not yet opened has no real size when the window appears, so widths worked out
// then would cut the names. Each list is measured after its tab is first shown.
TEST_F(FisaPersonala, ListsOnTabsFirstShownLaterShowTheirNamesWhole)
{
    auto m = persoanaNoua(QStringLiteral("Popescu-Dragomirescu"));
    adaugaCopil(*m, QStringLiteral("Popescu-Dragomirescu"), QStringLiteral("5010101123456"));
    const int id = salveaza(*m);
    auto f = deschide(id);
    // A fixed size makes the widths comparable from one run to the next.
    f->resize(1280, 1000);
    f->show();
    QApplication::processEvents();
    if (!f->AfisezFrameMare)
        f->RzBitBtn4Click();   // an existing person opens on the short frame
    TFrameDate_DatePersonale &d = *f->FrmDatePersonale_Mare;
    ASSERT_TRUE(d.isVisible());
    ASSERT_EQ(d.RzPageControl1->currentIndex(), 0) << "opens on tab A";
    // Lets the switch to the full frame finish its layout before anything is measured.
    QApplication::processEvents();

    // A CNP serves as the smallest acceptable width, so that a short text cannot pass in a column
    // that is too narrow.
    const int cnp = d.fontMetrics().horizontalAdvance(QStringLiteral("5010101123456"));
    // shows its text whole: the column is wider than the text and than a CNP
    const auto arata = [&](QTreeView *v, int coloana) {
        const QString text = v->model()->index(0, coloana).data().toString();
        const int latime = v->header()->sectionSize(coloana);
        EXPECT_FALSE(text.isEmpty()) << v->objectName().toStdString();
        EXPECT_GT(latime, cnp) << v->objectName().toStdString() << " column " << coloana;
        EXPECT_GT(latime, v->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    };
    d.RzPageControl1->setCurrentIndex(5);   // E1
    QApplication::processEvents();
    ASSERT_EQ(d.VTCopii->model()->rowCount(), 1);
    arata(d.VTCopii, 0);
    arata(d.VTCopii, 1);
    arata(d.VTCopii, 2);
    // One pixel of tolerance for rounding; beyond that the list would need to scroll sideways.
    EXPECT_LE(d.VTCopii->header()->length(), d.VTCopii->viewport()->width() + 1) << "no horizontal scrolling";

    d.RzPageControl1->setCurrentIndex(10);   // the certificates
    QApplication::processEvents();
    ASSERT_GE(d.VT_PersoanePtAdeverinteFinante->model()->rowCount(), 1);
    arata(d.VT_PersoanePtAdeverinteFinante, 1);
    // The second list is on an inner tab, which is also shown here for the first time.
    d.RzPageControl4->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_GE(d.VT_PersoanePtAdeverinteForteleDeMunca->model()->rowCount(), 1);
    arata(d.VT_PersoanePtAdeverinteForteleDeMunca, 1);
}

// Compares each text field's limit with the length of its database column. An edit that allowed
// more would let the clerk type a value that the server refuses at the save.
TEST_F(FisaPersonala, EditsAreNoWiderThanTheirColumns)
{
    using namespace CampuriDatePersonale;
    // Indexed by the field's Sursa, so the order of these names has to match the order of that
    // enumeration.
    const char *const tabele[] = {"PERSOANE", "PERSOANE_B", "PERSOANE_C", "PERSOANE_D", "PERSOANE_F"};
    for (const Camp &c : Campuri()) {
        if (c.Tip != Fel::Text)
            continue;
        // In Firebird's system tables a column points to its field definition through
        // RDB$FIELD_SOURCE, and the definition holds the length in characters, the unit in which
        // an edit counts too.
        const int64_t lungime =
            numar(QStringLiteral("SELECT f.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                                 "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME = '%1' AND "
                                 "rf.RDB$FIELD_NAME = '%2'")
                      .arg(QLatin1String(tabele[int(c.Sursa)]), c.Coloana.Nume));
        EXPECT_GT(c.Latime, 0) << c.Control;
        EXPECT_LE(c.Latime, lungime) << c.Control;
    }
    auto f = deschide(-1);
    QLineEdit *cnp = f->FrmDatePersonale_Mare->Edit("A1CNP");
    // Seventeen digits are cut to 13, also when the text is set from code.
    cnp->setText(QStringLiteral("12345678901234567"));
    EXPECT_EQ(f->PersoanaLoco->Persoana->CNP.size(), 13);
}

TEST_F(FisaPersonala, Screenshot)
{
    const int id = persoanaCuDosare(QStringLiteral("Popescu"), {1, 2});
    auto f = deschide(id);
    f->RzBitBtn4Click();
    f->resize(1280, 1000);
    f->show();
    const QString dir = QStringLiteral(VELOR_BUILD_DIR) + "/screenshots";
    QDir().mkpath(dir);
    // The picture is just saved, for people to look at; the test fails if it cannot be written,
    // not if it looks different.
    EXPECT_TRUE(f->grab().save(dir + "/person-file.png"));
}

} // namespace

// Another workstation holds the person's row (its save cut off, kept by the server until it notices
// the loss), or changed it and committed: the save says which, nothing is saved, and the window keeps
// what the clerk typed.
TEST_F(FisaPersonala, ASaveMeetingARowHeldElsewhereSaysSoAndOneChangedElsewhereSaysThat)
{
    // Runs the save against both kinds of interference, one after the other, on the same stored
    // person. Neither attempt saves, so the second round starts from the first person's name
    // unchanged.
    const int id = persoanaCuDosare(QStringLiteral("Stocat"), {});
    const struct
    {
        const char *Nume;
        bool Comite;
    } cazuri[] = {{"held", false}, {"changed and committed", true}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        auto f = deschide(id);
        f->FrmDatePersonale_Mare->Edit("A1Nume")->setText(QStringLiteral("Tastat"));
        // The second workstation acts after the window was opened, so the window holds the person
        // as it was before that change.
        testdate::Statie B(tmp, QStringLiteral("bob"));
        B.DM->TR.StartTransaction();
        B.DM->Q.SetSQL(QStringLiteral("UPDATE PERSOANE SET NR = '9', UTILIZATOR = 'bob', CALCULATOR = 'PC' "
                                      "WHERE ID_PERSOANA = %1").arg(id));
        B.DM->Q.ExecSQL();
        // Without the commit the transaction stays open and keeps the row locked, which is the
        // "held" case.
        if (c.Comite)
            B.DM->TR.Commit();
        // Makes the clerk's workstation the current one again after the other one has been set up
        // and used.
        A->Activeaza();
        // Shortens the wait for the held row from 30 to 1; with the usual value the save would
        // stand still that long before reporting. It is put back at the end of each round.
        GlobalTR->SetLockTimeout(1);
        mesaje.Inregistrator.Goleste();
        f->RzBitBtn1Click();
        ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
        EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Avertisment);
        const QString text = mesaje.Inregistrator.Texte()[0];
        // The two situations have their own texts: a conflict when the row was changed and
        // committed, a held row when it is still locked.
        EXPECT_TRUE(text.contains(c.Comite ? db::MesajConflict() : db::MesajRandTinut())) << text.toStdString();
        // that nothing was saved is said once: by the heading, or by the reason without one
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("nu s-a salvat nimic|nu (a|au) fost salvat"),
                                                QRegularExpression::CaseInsensitiveOption)),
                  1)
            << text.toStdString();
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_EQ(f->FrmDatePersonale_Mare->Edit("A1Nume")->text(), QStringLiteral("Tastat"));
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Tastat'")), 0);
        EXPECT_FALSE(GlobalTR->Active());
        // Releases the row in the "held" case, so that the next round can change it; in the other
        // case the transaction has already ended.
        if (B.DM->TR.Active())
            B.DM->TR.Rollback();
        A->Activeaza();
        GlobalTR->SetLockTimeout(30);
    }
}
