#include "schema/SchemaStep.h"

namespace schema {

// From version 153 to 154: a decision keeps the reason it printed (a suspension's missing papers, a
// modification's change, a cessation's or a refusal's cause), so that its duplicate says it again.
// The longest the program composes, a refusal naming every missing paper, stays near 320 characters.
// Decisions issued before stay NULL: nothing recorded their reason.
void AdaugaPasul_154(RegistruPasi &r)
{
    r.Adauga({153, Grupare::PasIntreg, 154, 154, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI ADD MOTIV VARCHAR(512)"));
    }});
}

} // namespace schema
