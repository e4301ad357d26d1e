#pragma once

#include "datamodel/TListaTabela.h"

#include <QDate>
#include <vector>

namespace UStructuriDate {

// The month code: year * 100 + month (1..12); integer order is calendar order.
namespace codluna {
inline constexpr int Cod(int an, int luna) { return an * 100 + luna; }
inline int DinData(const QDate &d) { return Cod(d.year(), d.month()); }
inline constexpr int Luna(int cod) { return cod % 100; }
inline constexpr int An(int cod) { return cod / 100; }
inline constexpr int Urmatoarea(int cod) { return Luna(cod) >= 12 ? Cod(An(cod) + 1, 1) : cod + 1; }
} // namespace codluna

struct TLUNI_INCHISE : RandTabela<TLUNI_INCHISE>
{
    int ID_LUNA_INCHISA = 0;
    int LUNA = 0;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TLUNI_INCHISE> &Descriere();
};

struct TSITUATIE_LUNARA : RandTabela<TSITUATIE_LUNARA>
{
    int ID_SITUATIE_LUNARA = 0;
    int AN = 0;
    int LUNA = 0;
    int ID_DISPOZITIE = 0;
    Currency CUANTUM_AJUTOR;
    QString STARE;
    int ID_DOSAR = 0;
    Currency NR_ORE;
    QString UTILIZATOR;
    QString CALCULATOR;
    static const DescriereTabela<TSITUATIE_LUNARA> &Descriere();
};

class TListaLUNI_INCHISE : public TListaTabela<TLUNI_INCHISE>
{
public:
    using TListaTabela::TListaTabela;
    bool GetLUNI_INCHISE(int ID_LUNA_INCHISA, PtrRand &ouLUNI_INCHISE) const
    {
        return Get(ID_LUNA_INCHISA, ouLUNI_INCHISE);
    }

    // The greatest closed month code, 0 when no month is closed; one refresh first.
    int UltimaLunaInchisa();

    // Every month up to the greatest closed one counts as closed.
    static bool EsteInchisa(int ultimaLunaInchisa, int an, int luna)
    {
        return ultimaLunaInchisa >= codluna::Cod(an, luna);
    }

    // The codes that closing month `luna` of `an` records, in calendar order: every
    // month after the greatest closed one, or from January of `anCurent` when none is.
    static std::vector<int> LuniDeInregistrat(int ultimaLunaInchisa, int an, int luna, int anCurent);

    // Records those months through FaInsert on the closing's query and transaction;
    // returns the codes recorded.
    std::vector<int> InchideLuna(int an, int luna, int anCurent, db::Query &Q);
};

class TListaSITUATIE_LUNARA : public TListaTabela<TSITUATIE_LUNARA>
{
public:
    using TListaTabela::TListaTabela;
    bool GetSITUATIE_LUNARA(int ID_SITUATIE_LUNARA, PtrRand &ouSITUATIE_LUNARA) const
    {
        return Get(ID_SITUATIE_LUNARA, ouSITUATIE_LUNARA);
    }
};

// The monthly situations group of the cache.
class TSituatiiLunare
{
public:
    TSituatiiLunare();
    ~TSituatiiLunare();
    TSituatiiLunare(const TSituatiiLunare &) = delete;
    TSituatiiLunare &operator=(const TSituatiiLunare &) = delete;

    TListaSITUATIE_LUNARA ListaSITUATIE_LUNARA{false};
};

} // namespace UStructuriDate
