/*
 * Row types for certificates, income-certificate history, hirings, refusals and working persons,
 * each with a list class over it. A row's fields start at zero or default-constructed, and its
 * static Descriere() pairs them with the table's columns. The list classes add no state: each
 * inherits the constructors of TListaTabela and wraps Get in a getter named after its table. A
 * getter's result has to be tested before the row pointer is used.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// Certificates of the tax administration and of the employment agency: the same columns, their own keys.
struct TADEVERINTE_FINANTE : RandTabela<TADEVERINTE_FINANTE>
{
    // Key member: Descriere() passes it both as the table's key and as the first column, and the
    // list getter looks rows up by it.
    int ID_ADEVERINTA_FINANTE = 0;
    int ID_PERSOANA = 0;
    QString SERIE;
    QString NUMAR;
    TDateTime DATA_EMITERII;
    QString EMISA_DE;
    int ID_COMPONENTA_PERSOANE = 0;
    // UTILIZATOR and CALCULATOR are not in the column list; the description receives them as two
    // separate member pointers, here and in the other rows of this header.
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TADEVERINTE_FINANTE> &Descriere();
};

// ColoaneAdeverinta reads these fields by name, so renaming one here means renaming it in
// TADEVERINTE_FINANTE too; the key alone may differ.
struct TADEVERINTE_FORTELE_DE_MUNCA : RandTabela<TADEVERINTE_FORTELE_DE_MUNCA>
{
    int ID_ADEVERINTA_FM = 0;
    int ID_PERSOANA = 0;
    QString SERIE;
    QString NUMAR;
    TDateTime DATA_EMITERII;
    QString EMISA_DE;
    int ID_COMPONENTA_PERSOANE = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TADEVERINTE_FORTELE_DE_MUNCA> &Descriere();
};

// Unlike in the two certificate types above, the series, number and date fields carry longer
// names, so the columns are listed one by one in Descriere() rather than through the shared
// template.
struct TISTORIC_ADEVERINTE_VENIT : RandTabela<TISTORIC_ADEVERINTE_VENIT>
{
    int ID_ISTORIC_ADEVERINTE_VENIT = 0;
    int ID_PERSOANA = 0;
    QString TIP_ADEVERINTA;
    QString SERIE_ADEVERINTA;
    QString NR_ADEVERINTA;
    TDateTime DATA_ADEVERINTA;
    Currency VALOARE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TISTORIC_ADEVERINTE_VENIT> &Descriere();
};

// Hirings and refusals of a household member: the same columns, listed by date, then key.
struct TANGAJARI : RandTabela<TANGAJARI>
{
    int ID_ANGAJARE = 0;
    int ID_PERSOANA = 0;
    int ID_COMPONENTA_PERSOANE = 0;
    TDateTime LA_DATA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TANGAJARI> &Descriere();
};

struct TREFUZ_CURS : RandTabela<TREFUZ_CURS>
{
    int ID_REFUZ_CURS = 0;
    int ID_PERSOANA = 0;
    int ID_COMPONENTA_PERSOANE = 0;
    TDateTime LA_DATA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TREFUZ_CURS> &Descriere();
};

// The date is called DATA here and LA_DATA in the two types above; sorting treats both alike,
// because DescriereEveniment receives the member as an argument.
struct TREFUZ_LOC_DE_MUNCA : RandTabela<TREFUZ_LOC_DE_MUNCA>
{
    int ID_REFUZ_LOC_DE_MUNCA = 0;
    int ID_PERSOANA = 0;
    int ID_COMPONENTA_PERSOANE = 0;
    TDateTime DATA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TREFUZ_LOC_DE_MUNCA> &Descriere();
};

struct TPERSOANELE_CARE_MUNCESC : RandTabela<TPERSOANELE_CARE_MUNCESC>
{
    int ID_PERSOANA_CARE_MUNCESTE = 0;
    int ID_PERSOANA = 0;
    QString STATUT;
    // The one column of this table registered with an explicit null rule, RegulaNull::Gol.
    int ID_COPIL = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TPERSOANELE_CARE_MUNCESC> &Descriere();
};

class TListaADEVERINTE_FINANTE : public TListaTabela<TADEVERINTE_FINANTE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetADEVERINTE_FINANTE(int ID_ADEVERINTA_FINANTE, PtrRand &ouADEVERINTE_FINANTE) const
    {
        return Get(ID_ADEVERINTA_FINANTE, ouADEVERINTE_FINANTE);
    }
};

class TListaADEVERINTE_FORTELE_DE_MUNCA : public TListaTabela<TADEVERINTE_FORTELE_DE_MUNCA>
{
public:
    using TListaTabela::TListaTabela;
    bool GetADEVERINTE_FORTELE_DE_MUNCA(int ID_ADEVERINTA_FM, PtrRand &ouADEVERINTE_FORTELE_DE_MUNCA) const
    {
        return Get(ID_ADEVERINTA_FM, ouADEVERINTE_FORTELE_DE_MUNCA);
    }
};

class TListaISTORIC_ADEVERINTE_VENIT : public TListaTabela<TISTORIC_ADEVERINTE_VENIT>
{
public:
    using TListaTabela::TListaTabela;
    bool GetISTORIC_ADEVERINTE_VENIT(int ID_ISTORIC_ADEVERINTE_VENIT, PtrRand &ouISTORIC_ADEVERINTE_VENIT) const
    {
        return Get(ID_ISTORIC_ADEVERINTE_VENIT, ouISTORIC_ADEVERINTE_VENIT);
    }
};

class TListaANGAJARI : public TListaTabela<TANGAJARI>
{
public:
    using TListaTabela::TListaTabela;
    bool GetANGAJARI(int ID_ANGAJARE, PtrRand &ouANGAJARI) const { return Get(ID_ANGAJARE, ouANGAJARI); }
};

class TListaREFUZ_CURS : public TListaTabela<TREFUZ_CURS>
{
public:
    using TListaTabela::TListaTabela;
    bool GetREFUZ_CURS(int ID_REFUZ_CURS, PtrRand &ouREFUZ_CURS) const { return Get(ID_REFUZ_CURS, ouREFUZ_CURS); }
};

class TListaREFUZ_LOC_DE_MUNCA : public TListaTabela<TREFUZ_LOC_DE_MUNCA>
{
public:
    using TListaTabela::TListaTabela;
    bool GetREFUZ_LOC_DE_MUNCA(int ID_REFUZ_LOC_DE_MUNCA, PtrRand &ouREFUZ_LOC_DE_MUNCA) const
    {
        return Get(ID_REFUZ_LOC_DE_MUNCA, ouREFUZ_LOC_DE_MUNCA);
    }
};

class TListaPERSOANELE_CARE_MUNCESC : public TListaTabela<TPERSOANELE_CARE_MUNCESC>
{
public:
    using TListaTabela::TListaTabela;
    bool GetPERSOANELE_CARE_MUNCESC(int ID_PERSOANA_CARE_MUNCESTE, PtrRand &ouPERSOANELE_CARE_MUNCESC) const
    {
        return Get(ID_PERSOANA_CARE_MUNCESTE, ouPERSOANELE_CARE_MUNCESC);
    }
};

} // namespace UStructuriDate
