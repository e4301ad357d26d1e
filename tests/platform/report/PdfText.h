#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF as pdftotext reads it, one entry per page.
QStringList PdfPages(const QString &path);
