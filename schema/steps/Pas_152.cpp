#include "schema/SchemaStep.h"

namespace schema {

namespace pas152 {

// Family size as the table's rows group it: 1 (alone, or unknown), 2 to 5, 6 (more than five).
// `fisa` names the sheet to read first, `dosar` the case file whose latest sheet stands in for it.
QString MembriDinFisa(const QString &fisa, const QString &dosar)
{
    return QStringLiteral("coalesce((select cast(trunc(f.nr_membrii) as integer) from lista_fise_calcul_dosar f "
                          "where f.id_fisa_calcul = %1), "
                          "(select first 1 cast(trunc(f.nr_membrii) as integer) from lista_fise_calcul_dosar f "
                          "where f.id_dosar = %2 order by f.id_fisa_calcul desc), 1)")
        .arg(fisa, dosar);
}

QString MembriDinCerere()
{
    return QStringLiteral("coalesce((select first 1 cast(trunc(f.nr_membrii) as integer) from lista_fise_calcul_dosar f "
                          "where f.id_cerere = c.id_cerere order by f.id_fisa_calcul desc), "
                          "(select first 1 cast(trunc(f.nr_membrii) as integer) from lista_fise_calcul_dosar f "
                          "where f.id_dosar = c.id_dosar order by f.id_fisa_calcul desc), 1)");
}

// The VMG case files granted or reinstated by a decision drawn up from `dela` (up to the next
// month's start), once each, with the sheet of their latest such decision.
QString Aprobate(int tip, int inLuna, const char *dela)
{
    return QStringLiteral(
               "      select %1, %2, %3 from (\n"
               "        select z.id_dosar, max(z.id_dispozitie) as id_dispozitie from dispozitia_primarului z\n"
               "        join dosare d on d.id_dosar = z.id_dosar\n"
               "        where d.tip_dosar = 1 and z.tip_dosar = 1\n"
               "          and z.stare in ('ACORDARE', 'REPUNERE', 'REPUNERE IN PLATA SI MODIFICARE')\n"
               "          and z.data_intocmirii >= :%4 and z.data_intocmirii < :urmatoarea_luna\n"
               "        group by z.id_dosar) x\n"
               "      join dispozitia_primarului z on z.id_dispozitie = x.id_dispozitie\n")
        .arg(tip)
        .arg(inLuna)
        .arg(MembriDinFisa(QStringLiteral("z.id_fisa_calcul"), QStringLiteral("z.id_dosar")), QLatin1String(dela));
}

// Columns 1 to 5: applications in the month and since January, case files in payment at the
// month's start, case files granted or reinstated in the month and since January.
const char *const ColoaneAnexa17[5] = {"tip = 1 and in_luna = 1", "tip = 1", "tip = 2", "tip = 3", "tip = 4"};

QString TextRapAnexa17()
{
    QStringList iesiri, zero, sume, tinte;
    for (int r = 1; r <= 7; ++r)
        for (int k = 1; k <= 5; ++k) {
            const QString c = QStringLiteral("C1%1%2").arg(r).arg(k);
            iesiri << QStringLiteral("    %1 INTEGER").arg(c);
            zero << QStringLiteral("  %1 = 0;").arg(c);
            tinte << QLatin1Char(':') + c;
            QString conditie = QLatin1String(ColoaneAnexa17[k - 1]);
            if (r < 7)
                conditie += QStringLiteral(" and rand_tabel = %1").arg(r);
            sume << QStringLiteral("      coalesce(sum(iif(%1, 1, 0)), 0)").arg(conditie);
        }
    return QStringLiteral(
               "CREATE OR ALTER PROCEDURE RAP_ANEXA_17 (\n"
               "    LUNA_CALCUL INTEGER)\n"
               "RETURNS (\n%1)\n"
               "AS\n"
               "DECLARE VARIABLE AN INTEGER;\n"
               "DECLARE VARIABLE INCEPUT_AN DATE;\n"
               "DECLARE VARIABLE PRIMA_ZI DATE;\n"
               "DECLARE VARIABLE URMATOAREA_LUNA DATE;\n"
               "begin\n%2\n"
               "  if (luna_calcul between 1 and 12) then\n"
               "  begin\n"
               "    select first 1 an_curent from configurare into :an;\n"
               "    if (an is null) then\n"
               "      an = extract(year from current_date);\n"
               "    inceput_an = cast(an || '-01-01' as date);\n"
               "    prima_zi = dateadd(luna_calcul - 1 month to inceput_an);\n"
               "    urmatoarea_luna = dateadd(1 month to prima_zi);\n"
               "    select\n%3\n"
               "    from (\n"
               "      select tip, in_luna, case when membri <= 1 then 1 when membri >= 6 then 6 else membri end as rand_tabel\n"
               "      from (\n"
               "      select 1 as tip, iif(c.data_cerere >= :prima_zi, 1, 0) as in_luna, %4 as membri\n"
               "      from cereri_dosar c join dosare d on d.id_dosar = c.id_dosar\n"
               "      where d.tip_dosar = 1 and c.data_cerere >= :inceput_an and c.data_cerere < :urmatoarea_luna\n"
               "      union all\n"
               "      select 2, 0, %5\n"
               "      from dosare d\n"
               "      join dispozitia_primarului z on z.id_dispozitie = (\n"
               "        select first 1 z2.id_dispozitie from dispozitia_primarului z2\n"
               "        where z2.id_dosar = d.id_dosar and z2.tip_dosar = 1 and z2.stare <> 'ASTEPTARE'\n"
               "          and z2.data_start_aplicare < :prima_zi\n"
               "        order by z2.data_start_aplicare desc, z2.id_dispozitie desc)\n"
               "      where d.tip_dosar = 1\n"
               "        and z.stare in ('ACORDARE', 'MODIFICARE', 'REPUNERE', 'REPUNERE IN PLATA SI MODIFICARE')\n"
               "      union all\n"
               "%6"
               "      union all\n"
               "%7"
               "      ) x\n"
               "    ) y\n"
               "    into %8;\n"
               "  end\n"
               "  suspend;\n"
               "end")
        .arg(iesiri.join(QStringLiteral(",\n")), zero.join(u'\n'), sume.join(QStringLiteral(",\n")), MembriDinCerere(),
             MembriDinFisa(QStringLiteral("z.id_fisa_calcul"), QStringLiteral("d.id_dosar")),
             Aprobate(3, 1, "prima_zi"), Aprobate(4, 0, "inceput_an"),
             tinte.join(QStringLiteral(", ")));
}

} // namespace pas152

// From version 151 to 152: the statistic of Annex 17 (table 1, columns 1 to 5) as the report's
// frame reads it.
void AdaugaPasul_152(RegistruPasi &r)
{
    r.Adauga({151, Grupare::PeComanda, 152, 152, [](ContextPas &c) { c.Sql(pas152::TextRapAnexa17()); }});
}

} // namespace schema
