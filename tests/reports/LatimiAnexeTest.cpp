// The annexes print whole at their page width: every column title and the long values of a row, as a
// reader of the PDF sees them.
#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "reports/DateRaportSQL.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TFrm_Borderou_StabilirePlatiNoi.h"

#include "tests/platform/report/PdfText.h"
#include "tests/platform/report/PdfWords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

using namespace testanexe;

namespace {

// Every word of every column title and group title prints whole inside its own column.
void TitlurileIntregi(const macheta::Anexa &a, const QString &cale)
{
    // The layout is measured in millimetres and the PDF in points: 72 points to an inch of 25.4
    // mm, about 2.83 points per millimetre. The column positions start after a 10 mm page margin.
    constexpr double pt = 72 / 25.4, margine = 10;
    // Words with their boxes, y growing downwards, so the smallest y0 is the topmost.
    const std::vector<PdfWord> cuvinte = PdfWords(cale);
    // the header's band: from the first group title's line down the height of the header
    const QString primulGrup = [&] {
        // The first word of the first group title serves as the landmark from which the header is
        // located.
        for (const auto &c : a.coloane)
            if (!c.grup.isEmpty())
                return c.grup.split(u' ').first();
        return QString();
    }();
    double sus = 1e9;
    // The same word may be printed again lower down; the topmost occurrence is the one in the
    // header.
    for (const PdfWord &c : cuvinte)
        if (c.text == primulGrup)
            sus = std::min(sus, c.y0);
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_LT(sus, 1e9) << primulGrup.toStdString();
    // From 6 mm above the landmark to 19 mm below it, about 17 and 54 points. Without this band a
    // word of a data row could pass for a title.
    const double y0 = sus - 6 * pt, y1 = sus + 19 * pt;
    // Checked word by word, since a title may wrap over several lines. A word cut or broken by a
    // narrow column is no longer found whole, or lies outside the edges. At st 0 and latime 20 the
    // allowed span is about 27.8 to 85.5 points, half a point of tolerance included.
    const auto intreg = [&](const QString &titlu, double st, double latime) {
        const double x0 = (margine + st) * pt - 0.5, x1 = (margine + st + latime) * pt + 0.5;
        for (const QString &w : titlu.split(u' ', Qt::SkipEmptyParts)) {
            const bool gasit = std::any_of(cuvinte.begin(), cuvinte.end(), [&](const PdfWord &c) {
                return c.text == w && c.x0 >= x0 && c.x1 <= x1 && c.y0 >= y0 && c.y1 <= y1;
            });
            EXPECT_TRUE(gasit) << "\"" << w.toStdString() << "\" of \"" << titlu.toStdString() << "\"";
        }
    };
    for (size_t i = 0; i < a.coloane.size(); ++i) {
        const macheta::Coloana &c = a.coloane[i];
        intreg(c.titlu, macheta::StangaColoanei(a, int(i)), c.latime);
        // A group title spans neighbouring columns with the same grup, so it is checked once, at
        // the first of them, against their summed width: 10, 12 and 8 mm give it 30.
        if (!c.grup.isEmpty() && (i == 0 || a.coloane[i - 1].grup != c.grup)) {
            double latime = 0;
            for (size_t j = i; j < a.coloane.size() && a.coloane[j].grup == c.grup; ++j)
                latime += a.coloane[j].latime;
            intreg(c.grup, macheta::StangaColoanei(a, int(i)), latime);
        }
    }
}

// Puts back the preview and the clock, which are global and would otherwise stay replaced for
// later tests.
class LatimiAnexe : public BazaAnexe
{
protected:
    void TearDown() override
    {
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        AziRapoarte = [] { return QDate::currentDate(); };
        BazaAnexe::TearDown();
    }
};

} // namespace

// The datasets are filled by hand, with no case file behind them, so only the layout is under
// test.
TEST_F(LatimiAnexe, Annex14PrintsEveryColumnTitleAndLongValuesWhole)
{
    incarca();
    TAnexa14 w;
    DateGenerale g;
    g.LunaSiAn = QStringLiteral("martie 2024");
    g.Primaria = QStringLiteral("Primaria Deva");
    macheta::ScrieDateGenerale(w.dsDateGenerale, g);
    w.dsInformatii.Append();
    const std::pair<const char *, QString> rand[] = {
        {"Titular_Nume", "Constantinescu"},   {"Titular_prenume", "Alexandrina"},
        {"Titular_CNP", "2851231123456"},      {"Adresa_Strada", "Mihai Viteazul"},
        {"Adresa_Localitate", "Deva"},         {"NrCerere", "123456/2024"},
        {"NrDispozitie", "654321/2024"},       {"CuantumLunarAlocatie", "12.345,67"},
        {"PunDispozitie", "DA"},               {"PunCerere", "DA"},
        {"PunFisaCalcul", "DA"},               {"TipLocuinta", "B"}};
    w.dsInformatii.Set("nr_crt", 1);
    w.dsInformatii.Set("NrCopii", 4);
    for (const auto &[camp, valoare] : rand)
        w.dsInformatii.Set(camp, valoare);
    report::WritePdf(w.Raport, pdf("Anexa14.pdf"));

    const QStringList pagini = PdfPages(pdf("Anexa14.pdf"));
    ASSERT_EQ(pagini.size(), 1);
    const macheta::Anexa a = MachetaAnexa14();
    // The count and the two titles below, indexed from 0, pin the layout before its positions are
    // used.
    ASSERT_EQ(a.coloane.size(), 22u);
    EXPECT_EQ(a.coloane[16].titlu, QStringLiteral("Nr inreg. cerere"));
    EXPECT_EQ(a.coloane[19].titlu, QStringLiteral("Dispozitie"));
    TitlurileIntregi(a, pdf("Anexa14.pdf"));
    for (const auto &[camp, valoare] : rand)
        EXPECT_TRUE(pagini[0].contains(valoare)) << camp;
}

// Here the row comes from the database through the form itself, from the month chosen to the
// printed PDF.
TEST_F(LatimiAnexe, TheNewPaymentsRegisterPrintsEveryColumnTitleAndLongValuesWhole)
{
    A->Exec("INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
            "VALUES (1, 'Zamfir', 'Ion', '1700101000000', 'ana', 'PC')");
    const int p = persoana({"Constantinescu", "Alexandrina", "2851231123456"});
    const int d = dosar(p, tdVMG);
    // Raw units are ten-thousandths of a leu: 123456700 is 12345.67, printed as 12.345,67.
    const int f = fisa(d, Currency::FromRaw(123456700));
    A->Exec(QStringLiteral("UPDATE LISTA_FISE_CALCUL_DOSAR SET SE_ACORDA = 'D', DATA_INTOCMIRII = '20.02.2024', "
                           "UTILIZATOR = 'ana', CALCULATOR = 'PC' WHERE ID_FISA_CALCUL = %1")
                .arg(f));
    dispozitie({d, f, tdVMG, stare::Acordare, Zi(2024, 2, 20), Currency::FromRaw(123456700), "654321/2024"});
    incarca();
    // Fixed before the form is built and its combo filled, so that the result does not depend on
    // the day of the run.
    AziRapoarte = [] { return QDate(2024, 3, 15); };
    // Writes the PDF instead of opening a preview. It captures this test object, so it must not
    // outlive the test; TearDown replaces it.
    ArataPrevizualizareRaport = [this](const report::Report &r, QWidget *) { report::WritePdf(r, pdf("plati.pdf")); };

    TFrm_Borderou_StabilirePlatiNoi w(nullptr);
    w.PopuleazaCombo();
    // findText returns -1 when the month is not offered, which would leave the combo with no
    // choice.
    w.RzComboBox1->setCurrentIndex(w.RzComboBox1->findText(QStringLiteral("Martie - 2024")));
    w.RzEdit1->setText(QStringLiteral("12"));
    w.RzComboBox2->setCurrentIndex(1);
    w.RzBitBtn1Click();
    // A refusal by the form shows up as a recorded message; stopping here gives its text instead
    // of a failure to read the PDF.
    ASSERT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'|').toStdString();

    const QStringList pagini = PdfPages(pdf("plati.pdf"));
    ASSERT_FALSE(pagini.isEmpty());
    const macheta::Anexa a = MachetaFrm_Borderou_StabilirePlatiNoi();
    ASSERT_EQ(a.coloane.back().titlu, QStringLiteral("Reluari"));
    TitlurileIntregi(a, pdf("plati.pdf"));
    for (const char *valoare : {"Constantinescu", "Alexandrina", "2851231123456", "654321/2024", "12.345,67"})
        EXPECT_TRUE(pagini[0].contains(QLatin1String(valoare))) << valoare;
}
