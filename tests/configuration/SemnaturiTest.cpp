/*
 * Drives the page that assigns signing clerks to reports, and the page that lists delegates,
 * through their buttons and dialogs. The fixture seeds two clerks and two reports that name them;
 * the tests build the page on the stack, select a row by its position and press a button. What to
 * do inside a dialog is handed to LaDialog before the click that opens it, so a handler placed
 * after the click would come too late. The outcome is then read from the recorded messages, the
 * page's rows, the shared cache and the tables.
 */
#include "BazaConfigurare.h"

#include "configuration/ui/USemnaturi.h"
#include "platform/ui/ListaVirtuala.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

class Semnaturi : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        A->Exec("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                "VALUES (901, 'Pop Ana', 'Primar', 'ana', 'PC')");
        A->Exec("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                "VALUES (902, 'Ionescu Dan', 'Secretar', 'ana', 'PC')");
        // MATCHING makes the seed work whether or not the report id is already there.
        // TIP_SEMNATURI decides how many lists the dialog opens up: 1 enables Functie1 alone, 2
        // enables Functie1 and Functie2.
        A->Exec("UPDATE OR INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                "ID_FUNCTIONAR_1, UTILIZATOR, CALCULATOR) VALUES (9001, 'Raport unu', 1, 901, 'ana', 'PC') "
                "MATCHING (ID_RAPORT)");
        A->Exec("UPDATE OR INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                "ID_FUNCTIONAR_1, ID_FUNCTIONAR_2, UTILIZATOR, CALCULATOR) VALUES (9002, 'Raport doi', 2, 901, 902, "
                "'ana', 'PC') MATCHING (ID_RAPORT)");
    }

    // Turns a report id into its position in ListaRapoarte, which the tests also use as the row
    // number on screen; -1 means the report is not listed.
    static int raport(TConfigFrame_CasetaSemnaturiPeRapoarte &p, int id)
    {
        for (int i = 0; i < p.ListaRapoarte.Count(); ++i)
            if (p.ListaRapoarte[i].id_raport == id)
                return i;
        return -1;
    }
};

TEST_F(Semnaturi, AOneSignatureReportOffersOnlyTheFirstListAndTheEmptyEntryStoresNull)
{
    TConfigFrame_CasetaSemnaturiPeRapoarte p;
    p.InitializareFrame();
    // Pressed before the test has selected a row: a message comes instead of the dialog, which is
    // why no handler is set yet.
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().value(0).endsWith("butonul \"CONFIGURARE\""));
    const int i = raport(p, 9002);
    ASSERT_GE(i, 0);
    EXPECT_EQ(p.VTGetText(i, 1), "Pop Ana");
    EXPECT_EQ(p.VTGetText(i, 2), "Ionescu Dan");

    p.Lista().Selecteaza(raport(p, 9001));
    LaDialog<TForm_ConfigurareSemnaturiPeRapoarte>([](TForm_ConfigurareSemnaturiPeRapoarte &d) {
        EXPECT_EQ(d.DenumireRaport->text(), "Raport unu");
        EXPECT_TRUE(d.Functie1->isEnabled());
        EXPECT_FALSE(d.Functie2->isEnabled());
        EXPECT_FALSE(d.Functie3->isEnabled());
        EXPECT_EQ(d.Functie2->count(), 0);
        EXPECT_EQ(d.Functie1->itemText(0), "---== Selectati ==---");
        EXPECT_EQ(d.Functie1->currentText(), "Primar (Pop Ana)");
        d.Functie1->setCurrentIndex(0);
        // Qt emits activated only for a choice made by the user, so after setCurrentIndex the
        // signal is sent by hand.
        emit d.Functie1->activated(0);
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM SEMNATURI_PE_RAPOARTE WHERE ID_RAPORT = 9001 AND ID_FUNCTIONAR_1 IS NULL"), 1);
    EXPECT_EQ(p.VTGetText(raport(p, 9001), 1), "");
}

TEST_F(Semnaturi, ACancelledChangeLeavesTheCachedBoxAsItWas)
{
    TConfigFrame_CasetaSemnaturiPeRapoarte p;
    p.InitializareFrame();
    p.Lista().Selecteaza(raport(p, 9002));
    LaDialog<TForm_ConfigurareSemnaturiPeRapoarte>([](TForm_ConfigurareSemnaturiPeRapoarte &d) {
        EXPECT_TRUE(d.Functie2->isEnabled());
        EXPECT_FALSE(d.Functie3->isEnabled());
        // Index 1 is Pop Ana, as the kept change further down shows, so the cancelled choice
        // differs from the stored Ionescu Dan and a leak into the cache would be seen.
        d.Functie2->setCurrentIndex(1);
        emit d.Functie2->activated(1);
        Clic(d.RzBitBtn2);
    });
    Clic(p.RzBitBtn1);
    QString f1, n1, f2, n2, f3, n3;
    // The cache is asked by report name, not by id, and fills three pairs of function and name.
    Cache->SemnaturiPeRapoarte->GetSemnaturiPeRapoarte("Raport doi", f1, n1, f2, n2, f3, n3);
    EXPECT_EQ(n2, "Ionescu Dan");
    EXPECT_EQ(numar("SELECT ID_FUNCTIONAR_2 FROM SEMNATURI_PE_RAPOARTE WHERE ID_RAPORT = 9002"), 902);

    // and a kept change reaches the printouts
    p.Lista().Selecteaza(raport(p, 9002));
    LaDialog<TForm_ConfigurareSemnaturiPeRapoarte>([](TForm_ConfigurareSemnaturiPeRapoarte &d) {
        d.Functie2->setCurrentIndex(1);
        emit d.Functie2->activated(1);
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    Cache->SemnaturiPeRapoarte->GetSemnaturiPeRapoarte("Raport doi", f1, n1, f2, n2, f3, n3);
    EXPECT_EQ(n2, "Pop Ana");
}

TEST_F(Semnaturi, ADelegateIsCheckedInOrderAndItsCnpMustBeValid)
{
    TTConfigFrame_ListaDelegatiPrimarie p;
    const int inainte = p.Randuri.Count();
    LaDialog<TAdaugaDelegat>([](TAdaugaDelegat &d) {
        EXPECT_EQ(d.windowTitle(), "Adauga delegat");
        // Confirm is pressed after each single addition, so one dialog run meets the four refusals
        // in turn and is accepted at the fifth press.
        Clic(d.RzBitBtn1);
        d.RzEdit1->setText("Pop");
        Clic(d.RzBitBtn1);
        d.RzEdit2->setText("Ion");
        Clic(d.RzBitBtn1);
        // Differs from the valid number below in the control digit alone: the weighted sum of the
        // first twelve digits is 136, which leaves 4 when divided by 11, so a final 5 is refused.
        d.RzEdit3->setText("1800101221145");
        Clic(d.RzBitBtn1);
        d.RzEdit3->setText("1800101221144");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    // Comparing the whole list also proves that the fifth press said nothing. The texts must match
    // the page letter for letter.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Nu ati specificat numele delgatului!", "Nu ati specificat prenumele delegatului!",
                           "Nu ati specificat CNP-ul delegatului!", "CNP introdus nu este unul valid"}));
    ASSERT_EQ(p.Randuri.Count(), inainte + 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_DELEGATI WHERE NUME = 'Pop' AND CNP = '1800101221144'"), 1);

    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    // The table may hold delegates from before the test, so the new row is found by its name and
    // not by a fixed position.
    int i = 0;
    while (p.VTGetText(i, 0) != "Pop")
        ++i;
    p.Lista().Selecteaza(i);
    Clic(p.RzBitBtn3);
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0),
              "Sunteti pe cale sa stergeti delegatul: Pop Ion, CNP: 1800101221144\r\nSigur doriti acest lucrul?");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_DELEGATI WHERE NUME = 'Pop'"), 0);
}
