/*
 * Drives the centralized export window as a clerk would and checks what it leaves behind: the
 * files in the folder, the messages, the dialog result and the progress label. Each test writes
 * its decisions, builds a window with fereastra, clicks the export button of the embedded frame
 * through exporta, then reads the dBASE table and the PDF registers back. The tests cover the
 * choice of registers, a missing month, an empty export, a folder changed midway, a register that
 * cannot be written, and the month the table pays.
 */
#include "BazaExport.h"
#include "BazaMuncaComunitara.h"

#include "decisions/ui/TFRM_ExportTotal.h"
#include "decisions/ui/TRaport_Form_ExportCentralizat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testmunca;

namespace {

// Reads the payments table as a third-party dBASE reader does.
struct CititorDbf : testdecizii::BazaExport
{
    using BazaExport::CitesteDbf;
    using BazaExport::Tabela;
};

// the table of the month chosen in the window (February), taken on its last day
const QString Tabela = QStringLiteral("014374380_29_02_2024.DBF");
// the export frame's own day, exported while no month is chosen
const QString TabelaFaraLuna = QStringLiteral("014374380_31_03_2024.DBF");
// Expected lists put these names in the order QDir::Name gives: the table, ASF, then the two VMG
// files, with Borderou before Persoanele.
const QString Vmg = QStringLiteral("VMG - Borderou documente stabilire plati noi.PDF");
const QString Apti = QStringLiteral("VMG - Persoanele apte de munca si activitatile prestate pentru luna curenta.PDF");
const QString Asf = QStringLiteral("ASF - Borderou documente stabilire plati noi.PDF");
const QString Succes = QStringLiteral("Situatia a fost finalizata cu succes");

class Centralizat : public BazaMuncaComunitara
{
protected:
    using Fereastra = TRaport_Form_ExportCentralizat;

    void SetUp() override
    {
        BazaMuncaComunitara::SetUp();
        // Gives the delegate combo its one real entry, at index 1 after the prompt; it has to be
        // stored before a window is built.
        A->Exec(QStringLiteral("INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
                               "VALUES (7, 'Zaharia', 'Ana', '2700101223344', 'ana', 'PC')"));
    }

    // A VMG holder owing 40 hours and an ASF holder, both granted by sheets drawn up in January 2024.
    void acordari()
    {
        acordare(persoana({"Vmgescu", "Ion", "1800101000013"}), 40);
        // Zero hours and the other benefit type: this holder belongs in the table and the ASF
        // register, but in neither VMG file.
        acordare(persoana({"Asfescu", "Ana", "2800101000014"}), 0, QStringLiteral("ACORDARE"), tdAlocatieSustinereFamilie);
        incarca();
    }

    // The window as the clerk leaves it before the export: February, the delegate, the number.
    std::unique_ptr<Fereastra> fereastra(const QString &folder, int luna = 2)
    {
        auto w = std::make_unique<Fereastra>();
        // The frame's day differs from the chosen month on purpose: a table named 31_03 shows that
        // this date was used, one named 29_02 that February was.
        w->FRM_ExportTotal->DataPreluarii = QDate(2024, 3, 31);
        w->FRM_ExportTotal->RzEdit1->setText(folder);
        // Index 0 is the prompt and 1 to 12 are the months, so the index equals the month number.
        w->ComboLunaCalcul->setCurrentIndex(luna);
        w->ComboDelegati->setCurrentIndex(1);
        w->RzEdit1->setText(QStringLiteral("12/2024"));
        return w;
    }

    static void exporta(Fereastra &w) { w.FRM_ExportTotal->RzBitBtn2->click(); }

    // Lists files only, so a directory is not counted, and a missing folder gives an empty list
    // just as an empty one does.
    static QStringList fisiere(const QString &folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    static QString citeste(const QString &cale) { return PdfPages(cale).join(QLatin1Char('\n')); }
};

} // namespace

TEST_F(Centralizat, TheTableThenTheThreeRegistersOfTheMonthThenTheSuccess)
{
    acordari();
    auto w = fereastra(dir.filePath("Export"));
    EXPECT_EQ(w->windowTitle(), "Export centralizat");
    EXPECT_TRUE(w->Label1->text().isEmpty());
    // All five boxes start checked, so an export with nothing changed writes every register.
    for (QCheckBox *c : {w->RzCheckBox1, w->RzCheckBox2, w->RzCheckBox3, w->RzCheckBox4, w->RzCheckBox5})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    ASSERT_EQ(w->ComboDelegati->count(), 2);
    EXPECT_EQ(w->ComboDelegati->itemText(1), "Zaharia Ana");
    EXPECT_EQ(w->ComboLunaCalcul->count(), 13);

    exporta(*w);
    const QString folder = dir.filePath("Export");
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{Succes});
    EXPECT_EQ(w->result(), int(QDialog::Accepted));
    // This is name order, not the order of writing, which is the table, the VMG register, the
    // able-to-work situation, then ASF.
    EXPECT_EQ(fisiere(folder), (QStringList{Tabela, Asf, Vmg, Apti}));

    // The row count is asserted first because the next lines index into the rows.
    const CititorDbf::Tabela t = CititorDbf::CitesteDbf(QDir(folder).filePath(Tabela));
    ASSERT_EQ(t.Randuri.size(), 2);
    EXPECT_EQ(t.Randuri[0]["CNP"], "1800101000013");
    EXPECT_EQ(t.Randuri[1]["CNP"], "2800101000014");

    const QString vmg = citeste(QDir(folder).filePath(Vmg));
    for (const char *s : {"Vmgescu", "DOCUMENTE STABILIRE PLATI NOI - Februarie 2024", "12/2024", "Zaharia", "2700101223344"})
        EXPECT_TRUE(vmg.contains(QLatin1String(s))) << s << "\n" << vmg.toStdString();
    EXPECT_FALSE(vmg.contains("Asfescu"));
    const QString asf = citeste(QDir(folder).filePath(Asf));
    EXPECT_TRUE(asf.contains("Asfescu")) << asf.toStdString();
    EXPECT_TRUE(asf.contains("Zaharia"));
    EXPECT_FALSE(asf.contains("Vmgescu"));
    EXPECT_FALSE(asf.contains("12/2024")) << "the number typed is the VMG register's";
    const QString apti = citeste(QDir(folder).filePath(Apti));
    EXPECT_TRUE(apti.contains("februarie 2024")) << apti.toStdString();
    EXPECT_TRUE(apti.contains("Vmgescu"));
    EXPECT_FALSE(apti.contains("Asfescu"));
}

TEST_F(Centralizat, OnlyTheRegisterBoxesChooseWhatIsWritten)
{
    acordari();
    struct Caz
    {
        const char *denumire;
        // Numbers of the RzCheckBox widgets to uncheck. The cases show that box 1 governs the VMG
        // register, box 2 the able-to-work situation and box 4 the ASF register: with 2 and 4
        // cleared, only the table and the VMG register remain.
        QList<int> debifate;
        int luna;
        QStringList scrise;
    };
    const Caz cazuri[] = {
        {"boxes 3 and 5 read by nothing", {3, 5}, 2, {Tabela, Asf, Vmg, Apti}},
        {"no able-to-work situation", {2}, 2, {Tabela, Asf, Vmg}},
        {"only the VMG register", {2, 4}, 2, {Tabela, Vmg}},
        {"no register needs no month", {1, 2, 4}, 0, {TabelaFaraLuna}},
    };
    int i = 0;
    for (const Caz &c : cazuri) {
        mesaje.Inregistrator.Goleste();
        // A folder for each case, Export1 to Export4, keeps the files of one case out of the next
        // one's list.
        const QString folder = dir.filePath(QStringLiteral("Export%1").arg(++i));
        auto w = fereastra(folder, c.luna);
        for (int n : c.debifate)
            w->findChild<QCheckBox *>(QStringLiteral("RzCheckBox%1").arg(n))->setChecked(false);
        exporta(*w);
        EXPECT_EQ(fisiere(folder), c.scrise) << c.denumire;
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{Succes}) << c.denumire;
        EXPECT_EQ(w->result(), int(QDialog::Accepted)) << c.denumire;
    }
}

TEST_F(Centralizat, AMonthLeftOnItsPromptStopsBeforeAnyFile)
{
    acordari();
    const QString folder = dir.filePath("Export");
    auto w = fereastra(folder, 0);
    exporta(*w);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Va rugam specificati luna pentru care se genereaza situatia!"});
    // Checked on the folder itself, since an empty file list would not tell whether it had been
    // created.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_NE(w->result(), int(QDialog::Accepted));
    // The label is still empty because the refusal comes before the first progress text.
    EXPECT_TRUE(w->Label1->text().isEmpty());

    // the clerk chooses the month and starts again
    mesaje.Inregistrator.Goleste();
    // The same window is used again, and click() does nothing on a disabled button, so the refusal
    // must have left it enabled.
    ASSERT_TRUE(w->FRM_ExportTotal->RzBitBtn2->isEnabled());
    w->ComboLunaCalcul->setCurrentIndex(2);
    exporta(*w);
    EXPECT_EQ(fisiere(folder), (QStringList{Tabela, Asf, Vmg, Apti}));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{Succes});
}

TEST_F(Centralizat, AnExportWithoutLinesWritesNoRegister)
{
    // No decisions are written here, so the export stops at the table for lack of lines.
    incarca();
    const QString folder = dir.filePath("Export");
    auto w = fereastra(folder);
    exporta(*w);
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu exista date pentru export!"});
    EXPECT_TRUE(fisiere(folder).isEmpty());
    EXPECT_NE(w->result(), int(QDialog::Accepted));
    // The label keeps the step that was under way when the export stopped, here the table, so no
    // register was started.
    EXPECT_EQ(w->Label1->text(), "Generez fisierul DBF");
}

TEST_F(Centralizat, TheRegistersGoToTheFolderTakenWhenTheExportStarted)
{
    acordari();
    const QString primul = dir.filePath("Primul"), alt = dir.filePath("Alt");
    auto w = fereastra(primul);
    // The original handler is copied before it is replaced, so that the wrapper can still run it.
    // The wrapper then changes the folder box: the registers follow the folder taken at the start,
    // Primul, while the table goes to the one in the box afterwards, Alt.
    const auto inceput = w->FRM_ExportTotal->AmInceputOperatiunile;
    w->FRM_ExportTotal->AmInceputOperatiunile = [&](QObject *s) {
        inceput(s);
        w->FRM_ExportTotal->RzEdit1->setText(alt);
    };
    exporta(*w);
    EXPECT_EQ(fisiere(primul), (QStringList{Asf, Vmg, Apti}));
    EXPECT_EQ(fisiere(alt), QStringList{Tabela});
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{Succes});
}

// A register that cannot be written stops the batch there: what was written stays, the window stays open.
TEST_F(Centralizat, AFailingRegisterKeepsWhatWasWrittenBeforeIt)
{
    acordari();
    struct Caz
    {
        // Name of the PDF whose place is taken by a directory, which makes writing it fail.
        QString blocat;
        QStringList scrise;
        const char *stare;
    };
    // The cases follow the order of writing, so each one expects one more file than the case
    // before: blocking the VMG register leaves the table alone, and blocking ASF, the last, leaves
    // the other three.
    const Caz cazuri[] = {
        {Vmg, {Tabela}, "Generez: (VMG) - Borderou documente stabilire plati noi"},
        {Apti, {Tabela, Vmg}, "Generez: (VMG) - Persoanele apte de munca si activitatile prestate pentru luna curenta"},
        {Asf, {Tabela, Vmg, Apti}, "Generez: (ASF) - Borderou documente stabilire plati noi"},
    };
    int i = 0;
    for (const Caz &c : cazuri) {
        mesaje.Inregistrator.Goleste();
        const QString folder = dir.filePath(QStringLiteral("Export%1").arg(++i));
        ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(c.blocat)));   // a folder where the PDF should go
        auto w = fereastra(folder);
        exporta(*w);
        QStringList scrise = c.scrise;
        scrise.sort();
        EXPECT_EQ(fisiere(folder), scrise) << c.blocat.toStdString();
        // Exactly one message, naming the file that failed, also means that no success message
        // followed it.
        ASSERT_EQ(mesaje.Inregistrator.Texte().size(), 1) << c.blocat.toStdString();
        EXPECT_TRUE(mesaje.Inregistrator.Texte()[0].contains(c.blocat)) << mesaje.Inregistrator.Texte()[0].toStdString();
        EXPECT_NE(w->result(), int(QDialog::Accepted));
        EXPECT_EQ(w->Label1->text(), QLatin1String(c.stare));
    }
}

// The table beside the registers pays the month they are of, not the month the export runs in.
TEST_F(Centralizat, TheTableIsTheChosenMonths)
{
    acordari();
    // decided in February: paid from March
    const int martie = dosar(persoana({"Martiescu", "Dan", "1800101000015"}), tdVMG);
    const int f = fisa(martie, Currency::FromLei(90));
    dispozitie({martie, f, tdVMG, QStringLiteral("ACORDARE"), Zi(2024, 2, 10), Currency::FromLei(90), "77"});
    // Loaded again because acordari did its loading before Martiescu's decision was written.
    incarca();
    struct Caz
    {
        int luna;
        QList<int> debifate;
        QString tabela;
        QStringList cnp;
    };
    // A decision pays from the month after it. The two of January 5 are absent from January's
    // table, present in February's, and joined in March by the one of February 10.
    const Caz cazuri[] = {
        {2, {}, Tabela, {"1800101000013", "2800101000014"}},
        {3, {}, QStringLiteral("014374380_31_03_2024.DBF"), {"1800101000013", "1800101000015", "2800101000014"}},
        {1, {}, QStringLiteral("014374380_31_01_2024.DBF"), {}},
        // no month and no register: the frame's day
        {0, {1, 2, 4}, TabelaFaraLuna, {"1800101000013", "1800101000015", "2800101000014"}},
    };
    int i = 0;
    for (const Caz &c : cazuri) {
        mesaje.Inregistrator.Goleste();
        const QString folder = dir.filePath(QStringLiteral("Luna%1").arg(++i));
        auto w = fereastra(folder, c.luna);
        for (int n : c.debifate)
            w->findChild<QCheckBox *>(QStringLiteral("RzCheckBox%1").arg(n))->setChecked(false);
        exporta(*w);
        // An empty list stands for a month with nothing to pay: the export must refuse and write
        // no file, so the table name of that case is not looked at.
        if (c.cnp.isEmpty()) {
            EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu exista date pentru export!"}) << c.luna;
            EXPECT_TRUE(fisiere(folder).isEmpty()) << c.luna;
            continue;
        }
        // Only the table is looked for, since the registers lie beside it when their boxes stay
        // checked.
        ASSERT_TRUE(fisiere(folder).contains(c.tabela)) << c.luna << fisiere(folder).join(' ').toStdString();
        QStringList cnp;
        for (const auto &r : CititorDbf::CitesteDbf(QDir(folder).filePath(c.tabela)).Randuri)
            cnp << r["CNP"];
        // Sorted so that the comparison is about who is paid, not about the order of the rows.
        cnp.sort();
        EXPECT_EQ(cnp, c.cnp) << c.luna;
        EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{Succes}) << c.luna;
    }
}
