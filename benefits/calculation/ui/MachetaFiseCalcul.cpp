/*
 * Builds the page layouts of the printed calculation sheets. Both builders move a running y down a
 * single band, place fixed labels and field placeholders on it, and hand it over as the page's
 * report title. No figures are computed here: the placeholders name columns of the one-row table
 * fDateRaport, which the windows fill before printing. A column name used here therefore has to
 * match the one the window sets.
 */
#include "MachetaFiseCalcul.h"

namespace MachetaFiseCalcul {

using namespace report;

namespace {

constexpr double Latime = 190;

// Turns a column name into the report's placeholder: L4 becomes [fDateRaport."L4"].
QString Camp(const char *nume)
{
    return QStringLiteral("[fDateRaport.\"%1\"]").arg(QLatin1String(nume));
}

// Reads a column while the report is being evaluated; a value that is not of the text kind counts
// as empty.
QString Text(const EvalContext &c, const QString &camp)
{
    const Value v = c.Field(QStringLiteral("fDateRaport"), camp);
    return v.GetKind() == Value::Kind::Text ? v.AsText() : QString();
}

} // namespace

Page FisaVMG()
{
    Page page;
    Band b;
    double y = 0;
    b.Text(0, y, Latime, 6, "Anexa nr. 3 la Normele Metodologice").Bold().Align(Qt::AlignRight | Qt::AlignVCenter);
    y += 12;
    b.Text(0, y, Latime, 6, "FISA DE CALCUL AL AJUTORULUI SOCIAL SI AL NUMARULUI DE ORE DE ACTIUNI").Bold().Size(11).Align(
        Qt::AlignCenter);
    y += 6;
    b.Text(0, y, Latime, 6, "SAU LUCRARI DE INTERES LOCAL").Bold().Size(11).Align(Qt::AlignCenter);
    y += 10;
    b.Text(0, y, Latime, 6, "Nr. inregistrare: " + Camp("NrOrdine") + " / " + Camp("DataIntocmire"));
    y += 7;
    b.Text(0, y, 95, 6, "Numele: " + Camp("Nume"));
    b.Text(95, y, 95, 6, "Prenumele: " + Camp("prenume"));
    y += 7;
    b.Text(0, y, Latime, 6, "Numarul de inregistrare a cererii: " + Camp("DataSiNrCerere"));
    y += 10;
    b.Text(0, y, Latime, 6, "A. CUANTUMUL AJUTORULUI SOCIAL").Bold();
    y += 8;

    struct Rand
    {
        // Camp here is the column name and hides the function Camp only inside the struct; the
        // loop below still calls the function.
        const char *Eticheta;
        const char *Camp;
        const char *Unitate;
        double Indent;
    };
    const Rand randuri[] = {
        {"1. Numarul membrilor de familie:", "L1", "pers.", 0},
        {"2. Venitul net lunar al familiei:", "L2_0", "lei", 0},
        {"a) venituri luate in calcul:", "L2_a", "lei", 6},
        {"b) venituri din bunuri:", "L2_b", "lei", 6},
        {"c) alte venituri:", "L2_c", "lei", 6},
        {"3. Nivelul venitului minim garantat:", "L3", "lei", 0},
        {"4. Cuantumul ajutorului social (3 - 2):", "L4", "lei", 0},
        {"5. Cresterea de 15% pentru familiile cu venituri din salarii:", "L5", "lei/luna", 0},
        {"6. Cuantumul ajutorului social total (4 + 5):", "L6", "lei/luna", 0},
    };
    for (const Rand &r : randuri) {
        // The indent is taken off the width too, so each label ends at 130, where the amounts
        // begin: with indent 6 the width is 124.
        b.Text(r.Indent, y, 130 - r.Indent, 6, QLatin1String(r.Eticheta));
        b.Text(130, y, 35, 6, Camp(r.Camp)).Align(Qt::AlignRight | Qt::AlignVCenter);
        b.Text(167, y, 23, 6, QLatin1String(r.Unitate));
        y += 7;
    }
    y += 5;
    b.Text(0, y, Latime, 6, "B. NUMAR DE ORE DE ACTIUNE SAU LUCRARI DE INTERES LOCAL").Bold();
    y += 8;
    // Prints the formula with its operands; the result comes ready in ValFinalaOreDeMunca and is
    // not worked out from the other three.
    b.Text(0, y, Latime, 6,
           "Nr. ore = " + Camp("NrOre") + " x " + Camp("L4") + " : " + Camp("SalarulMinim") + " = "
               + Camp("ValFinalaOreDeMunca") + " ore");
    y += 7;
    b.Text(0, y, Latime, 6, "Temei legal: " + Camp("Legea"));
    y += 20;

    b.Text(0, y, 90, 6, "Viza de control financiar preventiv").Align(Qt::AlignCenter);
    b.Text(0, y + 7, 90, 6, Camp("NumeSemnatura")).Align(Qt::AlignCenter);
    // the second block goes when no second clerk signs
    const auto aDouaSemnatura = [](const EvalContext &c) {
        // Decided when the report is evaluated, since the name is not known while the page is
        // built. Each of the three pieces of the block needs this span of its own, or it would
        // stay on the sheet alone.
        return Text(c, QStringLiteral("NumeSemnatura2")).trimmed().isEmpty() ? 0 : 1;
    };
    b.Text(100, y, 90, 6, "Intocmit de,").Align(Qt::AlignCenter).Span(aDouaSemnatura);
    b.Text(100, y + 7, 90, 6, Camp("NumeSemnatura2")).Align(Qt::AlignCenter).Span(aDouaSemnatura);
    b.Text(115, y + 20, 60, 1, "").Borders(Top).Span(aDouaSemnatura);
    // Must reach below the lowest piece: y is 163 here, the signature rule ends at 184 and the
    // band at 185. Anything added further down has to raise this figure.
    b.height = y + 22;
    page.reportTitle = b;
    return page;
}

// Lines are numbered by their position in Linii, whatever their column is called, and the band
// grows with them. Five labelled lines start at 42 and end at 77, which gives a height of 115.
Page FisaInformativa(const QString &Titlu2, const std::vector<Linie> &Linii, const QString &Nota)
{
    Page page;
    Band b;
    double y = 0;
    b.Text(0, y, Latime, 6, "FISA DE CALCUL INFORMATIVA PENTRU").Bold().Size(11).Align(Qt::AlignCenter);
    y += 6;
    b.Text(0, y, Latime, 6, Titlu2).Bold().Size(11).Align(Qt::AlignCenter);
    y += 12;
    b.Text(0, y, Latime, 6, "Conform cererii: " + Camp("DataSiNrCerere"));
    y += 7;
    b.Text(0, y, Latime, 6, "Inregistrat la data: " + Camp("DataIntocmire"));
    y += 7;
    b.Text(0, y, Latime, 6, "Titular: " + Camp("Nume") + " " + Camp("prenume"));
    y += 10;
    int nr = 0;
    for (const Linie &l : Linii) {
        const QString camp = QStringLiteral("[fDateRaport.\"%1\"]").arg(l.Camp);
        ++nr;
        b.Text(0, y, 8, 6, QStringLiteral("%1.").arg(nr));
        if (l.Eticheta.isEmpty()) {
            // A line without a label still uses up a number. Its text gets nearly the full width
            // and a height of 12, so y moves by 13 instead of 7 to keep the next line clear of it.
            b.Text(8, y, Latime - 8, 12, camp);
            y += 13;
            continue;
        }
        b.Text(8, y, 100, 6, l.Eticheta);
        b.Text(108, y, Latime - 108, 6, camp);
        y += 7;
    }
    y += 8;
    b.Text(0, y, Latime, 12, Nota).Size(8);
    y += 22;
    b.Text(100, y, 90, 6, Camp("NumeSemnatura")).Align(Qt::AlignCenter);
    b.height = y + 8;
    // The band goes into the page last, once its height is set; later changes to b would not reach
    // the page.
    page.reportTitle = b;
    return page;
}

} // namespace MachetaFiseCalcul
