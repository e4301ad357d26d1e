/*
 * Exercises the window that lists applications under their holders, and the dialog that edits one
 * of them, by calling the button handlers directly. A row has to be selected before a handler has
 * something to act on. The edit dialog opens through the global ArataFereastraModala, so a test
 * first gives laModificare a script that fills the dialog and presses its buttons, then presses
 * the list's button. What happened is read from the recorded messages, the list's nodes and the
 * rows in the database.
 */
#include "BazaInstrumente.h"

#include "benefits/tools/ui/TListaCompletaCereri.h"
#include "benefits/tools/ui/TModificareCerereMasiva.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/ui/FerestreModale.h"
#include "platform/db/Error.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

namespace testinstrumente {
namespace {

class FereastraListaSpeciala : public Instrumente
{
protected:
    void TearDown() override
    {
        // The display function is global and the scripts capture a test's local variables by
        // reference, so it must not outlive the test. Plain exec() is put back before the base
        // class tears down the rest.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        Instrumente::TearDown();
    }

    // Shows the modify dialog to `f`, which fills it and presses its buttons.
    void laModificare(std::function<void(TModificareCerereMasiva &)> f)
    {
        // `f` is captured by value because this function returns before the dialog is opened. The
        // dialog never runs its own event loop here; its result is whatever the pressed buttons
        // set.
        ArataFereastraModala = [f](QDialog &d) {
            auto &m = dynamic_cast<TModificareCerereMasiva &>(d);
            f(m);
            return m.result();
        };
    }

    MesajeInregistrate mesaje;
};

TEST_F(FereastraListaSpeciala, WithoutASelectedApplicationBothButtonsOnlyExplain)
{
    TListaSpecialaCereri w;
    w.FormCreate();
    EXPECT_TRUE(w.Noduri().empty());
    w.RzBitBtn1Click();
    w.RzBitBtn2Click();
    // The application is stored after the first window was filled, so a second window is opened to
    // list it. The first two expected messages come from `w`, with nothing selected, and the last
    // two from `v`.
    const int d = dosar(1, tdVMG, 5);
    cerere(d, QStringLiteral("3"));
    TListaSpecialaCereri v;
    v.FormCreate();
    ASSERT_EQ(v.Noduri().size(), 2u);
    // Node 0 is the holder's row, which carries no application: there is a selection, yet still
    // nothing to edit or delete, and the texts differ from those for no selection.
    v.Selecteaza(0);
    v.RzBitBtn1Click();
    v.RzBitBtn2Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Nu ati selectat nimic!", "Nu ati selectat cererea pe care doriti sa o stergeti!",
                           "Nu ati specificat o cerere careia doriti sa-i aduceti modificari!",
                           "Nu ati selectat o cerere!"}));
}

TEST_F(FereastraListaSpeciala, RowsShowTheHolderThenEachApplicationWithItsCaseFile)
{
    const int d = dosar(1, tdAjutorIncalzire, 5);
    cerere(d, QStringLiteral("3"), Zi(2024, 2, 1));
    TListaSpecialaCereri w;
    w.FormCreate();
    ASSERT_EQ(w.Noduri().size(), 2u);
    EXPECT_EQ(w.VTGetText(0, 0), QStringLiteral("Pop P1"));
    // A case file's row joins its number, its date and the name of its kind; the application's own
    // date appears in the next two columns instead.
    EXPECT_EQ(w.VTGetText(1, 0), QStringLiteral("Dosar nr. 5, din ") + GrupConversiiData::DateToTextRo(Zi(2024, 1, 10))
                                     + QStringLiteral(" -> Ajutor incalzire"));
    EXPECT_EQ(w.VTGetText(1, 1),
              QStringLiteral("Cererea nr. 3, din ") + GrupConversiiData::DateToTextRo(Zi(2024, 2, 1)));
    EXPECT_EQ(w.VTGetText(1, 2), GrupConversiiData::DateToTextRo(Zi(2024, 2, 1)));
}

TEST_F(FereastraListaSpeciala, TheDialogRefusesNumbersNotAboveZeroThenWritesAndRefills)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("A7"));
    TListaSpecialaCereri w;
    w.FormCreate();
    w.Selecteaza(1);
    QStringList deschise;
    laModificare([&](TModificareCerereMasiva &m) {
        deschise << m.KebNumEdit1->Text() << QString::number(m.KebNumEdit2->FaraZecimale());
        m.KebNumEdit1->SetText(QStringLiteral("A8"));
        deschise << m.KebNumEdit1->Text();
        // The empty text gives the "no number" message, while "0" and "-5" both give the
        // "positive" one. Each press is refused, and the same dialog goes on to the next value.
        for (const char *t : {"", "0", "-5"}) {
            m.KebNumEdit1->SetText(QString::fromLatin1(t));
            m.RzBitBtn1Click();
        }
        m.KebNumEdit1->SetText(QStringLiteral("12"));
        // The application's number is now good, so the press gets as far as the case file's
        // number. Once that is 8, the empty date is what stops it, and only the last press, with
        // all three values good, writes "12 02.04.2024 8".
        m.KebNumEdit2->SetText(QStringLiteral("0"));
        m.RzBitBtn1Click();
        m.KebNumEdit2->SetText(QStringLiteral("8"));
        m.SeteazaDataCerere(TDateTime());
        m.RzBitBtn1Click();
        m.SeteazaDataCerere(Zi(2024, 4, 2));
        m.RzBitBtn1Click();
    });
    w.RzBitBtn1Click();
    // a stored "A7" opens as it stands; the box takes text as its column does
    EXPECT_EQ(deschise, (QStringList{"A7", "5", "A8"}));
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Nu ati specificat niciun numar de cerere",
                           "Va rugam specificati un numar corect pentru aceasta cerere (pozitiv)",
                           "Va rugam specificati un numar corect pentru aceasta cerere (pozitiv)",
                           "Va rugam specificati un numar corect pentru dosarul din care face parte aceasta cerere "
                           "(pozitiv)",
                           "Specificati si data la care a fost emisa aceasta cerer"}));
    EXPECT_EQ(testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT c.NR_CERERE, c.DATA_CERERE, d.NR_DOSAR FROM "
                                                             "CERERI_DOSAR c JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR")),
              QStringList{QStringLiteral("12 02.04.2024 8")});
    ASSERT_EQ(w.Noduri().size(), 2u);
    // The refilled list shows the same application under its old ID with the new number, so the
    // row was updated and not replaced.
    EXPECT_EQ(w.Noduri()[1].Cerere->ID_CERERE, c);
    EXPECT_EQ(w.Noduri()[1].Cerere->NR_CERERE, QStringLiteral("12"));
}

// The application changed on another workstation while the dialog is open: OK is refused with the
// conflict text, nothing written, and the dialog stays with what the clerk typed; an application
// deleted meanwhile is told and the dialog closes.
TEST_F(FereastraListaSpeciala, ARefusedSaveKeepsTheDialogAndItsTyping)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3"), Zi(2024, 2, 1));
    TListaSpecialaCereri w;
    w.FormCreate();
    w.Selecteaza(1);
    const auto randuri = [&] {
        return testsupport::Randuri(A->DM->DB, QStringLiteral("SELECT c.NR_CERERE, c.DATA_CERERE, d.NR_DOSAR FROM "
                                                              "CERERI_DOSAR c JOIN DOSARE d ON d.ID_DOSAR = c.ID_DOSAR"));
    };
    QStringList ramase;
    // -1 is neither Accepted (1) nor Rejected (0), so a dialog that stayed open can be told from
    // one that closed either way.
    int rezultat = -1;
    laModificare([&](TModificareCerereMasiva &m) {
        m.KebNumEdit1->SetText(QStringLiteral("12"));
        m.KebNumEdit2->SetText(QStringLiteral("8"));
        {
            testdate::Statie B(tmp, QStringLiteral("ion"));
            // The other station changes only the date and the signature columns. The dialog still
            // holds 1 February, so its save starts from a row that is no longer the stored one.
            B.Exec(QStringLiteral("UPDATE CERERI_DOSAR SET DATA_CERERE = '2024-03-03', UTILIZATOR = 'ion', "
                                  "CALCULATOR = 'PC2' WHERE ID_CERERE = %1")
                       .arg(c));
        }
        A->Activeaza();
        // The second press must meet the same conflict as the first: a refusal does not take over
        // the other station's version, so pressing OK again cannot overwrite it.
        for (int apasare = 0; apasare < 2; ++apasare) {
            m.setResult(-1);   // left as it is while the dialog stays open
            m.RzBitBtn1Click();
            rezultat = m.result();
            ramase << m.KebNumEdit1->Text() << QString::number(m.KebNumEdit2->FaraZecimale())
                   << m.DataCerere().ToDate().toString(Qt::ISODate);
        }
        m.RzBitBtn2Click();
    });
    w.RzBitBtn1Click();
    EXPECT_EQ(rezultat, -1) << "the dialog closed on a refusal";
    EXPECT_EQ(ramase, (QStringList{"12", "8", "2024-02-01", "12", "8", "2024-02-01"}));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{db::MesajConflict(), db::MesajConflict()}));
    for (const MesajAfisat &m : mesaje.Inregistrator.Afisate())
        EXPECT_EQ(m.Tip, TipMesaj::Avertisment) << "a conflict is a warning";
    // The stored row is the other station's, with its date of 3 March and the old numbers; nothing
    // typed in the dialog reached it.
    EXPECT_EQ(randuri(), QStringList{QStringLiteral("3 03.03.2024 5")});

    // deleted elsewhere: told once, and the dialog closes
    mesaje.Inregistrator.Goleste();
    w.Selecteaza(1);
    laModificare([&](TModificareCerereMasiva &m) {
        m.KebNumEdit1->SetText(QStringLiteral("13"));
        {
            testdate::Statie B(tmp, QStringLiteral("ion"));
            B.Sterge(QStringLiteral("CERERI_DOSAR"),
                     QStringLiteral("DELETE FROM CERERI_DOSAR WHERE ID_CERERE = %1").arg(c));
        }
        A->Activeaza();
        // A new dialog's result is already 0, the same as Rejected, so it is set to -1 first.
        // Finding Rejected afterwards then proves that the press itself closed the dialog.
        m.setResult(-1);
        m.RzBitBtn1Click();
        rezultat = m.result();
    });
    w.RzBitBtn1Click();
    EXPECT_EQ(rezultat, QDialog::Rejected);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{UListaSpecialaCereri::MesajCerereDisparuta});
    EXPECT_EQ(mesaje.Inregistrator.Afisate().value(0).Tip, TipMesaj::Avertisment);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 0);
}

TEST_F(FereastraListaSpeciala, DeleteAsksFirst)
{
    const int d = dosar(1, tdVMG, 5);
    cerere(d, QStringLiteral("3"));
    TListaSpecialaCereri w;
    w.FormCreate();
    w.Selecteaza(1);
    // The answer is set before the click because the question is asked inside the handler, which
    // goes on with the answer at once.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    w.RzBitBtn2Click();
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 1);
    w.Selecteaza(1);
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    w.RzBitBtn2Click();
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 0);
    // The holder's row goes with the last application, so the list ends up with no nodes at all.
    EXPECT_TRUE(w.Noduri().empty());
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Sunteti pe cale sa stergeti cererea selectata.\r\nSigur doriti acest lucru?",
                           "Sunteti pe cale sa stergeti cererea selectata.\r\nSigur doriti acest lucru?"}));
}

// The edit dialog on a 1366x768 screen holds a long stored number and both dates whole.
TEST_F(FereastraListaSpeciala, TheEditDialogShowsItsValuesWhole)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    TModificareCerereMasiva m;
    latimi::Afiseaza(m);
    // The values are set after the dialog is shown, so the fields have to hold them at the widths
    // the layout has already given.
    m.SeteazaNumarCerere(QStringLiteral("1234567890"));
    m.KebNumEdit2->SetText(QStringLiteral("1234567890"));
    m.SeteazaDataCerere(Zi(2024, 12, 28));
    m.SeteazaDataDosar(Zi(2024, 12, 28));
    EXPECT_EQ(m.KebNumEdit2->Text(), QStringLiteral("1234567890"));
    EXPECT_EQ(latimi::Probleme(&m).join(u'\n').toStdString(), "");
}

// On a 1366x768 screen every heading and cell is whole; a window made narrow keeps them whole and scrolls sideways.
TEST_F(FereastraListaSpeciala, ColumnsHoldTheirHeadingsAndCellsAndANarrowWindowScrollsSideways)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    int nr = 1;
    // The comma operator raises `nr` only after the whole row is stored, so one row uses one
    // value. For nr = 1 to 4 the holders are 2, 1, 2, 1, the case files 1001 to 1004 and the
    // applications 1234567891 to 1234567894, giving two holders with two rows each.
    for (int tip : {tdVMG, tdSuplimentEducational, tdSuplimentEnergieElectrica, tdAjutorIncalzire})
        cerere(dosar(1 + nr % 2, tip, 1000 + nr), QStringLiteral("123456789%1").arg(nr), Zi(2024, 12, 28)), ++nr;
    TListaSpecialaCereri w;
    w.FormCreate();
    latimi::Afiseaza(w);
    EXPECT_EQ(latimi::Probleme(&w).join(u'\n').toStdString(), "");
    int coloane = 0;
    for (int c = 0; c < 3; ++c)
        coloane += w.VT->header()->sectionSize(c);
    // The three columns together may fall short of the visible width by at most 22 px.
    EXPECT_GE(coloane, w.VT->viewport()->width() - 22) << "the columns share the list's width";

    // A maximised window would not take the new size, so its state is set back to normal before
    // the resize.
    w.setWindowState(Qt::WindowNoState);
    w.resize(420, 300);
    latimi::Afiseaza(w);
    EXPECT_EQ(latimi::Probleme(&w).join(u'\n').toStdString(), "");
    // A maximum above zero means the columns are wider than the view and kept their width instead
    // of being squeezed.
    EXPECT_GT(w.VT->horizontalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace testinstrumente
