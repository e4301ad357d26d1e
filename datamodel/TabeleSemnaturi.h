/*
 * Holds the clerk rows and the rows that tie a report to its signers, each with a list class over
 * the generic table code, and a class that owns both lists. A row struct carries plain fields and
 * describes its table through Descriere(); the list class adds a named lookup by key.
 * TSemnaturiPeRapoarte turns a report name into the titles and names to print.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

struct TLISTA_FUNCTIONARI : RandTabela<TLISTA_FUNCTIONARI>
{
    // Spelled without the T, unlike ID_FUNCTIONAR_1 to ID_FUNCTIONAR_3 below, so a search for one
    // spelling misses the other.
    int ID_FUNCIONAR = 0;
    QString NUME_SI_PRENUME;
    QString FUNCTIA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TLISTA_FUNCTIONARI> &Descriere();
};

struct TSEMNATURI_PE_RAPOARTE : RandTabela<TSEMNATURI_PE_RAPOARTE>
{
    int ID_RAPORT = 0;
    QString DENUMIRE_RAPORT;
    int TIP_SEMNATURI = 0;
    int ID_FUNCTIONAR_1 = 0;
    int ID_FUNCTIONAR_2 = 0;
    int ID_FUNCTIONAR_3 = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TSEMNATURI_PE_RAPOARTE> &Descriere();
};

class TListaLISTA_FUNCTIONARI : public TListaTabela<TLISTA_FUNCTIONARI>
{
public:
    using TListaTabela::TListaTabela;
    // The result, also for an unknown id, is whatever the generic Get gives.
    bool GetLISTA_FUNCTIONARI(int ID_FUNCIONAR, PtrRand &ouLISTA_FUNCTIONARI) const
    {
        return Get(ID_FUNCIONAR, ouLISTA_FUNCTIONARI);
    }
};

class TListaSEMNATURI_PE_RAPOARTE : public TListaTabela<TSEMNATURI_PE_RAPOARTE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetSEMNATURI_PE_RAPOARTE(int ID_RAPORT, PtrRand &ouSEMNATURI_PE_RAPOARTE) const
    {
        return Get(ID_RAPORT, ouSEMNATURI_PE_RAPOARTE);
    }
};

// The signature box of printed documents.
class TSemnaturiPeRapoarte
{
public:
    TSemnaturiPeRapoarte();
    ~TSemnaturiPeRapoarte();
    // With copying deleted, the two lists below keep a single owner.
    TSemnaturiPeRapoarte(const TSemnaturiPeRapoarte &) = delete;
    TSemnaturiPeRapoarte &operator=(const TSemnaturiPeRapoarte &) = delete;

    TListaSEMNATURI_PE_RAPOARTE ListaSEMNATURI_PE_RAPOARTE{false};
    TListaLISTA_FUNCTIONARI ListaLISTA_FUNCTIONARI{false};

    // Job title and name of the report's up to three signing clerks; raises
    // EroareDate when no row carries the report's name.
    void GetSemnaturiPeRapoarte(const QString &NumeRaport, QString &ouFunctie1, QString &ouFunctionar1,
                                QString &ouFunctie2, QString &ouFunctionar2, QString &ouFunctie3,
                                QString &ouFunctionar3);
};

} // namespace UStructuriDate
