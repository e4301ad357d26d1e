#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;

// Version texts major.minor.release.build.

// The four parts written one after another as digits (2.0.1.35 gives 20135). It is not an order:
// 2.0.10.5 gives less than 2.0.9.35. Raises EConvertError unless there are four numeric parts.
int64_t VersiuneCaNumar(const QString &Versiune);
// Part by part, numerically; missing parts count as 0. Negative, 0 or positive like a comparer.
// Raises EConvertError on a part that is not a whole number.
int ComparaVersiuni(const QString &A, const QString &B);

struct TAplicatie
{
    QString denumire;
    QString versiune;
};

class TListaAplicatii
{
public:
    void PopuleazaListaDinText(const QString &S);
    // The version of the last entry with exactly that name; empty when there is none.
    QString GetVersiune(const QString &PentruAplicatia) const;
    const std::vector<TAplicatie> &Aplicatii() const { return m_lista; }

private:
    std::vector<TAplicatie> m_lista;
};

// The first line of the reply to a GET; raises net::Error when no usable reply arrives.
QString DescarcaTextDinWEB(const QString &Url);

// Starts the program at Cale in its own folder; raises std::runtime_error when it cannot start.
void LanseazaKitul(const QString &Cale, const QStringList &Argumente);

// A download that reports its progress in whole percent.
class TIdHTTPProgress
{
public:
    int Progress() const { return m_progress; }
    std::function<void(int)> OnChange;
    void DownloadFile(const QString &aFileUrl, const QString &aDestinationFile);

private:
    void seteaza(int p);
    int m_progress = 0;
};

// The download window: it shows the source and the progress until the file is saved.
class TDownloadFileFromWEB : public QDialog
{
    Q_OBJECT
public:
    explicit TDownloadFileFromWEB(QWidget *parent = nullptr);
    // Raises the download's own error when it fails.
    void StartDownload(const QString &LocatieWEB, const QString &LocatieDownload, const QString &PentruAplicatia);
    QProgressBar *Bara() const { return m_bara; }

private:
    void Timer1Timer();

    QLabel *m_aplicatie, *m_obiect, *m_sursa, *m_producator;
    QProgressBar *m_bara;
    QString m_web, m_destinatie, m_eroare;
};

// Settings of the update: the server's address ("http://host[:port]"; empty: no check) and the
// command that starts the downloaded installer ("%1" stands for its path; empty: the installer
// itself with "/SILENT" on Windows, nothing elsewhere).
QString AdresaServerActualizari();
void SeteazaAdresaServerActualizari(const QString &adresa);
QString ComandaInstalare();
void SeteazaComandaInstalare(const QString &comanda);
// Where the installer is saved: setup.exe in the user's download folder.
QString LocatieKitDescarcat();

// What ends the program after the installer started; tests replace it.
extern std::function<void()> IesireDupaActualizare;
