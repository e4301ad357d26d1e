/*
 * Checks and prepares a section row's key before its insert.
 */
#include "TListaSectiune.h"

#include "datamodel/ContorModificari.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

namespace UStructuriDate::sectiune {

void VerificaPersoana(const DescriereTabelaBaza &d, int id_persoana)
{
    // Only negative ids are refused; 0 passes.
    if (id_persoana < 0)
        throw db::Error(QStringLiteral("Tabela %1: randul nu are persoana (ID_PERSOANA = %2); nu poate fi adaugat")
                            .arg(d.Tabela)
                            .arg(id_persoana));
}

void TinePasulGeneratorului(db::Query &Q, const QString &generator, int cheie)
{
    // A step of 0 reads the generator without moving it.
    Q.SetSQL(QStringLiteral("select gen_id(%1, 0) as \"Curent\" from RDB$DATABASE").arg(generator));
    const int64_t curent = CitesteIntreg64(Q, QStringLiteral("Curent"));
    if (curent >= cheie)
        return;
    // Moves by the difference: at 40 with key 45 the step is 5. Two sessions doing this together
    // can overshoot, which does no harm.
    Q.SetSQL(QStringLiteral("select gen_id(%1, %2) as \"Nou\" from RDB$DATABASE").arg(generator).arg(cheie - curent));
    Q.Open();
    Q.Close();
}

} // namespace UStructuriDate::sectiune
