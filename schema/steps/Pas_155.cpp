#include "schema/SchemaStep.h"
#include "schema/steps/p002_031/Pasi.h"

namespace schema {

// From version 154 to 155: a person's address no longer vanishes while the unit's county is not
// configured. The county was joined to the address without a guard, and a NULL county made the whole
// address NULL: every person listed "---" until "Judet:" was set.
void AdaugaPasul_155(RegistruPasi &r)
{
    r.Adauga({154, Grupare::PasIntreg, 155, 155, [](ContextPas &c) {
        QString text = p002_031::ProceduraAdresaMasiva();
        const QString faraGarda = QStringLiteral(
            "    if (adresa = '') then adresa = 'Jud. ' || judet; else adresa = adresa || ', Jud. ' || judet;");
        const QString cuGarda = QStringLiteral(
            "    if (coalesce(judet, '') <> '') then\n"
            "      if (adresa = '') then adresa = 'Jud. ' || judet; else adresa = adresa || ', Jud. ' || judet;");
        Q_ASSERT(text.contains(faraGarda));
        text.replace(faraGarda, cuGarda);
        c.Sql(text);
    }});
}

} // namespace schema
