#include "AducereLaZi.h"

#include "schema/IndexuriContoare.h"
#include "schema/UActualizareMetaData.h"
#include "schema/audit/LacatConfigurare.h"
#include "schema/migrations/Migrari.h"
#include "schema/runonce/CoduriRulareUnica.h"

namespace schema {

void SeteazaLacatConfigurare(db::Transaction &tr, db::Query &q)
{
    const bool amPornit = !tr.Active();
    if (amPornit)
        tr.StartTransaction();
    try {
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
    } catch (...) {
        if (amPornit && tr.Active())
            tr.Commit();
        throw;
    }
    if (amPornit)
        tr.Commit();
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
