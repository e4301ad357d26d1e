#include "AducereLaZi.h"

#include "platform/db/Error.h"

#include "schema/IndexuriContoare.h"
#include "schema/UActualizareMetaData.h"
#include "schema/audit/LacatConfigurare.h"
#include "schema/migrations/Migrari.h"
#include "schema/runonce/CoduriRulareUnica.h"

#include <QRandomGenerator>
#include <chrono>
#include <thread>

namespace schema {

void InTranzactieRepetata(db::Transaction &tr, const std::function<void()> &scrie)
{
    constexpr int Incercari = 20;
    for (int i = 1;; ++i) {
        tr.StartTransaction();
        try {
            scrie();
            tr.Commit();
            return;
        } catch (const db::ConflictError &) {
            if (tr.Active())
                tr.Rollback();
            if (i == Incercari)
                throw;
        } catch (...) {
            if (tr.Active())
                tr.Rollback();
            throw;
        }
        // apart, so that two start-ups waiting on each other do not meet again
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(20, 120)));
    }
}

namespace {

void scrieLacatul(db::Query &q)
{
    q.SetSQL(QStringLiteral("update   configurare set   lacat = :lacat,   UTILIZATOR = :UTILIZATOR,   "
                            "CALCULATOR = :CALCULATOR"));
    q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(QStringLiteral("OPERANT"));
    q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(QStringLiteral("Modificari initiale"));
    q.Prepare();
    for (int v : ValoriLacat) {
        q.ParamByName(QStringLiteral("lacat")).SetAsInteger(v);
        q.ExecSQL();
    }
    q.Unprepare();
}

} // namespace

void SeteazaLacatConfigurare(db::Transaction &tr, db::Query &q)
{
    if (!tr.Active()) {
        InTranzactieRepetata(tr, [&] { scrieLacatul(q); });
        return;
    }
    scrieLacatul(q);
}

void AduLaVersiuneaCurenta(db::Transaction &tr, db::Query &q, db::Query &q2, db::Query &q3,
                           const std::function<void(const QString &)> &anunta,
                           const std::function<void(const QStringList &)> &nota, const RegistruCoduri *coduri)
{
    anunta(QStringLiteral("Actualizez MetaData"));
    ActualizeazaMetaData(tr, q);
    AsiguraIndexuriContoare(tr, q);
    const QStringList linii = NotaMigrari();
    GolesteNotaMigrari();
    if (!linii.isEmpty())
        nota(linii);
    SeteazaLacatConfigurare(tr, q);
    anunta(QStringLiteral("Rulez codurile generice"));
    try {
        RuleazaCodurileGenerice(q, q2, q3, tr, coduri ? *coduri : CodurileGenerice());
    } catch (...) {
        if (tr.Active())
            tr.Rollback();
        SeteazaLacatConfigurare(tr, q);
        throw;
    }
    SeteazaLacatConfigurare(tr, q);
    // items a code had to leave as they were
    const QStringList dupaCoduri = NotaMigrari();
    GolesteNotaMigrari();
    if (!dupaCoduri.isEmpty())
        nota(dupaCoduri);
}

} // namespace schema
