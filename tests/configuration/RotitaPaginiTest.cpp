// The pages that store every change at once, scrolled with the wheel as a clerk does, the pointer resting over
// the list or the box she has just used: the page scrolls, nothing stored changes.
#include "BazaConfigurare.h"

#include "configuration/ui/PaginaConfigurare.h"
#include "configuration/ui/UConfigSec.h"
#include "tests/support/ui/Ecran.h"
#include "tests/support/ui/LatimiCampuri.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>

using testconfig::BazaConfigurare;

namespace {

class RotitaPagini : public BazaConfigurare
{
};

TEST_F(RotitaPagini, TheWheelOverAFocusedListOrBoxOfASavingPageChangesNothingStored)
{
    if (!latimi::PeEcranul(QSize(1366, 768)))
        return;
    A->Exec("UPDATE OR INSERT INTO JUDETE (ID_JUDET, DENUMIRE, COD_JUDET, COD_REG_COM) VALUES (901, 'Zarand', 'ZR', "
            "'99') MATCHING (ID_JUDET)");
    A->Exec("UPDATE CONFIGURARE SET RANG = 3, AN_CURENT = 2024, HCL_URGENTA_NR = 12, HCL_URGENTA_DATA = '2024-03-15'");
    struct Caz
    {
        const char *Cale;
        const char *Camp;
        int Alege;              // the row the clerk picks from the list; -1: she only clicks into the box
        const char *Stocat;     // true of the row once she has used the field, and after the wheel
    };
    const Caz cazuri[] = {
        {"Configurare unitate", "RzComboBox1", 4, "RANG = 3"},
        {"Configurare unitate", "RzComboBox1", 6, "RANG = 5"},
        {"Configurare unitate", "UnitateJudet", -2, "ID_JUDET = 901"},
        {"Configurare unitate", "AnCurent", -1, "AN_CURENT = 2024"},
        {"HCL/Norme suplimentare pentru acordarea ajutoarelor de urgenta", "RzDateTimeEdit1", -1,
         "HCL_URGENTA_DATA = '2024-03-15'"},
    };
    TConfigSec w;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 700);
    auto *derulare = w.findChild<QScrollArea *>(QStringLiteral("DerularePagina"));
    ASSERT_NE(derulare, nullptr);
    ecran::Activeaza(&w);
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(std::string(c.Cale) + " › " + c.Camp);
        // the clerk clicks the section in the tree
        QTreeWidgetItem *nod = testconfig::Nod(w.VT, QLatin1String(c.Cale));
        ASSERT_NE(nod, nullptr);
        w.VT->scrollToItem(nod);
        ecran::Clic(w.VT->viewport(), w.VT->visualItemRect(nod).center());
        QApplication::processEvents();
        TConfigFrame *p = w.PaginaCurenta();
        ASSERT_NE(p, nullptr);
        auto *camp = p->findChild<QWidget *>(QLatin1String(c.Camp));
        ASSERT_NE(camp, nullptr);
        derulare->verticalScrollBar()->setValue(0);
        derulare->ensureWidgetVisible(camp, 0, 120);
        QApplication::processEvents();

        ecran::Clic(camp);
        if (auto *combo = qobject_cast<QComboBox *>(camp)) {
            QAbstractItemView *lista = combo->view();
            ASSERT_TRUE(lista->isVisible()) << "the click opens the list";
            int rand = c.Alege == -2 ? combo->findText(QStringLiteral("Zarand")) : c.Alege;
            ASSERT_GE(rand, 0);
            lista->scrollTo(lista->model()->index(rand, 0));
            ecran::Clic(lista->viewport(), lista->visualRect(lista->model()->index(rand, 0)).center());
            ASSERT_FALSE(lista->isVisible());
            ASSERT_EQ(combo->currentIndex(), rand);
        }
        ASSERT_TRUE(camp->hasFocus() || camp->isAncestorOf(QApplication::focusWidget()));
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE ") + QLatin1String(c.Stocat);
        ASSERT_EQ(numar(sql), 1) << "what the clerk chose is stored";
        const auto valoare = [&] {
            if (auto *combo = qobject_cast<QComboBox *>(camp))
                return combo->currentText();
            return qobject_cast<QAbstractSpinBox *>(camp)->text();
        };
        const QString inainte = valoare();
        const int sus = derulare->verticalScrollBar()->value();

        for (int crestaturi : {-1, -1, 1, 2, -3})
            ecran::Rotita(camp, crestaturi);
        EXPECT_EQ(numar(sql), 1) << "the wheel stored another value";
        EXPECT_EQ(valoare().toStdString(), inainte.toStdString());
        // the pane moves under the pointer instead, where it has room to
        QScrollBar *bara = derulare->verticalScrollBar();
        if (bara->maximum() > 0) {
            bara->setValue(sus);
            ecran::Rotita(camp, sus < bara->maximum() ? -1 : 1);
            EXPECT_NE(bara->value(), sus) << "the page did not scroll";
        }
        EXPECT_EQ(numar(sql), 1);
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

} // namespace
