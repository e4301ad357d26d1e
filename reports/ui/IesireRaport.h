#pragma once

#include "platform/report/Layout.h"

#include <functional>

class QWidget;

// The modal preview of the report windows; tests replace it to close it or to keep what it shows.
extern std::function<void(const report::Report &, QWidget *)> ArataPrevizualizareRaport;

// An empty path previews and answers false; a path gets the PDF, without any dialog, and answers true.
bool PrevizualizeazaSauScriePdf(const report::Report &raport, const QString &LocatieSalvare, QWidget *parinte);

// The program's clipboard for the messages that copy a CNP.
void InstaleazaClipboardSistem();
