#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace schema {

class RegistruCoduri;

// The one way a database reaches the current version, for the login, velor-db and the tests'
// template: the upgrade chain, the change-counter indexes, then the run-once codes between
// two writes of the configuration lock. `anunta` hears each stage's sentence; `nota` gets the
// values the upgrade left for the clerk to fill (called only when there are some). The
// transaction is inactive on entry and on return.
// `coduri`: the run-once codes to run; null for the generic ones alone.
// CONFIGURARE held by another attachment (a start cut off mid-way, which the server keeps until it
// notices the loss) is waited for once, AsteptareConfigurareSecunde at most: when the schema and
// the codes have nothing to do, the lock sequence is left for the next start; else the clerk reads
// MesajConfigurareOcupata, and nothing is changed.
// Once an upgrade has run (schema steps or codes), the rest waits under db::LongJobBoundSeconds: what
// a start does after it is the upgrade's own work, not a wait on the caller's bound.
struct StareLaZi
{
    bool Schimbat = false;             // the schema or a run-once code had work to do: an upgrade ran
    bool ConfigurareOcupata = false;   // another attachment holds CONFIGURARE: the writes wait for the next start
};
StareLaZi AduLaVersiuneaCurenta(db::Transaction &tr, db::Query &q, db::Query &q2, db::Query &q3,
                           const std::function<void(const QString &)> &anunta,
                           const std::function<void(const QStringList &)> &nota,
                           const RegistruCoduri *coduri = nullptr);

// How long, at most, a start waits in all for CONFIGURARE held by another attachment.
constexpr int AsteptareConfigurareSecunde = 5;
// The same within the call bound in force: half of it when that is shorter, so that a row held is told
// as such and never as a server that does not answer.
int AsteptarePornireSecunde();
// Whether the start of this process found CONFIGURARE held: the writes after the login do not wait
// for it a second time.
bool ConfigurareTinutaLaPornire();

// Another workstation's interrupted start holds CONFIGURARE; `nimicModificat`: this start changed nothing.
QString MesajConfigurareOcupata(bool nimicModificat);

// Another workstation's start is bringing the database up to date now, and did not end within
// AsteptareAltaPornireSecunde.
QString MesajAltaPornireActualizeaza();

// The lock sequence of CONFIGURARE.LACAT, written in a transaction of its own unless one is open.
void SeteazaLacatConfigurare(db::Transaction &tr, db::Query &q);

// The other attachments of the database `q` works on, from the server's monitoring tables (the engine's
// own are left out): one line each naming the computer (its address and name), the program and the user.
// Read in a transaction of its own on `tr`. Empty: nobody else has the database open.
QStringList AlteConexiuni(db::Transaction &tr, db::Query &q);
// What an upgrade tells before it stops, changing nothing, because of `conexiuni`.
QString MesajAlteConexiuni(const QStringList &conexiuni);

// Runs `scrie` in a transaction of its own and commits; when another workstation holds
// or has just changed the same row (two start-ups at one moment), rolls back, waits a
// little and runs it again, for AsteptareConfigurareSecunde in all (less under a short call
// bound), then raises the ConflictError.
void InTranzactieRepetata(db::Transaction &tr, const std::function<void()> &scrie);

} // namespace schema
