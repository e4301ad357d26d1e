// Escape and the window's X in the timetable's windows and the attendance dialog: typed work is asked about
// first and "Nu" keeps the window with it; a window left as it opened, or whose lines are all saved, closes
// without a word.
#include "BazaGradinita.h"
#include "BazaOrar.h"

#include "platform/ui/FerestreModale.h"
#include "worktime/ui/UAdaugaInregistrariaLaPrezenteGradinita.h"
#include "worktime/ui/UAdaugaMacrouOrarZilnic.h"
#include "worktime/ui/UAdaugaPozitieOrarZilnic.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UListaCuPrezenteLaGradinita.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Escape or the X on `d`; with work, "Nu" first (the window stays, `pastrat` unchanged), then "Da".
// Returns the questions asked.
int Inchide(MesajeInregistrate &mesaje, QDialog &d, bool prinEscape, bool cuLucru,
            const std::function<QString()> &pastrat)
{
    // Tasta names no target window, so `d` is made active first and is the one that gets Escape.
    const auto inchide = [&] {
        ecran::Activeaza(&d);
        prinEscape ? ecran::Tasta(Qt::Key_Escape) : (void)d.close();
    };
    const QString inainte = pastrat();
    mesaje.Inregistrator.Goleste();
    // "Nu" is queued even when no question is expected. A question asked about an untouched window
    // would then show twice: in the count returned, and in the window still being visible at the
    // end.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    inchide();
    // Counted after the first closing only. With work the question comes again before "Da", but
    // the caller still sees 1.
    const int intrebari = int(mesaje.Inregistrator.Afisate().size());
    if (cuLucru) {
        EXPECT_TRUE(d.isVisible()) << "\"Nu\" keeps the window";
        EXPECT_EQ(pastrat(), inainte);
        // front() needs at least one message. When none was shown, the caller's comparison with
        // the returned 0 reports it.
        if (intrebari > 0)
            EXPECT_EQ(mesaje.Inregistrator.Afisate().front().Butoane.front(), ButonMesaj::Nu);
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        inchide();
    }
    // Both paths end here: an untouched window is closed by the first attempt, one with work by
    // the second, after "Da". Either way the result is Rejected, since leaving is not accepting.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    return intrebari;
}

// The timetable and attendance tests stand on different bases, hence two fixtures; Inchide takes
// the message recorder as a parameter so that both can use it.
class RenuntareOrar : public testorar::BazaOrar
{
};

class RenuntarePrezente : public testgradinita::BazaGradinita
{
};

} // namespace

TEST_F(RenuntareOrar, ThePositionTheTemplateAndTheCompositionAskOnlyAboutUnsavedWork)
{
    if (!latimi::PeEcranul({1366, 768}))
        return;
    const auto scrie = [](QLineEdit *e) {
        ecran::Clic(e);
        ecran::Scrie(QStringLiteral("Sala 2"));
    };
    // Four rounds, Escape and X, each with and without work. The windows are built anew in every
    // round, so text typed in one cannot count as work in the next.
    for (const bool prinEscape : {true, false})
        for (const bool cuLucru : {true, false}) {
            SCOPED_TRACE(std::string(prinEscape ? "Escape" : "X") + (cuLucru ? " / typed" : " / untouched"));
            {
                SCOPED_TRACE("timetable position");
                TAdaugaPozitieOrarZilnic d;
                d.InitializareForm(nullptr);
                ecran::Activeaza(&d);
                if (cuLucru)
                    scrie(d.EditLocatie);
                EXPECT_EQ(Inchide(mesaje, d, prinEscape, cuLucru, [&] { return d.EditLocatie->text(); }), cuLucru ? 1 : 0);
            }
            {
                SCOPED_TRACE("template");
                TAdaugaMacrouOrarZilnic d;
                d.InitializareForm(nullptr);
                ecran::Activeaza(&d);
                if (cuLucru)
                    scrie(d.EditDenumire);
                EXPECT_EQ(Inchide(mesaje, d, prinEscape, cuLucru, [&] { return d.EditDenumire->text(); }), cuLucru ? 1 : 0);
            }
            {
                // the date only chooses the day shown: the work is a line not yet saved
                SCOPED_TRACE("composition");
                TForm_CompuneOrarZilnic w;
                ecran::Activeaza(&w);
                ecran::Clic(w.EditData);
                ecran::Scrie(QStringLiteral("01.03.2023"));
                // Makes sure the typed date was taken in. Without a line, the expected 0 questions
                // then means that a changed date alone is not work.
                ASSERT_EQ(w.Data(), QDate(2023, 3, 1));
                if (cuLucru) {
                    // The line goes straight into Orar.Linii, without the position dialog. The
                    // number of lines is what Inchide compares before and after "Nu".
                    auto l = std::make_unique<TLinieOrarZilnic>();
                    l->ORAR_ZILNIC_POZITII.ID_PERSOANA = pop;
                    w.Orar.Linii.push_back(std::move(l));
                    w.Reimprospateaza();
                }
                const auto linii = [&] { return QString::number(w.Orar.Linii.size()); };
                EXPECT_EQ(Inchide(mesaje, w, prinEscape, cuLucru, linii), cuLucru ? 1 : 0);
            }
        }
}

TEST_F(RenuntarePrezente, TheAttendanceDialogAsksBeforeItsMarksAreLost)
{
    if (!latimi::PeEcranul({1366, 768}))
        return;
    TListaCuPrezenteLaGradinita w;
    w.RzComboBox1->setCurrentIndex(3);
    // The row is found by the child's name in column 0. It is selected once, and all four rounds
    // open the dialog from this selection.
    for (size_t i = 0; i < w.CopiiAfisati().size(); ++i)
        if (w.VTGetText(int(i), 0) == QLatin1String("Popescu Ana"))
            w.SelecteazaRand(int(i));
    for (const bool prinEscape : {true, false})
        for (const bool cuLucru : {true, false}) {
            SCOPED_TRACE(std::string(prinEscape ? "Escape" : "X") + (cuLucru ? " / marked" : " / untouched"));
            // -1 matches neither expected count, so a hook that never reached Inchide cannot pass
            // for "no question".
            int intrebari = -1;
            bool deschis = false;
            // The dialog exists only while BtnModificaClick runs, so the checks are made inside
            // the hook. It returns the dialog's own result, as the opener would get from exec().
            ArataFereastraModala = [&](QDialog &f) {
                auto &d = dynamic_cast<TAdaugaInregistrariaLaPrezenteGradinita &>(f);
                deschis = true;
                ecran::Activeaza(&d);
                QComboBox *zi = d.Randuri().front().Lista;
                if (cuLucru)
                    zi->setCurrentIndex(zi->findText(QStringLiteral("Absent motivat")));
                intrebari = Inchide(mesaje, d, prinEscape, cuLucru, [&] { return zi->currentText(); });
                return d.result();
            };
            w.BtnModificaClick();
            ASSERT_TRUE(deschis);
            EXPECT_EQ(intrebari, cuLucru ? 1 : 0);
        }
    // The last hook refers to loop variables that no longer exist, so one that captures nothing
    // takes its place.
    ArataFereastraModala = [](QDialog &d) { return d.exec(); };
}
