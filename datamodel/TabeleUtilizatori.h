/*
 * Declares the row structs for users, access sections, header pictures and delegates, and a list
 * class over each. A list inherits its constructors from TListaTabela and adds a typed lookup by
 * key that forwards to Get. Column names and sort order are not here: they come from each struct's
 * Descriere(), so a new field must be added there too before it belongs to the table.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

struct TUTILIZATORI : RandTabela<TUTILIZATORI>
{
    // The write check looks up the logged-in id against this key; no matching row means the
    // account was deleted.
    int ID_UTILIZATOR = 0;
    QString NUME;
    QString PRENUME;
    QString NUME_UTILIZATOR;
    QString PAROLA;
    QString FUNCTIE;
    QString LEGITIMATIE;
    // Given to the description apart from the column list, as is CALCULATOR; not to be confused
    // with NUME_UTILIZATOR, which is an ordinary column.
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TUTILIZATORI> &Descriere();
};

struct TSECTIUNI_ACCESE : RandTabela<TSECTIUNI_ACCESE>
{
    int ID_SECTIUNE = 0;
    QString DENUMIRE;
    int GRUPA_ACCES = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TSECTIUNI_ACCESE> &Descriere();
};

struct TPOZE_HEADER : RandTabela<TPOZE_HEADER>
{
    int ID_POZA_HEADER = 0;
    QString DENUMIRE;
    QString STEMA_ROMANIEI;
    QString STEMA_PRIMARIEI;
    QString FORMAT_DISPOZITIE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TPOZE_HEADER> &Descriere();
};

struct TLISTA_DELEGATI : RandTabela<TLISTA_DELEGATI>
{
    int ID_DELEGAT = 0;
    QString NUME;
    QString PRENUME;
    QString CNP;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TLISTA_DELEGATI> &Descriere();
};

class TListaUTILIZATORI : public TListaTabela<TUTILIZATORI>
{
public:
    using TListaTabela::TListaTabela;
    bool GetUTILIZATORI(int ID_UTILIZATOR, PtrRand &ouUTILIZATORI) const { return Get(ID_UTILIZATOR, ouUTILIZATORI); }
};

class TListaSECTIUNI_ACCESE : public TListaTabela<TSECTIUNI_ACCESE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetSECTIUNI_ACCESE(int ID_SECTIUNE, PtrRand &ouSECTIUNI_ACCESE) const
    {
        return Get(ID_SECTIUNE, ouSECTIUNI_ACCESE);
    }
};

class TListaPOZE_HEADER : public TListaTabela<TPOZE_HEADER>
{
public:
    using TListaTabela::TListaTabela;
    bool GetPOZE_HEADER(int ID_POZA_HEADER, PtrRand &ouPOZE_HEADER) const { return Get(ID_POZA_HEADER, ouPOZE_HEADER); }
};

class TListaLISTA_DELEGATI : public TListaTabela<TLISTA_DELEGATI>
{
public:
    using TListaTabela::TListaTabela;
    bool GetLISTA_DELEGATI(int ID_DELEGAT, PtrRand &ouLISTA_DELEGATI) const { return Get(ID_DELEGAT, ouLISTA_DELEGATI); }
};

} // namespace UStructuriDate
