/*
 * Checks the list of configuration sections and the window that shows them as a tree. The first
 * two tests work on the list alone: paths are normalized, looked up and turned into parent
 * indexes. The others open the window, where selecting a node checks the user's right and then
 * replaces the page held by RzPanel7. The last test covers the persons import page, which answers
 * differently once the database holds a person.
 */
#include "BazaConfigurare.h"

#include "configuration/SectiuniConfigurare.h"
#include "configuration/ui/PaginaConfigurare.h"
#include "configuration/ui/UConfigSec.h"
#include "configuration/ui/PaginaImportPersoane.h"
#include "datamodel/TabelePersoane.h"

#include <QPointer>
#include <QTabWidget>
#include <QTreeWidget>

using testconfig::BazaConfigurare;

TEST(SectiuniConfigurare, TheListHoldsTheThirtyTwoPathsInOrderAndCutsAtBothSeparators)
{
    TListaElementeConfigurabileSortate l;
    l.PopuleazaListaDirectSortata();
    ASSERT_EQ(l.Count(), 32);
    EXPECT_EQ(l[0].Denumire, "Info");
    EXPECT_EQ(l[6].Denumire, "Nomenclator adrese/Coduri postale");
    EXPECT_EQ(l[17].Denumire, "Alte configurari legislative/Parametrii pentru ajutorul de incalzire");
    EXPECT_EQ(l[23].Denumire, "Configurari sepeciale/Configurari sepeciale");
    EXPECT_EQ(l[31].Denumire, "Integrare cu alte aplicatii/Ordalis");
    // With 32 entries the valid indexes are 0 to 31, so one past the end and one before the start
    // must both raise.
    EXPECT_THROW(l[32], EroareAplicatie);
    EXPECT_THROW(l[-1], EroareAplicatie);

    // The added path lands at index 32, right after the built-in ones, and its backslash is stored
    // as a slash.
    l.QuikAdd("HCL\\Lista activitatilor prestate");
    EXPECT_EQ(l[32].Denumire, "HCL/Lista activitatilor prestate");
    EXPECT_EQ(NormalizeazaCale("a\\\\b/"), "a//b/") << "empty pieces are kept";

    // the lookup is exact
    EXPECT_NE(GasesteSectiunea("Alte configurari legislative/Parametrii pentru ajutorul de incalzire"), nullptr);
    // Case counts: the list holds "Info", so "info" finds nothing.
    EXPECT_EQ(GasesteSectiunea("info"), nullptr);
}

TEST(SectiuniConfigurare, TheTreeNestsUpToFiveLevelsAndRefusesASixth)
{
    TListaElementeConfigurabileSortate l;
    for (const char *c : {"A", "A/B", "A/B/C", "A/B/C/D", "A/B/C/D/E", "F"})
        l.QuikAdd(QLatin1String(c));
    // Each value is the index of the entry's parent, with -1 for a root. "A/B/C" at index 2 gets
    // 1, the index of "A/B", while "F" at index 5 starts a new root.
    EXPECT_EQ(ParintiArbore(l), (std::vector<int>{-1, 0, 1, 2, 3, -1}));
    // Five pieces are the deepest path accepted; X would be the sixth.
    l.QuikAdd("A/B/C/D/E/X");
    try {
        ParintiArbore(l);
        FAIL() << "six levels were accepted";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().startsWith("Oare ... cum masa"));
    }
}

using testconfig::Nod;

class ConfigSec : public BazaConfigurare
{
protected:
    // Selects the path's node as the clerk does; the page shown afterwards (null for none).
    TConfigFrame *Selecteaza(TConfigSec &w, const QString &cale)
    {
        QTreeWidgetItem *n = Nod(w.VT, cale);
        EXPECT_NE(n, nullptr) << cale.toStdString();
        // EXPECT_NE records a failure but does not stop the helper, so a missing node must not
        // reach the tree. The selection then stays as it was.
        if (n)
            w.VT->setCurrentItem(n);
        return w.PaginaCurenta();
    }
};

TEST_F(ConfigSec, TheTreeShowsTheLastPieceOfEachPathUnderItsParent)
{
    TConfigSec w;
    EXPECT_EQ(w.VT->topLevelItemCount(), 13);
    EXPECT_EQ(w.VT->headerItem()->text(0), "Denumire");
    QTreeWidgetItem *n = Nod(w.VT, "Alte configurari legislative");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->childCount(), 7);
    EXPECT_EQ(n->child(1)->text(0), "Indicator social de referinta");
    EXPECT_EQ(w.PaginaCurenta(), nullptr) << "nothing is selected at opening";
}

TEST_F(ConfigSec, SectionsOpenOnlyWithTheirRightAndARefusalLeavesTheRightSideEmpty)
{
    // The clerk holds rights 7 and 26 only, so the sections opened in the first loop need one of
    // these or no right at all.
    Clerk(40, {7, 26});
    TConfigSec w;
    for (const char *c : {"Info", "Nomenclator adrese", "Alte configurari legislative", "HCL",
                          "Configurari sepeciale", "Configurari sepeciale/Configurari sepeciale", "Utilizatori"}) {
        SCOPED_TRACE(c);
        EXPECT_NE(Selecteaza(w, QLatin1String(c)), nullptr);
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());

    // text pages guarded by 29 are refused too, and the page open before goes
    for (const char *c : {"Grafica", "WEB", "Integrare cu alte aplicatii", "Nomenclator adrese/Localitati"}) {
        SCOPED_TRACE(c);
        // Info is opened first in each round, so that the empty panel at the end shows a page was
        // removed and not that none was ever there.
        ASSERT_NE(Selecteaza(w, "Info"), nullptr);
        // Cleared in each round, because the comparison below expects exactly one message.
        mesaje.Inregistrator.Goleste();
        EXPECT_EQ(Selecteaza(w, QLatin1String(c)), nullptr);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu aveti acces la aceasta sectiune"});
        EXPECT_TRUE(w.RzPanel7->findChildren<TConfigFrame *>().isEmpty());
    }
}

TEST_F(ConfigSec, TheServiceAccountPassesEveryCheck)
{
    // certificate periods set: the other-settings page has nothing to announce
    A->Exec("UPDATE CONFIGURARE SET NR_LUNI_VAL_ADV_FINANTE = 3, NR_LUNI_VAL_ADV_F_MUNCA = 3");
    TConfigSec w;
    for (const auto &s : SectiuniArbore()) {
        SCOPED_TRACE(s.Cale);
        // Called directly and not through the tree, so each path of the table is tried whether or
        // not a node is selected.
        w.DeschideSectiunea(QLatin1String(s.Cale));
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
    EXPECT_NE(Selecteaza(w, "Grafica"), nullptr);
    EXPECT_EQ(w.PaginaCurenta()->objectName(), "TConfigFrame_Info_Grafica");
}

TEST_F(ConfigSec, AnUnknownPathRaisesAndLeavesTheSideEmpty)
{
    TConfigSec w;
    ASSERT_NE(Selecteaza(w, "Info"), nullptr);
    try {
        w.DeschideSectiunea("Nimic/X");
        FAIL() << "an unknown path opened";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Nu cunosc frame-ul: \"Nimic/X\"");
    }
    // The page of "Info" must be gone although the call ended in an exception. The error reaches
    // the caller only as that exception, with no message shown as well.
    EXPECT_EQ(w.PaginaCurenta(), nullptr);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty());
}

TEST_F(ConfigSec, ReselectingGivesAFreshPageAndClearingTheSelectionKeepsIt)
{
    TConfigSec w;
    TConfigFrame *p1 = Selecteaza(w, "Utilizatori");
    ASSERT_NE(p1, nullptr);
    // QPointer turns null when its object is destroyed, so the old page can be checked without
    // touching a dangling pointer.
    QPointer<TConfigFrame> vechi(p1);
    Selecteaza(w, "Info");
    EXPECT_TRUE(vechi.isNull()) << "the previous page is destroyed";
    TConfigFrame *p2 = Selecteaza(w, "Utilizatori");
    ASSERT_NE(p2, nullptr);
    // A null item stands for a cleared selection. The page must stay the same object, still a
    // child of the panel.
    w.VTChange(nullptr);
    EXPECT_EQ(w.PaginaCurenta(), p2);
    EXPECT_EQ(p2->parentWidget(), w.RzPanel7);
}

TEST_F(ConfigSec, ThePersonsImportIsOfferedOnlyToAnEmptyDatabase)
{
    {
        TConfigFrame_ConfigurariSpeciale_Pg1 p;
        p.InitializareFrame();
        EXPECT_TRUE(p.ImportPermis());
        EXPECT_EQ(p.PageControl1->tabText(0), "Import lista persoane");
    }
    {
        UStructuriDate::TListaPERSOANE l(false);
        auto p = std::make_shared<UStructuriDate::TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = "Pop";
        p->PRENUME = "Ion";
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        l.FaInsert(p, *GlobalQ);
        GlobalTR->Commit();
    }
    // A second page is built after the commit, so its answer comes from its own InitializareFrame
    // and not from what the first page had read.
    TConfigFrame_ConfigurariSpeciale_Pg1 p;
    p.InitializareFrame();
    EXPECT_FALSE(p.ImportPermis());
}
