/*
 * Supplies helpers shared by the schema steps of this namespace: SQL text builders, the section
 * suffixes and the item counts of the income sections. ArticoleInSectiune gives the upper bound
 * for the item number that ColoaneArticol takes. Only Obligatorie sends a statement; the others
 * just return values.
 */
#include "Pasi.h"

#include "schema/UnealtaSchema.h"

namespace schema::p050_095 {

void Obligatorie(ContextPas &c, const QString &tabela, const QString &coloana)
{
    c.Sql(unealta::SqlSeteazaNotNull(tabela, coloana));
}

const QStringList &SectiuniVechi()
{
    static const QStringList s = {"D", "F", "G", "H", "H1", "H2", "H3", "H4", "H5", "H6", "H7",
                                  "H8", "H9", "H10", "H11", "H12", "H13", "H14", "H15", "H16", "H17"};
    return s;
}

int ArticoleInSectiune(int sectiune)
{
    // Index 0 is a filler, so the section number can be used directly. Numbers outside 1 to 17
    // give 0, and a loop over the items then does nothing.
    static const int n[] = {0, 3, 21, 1, 5, 10, 4, 4, 9, 4, 2, 1, 5, 1, 3, 2, 1, 4};
    return sectiune >= 1 && sectiune <= 17 ? n[sectiune] : 0;
}

// The item is not checked against ArticoleInSectiune. For (10, 2, true) the second entry is
// H10_2_SERIA VARCHAR(24) NOT NULL.
QStringList ColoaneArticol(int sectiune, int articol, bool obligatorii)
{
    const QString p = QStringLiteral("H%1_%2").arg(sectiune).arg(articol);
    int serie = 10;
    if ((sectiune == 2 && articol == 1) || (sectiune == 10 && articol == 1))
        serie = 11;
    else if (sectiune == 10 && articol == 2)
        serie = 24;
    const QString nn = obligatorii ? QStringLiteral(" NOT NULL") : QString();
    return {p + QStringLiteral(" INTEGER") + nn,
            p + QStringLiteral("_SERIA VARCHAR(%1)").arg(serie) + nn,
            p + QStringLiteral("_NR VARCHAR(24)") + nn,
            p + QStringLiteral("_DATA DATE") + nn,
            p + QStringLiteral("_VALOARE NUMERIC(15,2)") + nn};
}

// Columns and values are matched by position, so a new pair must go to the same place in both
// lists. id_dosar_alocatie_monoparentala is filled with null.
QString TriggerDecizieInAsteptare(const QString &generator, bool cuSuplimentEducational)
{
    QString cols = QStringLiteral(
        "    id_dispozitie, id_fisa_calcul, stare, nr_inregistrare, data_start_aplicare, data_intocmirii,\n"
        "    id_dosar_vmg, id_dosar_incalzire, id_dosar_alocatie_complementara, id_dosar_alocatie_monoparentala,\n"
        "    id_dosar_aj_inmormantare, id_dosar_ajutor_urgenta");
    QString vals = QStringLiteral(
        "    gen_id(%1, 1), new.id_fisa_calcul, 'ASTEPTARE', null, null, null,\n"
        "    new.id_dosar_vmg, new.id_dosar_ajutor_incalzire, new.id_dosar_asf, null,\n"
        "    new.id_dosar_ajutor_inmormantare, new.id_dosar_ajutor_urgenta").arg(generator.toLower());
    if (cuSuplimentEducational) {
        cols += QStringLiteral(", id_dosar_suplimenteducational");
        vals += QStringLiteral(", new.id_dosar_supliment_se");
    }
    return QStringLiteral("CREATE OR ALTER trigger lista_fise_calcul_dosar_ai0 for lista_fise_calcul_dosar\n"
                          "active after insert position 0\n"
                          "AS\n"
                          "begin\n"
                          "  insert into dispozitia_primarului (\n%1)\n"
                          "  values (\n%2);\n"
                          "end")
        .arg(cols, vals);
}

} // namespace schema::p050_095
