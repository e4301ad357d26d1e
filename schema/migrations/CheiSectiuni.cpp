/*
 * Fills whole columns with plain UPDATE statements on the caller's query and leaves the commit to
 * the caller. The section tables get their own key as a copy of ID_PERSOANA; the one-section path
 * also aligns that section's generator with the person generator. The last two methods give fixed
 * defaults to work and school columns that are still NULL.
 */
#include "Migrari.h"

namespace schema {

namespace {

void exec(db::Query &q, const QString &sql)
{
    q.SetSQL(sql);
    q.ExecSQL();
}

} // namespace

QStringList SectiuniCuCheie()
{
    QStringList s = {QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H")};
    for (int n = 1; n <= 17; ++n)
        s << QStringLiteral("H%1").arg(n);
    return s;
}

void CompleteazaIdPersoanaSectiune(db::Transaction &, db::Query &q, const QString &sectiune)
{
    exec(q, QStringLiteral("UPDATE   PERSOANE_%1 SET   ID_PERSOANA_%1 = ID_PERSOANA").arg(sectiune));
    // A step of 0 reads the generator without moving it, and RDB$DATABASE holds a single row. With
    // G_ID_PERSOANA at 250, the section generator is set to 250 too.
    q.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_PERSOANA, 0) AS \"ID\" FROM RDB$DATABASE"));
    q.Open();
    const qint64 id = q.FieldByName(QStringLiteral("ID")).AsInt64();
    q.Close();
    // the next section key drawn equals the next person id drawn
    exec(q, QStringLiteral("SET GENERATOR G_ID_PERSOANA_%1 TO %2").arg(sectiune).arg(id));
}

// X serves both as a name part and as text: H3 gives CompleteazaIdPersoanaH3, which passes "H3"
// on.
#define VELOR_CHEIE_SECTIUNE(X)                                                   \
    void CompleteazaIdPersoana##X(db::Transaction &tr, db::Query &q)              \
    {                                                                             \
        CompleteazaIdPersoanaSectiune(tr, q, QStringLiteral(#X));                 \
    }
VELOR_CHEIE_SECTIUNE(D)
VELOR_CHEIE_SECTIUNE(F)
VELOR_CHEIE_SECTIUNE(G)
VELOR_CHEIE_SECTIUNE(H)
VELOR_CHEIE_SECTIUNE(H1)
VELOR_CHEIE_SECTIUNE(H2)
VELOR_CHEIE_SECTIUNE(H3)
VELOR_CHEIE_SECTIUNE(H4)
VELOR_CHEIE_SECTIUNE(H5)
VELOR_CHEIE_SECTIUNE(H6)
VELOR_CHEIE_SECTIUNE(H7)
VELOR_CHEIE_SECTIUNE(H8)
VELOR_CHEIE_SECTIUNE(H9)
VELOR_CHEIE_SECTIUNE(H10)
VELOR_CHEIE_SECTIUNE(H11)
VELOR_CHEIE_SECTIUNE(H12)
VELOR_CHEIE_SECTIUNE(H13)
VELOR_CHEIE_SECTIUNE(H14)
VELOR_CHEIE_SECTIUNE(H15)
VELOR_CHEIE_SECTIUNE(H16)
VELOR_CHEIE_SECTIUNE(H17)
#undef VELOR_CHEIE_SECTIUNE

void CompleteazaIdSectiuni(db::Transaction &, db::Query &q)
{
    // Unlike the one-section path, this one also covers B and C and leaves the generators alone.
    QStringList sectiuni = SectiuniCuCheie();
    sectiuni.prepend(QStringLiteral("C"));
    sectiuni.prepend(QStringLiteral("B"));
    const int latime = QStringLiteral("H17").size();
    for (const QString &s : sectiuni) {
        // Padding to three characters only adds blanks, which SQL ignores: "b" gives "persoane_b
        // set".
        const QString x = s.toLower().leftJustified(latime);
        exec(q, QStringLiteral("update persoane_%1 set id_persoana_%1 = id_persoana").arg(x));
    }
}

// A row whose TIP_PERSOANA is NULL matches neither = nor <>, so it keeps its NULLs.
// CompleteazaNulurile writes 'N' into both columns, so the other rows get 'D' only if this runs
// first.
void CompleteazaDreptDeMunca(db::Transaction &, db::Query &q)
{
    exec(q, QStringLiteral("update COMPONENTA_PERSOANE set DREPT_DE_MUNCA = 'N' where TIP_PERSOANA = 'COPIL' and DREPT_DE_MUNCA is null"));
    exec(q, QStringLiteral("update COMPONENTA_PERSOANE set MUNCESTE = 'N' where TIP_PERSOANA = 'COPIL' and MUNCESTE is null"));
    exec(q, QStringLiteral("update COMPONENTA_PERSOANE set DREPT_DE_MUNCA = 'D' where TIP_PERSOANA <> 'COPIL' and DREPT_DE_MUNCA is null"));
    exec(q, QStringLiteral("update COMPONENTA_PERSOANE set MUNCESTE = 'D' where TIP_PERSOANA <> 'COPIL' and MUNCESTE is null"));
}

void CompleteazaFrecventeazaScoala(db::Transaction &, db::Query &q)
{
    exec(q, QStringLiteral("update COPIII_SOLICITANTULUI set FRECVENTEAZA_SCOALA = 1 where FRECVENTEAZA_SCOALA is null"));
    exec(q, QStringLiteral("update COPIII_SOLICITANTULUI set REPETENT = 0 where REPETENT is null"));
}

} // namespace schema
