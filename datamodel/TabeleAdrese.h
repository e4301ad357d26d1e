/*
 * Rows and lists for counties, localities, streets and postal codes, gathered in one object that
 * owns the four lists and composes addresses from them. The typed getters wrap the inherited Get,
 * and GetAdresa uses a row only when its getter returns true. The object passes itself to the
 * registry when it is created and again when it is destroyed, and the lists live exactly as long
 * as it does.
 */
#pragma once

#include "datamodel/TListaTabela.h"

namespace UStructuriDate {

// County rows have no UTILIZATOR and CALCULATOR, unlike the other three types here; Descriere()
// passes nullptr in their place.
struct TJUDETE : RandTabela<TJUDETE>
{
    int ID_JUDET = 0;
    QString DENUMIRE;
    QString COD_JUDET;
    QString RESEDINTA;
    QString COD_REG_COM;
    static const DescriereTabela<TJUDETE> &Descriere();
};

struct TLOCALITATI : RandTabela<TLOCALITATI>
{
    int ID_LOCALITATE = 0;
    QString DENUMIRE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TLOCALITATI> &Descriere();
};

struct TSTRAZI : RandTabela<TSTRAZI>
{
    int ID_STRADA = 0;
    int ID_LOCALITATE = 0;
    QString DENUMIRE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TSTRAZI> &Descriere();
};

struct TCODURI_POSTALE : RandTabela<TCODURI_POSTALE>
{
    int ID_COD_POSTAL = 0;
    int ID_STRADA = 0;
    int DE_LA_NR = 0;
    int LA_NR = 0;
    // Kept as a number; GetAdresa turns it into text with QString::number.
    int COD_POSTAL = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TCODURI_POSTALE> &Descriere();
};

class TListaJUDETE : public TListaTabela<TJUDETE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetJUDETE(int ID_JUDET, PtrRand &ouJUDETE) const { return Get(ID_JUDET, ouJUDETE); }
};

class TListaLOCALITATI : public TListaTabela<TLOCALITATI>
{
public:
    using TListaTabela::TListaTabela;
    bool GetLOCALITATI(int ID_LOCALITATE, PtrRand &ouLOCALITATI) const { return Get(ID_LOCALITATE, ouLOCALITATI); }
};

class TListaSTRAZI : public TListaTabela<TSTRAZI>
{
public:
    using TListaTabela::TListaTabela;
    bool GetSTRAZI(int ID_STRADA, PtrRand &ouSTRAZI) const { return Get(ID_STRADA, ouSTRAZI); }
};

class TListaCODURI_POSTALE : public TListaTabela<TCODURI_POSTALE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetCODURI_POSTALE(int ID_COD_POSTAL, PtrRand &ouCODURI_POSTALE) const
    {
        return Get(ID_COD_POSTAL, ouCODURI_POSTALE);
    }
};

// The address nomenclature: counties, localities, streets, postal codes.
class TNomenclaturaAdrese
{
public:
    TNomenclaturaAdrese();
    ~TNomenclaturaAdrese();
    // An implicit copy would skip the constructor's CreeazaGrup call, yet its destructor would
    // still call ElibereazaGrup.
    TNomenclaturaAdrese(const TNomenclaturaAdrese &) = delete;
    TNomenclaturaAdrese &operator=(const TNomenclaturaAdrese &) = delete;

    // Constructed in this order, all four with false, before the constructor body passes the
    // object on.
    TListaJUDETE ListaJUDETE{false};
    TListaLOCALITATI ListaLOCALITATI{false};
    TListaSTRAZI ListaSTRAZI{false};
    TListaCODURI_POSTALE ListaCODURI_POSTALE{false};

    // One-line address from nomenclature ids and free parts; missing ids leave their part out.
    QString GetAdresa(int id_judet, int id_localitate, int id_strada, int id_cod_postal, const QString &Nr,
                      const QString &Bloc, const QString &Scara, const QString &Etaj, const QString &Apartament,
                      const QString &Sector, bool FacCompunereMasiva);
};

} // namespace UStructuriDate
