/*
 * Writes copies of heating-aid and energy-supplement applications into BK_CERERE with a single
 * insert ... select that the database runs, so no application row passes through this program.
 * GenereazaCereriDepuse puts the statement together: SqlInsertBkCerere lists the table's columns
 * from the system tables and pairs each with an expression, either from Valori or a default for
 * its type. The from clause added behind it supplies the aliases x, c and p that those expressions
 * use. One query object serves first the column listing, then the insert.
 */
#include "CereriDepuse.h"

#include "platform/db/Query.h"

#include <QMap>
#include <QStringList>

namespace velorgen {

namespace {

// What the step writes itself, over x (the case file, `sup` for a supplement), c (its latest
// application) and p (the holder); the supplement ticks are the application's, the amounts follow its id.
const QMap<QString, QString> &Valori()
{
    // Keys must be spelled as the system tables hold the column names, in upper case; a key that
    // matches no column is passed over without an error. The amounts derive from the application's
    // id alone, so the same ids give the same figures: id 22 gets H2_1 = 1000 + 814 = 1814, H5_1 =
    // 0, H14_1 = 150 and H17_3 = -50.
    static const QMap<QString, QString> v{
        {QStringLiteral("ID_BK_CERERE"), QStringLiteral("gen_id(g_id_bk_cerere, 1)")},
        {QStringLiteral("ID_CERERE"), QStringLiteral("c.id_cerere")},
        {QStringLiteral("TIP_DOSAR"), QStringLiteral("iif(x.sup, 'Supliment energie', 'Ajutor incalzire')")},
        {QStringLiteral("VERSIUNE"), QStringLiteral("2")},
        {QStringLiteral("NR_CERERE"), QStringLiteral("c.nr_cerere")},
        {QStringLiteral("TITULAR_CNP"), QStringLiteral("p.cnp")},
        {QStringLiteral("TITULAR_NUME"), QStringLiteral("p.nume")},
        {QStringLiteral("TITULAR_PRENUME"), QStringLiteral("p.prenume")},
        {QStringLiteral("NR_TOTAL_PERSOANE_ADULTE"), QStringLiteral("1")},
        {QStringLiteral("SUPL_ENERGIE_ELECTICA_30"), QStringLiteral("iif(x.sup, c.supl_energie_electica_30, 'N')")},
        {QStringLiteral("ENERGIE_ELECTRICA_FURNIZOR"), QStringLiteral("'Electrica Furnizare'")},
        {QStringLiteral("ENERGIE_ELECTRICA_COD_CLIENT"), QStringLiteral("'EL' || c.id_cerere")},
        {QStringLiteral("ENERGIE_ELECTRICA_CNP_TITULAR"), QStringLiteral("p.cnp")},
        {QStringLiteral("SUPL_COMBUSTIBILI_SOLIZI_20"), QStringLiteral("iif(x.sup, c.supl_combustibili_solizi_20, 'N')")},
        {QStringLiteral("SUPL_ENERGIE_TERMICA_CENTR_20"), QStringLiteral("iif(x.sup, c.supl_energie_termica_centr_20, 'N')")},
        {QStringLiteral("ENERGIE_TERMICA_FURNIZOR"), QStringLiteral("'Termoficare'")},
        {QStringLiteral("ENERGIE_TERMICA_COD_TIP_CONTR"), QStringLiteral("'TC' || c.id_cerere")},
        {QStringLiteral("ENERGIE_TERMICA_CNP_TITULAR"), QStringLiteral("p.cnp")},
        {QStringLiteral("SUPL_ENERGIE_TERMICA_10"), QStringLiteral("iif(x.sup, c.supl_energie_termica_10, 'N')")},
        {QStringLiteral("GAZE_NATURALE_FURNIZOR"), QStringLiteral("'Gaz Distributie'")},
        {QStringLiteral("GAZE_NATURALE_COD_CLIENT"), QStringLiteral("'GN' || c.id_cerere")},
        {QStringLiteral("GAZE_NATURALE_CNP_TITULAR"), QStringLiteral("p.cnp")},
        {QStringLiteral("H2_1_VALOARE"), QStringLiteral("iif(mod(c.id_cerere, 3) = 0, 0, 1000 + mod(c.id_cerere * 37, 2500))")},
        {QStringLiteral("H5_1_VALOARE"), QStringLiteral("iif(mod(c.id_cerere, 4) = 0, 900 + mod(c.id_cerere * 53, 1500), 0)")},
        {QStringLiteral("H14_1_VALOARE"), QStringLiteral("150 * mod(c.id_cerere, 3)")},
        {QStringLiteral("H17_3_VALOARE"), QStringLiteral("iif(mod(c.id_cerere, 11) = 0, -50, 0)")},
    };
    return v;
}

} // namespace

QString SqlInsertBkCerere(db::Query &q, const QMap<QString, QString> &valori, const QString &data)
{
    // The system tables pad names with blanks; without the trim the lookup in valori would miss
    // and the column would fall to its default.
    q.SetSQL(QStringLiteral("select trim(rf.rdb$field_name), f.rdb$field_type from rdb$relation_fields rf "
                            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                            "where rf.rdb$relation_name = 'BK_CERERE' order by rf.rdb$field_position"));
    QStringList coloane, expresii;
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString nume = q.Fields(0).AsString();
        const int tip = q.Fields(1).AsInteger();
        coloane << nume;
        // The type counts only for a column that valori does not name: a date (12) takes data,
        // char, varchar and blob (14, 37, 261) an empty string, the others 0. Name and expression
        // are appended in the same pass, which keeps the two lists aligned.
        expresii << valori.value(nume, tip == 12                                    ? data
                                       : (tip == 14 || tip == 37 || tip == 261) ? QStringLiteral("''")
                                                                                : QStringLiteral("0"));
    }
    // The listing ends here because the caller puts the finished insert into this same query.
    q.Close();
    return QStringLiteral("insert into bk_cerere (%1) select %2 ").arg(coloane.join(u','), expresii.join(u','));
}

int64_t GenereazaCereriDepuse(db::Database &database, db::Transaction &tr)
{
    db::Query q(database, tr);
    // derived tables joined by merging: a lookup per case file without an index on the holder
    // would grow with the square of the town
    q.SetSQL(SqlInsertBkCerere(q, Valori(), QStringLiteral("c.data_cerere"))
             + QStringLiteral(
                 "from (select id_dosar, id_persoana, tip_dosar = 100 as sup, "
                 "      row_number() over (partition by id_persoana, tip_dosar order by id_dosar) as rang "
                 "      from dosare where stadiu = 'P' and tip_dosar in (6, 100)) x "
                 "join (select id_dosar, max(id_cerere) as id_cerere from cereri_dosar group by id_dosar) u "
                 "  on u.id_dosar = x.id_dosar "
                 "join cereri_dosar c on c.id_cerere = u.id_cerere "
                 "join persoane p on p.id_persoana = x.id_persoana "
                 "where x.rang = 1 and not exists (select 1 from bk_cerere b where b.id_cerere = c.id_cerere)"));
    // rang counts a holder's files separately for each kind, so a holder with both kinds can get
    // two copies, while of two heating-aid files 10 and 14 only 10 is taken. The ranking comes
    // before the joins: if file 10 has no application, 14 does not step in. Applications that
    // already have a copy are skipped, so a second run does not double them.
    q.ExecSQL();
    return q.RowsAffected();
}

} // namespace velorgen
