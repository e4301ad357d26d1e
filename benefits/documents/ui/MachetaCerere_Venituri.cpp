/*
 * Builds the income, property, payment and attachment pages of an application form as report pages
 * with a fixed layout. A page starts as a Band, gets cells at hand-placed coordinates and goes
 * through PaginaFixa at the end. Fixed texts are written while the band is built, whereas stored
 * values are read by compute functions that receive an EvalContext when the cell is evaluated. The
 * page functions share the table names and the small layout helpers and keep no state between
 * calls.
 */
#include "BlocuriFormular.h"
#include "MachetaCerereParti.h"
#include "benefits/documents/TexteFormular.h"
#include "datamodel/ElementeVenit.h"
#include "personfile/frame/CampuriLocuinta.h"

#include <QHash>

using namespace blocuriformular;

namespace machetacerere::parti {

namespace {
// Table names, passed together with a field name to Camp, Eticheta and CampBifat. They are plain
// text keys, so a misspelt one still compiles.
const QString H = QStringLiteral("fH_Venituri");
const QString F = QStringLiteral("fF_Client");
const QString G_MachetaCerere_Venituri = QStringLiteral("fG_Folosinta");
const QString I = QStringLiteral("fI_Ultima");
const QString Antet = QStringLiteral("fDateleRaportului");

// Section and number must both match, since the pair identifies an element here. The first match
// wins; a slot without one gives an empty name, and Venituri still draws its row.
QString denumire(const SlotVenit &s)
{
    for (const UStructuriDate::ElementVenit &e : UStructuriDate::ElementeVenit())
        if (e.Sectiune == s.Sectiune && e.Numar == s.Element)
            return QString::fromLatin1(e.Denumire);
    return QString();
}

// The lambda keeps its own copies of tabel and camp because it runs after this call has returned,
// when references to the parameters would dangle.
void campTabel(report::Band &b, double x, double y, double w, double h, const QString &tabel, const QString &camp)
{
    report::Cell &c = b.Text(x, y, w, h, QString());
    c.compute = [tabel, camp](const report::EvalContext &ctx) { return Camp(ctx, tabel, camp); };
    c.Borders(report::AllBorders).Size(7);
}

// The columns 10 + 100 + 55 + 25 fill the width of 190. Venituri repeats the same x positions and
// widths for its rows, so a change to a column has to be made in both places.
report::Band capTabel(const QString &titlu)
{
    report::Band b;
    Text(b, 0, 0, 190, titlu, 9).Bold();
    Text(b, 0, 6, 10, QStringLiteral("Cod"), 7).Borders(report::AllBorders);
    Text(b, 10, 6, 100, QStringLiteral("Categorie de venituri"), 7).Borders(report::AllBorders);
    Text(b, 110, 6, 55, QStringLiteral("Acte doveditoare"), 7).Borders(report::AllBorders);
    Text(b, 165, 6, 25, QStringLiteral("Venit realizat lei"), 7).Borders(report::AllBorders);
    return b;
}
} // namespace

// k runs on across the pages while i restarts on each one, so the slots keep their order over the
// page breaks. With fewer slots the later tables get shorter or hold just their heads, but three
// pages are still returned.
std::vector<report::Page> Venituri()
{
    // 82 lines over three pages, as the form splits them
    const std::vector<SlotVenit> &s = SloturiVenit();
    // A page of 28 rows ends at 12 + 28 * 9 = 264 and the last one at 12 + 26 * 9 = 246. The loop
    // bound of 3 must match the number of counts here.
    const int pePagina[] = {28, 28, 26};
    std::vector<report::Page> pagini;
    size_t k = 0;
    for (int p = 0; p < 3; ++p) {
        report::Band b = capTabel(QStringLiteral("I. Venituri permanente nete realizate de familie in luna anterioara"));
        double y = 12;
        for (int i = 0; i < pePagina[p] && k < s.size(); ++i, ++k) {
            const SlotVenit &v = s[k];
            report::Cell &cod = b.Text(0, y, 10, 9, QString::number(v.Slot));
            cod.Borders(report::AllBorders).Size(7);
            const QString d = denumire(v);
            report::Cell &den = b.Text(10, y, 100, 9, QString());
            den.compute = [d](const report::EvalContext &) { return d; };
            // Incape is given the name separately because the cell itself holds an empty text
            // until its compute function runs.
            Incape(den.Borders(report::AllBorders).Size(6), d);
            campTabel(b, 110, y, 55, 9, H, v.Info());
            campTabel(b, 165, y, 25, 9, H, v.Valoare());
            y += 9;
        }
        // The height can be set only now that y has passed the last row, and it must be set before
        // the band is moved away.
        b.height = y;
        pagini.push_back(PaginaFixa(std::move(b)));
    }
    return pagini;
}

namespace {
// Places G1 to G29 row by row in five columns. The integer division gives the row: for i = 7, x =
// (6 % 5) * 38 = 38 and yy = y + 7 + 1 * 7 = y + 14. G29 lands in the sixth row, at y + 42.
void folosinta(report::Band &b, double y)
{
    Text(b, 0, y, 190, QStringLiteral("Bunuri detinute de familie (numar):"), 9).Bold();
    for (int i = 1; i <= 29; ++i) {
        const double x = ((i - 1) % 5) * 38;
        const double yy = y + 7 + ((i - 1) / 5) * 7;
        Eticheta(b, x, yy, 14, QStringLiteral("G%1:").arg(i), G_MachetaCerere_Venituri, QStringLiteral("G%1").arg(i), 20);
    }
}

// Both ends of the range are printed, four to a row. Positions count from primul, so a range that
// starts later still begins at the top left. For 1 to 75 the last field has k = 74, which gives x
// = 2 * 47 = 94 and yy = y + 18 * 6.5 = y + 117.
void cantitati(report::Band &b, double y, int primul, int ultimul)
{
    for (int i = primul; i <= ultimul; ++i) {
        const int k = i - primul;
        const double x = (k % 4) * 47;
        const double yy = y + (k / 4) * 6.5;
        Eticheta(b, x, yy, 14, QStringLiteral("G2_%1:").arg(i), F, QStringLiteral("G2_%1").arg(i), 30);
    }
}
} // namespace

report::Page VenitPeMembruSiBunuri()
{
    report::Band b;
    b.height = 150;
    Eticheta(b, 0, 0, 80, QStringLiteral("VENIT LUNAR TOTAL AL FAMILIEI"), H, QStringLiteral("H_VenitLunarTotalFam"), 40);
    Eticheta(b, 0, 7, 80, QStringLiteral("VENIT NET LUNAR PE MEMBRU DE FAMILIE"), H, QStringLiteral("H__VenitNetPers"), 40);
    // the arrangement chosen on tab H, by the names the screen gives it; none chosen (0, -1) prints nothing
    Text(b, 0, 14, 80, QStringLiteral("FAMILIA sau PERSOANA INDREPTATITA gospodareste:"));
    report::Cell &h0 = b.Text(80, 14, 90, InaltimeRand, QString());
    // The stored code is searched in Coduri and the text at the same index in Texte is returned,
    // so the two lists must stay parallel. An empty or non-numeric field becomes 0 through
    // toInt().
    h0.compute = [](const report::EvalContext &c) {
        const CampuriLocuinta::GrupRadio &g = *CampuriLocuinta::CautaGrup("F_GOSPODARESTE");
        const int cod = Camp(c, H, QStringLiteral("H0")).toInt();
        for (size_t i = 0; i < g.Coduri.size(); ++i)
            if (g.Coduri[i] == cod)
                return g.Texte.at(int(i));
        return QString();
    };
    h0.Borders(report::Bottom).Size(8);
    folosinta(b, 24);
    return PaginaFixa(std::move(b));
}

report::Page TerenuriSiAnimale()
{
    report::Band b;
    b.height = 140;
    Text(b, 0, 0, 190, QStringLiteral("Terenuri agricole pe culturi (Ha) si animale (Buc)"), 9).Bold();
    cantitati(b, 7, 1, 75);
    return PaginaFixa(std::move(b));
}

// Puts on one page the two grids that VenitPeMembruSiBunuri and TerenuriSiAnimale print
// separately, from the same fields. The last quantity row starts at 52 + 117 = 169, inside the
// height of 260.
report::Page BunuriVechi()
{
    report::Band b;
    b.height = 260;
    Text(b, 0, 0, 190, QStringLiteral("Cladiri, terenuri si bunuri mobile"), 9).Bold();
    folosinta(b, 7);
    cantitati(b, 52, 1, 75);
    return PaginaFixa(std::move(b));
}

// CuNotaDatePersonale adds just the notice at 130. The band keeps its height of 200 either way, so
// the other cells stay where they are.
report::Page PlataSiDeclaratie(bool CuNotaDatePersonale)
{
    report::Band b;
    b.height = 200;
    Text(b, 0, 0, 190, QStringLiteral("Modalitatea de plata a ajutoarelor"), 9).Bold();
    // The three payment boxes read separate fields, so nothing here makes them exclude one
    // another.
    Bifa(b, 0, 7, QStringLiteral("mandat postal"), CampBifat(I, QStringLiteral("MandatPostal")), 50);
    Bifa(b, 50, 7, QStringLiteral("virament bancar"), CampBifat(I, QStringLiteral("ViramentBancar")), 50);
    Bifa(b, 100, 7, QStringLiteral("caserie proprie"), CampBifat(I, QStringLiteral("CaserieProprie")), 50);
    Eticheta(b, 0, 14, 30, QStringLiteral("Titular cont:"), I, QStringLiteral("inume"), 80);
    Eticheta(b, 0, 21, 30, QStringLiteral("Cont:"), I, QStringLiteral("iCont"), 80);
    Eticheta(b, 0, 28, 30, QStringLiteral("Banca:"), I, QStringLiteral("iBanca"), 80);
    Text(b, 0, 38, 190, QStringLiteral("Persoana declara urmatoarele:"), 9).Bold();
    report::Cell &d = b.Text(0, 44, 190, 20, QString());
    d.compute = [](const report::EvalContext &c) { return Camp(c, Antet, QStringLiteral("DeclarUrmatoarele")); };
    d.Size(8).Stretch();
    report::Cell &raspundere = Text(b, 0, 66, 190,
                                    QStringLiteral("Declar pe propria raspundere ca datele si informatiile prezentate sunt "
                                                   "complete si corespund realitatii si ma oblig sa aduc la cunostinta "
                                                   "primarului orice modificare a acestora."));
    // The text needs more than one line; with a height of 12 the cell ends at 78, above the date
    // row at 82.
    raspundere.rect.setHeight(12);
    Eticheta(b, 0, 82, 20, QStringLiteral("Data:"), I, QStringLiteral("AziInLitere"), 40);
    report::Cell &nume = b.Text(100, 82, 90, 6, QString());
    // The name comes from a report variable and not from a table. A null pointer from Variable
    // leaves the cell empty, and the same holds for the date below.
    nume.compute = [](const report::EvalContext &c) {
        const report::Value *v = c.report->Variable(QStringLiteral("NumeSiPrenumeLaSemnatura"));
        return v ? report::ValueToText(*v) : QString();
    };
    nume.Size(8);
    report::Cell &data = b.Text(100, 88, 90, 6, QString());
    data.compute = [](const report::EvalContext &c) {
        const report::Value *v = c.report->Variable(QStringLiteral("DataLaSemnatura"));
        return v ? report::ValueToText(*v) : QString();
    };
    data.Size(8);
    Text(b, 100, 94, 90, QStringLiteral("Semnatura ...................................."));
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        // The label has no text and no width, so the value stands alone. For i = 2 the cells read
        // Functie3 and Functionar3 at x = 126 and end at 186.
        Eticheta(b, i * 63, 110, 0, QString(), Antet, QStringLiteral("Functie") + n, 60);
        Eticheta(b, i * 63, 116, 0, QString(), Antet, QStringLiteral("Functionar") + n, 60);
    }
    if (CuNotaDatePersonale) {
        report::Cell &n = Text(b, 0, 130, 190,
                               QStringLiteral("Datele cu caracter personal sunt prelucrate in scopul acordarii "
                                              "drepturilor de asistenta sociala, potrivit legii."),
                               7);
        n.rect.setHeight(10);
    }
    return PaginaFixa(std::move(b));
}

report::Page DocumenteAtasate()
{
    report::Band b;
    b.height = 120;
    Text(b, 0, 0, 190, QStringLiteral("Se ataseaza urmatoarele documente:"), 9).Bold();
    // Dotted lines to fill in by hand, with no data behind them. The first starts at 4 + 7 = 11
    // and the twelfth at 4 + 84 = 88, inside the height of 120.
    for (int i = 1; i <= 12; ++i)
        Text(b, 0, 4 + i * 7, 190, QStringLiteral("%1. ...............................................................").arg(i));
    return PaginaFixa(std::move(b));
}

} // namespace machetacerere::parti
