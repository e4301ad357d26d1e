#pragma once

#include "platform/report/Layout.h"

class QPrinter;
class QWidget;

namespace report {

// Writes the report as a compressed PDF at path, without any dialog; an existing
// file is overwritten. Fonts are embedded, so the Romanian letters show anywhere.
void WritePdf(const Report &report, const QString &path);

// The document name a printer gets for `title`. The print dialogs propose their file name from it and
// take what follows a dot as an extension: a title such as "Dispozitia nr. 156 din 31.12.2024" gets a
// ".pdf" of its own, so that no part of its date is dropped.
QString DocumentName(const QString &title);

// Prints on a printer the caller has set up.
void Print(const Report &report, QPrinter &printer);

// The modal preview, from which the clerk may also print.
void Preview(const Report &report, QWidget *parent = nullptr);

// What every report window does with its layout: an empty path shows the preview
// and answers false; a path gets the PDF, without any dialog, and answers true.
bool PreviewOrWritePdf(const Report &report, const QString &path, QWidget *parent = nullptr);

} // namespace report
