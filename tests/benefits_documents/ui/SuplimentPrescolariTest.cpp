// The kindergarten-supplement application: its checks, its tables from the live model and its six pages.
#include "FixturaCerere.h"

#include "benefits/documents/TexteFormular.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "core/util/EroareAplicatie.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>

namespace testdocumente {
namespace {

// Builds a case file in memory, opens the kindergarten application on it and calls Tipareste
// directly, without showing the window. Results are read from three places: the filled tables, the
// report's character boxes and the text of the PDF pages. Each window gets its form type and PDF
// path from fereastra, and the model must be changed and its incomes recalculated before printing.
// Refusals come either as recorded messages or as a thrown EroareAplicatie, and in both cases the
// window is not accepted.
class SuplimentPrescolari : public FixturaCerere
{
protected:
    std::unique_ptr<TCerere_SuplimentPrescolari> fereastra(const char *tip = "416")
    {
        auto f = std::make_unique<TCerere_SuplimentPrescolari>();
        f->InitializareForm(-1, dosar, m.get(), QString(), TDateTime(), QString(), QString::fromLatin1(tip));
        f->CalePdf = pdf("gradinita.pdf");
        return f;
    }
    TCopil *copil(const QString &nume, bool gradinita)
    {
        TCopil *c = adaugaCopil(*m, nume);
        c->COPIII_SOLICITANTULUI->MERGE_LA_GRADINITA = gradinita ? QStringLiteral("D") : QStringLiteral("N");
        return c;
    }
};

// Each Tipareste call stops at the first missing item, so two calls give two messages. The number
// is restored before the date is blanked, or the first message would come up twice.
TEST_F(SuplimentPrescolari, TheNumberAndTheDateMustBeThere)
{
    auto f = fereastra();
    EXPECT_FALSE(f->RzEdit1->text().isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cerere stimulent educational prescolari"));
    f->RzEdit1->clear();
    f->Tipareste();
    f->RzEdit1->setText(QStringLiteral("5"));
    // The epoch date is how the form recognises a date not filled in.
    f->RzDateTimeEdit1->setDate(TDateTime::Epoch());
    f->Tipareste();
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              (QStringList{"Nu ati introdus numarul cererii", "Nu ati introdus data cererii!"}));
    EXPECT_FALSE(QFile::exists(f->CalePdf));
    EXPECT_NE(f->result(), QDialog::Accepted);
}

TEST_F(SuplimentPrescolari, ChildrenAtKindergartenGoToSectionCAndTheOthersToD)
{
    copil(QStringLiteral("Unu"), true);
    copil(QStringLiteral("Doi"), false);
    // The name has 35 letters, three more than the 32 boxes, so print must end at "Treiz".
    // Identity type 3 is set to check that its column stays empty here.
    copil(QStringLiteral("TreiCuUnNumeFoarteLungPesteTreizeci"), true)->COPIII_SOLICITANTULUI->TIP_ACT_IDENTITATE = 3;
    m->CalculeazaVenituri();
    auto f = fereastra();
    f->Tipareste();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const report::DataTable &c = f->Tabele.Copii;
    ASSERT_EQ(c.RowCount(), 3);
    // The table keeps the order in which the children were added; the tick alone decides between
    // section C and section D.
    EXPECT_TRUE(bifat(c, "FrecventeazaGradinita", 0) && !bifat(c, "FrecventeazaGradinita", 1));
    EXPECT_TRUE(text(c, "TipActIdentitate", 2).isEmpty()) << "this form knows no CN";
    EXPECT_EQ(text(f->Tabele.ClientDataSet1, "NrTotalCopii"), QStringLiteral("3"));

    const QStringList pagini = PdfPages(f->CalePdf);
    ASSERT_EQ(pagini.size(), 6);
    const QString p2 = pagini[1];
    // indexOf gives -1 for a missing text, which would pass as coming first, so both headings are
    // checked with contains beforehand.
    const auto dupa = [&p2](const char *a, const char *b) { return p2.indexOf(QLatin1String(a)) < p2.indexOf(QLatin1String(b)); };
    EXPECT_TRUE(p2.contains(QStringLiteral("C. Va rugam sa aprobati")));
    EXPECT_TRUE(p2.contains(QStringLiteral("D. Alti copii ai familiei:")));
    EXPECT_TRUE(dupa("1.", "2.") && dupa("C. Va rugam", "D. Alti copii"));
    // Section C holds Unu and the long name as 1 and 2, section D holds Doi as 1: two "1." and one
    // "2." on the page.
    EXPECT_EQ(p2.count(QStringLiteral("1.")), 2) << "each section numbers its own blocks";
    EXPECT_EQ(p2.count(QStringLiteral("2.")), 1);
    // Boxed letters come out of the PDF spaced apart, so blanks and line breaks are removed before
    // searching for the name.
    const QString fara = QString(p2).remove(u' ').remove(u'\n');
    EXPECT_TRUE(fara.contains(QStringLiteral("TreiCuUnNumeFoarteLungPesteTreiz")));
    EXPECT_FALSE(fara.contains(QStringLiteral("TreiCuUnNumeFoarteLungPesteTreize"))) << "cut at 32 boxes";
}

TEST_F(SuplimentPrescolari, TheHeatingRegimeAndTheKindAreChecked)
{
    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 5;
    auto f = fereastra();
    // Regime 5 is not accepted: the error ends with the value received and is thrown before the
    // PDF is written.
    try {
        f->Tipareste();
        ADD_FAILURE();
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("iar eu am primit 5")));
    }
    EXPECT_FALSE(QFile::exists(f->CalePdf));
    EXPECT_NE(f->result(), QDialog::Accepted);

    m->InfoPersoana->PERSOANE_F->F_REG_TERMIC = 2;
    m->InfoPersoana->PERSOANE_F->F_INCALZIRE_FURNIZOR = QStringLiteral("Gaz SA");
    auto g = fereastra();
    g->Tipareste();
    EXPECT_EQ(casuta(g->Raport2, "T31_1"), QStringLiteral("G"));
    EXPECT_TRUE(casuta(g->Raport2, "T29_1").isEmpty());
    EXPECT_FALSE(bifat(g->Tabele.F_Client, "Asigurare_NU")) << "this form never ticks it";

    // The window opens on this type without complaint; it is the printing that refuses it.
    auto h = fereastra("SuplimentEnergie");
    try {
        h->Tipareste();
        ADD_FAILURE();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aici nu inteleg ce tip de dosar este \"SuplimentEnergie\""));
    }
}

TEST_F(SuplimentPrescolari, TheYearChoosesTheTotalsAndTheAllowanceLines)
{
    m->InfoPersoana->PERSOANE_H2->H2_1_VALOARE = Bani(40000);
    m->InfoPersoana->PERSOANE_H14->H14_1_VALOARE = Bani(10000);
    m->CalculeazaVenituri();
    // If the two totals were equal, the checks below could not tell which one was printed.
    ASSERT_NE(m->VenitLunarTotalAlFamiliei, m->VenitLunarTotalAlFaimilieiPentruVMG_2016);
    Cache->Configurari->CONFIGURARE.AN_CURENT = 2015;
    auto f = fereastra();
    f->Tipareste();
    EXPECT_EQ(text(f->Tabele.H_Venituri, "H71_valoare"), QStringLiteral("100,00"));
    EXPECT_EQ(text(f->Tabele.H_Venituri, "H_VenitLunarTotalFam"), Suma2(m->VenitLunarTotalAlFamiliei));
    // In 2016 the 416 form switches to the other total and leaves the H14 amount out, where 2015
    // printed 10000 bani as 100,00.
    Cache->Configurari->CONFIGURARE.AN_CURENT = 2016;
    auto g = fereastra();
    g->Tipareste();
    EXPECT_TRUE(text(g->Tabele.H_Venituri, "H71_valoare").isEmpty());
    EXPECT_EQ(text(g->Tabele.H_Venituri, "H_VenitLunarTotalFam"), Suma2(m->VenitLunarTotalAlFaimilieiPentruVMG_2016));
    // The year is still 2016, yet the heating form keeps the full total and the H14 line, so the
    // switch needs both the year and the type.
    auto h = fereastra("Incalzire");
    h->Tipareste();
    EXPECT_EQ(text(h->Tabele.H_Venituri, "H71_valoare"), QStringLiteral("100,00"));
    EXPECT_EQ(text(h->Tabele.H_Venituri, "H_VenitLunarTotalFam"), Suma2(m->VenitLunarTotalAlFamiliei));
}

TEST_F(SuplimentPrescolari, ThePartnerPrintsUnlessTheApplicantIsAlone)
{
    m->InfoPersoana->PERSOANE_D->D1_NUME = QStringLiteral("Ana");
    m->InfoPersoana->PERSOANE_D->D3_RESEDINTA_AFARA = 1;
    for (const char *cod : {"1", "3", "0", ""}) {
        m->InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR = QString::fromLatin1(cod);
        auto f = fereastra();
        f->Tipareste();
        // Codes 1 and 3 mean an applicant alone: the partner's name and answers stay blank even
        // though the record holds them. Otherwise residence abroad gives 2.
        const bool are = cod[0] != '1' && cod[0] != '3';
        EXPECT_EQ(casuta(f->Raport2, "T22_1"), are ? QStringLiteral("A") : QString()) << cod;
        EXPECT_EQ(f->Tabele.ClientDataSet1.Get(0, QStringLiteral("D1CetatenieRomana")).ToInteger(), are ? 2 : 0) << cod;
    }
}

} // namespace
} // namespace testdocumente
