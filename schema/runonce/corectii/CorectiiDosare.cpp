/*
 * Moves data about case files, calculation sheets, decisions and requests into new columns and
 * tables. The row-by-row corrections put an update or insert on Q2 or Q3, walk a select on Q with
 * Parcurge, and run the prepared statement with fresh parameters for each row. Those that depend
 * on old columns ask ExistaColoanele first and answer 0 when the columns are gone. Only 044, 070,
 * 096 and 100 can answer more than 0; the others do not count rows. The transaction parameter is
 * not used here, so committing or rolling back is left to the caller.
 */
#include "Corectii.h"
#include "Parcurge.h"

#include "core/util/EConvertError.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"

#include <stdexcept>

namespace schema::corectii {

namespace {

// Shared by 044, which fills these columns, and 045, which reads them. The names are in upper
// case, as Firebird keeps unquoted names in its metadata.
const QStringList ColoaneDosarFisa = {
    QStringLiteral("ID_DOSAR_VMG"), QStringLiteral("ID_DOSAR_AJUTOR_URGENTA"), QStringLiteral("ID_DOSAR_AJUTOR_INMORMANTARE"),
    QStringLiteral("ID_DOSAR_ASF"), QStringLiteral("ID_DOSAR_AJUTOR_INCALZIRE"),
};

// Carries a null over as a null, so that a missing case is not written as a case number.
void intregSauNull(db::Param &p, const db::Field &f)
{
    if (f.IsNull())
        p.Clear();
    else
        p.SetAsInteger(f.AsInteger());
}

} // namespace

// Finds which benefit a calculation sheet belongs to by looking for its sheet and case pair in the
// five benefit tables, then writes the case id into that benefit's own column. For sheet 7 of case
// 40, a match in alocatie_compl_fise sets id_dosar_asf to 40. A row that matches in none of the
// tables keeps its columns and is not counted.
int CodRulareUnica_044(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    // the upgrade removes the sheet number and the per-benefit columns: nothing left to fill
    if (!ExistaColoanele(Q, QStringLiteral("LISTA_FISE_CALCUL_DOSAR"), QStringList{QStringLiteral("ID_FISA")} + ColoaneDosarFisa))
        return 0;

    const struct { const char *tabela, *cheie, *coloana; } beneficii[] = {
        {"l416_vmg_fise", "id_fisa_l416_vmg", "id_dosar_vmg"},
        {"l416_ajutor_urgenta_fise", "id_fisa_l416_ajutor_urgenta", "id_dosar_ajutor_urgenta"},
        {"l416_aj_inmormantare_fise", "id_fisa_l416_aj_inmormantare", "id_dosar_ajutor_inmormantare"},
        {"alocatie_compl_fise", "id_fisa_alocatie_compl", "id_dosar_asf"},
        {"ajutor_incalzire_fise", "id_fisa_ajutor_incalzire", "id_dosar_ajutor_incalzire"},
    };
    Q.SetSQL(QStringLiteral("select id_fisa_calcul, id_dosar, id_fisa from lista_fise_calcul_dosar order by id_fisa_calcul"));
    int sarite = 0;
    Parcurge(Q, [&] {
        // Without both the case and the sheet number there is no pair to look for, so the row is
        // counted and left as it is.
        if (Q.Fields(1).IsNull() || Q.Fields(2).IsNull()) {
            ++sarite;
            return;
        }
        const int fisaCalcul = Q.Fields(0).AsInteger(), dosar = Q.Fields(1).AsInteger(), fisa = Q.Fields(2).AsInteger();
        for (const auto &b : beneficii) {
            // The sheet number and the case id must match in the same row. Table and column names
            // cannot be bound as parameters, so they are put into the text, and they come only
            // from the constant list above.
            Q2.SetSQL(QStringLiteral("select count(*) as \"CNT\" from %1 x where (x.%2 = :id_fisa) and (x.id_dosar = :id_dosar)")
                          .arg(QString::fromLatin1(b.tabela), QString::fromLatin1(b.cheie)));
            Q2.ParamByName(QStringLiteral("id_fisa")).SetAsInteger(fisa);
            Q2.ParamByName(QStringLiteral("id_dosar")).SetAsInteger(dosar);
            Q2.Open();
            const bool gasita = !Q2.Fields(0).IsNull() && Q2.Fields(0).AsInt64() != 0;
            Q2.Close();
            if (!gasita)
                continue;
            Q3.SetSQL(QStringLiteral("update lista_fise_calcul_dosar set %1 = :id_dosar where id_fisa_calcul = :id_fisa_calcul")
                          .arg(QString::fromLatin1(b.coloana)));
            Q3.ParamByName(QStringLiteral("id_dosar")).SetAsInteger(dosar);
            Q3.ParamByName(QStringLiteral("id_fisa_calcul")).SetAsInteger(fisaCalcul);
            Q3.ExecSQL();
            // The first matching table in the order of the list wins, so at most one benefit
            // column is written for a sheet.
            break;
        }
    });
    return sarite;
}

// Copies the per-benefit case ids, which 044 fills, from each calculation sheet to the decisions
// made on that sheet. It therefore has to run after 044, or it would copy columns that are still
// unfilled. All six decision columns are overwritten, nulls included; decisions without a
// calculation sheet are not touched.
int CodRulareUnica_045(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    const QStringList coloaneDispozitie = {
        QStringLiteral("ID_DOSAR_VMG"), QStringLiteral("ID_DOSAR_INCALZIRE"), QStringLiteral("ID_DOSAR_ALOCATIE_COMPLEMENTARA"),
        QStringLiteral("ID_DOSAR_ALOCATIE_MONOPARENTALA"), QStringLiteral("ID_DOSAR_AJ_INMORMANTARE"),
        QStringLiteral("ID_DOSAR_AJUTOR_URGENTA"),
    };
    if (!ExistaColoanele(Q, QStringLiteral("LISTA_FISE_CALCUL_DOSAR"), ColoaneDosarFisa)
        || !ExistaColoanele(Q, QStringLiteral("DISPOZITIA_PRIMARULUI"), coloaneDispozitie))
        return 0;

    Q2.SetSQL(QStringLiteral(
        "update DISPOZITIA_PRIMARULUI set ID_DOSAR_VMG = :vmg, ID_DOSAR_INCALZIRE = :incalzire, "
        "ID_DOSAR_ALOCATIE_COMPLEMENTARA = :asf, ID_DOSAR_ALOCATIE_MONOPARENTALA = :monoparentala, "
        "ID_DOSAR_AJ_INMORMANTARE = :inmormantare, ID_DOSAR_AJUTOR_URGENTA = :urgenta where ID_FISA_CALCUL = :id_fisa_calcul"));
    Q.SetSQL(QStringLiteral("select ID_FISA_CALCUL, ID_DOSAR_VMG, ID_DOSAR_AJUTOR_URGENTA, ID_DOSAR_AJUTOR_INMORMANTARE, "
                            "ID_DOSAR_ASF, ID_DOSAR_AJUTOR_INCALZIRE from LISTA_FISE_CALCUL_DOSAR"));
    Parcurge(Q, [&] {
        // Fields are read by position in the select, whose order differs from that of the update:
        // heating is field 5 and urgent aid is field 2. A change to the select list must be
        // followed here.
        intregSauNull(Q2.ParamByName(QStringLiteral("vmg")), Q.Fields(1));
        intregSauNull(Q2.ParamByName(QStringLiteral("incalzire")), Q.Fields(5));
        intregSauNull(Q2.ParamByName(QStringLiteral("asf")), Q.Fields(4));
        // The sheet list has no column for this benefit, so there is nothing to copy and the
        // decision's column becomes null.
        Q2.ParamByName(QStringLiteral("monoparentala")).Clear();
        intregSauNull(Q2.ParamByName(QStringLiteral("inmormantare")), Q.Fields(3));
        intregSauNull(Q2.ParamByName(QStringLiteral("urgenta")), Q.Fields(2));
        Q2.ParamByName(QStringLiteral("id_fisa_calcul")).SetAsInteger(Q.Fields(0).AsInteger());
        Q2.ExecSQL();
    });
    return 0;
}

// Replaces the one-letter states of decisions with words, after giving the rows without a state
// the waiting one. The null rows need their own statement, because a comparison with = is never
// true for null. A state that is neither null nor one of the four letters stays as it was.
int CodRulareUnica_049(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    Q.SetSQL(QStringLiteral("update dispozitia_primarului set stare = :stare where stare is null"));
    Q.ParamByName(QStringLiteral("stare")).SetAsString(QStringLiteral("ASTEPTARE"));
    Q.ExecSQL();
    const struct { const char *litera, *cuvant; } stari[] = {
        {"D", "ACORDARE"}, {"S", "SUSPENDARE"}, {"N", "NEACORDARE"}, {"M", "MODIFICARE"},
    };
    Q.SetSQL(QStringLiteral("update dispozitia_primarului set stare = :stare where stare = :litera"));
    for (const auto &s : stari) {
        Q.ParamByName(QStringLiteral("stare")).SetAsString(QString::fromLatin1(s.cuvant));
        Q.ParamByName(QStringLiteral("litera")).SetAsString(QString::fromLatin1(s.litera));
        Q.ExecSQL();
    }
    return 0;
}

// Spreads the single ID_FISA over six columns, one for each case type. The position in the list is
// the type, so the order of the names must not change: a request of type 3 with sheet 12 gets
// ID_FISA_L416_AJ_INMORMANTARE = 12 and null in the other five.
int CodRulareUnica_051(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    // by TIP_DOSAR 1 to 6
    const QStringList coloane = {
        QStringLiteral("ID_FISA_L416_VMG"), QStringLiteral("ID_FISA_L416_AJUTOR_URGENTA"),
        QStringLiteral("ID_FISA_L416_AJ_INMORMANTARE"), QStringLiteral("ID_FISA_ALOCATIE_COMPL"),
        QStringLiteral("ALOCATIE_MONOPARENT_FISE"), QStringLiteral("AJUTOR_INCALZIRE_FISE"),
    };
    if (!ExistaColoanele(Q, QStringLiteral("CERERI_DOSAR"), QStringList{QStringLiteral("ID_FISA"), QStringLiteral("TIP_DOSAR")} + coloane))
        return 0;

    QStringList set;
    // Parameters are numbered from 1 to line up with TIP_DOSAR; the first piece reads
    // "ID_FISA_L416_VMG = :c1".
    for (int i = 0; i < coloane.size(); ++i)
        set << QStringLiteral("%1 = :c%2").arg(coloane[i]).arg(i + 1);
    Q2.SetSQL(QStringLiteral("update CERERI_DOSAR set %1 where ID_CERERE = :id_cerere").arg(set.join(QStringLiteral(", "))));

    // Requests marked with sheet -1 are removed before the walk, so they neither reach the type
    // check nor have -1 copied into a sheet column.
    Q.SetSQL(QStringLiteral("delete from cereri_dosar where id_fisa = :fara_fisa"));
    Q.ParamByName(QStringLiteral("fara_fisa")).SetAsInteger(-1);
    Q.ExecSQL();

    Q.SetSQL(QStringLiteral("SELECT ID_CERERE, ID_FISA, TIP_DOSAR FROM CERERI_DOSAR"));
    Parcurge(Q, [&] {
        const int cerere = Q.Fields(0).AsInteger();
        const int fisa = Q.Fields(1).AsInteger();
        const int tip = Q.Fields(2).AsInteger();
        // Unlike a skipped row elsewhere, an unknown type ends the whole correction with an
        // exception that names the request.
        if (tip < 1 || tip > coloane.size())
            throw EroareAplicatie(QStringLiteral("Nu stiu ce-i cu tip dosar := \"%1\" pentru id_cerere := \"%2\"")
                                      .arg(tip)
                                      .arg(cerere));
        for (int i = 1; i <= coloane.size(); ++i) {
            db::Param &p = Q2.ParamByName(QStringLiteral("c%1").arg(i));
            if (i == tip)
                p.SetAsInteger(fisa);
            else
                p.Clear();
        }
        Q2.ParamByName(QStringLiteral("id_cerere")).SetAsInteger(cerere);
        Q2.ExecSQL();
    });
    return 0;
}

namespace {

// The digits of each registration number as a number. A number too long for an
// integer keeps the value it had rather than stop the start.
int numereInregistrare(db::Query &Q, db::Query &Q2)
{
    // The caller prepares both queries: Q must select the id and then the text, and Q2 must have
    // the parameters nr and id. The conversion comes before any parameter is set, so a row that
    // raises is counted without running the update.
    int sarite = 0;
    Parcurge(Q, [&] {
        int nr = 0;
        try {
            nr = GrupConversiiNumerice::IntSemnificativDinStr(Q.Fields(1).AsString());
        } catch (const EConvertError &) {
            ++sarite;
            return;
        }
        Q2.ParamByName(QStringLiteral("nr")).SetAsInteger(nr);
        Q2.ParamByName(QStringLiteral("id")).SetAsInteger(Q.Fields(0).AsInteger());
        Q2.ExecSQL();
    });
    return sarite;
}

} // namespace

// Fills the integer registration number of the decisions. Rows with a null number are left out
// too, since <> is not true for null.
int CodRulareUnica_070(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral("UPDATE DISPOZITIA_PRIMARULUI SET NR_INREGISTRARE_INT = :nr WHERE ID_DISPOZITIE = :id"));
    Q.SetSQL(QStringLiteral("SELECT ID_DISPOZITIE, NR_INREGISTRARE FROM DISPOZITIA_PRIMARULUI WHERE NR_INREGISTRARE <> :gol"));
    Q.ParamByName(QStringLiteral("gol")).SetAsString(QString());
    return numereInregistrare(Q, Q2);
}

// The same conversion as 070, for the history of the decisions, keyed by the history row's own id.
int CodRulareUnica_096(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral("update DISPOZITIA_PRIMARULUI_ISTORIC set nr_inregistrare_int = :nr where id_dispozitie_istoric = :id"));
    Q.SetSQL(QStringLiteral("select id_dispozitie_istoric, nr_inregistrare from DISPOZITIA_PRIMARULUI_ISTORIC "
                            "where (nr_inregistrare is not null)"));
    return numereInregistrare(Q, Q2);
}

// Gives type 3 to the inquiries whose case appears in L416_AJ_INMORMANTARE_MARTOR, the type that
// 095 gives to cases from that table. If the join returns an inquiry more than once, it is only
// set to the same value again.
int CodRulareUnica_087(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    // the upgrade removes the inquiry's case type: the case file carries it
    if (!ExistaColoanele(Q, QStringLiteral("ANCHETE_SOCIALE_DOSAR"), {QStringLiteral("TIP_DOSAR")}))
        return 0;
    Q2.SetSQL(QStringLiteral("update anchete_sociale_dosar set tip_dosar = :tip where id_ancheta_sociala = :id"));
    Q.SetSQL(QStringLiteral("select x1.id_dosar, x1.id_ancheta_sociala from anchete_sociale_dosar x1, "
                            "L416_AJ_INMORMANTARE_MARTOR x2 where (x1.id_dosar = x2.id_dosar)"));
    Parcurge(Q, [&] {
        Q2.ParamByName(QStringLiteral("tip")).SetAsInteger(3);
        Q2.ParamByName(QStringLiteral("id")).SetAsInteger(Q.Fields(1).AsInteger());
        Q2.ExecSQL();
    });
    return 0;
}

int CodRulareUnica_090(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    Q.SetSQL(QStringLiteral("UPDATE BK_CERERE_COPII SET CI_ELIBERAT_DE = :gol WHERE CI_ELIBERAT_DE = :blanc"));
    Q.ParamByName(QStringLiteral("gol")).SetAsString(QString());
    Q.ParamByName(QStringLiteral("blanc")).SetAsString(QStringLiteral(" "));
    Q.ExecSQL();
    return 0;
}

// The separator goes in only when the list already has text, so "a" followed by "b" gives "a, b"
// with no comma at either end.
void CodRulareUnica_093_Pas(QString &lista, const QString &piesa)
{
    if (!lista.isEmpty())
        lista += QStringLiteral(", ");
    lista += piesa;
}

// Replaces nulls in the four h8_10 columns in two passes. The first resets all four columns of
// each row it selects, including those that had a value; the second goes column by column and
// changes only what is still null.
int CodRulareUnica_093(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    const QString coloane[] = {QStringLiteral("h8_10_seria"), QStringLiteral("h8_10_nr"), QStringLiteral("h8_10_data"),
                               QStringLiteral("h8_10_valoare")};
    // the empty value of each column: no series, no number, date 0, no amount
    auto valoare = [](db::Query &q, const QString &c) {
        db::Param &p = q.ParamByName(c);
        if (c == u"h8_10_data")
            p.SetAsDate(TDateTime());
        else if (c == u"h8_10_valoare")
            p.SetAsCurrency(Currency());
        else
            p.SetAsString(QString());
    };
    QString set;
    // Both %1 markers take the column name, so the parameter is named after its column and valoare
    // can find it by that name.
    for (const QString &c : coloane)
        CodRulareUnica_093_Pas(set, QStringLiteral("%1 = :%1").arg(c));
    Q2.SetSQL(QStringLiteral("update bk_cerere set %1 where id_bk_cerere = :id_bk_cerere").arg(set));
    Q.SetSQL(QStringLiteral("select id_bk_cerere, h8_10_seria, h8_10_nr, h8_10_data, h8_10_valoare from bk_cerere "
                            "where (id_bk_cerere is null) or (h8_10_nr is null) or (h8_10_data is null) or (h8_10_valoare is null)"));
    Parcurge(Q, [&] {
        for (const QString &c : coloane)
            valoare(Q2, c);
        // A null id matches no row in the update; such rows get their values from the second pass,
        // which does not use the id.
        intregSauNull(Q2.ParamByName(QStringLiteral("id_bk_cerere")), Q.Fields(0));
        Q2.ExecSQL();
    });
    // Also reaches the rows where only h8_10_seria is null, which the select above does not ask
    // for.
    for (const QString &c : coloane) {
        Q.SetSQL(QStringLiteral("update bk_cerere set %1 = :%1 where %1 is NULL").arg(c));
        valoare(Q, c);
        Q.ExecSQL();
    }
    return 0;
}

// Gathers the cases of seven benefit tables into DOSARE, keeping each case's id. The source table
// decides the type and the starting stage: a row of L416_VMG_MARTOR arrives as type 1 in stage A,
// the other six tables give stage N. It inserts without looking for existing rows, so a second run
// would try to add the same cases again.
int CodRulareUnica_095(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    const struct { const char *tabela; int tip; const char *stadiu; } tabele[] = {
        {"L416_VMG_MARTOR", 1, "A"},           {"L416_AJUTOR_URGENTA_MARTOR", 2, "N"},
        {"L416_AJ_INMORMANTARE_MARTOR", 3, "N"}, {"ALOCATIE_MONOPARENT_MARTOR", 4, "N"},
        {"ALOCATIE_COMPL_MARTOR", 5, "N"},     {"AJUTOR_INCALZIRE_MARTOR", 6, "N"},
        {"SUPLIMENTPRESCOLAR_MARTOR", 7, "N"},
    };
    Q2.SetSQL(QStringLiteral("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU) "
                             "VALUES (:ID_DOSAR, :ID_PERSOANA, :NR_DOSAR, :DATA_DOSAR, :TIP_DOSAR, :STADIU)"));
    for (const auto &t : tabele) {
        Q.SetSQL(QStringLiteral("select id_dosar, id_persoana, nr_dosar, data_dosar from %1").arg(QString::fromLatin1(t.tabela)));
        Parcurge(Q, [&] {
            Q2.ParamByName(QStringLiteral("ID_DOSAR")).SetAsInteger(Q.Fields(0).AsInteger());
            Q2.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(Q.Fields(1).AsInteger());
            Q2.ParamByName(QStringLiteral("NR_DOSAR")).SetAsInteger(Q.Fields(2).AsInteger());
            Q2.ParamByName(QStringLiteral("DATA_DOSAR")).SetAsDate(Q.Fields(3).AsDate());
            Q2.ParamByName(QStringLiteral("TIP_DOSAR")).SetAsInteger(t.tip);
            Q2.ParamByName(QStringLiteral("STADIU")).SetAsString(QString::fromLatin1(t.stadiu));
            Q2.ExecSQL();
        });
    }
    return 0;
}

int CodRulareUnica_100(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    // Rows of other tables hang on a decision and would go with it by cascade. The
    // history stays, moved to the decision that is kept; a decision that anything
    // else refers to (monthly situations) stays.
    const QString istoric = QStringLiteral("DISPOZITIA_PRIMARULUI_ISTORIC");
    QList<Referinta> referinte = ReferinteCatre(Q, QStringLiteral("DISPOZITIA_PRIMARULUI"));
    bool cuIstoric = false;
    // Walks backwards so that removing an entry does not shift the ones still to be checked. The
    // history link is taken out because it must not keep a decision from being deleted.
    for (qsizetype i = referinte.size() - 1; i >= 0; --i)
        if (referinte[i].Tabela == istoric && referinte[i].Coloana == u"ID_DISPOZITIE") {
            cuIstoric = true;
            referinte.removeAt(i);
        }
    const QString referit = ConditieReferit(referinte, QStringLiteral("x.id_dispozitie"));

    Q.SetSQL(QStringLiteral("select id_dosar, count(*) as \"CNT\" from dispozitia_primarului group by id_dosar"));
    // The cases are collected first because the loop below puts other statements on Q. Only cases
    // with at least two decisions matter, so the max further down always finds a row.
    QList<int> dosare;
    Parcurge(Q, [&] {
        if (!Q.Fields(0).IsNull() && Q.Fields(1).AsInt64() > 1)
            dosare.append(Q.Fields(0).AsInteger());
    });

    // vechi covers every decision of the case except the kept one; sterse narrows it to those
    // nothing else refers to. With decisions 5, 8 and 11, and a monthly situation on 8, 11 is
    // kept, 5 is deleted and 8 stays.
    const QString vechi = QStringLiteral("from dispozitia_primarului x where (x.id_dosar = :id_dosar) and (x.id_dispozitie <> :pastrata)");
    const QString sterse = vechi + (referit.isEmpty() ? QString() : QStringLiteral(" and not (%1)").arg(referit));
    auto parametri = [&](int dosar, int pastrata) {
        Q.ParamByName(QStringLiteral("id_dosar")).SetAsInteger(dosar);
        Q.ParamByName(QStringLiteral("pastrata")).SetAsInteger(pastrata);
    };
    int pastrate = 0;
    for (int dosar : dosare) {
        Q.SetSQL(QStringLiteral("select max(y.id_dispozitie) from dispozitia_primarului y where (y.id_dosar = :id_dosar)"));
        Q.ParamByName(QStringLiteral("id_dosar")).SetAsInteger(dosar);
        Q.Open();
        const int pastrata = Q.Fields(0).AsInteger();
        Q.Close();
        // Must come before the delete, which would take the history along by cascade. It uses the
        // same condition as the delete, so the history of a decision that stays is not moved.
        if (cuIstoric) {
            Q.SetSQL(QStringLiteral("update dispozitia_primarului_istoric h set h.id_dispozitie = :pastrata "
                                    "where h.id_dispozitie in (select x.id_dispozitie ") + sterse + u')');
            parametri(dosar, pastrata);
            Q.ExecSQL();
        }
        Q.SetSQL(QStringLiteral("delete ") + sterse);
        parametri(dosar, pastrata);
        Q.ExecSQL();
        // Counted after the delete, so it finds only the older decisions that were held by a
        // reference; in the example above that adds 1 to the answer.
        Q.SetSQL(QStringLiteral("select count(*) ") + vechi);
        parametri(dosar, pastrata);
        Q.Open();
        pastrate += Q.Fields(0).AsInteger();
        Q.Close();
    }
    return pastrate;
}

} // namespace schema::corectii
