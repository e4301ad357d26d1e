/*
 * Stores the seeded emblem as one header row in POZE_HEADER and one POZE_DETALII row for each text
 * piece from PieseStema. It first looks the header up by name: a missing header is created, an
 * empty one is filled, and one with pieces ends the work.
 */
#include "Stema.h"

#include "UnelteCoduri.h"
#include "schema/runonce/CoduriRulareUnica.h"

namespace schema::valori {

namespace {

const QString DenumireStema = QStringLiteral("SIGLA ROMANIEI");

int64_t antetStema(db::Query &Q)
{
    Q.SetSQL(QStringLiteral("select ID_POZA_HEADER from POZE_HEADER where DENUMIRE = :DENUMIRE"));
    Q.ParamByName(QStringLiteral("DENUMIRE")).SetAsString(DenumireStema);
    Q.Open();
    // -1 stands for no such header; CodStema tests for exactly this value.
    const int64_t id = Q.Eof() ? -1 : Q.Fields(0).AsInt64();
    Q.Close();
    return id;
}

int64_t numarPiese(db::Query &Q, int64_t antet)
{
    Q.SetSQL(QStringLiteral("select count(*) from POZE_DETALII where ID_POZA_HEADER = :ID_POZA_HEADER"));
    Q.ParamByName(QStringLiteral("ID_POZA_HEADER")).SetAsInt64(antet);
    Q.Open();
    const int64_t n = Q.Fields(0).AsInt64();
    Q.Close();
    return n;
}

} // namespace

void CodStema(db::Query &Q)
{
    int64_t antet = antetStema(Q);
    if (antet == -1) {
        antet = Generator(Q, QStringLiteral("G_ID_POZA_HEADER"), 1);
        // The key is narrowed to int because the column values have no 64-bit integer form.
        Insereaza(Q, QStringLiteral("POZE_HEADER"),
                  {{QStringLiteral("ID_POZA_HEADER"), static_cast<int>(antet)},
                   {QStringLiteral("DENUMIRE"), DenumireStema},
                   {QStringLiteral("STEMA_ROMANIEI"), QStringLiteral("D")},
                   {QStringLiteral("STEMA_PRIMARIEI"), QStringLiteral("N")},
                   {QStringLiteral("FORMAT_DISPOZITIE"), QStringLiteral("N")}},
                  true);
    } else if (numarPiese(Q, antet) > 0) {
        // pieces appended after another picture's would make one broken picture of both
        return;
    }
    // Only the first key comes from the generator; the rest are counted up locally, and the
    // generator is moved at the end to match.
    const int64_t prima = Generator(Q, QStringLiteral("G_ID_POZE_DETALII"), 1);
    Q.SetSQL(QStringLiteral("insert into POZE_DETALII (ID_POZE_DETALII, ID_POZA_HEADER, DATE_POZA) "
                            "values (:ID_POZE_DETALII, :ID_POZA_HEADER, :DATE_POZA)"));
    Q.Prepare();
    // With 41 as first key, three pieces get 41, 42 and 43 and cheie stops at 44, so the generator
    // is set to 43 and next returns 44.
    int64_t cheie = prima;
    for (const QString &piesa : PieseStema()) {
        Q.ParamByName(QStringLiteral("ID_POZE_DETALII")).SetAsInt64(cheie++);
        Q.ParamByName(QStringLiteral("ID_POZA_HEADER")).SetAsInt64(antet);
        Q.ParamByName(QStringLiteral("DATE_POZA")).SetAsString(piesa);
        Q.ExecSQL();
    }
    Q.Unprepare();
    // the emblem pages take the next piece's key from the generator
    SeteazaGenerator(Q, QStringLiteral("G_ID_POZE_DETALII"), cheie - 1);
}

} // namespace schema::valori
