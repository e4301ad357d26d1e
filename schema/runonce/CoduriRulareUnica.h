#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QSet>
#include <QString>
#include <functional>
#include <map>

// Run-once data codes: each applies its change at most once per database and
// records its GUID in RULARE_INITIALIZARI.
namespace schema {

// A code's body never commits, not even retaining: its take of the configuration row and the audit
// switch it sets last until the driver's one commit, so that no other start enters the code meanwhile
// and no other workstation's write goes unaudited.
using CorpCod = std::function<void(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR)>;

struct DefinitieCod
{
    int Numar = 0;      // position in the driver's order
    QString Guid;       // empty: an empty routine, no transaction at all
    CorpCod Corp;       // the code's own statements, inside its transaction
};

class RegistruCoduri
{
public:
    void Adauga(int numar, const QString &guid, CorpCod corp);
    const std::map<int, DefinitieCod> &Toate() const { return m_coduri; }

private:
    std::map<int, DefinitieCod> m_coduri;
};

// The codes, in the files that hold them.
void AdaugaCoduriValoriSiConfigurare(RegistruCoduri &r);
void AdaugaCoduriCorectiiDate(RegistruCoduri &r);
void AdaugaCoduriDrepturiAcces(RegistruCoduri &r);

const RegistruCoduri &CodurileGenerice();

// How long, at most, a code waits for the same code or the configuration row in the hands of another
// workstation's start (two starts at one moment after an upgrade): past it the ConflictError is raised.
constexpr int AsteptareAltaPornireSecunde = 60;

// Runs every code in order; an error leaves at once, the later codes not called. A code that meets
// another start's work on the same rows is rolled back and run again: it then finds itself done.
// TR must be inactive and the queries closed.
void RuleazaCodurileGenerice(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
// `rulate`: the GUIDs read from RULARE_INITIALIZARI just before; those codes are passed over
// without a transaction of their own.
void RuleazaCodurileGenerice(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR,
                             const RegistruCoduri &coduri, const QSet<QString> *rulate = nullptr);
// One code in its transaction. A pending code takes the configuration row and asks again before its work,
// so that another start's run committed meanwhile is seen; its GUID refused by the key, when another start
// recorded it after all, is that start's run: rolled back, and no error.
void RuleazaCod(const DefinitieCod &cod, db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);

bool CodulARulat(db::Query &Q, const QString &guid);

// Tests only: where a pending code is in its transaction. `Intrebat`: found not recorded, the
// configuration row not yet taken; `RandLuat`: the row taken, not yet asked again; `InainteDeInregistrare`:
// its work done, its GUID about to be inserted. An empty function stops listening.
enum class PasCod { Intrebat, RandLuat, InainteDeInregistrare };
void AscultaCodurile(std::function<void(PasCod pas, const QString &guid)> asculta);

// Called by a code that left work for a passing reason: what it did is committed, its GUID is
// not recorded, so it runs again at the next start.
void CodulRuleazaDinNou();

// Keeps the generators of the configuration lists at or past the keys the codes wrote
// (run after the codes, in a transaction of its own; raises a generator, never lowers it).
void AliniazaGeneratoareleListelor(db::Query &Q, db::Transaction &TR);

// One access section of the rights system; -1 for no group.
void AdaugaSectiuneAcces(int idSectiune, const QString &denumire, int grupaAcces, db::Query &Q);

// The identity the codes write into UTILIZATOR and CALCULATOR.
inline const QString IdentitateAutomat = QStringLiteral("AUTOMAT");

} // namespace schema
