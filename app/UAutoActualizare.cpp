/*
 * Holds the building blocks of the automatic update: comparing version texts, reading the list of
 * applications and their versions, downloading the installer with a progress window, and starting
 * it. The server address and the install command are kept as per-user settings. During a download,
 * percentages travel from the network callback through TIdHTTPProgress to the bar, while a failure
 * is stored as text and thrown again once the window has closed.
 */
#include "UAutoActualizare.h"
#include "core/util/EroareAplicatie.h"

#include "core/util/CEVersionInfo.h"
#include "core/util/EConvertError.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "core/util/Utilitare.h"
#include "platform/net/Error.h"
#include "platform/net/Http.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <stdexcept>

namespace {

// Splits at the dots and accepts whole numbers from 0 up. An empty text or an empty part, as in
// "2..1", throws just like letters or a negative number; how many parts there are is left to the
// callers.
QList<int64_t> partiVersiune(const QString &versiune)
{
    QList<int64_t> parti;
    for (const QString &p : versiune.trimmed().split(u'.')) {
        bool ok = false;
        const qlonglong v = p.toLongLong(&ok);
        if (!ok || v < 0)
            throw EConvertError(QStringLiteral("\"%1\" nu este un numar de versiune valid!").arg(versiune));
        parti.append(v);
    }
    return parti;
}

TLocatieCompleta locatie(const char *cheie)
{
    TLocatieCompleta l;
    l.Compune(RadacinaRegistri::UtilizatorCurent, QString::fromLatin1(cheie));
    return l;
}

const char *const CheieServer = "\\Software\\Vexo\\Velor\\ServerActualizari";
const char *const CheieComanda = "\\Software\\Vexo\\Velor\\ComandaInstalare";

} // namespace

// std::_Exit ends the process at once, without running static destructors or atexit handlers, so
// anything worth keeping must be saved before this is called.
std::function<void()> IesireDupaActualizare = [] { std::_Exit(0); };

int64_t VersiuneCaNumar(const QString &Versiune)
{
    const QList<int64_t> parti = partiVersiune(Versiune);
    if (parti.size() != 4)
        throw EConvertError(QStringLiteral("\"%1\" nu este un numar de versiune valid!").arg(Versiune));
    int64_t rezultat = 0;
    for (int64_t p : parti) {
        int64_t scara = 1;
        for (int64_t r = p; r >= 10; r /= 10)
            scara *= 10;
        rezultat = rezultat * scara * 10 + p;
    }
    return rezultat;
}

int ComparaVersiuni(const QString &A, const QString &B)
{
    const QList<int64_t> a = partiVersiune(A), b = partiVersiune(B);
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const int64_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void TListaAplicatii::PopuleazaListaDinText(const QString &S)
{
    m_lista.clear();
    for (const QString &bucata : ImparteDupaTag(QStringLiteral("aplicatie"), S, false)) {
        if (bucata.trimmed().isEmpty())
            continue;
        const QStringList denumire = ImparteDupaTag(QStringLiteral("denumire"), bucata, false);
        const QStringList versiune = ImparteDupaTag(QStringLiteral("versiune_curenta"), bucata, false);
        // value(1) yields an empty text when the tag is absent, so an incomplete entry is still
        // added, with an empty name or version.
        m_lista.push_back({denumire.value(1), versiune.value(1)});
    }
}

QString TListaAplicatii::GetVersiune(const QString &PentruAplicatia) const
{
    // There is no early exit, so a later duplicate overwrites an earlier one. An empty result can
    // also mean that the entry itself has no version.
    QString v;
    for (const TAplicatie &a : m_lista)
        if (a.denumire == PentruAplicatia)
            v = a.versiune;
    return v;
}

QString DescarcaTextDinWEB(const QString &Url)
{
    net::HttpOptions o;
    o.UserAgent = QCoreApplication::applicationName();
    return net::HttpGetOk(Url, o).FirstLine();
}

// The process is started detached so that it lives on after this program ends, with the
// installer's own folder as its working directory.
void LanseazaKitul(const QString &Cale, const QStringList &Argumente)
{
    if (!QProcess::startDetached(Cale, Argumente, QFileInfo(Cale).absolutePath()))
        throw EroareAplicatie(QStringLiteral("Nu am putut porni \"%1\"!").arg(Cale));
}

void TIdHTTPProgress::seteaza(int p)
{
    // Network callbacks come far more often than the percentage moves; repeated values stop here
    // and OnChange runs only on a change. The field is set first, so Progress() is already current
    // inside the callback.
    if (p == m_progress)
        return;
    m_progress = p;
    if (OnChange)
        OnChange(p);
}

void TIdHTTPProgress::DownloadFile(const QString &aFileUrl, const QString &aDestinationFile)
{
    m_progress = 0;
    net::DownloadFile(aFileUrl, aDestinationFile, [this](qint64 primit, qint64 total) {
        // Without a known total there is no percentage to report. Adding half the total rounds to
        // the nearest percent: 2 of 3 bytes give (200 + 1) / 3 = 67.
        if (total > 0)
            seteaza(int((primit * 100 + total / 2) / total));
        return true;
    });
    // Brings the bar to the end when the size was never known; after a reported 100 it does
    // nothing, and a failed download does not get here.
    seteaza(100);
}

TDownloadFileFromWEB::TDownloadFileFromWEB(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DownloadFileFromWEB"));
    setWindowTitle(QStringLiteral("Actualizare automata"));
    auto *l = new QVBoxLayout(this);
    m_aplicatie = new QLabel(this);
    m_obiect = new QLabel(this);
    m_sursa = new QLabel(this);
    auto *explicatie = new QLabel(
        QStringLiteral("Actualizarea se face complet automat. Daca programul este folosit pe mai multe "
                       "calculatoare, inchideti-l pe celelalte si porniti-l din nou, ca sa se actualizeze si acolo."),
        this);
    explicatie->setWordWrap(true);
    m_producator = new QLabel(this);
    m_bara = new QProgressBar(this);
    m_bara->setRange(0, 100);
    for (QWidget *w : {static_cast<QWidget *>(m_aplicatie), static_cast<QWidget *>(m_obiect),
                       static_cast<QWidget *>(m_sursa), static_cast<QWidget *>(explicatie),
                       static_cast<QWidget *>(m_producator), static_cast<QWidget *>(m_bara)})
        l->addWidget(w);
    resize(480, 220);
}

void TDownloadFileFromWEB::StartDownload(const QString &LocatieWEB, const QString &LocatieDownload,
                                         const QString &PentruAplicatia)
{
    m_aplicatie->setText(QStringLiteral("Actualizare automata pentru aplicatia ") + PentruAplicatia);
    m_obiect->setText(QStringLiteral("Obiect download: setup.exe"));
    m_sursa->setText(QStringLiteral("Sursa download: ") + AdresaServerActualizari());
    m_producator->setText(QStringLiteral("Pentru asistenta contactati furnizorul programului Velor."));
    QCoreApplication::processEvents();
    m_web = LocatieWEB;
    m_destinatie = LocatieDownload;
    m_eroare.clear();
    // exec() blocks, so the download is queued first and starts from the dialog's own event loop,
    // once the window is up. The paths and the cleared error must be set before that.
    QTimer::singleShot(1, this, &TDownloadFileFromWEB::Timer1Timer);
    exec();
    if (!m_eroare.isEmpty())
        throw EroareAplicatie(m_eroare);
}

void TDownloadFileFromWEB::Timer1Timer()
{
    TIdHTTPProgress client;
    // The download runs on the interface thread, so events are processed at each change to let the
    // window repaint.
    client.OnChange = [this](int p) {
        m_bara->setValue(p);
        QCoreApplication::processEvents();
    };
    try {
        client.DownloadFile(m_web, m_destinatie);
        accept();
    } catch (const net::Error &e) {
        // Kept as text instead of being thrown through Qt's event loop; StartDownload raises it
        // after exec() returns.
        m_eroare = e.Message();
        reject();
    }
}

// Spaces are trimmed on reading, not on writing, so a value made up of blanks reads as empty.
QString AdresaServerActualizari() { return locatie(CheieServer).Citeste().trimmed(); }
void SeteazaAdresaServerActualizari(const QString &adresa) { locatie(CheieServer).Scrie(adresa); }
QString ComandaInstalare() { return locatie(CheieComanda).Citeste().trimmed(); }
void SeteazaComandaInstalare(const QString &comanda) { locatie(CheieComanda).Scrie(comanda); }

QString LocatieKitDescarcat()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Used when Qt reports no download folder. The folder is not created here.
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Downloads");
    return QDir(folder).filePath(QStringLiteral("setup.exe"));
}
