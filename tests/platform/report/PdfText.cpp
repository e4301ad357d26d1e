/*
 * Runs pdftotext on a PDF and splits its output into pages, throwing when the tool fails or takes
 * over a minute.
 */
#include "PdfText.h"

#include <QProcess>
#include <stdexcept>

QStringList PdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error("pdftotext failed: " + p.readAllStandardError().toStdString());
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
