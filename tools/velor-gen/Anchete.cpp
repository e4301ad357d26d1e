#include "Anchete.h"

#include "platform/db/Query.h"

namespace velorgen {

int64_t GenereazaAnchete(db::Database &database, db::Transaction &tr, const QDate &primaLunaDeschisa)
{
    db::Query q(database, tr);
    // the check goes through the case file's index: ID_CERERE has none, and a scan of the
    // growing table per application made this step grow with the square of the town
    q.SetSQL(QStringLiteral(
        "insert into anchete_sociale_dosar (id_ancheta_sociala, id_persoana, id_dosar, data_ancheta, nr_document, "
        "id_cerere, info_i, info_j, info_k, info_l, se_aproba, versiune, utilizator, calculator) "
        "select gen_id(g_id_ancheta_sociala, 1), d.id_persoana, d.id_dosar, dateadd(3 day to c.data_cerere), "
        "c.nr_cerere, c.id_cerere, 'Locuinta vizitata; familia a fost gasita acasa.', "
        "'Venituri declarate conforme cu actele prezentate.', 'Nu s-au constatat bunuri nedeclarate.', '', "
        "'D', 1, 'GENERATOR', 'GENERATOR' "
        "from cereri_dosar c join dosare d on d.id_dosar = c.id_dosar "
        "where d.tip_dosar in (1, 6) "
        "and not exists (select 1 from anchete_sociale_dosar a where a.id_dosar = c.id_dosar and a.id_cerere = c.id_cerere)"));
    q.ExecSQL();
    int64_t scrise = q.RowsAffected();

    // a right in payment without an inquiry of the last six months is suspended by the next decisions
    // run; the town renewed them, on a day of those months that follows the case file
    q.SetSQL(QStringLiteral(
        "insert into anchete_sociale_dosar (id_ancheta_sociala, id_persoana, id_dosar, data_ancheta, nr_document, "
        "id_cerere, info_i, info_j, info_k, info_l, se_aproba, versiune, utilizator, calculator) "
        "select gen_id(g_id_ancheta_sociala, 1), d.id_persoana, d.id_dosar, "
        "dateadd(mod(d.id_dosar * 37, datediff(day from cast(:DE_LA as date) to cast(:PANA_LA as date))) day "
        "to cast(:DE_LA as date)), c.nr_cerere, c.id_cerere, 'Ancheta periodica: familia a fost gasita acasa.', "
        "'Situatia familiei nu s-a schimbat.', 'Nu s-au constatat bunuri nedeclarate.', '', 'D', 1, 'GENERATOR', 'GENERATOR' "
        "from dosare d "
        "join (select id_dosar, max(id_cerere) as id_cerere from cereri_dosar group by id_dosar) u on u.id_dosar = d.id_dosar "
        "join cereri_dosar c on c.id_cerere = u.id_cerere "
        "where d.stadiu = 'P' and d.tip_dosar <> 7 "
        "and not exists (select 1 from anchete_sociale_dosar a where a.id_dosar = d.id_dosar and a.data_ancheta >= :DE_LA)"));
    q.ParamByName(QStringLiteral("DE_LA")).SetAsDate(TDateTime::FromDate(primaLunaDeschisa.addMonths(-6)));
    q.ParamByName(QStringLiteral("PANA_LA")).SetAsDate(TDateTime::FromDate(primaLunaDeschisa.addDays(-1)));
    q.ExecSQL();
    return scrise + q.RowsAffected();
}

} // namespace velorgen
