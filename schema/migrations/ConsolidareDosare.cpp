/*
 * Copies the cases of the per-benefit tables into DOSARE once, and deletes rows of
 * anchete_sociale_dosar and cereri_dosar whose person or case does not exist. A marker row in
 * RULARE_INITIALIZARI makes a repeated copy return at once. Rows are gathered in memory and then
 * inserted through one prepared statement; the clean-ups likewise read their ids before they
 * delete. The clean-ups by case compare with DOSARE, so they need the copy to have run first.
 */
#include "Migrari.h"

#include "core/util/TDateTime.h"

#include <optional>
#include <vector>

namespace schema {

namespace {

// A NULL in the source stays NULL in DOSARE rather than becoming 0 or 30.12.1899.
struct TLiniePtDosare
{
    int id_dosar = 0;
    std::optional<int> id_persoana;
    std::optional<int> nr_dosar;
    std::optional<TDateTime> data_dosar;
    int tip_dosar = 0;
};

class TListaLiniiDosare
{
public:
    void QuickAdd(int id_dosar, std::optional<int> id_persoana, std::optional<int> nr_dosar,
                  std::optional<TDateTime> data_dosar, int tip_dosar)
    {
        m_linii.push_back({id_dosar, id_persoana, nr_dosar, data_dosar, tip_dosar});
    }
    const std::vector<TLiniePtDosare> &Linii() const { return m_linii; }

private:
    std::vector<TLiniePtDosare> m_linii;
};

// The per-benefit case tables in the order of their TIP_DOSAR codes, 1 to 7.
const char *const kTabeleDosare[] = {"L416_VMG_MARTOR",        "L416_AJUTOR_URGENTA_MARTOR", "L416_AJ_INMORMANTARE_MARTOR",
                                     "ALOCATIE_MONOPARENT_MARTOR", "ALOCATIE_COMPL_MARTOR", "AJUTOR_INCALZIRE_MARTOR",
                                     "SUPLIMENTPRESCOLAR_MARTOR"};

std::optional<int> intreg(const db::Field &f)
{
    return f.IsNull() ? std::nullopt : std::optional<int>(f.AsInteger());
}

void seteaza(db::Param &p, std::optional<int> v)
{
    if (v)
        p.SetAsInteger(*v);
    else
        p.Clear();
}

// Collects the distinct ids of a selection, then deletes by each through one prepared statement.
void stergeOrfane(db::Query &q, const QString &selectie, const QString &stergere, const QString &parametru)
{
    QStringList ids;
    q.SetSQL(selectie);
    for (q.Open(); !q.Eof(); q.Next())
        ids << QString::number(q.Fields(0).AsInteger());
    // The same query object carries both statements, so the cursor is read to its end and closed
    // before the delete replaces the select. With no ids collected, the delete is prepared but not
    // run.
    q.Close();
    q.SetSQL(stergere);
    q.Prepare();
    for (const QString &id : ids) {
        q.ParamByName(parametru).SetAsInteger(id.toInt());
        q.ExecSQL();
    }
}

} // namespace

void ConsolideazaDosarele(db::Transaction &, db::Query &q)
{
    // The quotes keep the alias in mixed case, and the field is looked up below with the same
    // spelling.
    q.SetSQL(QStringLiteral("select count(*) as \"UnGuid\" from rulare_initializari where guid = :guid"));
    q.ParamByName(QStringLiteral("guid")).SetAsString(GuidConsolidareDosare);
    q.Open();
    const bool facut = !q.Eof() && !q.FieldByName(QStringLiteral("UnGuid")).IsNull()
                       && q.FieldByName(QStringLiteral("UnGuid")).AsInteger() != 0;
    q.Close();
    if (facut)
        return;

    // every read ends before the first write, so one query serves for both
    TListaLiniiDosare lista;
    int tip = 0;
    for (const char *tabela : kTabeleDosare) {
        // The code is the table's place in kTabeleDosare: AJUTOR_INCALZIRE_MARTOR, the sixth name,
        // gives 6. Moving a name in that array changes the TIP_DOSAR that is stored.
        ++tip;
        q.SetSQL(QStringLiteral("select id_dosar, id_persoana, nr_dosar, data_dosar from %1").arg(QLatin1String(tabela)));
        for (q.Open(); !q.Eof(); q.Next())
            lista.QuickAdd(q.Fields(0).AsInteger(), intreg(q.Fields(1)), intreg(q.Fields(2)),
                           q.Fields(3).IsNull() ? std::nullopt : std::optional<TDateTime>(q.Fields(3).AsDate()), tip);
        q.Close();
    }

    q.SetSQL(QStringLiteral("INSERT INTO DOSARE   (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU) VALUES"
                            "   (:ID_DOSAR, :ID_PERSOANA, :NR_DOSAR, :DATA_DOSAR, :TIP_DOSAR, :STADIU)"));
    q.Prepare();
    // Each parameter is either set or cleared for every row, so a NULL case number cannot pick up
    // the number of the row before it.
    for (const TLiniePtDosare &l : lista.Linii()) {
        q.ParamByName(QStringLiteral("ID_DOSAR")).SetAsInteger(l.id_dosar);
        seteaza(q.ParamByName(QStringLiteral("ID_PERSOANA")), l.id_persoana);
        seteaza(q.ParamByName(QStringLiteral("NR_DOSAR")), l.nr_dosar);
        if (l.data_dosar)
            q.ParamByName(QStringLiteral("DATA_DOSAR")).SetAsDate(*l.data_dosar);
        else
            q.ParamByName(QStringLiteral("DATA_DOSAR")).Clear();
        q.ParamByName(QStringLiteral("TIP_DOSAR")).SetAsInteger(l.tip_dosar);
        // The stage is not read from the source tables; every copied case starts with 'A'.
        q.ParamByName(QStringLiteral("STADIU")).SetAsString(QStringLiteral("A"));
        q.ExecSQL();
    }

    // The marker is written last and nothing is committed here, so a rollback by the caller
    // removes the copied rows and the marker together, and the copy can run again.
    q.SetSQL(QStringLiteral("insert into RULARE_INITIALIZARI (guid) values (:guid)"));
    q.ParamByName(QStringLiteral("guid")).SetAsString(GuidConsolidareDosare);
    q.ExecSQL();
}

void StergeAncheteFaraPersoana(db::Transaction &, db::Query &q)
{
    // One delete takes all the rows of a missing person, which is why the select returns distinct
    // ids.
    stergeOrfane(q,
                 QStringLiteral("select distinct x.id_persoana from anchete_sociale_dosar x "
                                "where x.id_persoana not in (select p.id_persoana from persoane p)"),
                 QStringLiteral("delete from anchete_sociale_dosar where id_persoana = :id_persoana"),
                 QStringLiteral("id_persoana"));
}

void StergeAncheteFaraDosar(db::Transaction &, db::Query &q)
{
    // Until ConsolideazaDosarele has filled DOSARE, NOT IN also holds for cases that exist only in
    // the per-benefit tables, and their rows would be deleted here.
    stergeOrfane(q,
                 QStringLiteral("select distinct x.id_dosar from anchete_sociale_dosar x "
                                "where x.id_dosar not in (select d.id_dosar from dosare d)"),
                 QStringLiteral("delete from anchete_sociale_dosar where id_dosar = :id_dosar"),
                 QStringLiteral("id_dosar"));
}

void StergeCereriFaraDosar(db::Transaction &, db::Query &q)
{
    // The same order applies as in StergeAncheteFaraDosar: DOSARE must be filled first.
    stergeOrfane(q,
                 QStringLiteral("select distinct x.id_dosar from cereri_dosar x "
                                "where x.id_dosar not in (select d.id_dosar from dosare d)"),
                 QStringLiteral("delete from cereri_dosar where id_dosar = :id_dosar"),
                 QStringLiteral("id_dosar"));
}

} // namespace schema
