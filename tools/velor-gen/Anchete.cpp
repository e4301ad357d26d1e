#include "Anchete.h"

#include "platform/db/Query.h"

namespace velorgen {

int64_t GenereazaAnchete(db::Database &database, db::Transaction &tr)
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
    return q.RowsAffected();
}

} // namespace velorgen
