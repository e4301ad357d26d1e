/*
 * Tests the closing of a month: saving its decisions, recording the closed months, writing the
 * chosen annexes and the DBF payments table, and taking the run back when a step fails or the
 * clerk refuses. Some tests press the buttons of a TInchidereLuna window, others fill a
 * TRulareInchidere and call Ruleaza directly. Lambdas stand in for the windows, the recalculation,
 * the annexes or the export, while a message recorder keeps what the clerk is told and gives his
 * answers. Case files, closed months and answers have to be in place before the run; afterwards
 * the database, the folder and the log are compared.
 */
#include "BazaInchidere.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "decisions/InchidereLuna.h"
#include "decisions/ui/TCfgListaDocumenteInchidereLuna.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "decisions/ui/TDispozitiaPrimarului_Documente.h"
#include "decisions/ui/TInchidereLuna.h"
#include "platform/ui/UKebEditors.h"
#include "tests/platform/net/LocalFtpServer.h"
#include "tests/platform/net/LocalHttpServer.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/Fisiere.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace testdecizii {
namespace {

// Compared with the last message recorded, so a run taken back has to end on these words with
// nothing shown after them. The break inside is \r\n and counts in the comparison.
const char *const Anulare =
    "Deoarece au fost constatate probleme, niciuna din operatiunile efectuate in aceasta procedura nu vor fi salvate "
    "in baza de date!\r\nVa rugam remediati toate problemele aparute, dupa care, va rugam sa incercati din nou.";

// Fixture whose defaults let a closing go through: the documents window is answered, two annexes
// are switched on and the folder is a temporary one. A test replaces just the part it is about,
// such as the answer to the window, the annex writer or the folder.
class InchidereLuna : public BazaInchidere
{
protected:
    void SetUp() override
    {
        BazaInchidere::SetUp();
        // the clerk gives the first number and presses "Genereaza"
        ArataFereastraModala = [this](QDialog &d) {
            // Noted before the answer is chosen, so a window that is turned down is listed too. An
            // empty list therefore shows that the run stopped before any modal window.
            ferestre << d.objectName();
            // Other windows are rejected at once instead of waiting for a user, and so is the
            // documents window when the test plays a clerk who gives up.
            if (d.objectName() != "DispozitiaPrimarului_Documente" || renuntaLaDocumente)
                return int(QDialog::Rejected);
            // The number has to be in the box before the click: click() runs the handler before it
            // returns, and result() is read straight after.
            d.findChild<TKebNumEdit *>("NrPrimDocument")->SetFaraZecimale(1);
            d.findChild<QPushButton *>("RzBitBtn1")->click();
            return d.result();
        };
        // One annex of each folder: Annex 5 goes under "Borderouri VMG", Annex 1d under
        // "Borderouri Incalzire".
        documente({"ANEXA_5", "ANEXA_1D"});
    }

    // Builds a closing window ready for RzBitBtn13Click, which runs the closing. The year given
    // here is the one chosen in the window; the working year in the settings is separate, and a
    // test that needs another one changes CONFIGURARE itself.
    std::unique_ptr<TInchidereLuna> fereastra(int luna = 3, int an = 2024)
    {
        auto f = std::make_unique<TInchidereLuna>();
        // The workbench made during the run gets a recalculation that merely fills the set of case
        // files, so the decisions rest on the sheets the test has seeded.
        f->PregatesteBancul = [](TDispozitiaPrimarului &b) {
            b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
                set.Populeaza();
            };
        };
        f->AlegeFolder = [this](QWidget *) { return folder.path(); };
        // The folder button asks AlegeFolder for the path, so the lambda above has to be set
        // before this click.
        f->RzBitBtn16Click();
        // The index is the month's number, with 0 for no month chosen: 3 selects March.
        f->RzComboBox1->setCurrentIndex(luna);
        // Searched by text because the first entries are not at fixed distances from a year. A
        // year missing from the list gives -1, which leaves nothing selected.
        f->RzComboBox2->setCurrentIndex(f->RzComboBox2->findText(QString::number(an)));
        return f;
    }

    // Reads the closed months from the database rather than from the cache, so a run taken back
    // cannot pass because of cached rows. A month is coded as year * 100 + month, March 2024 being
    // 202403, so ordering by the number is ordering by time, across years too.
    QList<int> luniInchise()
    {
        QList<int> r;
        for (const QString &l : testsupport::Randuri(tmp.Db(), "SELECT LUNA FROM LUNI_INCHISE ORDER BY LUNA"))
            r << l.toInt();
        return r;
    }

    // Grants for three VMG holders with their address and housing recorded, as Annex 5 needs them.
    void cuLocuinte()
    {
        // The order follows the references: the street names locality 1 and the postal code names
        // street 10.
        for (const char *sql :
             {"INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')",
              "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
              "VALUES (10, 1, 'Unirii', 'ana', 'PC')",
              "INSERT INTO CODURI_POSTALE (ID_COD_POSTAL, ID_STRADA, DE_LA_NR, LA_NR, COD_POSTAL, UTILIZATOR, "
              "CALCULATOR) VALUES (100, 10, 1, 99, 330001, 'ana', 'PC')"})
            A->Exec(QLatin1String(sql));
        // Has to come before the loop, which gives an address and a housing row to the persons
        // found in the list.
        treiAcordariDouaSuspendari();
        for (const auto &p : Cache->ListaPERSOANE->Lista()) {
            // The row in the list is shared, so the address is set on a copy and saved through
            // FaUpdate.
            TPERSOANE cu = *p;
            cu.ID_STRADA = 10;
            cu.ID_LOCALITATE = 1;
            cu.ID_COD_POSTAL = 100;
            cu.NR = QStringLiteral("7");
            scrie([&](db::Query &q) { Cache->ListaPERSOANE->FaUpdate(cu, q); });
            auto f = std::make_shared<TPERSOANE_F>();
            // Initialised before the person and the housing type are set, so that both values stay
            // in the new row.
            f->InitializarePozitieNoua();
            f->ID_PERSOANA = p->ID_PERSOANA;
            f->F_TIP_LOCUINTA = 1;
            adauga(*Cache->InfoPersoane->ListaPERSOANE_F, f);
        }
    }

    // Adds no separator, so the relative path has to begin with a slash, as in "/OnLine".
    QString fisier(const QString &relativ) const { return folder.path() + relativ; }
    // toPlainText separates the lines with a bare \n, so the pieces can be compared with whole log
    // lines.
    QStringList jurnal(TInchidereLuna &f) const { return f.RzMemo1->toPlainText().split('\n'); }

    // A closing of `luna` 2024 into the test folder without windows: its log lines go to `jurnal`, its
    // decision lists are made in `lista`, every annex is taken as written.
    void pregatesteRulare(UInchidereLuna::TRulareInchidere &r, int luna, QStringList &jurnal, TListaDosare &lista)
    {
        // Calls the base's function of the same name, then replaces the annex writer. A test that
        // needs real annex files sets GenereazaAnexa again after this call, since an earlier
        // setting would be lost.
        BazaInchidere::pregatesteRulare(r, luna, jurnal, lista);
        r.GenereazaAnexa = [](int, const QString &) { return true; };
    }

    // Object names of the modal windows, in the order they were asked for.
    QStringList ferestre;
    // Set by a test to have the documents window turned down instead of filled in.
    bool renuntaLaDocumente = false;
};

// Follows what the window reads while it is being built: closed months, first open month, working
// year and remembered folder. Three windows are made in turn because the settings change between
// them.
TEST_F(InchidereLuna, OpeningShowsTheClosedMonthsOfTheWorkingYear)
{
    // the working year, not the computer's, is the one being closed
    const int an = QDate::currentDate().year();
    // Two years back keeps the working year apart from the computer's whatever the day of the run,
    // so a window that took today's year would fail the checks.
    const int anLucru = an - 2;
    TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    cfg.AN_CURENT = anLucru;
    scrie([&](db::Query &q) { cfg.FaUpdate(q); });
    // With a working year of 2022 this is 2022 * 100 + 2 = 202202, February.
    lunaInchisa(anLucru * 100 + 2);
    TInchidereLuna f;
    EXPECT_EQ(f.windowTitle(), "Operatiune de inchidere a lunii");
    // Only February has a row, yet January is expected closed as well: a month before the newest
    // closed one counts as closed.
    EXPECT_EQ(f.findChild<QLabel *>("Label4")->text(), "Ianuarie - Luna inchisa");
    EXPECT_EQ(f.findChild<QLabel *>("Label5")->text(), "Februarie - Luna inchisa");
    EXPECT_EQ(f.findChild<QLabel *>("Label6")->text(), "Martie - Luna deschisa");
    EXPECT_EQ(f.findChild<QLabel *>("Label15")->text(), "Decembrie - Luna deschisa");
    EXPECT_EQ(f.RzComboBox1->currentIndex(), 3) << "the first open month";
    // Entry 0 is kept for no year chosen, so the years begin at index 1 with 2018 and run to the
    // year after the computer's.
    EXPECT_EQ(f.RzComboBox2->itemText(1), "2018");
    EXPECT_EQ(f.RzComboBox2->itemText(f.RzComboBox2->count() - 1), QString::number(an + 1));
    EXPECT_EQ(f.RzComboBox2->currentText(), QString::number(anLucru));
    EXPECT_FALSE(f.RzEdit1->isEnabled());
    EXPECT_TRUE(f.RzEdit1->text().isEmpty()) << "no folder chosen yet";
    // Gathers the text of each label in the window, so that a caption drawn twice would be counted
    // as 2.
    QStringList etichete;
    for (const QLabel *e : f.findChildren<QLabel *>())
        etichete << e->text();
    EXPECT_EQ(etichete.count("Din anul:"), 1) << "the year's row alone";
    EXPECT_EQ(etichete.count("Dosarul pentru documente:"), 1);

    // a working year the list does not hold is added rather than silently replaced; the folder chosen
    // once is the next closing's, while it is there
    f.AlegeFolder = [this](QWidget *) { return folder.path(); };
    f.RzBitBtn16Click();
    // 2016 lies before 2018, where the list starts, so it can be shown only if the window adds it.
    cfg.AN_CURENT = 2016;
    scrie([&](db::Query &q) { cfg.FaUpdate(q); });
    TInchidereLuna g;
    EXPECT_EQ(g.RzComboBox2->currentText(), "2016");
    EXPECT_EQ(g.RzEdit1->text(), folder.path());
    // The folder "sters" is never created. A remembered path that is not on the disk leaves the
    // box empty, and the clerk has to choose again.
    UInchidereLuna::LocatieDocumenteInchidere().Scrie(folder.path() + "/sters");
    TInchidereLuna h;
    EXPECT_TRUE(h.RzEdit1->text().isEmpty());
}

// Each row breaks one precondition and expects one message, an empty log and no transaction. The
// last row shows that the four ANEXA_1 switches by themselves count as no document configured.
TEST_F(InchidereLuna, ChecksStopTheRunBeforeAnythingStarts)
{
    const struct
    {
        int luna, an;
        bool folder;
        QStringList activate;
        const char *mesaj;
    } cazuri[] = {
        {0, 2024, true, {"ANEXA_5"}, "Va rugam specificati luna de calcul"},
        {3, 0, true, {"ANEXA_5"}, "Va rugam specificati anul de calcul"},
        {3, 2024, false, {"ANEXA_5"},
         "Va rugam configurati lista documentelor in care se genereaza automat in format PDF, in timpul inchiderii de "
         "luna."},
        {3, 2024, true, {"ANEXA_1A", "ANEXA_1B", "ANEXA_1C", "ANEXA_1D"},
         "Inca nu ati configurat lista documentelor care se genereaza in format PDF in mod automat, la inchiderea de "
         "luna."},
    };
    for (const auto &c : cazuri) {
        // The recorder keeps its messages from one round to the next; emptied here, it holds only
        // this row's message when the lists are compared.
        mesaje.Inregistrator.Goleste();
        documente(c.activate);
        auto f = fereastra(c.luna, c.an);
        // Year 0 is not found in the list, which leaves no entry selected. Index 0 is the entry
        // the clerk would see when he has not chosen a year.
        if (c.an == 0)
            f->RzComboBox2->setCurrentIndex(0);
        if (!c.folder)
            f->RzEdit1->clear();
        f->RzBitBtn13Click();
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{c.mesaj}) << c.mesaj;
        EXPECT_TRUE(f->RzMemo1->toPlainText().isEmpty()) << c.mesaj;
        // No transaction may be open after a refusal: the checks come before the run starts one.
        EXPECT_FALSE(GlobalTR->Active());
    }
    EXPECT_TRUE(ferestre.isEmpty());
    EXPECT_TRUE(luniInchise().isEmpty());
}

// A closing records each month after the last closed one, not just the month chosen. From 202311,
// closing February 2024 adds 202312, 202401 and 202402, passing over the year's end. With nothing
// closed before, the records start at January of the chosen year.
TEST_F(InchidereLuna, RecordsEveryMonthSinceTheLastClosing)
{
    documente({"ANEXA_7"});
    const struct
    {
        // ultima is the newest closed month before the run, 0 for none; an is the year chosen in
        // the window and anCurent the working year.
        int ultima, an, luna, anCurent;
        QList<int> coduri;
        // The table's expected name without its extension. It carries the last day of the month in
        // the working year, so February 2024, a leap year, ends in 29_02_2024.
        const char *tabela;
    } cazuri[] = {
        // the combo's year names the months; the decisions and the table are of AN_CURENT
        {201812, 2019, 3, 2020, {201901, 201902, 201903}, "014305857_31_03_2020"},
        {202311, 2024, 2, 2024, {202312, 202401, 202402}, "014305857_29_02_2024"},
        {0, 2024, 3, 2024, {202401, 202402, 202403}, "014305857_31_03_2024"},
        // the newest closed month closed again records nothing
        {202403, 2024, 3, 2024, {}, "014305857_31_03_2024"},
    };
    for (const auto &c : cazuri) {
        // Every round starts from its own last closed month, so the months recorded by the round
        // before have to go.
        A->Sterge("LUNI_INCHISE", "DELETE FROM LUNI_INCHISE");
        if (c.ultima)
            lunaInchisa(c.ultima);
        TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
        cfg.AN_CURENT = c.anCurent;
        scrie([&](db::Query &q) { cfg.FaUpdate(q); });
        acordatInLuna(persoana("Vmg", "Ion", "1800101000013"), c.anCurent);

        auto f = fereastra(c.luna, c.an);
        // Collects the paths asked for; the writer reports success without making a file.
        QStringList anexe;
        f->GenereazaAnexa = [&](int, QWidget *, const QString &cale) {
            anexe << cale;
            return true;
        };
        f->RzBitBtn13Click();
        EXPECT_EQ(f->result(), QDialog::Accepted) << c.tabela;
        QList<int> asteptat = c.coduri;
        if (c.ultima)
            asteptat.prepend(c.ultima);
        EXPECT_EQ(luniInchise(), asteptat) << c.tabela;
        // One path although the first round records three months: the months recorded along the
        // way get no annexes of their own.
        EXPECT_EQ(anexe, QStringList{fisier("/Documente AJEPIS/Borderouri VMG/Anexa7.PDF")});
        // the first run's grant alone has no negative effect: the log names the four kinds the question
        // would have named
        if (&c == &cazuri[0])
            EXPECT_TRUE(jurnal(*f).contains("   -> Nu s-au constatat dosare care vor fi suspendate / modificate / "
                                            "incetate / trecute la neacordare. Pot trece linistit la pasul urmator"))
                << jurnal(*f).join('\n').toStdString();
        EXPECT_TRUE(QFile::exists(fisier("/") + c.tabela + ".DBF")) << c.tabela;
        // The last two rounds both make the table of 31 March 2024, and a table already there
        // under that name stops a closing before it starts.
        QFile::remove(fisier("/") + c.tabela + ".DBF");
    }
}

// The whole successful path through the window, with the standard annex writer: the consent
// question, the documents window, the decisions, two annexes, the payments table and the log file.
TEST_F(InchidereLuna, ClosesTheMonthWithItsDecisionsAnnexesAndTable)
{
    // paid since February; the grants decided in March are paid from April
    const int platit = persoana(QStringLiteral("Platit"), QStringLiteral("Z"), QStringLiteral("2800101000009"));
    ancheta(inPlata(platit, 4, Zi(2024, 2, 10), Lei(250)), platit, Zi(2024, 1, 15));
    // Taken once the holder already in payment is seeded, so the difference afterwards is what the
    // closing itself saved: three grants and two suspensions, 5 in all.
    const int64_t inainte = decizii();
    cuLocuinte();
    lunaInchisa(202402);
    auto f = fereastra();
    QList<int> feluri;
    f->GenereazaAnexa = [&](int i, QWidget *o, const QString &cale) {
        // The index handed to the writer is the annex's position in Anexe(), which lets its kind
        // be looked up: 0 for Annex 5 and 4 for Annex 1d.
        feluri << UInchidereLuna::Anexe()[size_t(i)].TipIncalzire;
        return TInchidereLuna::GenereazaAnexaStandard(i, o, cale);
    };
    f->RzBitBtn13Click();

    ASSERT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    const QStringList m = mesaje.Inregistrator.Texte();
    // The question is read from the front and the closing words from the back, so there have to be
    // at least two messages for them to be different ones.
    ASSERT_GE(m.size(), 2);
    EXPECT_TRUE(m.first().contains("   - Exista un numar de 2 dosare care vor fi suspendate\r\n\r\nDaca sunteti de acord"))
        << m.first().toStdString();
    EXPECT_EQ(mesaje.Inregistrator.Afisate().first().Butoane, (QList<ButonMesaj>{ButonMesaj::Da, ButonMesaj::Nu}));
    EXPECT_EQ(m.last(), "Operatiune finalizata cu succes.\r\nApasati butonul OK pentru a inchide complet sectiunea de "
                        "inchidere de luna");
    EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});

    EXPECT_EQ(luniInchise(), (QList<int>{202402, 202403}));
    // The cached list has to agree with the table read just above, since the next closing starts
    // from the newest closed month.
    EXPECT_EQ(Cache->ListaLUNI_INCHISE->UltimaLunaInchisa(), 202403);
    EXPECT_EQ(decizii(), inainte + 5);
    const QStringList j = jurnal(*f);
    for (const char *linie : {"   -> Am salvat noile dispozitii inregistrate",
                              "   -> Generez Anexa 5: Borderou stabilire drepturi noi VMG",
                              "   -> Incep preluarea datelor pentru generarea fisierului DBF",
                              "   -> Am finalizat preluarea datelor in fisierul DBF"})
        EXPECT_TRUE(j.contains(linie)) << linie;
    const QString caleJurnal = fisier("/Jurnal inchidere luna.txt");
    // The last five lines of the log tell the clerk where his papers are: the folder as he chose
    // it, the log file with the platform's own separators.
    EXPECT_EQ(j.mid(j.size() - 5), (QStringList{
                                       "Inchiderea de luna s-a finalizat cu succes.",
                                       "   -> Documentele generate vor fi gasite in locatia configurata de dumneavoastra "
                                       "pentru salvare:",
                                       "         -> " + folder.path(),
                                       "   -> Jurnalul inchiderii de luna este salvat in fisierul:",
                                       "         -> " + QDir::toNativeSeparators(caleJurnal)}));
    // the log outlives the window: every line, the window's own steps too, under the month's name
    const QStringList scris = QString::fromUtf8(citeste(caleJurnal)).split("\r\n");
    // Two lines stand before the log proper in the saved file, the first naming the month, so the
    // window's lines are compared from index 2 on.
    ASSERT_GT(scris.size(), 2);
    EXPECT_TRUE(scris[0].startsWith("Inchiderea lunii Martie 2024, ")) << scris[0].toStdString();
    EXPECT_EQ(scris.mid(2, j.size()), j);

    const QStringList anexa5 = PdfPages(fisier("/Documente AJEPIS/Borderouri VMG/Anexa5.PDF"));
    ASSERT_FALSE(anexa5.isEmpty());
    EXPECT_TRUE(anexa5.join('\n').contains("Nou0")) << anexa5.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(fisier("/Documente AJEPIS/Borderouri Incalzire/Anexa1d.PDF")));
    // Confirms that both annexes switched on were written, in this order, and no other was asked
    // for.
    EXPECT_EQ(feluri, (QList<int>{0, 4}));
    EXPECT_TRUE(QFile::exists(fisier("/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF")));

    const QString tabela = fisier("/014305857_31_03_2024.DBF");
    // The table is first written under a ".partial" name and takes its own name at the end, so a
    // leftover would mean that the last step did not happen.
    EXPECT_FALSE(QFile::exists(tabela + ".partial"));
    const Tabela t = CitesteDbf(tabela);
    EXPECT_EQ(t.Campuri.size(), 9);
    ASSERT_EQ(t.Randuri.size(), 1) << "paid as March starts: neither the grants nor the files without a decision";
    EXPECT_EQ(t.Randuri[0]["CNP"], "2800101000009");
    EXPECT_EQ(t.Randuri[0]["SUMA"], "250.00");
    // A case file of type 4 is coded 004 in the table; the tests further down show types 1 and 2
    // sharing code 101.
    EXPECT_EQ(t.Randuri[0]["CODAJUT"], "004");
}

// The question names the buttons it shows and what "Nu" does; after "Nu" the clerk reads that the closing
// stopped with nothing saved and where the case files are corrected, and nothing is saved indeed.
TEST_F(InchidereLuna, RefusedConsentWritesNothing)
{
    // Seeds two suspensions, without which there would be no negative effect and nothing to ask
    // consent for.
    treiAcordariDouaSuspendari();
    lunaInchisa(202402);
    // Has to be set before the run, because the recorder answers at the moment the question is
    // shown.
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    auto f = fereastra();
    f->RzBitBtn13Click();
    const auto &afisate = mesaje.Inregistrator.Afisate();
    // Fatal because the two messages are read by index below: the question, then the word that the
    // closing stopped.
    ASSERT_EQ(afisate.size(), 2) << mesaje.Inregistrator.Texte().join("\n---\n").toStdString();
    const QString intrebare = afisate[0].Text;
    EXPECT_EQ(afisate[0].Butoane, (QList<ButonMesaj>{ButonMesaj::Da, ButonMesaj::Nu}));
    EXPECT_TRUE(intrebare.startsWith("Operatiunea curenta urmeaza sa produca efecte negative dosarelor, dupa cum "
                                     "urmeaza:\r\n   - Exista un numar de 2 dosare care vor fi suspendate\r\n"))
        << intrebare.toStdString();
    EXPECT_TRUE(intrebare.contains("apasati Da si inchiderea lunii continua")) << intrebare.toStdString();
    EXPECT_TRUE(intrebare.contains("apasati Nu: inchiderea lunii se opreste si nu se salveaza nimic"))
        << intrebare.toStdString();
    const QString oprita = afisate[1].Text;
    EXPECT_EQ(oprita,
              "Inchiderea lunii Martie 2024 a fost oprita: nu s-a salvat nimic in baza de date si niciun document nu "
              "a fost scris.\r\nCorectati dosarele in fereastra \"Dispozitia primarului\" a lunii Martie (butonul "
              "\"Dispozitii\" din fereastra \"Asistenta sociala\", luna de lucru Martie), apoi inchideti luna din "
              "nou.");
    EXPECT_EQ(afisate[1].Butoane, QList<ButonMesaj>{ButonMesaj::Ok});
    // only the buttons shown, never the words of another toolkit's boxes
    static const QRegularExpression straine("\\b(YES|NO|Yes|No|OK|Cancel)\\b");
    for (const auto &m : afisate)
        EXPECT_FALSE(m.Text.contains(straine)) << m.Text.toStdString();
    EXPECT_TRUE(ferestre.isEmpty());
    EXPECT_TRUE(jurnal(*f).contains("   -> Efectele negative nu au fost acceptate: inchiderea lunii se opreste"));
    EXPECT_EQ(luniInchise(), QList<int>{202402});
    // No decision is saved by the seeding here, so the total itself has to be 0 rather than
    // unchanged.
    EXPECT_EQ(decizii(), 0);
    EXPECT_FALSE(GlobalTR->Active());
    // Neither a file nor a folder is left, which covers the log file too: a refused closing does
    // not write one.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The month closes, but a website that refuses the announcements leaves the copies unpublished: the clerk is
// warned where they wait, and the closing's last word says so too rather than a bare success.
TEST_F(InchidereLuna, AClosingWhoseDecisionsWereNotPublishedSaysSoAtItsEnd)
{
    LocalHttpServer http;
    // The server answers with status 200 but the body says "Eroare". The status alone is therefore
    // not taken as acceptance; the tests that publish with success answer "Succes!!!".
    http.SetRoute("/publica", {200, "Eroare"});
    web("2", http.Url("/publica"));
    treiAcordariDouaSuspendari();
    lunaInchisa(202402);
    auto f = fereastra();
    // The annexes are reported as written so that the publishing is the one thing that goes wrong.
    f->GenereazaAnexa = [](int, QWidget *, const QString &) { return true; };
    f->RzBitBtn13Click();
    ASSERT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    // The refusal does not undo the closing: the month and its five decisions stay saved, and what
    // remains is work for the clerk.
    EXPECT_EQ(luniInchise(), (QList<int>{202402, 202403}));
    EXPECT_EQ(decizii(), 5);
    const QString online = QDir::toNativeSeparators(fisier("/OnLine"));
    // The final message breaks its lines with \r\n while the warning uses \n, which is why the
    // same words are spelled out again for the warning below.
    const QString asteapta = "Fisierele nepublicate se afla in folderul " + online +
                             ".\r\nProgramul nu le va publica mai tarziu: incarcati-le pe site-ul primariei si "
                             "anuntati-le manual.";
    const auto &afisate = mesaje.Inregistrator.Afisate();
    ASSERT_GE(afisate.size(), 2);
    // The warning about the files is the last message but one, followed directly by the closing's
    // final word.
    const MesajAfisat &refuz = afisate[afisate.size() - 2];
    EXPECT_EQ(refuz.Tip, TipMesaj::Avertisment);
    EXPECT_TRUE(refuz.Text.startsWith("Dispozitiile sunt salvate, dar nu am putut publica fisierele: "))
        << refuz.Text.toStdString();
    EXPECT_TRUE(refuz.Text.endsWith("\nFisierele nepublicate se afla in folderul " + online +
                                    ".\nProgramul nu le va publica mai tarziu: incarcati-le pe site-ul primariei si "
                                    "anuntati-le manual."))
        << refuz.Text.toStdString();
    EXPECT_EQ(afisate.last().Tip, TipMesaj::Avertisment);
    EXPECT_EQ(afisate.last().Text, "Operatiune finalizata cu succes.\r\nApasati butonul OK pentru a inchide complet "
                                   "sectiunea de inchidere de luna\r\n\r\nDispozitiile nu au fost publicate pe site. " +
                                       asteapta);
    EXPECT_TRUE(jurnal(*f).contains("   -> Dispozitiile nu au fost publicate pe site"));
    // One web copy waits for each of the five decisions.
    EXPECT_EQ(QDir(fisier("/OnLine")).entryList(QDir::Files).size(), 5);
}

// A year chosen other than the working year closes one month and pays another: asked first, "Nu" writes nothing.
TEST_F(InchidereLuna, AYearOtherThanTheWorkingYearIsAskedAbout)
{
    lunaInchisa(202402);
    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 3, j, lista);
    // Only the year to be closed is changed after the preparation; the working year stays 2024, so
    // the two disagree as they would if the clerk picked another year in the window.
    r.AnInchis = 2025;
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    A->Activeaza();
    EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Oprita);
    ASSERT_FALSE(mesaje.Inregistrator.Afisate().isEmpty());
    const QString m = mesaje.Inregistrator.Afisate().first().Text;
    EXPECT_TRUE(m.startsWith("Anul ales, 2025, nu este anul de lucru al programului, 2024.")) << m.toStdString();
    // Both months have to be named: March 2024, which the decisions would be for, and March 2025,
    // which would be recorded as closed.
    EXPECT_TRUE(m.contains("Martie 2024") && m.contains("Martie 2025")) << m.toStdString();
    EXPECT_EQ(luniInchise(), QList<int>{202402});
    EXPECT_EQ(decizii(), 0);
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The consent question is passed, since the recorder answers "Da" when no answer was set, so the
// run does reach the documents window and is stopped there. It is then taken back with the general
// message.
TEST_F(InchidereLuna, CancelledDecisionsCloseNoMonth)
{
    treiAcordariDouaSuspendari();
    renuntaLaDocumente = true;
    auto f = fereastra();
    f->RzBitBtn13Click();
    EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), Anulare);
    // The log may not claim saved decisions when the documents window was turned down.
    EXPECT_FALSE(jurnal(*f).contains("   -> Am salvat noile dispozitii inregistrate"));
    EXPECT_TRUE(luniInchise().isEmpty());
    EXPECT_EQ(decizii(), 0);
    EXPECT_NE(f->result(), QDialog::Accepted);
}

// An annex fails after the run has begun to change the folder. The files that were there before
// have to return with their content, the new ones have to go, and a second closing into the same
// folder has to succeed.
TEST_F(InchidereLuna, AFailedAnnexTakesBackOnlyThisRunsFiles)
{
    cuLocuinte();
    lunaInchisa(202402);
    documente({"ANEXA_5", "ANEXA_6"});
    const QString anexa5 = fisier("/Documente AJEPIS/Borderouri VMG/Anexa5.PDF");
    const QString anexa14 = fisier("/Documente AJEPIS/Borderouri VMG/Anexa14.PDF");
    // Files left by an earlier month at the paths the run uses. Annex 14 is not switched on, yet
    // it has to survive as well, since a closing clears away the annexes of another month.
    scrieFisier(anexa5, "Anexa 5 din februarie");
    scrieFisier(anexa14, "Anexa 14 din februarie");
    auto f = fereastra();
    f->GenereazaAnexa = [](int i, QWidget *o, const QString &cale) {
        // Index 3 is Annex 6, which reports failure; the other annex switched on, Annex 5, goes to
        // the standard writer.
        return i == 3 ? false : TInchidereLuna::GenereazaAnexaStandard(i, o, cale);
    };
    f->RzBitBtn13Click();

    EXPECT_EQ(jurnal(*f).last(), "Inchiderea de luna s-a finalizat cu PROBLEME.");
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), Anulare);
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(luniInchise(), QList<int>{202402});
    EXPECT_EQ(decizii(), 0);
    EXPECT_EQ(citeste(anexa5), "Anexa 5 din februarie") << "the older month's annex is back";
    EXPECT_EQ(citeste(anexa14), "Anexa 14 din februarie");
    // The folder itself was made by the run, so it has to disappear together with the decisions in
    // it.
    EXPECT_FALSE(QDir(fisier("/Dispozitii")).exists()) << "the decisions of the run are gone";
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no table";

    // the next run sees the database as it is, not the rolled-back run
    EXPECT_EQ(Cache->ListaLUNI_INCHISE->UltimaLunaInchisa(), 202402);
    // Both records are emptied so that the second run's messages and windows can be compared by
    // themselves.
    mesaje.Inregistrator.Goleste();
    ferestre.clear();
    auto g = fereastra();
    g->RzBitBtn13Click();
    EXPECT_EQ(g->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
    EXPECT_EQ(luniInchise(), (QList<int>{202402, 202403}));
    EXPECT_EQ(decizii(), 5);
    // February's text is now replaced, where the first attempt had to bring it back.
    EXPECT_NE(citeste(anexa5), "Anexa 5 din februarie");
    EXPECT_TRUE(PdfPages(anexa5).join('\n').contains("Nou0"));
}

TEST_F(InchidereLuna, AnExportErrorRollsBackAndLeavesNoTable)
{
    const int platit = persoana(QStringLiteral("Platit"), QStringLiteral("Z"), QStringLiteral("2800101000009"));
    ancheta(inPlata(platit, 4, Zi(2024, 2, 10), Lei(250)), platit, Zi(2024, 1, 15));
    // Counted after the paid holder is seeded. His payment is what gives the export a line to
    // write, and so a chance to fail.
    const int64_t inainte = decizii();
    cuLocuinte();
    TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
    c.COD_FISCAL = QStringLiteral("RO1234567890");   // longer than the agency's field
    scrie([&](db::Query &q) { c.FaUpdate(q); });
    auto f = fereastra();
    // The exception is passed on to the caller, but only after the clean-up: the clerk has been
    // told, the transaction is closed and the decisions are as before.
    EXPECT_THROW(f->RzBitBtn13Click(), std::exception);
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), Anulare);
    EXPECT_TRUE(luniInchise().isEmpty());
    EXPECT_EQ(decizii(), inainte);
    EXPECT_FALSE(GlobalTR->Active());
    // The folder has to be completely empty, so the partly written table, the annexes, the
    // decisions and their folders are all gone.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
}

TEST_F(InchidereLuna, ATableOfTheDayAlreadyThereIsRefusedBeforeTheRun)
{
    treiAcordariDouaSuspendari();
    const QString tabela = fisier("/014305857_31_03_2024.DBF");
    // Stands for a table already made that day. The content is compared afterwards, so replacing
    // it with another file of the same name would be noticed.
    scrieFisier(tabela, "trimis");
    auto f = fereastra();
    // Thrown before the log gets its first line and before the documents window, so there is
    // nothing to take back.
    EXPECT_THROW(f->RzBitBtn13Click(), EroareAplicatie);
    EXPECT_EQ(citeste(tabela), "trimis");
    EXPECT_TRUE(ferestre.isEmpty());
    EXPECT_TRUE(f->RzMemo1->toPlainText().isEmpty());
}

TEST_F(InchidereLuna, AFiscalCodeThatWouldLeaveTheFolderIsRefusedBeforeTheRun)
{
    treiAcordariDouaSuspendari();
    // two levels down, so that "up" stays inside the test's own folder
    const QString ales = fisier("/unu/doi/inchidere");
    ASSERT_TRUE(QDir().mkpath(ales));
    A->Exec("UPDATE CONFIGURARE SET COD_FISCAL = '/../../x', UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    auto f = fereastra();
    // fereastra() has already taken the test's own folder, so the folder is chosen a second time
    // to put the nested one in its place.
    f->AlegeFolder = [&](QWidget *) { return ales; };
    f->RzBitBtn16Click();
    try {
        f->RzBitBtn13Click();
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message is examined too.
        ADD_FAILURE() << "the closing went on";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().contains("\"Cod fiscal:\" din \"Configurare unitate\"")) << e.Message().toStdString();
    }
    // Two steps up from unu/doi/inchidere is unu, which this listing covers, so a table written
    // outside the chosen folder would show up here.
    EXPECT_EQ(testsupport::ArboreFisiere(folder.path()), QStringList({"unu", "unu/doi", "unu/doi/inchidere"}));
    EXPECT_TRUE(ferestre.isEmpty());
    EXPECT_TRUE(luniInchise().isEmpty());
    EXPECT_FALSE(GlobalTR->Active());
}

// A closing that did not do its work never ends in "succes": a holder in payment without a payment mode
// is named, and the run is taken back as when an annex fails.
TEST_F(InchidereLuna, AHolderWithoutPaymentModeIsNamedAndTheRunTakenBack)
{
    const int p = persoana(QStringLiteral("Farplata"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
    const int d = complet(p, 1, "P", 7, Lei(300), Lei(10), Lei(300), Lei(10));
    dispozitie(d, ultimaFisa(d), 1, stare::Acordare, Zi(2024, 2, 10), Lei(300));
    TListaPERSOANE::PtrRand r;
    ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(p, r));
    TPERSOANE fara = *r;
    // Zero stands for no payment mode. It is set on a copy and saved, so the run finds it in the
    // person's stored row.
    fara.MOD_PLATA = 0;
    scrie([&](db::Query &q) { Cache->ListaPERSOANE->FaUpdate(fara, q); });
    auto f = fereastra();
    bool anexe = false;
    // The single = is meant: it notes that an annex was asked for and returns true as the writer's
    // success.
    f->GenereazaAnexa = [&](int, QWidget *, const QString &) { return anexe = true; };
    f->RzBitBtn13Click();
    const QStringList j = jurnal(*f);
    EXPECT_TRUE(j.contains("   -> Titularul Farplata Ion (CNP 1800101000013), dosarul nr. 7 in plata, nu are configurat "
                           "modul de plata: completati-l in fisa personala, sectiunea \"I. Mod de plata\"."))
        << j.join('\n').toStdString();
    EXPECT_EQ(j.last(), "Inchiderea de luna s-a finalizat cu PROBLEME.");
    EXPECT_FALSE(mesaje.Inregistrator.Texte().join('\n').contains("succes"));
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), Anulare);
    // The missing payment mode is found before the annexes are started, so the writer is never
    // called.
    EXPECT_FALSE(anexe);
    EXPECT_TRUE(luniInchise().isEmpty());
    EXPECT_NE(f->result(), QDialog::Accepted);
}

// Who is paid for the month is counted by the decisions in force as it starts, not by the stage of
// the case files: a month in which nobody is paid yet closes, with an empty table.
TEST_F(InchidereLuna, AMonthInWhichNobodyIsPaidYetClosesWithAnEmptyTable)
{
    // A grant decided by this closing is not paid for March itself, so it may not appear in the
    // table.
    acordatInLuna(persoana(QStringLiteral("Nou"), QStringLiteral("Ion"), QStringLiteral("1800101000013")), 2024);
    // in payment by its stage, but no decision pays it
    const int p = persoana(QStringLiteral("Fara"), QStringLiteral("Decizie"), QStringLiteral("1800101000014"));
    // The stage "P" says in payment but no decision stands behind it. Counted by stage, this file
    // would make one payment without a line and the closing would fail.
    complet(p, 4, "P", 8, Lei(80), Lei(0), Lei(80));
    lunaInchisa(202402);
    auto f = fereastra();
    f->GenereazaAnexa = [](int, QWidget *, const QString &) { return true; };
    f->RzBitBtn13Click();

    ASSERT_EQ(f->result(), QDialog::Accepted) << jurnal(*f).join('\n').toStdString();
    const QStringList j = jurnal(*f);
    EXPECT_TRUE(j.contains("   -> Niciun dosar de tipurile cuprinse in fisierul DBF nu este in plata pentru luna Martie "
                           "2024: fisierul DBF se genereaza fara linii"))
        << j.join('\n').toStdString();
    // An empty table is a regular result here, so the export's own complaint that it has no data
    // may not reach the clerk.
    EXPECT_FALSE(mesaje.Inregistrator.Texte().contains("Nu exista date pentru export!"));
    EXPECT_EQ(luniInchise(), (QList<int>{202402, 202403}));
    EXPECT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'ACORDARE'"), 1) << "the grant is decided";
    // The file is still a proper DBF with its nine columns; only the rows are missing.
    const Tabela t = CitesteDbf(fisier("/014305857_31_03_2024.DBF"));
    EXPECT_EQ(t.Campuri.size(), 9);
    EXPECT_TRUE(t.Randuri.isEmpty());
}

// Someone paid for the month and no line in the table for them is still a problem.
TEST_F(InchidereLuna, NoPaymentLinesWhileCaseFilesArePaidIsAProblem)
{
    const int p = persoana(QStringLiteral("Martie"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
    ancheta(inPlata(p, 4, Zi(2024, 2, 10), Lei(300)), p, Zi(2024, 1, 15));
    lunaInchisa(202402);
    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 3, j, lista);
    // The default result has 0 lines and names no file, while the decisions in force count one
    // paid case file. The run compares the two and, since 0 does not match 1, takes itself back.
    r.Exporta = [](const QDate &) { return UInchidereLuna::TExportPlati{}; };
    A->Activeaza();
    EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Anulata);
    EXPECT_TRUE(j.contains("   -> Fisierul DBF are 0 linii, desi 1 dosare sunt in plata pentru luna Martie 2024"))
        << j.join('\n').toStdString();
    EXPECT_EQ(j.last(), "Inchiderea de luna s-a finalizat cu PROBLEME.");
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(), Anulare);
    EXPECT_EQ(luniInchise(), QList<int>{202402});
}

// One household size per case file: the decision and the payments table give the member count of the
// sheet the amount was computed with, whatever the partner's blank name or the family code say.
TEST_F(InchidereLuna, OneHouseholdSizeOnTheSheetTheDecisionAndTheTable)
{
    // The holder and two children make 3. A partner counted because of the blank name would make
    // 4, and the decision and the table would then disagree with the amount.
    const int p = persoana(QStringLiteral("Singura"), QStringLiteral("Ana"), QStringLiteral("2800101000020"));
    auto sectiune = std::make_shared<TPERSOANE_D>();
    sectiune->InitializarePozitieNoua();
    sectiune->ID_PERSOANA = p;
    sectiune->D_TITULARUL_ESTE_SINGUR = QStringLiteral("1");   // alone
    sectiune->D1_NUME = QStringLiteral("   ");                  // the partner's name left as blanks
    adauga(*Cache->InfoPersoane->ListaPERSOANE_D, sectiune);
    copii(p, 2);
    const int d = complet(p, 1, "P", 9, Lei(300), Lei(10), Lei(300), Lei(10));
    const int idFisa = ultimaFisa(d);
    {
        // The sheet is completed after it is saved: it gets a member count and the date of the
        // decision that will point to it.
        auto &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand f;
        ASSERT_TRUE(fise.Get(idFisa, f));
        TLISTA_FISE_CALCUL_DOSAR cu = *f;
        // Both fields carry the count. NR_MEMBRII is an amount by type, so 3 members are written
        // as Lei(3).
        cu.NR_1 = 3;
        cu.NR_MEMBRII = Lei(3);   // the holder and the two children
        cu.DATA_INTOCMIRII = Zi(2024, 2, 10);
        scrie([&](db::Query &q) { fise.FaUpdate(cu, q); });
    }
    dispozitie(d, idFisa, 1, stare::Acordare, Zi(2024, 2, 10), Lei(300));
    lunaInchisa(202402);

    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 3, j, lista);
    A->Activeaza();
    ASSERT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << j.join('\n').toStdString();

    // Starts at -1, so a case file missing from the list is told apart from one with a wrong size.
    int nrPersoane = -1;
    for (const TDosar *x : lista.ListaDosareCompleta())
        if (x->id_dosar == d)
            nrPersoane = x->NrPersoane;
    EXPECT_EQ(nrPersoane, 3) << "the decision's household";
    const Tabela t = CitesteDbf(fisier("/014305857_31_03_2024.DBF"));
    ASSERT_EQ(t.Randuri.size(), 1);
    EXPECT_EQ(t.Randuri[0]["NRPERS"], "3");
    EXPECT_EQ(t.Randuri[0]["CODAJUT"], "101");
}

// Closing July while June is open records June too, without its documents: the clerk is asked first,
// by name, and "Nu" writes nothing.
TEST_F(InchidereLuna, ClosingALaterMonthAsksAboutTheOpenOnesBefore)
{
    const int p = persoana(QStringLiteral("Vmg"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
    // The inquiry of 15 May is recent enough for July and August, so no suspension adds its own
    // question to the one tested here.
    ancheta(inPlata(p, 4, Zi(2024, 2, 10), Lei(300)), p, Zi(2024, 5, 15));
    lunaInchisa(202405);
    const int64_t inainte = decizii();
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    // Month 7 is two steps after the last closed one, 202405, which leaves June open in between.
    auto f = fereastra(7);
    f->GenereazaAnexa = [](int, QWidget *, const QString &) { return true; };
    f->RzBitBtn13Click();
    // The run stops at this question, so it is the only message. Being fatal, the check also
    // protects the access to the first message.
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    const MesajAfisat &m = mesaje.Inregistrator.Afisate().first();
    EXPECT_EQ(m.Text, "Luna Iunie 2024 nu a fost inchisa.\r\nInchizand luna Iulie 2024, si aceasta va fi "
                      "inregistrata ca inchisa, fara anexele ei si fara fisierul platilor.\r\n\r\nApasati NU si "
                      "inchideti intai luna Iunie 2024, daca platile ei trebuie transmise.\r\nDoriti sa inchideti "
                      "luna Iulie 2024 acum?");
    EXPECT_EQ(m.Butoane, (QList<ButonMesaj>{ButonMesaj::Da, ButonMesaj::Nu}));
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(luniInchise(), QList<int>{202405});
    EXPECT_EQ(decizii(), inainte);
    EXPECT_TRUE(ferestre.isEmpty());
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // "Da" closes both
    mesaje.Inregistrator.Goleste();
    // The same window is used again after the refusal. With the recorder emptied no answer is set,
    // and its own answer is "Da".
    f->RzBitBtn13Click();
    EXPECT_EQ(f->result(), QDialog::Accepted) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_EQ(luniInchise(), (QList<int>{202405, 202406, 202407}));

    // the month after the last closed one, alone: nothing to ask
    mesaje.Inregistrator.Goleste();
    // August follows July directly, so the list of months to record holds August alone.
    auto g = fereastra(8);
    g->GenereazaAnexa = [](int, QWidget *, const QString &) { return true; };
    g->RzBitBtn13Click();
    EXPECT_FALSE(mesaje.Inregistrator.Texte().join('\n').contains("nu a fost inchisa"));
    EXPECT_EQ(luniInchise(), (QList<int>{202405, 202406, 202407, 202408}));
}

// January to June closed one after another, May and June suspending rights granted in January. A decision of
// March would be dated before those suspensions and undo them: neither the decisions window nor the closing
// decides March again, and nothing is written. June, the newest closed, still closes again, deciding nothing.
TEST_F(InchidereLuna, AMonthBeforeTheNewestClosedIsNeverDecidedAgain)
{
    // ASF rights applied for in January; each inquiry leaves its six-month window in another month
    const auto drept = [&](const char *nume, const char *cnp, TDateTime cercetat) {
        const int p = persoana(QLatin1String(nume), QStringLiteral("Ion"), QLatin1String(cnp));
        const int d = dosar(p, 4, "A", 100 + p);
        fisaLa(d, cerere(d, Zi(2024, 1, 5)), Zi(2024, 1, 20), Lei(250));
        ancheta(d, p, cercetat);
        return d;
    };
    // An inquiry of 15 October reaches six months on 15 April, so May suspends; one of 15 November
    // reaches them on 15 May, so June does. The one of 15 December lasts to 15 June and survives
    // the June closing.
    drept("Mai", "1800101000013", Zi(2023, 10, 15));     // suspended by May
    drept("Iunie", "1800101000021", Zi(2023, 11, 15));   // suspended by June
    drept("Ramas", "1800101000039", Zi(2023, 12, 15));   // in payment through June
    // Each closing gets a new run object, log and list, so nothing but the database and the folder
    // is carried from one month to the next.
    const auto inchide = [&](int luna) {
        mesaje.Inregistrator.Goleste();
        UInchidereLuna::TRulareInchidere r;
        QStringList j;
        TListaDosare lista;
        pregatesteRulare(r, luna, j, lista);
        A->Activeaza();
        return r.Ruleaza();
    };
    // The months have to be closed in order and each must succeed: a failure would leave the later
    // ones without the state they start from, hence the fatal check.
    for (int luna = 1; luna <= 6; ++luna)
        ASSERT_EQ(inchide(luna), UInchidereLuna::TRezultatInchidere::Reusita)
            << luna << mesaje.Inregistrator.Texte().join('\n').toStdString();
    // Takes the fields a decision changes, ordered by id, so that two lists are equal only if no
    // case file changed.
    const auto dosare = [&] {
        return testsupport::Randuri(tmp.Db(), "SELECT ID_DOSAR, STADIU, SUMA_IN_PLATA, ORE_MUNCITE FROM DOSARE "
                                              "ORDER BY ID_DOSAR");
    };
    const auto toateDeciziile = [&] {
        return testsupport::Randuri(tmp.Db(), "SELECT ID_DISPOZITIE, ID_DOSAR, STARE, DATA_START_ACORDARE FROM "
                                              "DISPOZITIA_PRIMARULUI ORDER BY ID_DISPOZITIE");
    };
    // Joins each name with its time of last change in milliseconds, so a file written again with
    // the same content still counts as touched.
    const auto fisiere = [&] {
        QStringList r;
        for (const QString &f : fisiereCu(""))
            r << f + "@" + QString::number(QFileInfo(folder.path() + "/" + f).lastModified().toMSecsSinceEpoch());
        return r;
    };
    // the tables went to the agency: nothing in the folder stops a closing again
    for (int luna = 1; luna <= 6; ++luna)
        QFile::remove(tabela(luna));
    // Two suspensions and two suspended files show that the history came out as planned; without
    // them the refusal below would prove little.
    ASSERT_EQ(numar("SELECT COUNT(*) FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'SUSPENDARE'"), 2);
    ASSERT_EQ(numar("SELECT COUNT(*) FROM DOSARE WHERE STADIU = 'S'"), 2);
    const QStringList dosareInainte = dosare(), deciziiInainte = toateDeciziile(), fisiereInainte = fisiere();
    const QList<int> luni = luniInchise();
    ASSERT_EQ(luni, (QList<int>{202401, 202402, 202403, 202404, 202405, 202406}));

    // the decisions window: March is refused before its recalculation, which would save sheets
    bool recalculat = false;
    // Makes a workbench whose recalculation raises a flag, so the test can tell whether the
    // refusal came before it.
    const auto banc = [&] {
        auto b = std::make_unique<TDispozitiaPrimarului>();
        b->RecalculGeneral = [&](TDateTime, UProceduriCalcul::TListaDosareLoco &s, db::Query *, db::Query *) {
            recalculat = true;
            s.Populeaza();
        };
        return b;
    };
    {
        auto b = banc();
        try {
            b->InitializareForm(3, QString(), nullptr, nullptr, nullptr);
            ADD_FAILURE() << "March was decided again";
        } catch (const EroareAplicatie &e) {
            EXPECT_EQ(e.Message(), "Luna Martie 2024 este inchisa, iar ultima luna inchisa este Iunie 2024.\r\n"
                                   "Dispozitiile lunii Martie 2024 ar fi datate inaintea celor date de lunile "
                                   "inchise dupa ea si le-ar contrazice, asa ca nu se mai dau.\r\nFereastra "
                                   "dispozitiilor decide luna deschisa, Iulie 2024: alegeti-o ca luna de lucru.");
        }
        EXPECT_FALSE(recalculat);
        // Either no list has been made yet or it is empty; in both cases there is nothing for the
        // clerk to decide.
        EXPECT_TRUE(!b->ListaDosareN || b->ListaDosareN->ListaDosareCompleta().empty());
    }
    // the open month and the newest closed one are decided as before
    for (const int luna : {7, 6}) {
        auto b = banc();
        b->InitializareForm(luna, QString(), nullptr, nullptr, nullptr);
        EXPECT_EQ(b->ListaDosareN->NrDosarePtRepunereInPlata(), 0) << luna;
        EXPECT_EQ(b->ListaDosareN->ListaDosareCompleta().size(), 3u) << luna;
    }

    // the closing: refused, in the clerk's words, before anything is written
    EXPECT_EQ(inchide(3), UInchidereLuna::TRezultatInchidere::Oprita);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Luna Martie 2024 nu mai poate fi inchisa din nou: ultima luna inchisa este Iunie 2024.\r\n"
                          "O noua inchidere ar da dispozitii datate in Martie 2024, care le-ar contrazice pe cele "
                          "date de lunile inchise dupa ea.\r\nSe poate inchide din nou numai luna Iunie 2024; "
                          "urmatoarea luna de inchis este Iulie 2024.\r\nNu a fost salvat nimic si nu a fost scris "
                          "niciun document."});
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(dosare(), dosareInainte);
    EXPECT_EQ(toateDeciziile(), deciziiInainte);
    EXPECT_EQ(luniInchise(), luni);
    // Names and times are the same as before the attempt: no paper was added, removed or
    // rewritten.
    EXPECT_EQ(fisiere(), fisiereInainte);

    // June again: it closes, and nothing in force changes
    EXPECT_EQ(inchide(6), UInchidereLuna::TRezultatInchidere::Reusita)
        << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_EQ(dosare(), dosareInainte);
    EXPECT_EQ(toateDeciziile(), deciziiInainte);
    EXPECT_EQ(luniInchise(), luni);
}

// March closed, then April decided in the decisions window (a right suspended from May) before April closes:
// closing March again leaves that case file out, says so in its log, and April's suspension stands.
TEST_F(InchidereLuna, AMonthClosedAgainLeavesOutWhatALaterMonthDecided)
{
    const int p = persoana(QStringLiteral("Decis"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
    const int d = dosar(p, 4, "A", 7);
    const int f = fisaLa(d, cerere(d, Zi(2024, 2, 5)), Zi(2024, 2, 20), Lei(250));
    // An inquiry of 15 February keeps the right in payment for March, so that the later suspension
    // comes from April's decision alone.
    ancheta(d, p, Zi(2024, 2, 15));
    lunaInchisa(202402);
    // The log is handed in by the caller, because the second run's log is what the test has to
    // read.
    const auto inchide = [&](QStringList &j) {
        mesaje.Inregistrator.Goleste();
        UInchidereLuna::TRulareInchidere r;
        TListaDosare lista;
        pregatesteRulare(r, 3, j, lista);
        A->Activeaza();
        return r.Ruleaza();
    };
    QStringList j;
    ASSERT_EQ(inchide(j), UInchidereLuna::TRezultatInchidere::Reusita)
        << mesaje.Inregistrator.Texte().join('\n').toStdString();
    // March has put the file in payment, which gives April something to suspend.
    ASSERT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE STADIU = 'P' AND ID_DOSAR = %1").arg(d)), 1);

    // April's decision, as the window saves it: drawn up on April's last day, in force from May
    dispozitie(d, f, 4, stare::Suspendare, Zi(2024, 4, 30), Lei(250));
    TListaDOSARE::PtrRand rand;
    // The decision alone does not complete what the window saves: the file's stage is moved to "S"
    // here as well.
    ASSERT_TRUE(Cache->ListaCuDosare->ListaDOSARE.Get(d, rand));
    TDOSARE suspendat = *rand;
    suspendat.STADIU = QStringLiteral("S");
    scrie([&](db::Query &q) { Cache->ListaCuDosare->ListaDOSARE.FaUpdate(suspendat, q); });
    // Counted after April's suspension is in, so an equal number at the end means that closing
    // March again added no decision.
    const int64_t inainte = decizii();

    // The first closing's table would stop the second one before it starts.
    QFile::remove(tabela(3));
    QStringList jj;
    EXPECT_EQ(inchide(jj), UInchidereLuna::TRezultatInchidere::Reusita)
        << mesaje.Inregistrator.Texte().join('\n').toStdString();
    // March's decisions take effect on 1 April. The suspension takes effect on 1 May, which is
    // later, so the case file is left out and the log says why.
    EXPECT_TRUE(jj.contains("   -> 1 dosare au deja dispozitii care intra in vigoare dupa 01.04.2024, date dupa luna "
                            "Martie 2024: nu au fost luate in calcul, ca dispozitiile lunii Martie 2024 sa nu le "
                            "contrazica"))
        << jj.join('\n').toStdString();
    EXPECT_EQ(decizii(), inainte);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE STADIU = 'S' AND ID_DOSAR = %1").arg(d)), 1);
}

// The decisions for a month whose year is not the one closed: refused the same way when that month is
// before the newest closed.
TEST_F(InchidereLuna, DecisionsOfAWorkingYearBeforeTheNewestClosedMonthAreRefused)
{
    using UInchidereLuna::RefuzInchidereLunaVeche;
    // An empty text means the closing may go on: for the newest closed month itself, for the one
    // after it, and for January 2025 after December 2024. December 2024 with January 2025 already
    // closed is the case that is refused.
    EXPECT_TRUE(RefuzInchidereLunaVeche(202406, 202406, 202406).isEmpty());
    EXPECT_TRUE(RefuzInchidereLunaVeche(202407, 202407, 202406).isEmpty());
    EXPECT_TRUE(RefuzInchidereLunaVeche(202501, 202501, 202412).isEmpty());
    EXPECT_TRUE(RefuzInchidereLunaVeche(202412, 202412, 202501).startsWith(
        "Luna Decembrie 2024 nu mai poate fi inchisa din nou: ultima luna inchisa este Ianuarie 2025."));

    lunaInchisa(202403);
    TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
    // April 2024 would follow March 2024 properly, but the decisions are made in the working year,
    // so they would be for April 2023, which is before the newest closed month.
    cfg.AN_CURENT = 2023;
    scrie([&](db::Query &q) { cfg.FaUpdate(q); });
    const int64_t inainte = decizii();
    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 4, j, lista);
    A->Activeaza();
    EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Oprita);
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Dispozitiile si fisierul platilor s-ar face pentru luna Aprilie 2023, a anului de lucru al "
                          "programului, mai veche decat ultima luna inchisa, Martie 2024: dispozitiile ei le-ar "
                          "contrazice pe cele date de lunile inchise dupa ea.\r\nSchimbati anul de lucru in "
                          "Configurare unitate, apoi inchideti luna din nou.\r\nNu a fost salvat nimic si nu a fost "
                          "scris niciun document."});
    EXPECT_EQ(luniInchise(), QList<int>{202403});
    EXPECT_EQ(decizii(), inainte);
    // The refusal comes before the first log line, so the log stays empty.
    EXPECT_TRUE(j.isEmpty());

    // the decisions window in that working year: it names the open month's year to change to
    TDispozitiaPrimarului b;
    try {
        // Month 12 in the working year 2023 is December 2023. The open month is April 2024, so the
        // message has to name the year to change to as well as the month.
        b.InitializareForm(12, QString(), nullptr, nullptr, nullptr);
        ADD_FAILURE() << "December 2023 was decided";
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().endsWith("Fereastra dispozitiilor decide luna deschisa, Aprilie 2024: alegeti-o ca "
                                         "luna de lucru.\r\nMai intai schimbati anul de lucru in 2024, in Configurare "
                                         "unitate."))
            << e.Message().toStdString();
    }
}

// Checks the wording without a database. The first argument is the month being closed, the second
// the months the closing would record, that month included.
TEST(IntrebareLuniSarite, NamesTheMonthsLeftOpen)
{
    using UInchidereLuna::IntrebareLuniSarite;
    // The closed month alone, or an empty list, leaves no month skipped, so the empty text means
    // there is nothing to ask.
    EXPECT_TRUE(IntrebareLuniSarite(202407, {202407}).isEmpty());
    EXPECT_TRUE(IntrebareLuniSarite(202407, {}).isEmpty());
    EXPECT_TRUE(IntrebareLuniSarite(202401, {202312, 202401}).startsWith("Luna Decembrie 2023 nu a fost inchisa."));
    // Two open months are both named, the closed one being left out of the sentence.
    EXPECT_TRUE(IntrebareLuniSarite(202407, {202405, 202406, 202407}).startsWith("Lunile Mai 2024 si Iunie 2024 nu au fost inchise."));
    // With four open months the text gives the first and the last of them instead of a list:
    // January to April, without December, which is the month being closed.
    const QString multe = IntrebareLuniSarite(202412, {202401, 202402, 202403, 202404, 202412});
    EXPECT_TRUE(multe.startsWith("Lunile de la Ianuarie 2024 pana la Aprilie 2024 nu au fost inchise.")) << multe.toStdString();
    EXPECT_TRUE(multe.contains("inchideti intai lunile de mai sus, in ordine")) << multe.toStdString();
}

// The commit stands, but a table that could not take its name is named, and the run says so. Driven
// through the run itself, without the window.
TEST_F(InchidereLuna, ATableLeftUnderItsTemporaryNameIsNamed)
{
    const int p = persoana(QStringLiteral("Vmg"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
    const int d = complet(p, 1, "P", 7, Lei(300), Lei(10), Lei(300), Lei(10));
    dispozitie(d, ultimaFisa(d), 1, stare::Acordare, Zi(2024, 2, 10), Lei(300));
    // Two files of type 200 in different stages, in payment and applied for. The log has to count
    // them together, in a single line.
    dosar(p, 200, "P", 8, Lei(50));
    dosar(p, 200, "A", 9);
    const QString tabela = fisier("/014305857_31_03_2024.DBF");

    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 3, j, lista);
    // the table is written; another export of the day takes its name meanwhile
    r.Exporta = [&](const QDate &) {
        scrieFisier(tabela + ".partial", "tabela lunii");
        scrieFisier(tabela, "alt export");
        return UInchidereLuna::TExportPlati{1, tabela + ".partial", tabela};
    };
    A->Activeaza();
    // A result of its own: the month is closed and saved, so it is no failure, yet the clerk still
    // has to deal with the file.
    EXPECT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::ReusitaCuTabelaNemutata);

    EXPECT_EQ(j.filter("de tip 200").size(), 1) << j.join('\n').toStdString();
    EXPECT_TRUE(j.contains("   -> 2 dosare de tip 200 (supliment pentru energie electrica) nu au fost luate in calcul: "
                           "acest tip nu are calcul si nu primeste dispozitii"));
    EXPECT_TRUE(j.contains("         -> " + QDir::toNativeSeparators(tabela + ".partial"))) << j.join('\n').toStdString();
    EXPECT_EQ(j.last(), "Inchiderea de luna s-a finalizat cu PROBLEME.");
    const QString m = mesaje.Inregistrator.Texte().last();
    EXPECT_TRUE(m.startsWith("Luna a fost inchisa, dar fisierul platilor a ramas cu numele temporar:\r\n")) << m.toStdString();
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(tabela + ".partial")));
    EXPECT_FALSE(m.contains("#13#10"));
    // Neither file is lost. The other export keeps the name it took, and the month's table stays
    // under the temporary one.
    EXPECT_EQ(citeste(tabela), "alt export");
    EXPECT_EQ(citeste(tabela + ".partial"), "tabela lunii");
    // Nothing was closed before, so the records start at January of the year and stay, although
    // the log ends with problems.
    EXPECT_EQ(luniInchise(), (QList<int>{202401, 202402, 202403}));
}

TEST_F(InchidereLuna, ConfigurationDialogSavesTheTenSwitches)
{
    // Sets the switches the dialog starts from but not the stored row, which still says "D"
    // everywhere. That difference is what the checks after both buttons rely on.
    documente({"ANEXA_3", "ANEXA_1D"});
    {
        TCfgListaDocumenteInchidereLuna d;
        EXPECT_EQ(d.windowTitle(), "Configurare lista documente generabile");
        // The boxes checked here belong to Annex 3, Annex 7 and Annex 1d; the saved row at the end
        // shows that box 5 stands for ANEXA_7.
        auto *b1 = d.findChild<QCheckBox *>("RzCheckBox1");
        auto *b5 = d.findChild<QCheckBox *>("RzCheckBox5");
        auto *b10 = d.findChild<QCheckBox *>("RzCheckBox10");
        ASSERT_TRUE(b1 && b5 && b10);
        EXPECT_TRUE(b1->isChecked());
        EXPECT_FALSE(b5->isChecked());
        EXPECT_TRUE(b10->isChecked());
        EXPECT_EQ(b1->property("Caption").toString(), "ASF - Anexa 3\r->Borderou stabilire drepturi noi");
        b1->setChecked(false);
        b5->setChecked(true);
        // The button that gives up. The changed boxes may not reach the database, and the next
        // dialog has to be filled in again from the start.
        d.RzBitBtn2Click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    // the stored row keeps its defaults, every switch "D"
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_DOCUMENTE_INCHIDERE WHERE ANEXA_3 = 'D' AND ANEXA_5 = 'D'"), 1)
        << "Renunt writes nothing";
    A->Activeaza();
    TCfgListaDocumenteInchidereLuna d;
    d.findChild<QCheckBox *>("RzCheckBox1")->setChecked(false);
    d.findChild<QCheckBox *>("RzCheckBox5")->setChecked(true);
    d.RzBitBtn1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Saving writes the switches as the dialog holds them, not just those touched: ANEXA_5 goes
    // from "D" to "N" although its box was never clicked, because it was already off when the
    // dialog opened.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM CFG_DOCUMENTE_INCHIDERE WHERE ANEXA_3 = 'N' AND ANEXA_7 = 'D' AND "
                    "ANEXA_1D = 'D' AND ANEXA_5 = 'N'"),
              1);
}

// Annexes of another month in the chosen folder (here of a month the folder does not name) go only once
// the clerk said so; "Nu" writes nothing. "Da" leaves the folder with the month's annexes alone.
TEST_F(InchidereLuna, AnotherMonthsAnnexesAreReplacedOnlyWhenTheClerkSaysSo)
{
    const int p = persoana(QStringLiteral("Vmg"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
    ancheta(inPlata(p, 1, Zi(2024, 2, 10), Lei(300)), p, Zi(2024, 2, 15));
    lunaInchisa(202402);
    documente({"ANEXA_5"});
    const int64_t inainte = decizii();
    const QString anexa5 = fisier("/Documente AJEPIS/Borderouri VMG/Anexa5.PDF");
    const QString anexa14 = fisier("/Documente AJEPIS/Borderouri VMG/Anexa14.PDF");
    // Written by hand, so nothing in the folder tells which month they belong to, and the question
    // can give only the date they were written.
    scrieFisier(anexa5, "Anexa 5 din februarie");
    scrieFisier(anexa14, "Anexa 14 din februarie");
    // Runs March with a writer that really makes the files. Their text then tells March's annexes
    // from February's.
    const auto ruleaza = [&](QStringList &j) {
        UInchidereLuna::TRulareInchidere r;
        TListaDosare lista;
        pregatesteRulare(r, 3, j, lista);
        r.GenereazaAnexa = [](int, const QString &cale) {
            QFile f(cale);
            return f.open(QIODevice::WriteOnly) && f.write("Anexa lunii martie") > 0;
        };
        A->Activeaza();
        return r.Ruleaza();
    };

    QStringList j;
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    EXPECT_EQ(ruleaza(j), UInchidereLuna::TRezultatInchidere::Oprita);
    ASSERT_EQ(mesaje.Inregistrator.Afisate().size(), 1);
    const QString m = mesaje.Inregistrator.Afisate().first().Text;
    EXPECT_TRUE(m.startsWith("Dosarul pentru documente contine deja anexele unei alte luni, scrise la ")) << m.toStdString();
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(fisier("/Documente AJEPIS")))) << m.toStdString();
    EXPECT_TRUE(m.contains("Inchiderea lunii Martie 2024 le inlocuieste cu anexele ei.")) << m.toStdString();
    // The question comes before the first log line, so a refusal leaves no log in memory either.
    EXPECT_TRUE(j.isEmpty());
    EXPECT_EQ(citeste(anexa5), "Anexa 5 din februarie");
    EXPECT_EQ(citeste(anexa14), "Anexa 14 din februarie");
    EXPECT_EQ(luniInchise(), QList<int>{202402});
    EXPECT_EQ(decizii(), inainte);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no table, no log";

    mesaje.Inregistrator.Goleste();
    // With no answer set the recorder says "Da", and the same closing now goes through.
    ASSERT_EQ(ruleaza(j), UInchidereLuna::TRezultatInchidere::Reusita) << j.join('\n').toStdString();
    EXPECT_EQ(citeste(anexa5), "Anexa lunii martie");
    EXPECT_FALSE(QFile::exists(anexa14)) << "February's annex that March does not write goes with the others";
    // After the closing the folder does name its month, which is how the next run knows the
    // annexes are March's own.
    EXPECT_EQ(UInchidereLuna::LunaAnexelor(folder.path()), 202403);

    // the same month again into the folder: closed, so asked about that alone
    mesaje.Inregistrator.Goleste();
    // Without this the table of the first closing would be refused before the question is reached.
    QFile::remove(fisier("/014305857_31_03_2024.DBF"));
    mesaje.Inregistrator.RaspundeCu(ButonMesaj::Nu);
    EXPECT_EQ(ruleaza(j), UInchidereLuna::TRezultatInchidere::Oprita);
    // A single message: the annexes in the folder are of the same month, so the question about
    // replacing another month's is not asked as well.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Luna Martie 2024 este deja inchisa.\r\nO noua inchidere reia dispozitiile lunii si scrie "
                          "din nou anexele si fisierul platilor.\r\n\r\nDoriti sa inchideti din nou luna Martie 2024?"});
    EXPECT_EQ(citeste(anexa5), "Anexa lunii martie");
    EXPECT_EQ(luniInchise(), (QList<int>{202402, 202403}));
}

// A month closed again keeps every paper of its first closing: the combined print file and each web copy,
// which the site announced for its own decision. The second closing's papers are new files beside them,
// and a closing taken back removes its own files only.
TEST_F(InchidereLuna, AMonthClosedAgainKeepsThePapersOfItsFirstClosing)
{
    LocalHttpServer http;
    // This body is the answer taken as success, so the announcements go through and can be read
    // back from the server's requests.
    http.SetRoute("/publica", {200, "Succes!!!"});
    web("2", http.Url("/publica"));
    documente({"ANEXA_5"});
    lunaInchisa(202402);
    // the clerk keeps the number proposed: one after the last decision saved
    ArataFereastraModala = [this](QDialog &d) {
        ferestre << d.objectName();
        d.findChild<QPushButton *>("RzBitBtn1")->click();
        return d.result();
    };
    // The holders share one CNP and one first name, so the papers are told apart by the surname
    // and the decision's number.
    const auto acordare = [&](const char *nume, int nr) {
        const int p = persoana(QLatin1String(nume), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
        return complet(p, 1, "A", nr, Lei(300), Lei(10));
    };
    const auto inchide = [&](bool anexeBune = true) {
        QFile::remove(fisier("/014305857_31_03_2024.DBF"));   // delivered to the agency
        mesaje.Inregistrator.Goleste();
        auto f = fereastra();
        f->GenereazaAnexa = [anexeBune](int, QWidget *, const QString &cale) {
            QFile a(cale);
            // With anexeBune false the writer fails before it opens a file, which is how the third
            // closing is made to fail.
            return anexeBune && a.open(QIODevice::WriteOnly) && a.write("anexa") > 0;
        };
        f->RzBitBtn13Click();
        return f->result() == QDialog::Accepted;
    };
    // what the site heard of since the last look: file name -> title
    int auzite = 0;
    const auto anuntate = [&] {
        QMap<QString, QString> r;
        const QStringList cereri = http.Requests();
        for (; auzite < cereri.size(); ++auzite) {
            const QUrlQuery q(QUrl(cereri[auzite]).query());
            // The map sorts by file name, so its keys can be compared directly with the sorted
            // names of the copies in the folder.
            r.insert(q.queryItemValue("locatie_fisier", QUrl::FullyDecoded),
                     q.queryItemValue("denumire_document", QUrl::FullyDecoded));
        }
        return r;
    };
    const QString online = fisier("/OnLine");
    const auto copiiWeb = [&] {
        QMap<QString, QByteArray> r;
        for (const QString &n : QDir(online).entryList(QDir::Files))
            r.insert(n, citeste(online + '/' + n));
        return r;
    };
    // the decision a web copy holds: its number and its holder as the page prints them
    const auto dinPagina = [&](const QString &nume) {
        const QStringList pagini = PdfPages(online + '/' + nume);
        EXPECT_EQ(pagini.size(), 1) << nume.toStdString();
        // value(0) gives an empty text when the file has no page, so a missing copy fails the
        // checks instead of ending the test program.
        return pagini.value(0);
    };
    // The number of the latest decision of a case file, rows still in "ASTEPTARE" left out. After
    // a second decision it returns the newer number, so the first closing's pages are checked for
    // holders with a single decision.
    const auto numarul = [&](int idDosar) {
        return numar(QStringLiteral("SELECT MAX(NR_INREGISTRARE_INT) FROM DISPOZITIA_PRIMARULUI WHERE ID_DOSAR = %1 "
                                    "AND STARE <> 'ASTEPTARE'")
                         .arg(idDosar));
    };

    // the first closing of March: two holders of one name, and a third one
    const int pop = acordare("Pop", 1), POP = acordare("POP", 2);
    const int schimbat = acordare("Suma", 3);
    ASSERT_TRUE(inchide()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    const QString comasat = fisier("/Dispozitii/Comasate/Dispozitii_2024-3-31.PDF");
    const QStringList primele = PdfPages(comasat);
    ASSERT_EQ(primele.size(), 3);
    const QMap<QString, QByteArray> primaRulare = copiiWeb();
    // Upper case sorts before lower case, so POP comes first although it was written second.
    EXPECT_EQ(primaRulare.keys(), (QStringList{"Acordare_VMG_POP Ion_31_3_2024_2.PDF",
                                               "Acordare_VMG_Pop Ion_31_3_2024.PDF",
                                               "Acordare_VMG_Suma Ion_31_3_2024.PDF"}));
    const auto primeleAnunturi = anuntate();
    EXPECT_EQ(primeleAnunturi.keys(), primaRulare.keys());
    EXPECT_TRUE(dinPagina("Acordare_VMG_POP Ion_31_3_2024_2.PDF").contains(QStringLiteral("Nr. %1").arg(numarul(POP))));
    const int64_t dupaPrima = decizii();

    // a household's income rose, and another holder of that name, written otherwise, asked for aid
    int cerereSchimbata = -1;
    for (const auto &c : Cache->ListaCuDosare->ListaCERERI_DOSAR.Lista())
        if (c->ID_DOSAR == schimbat)
            cerereSchimbata = c->ID_CERERE;
    // The amount falls from 300 to 250 lei, which gives the next closing a modification to decide
    // for this holder.
    fisa(schimbat, cerereSchimbata, Lei(250), Lei(10));
    const int pop2 = acordare("pop", 4);
    ferestre.clear();
    ASSERT_TRUE(inchide()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_EQ(ferestre, QStringList{"DispozitiaPrimarului_Documente"});
    // The two are the modification for Suma and the grant for the new holder "pop"; the earlier
    // holders are not decided a second time.
    ASSERT_EQ(decizii(), dupaPrima + 2) << "only what arose since the first closing";

    EXPECT_EQ(PdfPages(comasat), primele) << "the first closing's print keeps all its pages";
    const QStringList adoua = PdfPages(fisier("/Dispozitii/Comasate/Dispozitii_2024-3-31_2.PDF"));
    ASSERT_EQ(adoua.size(), 2);
    EXPECT_TRUE(adoua.join('\n').contains(QStringLiteral("Nr. %1").arg(numarul(pop2))));
    EXPECT_TRUE(adoua.join('\n').contains(QStringLiteral("Nr. %1").arg(numarul(schimbat))));

    const QMap<QString, QByteArray> aDouaRulare = copiiWeb();
    // The copies are compared byte by byte, so a file written again under its old name is noticed
    // even if it looks the same.
    for (auto c = primaRulare.cbegin(); c != primaRulare.cend(); ++c)
        EXPECT_EQ(aDouaRulare.value(c.key()), c.value()) << "rewritten: " << c.key().toStdString();
    // Names present now and absent after the first closing. They come from a sorted map, so they
    // are in the same order as the announcements' keys.
    QStringList noi;
    for (const QString &n : aDouaRulare.keys())
        if (!primaRulare.contains(n))
            noi << n;
    const auto anunturi = anuntate();
    EXPECT_EQ(anunturi.keys(), noi) << "the site hears of the files written, under their names";
    EXPECT_EQ(noi.size(), 2) << noi.join(", ").toStdString();
    // The third holder whose name differs only by case takes the next free ending, _3.
    EXPECT_TRUE(noi.contains("Acordare_VMG_pop Ion_31_3_2024_3.PDF")) << noi.join(", ").toStdString();
    for (const QString &n : noi) {
        const QString pagina = dinPagina(n);
        // The search minds the case, so "pop Ion" picks the new holder and the other file has to
        // be the modification for Suma.
        const bool alPop = n.contains("pop Ion");
        EXPECT_TRUE(pagina.contains(QStringLiteral("Nr. %1").arg(numarul(alPop ? pop2 : schimbat))))
            << n.toStdString() << "\n" << pagina.toStdString();
        EXPECT_EQ(anunturi.value(n), alPop ? "Dispozitie acordare VMG pentru pop Ion"
                                           : "Dispozitie modificare VMG pentru Suma Ion");
    }
    EXPECT_TRUE(dinPagina("Acordare_VMG_Pop Ion_31_3_2024.PDF").contains(QStringLiteral("Nr. %1").arg(numarul(pop))));

    // a third closing taken back takes back its own papers only
    acordare("Pop", 5);
    const QStringList inainte = testsupport::ArboreFisiere(fisier("/Dispozitii"));
    EXPECT_FALSE(inchide(false));
    EXPECT_EQ(decizii(), dupaPrima + 2);
    EXPECT_EQ(testsupport::ArboreFisiere(fisier("/Dispozitii")), inainte);
    EXPECT_EQ(copiiWeb(), aDouaRulare);
    // Nothing was announced to the site for a closing that did not stand, since an announcement
    // could not be taken back.
    EXPECT_TRUE(anuntate().isEmpty());
}

// A month closed again into another folder names its web copies against that folder, where nothing is yet;
// the site holds the first closing's names. Every file the site published keeps its decision, and the new
// copies go up and are announced once each, under names of their own that their folder's copies take too.
TEST_F(InchidereLuna, AMonthClosedAgainIntoAnotherFolderNeverReplacesAPublishedDecision)
{
    LocalFtpServer site;
    // The FTP server depends on a Python package of the machine; without it the test is skipped
    // rather than reported as failed.
    if (!site.Running())
        GTEST_SKIP() << "python3-pyftpdlib could not start an FTP server on 127.0.0.1";
    LocalHttpServer http;
    http.SetRoute("/publica", {200, "Succes!!!"});
    web("2", http.Url("/publica"));
    ftp(quint16(site.Server().Port));
    documente({"ANEXA_5"});
    lunaInchisa(202402);
    ArataFereastraModala = [this](QDialog &d) {
        d.findChild<QPushButton *>("RzBitBtn1")->click();
        return d.result();
    };
    const auto acordare = [&](const char *nume, int nr) {
        const int p = persoana(QLatin1String(nume), QStringLiteral("Ion"), QStringLiteral("1800101000001"));
        return complet(p, 1, "A", nr, Lei(300), Lei(10));
    };
    // Closes March into the folder given. fereastra() first takes the usual folder, which the
    // second click replaces. The path is copied into the lambda, since the window keeps that
    // function for later.
    const auto inchide = [&](const QString &dosar) {
        mesaje.Inregistrator.Goleste();
        auto f = fereastra();
        f->AlegeFolder = [dosar](QWidget *) { return dosar; };
        f->RzBitBtn16Click();
        f->GenereazaAnexa = [](int, QWidget *, const QString &cale) {
            QFile a(cale);
            return a.open(QIODevice::WriteOnly) && a.write("anexa") > 0;
        };
        f->RzBitBtn13Click();
        return f->result() == QDialog::Accepted;
    };
    // what the site heard of since the last look: file name -> title, in order
    int auzite = 0;
    const auto anuntate = [&] {
        // A list of pairs instead of a map: a name announced twice would be merged by a map and go
        // unseen.
        QList<std::pair<QString, QString>> r;
        const QStringList cereri = http.Requests();
        for (; auzite < cereri.size(); ++auzite) {
            const QUrlQuery q(QUrl(cereri[auzite]).query());
            r << std::pair{q.queryItemValue("locatie_fisier", QUrl::FullyDecoded),
                           q.queryItemValue("denumire_document", QUrl::FullyDecoded)};
        }
        return r;
    };
    const auto fisiere = &testsupport::ContinutFisiere;
    const auto numarul = [&](int idDosar) {
        return numar(QStringLiteral("SELECT MAX(NR_INREGISTRARE_INT) FROM DISPOZITIA_PRIMARULUI WHERE ID_DOSAR = %1 "
                                    "AND STARE <> 'ASTEPTARE'")
                         .arg(idDosar));
    };

    QList<std::pair<int, QString>> dosare;   // each case file and the title its decision is announced by
    const auto acordat = [&](const char *nume, int nr) {
        dosare << std::pair{acordare(nume, nr), QStringLiteral("Dispozitie acordare VMG pentru %1 Ion").arg(nume)};
    };
    // holders of one name, as a town's may all be
    acordat("Pop", 1);
    acordat("Pop", 2);
    ASSERT_TRUE(inchide(folder.path())) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    const QMap<QString, QByteArray> primaPublicare = fisiere(site.Root());
    EXPECT_EQ(primaPublicare.keys(),
              (QStringList{"Acordare_VMG_Pop Ion_31_3_2024.PDF", "Acordare_VMG_Pop Ion_31_3_2024_2.PDF"}))
        << "the first publication's names are as they always were";
    // What the site received is the same, in names and content, as the copies kept in the folder.
    EXPECT_EQ(primaPublicare, fisiere(fisier("/OnLine")));
    QList<std::pair<QString, QString>> toate = anuntate();
    ASSERT_EQ(toate.size(), 2);

    // two more holders of that name, whose copies in an empty folder take the names the site holds
    acordat("Pop", 3);
    acordat("Pop", 4);
    // An empty folder gives no hint of the names taken, so numbering by the folder alone would
    // begin again at the name without an ending and overwrite the site's first file.
    QTemporaryDir altDosar;
    ASSERT_TRUE(inchide(altDosar.path())) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    // Questions are left out, as closing March again asks one; what matters is that no publishing
    // failure was reported.
    EXPECT_TRUE(mesajeFaraIntrebari().filter("nu am putut publica").isEmpty())
        << mesajeFaraIntrebari().join('\n').toStdString();

    const QMap<QString, QByteArray> peSite = fisiere(site.Root());
    // The first closing's two files on the site must be the same to the last byte after the second
    // publication.
    for (auto c = primaPublicare.cbegin(); c != primaPublicare.cend(); ++c)
        EXPECT_EQ(peSite.value(c.key()), c.value()) << "replaced: " << c.key().toStdString();
    const auto noi = anuntate();
    QStringList numeNoi;
    for (const auto &[nume, titlu] : noi)
        numeNoi << nume;
    // Sorted because the order in which the copies are announced is not what is being checked.
    numeNoi.sort();
    EXPECT_EQ(numeNoi, (QStringList{"Acordare_VMG_Pop Ion_31_3_2024_3.PDF", "Acordare_VMG_Pop Ion_31_3_2024_4.PDF"}))
        << "the next names free on the site, announced once each";
    EXPECT_EQ(fisiere(altDosar.path() + "/OnLine").keys(), numeNoi) << "the folder names its copies as the site";
    // Two files from each closing, so 4: none was replaced and none is extra.
    EXPECT_EQ(peSite.size(), 4);

    // every name announced, in either closing, is one file on the site holding the decision announced, and
    // every decision is announced once
    toate << noi;
    QSet<QString> pliate;
    QList<int> anuntati;
    // From here on the check runs from the announcement to the file: its page has to carry the
    // number of a decision announced under the same title.
    for (const auto &[nume, titlu] : toate) {
        SCOPED_TRACE(nume.toStdString());
        EXPECT_FALSE(pliate.contains(nume.toCaseFolded())) << "announced twice";
        // Names are compared with their case folded, so two that differ only in letter case count
        // as one file.
        pliate.insert(nume.toCaseFolded());
        const QStringList pagini = PdfPages(site.Root() + '/' + nume);
        ASSERT_EQ(pagini.size(), 1);
        for (const auto &[dosar, titluDosar] : dosare) {
            // The boundary after the number matters: without it "Nr. 1" would also be found in
            // "Nr. 12" and give the page to the wrong case file.
            const QRegularExpression nr(QStringLiteral("Nr\\. %1\\b").arg(numarul(dosar)));
            // The four holders have the same name and so the same title; it is the number that
            // tells which decision the page holds.
            if (titluDosar == titlu && pagini[0].contains(nr))
                anuntati << dosar;
        }
    }
    std::sort(anuntati.begin(), anuntati.end());
    QList<int> toti;
    for (const auto &[dosar, titlu] : dosare)
        toti << dosar;
    std::sort(toti.begin(), toti.end());
    // Both lists are sorted, so they are equal only if each case file was announced exactly once:
    // a missing or repeated one changes the list.
    EXPECT_EQ(anuntati, toti);
}

// Emergency aid stays in payment until a decision ends it, as VMG does; the log says so, and that the
// table's code 101 holds both while Annex 6 lists VMG alone.
TEST_F(InchidereLuna, TheLogTellsHowEmergencyAidSitsBesideAnnex6)
{
    const int v = persoana(QStringLiteral("Vmg"), QStringLiteral("Ion"), QStringLiteral("1800101000013"));
    ancheta(inPlata(v, 1, Zi(2024, 1, 10), Lei(300)), v, Zi(2024, 2, 15));
    // Type 2 beside a type 1, both granted in January with an inquiry of February, so the two are
    // in payment for March with no suspension due.
    const int u = persoana(QStringLiteral("Urgenta"), QStringLiteral("Ana"), QStringLiteral("2800101000020"));
    ancheta(inPlata(u, 2, Zi(2024, 1, 10), Lei(500)), u, Zi(2024, 2, 15));
    lunaInchisa(202402);
    UInchidereLuna::TRulareInchidere r;
    QStringList j;
    TListaDosare lista;
    pregatesteRulare(r, 3, j, lista);
    A->Activeaza();
    ASSERT_EQ(r.Ruleaza(), UInchidereLuna::TRezultatInchidere::Reusita) << j.join('\n').toStdString();
    EXPECT_TRUE(j.contains("   -> Ajutoarele de urgenta (1 dosare) si de inmormantare (0 dosare) raman in plata in "
                           "fiecare luna, pana la dispozitia care le inceteaza."))
        << j.join('\n').toStdString();
    // The log splits the shared code into its parts, 300 lei and 500 lei, so that the table's
    // total can be matched with Annex 6, which holds the 300 alone.
    EXPECT_TRUE(j.contains("   -> In fisierul DBF, codul 101 cuprinde impreuna VMG (1 dosare, 300,00 lei) si ajutoarele "
                           "de urgenta (1 dosare, 500,00 lei); Anexa 6 cuprinde numai VMG."))
        << j.join('\n').toStdString();
    const Tabela t = CitesteDbf(fisier("/014305857_31_03_2024.DBF"));
    ASSERT_EQ(t.Randuri.size(), 2);
    EXPECT_EQ(t.Randuri[0]["CODAJUT"], "101");
    EXPECT_EQ(t.Randuri[1]["CODAJUT"], "101");
}

// The workbench names the month its lists decide, under the caption the launcher knows it by.
TEST_F(InchidereLuna, TheWorkbenchNamesItsMonth)
{
    TDispozitiaPrimarului b;
    b.RecalculGeneral = [](TDateTime, UProceduriCalcul::TListaDosareLoco &set, db::Query *, db::Query *) {
        set.Populeaza();
    };
    // Only the month is passed; the year in the label, 2024, is the working year from the
    // settings. The window's title stays the same whichever month is opened.
    b.InitializareForm(11, QString(), nullptr, nullptr, nullptr);
    EXPECT_EQ(b.windowTitle(), "Dispozitia primarului");
    EXPECT_EQ(b.Label1->text(), "Dispozitiile primarului - luna Noiembrie 2024");
}

} // namespace
} // namespace testdecizii
