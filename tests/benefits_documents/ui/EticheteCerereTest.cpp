// Every fixed label of the application's papers prints whole: its words fit the width of its cell and its
// lines the height, at the size it prints.
#include "benefits/documents/ui/MachetaCerere.h"
#include "platform/report/Layout.h"

#include <QFontMetricsF>
#include <QImage>
#include <exception>
#include <gtest/gtest.h>

namespace {

QStringList EticheteTaiate(const std::vector<report::Page> &pagini)
{
    constexpr double dpi = 1200, pxPeMm = dpi / 25.4;
    QImage dispozitiv(1, 1, QImage::Format_Mono);
    dispozitiv.setDotsPerMeterX(int(dpi / 0.0254));
    dispozitiv.setDotsPerMeterY(int(dpi / 0.0254));
    const report::Report gol;   // no table bound: a cell that reads one is a value, not a label
    report::EvalContext ctx;
    ctx.report = &gol;
    QStringList taiate;
    const auto verifica = [&](const report::Band &b) {
        for (const report::Cell &c : b.cells) {
            // the labels are the fixed texts; a value or a tick box is not one
            if (!c.compute || c.stretch || c.rect.width() < 5)
                continue;
            QString text;
            try {
                text = c.compute(ctx);
            } catch (const std::exception &) {
                continue;   // it reads the paper's tables: a value, not a label
            }
            if (text.trimmed().isEmpty())
                continue;
            QFont f(c.font.family.isEmpty() ? report::DefaultFontFamily() : c.font.family);
            f.setBold(c.font.bold);
            f.setPointSizeF(c.font.size);
            const QFontMetricsF fm(f, &dispozitiv);
            // a line's box holds its leading: a single line may reach into the padding
            const double w = (c.rect.width() - 2 * c.padding) * pxPeMm, h = c.rect.height() * pxPeMm;
            const int flags = int(c.align) | (c.wordWrap ? Qt::TextWordWrap : 0);
            const QRectF r = fm.boundingRect(QRectF(0, 0, w, 1e7), flags, text);
            if (r.width() > w + 1 || r.height() > h + 1)
                taiate << text;
        }
    };
    for (const report::Page &p : pagini) {
        for (const auto *b : {&p.reportTitle, &p.pageHeader, &p.columnHeader, &p.summary, &p.pageFooter})
            if (*b)
                verifica(**b);
        for (const report::DataBand &d : p.data)
            verifica(d.row);
    }
    return taiate;
}

TEST(EticheteCerere, EveryLabelOfTheApplicationsPapersPrintsWhole)
{
    const struct
    {
        const char *nume;
        std::vector<report::Page> pagini;
    } hartii[] = {{"Raport2", machetacerere::Raport2()},
                  {"Raport3", machetacerere::Raport3()},
                  {"Raport4", machetacerere::Raport4()},
                  {"Raport5", machetacerere::Raport5()}};
    for (const auto &h : hartii) {
        const QStringList taiate = EticheteTaiate(h.pagini);
        EXPECT_TRUE(taiate.isEmpty()) << h.nume << ": " << taiate.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
