// The header lines of the annexes hold a long town-hall address whole: on the line of its label, inside
// the width of its cell, as a reader of the PDF finds it.
#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa14.h"
#include "reports/ui/TFrm_SituatieLunara_Anexa10.h"

#include "tests/platform/report/PdfWords.h"

#include <algorithm>

using namespace testanexe;

namespace {

const QString Adresa = QStringLiteral("Deva, Str. Bulevardul Mihai Viteazul Decebal Eminescu, Nr. 1234A, "
                                      "C.P. 330152, Jud. Hunedoara");

class AntetIntreg : public BazaAnexe
{
protected:
    void TearDown() override
    {
        ArataPrevizualizareRaport = [](const report::Report &r, QWidget *p) { report::Preview(r, p); };
        BazaAnexe::TearDown();
    }

    // Every word of `text` on the line of the word `dupa` and left of `dreapta` (mm from the page's edge).
    static void PeUnRand(const QString &cale, const QString &dupa, const QString &text, double dreapta)
    {
        constexpr double pt = 72 / 25.4;
        const std::vector<PdfWord> cuvinte = PdfWords(cale);
        const auto eticheta = std::find_if(cuvinte.begin(), cuvinte.end(), [&](const PdfWord &w) { return w.text == dupa; });
        ASSERT_NE(eticheta, cuvinte.end()) << dupa.toStdString();
        for (const QString &w : text.split(u' ', Qt::SkipEmptyParts)) {
            const bool gasit = std::any_of(cuvinte.begin(), cuvinte.end(), [&](const PdfWord &c) {
                return c.text == w && std::abs(c.y0 - eticheta->y0) < 2 && c.x1 <= dreapta * pt + 0.5;
            });
            EXPECT_TRUE(gasit) << "\"" << w.toStdString() << "\" of the line \"" << dupa.toStdString() << "\"";
        }
    }
};

TEST_F(AntetIntreg, TheRegisterOfChangesPrintsTheAddressLineWhole)
{
    A->Exec("UPDATE CONFIGURARE SET LOCALITATE = 'Deva', STRADA = 'Bulevardul Mihai Viteazul Decebal Eminescu', "
            "NUMAR = '1234A', COD_POSTAL = '330152', UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    incarca();
    const QString cale = pdf("registru14.pdf");
    ArataPrevizualizareRaport = [&](const report::Report &r, QWidget *) { report::WritePdf(r, cale); };
    TFRM_Situatie_Amexa14 f(nullptr);
    f.OnClickDown(nullptr);
    f.RzBitBtn1Click();
    const QString adresa = f.AlteDate.Get(0, "AdresaPrimarie").AsText();
    ASSERT_TRUE(adresa.startsWith(QStringLiteral("Deva, Str. Bulevardul"))) << adresa.toStdString();
    // left of the "Anexa 14" box
    PeUnRand(cale, QStringLiteral("Adresa:"), adresa, 10 + macheta::LatimePagina - 50);
}

TEST_F(AntetIntreg, TheTownHallBlockPrintsTheAddressWhole)
{
    incarca();
    TAnexa14 w;
    DateGenerale g;
    g.LunaSiAn = QStringLiteral("martie 2024");
    g.Primaria = QStringLiteral("Primaria Deva");
    g.Adresa = Adresa;
    macheta::ScrieDateGenerale(w.dsDateGenerale, g);
    const QString cale = pdf("anexa14.pdf");
    report::WritePdf(w.Raport, cale);
    // the value's cell: 25 mm of label, 110 mm of value
    PeUnRand(cale, QStringLiteral("Adresa"), Adresa, 10 + 25 + 110);
}

} // namespace
