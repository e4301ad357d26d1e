// The social-inquiry window: kinds, the application list, the suggestions and the OK rule.
#include "FixturaAncheta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace testdocumente {
namespace {

using AnchetaFereastra = FixturaAncheta;

TEST_F(AnchetaFereastra, TheKindChoosesTheSuggestionsAndSevenPrintsAsOne)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    // The member dupa is the kind the window holds after opening. Kind 7 becomes 1 but keeps a
    // suggestion location of its own, while 4 and 5 share a location and keep their separate
    // codes.
    struct Caz
    {
        int tip;
        const char *locatie;
        int dupa;
    } cazuri[] = {{1, "AnchetaVMG", 1},         {2, "AnchetaUrgenta", 2}, {3, "AnchetaInmormantare", 3},
                  {4, "AnchetaASF", 4},         {5, "AnchetaASF", 5},     {6, "AnchetaIncalzire", 6},
                  {7, "AnchetaSupliment", 1},   {100, "SuplimentEnergie", 100}};
    for (const Caz &c : cazuri) {
        // Each case gets a fresh inquiry, so nothing written by one window reaches the next.
        auto f = fereastra(anchetaNoua(), c.tip);
        EXPECT_EQ(f->LocatieSugestieInteligenta, QLatin1String(c.locatie)) << c.tip;
        EXPECT_EQ(f->tip_dosar, c.dupa) << c.tip;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestionare anchete sociale"));
    }
    // Values on both sides of the known kinds: 0 lies below them, 8 comes just after 7 and 200
    // lies beyond 100. The error is raised while the window opens.
    for (int gresit : {0, 8, 200})
        EXPECT_EQ(mesajEroare([&] { fereastra(anchetaNoua(), gresit); }),
                  QStringLiteral("Se pare ca aici a fost ratat un caz!"))
            << gresit;
}

TEST_F(AnchetaFereastra, TheListOffersTheCachedApplicationsAndPicksTheNewest)
{
    // C2 and C3 share the newest date, and the oldest application is given last, so taking simply
    // the first or the last one given would not pass.
    salveazaCuCereri({{"C1", Zi(2024, 1, 5)}, {"C2", Zi(2024, 3, 5)}, {"C3", Zi(2024, 3, 5)}, {"C0", Zi(2023, 1, 1)}});
    TAnchetaSocialaN *a = anchetaNoua();
    auto f = fereastra(a, 1);
    // Four applications and the prompt on row 0.
    ASSERT_EQ(f->RzComboBox1->count(), 5);
    EXPECT_EQ(f->RzComboBox1->itemText(0),
              QStringLiteral("   ---== Selectati cererea in baza careia se inregistreaza ancheta ==---"));
    ASSERT_NE(f->CerereSelectata(), nullptr);
    const QString aleasa = f->CerereSelectata()->NR_CERERE;
    // The order of equal dates in the cache is not fixed here, so either number is accepted. The
    // loop below then finds which of them is listed first and requires that row to be the selected
    // one.
    EXPECT_TRUE(aleasa == u"C2" || aleasa == u"C3");
    // the first of the two newest in the cache's order
    for (int i = 1; i < f->RzComboBox1->count(); ++i)
        if (f->RzComboBox1->itemText(i).contains(QStringLiteral("nr. C2")) || f->RzComboBox1->itemText(i).contains(QStringLiteral("nr. C3"))) {
            EXPECT_EQ(f->RzComboBox1->currentIndex(), i);
            break;
        }
    // For a new inquiry the preselected application goes into the row as the window opens, without
    // waiting for OK.
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_CERERE, f->CerereSelectata()->ID_CERERE);
    EXPECT_FALSE(a->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT.isEmpty()) << "a new inquiry draws its number";
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA, TDateTime::FromDate(QDate::currentDate()));

    // Row 0 is only the prompt, so going back to it must clear the link, stored as -1.
    f->RzComboBox1->setCurrentIndex(0);
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_CERERE, -1);
}

TEST_F(AnchetaFereastra, AnApplicationAddedInTheOpenFileIsOfferedAndTheSaveBindsIt)
{
    salveazaCuCereri({{"C1", Zi(2024, 1, 5)}});
    // added in the open person file, not saved yet
    adaugaCerere(*dosar, QStringLiteral("N1"), Zi(2026, 12, 13));
    TAnchetaSocialaN *a = anchetaNoua();
    auto f = fereastra(a, 1);
    ASSERT_EQ(f->RzComboBox1->count(), 3);
    EXPECT_EQ(f->RzComboBox1->itemText(1), QStringLiteral("Cererea nr. C1 din data 05.01.2024"));
    EXPECT_EQ(f->RzComboBox1->itemText(2), QStringLiteral("Cererea nr. N1 din data 13.12.2026"))
        << "the date in figures, never an English month";
    EXPECT_EQ(f->RzComboBox1->currentIndex(), 2) << "the newest";
    ASSERT_NE(f->CerereSelectata(), nullptr);
    EXPECT_EQ(f->CerereSelectata()->NR_CERERE, QStringLiteral("N1"));
    // An application not yet saved has no key to store, so the row keeps -1 and CerereNesalvata
    // points to the application until the save can supply one.
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_CERERE, -1);
    EXPECT_NE(a->CerereNesalvata, nullptr);

    // the inquiry goes into the case file and the person file is saved: it follows the new application
    auto linie = std::move(linii.back());
    // The element has been moved from and holds nothing, so it is dropped from the fixture's list.
    // The case file's list becomes the owner on the next line.
    linii.pop_back();
    dosar->ListaAncheteSociale->Add(std::move(linie));
    salveaza(*m);
    // The join finds a row only if the stored inquiry carries the key that N1 received during this
    // same save.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ANCHETE_SOCIALE_DOSAR a JOIN CERERI_DOSAR c ON "
                                   "c.ID_CERERE = a.ID_CERERE WHERE c.NR_CERERE = 'N1'")),
              1);

    // choosing a saved one drops the link to the unsaved
    TAnchetaSocialaN *b = anchetaNoua();
    // N2 is the newest application, so the window opens on it. Moving to row 1 then has a link to
    // an unsaved application to drop.
    adaugaCerere(*dosar, QStringLiteral("N2"), Zi(2026, 12, 14));
    auto g = fereastra(b, 1);
    g->RzComboBox1->setCurrentIndex(1);
    EXPECT_NE(b->ANCHETE_SOCIALE_DOSAR->ID_CERERE, -1);
    EXPECT_EQ(b->CerereNesalvata, nullptr);
}

TEST_F(AnchetaFereastra, ACaseFileNotSavedYetOffersItsOwnApplications)
{
    TDosarN *nou = dosarNou(*m, 6);
    adaugaCerere(*nou, QStringLiteral("I1"), Zi(2026, 11, 2));
    // Built by hand, because the inquiry must point to a case file that has no key yet. The copied
    // ID_DOSAR is therefore -1, and the window has to find the file by its kind.
    auto a = std::make_unique<TAnchetaSocialaN>();
    a->ANCHETE_SOCIALE_DOSAR->ID_PERSOANA = m->Persoana->ID_PERSOANA;
    a->ANCHETE_SOCIALE_DOSAR->ID_DOSAR = nou->DOSARE->ID_DOSAR;
    ASSERT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_DOSAR, -1);
    auto f = fereastra(a.get(), 6);
    ASSERT_EQ(f->RzComboBox1->count(), 2);
    EXPECT_EQ(f->CerereSelectata()->NR_CERERE, QStringLiteral("I1"));
    // two unsaved case files of the kind: the window cannot tell which, and offers none
    adaugaCerere(*dosarNou(*m, 6), QStringLiteral("I2"), Zi(2026, 11, 3));
    // With two candidates for the same -1 only the prompt remains, so the inquiry cannot be tied
    // to the wrong file.
    auto g = fereastra(a.get(), 6);
    EXPECT_EQ(g->RzComboBox1->count(), 1);
}

TEST_F(AnchetaFereastra, WithoutAnApplicationOrAProposalOrADateNothingPrints)
{
    salveaza(*m);   // a case file with no application
    TAnchetaSocialaN *a = anchetaNoua();
    auto f = fereastra(a, 1);
    EXPECT_EQ(f->RzComboBox1->count(), 1);

    // The application is missing too, but one click gives one message, and the decision is asked
    // for first.
    f->RzBitBtn2Click();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0],
              QStringLiteral("Nu s-a marcat daca s-a decis acordarea sau neacordarea ajutorului social!"));

    // The decision is written to the row on the click itself: D for the first button and N for the
    // second.
    f->RzRadioButton1->click();
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->SE_APROBA, QStringLiteral("D"));
    f->RzRadioButton2->click();
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->SE_APROBA, QStringLiteral("N"));
    f->RzBitBtn2Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(),
              QStringLiteral("Nu ati selectat niciun din cererile atribuite acestui dosar, in baza careia se dispune "
                             "aceasta ancheta sociala!"));
    // A refused OK leaves no file behind and does not accept the window.
    EXPECT_FALSE(QFile::exists(f->CalePdf));
    EXPECT_NE(f->result(), QDialog::Accepted);

    // No application has been chosen yet, but the message below is about the date, so the date is
    // checked before the application. The editor takes the epoch as its empty value, while the row
    // stores -1.
    f->RzDateTimeEdit1->setDate(TDateTime::Epoch());
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA, TDateTime::FromDays(-1)) << "an emptied date is stored as -1";
    f->RzBitBtn2Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), QStringLiteral("Nu ati specificat data anchetei sociale!"));
    EXPECT_FALSE(QFile::exists(f->CalePdf));
}

TEST_F(AnchetaFereastra, SuggestionsFillANewInquiryAndTheWheelWrapsBothWays)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    sugestii(QStringLiteral("AnchetaVMGI"), {QStringLiteral("unu"), QStringLiteral("doi")});
    TAnchetaSocialaN *a = anchetaNoua();
    auto f = fereastra(a, 1);
    // Which of the two suggestions comes first is not assumed; the steps below only compare with
    // the one shown at the start.
    const QString primul = f->InfoI->toPlainText();
    ASSERT_FALSE(primul.isEmpty());
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->INFO_I, primul);
    EXPECT_TRUE(a->ANCHETE_SOCIALE_DOSAR->INFO_J.isEmpty()) << "a location never used offers nothing";

    // One wheel notch is 120 units, and a negative value moves forward. With two suggestions, two
    // notches forward return to the start, and one notch back from there lands on the second.
    f->InfoIMouseWheel(-120);
    const QString al2lea = f->InfoI->toPlainText();
    EXPECT_NE(al2lea, primul);
    f->InfoIMouseWheel(-120);
    EXPECT_EQ(f->InfoI->toPlainText(), primul) << "past the last, back to the first";
    f->InfoIMouseWheel(120);
    EXPECT_EQ(f->InfoI->toPlainText(), al2lea) << "before the first, the last";
    // Turning the wheel changes the row as well as the box.
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->INFO_I, al2lea);
}

TEST_F(AnchetaFereastra, ARecordedInquiryShowsItsOwnTextsAndCancelChangesNothing)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    sugestii(QStringLiteral("AnchetaVMGI"), {QStringLiteral("sugestie")});
    TAnchetaSocialaN *a = anchetaInregistrata(-1);
    // A copy of the row and not a reference, otherwise the comparisons after Cancel would set the
    // row against itself.
    const auto inainte = *a->ANCHETE_SOCIALE_DOSAR;
    auto f = fereastra(a, 1);
    EXPECT_EQ(f->InfoI->toPlainText(), QStringLiteral("sanatate scrisa"));
    EXPECT_EQ(f->InfoL->toPlainText(), QStringLiteral("concluzii scrise"));
    EXPECT_TRUE(f->RzRadioButton2->isChecked());
    EXPECT_EQ(f->RzEdit1->text(), QStringLiteral("A7"));
    EXPECT_EQ(f->Data(), Zi(2024, 2, 10));
    EXPECT_EQ(f->RzComboBox1->currentIndex(), 1) << "the only application is taken";
    // Opening the window has already selected an application in the list. A new inquiry would have
    // stored that choice at once; a recorded one must come out of Cancel with its old values.
    f->RzBitBtn3Click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    const auto &dupa = *a->ANCHETE_SOCIALE_DOSAR;
    EXPECT_EQ(dupa.INFO_I, inainte.INFO_I);
    EXPECT_EQ(dupa.SE_APROBA, inainte.SE_APROBA);
    EXPECT_EQ(dupa.ID_CERERE, -1) << "the choice shown is not written into a recorded row";
    EXPECT_EQ(dupa.DATA_ANCHETA, inainte.DATA_ANCHETA);
}

} // namespace
} // namespace testdocumente
