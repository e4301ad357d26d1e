/*
 * Tests the XML export from its text helpers up to the window that writes the file. Small tests
 * fix how amounts and attributes are written; the ExportXml fixture then builds case files, loads
 * them with incarca() and compares the export with golden files or reads back what the window
 * wrote. Failure tests check the message, the folder's content and that no transaction stays open.
 * Rows must be in the database before incarca(), so tests that add a case file later call it
 * again.
 */
#include "tests/reports/BazaAnexe.h"

#include "core/util/EroareAplicatie.h"
#include "exchange/UExportXML_ANPIS.h"
#include "exchange/ui/TExportXML_ANPIS.h"
#include "platform/ui/FerestreModale.h"
#include "tools/velor-gen/CereriDepuse.h"

#include <QComboBox>
#include <QDir>
#include "tests/support/Fisiere.h"
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

using namespace testanexe;
using namespace UExportXML_ANPIS;

namespace {

// A file that cannot be opened reads as an empty array, so the comparison in the test reports the
// difference.
QByteArray Citeste(const QString &cale)
{
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Golden(const char *nume)
{
    return Citeste(QStringLiteral(VELOR_FIXTURI_IMPORT "/") + QLatin1String(nume));
}

// The file as an independent parser reads it.
void EsteXmlCorect(const QString &cale)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), cale});
    // Waits at most 30 seconds; a missing xmllint fails here with its own message instead of
    // looking like bad XML.
    ASSERT_TRUE(p.waitForFinished(30000)) << "xmllint (libxml2-utils) did not run";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// A raw unit is a ten-thousandth of a leu. 109990 is 10.999 and must give 10,99, where rounding
// would give 11,00; 12345675000 is 1234567.5 and shows the dot between thousands and the comma
// before the decimals.
TEST(ExportXmlTexte, MoneyIsTruncatedToTwoDecimalsWithRomanianMarks)
{
    const std::pair<Currency, const char *> cazuri[] = {
        {Currency::FromRaw(109990), "10,99"},   {Currency::FromRaw(12345675000), "1.234.567,50"},
        {Currency::FromLei(-5), "-5,00"},       {Currency(), "0,00"},
        {Currency::FromRaw(3333333), "333,33"},
    };
    for (const auto &[suma, text] : cazuri)
        EXPECT_EQ(Suma(suma), QLatin1String(text)) << suma.Raw();
}

// The apostrophe and the Romanian letter stay as they are, and Atribut puts a blank before the
// name so that attributes can be joined directly.
TEST(ExportXmlTexte, OnlyTheFourMarkupCharactersAreEscapedAndControlsDropped)
{
    EXPECT_EQ(Atribut("nume", QStringLiteral("Ion & \"Fiul\" <x> 'a' Ştefan")),
              QStringLiteral(" nume=\"Ion &amp; &quot;Fiul&quot; &lt;x&gt; 'a' Ştefan\""));
    // The literal is split after \x01 because b is a hexadecimal digit and would otherwise become
    // part of the escape.
    EXPECT_EQ(EscapeXml(QStringLiteral("a\x01" "b\tc")), QStringLiteral("ab\tc"));
}

TEST(ExportXmlTexte, TheIncomeTableHoldsEightyTwoItemsInColumnOrder)
{
    QSet<QString> texte;
    for (const ElementVenitXml &e : ElementeVenitXml)
        texte.insert(QLatin1String(e.Text));
    EXPECT_EQ(texte.size(), 81);   // both grant items read "Burse"
    // The first, a middle and the last position are checked, because amounts are matched to items
    // by index: an item inserted or moved would put sums under the wrong text.
    EXPECT_STREQ(ElementeVenitXml[0].Coloana, "H1_1_VALOARE");
    EXPECT_STREQ(ElementeVenitXml[40].Coloana, "H5_11_VALOARE");
    EXPECT_STREQ(ElementeVenitXml[81].Coloana, "H17_4_VALOARE");
    // a piece joined without a blank between the two halves of the text
    EXPECT_TRUE(QLatin1String(ElementeVenitXml[0].Text).contains(QLatin1String("expert contabil, contabil autorizat")));

    // One amount for each item, at the same index. Item 1 with 5 lei is written; item 2 with -5
    // and the zero items are left out.
    std::vector<Currency> sume(82);
    sume[1] = Currency::FromLei(5);
    sume[2] = Currency::FromLei(-5);
    EXPECT_EQ(BlocVenituri(sume),
              QStringLiteral("        <venituri lunav=\"\" vt=\"\">\r\n"
                             "            <venituriC codv=\"") + QLatin1String(ElementeVenitXml[1].Text)
                  + QStringLiteral("\" sumav=\"5,00\"/>\r\n        </venituri>"));
}

// Builds case files step by step and runs the export either directly, with exporta(), or through
// the window, with fereastra().
class ExportXml : public BazaAnexe
{
protected:
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        BazaAnexe::TearDown();
    }

    // A filed application: its supplement choices and amounts by column (SQL values), every
    // other column neutral.
    void bk(int idCerere, QMap<QString, QString> valori)
    {
        // The map is the helper's own copy, so adding the two ids does not change the caller's.
        // The counter gives every application in a test a different id.
        valori[QStringLiteral("ID_BK_CERERE")] = QString::number(++m_bk);
        valori[QStringLiteral("ID_CERERE")] = QString::number(idCerere);
        scrie([&](db::Query &q) {
            // rdb$database is Firebird's system table with a single row, so selecting from it
            // inserts exactly one application.
            q.SetSQL(velorgen::SqlInsertBkCerere(q, valori, QStringLiteral("current_date"))
                     + QLatin1String("from rdb$database"));
            q.ExecSQL();
        });
    }

    // A case file in payment with its application filed and its granting decision.
    struct DosarInPlata
    {
        int dosar, cerere;
    };
    // The parts are made in the order they depend on each other: case file, application, payment
    // sheet with both ids, decision with the sheet. Both ids are returned because bk() needs the
    // application's.
    DosarInPlata dosarInPlata(int persoana, int tip, const QString &nrCerere, TDateTime dataCerere, Currency suma,
                              const QString &nrDispozitie, TDateTime dataDispozitie)
    {
        const int d = dosar(persoana, tip);
        const int c = cerere(d, nrCerere, dataCerere);
        const int f = fisa(d, suma, Currency::FromLei(1), Currency(), c);
        dispozitie({d, f, tip, stare::Acordare, dataDispozitie, suma, nrDispozitie});
        return {d, c};
    }

    void sectiuneaFCompleta(int persoana)
    {
        scrie([&](db::Query &q) {
            auto f = std::make_shared<TPERSOANE_F>();
            f->InitializarePozitieNoua();
            f->ID_PERSOANA = persoana;
            f->F_SL_CASA_AP = 1;
            f->F_SL_CASA_AP_CAMERE = 2;
            f->F_REGIM_JURIDIC = 1;
            f->F_MOD_DOBANDIRE = 3;
            f->F_MOD_DOBANDIRE_ALTELE = QStringLiteral("donatie");
            f->F_TIP_LOCUINTA = 2;
            f->F_INCALZIRE_FURNIZOR = QStringLiteral("Lemne SRL");
            // Inserted through a list made for this call and not through one in Cache, so the row
            // must be written before the cache is loaded.
            TListaPERSOANE_F(false).FaInsert(f, q);
        });
    }

    // Returns the bytes without the window or a file, for tests about the content alone.
    QByteArray exporta(const QString &luna = QStringLiteral("Martie"), int an = 2024)
    {
        TListaCereri l;
        l.Populeaza();
        return l.Continut(luna, an);
    }

    // The window as the clerk fills it, with the folder chosen.
    std::unique_ptr<TExportXML_ANPIS> fereastra(int luna, const QString &an, const QString &dosar)
    {
        // luna is the position in the combo box: 1 is January and 0 stands for no month. The
        // folder is chosen by pressing its button, as RzEdit2 is disabled for typing.
        auto f = std::make_unique<TExportXML_ANPIS>();
        f->RzComboBox1->setCurrentIndex(luna);
        f->RzEdit1->setText(an);
        f->AlegeDosar = [dosar](QWidget *) { return dosar; };
        f->RzBitBtn3->click();
        return f;
    }

    int m_bk = 0;

    QStringList Texte() const { return mesaje.Inregistrator.Texte(); }

    // The name is built from the unit's fiscal code, here 4374380, as Date_<code>v2.xml.
    QString fisier() const { return dir.filePath(QStringLiteral("Date_4374380v2.xml")); }

    // Two families and a third holder without an application, as the golden file holds them.
    void treiFamilii()
    {
        // one adult, two children, incomes 1000 lei; heating aid and an electricity supplement
        const int ion = persoana({QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1700101000011")});
        copil(ion, QStringLiteral("Pop"), QStringLiteral("5150101000014"));
        copil(ion, QStringLiteral("Pop"), QStringLiteral("5160101000015"));
        sectiuneaFCompleta(ion);
        const auto incalzire = dosarInPlata(ion, tdAjutorIncalzire, QStringLiteral("12/2024"), Zi(2024, 1, 15),
                                            Currency::FromLei(160), QStringLiteral("101"), Zi(2024, 2, 1));
        // The incomes add up to 700 + 0 + 400 - 100 = 1000 lei; divided by the three members this
        // is 333.33. The negative item lowers the total but must not be listed.
        bk(incalzire.cerere, {{QStringLiteral("H2_1_VALOARE"), QStringLiteral("700")},
                              {QStringLiteral("H1_1_VALOARE"), QStringLiteral("0")},
                              {QStringLiteral("H14_1_VALOARE"), QStringLiteral("400")},
                              {QStringLiteral("H17_3_VALOARE"), QStringLiteral("-100")},
                              // the heating application asks for no supplement
                              {QStringLiteral("SUPL_COMBUSTIBILI_SOLIZI_20"), QStringLiteral("'N'")}});
        // The supplement has a case file and an application of its own, so Ion's entry has to
        // gather rights from two case files.
        const auto supliment = dosarInPlata(ion, tdSuplimentEnergieLemne, QStringLiteral("13/2024"),
                                            Zi(2024, 1, 16), Currency::FromLei(30), QStringLiteral("102"),
                                            Zi(2024, 2, 2));
        bk(supliment.cerere, {{QStringLiteral("SUPL_ENERGIE_ELECTICA_30"), QStringLiteral("'D'")},
                              {QStringLiteral("ENERGIE_ELECTRICA_FURNIZOR"), QStringLiteral("'Electrica'")},
                              {QStringLiteral("ENERGIE_ELECTRICA_COD_CLIENT"), QStringLiteral("'EL-77'")},
                              {QStringLiteral("ENERGIE_ELECTRICA_CNP_TITULAR"), QStringLiteral("'1700101000011'")}});

        // a partner recorded without a name, two dependants without CNP, a name to escape
        const int vasile = persoana({QStringLiteral("Ionescu & \"Fiii\""), QStringLiteral("Vasile"),
                                     QStringLiteral("1800101000021")});
        // The family name is empty but the first name is given, so finding "Fara" in the export
        // would show that the partner was listed after all.
        sectiuneaD(vasile, QStringLiteral("2"), QString(), QStringLiteral("Fara"), QStringLiteral("2800101000022"));
        intretinut(vasile, QStringLiteral("Ionescu"));
        // The same call twice on purpose: the golden test expects a single entry for the two
        // dependants without CNP.
        intretinut(vasile, QStringLiteral("Ionescu"));
        A->Exec(QStringLiteral("UPDATE PERSOANE_IN_INTRETINERE SET SITUATIA_PROFESIONALA = 11, "
                               "SITUATIA_PROFESIONALA_DETALII = 'zilier', UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_PERSOANA = %1").arg(vasile));
        A->Exec(QStringLiteral("UPDATE PERSOANE SET STARE_CIVILA = 2, GRAD_DIZABILITATE = 'D', UTILIZATOR = 'ana', "
                               "CALCULATOR = 'PC' WHERE ID_PERSOANA = %1")
                    .arg(ion));
        sectiuneaFCompleta(vasile);
        const auto v = dosarInPlata(vasile, tdAjutorIncalzire, QStringLiteral("20/2024"), Zi(2024, 1, 20),
                                    Currency::FromRaw(1234567), QStringLiteral("103"), Zi(2024, 2, 3));
        bk(v.cerere, {{QStringLiteral("H2_1_VALOARE"), QStringLiteral("900")}});

        // no application and no housing section: an entry without a right
        const int dan = persoana({QStringLiteral("Dan"), QString::fromUtf8("Ştefan"), QStringLiteral("1900101000031")});
        // In payment, so he is exported, but without an application there is no right to write for
        // him.
        dosar(dan, tdAjutorIncalzire);

        // not exported: not in payment, or of another kind
        dosarInPlata(dan, tdVMG, QStringLiteral("1"), Zi(2024, 1, 1), Currency::FromLei(200), QStringLiteral("105"),
                     Zi(2024, 2, 5));
        // The same kind as his exported case file, with the stage as the difference.
        dosar(dan, tdAjutorIncalzire, stadiu::Suspendat);
    }

};

// The golden file shows what remains when there is nothing to export; the window still reports
// success. The year is typed as 02024, so a leading zero must be accepted.
TEST_F(ExportXml, WithoutCaseFilesInPaymentTheFileHoldsOnlyTheRoot)
{
    incarca();
    auto f = fereastra(3, QStringLiteral("02024"), dir.path());
    f->RzBitBtn1->click();
    const int rezultat = f->result();
    EXPECT_EQ(Texte(), QStringList{QStringLiteral("XML-ul s-a generat cu succes")});
    EXPECT_EQ(rezultat, int(QDialog::Accepted));
    const QByteArray text = Citeste(fisier());
    EXPECT_EQ(text, Golden("export_gol.xml"));
    // The file must not begin with a UTF-8 byte order mark.
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
    // The folder holds the export and nothing else, so a working file left behind would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Date_4374380v2.xml")});
    EsteXmlCorect(fisier());
    EXPECT_FALSE(GlobalTR->Active());
}

TEST_F(ExportXml, TheFamiliesAreWrittenAsTheGoldenFile)
{
    treiFamilii();
    incarca();
    const QByteArray text = exporta();
    // A byte-for-byte comparison: line ends, blanks and attribute order count too.
    EXPECT_EQ(text, Golden("export_familii.xml")) << text.toStdString();
    const QString cale = dir.filePath(QStringLiteral("familii.xml"));
    QFile f(cale);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    EsteXmlCorect(cale);

    // the points a reader checks first
    for (const char *parte : {"procent=\"50,00\" valref=\"160,00\" nrdisp=\"101\" datadisp=\"01.02.24\"",
                              "suma=\"30.00\" nrdisp=\"102\" datadisp=\"02.02.24\"",
                              "nrmembri=\"3\" vt=\"1.000,00\" vm=\"333,33\"",
                              "titcont=\"Ionescu &amp; &quot;Fiii&quot; Vasile\"", "nrcop=\"0\" nrmaj=\"3\"",
                              "datareg=\"15.01.2024\""})
        EXPECT_TRUE(text.contains(parte)) << parte;
    // The order of the elements matters: heating aid comes before the supplements.
    EXPECT_LT(text.indexOf("<drepturiAI"), text.indexOf("<drepturiSup"));
    EXPECT_FALSE(text.contains("-100")) << "a negative item is listed";
    EXPECT_FALSE(text.contains("Fara")) << "a partner without a name is listed";
    EXPECT_EQ(text.count("reltit=\"Persoana in intretinere\""), 1);
    EXPECT_FALSE(GlobalTR->Active());
    // The cached case files must still pass their hash check after the export has read them.
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH());
}

// Three runs into one folder: the second replaces the first, and the third fails and must leave
// the second untouched.
TEST_F(ExportXml, TheFileReplacesAnEarlierOneAndAFailureLeavesItAsItWas)
{
    treiFamilii();
    incarca();
    {
        auto f = fereastra(1, QStringLiteral("2024"), dir.path());
        f->RzBitBtn1->click();
    }
    const QByteArray primul = Citeste(fisier());
    EXPECT_TRUE(primul.contains("luna=\"Ianuarie\""));
    {
        auto f = fereastra(2, QStringLiteral("2024"), dir.path());
        f->RzBitBtn1->click();
    }
    const QByteArray alDoilea = Citeste(fisier());
    EXPECT_TRUE(alDoilea.contains("luna=\"Februarie\""));
    // "Februarie" is one letter longer than "Ianuarie" and the rest is unchanged, so one extra
    // byte proves that the old file was replaced and not appended to.
    EXPECT_EQ(alDoilea.size(), primul.size() + 1);

    // a second heating aid in payment for Ion's family: refused, the earlier file stays
    const int ion = int(A->Int64(QStringLiteral("SELECT ID_PERSOANA FROM PERSOANE WHERE CNP = '1700101000011'")));
    // Ion already has a heating case file in payment. Two of the same kind cannot both be exported
    // for one family, and the message must name his CNP and the kind.
    const auto doi = dosarInPlata(ion, tdAjutorIncalzire, QStringLiteral("30/2024"), Zi(2024, 1, 30),
                                  Currency::FromLei(100), QStringLiteral("110"), Zi(2024, 2, 10));
    bk(doi.cerere, {});
    // Loaded again, because the new case file was added after the previous incarca().
    incarca();
    mesaje.Inregistrator.Goleste();
    auto f = fereastra(3, QStringLiteral("2024"), dir.path());
    f->RzBitBtn1->click();
    ASSERT_EQ(Texte().size(), 1);
    EXPECT_TRUE(Texte()[0].contains(QLatin1String("1700101000011"))) << Texte()[0].toStdString();
    EXPECT_TRUE(Texte()[0].contains(QLatin1String("\"Incalzire\""))) << Texte()[0].toStdString();
    EXPECT_NE(f->result(), int(QDialog::Accepted));
    // Compared by content: a file truncated or rewritten before the error would differ.
    EXPECT_EQ(Citeste(fisier()), alDoilea);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Date_4374380v2.xml")});
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_TRUE(Cache->ListaPERSOANE->ValidezHASH());

}

// One thing is put right at a time, so each message shows which check comes next: month, year
// present, year valid, folder chosen.
TEST_F(ExportXml, TheChecksComeInOrderAndAMissingFolderGetsNoFile)
{
    incarca();
    auto f = fereastra(0, QString(), QString());
    // A new window already shows a default folder, so the field is emptied to reach the last
    // check.
    f->RzEdit2->clear();
    const auto apasa = [&] {
        mesaje.Inregistrator.Goleste();
        f->RzBitBtn1->click();
        return Texte();
    };
    EXPECT_EQ(apasa(), QStringList{QStringLiteral("Va rugam specificati luna pentru care se genereaza exportul")});
    f->RzComboBox1->setCurrentIndex(12);
    EXPECT_EQ(apasa(), QStringList{QStringLiteral("Va rugam specificati anul pentru care se genereaza exportul")});
    // A letter inside, a decimal point and zero: three ways for a filled-in year to be invalid.
    for (const char *an : {"20a4", "2024.5", "0"}) {
        f->RzEdit1->setText(QLatin1String(an));
        EXPECT_EQ(apasa(),
                  QStringList{QStringLiteral("Va rugam specificati un an valid pentru care se genereaza exportul")})
            << an;
    }
    f->RzEdit1->setText(QStringLiteral("2024"));
    EXPECT_EQ(apasa(), QStringList{QStringLiteral("Nu ati specificat locatia in care se va genera fisierul XML")});
    EXPECT_FALSE(GlobalTR->Active());

    // a folder that cannot hold the file: the reason, nothing written
    f->RzEdit2->setText(dir.filePath(QStringLiteral("lipsa")));
    const QStringList m = apasa();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(QLatin1String("Fisierul XML nu a putut fi scris"))) << m[0].toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_NE(f->result(), int(QDialog::Accepted));
}

TEST_F(ExportXml, AFiscalCodeThatWouldLeaveTheFolderIsRefusedAndNothingIsWritten)
{
    // the chosen folder sits two levels down, so that "up" stays inside the test's own folder
    const QString ales = dir.filePath(QStringLiteral("unu/doi/export"));
    ASSERT_TRUE(QDir().mkpath(ales));
    // The whole tree is recorded and not just the chosen folder, since the file would appear
    // higher up.
    const QStringList inainte = testsupport::ArboreFisiere(dir.path());
    // Joined into the name, this code gives export/Date_/../../xv2.xml: the first ".." cancels
    // "Date_" and the second leaves export, so the file would land in unu/doi.
    A->Exec(QStringLiteral("UPDATE CONFIGURARE SET COD_FISCAL = '/../../x', UTILIZATOR = 'ana', CALCULATOR = 'PC'"));
    incarca();
    auto f = fereastra(3, QStringLiteral("2024"), ales);
    f->RzBitBtn1->click();
    ASSERT_EQ(Texte().size(), 1);
    EXPECT_TRUE(Texte()[0].contains(QLatin1String("\"Cod fiscal:\" din \"Configurare unitate\"")))
        << Texte()[0].toStdString();
    EXPECT_NE(f->result(), int(QDialog::Accepted));
    // Neither a file nor a folder may have been added anywhere under the test's directory.
    EXPECT_EQ(testsupport::ArboreFisiere(dir.path()), inainte);
    EXPECT_FALSE(GlobalTR->Active());

    // a plain code keeps today's name
    EXPECT_EQ(NumeFisier(ales, QStringLiteral("RO12345678")), ales + QStringLiteral("/Date_RO12345678v2.xml"));
}

TEST_F(ExportXml, AHolderMissingFromThePersonsStopsTheExport)
{
    // only a damaged database has it: its constraint dropped first
    A->Exec(QStringLiteral("ALTER TABLE DOSARE DROP CONSTRAINT FK_DOSARE_1"));
    // No person has this id, which the foreign key dropped above would have refused.
    dosar(99999, tdSuplimentEnergieLemne);
    incarca();
    auto f = fereastra(3, QStringLiteral("2024"), dir.path());
    f->RzBitBtn1->click();
    EXPECT_EQ(Texte(), QStringList{QStringLiteral(
                           "EROARE!!!\nSe pare ca am gasit cererei cu probleme la identificarea titularului de dosare")});
    // The error comes before the file is created, so not even an empty one may be left.
    EXPECT_FALSE(QFile::exists(fisier()));
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH());
}

TEST_F(ExportXml, TheWindowStartsOnTheCurrentMonthAndYear)
{
    TExportXML_ANPIS f;
    const QDate azi = QDate::currentDate();
    // Position 0 is the entry without a month, so the index equals the month number: March is 3.
    // This is also why the list has 13 entries.
    EXPECT_EQ(f.RzComboBox1->currentIndex(), azi.month());
    EXPECT_EQ(f.RzEdit1->text(), QString::number(azi.year()));
    EXPECT_EQ(f.RzEdit2->text(), QStringLiteral("D:\\"));
    // The folder cannot be typed, so it changes through the folder button.
    EXPECT_FALSE(f.RzEdit2->isEnabled());
    EXPECT_EQ(f.RzComboBox1->count(), 13);
    f.RzBitBtn2->click();
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
}

} // namespace
