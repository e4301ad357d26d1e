/*
 * Works the configuration pages for the institution, its clerks, emblem, registry link and web
 * settings as a clerk would, and compares the widgets, the cached row and the stored row. Many of
 * the tests concern pages that save at each key while another transaction holds the configuration
 * row. There RandTinut takes the row, tasteaza types, the lock timeout on GlobalTR bounds the
 * wait, and the message recorder shows what was said. Where a page is left, the block that ends
 * its life is part of the test, so the order of declarations matters. The last fixture repeats the
 * held row on a Firebird server and is skipped without one.
 */
#include "BazaConfigurare.h"

#include "configuration/SetariConfigurare.h"
#include "configuration/ui/UUnitate.h"
#include "configuration/ui/UWeb.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/ui/UHelperLoadPozeFromDB.h"
#include "platform/db/Error.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <thread>

using testconfig::BazaConfigurare;
using namespace UStructuriDate;

namespace {

// Keys typed into a field, one event each, as the clerk types them.
void tasteaza(QWidget *e, const QString &text)
{
    for (const QChar c : text) {
        // Qt's key codes for Latin letters and digits are those of the upper-case character, so
        // 'a' is sent as 0x41 and '2' as 0x32; the text of the event still carries the character
        // as typed.
        const auto cod = static_cast<int>(c.toUpper().unicode());
        QKeyEvent apasare(QEvent::KeyPress, cod, Qt::NoModifier, QString(c));
        // sendEvent returns after the field has handled the key, so a save started by it, lock
        // wait included, is over before the next key goes out.
        QCoreApplication::sendEvent(e, &apasare);
        QKeyEvent ridicare(QEvent::KeyRelease, cod, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &ridicare);
    }
}

// Another workstation's update of the configuration row, neither committed nor rolled back.
struct RandTinut
{
    explicit RandTinut(db::Database &d) : tr(d), q(d, tr)
    {
        tr.StartTransaction();
        // With no WHERE the update takes the configuration row, and the row stays taken until the
        // transaction ends. The value written is not meant to last, as the rollback drops it.
        q.SetSQL(QStringLiteral("UPDATE CONFIGURARE SET CALCULATOR = 'pierdut'"));
        q.ExecSQL();
    }
    // Leaving the block lets the row go, also when a failed ASSERT returns early.
    ~RandTinut() { Elibereaza(); }
    // May be called before the destructor, which calls it again: the check for an active
    // transaction turns the second call into nothing.
    void Elibereaza()
    {
        if (tr.Active())
            tr.Rollback();
    }
    // Must stay ahead of the query: members are built in the order they are declared, and the
    // query's constructor takes this transaction.
    db::Transaction tr;
    db::Query q;
};

} // namespace

class Unitate : public BazaConfigurare
{
protected:
    void SetUp() override
    {
        BazaConfigurare::SetUp();
        A->Exec("UPDATE OR INSERT INTO JUDETE (ID_JUDET, DENUMIRE, COD_JUDET, COD_REG_COM) VALUES (901, 'Zarand', "
                "'ZR', '99') MATCHING (ID_JUDET)");
        A->Exec("INSERT INTO LISTA_FUNCTIONARI (ID_FUNCIONAR, NUME_SI_PRENUME, FUNCTIA, UTILIZATOR, CALCULATOR) "
                "VALUES (901, 'Pop Ana', 'Primar', 'ana', 'PC')");
        // Puts clerk 901 in the third signature of a report, which is what makes deleting that
        // clerk refused until the reference is cleared.
        A->Exec("UPDATE OR INSERT INTO SEMNATURI_PE_RAPOARTE (ID_RAPORT, DENUMIRE_RAPORT, TIP_SEMNATURI, "
                "ID_FUNCTIONAR_3, UTILIZATOR, CALCULATOR) VALUES (9001, 'Raport unu', 3, 901, 'ana', 'PC') "
                "MATCHING (ID_RAPORT)");
    }

    // What the clerk was told, readable in a failure.
    std::string spuse() const { return mesaje.Inregistrator.Texte().join(u'|').toStdString(); }

    // Gives a position, not an id, so the tests look it up again after a change to the list; -1
    // also serves to prove that a deleted clerk has left it.
    static int functionar(TConfigFrame_ConfigurareUnitate &p, const QString &nume)
    {
        for (size_t i = 0; i < p.ListaFunctionari.size(); ++i)
            if (p.ListaFunctionari[i].NumeSiPrenume == nume)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Unitate, OpeningWritesNothingAndEachChangeStoresItsColumn)
{
    A->Exec("UPDATE CONFIGURARE SET ID_JUDET = 901, RANG = 3, DENUMIRE_UNITATE = 'Primaria Brad'");
    // Counted after the seeding update, so that just the opening of the page can move the number.
    const int64_t urme = numar("SELECT COUNT(*) FROM URMARIRE");
    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    EXPECT_EQ(p.UnitateDenumire->text(), "Primaria Brad");
    EXPECT_EQ(p.UnitateJudet->currentText(), "Zarand");
    EXPECT_EQ(p.RzComboBox1->currentText(), "3 - Orase");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM URMARIRE"), urme) << "opening wrote";

    p.UnitateCIF->setText("RO123");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE COD_FISCAL = 'RO123'"), 1);
    // The first entry stands for no county and must be stored as NULL, not as a zero id.
    p.UnitateJudet->setCurrentIndex(0);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE ID_JUDET IS NULL"), 1);
    p.RzComboBox1->setCurrentIndex(0);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE RANG IS NULL"), 1) << "no rank";
    // The empty entry takes index 0, so a rank sits one place further than its number: index 6
    // stores 5.
    p.RzComboBox1->setCurrentIndex(6);
    EXPECT_EQ(numar("SELECT RANG FROM CONFIGURARE"), 5);
    // Found by its text, because its position depends on which other counties the table holds.
    p.UnitateJudet->setCurrentIndex(p.UnitateJudet->findText("Zarand"));
    EXPECT_EQ(numar("SELECT ID_JUDET FROM CONFIGURARE"), 901);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();

    TConfigFrame_ConfigurareUnitate din_nou;
    din_nou.InitializareFrame();
    EXPECT_EQ(din_nou.UnitateJudet->currentText(), "Zarand");
    EXPECT_EQ(din_nou.UnitateCIF->text(), "RO123");
}

TEST_F(Unitate, TheWorkingYearIsEditedWithinItsRange)
{
    // a new database stays at the year its last run-once code set
    A->Exec("UPDATE CONFIGURARE SET AN_CURENT = 2023");
    const int64_t urme = numar("SELECT COUNT(*) FROM URMARIRE");
    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    EXPECT_EQ(p.AnCurent->value(), 2023);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM URMARIRE"), urme) << "opening wrote";

    // Taken from the clock, so the expected upper end, next year, moves along with the range of
    // the box.
    const int anul = QDate::currentDate().year();
    p.AnCurent->setValue(anul);
    EXPECT_EQ(numar("SELECT AN_CURENT FROM CONFIGURARE"), anul);
    EXPECT_EQ(Cache->Configurari->CONFIGURARE.AN_CURENT, anul) << "the decisions and the closing read the cache";

    // out of range: the box keeps to its ends, the stored year follows
    struct Caz
    {
        // The year asked for and the year that must end up stored. With 2026 as the current year
        // the second case asks for 2031 and stores 2027.
        int cerut, stocat;
    } cazuri[] = {{1999, TConfigFrame_ConfigurareUnitate::AnCurentMinim}, {anul + 5, anul + 1}};
    for (const Caz &c : cazuri) {
        // QSpinBox cuts a value to its range before it signals the change, so the page is handed
        // the end of the range, not the number asked for.
        p.AnCurent->setValue(c.cerut);
        EXPECT_EQ(numar("SELECT AN_CURENT FROM CONFIGURARE"), c.stocat) << c.cerut;
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();

    TConfigFrame_ConfigurareUnitate din_nou;
    din_nou.InitializareFrame();
    EXPECT_EQ(din_nou.AnCurent->value(), anul + 1);
}

TEST_F(Unitate, AClerkWhoSignsIsKeptAndTheFunctionCannotBeChanged)
{
    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    const int i = functionar(p, "Pop Ana");
    ASSERT_GE(i, 0);
    p.Lista().Selecteaza(i);
    LaDialog<TAdaugaFunctionar>([](TAdaugaFunctionar &d) {
        EXPECT_EQ(d.windowTitle(), "Modifica date functionar");
        // The function stays locked when an existing clerk is edited; the query below therefore
        // looks for the old function next to the new name.
        EXPECT_FALSE(d.EditFunctie->isEnabled());
        d.EditFunctionar->setText("Pop Ana Maria");
        Clic(d.RzBitBtn1);
    });
    Clic(p.RzBitBtn2);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FUNCTIONARI WHERE ID_FUNCIONAR = 901 AND FUNCTIA = 'Primar' AND "
                    "NUME_SI_PRENUME = 'Pop Ana Maria'"),
              1);

    p.Lista().Selecteaza(functionar(p, "Pop Ana Maria"));
    Clic(p.RzBitBtn3);
    // A single message means the refusal came in place of the question, so no answer had to be
    // prepared.
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].startsWith("Nu pot sterge acest contribuabil deoarece:"));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FUNCTIONARI WHERE ID_FUNCIONAR = 901"), 1);

    // Clears the signature set up by the fixture; the same delete button now gets as far as
    // asking.
    A->Exec("UPDATE SEMNATURI_PE_RAPOARTE SET ID_FUNCTIONAR_3 = NULL WHERE ID_FUNCTIONAR_3 = 901");
    mesaje.Inregistrator.Goleste();
    // The answer has to be ready before the click, because the question is asked and answered
    // inside it.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    p.Lista().Selecteaza(functionar(p, "Pop Ana Maria"));
    Clic(p.RzBitBtn3);
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0), "Sunteti pe cale sa stergeti functionarul:\r\n   - Functia: "
                                                     "Primar\r\n   - Numele : Pop Ana Maria.\r\n\r\nSigur doriti "
                                                     "acest lucru?");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LISTA_FUNCTIONARI WHERE ID_FUNCIONAR = 901"), 0);
    EXPECT_EQ(functionar(p, "Pop Ana Maria"), -1);

    LaDialog<TAdaugaFunctionar>([](TAdaugaFunctionar &d) {
        EXPECT_TRUE(d.EditFunctie->isEnabled());
        // The function is asked for before the name: the first press misses both and reports the
        // function, the second reports the name, the third is accepted.
        Clic(d.RzBitBtn1);
        d.EditFunctie->setText("Referent");
        Clic(d.RzBitBtn1);
        d.EditFunctionar->setText("Dan Ion");
        Clic(d.RzBitBtn1);
    });
    // Emptied after the handler is set but before the click that runs it, so both refusals are
    // still in the recorder afterwards.
    mesaje.Inregistrator.Goleste();
    Clic(p.RzBitBtn1);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), (QStringList{"Nu ati introdus denumirea functiei!",
                                                         "Nu ati introdus numele si prenumele functionarului!"}));
    EXPECT_GE(functionar(p, "Dan Ion"), 0);
}

TEST_F(Unitate, AnEmblemIsStoredInPiecesOfThreeThousandTwoHundredUnderOneHeader)
{
    A->Exec("DELETE FROM POZE_HEADER WHERE DENUMIRE = 'SIGLA INSTITUTIEI'");
    const auto randuri = [this] {
        // Counts the pieces through their header, so pieces whose header is gone would not show up
        // here.
        return numar("SELECT COUNT(*) FROM POZE_DETALII d JOIN POZE_HEADER h ON h.ID_POZA_HEADER = d.ID_POZA_HEADER "
                     "WHERE h.DENUMIRE = 'SIGLA INSTITUTIEI'");
    };
    EXPECT_FALSE(StergePoza("SIGLA INSTITUTIEI")) << "nothing stored, nothing deleted";
    // Exactly 2 x 3200, so two full pieces and no empty third one.
    ScriePozaCodificata("SIGLA INSTITUTIEI", QByteArray(6400, 'A'));
    EXPECT_EQ(randuri(), 2);
    // One byte more gives 3200 + 3200 + 1, three pieces. The count is 3 and not 5 because writing
    // under the same name replaces the earlier picture.
    ScriePozaCodificata("SIGLA INSTITUTIEI", QByteArray(6401, 'B'));
    EXPECT_EQ(randuri(), 3);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM POZE_HEADER WHERE DENUMIRE = 'SIGLA INSTITUTIEI' AND STEMA_ROMANIEI = 'D' "
                    "AND FORMAT_DISPOZITIE = 'N'"),
              1);
    // The piece with the highest id is the last one written, and it must hold the single byte left
    // over.
    EXPECT_EQ(numar("SELECT CHAR_LENGTH(DATE_POZA) FROM POZE_DETALII d JOIN POZE_HEADER h ON h.ID_POZA_HEADER = "
                    "d.ID_POZA_HEADER WHERE h.DENUMIRE = 'SIGLA INSTITUTIEI' ORDER BY d.ID_POZE_DETALII DESC ROWS 1"),
              1);
    EXPECT_TRUE(StergePoza("SIGLA INSTITUTIEI"));
    EXPECT_EQ(randuri(), 0);
}

TEST_F(Unitate, TheEmblemPageRefusesAFileThatIsNotAJpegAndShowsOneThatIs)
{
    A->Exec("DELETE FROM POZE_HEADER WHERE DENUMIRE = 'SIGLA INSTITUTIEI'");
    QTemporaryDir dir;
    const QString text = dir.filePath("sigla.jpg"), poza = dir.filePath("bun.jpg");
    {
        // The inner block closes the file, so its text is on disk before the page reads it. The
        // .jpg name is deliberate: the content has to decide, not the extension.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nu este o imagine");
    }
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(poza, "JPG"));

    TConfigFrame_SiglaInstitutiei p;
    p.InitializareFrame();
    // Stands in for choosing a file on screen. The lambdas hold references to the paths, which are
    // declared before the page and so outlive it.
    p.AlegeFisier = [&] { return text; };
    Clic(p.RzBitBtn1);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Text, "Fisierul ales nu este o imagine JPEG valida!");
    EXPECT_EQ(numar("SELECT COUNT(*) FROM POZE_HEADER WHERE DENUMIRE = 'SIGLA INSTITUTIEI'"), 0);

    p.AlegeFisier = [&] { return poza; };
    Clic(p.RzBitBtn1);
    // The second import of the same file must replace the first, leaving a single header.
    Clic(p.RzBitBtn1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM POZE_HEADER WHERE DENUMIRE = 'SIGLA INSTITUTIEI'"), 1);
    QImage citita;
    ASSERT_TRUE(IncarcaPozaDinDB("SIGLA INSTITUTIEI", citita));
    // JPEG does not keep pixels exactly, so the size is what can be compared.
    EXPECT_EQ(citita.size(), img.size());
    EXPECT_FALSE(p.Image2->pixmap().isNull());

    mesaje.Inregistrator.Goleste();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
    Clic(p.RzBitBtn2);
    EXPECT_EQ(mesaje.Inregistrator.Texte().value(0),
              "Sunteti pe cale sa stergeti sigla institutiei.\r\nSigur doriti acest lucru?");
    EXPECT_TRUE(p.Image2->pixmap().isNull());
    EXPECT_EQ(numar("SELECT COUNT(*) FROM POZE_HEADER WHERE DENUMIRE = 'SIGLA INSTITUTIEI'"), 0);
}

TEST_F(Unitate, TheLinkShowsTheWorkstationsLocationAndUntickingClearsBothPlaces)
{
    // Has to come before the first use of LocatieDBRegistratura, the place where the workstation
    // keeps its own copy of the location.
    CreeazaLocatiaDBRegistratura();
    A->Exec("UPDATE CONFIGURARE SET INTEGRATCUREGISTRATURA = 'D', REGISTRATURA_LOCATIE_DB = 'srv:/baza.fdb'");
    {
        // the database alone holds a link: the workstation takes it
        TConfigFrame_Integrare_Registratura p;
        p.InitializareFrame();
        EXPECT_TRUE(p.RzCheckBox1->isChecked());
        // The page is not shown in this test, so isVisible would be false in either case; isHidden
        // tells whether the field itself was hidden.
        EXPECT_FALSE(p.RzEdit1->isHidden());
        EXPECT_EQ(p.RzEdit1->text(), "srv:/baza.fdb");
        EXPECT_EQ(LocatieDBRegistratura->Citeste(), "srv:/baza.fdb");
    }
    LocatieDBRegistratura->Scrie("c:/local.fdb");
    {
        // both hold one: the workstation's is shown ticked and kept in the database
        TConfigFrame_Integrare_Registratura p;
        p.InitializareFrame();
        EXPECT_TRUE(p.RzCheckBox1->isChecked());
        EXPECT_EQ(p.RzEdit1->text(), "c:/local.fdb");
        EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE REGISTRATURA_LOCATIE_DB = 'c:/local.fdb'"), 1);

        p.RzCheckBox1->click();
        // COALESCE accepts both NULL and an empty text as no location.
        EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE INTEGRATCUREGISTRATURA = 'N' AND "
                        "COALESCE(REGISTRATURA_LOCATIE_DB, '') = ''"),
                  1);
        EXPECT_EQ(LocatieDBRegistratura->Citeste(), "");
        EXPECT_TRUE(p.RzEdit1->isHidden());
    }
    TConfigFrame_Integrare_Registratura p;
    // Opening once more proves that both places were cleared: a location left in either one would
    // tick the box again, as the two blocks above show.
    p.InitializareFrame();
    EXPECT_FALSE(p.RzCheckBox1->isChecked());
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('|').toStdString();
}

// The link reads the workstation's location, which wins when the page opens: a change typed while the
// row was held and stored only by the page's last try on leaving must reach it too, or the next opening
// writes the old location back over the stored one.
TEST_F(Unitate, TheLinkChangedWhileTheRowWasHeldReachesTheWorkstationWhenThePageIsLeft)
{
    const struct
    {
        const char *Nume;
        std::function<void(TConfigFrame_Integrare_Registratura &)> Schimba;
        bool Legat;
        const char *Locatie;
    } cazuri[] = {
        {"two keys typed into the location",
         [](TConfigFrame_Integrare_Registratura &p) {
             tasteaza(p.findChild<QLineEdit *>(QStringLiteral("RzEdit1")), QStringLiteral("23"));
         },
         true, "srv:/a23"},
        {"the link unticked",
         [](TConfigFrame_Integrare_Registratura &p) {
             p.findChild<QCheckBox *>(QStringLiteral("RzCheckBox1"))->click();
         },
         false, ""},
    };
    testdate::Statie B(tmp, QStringLiteral("bob"));
    A->Activeaza();
    CreeazaLocatiaDBRegistratura();
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        // Both places go back to the same location for each case, since the case before has
        // changed them.
        A->Exec("UPDATE CONFIGURARE SET INTEGRATCUREGISTRATURA = 'D', REGISTRATURA_LOCATIE_DB = 'srv:/a'");
        LocatieDBRegistratura->Scrie(QStringLiteral("srv:/a"));
        mesaje.Inregistrator.Goleste();
        {
            // The page lives in this block because its last try to save happens when it is
            // destroyed, at the closing brace, after the row has been let go.
            TConfigFrame_Integrare_Registratura p;
            p.InitializareFrame();
            RandTinut tinut(B.DM->DB);
            A->Activeaza();
            // One second in place of the usual 30, so that a save meeting the held row gives up
            // quickly; the usual bound is put back after the block.
            GlobalTR->SetLockTimeout(1);
            c.Schimba(p);
            // The messages are joined with a bar, so equality with one text also proves there was
            // just one, even after two keys.
            ASSERT_EQ(spuse(), db::MesajRandTinut().toStdString());
            EXPECT_EQ(LocatieDBRegistratura->Citeste(), "srv:/a") << "the workstation followed an unsaved change";
            tinut.Elibereaza();
        }
        GlobalTR->SetLockTimeout(30);
        // Still the one message from the held stretch: the save made on leaving succeeded and
        // added nothing.
        EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1) << spuse();
        const QString locatie = QLatin1String(c.Locatie);
        EXPECT_EQ(LocatieDBRegistratura->Citeste(), locatie) << "the workstation's location";

        TConfigFrame_Integrare_Registratura p;
        p.InitializareFrame();
        EXPECT_EQ(p.findChild<QCheckBox *>(QStringLiteral("RzCheckBox1"))->isChecked(), c.Legat);
        if (c.Legat) {
            EXPECT_EQ(p.findChild<QLineEdit *>(QStringLiteral("RzEdit1"))->text(), locatie);
        }
        // Checked again after the page was opened, because opening is the moment when one place is
        // copied over the other.
        EXPECT_EQ(LocatieDBRegistratura->Citeste(), locatie);
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE INTEGRATCUREGISTRATURA = '%1' AND "
                                       "COALESCE(REGISTRATURA_LOCATIE_DB, '') = '%2'")
                            .arg(c.Legat ? QStringLiteral("D") : QStringLiteral("N"), locatie)),
                  1)
            << "the stored link";
    }
}

// Another workstation holds the configuration row (its start or its save cut off, kept by the server
// until it notices the loss), or commits its change while this save waits: the clerk reads which,
// nothing is saved, and the field keeps what was typed.
TEST_F(Unitate, ASaveMeetingTheRowHeldElsewhereSaysSoAndOneChangedMeanwhileSaysThat)
{
    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    const struct
    {
        const char *Nume;
        bool Comite;
        const char *Cif;
    } cazuri[] = {{"held", false, "RO111"}, {"committed meanwhile", true, "RO222"}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        testdate::Statie B(tmp, QStringLiteral("bob"));
        B.DM->TR.StartTransaction();
        B.DM->Q.SetSQL(QStringLiteral("UPDATE CONFIGURARE SET CALCULATOR = 'pierdut'"));
        B.DM->Q.ExecSQL();
        A->Activeaza();
        // Two seconds is longer than the 300 ms after which the other side commits, so in that
        // case the save is still waiting when the commit arrives.
        GlobalTR->SetLockTimeout(2);
        std::thread comite;
        if (c.Comite)
            comite = std::thread([&] {
                // The commit needs its own thread, because setText below does not return while the
                // save waits for the row.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                B.DM->TR.Commit();
            });
        mesaje.Inregistrator.Goleste();
        p.UnitateCIF->setText(QLatin1String(c.Cif));
        // Joined before the checks: a failed ASSERT returns from the test, and destroying a thread
        // that is still joinable ends the program.
        if (comite.joinable())
            comite.join();
        ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
        const QString text = mesaje.Inregistrator.Texte()[0];
        // The two endings are told apart here: a wait that runs out reports the held row, while a
        // commit during the wait reports a conflict.
        EXPECT_TRUE(text.contains(c.Comite ? db::MesajConflict() : db::MesajRandTinut())) << text.toStdString();
        EXPECT_EQ(p.UnitateCIF->text(), QLatin1String(c.Cif));
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE COD_FISCAL = '%1'").arg(QLatin1String(c.Cif))), 0);
        // The held case still has its update open, while in the other case the thread has already
        // ended the transaction.
        if (B.DM->TR.Active())
            B.DM->TR.Rollback();
        A->Activeaza();
        GlobalTR->SetLockTimeout(30);
    }
    // the row let go, the next change saves what the field holds
    p.UnitateCIF->setText(QStringLiteral("RO333"));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE COD_FISCAL = 'RO333'")), 1);
}

// While the row stays held the clerk is told once, the keys after it wait briefly, and the first save
// after the row is let go stores every field typed meanwhile; the next stretch of a held row is told again.
TEST_F(Unitate, KeysTypedWhileTheRowIsHeldAreToldOnceAndSavedTogetherOnceItIsLetGo)
{
    A->Exec("UPDATE CONFIGURARE SET TELEFON = '0254', COD_FISCAL = 'RO1'");
    // A pattern with two places, filled in by arg(telephone, fiscal code) wherever the stored row
    // is checked.
    const QString stocat = QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON = '%1' AND COD_FISCAL = '%2'");
    {
        TConfigFrame_ConfigurareUnitate p;
        p.InitializareFrame();
        auto *cif = p.findChild<QLineEdit *>(QStringLiteral("UnitateCIF"));
        auto *telefon = p.findChild<QLineEdit *>(QStringLiteral("ed_TELEFON"));
        ASSERT_TRUE(cif && telefon);
        testdate::Statie B(tmp, QStringLiteral("bob"));
        {
            RandTinut tinut(B.DM->DB);
            A->Activeaza();
            GlobalTR->SetLockTimeout(2);
            // Four keys over two fields: RO1 becomes RO123 and 0254 becomes 025412 on screen, with
            // a single message and the stored row untouched.
            tasteaza(cif, QStringLiteral("23"));
            tasteaza(telefon, QStringLiteral("12"));
            ASSERT_EQ(spuse(), db::MesajRandTinut().toStdString());
            EXPECT_EQ(cif->text(), "RO123");
            EXPECT_EQ(telefon->text(), "025412");
            EXPECT_EQ(numar(stocat.arg("0254", "RO1")), 1) << "stored while held";
        }
        // One key in the telephone field has to store the fiscal code too, although that field
        // gets no further key.
        tasteaza(telefon, QStringLiteral("3"));
        EXPECT_EQ(numar(stocat.arg("0254123", "RO123")), 1) << "the fields typed while held were not all stored";
        EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);

        RandTinut din_nou(B.DM->DB);
        A->Activeaza();
        // The successful save before this ended the first stretch, so the same message is due once
        // more, bringing the count to 2.
        tasteaza(telefon, QStringLiteral("4"));
        EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 2) << "a new stretch of the row held went unsaid";
        din_nou.Elibereaza();
        // Stores the 4 refused a moment ago along with the 5: 0254123 becomes 025412345.
        tasteaza(telefon, QStringLiteral("5"));
        EXPECT_EQ(numar(stocat.arg("025412345", "RO123")), 1);
        GlobalTR->SetLockTimeout(30);
    }
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 2) << "a page left with everything saved spoke";
}

// A page left while the row is still held says that its last changes were not saved, and the cached
// row holds what is stored again: the page opened again shows it, and no later save stores the rest.
TEST_F(Unitate, APageLeftWhileTheRowIsStillHeldSaysItsLastChangesWereNotSaved)
{
    A->Exec("UPDATE CONFIGURARE SET TELEFON = '0254'");
    testdate::Statie B(tmp, QStringLiteral("bob"));
    A->Activeaza();
    {
        RandTinut tinut(B.DM->DB);   // still held when the page goes
        // Declared after the holder and so destroyed before it: the page makes its last try while
        // the row is taken. With the two declarations swapped the row would be free by then and
        // the save would succeed.
        TConfigFrame_ConfigurareUnitate p;
        p.InitializareFrame();
        GlobalTR->SetLockTimeout(2);
        tasteaza(p.findChild<QLineEdit *>(QStringLiteral("ed_TELEFON")), QStringLiteral("99"));
        ASSERT_EQ(spuse(), db::MesajRandTinut().toStdString());
        // Drops the message about the held row, so that what is counted below was said on leaving.
        mesaje.Inregistrator.Goleste();
    }
    GlobalTR->SetLockTimeout(30);
    ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1);
    EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(QStringLiteral("nu au fost salvate")))
        << mesaje.Inregistrator.Texte()[0].toStdString();

    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    EXPECT_EQ(p.ed_TELEFON->text(), "0254");
    // Saves the cached row without a page changing it. Had the cache kept 025499, this call would
    // store it.
    SalveazaConfigurarea();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON = '0254'"), 1);
}

// Left once the row is free, with no key typed since: its last changes are stored then, and nothing is
// said; the same when another page's save stored them along with its own.
TEST_F(Unitate, APageLeftOnceTheRowIsFreeStoresWhatWasTypedAndSaysNothing)
{
    A->Exec("UPDATE CONFIGURARE SET TELEFON = '0254', FAX = '0255'");
    testdate::Statie B(tmp, QStringLiteral("bob"));
    A->Activeaza();
    // The second round goes on from what the first stored: 0254 gets a 9 and becomes 02549, then a
    // 7 and becomes 025497, while the other page turns fax 0255 into 02551.
    for (const bool altaPagina : {false, true}) {
        SCOPED_TRACE(altaPagina ? "stored by another page's save" : "the row let go");
        {
            TConfigFrame_ConfigurareUnitate p;
            p.InitializareFrame();
            {
                RandTinut tinut(B.DM->DB);
                GlobalTR->SetLockTimeout(2);
                tasteaza(p.findChild<QLineEdit *>(QStringLiteral("ed_TELEFON")), altaPagina ? "7" : "9");
                ASSERT_EQ(spuse(), db::MesajRandTinut().toStdString());
                // Emptied while the row is still held, so the later check for silence covers just
                // the time after it was let go.
                mesaje.Inregistrator.Goleste();
            }
            GlobalTR->SetLockTimeout(30);
            if (altaPagina) {
                // The first page still exists here. A save writes the whole cached row, so the
                // telephone typed on the first page goes in with this page's fax, and the first
                // page has nothing left to store when it is left.
                TConfigFrame_ConfigurareUnitate alta;
                alta.InitializareFrame();
                tasteaza(alta.findChild<QLineEdit *>(QStringLiteral("ed_FAX")), "1");
            }
        }
        EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << spuse();
        EXPECT_EQ(numar(altaPagina ? "SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON = '025497' AND FAX = '02551'"
                                   : "SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON = '02549'"),
                  1);
    }
}

// The other pages that save the row at every key: while it is held the clerk is told once, the field
// keeps what was typed and the first save after the row is let go stores all of it; a page left while
// the row is held again says which page lost its last changes and puts the cached row back as stored.
TEST_F(Unitate, TheOtherPagesSavedAtEveryKeyTellAHeldRowOnceAndSayWhenTheyAreLeftUnsaved)
{
    const struct
    {
        const char *Nume;
        const char *Pregatire;
        // Builds the page behind its base type, so that pages of three different classes can run
        // through the same steps.
        std::function<std::unique_ptr<TConfigFrame>()> Pagina;
        // The field's object name, its column, the text it starts from, and the page title
        // expected in the message on leaving.
        const char *Camp, *Coloana, *Initial, *Titlu;
        bool PeStatie;   // the workstation keeps the value too, written only once it is stored
    } cazuri[] = {
        {"registry-office link",
         "UPDATE CONFIGURARE SET INTEGRATCUREGISTRATURA = 'D', REGISTRATURA_LOCATIE_DB = 'srv:/a'",
         [] { return std::make_unique<TConfigFrame_Integrare_Registratura>(); }, "RzEdit1",
         "REGISTRATURA_LOCATIE_DB", "srv:/a", "Ordalis", true},
        {"web link", "UPDATE CONFIGURARE SET AM_CONFIGURARI_WEB = 'D', WEB_LINK2 = 'http://a'",
         [] { return std::make_unique<TConfigFrame_Configurar_WEB>(); }, "RzEdit5", "WEB_LINK2", "http://a",
         "Configurare WEB", false},
        {"FTP user", "UPDATE CONFIGURARE SET FTP_USER = 'u'",
         [] { return std::make_unique<TConfigFrame_Configurar_WEB>(); }, "RzEdit2", "FTP_USER", "u",
         "Configurare WEB", false},
        {"emergency-aid decision", "UPDATE CONFIGURARE SET HCL_URGENTA_NR = 1",
         [] { return std::make_unique<TConfigFrame_HCL_AcordareAjutorUrgenta>(); }, "KebNumEdit1",
         "HCL_URGENTA_NR", "1", "HCL suplimentare pentru ajutor urgenta", false},
    };
    testdate::Statie B(tmp, QStringLiteral("bob"));
    A->Activeaza();
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        A->Exec(c.Pregatire);
        CreeazaLocatiaDBRegistratura();
        // With nothing kept on the workstation, the registry page must take its location from the
        // database when it opens, which the first call of statie confirms.
        LocatieDBRegistratura->Scrie(QString());
        mesaje.Inregistrator.Goleste();
        const QString initial = QLatin1String(c.Initial);
        const auto stocat = [&](const QString &v) {
            return numar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE %1 = '%2'")
                             .arg(QLatin1String(c.Coloana), v));
        };
        // Does nothing for the pages that have no copy on the workstation, so the steps below can
        // call it for each case.
        const auto statie = [&](const QString &v) {
            if (c.PeStatie) {
                EXPECT_EQ(LocatieDBRegistratura->Citeste(), v) << "the workstation's location";
            }
        };
        {
            auto p = c.Pagina();
            p->InitializareFrame();
            auto *camp = p->findChild<QWidget *>(QLatin1String(c.Camp));
            ASSERT_NE(camp, nullptr);
            const auto arata = [camp] {
                if (auto *e = qobject_cast<QLineEdit *>(camp))
                    return e->text();
                // The cast is not checked: a field that is not a QLineEdit is taken to be a
                // TKebTextEdit. A new case with another kind of field needs its own branch here.
                return static_cast<TKebTextEdit *>(camp)->Text();
            };
            ASSERT_EQ(arata(), initial);
            statie(initial);
            {
                RandTinut tinut(B.DM->DB);
                A->Activeaza();
                GlobalTR->SetLockTimeout(1);
                // Typed after the starting text, so the decision number 1 becomes 123 on screen
                // while 1 stays stored; the 4 that follows the release stores 1234.
                tasteaza(camp, QStringLiteral("23"));
                ASSERT_EQ(spuse(), db::MesajRandTinut().toStdString());
                EXPECT_EQ(arata(), initial + QStringLiteral("23"));
                EXPECT_EQ(stocat(initial), 1) << "stored while held";
                // The workstation's copy may change only after the row is stored, so it still has
                // the starting value here.
                statie(initial);
            }
            tasteaza(camp, QStringLiteral("4"));
            EXPECT_EQ(stocat(initial + QStringLiteral("234")), 1) << "the keys typed while held were not all stored";
            statie(initial + QStringLiteral("234"));
            EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1) << spuse();

            RandTinut din_nou(B.DM->DB);
            A->Activeaza();
            tasteaza(camp, QStringLiteral("5"));
            ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 2) << "a new stretch of the row held went unsaid";
            // Ended by hand while the second holder is alive. Left to the closing brace, the
            // holder, declared later, would go first and the page would find the row free.
            p.reset();
            GlobalTR->SetLockTimeout(30);
        }
        // One message for each of the two held stretches and one for leaving the page.
        ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 3) << spuse();
        EXPECT_EQ(mesaje.Inregistrator.Texte()[2],
                  QStringLiteral("Ultimele modificari din pagina \"%1\" nu au fost salvate: inregistrarea a ramas "
                                 "tinuta ocupata de alt calculator. Deschideti pagina din nou peste cateva minute "
                                 "si reluati modificarea.")
                      .arg(QLatin1String(c.Titlu)));
        statie(initial + QStringLiteral("234"));
        // the cached row holds what is stored again: no later save stores the lost key
        SalveazaConfigurarea();
        // The 5 typed during the second stretch is the lost key: the decision number stays 1234
        // and does not become 12345.
        EXPECT_EQ(stocat(initial + QStringLiteral("234")), 1);
    }
}

namespace {

// Shared by the data module and by the extra connection, so both log in to the server in the same
// way.
const QStringList kContServer{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

} // namespace

// The configuration page on a server database, at the clerk's default bound.
class UnitateServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Names the host of the server. GoogleTest still runs TearDown after a skip in SetUp, so
        // TearDown must cope with a data module that was not created.
        gazda = qEnvironmentVariable("VELOR_TEST_SERVER");
        if (gazda.isEmpty())
            GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
        // Sends both settings formats to a temporary folder, so the run does not touch the user's
        // own settings. It comes first because setPath has no effect on QSettings objects that
        // already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        testdate::PregatesteBazaReala(tmp);
        tmp.Db().Close();   // the server opens the file from now on
        // Firebird's host:path form makes the client go through the server instead of opening the
        // file itself.
        nume = gazda + u':' + tmp.Path();
        dm = std::make_unique<db::DataModule>(nume, kContServer);
        NumeUtilizatorLogat = QStringLiteral("ana");
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
    }

    void TearDown() override
    {
        // The cache was filled through the data module, so it is released before the module goes.
        ElibereazaCache();
        dm.reset();
    }

    // Opens a further connection to the same database, which plays the other workstation; the
    // caller owns it, and it closes with its owner.
    std::unique_ptr<db::Database> ataseaza()
    {
        auto d = std::make_unique<db::Database>();
        d->SetDatabaseName(nume);
        d->Params() = kContServer;
        d->Open();
        return d;
    }

    std::string spuse() const { return mesaje.Inregistrator.Texte().join(u'|').toStdString(); }

    QString gazda, nume;
    QTemporaryDir setari;
    testsupport::TempDatabase tmp;
    std::unique_ptr<db::DataModule> dm;
    MesajeInregistrate mesaje;
};

// Five keys into the telephone field while another workstation holds the configuration row: one full
// lock wait in all, not one per key, and nothing stored; once the holder ends, the next key stores the
// whole field.
TEST_F(UnitateServer, FiveKeysIntoAHeldRowCostOneFullWaitAndTheNextKeyAfterItStoresTheWholeField)
{
    auto alta = ataseaza();
    testsupport::ExecCommitted(*alta, "UPDATE CONFIGURARE SET TELEFON = '0254'");
    TConfigFrame_ConfigurareUnitate p;
    p.InitializareFrame();
    auto *telefon = p.findChild<QLineEdit *>(QStringLiteral("ed_TELEFON"));
    ASSERT_NE(telefon, nullptr);
    ASSERT_EQ(telefon->text(), "0254");

    // The holder changes CALCULATOR and leaves TELEFON alone, so the telephone read over this
    // connection tells whether the page has saved.
    RandTinut tinut(*alta);
    const QString tastat = QStringLiteral("71234");
    QElapsedTimer ceas;
    ceas.start();
    qint64 primaTasta = 0;
    for (qsizetype i = 0; i < tastat.size(); ++i) {
        const qint64 inainte = ceas.elapsed();
        // Sent one at a time so that the wait of each can be measured on its own.
        tasteaza(telefon, tastat.mid(i, 1));
        if (i == 0)
            primaTasta = ceas.elapsed();
        else
            EXPECT_LT(ceas.elapsed() - inainte, 3000) << "key " << i + 1 << " waited a full wait again";
        // The starting number must still be stored after each key, not just at the end, so a save
        // that slipped through is tied to its key.
        EXPECT_EQ(testsupport::Scalar(*alta, "SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON = '0254'"), 1)
            << "stored while held, key " << i + 1;
    }
    const qint64 total = ceas.elapsed();
    std::printf("first key %lld ms, five keys %lld ms\n", static_cast<long long>(primaTasta),
                static_cast<long long>(total));
    // the default bound lets the first save wait the whole lock wait, 30 s
    EXPECT_GT(primaTasta, 20000) << "the first key did not wait for the row";
    // Allows the four later keys 10 seconds together, tighter than their separate limits of 3
    // seconds add up to. If the first key took 30 seconds, all five must be done within 40.
    EXPECT_LT(total, primaTasta + 4 * 2500) << "more than one full wait in all";
    EXPECT_EQ(spuse(), db::MesajRandTinut().toStdString());
    EXPECT_EQ(telefon->text(), "025471234");

    tinut.Elibereaza();
    // The sixth key finds the row free and stores the whole text, 0254 with 71234 and 5, so the
    // five keys typed while it was held are not lost.
    tasteaza(telefon, QStringLiteral("5"));
    EXPECT_EQ(testsupport::Scalar(*alta, "SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON = '0254712345'"), 1);
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
}
