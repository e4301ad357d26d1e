/*
 * Takes the next value of a named generator, on the caller's query or on the shared one, and lists
 * the names of all generators in the macro table.
 */
#include "TGeneratoare.h"

#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"

namespace UStructuriDate {

int TGeneratoare::Citeste(const QString &generator, db::Query *Q)
{
    if (Q)
        return UrmatorulId(*Q, generator);
    TranzactieCitire tr;   // a generator stands outside transactions: the rollback gives nothing back
    return UrmatorulId(*GlobalQ1, generator);
}

int64_t TGeneratoare::Citeste64(const QString &generator, db::Query *Q)
{
    const auto citeste = [&](db::Query &q) {
        // The name goes into the text itself because SQL takes no parameter in place of an
        // identifier.
        db::Query &g = InstructiunePastrata(
            q, QStringLiteral("select gen_id(%1, 1) as \"NextId\" from RDB$DATABASE").arg(generator));
        return CitesteIntreg64(g, QStringLiteral("NextId"));
    };
    if (Q)
        return citeste(*Q);
    TranzactieCitire tr;
    return citeste(*GlobalQ1);
}

const QStringList &TGeneratoare::Nume()
{
// One macro serves both kinds, so the 64-bit generator keeps its place in the list.
#define VELOR_NUME_GENERATOR(g) QStringLiteral(#g),
    static const QStringList nume{VELOR_GENERATOARE(VELOR_NUME_GENERATOR, VELOR_NUME_GENERATOR)};
#undef VELOR_NUME_GENERATOR
    return nume;
}

} // namespace UStructuriDate
