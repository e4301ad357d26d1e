/*
 * Repairs the addresses in PERSOANE_D and shortens over-long identity series. The first repair
 * loads every person into a map, goes from postal code to street to locality with one prepared
 * query per stage, and writes the results back. The second gives fixed values to columns of the
 * same table that are NULL, including those the first repair left NULL if it ran before. Both open
 * and commit a transaction of their own, while NormalizeazaSerii works in the caller's.
 */
#include "Migrari.h"

#include "core/util/ServiciuMesaje.h"
#include "platform/db/Error.h"
#include "schema/SchemaStep.h"

#include <map>

namespace schema {

namespace UMetaDataUpdate_1 {

// In the numeric fields -1 stands for "no value"; in strada and localitate the text "-1" marks a
// name that is to be written as NULL.
struct TLinie
{
    int id_persoana = 0;
    int id_cod_postal = -1;
    int cod_postal = -1;
    QString strada;
    int id_strada = -1;
    QString localitate;
    int id_localitate = -1;
};

// The section-D address of every person, rebuilt from its postal code's street and locality.
class TLinii
{
public:
    // The stages share Dict and need this order: the ids are loaded, then resolved to names, then
    // written.
    void RezolvaSituatia(db::Query &Q)
    {
        PopuleazaLista(Q);
        Populeaza_info_finale(Q);
        ScrieSetulNouDeInformatii(Q);
    }

    void PopuleazaLista(db::Query &Q)
    {
        Dict.clear();
        Q.SetSQL(QStringLiteral("select id_persoana, d2_id_cod_postal from persoane_d"));
        for (Q.Open(); !Q.Eof(); Q.Next()) {
            TLinie l;
            l.id_persoana = Q.Fields(0).AsInteger();
            l.id_cod_postal = Q.Fields(1).IsNull() ? -1 : Q.Fields(1).AsInteger();
            // emplace refuses a second row for the same person. The later update selects by
            // ID_PERSOANA alone and would put one address on both rows, so the load stops instead,
            // with the query closed first.
            if (!Dict.emplace(l.id_persoana, l).second) {
                Q.Close();
                throw db::Error(QStringLiteral("PERSOANE_D are mai multe randuri pentru persoana %1").arg(l.id_persoana));
            }
        }
        Q.Close();
    }

    // Works in three passes over Dict, one per table, so that each select is prepared once and run
    // for many persons. Each pass feeds the next: postal id 7 may give street id 40, street 40
    // locality id 3, and locality 3 its name. A person whose chain breaks is skipped by the passes
    // that follow.
    void Populeaza_info_finale(db::Query &Q)
    {
        Q.SetSQL(QStringLiteral("select cod_postal, id_strada from coduri_postale where id_cod_postal = :id_cod_postal"));
        Q.Prepare();
        for (auto &[id, l] : Dict) {
            l.cod_postal = -1;
            l.id_strada = -1;
            if (l.id_cod_postal == -1)
                continue;
            Q.ParamByName(QStringLiteral("id_cod_postal")).SetAsInteger(l.id_cod_postal);
            Q.Open();
            if (!Q.Eof()) {
                l.cod_postal = intreg(Q.Fields(0));
                l.id_strada = intreg(Q.Fields(1));
            }
            Q.Close();
        }

        Q.SetSQL(QStringLiteral("select denumire, id_localitate from strazi where id_strada = :id_strada"));
        Q.Prepare();
        for (auto &[id, l] : Dict) {
            // Without a street id the name stays an empty text, which is written as such and not
            // as NULL.
            l.strada.clear();
            l.id_localitate = -1;
            if (l.id_strada == -1)
                continue;
            // From here on, a missing street row or a NULL name leaves "-1", which text() turns
            // into NULL.
            l.strada = QStringLiteral("-1");
            Q.ParamByName(QStringLiteral("id_strada")).SetAsInteger(l.id_strada);
            Q.Open();
            if (!Q.Eof()) {
                if (!Q.Fields(0).IsNull())
                    l.strada = Q.Fields(0).AsString();
                l.id_localitate = intreg(Q.Fields(1));
            }
            Q.Close();
        }

        Q.SetSQL(QStringLiteral("select denumire from localitati where id_localitate = :id_localitate"));
        Q.Prepare();
        for (auto &[id, l] : Dict) {
            // Set before the check, unlike the street, so a person with no locality id gets a NULL
            // locality.
            l.localitate = QStringLiteral("-1");
            if (l.id_localitate == -1)
                continue;
            Q.ParamByName(QStringLiteral("id_localitate")).SetAsInteger(l.id_localitate);
            Q.Open();
            if (!Q.Eof() && !Q.Fields(0).IsNull())
                l.localitate = Q.Fields(0).AsString();
            Q.Close();
        }
    }

    void ScrieSetulNouDeInformatii(db::Query &Q)
    {
        // Every loaded person is updated, also one without a postal code: the old values give way
        // to a NULL locality, an empty street and a NULL code.
        Q.SetSQL(QStringLiteral("UPDATE   PERSOANE_D SET   D2_LOCALITATE = :D2_LOCALITATE,   D2_STRADA = :D2_STRADA,"
                                "   D2_COD_POSTAL = :D2_COD_POSTAL WHERE   ID_PERSOANA = :ID_PERSOANA"));
        Q.Prepare();
        for (const auto &[id, l] : Dict) {
            Q.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(l.id_persoana);
            text(Q.ParamByName(QStringLiteral("D2_LOCALITATE")), l.localitate);
            text(Q.ParamByName(QStringLiteral("D2_STRADA")), l.strada);
            if (l.cod_postal == -1)
                Q.ParamByName(QStringLiteral("D2_COD_POSTAL")).Clear();
            else
                Q.ParamByName(QStringLiteral("D2_COD_POSTAL")).SetAsInteger(l.cod_postal);
            Q.ExecSQL();
        }
    }

    std::map<int, TLinie> Dict;

private:
    static int intreg(const db::Field &f) { return f.IsNull() ? -1 : f.AsInteger(); }
    static void text(db::Param &p, const QString &v)
    {
        // The comparison is on the text itself, so a stored name that reads "-1" is written as
        // NULL too.
        if (v == u"-1")
            p.Clear();
        else
            p.SetAsString(v);
    }
};

} // namespace UMetaDataUpdate_1

namespace UMetaDataUpdate_2 {

struct TLinie
{
    int id_persoana = 0;
    QString seria;
};

class TListaLinii
{
public:
    // Cuts every stored series longer than 10 characters to its first 10.
    void GestioneazaLista(const QString &Tabela, const QString &Camp, db::Query &Q)
    {
        Q.SetSQL(QStringLiteral("select id_persoana, ") + Camp + QStringLiteral(" as \"seria\" from ") + Tabela);
        Q.Prepare();
        // Cleared on each call, so one object can serve several columns without false duplicates.
        Dict.clear();
        for (Q.Open(); !Q.Eof(); Q.Next()) {
            TLinie l{Q.Fields(0).AsInteger(), Q.Fields(1).AsString()};
            // The update below finds its row by id_persoana alone, so a person may occur only once
            // in the table.
            if (!Dict.emplace(l.id_persoana, l).second) {
                Q.Close();
                throw db::Error(QStringLiteral("%1 are mai multe randuri pentru persoana %2").arg(Tabela).arg(l.id_persoana));
            }
        }
        Q.Close();
        Q.SetSQL(QStringLiteral("update ") + Tabela + QStringLiteral(" set ") + Camp
                 + QStringLiteral(" = :camp where id_persoana = :id_persoana"));
        Q.Prepare();
        for (const auto &[id, l] : Dict) {
            // Series of up to 10 characters cause no update; "ABCDEFGHIJKL" is stored as
            // "ABCDEFGHIJ".
            if (l.seria.size() <= 10)
                continue;
            Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(l.id_persoana);
            Q.ParamByName(QStringLiteral("camp")).SetAsString(l.seria.left(10));
            Q.ExecSQL();
        }
    }

    std::map<int, TLinie> Dict;
};

} // namespace UMetaDataUpdate_2

namespace {

// Runs a section-D repair in a transaction of its own; on failure the clerk is
// told which repair stopped, the work is rolled back and the failure goes on to the step.
template <typename F>
void inTranzactieProprie(db::Transaction &tr, const QString &mesaj, F &&f)
{
    // Stands outside the try: if the start fails there is no work to undo, and the exception goes
    // straight to the caller.
    tr.StartTransaction();
    try {
        f();
        tr.Commit();
        AnuntaCommit();
    } catch (...) {
        // When AnuntaCommit throws after a finished commit there is nothing left to roll back, so
        // the message is skipped and the exception is only passed on.
        if (tr.Active()) {
            MessageDlg(mesaj, TipMesaj::Eroare, {ButonMesaj::Ok});
            // A failing rollback is swallowed so that the throw below still carries the failure
            // that stopped the repair.
            try { tr.Rollback(); } catch (...) {}
        }
        throw;
    }
}

} // namespace

void RuleazaMetaTrigger1(db::Transaction &tr, db::Query &q)
{
    // The commit happens in here, so a later failure of the calling step does not undo this
    // repair.
    inTranzactieProprie(tr, MesajMetaTrigger1, [&] {
        UMetaDataUpdate_1::TLinii linii;
        linii.RezolvaSituatia(q);
    });
}

void RuleazaMetaTrigger2(db::Transaction &tr, db::Query &q)
{
    // coloane lists names parted by single blanks; valoare is a complete SQL literal, with its own
    // quotes for text.
    struct Umplere { const char *coloane; const char *valoare; };
    static const Umplere kUmpleri[] = {
        {"d1_nume d1_prenume d1_cnp", "''"},
        {"D1_TIP_ACT_IDENTITATE", "'BI'"},
        {"D1_ACT_IDENTITIATE_SERIA D1_ACT_IDENTITATE_NR D1_ACT_IDENTITATE_ELIBERAT_DE D1_SERIE_PASAPORT D1_NR_PASAPORT", "''"},
        {"D1_GRAD_DIZABILITATE", "'N'"},
        {"D2_NR D2_BLOC D2_SCARA D2_ETAJ D2_APARTAMEN D2_OFICIU_POSTAL D2_TELEFON", "''"},
        {"D2_ID_JUDET", "-1"},
        {"D3_RESEDINTA_AFARA D3_STATUT_AFARA__ALTA_TARA", "0"},
        {"D3_TARA D3_ALTA_LOCALITATE", "''"},
        {"D4_SITUATIA_SCOLARA", "0"},
        {"D4_ACT_DOVEDITOR", "''"},
        {"D5_BENEFICIAZA_DE_ALTA_AS", "0"},
        {"D5_TARA_ALTA_ASISTENTA", "''"},
        {"D6_SITUATIA_PROFESIONALA", "0"},
        {"D6_DETALII", "''"},
        {"D7_LUCREAZA_AFARA", "0"},
        {"D7_TARA D2_LOCALITATE D2_STRADA", "''"},
        {"D2_COD_POSTAL", "-1"},
    };
    inTranzactieProprie(tr, MesajMetaTrigger2, [&] {
        // D1_TIP_ACT_IDENTITATE gives "update persoane_d set D1_TIP_ACT_IDENTITATE = 'BI' where
        // D1_TIP_ACT_IDENTITATE is null". Only NULLs are touched, so whichever fill comes first
        // decides: CompleteazaNulurile would store an empty text in this column.
        for (const Umplere &u : kUmpleri)
            for (const QString &c : QString::fromLatin1(u.coloane).split(u' '))
                RuleazaComanda(q, QStringLiteral("update persoane_d set %1 = %2 where %1 is null").arg(c, QLatin1String(u.valoare)));
    });
}

void NormalizeazaSerii(db::Query &q, const QString &tabela, const QString &coloana)
{
    UMetaDataUpdate_2::TListaLinii lista;
    lista.GestioneazaLista(tabela, coloana, q);
}

} // namespace schema
