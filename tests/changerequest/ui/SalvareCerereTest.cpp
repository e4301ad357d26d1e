/*
 * Drives the change request window from filling it in to the rows it leaves in the database. The
 * tests queue an answer for the next dialog, call the window's button handlers directly, then
 * compare the window's object, its lists, the recorded messages and the tables. Handlers are
 * called directly so that an exception from a failed save reaches the test. Both successful saves
 * and refused ones are covered, and after a refusal the tests look for rows left behind. The
 * answer to a dialog must be queued before the click that opens it.
 */
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace testcerere;
using namespace UHelper_CerereDeModificareACereriiInitiale;

// Holds the one way these tests add a case file and the counts they compare after a save. The
// counts are limited to one person, so case files set up for somebody else do not disturb them.
class CerereModificareSalvare : public FixturaFereastraCerere
{
protected:
    // Adds a new case file of the kind `tip` through its dialog; `nr` 0 keeps the suggested number.
    void dosarNou(const char *tip, int nr = 0, std::vector<int> bife = {})
    {
        // Captures by value, so the handler keeps its own copy of the kind, number and ticks and
        // does not lean on this call's parameters.
        raspunde([=](QDialog &d) {
            auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
            // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) then
            // leaves nothing selected, so `tip` must match the list's wording exactly.
            n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QLatin1String(tip)));
            if (nr)
                n.NumarDosar->SetFaraZecimale(nr);
            // Each number picks the box by its object name: {2} ticks RzCheckBox2. A number
            // without such a box would dereference null.
            for (int b : bife)
                n.findChild<QCheckBox *>(QStringLiteral("RzCheckBox%1").arg(b))->setChecked(true);
            // Goes through the dialog's own button, so its checks run; a refused case file comes
            // back with another result and is not added to the list.
            n.RzBitBtn1Click();
            return n.result();
        });
        w->RzBitBtn7Click();
    }

    int64_t numara(const QString &sql) { return A->Int64(sql); }
    int64_t dosareNoi(int t)
    {
        // Relies on the case file made by the setup having a stage other than 'A': the tests
        // expect 0 here after a refused save for a holder who already has one.
        return numara(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_PERSOANA = %1 AND STADIU = 'A'").arg(t));
    }
    int64_t cereri(int t)
    {
        // Counts applications on all the person's case files, old and new, so it equals the number
        // of new files only if the setup left no applications.
        return numara(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR C JOIN DOSARE D ON D.ID_DOSAR = C.ID_DOSAR "
                                     "WHERE D.ID_PERSOANA = %1").arg(t));
    }
    int64_t copii(int t)
    {
        // Counts BK_CERERE rows reached through the person's applications, not children. The tests
        // expect one such row for each application filed.
        return numara(QStringLiteral("SELECT COUNT(*) FROM BK_CERERE B JOIN CERERI_DOSAR C ON C.ID_CERERE = B.ID_CERERE "
                                     "JOIN DOSARE D ON D.ID_DOSAR = C.ID_DOSAR WHERE D.ID_PERSOANA = %1").arg(t));
    }
    QString text(const QString &sql)
    {
        // Reads the first column of the first row as text, in a transaction of its own. The guard
        // stands before the start so that it covers an exception thrown by the query.
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        A->DM->Q.SetSQL(sql);
        A->DM->Q.Open();
        const QString v = A->DM->Q.Fields(0).AsString();
        A->DM->Q.Close();
        A->DM->TR.Commit();
        return v;
    }
};

// Three case files saved together must give three applications with the same number and date,
// while the case number and the energy ticks stay with their own file.
TEST_F(CerereModificareSalvare, NewCaseFilesGetOneApplicationEach)
{
    const int t = titularCuDosar();
    // Somebody else's file of kind 100 already has number 56, so the 60 given below is clearly the
    // typed number and not a suggested one.
    dosar(titular(QStringLiteral("Alt")), 100, 56);
    deschide(t);
    dosarNou("Incalzire");
    dosarNou("ASF");
    dosarNou("Supliment energie", 60, {2});
    ASSERT_EQ(w->Obiect->ListaDosareNoi->Count(), 3);
    // Row 1 is the second file added: it is chosen as "ASF" in the dialog but shown under its
    // longer name in the list.
    EXPECT_EQ(w->ListaDosareNoi->Model().data(w->ListaDosareNoi->Model().index(1, 0), Qt::DisplayRole).toString(),
              QStringLiteral("Alocatie complementara"));
    // The leading zeros matter: the number is text, and '0012' must arrive in the tables
    // unchanged.
    w->KebNumEdit1->SetText(QStringLiteral("0012"));
    w->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
    w->RzBitBtn5Click();

    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(dosareNoi(t), 3);
    EXPECT_EQ(cereri(t), 3);
    EXPECT_EQ(copii(t), 3);
    const QString filtru = QStringLiteral(" FROM CERERI_DOSAR C JOIN DOSARE D ON D.ID_DOSAR = C.ID_DOSAR WHERE "
                                          "D.ID_PERSOANA = %1 AND D.TIP_DOSAR = ").arg(t);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*)") + filtru +
                     QStringLiteral("4 AND C.NR_CERERE = '0012' AND C.VERSIUNE = 4 AND C.DATA_CERERE = '2024-05-06'")),
              1);
    // Joins the four energy flags into one word so that a single comparison covers them. Only
    // RzCheckBox2 was ticked, which is the second flag, hence NDNN.
    EXPECT_EQ(text(QStringLiteral("SELECT C.SUPL_ENERGIE_ELECTICA_30 || C.SUPL_COMBUSTIBILI_SOLIZI_20 || "
                                  "C.SUPL_ENERGIE_TERMICA_CENTR_20 || C.SUPL_ENERGIE_TERMICA_10") + filtru +
                   QStringLiteral("100")),
              QStringLiteral("NDNN"));
    // The same four flags on a file saved in the same run without ticks: NNNN shows that the
    // energy file's choice did not spill over.
    EXPECT_EQ(text(QStringLiteral("SELECT C.SUPL_ENERGIE_ELECTICA_30 || C.SUPL_COMBUSTIBILI_SOLIZI_20 || "
                                  "C.SUPL_ENERGIE_TERMICA_CENTR_20 || C.SUPL_ENERGIE_TERMICA_10") + filtru +
                   QStringLiteral("6")),
              QStringLiteral("NNNN"));
    // 60 was typed over the suggestion. The file of kind 6 was added with `nr` 0, so it keeps the
    // suggested number, which is 1 here.
    EXPECT_EQ(numara(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1 AND TIP_DOSAR = 100").arg(t)), 60);
    EXPECT_EQ(numara(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1 AND TIP_DOSAR = 6").arg(t)), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT MIN(B.NR_CERERE) FROM BK_CERERE B JOIN CERERI_DOSAR C ON C.ID_CERERE = "
                                  "B.ID_CERERE JOIN DOSARE D ON D.ID_DOSAR = C.ID_DOSAR WHERE D.ID_PERSOANA = %1")
                       .arg(t)),
              QStringLiteral("0012"));
}

// Refusals that come as a message and not as an exception: the window stays open and no case file
// is written, whichever of the two save buttons was used.
TEST_F(CerereModificareSalvare, ChecksBeforeTheTransaction)
{
    const int t = titular(QStringLiteral("Pop"));
    dosar(t, 100, 3);
    deschide(t);
    dosarNou("VMG");
    w->RzBitBtn5Click();
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // Only the start is compared, since the message may go on after this sentence.
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith(
        QStringLiteral("Se incearca inregistrarea unei cereri care nu apartine niciunui dosar.")));
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(dosareNoi(t), 0);

    struct Caz
    {
        const char *numar;
        bool data;
        const char *mesaj;
    };
    // Each row breaks one thing only: the first two have a date but no usable number (empty and
    // 0), the third has the number 5 but no date. The exact comparison also proves that no second
    // message follows.
    for (const Caz &k : {Caz{"", true, "Nu ati specificat un numar valid pentru aceasta cerere"},
                         Caz{"0", true, "Nu ati specificat un numar valid pentru aceasta cerere"},
                         Caz{"5", false, "Nu ati specificat data la care se inregistreaza aceasta cerere"}}) {
        mesaje.Inregistrator.Goleste();
        w->KebNumEdit1->SetText(QLatin1String(k.numar));
        // The epoch value is how the date field says "no date"; it must lead to the message about
        // the missing date.
        w->RzDateTimeEdit1->setDate(k.data ? QDate(2024, 1, 1) : TDateTime::Epoch());
        // The printing button saves first, so it has to pass the same checks as RzBitBtn5.
        w->RzBitBtn4Click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{QLatin1String(k.mesaj)});
    }
    EXPECT_EQ(dosareNoi(t), 0);
}

TEST_F(CerereModificareSalvare, RefusedFieldWritesNothing)
{
    const int t = titularCuDosar();
    deschide(t);
    dosarNou("Incalzire");
    // A valid change next to the bad one: if the save wrote fields as it went, this surname would
    // already be stored when the postal code is refused.
    w->C<QLineEdit>(QStringLiteral("A1Nume"))->setText(QStringLiteral("Schimbat"));
    // a postal code that is not a number is refused before anything is written
    w->C<QLineEdit>(QStringLiteral("D2CodPostal"))->setText(QStringLiteral("12a"));
    // Must come after the setup and right before the save, so that scrise() reports only what the
    // save wrote.
    marcheazaScriitorii();
    EXPECT_ANY_THROW(w->RzBitBtn5Click());
    EXPECT_EQ(dosareNoi(t), 0);
    EXPECT_TRUE(scrise().isEmpty());
    EXPECT_NE(w->result(), QDialog::Accepted);
}

// Printing comes after the commit, so its failure must not undo the save or leave the window open
// for a second one. The window is opened three times for the same holder, and the counts add up
// across the openings.
TEST_F(CerereModificareSalvare, PrintAfterSave)
{
    QTemporaryDir dir;
    const int t = titularCuDosar();
    deschide(t);

    // nothing filed, nothing to print
    w->RzBitBtn4Click();
    // With no new case file the window still closes as accepted; only the printing is declined,
    // with a message.
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{QStringLiteral("Nu a fost inregistrata nicio cerere noua; nu am ce tipari.")});

    // a printout that fails after the commit still closes the window: one set of rows
    deschide(t);
    dosarNou("Incalzire");
    // The folder "lipsa" is never created inside the temporary one, so the file cannot be opened
    // and the printing fails.
    w->CalePdf = dir.filePath(QStringLiteral("lipsa/cerere.pdf"));
    EXPECT_ANY_THROW(w->RzBitBtn4Click());
    // Accepted although the click threw: the result was settled by the save, so the clerk is not
    // led to file the same request again.
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(dosareNoi(t), 1);
    EXPECT_EQ(cereri(t), 1);
    EXPECT_EQ(copii(t), 1);

    deschide(t);
    dosarNou("Supliment educational");
    w->CalePdf = dir.filePath(QStringLiteral("cerere.pdf"));
    w->RzBitBtn4Click();
    // size() is 0 for a file that does not exist, so this checks both that the file was made and
    // that it has content.
    EXPECT_GT(QFileInfo(w->CalePdf).size(), 0);
    // One application from the save whose printout failed and one from this save.
    EXPECT_EQ(cereri(t), 2);
}

// Follows an adult child moved to the dependants: the composition answer goes from '1' to '3' by
// itself, then to '2' when the partner is chosen and the loss of the dependants is accepted.
TEST_F(CerereModificareSalvare, ChildrenMoveAndCompositionFollows)
{
    const int t = titularCuDosar();
    const int mare = copil(t, QStringLiteral("Pop"), QStringLiteral("Mare"));
    const int mic = copil(t, QStringLiteral("Pop"), QStringLiteral("Mic"));
    // Ages are set on both sides of adulthood, 19 and 17, before the window loads them, so only
    // the first child can be moved.
    A->Exec(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET VARSTA = 19, GRAD_DIZABILITATE = 'D' WHERE ID_COPIL = %1").arg(mare));
    A->Exec(QStringLiteral("UPDATE COPIII_SOLICITANTULUI SET VARSTA = 17 WHERE ID_COPIL = %1").arg(mic));
    sectiune(t, "PERSOANE_D", "D_TITULARUL_ESTE_SINGUR = '1'");
    deschide(t);
    // The handler fills in only the phone; the name and disability degree checked below must
    // therefore come from the child's row.
    raspunde([](QDialog &d) {
        auto &m = dynamic_cast<TSincDateMutareCopilLaPersInIntretinere &>(d);
        m.EdTelefon->setText(QStringLiteral("0722"));
        return int(QDialog::Accepted);
    });
    w->RzBitBtn10Click();
    w->RzBitBtn10Click();   // a second move finds no adult left

    const auto &pers = w->Obiect->ListeDate->ListaPersoaneInIntretinere;
    ASSERT_EQ(pers.Count(), 1);
    EXPECT_EQ(pers[0]->NUME + pers[0]->PRENUME, QStringLiteral("PopMare"));
    EXPECT_EQ(pers[0]->TELEFON, QStringLiteral("0722"));
    EXPECT_EQ(pers[0]->GRAD_DIZABILITATE, QStringLiteral("D"));
    EXPECT_EQ(pers[0]->RELATIE_RUDENIE, 2);
    // Nobody clicked a composition button: the move itself changed the stored answer, and
    // RzRadioButton6, the button for '3', has to follow.
    EXPECT_EQ(w->Obiect->d_titularul_este_singur.Valoare(), QStringLiteral("3"));
    EXPECT_TRUE(w->C<QRadioButton>(QStringLiteral("RzRadioButton6"))->isChecked());
    EXPECT_EQ(w->ListaCopii->Model().NrRanduri(), 1);

    // choosing the partner asks before it drops the dependants
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    // click() checks the radio button before the handler asks its question, so after "Nu" the
    // window has to put the earlier button back; the value, the button and the list are all
    // checked for that.
    w->C<QRadioButton>(QStringLiteral("RzRadioButton5"))->click();
    // last() because earlier messages were not cleared from the recorder.
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(),
              QStringLiteral("Persoanele in intretinere vor fi marcate pentru stergere. Continuati?"));
    EXPECT_EQ(w->Obiect->d_titularul_este_singur.Valoare(), QStringLiteral("3"));
    EXPECT_TRUE(w->C<QRadioButton>(QStringLiteral("RzRadioButton6"))->isChecked());
    EXPECT_EQ(w->ListaPersoane->Model().NrRanduri(), 1);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w->C<QRadioButton>(QStringLiteral("RzRadioButton5"))->click();
    EXPECT_EQ(w->Obiect->d_titularul_este_singur.Valoare(), QStringLiteral("2"));
    EXPECT_EQ(w->ListaPersoane->Model().NrRanduri(), 0);

    // the save writes the moved child as a dependant and the child as gone
    w->RzBitBtn5Click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // Two children were seeded and one was moved away, so one row is left in the children's table.
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1").arg(t)), 1);
}

// Fills both dialogs and saves without any new case file: the child and the dependant must be
// stored even though no application is filed.
TEST_F(CerereModificareSalvare, AddedChildAndDependantAreSaved)
{
    const int t = titularCuDosar();
    deschide(t);
    raspunde([](QDialog &d) {
        auto &c = dynamic_cast<TAdaugaCopil_Completare &>(d);
        c.RzEdit1->setText(QStringLiteral("Pop"));
        c.RzEdit2->setText(QStringLiteral("Nou"));
        c.RzNumericEdit1->SetText(QStringLiteral("2"));
        c.DataNasterii->setDate(QDate(2022, 1, 1));
        // Digits two to seven, 220101, repeat the birth date set just above, 2022-01-01. Change
        // the two together, or the code and the date will disagree.
        c.RzNumericEdit2->SetText(CnpValid(QStringLiteral("622010112345")));
        c.RzComboBox4->setCurrentIndex(1);
        c.RzComboBox2->setCurrentIndex(5);
        c.RzRadioButton1->setChecked(true);
        c.RzComboBox3->setCurrentIndex(1);
        c.RzComboBox5->setCurrentIndex(2);
        // Uses the dialog's own button, so the whole form has to pass its checks; this is why so
        // many fields are filled.
        c.RzBitBtn1Click();
        return c.result();
    });
    w->RzBitBtn1Click();
    ASSERT_EQ(w->ListaCopii->Model().NrRanduri(), 1);
    const TCopilCM &c = *w->Obiect->ListeDate->ListaCopii[0];
    EXPECT_EQ(c.GRAD_DIZABILITATE, QStringLiteral("D"));
    EXPECT_EQ(c.FRECVENTEAZA_SCOALA, 1);
    EXPECT_EQ(c.REPETENT, 0);
    EXPECT_EQ(c.REALIZEAZA_VENITURI_DIN_MUNCA, 0);

    raspunde([this](QDialog &d) {
        auto &p = dynamic_cast<TAdaugaPersoanaInIntretinere_Suplimentar &>(d);
        p.D1Nume->setText(QStringLiteral("Bunica"));
        p.D2Judet->setCurrentIndex(1);
        p.RzBitBtn1Click();
        return p.result();
    });
    w->RzBitBtn12Click();
    EXPECT_EQ(w->ListaPersoane->Model().NrRanduri(), 1);
    EXPECT_FALSE(w->RzEdit1->text().isEmpty());

    w->RzBitBtn5Click();
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1").arg(t)), 1);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_IN_INTRETINERE WHERE ID_PERSOANA = %1").arg(t)), 1);
    EXPECT_EQ(dosareNoi(t), 0);
}

// Edits and removes case files that exist only in the window's list so far; nothing is saved in
// this test.
TEST_F(CerereModificareSalvare, NewCaseFilesCanBeModifiedAndRemoved)
{
    const int t = titularCuDosar();
    deschide(t);
    dosarNou("Incalzire");
    dosarNou("Supliment energie", 0, {1});
    // A reference to the window's own list, so the counts and entries read below show each change
    // as soon as the click returns.
    const TListaDosareNoi &l = *w->Obiect->ListaDosareNoi;

    // No row has been selected yet, so the click gives one message and needs no dialog handler.
    w->RzBitBtn8Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // Row 1 is the energy file, the second one added. The handler first checks that the dialog
    // opens with that file's kind and tick before changing them.
    w->ListaDosareNoi->Selecteaza(1);
    raspunde([](QDialog &d) {
        auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
        EXPECT_EQ(n.RzComboBox1->currentText(), QStringLiteral("Supliment energie"));
        EXPECT_TRUE(n.RzCheckBox1->isChecked());
        n.NumarDosar->SetFaraZecimale(77);
        n.RzCheckBox1->setChecked(false);
        n.RzCheckBox3->setChecked(true);
        n.RzBitBtn1Click();
        return n.result();
    });
    w->RzBitBtn8Click();
    ASSERT_EQ(l.Count(), 2);
    // The count is still 2 and the new number sits at the same index: the entry is changed in
    // place, not added again.
    EXPECT_EQ(l[1]->nr_dosar, 77);
    // RzCheckBox1 was cleared and RzCheckBox3 ticked, which are these two flags. The wish for the
    // supplement stays true because one box is still ticked.
    EXPECT_FALSE(l[1]->SUPL_ENERGIE_ELECTICA_30);
    EXPECT_TRUE(l[1]->SUPL_ENERGIE_TERMICA_CENTR_20);
    EXPECT_TRUE(l[1]->VREA_SUPLIMENT_ENERGIE);

    w->ListaDosareNoi->Selecteaza(0);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    w->RzBitBtn9Click();
    EXPECT_EQ(l.Count(), 2);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w->RzBitBtn9Click();
    ASSERT_EQ(l.Count(), 1);
    // Removing row 0 moves the energy file from index 1 to 0, which shows that the selected row
    // went and not the last one.
    EXPECT_EQ(l[0]->tip_dosar, tdcmEnergie);
    EXPECT_EQ(w->ListaDosareNoi->Model().NrRanduri(), 1);
}

TEST_F(CerereModificareSalvare, ANewAllowanceFollowsKindFourAndATakenNumberIsRefused)
{
    const int t = titularCuDosar();
    const int alt = titular(QStringLiteral("Alt"));
    // The two numbers tell the kinds apart: the next number after kind 4 is 24, after kind 5 it
    // would be 23. The 24 expected below proves that the suggestion looks at kind 4.
    dosar(alt, 4, 23);
    dosar(alt, 5, 22);
    deschide(t);
    dosarNou("ASF");
    ASSERT_EQ(w->Obiect->ListaDosareNoi->Count(), 1);
    EXPECT_EQ((*w->Obiect->ListaDosareNoi)[0]->nr_dosar, 24) << "the allowance is saved as kind 4";

    // Turns on the check for taken numbers. It is switched on only after the first file has been
    // added and is set back to 'N' at the end, since the setting lives in the cache and not in the
    // window.
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("D");
    const QString dublura = TListaCuDosare::MesajNumarDuplicat(23, 4);
    // the dialog keeps a taken number from the list
    dosarNou("Incalzire", 23);
    // The number 23 belongs to the other holder's file of kind 4, and the message names that pair
    // even though a heating file was being added.
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{dublura});
    EXPECT_EQ(w->Obiect->ListaDosareNoi->Count(), 1);

    // a number taken after it was chosen is refused by the save, with nothing written
    (*w->Obiect->ListaDosareNoi)[0]->nr_dosar = 23;
    // A valid number and date, so the taken case number is the only thing left for the save to
    // refuse.
    w->KebNumEdit1->SetText(QStringLiteral("12"));
    w->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
    marcheazaScriitorii();
    // Caught by hand because the message has to be compared too; reaching the line after the click
    // means that the save went through.
    try {
        w->RzBitBtn5Click();
        ADD_FAILURE() << "saved";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), dublura);
    }
    EXPECT_EQ(dosareNoi(t), 0);
    EXPECT_EQ(cereri(t), 0);
    EXPECT_TRUE(scrise().isEmpty());
    EXPECT_NE(w->result(), QDialog::Accepted);

    (*w->Obiect->ListaDosareNoi)[0]->nr_dosar = 24;
    // The same window saves once the number is free, so a refused save must leave the list and the
    // window usable.
    w->RzBitBtn5Click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(numara(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_PERSOANA = %1 AND TIP_DOSAR = 4").arg(t)), 24);
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("N");
}

// Checks both sides of a rollback: the database row and the cached copy of it. A cache that kept
// the new name would show a value that was never committed.
TEST_F(CerereModificareSalvare, AFailedSaveLeavesTheCachedRowsAsStored)
{
    const int t = titularCuDosar();
    deschide(t);
    // the goods section is gone: the save fails after the person row was written
    A->Sterge(QStringLiteral("PERSOANE_G"), QStringLiteral("DELETE FROM PERSOANE_G WHERE ID_PERSOANA = %1").arg(t));
    A->Activeaza();
    // Two sections are changed on purpose: the surname belongs to the person row, which can be
    // written, and g1 to the goods row just deleted, where the save fails.
    w->Obiect->a1_nume = QStringLiteral("Popescu");
    w->Obiect->g1 = 1;
    w->KebNumEdit1->SetText(QStringLiteral("12"));
    w->RzDateTimeEdit1->setDate(QDate(2024, 5, 6));
    EXPECT_THROW(w->RzBitBtn5Click(), EroareDate);
    EXPECT_EQ(numara(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE NUME = 'Pop'")), 1);
    std::shared_ptr<TPERSOANE> p;
    // Read straight from the cache with no reload in between, so a changed name left there by the
    // failed save would be seen.
    ASSERT_TRUE(Cache->ListaPERSOANE->Get(t, p));
    EXPECT_EQ(p->NUME, "Pop") << "the rolled-back value is gone without a refresh";
}
