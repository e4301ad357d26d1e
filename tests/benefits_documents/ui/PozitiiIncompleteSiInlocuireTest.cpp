// The incomplete-positions viewer and the replacement of a bound application.
#include "FixturaAncheta.h"

#include "benefits/documents/RelegareCereri.h"
#include "benefits/documents/ui/TAnchetaSociala_InlocuiesteCererea.h"
#include "benefits/documents/ui/TVizualizarePozitiiIncomplete.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

namespace testdocumente {
namespace {

// Exercises two dialogs and the rules behind them on live objects: the viewer is filled from a
// list and its columns measured, and the replacement dialog works on a case file the fixture has
// saved. The replacement tests share c1, c2 and c3, picked up after the save so that they carry
// database IDs. Deleting goes through StergeCererea, which opens the dialog when something is
// bound to the application. Where a call waits in a window, the answer must be queued on a timer
// before that call.
TEST(PozitiiIncompleteVizualizare, TheListShowsOnePositionPerRowAndOnlyTheLastColumnWidens)
{
    TListaPozitiiIncomplete lista;
    TVizualizarePozitiiIncomplete f;
    f.PopuleazaVT(lista);
    EXPECT_EQ(f.VT->model()->rowCount(), 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lista informatiilor incomplete"));

    lista.QuickAdd(QStringLiteral("Eroare"), QStringLiteral("Sectiunea A"), QStringLiteral("Lipseste CNP-ul"), {}, {});
    lista.QuickAdd(QStringLiteral("Atentionare"), QStringLiteral("Sectiunea F"), QStringLiteral("Fara locuinta"), {}, {});
    f.PopuleazaVT(lista);
    ASSERT_EQ(f.VT->model()->rowCount(), 2);
    EXPECT_EQ(f.VT->model()->index(1, 0).data().toString(), QStringLiteral("Atentionare"));
    EXPECT_EQ(f.VT->model()->index(0, 2).data().toString(), QStringLiteral("Lipseste CNP-ul"));
    EXPECT_EQ(f.VTGetText(0, 3), QString());

    QHeaderView *h = f.VT->header();
    f.resize(635, 299);
    f.FormResize();
    // The first FormResize sets the reference widths. Growing the window from 635 to 935 must then
    // hand the whole 300 pixels to column 2.
    const int a = h->sectionSize(0), b = h->sectionSize(1), c = h->sectionSize(2);
    f.resize(935, 299);
    f.FormResize();
    EXPECT_EQ(h->sectionSize(0), a);
    EXPECT_EQ(h->sectionSize(1), b);
    EXPECT_EQ(h->sectionSize(2), c + 300);
    // what the first two leave, less a scroll bar's room and the frame
    EXPECT_EQ(h->sectionSize(2), f.VT->width() - 2 * f.VT->frameWidth() - a - b - 22);

    // A zero timer fires once an event loop runs, so the click is queued first and lands while
    // InitializareForm is showing the window.
    QTimer::singleShot(0, &f, [&f] { f.RzBitBtn1Click(); });
    f.InitializareForm(lista);
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

class InlocuiesteCererea : public FixturaAncheta
{
protected:
    void SetUp() override
    {
        FixturaAncheta::SetUp();
        salveazaCuCereri({{"C1", Zi(2024, 1, 5)}, {"C2", Zi(2024, 3, 5)}, {"C3", Zi(2024, 4, 5)}});
        c1 = dosar->ListaCereri->GetItem(0);
        c2 = dosar->ListaCereri->GetItem(1);
        c3 = dosar->ListaCereri->GetItem(2);
    }
    // Borrowed pointers: dosar's list owns the applications. Deleting marks StareLinie and leaves
    // the object in place, so they can still be read afterwards.
    TCerereN *c1, *c2, *c3;
};

// Of four applications one is offered: c1 is the one being replaced, c3 is marked deleted and NOUA
// has no saved row. With the prompt at index 0 that makes a count of 2.
TEST_F(InlocuiesteCererea, TheListOffersOnlySavedApplicationsThatStay)
{
    c3->StareLinie = slSters;
    adaugaCerere(*dosar, QStringLiteral("NOUA"), Zi(2024, 5, 5));   // not saved yet
    TAnchetaSociala_InlocuiesteCererea f;
    f.InitializareForm(c1, *dosar->ListaCereri);
    ASSERT_EQ(f.RzComboBox1->count(), 2);
    EXPECT_EQ(f.RzComboBox1->itemText(0), QStringLiteral("   ---== Selectati noua cerere ==---"));
    EXPECT_EQ(f.RzComboBox1->itemText(1),
              QStringLiteral("C2, din data ") + GrupConversiiData::DateToTextRo(Zi(2024, 3, 5)));
    EXPECT_EQ(f.RzComboBox1->currentIndex(), 0);

    // OK on the prompt reports the missing choice and must not accept the dialog; the same click
    // on a real entry does.
    f.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0),
              QStringLiteral("Nu ati specificat cererea cu care se va inlocui vechea cerere."));
    EXPECT_NE(f.result(), QDialog::Accepted);
    f.RzComboBox1->setCurrentIndex(1);
    f.RzBitBtn1Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.CerereAleasa(), c2);
}

// A sheet binds through the application's ID and stops binding once it is marked slSters, although
// it is still in the list.
TEST_F(InlocuiesteCererea, BindingsByInquiryOrSheetAreFound)
{
    EXPECT_FALSE(relegarecereri::CerereLegata(*dosar, *c1));
    TFisaCalculN *fisa = adaugaFisa(*dosar, Zi(2024, 2, 1), c1->CERERI_DOSAR->ID_CERERE);
    EXPECT_TRUE(relegarecereri::CerereLegata(*dosar, *c1)) << "a sheet alone binds it";
    fisa->StareLinie = slSters;
    EXPECT_FALSE(relegarecereri::CerereLegata(*dosar, *c1));

    // nothing points at it: marked deleted without asking
    EXPECT_TRUE(StergeCererea(*dosar, *c3, nullptr));
    EXPECT_EQ(c3->StareLinie, slSters);
}

TEST_F(InlocuiesteCererea, CancelKeepsEverythingAndOkMovesTheInquiryBeforeTheDeletion)
{
    const int persoana = m->Persoana->ID_PERSOANA;
    const int vechi = c1->CERERI_DOSAR->ID_CERERE, nou = c2->CERERI_DOSAR->ID_CERERE;
    // the person file opens again, records an inquiry on C1, saves
    int id_ancheta = -1;
    {
        // A second copy of the person is loaded, changed, saved and dropped, so the inquiry
        // reaches the later steps through the database alone and the fixture's own m never learns
        // of it.
        auto m2 = std::make_unique<TPersoana_InFisaPersonala>();
        m2->InitializeazaPozitieExistenta(persoana);
        TDosarN *d = m2->ListaDosare->GetItem(0);
        auto a = std::make_unique<TAnchetaSocialaN>();
        auto &r = *a->ANCHETE_SOCIALE_DOSAR;
        r.ID_CERERE = vechi;
        r.DATA_ANCHETA = Zi(2024, 2, 1);
        r.SE_APROBA = QStringLiteral("D");
        r.INFO_I = QStringLiteral("scris pe teren");
        TAnchetaSocialaN *linie = d->ListaAncheteSociale->Add(std::move(a));
        salveaza(*m2);
        // Read after the save, which gives the new row its ID, and through the pointer Add
        // returned, because a was moved from.
        id_ancheta = linie->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA;
    }
    ASSERT_NE(id_ancheta, -1);

    auto m3 = std::make_unique<TPersoana_InFisaPersonala>();
    m3->InitializeazaPozitieExistenta(persoana);
    TDosarN *d = m3->ListaDosare->GetItem(0);
    TCerereN *cv = nullptr;
    // The reloaded model has its own objects, so c1 cannot be used here; the application is found
    // again by ID.
    for (int i = 0; i < d->ListaCereri->Count(); ++i)
        if (d->ListaCereri->GetItem(i)->CERERI_DOSAR->ID_CERERE == vechi)
            cv = d->ListaCereri->GetItem(i);
    ASSERT_NE(cv, nullptr);
    ASSERT_EQ(d->ListaAncheteSociale->Count(), 1);
    TAnchetaSocialaN *a = d->ListaAncheteSociale->GetItem(0);

    // Queues the answer to a dialog that is not open yet, so it must be called before
    // StergeCererea. A negative index presses Cancel; any other value picks the entry for C2 and
    // presses OK. The search starts at 1 to skip the prompt, and the comma in the prefix keeps a
    // number such as C20 from matching.
    const auto raspunde = [](int index) {
        QTimer::singleShot(0, [index] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<TAnchetaSociala_InlocuiesteCererea *>(w); f && f->isVisible()) {
                    if (index < 0) {
                        f->RzBitBtn2Click();
                        return;
                    }
                    for (int i = 1; i < f->RzComboBox1->count(); ++i)
                        if (f->RzComboBox1->itemText(i).startsWith(QStringLiteral("C2,")))
                            f->RzComboBox1->setCurrentIndex(i);
                    f->RzBitBtn1Click();
                }
        });
    };
    const TStareLinie stare = cv->StareLinie;
    raspunde(-1);
    EXPECT_FALSE(StergeCererea(*d, *cv, nullptr));
    EXPECT_EQ(cv->StareLinie, stare);
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_CERERE, vechi);
    EXPECT_FALSE(a->db_update_prioritar);

    // The flag asks for the inquiry's update to be written early in the save. It must leave the
    // old application before that row is deleted, or it would still point at it.
    raspunde(1);
    EXPECT_TRUE(StergeCererea(*d, *cv, nullptr));
    EXPECT_EQ(cv->StareLinie, slSters);
    EXPECT_TRUE(a->db_update_prioritar);
    salveaza(*m3);
    // The same inquiry ID now carries the new application and the field text, so the row was moved
    // and not deleted and written anew.
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_CERERE FROM ANCHETE_SOCIALE_DOSAR WHERE ID_ANCHETA_SOCIALA = %1").arg(id_ancheta)),
              nou);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR WHERE ID_CERERE = %1").arg(vechi)), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ANCHETE_SOCIALE_DOSAR WHERE ID_ANCHETA_SOCIALA = %1 AND "
                                   "INFO_I = 'scris pe teren'").arg(id_ancheta)),
              1);
}

// Calls the replacement directly, past the dialog's filter: it must refuse by itself, and before
// touching c1's state.
TEST_F(InlocuiesteCererea, AnApplicationNotSavedYetCannotTakeThePlace)
{
    TCerereN *noua = adaugaCerere(*dosar, QStringLiteral("NOUA"), Zi(2024, 5, 5));
    const TStareLinie stare = c1->StareLinie;
    EXPECT_FALSE(mesajEroare([&] { relegarecereri::InlocuiesteCererea(*dosar, *c1, *noua); }).isEmpty());
    EXPECT_EQ(c1->StareLinie, stare);
}

} // namespace
} // namespace testdocumente
