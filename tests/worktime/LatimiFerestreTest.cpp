/*
 * Opens the kindergarten and timetable windows filled with data and fails when one of them cuts
 * off what it shows. Each test gives Judeca a list of named factories; Judeca builds one window at
 * a time, shows it, asks latimi::Probleme for what is cut, then does the same maximised. The
 * factories run in list order, and some write to the database, so a later window can depend on an
 * earlier entry.
 */
#include "BazaGradinita.h"
#include "BazaOrar.h"

#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/LatimiCampuri.h"
#include "worktime/ui/UAdaugaInregistrariaLaPrezenteGradinita.h"
#include "worktime/ui/UAdaugaMacrouOrarZilnic.h"
#include "worktime/ui/UAdaugaPozitieMacrouOrarZilnic.h"
#include "worktime/ui/UAdaugaPozitieOrarZilnic.h"
#include "worktime/ui/UCereInfoDosar.h"
#include "worktime/ui/UCompuneOrarZilnic.h"
#include "worktime/ui/UIstoricOrareActivitateZilnice.h"
#include "worktime/ui/UListaCuPrezenteLaGradinita.h"
#include "worktime/ui/UListaTitulariPtStimulentePrescolari.h"
#include "worktime/ui/UMacrouriOrareZilnice.h"
#include "worktime/ui/USearch_TitulariDosare.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace {

// One window as the clerk opens it, filled as she would fill it.
struct Fereastra
{
    // Names the window in failure messages. Only the pointer is kept, so the text must outlive the
    // list, as a string literal does.
    const char *Nume;
    // Builds and fills the window only when Judeca reaches it, and hands over its ownership.
    std::function<std::unique_ptr<QWidget>()> Deschide;
};

// Shows each window at the size it opens with, then maximised, and lists what it cuts, window by window.
void Judeca(const std::vector<Fereastra> &ferestre)
{
    for (const Fereastra &f : ferestre) {
        // Adds the window's name to each failure raised in this round, including those from checks
        // inside Deschide.
        SCOPED_TRACE(f.Nume);
        // Owned by this round alone: the window is destroyed before the next one is built.
        std::unique_ptr<QWidget> w = f.Deschide();
        latimi::Afiseaza(*w);
        QStringList probleme = latimi::Probleme(w.get());
        // EXPECT rather than ASSERT, so a window that fails as it opens is still judged maximised,
        // and the remaining windows are still judged.
        EXPECT_TRUE(probleme.isEmpty()) << "as it opens:\n" << probleme.join(QLatin1Char('\n')).toStdString();
        w->showMaximized();
        // The layout changes with the size, so the window goes through Afiseaza again before it is
        // measured a second time.
        latimi::Afiseaza(*w);
        probleme = latimi::Probleme(w.get());
        EXPECT_TRUE(probleme.isEmpty()) << "maximised:\n" << probleme.join(QLatin1Char('\n')).toStdString();
    }
}

// The screen size both tests ask for before they judge a window; without it they return early.
const QSize Ecran(1366, 768);

// Adds nothing to its base, but gives the width tests a suite name of their own.
class LatimiGradinita : public testgradinita::BazaGradinita
{
};

class LatimiOrar : public testorar::BazaOrar
{
};

} // namespace

TEST_F(LatimiGradinita, EveryKindergartenWindowShowsItsValuesWhole)
{
    if (!latimi::PeEcranul(Ecran))
        return;
    using namespace UHelper_StructuriDate_OrarGradinita;
    // Declared outside the list because the request form is given pointers to both, and the form
    // lives on inside Judeca after its factory has returned.
    UAsistentaInput::TDosarN dosar;
    UAsistentaInput::TPersoana_InFisaPersonala persoana;
    Judeca({
        {"attendance, a month chosen, the filter typed",
         [] {
             auto w = std::make_unique<TListaCuPrezenteLaGradinita>();
             w->RzComboBox1->setCurrentIndex(3);
             w->RzEdit1->setText(QStringLiteral("61803"));
             return w;
         }},
        {"attendance, no month",
         [] { return std::make_unique<TListaCuPrezenteLaGradinita>(); }},
        {"a child's month",
         [] {
             // A helper window that is never shown: it supplies a real child and that child's
             // month, and is destroyed when the factory returns. It needs at least one child in
             // the list, since item 0 is read without a check.
             TListaCuPrezenteLaGradinita lista;
             lista.RzComboBox1->setCurrentIndex(3);
             const UListaCuPrezenteLaGradinita::TCopil &c = *lista.Copii.GetItem(0);
             // Takes its own copy of the line, so the day marks set below go to the dialog and not
             // into the helper window's data.
             TLinie linie = *c.OrarPerCopil.LiniaLunii(3);
             linie.Zi(2) = QStringLiteral("M");
             linie.Zi(3) = QStringLiteral("N");
             linie.Zi(6) = QStringLiteral("S");
             auto d = std::make_unique<TAdaugaInregistrariaLaPrezenteGradinita>();
             d->InitializareForm(linie, c.nume_si_prenume, c.cnp, c.Varsta, 3, lista.AnCurent);
             return d;
         }},
        {"incentive holders", [] { return std::make_unique<TListaTitulariPtStimulentePrescolari>(); }},
        {"incentive holders, second tab",
         [] {
             auto w = std::make_unique<TListaTitulariPtStimulentePrescolari>();
             // The contents of a tab that isn't current are hidden, so the second tab needs an
             // entry of its own.
             w->PageControl1->setCurrentIndex(1);
             return w;
         }},
        {"case-file number and date",
         [] {
             auto d = std::make_unique<TCereInfoDosar>();
             d->InitializareForm(QStringLiteral("SUPLIMENTPRESCOLAR"));
             d->KebNumEdit1->SetText(QStringLiteral("123456"));
             return d;
         }},
        {"the incentive request",
         [&] {
             // The case file and the person are filled first, because InitializareForm receives
             // them on the next lines.
             dosar.AdaugaPozitieNouaSiGoala(UStructuriDate::tdSuplimentEducational);
             persoana.InitializeazaPozitieExistenta(popescu);
             auto f = std::make_unique<TCerere_SuplimentPrescolari>();
             f->InitializareForm(-1, &dosar, &persoana, QString(), TDateTime(), QString(), QStringLiteral("416"));
             f->RzEdit1->setText(QStringLiteral("1234567"));
             f->RzDateTimeEdit1->setDate(QDate(2023, 12, 28));
             f->DeclaratiaPersoanei->setPlainText(QStringLiteral("Declar pe propria raspundere ca datele sunt reale."));
             return f;
         }},
    });
}

TEST_F(LatimiOrar, EveryTimetableWindowShowsItsValuesWhole)
{
    if (!latimi::PeEcranul(Ecran))
        return;
    using testorar::Ora;
    // The activity, template and place names are long on purpose: short ones would fit even in a
    // field that is too narrow.
    const int lunga = activitate("Intretinerea spatiilor verzi si curatenia domeniului public");
    oreLuna(pop, LunaCurenta(), 10, 0);
    const int m = macrou("Echipa de luni dimineata, zona centrala si parcuri");
    pozitieMacrou(m, popDan, Ora(8), Ora(12));
    // Fills the fields that both position dialogs inherit from TDialogPozitieOrar. It doesn't
    // press OK, so a dialog can be judged while still filled in.
    const auto pozitie = [&](TDialogPozitieOrar &d) {
        d.ComboTitular->setCurrentIndex(d.ComboTitular->findText(QStringLiteral("Pop Ion")));
        d.ComboReprezentant->setCurrentIndex(d.ComboReprezentant->findText(QStringLiteral("Rusu Dan")));
        d.ComboActivitate->setCurrentIndex(d.ComboActivitate->findData(lunga));
        // If the activity isn't found by its id, the last entry is taken instead, so the box is
        // not measured blank.
        if (d.ComboActivitate->currentIndex() < 0)
            d.ComboActivitate->setCurrentIndex(d.ComboActivitate->count() - 1);
        d.EditOraStart->setText(QStringLiteral("08:30"));
        d.EditOraStop->setText(QStringLiteral("12:45"));
        d.EditLocatie->setText(QStringLiteral("Parcul central, strada Mihai Eminescu nr. 12"));
    };
    Judeca({
        {"compose a day",
         [&] {
             auto w = std::make_unique<TForm_CompuneOrarZilnic>();
             w->SeteazaData(QDate(2024, 5, 6));
             w->AplicaMacrou(m);
             ArataFereastraModala = [&](QDialog &f) {
                 auto &d = dynamic_cast<TAdaugaPozitieOrarZilnic &>(f);
                 pozitie(d);
                 // Replaces the 08:30-12:45 set by pozitie, which would overlap the template's
                 // 08:00-12:00 and be refused. With 13:00-15:30 the day ends up with the two lines
                 // expected below.
                 d.EditOraStart->setText(QStringLiteral("13:00"));
                 d.EditOraStop->setText(QStringLiteral("15:30"));
                 d.RzBitBtn1Click();
                 return d.result();
             };
             w->BtnAdaugaClick();
             EXPECT_EQ(w->LiniiAfisate().size(), 2u);
             return w;
         }},
        {"a day's position",
         [&] {
             auto d = std::make_unique<TAdaugaPozitieOrarZilnic>();
             d->InitializareForm(nullptr);
             pozitie(*d);
             return d;
         }},
        {"the templates",
         [&] {
             // Written out by hand because pozitieMacrou takes no activity, and this position
             // needs the long one. It stays in template m for the entries that follow.
             scrie([&](db::Query &q) {
                 auto p = std::make_shared<UStructuriDate::TMACROU_ORAR_POZITII>();
                 p->InitializarePozitieNoua();
                 p->ID_MACROU = m;
                 p->ID_COMPONENTA_PERSOANE = popDan;
                 p->ID_ACTIVITATE = lunga;
                 p->ORA_START = Ora(13);
                 p->ORA_STOP = Ora(15, 30);
                 Cache->Orar->ListaMACROU_ORAR_POZITII.FaInsert(p, q);
             });
             auto w = std::make_unique<TMacrouriOrareZilnice>();
             // Positions are listed only for a selected template, so without this the lower list
             // would be judged empty.
             w->SelecteazaMacrou(0);
             EXPECT_EQ(w->Pozitii().size(), 2u);
             return w;
         }},
        {"a template's name",
         [&] {
             auto d = std::make_unique<TAdaugaMacrouOrarZilnic>();
             d->InitializareForm(nullptr);
             d->EditDenumire->setText(QStringLiteral("Echipa de luni dimineata, zona centrala si parcuri"));
             return d;
         }},
        {"a template's position",
         [&] {
             auto d = std::make_unique<TAdaugaPozitieMacrouOrarZilnic>();
             d->InitializareForm(nullptr, m);
             pozitie(*d);
             return d;
         }},
        {"the saved schedules",
         [&] {
             // Composes and saves a day first, so that the history window, built afterwards, has a
             // schedule to list. By now the template holds 08:00-12:00 and 13:00-15:30, which
             // don't overlap.
             TForm_CompuneOrarZilnic c;
             c.SeteazaData(QDate(2024, 5, 6));
             c.AplicaMacrou(m);
             EXPECT_TRUE(c.BtnSalveazaClick());
             return std::make_unique<TForm_IstoricOrareActivitateZilnice>();
         }},
        {"the holders search", [] { return std::make_unique<TForm_Search_TitulariDosare>(); }},
    });
}
