/*
 * Holds the rows and lists for work done in exchange for aid: what can be done, what a person owes
 * and worked in a month, and the single entries by date. Rows refer to each other through int
 * keys, and each list offers a lookup by its own table's key.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

struct TACTIVITATI_PRESTATE : RandTabela<TACTIVITATI_PRESTATE>
{
    int ID_ACTIVITATE = 0;
    QString DENUMIRE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TACTIVITATI_PRESTATE> &Descriere();
};

// A monthly record tied to a calculation sheet by ID_FISA_CALCUL; LUNA is a plain int, while DATA
// is a separate moment.
struct TORE_MUNCITE : RandTabela<TORE_MUNCITE>
{
    int ID_ORE_MUNCITE = 0;
    int ID_PERSOANA = 0;
    int ID_COMPONENTA_PERSOANE = 0;
    int ID_FISA_CALCUL = 0;
    int LUNA = 0;
    int TOTAL_ORE = 0;
    int ORE_MUNCITE = 0;
    TDateTime DATA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TORE_MUNCITE> &Descriere();
};

// The month's hours owed from a sheet's computed hours: the whole part, the
// fraction dropped (37.9 gives 37).
int OreDatoratePeLuna(Currency NR_ORE_MUNCA_CALCULAT);

// One dated entry of hours for a person; ID_ACTIVITATE carries the key of a TACTIVITATI_PRESTATE
// row.
struct TISTORIC_ORE_MUNCITE : RandTabela<TISTORIC_ORE_MUNCITE>
{
    int ID_ISTORIC_ORE_MUNCITE = 0;
    int ID_PERSOANA = 0;
    int ID_ACTIVITATE = 0;
    TDateTime DATA;
    int NR_ORE = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TISTORIC_ORE_MUNCITE> &Descriere();
};

class TListaACTIVITATI_PRESTATE : public TListaTabela<TACTIVITATI_PRESTATE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetACTIVITATI_PRESTATE(int ID_ACTIVITATE, PtrRand &ouACTIVITATI_PRESTATE) const
    {
        return Get(ID_ACTIVITATE, ouACTIVITATI_PRESTATE);
    }
};

// The key, the table and one of its columns have similar names; the lookup takes ID_ORE_MUNCITE,
// not the number of hours.
class TListaORE_MUNCITE : public TListaTabela<TORE_MUNCITE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetORE_MUNCITE(int ID_ORE_MUNCITE, PtrRand &ouORE_MUNCITE) const { return Get(ID_ORE_MUNCITE, ouORE_MUNCITE); }
};

class TListaISTORIC_ORE_MUNCITE : public TListaTabela<TISTORIC_ORE_MUNCITE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetISTORIC_ORE_MUNCITE(int ID_ISTORIC_ORE_MUNCITE, PtrRand &ouISTORIC_ORE_MUNCITE) const
    {
        return Get(ID_ISTORIC_ORE_MUNCITE, ouISTORIC_ORE_MUNCITE);
    }
};

} // namespace UStructuriDate
