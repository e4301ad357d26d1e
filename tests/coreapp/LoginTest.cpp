/*
 * Drives the login dialog through its own widgets and checks what it reports, what it keeps in the
 * settings and what it leaves in the database. The fixture sends the user settings to a temporary
 * folder and records the messages, so a test can read both back afterwards. Remembered values and
 * the global database path have to be in place before the dialog that uses them is built. The
 * teardown clears that path, since it would otherwise outlive the test that set it.
 */
#include "app/UDM.h"
#include "core/util/UParole.h"
#include "app/USplashScreen.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "schema/SchemaStep.h"
#include "tests/support/TempDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Login : public ::testing::Test
{
protected:
    // QSettings::setPath acts only on objects created after it, so the redirection has to run
    // before anything opens the settings.
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    void TearDown() override { CaleBazaDeDateLocala.clear(); }

    // Stores the options as if an earlier login had saved them. remember("ion", "", true) writes
    // "D", "ion", "D", an empty password, "D" and 127.0.0.1. An empty user turns the first flag to
    // "N", but the password flag is "D" in either case.
    void remember(const QString &user, const QString &password, bool automat)
    {
        CreeazaLocatiileLogin();
        LocatieMemorezUtilizatorul->ScrieCreandCheia(user.isEmpty() ? "N" : "D");
        LocatieUtilizator->ScrieCreandCheia(user);
        LocatieMemorezParola->ScrieCreandCheia("D");
        LocatieParola->ScrieCreandCheia(password);
        LocatiePornesteProgramulAutomat->ScrieCreandCheia(automat ? "D" : "N");
        LocatieIP->ScrieCreandCheia("127.0.0.1");
    }

    template <typename T>
    static T *child(TSplashScreen &w, const char *name)
    {
        // findChild matches both type and object name, so a renamed widget and one of another
        // class fail alike. The check is an EXPECT because ASSERT macros work only in functions
        // that return void.
        T *c = w.findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // googletest builds a new fixture for each test, so the folder, and the options saved in it,
    // do not carry over to the next one.
    QTemporaryDir settingsDir;
    MesajeInregistrate mesaje;
};

} // namespace

TEST_F(Login, EmptyFieldsAreReportedOneAtATime)
{
    TSplashScreen w;
    child<QLineEdit>(w, "InsertUser")->clear();
    child<QLineEdit>(w, "InsertParola")->clear();
    child<QLineEdit>(w, "InsertIP")->clear();
    child<QPushButton>(w, "RzBitBtn1")->click();
    // All three fields are empty, yet the list must hold exactly one text: checking stops at the
    // first missing field.
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati introdus numele de utilizator!"});
    child<QLineEdit>(w, "InsertUser")->setText("ion");
    child<QLineEdit>(w, "InsertParola")->setText("x");
    child<QPushButton>(w, "RzBitBtn1")->click();
    // Only the start is compared, because the message goes on after the line break.
    EXPECT_TRUE(mesaje.Inregistrator.Texte().last().startsWith("Nu ati introdus IP-ul calculatorului SERVER.\r\n"));
    EXPECT_NE(w.result(), QDialog::Accepted);
}

TEST_F(Login, RememberedAutomaticStartAndWhatCancelsIt)
{
    remember("ion", "", true);
    TSplashScreen w;
    auto *timer = child<QTimer>(w, "Timer1");
    EXPECT_TRUE(timer->isActive());
    // The interval is in milliseconds, so the start waits ten seconds. No event loop runs in this
    // test, so the timer cannot fire while the checks are made.
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_EQ(child<QLineEdit>(w, "InsertUser")->text(), "ion");
    // click() also emits clicked(), which setChecked() does not, so it acts as a user would. This
    // one click must both stop the timer and untick the automatic start; ticking that box again
    // starts the timer anew.
    child<QCheckBox>(w, "RzCheckBox1")->click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(child<QCheckBox>(w, "PornesteAutomat")->isChecked());
    child<QCheckBox>(w, "PornesteAutomat")->click();
    EXPECT_TRUE(timer->isActive());
}

TEST_F(Login, WrongPasswordForgetsTheRememberedOptions)
{
    // The stored hash belongs to another password than the remembered one, so the user exists and
    // only the password is wrong.
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    testsupport::ExecCommitted(tmp.Db(), "insert into utilizatori (id_utilizator, nume, prenume, nume_utilizator, parola, functie, "
                                         "legitimatie, utilizator, calculator) values (7, 'Ion', 'Pop', 'ion', '" +
                                             HashParola("bun") + "', 'referent', '1', 'T', 'T')");
    tmp.Db().Close();
    CaleBazaDeDateLocala = tmp.Path();
    remember("ion", "rau", true);
    TSplashScreen w;
    // Calling the handler directly spares the ten-second wait.
    w.Timer1Timer();   // the automatic start runs with the remembered password
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), "Utilizatorul si / sau parola sunt incorecte!");
    // The failed attempt rewrites what remember() stored: both flags go from "D" to "N" and the
    // user name from "ion" to empty.
    EXPECT_EQ(LocatiePornesteProgramulAutomat->Citeste(), "N");
    EXPECT_EQ(LocatieMemorezParola->Citeste(), "N");
    EXPECT_EQ(LocatieUtilizator->Citeste(), "");
    EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive());
}

TEST_F(Login, ServiceAccountPassesWithoutTheDatabaseAndFailsAtTheConnection)
{
    QTemporaryDir dir;
    CaleBazaDeDateLocala.clear();
    TSplashScreen w;
    child<QLineEdit>(w, "InsertUser")->setText("OPERANT");
    child<QLineEdit>(w, "InsertParola")->setText("tremolaxo");
    child<QLineEdit>(w, "InsertIP")->setText("127.0.0.1/1");   // nothing listens there
    child<QCheckBox>(w, "MemoUser")->setChecked(true);
    // The login check is called alone first, so the failure of the full start below can only come
    // from a step after it.
    EXPECT_TRUE(w.UserulSiParolaSuntOK());
    EXPECT_EQ(w.id_utilizator_logat, -1);
    EXPECT_FALSE(w.PornesteProgramul());
    // Only the kind of message is checked, which leaves the wording of the connection error free
    // to vary.
    EXPECT_EQ(mesaje.Inregistrator.Afisate().last().Tip, TipMesaj::Eroare);
    // the options were saved before the database was tried
    EXPECT_EQ(LocatieMemorezUtilizatorul->Citeste(), "D");
    EXPECT_EQ(LocatieUtilizator->Citeste(), "OPERANT");
    EXPECT_EQ(LocatieIP->Citeste(), "127.0.0.1/1");
}

TEST_F(Login, AStartLeavesTheConfigurationAsTheSequenceWrites)
{
    testsupport::TempDatabase tmp;
    tmp.CopyTemplate();
    testsupport::ExecCommitted(tmp.Db(), "insert into utilizatori (id_utilizator, nume, prenume, nume_utilizator, parola, functie, "
                                         "legitimatie, utilizator, calculator) values (7, 'Ion', 'Pop', 'ion', 'vechi', "
                                         "'referent', '1', 'T', 'T')");
    // This row gives the later count something to prove: HD can be 0 only if the start emptied the
    // table.
    testsupport::ExecCommitted(tmp.Db(), "insert into hash_deleted (den_tabela, pk, fc_hash) values ('PERSOANE', 1, 1)");
    tmp.Db().Close();
    CaleBazaDeDateLocala = tmp.Path();
    TSplashScreen w;
    child<QLineEdit>(w, "InsertUser")->setText("ion");
    child<QLineEdit>(w, "InsertParola")->setText("vechi");
    child<QLineEdit>(w, "InsertIP")->setText("local");
    // Fatal on failure, since the checks below read what a completed start has written; the
    // recorded messages then show the reason.
    ASSERT_TRUE(w.PornesteProgramul()) << mesaje.Inregistrator.Texte().join("\n").toStdString();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.id_utilizator_logat, 7);

    auto d = tmp.Attach();
    db::Transaction tr(*d);
    tr.StartTransaction();
    db::Query q(*d, tr);
    // The subqueries bring values from three tables into one row. Firebird stores unquoted names
    // in upper case, hence the upper-case names in FieldByName.
    q.SetSQL("select exe_ver, uac, lacat, utilizator, calculator, (select count(*) from hash_deleted) as hd, "
             "(select parola from utilizatori where id_utilizator = 7) as parola from configurare");
    q.Open();
    EXPECT_EQ(q.FieldByName("EXE_VER").AsString(), VersiuneProgram());
    EXPECT_TRUE(q.FieldByName("UAC").IsNull());
    EXPECT_EQ(q.FieldByName("LACAT").AsInteger(), 0);
    // with the audit trail on, the later writes of the sequence leave the identity columns cleared
    EXPECT_TRUE(q.FieldByName("UTILIZATOR").IsNull());
    EXPECT_EQ(q.FieldByName("HD").AsInteger(), 0);
    // the plain password of an older database is now its hash
    EXPECT_TRUE(EsteParolaHash(q.FieldByName("PAROLA").AsString()));
    tr.Commit();
}

TEST_F(Login, AMissingLocalDatabaseIsCreatedAndUpgraded)
{
    QTemporaryDir dir;
    // The path lies in a new, empty folder, so no database file exists when the start begins.
    CaleBazaDeDateLocala = dir.filePath("Velor.FDB");
    TSplashScreen w;
    child<QLineEdit>(w, "InsertUser")->setText("OPERANT");
    child<QLineEdit>(w, "InsertParola")->setText("tremolaxo");
    child<QLineEdit>(w, "InsertIP")->setText("local");
    ASSERT_TRUE(w.PornesteProgramul()) << mesaje.Inregistrator.Texte().join("\n").toStdString();
    db::Database d;
    d.SetDatabaseName(CaleBazaDeDateLocala);
    d.Params() << "user_name=SYSDBA";
    d.Open();
    db::Transaction tr(d);
    tr.StartTransaction();
    db::Query q(d, tr);
    q.SetSQL("select db_ver from configurare");
    q.Open();
    // Comparing with the schema's own constant shows that the new file went through to the latest
    // step, and the test stays valid when steps are added.
    EXPECT_EQ(q.Fields(0).AsInteger(), schema::VersiuneCurenta);
    tr.Commit();
}
