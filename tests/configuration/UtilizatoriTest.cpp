#include "BazaConfigurare.h"

#include "configuration/Utilizatori.h"
#include "configuration/ui/UUtilizatori.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/UParole.h"
#include "platform/db/Error.h"
#include "platform/ui/ListaVirtuala.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

namespace {

// Checks the rights list's items of these sections (and unchecks the others).
void Bifeaza(TAdaugaUtilizator &d, QList<int> sectiuni)
{
    for (int i = 0; i < d.RzDrepturiAcces->count(); ++i) {
        QListWidgetItem *it = d.RzDrepturiAcces->item(i);
        if (it->flags() & Qt::ItemIsUserCheckable)
            it->setCheckState(sectiuni.contains(it->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

void Completeaza(TAdaugaUtilizator &d, const QString &utilizator, const QString &parola)
{
    d.Nume->setText("Popa");
    d.Prenume->setText("Ana");
    d.Utilizator->setText(utilizator);
    d.Functie->setText("referent");
    d.Parola->setText(parola);
    d.ParolaRe->setText(parola);
}

} // namespace

class Utilizatori : public BazaConfigurare
{
protected:
    int idDupaNume(const QString &nume)
    {
        return int(numar("SELECT ID_UTILIZATOR FROM UTILIZATORI WHERE NUME_UTILIZATOR = '" + nume + "'"));
    }
    QString parola(int id)
    {
        TListaUTILIZATORI::PtrRand u;
        Cache->Configurari->ListaUTILIZATORI.Lista();
        return Cache->Configurari->ListaUTILIZATORI.Get(id, u) ? u->PAROLA : QString();
    }
    int64_t drepturi(int id) { return numar(QString("SELECT COUNT(*) FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(id)); }

    // Adds "maria" with password "secret" and these rights through the page.
    int adauga(TConfigFrame_Utilizatori &p, QList<int> sectiuni)
    {
        LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
            Completeaza(d, "maria", "secret");
            Bifeaza(d, sectiuni);
            Clic(d.RzBitBtn1);
        });
        Clic(p.RzBitBtn1);
        return idDupaNume("maria");
    }

    int randPagina(TConfigFrame_Utilizatori &p, const QString &nume)
    {
        for (int i = 0; i < p.Randuri.Count(); ++i)
            if (p.Randuri[i]->NUME_UTILIZATOR == nume)
                return i;
        return -1;
    }
};

TEST_F(Utilizatori, TheSaveChecksRunInOrderAndKeepTheDialogOpen)
{
    struct Caz
    {
        const char *numeCaz;
        std::function<void(TAdaugaUtilizator &)> pregateste;
        QString mesaj;
    };
    const Caz cazuri[] = {
        {"no password", [](TAdaugaUtilizator &d) { d.Parola->clear(); }, "Nu ati introdus parola!"},
        {"no repetition", [](TAdaugaUtilizator &d) { d.ParolaRe->clear(); },
         "Nu ati REintrodus parola!\r\nAceasta este o masura de siguranta impotriva tastarii eronate a parolei."},
        {"passwords differ", [](TAdaugaUtilizator &d) { d.ParolaRe->setText("Secret"); },
         "Parola nu a fost completata identic in cele 2 campuri!"},
        {"no login name", [](TAdaugaUtilizator &d) { d.Utilizator->clear(); }, "Nu ati introdus numele de utilizator"},
        {"no real name", [](TAdaugaUtilizator &d) { d.Nume->clear(); d.Prenume->clear(); },
         "Trebuie sa introduceti fie numele fie prenumele real al utilizatorului"},
        {"no right", [](TAdaugaUtilizator &d) { Bifeaza(d, {}); },
         "Acest utlizator NU are niciun drept de acces!\r\nCe rost are sa introduceti un utilizator daca nu are "
         "niciun drept de acces?"},
        {"service name", [](TAdaugaUtilizator &d) { d.Utilizator->setText("oPeRaNt"); },
         "Utilizatorul OPERANT este unul de service si este rezervat exclusiv persoanelor autorizate care efectueaza "
         "mentenanta acestei aplicatii!"},
        // two faults at once: the earlier check speaks
        {"no password and no right", [](TAdaugaUtilizator &d) { d.Parola->clear(); Bifeaza(d, {}); },
         "Nu ati introdus parola!"},
    };
    const int64_t inainte = numar("SELECT COUNT(*) FROM UTILIZATORI");
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.numeCaz);
        mesaje.Inregistrator.Goleste();
        TAdaugaUtilizator d(nullptr);
        d.InitializareForm(nullptr);
        Completeaza(d, "maria", "secret");
        Bifeaza(d, {7});
        c.pregateste(d);
        Clic(d.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{c.mesaj});
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI"), inainte);
}

TEST_F(Utilizatori, ANewUserIsStoredHashedWithExactlyTheRightsCheckedAndReopensAsSaved)
{
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    const int id = adauga(p, {7, 9});
    ASSERT_GT(id, 0);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    const QString stocata = parola(id);
    EXPECT_TRUE(stocata.startsWith("P2$"));
    EXPECT_EQ(stocata.size(), 64);
    EXPECT_TRUE(VerificaParola("secret", stocata));
    EXPECT_EQ(drepturi(id), 2);
    const int r = randPagina(p, "maria");
    ASSERT_GE(r, 0) << "the page shows the new user at once";
    EXPECT_EQ(p.VTGetText(r, 1), "Popa Ana");

    // reopened: the rights saved, the password fields disabled; saved again with other rights, the password stays
    p.Lista().Selecteaza(r);
    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        EXPECT_EQ(d.SectiuniBifate(), (QList<int>{7, 9}));
        EXPECT_FALSE(d.Parola->isEnabled());
        EXPECT_TRUE(d.RzBitBtn3->isEnabled());
        EXPECT_EQ(d.RzBitBtn1->text(), "Modifica");
        d.Functie->setText("sef");
        Bifeaza(d, {5, 6, 7});
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(parola(id), stocata);
    EXPECT_EQ(numar(QString("SELECT SUM(ID_SECTIUNE) FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(id)), 18);
    EXPECT_EQ(p.VTGetText(randPagina(p, "maria"), 2), "sef");
}

TEST_F(Utilizatori, ANewUsersRightsListHasGroupHeadingsAndEverySectionUnchecked)
{
    TAdaugaUtilizator d(nullptr);
    d.InitializareForm(nullptr);
    QStringList titluri;
    int sectiuni = 0;
    for (int i = 0; i < d.RzDrepturiAcces->count(); ++i) {
        QListWidgetItem *it = d.RzDrepturiAcces->item(i);
        if (it->flags() & Qt::ItemIsUserCheckable) {
            ++sectiuni;
            EXPECT_EQ(it->checkState(), Qt::Unchecked);
        } else {
            titluri << it->text();
        }
    }
    EXPECT_TRUE(titluri.contains("SECTIUNEA CONFIGURARI"));
    EXPECT_GE(sectiuni, 9);
    EXPECT_EQ(d.RzBitBtn1->text(), "Adauga");
    EXPECT_FALSE(d.RzBitBtn3->isEnabled());
}

TEST_F(Utilizatori, APasswordChangesOnlyWithTheRightOldPassword)
{
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    const int id = adauga(p, {7});
    const QString stocata = parola(id);
    p.PopuleazaVT();
    p.Lista().Selecteaza(randPagina(p, "maria"));

    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        // a wrong old password
        LaDialog<TSchimbaParola>([&](TSchimbaParola &s) {
            EXPECT_EQ(s.windowTitle(), "Schimba parola pentru utilizatoru maria");
            s.RzMaskEdit1->setText("Secret");
            s.RzMaskEdit2->setText("nou");
            s.RzMaskEdit3->setText("nou");
            Clic(s.RzBitBtn1);
            EXPECT_NE(s.result(), QDialog::Accepted);
        });
        Clic(d.RzBitBtn3);
        EXPECT_TRUE(mesaje.Inregistrator.Texte().value(0).startsWith("Parola veche este eronata!!!\r\n"));
        EXPECT_EQ(parola(id), stocata);

        // the right one; the user dialog then saves with the new password kept
        LaDialog<TSchimbaParola>([&](TSchimbaParola &s) {
            s.RzMaskEdit1->setText("secret");
            s.RzMaskEdit2->setText("nou");
            s.RzMaskEdit3->setText("nou");
            Clic(s.RzBitBtn1);
        });
        Clic(d.RzBitBtn3);
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    const QString noua = parola(id);
    EXPECT_NE(noua, stocata);
    EXPECT_TRUE(noua.startsWith("P2$"));
    EXPECT_TRUE(VerificaParola("nou", noua));
    EXPECT_FALSE(VerificaParola("secret", noua));
}

TEST_F(Utilizatori, ThePasswordDialogChecksInOrder)
{
    const QString stocata = HashParola("vechi");
    struct Caz { const char *veche, *noua, *rep; const char *inceput; };
    const Caz cazuri[] = {
        {"", "a", "a", "Nu ati introdus parola veche"},
        {"vechi", "", "a", "Nu ati introdus parola noua!"},
        {"vechi", "a", "", "Pentru siguranta"},
        {"vechi", "a", "b", "Parola noua nu a fost identic"},
        {"Vechi", "a", "a", "Parola veche este eronata!!!"},
        {"vechi", "a", "a", ""},
    };
    for (const Caz &c : cazuri) {
        const QString m = VerificaSchimbareParola(c.veche, c.noua, c.rep, stocata);
        EXPECT_TRUE(QLatin1String(c.inceput).isEmpty() ? m.isEmpty() : m.startsWith(QLatin1String(c.inceput)))
            << c.veche << "/" << c.noua << "/" << c.rep << ": " << m.toStdString();
    }
}

TEST_F(Utilizatori, DeletingAUserRemovesTheUsersRights)
{
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    const int id = adauga(p, {5, 6, 7});
    ASSERT_EQ(drepturi(id), 3);
    p.Lista().Selecteaza(randPagina(p, "maria"));
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    Clic(p.RzBitBtn3);
    EXPECT_EQ(drepturi(id), 3) << "No keeps the user";
    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    Clic(p.RzBitBtn3);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Avertisment);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0], "Sunteti pe cale sa stergeti utilizatorul maria.\r\nSigur doriti acest lucru?");
    EXPECT_EQ(drepturi(id), 0);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(id)), 0);
    EXPECT_EQ(randPagina(p, "maria"), -1);

    mesaje.Inregistrator.Goleste();
    p.Lista().Selecteaza(-1);
    Clic(p.RzBitBtn3);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati selectat utilizatorul pe care doriti sa-l stergeti!"});
}

TEST_F(Utilizatori, AFailedSaveLeavesNeitherRowsNorACachedUser)
{
    auto u = std::make_shared<TUTILIZATORI>();
    u->InitializarePozitieNoua();
    u->NUME = "Popa";
    u->NUME_UTILIZATOR = "dan";
    // the insert succeeds, the right of an unknown section does not: all is rolled back
    EXPECT_THROW(SalveazaUtilizator(*u, "x", {7, 9999}), db::Error);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE NUME_UTILIZATOR = 'dan'"), 0);
    bool inCache = false;
    for (const auto &r : Cache->Configurari->ListaUTILIZATORI.Lista())
        inCache = inCache || r->NUME_UTILIZATOR == "dan";
    EXPECT_FALSE(inCache);
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(Utilizatori, OneAccountPerLoginNameWhateverTheCaseOrTheBlanksAround)
{
    A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                           "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (40, 'Pop', 'Ion', 'CLERK13', 'x', '', '', "
                           "'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                           "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (41, 'Pop', 'Ana', 'Ştefan', 'x', '', '', "
                           "'ana', 'PC')"));
    const QString ocupat = QStringLiteral("Exista deja un utilizator cu acest nume de utilizator.");
    const int64_t inainte = numar("SELECT COUNT(*) FROM UTILIZATORI");
    for (const QString &nume : {QStringLiteral("CLERK13"), QStringLiteral("CLERK13 "), QStringLiteral("  clerk13"),
                               QStringLiteral("ștefan"), QStringLiteral("ŞTEFAN")}) {
        SCOPED_TRACE(nume.toStdString());
        mesaje.Inregistrator.Goleste();
        TAdaugaUtilizator d(nullptr);
        d.InitializareForm(nullptr);
        Completeaza(d, nume, "secret");
        Bifeaza(d, {7});
        Clic(d.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{ocupat});
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI"), inainte);

    // the save asks too, whoever calls it
    auto u = std::make_shared<TUTILIZATORI>();
    u->InitializarePozitieNoua();
    u->NUME = "Popa";
    u->NUME_UTILIZATOR = "clerk13 ";
    try {
        SalveazaUtilizator(*u, "x", {7});
        ADD_FAILURE() << "a second CLERK13 was saved";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), ocupat);
    }
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI"), inainte);
    EXPECT_FALSE(GlobalTR->Active());

    // a new name is stored without its blanks; renamed onto another account's name it is refused
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        Completeaza(d, " maria ", "secret");
        Bifeaza(d, {7});
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn1);
    const int maria = idDupaNume("maria");
    ASSERT_GT(maria, 0) << mesaje.Inregistrator.Texte().join("|").toStdString();
    mesaje.Inregistrator.Goleste();
    p.Lista().Selecteaza(randPagina(p, "maria"));
    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        d.Utilizator->setText("Clerk13");
        Clic(d.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{ocupat});
        // its own name in other letters is no clash
        d.Utilizator->setText("MARIA");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = %1 AND NUME_UTILIZATOR = 'MARIA'")
                        .arg(maria)),
              1);
}

TEST_F(Utilizatori, TwoAccountsOfOneNameFromAnOlderDatabaseCanStillBeChanged)
{
    for (int id : {40, 41})
        A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, "
                               "FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (%1, 'Pop', 'Ion', '%2', 'x', '', "
                               "'', 'ana', 'PC')")
                    .arg(id)
                    .arg(id == 40 ? "dublu" : "DUBLU "));
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    p.Lista().Selecteaza(randPagina(p, "DUBLU "));
    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        d.Functie->setText("sef");
        Bifeaza(d, {5});
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = 41 AND FUNCTIE = 'sef' "
                    "AND NUME_UTILIZATOR = 'DUBLU'"),
              1);
    EXPECT_EQ(drepturi(41), 1);
}
