#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

// The street register: per locality and per street of the nomenclature the holders living there,
// their children and their case files.
namespace UFRM_rap_NomenclatorStradal {

struct TNumarari
{
    int nr_titulari_dosare = 0;
    int nr_copii = 0;
    int nr_dosare = 0;
};

struct TLinieLocalitate : TNumarari
{
    int id_localitate = -1;
    QString Denumire;
    int Id() const { return id_localitate; }
};

struct TLinieStrada : TNumarari
{
    int id_strada = -1;
    int id_localitate = -1;
    QString Denumire;
    int Id() const { return id_localitate; }
};

// A list in display order beside the dictionary by id that owns the rows; an increment of an id
// without a row does nothing.
template <class Linie>
class TListaLoco
{
public:
    void Adauga(int id, std::unique_ptr<Linie> l) { Dict[id] = std::move(l); }
    bool Get(int id, Linie *&ouLinie) const;
    void Inc_nr_titulari_dosare(int id) { inc(id, &TNumarari::nr_titulari_dosare, 1); }
    void Inc_nr_copiii(int id) { inc(id, &TNumarari::nr_copii, 1); }
    void Inc_nr_dosare(int id, int n) { inc(id, &TNumarari::nr_dosare, n); }
    // By name, then id.
    void Sortare();
    int Count() const { return int(Dict.size()); }

    std::vector<const Linie *> Lista;

private:
    void inc(int id, int TNumarari::*camp, int n);
    std::map<int, std::unique_ptr<Linie>> Dict;
};

using TLocalitati_loco = TListaLoco<TLinieLocalitate>;
using TStrazi_loco = TListaLoco<TLinieStrada>;

struct TRezultat
{
    TLocalitati_loco Localitati;
    TStrazi_loco Strazi;
    TNumarari Total;       // over the localities
    int NrPersoane = 0;    // every person of the database
    QString mesaj;         // the note when some holders could not be placed
};

// The four lists are read with their checks paused (one refresh first).
void Calculeaza(TRezultat &r);

// The town hall's name, fiscal code and address (locality, street, number, postal code).
struct TDateUnitate
{
    QString DenumireUnitate, cif, adresaunitate;
};
TDateUnitate CitesteDateUnitate();

} // namespace UFRM_rap_NomenclatorStradal
