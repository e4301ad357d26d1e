/*
 * Checks what the users page does when the clerk's right, or the whole account, disappears on
 * another workstation while the page is open. Admin changes the shared database directly, and the
 * clerk's program learns of it only when it tries to write. Adding a user goes through the page
 * and its dialog, while deleting and changing a password are called as functions. The results are
 * read back from the tables, and the built-in service account is tried as the exception.
 */
#include "BazaConfigurare.h"

#include "configuration/Utilizatori.h"
#include "configuration/ui/UUtilizatori.h"
#include "core/util/UParole.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

namespace {

const QString kFaraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");

// The administrator's workstation beside the clerk's: what it changes, the clerk's program has not read.
class UtilizatoriDrepturiRetrase : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        Admin = std::make_unique<testdate::Statie>(tmp, QStringLiteral("admin"));
        // A is activated after Admin is built, so that the code under test goes on working as the
        // clerk's workstation.
        A->Activeaza();
        LaContInexistent = nullptr;
    }
    void TearDown() override
    {
        // A test may have set this callback to a lambda that refers to its own local variables, so
        // it must not outlive the test.
        LaContInexistent = nullptr;
        BazaConfigurare::TearDown();
    }

    void retrageDreptul(int id, int sectiune)
    {
        Admin->Sterge(QStringLiteral("DREPTURI_ACCES"),
                      QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1 AND ID_SECTIUNE = %2")
                          .arg(id)
                          .arg(sectiune));
    }
    void stergeContul(int id)
    {
        // The rights rows go first, then the account they refer to.
        Admin->Sterge(QStringLiteral("DREPTURI_ACCES"),
                      QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(id));
        Admin->Sterge(QStringLiteral("UTILIZATORI"), QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(id));
    }

    // "Adauga" on the page: an account RESCUE holding every right the list offers.
    void adaugaRescue(TConfigFrame_Utilizatori &p)
    {
        // The handler is registered before the click below, which opens the dialog. The outcome is
        // copied into inchis and ramas while the dialog still exists, as the caller cannot look at
        // it afterwards.
        LaDialog<TAdaugaUtilizator>([this](TAdaugaUtilizator &d) {
            d.Nume->setText("Popa");
            d.Utilizator->setText("RESCUE");
            d.Parola->setText("x");
            d.ParolaRe->setText("x");
            // Entries without a check box are passed over; only the checkable ones are ticked.
            for (int i = 0; i < d.RzDrepturiAcces->count(); ++i)
                if (QListWidgetItem *it = d.RzDrepturiAcces->item(i); it->flags() & Qt::ItemIsUserCheckable)
                    it->setCheckState(Qt::Checked);
            Clic(d.RzBitBtn1);
            // After a refusal the dialog is still open here and its result is not Accepted, so
            // inchis becomes false.
            inchis = d.result() == QDialog::Accepted;
            ramas = d.Utilizator->text();
        });
        Clic(p.RzBitBtn1);
    }

    int64_t rescue() { return numar("SELECT COUNT(*) FROM UTILIZATORI WHERE NUME_UTILIZATOR = 'RESCUE'"); }

    std::unique_ptr<testdate::Statie> Admin;
    bool inchis = false;
    QString ramas;
};

} // namespace

// The page was opened while the clerk held the right; it is taken away on the other workstation, then each
// of the page's writes is refused with nothing stored, and goes through once the right is given back.
TEST_F(UtilizatoriDrepturiRetrase, ARightTakenAwayElsewhereStopsEveryWriteOfTheUsersPage)
{
    // The last Clerk call decides who is working, so 104 is named again after 105 has been created
    // with the single right 9.
    Clerk(104, {7, 26});
    Clerk(105, {9});
    Clerk(104, {7, 26});
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    // The right goes only after the page was initialized, so opening it succeeds and the refusal
    // has to come from the write itself.
    retrageDreptul(104, 7);

    adaugaRescue(p);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajFaraAccesLaSalvare()});
    EXPECT_FALSE(inchis) << "the dialog stays open";
    EXPECT_EQ(ramas, "RESCUE") << "the typing is kept";
    EXPECT_EQ(rescue(), 0);
    // The refused write also brought the clerk's rights in memory up to date.
    EXPECT_FALSE(AreDrept(Sectiune::Utilizatori)) << "the next window opened is refused too";

    TListaUTILIZATORI::PtrRand ion5;
    ASSERT_TRUE(Cache->Configurari->ListaUTILIZATORI.Get(105, ion5));
    // The same copy serves the delete refused now and the one accepted at the end.
    const TUTILIZATORI copie = *ion5;
    EXPECT_THROW(StergeUtilizator(copie), EroareDate);
    EXPECT_THROW(SchimbaParola(105, "noua"), EroareDate);
    // The old password and the one rights row of 105 are still there, so neither refused call left
    // half of its work behind.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = 105 AND PAROLA = 'x'"), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 105"), 1);

    Admin->Exec("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE) VALUES (104, 7)");
    mesaje.Inregistrator.Goleste();
    adaugaRescue(p);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_TRUE(inchis);
    EXPECT_EQ(rescue(), 1);
    // The value returned by SchimbaParola must pass the check against the password just given.
    EXPECT_TRUE(VerificaParola("noua", SchimbaParola(105, "noua")));
    StergeUtilizator(copie);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = 105"), 0);
}

TEST_F(UtilizatoriDrepturiRetrase, ADeletedAccountAddsNoOneAndIsToldItsOwnMessage)
{
    Clerk(105, {9});
    Clerk(104, {7, 26});
    int auzit = 0;
    // The lambda counts into a local variable; TearDown drops it before the next test.
    LaContInexistent = [&] { ++auzit; };
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    stergeContul(104);

    adaugaRescue(p);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajContInexistent()});
    EXPECT_TRUE(MesajContInexistent().contains("nu mai exista"));
    EXPECT_FALSE(MesajContInexistent().contains(kFaraAcces));
    // At least one call is required, not exactly one.
    EXPECT_GE(auzit, 1) << "the program is told to go back to the login";
    EXPECT_EQ(rescue(), 0);
    TListaUTILIZATORI::PtrRand ion5;
    ASSERT_TRUE(Cache->Configurari->ListaUTILIZATORI.Get(105, ion5));
    // The account that no longer exists is the clerk's own, 104. The target 105 is still stored
    // and must stay so.
    EXPECT_THROW(StergeUtilizator(TUTILIZATORI(*ion5)), EroareContInexistent);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = 105"), 1);
}

// The built-in service account is stored nowhere and keeps every right.
TEST_F(UtilizatoriDrepturiRetrase, TheServiceAccountKeepsTheUsersPage)
{
    ASSERT_EQ(IdUtilizatorLogat, -1);
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    adaugaRescue(p);
    EXPECT_TRUE(inchis);
    EXPECT_EQ(rescue(), 1);
}
