// The person-data frame's household, certificate and employment lists over a real database:
// what each button does to the case model, and the person file's save of what they added.
#include "tests/personfile/FixturaListe.h"

#include "core/util/LoginGlobals.h"
#include "personfile/dialogs/ui/TAdaugaAdeverinta.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaData.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "personfile/frame/ListeFamilie.h"
#include "personfile/frame/ui/ListeDatePersonale.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TFisaPersonala.h"
#include "platform/ui/ListaVirtuala.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTabWidget>
#include <QTreeView>

namespace {

using namespace testliste;

// Fixture for the tests that stay in memory: a titular called Pop Ion, the person-data frame bound
// to him, and L as a shortcut to the frame's list handlers. A test answers a dialog in advance
// through raspunde, calls a handler on L, then looks both at the model in m and at the frame's
// views.
class ListeDatePersonale : public FixturaListe
{
protected:
    // The model has to exist and carry the titular's name before InitializareFrame, which receives
    // a raw pointer to it. The change callback is attached last, so apeluri does not count calls
    // made through it while the frame loads.
    void SetUp() override
    {
        FixturaListe::SetUp();
        m = std::make_unique<TPersoana_InFisaPersonala>();   // the frame adds its titular line
        m->Persoana->NUME = QStringLiteral("Pop");
        m->Persoana->PRENUME = QStringLiteral("Ion");
        frame = std::make_unique<TFrameDate_DatePersonale>();
        frame->InitializareFrame(m.get());
        frame->AmSchimbatCeva = [this](QObject *) { ++apeluri; };
        L = frame->Liste;
    }
    // The frame was given m as a raw pointer, so it goes before the model, and both go before the
    // base fixture takes down what they were built on. L dangles once the frame is reset.
    void TearDown() override
    {
        frame.reset();
        m.reset();
        FixturaListe::TearDown();
    }

    // Finds the first household line with the given role, or null when there is none. Lines marked
    // slSters are still found, which the tests need in order to check that a line was marked and
    // not removed.
    TLinieComponentaFamilie *linie(const char *rol) const
    {
        auto &f = m->InfoPersoana->ComponentaFamilie;
        for (int i = 0; i < f.Count(); ++i)
            if (f.GetItem(i)->COMPONENTA_PERSOANE->TIP_PERSOANA == QLatin1String(rol))
                return f.GetItem(i);
        return nullptr;
    }

    // Reads what the view shows, not what the model object holds, so it also proves that the list
    // was refilled. An invalid index reads as an empty string.
    QString celula(QTreeView *v, int rand, int col) const
    {
        return v->model()->index(rand, col).data().toString();
    }

    // A child added through its dialog.
    void adaugaCopil(const QString &nume, int varsta, bool laScoala)
    {
        // The answer is registered before the click at the end of this helper, because the click
        // is what opens the dialog. The lambda captures by reference, which holds as the dialog is
        // answered while this call is still running.
        raspunde<TAdaugaCopil>([&](TAdaugaCopil &d) {
            d.EDNume->setText(nume);
            d.EDPrenume->setText("Mic");
            d.EDCNP->setText(CNPValid("510031512345"));
            d.EDVarsta->setText(QString::number(varsta));
            d.CBGradRudenie->setCurrentIndex(1);
            d.RzComboBox2->setCurrentIndex(1);
            (laScoala ? d.RBFrecventeazaDa : d.RBFrecventeazaNu)->click();
            d.RBVenituriNu->click();
            d.CBAltaAsistenta->setCurrentIndex(1);
            // The identity paper is filled in only from 14 up: the children of 15 to 18 in these
            // tests get one, those of 5 do not.
            if (varsta >= 14) {
                d.CBTipAct->setCurrentIndex(2);
                d.EDSeria->setText("HD");
                d.EDNr->setText("123");
            }
            d.RzBitBtn1Click();
        });
        L->RzBitBtn1Click();
    }

    // Adds a dependant named "<nume> Ana" through the dialog. The argument situatie is an index in
    // the occupation combo, not a stored code: the tests use 2 for someone who ends with MUNCESTE
    // "N" and 8 for someone who ends with "D".
    void adaugaIntretinut(const QString &nume, int situatie)
    {
        raspunde<TAdaugaPersoanaInIntretinere>([&](TAdaugaPersoanaInIntretinere &d) {
            d.SeteazaText("D1Nume", nume);
            d.SeteazaText("D1Prenume", "Ana");
            d.SeteazaText("D1CNP", CNPValid("280010112345"));
            d.Combo("D2Judet")->setCurrentIndex(1);
            d.Combo("D6SituatiaProfesionala")->setCurrentIndex(situatie);
            d.RzBitBtn1Click();
        });
        L->RzBitBtn12Click();
    }

    // Declared before the frame, so that even without TearDown the frame would be destroyed first.
    std::unique_ptr<TPersoana_InFisaPersonala> m;
    std::unique_ptr<TFrameDate_DatePersonale> frame;
    // Borrowed from the frame, which supplies it in SetUp; never deleted here.
    TListeDatePersonale *L = nullptr;
    // Counts the frame's change notifications; tests compare it before and after a step, not with
    // an exact number.
    int apeluri = 0;
};

// Walks one person through the household shapes: partner and dependants, partner only, alone, and
// back. The shape is kept as a text code, "4" for partner with dependants and "1" for alone, and
// lines that fall outside the shape are marked slSters while keeping their place.
TEST_F(ListeDatePersonale, TheHouseholdShapeDrivesThePartnerAndTheDependants)
{
    frame->RzRadioButton7->click();
    EXPECT_EQ(m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR, QStringLiteral("4"));
    EXPECT_FALSE(frame->GrupFamilie->isHidden());
    frame->Edit("D1Nume")->setText("Pop");
    frame->Edit("D1Prenume")->setText("Maria");
    adaugaIntretinut("Ion", 2);
    ASSERT_NE(linie("ALTUL"), nullptr);

    // Two objects stand for the same dependant: the household line and the entry in
    // ListaPersoaneInIntretinere. This shape marks only the first as deleted, so the entry remains
    // slNou.
    frame->RzRadioButton5->click();   // partner only: the dependants stay in their list
    EXPECT_EQ(linie("ALTUL")->Stadiu, slSters);
    EXPECT_EQ(m->InfoPersoana->ListaPersoaneInIntretinere.GetItem(0)->Stadiu, slNou);
    EXPECT_NE(linie("PARTENER")->Stadiu, slSters);

    // Living alone goes further than the previous shape: the dependant's own entry is marked too,
    // the view empties and the partner's surname box is cleared. GetItem(0) is still valid because
    // marking does not shift the list.
    frame->RzRadioButton4->click();   // alone
    EXPECT_EQ(m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR, QStringLiteral("1"));
    EXPECT_TRUE(frame->GrupFamilie->isHidden());
    EXPECT_EQ(linie("PARTENER")->Stadiu, slSters);
    EXPECT_EQ(m->InfoPersoana->ListaPersoaneInIntretinere.GetItem(0)->Stadiu, slSters);
    EXPECT_EQ(frame->VT_AltePersoane->model()->rowCount(), 0);
    EXPECT_TRUE(frame->Edit("D1Nume")->text().isEmpty());

    frame->Edit("D1Nume")->setText("Pop");   // typed while the group is hidden: the shape decides
    // Only the surname was typed again, yet the revived line must read "Pop Maria", so the given
    // name entered before the switch has to survive it.
    frame->RzRadioButton7->click();
    EXPECT_NE(linie("PARTENER")->Stadiu, slSters) << "the partner line comes back";
    EXPECT_EQ(linie("PARTENER")->COMPONENTA_PERSOANE->NUME_SI_PRENUME, QStringLiteral("Pop Maria"));
    EXPECT_GT(apeluri, 0);

    const int inainte = apeluri;
    // The handler is called directly here, with the loading flag raised around it. Neither the
    // shape code nor the notification count may move, otherwise filling the frame from a stored
    // person would look like an edit.
    frame->FacModificarileInitiale = true;
    L->RzRadioButton6Click();
    frame->FacModificarileInitiale = false;
    EXPECT_EQ(m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR, QStringLiteral("4")) << "muted while loading";
    EXPECT_EQ(apeluri, inainte);
}

TEST_F(ListeDatePersonale, DependantsWorkByTheirOccupationAndShowXXAsKinship)
{
    frame->RzRadioButton6->click();
    adaugaIntretinut("Salariat", 2);
    adaugaIntretinut("Student", 8);
    auto &f = m->InfoPersoana->ComponentaFamilie;
    ASSERT_EQ(f.Count(), 3);
    EXPECT_EQ(f.GetItem(1)->COMPONENTA_PERSOANE->MUNCESTE, QStringLiteral("N"));
    EXPECT_EQ(f.GetItem(2)->COMPONENTA_PERSOANE->MUNCESTE, QStringLiteral("D"));
    EXPECT_EQ(f.GetItem(2)->COMPONENTA_PERSOANE->DREPT_DE_MUNCA, QStringLiteral("D"));
    ASSERT_EQ(frame->VT_AltePersoane->model()->rowCount(), 2);
    EXPECT_EQ(celula(frame->VT_AltePersoane, 0, 0), QStringLiteral("Salariat Ana"));
    EXPECT_EQ(celula(frame->VT_AltePersoane, 1, 2), QStringLiteral("XX"));
    // The titular plus two dependants; the count falls to 2 after the delete below, so it leaves
    // out lines marked as deleted.
    EXPECT_EQ(m->nr_total_persoane_in_familie, 3);

    // modify the second, then delete the first
    frame->Lista("VT_AltePersoane")->Selecteaza(1);
    // Only the surname is changed, and the title check shows that the dialog was opened for
    // modifying, not adding.
    raspunde<TAdaugaPersoanaInIntretinere>([](TAdaugaPersoanaInIntretinere &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modifica informatii pentru persoana in intretinere"));
        d.SeteazaText("D1Nume", "Studenta");
        d.RzBitBtn1Click();
    });
    L->RzBitBtn13Click();
    EXPECT_EQ(m->InfoPersoana->ListaPersoaneInIntretinere.GetItem(1)->PERSOANE_IN_INTRETINERE->NUME,
              QStringLiteral("Studenta"));
    frame->Lista("VT_AltePersoane")->Selecteaza(0);
    // One refusal is queued and serves the first delete. The second delete has no queued reply and
    // is expected to go through.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    L->RzBitBtn14Click();
    EXPECT_EQ(m->InfoPersoana->ListaPersoaneInIntretinere.GetItem(0)->Stadiu, slNou) << "No keeps it";
    // Selects the row again so that the second attempt does not depend on what the refused one
    // left selected.
    frame->Lista("VT_AltePersoane")->Selecteaza(0);
    L->RzBitBtn14Click();
    EXPECT_EQ(m->InfoPersoana->ListaPersoaneInIntretinere.GetItem(0)->Stadiu, slSters);
    EXPECT_EQ(f.GetItem(1)->Stadiu, slSters) << "its household line leaves too";
    EXPECT_EQ(frame->VT_AltePersoane->model()->rowCount(), 1);
    EXPECT_EQ(m->nr_total_persoane_in_familie, 2);
}

// Each age tests one side of a rule. At 15 a child has no right to work, at 16 he has it but does
// not count as working. On the certificate lists the child of 16 out of school appears, the one of
// 17 in school does not, and the one of 18 appears although he is in school.
TEST_F(ListeDatePersonale, ChildrenWorkFromSixteenAndAppearOnTheCertificateListsByAgeAndSchool)
{
    adaugaCopil("Cincisprezece", 15, false);
    adaugaCopil("Saisprezece", 16, false);
    adaugaCopil("Scolar", 17, true);
    adaugaCopil("Major", 18, true);
    auto &f = m->InfoPersoana->ComponentaFamilie;
    // The titular and four children, so child n of the calls above sits at line n, counted from 1.
    ASSERT_EQ(f.Count(), 5);
    EXPECT_EQ(f.GetItem(1)->COMPONENTA_PERSOANE->DREPT_DE_MUNCA, QStringLiteral("N"));
    EXPECT_EQ(f.GetItem(2)->COMPONENTA_PERSOANE->DREPT_DE_MUNCA, QStringLiteral("D"));
    EXPECT_EQ(f.GetItem(2)->COMPONENTA_PERSOANE->MUNCESTE, QStringLiteral("N"));
    EXPECT_EQ(frame->VTCopii->model()->rowCount(), 4);
    for (QTreeView *v : {frame->VT_PersoanePtAdeverinteFinante, frame->VT_PersoanePtAdeverinteForteleDeMunca}) {
        QStringList nume;
        // Column 1 holds the name and column 0 the role. Comparing the whole list catches a wrong
        // order or an extra person as well as a missing one.
        for (int r = 0; r < v->model()->rowCount(); ++r)
            nume << celula(v, r, 1);
        EXPECT_EQ(nume, (QStringList{"Pop Ion", "Saisprezece Mic", "Major Mic"}));
    }
    EXPECT_EQ(celula(frame->VT_PersoanePtAdeverinteFinante, 0, 0), QStringLiteral("TITULAR"));
    EXPECT_EQ(frame->VT_ListaMersoaleCareMuncesc->model()->rowCount(), 1) << "children are not listed";
}

// The pointer c is kept through every step, so the test also requires that the dialog's values are
// copied into the existing child and that a delete marks the object without freeing it.
TEST_F(ListeDatePersonale, ModifyingAChildCopiesTheDialogAndDeleteAsksFirst)
{
    adaugaCopil("Vechi", 5, false);
    TCopil *c = m->InfoPersoana->ListaCopiii.GetItem(0);
    // The recorder gathers every message, so it is emptied before a step whose exact messages are
    // compared.
    mesaje.Inregistrator.Goleste();
    L->RzBitBtn2Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati selectat copilul caruia doriti sa-i modificati informatiile"});

    frame->Lista("VTCopii")->Selecteaza(0);
    raspunde<TAdaugaCopil>([](TAdaugaCopil &d) {
        d.RBRepetaDa->click();
        // This is the dialog's own cancel button. REPETENT was switched in the box just before, so
        // the 0 checked afterwards shows that the dialog does not write straight into the child.
        d.RzBitBtn2->click();
    });
    L->RzBitBtn2Click();
    EXPECT_EQ(c->COPIII_SOLICITANTULUI->REPETENT, 0) << "Renunt changes nothing";
    EXPECT_EQ(c->Stadiu, slNou);

    frame->Lista("VTCopii")->Selecteaza(0);
    raspunde<TAdaugaCopil>([](TAdaugaCopil &d) {
        d.EDNume->setText("Nou");
        d.RBRepetaDa->click();
        d.RzBitBtn1Click();
    });
    L->RzBitBtn2Click();
    // A child that was never saved also turns from slNou to slModificat while ID_COPIL stays -1.
    // The state alone therefore does not tell whether a database row exists; the id has to be
    // consulted.
    EXPECT_EQ(c->Stadiu, slModificat);
    EXPECT_EQ(c->COPIII_SOLICITANTULUI->NUME, QStringLiteral("Nou"));
    EXPECT_EQ(c->COPIII_SOLICITANTULUI->REPETENT, 1);
    EXPECT_EQ(c->COPIII_SOLICITANTULUI->ID_COPIL, -1);
    EXPECT_EQ(celula(frame->VTCopii, 0, 0), QStringLiteral("Nou"));

    frame->Lista("VTCopii")->Selecteaza(0);
    mesaje.Inregistrator.Goleste();
    // The question names the child with his new surname, and with no refusal queued the delete
    // goes on to mark both the child and his household line.
    L->RzBitBtn3Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Sunteti pe cale sa stergeti copilul Nou Mic."});
    EXPECT_EQ(c->Stadiu, slSters);
    EXPECT_EQ(m->InfoPersoana->ComponentaFamilie.GetItem(1)->Stadiu, slSters);
    EXPECT_EQ(frame->VTCopii->model()->rowCount(), 0);
}

// Moving a child to the dependants must leave a shape that has room for dependants: "1" becomes
// "3" and "2" becomes "4", while "3" and "4" already have it and stay.
TEST_F(ListeDatePersonale, MovingAChildMakesADependantAndWidensTheShape)
{
    for (const auto &[inainte, dupa] : {std::pair{"1", "3"}, {"2", "4"}, {"3", "3"}, {"4", "4"}}) {
        adaugaCopil("Mutat", 18, false);
        // Children moved in earlier rounds are still in the list as slSters, so the new one is
        // found at the end and not at index 0.
        TCopil *c = m->InfoPersoana->ListaCopiii.GetItem(m->InfoPersoana->ListaCopiii.Count() - 1);
        c->COPIII_SOLICITANTULUI->TIP_SCOALA = 5;
        // Set directly in the model after the child is added, so that the move starts from exactly
        // the code under test.
        m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QLatin1String(inainte);
        // The last argument is the county given to the new dependant, and it comes back as
        // ID_JUDET 7. The returned pointer is only read here, not owned.
        auto *p = ListeFamilie::MutaCopilLaPersoaneInIntretinere(*m, *c, 7);
        EXPECT_EQ(m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR, QLatin1String(dupa));
        EXPECT_EQ(c->Stadiu, slSters);
        EXPECT_EQ(p->PERSOANE_IN_INTRETINERE->NUME, QStringLiteral("Mutat"));
        EXPECT_EQ(p->PERSOANE_IN_INTRETINERE->TIP_BULETIN, QStringLiteral("CI"));
        EXPECT_EQ(p->PERSOANE_IN_INTRETINERE->SITUATIA_SCOLARA, 0) << "a pre-schooler has no schooling";
        EXPECT_EQ(p->PERSOANE_IN_INTRETINERE->ID_JUDET, 7);
    }
    // The town hall's county comes from the database. The count that follows proves that the
    // update hit exactly one row before the lookup is judged.
    A->Exec("UPDATE CONFIGURARE SET ID_JUDET = 12");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE ID_JUDET = 12"), 1);
    EXPECT_EQ(ListeFamilie::JudetulPrimariei(), 12);
    // The lookup must not leave the shared transaction open behind it.
    EXPECT_FALSE(GlobalTR->Active());
}

// Checks the context menus by their texts and then runs the two switches on the working-persons
// list. An entry that acts on a row is offered only while a row is selected.
TEST_F(ListeDatePersonale, MenusOfferWhatNeedsARowOnlyWithOne)
{
    // Builds a new menu at each call, since the entries depend on the selection at that moment.
    // Texts are copied out because the actions die with the menu.
    auto intrari = [&](QTreeView *v) {
        QMenu meniu;
        L->ConstruiesteMeniu(v, meniu);
        QStringList r;
        for (QAction *a : meniu.actions())
            r << a->text();
        return r;
    };
    EXPECT_EQ(intrari(frame->VTCopii), QStringList{"Adauga copil"});
    EXPECT_EQ(intrari(frame->VT_ListaMersoaleCareMuncesc), QStringList{});
    adaugaCopil("Unu", 5, false);
    frame->Lista("VTCopii")->Selecteaza(0);
    EXPECT_EQ(intrari(frame->VTCopii), (QStringList{"Adauga copil", "Modifica date copil", "Sterge copil"}));

    L->PopuleazaListaPersoaneCareMuncesc();
    frame->Lista("VT_ListaMersoaleCareMuncesc")->Selecteaza(0);
    TLinieComponentaFamilie *t = linie("TITULAR");
    // The menu offers the opposite of the current value: with DREPT_DE_MUNCA "N" it proposes fit
    // for work, with MUNCESTE "D" it proposes not working.
    t->COMPONENTA_PERSOANE->DREPT_DE_MUNCA = "N";
    t->COMPONENTA_PERSOANE->MUNCESTE = "D";
    EXPECT_EQ(intrari(frame->VT_ListaMersoaleCareMuncesc),
              (QStringList{"Schimbare in - este apt de munca", "Schimbare in - NU munceste"}));
    L->SchimbaDreptDeMuncaClick();
    EXPECT_EQ(t->COMPONENTA_PERSOANE->DREPT_DE_MUNCA, QStringLiteral("D"));
    EXPECT_EQ(celula(frame->VT_ListaMersoaleCareMuncesc, 0, 2), QStringLiteral("DA"));
    mesaje.Inregistrator.Goleste();
    L->SchimbaMuncesteClick();   // the refill cleared the selection
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati selectat nicio persoana careia dorit sa-i aduceti modificari!"});
    frame->Lista("VT_ListaMersoaleCareMuncesc")->Selecteaza(0);
    L->SchimbaMuncesteClick();
    EXPECT_EQ(t->COMPONENTA_PERSOANE->MUNCESTE, QStringLiteral("N"));
}

// A certificate belongs to a household line by id, and -1 means it is attached to none. Lines that
// are not yet saved have no id either, so a new certificate must be tied to its person in some
// other way than by comparing ids.
TEST_F(ListeDatePersonale, RecordsShowUnderTheirMemberAndUnattachedOnesUnderEveryMember)
{
    frame->RzRadioButton6->click();
    adaugaIntretinut("Ion", 2);
    auto &a = *m->Adeverinte;
    // Two records are put straight into the model: -1 is unattached and must show under both
    // persons, while 55 matches no line of this household and must show under neither.
    for (int id : {-1, 55}) {
        auto l = std::make_unique<TLinieAdeverinteFinante>();
        l->ADEVERINTE_FINANTE->ID_COMPONENTA_PERSOANE = id;
        l->ADEVERINTE_FINANTE->SERIE = QString::number(id);
        a.AdeverinteFinante.Add(std::move(l));
    }
    L->PopuleazaAdeverinteFinante();
    EXPECT_EQ(frame->VTAdeverinteFinante->model()->rowCount(), 0) << "no person selected";
    for (int persoana : {0, 1}) {
        frame->Lista("VT_PersoanePtAdeverinteFinante")->Selecteaza(persoana);
        ASSERT_EQ(frame->VTAdeverinteFinante->model()->rowCount(), 1);
        EXPECT_EQ(celula(frame->VTAdeverinteFinante, 0, 1), QStringLiteral("-1"));
    }

    // one added to the titular stays his, though his line has no id yet
    frame->Lista("VT_PersoanePtAdeverinteFinante")->Selecteaza(0);
    raspunde<TAdaugaAdeverintaFinante>([](TAdaugaAdeverintaFinante &d) {
        d.EDSerieDocument->setText("TT");
        d.EDNumarDocument->setText("1");
        d.EDDataEliberarii->setDate(QDate(2024, 3, 5));
        d.EDEmisaDe->setText("ANAF");
        d.RzBitBtn1Click();
    });
    L->AdevFinanteAddClick();
    // The titular now sees his new certificate, in row 0, and the unattached one. The dependant
    // selected next still sees only the unattached one.
    EXPECT_EQ(frame->VTAdeverinteFinante->model()->rowCount(), 2);
    EXPECT_EQ(celula(frame->VTAdeverinteFinante, 0, 0), QStringLiteral("05 mar 2024"));
    frame->Lista("VT_PersoanePtAdeverinteFinante")->Selecteaza(1);
    EXPECT_EQ(frame->VTAdeverinteFinante->model()->rowCount(), 1);

    mesaje.Inregistrator.Goleste();
    // Row -1 clears the selection, so the handler has to refuse with a message and open no dialog.
    frame->Lista("VT_PersoanePtAdeverinteForteleDeMunca")->Selecteaza(-1);
    L->RzBitBtn7Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati selectat persoana careia doriti sa-i adugati o noua angajare."});
}

// Gathers the legend labels in each tab in the order findChildren returns them. The comparison
// with the full list fails on a missing, doubled or reordered label, and the parent check ties
// each label to the container of the person list.
TEST_F(ListeDatePersonale, BothCertificateTabsShowTheLegendBesideTheirPersonList)
{
    const QStringList legenda{QStringLiteral("Adeverinta este in termen"),
                              QStringLiteral("Adv. expira in urmatoarele 7 zile"),
                              QStringLiteral("Persoana are adeverinta expirata")};
    const std::pair<QWidget *, QTreeView *> taburi[] = {
        {frame->RzPageControl4->widget(0), frame->VT_PersoanePtAdeverinteFinante},
        {frame->RzPageControl4->widget(1), frame->VT_PersoanePtAdeverinteForteleDeMunca}};
    for (const auto &[tab, persoane] : taburi) {
        QStringList gasite;
        for (QLabel *l : tab->findChildren<QLabel *>())
            if (legenda.contains(l->text())) {
                gasite << l->text();
                EXPECT_EQ(l->parentWidget(), persoane->parentWidget()) << "beside the person list";
            }
        EXPECT_EQ(gasite, legenda) << tab->objectName().toStdString();
    }
}

// ---- the person file's save

class SalvareListe : public FixturaListe
{
protected:
    // isql drops the station for a while. If a test ends in that state, it is attached again so
    // that the base fixture finds what it set up.
    void TearDown() override
    {
        if (!A)
            reataseaza();
        FixturaListe::TearDown();
    }
    // The cache is created after the station, mirroring the order in which isql releases them.
    void reataseaza()
    {
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        CreeazaCache();
    }
    // The rows as the database's own tool reads them, with every attachment of ours closed.
    QStringList isql(const QString &sql)
    {
        // Released from the top down: the cache, the station, then the test's own connection. What
        // the tool reads afterwards can only be committed data.
        ElibereazaCache();
        A.reset();
        tmp.Db().Close();
        // The file is deleted when this object goes out of scope, so it must outlive the process
        // that reads it.
        QTemporaryFile script;
        EXPECT_TRUE(script.open());
        script.write((QStringLiteral("SET HEADING OFF;\n") + sql + QStringLiteral(";\n")).toUtf8());
        // Without the flush the text could still sit in this process's buffer when the tool opens
        // the file.
        script.flush();
        QProcess p;
        p.start(QStringLiteral("isql-fb"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-q"),
                                            QStringLiteral("-i"), script.fileName(), tmp.Path()});
        // Waits at most 60 seconds. EXPECT is used because ASSERT cannot return from a function
        // with a result, and because the reattachment below has to run even after a failure.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The connection is opened first, then the station and the cache are built again.
        tmp.Db().Open();
        reataseaza();
        QStringList r;
        // Blank lines are dropped and runs of spaces collapsed, so a padded row compares as "COPIL
        // 12 1 0".
        for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (!l.trimmed().isEmpty())
                r << l.simplified();
        return r;
    }
};

// Saves a new person with a child, a dependant, a certificate and an employment, reads the rows
// from outside, then reopens the person, changes one name and saves again. The same rows must come
// back, so the second save may neither insert copies nor lose links.
TEST_F(SalvareListe, ANewPersonsHouseholdAndRecordsSaveWithTheirNewIdsAndOnce)
{
    int id = -1;
    {
        // The inner block destroys the form before isql closes the attachments it works on.
        TFisaPersonala f;
        f.InitializareForm(-1);
        TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
        TListeDatePersonale &L = *d.Liste;
        d.Edit("A1Nume")->setText("Salvat");
        d.RzRadioButton6->click();
        raspunde<TAdaugaCopil>([](TAdaugaCopil &c) {
            c.EDNume->setText("Copil");
            c.EDPrenume->setText("Unu");
            c.EDCNP->setText(CNPValid("510031512345"));
            c.EDVarsta->setText("7");
            c.CBGradRudenie->setCurrentIndex(1);
            c.RzComboBox2->setCurrentIndex(2);
            c.EDScoala->setText("Scoala 1");
            c.EDClasa->setText("I");
            c.RBVenituriNu->click();
            c.CBAltaAsistenta->setCurrentIndex(1);
            c.RzBitBtn1Click();
        });
        L.RzBitBtn1Click();
        raspunde<TAdaugaPersoanaInIntretinere>([](TAdaugaPersoanaInIntretinere &p) {
            p.SeteazaText("D1Nume", "Bunica");
            p.SeteazaText("D1CNP", CNPValid("250010112345"));
            p.Combo("D2Judet")->setCurrentIndex(1);
            p.RzBitBtn1Click();
        });
        L.RzBitBtn12Click();
        d.Lista("VT_PersoanePtAdeverinteFinante")->Selecteaza(0);   // the titular
        raspunde<TAdaugaAdeverintaFinante>([](TAdaugaAdeverintaFinante &a) {
            a.EDSerieDocument->setText("AF");
            a.EDNumarDocument->setText("9");
            a.EDDataEliberarii->setDate(QDate(2024, 2, 1));
            a.EDEmisaDe->setText("ANAF");
            a.RzBitBtn1Click();
        });
        L.AdevFinanteAddClick();
        d.Lista("VT_PersoanePtAdeverinteForteleDeMunca")->Selecteaza(0);
        raspunde<TAdaugaAngajare>([](TAdaugaAngajare &a) { a.RzBitBtn1Click(); });
        L.RzBitBtn7Click();
        // No step so far may have raised a message; otherwise a failed save below would be harder
        // to trace.
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
        id = f.id_persoana_out;
    }
    // One row for each household line: role, person, then two counts that are 1 only if the linked
    // child or dependant exists and belongs to the same person. A line saved with a stale id would
    // show 0.
    const QString membri = QStringLiteral(
        "SELECT C.TIP_PERSOANA, C.ID_PERSOANA, "
        "COALESCE((SELECT COUNT(*) FROM COPIII_SOLICITANTULUI K WHERE K.ID_COPIL = C.ID_COPIL AND K.ID_PERSOANA = "
        "C.ID_PERSOANA), 0), "
        "COALESCE((SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE P WHERE P.ID_PERSOANA_IN_INTRETINERE = "
        "C.ID_PERSOANA_IN_INTRETINERE AND P.ID_PERSOANA = C.ID_PERSOANA), 0) "
        "FROM COMPONENTA_PERSOANE C WHERE C.ID_PERSOANA = %1 ORDER BY C.ID_COMPONENTA_PERSOANE")
                               .arg(id);
    // The inner joins drop any record whose household line does not exist, so a certificate saved
    // without the titular's new id would be missing from the result. One arg call fills both
    // places of %1.
    const QString inregistrari =
        QStringLiteral("SELECT 'F', A.ID_PERSOANA, C.TIP_PERSOANA FROM ADEVERINTE_FINANTE A JOIN COMPONENTA_PERSOANE C "
                       "ON C.ID_COMPONENTA_PERSOANE = A.ID_COMPONENTA_PERSOANE WHERE A.ID_PERSOANA = %1 "
                       "UNION ALL SELECT 'A', A.ID_PERSOANA, C.TIP_PERSOANA FROM ANGAJARI A JOIN COMPONENTA_PERSOANE C "
                       "ON C.ID_COMPONENTA_PERSOANE = A.ID_COMPONENTA_PERSOANE WHERE A.ID_PERSOANA = %1")
            .arg(id);
    const QString p = QString::number(id);
    // For a person with id 12 the rows read "TITULAR 12 0 0", "COPIL 12 1 0" and "ALTUL 12 0 1".
    const QStringList asteptatMembri{"TITULAR " + p + " 0 0", "COPIL " + p + " 1 0", "ALTUL " + p + " 0 1"};
    const QStringList asteptatInregistrari{"F " + p + " TITULAR", "A " + p + " TITULAR"};
    EXPECT_EQ(isql(membri), asteptatMembri);
    EXPECT_EQ(isql(inregistrari), asteptatInregistrari);

    {
        // A second form loads the saved person by id, so this part modifies a child that already
        // has a row.
        TFisaPersonala f;
        f.InitializareForm(id);
        TListeDatePersonale &L = *f.FrmDatePersonale_Mare->Liste;
        f.FrmDatePersonale_Mare->Lista("VTCopii")->Selecteaza(0);
        raspunde<TAdaugaCopil>([](TAdaugaCopil &c) {
            c.EDPrenume->setText("Doi");
            c.RzBitBtn1Click();
        });
        L.RzBitBtn2Click();
        f.RzBitBtn1Click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    }
    EXPECT_EQ(isql(membri), asteptatMembri);
    EXPECT_EQ(isql(inregistrari), asteptatInregistrari);
    // A single "Doi" shows that the child's row was updated in place.
    EXPECT_EQ(isql(QStringLiteral("SELECT PRENUME FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1").arg(id)),
              QStringList{"Doi"});
}

} // namespace
