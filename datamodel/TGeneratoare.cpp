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

const QStringList &TGeneratoare::Nume()
{
#define VELOR_NUME_GENERATOR(g) QStringLiteral(#g),
    static const QStringList nume{VELOR_GENERATOARE(VELOR_NUME_GENERATOR)};
#undef VELOR_NUME_GENERATOR
    return nume;
}

} // namespace UStructuriDate
