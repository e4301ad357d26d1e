#include "schema/SchemaStep.h"

namespace schema {

// From version 155 to 156: a decision keeps the household its Art. 1 stated, the members and the
// children among them, so that its duplicate states that family and not the one recorded today.
// Decisions issued before stay NULL: their reprint takes the counts of their own calculation sheet.
void AdaugaPasul_156(RegistruPasi &r)
{
    r.Adauga({155, Grupare::PasIntreg, 156, 156, [](ContextPas &c) {
        c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI ADD NR_PERSOANE INTEGER"));
        c.Sql(QStringLiteral("ALTER TABLE DISPOZITIA_PRIMARULUI ADD NR_COPII INTEGER"));
    }});
}

} // namespace schema
