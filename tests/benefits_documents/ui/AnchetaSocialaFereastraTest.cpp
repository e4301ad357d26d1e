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
    struct Caz
    {
        int tip;
        const char *locatie;
        int dupa;
    } cazuri[] = {{1, "AnchetaVMG", 1},         {2, "AnchetaUrgenta", 2}, {3, "AnchetaInmormantare", 3},
                  {4, "AnchetaASF", 4},         {5, "AnchetaASF", 5},     {6, "AnchetaIncalzire", 6},
                  {7, "AnchetaSupliment", 1},   {100, "SuplimentEnergie", 100}};
    for (const Caz &c : cazuri) {
        auto f = fereastra(anchetaNoua(), c.tip);
        EXPECT_EQ(f->LocatieSugestieInteligenta, QLatin1String(c.locatie)) << c.tip;
        EXPECT_EQ(f->tip_dosar, c.dupa) << c.tip;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestionare anchete sociale"));
    }
    for (int gresit : {0, 8, 200})
        EXPECT_EQ(mesajEroare([&] { fereastra(anchetaNoua(), gresit); }),
                  QStringLiteral("Se pare ca aici a fost ratat un caz!"))
            << gresit;
}

TEST_F(AnchetaFereastra, TheListOffersTheCachedApplicationsAndPicksTheNewest)
{
    salveazaCuCereri({{"C1", Zi(2024, 1, 5)}, {"C2", Zi(2024, 3, 5)}, {"C3", Zi(2024, 3, 5)}, {"C0", Zi(2023, 1, 1)}});
    // added after the save: not in the cache, so not offered
    adaugaCerere(*dosar, QStringLiteral("NESALVATA"), Zi(2025, 1, 1));
    TAnchetaSocialaN *a = anchetaNoua();
    auto f = fereastra(a, 1);
    ASSERT_EQ(f->RzComboBox1->count(), 5);
    EXPECT_EQ(f->RzComboBox1->itemText(0),
              QStringLiteral("   ---== Selectati cererea in baza careia se inregistreaza ancheta ==---"));
    ASSERT_NE(f->CerereSelectata(), nullptr);
    const QString aleasa = f->CerereSelectata()->NR_CERERE;
    EXPECT_TRUE(aleasa == u"C2" || aleasa == u"C3");
    // the first of the two newest in the cache's order
    for (int i = 1; i < f->RzComboBox1->count(); ++i)
        if (f->RzComboBox1->itemText(i).contains(QStringLiteral("nr. C2")) || f->RzComboBox1->itemText(i).contains(QStringLiteral("nr. C3"))) {
            EXPECT_EQ(f->RzComboBox1->currentIndex(), i);
            break;
        }
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_CERERE, f->CerereSelectata()->ID_CERERE);
    EXPECT_FALSE(a->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT.isEmpty()) << "a new inquiry draws its number";
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA, TDateTime::FromDate(QDate::currentDate()));

    f->RzComboBox1->setCurrentIndex(0);
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->ID_CERERE, -1);
}

TEST_F(AnchetaFereastra, WithoutAnApplicationOrAProposalOrADateNothingPrints)
{
    salveaza(*m);   // a case file with no application
    TAnchetaSocialaN *a = anchetaNoua();
    auto f = fereastra(a, 1);
    EXPECT_EQ(f->RzComboBox1->count(), 1);

    f->RzBitBtn2Click();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0],
              QStringLiteral("Nu s-a marcat daca s-a decis acordarea sau neacordarea ajutorului social!"));

    f->RzRadioButton1->click();
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->SE_APROBA, QStringLiteral("D"));
    f->RzRadioButton2->click();
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->SE_APROBA, QStringLiteral("N"));
    f->RzBitBtn2Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(),
              QStringLiteral("Nu ati selectat niciun din cererile atribuite acestui dosar, in baza careia se dispune "
                             "aceasta ancheta sociala!"));
    EXPECT_FALSE(QFile::exists(f->CalePdf));
    EXPECT_NE(f->result(), QDialog::Accepted);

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
    const QString primul = f->InfoI->toPlainText();
    ASSERT_FALSE(primul.isEmpty());
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->INFO_I, primul);
    EXPECT_TRUE(a->ANCHETE_SOCIALE_DOSAR->INFO_J.isEmpty()) << "a location never used offers nothing";

    f->InfoIMouseWheel(-120);
    const QString al2lea = f->InfoI->toPlainText();
    EXPECT_NE(al2lea, primul);
    f->InfoIMouseWheel(-120);
    EXPECT_EQ(f->InfoI->toPlainText(), primul) << "past the last, back to the first";
    f->InfoIMouseWheel(120);
    EXPECT_EQ(f->InfoI->toPlainText(), al2lea) << "before the first, the last";
    EXPECT_EQ(a->ANCHETE_SOCIALE_DOSAR->INFO_I, al2lea);
}

TEST_F(AnchetaFereastra, ARecordedInquiryShowsItsOwnTextsAndCancelChangesNothing)
{
    salveazaCuCereri({{"C1", Zi(2024, 3, 5)}});
    sugestii(QStringLiteral("AnchetaVMGI"), {QStringLiteral("sugestie")});
    TAnchetaSocialaN *a = anchetaInregistrata(-1);
    const auto inainte = *a->ANCHETE_SOCIALE_DOSAR;
    auto f = fereastra(a, 1);
    EXPECT_EQ(f->InfoI->toPlainText(), QStringLiteral("sanatate scrisa"));
    EXPECT_EQ(f->InfoL->toPlainText(), QStringLiteral("concluzii scrise"));
    EXPECT_TRUE(f->RzRadioButton2->isChecked());
    EXPECT_EQ(f->RzEdit1->text(), QStringLiteral("A7"));
    EXPECT_EQ(f->Data(), Zi(2024, 2, 10));
    EXPECT_EQ(f->RzComboBox1->currentIndex(), 1) << "the only application is taken";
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
