/*
 * Row types for social inquiries and for their links to case files, each with a list over it. The
 * inquiry list is built on TListaRecitita and the link list on TListaTabela, so code written for
 * one base need not fit the other. Both inherit their base's constructors and forward a typed
 * getter to Get.
 */
#pragma once

#include "datamodel/TListaRecitita.h"

namespace UStructuriDate {

struct TANCHETE_SOCIALE_DOSAR : RandTabela<TANCHETE_SOCIALE_DOSAR>
{
    int ID_ANCHETA_SOCIALA = 0;
    int ID_PERSOANA = 0;
    int ID_DOSAR = 0;
    TDateTime DATA_ANCHETA;
    QString NR_DOCUMENT;
    int ID_CERERE = 0;
    QString INFO_I;
    QString INFO_J;
    QString INFO_K;
    QString INFO_L;
    QString SE_APROBA;
    int VERSIUNE = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TANCHETE_SOCIALE_DOSAR> &Descriere();
};

struct TANCHETE_ASOCIATE : RandTabela<TANCHETE_ASOCIATE>
{
    int ID_ANCHETA_ASOCIATA = 0;
    // Same name as the key of TANCHETE_SOCIALE_DOSAR; this row's own key is ID_ANCHETA_ASOCIATA.
    int ID_ANCHETA_SOCIALA = 0;
    int ID_DOSAR_NOU = 0;
    int ID_DOSAR_VECHI = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TANCHETE_ASOCIATE> &Descriere();
};

class TListaANCHETE_SOCIALE_DOSAR : public TListaRecitita<TANCHETE_SOCIALE_DOSAR>
{
public:
    using TListaRecitita::TListaRecitita;
    bool GetANCHETE_SOCIALE_DOSAR(int ID_ANCHETA_SOCIALA, PtrRand &ouANCHETE_SOCIALE_DOSAR) const
    {
        return Get(ID_ANCHETA_SOCIALA, ouANCHETE_SOCIALE_DOSAR);
    }
};

class TListaANCHETE_ASOCIATE : public TListaTabela<TANCHETE_ASOCIATE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetANCHETE_ASOCIATE(int ID_ANCHETA_ASOCIATA, PtrRand &ouANCHETE_ASOCIATE) const
    {
        return Get(ID_ANCHETA_ASOCIATA, ouANCHETE_ASOCIATE);
    }
};

} // namespace UStructuriDate
