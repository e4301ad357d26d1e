#pragma once

#include "platform/report/Layout.h"

class QPrinter;
class QWidget;

namespace report {

// Writes the report as a compressed PDF at path, without any dialog; an existing
// file is overwritten. Fonts are embedded, so the Romanian letters show anywhere.
void WritePdf(const Report &report, const QString &path);

// Prints on a printer the caller has set up.
void Print(const Report &report, QPrinter &printer);

// The modal preview, from which the clerk may also print.
void Preview(const Report &report, QWidget *parent = nullptr);

// What every report window does with its layout: an empty path shows the preview
// and answers false; a path gets the PDF, without any dialog, and answers true.
bool PreviewOrWritePdf(const Report &report, const QString &path, QWidget *parent = nullptr);

} // namespace report
