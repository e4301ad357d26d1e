/*
 * Describes SUGESTIE once, on the first call, pairing each column with its row field, with no
 * UTILIZATOR, CALCULATOR or comparison function.
 */
#include "TabelaSugestie.h"

namespace UStructuriDate {

const DescriereTabela<TSUGESTIE> &TSUGESTIE::Descriere()
{
    using R = TSUGESTIE;
    static const DescriereTabela<R> d{
        "SUGESTIE", "G_ID_SUGESTIE", &R::ID_SUGESTIE,
        {Col("ID_SUGESTIE", &R::ID_SUGESTIE), Col("LOCATIE", &R::LOCATIE), Col("TEXT", &R::TEXT),
         Col("CLASIFICARE", &R::CLASIFICARE)},
        nullptr, nullptr, nullptr, {}};
    return d;
}

} // namespace UStructuriDate
