#include "schema/SchemaStep.h"
#include "schema/tracking/Urmarire.h"

namespace schema {

// From version 150 to 151: the tracking triggers stop writing the one HASH row, which
// locked it for the writer's whole transaction and made every other save wait and fail.
void AdaugaPasul_151(RegistruPasi &r)
{
    r.Adauga({150, Grupare::PeComanda, 151, 151, [](ContextPas &c) {
        for (const QString &s : urmarire::ComenziInLucru())
            c.Sql(s);
        for (const urmarire::TriggerUrmarire &t : urmarire::TriggeriiLaVersiunea(urmarire::VersiuneInLucru))
            c.Sql(urmarire::TextTrigger(t, urmarire::Creare::CreateOrAlter));
    }});
}

} // namespace schema
