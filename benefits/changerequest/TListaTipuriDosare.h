#pragma once

#include "benefits/changerequest/TListaDosareNoi.h"

#include <QString>
#include <vector>

// The kinds of new case file a change request may still open.
namespace UAdaugaDosarNouLaCerereSuplimentara {

using UHelper_CerereDeModificareACereriiInitiale::TTipDosarCM;

struct TTipDosar
{
    QString denumire;
    TTipDosarCM TipDosarCM;
    int nr_dosar = 0;
};

class TListaTipuriDosare
{
public:
    // One item per kind whose flag is clear, with its suggested number; the single-parent
    // allowance, emergency and funeral aid are never offered. "ASF" takes the number of kind 4,
    // the kind its case file is saved as.
    void Populeaza(bool AreVMG, bool AreASF, bool AreIncalzire, bool AreSuplimentEducational,
                   bool AreSuplimentEnergie, int nr_vmg, int nr_asf_monoparental, int nr_asf_complementar,
                   int nr_urgenta, int nr_inmormantare, int nr_incalizre, int nr_educational, int nr_energie);
    int Count() const { return static_cast<int>(m_tipuri.size()); }
    const TTipDosar &operator[](int i) const { return m_tipuri.at(static_cast<size_t>(i)); }

private:
    std::vector<TTipDosar> m_tipuri;
};

}  // namespace UAdaugaDosarNouLaCerereSuplimentara
