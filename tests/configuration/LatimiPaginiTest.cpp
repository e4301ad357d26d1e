// The configuration window on a 1366x768 screen, at its opening size and maximized: every page fits its pane,
// every field holds its value and every list column its cells, with the lists holding realistic rows; the
// dialogs the pages open, the same; open ends of periods shown as "---" on every page that lists periods.
#include "BazaConfigurare.h"

#include "app/Legaturi.h"
#include "configuration/SectiuniConfigurare.h"
#include "configuration/ui/PaginaConfigurare.h"
#include "configuration/ui/PaginaImportPersoane.h"
#include "configuration/ui/UAjutorulDeIncalzire.h"
#include "configuration/ui/UConfigSec.h"
#include "configuration/ui/UNomenclatura.h"
#include "configuration/ui/USemnaturi.h"
#include "datamodel/TabelePersoane.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ListaVirtuala.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <algorithm>

using testconfig::BazaConfigurare;

namespace {

void Asteapta()
{
    // Several passes are made, because laying out widgets in one pass can queue further events
    // that a single pass might leave behind.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Holds the town's data and the helpers shared by the tests below. Deschide brings a page to the
// state in which it lists rows, and JudecaDialogul queues a check for the next dialog. Problems go
// into a list of strings that each test compares with an empty one at its end, so a single run
// names every page or dialog that does not fit.
class LatimiPagini : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        // The base comes first, as the statements below run through A. They follow the links
        // between the rows: town 1, then street 10 in it, then postal code 100 on that street;
        // likewise officials 901 and 902 come before report 9001, which names them as signatories.
        BazaConfigurare::SetUp();
        // the legal values, the reports and the heating scales are the template's own seeds; the rest is a
        // town's, with its longest texts
        for (const char *s : {
                 "UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 3, NR_LUNI_VAL_ADV_F_MUNCA = 3, "
                 "VARSTA_MINIMA_MUNCA = 18",
                 "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (1, 'Sanpetru German', 'ana', 'PC')",
                 "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (10, 1, 'Bulevardul Mihai Viteazu', 'ana', 'PC')",
                 "INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, "
                 "CALCULATOR) VALUES (100, 10, 1, 219, 330001, 'ana', 'PC')",
                 "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                 "VALUES (901, 'Popescu-Ionescu Ana Maria', 'Inspector superior Serviciul de Asistenta Sociala', "
                 "'ana', 'PC')",
                 "INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                 "VALUES (902, 'Dumitrescu Gheorghe', 'Primar', 'ana', 'PC')",
                 "UPDATE OR INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                 "ID_FUNCTIONAR_1, ID_FUNCTIONAR_2, ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) VALUES (9001, "
                 "'Situatia centralizatoare a beneficiarilor de ajutor pentru incalzirea locuintei', 3, 901, 902, "
                 "901, 'ana', 'PC') MATCHING (ID_RAPORT)",
                 "INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
                 "VALUES (7, 'CONSTANTINESCU', 'ALEXANDRA-MIHAELA', '2850412203915', 'ana', 'PC')",
                 "INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                 "VALUES (7, 'INTRETINEREA SPATIILOR VERZI SI CURATENIA STRAZILOR', 'ana', 'PC')",
                 "INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                 "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (50, 'Constantinescu', 'Alexandra-Mihaela', "
                 "'aconstantinescu', 'x', 'Inspector superior', '1234567', 'ana', 'PC')",
                 // a minimum income line as "Configurari implicite" writes it: from day 0 to the short open end
                 "INSERT INTO CFG_SAL_MIN (AN_CURENT, PERS1, PERS2, PERS3, PERS4, PERS5, PERS_EXTRA, DATA_START, "
                 "DATA_STOP, ID_LINIE, UTILIZATOR, CALCULATOR) VALUES (-1, 125, 225, 315, 390, 465, 31, "
                 "'1899-12-30', '2100-01-01', 90, 'ana', 'PC')",
             })
            A->Exec(QString::fromLatin1(s));
        LeagaModulele();   // the special settings show the program's own import while the town has no persons
    }

    // A town with persons: the special settings show their warning instead of the import.
    void AdaugaPersoana()
    {
        UStructuriDate::TListaPERSOANE l(false);
        auto p = std::make_shared<UStructuriDate::TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = QStringLiteral("Pop");
        p->PRENUME = QStringLiteral("Ion");
        db::RollbackGuard g(*GlobalTR);
        // The insert runs in a transaction of its own and is committed, so that pages opened
        // afterwards find the person.
        GlobalTR->StartTransaction();
        l.FaInsert(p, *GlobalQ);
        GlobalTR->Commit();
    }

    // Opens a section and brings its page to where it shows its rows.
    TConfigFrame *Deschide(TConfigSec &w, const QString &cale)
    {
        w.DeschideSectiunea(cale);
        Asteapta();
        // May be null when the section shows no page. The casts below then give null too, and the
        // caller receives the null and decides what to do with it.
        TConfigFrame *p = w.PaginaCurenta();
        // The streets are listed for a chosen town, so one is picked before the page is measured.
        if (auto *c = dynamic_cast<TConfigFrame_Nomenclatura_Strazi *>(p))
            c->ComboLocalitati->setCurrentIndex(1);
        if (auto *c = dynamic_cast<TConfigFrame_Nomenclatura_CoduriPostale *>(p)) {
            // The town is chosen before the street, as the streets offered belong to it.
            c->ComboLocalitati->setCurrentIndex(1);
            c->ComboStrazi->setCurrentIndex(1);
        }
        // This page is recognized by its object name and not by its type. The first row of its VT1
        // is made current.
        if (p && p->objectName() == u"TConfigFrame_HCL_Incalzire")
            p->findChild<QTreeView *>(QStringLiteral("VT1"))->setCurrentIndex(
                p->findChild<QTreeView *>(QStringLiteral("VT1"))->model()->index(0, 0));
        // The choices made above fill the lists, so their layout must settle before anything is
        // measured.
        Asteapta();
        return p;
    }

    // The next dialog is shown, judged into `r` and closed with Cancel.
    void JudecaDialogul(QStringList &r, const QString &unde)
    {
        // The handler runs later, when the dialog opens. It therefore keeps its own copy of unde
        // but only a reference to r, so r must live until the handler has run.
        dialoguri.push_back([&r, unde](QDialog &d) {
            latimi::Afiseaza(d);
            // Each problem is prefixed with the way to it, for example "Utilizatori › Adauga › "
            // followed by the dialog's object name.
            for (const QString &p : latimi::Probleme(&d))
                r << unde + QStringLiteral(" › ") + d.objectName() + QStringLiteral(": ") + p;
            // Rejecting the dialog lets the click that opened it return, and leaves the values as
            // they were for the next case.
            d.reject();
        });
    }
};

TEST_F(LatimiPagini, EveryPageFitsItsPaneAtTheOpeningSizeAndMaximized)
{
    // When PeEcranul answers false, the test ends here and measures nothing.
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    // The new town has to come first: the person is added once, before the second round, and is
    // not removed again within the test.
    for (const bool persoane : {false, true}) {
        if (persoane)
            AdaugaPersoana();
        for (const bool maximizata : {false, true}) {
            SCOPED_TRACE(maximizata ? "maximized" : "1000x700");
            SCOPED_TRACE(persoane ? "a town with persons" : "a new town");
            // A new window is built for each of the four combinations, so that no widths carry
            // over from one size to the other.
            TConfigSec w;
            // Only the small size is set by hand. Otherwise the window keeps the state it gives
            // itself.
            if (!maximizata) {
                w.setWindowState(Qt::WindowNoState);
                w.resize(1000, 700);
            }
            latimi::Afiseaza(w);
            QStringList r;
            for (const SectiuneConfigurare &s : SectiuniArbore()) {
                const QString cale = QLatin1String(s.Cale);
                TConfigFrame *p = Deschide(w, cale);
                // A section without a page has nothing to measure.
                if (!p)
                    continue;
                // a page that lists rows shows some, so that its columns are judged on real values
                if (auto *l = dynamic_cast<TPaginaLista *>(p)) {
                    // An empty list would pass the width checks without proving anything.
                    EXPECT_GT(l->VT->model()->rowCount(), 0) << cale.toStdString();
                }
                if (auto *i = dynamic_cast<TConfigFrame_ConfigurariSpeciale_Pg1 *>(p)) {
                    // The import is allowed in the first round and refused in the second, so both
                    // forms of the page are measured.
                    EXPECT_EQ(i->ImportPermis(), !persoane);
                }
                // The whole window is judged, not just the page, so the section tree beside it
                // counts too.
                for (const QString &x : latimi::Probleme(&w))
                    r << cale + QStringLiteral(": ") + x;
            }
            EXPECT_TRUE(r.isEmpty()) << r.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}

// At the window's opening size the section tree gives a page's lists the room they need, down to a fifth of
// the window: the minimum wage shows its value and its hours without a sideways scroll.
TEST_F(LatimiPagini, TheSectionTreeYieldsTheRoomThePagesListsNeed)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    TConfigSec w;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 700);
    latimi::Afiseaza(w);
    // The least width the tree may be pushed to: in a splitter 1000 px wide this is 200 px.
    const int cincime = w.RzSplitter1->width() / 5;
    QStringList r;
    for (const SectiuneConfigurare &s : SectiuniArbore()) {
        const QString cale = QLatin1String(s.Cale);
        TConfigFrame *p = Deschide(w, cale);
        if (!p)
            continue;
        for (QTreeView *v : p->findChildren<QTreeView *>()) {
            // A scroll bar with maximum 0 has nowhere to go, so all the columns already fit.
            // Hidden lists are left out.
            if (!v->isVisible() || v->horizontalScrollBar()->maximum() == 0)
                continue;
            // A list may still scroll once the tree has given all it can. The extra pixel covers
            // the division: 998 / 5 gives 199, and a tree of 200 px still counts as a fifth.
            if (w.VT->width() > cincime + 1)
                r << QStringLiteral("%1 › %2 scrolls sideways while the tree keeps %3 px")
                         .arg(cale, v->objectName())
                         .arg(w.VT->width());
        }
    }
    EXPECT_TRUE(r.isEmpty()) << r.join(QLatin1Char('\n')).toStdString();

    TConfigFrame *p = Deschide(w, QStringLiteral("Alte configurari legislative/Salariul minim brut"));
    ASSERT_NE(p, nullptr);
    auto *v = p->findChild<QTreeView *>(QStringLiteral("VT"));
    ASSERT_NE(v, nullptr);
    // This page is held to more than the loop above asks: its list must not scroll at all, however
    // narrow the tree has become.
    EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
    for (const int c : {3, 4}) {
        // The right edge of the column inside the visible area: a column starting at 300 and 80
        // wide ends at 380, which must not be beyond the width of the viewport.
        const int dreapta = v->header()->sectionViewportPosition(c) + v->columnWidth(c);
        EXPECT_LE(dreapta, v->viewport()->width()) << v->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        // The column must also be as wide as its header asks, so that the room is not won by
        // squeezing it.
        EXPECT_GE(v->columnWidth(c), v->header()->sectionSizeHint(c));
    }
    EXPECT_TRUE(latimi::Probleme(&w).isEmpty()) << latimi::Probleme(&w).join(QLatin1Char('\n')).toStdString();
}

TEST_F(LatimiPagini, TheDialogsOfThePagesShowTheirValuesWhole)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    // One window serves all the cases below, each opening its own page in it.
    TConfigSec w;
    latimi::Afiseaza(w);
    const auto buton = [](QObject *in, const char *nume) {
        auto *b = in->findChild<QPushButton *>(QLatin1String(nume));
        EXPECT_NE(b, nullptr) << nume;
        return b;
    };
    // One page and the way to open its dialogs. The function gets the judge as a parameter, so a
    // case names only the dialog, and the loop at the end adds the path and the list of problems.
    struct Caz
    {
        const char *Cale;
        // opens the page's dialogs, each judged by the handler queued before it
        std::function<void(TConfigFrame *, const std::function<void(const QString &)> &)> Deschide;
    };
    // "Adauga" empty and "Modifica" on the first row, the page's stored values in the dialog
    const auto adaugaSiModifica = [&](TConfigFrame *p, const std::function<void(const QString &)> &judeca) {
        auto *l = dynamic_cast<TPaginaLista *>(p);
        // A failed ASSERT leaves only this lambda, not the test, so the loop goes on to the next
        // page.
        ASSERT_NE(l, nullptr);
        // The judge is queued before the click, because the click returns only after the dialog
        // has been closed.
        judeca(QStringLiteral("Adauga"));
        l->RzBitBtn1->click();
        // The change dialog needs a selected row. The add dialog before it was cancelled, so the
        // first row is still a stored one.
        l->Lista().Selecteaza(0);
        judeca(QStringLiteral("Modifica"));
        l->RzBitBtn2->click();
    };
    const Caz cazuri[] = {
        {"Configurare unitate", adaugaSiModifica},
        {"Nomenclator adrese/Localitati", adaugaSiModifica},
        {"Nomenclator adrese/Strazi", adaugaSiModifica},
        {"Nomenclator adrese/Coduri postale", adaugaSiModifica},
        {"Utilizatori",
         [&](TConfigFrame *p, const std::function<void(const QString &)> &judeca) {
             adaugaSiModifica(p, judeca);
             // the password dialog, from the user's own dialog
             auto *l = dynamic_cast<TPaginaLista *>(p);
             l->Lista().Selecteaza(0);
             // Two dialogs are nested here, so this handler does not judge the user's dialog,
             // which was judged above. It queues the check for the password dialog, opens it, and
             // closes the user's dialog once the inner one has been rejected.
             dialoguri.push_back([&, judeca](QDialog &d) {
                 judeca(QStringLiteral("Schimba parola"));
                 buton(&d, "RzBitBtn3")->click();
                 d.reject();
             });
             l->RzBitBtn2->click();
         }},
        {"Caseta semnaturi pe rapoarte",
         [&](TConfigFrame *p, const std::function<void(const QString &)> &judeca) {
             auto *s = dynamic_cast<TConfigFrame_CasetaSemnaturiPeRapoarte *>(p);
             ASSERT_NE(s, nullptr);
             // The row of report 9001 is searched for by its id, as its place depends on the other
             // reports in the list. SetUp gave it three signatories, so the dialog has long names
             // to show.
             for (int i = 0; i < s->ListaRapoarte.Count(); ++i)
                 if (s->ListaRapoarte[i].id_raport == 9001)
                     s->Lista().Selecteaza(i);
             judeca(QStringLiteral("Configurare"));
             s->RzBitBtn1->click();
         }},
        {"Lista delegati primarie", adaugaSiModifica},
        {"Alte configurari legislative/Salariul minim brut", adaugaSiModifica},
        {"Alte configurari legislative/Indicator social de referinta", adaugaSiModifica},
        {"Alte configurari legislative/Indicatori ISR pentru supliment educational", adaugaSiModifica},
        {"Alte configurari legislative/Venitul minim garantat per familie", adaugaSiModifica},
        {"Alte configurari legislative/Parametrii pentru ajutorul de incalzire",
         [&](TConfigFrame *p, const std::function<void(const QString &)> &judeca) {
             auto *e = dynamic_cast<TConfigFrame_AjutorulDeIncalzire *>(p);
             ASSERT_NE(e, nullptr);
             judeca(QStringLiteral("Adauga sesiune configurari"));
             e->RzBitBtn1->click();
             // The session dialog was cancelled, so the work goes on with the last session in the
             // list. Its own form FRM holds the table and the buttons used below.
             TCFG_Sesiune_AjutorulDeIncalzire *f = e->ListaSeturiConfigurare.Lista.back()->FRM;
             judeca(QStringLiteral("Adauga"));
             f->RzBitBtn1->click();
             // Without a row, index(0, 0) would be invalid and there would be nothing to change.
             ASSERT_GT(f->VT->model()->rowCount(), 0);
             f->VT->setCurrentIndex(f->VT->model()->index(0, 0));
             judeca(QStringLiteral("Modifica"));
             f->RzBitBtn2->click();
         }},
        {"HCL/Lista activitatilor prestate", adaugaSiModifica},
    };
    QStringList r;
    for (const Caz &c : cazuri) {
        const QString cale = QLatin1String(c.Cale);
        SCOPED_TRACE(c.Cale);
        TConfigFrame *p = Deschide(w, cale);
        ASSERT_NE(p, nullptr);
        // The judge adds the page's path to the name given by the case, as in "Utilizatori ›
        // Schimba parola".
        c.Deschide(p, [&](const QString &ce) { JudecaDialogul(r, cale + QStringLiteral(" › ") + ce); });
        // A handler still waiting means that a click opened fewer dialogs than the case announced.
        EXPECT_TRUE(dialoguri.empty()) << "a dialog expected did not open";
        // A handler left over from this page would otherwise take the first dialog of the next
        // one.
        dialoguri.clear();
    }
    EXPECT_TRUE(r.isEmpty()) << r.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}

TEST_F(LatimiPagini, OpenEndsOfPeriodsShowAsDashesOnEveryPage)
{
    TConfigSec w;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 700);
    latimi::Afiseaza(w);
    // A page, the object name of one of its lists, and the beginning of a row expected in it. The
    // same page may come several times, for different rows.
    struct Caz
    {
        const char *Cale;
        const char *Lista;
        const char *Rand;   // a row as the page shows it
    };
    // The cases cover both ends open, only the start open ("--- | 30 iunie 2013") and only the end
    // open ("01 octombrie 2023 | ---"). The row with 125,00 to 31,00 has the values of the
    // CFG_SAL_MIN line put in by SetUp, whose dates 1899-12-30 and 2100-01-01 must both turn into
    // dashes.
    const Caz cazuri[] = {
        // the template's seeds: from day 0 to 31.12.2100
        {"Alte configurari legislative/Indicatori ISR pentru supliment educational", "VT",
         "--- | --- | 2,00 x VMG | 0,10"},
        {"Alte configurari legislative/Venitul minim garantat per familie", "VT1",
         "--- | --- | 125,00 | 225,00 | 315,00 | 390,00 | 465,00 | 31,00"},
        {"Alte configurari legislative/Venitul minim garantat per familie", "VT1",
         "01 martie 2023 | --- | 169,24 | "},
        {"Alte configurari legislative/Salariul minim brut", "VT", "--- | 30 iunie 2013 | H.G. nr. 23/2013 | 750,00"},
        {"Alte configurari legislative/Salariul minim brut", "VT", "01 octombrie 2023 | --- | H.G. nr. 900/2023"},
        {"Alte configurari legislative/Indicator social de referinta", "VT", "--- | 28 februarie 2022 | "},
        {"Alte configurari legislative/Indicatori ISR pentru ASF", "VT", "--- | 30.06.2013 | "},
        {"Alte configurari legislative/Valori impunere pentru incalzire", "VT1",
         "--- | 31.10.2019 | Oug 70 din 31.08.2011 actualizata"},
        {"Alte configurari legislative/Valori impunere pentru incalzire", "VT1",
         "01.10.2021 | --- | Legea 226 din 16.09.2021"},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.Rand);
        // The page is opened again for each case, even when the path is the same as before.
        TConfigFrame *p = Deschide(w, QLatin1String(c.Cale));
        ASSERT_NE(p, nullptr);
        auto *v = p->findChild<QTreeView *>(QLatin1String(c.Lista));
        ASSERT_NE(v, nullptr);
        const QStringList randuri = latimi::Randuri(v);
        // The row may stand anywhere in the list, and only its beginning is compared. For "01
        // martie 2023 | --- | 169,24 | " the period and the first value must match, while the
        // cells after them are free.
        EXPECT_TRUE(std::any_of(randuri.begin(), randuri.end(),
                                [&](const QString &x) { return x.startsWith(QLatin1String(c.Rand)); }))
            << randuri.join(QLatin1Char('\n')).toStdString();
    }
    // the scale editor names each tab by its period, the same way
    auto *e = dynamic_cast<TConfigFrame_AjutorulDeIncalzire *>(
        Deschide(w, QStringLiteral("Alte configurari legislative/Parametrii pentru ajutorul de incalzire")));
    ASSERT_NE(e, nullptr);
    QStringList taburi;
    for (int i = 0; i < e->RzPageControl1->count(); ++i)
        taburi << e->RzPageControl1->tabText(i);
    // The whole list is compared, so the number of tabs and their order count too. The first
    // period has an open start and the last an open end.
    EXPECT_EQ(taburi, (QStringList{"--- - 31.10.2019", "01.10.2019 - 30.09.2021", "01.10.2021 - ---"}));
    EXPECT_EQ(e->RzPageControl1->elideMode(), Qt::ElideNone) << "a tab's dates are never cut";
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
}

} // namespace
