#pragma once

#include "datamodel/TListaRecitita.h"

#include <memory>

namespace UStructuriDate {

struct TMACROU_ORAR : RandTabela<TMACROU_ORAR>
{
    int ID_MACROU_ORAR = 0;
    QString DENUMIRE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TMACROU_ORAR> &Descriere();
};

struct TMACROU_ORAR_POZITII : RandTabela<TMACROU_ORAR_POZITII>
{
    int ID_MACROU_ORAR_POZITII = 0;
    int ID_MACROU = 0;
    int ID_ACTIVITATE = 0;
    int ID_COMPONENTA_PERSOANE = 0;
    TDateTime ORA_START;
    TDateTime ORA_STOP;
    QString LOCATIE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TMACROU_ORAR_POZITII> &Descriere();
};

struct TORAR_ZILNIC : RandTabela<TORAR_ZILNIC>
{
    int ID_ORAR = 0;
    TDateTime DATA;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TORAR_ZILNIC> &Descriere();
};

struct TORAR_ZILNIC_POZITII : RandTabela<TORAR_ZILNIC_POZITII>
{
    int ID_ORAR_POZITIE = 0;
    int ID_ORAR = 0;
    int ID_PERSOANA = 0;
    int ID_COMPONENTA_PERSOANE = 0;
    TDateTime ORA_START;
    TDateTime ORA_STOP;
    int NR_ORE = 0;
    int ID_ACTIVITATE = 0;
    QString LOCATIE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TORAR_ZILNIC_POZITII> &Descriere();
};

class TListaMACROU_ORAR : public TListaRecitita<TMACROU_ORAR>
{
public:
    using TListaRecitita::TListaRecitita;
    bool GetMACROU_ORAR(int ID_MACROU_ORAR, PtrRand &ouMACROU_ORAR) const { return Get(ID_MACROU_ORAR, ouMACROU_ORAR); }
};

class TListaMACROU_ORAR_POZITII : public TListaTabela<TMACROU_ORAR_POZITII>
{
public:
    using TListaTabela::TListaTabela;
    bool GetMACROU_ORAR_POZITII(int ID_MACROU_ORAR_POZITII, PtrRand &ouMACROU_ORAR_POZITII) const
    {
        return Get(ID_MACROU_ORAR_POZITII, ouMACROU_ORAR_POZITII);
    }
};

class TListaORAR_ZILNIC : public TListaRecitita<TORAR_ZILNIC>
{
public:
    using TListaRecitita::TListaRecitita;
    bool GetORAR_ZILNIC(int ID_ORAR, PtrRand &ouORAR_ZILNIC) const { return Get(ID_ORAR, ouORAR_ZILNIC); }

    // The copies newest first, without a database access; the next sort of the
    // list puts them back in ascending order.
    void OrdoneazaDescrescator();
};

class TListaORAR_ZILNIC_POZITII : public TListaTabela<TORAR_ZILNIC_POZITII>
{
public:
    using TListaTabela::TListaTabela;
    bool GetORAR_ZILNIC_POZITII(int ID_ORAR_POZITIE, PtrRand &ouORAR_ZILNIC_POZITII) const
    {
        return Get(ID_ORAR_POZITIE, ouORAR_ZILNIC_POZITII);
    }
};

// The community-work timetable group of the cache.
class TOrar
{
public:
    TOrar();
    ~TOrar();
    TOrar(const TOrar &) = delete;
    TOrar &operator=(const TOrar &) = delete;

    TListaMACROU_ORAR ListaMACROU_ORAR{false};
    TListaMACROU_ORAR_POZITII ListaMACROU_ORAR_POZITII{false};
    TListaORAR_ZILNIC ListaORAR_ZILNIC{false};
    TListaORAR_ZILNIC_POZITII ListaORAR_ZILNIC_POZITII{false};

    // The lines of the latest schedule saved for `LaData` (compared exactly, a time
    // of day matches nothing), as a list of copies the caller owns, not connected
    // to the cache; null when the date has no schedule.
    std::unique_ptr<TListaORAR_ZILNIC_POZITII> GetLinieOrarZilnicDupaData(TDateTime LaData);

    void Ordonare_OrarZilnic_Invers() { ListaORAR_ZILNIC.OrdoneazaDescrescator(); }
};

} // namespace UStructuriDate
