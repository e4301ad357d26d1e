// The person file and the dialogs a clerk types in, on a laptop's 1366x768 screen with realistic values:
// every field holds its value, no value or caption is cut, no list column is narrower than what it holds,
// no page is wider than its pane.
#include "tests/personfile/FixturaListe.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "personfile/dialogs/ui/TAdaugaAdeverinta.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaData.h"
#include "personfile/dialogs/ui/TAdaugaLocalitateProgram.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "personfile/dialogs/ui/TGestionareListaLocalitatiProgram.h"
#include "personfile/frame/ElementeSectiuneaH.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/ui/TAdaugaAdeverintaLunara.h"
#include "personfile/TFRM_AnuarAdeverinteLogica.h"
#include "personfile/ui/TAdaugaOreMunciteEfectiv.h"
#include "personfile/ui/TFRM_AnuarAdeverinte.h"
#include "personfile/ui/TCautarePersoana.h"
#include "personfile/ui/TFisaPersonala.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "personfile/ui/TIstoricOreDeMunca.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QSet>
#include <QDate>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeView>

#include <functional>

namespace {

using namespace testliste;

// The screen each test passes to latimi::PeEcranul before it builds anything. When the answer is
// false the test returns at once, so it ends without a failure and without having checked a width.
const QSize EcranLaptop(1366, 768);

// Builds the amount from raw units of a ten-thousandth of a leu, so one ban is 100 units.
// SumaLei(12345, 67) gives 123450000 + 6700 = 123456700, which reads 12345,67. Integers keep it
// exact, with no rounding through a double.
Currency SumaLei(int64_t lei, int64_t bani) { return Currency::FromRaw(lei * 10000 + bani * 100); }

// Adds to the list fixture one saved person whose long values put the widths under strain. Tests
// that need the whole file call persoanaCompleta and open their forms by the id it returns.
class LatimiFisa : public FixturaListe
{
protected:
    // A person with every section filled as a clerk fills it: long names, a 13-digit CNP, dates,
    // a partner, a child and a dependant, every income with its paper and an amount of 12.345,67.
    int persoanaCompleta()
    {
        // The model owns the records; p and d below are references into it, so what is set through
        // them is what salveaza writes at the end. They are good only while m lives.
        auto m = persoanaNoua(QStringLiteral("Constantinescu-Dumitrescu"));
        TPERSOANE &p = *m->Persoana;
        p.PRENUME = QStringLiteral("Maria-Magdalena");
        // The literal holds the first twelve digits of a CNP; the thirteenth is a check digit that
        // depends on them, so a changed literal still has to go through CNPValid.
        p.CNP = CNPValid(QStringLiteral("285010101001"));
        p.SERIE_BULETIN = QStringLiteral("AX");
        p.NR_BULETIN = QStringLiteral("123456");
        p.BULETIN_ELIBERAT_DE = QStringLiteral("SPCLEP Alba Iulia");
        p.BULETIN_ELIBERAT_LA_DATA = testmodel::Zi(2019, 4, 17);
        p.NR = QStringLiteral("123A");
        p.BL = QStringLiteral("B12");
        p.AP = QStringLiteral("145");
        p.TELEFON = QStringLiteral("0258111222");
        p.MOBIL = QStringLiteral("0744333444");
        p.MAIL = QStringLiteral("maria.constantinescu@example.ro");
        p.OBSERVATII = QStringLiteral("Locuieste impreuna cu parintii.");
        p.MOD_PLATA = 2;
        p.TITULAR_CONT = QStringLiteral("Constantinescu-Dumitrescu Maria-Magdalena");
        p.NUMAR_CONT = QStringLiteral("RO49AAAA1B31007593840000");
        p.BANCA = QStringLiteral("Banca Comerciala Romana");
        TPERSOANE_D &d = *m->InfoPersoana->PERSOANE_D;
        d.D_TITULARUL_ESTE_SINGUR = QStringLiteral("4");
        d.D1_NUME = QStringLiteral("Constantinescu-Dumitrescu");
        d.D1_PRENUME = QStringLiteral("Alexandru-Cristian");
        d.D1_CNP = CNPValid(QStringLiteral("183020202002"));
        d.D1_BULETI_ELIBERAT_LA_DATA = testmodel::Zi(2020, 11, 28);
        d.D2_COD_POSTAL = 510101;
        adaugaCopil(*m, QStringLiteral("Constantinescu-Dumitrescu"), CNPValid(QStringLiteral("512030303003")));
        // The helper takes only the name, so the CNP is set afterwards through the record it
        // returns, still before the save.
        adaugaIntretinut(*m, QStringLiteral("Constantinescu-Dumitrescu Elena"))->PERSOANE_IN_INTRETINERE->CNP =
            CNPValid(QStringLiteral("245040404004"));
        // InModel gives pointers to the fields that belong to one income element, and the writes
        // through them land in this person's record. Going through Elemente() rather than naming
        // fields means that an element added to that table is filled here too.
        for (const ElementeSectiuneaH::Element &e : ElementeSectiuneaH::Elemente()) {
            const auto c = ElementeSectiuneaH::InModel(*m->InfoPersoana, e);
            *c.Bifa = 1;
            *c.Seria = QStringLiteral("AB");
            *c.Nr = QStringLiteral("1234567");
            *c.Data = testmodel::Zi(2024, 12, 28);
            *c.Valoare = SumaLei(12345, 67);
        }
        // Saving comes last, since the forms are opened by id and anything set after this point
        // would not be in the database they load from.
        return salveaza(*m);
    }
};

// Every page of every tab control under `w`, each shown in turn; `f` judges what shows.
void PeFiecarePagina(QWidget &w, const std::function<void(const QString &)> &f)
{
    // The search goes through all levels below w, so nested tab controls are in the list as well,
    // but w itself is not. The list is taken once, before a page is turned, so f must not delete a
    // tab control.
    const QList<QTabWidget *> taburi = w.findChildren<QTabWidget *>();
    // For each control t, the other controls that have t somewhere inside one of their pages are
    // turned to that page. With t inside page 3 of B, and B inside page 1 of A, both A and B are
    // turned, in whatever order the list has them.
    for (QTabWidget *t : taburi) {
        // an inner tab control shows once the pages holding it are the current ones
        for (QTabWidget *a : taburi)
            for (int i = 0; i < a->count(); ++i)
                if (a != t && a->widget(i)->isAncestorOf(t))
                    a->setCurrentIndex(i);
        // isVisible needs the window and all the parents to be shown, so the caller must show the
        // window before calling; otherwise each control is skipped here and f never runs. A
        // control still hidden after its ancestors were turned is one the clerk can't reach
        // either.
        if (!t->isVisible())
            continue;
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i))
                continue;
            t->setCurrentIndex(i);
            // Turning a page posts layout and resize events, and handling those can post more.
            // Several rounds let the geometry settle before f measures it.
            for (int k = 0; k < 3; ++k)
                QApplication::processEvents();
            // simplified() folds line breaks and runs of spaces in a caption, so the page's label
            // stays on one line in a failure message.
            f(t->objectName() + QLatin1Char('/') + t->tabText(i).simplified());
        }
    }
}

TEST_F(LatimiFisa, ThePersonFileShowsEverySectionWholeOnALaptop)
{
    if (!latimi::PeEcranul(EcranLaptop))
        return;
    const int id = persoanaCompleta();
    TFisaPersonala f;
    f.InitializareForm(id);
    f.RzBitBtn4Click();   // the full person-data frame
    // The state is set before the form is shown, so the pages are judged at the width of the whole
    // screen.
    f.setWindowState(Qt::WindowMaximized);
    latimi::Afiseaza(f);
    QStringList toate;
    QSet<QString> listeVazute;
    int pagini = 0;
    // The walk covers the tab controls of the person-data frame, but the judge gets the whole
    // form, so what stands around the frame is checked again with each page turned.
    PeFiecarePagina(*f.FrmDatePersonale_Mare, [&](const QString &pagina) {
        ++pagini;
        for (const QString &p : latimi::Probleme(&f))
            toate << pagina + QStringLiteral(": ") + p;
        // Gathers the names of the lists that show on the current page; over the whole walk the
        // set holds those that showed at least once.
        for (const QTreeView *v : f.findChildren<QTreeView *>())
            if (v->isVisibleTo(&f))
                listeVazute << v->objectName();
    });
    // Lines are compared with their page label, so repeats within one page merge, while the same
    // problem on two pages stays listed under both.
    toate.removeDuplicates();
    EXPECT_TRUE(toate.isEmpty()) << toate.join(u'\n').toStdString();
    // A list that never shows can't be found too narrow, so these three must have been on a
    // visited page for the empty problem list to mean anything.
    for (const char *v : {"VTRefuzLocDeMunca", "VTAngajari", "VTRefuzCurs"})
        EXPECT_TRUE(listeVazute.contains(QLatin1String(v))) << v << " shows on its page";
    // The sum is 38 and is a lower bound: new pages don't break the test, but a nested tab control
    // that the walk failed to reach does.
    EXPECT_GE(pagini, 13 + 2 + 17 + 2 + 4) << "every section, the partner's, the incomes' and the certificates' tabs";
}

TEST_F(LatimiFisa, AtItsOwnSizeNoPageOfThePersonFileScrollsSidewaysAndTheIncomesAndCertificatesShowWhole)
{
    if (!latimi::PeEcranul(EcranLaptop))
        return;
    // The amounts saved here are read back by the last check of the test: 12345 lei and 67 bani
    // must show as 12345,67, with a decimal comma and no thousands separator.
    const int id = persoanaCompleta();
    TFisaPersonala f;
    f.InitializareForm(id);
    f.RzBitBtn4Click();
    // certificates from the offices as a clerk types their issuers, under every member
    UAsistentaInput::TAdeverinte &a = *f.PersoanaLoco->Adeverinte;
    // The certificates are added in memory to the person the form has already loaded, and are not
    // saved. Both carry the same -1 as member key, and the row counts asserted below expect them
    // under the first row of the member lists.
    auto finante = std::make_unique<UAsistentaInput::TLinieAdeverinteFinante>();
    finante->ADEVERINTE_FINANTE->ID_COMPONENTA_PERSOANE = -1;
    finante->ADEVERINTE_FINANTE->DATA_EMITERII = testmodel::Zi(2024, 12, 28);
    finante->ADEVERINTE_FINANTE->SERIE = QStringLiteral("HD");
    finante->ADEVERINTE_FINANTE->NUMAR = QStringLiteral("1234567");
    finante->ADEVERINTE_FINANTE->EMISA_DE = QStringLiteral("Administratia Finantelor Publice Deva");
    // Ownership passes to the list and finante is null from here on, so its fields have to be
    // filled before this line. The same holds for fm.
    a.AdeverinteFinante.Add(std::move(finante));
    auto fm = std::make_unique<UAsistentaInput::TLinieAdeverinteForteleDeMunca>();
    fm->ADEVERINTE_FORTELE_DE_MUNCA->ID_COMPONENTA_PERSOANE = -1;
    fm->ADEVERINTE_FORTELE_DE_MUNCA->DATA_EMITERII = testmodel::Zi(2024, 12, 28);
    fm->ADEVERINTE_FORTELE_DE_MUNCA->SERIE = QStringLiteral("HD");
    fm->ADEVERINTE_FORTELE_DE_MUNCA->NUMAR = QStringLiteral("7654321");
    fm->ADEVERINTE_FORTELE_DE_MUNCA->EMISA_DE = QStringLiteral("AJOFM Hunedoara");
    a.AdeverinteForteleDeMunca.Add(std::move(fm));
    TFrameDate_DatePersonale &d = *f.FrmDatePersonale_Mare;
    // Selecting a member comes after the certificates are added, because the certificate lists are
    // expected to show those of the selected member.
    d.Lista(QStringLiteral("VT_PersoanePtAdeverinteFinante"))->Selecteaza(0);
    d.Lista(QStringLiteral("VT_PersoanePtAdeverinteForteleDeMunca"))->Selecteaza(0);
    // Fatal checks: with an empty list there would be no long issuer to cut, and the widths would
    // pass without being tried.
    ASSERT_EQ(d.VTAdeverinteForteleDeMunca->model()->rowCount(), 1);
    ASSERT_EQ(d.VTAdeverinteFinante->model()->rowCount(), 1);
    // and a yearly certificate of a large amount in the list beside the folders
    auto *anuar = f.RzPageControl2->widget(0)->findChild<TFRM_AnuarAdeverinte *>();
    ASSERT_NE(anuar, nullptr);
    // The entry goes into the list under the type this yearly view carries, and PopuleazaVT then
    // fills the view from it. The amount, 123456,78, is one digit longer than those of the
    // incomes.
    AnuarAdeverinte::Adauga(a.ListaAdeverinteVenit, anuar->Tip,
                            {testmodel::Zi(2024, 12, 28), QStringLiteral("HD"), QStringLiteral("1234567890"),
                             SumaLei(123456, 78)});
    anuar->PopuleazaVT();

    // the size it takes where no window manager maximises it
    latimi::Afiseaza(f);
    // The form is shown first, then put back to its normal state and only then resized, since a
    // maximised window takes its size from the screen. The second showing lets the layout follow
    // the new size.
    f.setWindowState(Qt::WindowNoState);
    f.resize(1200, 728);
    latimi::Afiseaza(f);
    // A minimum size or a window manager can override resize, so the test stops unless the form
    // really has the size it is meant to be judged at.
    ASSERT_EQ(f.size(), QSize(1200, 728));
    QStringList toate;
    PeFiecarePagina(d, [&](const QString &pagina) {
        for (const QString &p : latimi::Probleme(&f))
            toate << pagina + QStringLiteral(": ") + p;
    });
    toate.removeDuplicates();
    EXPECT_TRUE(toate.isEmpty()) << toate.join(u'\n').toStdString();
    // the judge reads what shows: the amounts hold the value as the clerk reads it
    EXPECT_EQ(static_cast<TKebNumEdit *>(d.Control(QStringLiteral("H2_1_valoare")))->Text(), QStringLiteral("12345,67"));
}

TEST_F(LatimiFisa, TheDialogsOfThePersonFileShowTheirValuesWholeOnALaptop)
{
    if (!latimi::PeEcranul(EcranLaptop))
        return;
    auto m = persoanaNoua(QStringLiteral("Constantinescu-Dumitrescu"));
    // copil, and intretinut below, are used by the dialogs opened at the end of the test, so m
    // must stay alive until the last of them is closed.
    TCopil *copil = adaugaCopil(*m, QStringLiteral("Constantinescu-Dumitrescu"), CNPValid(QStringLiteral("508030303003")));
    copil->COPIII_SOLICITANTULUI->VARSTA = 16;
    copil->COPIII_SOLICITANTULUI->SCOALA = QStringLiteral("Colegiul National Horea, Closca si Crisan");
    copil->COPIII_SOLICITANTULUI->TIP_SCOALA = 3;
    copil->COPIII_SOLICITANTULUI->CLASA = QStringLiteral("a X-a B");
    // Agrees with the CNP above: 5 08 03 03 is a boy born on 3 March 2008.
    copil->COPIII_SOLICITANTULUI->DATA_NASTERII = testmodel::Zi(2008, 3, 3);
    copil->COPIII_SOLICITANTULUI->BULETIN_ELIBERAT_LA_DATA = testmodel::Zi(2022, 5, 12);
    copil->COPIII_SOLICITANTULUI->BULETIN_ELIBERAT_DE = QStringLiteral("SPCLEP Alba Iulia");
    copil->COPIII_SOLICITANTULUI->NR_ACT_IDENTITATE = QStringLiteral("1234567890");
    TPersoanaInIntretinere *intretinut = adaugaIntretinut(*m, QStringLiteral("Constantinescu-Dumitrescu Elena"));
    intretinut->PERSOANE_IN_INTRETINERE->CNP = CNPValid(QStringLiteral("245040404004"));
    intretinut->PERSOANE_IN_INTRETINERE->BULETIN_ELIBERAT_LA_DATA = testmodel::Zi(2019, 4, 17);
    intretinut->PERSOANE_IN_INTRETINERE->RESEDINTA_IN_AFARA_TARII = 1;
    intretinut->PERSOANE_IN_INTRETINERE->ALTA_TARA = QStringLiteral("Republica Moldova");
    // The hours dialogs find the person by this id, so the save has to come before they open; the
    // child and dependant dialogs get the records in memory instead.
    const int id = salveaza(*m);

    struct Dialog
    {
        const char *nume;
        // Builds a dialog ready to be shown and hands it to the caller. Since this is a function,
        // a dialog exists only during its own turn. Deleting it through QDialog is sound because
        // the destructor is virtual.
        std::function<std::unique_ptr<QDialog>()> deschide;
    };
    // The lambdas that capture by reference use m, copil, intretinut and id, so the table can't
    // outlive this test body.
    const Dialog dialoguri[] = {
        {"child",
         [&] {
             auto d = std::make_unique<TAdaugaCopil>();
             d->InitializareForm(copil);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"dependant",
         [&] {
             auto d = std::make_unique<TAdaugaPersoanaInIntretinere>();
             d->InitializareForm(intretinut);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"tax-office certificate",
         [&] {
             auto d = std::make_unique<TAdaugaAdeverintaFinante>();
             d->InitializareForm(nullptr, &m->InfoPersoana->ComponentaFamilie);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"employment-office certificate",
         [&] {
             auto d = std::make_unique<TAdaugaAdeverintaForteleDeMunca>();
             d->InitializareForm(nullptr, &m->InfoPersoana->ComponentaFamilie);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"job refusal",
         [] {
             auto d = std::make_unique<TAdaugaRefuzLocDeMunca>();
             d->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"employment",
         [] {
             auto d = std::make_unique<TAdaugaAngajare>();
             d->IntializareForm(testmodel::Zi(2024, 12, 28));
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"course refusal",
         [] {
             auto d = std::make_unique<TAdaugaRefuzCurs>();
             d->InitializareForm(testmodel::Zi(2024, 12, 28));
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"program locality",
         [] {
             auto d = std::make_unique<TAdaugaLocalitateProgram>();
             d->InitializareForm(nullptr);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"program localities", [] { return std::unique_ptr<QDialog>(std::make_unique<TGestionareListaLocalitatiProgram>()); }},
        {"yearly certificate",
         [] {
             auto d = std::make_unique<TAdaugaAdeverintaLunara>();
             d->InitializareForm(testmodel::Zi(2024, 12, 28), QStringLiteral("AB"), QStringLiteral("1234567"), SumaLei(12345, 67));
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"hours worked",
         [&] {
             auto d = std::make_unique<TAdaugaOreMunciteEfectiv>();
             d->InitializareForm(-1, id);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"hours history",
         [&] {
             auto d = std::make_unique<TIstoricOreDeMunca>();
             d->InitializareForm(id);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"person search", [] { return std::unique_ptr<QDialog>(std::make_unique<TCautarePersoana>()); }},
    };
    // The check is not fatal, so one dialog with a cut value doesn't hide the results of those
    // after it; nume tells which one failed.
    for (const Dialog &x : dialoguri) {
        const std::unique_ptr<QDialog> d = x.deschide();
        latimi::Afiseaza(*d);
        const QStringList p = latimi::Probleme(d.get());
        EXPECT_TRUE(p.isEmpty()) << x.nume << ":\n" << p.join(u'\n').toStdString();
    }
}

// The lists of the search, the hours history and the localities hold long rows whole at their own size; made
// narrow, they keep them whole and scroll sideways.
TEST_F(LatimiFisa, ThePersonFilesListsHoldLongRowsAndScrollSidewaysWhenNarrow)
{
    if (!latimi::PeEcranul(EcranLaptop))
        return;
    const int id = persoanaCompleta();
    A->Exec(QStringLiteral("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                           "VALUES (901, 'Comuna Sanpetru de Campie, satele Satu Nou de Sus, Satu Nou de Jos si Sanpetru de Campie', 'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                           "VALUES (901, 'Intretinerea spatiilor verzi, curatarea santurilor si a podetelor de pe drumurile comunale si satesti, deszapezirea trotuarelor', 'ana', 'PC')"));
    // The row points at the person and at activity 901, so both are stored before it. Today's date
    // is used so that VTCurent has the row to show on whatever day the test runs.
    A->Exec(QStringLiteral("INSERT INTO ISTORIC_ORE_MUNCITE (ID_ISTORIC_ORE_MUNCITE, ID_PERSOANA, ID_ACTIVITATE, "
                           "DATA, NR_ORE, UTILIZATOR, CALCULATOR) VALUES (901, %1, 901, '%2', 12, 'ana', 'PC')")
                .arg(id)
                .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    // The rows above went in through plain SQL, past the caches, so these are dropped and built
    // again before a dialog opens.
    ElibereazaCache();
    CreeazaCache();

    struct Lista
    {
        const char *nume;
        std::function<std::unique_ptr<QDialog>()> deschide;
        // Object name of the tree view, by which the loop finds it inside the dialog.
        const char *vedere;
        bool preaLunga;   // a row wider than the narrowest window
    };
    const Lista liste[] = {
        {"person search",
         [] {
             auto d = std::make_unique<TCautarePersoana>();
             // The search text must be in the field before CautaRezultate runs. It is the first
             // half of the saved surname, Constantinescu-Dumitrescu.
             d->RzEdit2->setText(QStringLiteral("Constantinescu"));
             d->CautaRezultate();
             return std::unique_ptr<QDialog>(std::move(d));
         },
         "VT", false},
        {"hours history",
         [id] {
             auto d = std::make_unique<TIstoricOreDeMunca>();
             d->InitializareForm(id);
             return std::unique_ptr<QDialog>(std::move(d));
         },
         "VTCurent", true},
        {"program localities", [] { return std::unique_ptr<QDialog>(std::make_unique<TGestionareListaLocalitatiProgram>()); },
         "VT", true},
    };
    for (const Lista &x : liste) {
        const std::unique_ptr<QDialog> d = x.deschide();
        auto *v = d->findChild<QTreeView *>(QLatin1String(x.vedere));
        // Stops the test when the name finds no view, since v is dereferenced below.
        ASSERT_TRUE(v) << x.nume;
        latimi::Afiseaza(*d);
        // An empty list has no row to cut, so the width checks count only when there is at least
        // one.
        EXPECT_GT(v->model()->rowCount(), 0) << x.nume;
        EXPECT_EQ(latimi::Probleme(d.get()).join(u'\n').toStdString(), "") << x.nume;
        // Only the width changes. A dialog with a larger minimum width stops there, so 260 is the
        // width asked for and not always the one reached.
        d->resize(260, d->height());
        latimi::Afiseaza(*d);
        EXPECT_EQ(latimi::Probleme(d.get()).join(u'\n').toStdString(), "") << x.nume << ", made narrow";
        // A maximum above zero means the columns together are wider than the view, so the long row
        // kept its width and can be scrolled to. For the person search the row may fit even now,
        // so no scrolling is demanded.
        if (x.preaLunga)
            EXPECT_GT(v->horizontalScrollBar()->maximum(), 0) << x.nume << ", made narrow";
    }
}

} // namespace
