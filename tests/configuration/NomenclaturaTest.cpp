/*
 * Drives the locality, street and postal code pages and their dialogs as a clerk would, then
 * compares the database, the page's rows, the address cache and the messages shown. The fixture
 * seeds a small address tree, which the tests refer to by its fixed ids. LaDialog receives the
 * dialog's script before the click that opens it, and RaspundeCu likewise sets the answer to a
 * question in advance. Messages pile up in mesaje.Inregistrator until Goleste, so a test that
 * compares the whole list has to start from an empty one.
 */
#include "BazaConfigurare.h"

#include "configuration/ScriereInTranzactie.h"
#include "configuration/ui/UNomenclatura.h"
#include "platform/db/Error.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

class Nomenclatura : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        // Parents come before children, since streets refer to localities and codes to streets.
        // Deva (1) has streets 10 and 11, and street 10 has code 100; Simeria (2) has just street
        // 20, without codes. The deletion test depends on this shape: Deva and Garii are in use,
        // while Simeria is freed by removing one street.
        for (const char *s : {"INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (1, 'Deva', 'ana', 'PC')",
                              "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (2, 'Simeria', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (10, 1, 'Garii', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (11, 1, 'Ionescu', 'ana', 'PC')",
                              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                              "VALUES (20, 2, 'Avram Iancu', 'ana', 'PC')",
                              "INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, "
                              "UTILIZATOR, CALCULATOR) VALUES (100, 10, 1, 20, 330001, 'ana', 'PC')"})
            A->Exec(QString::fromLatin1(s));
    }

    // Finds a row by its displayed text, so the tests need not know how the page sorts. Gives the
    // first match or -1, and the index holds only until the page's rows change.
    template <class P>
    static int rand(P &p, int coloana, const QString &text)
    {
        for (int i = 0; i < p.Randuri.Count(); ++i)
            if (p.VTGetText(i, coloana) == text)
                return i;
        return -1;
    }
};

TEST_F(Nomenclatura, ALocalityNameOfTheFullLengthIsSavedAfterTheLengthWarning)
{
    TConfigFrame_Nomenclatura_localitati p;
    p.InitializareFrame();
    EXPECT_EQ(p.Randuri.Count(), 2);
    // Exactly the 128 characters that the warning names as the maximum.
    const QString lung(128, QLatin1Char('L'));
    LaDialog<TAdaugaLocalitate>([&](TAdaugaLocalitate &d) {
        EXPECT_EQ(d.windowTitle(), "Adaugare localitate noua");
        // 129 characters go in and 128 stay, since setText also obeys the box's maximum length.
        d.RzEdit1->setText(lung + "X");
        EXPECT_EQ(d.RzEdit1->text(), lung) << "no 129th character";
        Clic(d.RzBitBtn1);
    });
    // The warning does not stop the save: the same OK that goes with it must also leave the row in
    // the table and on the page.
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().contains(
        "Lungimea maxima admisa pentru denumirea localitatii este 128 caractere!"));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LOCALITATI WHERE CHAR_LENGTH(DENUMIRE) = 128"), 1);
    EXPECT_GE(rand(p, 0, lung), 0);

    // Emptied first, so that the exact comparison below sees just the message for the missing
    // name.
    mesaje.Inregistrator.Goleste();
    LaDialog<TAdaugaLocalitate>([&](TAdaugaLocalitate &d) { Clic(d.RzBitBtn1); });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu ati introdus denumirea localitatii.\r\nNu pot inregistra o localitate fara denumire!"});
}

// A locality with streets, a street with postal codes: the database refuses, the clerk reads in
// Romanian what still uses the record, with no retry offered, and nothing is deleted.
TEST_F(Nomenclatura, DeletingARecordStillInUseIsRefusedInRomanianAndChangesNothing)
{
    // Checks one refused deletion: the question first, then the error, and everything still in
    // place. It empties the recorder at the end, so the next block starts clean and a caller that
    // still needs the texts must copy them beforehand. The ASSERT inside leaves just this lambda,
    // not the test.
    const auto verifica = [&](const QString &intrebare, const QString &ceFoloseste, const char *numarare) {
        const QStringList t = mesaje.Inregistrator.Texte();
        ASSERT_EQ(t.size(), 2);
        EXPECT_EQ(t[0], intrebare);
        EXPECT_EQ(mesaje.Inregistrator.Afisate()[1].Tip, TipMesaj::Eroare);
        EXPECT_EQ(t[1], db::MesajRandFolosit(ceFoloseste));
        // Neither the engine's wording nor an invitation to try again may reach the clerk,
        // whatever the letter case.
        for (const char *englez : {"FOREIGN KEY", "violation", "Problematic", "incercati din nou"})
            EXPECT_FALSE(t[1].contains(QLatin1String(englez), Qt::CaseInsensitive)) << t[1].toStdString();
        EXPECT_EQ(numar(QLatin1String(numarare)), 1) << "nothing deleted";
        // The failed attempt must leave no row behind in this table either, nor an open
        // transaction, which the next line checks.
        EXPECT_EQ(numar("SELECT COUNT(*) FROM TMP_FOR_DELETE"), 0);
        EXPECT_FALSE(GlobalTR->Active());
        mesaje.Inregistrator.Goleste();
    };
    {
        TConfigFrame_Nomenclatura_localitati p;
        p.InitializareFrame();
        p.Lista().Selecteaza(rand(p, 0, "Deva"));
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        Clic(p.RzBitBtn3);
        verifica("Sunteti pe cale sa stergeti localitatea Deva.\r\nSunteti sigur(a) ca doriti acest lucru?",
                 "strazile localitatii", "SELECT COUNT(*) FROM LOCALITATI WHERE ID_LOCALITATE = 1");
        // The page keeps both localities; a row taken off before the database refused would give
        // 1.
        EXPECT_EQ(p.Randuri.Count(), 2);
        TListaLOCALITATI::PtrRand l;
        EXPECT_TRUE(Cache->NomenclaturaAdrese->ListaLOCALITATI.Get(1, l)) << "the cache keeps the locality";
    }
    {
        TConfigFrame_Nomenclatura_Strazi p;
        p.InitializareFrame();
        // Entry 0 stands for no locality, so the two seeded ones are at 1 and 2.
        p.ComboLocalitati->setCurrentIndex(1);   // Deva
        p.Lista().Selecteaza(rand(p, 0, "Garii"));
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        Clic(p.RzBitBtn3);
        // Copied before verifica empties the recorder. The question is passed back as it came, and
        // its street name is checked separately below.
        const QStringList t = mesaje.Inregistrator.Texte();
        verifica(t.value(0), "codurile postale ale strazii", "SELECT COUNT(*) FROM STRAZI WHERE ID_STRADA = 10");
        EXPECT_TRUE(t.value(0).contains("Garii")) << t.value(0).toStdString();
        EXPECT_GE(rand(p, 0, "Garii"), 0);
        TListaSTRAZI::PtrRand s;
        EXPECT_TRUE(Cache->NomenclaturaAdrese->ListaSTRAZI.Get(10, s)) << "the cache keeps the street";
        // Code 100 is what keeps street 10 in use, so it must survive as well.
        EXPECT_EQ(numar("SELECT COUNT(*) FROM CODURI_POSTALE WHERE ID_STRADA = 10"), 1);
    }

    // one without streets goes
    {
        // Street 20 is the one record that holds Simeria. It is deleted through the cache's own
        // list rather than by plain SQL, the same list the pages work with.
        auto &strazi = Cache->NomenclaturaAdrese->ListaSTRAZI;
        TListaSTRAZI::PtrRand s;
        strazi.Lista();
        ASSERT_TRUE(strazi.Get(20, s));
        // An own copy of the row, so the delete does not depend on an entry of the list it is
        // changing.
        const TSTRAZI copie = *s;
        ScrieInTranzactie(strazi, [&](db::Query &q) { strazi.FaDelete(copie, q); });
    }
    TConfigFrame_Nomenclatura_localitati p;
    p.InitializareFrame();
    p.Lista().Selecteaza(rand(p, 0, "Simeria"));
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    Clic(p.RzBitBtn3);
    // One message means just the question: no error followed it. The count works because verifica
    // left the recorder empty.
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LOCALITATI"), 1);
    EXPECT_EQ(rand(p, 0, "Simeria"), -1);
}

TEST_F(Nomenclatura, StreetsFollowThePickerAndARenameWritesOnlyAChange)
{
    TConfigFrame_Nomenclatura_Strazi p;
    p.InitializareFrame();
    EXPECT_EQ(p.Titlu->text(), "Configurare strazi") << "each address page names what it configures";
    // Two localities plus the entry for none chosen.
    EXPECT_EQ(p.ComboLocalitati->count(), 3);
    EXPECT_EQ(p.Randuri.Count(), 0) << "the tree starts empty";
    // With no locality chosen the page answers with a message, and no dialog is scripted for this
    // click.
    Clic(p.RzBitBtn1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().value(0).startsWith("Fiecare strada trebuie sa aiba un corespondent"));

    p.ComboLocalitati->setCurrentIndex(1);   // Deva
    EXPECT_EQ(p.Randuri.Count(), 2);

    // add to Deva
    LaDialog<TAdaugaStrada>([&](TAdaugaStrada &d) {
        EXPECT_EQ(d.windowTitle(), "Adaugati strada in localitatea Deva");
        EXPECT_EQ(d.Localitatea->text(), "Deva");
        // The locality comes from the picker and cannot be changed in the dialog, so the new
        // street lands under the locality the page shows.
        EXPECT_FALSE(d.Localitatea->isEnabled());
        d.RzEdit1->setText("Libertatii");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM STRAZI WHERE ID_LOCALITATE = 1 AND DENUMIRE = 'Libertatii'"), 1);
    EXPECT_EQ(p.Randuri.Count(), 3);

    // unchanged: nothing written, still OK
    const int64_t hash = numar("SELECT FC_HASH FROM STRAZI WHERE ID_STRADA = 10");
    p.Lista().Selecteaza(rand(p, 0, "Garii"));
    // Starts as false and is set inside the callback, so the check after the click also fails if
    // the dialog never opens.
    bool acceptat = false;
    LaDialog<TAdaugaStrada>([&](TAdaugaStrada &d) {
        EXPECT_EQ(d.RzBitBtn1->text(), "OK");
        Clic(d.RzBitBtn1);
        acceptat = d.result() == QDialog::Accepted;
    });
    Clic(p.RzBitBtn2);
    EXPECT_TRUE(acceptat);
    // Compared with the value read before the dialog, to show that an OK without changes left the
    // row as it was.
    EXPECT_EQ(numar("SELECT FC_HASH FROM STRAZI WHERE ID_STRADA = 10"), hash);

    // renamed
    LaDialog<TAdaugaStrada>([&](TAdaugaStrada &d) {
        d.RzEdit1->setText("Garii Noi");
        Clic(d.RzBitBtn1);
    });
    // Garii is not selected again: the page must keep its selection after the unchanged OK for
    // this click to reach street 10.
    Clic(p.RzBitBtn2);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM STRAZI WHERE ID_STRADA = 10 AND DENUMIRE = 'Garii Noi'"), 1);
    EXPECT_GE(rand(p, 0, "Garii Noi"), 0);

    // an empty name is refused
    mesaje.Inregistrator.Goleste();
    LaDialog<TAdaugaStrada>([&](TAdaugaStrada &d) {
        d.RzEdit1->clear();
        Clic(d.RzBitBtn1);
        EXPECT_NE(d.result(), QDialog::Accepted);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati introdus denumirea strazii pe care o configurati!"});
}

TEST_F(Nomenclatura, APostalCodeMustBeGivenAndEmptyHouseNumbersAreStoredAsMinusOne)
{
    TConfigFrame_Nomenclatura_CoduriPostale p;
    p.InitializareFrame();
    EXPECT_EQ(p.Titlu->text(), "Configurare coduri postale");
    // Without a locality the street picker holds just its entry for none chosen; Deva brings it to
    // 3 with Garii and Ionescu.
    EXPECT_EQ(p.ComboStrazi->count(), 1);
    Clic(p.RzBitBtn1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Selectati strada pentru care introduceti acest nou cod postal!"});
    p.ComboLocalitati->setCurrentIndex(1);   // Deva
    ASSERT_EQ(p.ComboStrazi->count(), 3);
    p.ComboStrazi->setCurrentIndex(1);       // Garii
    ASSERT_EQ(p.Randuri.Count(), 1);
    EXPECT_EQ(p.VTGetText(0, 0), "330001");

    // An empty box and a typed 0 both count as no code given. The recorder is emptied on each
    // pass, so each value must raise the message by itself.
    for (const char *cod : {"", "0"}) {
        SCOPED_TRACE(cod);
        mesaje.Inregistrator.Goleste();
        LaDialog<TAdaugaCodPostal>([&](TAdaugaCodPostal &d) {
            d.RzNumericEdit3->SetText(QLatin1String(cod));
            Clic(d.RzBitBtn1);
            EXPECT_NE(d.result(), QDialog::Accepted);
        });
        Clic(p.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati introdus codul postal!"});
    }

    LaDialog<TAdaugaCodPostal>([&](TAdaugaCodPostal &d) {
        EXPECT_EQ(d.windowTitle(), "Adaugati codul postal");
        EXPECT_EQ(d.Strada->text(), "Garii");
        EXPECT_EQ(d.Localitatea->text(), "Deva");
        d.RzNumericEdit3->SetText("330002");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    // The house number boxes were left untouched, and both limits are stored as -1, not as null or
    // 0.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CODURI_POSTALE WHERE ID_STRADA = 10 AND COD_POSTAL = 330002 "
                    "AND DE_LA_NR = -1 AND LA_NR = -1"),
              1);
    EXPECT_EQ(p.Randuri.Count(), 2);

    // modified after the picker moved to another locality: still under its own street
    const int r = rand(p, 0, "330001");
    p.Lista().Selecteaza(r);
    // Moves to Simeria, which leaves no street chosen, while the code selected under Garii is
    // still the one to be modified.
    p.ComboLocalitati->setCurrentIndex(2);
    EXPECT_EQ(p.StradaAleasa(), -1);
    LaDialog<TAdaugaCodPostal>([&](TAdaugaCodPostal &d) {
        EXPECT_EQ(d.windowTitle(), "Modificati info cod postal");
        // 1 is the first house number of code 100, which shows that the dialog opened on the
        // selected record.
        EXPECT_EQ(d.RzNumericEdit1->Text(), "1");
        d.RzNumericEdit2->SetText("");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(numar("SELECT LA_NR FROM CODURI_POSTALE WHERE ID_COD_POSTAL = 100"), -1);
    // The street must come from the record itself. Taken from the picker it would be -1, as
    // StradaAleasa just returned.
    EXPECT_EQ(numar("SELECT ID_STRADA FROM CODURI_POSTALE WHERE ID_COD_POSTAL = 100"), 10);
}
