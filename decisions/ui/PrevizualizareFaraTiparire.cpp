/*
 * Shows a report in a modal window whose buttons are limited to zoom, fit to width and close. The
 * layout is tried once before the window exists, then the preview widget asks for the pages
 * through a signal and they are rendered on the same printer object. An error raised while
 * rendering closes the window and reaches the caller after it.
 */
#include "decisions/ui/PrevizualizareFaraTiparire.h"

#include "platform/report/Engine.h"
#include "platform/ui/PlasareFereastra.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

// Held in a variable so the call can be redirected; calling PrevizualizeazaFaraTiparire directly
// goes past any replacement.
std::function<void(const report::Report &, const QString &, QWidget *)> ArataPrevizualizareFaraTiparire =
    PrevizualizeazaFaraTiparire;

void PrevizualizeazaFaraTiparire(const report::Report &raport, const QString &nota, QWidget *parinte)
{
    // Declared before the dialog, so it is destroyed after the preview widget that keeps a pointer
    // to it.
    QPrinter printer(QPrinter::HighResolution);
    const report::PreparedReport verificare(raport, printer);   // a faulty layout fails before the window opens
    QDialog d(parinte);
    d.setObjectName(QStringLiteral("PrevizualizareFaraTiparire"));
    d.setWindowTitle(raport.title.isEmpty() ? QStringLiteral("Previzualizare") : raport.title);
    auto *asezare = new QVBoxLayout(&d);
    auto *eticheta = new QLabel(nota, &d);
    eticheta->setObjectName(QStringLiteral("Nota"));
    eticheta->setWordWrap(true);
    eticheta->setStyleSheet(QStringLiteral("color: #7f0000; font-weight: bold;"));
    asezare->addWidget(eticheta);
    // The bare widget and not QPrintPreviewDialog, whose toolbar brings a print button.
    auto *pagini = new QPrintPreviewWidget(&printer, &d);
    pagini->setObjectName(QStringLiteral("Pagini"));
    // an exception must not cross Qt's signal delivery: kept, and raised once the window is closed
    std::exception_ptr eroare;
    // The lambda refers to locals of this function, which is sound because exec() below does not
    // return before the window is closed.
    QObject::connect(pagini, &QPrintPreviewWidget::paintRequested, &d, [&](QPrinter *p) {
        try {
            report::Render(raport, *p);
        } catch (...) {
            eroare = std::current_exception();
            d.reject();
        }
    });
    asezare->addWidget(pagini, 1);
    auto *rand = new QHBoxLayout;
    const auto buton = [&](const char *nume, const QString &text) {
        auto *b = new QPushButton(text, &d);
        b->setObjectName(QLatin1String(nume));
        rand->addWidget(b);
        return b;
    };
    QObject::connect(buton("Mareste", QStringLiteral("Mareste")), &QPushButton::clicked, pagini,
                     [pagini] { pagini->zoomIn(); });
    QObject::connect(buton("Micsoreaza", QStringLiteral("Micsoreaza")), &QPushButton::clicked, pagini,
                     [pagini] { pagini->zoomOut(); });
    QObject::connect(buton("LatimeaPaginii", QStringLiteral("Latimea paginii")), &QPushButton::clicked, pagini,
                     [pagini] { pagini->fitToWidth(); });
    rand->addStretch(1);
    QPushButton *inchide = buton("Inchide", QStringLiteral("Inchide"));
    // Enter closes the window.
    inchide->setDefault(true);
    QObject::connect(inchide, &QPushButton::clicked, &d, &QDialog::accept);
    asezare->addLayout(rand);
    d.setGeometry(ZonaDeLucruSubMouse());
    d.setWindowState(d.windowState() | Qt::WindowMaximized);
    d.exec();
    if (eroare)
        std::rethrow_exception(eroare);
}
