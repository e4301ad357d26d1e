// A configuration page left open while the administrator, on another workstation, takes the clerk's right to
// it away or deletes her account: the page's next write, a keystroke's or an OK's, stores nothing.
#include "BazaConfigurare.h"

#include "configuration/SetariConfigurare.h"
#include "configuration/ui/ElementeFormular.h"
#include "configuration/ui/UConfigSec.h"
#include "configuration/ui/UHcl.h"
#include "configuration/ui/UUnitate.h"
#include "configuration/ui/UValoriSalariale.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/ui/UKebEditors.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

namespace {

// Taken from the program's own function, so the tests compare which message appears and do not
// repeat its wording.
const QString kFaraAccesPagina = MesajFaraAccesLaSalvare();

// Plays two workstations over one database: the clerk, user 110, has the pages open here, while
// Admin changes her rights behind their back.
class PaginiDrepturiRetrase : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        // Known starting values, different from what the tests type, so that a write which slips
        // through is visible.
        A->Exec("UPDATE CONFIGURARE SET DENUMIRE_UNITATE = 'Brad', AN_CURENT = 2025, NR_LUNI_VAL_ADV_FINANTE = 3, "
                "NR_LUNI_VAL_ADV_F_MUNCA = 3, FISA_CALCUL_VMG_AUTOMAT = 'N'");
        Admin = std::make_unique<testdate::Statie>(tmp, QStringLiteral("admin"));
        A->Activeaza();
        LaContInexistent = nullptr;
        // Of these sections, 5 goes with the unit page and 28 with the minimum-income page; the
        // first test takes away and gives back these two.
        Clerk(110, {5, 26, 28, 29});
    }
    void TearDown() override
    {
        // The deleted-account test stores a lambda that refers to its local counter. It has to be
        // dropped here, because the counter is gone once the test body ends.
        LaContInexistent = nullptr;
        BazaConfigurare::TearDown();
    }

    // Takes away a single section and leaves the clerk's other rights alone. The open page is not
    // told; it has to find out at its next write.
    void retrage(int sectiune)
    {
        Admin->Sterge(QStringLiteral("DREPTURI_ACCES"),
                      QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 110 AND ID_SECTIUNE = %1")
                          .arg(sectiune));
    }
    void reda(int sectiune)
    {
        Admin->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE) VALUES (110, %1)")
                        .arg(sectiune));
    }

    // Opens a page by its path in the tree, with / between the levels. If the page is missing or
    // of another class the result is null and the path is reported, so callers must check it
    // before use.
    template <class Pagina>
    Pagina *Deschide(TConfigSec &w, const char *cale)
    {
        w.DeschideSectiunea(QLatin1String(cale));
        auto *p = dynamic_cast<Pagina *>(w.PaginaCurenta());
        EXPECT_NE(p, nullptr) << cale;
        return p;
    }

    // Reads the table directly, not the settings in memory, and gives numbers back as text too, as
    // in "2025".
    QString stocat(const char *coloana)
    {
        return testsupport::Randuri(tmp.Db(), QStringLiteral("SELECT %1 FROM CONFIGURARE").arg(coloana)).value(0);
    }

    // "Adauga" on the minimum-income page, the dialog filled and its OK pressed; true when it closed.
    bool adaugaVenitMinim(TConfigFrame_HCL_VenitulMinimPerFamilie &p)
    {
        bool inchis = false;
        LaDialog<TAdaugaLinieSalarMinim>([&](TAdaugaLinieSalarMinim &d) {
            d.RzDateTimeEdit1->SeteazaData(TDateTime::FromDate(QDate(2031, 1, 1)));
            d.RzDateTimeEdit2->SeteazaData(TDateTime::FromDate(QDate(2031, 12, 31)));
            for (TKebNumEdit *e : d.Pers)
                e->SetText("100");
            Clic(d.RzBitBtn1);
            // Read right after the OK, while the dialog still exists. A refused OK leaves it open,
            // so the result is not Accepted.
            inchis = d.result() == QDialog::Accepted;
        });
        Clic(p.RzBitBtn1);
        return inchis;
    }
    // Recognises the line added by adaugaVenitMinim by its start date, 1 January 2031.
    int64_t linii2031() { return numar("SELECT COUNT(*) FROM CFG_SAL_MIN WHERE DATA_START = '2031-01-01'"); }

    std::unique_ptr<testdate::Statie> Admin;
};

TEST_F(PaginiDrepturiRetrase, ARightTakenAwayStopsThePagesKeystrokesAndItsOkAndGivenBackLetsThemThrough)
{
    TConfigSec w;
    auto *unitate = Deschide<TConfigFrame_ConfigurareUnitate>(w, "Configurare unitate");
    ASSERT_NE(unitate, nullptr);
    retrage(5);

    // Each change tries to write at once, without an OK, so the two refused changes must give two
    // messages.
    unitate->UnitateDenumire->setText("Deva");
    unitate->AnCurent->setValue(2026);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{kFaraAccesPagina, kFaraAccesPagina}));
    EXPECT_EQ(stocat("DENUMIRE_UNITATE"), "Brad");
    EXPECT_EQ(stocat("AN_CURENT"), "2025");
    EXPECT_EQ(Configurare().DENUMIRE_UNITATE, "Brad") << "no other page's save may carry the refused typing";
    // Lets pending events run before the boxes are read, so the page may put the stored values
    // back after the change signal has returned.
    QApplication::processEvents();
    EXPECT_EQ(unitate->UnitateDenumire->text(), "Brad") << "the page shows what is stored";
    EXPECT_EQ(unitate->AnCurent->value(), 2025);

    // a page with a dialog: its OK is refused, the dialog stays open, nothing stored
    auto *venit = Deschide<TConfigFrame_HCL_VenitulMinimPerFamilie>(w, "Alte configurari legislative/Venitul minim "
                                                                        "garantat per familie");
    ASSERT_NE(venit, nullptr);
    // Taken away after the page is open: the refusal must come from the save, not from opening the
    // page.
    retrage(28);
    mesaje.Inregistrator.Goleste();
    EXPECT_FALSE(adaugaVenitMinim(*venit));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{kFaraAccesPagina});
    EXPECT_EQ(linii2031(), 0);

    reda(5);
    reda(28);
    mesaje.Inregistrator.Goleste();
    // The page is opened again and the pointer replaced, since the earlier one belongs to the
    // previous opening.
    venit = Deschide<TConfigFrame_HCL_VenitulMinimPerFamilie>(w, "Alte configurari legislative/Venitul minim "
                                                                   "garantat per familie");
    ASSERT_NE(venit, nullptr);
    EXPECT_TRUE(adaugaVenitMinim(*venit));
    EXPECT_EQ(linii2031(), 1);
    unitate = Deschide<TConfigFrame_ConfigurareUnitate>(w, "Configurare unitate");
    ASSERT_NE(unitate, nullptr);
    unitate->UnitateDenumire->setText("Deva");
    // The recorder was last emptied before both rights were tried again, so this covers the
    // dialog's OK as well as the typing.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
    EXPECT_EQ(stocat("DENUMIRE_UNITATE"), "Deva");
}

TEST_F(PaginiDrepturiRetrase, ADeletedAccountTicksNothingIntoTheOtherSettings)
{
    int auzit = 0;
    LaContInexistent = [&] { ++auzit; };
    TConfigSec w;
    auto *alte = Deschide<TConfigFrame_AlteConfigurari>(w, "Alte configurari");
    ASSERT_NE(alte, nullptr);
    // Rights rows name the user, so they go before the account.
    Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 110"));
    Admin->Sterge(QStringLiteral("UTILIZATORI"), QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = 110"));

    alte->RzCheckBox3->setChecked(true);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajContInexistent()});
    // At least once: the test requires that the missing account is announced, not how many times.
    EXPECT_GE(auzit, 1);
    EXPECT_EQ(stocat("FISA_CALCUL_VMG_AUTOMAT"), "N");
    EXPECT_FALSE(alte->RzCheckBox3->isChecked()) << "the page shows what is stored";
}

} // namespace
