#pragma once

// What the benchmarks on a generated town share: their command line, the database opened as
// the benchmarks' user, its cache, and the few rows a generated town lacks.

#include "core/util/LoginGlobals.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

namespace masurare {

// "--runs N" (the best of N kept, default 3), DATABASE, then the positional arguments named in
// `alte`; a wrong call shows the help and exits. Returns the number of runs.
inline int CitesteComanda(QCommandLineParser &p, const QCoreApplication &app,
                          std::initializer_list<std::pair<const char *, const char *>> alte = {})
{
    p.addOption({"runs", "timed runs, the best kept (default 3)", "N", "3"});
    p.addPositionalArgument("DATABASE", "database file");
    for (const auto &[nume, descriere] : alte)
        p.addPositionalArgument(QString::fromLatin1(nume), QString::fromLatin1(descriere));
    p.process(app);
    if (p.positionalArguments().size() != 1 + int(alte.size()))
        p.showHelp(2);
    return std::max(1, p.value("runs").toInt());
}

inline std::unique_ptr<db::DataModule> Deschide(const QString &baza)
{
    auto dm = std::make_unique<db::DataModule>(
        baza, QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")});
    NumeUtilizatorLogat = QStringLiteral("bench");
    return dm;
}

// The cache loaded in a read transaction of its own, as start-up loads it.
inline void IncarcaCache()
{
    GlobalTR->StartTransaction();
    ::CreeazaCache();
    GlobalTR->Commit();
}

// Every statement in one committed transaction.
inline void Executa(std::initializer_list<const char *> instructiuni)
{
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    for (const char *sql : instructiuni) {
        GlobalQ->SetSQL(QLatin1String(sql));
        GlobalQ->ExecSQL();
    }
    GlobalTR->Commit();
}

// The reports' signatories, which a generated town lacks, given to its first and last clerks.
inline void Semnaturi(std::initializer_list<const char *> rapoarte, int tipSemnaturi)
{
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    for (const char *r : rapoarte) {
        GlobalQ->SetSQL(QStringLiteral(
            "insert into semnaturi_pe_rapoarte (id_raport, denumire_raport, tip_semnaturi, id_functionar_1, "
            "id_functionar_2, id_functionar_3, utilizator, calculator) select gen_id(g_id_raport, 1), :n, :t, "
            "min(id_funcionar), min(id_funcionar), max(id_funcionar), 'bench', 'bench' from lista_functionari "
            "where not exists (select 1 from semnaturi_pe_rapoarte where denumire_raport = :n)"));
        GlobalQ->ParamByName(QStringLiteral("n")).SetAsString(QLatin1String(r));
        GlobalQ->ParamByName(QStringLiteral("t")).SetAsInteger(tipSemnaturi);
        GlobalQ->ExecSQL();
    }
    GlobalTR->Commit();
}

// A generated town leaves the housing type and the heating code unset, which the annexes
// refuse or skip.
inline constexpr const char *LocuinteStabilite =
    "update persoane_f set f_tip_locuinta = 1 + mod(id_persoana, 2), utilizator = 'bench', calculator = 'bench' "
    "where f_tip_locuinta is null or f_tip_locuinta not in (1, 2)";
inline constexpr const char *IncalzireStabilita =
    "update persoane_f set f_reg_termic = decode(mod(id_persoana, 4), 0, 1, 1, 2, 2, 3, 8), utilizator = 'bench', "
    "calculator = 'bench' where f_reg_termic is null or f_reg_termic not in (1, 2, 3, 8)";

} // namespace masurare
