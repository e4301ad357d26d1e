/*
 * Tests the user accounts from the page and its dialogs down to SalveazaUtilizator, and checks the
 * outcome in the tables, in the cache and in the recorded messages. A typical test fills the
 * dialog with valid data through Completeaza and Bifeaza, spoils or changes one thing, clicks, and
 * then looks for both the message and the rows. Refusals are often tried twice, through the dialog
 * and by calling the save directly, because the save must hold the rules on its own. Later tests
 * add a second connection that locks, adds or deletes accounts while this one saves. A handler for
 * LaDialog must be given before the click that opens its dialog.
 */
#include "BazaConfigurare.h"

#include "configuration/Utilizatori.h"
#include "configuration/ui/UUtilizatori.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/UParole.h"
#include "platform/db/Error.h"
#include "platform/ui/ListaVirtuala.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <future>
#include <iterator>
#include <thread>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

namespace {

// Checks the rights list's items of these sections (and unchecks the others).
void Bifeaza(TAdaugaUtilizator &d, QList<int> sectiuni)
{
    // The list mixes group headings with sections. Headings lack the checkable flag and are
    // skipped; a section carries its id under Qt::UserRole, which is what gets compared.
    for (int i = 0; i < d.RzDrepturiAcces->count(); ++i) {
        QListWidgetItem *it = d.RzDrepturiAcces->item(i);
        if (it->flags() & Qt::ItemIsUserCheckable)
            it->setCheckState(sectiuni.contains(it->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Fills the fields so that the save has nothing to object to, apart from the rights, which Bifeaza
// sets. Both password fields get the same text, so a test that needs a mismatch changes one of
// them afterwards.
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
    // Looks for the name exactly as stored, letter case included. The name is pasted into the SQL,
    // so it must hold no apostrophe.
    int idDupaNume(const QString &nume)
    {
        return int(numar("SELECT ID_UTILIZATOR FROM UTILIZATORI WHERE NUME_UTILIZATOR = '" + nume + "'"));
    }
    // Reads the stored password from the cache instead of the table, so it also shows whether a
    // save reached the cache. An unknown id gives an empty string, which is why the tests check
    // the id first.
    QString parola(int id)
    {
        TListaUTILIZATORI::PtrRand u;
        Cache->Configurari->ListaUTILIZATORI.Lista();
        return Cache->Configurari->ListaUTILIZATORI.Get(id, u) ? u->PAROLA : QString();
    }
    // Counts the rights without telling which sections they are for; where that matters, a test
    // sums the section ids.
    int64_t drepturi(int id) { return numar(QString("SELECT COUNT(*) FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(id)); }

    // Adds "maria" with password "secret" and these rights through the page.
    int adauga(TConfigFrame_Utilizatori &p, QList<int> sectiuni)
    {
        // The dialog is filled and confirmed inside the handler, during the click on the page's
        // button below. The id is then looked up by name in the table, so it also confirms that
        // the row was stored.
        LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
            Completeaza(d, "maria", "secret");
            Bifeaza(d, sectiuni);
            Clic(d.RzBitBtn1);
        });
        Clic(p.RzBitBtn1);
        return idDupaNume("maria");
    }

    // Compares names exactly, trailing blanks included, and returns -1 when the name is not on the
    // page. The row number is good until the page's rows change, so tests ask again after a save.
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
    // The function spoils a dialog that is otherwise ready to save, so the message can be traced
    // to that one change.
    struct Caz
    {
        const char *numeCaz;
        std::function<void(TAdaugaUtilizator &)> pregateste;
        QString mesaj;
    };
    // The cases follow the order of the checks: password, repetition, match, login name, real
    // name, rights, reserved name. "Secret" against "secret" shows that the two password fields
    // are compared with letter case.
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
         "Acest utilizator NU are niciun drept de acces!\r\nCe rost are sa introduceti un utilizator daca nu are "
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
        // A new dialog for each case, so that no fault carries over. It is clicked without being
        // run modally, and its result stays at the initial "not accepted" unless the save
        // succeeds.
        TAdaugaUtilizator d(nullptr);
        d.InitializareForm(nullptr);
        Completeaza(d, "maria", "secret");
        Bifeaza(d, {7});
        c.pregateste(d);
        Clic(d.RzBitBtn1);
        // Exactly one message: the checks stop at the first fault instead of listing them all.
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
    // The stored text has the hashed form, recognised by its prefix and length, and VerificaParola
    // can match the plain password to it. The plain password itself is not what the table holds.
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
        // The dialog reads the rights back from what was saved. The password can be typed for a
        // new account only; for an existing one it changes through the separate button, which is
        // now enabled.
        EXPECT_EQ(d.SectiuniBifate(), (QList<int>{7, 9}));
        EXPECT_FALSE(d.Parola->isEnabled());
        EXPECT_TRUE(d.RzBitBtn3->isEnabled());
        EXPECT_EQ(d.RzBitBtn1->text(), "Modifica");
        d.Functie->setText("sef");
        Bifeaza(d, {5, 6, 7});
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    // The functie and the rights were changed, not the password, so the hash must be the same text
    // as before. Hashing the disabled field again would break the login.
    EXPECT_EQ(parola(id), stocata);
    // 5 + 6 + 7 = 18 shows that the rights were replaced: with 9 left over the sum would be 27,
    // and with the old pair untouched 16.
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
        // The checkable flag is what tells a section from a heading; the headings' texts are
        // collected for the check below.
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
    // A user who is not stored yet has no old password to check against, so the password change is
    // not offered.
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

    // Two dialogs deep: the handler of the password dialog is set inside that of the user dialog,
    // before the click on the button that opens it.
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
        // After the refused attempt the stored hash must be untouched, not just the message shown.
        EXPECT_EQ(parola(id), stocata);

        // the right one; the user dialog then saves with the new password kept
        LaDialog<TSchimbaParola>([&](TSchimbaParola &s) {
            s.RzMaskEdit1->setText("secret");
            s.RzMaskEdit2->setText("nou");
            s.RzMaskEdit3->setText("nou");
            Clic(s.RzBitBtn1);
        });
        Clic(d.RzBitBtn3);
        // The user dialog was opened with the old password and now saves after the change. It must
        // not write back what it loaded, which is what the checks after the page's click prove.
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    const QString noua = parola(id);
    EXPECT_NE(noua, stocata);
    EXPECT_TRUE(noua.startsWith("P2$"));
    // Both directions are checked: the new password fits the new hash and the old one no longer
    // does.
    EXPECT_TRUE(VerificaParola("nou", noua));
    EXPECT_FALSE(VerificaParola("secret", noua));
}

TEST_F(Utilizatori, ThePasswordDialogChecksInOrder)
{
    const QString stocata = HashParola("vechi");
    // The last field is how the expected message begins; left empty, it means that the change is
    // accepted.
    struct Caz { const char *veche, *noua, *rep; const char *inceput; };
    // The first three rows leave one field out each, then come two different new passwords, then a
    // wrong old one. "Vechi" against "vechi" differs by a capital alone, so letter case counts.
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
        // The accepted row needs its own branch: every string starts with an empty one, so
        // startsWith alone would let an error message pass.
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
    // The answer to the question is set before the click, as the question comes up during it. With
    // No, the three rights must still be there.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    Clic(p.RzBitBtn3);
    EXPECT_EQ(drepturi(id), 3) << "No keeps the user";
    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    Clic(p.RzBitBtn3);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Avertisment);
    EXPECT_EQ(mesaje.Inregistrator.Texte()[0], "Sunteti pe cale sa stergeti utilizatorul maria.\r\nSigur doriti acest lucru?");
    // The rights go together with the account. Rows left behind would still name an id that no
    // user has.
    EXPECT_EQ(drepturi(id), 0);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(id)), 0);
    EXPECT_EQ(randPagina(p, "maria"), -1);

    mesaje.Inregistrator.Goleste();
    // Row -1 means that nothing is selected. The click must then say so and must not go on to ask
    // about a deletion.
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
    // The table alone is not enough here: an account put into the cache before its rights failed
    // would go on being listed although it was rolled back.
    bool inCache = false;
    for (const auto &r : Cache->Configurari->ListaUTILIZATORI.Lista())
        inCache = inCache || r->NUME_UTILIZATOR == "dan";
    EXPECT_FALSE(inCache);
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(Utilizatori, OneAccountPerLoginNameWhateverTheCaseOrTheBlanksAround)
{
    // Both accounts are inserted by SQL so that their names are stored exactly as written, without
    // passing through the save's checks.
    A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                           "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (40, 'Pop', 'Ion', 'CLERK13', 'x', '', '', "
                           "'ana', 'PC')"));
    A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                           "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (41, 'Pop', 'Ana', 'Ştefan', 'x', '', '', "
                           "'ana', 'PC')"));
    const QString ocupat = QStringLiteral("Exista deja un utilizator cu acest nume de utilizator.");
    const int64_t inainte = numar("SELECT COUNT(*) FROM UTILIZATORI");
    // One name in several spellings: as stored, with a blank after it, with blanks before it and
    // small letters. The last two also show that s with a comma below and s with a cedilla count
    // as the same letter.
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
        // This call goes round the dialog. The save shows no message box itself but throws, and
        // the caller decides how to tell the user.
        SalveazaUtilizator(*u, "x", {7});
        ADD_FAILURE() << "a second CLERK13 was saved";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), ocupat);
    }
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI"), inainte);
    // The refusal must not leave the shared transaction open, since the next save uses the same
    // one.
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
    // Typed with a blank on both sides, the account is found without them, so the name was trimmed
    // before it was stored.
    const int maria = idDupaNume("maria");
    ASSERT_GT(maria, 0) << mesaje.Inregistrator.Texte().join("|").toStdString();
    mesaje.Inregistrator.Goleste();
    p.Lista().Selecteaza(randPagina(p, "maria"));
    // The refusal leaves the dialog open, so the same handler can try a second name in it.
    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        d.Utilizator->setText("Clerk13");
        Clic(d.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{ocupat});
        // its own name in other letters is no clash
        d.Utilizator->setText("MARIA");
        // The search for a clash must leave out the account being edited, or nobody could change
        // the letter case of their own name.
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = %1 AND NUME_UTILIZATOR = 'MARIA'")
                        .arg(maria)),
              1);
}

TEST_F(Utilizatori, TwoAccountsOfOneNameFromAnOlderDatabaseCanStillBeChanged)
{
    // The save would refuse the second of these names, so both rows go in by SQL, as 'dublu' and
    // 'DUBLU ' with a blank at the end.
    for (int id : {40, 41})
        A->Exec(QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, "
                               "FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (%1, 'Pop', 'Ion', '%2', 'x', '', "
                               "'', 'ana', 'PC')")
                    .arg(id)
                    .arg(id == 40 ? "dublu" : "DUBLU "));
    TConfigFrame_Utilizatori p;
    p.InitializareFrame();
    // The exact comparison, trailing blank included, picks account 41 and not 40.
    p.Lista().Selecteaza(randPagina(p, "DUBLU "));
    LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
        // The name is left as it was. A clash that already existed must not block a change to
        // other fields, or neither account could be edited until one was renamed.
        d.Functie->setText("sef");
        Bifeaza(d, {5});
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join("|").toStdString();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = 41 AND FUNCTIE = 'sef' "
                    "AND NUME_UTILIZATOR = 'DUBLU'"),
              1);
    // The account had no rights before; the one checked in the dialog is now stored.
    EXPECT_EQ(drepturi(41), 1);
}

namespace {

// The expected texts have to match the application's messages to the letter, line break included,
// since they are compared whole.
const QString kAscunse = QStringLiteral(
    "Numele de utilizator contine caractere ascunse (un Tab, o cratima ascunsa, un spatiu de latime zero sau altele "
    "asemenea), cu care s-ar tipari la fel ca numele altui utilizator.\r\nScrieti numele din nou, fara ele.");
const QString kService = QStringLiteral("Utilizatorul OPERANT este unul de service si este rezervat exclusiv "
                                        "persoanelor autorizate care efectueaza mentenanta acestei aplicatii!");
const QString kOcupat = QStringLiteral("Exista deja un utilizator cu acest nume de utilizator.");

// Puts an account in the table behind the save's back, which is how tests plant names that the
// save would refuse. The name is not escaped, so it must hold no apostrophe.
QString Inserare(int id, const QString &nume)
{
    return QStringLiteral("INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, "
                          "LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (%1, 'Pop', 'Ion', '%2', 'x', '', '', 'ana', "
                          "'PC')")
        .arg(id)
        .arg(nume);
}

// Builds the least a new account needs to pass the save: a fresh position, a real name and the
// login name under test. Nothing is stored until the result is handed to SalveazaUtilizator.
std::shared_ptr<TUTILIZATORI> UtilizatorNou(const QString &nume)
{
    auto u = std::make_shared<TUTILIZATORI>();
    u->InitializarePozitieNoua();
    u->NUME = "Popa";
    u->NUME_UTILIZATOR = nume;
    return u;
}

// The save's refusal, empty when it saved.
std::string Refuzul(const QString &nume)
{
    // An empty answer means that the account has really been stored, so callers must count on the
    // new row. A different kind of exception, such as a database error, is not turned into text
    // and fails the test.
    try {
        // The temporary pointer lives until the end of this statement, so the account it owns
        // outlasts the save.
        SalveazaUtilizator(*UtilizatorNou(nume), "x", {7});
    } catch (const EroareAplicatie &e) {
        return e.Message().toStdString();
    }
    return {};
}

} // namespace

TEST_F(Utilizatori, ANameThatPrintsLikeAnotherOrTheServiceAccountsIsNeverSaved)
{
    A->Exec(Inserare(40, "CLERK13"));
    struct Caz
    {
        const char *numeCaz;
        QString nume, mesaj;
    };
    // Ordinary blanks, tabs and non-breaking spaces are cut off at the ends, so " Operant\t" is
    // the service name. A tab inside the name, or a zero-width character anywhere, counts as
    // hidden. Hidden characters are looked for first: the service name with a soft hyphen gets
    // that message, not the one about the service account.
    const Caz cazuri[] = {
        {"soft hyphen", QStringLiteral("CLERK\u00AD13"), kAscunse},
        {"soft hyphen in the service name", QStringLiteral("OPER\u00ADANT"), kAscunse},
        {"tab inside", QStringLiteral("CLERK\t13"), kAscunse},
        {"zero-width space first", QStringLiteral("\u200Bmaria"), kAscunse},
        {"byte order mark last", QStringLiteral("maria\uFEFF"), kAscunse},
        {"line break inside", QStringLiteral("ma\r\nria"), kAscunse},
        {"the service name in small letters", QStringLiteral("operant"), kService},
        {"the service name between blanks and a tab", QStringLiteral(" Operant\t"), kService},
        {"the service name with a non-breaking space after it", QStringLiteral("OPERANT\u00A0"), kService},
    };
    const int64_t inainte = numar("SELECT COUNT(*) FROM UTILIZATORI");
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.numeCaz);
        mesaje.Inregistrator.Goleste();
        TAdaugaUtilizator d(nullptr);
        d.InitializareForm(nullptr);
        Completeaza(d, c.nume, "secret");
        Bifeaza(d, {7});
        Clic(d.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{c.mesaj});
        EXPECT_NE(d.result(), QDialog::Accepted);
        // whoever calls the save
        EXPECT_EQ(Refuzul(c.nume), c.mesaj.toStdString());
        EXPECT_FALSE(GlobalTR->Active());
    }
    // Each case tried to save twice, through the dialog and directly, and neither way may have
    // added a row.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI"), inainte);

    // blanks and tabs around a name are no part of it
    EXPECT_EQ(Refuzul(QStringLiteral("\tmaria \t")), "");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE NUME_UTILIZATOR = 'maria'"), 1);
}

TEST_F(Utilizatori, ANameThatPrintsLikeOneAnOlderDatabaseHoldsIsTaken)
{
    // saved before hidden characters were refused
    A->Exec(Inserare(40, QStringLiteral("MA\u00ADRIA")));
    // The blank here is an ordinary one; the name typed below has a non-breaking space in its
    // place.
    A->Exec(Inserare(41, QStringLiteral("ION POP")));
    // Neither typed name is refused for hidden characters. Each is compared with the stored ones
    // as they would print: "maria" meets MARIA with its soft hyphen left out, and the non-breaking
    // space counts as a blank.
    for (const QString &nume : {QStringLiteral("maria"), QStringLiteral("ION\u00A0POP")}) {
        SCOPED_TRACE(nume.toStdString());
        mesaje.Inregistrator.Goleste();
        TAdaugaUtilizator d(nullptr);
        d.InitializareForm(nullptr);
        Completeaza(d, nume, "secret");
        Bifeaza(d, {7});
        Clic(d.RzBitBtn1);
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{kOcupat});
        EXPECT_EQ(Refuzul(nume), kOcupat.toStdString());
    }
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI"), 2);

    // such an account is still edited, once its name is typed again without the hidden character
    Cache->Configurari->ListaUTILIZATORI.Lista();
    TListaUTILIZATORI::PtrRand stocat;
    ASSERT_TRUE(Cache->Configurari->ListaUTILIZATORI.Get(40, stocat));
    // Works on a copy, so the changes below do not touch the row the cache holds, and a refused
    // save leaves that row as it was.
    TUTILIZATORI u = *stocat;
    u.FUNCTIE = "sef";
    try {
        SalveazaUtilizator(u, QString(), {7});
        ADD_FAILURE() << "saved with its hidden character";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message().toStdString(), kAscunse.toStdString());
    }
    // Typed without the hidden character, the name prints like the stored one, but that one
    // belongs to this same account and is no clash. The save returns the existing id, 40, so the
    // row was updated and not added again.
    u.NUME_UTILIZATOR = "MARIA";
    EXPECT_EQ(SalveazaUtilizator(u, QString(), {7}), 40);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = 40 AND NUME_UTILIZATOR = 'MARIA' "
                    "AND FUNCTIE = 'sef'"),
              1);
}

// Another workstation's account save holds the lock every account save takes: this save waits for
// it, then checks the name against what that save committed, or is told that the other computer has
// not finished; never a second account of one name, never "changed meanwhile".
TEST_F(Utilizatori, ASaveWaitsForAnotherWorkstationsAccountSave)
{
    struct Caz
    {
        const char *numeCaz;
        bool confirma;   // the other save commits "MARIA" after a moment; else it never ends
    };
    for (const Caz c : {Caz{"the other save commits", true}, Caz{"the other save never ends", false}}) {
        SCOPED_TRACE(c.numeCaz);
        // The second round must not find the account the first one left. Rights go first because
        // they refer to the users.
        A->Exec("DELETE FROM DREPTURI_ACCES");
        A->Sterge("UTILIZATORI", "DELETE FROM UTILIZATORI");
        auto b = tmp.Attach();
        // The first promise tells this thread that the lock is held; the second tells the other
        // thread that it may let go.
        std::promise<void> luat, lasa;
        std::thread alta([&] {
            db::Transaction tr(*b);
            db::Query q(*b, tr);
            // The claim belongs to the transaction, so the lock lasts until the commit or rollback
            // at the end of this thread.
            const RevendicareLucrare conturi = IaLacatulConturilor(tr, q);
            if (c.confirma) {
                q.SetSQL(Inserare(50, "MARIA"));
                q.ExecSQL();
            }
            // Signalled after the insert, so when the save below starts, both the lock and the
            // uncommitted "MARIA" are in place.
            luat.set_value();
            // In the committing case nobody signals in time: the save below is still waiting, so
            // the 500 ms run out and the commit frees it. In the other case the signal comes once
            // the save has given up, and the 60 seconds are just a limit.
            lasa.get_future().wait_for(std::chrono::milliseconds(c.confirma ? 500 : 60000));
            c.confirma ? tr.Commit() : tr.Rollback();
        });
        // Without this wait the save could take the lock first, and there would be nothing to wait
        // for.
        luat.get_future().wait();
        // the engine counts its wait in whole seconds: 2 waits at least one
        GlobalTR->SetLockTimeout(c.confirma ? 30 : 2);
        QElapsedTimer ceas;
        ceas.start();
        // A leading blank and small letters, so the clash with "MARIA" is found only if the names
        // are compared in their normalised form.
        const std::string refuz = Refuzul(" maria");
        const qint64 asteptat = ceas.elapsed();
        // The order matters: let the other thread go, wait until it has ended, and only then drop
        // the connection its transaction was using.
        lasa.set_value();
        alta.join();
        b.reset();
        // The shared transaction goes back to the longer wait, since the next round and the retry
        // below use it too.
        GlobalTR->SetLockTimeout(30);
        if (c.confirma) {
            EXPECT_EQ(refuz, kOcupat.toStdString());
        } else {
            EXPECT_EQ(refuz, MesajConturiOcupate().toStdString());
            // A little under the full second, to leave room for the clock. A refusal that came at
            // once would mean that the save had not waited at all.
            EXPECT_GE(asteptat, 900) << "told before the wait";
            EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI"), 0);
            // once the other save has ended, the same save goes through
            EXPECT_EQ(Refuzul(" maria"), "");
        }
        // Both rounds end with one account: in the first it is the other workstation's "MARIA", in
        // the second this one's "maria".
        EXPECT_EQ(numar("SELECT COUNT(*) FROM UTILIZATORI WHERE UPPER(NUME_UTILIZATOR) = 'MARIA'"), 1);
        EXPECT_FALSE(GlobalTR->Active());
    }
}

// A run's claim on another workstation locks a row nothing refers to: an account saved with rights that
// name the runs' old rows (9, 15, 20, 25) goes through at once, whatever run is held.
TEST_F(Utilizatori, AnAccountSavesAtOnceWhileAnotherWorkstationHoldsARun)
{
    auto b = tmp.Attach();
    int n = 0;
    for (const Lucrare l : {Lucrare::DecizieDosare, Lucrare::GenerareIncalzire, Lucrare::NumereDosare,
                            Lucrare::ImportPersoane}) {
        SCOPED_TRACE(static_cast<int>(l));
        // The claim is held by the second connection until the end of this turn, so the save below
        // runs while the run is still claimed.
        const RevendicareLucrare rulare(*b, l, QStringLiteral("ocupat"));
        // A new login name for each turn, clerk1 to clerk4, because the accounts stay and a
        // repeated name would be refused.
        const QString nume = QStringLiteral("clerk%1").arg(++n);
        QElapsedTimer ceas;
        ceas.start();
        const int id = SalveazaUtilizator(*UtilizatorNou(nume), "x", {9, 15, 20, 25});
        // Had the save run into the claimed row, it would have waited for the lock, and that wait
        // is counted in whole seconds.
        EXPECT_LT(ceas.elapsed(), 1000);
        EXPECT_EQ(drepturi(id), 4);
    }
}

// A user deleted on another workstation while this one edits it: the save is refused as deleted and
// the page drops the user at once, the dialog still open; so does a refused password change.
TEST_F(Utilizatori, AUserDeletedElsewhereLeavesThePageWhenItsSaveIsRefused)
{
    // Two ways to come upon the deletion with the user dialog open: saving the dialog itself, or
    // changing the password from it. Both run through the same checks below.
    const std::function<void(TAdaugaUtilizator &)> drumuri[] = {
        [](TAdaugaUtilizator &d) {
            d.Functie->setText("sef");
            Clic(d.RzBitBtn1);
        },
        [this](TAdaugaUtilizator &d) {
            LaDialog<TSchimbaParola>([&](TSchimbaParola &s) {
                s.RzMaskEdit1->setText("secret");
                s.RzMaskEdit2->setText("nou");
                s.RzMaskEdit3->setText("nou");
                Clic(s.RzBitBtn1);
                EXPECT_NE(s.result(), QDialog::Accepted);
            });
            Clic(d.RzBitBtn3);
        },
    };
    for (size_t i = 0; i < std::size(drumuri); ++i) {
        SCOPED_TRACE(i == 0 ? "the user dialog's OK" : "the password change");
        TConfigFrame_Utilizatori p;
        p.InitializareFrame();
        // The name "maria" is free again in the second turn, as the first one ended with the
        // account deleted.
        const int id = adauga(p, {7});
        ASSERT_GT(id, 0);
        p.Lista().Selecteaza(randPagina(p, "maria"));
        mesaje.Inregistrator.Goleste();
        LaDialog<TAdaugaUtilizator>([&](TAdaugaUtilizator &d) {
            {
                // The rights are deleted before the user they refer to. The block closes the
                // second workstation before the first becomes active again.
                testdate::Statie b(tmp, QStringLiteral("bob"));
                b.Exec(QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(id));
                b.Sterge("UTILIZATORI", QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(id));
            }
            A->Activeaza();
            // The page is checked while the dialog is still open, so the row must go at the moment
            // of the refusal, not when the dialog closes.
            drumuri[i](d);
            EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{db::MesajRandSters()});
            EXPECT_EQ(randPagina(p, "maria"), -1) << "still listed while the dialog is open";
            // told again at the next try, nothing stored
            mesaje.Inregistrator.Goleste();
            // Another try must get the same answer. Taking the account for a new one, because its
            // row is gone, would bring a deleted user back.
            Clic(d.RzBitBtn1);
            EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{db::MesajRandSters()});
            EXPECT_NE(d.result(), QDialog::Accepted);
            // The dialog was never accepted, so it is left through its other button; the handler
            // must end it, or the page's click would not return.
            Clic(d.RzBitBtn2);
        });
        Clic(p.RzBitBtn2);
        EXPECT_EQ(randPagina(p, "maria"), -1);
        // Neither the account nor its rights may have been written again by the refused attempts.
        EXPECT_EQ(numar(QString("SELECT COUNT(*) FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(id)), 0);
        EXPECT_EQ(drepturi(id), 0);
    }
}
