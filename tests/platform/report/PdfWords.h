#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <stdexcept>
#include <vector>

// A word of a PDF page as pdftotext places it, in points from the page's top left. pdftotext reads a
// word whole even where the page cuts it, so its box shows whether it stays inside its cell.
struct PdfWord
{
    QString text;
    double x0, y0, x1, y1;
};

inline std::vector<PdfWord> PdfWords(const QString &path, int page = 1)
{
    QProcess p;
    const QString n = QString::number(page);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + p.readAllStandardError().toStdString());
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                        "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> v;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        t.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        v.push_back({t, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return v;
}
