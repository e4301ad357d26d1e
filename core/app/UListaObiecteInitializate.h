/*
 * Holds objects shared across the program: the user's rights and the text suggestions, each behind
 * a global pointer that is empty until start-up creates it, and a template for sets of ids.
 * Suggestions are kept in two levels: TSugestieSmart has one list per screen location, and each
 * list owns its lines and keeps their display order separately.
 */
#pragma once

#include "datamodel/TabelaSugestie.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

// ---- rights

struct TDreptAcces
{
    int id_sectiune = 0;
    int id_utilizator = 0;
};

// The logged-in user's rights by numbered section, read once at start-up.
class TDrepturiAcces
{
public:
    explicit TDrepturiAcces(db::Query &Q);
    // The service account (-1) holds every right.
    bool AmDreptDeAcces(int id_sectiune) const;

private:
    QHash<QString, TDreptAcces> Dict;   // "section user"
};

extern std::unique_ptr<TDrepturiAcces> DrepturiAcces;

// ---- id sets of the report filters

template <typename Id>
class TListaCuId
{
public:
    struct Pozitie { Id id; };
    // An id already present is left alone, so adding 5 twice still gives a Count of 1.
    void AdaugaDistinct(const Id &id) { Dict.try_emplace(id, Pozitie{id}); }
    bool ExistaPozitia(const Id &id) const { return Dict.count(id) > 0; }
    // ouPozitie is set only when the result is true. It points into the map, whose entries do not
    // move when others are added, so it stays valid while the set lives.
    bool GetPozitie(const Id &id, const Pozitie *&ouPozitie) const
    {
        auto it = Dict.find(id);
        if (it == Dict.end())
            return false;
        ouPozitie = &it->second;
        return true;
    }
    int Count() const { return static_cast<int>(Dict.size()); }

private:
    std::map<Id, Pozitie> Dict;
};

using TListaCuId_AsInteger = TListaCuId<int>;
using TListaCuId_AsString = TListaCuId<QString>;
using TPozitieCuId_AsInteger = TListaCuId_AsInteger::Pozitie;
using TPozitieCuId_AsString = TListaCuId_AsString::Pozitie;

// ---- text suggestions

enum class TTipLinieLoco { tllVechi, tllNou, tllModificat, tllSters };

class TLinieSugestieSmart
{
public:
    TTipLinieLoco fTipLinie = TTipLinieLoco::tllNou;
    int fid_sugestie = 0;
    QString fLocatie;
    QString fText;
    int fClasificare = 0;

    void SetClasificare(int v);
};

// The suggestions of one screen location, in display order.
class TLiniePozitieSugestieSmart
{
public:
    explicit TLiniePozitieSugestieSmart(const QString &locatie) : fLocatie(locatie) {}

    void AdaugaLinie(const UStructuriDate::TSUGESTIE &s);
    void Sortare();
    QString PozitiaCurenta() const;
    QString PozitiaUrmatoare();
    QString PozitiaAnterioara();
    void PreiaTextulCurent(const QString &TextulCurent) { fTextulCurentFinal = TextulCurent; }
    void ConfirmaTextulCurent(const QString &Locatie);
    void SalveazaInDB(UStructuriDate::TListaSUGESTIE &lista, db::Query &Q);

    int Count() const { return static_cast<int>(m_afisare.size()); }
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // throws too.
    const TLinieSugestieSmart &operator[](int i) const { return *m_afisare.at(static_cast<size_t>(i)); }

private:
    // Owns the lines; m_afisare only points to them, so a line removed here must leave m_afisare
    // as well.
    std::multimap<int, std::unique_ptr<TLinieSugestieSmart>> Dict;   // by id; the ids below 1 may repeat
    std::vector<TLinieSugestieSmart *> m_afisare;
    int fPozitiaCurenta = 0;
    QString fTextulCurentFinal;
    QString fLocatie;
};

class TSugestieSmart
{
public:
    // Built over the cached SUGESTIE list.
    explicit TSugestieSmart(UStructuriDate::TListaSUGESTIE &lista);
    void Populeaza();
    void AdaugaSugestie(const UStructuriDate::TSUGESTIE &s);
    TLiniePozitieSugestieSmart &ListaPentruLocatia(const QString &Locatie);
    void SalveazaLista(db::Query &Q);

private:
    // A reference, not a copy: the list must outlive this object, which is why start-up builds it
    // after the cache.
    UStructuriDate::TListaSUGESTIE &m_lista;
    std::map<QString, std::unique_ptr<TLiniePozitieSugestieSmart>> Dict;
};

extern std::unique_ptr<TSugestieSmart> SugestieSmart;
