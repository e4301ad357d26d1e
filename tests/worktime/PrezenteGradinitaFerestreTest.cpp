/*
 * Drives the kindergarten attendance window and its edit dialog through their widgets, over the
 * database of the fixture. `raspunde` prepares the clerk's answers, `BtnModificaClick` then opens
 * the dialog that receives them, and the tests compare what was offered, the messages recorded,
 * the grid cells and the stored rows. A prepared answer stays in force until the next `raspunde`,
 * so it has to be set before each press that needs another one.
 */
#include "BazaGradinita.h"

#include "tests/platform/report/PdfText.h"
#include "worktime/ui/UAdaugaInregistrariaLaPrezenteGradinita.h"
#include "worktime/ui/UListaCuPrezenteLaGradinita.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <map>

using namespace testgradinita;
using namespace UHelper_StructuriDate_OrarGradinita;

namespace {

class PrezenteGradinitaFerestre : public BazaGradinita
{
protected:
    // The dialog answers as the clerk would: the given days set to the given items, then OK
    // (or "Renunt"); what it offered is kept.
    void raspunde(std::map<int, QString> zile, bool ok = true)
    {
        // Runs later, when the window opens its dialog, so the answers are captured by value: the
        // parameters are gone by then.
        ArataFereastraModala = [=, this](QDialog &f) {
            auto &d = dynamic_cast<TAdaugaInregistrariaLaPrezenteGradinita &>(f);
            titlu = d.windowTitle();
            // What is offered is recorded before the answers are applied, and from an empty map,
            // so that a day offered by an earlier dialog cannot linger.
            oferite.clear();
            for (const auto &r : d.Randuri())
                oferite[r.Zi] = r.Lista->currentText();
            // Days not named in `zile` keep what the dialog offered. A text the list lacks gives
            // -1 from `findText`, which leaves the box with nothing selected.
            for (const auto &[zi, text] : zile) {
                QComboBox *c = d.findChild<QComboBox *>(QStringLiteral("Zi%1").arg(zi));
                if (!c)
                    ADD_FAILURE() << "day " << zi << " is not offered";
                else
                    c->setCurrentIndex(c->findText(text));
            }
            if (ok)
                d.BtnOKClick();
            else
                d.BtnRenuntClick();
            return d.result();
        };
    }

    // Row numbers count the displayed children only, so a row is looked up by name; -1 means the
    // child is not displayed.
    int randul(TListaCuPrezenteLaGradinita &w, const QString &nume)
    {
        for (size_t i = 0; i < w.CopiiAfisati().size(); ++i)
            if (w.VTGetText(int(i), 0) == nume)
                return int(i);
        return -1;
    }

    // Counts the rows of all years and months, so 12 means one full year and nothing besides.
    int64_t randuriAna() { return numar("SELECT COUNT(*) FROM PREZENTE_GRADINITA WHERE ID_COPIL = " + QString::number(ana)); }

    QString titlu;
    std::map<int, QString> oferite;
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrezenteGradinitaFerestre, TheGridHasAColumnPerWorkingDayAndAFilter)
{
    TListaCuPrezenteLaGradinita w;
    EXPECT_EQ(w.windowTitle(), "Lista prezentelor la gradinita");
    // Entry 0 means no month and the twelve months follow, so the index is the month's number.
    EXPECT_EQ(w.RzComboBox1->count(), 13);
    EXPECT_EQ(w.RzComboBox1->currentIndex(), 0);
    EXPECT_EQ(w.VT->model()->columnCount(), 2) << "no month: only the name and the CNP";

    w.RzComboBox1->setCurrentIndex(3);   // March 2023: 23 working days
    ASSERT_EQ(w.ZileColoane().size(), 23u);
    EXPECT_EQ(w.VT->model()->headerData(2, Qt::Horizontal).toString(), "01.03.23");
    EXPECT_EQ(w.VT->model()->headerData(4, Qt::Horizontal).toString(), "03.03.23");
    EXPECT_EQ(w.VT->model()->headerData(5, Qt::Horizontal).toString(), "06.03.23") << "the weekend is skipped";
    // The first and the last day column: two fixed columns, then 23 days, end at index 24.
    for (int c : {2, 24})
        EXPECT_GE(w.VT->columnWidth(c), w.VT->header()->sectionSizeHint(c)) << "a day's date shows whole over its column";
    ASSERT_EQ(w.CopiiAfisati().size(), 2u);
    const int r = randul(w, "Popescu Ana");
    ASSERT_GE(r, 0);
    EXPECT_EQ(w.VTGetText(r, 1), "6180315123451");
    EXPECT_EQ(w.VTGetText(r, 2), "P");

    // The filter ignores letter case and looks in the CNP as well as in the name. Row 0 is then
    // the first child still displayed.
    w.RzEdit1->setText(QStringLiteral("pop"));
    ASSERT_EQ(w.CopiiAfisati().size(), 1u);
    EXPECT_EQ(w.VTGetText(0, 0), "Popescu Ana");
    w.RzEdit1->setText(QStringLiteral("190720"));
    ASSERT_EQ(w.CopiiAfisati().size(), 1u);
    EXPECT_EQ(w.VTGetText(0, 0), "Ene Mihai");
}

TEST_F(PrezenteGradinitaFerestre, TheGridTakesTheYearStoredSinceOnAnotherWorkstation)
{
    // The other workstation changes the year in the database only. The cached settings still say
    // 2023 after `Activeaza`, so a window showing 2024 must have read the year itself on opening.
    testdate::Statie b(tmp, QStringLiteral("admin"));
    b.Exec(QStringLiteral("UPDATE CONFIGURARE SET AN_CURENT = 2024, UTILIZATOR = 'admin', CALCULATOR = 'PC2'"));
    A->Activeaza();
    ASSERT_EQ(Cache->Configurari->CONFIGURARE.AN_CURENT, 2023) << "this workstation read 2023 at its start";
    TListaCuPrezenteLaGradinita w;
    EXPECT_EQ(w.AnCurent, 2024);
    w.RzComboBox1->setCurrentIndex(3);   // March 2024: 21 working days
    ASSERT_EQ(w.ZileColoane().size(), 21u);
    EXPECT_EQ(w.VT->model()->headerData(2, Qt::Horizontal).toString(), "01.03.24");
}

TEST_F(PrezenteGradinitaFerestre, ModifyNeedsAMonthAndAChild)
{
    TListaCuPrezenteLaGradinita w;
    // Prepared although no dialog is expected: were one to open, it would fill `titlu` and the
    // last check would fail.
    raspunde({});
    w.BtnModificaClick();
    // The first press stops at the missing month and says nothing of the child; the second gets
    // past it and stops at the child.
    w.RzComboBox1->setCurrentIndex(3);
    w.BtnModificaClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Va rugam specificati luna de lucru!",
                           "Va rugam selectati din list copilul caruia doriti sa-i aduceti modificari!"}));
    EXPECT_TRUE(titlu.isEmpty()) << "no dialog opened";
}

TEST_F(PrezenteGradinitaFerestre, EditingAChildStoresItsYearOnceAndUpdatesItAfterwards)
{
    TListaCuPrezenteLaGradinita w;
    w.RzComboBox1->setCurrentIndex(3);
    w.SelecteazaRand(randul(w, "Popescu Ana"));

    // The choices are made before "Renunt" is pressed, so this shows that choices alone change
    // nothing in the database.
    raspunde({{1, "Absent motivat"}, {2, "Scutire medicala"}}, false);
    w.BtnModificaClick();
    EXPECT_EQ(titlu, "Orar pentru luna martie 2023");
    EXPECT_EQ(oferite.size(), 23u) << "days off are not offered";
    EXPECT_EQ(oferite[1], "Prezent");
    EXPECT_EQ(randuriAna(), 0) << "Renunt writes nothing";

    raspunde({{1, "Absent motivat"}, {2, "Scutire medicala"}});
    w.BtnModificaClick();
    // Only March was edited, but the child had no rows for the year, so the first save stores all
    // twelve months.
    EXPECT_EQ(randuriAna(), 12);
    // One letter a day: the 1st and 2nd as chosen, Friday the 3rd still present, then the weekend.
    EXPECT_EQ(marcajeInBaza(ana, 3, 2023), "MSPLLPPPPPLLPPPPPLLPPPPPLLPPPPP");
    EXPECT_EQ(marcajeInBaza(ana, 2, 2023), "PPPLLPPPPPLLPPPPPLLPPPPPLLPPLLL") << "the other months pre-filled";
    EXPECT_EQ(w.VTGetText(randul(w, "Popescu Ana"), 2), "M");

    // a stored "S" shows as such and stays; a day off is not offered again
    raspunde({{3, "Zi libera"}});
    // Day 3 becomes a day off, so March now begins "MSL" and the next dialog offers 22 days
    // instead of 23.
    w.BtnModificaClick();
    EXPECT_EQ(oferite[2], "Scutire medicala");
    EXPECT_EQ(randuriAna(), 12) << "updated, none added";
    EXPECT_EQ(marcajeInBaza(ana, 3, 2023).left(3), "MSL");

    // OK without any choice: it serves only to see what is offered now.
    raspunde({});
    w.BtnModificaClick();
    EXPECT_EQ(oferite.count(3), 0u);
    EXPECT_EQ(oferite.size(), 22u);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}

TEST_F(PrezenteGradinitaFerestre, DaysLeftOnSelectNameTheirDaysAndNothingIsWritten)
{
    TListaCuPrezenteLaGradinita w;
    w.RzComboBox1->setCurrentIndex(3);
    w.SelecteazaRand(randul(w, "Popescu Ana"));
    // Day 1 has a valid choice, yet the two undecided days hold back the whole month, day 1
    // included.
    raspunde({{14, "Selectati"}, {21, "Selectati"}, {1, "Absent nemotivat"}});
    w.BtnModificaClick();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Nu pot inregistra modificarile deoarece sunt incomplete:\r\n"
                          "=====================================\r\n"
                          "Pentru data de 14 a lunii nu ati specificat situatia!\r\n"
                          "Pentru data de 21 a lunii nu ati specificat situatia!\r\n"
                          "Va rugam remediati problema si incercati din nou sa salvati."});
    EXPECT_EQ(randuriAna(), 0);
    EXPECT_EQ(w.VTGetText(randul(w, "Popescu Ana"), 2), "P") << "the child's line is untouched";
}

TEST_F(PrezenteGradinitaFerestre, AFailedSaveShowsTheErrorAndASecondTryStoresTheYear)
{
    TListaCuPrezenteLaGradinita w;
    w.RzComboBox1->setCurrentIndex(3);
    w.SelecteazaRand(randul(w, "Popescu Ana"));
    // The window still takes July for a month without a row, so its save tries to insert a second
    // one and fails.
    prezentaInBaza(ana, 7, 2023, QStringLiteral("P"));   // stored elsewhere after the window opened
    raspunde({{1, "Absent motivat"}});
    AfiseazaErorile([&] { w.BtnModificaClick(); });
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    // Only the July row from elsewhere: none of the window's own months stayed behind.
    EXPECT_EQ(randuriAna(), 1);
    EXPECT_EQ(w.VTGetText(randul(w, "Popescu Ana"), 2), "M") << "the edit stays in memory";

    A->Sterge(QStringLiteral("PREZENTE_GRADINITA"), QStringLiteral("DELETE FROM PREZENTE_GRADINITA"));
    A->Activeaza();
    // No day is chosen this time, so the "M" stored below can come only from the edit kept after
    // the failure.
    raspunde({});
    w.BtnModificaClick();
    EXPECT_EQ(randuriAna(), 12);
    EXPECT_EQ(marcajeInBaza(ana, 3, 2023).left(1), "M");
}

TEST_F(PrezenteGradinitaFerestre, TheChildrenReportListsEveryKindergartenChild)
{
    TListaCuPrezenteLaGradinita w;
    // With a path set, the report is written to that file, where its text can be read back; the
    // temporary directory goes away with the fixture.
    w.CalePdf = dir.filePath(QStringLiteral("copii.pdf"));
    w.BtnListaNominalaClick();
    const QString text = PdfPages(w.CalePdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains("Lista nominala a copiilor care merg la gradinita"));
    EXPECT_TRUE(text.contains("de suplimentul educational")) << text.toStdString();   // pdftotext joins "fi"
    EXPECT_TRUE(text.contains("Nume si prenume titular dosar"));
    EXPECT_TRUE(text.contains("Popescu Ana"));
    EXPECT_TRUE(text.contains("6180315123451"));
    EXPECT_TRUE(text.contains("POPESCU Ion"));
    EXPECT_TRUE(text.contains("Ene Mihai"));
    EXPECT_TRUE(text.contains("ENE Maria"));
    EXPECT_FALSE(text.contains("Popescu Dan")) << "not at kindergarten";
}
