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
// The question before a closing of month `cod` (year × 100 + month) that changes case files for the worse,
// asked with the buttons "Da" and "Nu".
QString IntrebareEfecteNegative(const QString &efecte, int cod);
// What the clerk reads after answering "Nu" to that question.
QString MesajInchidereOprita(int cod);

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
// writes into are photographed first; the files it overwrites by name are set aside until the end,
// under names that carry the run's month, so that a closing stopped before its end is known by the
// next one.
class TFisiereScrise
{
public:
    explicit TFisiereScrise(int cod = 0) : m_cod(cod) {}

    // Remembers the files and folders under `folder` as they are now.
    void Fotografiaza(const QString &folder);
    // A file about to be written at `cale`: an older one there is set aside. With `siFaraFisier`, a
    // missing one is set aside as an empty copy: its copy is the mark that the set-aside ended.
    // Raises EroareAplicatie, naming the file, when it cannot be set aside (held open by another program).
    void Pregateste(const QString &cale, bool siFaraFisier = false);
    // A file of the run outside the photographed trees.
    void Adauga(const QString &cale) { m_adaugate << cale; }
    // A copy an earlier closing left: it goes with the commit, and stays after a rollback.
    void StergeLaConfirmare(const QString &cale) { m_deSters << cale; }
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
    struct PusDeoparte
    {
        QString Cale;
        QString Copie;
        bool FaraFisier = false;
    };
    int m_cod;
    QStringList m_radacini;
    QHash<QString, Stare> m_fisiere;
    QSet<QString> m_foldere;
    std::vector<PusDeoparte> m_puseDeoparte;
    QStringList m_adaugate;
    QStringList m_deSters;
};

// The name under which a closing of month `cod` sets `cale` aside: "<cale>.inainte-<cod>", with
// "-1", "-2"... when that name is taken.
QString NumeCopie(const QString &cale, int cod);

// A copy that a closing set aside and never took back or removed: it was stopped before its end.
struct TCopiePusaDeoparte
{
    QString Copie;
    QString Original;
    int Luna = 0;    // the month of that closing; 0 when the name does not say (an older program's copy)
    int Ordin = 0;   // 0 for the first copy of that month, then 1, 2...
};
// The copies of the annexes and of the log in `folder`: newest month first, and within a month the
// copies set aside last first.
std::vector<TCopiePusaDeoparte> CopiiPuseDeoparte(const QString &folder);
// Takes back what an unfinished closing of month `cod` left in `folder`: each file it set aside
// comes back under its name; once its set-aside was complete, the annexes and the log it wrote go.
void PuneInapoi(const QString &folder, int cod, const std::vector<TCopiePusaDeoparte> &copii);

} // namespace UInchidereLuna
