/*
 * Lays out section E, the numbered income lines, and the closing declaration F on four pages.
 * PaginiVenituri goes page by page: capTabel draws the column heads, linii draws a range of lines
 * with their group headings, and the last page adds the blank lines, the totals and the signature
 * block. The vertical position y is handed from step to step, each drawing at the y it gets and
 * passing on the next free one, so the order of the calls is the order on paper.
 */
#include "BlocuriFormular.h"
#include "MachetaSuplimentPrescolari.h"
#include "benefits/documents/TexteFormular.h"
#include "datamodel/ElementeVenit.h"

using namespace blocuriformular;

namespace machetasuplimentprescolari {

namespace {

const QString H = QStringLiteral("fH_Venituri");

// A heading and the number of the line it stands above. No end is stored: a group runs until the
// Prima of the next entry.
struct Grupa
{
    int Prima;
    const char *Titlu;
};

// the headings above the lines of section E
const Grupa Grupe[] = {
    {1, "VENITURI DIN ACTIVITATI INDEPENDENTE"},
    {4, "SALARIUL SI ALTE DREPTURI SALARIALE"},
    {25, "VENITURI DIN CEDAREA FOLOSINTEI BUNURILOR"},
    {26, "VENITURI DIN INVESTITII"},
    {31, "PENSII - PENSII DE STAT"},
    {36, "PENSII AGRICULTORI"},
    {37, "PENSII MILITARE"},
    {41, "INDEMNIZATII"},
    {45, "INDEMNIZATII SI STIMULENTE PENTRU CRESTEREA COPILULUI"},
    {49, "INDEMNIZATII CU CARACTER PERMANENT"},
    {58, "VENITURI DIN ACTIVITATI AGRICOLE"},
    {62, "VENITURI DIN PREMII SI JOCURI DE NOROC"},
    {64, "VENITURI DIN TRANSFERUL PROPRIETATILOR IMOBILIARE DIN PATRILONIUL PERSONAL"},
    {65, "VENITURI DIN ALTE SURSE"},
    {70, "VENITURI OBTINUTE DIN STRAINATATE"},
    {71, "ALOCATII"},
    {74, "BURSE (cu exceptia burselor de studiu si a burselor sociale si spijinul financiari prefazut de HG 1488/2004)"},
    {76, "AJUTOARE"},
    {77, "VENITURI DIN ACTIVITATI AGRICOLE"},
};

// Goes from the line number to its slot, then from the slot's section and element to the name. A
// line without a match gets an empty name but keeps its numbered row.
QString denumire(int linie)
{
    for (const SlotVenit &s : SloturiVenit())
        if (s.Slot == linie)
            for (const UStructuriDate::ElementVenit &e : UStructuriDate::ElementeVenit())
                if (e.Sectiune == s.Sectiune && e.Numar == s.Element)
                    return QString::fromLatin1(e.Denumire);
    return QString();
}

// Returns the y where the first row goes. The title takes 7 more, so the first page starts its
// rows at 7 + InaltimeRand and the others at InaltimeRand.
double capTabel(report::Band &b, double y, bool cuTitlu)
{
    if (cuTitlu) {
        report::Cell &t = Text(b, 0, y, 190, QStringLiteral("E. Venituri permanente nete realizate de familia / persoana "
                                                            "singura indreptatita in luna"), 9);
        t.Bold();
        y += 7;
    }
    Text(b, 0, y, 10, QStringLiteral("Cod"), 7).Borders(report::AllBorders);
    Text(b, 10, y, 105, QStringLiteral("Categorie de venituri"), 7).Borders(report::AllBorders);
    Text(b, 115, y, 50, QStringLiteral("Acte doveditoare *"), 7).Borders(report::AllBorders);
    Text(b, 165, y, 25, QStringLiteral("Venit realizat ** lei"), 7).Borders(report::AllBorders);
    return y + InaltimeRand;
}

double linii(report::Band &b, double y, int prima, int ultima)
{
    for (int n = prima; n <= ultima; ++n) {
        for (const Grupa &g : Grupe)
            if (g.Prima == n) {
                Text(b, 10, y, 180, QString::fromLatin1(g.Titlu), 7).Bold();
                y += 4.5;
            }
        b.Text(0, y, 10, 6.5, QString::number(n)).Borders(report::AllBorders).Size(7);
        const QString d = denumire(n);
        report::Cell &c = b.Text(10, y, 105, 6.5, QString());
        c.compute = [d](const report::EvalContext &) { return d; };
        c.Borders(report::AllBorders).Size(5.5);
        // A temporary slot that serves just to get the two field names. Only n is filled in, so
        // Info() and Valoare() must not come to depend on the other two values.
        const SlotVenit s{n, 0, 0};
        // The widths are written as doubles so that both tuples have the same type, which the
        // braced list requires.
        for (auto [x, w, camp] : {std::tuple{115.0, 50.0, s.Info()}, std::tuple{165.0, 25.0, s.Valoare()}}) {
            report::Cell &v = b.Text(x, y, w, 6.5, QString());
            // Copies the name under an init capture, because C++17 does not let a lambda capture a
            // structured binding directly.
            v.compute = [camp = camp](const report::EvalContext &ctx) { return Camp(ctx, H, camp); };
            v.Borders(report::AllBorders).Size(7);
        }
        y += 6.5;
    }
    return y;
}

} // namespace

std::vector<report::Page> PaginiVenituri()
{
    // First and last line of each page, both included. The ranges must follow on without gaps or
    // overlaps, or lines go missing or print twice.
    const int limite[][2] = {{1, 21}, {22, 52}, {53, 76}, {77, 80}};
    std::vector<report::Page> pagini;
    for (int p = 0; p < 4; ++p) {
        report::Band b;
        double y = capTabel(b, 0, p == 0);
        y = linii(b, y, limite[p][0], limite[p][1]);
        if (p == 3) {
            report::Cell &d = Text(b, 0, y + 2, 190,
                                   QStringLiteral("FAMILIA/PERSOANA SINGURA BENEFICIAZA DE UNELE DREPTURI SPECIALE CONFORM "
                                                  "CONTRACTULUI COLECTIV SAU INDIVIDUAL DE MUNCA? (se vor mentiona natura lor "
                                                  "si valoarea)"),
                                   7);
            d.rect.setHeight(8);
            y += 11;
            for (int n = 81; n <= 83; ++n, y += 6.5) {
                b.Text(0, y, 10, 6.5, QString::number(n)).Borders(report::AllBorders).Size(7);
                b.Text(10, y, 180, 6.5, QString()).Borders(report::AllBorders);
            }
            Eticheta(b, 0, y + 2, 100, QStringLiteral("VENIT LUNAR TOTAL AL FAMILIEI"), H, QStringLiteral("H_VenitLunarTotalFam"), 40);
            Eticheta(b, 0, y + 9, 100, QStringLiteral("VENIT NET LUNAR PE MEMBRU DE FAMILIE"), H, QStringLiteral("H__VenitNetPers"), 40);
            report::Cell &f = Text(b, 0, y + 18, 190,
                                   QStringLiteral("F. Solicitantul declara pe propria raspundere sub incidenta prevazuta de art. "
                                                  "326 din Legea nr. 286 / 2009 privind Codul Penal, cu modificarile si "
                                                  "completarile ulterioare, ca datele si informatiile prezentate sunt complete si "
                                                  "corespund realitatii si se obliga sa aduca la cunostinta autoritatilor, in "
                                                  "scris, orice modificare a situatiei mai sus prezentate care poate conduce la "
                                                  "incetarea sau suspendarea drepturilor."),
                                   8);
            // The declaration starts at y + 18 and ends at y + 40, so the step of 44 leaves a gap
            // of 4 before the signature lines.
            f.rect.setHeight(22);
            y += 44;
            for (const char *e : {"Data", "Numele solicitantului", "Semnatura"}) {
                Text(b, 0, y, 190, QString::fromLatin1(e) + QStringLiteral(" ........................................................"));
                y += 8;
            }
        }
        b.height = y;
        pagini.push_back(PaginaFixa(std::move(b)));
    }
    return pagini;
}

} // namespace machetasuplimentprescolari
