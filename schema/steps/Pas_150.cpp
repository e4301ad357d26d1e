#include "schema/SchemaStep.h"
#include "schema/steps/p096_148/DecizieInAsteptare.h"

namespace schema {

namespace {

// The ticked certificates of a new section-8 row go into the certificate history,
// the tenth item (added later than the others) included.
QString textPersoaneH8Ai0()
{
    QString s = QStringLiteral("CREATE OR ALTER TRIGGER PERSOANE_H8_AI0 FOR PERSOANE_H8\nACTIVE AFTER INSERT POSITION 0\nAS\nbegin\n");
    for (int k = 1; k <= 10; ++k) {
        const QString it = QStringLiteral("h8_%1").arg(k);
        s += QStringLiteral("  if (new.%1 = 1) then\n"
                            "    insert into istoric_adeverinte_venit (id_istoric_adeverinte_venit, id_persoana, tip_adeverinta,\n"
                            "      serie_adeverinta, nr_adeverinta, data_adeverinta, valoare)\n"
                            "    values (gen_id(g_id_istoric_adeverinte_venit, 1), new.id_persoana, '%2',\n"
                            "      new.%1_seria, new.%1_nr, new.%1_data, new.%1_valoare);\n").arg(it, it.toUpper());
    }
    return s + QStringLiteral("end");
}

} // namespace

// From version 149 to 150 (keyed by the version it starts from, as every step).
void AdaugaPasul_150(RegistruPasi &r)
{
    r.Adauga({149, Grupare::PasIntreg, 150, 150, [](ContextPas &c) {
        // the widest series of the income sections (H10_2) must fit, or the history refuses the whole save
        c.Sql(QStringLiteral("ALTER TABLE ISTORIC_ADEVERINTE_VENIT ALTER SERIE_ADEVERINTA TYPE VARCHAR(24)"));
        c.Sql(textPersoaneH8Ai0());
        c.Sql(p096::TextListaFiseAi0(150));
        // when the automatic operations were marked running, so that a mark left by a crash can expire
        c.Sql(QStringLiteral("ALTER TABLE CONFIGURARE ADD SE_RULEAZA_AUTOMAT_DE_LA TIMESTAMP"));
    }});
}

} // namespace schema
