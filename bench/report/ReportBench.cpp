// Times writing a 1,000-row PDF: velor_bench_report [OUTPUT.pdf]
#include "platform/report/Heap.h"
#include "platform/report/Output.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

using namespace report;

// Builds the layout first and starts the clock only afterwards, so the figures cover filling the
// table and writing the PDF, not the start of Qt or the layout.
int main(int argc, char **argv)
{
    report::KeepFreedMemoryForPages();   // as the program starts
    // Has to come before the application object, which picks its platform plugin when constructed.
    // A platform already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::temp().filePath("velor-bench-report.pdf");

    DataTable header, rows;
    header.AddField("LunaSiAn", FieldKind::Text, 32).AddField("Primaria", FieldKind::Text, 128);
    header.Append();
    header.Set("LunaSiAn", "iulie 2004");
    header.Set("Primaria", "Primăria Țăndărei");
    rows.AddField("nr_crt", FieldKind::Integer)
        .AddField("Nume", FieldKind::Text)
        .AddField("Adresa", FieldKind::Text)
        .AddField("Localitate", FieldKind::Text)
        .AddField("Suma", FieldKind::Money);

    Report rep;
    rep.title = "Proba de viteza";
    rep.AddTable("fDateGenerale", header);
    rep.AddTable("fRanduri", rows);

    Page page;
    page.orientation = QPageLayout::Landscape;
    Band title;
    title.height = 16;
    title.Text(0, 0, 277, 8, "[fDateGenerale.\"Primaria\"]").Bold().Size(12);
    title.Text(0, 8, 277, 8, "Plati aferente lunii [fDateGenerale.\"LunaSiAn\"]").Align(Qt::AlignCenter);
    page.reportTitle = title;
    Band columns;
    columns.height = 8;
    DataBand data;
    data.table = "fRanduri";
    data.row.height = 5;
    // Captions and cells take the same x and width, so they line up. The columns start at 0, 15,
    // 85, 195 and 240 and end at 270, the width of the total lines.
    double x = 0;
    for (auto [caption, field, width] : {std::tuple{"Nr. crt", "nr_crt", 15.0}, {"Nume si prenume", "Nume", 70.0},
                                         {"Adresa", "Adresa", 110.0}, {"Localitate", "Localitate", 45.0},
                                         {"Suma", "Suma", 30.0}}) {
        columns.Text(x, 0, width, 8, caption).Bold().Borders(AllBorders);
        data.row.Text(x, 0, width, 5, QStringLiteral("[fRanduri.\"%1\"]").arg(field)).Borders(AllBorders);
        x += width;
    }
    // Index 2 is Adresa, the third column of the loop above; reordering the columns means changing
    // it.
    data.row.cells[2].Stretch();
    // The rows are filled in the order of this field, so each locality forms one unbroken run.
    data.groupBy = "fRanduri.\"Localitate\"";
    Band groupFooter;
    groupFooter.height = 6;
    groupFooter.Text(0, 0, 270, 6, "Total [fRanduri.\"Localitate\"]: [Sum(<fRanduri.\"Suma\">)]").Bold();
    data.groupFooter = groupFooter;
    page.columnHeader = columns;
    page.data.push_back(data);
    Band summary;
    summary.height = 8;
    summary.Text(0, 1, 270, 6, "SUME TOTALE: [Sum(<fRanduri.\"Suma\">)]").Bold();
    page.summary = summary;
    Band footer;
    footer.height = 6;
    footer.Text(0, 0, 277, 6, "Pagina [Pagina] din [NrPagini]").Align(Qt::AlignRight | Qt::AlignVCenter);
    page.pageFooter = footer;
    rep.pages.push_back(page);

    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= 1000; ++i) {
        rows.Append();
        rows.Set("nr_crt", i);
        rows.Set("Nume", QStringLiteral("Popescu Ștefan-Ăâî %1").arg(i));
        rows.Set("Adresa", QStringLiteral("Str. Mărășești, Nr. %1, Bl. A%2, Sc. 1, Ap. %3").arg(i % 90).arg(i % 7).arg(i % 40));
        // Integer division puts 50 rows in each locality: rows 1 to 50 give 1, row 51 gives 2 and
        // row 1000 gives 20.
        rows.Set("Localitate", QStringLiteral("Localitatea %1").arg((i - 1) / 50 + 1));
        // The last raw amount is 12345000, and the raw amounts add up to 6178672500, more than 32
        // bits hold.
        rows.Set("Suma", Currency::FromRaw(int64_t(i) * 12345));
    }
    // The PDF time is the difference between the two readings: 4 ms here and 250 ms at the end
    // print as 246.
    const qint64 filled = timer.elapsed();
    WritePdf(rep, out);
    const qint64 total = timer.elapsed();
    // The size is read after the writing is done; a file that does not exist shows as 0 octeti.
    std::printf("1000 randuri: tabel %lld ms, PDF %lld ms, total %lld ms, %lld octeti -> %s\n", filled,
                total - filled, total, QFileInfo(out).size(), qPrintable(out));
    return 0;
}
