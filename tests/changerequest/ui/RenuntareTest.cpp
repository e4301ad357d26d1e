// Escape and the window's X in the change request and its dialogs: typed work (a surname, an income, a child or
// a case file added to a list) is asked about first and "Nu" keeps the window with it; a window left as it
// opened closes without a word.
#include "FixturaFereastraCerere.h"

#include "benefits/changerequest/ui/TAdaugaCopil_Completare.h"
#include "benefits/changerequest/ui/TAdaugaDosarNouLaCerereSuplimentara.h"
#include "benefits/changerequest/ui/TAdaugaPersoanaInIntretinere_Suplimentar.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

using namespace testcerere;

namespace renuntarecerere {

// Adds the two-step close that the dialog test runs from inside an open dialog. The window test
// does the same steps itself, because it also compares the typed content after "Nu".
class RenuntareCerere : public FixturaFereastraCerere
{
protected:
    // Closes `d` by Escape or its X, first answering "Nu", then "Da" when asked. Returns the questions.
    int inchideDeDouaOri(QDialog &d, bool prinEscape, bool cuLucru)
    {
        // The dialog is made active first so that Escape reaches it and not the window behind.
        // close() returns a bool, and the cast to void gives both branches of the conditional the
        // same type.
        const auto inchide = [&] {
            ecran::Activeaza(&d);
            prinEscape ? ecran::Tasta(Qt::Key_Escape) : (void)d.close();
        };
        // Cleared here so that the returned count holds only the questions raised by this close.
        mesaje.Inregistrator.Goleste();
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
        inchide();
        // With nothing typed the first attempt must already close the dialog. The count is still
        // returned, so the caller can see a question that should not have been asked.
        if (!cuLucru) {
            EXPECT_FALSE(d.isVisible());
            return int(mesaje.Inregistrator.Afisate().size());
        }
        EXPECT_TRUE(d.isVisible()) << "\"Nu\" keeps the window";
        // front() on an empty list is undefined, hence the guard. A question that was never asked
        // still fails the test, because the caller then gets 0 where it expects 1.
        if (!mesaje.Inregistrator.Afisate().isEmpty())
            EXPECT_EQ(mesaje.Inregistrator.Afisate().front().Butoane.front(), ButonMesaj::Nu);
        // Counted before the second close, which asks again; counted after it, the result would be
        // 2 and not 1.
        const int intrebari = int(mesaje.Inregistrator.Afisate().size());
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        inchide();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        return intrebari;
    }
};

// Runs five cases, each closed by Escape and by the X, so ten windows. Each case takes a snapshot
// before the work, after it and after "Nu": the first two must differ, except for "untouched", and
// the last two must be equal.
TEST_F(RenuntareCerere, EscapeAndTheXAskOnlyAboutTypedWork)
{
    if (!latimi::PeEcranul({1366, 768}))
        return;
    const int t = titularCuDosar();
    struct Caz
    {
        // Not just a label for the trace: the loop compares it with "untouched" to know whether a
        // question is expected, so renaming that case changes what is checked.
        const char *nume;
        std::function<void()> lucru;          // what the clerk does before the key
        std::function<QString()> pastrat;     // what "Nu" must keep
    };
    const Caz cazuri[] = {
        {"untouched", [] {}, [] { return QString(); }},
        {"a surname typed",
         [&] {
             ecran::InVedere(edit("A1Nume"));
             ecran::Clic(edit("A1Nume"));
             ecran::Scrie(QStringLiteral("escu"));
         },
         [&] { return edit("A1Nume")->text(); }},
        {"an income typed",
         [&] {
             c<QCheckBox>("H5_1")->setChecked(true);
             TKebNumEdit *v = numar("H5_1_valoare");
             ecran::InVedere(v);
             ecran::Clic(v);
             ecran::Scrie(QStringLiteral("800"));
         },
         [&] { return numar("H5_1_valoare")->Text(); }},
        {"a child added",
         [&] {
             // The handler has to be set before the click that opens the dialog. It returns
             // Accepted itself and does not press the dialog's own button, so a child with only
             // this one field filled is enough to get a row.
             raspunde([](QDialog &d) {
                 dynamic_cast<TAdaugaCopil_Completare &>(d).RzEdit1->setText(QStringLiteral("Ionut"));
                 return int(QDialog::Accepted);
             });
             w->RzBitBtn1Click();
         },
         [&] { return QString::number(w->ListaCopii->Model().NrRanduri()); }},
        {"a new case file added",
         [&] {
             // Unlike the child case, this one goes through the dialog's own button and hands back
             // the result that the button left.
             raspunde([](QDialog &d) {
                 auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
                 n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QStringLiteral("Incalzire")));
                 n.RzBitBtn1Click();
                 return n.result();
             });
             w->RzBitBtn7Click();
         },
         [&] { return QString::number(w->ListaDosareNoi->Model().NrRanduri()); }},
    };
    for (const Caz &caz : cazuri)
        for (const bool prinEscape : {true, false}) {
            SCOPED_TRACE(std::string(caz.nume) + (prinEscape ? " / Escape" : " / X"));
            // A new window for each run, so work from the previous run cannot count as typed. The
            // case lambdas look the widgets up when they are called, so they follow the new
            // window.
            deschide(t);
            ecran::Activeaza(w.get());
            const QString inainte = caz.pastrat();
            caz.lucru();
            const QString dupa = caz.pastrat();
            const bool cuLucru = std::string(caz.nume) != "untouched";
            // Proves that the work really changed something before the close is judged; otherwise
            // a field that took no keys would look like a missing question.
            ASSERT_EQ(dupa != inainte, cuLucru) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
            // Drops whatever the work itself may have shown, so the size of 1 below counts the
            // closing question alone.
            mesaje.Inregistrator.Goleste();
            mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
            prinEscape ? ecran::Tasta(Qt::Key_Escape) : (void)w->close();
            if (!cuLucru) {
                EXPECT_TRUE(mesaje.Inregistrator.Afisate().isEmpty());
                EXPECT_FALSE(w->isVisible());
                continue;
            }
            ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
            EXPECT_EQ(mesaje.Inregistrator.Afisate().front().Butoane.front(), ButonMesaj::Nu);
            EXPECT_TRUE(w->isVisible()) << "\"Nu\" keeps the window";
            EXPECT_EQ(caz.pastrat(), dupa);
            mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
            prinEscape ? ecran::Tasta(Qt::Key_Escape) : (void)w->close();
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(w->result(), QDialog::Rejected);
        }
}

// The child, dependant and new case-file dialogs ask the same; their "Renunt" adds nothing.
TEST_F(RenuntareCerere, TheDialogsOfTheRequestAskBeforeTheirTypingIsLost)
{
    if (!latimi::PeEcranul({1366, 768}))
        return;
    const int t = titularCuDosar();
    // One window serves all twelve runs (three dialogs, two ways to close, typed or not). That is
    // why the row count is taken again before each run and not assumed to be zero.
    deschide(t);
    struct Caz
    {
        const char *nume;
        std::function<void(QDialog &)> lucru;
        std::function<void()> deschideDialogul;
        std::function<int()> randuri;
    };
    // Types through real clicks and keys, where setText would put the value in without them.
    const auto scrie = [](QLineEdit *e) {
        ecran::Clic(e);
        ecran::Scrie(QStringLiteral("Ion"));
    };
    const Caz cazuri[] = {
        {"child", [&](QDialog &d) { scrie(dynamic_cast<TAdaugaCopil_Completare &>(d).RzEdit1); },
         [&] { w->RzBitBtn1Click(); }, [&] { return w->ListaCopii->Model().NrRanduri(); }},
        {"dependant", [&](QDialog &d) { scrie(dynamic_cast<TAdaugaPersoanaInIntretinere_Suplimentar &>(d).D1Nume); },
         [&] { w->RzBitBtn12Click(); }, [&] { return w->ListaPersoane->Model().NrRanduri(); }},
        {"new case file",
         [&](QDialog &d) {
             auto &n = dynamic_cast<TAdaugaDosarNouLaCerereSuplimentara &>(d);
             // Choosing a kind is the only work done in this dialog, so a changed selection has to
             // count as typed work too.
             n.RzComboBox1->setCurrentIndex(n.RzComboBox1->findText(QStringLiteral("Incalzire")));
         },
         [&] { w->RzBitBtn7Click(); }, [&] { return w->ListaDosareNoi->Model().NrRanduri(); }},
    };
    for (const Caz &caz : cazuri)
        for (const bool prinEscape : {true, false})
            for (const bool cuLucru : {true, false}) {
                SCOPED_TRACE(std::string(caz.nume) + (prinEscape ? " / Escape" : " / X") +
                             (cuLucru ? " / typed" : " / untouched"));
                // Stays -1 if the dialog never opens, which fails against both expected values, 1
                // and 0.
                int intrebari = -1;
                // Runs while the dialog is open: does the work, closes it twice if needed, and
                // passes the dialog's own result back to the window. A Rejected result must leave
                // the window's list as it was.
                raspunde([&](QDialog &d) {
                    ecran::Activeaza(&d);
                    if (cuLucru)
                        caz.lucru(d);
                    intrebari = inchideDeDouaOri(d, prinEscape, cuLucru);
                    return d.result();
                });
                const int inainte = caz.randuri();
                caz.deschideDialogul();
                EXPECT_EQ(intrebari, cuLucru ? 1 : 0);
                EXPECT_EQ(caz.randuri(), inainte) << "a dialog thrown away adds nothing";
            }
}

} // namespace renuntarecerere
