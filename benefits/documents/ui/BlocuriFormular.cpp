/*
 * Adds cells to report bands and gives them functions that fetch their content when the report is
 * evaluated. The layout calls run first and fix positions and sizes; the stored functions later
 * read table fields or report variables from the context they receive. Because they run after the
 * layout call has returned, they hold their names by value. The drawing functions that return an x
 * let the caller chain pieces along one line.
 */
#include "BlocuriFormular.h"

#include "CompleteazaCasuteCaractere.h"

#include <QFontMetricsF>
#include <QImage>

namespace blocuriformular {

QString Camp(const report::EvalContext &c, const QString &tabel, const QString &camp)
{
    return report::ValueToText(c.Field(tabel, camp));
}

bool Bifat(const report::EvalContext &c, const QString &tabel, const QString &camp)
{
    const report::Value v = c.Field(tabel, camp);
    // Only a real Boolean counts: a null, a number 1 or a text "D" in the field leaves the box
    // unticked.
    return v.GetKind() == report::Value::Kind::Boolean && v.ToBoolean();
}

Conditie CampBifat(const QString &tabel, const QString &camp)
{
    return [tabel, camp](const report::EvalContext &c) { return Bifat(c, tabel, camp); };
}

Conditie VariabilaBifata(const QString &nume)
{
    return [nume](const report::EvalContext &c) {
        // An unknown variable comes back as a null pointer and reads as not ticked.
        const report::Value *v = c.report->Variable(nume);
        return v && v->GetKind() == report::Value::Kind::Boolean && v->ToBoolean();
    };
}

report::Cell &Incape(report::Cell &c, const QString &text)
{
    // measured as the printer lays it out, 1200 dots per inch, with a little room for rounding
    constexpr double dpi = 1200, pxPeMm = dpi / 25.4;
    // A one-pixel image is enough, since it only lends its resolution to the font metrics; it is
    // built once and reused.
    static const QImage dispozitiv = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(int(dpi / 0.0254));
        i.setDotsPerMeterY(int(dpi / 0.0254));
        return i;
    }();
    const double w = (c.rect.width() - 2 * c.padding - 0.3) * pxPeMm, h = c.rect.height() * pxPeMm;
    const int flags = int(c.align) | (c.wordWrap ? Qt::TextWordWrap : 0);
    QFont f(c.font.family.isEmpty() ? report::DefaultFontFamily() : c.font.family);
    f.setBold(c.font.bold);
    // Tries sizes downwards and keeps the first that fits: from 8 it tests 8, 7.75, 7.5 and so on
    // to 4. The result depends on the cell's width, padding, alignment, wrapping and font, so
    // these must be set before the call. If nothing fits, the size becomes 4 and the text may
    // still overflow.
    for (double marime = c.font.size; marime >= 4; marime -= 0.25) {
        f.setPointSizeF(marime);
        const QRectF r = QFontMetricsF(f, &dispozitiv).boundingRect(QRectF(0, 0, w, 1e7), flags, text);
        if (r.width() <= w && r.height() <= h)
            return c.Size(marime);
    }
    return c.Size(4);
}

report::Cell &Text(report::Band &b, double x, double y, double w, const QString &text, double marime)
{
    report::Cell &c = b.Text(x, y, w, InaltimeRand, QString());
    // fixed texts go through compute so that no bracket in them is read as an expression
    c.compute = [text](const report::EvalContext &) { return text; };
    c.Size(marime);
    return c;
}

void Eticheta(report::Band &b, double x, double y, double w, const QString &eticheta, const QString &tabel,
              const QString &camp, double latimeValoare)
{
    Text(b, x, y, w, eticheta);
    report::Cell &v = b.Text(x + w, y, latimeValoare, InaltimeRand, QString());
    v.compute = [tabel, camp](const report::EvalContext &c) { return Camp(c, tabel, camp); };
    v.Borders(report::Bottom).Size(8);
}

namespace {
report::Cell &casuta(report::Band &b, double x, double y)
{
    report::Cell &c = b.Text(x, y, LatimeCasuta, InaltimeRand, QString());
    c.Borders(report::AllBorders).Align(Qt::AlignCenter).Size(8);
    c.wordWrap = false;
    return c;
}
} // namespace

double Casute(report::Band &b, double x, double y, const QString &prefix, int n)
{
    // Variables count from 1: prefix "T5_" with n = 2 reads T5_1 and T5_2, and from x = 10 returns
    // 19.2.
    for (int i = 1; i <= n; ++i) {
        const QString nume = prefix + QString::number(i);
        casuta(b, x, y).compute = [nume](const report::EvalContext &c) { return TextCasuta(*c.report, nume); };
        x += LatimeCasuta;
    }
    return x;
}

double CasuteCamp(report::Band &b, double x, double y, const QString &tabel, const QString &camp, int n)
{
    for (int i = 0; i < n; ++i) {
        casuta(b, x, y).compute = [tabel, camp, i](const report::EvalContext &c) {
            const QString s = Camp(c, tabel, camp);
            // Characters count from 0; those past the n-th have no box and are not printed.
            return i < s.size() ? QString(s.at(i)) : QString();
        };
        x += LatimeCasuta;
    }
    return x;
}

void RandCasute(report::Band &b, double x, double y, const QString &eticheta, const QString &prefix, int n)
{
    // The label takes 40 mm on the same line and the boxes start right after it, so 31 boxes from
    // x = 0 end at 182.6.
    Text(b, x, y, 40, eticheta);
    Casute(b, x + 40, y, prefix, n);
}

double Bifa(report::Band &b, double x, double y, const QString &eticheta, Conditie bifat, double latime)
{
    report::Cell &c = b.Text(x, y + 1, 3.5, 3.5, QString());
    c.Borders(report::AllBorders).Align(Qt::AlignCenter).Size(7);
    c.padding = 0;
    // An empty condition gives a box that is never ticked. The box cell is finished before the
    // label is added, which leaves the label as the band's last cell.
    c.compute = [bifat](const report::EvalContext &ctx) { return bifat && bifat(ctx) ? QStringLiteral("X") : QString(); };
    Incape(Text(b, x + 4.5, y, latime - 4.5, eticheta), eticheta);
    return x + latime;
}

report::Page PaginaFixa(report::Band continut, Conditie vizibila)
{
    report::Page p;
    p.reportTitle = std::move(continut);
    p.visible = std::move(vizibila);
    return p;
}

report::Band Titlu(const QString &titlu, double inaltime)
{
    report::Band b;
    b.height = inaltime;
    Text(b, 0, 0, 190, titlu, 10).Bold();
    return b;
}

} // namespace blocuriformular
