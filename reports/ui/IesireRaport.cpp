/*
 * Sends a finished report to the preview or to a PDF, and gives the program's clipboard function a
 * Qt implementation.
 */
#include "IesireRaport.h"

#include "platform/report/Output.h"
#include "reports/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::function<void(const report::Report &, QWidget *)> ArataPrevizualizareRaport = [](const report::Report &r,
                                                                                      QWidget *p) {
    report::Preview(r, p);
};

bool PrevizualizeazaSauScriePdf(const report::Report &raport, const QString &LocatieSalvare, QWidget *parinte)
{
    if (LocatieSalvare.isEmpty()) {
        // Goes through the replaceable function, so a substitute preview takes effect here too.
        ArataPrevizualizareRaport(raport, parinte);
        return false;
    }
    return report::PreviewOrWritePdf(raport, LocatieSalvare, parinte);
}

void InstaleazaClipboardSistem()
{
    // A writer that is already set is kept, so each dialog may call this again.
    if (!ScrieInClipboard)
        ScrieInClipboard = [](const QString &t) {
            if (QClipboard *c = QGuiApplication::clipboard())
                c->setText(t);
        };
}
