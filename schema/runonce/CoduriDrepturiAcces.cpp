#include "CoduriRulareUnica.h"

#include "corectii/Parcurge.h"

#include <utility>
#include <vector>

// The codes that grant access rights to the accounts of an existing database.
namespace schema {

namespace {

// Rights granted by the access pairs the select returns (user, section), tagged as the codes' own.
void Acorda(db::Query &Q, const QString &select)
{
    Q.SetSQL(select);
    std::vector<std::pair<int, int>> deAcordat;
    corectii::Parcurge(Q, [&] { deAcordat.emplace_back(Q.Fields(0).AsInteger(), Q.Fields(1).AsInteger()); });
    Q.SetSQL(QStringLiteral("insert into drepturi_acces (id_utilizator, id_sectiune, utilizator, calculator) "
                            "values (:id_utilizator, :id_sectiune, :automat, :automat)"));
    for (const auto &[utilizator, sectiune] : deAcordat) {
        Q.ParamByName(QStringLiteral("id_utilizator")).SetAsInteger(utilizator);
        Q.ParamByName(QStringLiteral("id_sectiune")).SetAsInteger(sectiune);
        Q.ParamByName(QStringLiteral("automat")).SetAsString(IdentitateAutomat);
        Q.ExecSQL();
    }
}

// Adding, changing and deleting holders and the agency export were open to every account of the
// persons window before the program asked their own rights: whoever holds the persons window keeps
// what it did, and the administrator can take a right away afterwards.
void CodDrepturiListaTitulari(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    // only sections the database has: the foreign key refuses any other
    Acorda(Q, QStringLiteral(
                  "select distinct d.id_utilizator, s.id_sectiune from drepturi_acces d "
                  "join sectiuni_accese s on s.id_sectiune in (19, 20, 22) "
                  "where d.id_sectiune = 25 and not exists (select 1 from drepturi_acces x "
                  "where x.id_utilizator = d.id_utilizator and x.id_sectiune = s.id_sectiune)"));
}

// The person file opened from the decisions (9) and the persons import of the configuration (26)
// saved holders without asking for adding and changing them (19). Their holders keep that; the
// holders of the persons window (25) got 19 from the code above, and whoever of them lost it since
// lost it on purpose.
void CodDrepturiTitulariDinAlteFerestre(db::Query &Q, db::Query &, db::Query &, db::Transaction &)
{
    Acorda(Q, QStringLiteral(
                  "select distinct d.id_utilizator, s.id_sectiune from drepturi_acces d "
                  "join sectiuni_accese s on s.id_sectiune = 19 "
                  "where d.id_sectiune in (9, 26) and not exists (select 1 from drepturi_acces x "
                  "where x.id_utilizator = d.id_utilizator and x.id_sectiune in (19, 25))"));
}

struct CodDrept
{
    int Numar;
    const char *Guid;
    void (*Corp)(db::Query &, db::Query &, db::Query &, db::Transaction &);
};

const CodDrept CoduriDrepturi[] = {
    {129, "{57D2DF49-3090-4ADC-B177-B7E0BE924815}", CodDrepturiListaTitulari},
    {130, "{61CB3CB0-AE3F-4BA9-9F37-527C224DAF24}", CodDrepturiTitulariDinAlteFerestre},
};

} // namespace

void AdaugaCoduriDrepturiAcces(RegistruCoduri &r)
{
    for (const CodDrept &c : CoduriDrepturi)
        r.Adauga(c.Numar, QString::fromLatin1(c.Guid), c.Corp);
}

} // namespace schema
