#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

struct TCERERI_DOSAR : RandTabela<TCERERI_DOSAR>
{
    int ID_CERERE = 0;
    int ID_DOSAR = 0;
    QString NR_CERERE;
    TDateTime DATA_CERERE;
    QString PERSOANA_DECLARA;
    int VERSIUNE = 0;
    QString ARE_VMG;
    QString ARE_ALOCATIE;
    QString ARE_INCALZIRE;
    QString VREA_VMG;
    QString VREA_ALOCATIE;
    QString VREA_INCALZIRE;
    QString UTILIZATOR;
    QString CALCULATOR;
    QString ARE_SUPLIMENT_INCALZIRE;
    QString ARE_SUPLIMENT_ENERGIE;
    QString VREA_SUPLIMENT_INCALZIRE;
    QString VREA_SUPLIMENT_ENERGIE;
    QString SUPL_ENERGIE_ELECTICA_30;
    QString SUPL_COMBUSTIBILI_SOLIZI_20;
    QString SUPL_ENERGIE_TERMICA_CENTR_20;
    QString SUPL_ENERGIE_TERMICA_10;
    static const DescriereTabela<TCERERI_DOSAR> &Descriere();
};

// The monthly energy supplement that an application's four flags ask for
// (30, 20, 20 and 10 lei; only "D" counts).
Currency SumaSuplimentEnergie(const TCERERI_DOSAR &cerere);

struct TCERERI_DOSAR_LINK : RandTabela<TCERERI_DOSAR_LINK>
{
    int ID_CERERI_DOSAR_LINL = 0;
    int ID_CERERE = 0;
    int ID_DOSAR = 0;
    int ID_DOSAR_AJUTOR_INCALZIRE = 0;
    int ID_DOSAR_ALOCATIE_COMPLEMENTARA = 0;
    int ID_DOSAR_ALOCATIE_MONOPARENTALA = 0;
    int ID_DOSAR_INDEMNIZATIE_HANDICAP = 0;
    int ID_DOSAR_AJ_INMORMANTARE = 0;
    int ID_DOSAR_AJUTOR_URGENTA = 0;
    int ID_DOSAR_VMG = 0;
    int ID_DOSAR_SUPLIMENT_EDUCATIONAL = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TCERERI_DOSAR_LINK> &Descriere();
};

// The case file of kind `tip` that a link names, -1 for none; the energy
// supplements take no application through a link. Raises for an unknown kind.
int IdDosarDinLink(const TCERERI_DOSAR_LINK &link, int tip);

class TListaCERERI_DOSAR : public TListaTabela<TCERERI_DOSAR>
{
public:
    using TListaTabela::TListaTabela;
    bool GetCERERI_DOSAR(int ID_CERERE, PtrRand &ouCERERI_DOSAR) const { return Get(ID_CERERE, ouCERERI_DOSAR); }
};

class TListaCERERI_DOSAR_LINK : public TListaTabela<TCERERI_DOSAR_LINK>
{
public:
    using TListaTabela::TListaTabela;
    bool GetCERERI_DOSAR_LINK(int ID_CERERI_DOSAR_LINL, PtrRand &ouCERERI_DOSAR_LINK) const
    {
        return Get(ID_CERERI_DOSAR_LINL, ouCERERI_DOSAR_LINK);
    }
};

} // namespace UStructuriDate
