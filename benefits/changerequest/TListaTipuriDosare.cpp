/*
 * Rebuilds the choice of case-file kinds from the benefits the person already has: each kind in a
 * fixed table is offered only when its flag is clear.
 */
#include "benefits/changerequest/TListaTipuriDosare.h"

namespace UAdaugaDosarNouLaCerereSuplimentara {

using namespace UHelper_CerereDeModificareACereriiInitiale;

void TListaTipuriDosare::Populeaza(bool AreVMG, bool AreASF, bool AreIncalzire, bool AreSuplimentEducational,
                                   bool AreSuplimentEnergie, int nr_vmg, int nr_asf_monoparental, int, int, int,
                                   int nr_incalizre, int nr_educational, int nr_energie)
{
    // Emptied first, so calling it again replaces the offer instead of doubling it.
    m_tipuri.clear();
    const struct
    {
        bool Are;
        const char *Text;
        TTipDosarCM Tip;
        int Nr;
    } oferta[] = {
        {AreVMG, "VMG", tdcmVMG, nr_vmg},
        // the allowance is saved as kind 4, so its number follows kind 4's
        {AreASF, "ASF", tdcmASF_Complementara, nr_asf_monoparental},
        {AreIncalzire, "Incalzire", tdcmIncalzire, nr_incalizre},
        {AreSuplimentEducational, "Supliment educational", tdcmEducational, nr_educational},
        {AreSuplimentEnergie, "Supliment energie", tdcmEnergie, nr_energie},
    };
    // Table order is kept, so with AreVMG and AreIncalzire set the items are ASF, Supliment
    // educational, Supliment energie.
    for (const auto &o : oferta)
        if (!o.Are)
            m_tipuri.push_back({QLatin1String(o.Text), o.Tip, o.Nr});
}

}  // namespace UAdaugaDosarNouLaCerereSuplimentara
