/*
 * Checks that a save made on an outdated view of a household is refused. The first test opens two
 * windows on one holder before either saves, so both carry the same new child and the second save
 * comes too late; the second test deletes a stored child from another workstation while a window
 * holds a change to it. In both, save is pressed twice, since a refusal must leave the window open
 * and be repeated unchanged in effect at the next press.
 */
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"

#include <QPushButton>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

// The change-request window saved with its own button while another request or workstation changes
// the same household.
class CerereModificareGospodarie : public FixturaFereastraCerere
{
protected:
    void TearDown() override
    {
        // The second window goes first, because the base TearDown ends by tearing down the data
        // that both windows were opened on.
        w2.reset();
        FixturaFereastraCerere::TearDown();
    }

    // Adds the child "Pop Dan" through the window's child dialog.
    void adaugaDan(TCerereDeModificareACereriiInitiale &f)
    {
        raspunde([](QDialog &d) {
            auto &c = dynamic_cast<TAdaugaCopil_Completare &>(d);
            c.RzEdit1->setText(QStringLiteral("Pop"));
            c.RzEdit2->setText(QStringLiteral("Dan"));
            c.RzNumericEdit1->SetText(QStringLiteral("2"));
            c.DataNasterii->setDate(QDate(2022, 1, 1));
            // The first seven digits agree with the birth date set above: 5 for a boy born in the
            // 2000s, then 220101. The weighted sum is 149, and 149 % 11 = 6, so the full number is
            // 5220101123456.
            c.RzNumericEdit2->SetText(CnpValid(QStringLiteral("522010112345")));
            c.RzComboBox4->setCurrentIndex(1);
            c.RzComboBox2->setCurrentIndex(5);
            c.RzRadioButton1->setChecked(true);
            c.RzComboBox3->setCurrentIndex(1);
            c.RzComboBox5->setCurrentIndex(1);
            c.RzBitBtn1Click();
            return c.result();
        });
        f.RzBitBtn1Click();
    }

    int64_t copii(int t)
    {
        return A->Int64(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1").arg(t));
    }

    std::unique_ptr<TCerereDeModificareACereriiInitiale> w2;
};

TEST_F(CerereModificareGospodarie, TwoRequestsAddingTheSameChildStoreItOnce)
{
    const int t = titularCuDosar();
    deschide(t);
    w2 = std::make_unique<TCerereDeModificareACereriiInitiale>();
    // Loaded before the first window saves, so this one cannot know of the child stored meanwhile.
    ASSERT_TRUE(w2->Initializare(t));
    adaugaDan(*w);
    adaugaDan(*w2);

    w->RzBitBtn5->click();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(copii(t), 1);

    // refused at every press, the window left open with the clerk's lines
    for (int apasare = 0; apasare < 2; ++apasare)
        w2->RzBitBtn5->click();
    const QString refuz = QStringLiteral("Copilul Pop Dan (CNP %1) este deja in gospodaria titularului. Nu s-a "
                                         "salvat nimic.")
                              .arg(CnpValid(QStringLiteral("522010112345")));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{refuz, refuz}));
    EXPECT_NE(w2->result(), QDialog::Accepted);
    EXPECT_EQ(w2->ListaCopii->Model().NrRanduri(), 1);
    EXPECT_EQ(copii(t), 1);
}

TEST_F(CerereModificareGospodarie, AChildRemovedElsewhereDoesNotComeBack)
{
    const int t = titularCuDosar();
    const int ana = copil(t, QStringLiteral("Pop"), QStringLiteral("Ana"));
    deschide(t);
    // GetCopil hands back a pointer to the child in the window's own list, so the new class below
    // becomes part of what the window tries to save.
    TCopilCM *c = nullptr;
    ASSERT_TRUE(w->Obiect->ListeDate->ListaCopii.GetCopil(ana, c));
    c->CLASA = QStringLiteral("a II-a");

    testdate::Statie b(tmp, QStringLiteral("bob"));
    b.Sterge(QStringLiteral("COPIII_SOLICITANTULUI"),
             QStringLiteral("DELETE FROM COPIII_SOLICITANTULUI WHERE ID_COPIL = %1").arg(ana));
    A->Activeaza();
    for (int apasare = 0; apasare < 2; ++apasare)
        w->RzBitBtn5->click();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 2);
    const QString refuz = mesaje.Inregistrator.Texte()[1];
    EXPECT_TRUE(refuz.startsWith("Copilul Pop Ana nu mai figureaza in gospodaria titularului")) << refuz.toStdString();
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(copii(t), 0);
}
