/*
 * Compares the running version with the one the server publishes and, when that is newer,
 * downloads the installer, starts it and leaves through IesireDupaActualizare. A std::exception
 * during the check is only logged, whereas one during download or launch is shown to the user;
 * after both, the start-up continues.
 */
#include "UVerificaActualizare.h"

#include "UAutoActualizare.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/ServiciuMesaje.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace {

QString adresaCompleta(const QString &server, const QString &cale)
{
    QString baza = server;
    if (!baza.contains(QStringLiteral("://")))
        baza = QStringLiteral("http://") + baza;
    while (baza.endsWith(u'/'))
        baza.chop(1);
    return baza + cale;
}

// The program and its arguments, or an empty list when nothing can start the installer here.
QStringList comandaPentru(const QString &kit)
{
    const QString comanda = ComandaInstalare();
    if (comanda.isEmpty()) {
#ifdef Q_OS_WIN
        return {kit, QStringLiteral("/SILENT")};
#else
        return {};
#endif
    }
    QStringList parti = QProcess::splitCommand(comanda);
    // Replaced after the split, so a kit path containing spaces remains a single argument.
    for (QString &p : parti)
        p.replace(QStringLiteral("%1"), kit);
    return parti;
}

} // namespace

void VerificaActualizareAutomata(const QString &aplicatie)
{
    const QString server = AdresaServerActualizari();
    if (server.isEmpty())
        return;
    const QString numeAplicatie = aplicatie.isEmpty() ? QStringLiteral("Velor - oficial") : aplicatie;

    QString publicata;
    try {
        TListaAplicatii lista;
        lista.PopuleazaListaDinText(DescarcaTextDinWEB(adresaCompleta(server, QStringLiteral("/versiuni_aplicatii.php"))));
        publicata = lista.GetVersiune(numeAplicatie);
        // The empty text is tested first and never reaches ComparaVersiuni; an equal or newer
        // running version also stops here.
        if (publicata.isEmpty() || ComparaVersiuni(VersiuneProgram(), publicata) >= 0)
            return;
    } catch (const std::exception &e) {
        // an unreachable server or an odd answer must not keep the clerk out
        qWarning("update check skipped: %s", e.what());
        return;
    }

    const QString kit = LocatieKitDescarcat();
    const QStringList comanda = comandaPentru(kit);
    // Decided before the download, so no kit is fetched that could not be started.
    if (comanda.isEmpty())
        return;
    try {
        // An older kit left at this path must not be mistaken for the new download.
        QFile::remove(kit);
        TDownloadFileFromWEB fereastra;
        fereastra.StartDownload(adresaCompleta(server, QStringLiteral("/Zuzo/Velor/setup.exe")), kit, numeAplicatie);
        LanseazaKitul(comanda.first(), comanda.mid(1));
    } catch (const std::exception &e) {
        ShowMessage(QStringLiteral("Actualizarea automata la versiunea %1 nu a reusit: %2")
                        .arg(publicata, QString::fromStdString(e.what())));
        return;
    }
    IesireDupaActualizare();
}
