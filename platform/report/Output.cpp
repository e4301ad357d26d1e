#include "platform/report/Output.h"
#include "platform/report/Engine.h"
#include "platform/report/Error.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace report {

void WritePdf(const Report &report, const QString &path)
{
    // written aside and renamed at the end, so that a failure leaves any earlier file as it was
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Velor"));
        writer.setTitle(report.title);
        writer.setResolution(600);
        Render(report, writer);
    }
    if (!file.commit())
        throw Error(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(path, file.errorString()));
}

QString DocumentName(const QString &title)
{
    static const QRegularExpression dotBeforeText(QStringLiteral("\\.\\S"));
    return title.contains(dotBeforeText) ? title + QStringLiteral(".pdf") : title;
}

void Print(const Report &report, QPrinter &printer)
{
    printer.setDocName(report.title);
    Render(report, printer);
}

void Preview(const Report &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DocumentName(report.title));
    PreparedReport check(report, printer);   // a faulty layout fails here, before any window opens
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(report.title.isEmpty() ? QStringLiteral("Previzualizare") : report.title);
    // an exception must not cross Qt's signal delivery: keep it and raise it after the dialog
    std::exception_ptr failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *p) {
        try {
            Render(report, *p);
        } catch (...) {
            failure = std::current_exception();
            dialog.reject();
        }
    });
    // the maximised state is only a wish to the window manager: without one (or until it acts) the
    // dialog would open at its own small size, so it gets the work area first
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
    if (failure)
        std::rethrow_exception(failure);
}

bool PreviewOrWritePdf(const Report &report, const QString &path, QWidget *parent)
{
    if (path.isEmpty()) {
        Preview(report, parent);
        return false;
    }
    WritePdf(report, path);
    return true;
}

} // namespace report
