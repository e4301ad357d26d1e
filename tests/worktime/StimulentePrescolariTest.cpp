/*
 * Files a preschool application from the list of holders, through the dialogs, to the stored rows
 * and the printed PDF. AdaugaCerereClick first opens TCereInfoDosar for a case-file number, unless
 * the holder already has a case file, then TCerere_SuplimentPrescolari for the application. The
 * tests play the clerk through ArataFereastraModala, which must be set before the click and tells
 * the two dialogs apart by dynamic_cast. The case file and the application are saved together or
 * not at all, and the PDF is printed only after that.
 */
#include "BazaGradinita.h"

#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "core/util/EroareAplicatie.h"
#include "tests/platform/report/PdfText.h"
#include "platform/ui/UKebEditors.h"
#include "worktime/ui/UCereInfoDosar.h"
#include "worktime/ui/UListaTitulariPtStimulentePrescolari.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace testgradinita;
using namespace UListaTitulariPtStimulentePrescolari;

namespace {

class StimulentePrescolari : public BazaGradinita
{
protected:
    // The two dialogs answer as the clerk would; each one that opens is noted.
    void raspunde(bool dosarOk, const QString &nrDosar, bool cerereOk, const QString &declaratie = QStringLiteral("Declar"))
    {
        // The arguments are captured by value because the hook runs after raspunde has returned,
        // when references to them would no longer be valid.
        ArataFereastraModala = [=, this](QDialog &f) {
            if (auto *d = dynamic_cast<TCereInfoDosar *>(&f)) {
                // Noted before the typed number replaces it, so `deschise` holds the number the
                // dialog suggested.
                deschise << QStringLiteral("dosar ") + d->KebNumEdit1->Text();
                d->KebNumEdit1->SetText(nrDosar);
                d->RzDateTimeEdit1->setDate(QDate(2023, 4, 3));
                if (dosarOk)
                    d->BtnOKClick();
                else
                    d->BtnRenuntClick();
                // The dialog never runs exec(); the button handlers called directly set the
                // result, which is handed back as exec() would do.
                return d->result();
            }
            // A cast to a reference throws std::bad_cast for any other dialog, so an unexpected
            // window is not passed over in silence.
            auto &c = dynamic_cast<TCerere_SuplimentPrescolari &>(f);
            deschise << QStringLiteral("cerere ") + c.TipDosar;
            c.RzEdit1->setText(QStringLiteral("77"));
            c.RzDateTimeEdit1->setDate(QDate(2023, 4, 5));
            c.DeclaratiaPersoanei->setPlainText(declaratie);
            if (cerereOk)
                c.RzBitBtn1->click();
            else
                c.reject();
            return c.result();
        };
    }

    void adaugaCerere(TListaTitulariPtStimulentePrescolari &w, const QString &titular)
    {
        // The PDF goes into the test's temporary directory, where its presence tells whether
        // anything was printed.
        w.CalePdf = pdf();
        // Finds the row by the name in column 1, since the position depends on the sorting. There
        // is no break, so the last row with that name ends up selected.
        for (size_t i = 0; i < w.Pozitii.Lista.size(); ++i)
            if (w.VTGetText(int(i), 1) == titular)
                w.SelecteazaRand(int(i));
        w.AdaugaCerereClick();
    }

    // Type 7 is what the application creates. The case files made by dosarExistent are of type 1
    // and do not count here.
    int64_t dosareSupliment() { return numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 7")); }
    int64_t cereri() { return numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")); }

    void dosarExistent(int persoana, int nr)
    {
        scrie([&](db::Query &q) { Cache->ListaCuDosare->ListaDOSARE.FaInsert(testdosare::Dosar(persoana, nr, 1), q); });
    }

    QString pdf() const { return dir.filePath(QStringLiteral("cerere.pdf")); }

    // The dialogs in the order they opened, for example "dosar 1" then "cerere 416". It grows from
    // one call to the next, so a test clears it between steps.
    QStringList deschise;
    QTemporaryDir dir;
};

} // namespace

TEST_F(StimulentePrescolari, HoldersWithAChildAtKindergartenOnceEachByNameThenCnp)
{
    scrie([&](db::Query &q) {
        TListaPERSOANE persoane(false);
        const int doarN = persoane.FaInsert(persoana("IONESCU", "Vlad", "1700101123450"), q);
        // Two holders with the same name, the higher CNP inserted first: only sorting by CNP after
        // the name gives the expected order.
        const int popB = persoane.FaInsert(persoana("POP", "Ana", "2900101123450"), q);
        const int popA = persoane.FaInsert(persoana("POP", "Ana", "2800101123450"), q);
        TListaCOPIII_SOLICITANTULUI copii(false);
        // Ionescu's only child is marked "N", the others "D"; he must be missing from the list.
        copii.FaInsert(copil(doarN, "Ionescu", "Ilie", "5180101123450", "N"), q);
        copii.FaInsert(copil(popB, "Pop", "B", "5180101123451", "D"), q);
        copii.FaInsert(copil(popA, "Pop", "A", "5180101123452", "D"), q);
    });
    TListaTitulariPtStimulentePrescolari w;
    EXPECT_EQ(w.windowTitle(), "Lista titularilor cu copii pentru primirea stimulentelor pentru prescolari");
    QStringList randuri;
    for (size_t i = 0; i < w.Pozitii.Lista.size(); ++i)
        randuri << w.VTGetText(int(i), 1) + QLatin1Char('/') + w.VTGetText(int(i), 0);
    EXPECT_EQ(randuri, (QStringList{"ENE Maria/2850202123456", "POP Ana/2800101123450", "POP Ana/2900101123450",
                                    "POPESCU Ion/1800101123455"}));
    EXPECT_EQ(w.Pozitii.Dict.size(), 4u);
}

TEST_F(StimulentePrescolari, TheCaseFileDialogSuggestsTheNextNumberAndNeedsANumberAndADate)
{
    TCereInfoDosar d;
    EXPECT_EQ(d.windowTitle(), "Numarul si data dosarului");
    try {
        d.InitializareForm(QStringLiteral("VMG"));
        // ADD_FAILURE records the failure without leaving the test, so the remaining checks still
        // run if nothing is thrown.
        ADD_FAILURE();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Inca nu stiu in ce dosare sa ma uit pentru tipul: \"VMG\"");
    }
    d.InitializareForm(QStringLiteral("SUPLIMENTPRESCOLAR"));
    EXPECT_EQ(d.KebNumEdit1->Text(), "1") << "no case file at all";
    EXPECT_EQ(d.RzDateTimeEdit1->date(), QDate::currentDate());

    // One thing is missing at a time: first the number, then, with 12 typed, the date, for which
    // Epoch stands as "not given". Each refused click adds one message and leaves the dialog
    // usable, so the same one is accepted once both are filled in.
    d.KebNumEdit1->SetText(QString());
    d.BtnOKClick();
    d.KebNumEdit1->SetText(QStringLiteral("12"));
    d.RzDateTimeEdit1->setDate(TDateTime::Epoch());
    d.BtnOKClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{"Nu ati specificat numarul dosarului",
                                                         "Nu ati specificat data intocmirii dosarului"}));
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.RzDateTimeEdit1->setDate(QDate(2023, 4, 3));
    d.BtnOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.NrDosar, 12);
    EXPECT_EQ(d.DataDosar, TDateTime::FromDate(QDate(2023, 4, 3)));

    // The existing case file is of type 1 and belongs to somebody, yet the suggestion for the
    // supplement is 41 + 1 = 42: the numbers run across case-file types.
    dosarExistent(ene, 41);
    TCereInfoDosar d2;
    d2.InitializareForm(QStringLiteral("SUPLIMENTPRESCOLAR"));
    EXPECT_EQ(d2.KebNumEdit1->Text(), "42");
}

TEST_F(StimulentePrescolari, AnApplicationSavesTheNewCaseFileWithItTheFormCancelledSavesNothing)
{
    TListaTitulariPtStimulentePrescolari w;
    // The case-file dialog is accepted and the application cancelled. Accepting the first must not
    // write anything by itself, so both counts stay 0.
    raspunde(true, QStringLiteral("5"), false);
    adaugaCerere(w, "POPESCU Ion");
    // The dialog suggested 1, as there were no case files; the 5 typed over it is what gets stored
    // in the second round.
    EXPECT_EQ(deschise, (QStringList{"dosar 1", "cerere 416"}));
    EXPECT_EQ(dosareSupliment(), 0);
    EXPECT_EQ(cereri(), 0);
    EXPECT_FALSE(QFile::exists(pdf()));

    deschise.clear();
    raspunde(true, QStringLiteral("5"), true);
    adaugaCerere(w, "POPESCU Ion");
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(PdfPages(pdf()).join('\n').contains("CERERE - DECLARATIE PE PROPRIA RASPUNDERE"));
    // A single case file after two rounds confirms that the cancelled one left nothing behind.
    ASSERT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE")), 1);
    const QString dosar = QStringLiteral(" FROM DOSARE WHERE ID_PERSOANA = %1").arg(popescu);
    EXPECT_EQ(numar("SELECT TIP_DOSAR" + dosar), 7);
    EXPECT_EQ(numar("SELECT NR_DOSAR" + dosar), 5);
    // 3 April is the date from the case-file dialog; the application keeps its own, 5 April.
    EXPECT_EQ(numar("SELECT COUNT(*)" + dosar + " AND STADIU = 'A' AND DATA_DOSAR = '2023-04-03'"), 1);
    const QString cerere = QStringLiteral(" FROM CERERI_DOSAR c JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR "
                                          "WHERE d.ID_PERSOANA = %1")
                               .arg(popescu);
    EXPECT_EQ(numar("SELECT COUNT(*)" + cerere + " AND c.NR_CERERE = '77' AND c.DATA_CERERE = '2023-04-05' "
                                                 "AND c.PERSOANA_DECLARA = 'Declar'"),
              1);
    EXPECT_EQ(cereri(), 1);

    // the holder now has a case file: no number is asked, the suggested one is taken
    deschise.clear();
    // The hook would still type 5, but the case-file dialog does not open, so the model's own
    // number is used: 5 + 1 = 6.
    adaugaCerere(w, "POPESCU Ion");
    EXPECT_EQ(deschise, QStringList{"cerere 416"});
    EXPECT_EQ(numar("SELECT MAX(NR_DOSAR)" + dosar), 6);
}

// "Tipareste" checks the form as before; it closes the form without printing, the opener prints once saved.
TEST_F(StimulentePrescolari, TiparesteChecksTheNumberAndDateAndPrintsOnlyAfterTheSave)
{
    TListaTitulariPtStimulentePrescolari w;
    QStringList pasi;
    // The same form is submitted three times: without a number, with Epoch as the date, then
    // complete. A refused click must leave the form unaccepted and still open to correction.
    ArataFereastraModala = [&](QDialog &f) {
        if (auto *d = dynamic_cast<TCereInfoDosar *>(&f)) {
            d->BtnOKClick();
            return d->result();
        }
        auto &c = dynamic_cast<TCerere_SuplimentPrescolari &>(f);
        c.RzEdit1->clear();
        c.RzBitBtn1->click();
        EXPECT_NE(c.result(), QDialog::Accepted);
        c.RzEdit1->setText(QStringLiteral("77"));
        c.RzDateTimeEdit1->setDate(TDateTime::Epoch());
        c.RzBitBtn1->click();
        EXPECT_NE(c.result(), QDialog::Accepted);
        c.RzDateTimeEdit1->setDate(QDate(2023, 4, 5));
        c.RzBitBtn1->click();
        // Taken while the opener is still waiting for the form: it is accepted (1), but there is
        // no PDF (0) and no case file (0) yet. Both are there once adaugaCerere returns.
        pasi << QStringLiteral("inchis %1, pdf %2, dosare %3")
                    .arg(c.result() == QDialog::Accepted)
                    .arg(QFile::exists(pdf()))
                    .arg(dosareSupliment());
        return c.result();
    };
    adaugaCerere(w, "ENE Maria");
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{"Nu ati introdus numarul cererii", "Nu ati introdus data cererii!"}));
    EXPECT_EQ(pasi, QStringList{"inchis 1, pdf 0, dosare 0"});
    EXPECT_EQ(dosareSupliment(), 1);
    EXPECT_TRUE(QFile::exists(pdf()));
}

TEST_F(StimulentePrescolari, ADatabaseErrorLeavesNeitherTheCaseFileNorTheApplication)
{
    TListaTitulariPtStimulentePrescolari w;
    // the database's character set cannot hold the declaration: the application's insert fails
    raspunde(true, QStringLiteral("5"), true, QString::fromUtf8("Declar \xe4\xb8\xad"));
    adaugaCerere(w, "ENE Maria");
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Dosarul nu a fost salvat:"));
    EXPECT_FALSE(QFile::exists(pdf())) << "nothing printed";
    // The case-file data was valid, and only the application's insert fails; a count of 0 here
    // shows that the case file does not survive alone.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE")), 0);
    EXPECT_EQ(cereri(), 0);
    // The cache has to agree with the database, or the list would show a case file that was never
    // stored.
    EXPECT_EQ(Cache->ListaCuDosare->ListaDOSARE.Lista().Count(), 0) << "nor in the cache";
}

// A number the clerk typed, taken meanwhile, is refused; a proposed one gives way by itself (see the
// two-workstation tests).
TEST_F(StimulentePrescolari, ATypedNumberTakenMeanwhileAsksForAnotherAndSavesTheSameForm)
{
    // Turns on the checking of case-file numbers for this test; the last line sets it back to "N".
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("D");
    TListaTitulariPtStimulentePrescolari w;
    QStringList numereOferite;
    bool luat = false;
    int cereriCompletate = 0;
    ArataFereastraModala = [&](QDialog &f) {
        if (auto *d = dynamic_cast<TCereInfoDosar *>(&f)) {
            numereOferite << d->KebNumEdit1->Text();
            // The collision is staged only at the first opening. At the second the suggested
            // number is accepted as it stands.
            if (!luat) {
                d->KebNumEdit1->SetText(QStringLiteral("5"));
                dosarExistent(popescu, 5);   // another workstation takes the typed number meanwhile
                luat = true;
            }
            d->BtnOKClick();
            return d->result();
        }
        auto &c = dynamic_cast<TCerere_SuplimentPrescolari &>(f);
        ++cereriCompletate;
        c.RzEdit1->setText(QStringLiteral("77"));
        c.RzDateTimeEdit1->setDate(QDate(2023, 4, 5));
        c.DeclaratiaPersoanei->setPlainText(QStringLiteral("Declar"));
        c.RzBitBtn1->click();
        return c.result();
    };
    adaugaCerere(w, "ENE Maria");
    // 1 is suggested while there are no case files; after 5 has been taken, the next is 5 + 1 = 6.
    EXPECT_EQ(numereOferite, (QStringList{"1", "6"})) << "asked again, with the next free number";
    EXPECT_EQ(cereriCompletate, 1) << "the form is not typed again";
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0], TListaCuDosare::MesajNumarDuplicat(5, 1));
    EXPECT_EQ(dosareSupliment(), 1);
    EXPECT_EQ(cereri(), 1);
    // Joins on number 6, so the row found proves that the values typed once, before the refusal,
    // were stored under the second number.
    const QString cerere = QStringLiteral(" FROM CERERI_DOSAR c JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR WHERE "
                                          "d.ID_PERSOANA = %1 AND d.TIP_DOSAR = 7 AND d.NR_DOSAR = 6")
                               .arg(ene);
    EXPECT_EQ(numar("SELECT COUNT(*)" + cerere + " AND c.NR_CERERE = '77' AND c.DATA_CERERE = '2023-04-05' "
                                                 "AND c.PERSOANA_DECLARA = 'Declar'"),
              1);

    // cancelled the second time: nothing is written, and the clerk is told
    mesaje.Inregistrator.Goleste();
    luat = false;
    // The first opening types 9 and stores a case file 9 for ene before OK; a second opening is
    // cancelled.
    ArataFereastraModala = [&](QDialog &f) {
        if (auto *d = dynamic_cast<TCereInfoDosar *>(&f)) {
            if (luat) {
                d->BtnRenuntClick();
                return d->result();
            }
            d->KebNumEdit1->SetText(QStringLiteral("9"));
            dosarExistent(ene, 9);
            luat = true;
            d->BtnOKClick();
            return d->result();
        }
        dynamic_cast<TCerere_SuplimentPrescolari &>(f).RzBitBtn1->click();
        return f.result();
    };
    // The PDF printed for ENE is still there and would spoil the check that nothing was printed
    // this time.
    QFile::remove(pdf());
    // Popescu got case file 5 in the first half. A holder who has one is not asked for a number,
    // so it is removed to make the dialog open.
    A->Sterge(QStringLiteral("DOSARE"), QStringLiteral("DELETE FROM DOSARE WHERE ID_PERSOANA = %1 AND TIP_DOSAR = 1").arg(popescu));
    A->Activeaza();
    adaugaCerere(w, "POPESCU Ion");
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 2);
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(1), "Dosarul si cererea nu au fost salvate.");
    EXPECT_FALSE(QFile::exists(pdf())) << "nothing printed";
    // The one case file and the one application are those saved for ENE; this round added neither.
    EXPECT_EQ(dosareSupliment(), 1);
    EXPECT_EQ(cereri(), 1);
    Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QStringLiteral("N");
}
