/*
 * Pairs the row type of SUGESTIE with a list over such rows, whose typed getter hands the key to
 * the inherited Get and returns its answer.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

struct TSUGESTIE : RandTabela<TSUGESTIE>
{
    int ID_SUGESTIE = 0;
    QString LOCATIE;
    QString TEXT;
    int CLASIFICARE = 0;
    static const DescriereTabela<TSUGESTIE> &Descriere();
};

class TListaSUGESTIE : public TListaTabela<TSUGESTIE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetSUGESTIE(int ID_SUGESTIE, PtrRand &ouSUGESTIE) const { return Get(ID_SUGESTIE, ouSUGESTIE); }
};

} // namespace UStructuriDate
