/*
 * Exports a town from the database into two Excel workbooks that serve as input for the imports.
 * ScrieRegistreImport opens one transaction and hands a single query object to scriePersoane and
 * then to scrieAnexa2. Each fills a table in memory through citeste, which runs a select and calls
 * back once per row, and saves it at the end. Since the query is shared, one read has to finish
 * before the next begins.
 */
#include "RegistreImport.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/report/Xlsx.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace velorgen {

namespace {

// The callback gets the query standing on the current row and must not move or reopen it, because
// this loop does the advancing. Closing at the end frees q for the caller's next select.
void citeste(db::Query &q, const QString &sql, const std::function<void(db::Query &)> &f)
{
    q.SetSQL(sql);
    q.Open();
    while (!q.Eof()) {
        f(q);
        q.Next();
    }
    q.Close();
}

QString text(db::Query &q, int i)
{
    return q.Fields(i).IsNull() ? QString() : q.Fields(i).AsString();
}

void scriePersoane(db::Query &q, const QString &cale)
{
    report::DataTable t;
    for (const char *c : {"Nume", "Prenume", "CNP", "Localitate", "Strada"})
        t.AddField(QLatin1String(c), report::FieldKind::Text);
    t.AddField(QStringLiteral("Cod postal"), report::FieldKind::Integer);
    for (const char *c : {"Nr", "Bl", "Sc", "Et", "Ap", "Tip act", "Serie act", "Nr act"})
        t.AddField(QLatin1String(c), report::FieldKind::Text);
    // Three children fit in a row, three columns each; the second read below finds these columns
    // again by the same numbered names.
    for (int n = 1; n <= 3; ++n) {
        t.AddField(QStringLiteral("Copil %1 nume").arg(n), report::FieldKind::Text);
        t.AddField(QStringLiteral("Copil %1 prenume").arg(n), report::FieldKind::Text);
        t.AddField(QStringLiteral("Copil %1 varsta").arg(n), report::FieldKind::Integer);
    }
    // Person id to row number in t, so that the children, read afterwards in an order of their
    // own, land on their parent's row.
    QHash<int, int> randPersoana;
    // The left joins keep a person whose postal code, street or locality is missing; those cells
    // are then empty, and the postal code 0.
    citeste(q,
            QStringLiteral("select p.id_persoana, p.nume, p.prenume, p.cnp, l.denumire, s.denumire, c.cod_postal, p.nr, "
                           "p.bl, p.sc, p.et, p.ap, p.tip_buletin, p.serie_buletin, p.nr_buletin from persoane p "
                           "left join coduri_postale c on c.id_cod_postal = p.id_cod_postal "
                           "left join strazi s on s.id_strada = c.id_strada "
                           "left join localitati l on l.id_localitate = s.id_localitate order by p.id_persoana"),
            [&](db::Query &r) {
                randPersoana.insert(r.Fields(0).AsInteger(), t.Append());
                // Field 0 is the id, so i starts at 1 and walks the select list in step with the
                // headings: 1 to 5 are the name and place texts, 6 the postal code, 7 to 14 the
                // rest. A column added to the select has to be added at the same place here.
                int i = 1;
                for (const char *c : {"Nume", "Prenume", "CNP", "Localitate", "Strada"})
                    t.Set(QLatin1String(c), text(r, i++));
                t.Set(QStringLiteral("Cod postal"), r.Fields(i).IsNull() ? 0 : r.Fields(i).AsInteger());
                ++i;
                for (const char *c : {"Nr", "Bl", "Sc", "Et", "Ap", "Tip act", "Serie act", "Nr act"})
                    t.Set(QLatin1String(c), text(r, i++));
            });
    QHash<int, int> copii;
    citeste(q, QStringLiteral("select id_persoana, nume, prenume, varsta from copiii_solicitantului order by id_copil"),
            [&](db::Query &r) {
                const int id = r.Fields(0).AsInteger();
                // Counts the children of each person in id order. A fourth child gets n = 4 and is
                // dropped, as is a child whose parent is not among the persons read.
                const int n = ++copii[id];
                if (n > 3 || !randPersoana.contains(id))
                    return;
                const int rand = randPersoana.value(id);
                t.Set(rand, t.FieldIndex(QStringLiteral("Copil %1 nume").arg(n)), text(r, 1));
                t.Set(rand, t.FieldIndex(QStringLiteral("Copil %1 prenume").arg(n)), text(r, 2));
                t.Set(rand, t.FieldIndex(QStringLiteral("Copil %1 varsta").arg(n)),
                      r.Fields(3).IsNull() ? 0 : r.Fields(3).AsInteger());
            });
    report::WriteXlsx(t, cale);
}

void scrieAnexa2(db::Query &q, const QString &cale, int randuri)
{
    // CNPs of every kind of person, spread over the town, each once
    QStringList cnp;
    QSet<QString> vazute;
    const auto aduna = [&](const QString &sql) {
        // The set spans all four selects, so someone who is both a person and another's dependant
        // is taken once, at the first place found.
        citeste(q, sql, [&](db::Query &r) {
            const QString c = text(r, 0).trimmed();
            if (!c.isEmpty() && !vazute.contains(c)) {
                vazute.insert(c);
                cnp << c;
            }
        });
    };
    aduna(QStringLiteral("select cnp from persoane order by id_persoana"));
    aduna(QStringLiteral("select d1_cnp from persoane_d order by id_persoana"));
    aduna(QStringLiteral("select cnp from persoane_in_intretinere order by id_persoana_in_intretinere"));
    aduna(QStringLiteral("select cnp from copiii_solicitantului order by id_copil"));
    QStringList alese;
    if (cnp.size() <= randuri)
        alese = cnp;
    else
        for (int i = 0; i < randuri; ++i)
            alese << cnp[qsizetype(int64_t(i) * cnp.size() / randuri)];
    // Runs only when the town had too few CNPs. The filler has 13 characters like a real CNP: row
    // 7 gets 9000000000007.
    for (int i = int(alese.size()); i < randuri; ++i)
        alese << QStringLiteral("9%1").arg(i, 12, 10, QLatin1Char('0'));   // matches nobody

    report::DataTable t;
    t.AddField(QStringLiteral("Nr. crt."), report::FieldKind::Integer);
    t.AddField(QStringLiteral("An"), report::FieldKind::Integer);
    t.AddField(QStringLiteral("Luna"), report::FieldKind::Integer);
    for (const char *c : {"Judet", "Localitate", "Nume", "Prenume", "CNP", "Adresa", "Nr. adeverinta"})
        t.AddField(QLatin1String(c), report::FieldKind::Text);
    for (const char *c : {"Data adeverinta", "Data refuz loc de munca", "Data angajare", "Data refuz curs"})
        t.AddField(QLatin1String(c), report::FieldKind::Date);
    for (int i = 0; i < alese.size(); ++i) {
        t.Append();
        t.Set(QStringLiteral("Nr. crt."), i + 1);
        t.Set(QStringLiteral("An"), 2024);
        t.Set(QStringLiteral("Luna"), 3);
        t.Set(QStringLiteral("Judet"), QStringLiteral("Brasov"));
        t.Set(QStringLiteral("Nume"), QStringLiteral("Nume%1").arg(i));
        t.Set(QStringLiteral("Prenume"), QStringLiteral("Prenume%1").arg(i));
        t.Set(QStringLiteral("CNP"), alese[i]);
        t.Set(QStringLiteral("Nr. adeverinta"), QString::number(10000 + i));
        // The day runs from 1 to 28, which exists in every month, February included.
        t.Set(QStringLiteral("Data adeverinta"), QDate(2024, 3, 1 + i % 28));
        // The steps 11, 7 and 13 share no factor, so the rows mix the three dates: i = 77 has a
        // refused job on 22 February and a hiring on 22 March but no refused course, while i = 0
        // has all three.
        if (i % 11 == 0)
            t.Set(QStringLiteral("Data refuz loc de munca"), QDate(2024, 2, 1 + i % 28));
        if (i % 7 == 0)
            t.Set(QStringLiteral("Data angajare"), QDate(2024, 3, 1 + i % 28));
        if (i % 13 == 0)
            t.Set(QStringLiteral("Data refuz curs"), QDate(2024, 1, 1 + i % 28));
    }
    report::WriteXlsx(t, cale, QStringLiteral("Anexa 2"));
}

} // namespace

void ScrieRegistreImport(db::Database &database, const QString &folder, int randuriAnexa2,
                         const std::function<void(const QString &)> &progres)
{
    QDir().mkpath(folder);
    db::Transaction tr(database);
    db::Query q(database, tr);
    tr.StartTransaction();
    scriePersoane(q, QDir(folder).filePath(QStringLiteral("persoane.xlsx")));
    if (progres)
        progres(QStringLiteral("persoane.xlsx"));
    scrieAnexa2(q, QDir(folder).filePath(QStringLiteral("anexa2.xlsx")), randuriAnexa2);
    if (progres)
        progres(QStringLiteral("anexa2.xlsx"));
    // The transaction served only for reading, so there is nothing to commit.
    tr.Rollback();
}

} // namespace velorgen
