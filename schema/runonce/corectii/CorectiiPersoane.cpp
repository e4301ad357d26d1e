/*
 * Applies one-off corrections to stored person data, one function for each numbered code. The
 * functions put their SQL on the queries the caller hands in. Those that work row by row walk Q
 * with Parcurge and use the other queries to look up or write for the current row, so Q must not
 * get new SQL inside such a loop. The returned number is a count for the caller, in many of them
 * of rows left out, and 0 where nothing is counted. The transaction argument is unnamed
 * throughout, so committing is left to the caller.
 */
#include "Corectii.h"
#include "Parcurge.h"

#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"

#include <QSet>

namespace schema::corectii {

namespace {

const QString D = QStringLiteral("D");
const QString N = QStringLiteral("N");

// Gathers the first column of a query whose SQL and parameters are already set. The query is
// closed again on return, so the caller can give it the next SQL at once; no rows give an empty
// list.
QList<int> intregi(db::Query &q)
{
    QList<int> l;
    Parcurge(q, [&] { l.append(q.Fields(0).AsInteger()); });
    return l;
}

// Tells whether the prepared query yields at least one row. It closes the query before returning,
// so the same statement can be bound to the next person and opened again.
bool existaRand(db::Query &q)
{
    q.Open();
    const bool exista = !q.Eof();
    q.Close();
    return exista;
}

} // namespace

// Refills street and locality of each person from the street that the postal code belongs to. Q
// lists the persons, Q2 looks up the code and Q3 writes; the result counts the persons left as
// they were.
int CodRulareUnica_013(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    // The inner join gives no row for a code without a matching street, so that case shows up
    // below as Eof. The three statements are set once, before the loop, and then just get new
    // parameter values.
    Q2.SetSQL(QStringLiteral("select s.id_strada, s.id_localitate from coduri_postale c "
                             "join strazi s on s.id_strada = c.id_strada where c.id_cod_postal = :id_cod_postal"));
    Q3.SetSQL(QStringLiteral("update persoane set id_strada = :id_strada, id_localitate = :id_localitate "
                             "where id_persoana = :id_persoana"));
    Q.SetSQL(QStringLiteral("select id_persoana, id_cod_postal from persoane"));
    int sarite = 0;
    Parcurge(Q, [&] {
        // a person without a postal code, or whose code has no street, keeps the address it has
        if (Q.Fields(1).IsNull()) {
            ++sarite;
            return;
        }
        Q2.ParamByName(QStringLiteral("id_cod_postal")).SetAsInteger(Q.Fields(1).AsInteger());
        Q2.Open();
        // Both values must be present, so a street without a locality changes neither column. Q2
        // is closed on this path too, since the next person opens it again.
        if (Q2.Eof() || Q2.Fields(0).IsNull() || Q2.Fields(1).IsNull()) {
            Q2.Close();
            ++sarite;
            return;
        }
        // The values are copied out before Close, because the fields belong to the open result. If
        // a code matched several streets, the first row returned would decide.
        const int strada = Q2.Fields(0).AsInteger();
        const int localitate = Q2.Fields(1).AsInteger();
        Q2.Close();
        Q3.ParamByName(QStringLiteral("id_strada")).SetAsInteger(strada);
        Q3.ParamByName(QStringLiteral("id_localitate")).SetAsInteger(localitate);
        Q3.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(Q.Fields(0).AsInteger());
        Q3.ExecSQL();
    });
    return sarite;
}

// Rewrites two spellings of the identity document type, "C.I." to "CI" and "B.I." to "BI". The
// match is on the exact text, so other values stay and a second run finds nothing to change.
int CodRulareUnica_029(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    const struct { const char *nou, *vechi; } perechi[] = {{"CI", "C.I."}, {"BI", "B.I."}};
    Q.SetSQL(QStringLiteral("update persoane set TIP_BULETIN = :d1 where TIP_BULETIN = :d2"));
    for (const auto &p : perechi) {
        // d1 is the new value and d2 the one searched for; swapping them would turn the correction
        // round.
        Q.ParamByName(QStringLiteral("d1")).SetAsString(QString::fromLatin1(p.nou));
        Q.ParamByName(QStringLiteral("d2")).SetAsString(QString::fromLatin1(p.vechi));
        Q.ExecSQL();
    }
    return 0;
}

// Copies the locality of the parent's person row into the school locality of each child. There is
// no where clause, so existing values are overwritten, and a child whose person is not found gets
// NULL from the subquery.
int CodRulareUnica_030(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    Q.SetSQL(QStringLiteral("update copiii_solicitantului c set c.id_localitate_scoala = "
                            "(select p.id_localitate from persoane p where p.id_persoana = c.id_persoana)"));
    Q.ExecSQL();
    return 0;
}

// Derives each child's birth date from its cnp and writes it back. Children without a cnp are
// filtered out by the select and are not part of the returned count, which holds the cnp values
// that could not be converted.
int CodRulareUnica_031(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral("update COPIII_SOLICITANTULUI set data_nasterii = :data_nasterii where id_copil = :id_copil"));
    Q.SetSQL(QStringLiteral("select id_copil, cnp from COPIII_SOLICITANTULUI where cnp is not null order by id_copil"));
    int sarite = 0;
    Parcurge(Q, [&] {
        TDateTime data;
        // The exception is caught inside the row callback. If it left the callback, Parcurge would
        // close Q and pass it on, and the remaining children would not be handled.
        try {
            data = GrupConversiiData::GetDataNarteriiDinCNP(Q.Fields(1).AsString());
        } catch (const EConvertError &) {
            // a wrong sex digit or an impossible month or day: the child keeps its date
            ++sarite;
            return;
        }
        // A zero date means there is nothing to write; the child keeps its date, but unlike a
        // failed conversion it is not counted.
        if (data.IsZero())
            return;
        Q2.ParamByName(QStringLiteral("data_nasterii")).SetAsDate(data);
        Q2.ParamByName(QStringLiteral("id_copil")).SetAsInteger(Q.Fields(0).AsInteger());
        Q2.ExecSQL();
    });
    return sarite;
}

namespace {

// The household composition of every person. With `doarLipsa` the rows a holder
// already has are kept and only the missing members are added.
void construiesteComponenta(db::Query &Q, db::Query &Q2, db::Query &Q3, bool doarLipsa)
{
    // The row id comes from the generator inside the statement, so each execution takes a new one
    // and the callers need not supply it.
    Q3.SetSQL(QStringLiteral(
        "insert into componenta_persoane (id_componenta_persoane, id_persoana, id_copil, id_persoana_in_intretinere, "
        "tip_persoana, drept_de_munca, munceste) values (gen_id(G_ID_COMPONENTA_PERSOANE, 1), :id_persoana, :id_copil, "
        ":id_persoana_in_intretinere, :tip_persoana, :drept_de_munca, :munceste)"));
    // Writes one composition row. A 0 for copil or intretinut means "none" and is stored as NULL.
    // Both id parameters are either set or cleared on each call, so the id of a child added before
    // cannot end up in the row of a partner or dependant.
    auto adauga = [&](int persoana, int copil, int intretinut, const QString &tip, const QString &drept,
                      const QString &munceste) {
        Q3.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(persoana);
        if (copil)
            Q3.ParamByName(QStringLiteral("id_copil")).SetAsInteger(copil);
        else
            Q3.ParamByName(QStringLiteral("id_copil")).Clear();
        if (intretinut)
            Q3.ParamByName(QStringLiteral("id_persoana_in_intretinere")).SetAsInteger(intretinut);
        else
            Q3.ParamByName(QStringLiteral("id_persoana_in_intretinere")).Clear();
        Q3.ParamByName(QStringLiteral("tip_persoana")).SetAsString(tip);
        Q3.ParamByName(QStringLiteral("drept_de_munca")).SetAsString(drept);
        Q3.ParamByName(QStringLiteral("munceste")).SetAsString(munceste);
        Q3.ExecSQL();
    };

    // Q stays open over the whole walk, while Q2 is given up to three different statements for
    // each person. That works because Parcurge and intregi close Q2 before its next SetSQL.
    Q.SetSQL(QStringLiteral("select id_persoana, d_titularul_este_singur from persoane order by id_persoana"));
    Parcurge(Q, [&] {
        const int persoana = Q.Fields(0).AsInteger();
        // A partner is assumed just when the flag is exactly "N", not single. NULL or another
        // value gives no partner row.
        const bool cuPartener = !Q.Fields(1).IsNull() && Q.Fields(1).AsString() == N;

        // These stay false and empty when doarLipsa is false, so the checks further down let every
        // member through.
        bool areTitular = false, arePartener = false;
        QSet<int> copiiPrezenti, intretinutiPrezenti;
        if (doarLipsa) {
            Q2.SetSQL(QStringLiteral("select tip_persoana, id_copil, id_persoana_in_intretinere "
                                     "from componenta_persoane where id_persoana = :id_persoana"));
            Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(persoana);
            // The flags are OR-ed over the rows, so one matching row is enough whatever the order.
            // Child and dependant ids go into separate sets because they come from different
            // tables and may have equal numbers.
            Parcurge(Q2, [&] {
                const QString tip = Q2.Fields(0).AsString();
                areTitular |= tip == u"TITULAR";
                arePartener |= tip == u"PARTENER";
                if (!Q2.Fields(1).IsNull())
                    copiiPrezenti.insert(Q2.Fields(1).AsInteger());
                if (!Q2.Fields(2).IsNull())
                    intretinutiPrezenti.insert(Q2.Fields(2).AsInteger());
            });
        }
        // Children and dependants are read into lists first, so no Q2 result is open while Q3
        // inserts.
        Q2.SetSQL(QStringLiteral("select id_copil from copiii_solicitantului where id_persoana = :id_persoana order by id_copil"));
        Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(persoana);
        const QList<int> copii = intregi(Q2);
        Q2.SetSQL(QStringLiteral("select id_persoana_in_intretinere from PERSOANE_IN_INTRETINERE "
                                 "where id_persoana = :id_persoana order by id_persoana_in_intretinere"));
        Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(persoana);
        const QList<int> intretinuti = intregi(Q2);

        // Adds what is missing, the holder first. For example, a person with flag "N", children 5
        // and 8 and dependant 3, whose composition already has TITULAR and child 5, gains
        // PARTENER, COPIL 8 and ALTUL 3. With doarLipsa false the same person gets all five rows.
        if (!areTitular)
            adauga(persoana, 0, 0, QStringLiteral("TITULAR"), D, D);
        if (cuPartener && !arePartener)
            adauga(persoana, 0, 0, QStringLiteral("PARTENER"), D, D);
        // Children get "N" for both work columns, where the other three kinds of member get "D".
        for (int c : copii)
            if (!copiiPrezenti.contains(c))
                adauga(persoana, c, 0, QStringLiteral("COPIL"), N, N);
        for (int i : intretinuti)
            if (!intretinutiPrezenti.contains(i))
                adauga(persoana, 0, i, QStringLiteral("ALTUL"), D, D);
    });
}

} // namespace

// Passes false, so existing composition rows are not looked up: each person gets a full set of
// rows whatever the table already holds. Code 047 is the variant that takes account of them.
int CodRulareUnica_036(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    construiesteComponenta(Q, Q2, Q3, false);
    return 0;
}

// Rebuilds the composition in three steps whose order matters: delete what nothing refers to,
// count the holders that remain, then add missing members. The result is the number of holders
// whose old rows were kept.
int CodRulareUnica_047(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    // Certificates, refusals, hours and schedule positions hang on composition rows
    // and would go with them by cascade: a holder that has such rows keeps the
    // composition and only gains its missing members.
    const QString referit = ConditieReferit(ReferinteCatre(Q, QStringLiteral("COMPONENTA_PERSOANE")),
                                            QStringLiteral("c2.id_componenta_persoane"));
    // An empty condition means no other table has a foreign key to the composition. It needs its
    // own statement, since "and ()" would not be valid SQL.
    if (referit.isEmpty())
        Q.SetSQL(QStringLiteral("delete from COMPONENTA_PERSOANE"));
    else
        Q.SetSQL(QStringLiteral("delete from COMPONENTA_PERSOANE c where not exists (select 1 from componenta_persoane c2 "
                                "where c2.id_persoana = c.id_persoana and (%1))").arg(referit));
    Q.ExecSQL();
    // Counted before the rebuild, which adds a holder row for every person and would make the
    // figure meaningless. An aggregate without grouping returns one row even on an empty table, so
    // no Eof check is needed.
    Q.SetSQL(QStringLiteral("select count(distinct id_persoana) from componenta_persoane"));
    Q.Open();
    const int pastrati = Q.Fields(0).AsInteger();
    Q.Close();
    construiesteComponenta(Q, Q2, Q3, true);
    return pastrati;
}

// Builds the 29 integer columns of section G: G1, G21, G22, G31 to G39, the pairs G41, G42 up to
// G71, G72, then G81 to G88 and G9.
QStringList ColoaneNumarSectiuneaG()
{
    QStringList c{QStringLiteral("G1"), QStringLiteral("G21"), QStringLiteral("G22")};
    for (int i = 1; i <= 9; ++i)
        c << QStringLiteral("G3%1").arg(i);
    for (int grupa = 4; grupa <= 7; ++grupa)
        for (int i = 1; i <= 2; ++i)
            c << u'G' + QString::number(grupa * 10 + i);
    for (int i = 1; i <= 8; ++i)
        c << QStringLiteral("G8%1").arg(i);
    c << QStringLiteral("G9");
    return c;
}

// Builds G2_1 to G2_75, the amount columns. The underscore keeps G2_1 apart from the integer
// column G21.
QStringList ColoaneSumaSectiuneaG()
{
    QStringList c;
    for (int i = 1; i <= 75; ++i)
        c << QStringLiteral("G2_%1").arg(i);
    return c;
}

// Moves section G from the wide person row into a PERSOANE_G row of its own. If even one of the
// 104 columns is gone from PERSOANE, nothing is copied and 0 is returned; otherwise the result
// counts persons that already had a row.
int CodRulareUnica_043(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    const QStringList numere = ColoaneNumarSectiuneaG();
    const QStringList sume = ColoaneSumaSectiuneaG();
    // the upgrade removes section G from PERSOANE: nothing left to copy
    if (!ExistaColoanele(Q, QStringLiteral("PERSOANE"), numere + sume))
        return 0;

    const QStringList toate = numere + sume;
    QStringList parametri;
    for (const QString &c : toate)
        parametri << u':' + c;
    // Column list and parameter list come from the same sequence, so each name lines up with its
    // own parameter. ID_PERSOANA is bound once and fills both the row's key and the person
    // reference.
    Q2.SetSQL(QStringLiteral("insert into PERSOANE_G (ID_PERSOANA_G, ID_PERSOANA, %1) values (:ID_PERSOANA, :ID_PERSOANA, %2)")
                  .arg(toate.join(QStringLiteral(", ")), parametri.join(QStringLiteral(", "))));
    Q3.SetSQL(QStringLiteral("select 1 from PERSOANE_G where ID_PERSOANA_G = :id or ID_PERSOANA = :id"));
    Q.SetSQL(QStringLiteral("select * from persoane order by id_persoana"));
    int sarite = 0;
    Parcurge(Q, [&] {
        const int persoana = Q.FieldByName(QStringLiteral("ID_PERSOANA")).AsInteger();
        // a person whose section G was already written keeps it
        Q3.ParamByName(QStringLiteral("id")).SetAsInteger(persoana);
        if (existaRand(Q3)) {
            ++sarite;
            return;
        }
        Q2.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(persoana);
        for (const QString &c : numere) {
            // A NULL in the old column becomes 0, and below a NULL amount becomes a default
            // Currency, so the insert binds no NULL.
            const db::Field &f = Q.FieldByName(c);
            Q2.ParamByName(c).SetAsInteger(f.IsNull() ? 0 : f.AsInteger());
        }
        for (const QString &c : sume) {
            const db::Field &f = Q.FieldByName(c);
            Q2.ParamByName(c).SetAsCurrency(f.IsNull() ? Currency() : f.AsCurrency());
        }
        Q2.ExecSQL();
    });
    return sarite;
}

// Ties certificates of two kinds to a composition row, where the choice is unambiguous because the
// person has exactly one member. Certificates of persons with no member or several stay unchanged
// and are not counted; the result counts those without a person.
int CodRulareUnica_050(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    const struct { const char *tabela, *cheie; } tabele[] = {
        {"ADEVERINTE_FORTELE_DE_MUNCA", "ID_ADEVERINTA_FM"},
        {"ADEVERINTE_FINANTE", "ID_ADEVERINTA_FINANTE"},
    };
    // With a count of 1, the minimum is the id of that single row, so one query gives both the
    // test and the value. Without grouping there is a row to read even for a person with no
    // members.
    Q2.SetSQL(QStringLiteral("select count(*) as \"CNT\", min(ID_COMPONENTA_PERSOANE) from COMPONENTA_PERSOANE "
                             "where id_persoana = :id_persoana"));
    int sarite = 0;
    for (const auto &t : tabele) {
        const QString tabela = QString::fromLatin1(t.tabela), cheie = QString::fromLatin1(t.cheie);
        // Table and key names are put into the text because SQL parameters can stand for values
        // but not for identifiers.
        Q3.SetSQL(QStringLiteral("update %1 set ID_COMPONENTA_PERSOANE = :id_componenta where %2 = :id").arg(tabela, cheie));
        Q.SetSQL(QStringLiteral("select id_persoana, %1 from %2").arg(cheie, tabela));
        Parcurge(Q, [&] {
            if (Q.Fields(0).IsNull()) {
                ++sarite;
                return;
            }
            Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(Q.Fields(0).AsInteger());
            Q2.Open();
            const bool unMembru = Q2.Fields(0).AsInt64() == 1;
            const int componenta = unMembru ? Q2.Fields(1).AsInteger() : 0;
            Q2.Close();
            if (!unMembru)
                return;
            Q3.ParamByName(QStringLiteral("id_componenta")).SetAsInteger(componenta);
            Q3.ParamByName(QStringLiteral("id")).SetAsInteger(Q.Fields(1).AsInteger());
            Q3.ExecSQL();
        });
    }
    return sarite;
}

// Sets the school flags of the children. An age from 7 to 18, both included, gives 1; after that a
// flag still NULL becomes 0. A child of 6 with NULL therefore gets 0, while one of 6 that already
// has 1 keeps it. A NULL age fails the range test and falls to the last step.
int CodRulareUnica_052(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    Q.SetSQL(QStringLiteral("update copiii_solicitantului set repetent = :zero"));
    Q.ParamByName(QStringLiteral("zero")).SetAsInteger(0);
    Q.ExecSQL();
    Q.SetSQL(QStringLiteral("update copiii_solicitantului set frecventeaza_scoala = :da where (varsta >= :min) and (varsta <= :max)"));
    Q.ParamByName(QStringLiteral("da")).SetAsInteger(1);
    Q.ParamByName(QStringLiteral("min")).SetAsInteger(7);
    Q.ParamByName(QStringLiteral("max")).SetAsInteger(18);
    Q.ExecSQL();
    Q.SetSQL(QStringLiteral("update copiii_solicitantului set frecventeaza_scoala = :nu where frecventeaza_scoala is null"));
    Q.ParamByName(QStringLiteral("nu")).SetAsInteger(0);
    Q.ExecSQL();
    return 0;
}

int CodRulareUnica_053(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    // the value each NULL gets: text (empty or "N") or the number 0
    const struct { const char *coloana; const char *text; } coloane[] = {
        {"D1_NUME", ""}, {"D_TITULARUL_ESTE_SINGUR", ""}, {"D1_PRENUME", ""}, {"D1_CNP", ""},
        {"D1_TIP_ACT_IDENTITATE", ""}, {"D1_ACT_IDENTITIATE_SERIA", ""}, {"D1_ACT_IDENTITATE_NR", ""},
        {"D1_ACT_IDENTITATE_ELIBERAT_DE", ""}, {"D1_SERIE_PASAPORT", ""}, {"D1_NR_PASAPORT", ""},
        {"D1_GRAD_DIZABILITATE", "N"},
        {"D2_NR", ""}, {"D2_BLOC", ""}, {"D2_SCARA", ""}, {"D2_ETAJ", ""}, {"D2_APARTAMEN", ""},
        {"D2_OFICIU_POSTAL", ""}, {"D2_TELEFON", ""},
        {"D3_RESEDINTA_AFARA", nullptr}, {"D3_STATUT_AFARA__ALTA_TARA", nullptr},
        {"D3_TARA", ""}, {"D3_ALTA_LOCALITATE", ""}, {"D4_ACT_DOVEDITOR", ""}, {"D5_TARA_ALTA_ASISTENTA", ""},
        {"D6_SITUATIA_PROFESIONALA", nullptr},
        {"D6_DETALII", ""}, {"D7_TARA", ""}, {"D2_LOCALITATE", ""}, {"D2_STRADA", ""},
        {"D2_COD_POSTAL", nullptr},
    };
    // Each column needs its own statement, because a row may be NULL in one column and filled in
    // another. Values already present are not touched.
    for (const auto &c : coloane) {
        Q.SetSQL(QStringLiteral("UPDATE PERSOANE_D SET %1 = :valoare WHERE %1 IS NULL").arg(QString::fromLatin1(c.coloana)));
        // The test is on the pointer, not on the length of the text: a nullptr entry is bound as
        // the number 0, any other entry as text.
        if (c.text)
            Q.ParamByName(QStringLiteral("valoare")).SetAsString(QString::fromLatin1(c.text));
        else
            Q.ParamByName(QStringLiteral("valoare")).SetAsInteger(0);
        Q.ExecSQL();
    }
    return 0;
}

namespace {

// Replaces SQL NULL with the given text; a value that is present passes through as stored.
QString textSauGol(const db::Field &f, const QString &gol = QString())
{
    return f.IsNull() ? gol : f.AsString();
}

} // namespace

// Copies the section B columns of each person into a PERSOANE_B row whose key equals the person's
// id. Persons that already have a row keep it and make up the returned count.
int CodRulareUnica_055(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral(
        "insert into PERSOANE_B (ID_PERSOANA_B, ID_PERSOANA, BENEFICIAZA_DE_ALTA_ASISTENTA, BENEFICIAZA_DE_ALTA_AS_TARA, "
        "B_AJUTOR_SOCIAL, B_AJUTOR_INCALZIRE, B_ASF) values (:ID_PERSOANA, :ID_PERSOANA, :BENEFICIAZA_DE_ALTA_ASISTENTA, "
        ":BENEFICIAZA_DE_ALTA_AS_TARA, :B_AJUTOR_SOCIAL, :B_AJUTOR_INCALZIRE, :B_ASF)"));
    // Both id columns are checked because the insert writes the same number into both.
    Q3.SetSQL(QStringLiteral("select 1 from PERSOANE_B where ID_PERSOANA_B = :id or ID_PERSOANA = :id"));
    Q.SetSQL(QStringLiteral("select ID_PERSOANA, BENEFICIAZA_DE_ALTA_ASISTENTA, BENEFICIAZA_DE_ALTA_AS_TARA, "
                            "B_AJUTOR_SOCIAL, B_AJUTOR_INCALZIRE, B_ASF from PERSOANE"));
    int sarite = 0;
    Parcurge(Q, [&] {
        const int persoana = Q.Fields(0).AsInteger();
        Q3.ParamByName(QStringLiteral("id")).SetAsInteger(persoana);
        if (existaRand(Q3)) {
            ++sarite;
            return;
        }
        Q2.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(persoana);
        Q2.ParamByName(QStringLiteral("BENEFICIAZA_DE_ALTA_ASISTENTA")).SetAsInteger(Q.Fields(1).IsNull() ? 0 : Q.Fields(1).AsInteger());
        Q2.ParamByName(QStringLiteral("BENEFICIAZA_DE_ALTA_AS_TARA")).SetAsString(textSauGol(Q.Fields(2)));
        // This is the one text column here whose NULL becomes "N"; the others use the default of
        // textSauGol.
        Q2.ParamByName(QStringLiteral("B_AJUTOR_SOCIAL")).SetAsString(textSauGol(Q.Fields(3), N));
        Q2.ParamByName(QStringLiteral("B_AJUTOR_INCALZIRE")).SetAsString(textSauGol(Q.Fields(4)));
        Q2.ParamByName(QStringLiteral("B_ASF")).SetAsString(textSauGol(Q.Fields(5)));
        Q2.ExecSQL();
    });
    return sarite;
}

// Does for section C what code 055 does for section B. The returned count mixes two cases: persons
// skipped because they had a row, and persons inserted with 0 for working abroad.
int CodRulareUnica_056(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral(
        "insert into PERSOANE_C (ID_PERSOANA_C, ID_PERSOANA, SITUATIA_PROFESIONALA, SITUATIA_PROFESIONALA_ALTELE, "
        "LUCREAZA_IN_AFARA_TARII, LUCREAZA_IN_AFARA_TARII_TARA) values (:ID_PERSOANA, :ID_PERSOANA, "
        ":SITUATIA_PROFESIONALA, :SITUATIA_PROFESIONALA_ALTELE, :LUCREAZA_IN_AFARA_TARII, :LUCREAZA_IN_AFARA_TARII_TARA)"));
    Q3.SetSQL(QStringLiteral("select 1 from PERSOANE_C where ID_PERSOANA_C = :id or ID_PERSOANA = :id"));
    // The source column is spelled with a double underscore, the target with one. The values are
    // read by position, so the order of this select must match the indexes used below.
    Q.SetSQL(QStringLiteral("select ID_PERSOANA, SITUATIA__PROFESIONALA, SITUATIA_PROFESIONALA_ALTELE, "
                            "LUCREAZA_IN_AFARA_TARII, LUCREAZA_IN_AFARA_TARII_TARA from PERSOANE"));
    int sarite = 0;
    Parcurge(Q, [&] {
        const int persoana = Q.Fields(0).AsInteger();
        Q3.ParamByName(QStringLiteral("id")).SetAsInteger(persoana);
        if (existaRand(Q3)) {
            ++sarite;
            return;
        }
        // 0 is "not established" for working abroad: the page asks for it again
        const bool faraLucru = Q.Fields(3).IsNull();
        // Counted although the row is still inserted, so that the replaced value shows up in the
        // total.
        if (faraLucru)
            ++sarite;
        Q2.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(persoana);
        Q2.ParamByName(QStringLiteral("SITUATIA_PROFESIONALA")).SetAsInteger(Q.Fields(1).IsNull() ? 0 : Q.Fields(1).AsInteger());
        Q2.ParamByName(QStringLiteral("SITUATIA_PROFESIONALA_ALTELE")).SetAsString(textSauGol(Q.Fields(2)));
        Q2.ParamByName(QStringLiteral("LUCREAZA_IN_AFARA_TARII")).SetAsInteger(faraLucru ? 0 : Q.Fields(3).AsInteger());
        Q2.ParamByName(QStringLiteral("LUCREAZA_IN_AFARA_TARII_TARA")).SetAsString(textSauGol(Q.Fields(4)));
        Q2.ExecSQL();
    });
    return sarite;
}

} // namespace schema::corectii
