#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace schema {
class ContextPas;
}

// Change tracking: every tracked table carries FC_HASH, the one-row HASH table
// one column per tracked table, HASH_DELETED one row per deleted row; only the
// triggers described here write them. The triggers are generated from one
// registry of tables, so that the steps, the tests and later steps agree.
namespace schema::urmarire {

enum class FormaInsert {
    Niciuna,        // update trigger only (CONFIGURARE)
    BI0,            // before insert position 0
    BI10,           // before insert position 10: the table's key trigger held position 0
    Sectiune,       // section tables: _BI0/_BU0/_BD0 at position 100
    BIU0,           // one before insert or update trigger
    BIU0DoarUpdate, // named _BIU0 but before update only (one-row table inserted with its counter)
};

struct TabelaUrmarita
{
    QString Tabela;
    QString Cheie;        // column of the delete trigger; empty: no delete trigger
    int Pas = 0;          // the step that creates its triggers
    FormaInsert Insert = FormaInsert::BI0;
    int PasEliminare = 0; // the step that drops the table, 0: never
    QString PrefixInsert; // shortened trigger names, where the full ones pass 31 characters
    QString PrefixUpdateDelete;
    bool StergereDupa = false;      // delete trigger runs after delete, named _AD0
    int PasHashLaStergere = 0;      // from this step on, a delete also moves the HASH column
};

enum class Eveniment { Insert, Update, Delete, InsertUpdate };

struct TriggerUrmarire
{
    QString Nume;
    QString Tabela;
    Eveniment Ev = Eveniment::Insert;
    bool Dupa = false;
    int Pozitie = 0;
    QString Cheie;            // delete triggers
    bool MutaHash = false;    // delete trigger that also sets the HASH column
    bool InLucru = false;     // from version 151: registers its transaction, writes no HASH column

    // RDB$TRIGGER_TYPE of the trigger.
    int TipSistem() const;
};

enum class Creare { Create, CreateOrAlter };

const std::vector<TabelaUrmarita> &TabeleUrmarite();
const TabelaUrmarita *Gaseste(const QString &tabela);

// The HASH columns that the table starts with, in order.
const QStringList &ColoaneHashInitiale();

// A table's triggers in their final form at `versiune` (insert, update, delete order).
std::vector<TriggerUrmarire> TriggeriiTabelei(const TabelaUrmarita &t, int versiune = 1000);

// The version from which the triggers leave the HASH row alone and register
// their transaction in HASH_IN_LUCRU instead.
inline constexpr int VersiuneInLucru = 151;

// The objects of version 151, in the order a step creates them: the register of the
// transactions that hold counters not yet committed, its procedures and the
// database triggers that empty it, and the descending counter indexes.
QStringList ComenziInLucru();

// Every tracking trigger a database at schema version `versiune` holds.
std::vector<TriggerUrmarire> TriggeriiLaVersiunea(int versiune);

QString TextTrigger(const TriggerUrmarire &t, Creare mod);

// Creates, inside a step, the triggers of `tabela` whose events are in `evenimente`
// (all when empty), in its final form once the step `pas` has run.
void CreeazaTriggerii(ContextPas &c, const QString &tabela, Creare mod, int pas,
                      std::vector<Eveniment> evenimente = {});

} // namespace schema::urmarire
