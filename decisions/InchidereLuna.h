#pragma once

#include "datamodel/RanduriConfigurare.h"

class TLocatieCompleta;

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace UHelper_DispozitiaPrimarului_N {
class TListaDosare;
}

namespace UInchidereLuna {

// One annex the closing may write, in the closing's order.
struct TAnexaInchidere
{
    QString UStructuriDate::TCFG_DOCUMENTE_INCHIDERE::*Comutator;
    const char *Linie;       // the log line
    const char *Subfolder;   // under the chosen folder
    const char *Fisier;
    int TipIncalzire;        // the heating form's kind, 0 for the other forms
};

constexpr int NrAnexe = 10;
const std::array<TAnexaInchidere, NrAnexe> &Anexe();

// "D" writes the annex; anything else, an empty value too, does not.
bool Activa(const UStructuriDate::TCFG_DOCUMENTE_INCHIDERE &c, const TAnexaInchidere &a);
// The six annexes besides heating all set to "N": the list was never configured.
bool NeconfigurataLista(const UStructuriDate::TCFG_DOCUMENTE_INCHIDERE &c);

// The closing's question lines ("   - Exista un numar de ..."), empty when no case file loses.
QString EfecteNegative(const UHelper_DispozitiaPrimarului_N::TListaDosare &l);
QString IntrebareEfecteNegative(const QString &efecte);

// The folder's text followed by a sub-folder and file as the closing spells them.
QString Cale(const QString &folder, const QString &subfolderSiFisier);

// The closing's log, written into the chosen folder after a committed run; its first line names the month.
QString CaleJurnal(const QString &folder);
// "Inchiderea lunii Martie 2024, <date and time>", the log's first line.
QString AntetJurnal(int cod, const QDateTime &cand);
// The month whose annexes the folder holds, by the log beside them: -1 when it holds none, 0 when the
// log is missing or names no month. `scriseLa` gets the newest annex's time.
int LunaAnexelor(const QString &folder, QDateTime *scriseLa = nullptr);

// The folder last chosen for the closing's documents, kept for the next closing.
TLocatieCompleta &LocatieDocumenteInchidere();

// What one closing run writes on disk, so that a rollback takes back exactly that: the trees it
// writes into are photographed first; the files it overwrites by name are set aside until the end.
class TFisiereScrise
{
public:
    // Remembers the files and folders under `folder` as they are now.
    void Fotografiaza(const QString &folder);
    // A file about to be written at `cale`: an older one there is set aside.
    void Pregateste(const QString &cale);
    // A file of the run outside the photographed trees.
    void Adauga(const QString &cale) { m_adaugate << cale; }
    // After the commit: what was set aside goes.
    void Confirma();
    // After a rollback: the run's files and new folders go, what was set aside comes back.
    void Anuleaza();

private:
    struct Stare
    {
        qint64 Marime = 0;
        QDateTime Modificat;
    };
    QStringList m_radacini;
    QHash<QString, Stare> m_fisiere;
    QSet<QString> m_foldere;
    std::vector<std::pair<QString, QString>> m_puseDeoparte;   // original, its copy aside
    QStringList m_adaugate;
};

} // namespace UInchidereLuna
