#pragma once

#include "core/util/TDateTime.h"
#include "decisions/InchidereLuna.h"
#include "decisions/PublicareDispozitii.h"
#include "decisions/SalvareNesigura.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace UProceduriCalcul {
class TListaDosareLoco;
}
namespace db {
class Transaction;
}

namespace UInchidereLuna {

// How the decisions of the month were issued.
enum class TEmitere { Nimic, Emise, Renuntat };

// What the payments export wrote: its lines and the table under its temporary name.
struct TExportPlati
{
    int Linii = 0;
    QString TabelaTemporara;
    QString TabelaFinala;
};

// The final state of a run, for the window to show.
// Nestiuta: the commit's answer was lost and the server could not be asked again.
enum class TRezultatInchidere { Oprita, Anulata, CuProbleme, Reusita, ReusitaCuTabelaNemutata, Nestiuta };

// One monthly closing: decisions, closed months, annexes and the payments table in one transaction
// on the shared one, taken back whole at the first problem. The window feeds it and shows its log;
// each step that needs a window is a hook, and without one the run does the step itself, headless.
class TRulareInchidere
{
public:
    TRulareInchidere();
    ~TRulareInchidere();

    // Month 1..12 and the year closed (0: not chosen), the folder of the documents.
    int Luna = 0;
    int AnInchis = 0;
    QString Folder;
    // The working year the run decides with, read from the stored row at its start; the hooks take it.
    int AnDeLucru = 0;

    // Every log line, in order; the log is cleared once the checks passed.
    std::function<void(const QString &)> Jurnal;
    std::function<void()> GolesteJurnal;
    // Recalculates and sorts every case file of the month; `dupaRecalcul` between the two steps.
    // Unset: the general recalculation and the decision lists, here.
    std::function<UHelper_DispozitiaPrimarului_N::TListaDosare &(int luna,
                                                                       const std::function<void()> &dupaRecalcul)>
        Analizeaza;
    // Issues and saves the decisions in the run's transaction; web files go to `coada`. It waits for the clerk
    // (the documents window, its preview): the run's write check is asked again before it and after it.
    // Unset: numbered from the next free number, dated the month's last day, saved without documents.
    std::function<TEmitere(TCoadaPublicare &coada)> Emite;
    // Writes annex `anexa` (the closing's order) at `cale`; false when it could not.
    std::function<bool(int anexa, const QString &cale)> GenereazaAnexa;
    // Writes the payments table of `DataPreluarii` into the folder under its temporary name.
    // Unset: the table is written here.
    std::function<TExportPlati(const QDate &DataPreluarii)> Exporta;
    // The negative effects question; true to go on (the write check is then asked again). Unset: a warning box
    // with "Da" and "Nu".
    std::function<bool(const QString &intrebare)> AcceptaEfecte;
    // Called right before the commit, everything written (tests stop or cut the run there).
    std::function<void()> InainteDeCommit;

    // The run; the message boxes of its checks and problems go through the message service.
    TRezultatInchidere Ruleaza();

    // A log line, kept for the log file too; the window's own steps write through here.
    void Scrie(const QString &linie);

    // Milliseconds of the last run's steps.
    struct TDurate
    {
        qint64 Recalculare = 0;
        qint64 Clasificare = 0;
        qint64 Salvare = 0;            // the decisions issued: their documents and their save
        qint64 SalvareInBaza = 0;      // of which the save's database writes
        qint64 Anexe = 0;
        qint64 Tabela = 0;
    } Durate;

    // The case files of type 200 the run left out (0 before a run).
    int NrDosareTip200 = 0;

    // Case files paid for the month of `primaZi`, of a paid type, whose holder has no payment mode; one
    // line each.
    static QStringList TitulariFaraModPlata(TDateTime primaZi);
    // Case files paid for the month of `primaZi`, of a type the payments table carries.
    static int DosarePlatiteDeExportat(TDateTime primaZi);

private:
    bool RuleazaInTranzactie(TFisiereScrise &fisiere, TCoadaPublicare &coada, TExportPlati &exportat,
                             const QDate &dataPreluarii);
    // The copies left by closings stopped before their end: taken back when their month did not
    // close, else named in the question about the folder; false when the clerk stops there.
    bool PregatesteFolderul(TFisiereScrise &fisiere, int cod);
    // After the commit: the files stay, the table takes its name, the decisions are published.
    TRezultatInchidere Incheie(TFisiereScrise &fisiere, TCoadaPublicare &coada, const TExportPlati &exportat,
                               const QString &mesaj);
    // The commit of `salvarea` lost its answer: the database, asked again once that transaction has
    // ended, decides what stays on disk.
    TRezultatInchidere DupaCommitNesigur(TFisiereScrise &fisiere, TCoadaPublicare &coada,
                                         const TExportPlati &exportat,
                                         const UHelper_DispozitiaPrimarului_N::TTranzactieSalvata &salvarea);
    bool Probleme(const QStringList &linii);
    // Once the run is taken back: says in the log that what it logged as saved was not kept.
    void NimicPastrat();
    // Names the log file in the log, then `ultimaLinie`, and writes the file.
    void SalveazaJurnalul(const QString &ultimaLinie = QString());
    // Emergency and funeral aid paid for the month, and how they sit beside Annex 6 in the table.
    void ScrieAjutoareInPlata(TDateTime primaZi);

    QStringList m_jurnal;
    // What the clerk reads after stopping the run, in place of the rollback message.
    QString m_mesajOprire;
    // What the run wrote that tells whether its commit was kept.
    std::vector<int> m_luniInregistrate;
    std::vector<UHelper_DispozitiaPrimarului_N::TDispozitieNumerotata> m_dispozitii;
    bool m_nimicPastratSpus = false;

    std::unique_ptr<UHelper_DispozitiaPrimarului_N::TListaDosare> m_lista;
    std::unique_ptr<UProceduriCalcul::TListaDosareLoco> m_set;
};

// The rollback message of a closing that found problems.
QString MesajAnulareInchidere();

// "Iunie 2025" for a month code.
QString NumeLunaSiAn(int cod);
// The question asked before a closing that also records months other than the one chosen (`cod`);
// empty when it records that month alone, or none.
QString IntrebareLuniSarite(int cod, const std::vector<int> &deInregistrat);
// The question asked before closing again a month already closed.
QString IntrebareLunaInchisa(int cod);
// A month's decisions are dated before those of every month closed after it and would undo them: only
// the newest closed month (`ultima`) is decided again. Why the closing of month `cod`, whose decisions
// are for month `codDispozitii`, is refused; empty when neither is before `ultima`.
QString RefuzInchidereLunaVeche(int cod, int codDispozitii, int ultima);
// Why the decisions window does not decide month `cod`; empty when it is not before `ultima`.
QString RefuzDispozitiiLunaVeche(int cod, int ultima, int anCurent);
// How the working year gets changed to `an`, one sentence: in "Configurare unitate" by the clerk who holds that
// right, else by asking one who does. With `an` 0 no year is named and the sentence has no full stop.
QString SchimbatiAnulDeLucru(int an);
// Why decisions of month `cod` were not saved, the database holding `ultima` closed after it.
QString RefuzSalvareLunaVeche(int cod, int ultima);
// The newest closed month as `tr` sees it in the database (0: none).
int UltimaLunaInchisaInBaza(db::Transaction &tr);
// The question asked before a closing replaces the annexes of another month (`codAnexe`, 0 when unknown),
// naming the `copii` an unfinished closing set aside, which go too.
QString IntrebareAnexeAltaLuna(const QString &folder, int cod, int codAnexe, const QDateTime &scriseLa,
                               const QStringList &copii = {});
// The question asked before a closing removes the `copii` an unfinished closing set aside, when the
// folder holds no other month's annexes.
QString IntrebareCopiiPuseDeoparte(int cod, const QStringList &copii);

} // namespace UInchidereLuna
