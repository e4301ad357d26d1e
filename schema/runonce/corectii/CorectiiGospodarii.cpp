/*
 * Corrects persons, their children and dependants, and the rows that describe the members of a
 * household. The corrections either run one set-wide statement or walk a select on Q and write
 * through Q2 or Q3. Where Q is needed again for other statements, the ids are first collected in a
 * list. 079, 080, 084 and 092 all work on componenta_persoane: they add partners, link dependants
 * to existing rows, add rows for the rest and correct the holder. Only 075 can answer more than 0,
 * the number of CNPs that raised while being read.
 */
#include "Corectii.h"
#include "Parcurge.h"

#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"
#include "schema/runonce/CoduriRulareUnica.h"

#include <QDate>
#include <cstdint>

namespace schema::corectii {

namespace {

// Runs a query whose parameters the caller has already set and tells whether its first value is a
// number other than 0; no row or a null counts as no. It closes the query before returning, so the
// caller can bind the next person and open it again.
bool numarNenul(db::Query &q)
{
    q.Open();
    const bool da = !q.Eof() && !q.Fields(0).IsNull() && q.Fields(0).AsInt64() != 0;
    q.Close();
    return da;
}

} // namespace

// Turns the yes or no of d_titularul_este_singur into a code from 1 to 4 that also tells whether
// the person has dependants. It can run only once: a second pass would read the new "1" as not
// alone and write "2".
int CodRulareUnica_061(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral("select count(*) as \"cnt\" from persoane_in_intretinere where id_persoana = :id_persoana"));
    Q3.SetSQL(QStringLiteral("update persoane_d set d_titularul_este_singur = :val where id_persoana = :id_persoana"));
    Q.SetSQL(QStringLiteral("select id_persoana, id_persoana_d, d_titularul_este_singur from persoane_d"));
    Parcurge(Q, [&] {
        const db::Field &f = Q.Fields(2);
        const QString v = f.IsNull() ? QString() : f.AsString();
        // A missing answer counts as alone, the same as D in either case; any other text counts as
        // not alone.
        const bool singur = f.IsNull() || v == u"D" || v == u"d";
        const int persoana = Q.Fields(0).AsInteger();
        Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(persoana);
        const bool cuIntretinuti = numarNenul(Q2);
        // Alone gives 1, or 3 with dependants; not alone gives 2, or 4 with dependants.
        const char *val = singur ? (cuIntretinuti ? "3" : "1") : (cuIntretinuti ? "4" : "2");
        Q3.ParamByName(QStringLiteral("val")).SetAsString(QString::fromLatin1(val));
        Q3.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(persoana);
        Q3.ExecSQL();
    });
    return 0;
}

// Makes the row's own id equal to the person's id in the whole table, whatever it was before.
int CodRulareUnica_068(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    Q.SetSQL(QStringLiteral("UPDATE PERSOANE_D SET ID_PERSOANA_D = ID_PERSOANA"));
    Q.ExecSQL();
    return 0;
}

// Compares calendar years only, not the birthday. In 2024 a child born in 2021 gives 3 and answers
// yes, one born in 2017 gives 7 and answers no, and one born in 2025 gives -1, which becomes 65535
// and answers no.
bool CodRulareUnica_075_Pas(const QString &cnp, int anCurent, bool *eronat)
{
    // Cleared first, so a flag the caller reuses does not keep the answer of an earlier CNP.
    if (eronat)
        *eronat = false;
    TDateTime nastere;
    try {
        nastere = GrupConversiiData::GetDataNarteriiDinCNP(cnp);
    } catch (const EConvertError &) {
        // read as a CNP without a birth date
        if (eronat)
            *eronat = true;
    }
    // the year difference as an unsigned 16-bit number: a birth year after the current one wraps far out of range
    const auto diferenta = static_cast<uint16_t>(anCurent - nastere.ToDate().year());
    return diferenta >= 3 && diferenta <= 6;
}

// Sets the kindergarten flag of every child for the given year, so the result does not depend on
// the clock. A child whose CNP is missing or cannot be read is still written, as N.
int CodRulareUnica_075_LaAnul(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &, int anCurent)
{
    Q2.SetSQL(QStringLiteral("update copiii_solicitantului set MERGE_LA_GRADINITA = :MERGE_LA_GRADINITA where ID_COPIL = :id_copil"));
    Q.SetSQL(QStringLiteral("select id_copil, cnp from copiii_solicitantului"));
    int eronate = 0;
    Parcurge(Q, [&] {
        bool eronat = false;
        const bool da = CodRulareUnica_075_Pas(Q.Fields(1).IsNull() ? QString() : Q.Fields(1).AsString(), anCurent, &eronat);
        // Adds 1 for a CNP that raised and 0 otherwise.
        eronate += eronat;
        Q2.ParamByName(QStringLiteral("MERGE_LA_GRADINITA")).SetAsString(da ? QStringLiteral("D") : QStringLiteral("N"));
        Q2.ParamByName(QStringLiteral("id_copil")).SetAsInteger(Q.Fields(0).AsInteger());
        Q2.ExecSQL();
    });
    return eronate;
}

// The year is read once, so all children are judged by the same year even if the run passes
// midnight at New Year.
int CodRulareUnica_075(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR)
{
    return CodRulareUnica_075_LaAnul(Q, Q2, Q3, TR, QDate::currentDate().year());
}

// Adds a PARTENER row for each person who has rows in componenta_persoane but none of that type.
// Persons with no row there at all are not touched, and a second run finds the partners and adds
// nothing.
int CodRulareUnica_079(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral("select count(*) as \"cnt\" from componenta_persoane where (id_persoana = :id_persoana) "
                             "and (tip_persoana = :tip)"));
    Q.SetSQL(QStringLiteral("select distinct id_persoana from componenta_persoane"));
    QList<int> faraPartener;
    Parcurge(Q, [&] {
        const int persoana = Q.Fields(0).AsInteger();
        Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(persoana);
        Q2.ParamByName(QStringLiteral("tip")).SetAsString(QStringLiteral("PARTENER"));
        if (!numarNenul(Q2))
            faraPartener.append(persoana);
    });
    // RDB$DATABASE has exactly one row, so each opening of this query draws one new id from the
    // generator. Values drawn are not given back by a rollback, so gaps in the ids are normal.
    Q.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_COMPONENTA_PERSOANE, 1) AS \"NextId\" FROM RDB$DATABASE"));
    Q2.SetSQL(QStringLiteral("INSERT INTO COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE, ID_PERSOANA, TIP_PERSOANA, "
                             "DREPT_DE_MUNCA, MUNCESTE) VALUES (:ID_COMPONENTA_PERSOANE, :ID_PERSOANA, :TIP, :DREPT, :MUNCESTE)"));
    for (int persoana : faraPartener) {
        Q.Open();
        const int id = Q.FieldByName(QStringLiteral("NextId")).AsInteger();
        Q.Close();
        Q2.ParamByName(QStringLiteral("ID_COMPONENTA_PERSOANE")).SetAsInteger(id);
        Q2.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(persoana);
        Q2.ParamByName(QStringLiteral("TIP")).SetAsString(QStringLiteral("PARTENER"));
        Q2.ParamByName(QStringLiteral("DREPT")).SetAsString(QStringLiteral("D"));
        Q2.ParamByName(QStringLiteral("MUNCESTE")).SetAsString(QStringLiteral("N"));
        Q2.ExecSQL();
    }
    return 0;
}

// Links ALTUL rows that name no dependant to the holder's dependants that no row names yet. With
// dependants 21, 22 and 23, one row already on 22 and two free rows, the free rows get 21 and 23.
// Spare free rows stay unlinked.
int CodRulareUnica_080(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    const QString altul = QStringLiteral("ALTUL");
    Q.SetSQL(QStringLiteral("SELECT DISTINCT ID_PERSOANA FROM COMPONENTA_PERSOANE WHERE (TIP_PERSOANA = :tip) "
                            "AND (ID_PERSOANA_IN_INTRETINERE IS NULL)"));
    Q.ParamByName(QStringLiteral("tip")).SetAsString(altul);
    QList<int> titulari;
    Parcurge(Q, [&] { titulari.append(Q.Fields(0).AsInteger()); });

    Q.SetSQL(QStringLiteral("select id_persoana_in_intretinere from persoane_in_intretinere where id_persoana = :id_persoana"));
    Q2.SetSQL(QStringLiteral("select id_persoana_in_intretinere from componenta_persoane where (id_persoana = :id_persoana) "
                             "and (tip_persoana = :tip) and (id_persoana_in_intretinere is not null)"));
    // The subquery is evaluated anew at each execution, and a row just filled is no longer null,
    // so the next dependant gets the next free row. When none is left it gives null and the update
    // changes nothing; 084 adds a row for such a dependant.
    Q3.SetSQL(QStringLiteral(
        "update componenta_persoane x set x.id_persoana_in_intretinere = :id_persoana_in_intretinere "
        "where x.id_componenta_persoane = (select first 1 q.id_componenta_persoane from componenta_persoane q "
        "where (q.id_persoana = :id_persoana) and (q.tip_persoana = :tip) and (q.id_persoana_in_intretinere is null))"));
    for (int titular : titulari) {
        QList<int> intretinuti;
        Q.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(titular);
        Parcurge(Q, [&] { intretinuti.append(Q.Fields(0).AsInteger()); });
        Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(titular);
        Q2.ParamByName(QStringLiteral("tip")).SetAsString(altul);
        // Dependants that already have a row are dropped, so none is linked a second time.
        Parcurge(Q2, [&] { intretinuti.removeAll(Q2.Fields(0).AsInteger()); });
        for (int intretinut : intretinuti) {
            Q3.ParamByName(QStringLiteral("id_persoana_in_intretinere")).SetAsInteger(intretinut);
            Q3.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(titular);
            Q3.ParamByName(QStringLiteral("tip")).SetAsString(altul);
            Q3.ExecSQL();
        }
    }
    return 0;
}

// Adds an ALTUL row for each dependant who has none under the same holder. It belongs after 080:
// run earlier, its new rows would already name the dependants, and 080 would find nothing to put
// in the free rows.
int CodRulareUnica_084(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral("select ID_COMPONENTA_PERSOANE from componenta_persoane where (tip_persoana = :tip) "
                             "and (id_persoana_in_intretinere = :id_persoana_in_intretinere) and (id_persoana = :id_persoana)"));
    // The insert draws its own id from the generator, so no separate query is needed as in 079.
    Q3.SetSQL(QStringLiteral("INSERT INTO COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE, ID_PERSOANA, ID_PERSOANA_IN_INTRETINERE, "
                             "TIP_PERSOANA, DREPT_DE_MUNCA, MUNCESTE) VALUES (GEN_ID(G_ID_COMPONENTA_PERSOANE, 1), "
                             ":ID_PERSOANA, :ID_PERSOANA_IN_INTRETINERE, :TIP, :DREPT, :MUNCESTE)"));
    Q.SetSQL(QStringLiteral("select id_persoana_in_intretinere, id_persoana from persoane_in_intretinere"));
    Parcurge(Q, [&] {
        const int intretinut = Q.Fields(0).AsInteger();
        const int titular = Q.Fields(1).AsInteger();
        Q2.ParamByName(QStringLiteral("tip")).SetAsString(QStringLiteral("ALTUL"));
        Q2.ParamByName(QStringLiteral("id_persoana_in_intretinere")).SetAsInteger(intretinut);
        Q2.ParamByName(QStringLiteral("id_persoana")).SetAsInteger(titular);
        Q2.Open();
        const bool exista = !Q2.Eof() && !Q2.Fields(0).IsNull();
        Q2.Close();
        if (exista)
            return;
        Q3.ParamByName(QStringLiteral("ID_PERSOANA")).SetAsInteger(titular);
        Q3.ParamByName(QStringLiteral("ID_PERSOANA_IN_INTRETINERE")).SetAsInteger(intretinut);
        Q3.ParamByName(QStringLiteral("TIP")).SetAsString(QStringLiteral("ALTUL"));
        Q3.ParamByName(QStringLiteral("DREPT")).SetAsString(QStringLiteral("D"));
        Q3.ParamByName(QStringLiteral("MUNCESTE")).SetAsString(QStringLiteral("N"));
        Q3.ExecSQL();
    });
    return 0;
}

namespace {

// One step of the renumbering: rows of tabela whose code is vechi get nou.
struct PasSituatie
{
    const char *tabela;
    int vechi, nou;
    const char *text;   // written into the text column, or nullptr
};

// Where a table keeps the code and its explanatory text; the column names differ between tables,
// so 089 looks them up here.
struct TabelaSituatie
{
    const char *tabela, *coloana, *coloanaText;
    bool identitate;    // the statement also writes UTILIZATOR and CALCULATOR
};

const TabelaSituatie tabeleSituatie[] = {
    {"PERSOANE", "SITUATIA__PROFESIONALA", "SITUATIA_PROFESIONALA_ALTELE", true},
    {"PERSOANE_C", "SITUATIA_PROFESIONALA", "SITUATIA_PROFESIONALA_ALTELE", true},
    {"PERSOANE_IN_INTRETINERE", "SITUATIA_PROFESIONALA", "SITUATIA_PROFESIONALA_DETALII", false},
};

// Lists the steps in the order they must run. Codes 2 and 4 to 10 move down to 1 to 8, while 3 and
// 1 both end as 9 and are told apart by the text. Each step frees the code that a later one fills,
// so a reordering would merge groups that must stay separate.
QList<PasSituatie> pasiSituatie()
{
    const char *casnic = "Casnic", *fara = "Fara loc de munca";
    const int vechi[] = {2, 4, 5, 6, 7, 8, 9, 10};
    QList<PasSituatie> pasi;
    auto grup = [&](const char *t) {
        for (int i = 0; i < 8; ++i)
            pasi.append({t, vechi[i], i + 1, nullptr});
    };
    // Old 3 and 1 wait at 11, because 9 is still an old code here: sent straight to 9, they would
    // be caught by the later step from 9 to 7. They must also leave before 5 becomes 3 and 2
    // becomes 1.
    pasi.append({"PERSOANE", 3, 11, casnic});
    pasi.append({"PERSOANE_C", 3, 11, casnic});
    pasi.append({"PERSOANE", 1, 11, fara});
    pasi.append({"PERSOANE_C", 1, 11, fara});
    grup("PERSOANE");
    grup("PERSOANE_C");
    // By now old 9 has become 7, so 9 is free to take the rows waiting at 11. A row that held 11
    // from the start would end here too.
    pasi.append({"PERSOANE", 11, 9, nullptr});
    pasi.append({"PERSOANE_C", 11, 9, nullptr});
    pasi.append({"PERSOANE_IN_INTRETINERE", 3, 11, casnic});
    pasi.append({"PERSOANE_IN_INTRETINERE", 1, 11, fara});
    grup("PERSOANE_IN_INTRETINERE");
    pasi.append({"PERSOANE_IN_INTRETINERE", 11, 9, nullptr});
    return pasi;
}

} // namespace

int CodRulareUnica_089(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    for (const PasSituatie &p : pasiSituatie()) {
        // A step for a table without an entry in tabeleSituatie would leave t null, so a new table
        // needs its entry there first.
        const TabelaSituatie *t = nullptr;
        for (const TabelaSituatie &x : tabeleSituatie)
            if (qstrcmp(x.tabela, p.tabela) == 0)
                t = &x;
        QString set = QStringLiteral("%1 = :nou").arg(QString::fromLatin1(t->coloana));
        if (p.text)
            set += QStringLiteral(", %1 = :text").arg(QString::fromLatin1(t->coloanaText));
        if (t->identitate)
            set += QStringLiteral(", CALCULATOR = :automat, UTILIZATOR = :automat");
        // For a step on PERSOANE_C this filters on SITUATIA_PROFESIONALA, the same column it sets.
        // The three texts go in with one arg call, so the assembled set list is not searched for
        // markers again.
        Q.SetSQL(QStringLiteral("UPDATE %1 P SET %2 WHERE %3 = :vechi")
                     .arg(QString::fromLatin1(t->tabela), set, QString::fromLatin1(t->coloana)));
        Q.ParamByName(QStringLiteral("nou")).SetAsInteger(p.nou);
        Q.ParamByName(QStringLiteral("vechi")).SetAsInteger(p.vechi);
        if (p.text)
            Q.ParamByName(QStringLiteral("text")).SetAsString(QString::fromLatin1(p.text));
        if (t->identitate)
            Q.ParamByName(QStringLiteral("automat")).SetAsString(IdentitateAutomat);
        Q.ExecSQL();
    }
    return 0;
}

// Where a household row and persoane_in_intretinere name different holders for the same dependant,
// the holder from persoane_in_intretinere wins. Rows without a dependant never match the join and
// stay as they are.
int CodRulareUnica_092(db::Query &Q, db::Query &Q2, db::Query &, db::Transaction &)
{
    Q2.SetSQL(QStringLiteral("update componenta_persoane set id_persoana = :id_p where id_componenta_persoane = :id"));
    Q.SetSQL(QStringLiteral("select x2.id_componenta_persoane, x1.id_persoana as \"id_persoana_corect\", "
                            "x2.id_persoana as \"id_persoana_gresit\" from persoane_in_intretinere x1, componenta_persoane x2 "
                            "where (x1.id_persoana_in_intretinere = x2.id_persoana_in_intretinere) and (x1.id_persoana <> x2.id_persoana)"));
    Parcurge(Q, [&] {
        Q2.ParamByName(QStringLiteral("id_p")).SetAsInteger(Q.FieldByName(QStringLiteral("id_persoana_corect")).AsInteger());
        Q2.ParamByName(QStringLiteral("id")).SetAsInteger(Q.Fields(0).AsInteger());
        Q2.ExecSQL();
    });
    return 0;
}

// Turns every value of 0 or below into 3 and marks the row as changed by the automatic identity.
// Null is not caught by <=, so rows without a value stay null.
int CodRulareUnica_116(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    Q.SetSQL(QStringLiteral("update persoane_f set f_reg_termic = :val, utilizator = :automat, calculator = :automat "
                            "where f_reg_termic <= :zero"));
    Q.ParamByName(QStringLiteral("val")).SetAsInteger(3);
    Q.ParamByName(QStringLiteral("automat")).SetAsString(IdentitateAutomat);
    Q.ParamByName(QStringLiteral("zero")).SetAsInteger(0);
    Q.ExecSQL();
    return 0;
}

} // namespace schema::corectii
