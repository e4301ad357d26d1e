#pragma once

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <functional>
#include <map>

namespace schema {

inline constexpr int VersiuneCurenta = 161;

// A statement of a step failed: the message is the one the clerk reads; the engine's
// codes stay for the step runner.
class EroareComanda : public db::Error
{
public:
    using db::Error::Error;
};

// Where a step's transactions begin and end.
enum class Grupare {
    PeComanda,        // one transaction per statement; the version write in one of its own
    PasApoiVersiune,  // one transaction for all statements, then one for the version write
    PasIntreg,        // one transaction for the whole step, the version write included
    FaraTranzactie,   // no statement, no transaction, no version write
};

// What a step's body works with: the start-up connection's transaction and query.
class ContextPas
{
public:
    ContextPas(db::Transaction &tr, db::Query &q, Grupare grupare) : Tr(tr), Q(q), m_grupare(grupare) {}

    db::Transaction &Tr;
    db::Query &Q;

    Grupare Grup() const { return m_grupare; }

    // Sends one statement as it stands (no parameter search), under the step's
    // grouping. A statement whose object already exists (or, for a DROP, is already
    // gone) is skipped: a step cut off after one of its commits runs again from the
    // start and must pass over what that commit kept. In a one-transaction-per-statement
    // step a failure rolls back what the current transaction holds and raises
    // "Nu am putut opera pe Metadata comanda: "<text>"".
    void Sql(const QString &statement);
    // A commit-retaining point inside a one-transaction step.
    void CommitRetaining();

private:
    Grupare m_grupare;
};

struct DefinitiePas
{
    int Numar = 0;
    Grupare Grup = Grupare::PeComanda;
    int ScrieVersiune = 0;     // DB_VER written at the end; 0: none
    int Urmatorul = 0;         // step run next; 0: the chain ends
    std::function<void(ContextPas &)> Corp;
};

class RegistruPasi
{
public:
    // Adds step `numar` writing numar+1 and followed by step numar+1.
    void Pas(int numar, Grupare grupare, std::function<void(ContextPas &)> corp);
    // Adds a step with its own version and follower.
    void Adauga(DefinitiePas pas);
    const DefinitiePas *Gaseste(int numar) const;
    const std::map<int, DefinitiePas> &Toti() const { return m_pasi; }

private:
    std::map<int, DefinitiePas> m_pasi;
};

// The text the server receives and the failure message quotes: every line
// followed by a carriage return and a line feed, the last one too.
QString TextComanda(const QString &statement);

QString MesajEsecComanda(const QString &textComanda);
// The failure of `textComanda`, keeping the codes of the engine's error being handled, if any.
[[noreturn]] void AruncaEsecComanda(const QString &textComanda);

// `asculta` (the tests, velor-db's progress) hears every commit the upgrade chain makes, with the number of
// the step that makes it; one that throws leaves the database as a process killed just
// after that commit would. An empty function stops listening.
void AscultaCommiturile(std::function<void(int pas)> asculta);
// Called by the chain and the schema tools after each of their commits.
void AnuntaCommit();
// Tests only: `asculta` hears the chain just before each commit of a step, with the step's number.
void AscultaInainteDeCommit(std::function<void(int pas)> asculta);
void AnuntaInainteDeCommit();
// The step the chain is running, for the listener; 0 outside it.
void SeteazaPasulInCurs(int pas);

// The steps, in the files that hold them.
void AdaugaPasii_002_031(RegistruPasi &r);
void AdaugaPasii_032_049(RegistruPasi &r);
void AdaugaPasii_050_095(RegistruPasi &r);
void AdaugaPasii_096_148(RegistruPasi &r);
void AdaugaPasul_150(RegistruPasi &r);
void AdaugaPasul_151(RegistruPasi &r);
void AdaugaPasul_152(RegistruPasi &r);
void AdaugaPasul_153(RegistruPasi &r);
void AdaugaPasul_154(RegistruPasi &r);
void AdaugaPasul_155(RegistruPasi &r);
void AdaugaPasul_156(RegistruPasi &r);
void AdaugaPasul_157(RegistruPasi &r);
void AdaugaPasul_158(RegistruPasi &r);

// Every step built so far.
const RegistruPasi &PasiiStructurii();

} // namespace schema
