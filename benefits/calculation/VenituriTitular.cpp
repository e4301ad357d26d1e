/*
 * Sorts the item amounts of a holder's seventeen income sections into the sums the benefit
 * calculations use. A SectiuniH is filled first, from the cache or a live case model, with
 * borrowed row pointers. SumeazaVenituri then walks the rows and adds each amount to the declared
 * total and to the group named by a table built on first use. Amounts are read through member
 * pointers listed by the row types, so one template serves all sections.
 */
#include "VenituriTitular.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "datamodel/TCache.h"

#include <array>

namespace UProceduriCalcul {

using namespace UStructuriDate;

namespace {

// Niciuna must stay first: the zero-filled table relies on it to start with every item in no
// group. H14 stands apart because its place in group A depends on the year, which is not known
// here.
enum class Grupa : unsigned char { Niciuna, A, H14, B, C };

// Which items of each section the groups take; items outside every range
// (H5_11, H8_10) count in the declared total only.
struct Interval
{
    // Both ends are included: {1, 1, 3, B} takes items 1, 2 and 3 of section 1.
    int Sectiune, Primul, Ultimul;
    Grupa G;
};

constexpr Interval Intervale[] = {
    {1, 1, 3, Grupa::B},    {2, 1, 21, Grupa::A},  {3, 1, 1, Grupa::B},  {4, 1, 5, Grupa::C},
    {5, 1, 10, Grupa::A},   {6, 1, 4, Grupa::A},   {7, 1, 4, Grupa::C},  {8, 1, 9, Grupa::A},
    {9, 1, 4, Grupa::C},    {10, 1, 2, Grupa::C},  {11, 1, 1, Grupa::B}, {12, 1, 5, Grupa::C},
    {13, 1, 1, Grupa::C},   {14, 1, 3, Grupa::H14}, {15, 1, 2, Grupa::A}, {16, 1, 1, Grupa::A},
    {17, 1, 4, Grupa::C},
};

// Item numbers index the table directly, so this must stay above the highest one; section 2
// reaches 21.
constexpr int MaxElemente = 22;

// The group of every item of the item table, by section and item number.
const std::array<std::array<Grupa, MaxElemente>, 18> &Grupe()
{
    static const auto g = [] {
        std::array<std::array<Grupa, MaxElemente>, 18> t{};
        for (const ElementVenit &e : ElementeVenit())
            for (const Interval &i : Intervale)
                if (i.Sectiune == e.Sectiune && i.Primul <= e.Numar && e.Numar <= i.Ultimul)
                    t[e.Sectiune][e.Numar] = i.G;
        return t;
    }();
    return g;
}

template <class Row>
void Aduna(const Row *r, int sectiune, SumeVenit &s)
{
    if (!r)
        return;
    const auto &grupe = Grupe()[sectiune];
    for (const auto &c : Row::Campuri()) {
        const Currency v = r->*c.Valoare;
        s.TotalDeclarat += v;
        switch (grupe[c.Numar]) {
        case Grupa::A: s.GrupaA += v; break;
        case Grupa::H14: s.AlocatiiH14 += v; break;
        case Grupa::B: s.GrupaB += v; break;
        case Grupa::C: s.GrupaC += v; break;
        case Grupa::Niciuna: break;
        }
        // One positive amount in section 2 is enough. The VMG sheet grants its 15 % increase on
        // this flag.
        if (sectiune == 2 && v > Currency())
            s.AreSalariu = true;
    }
}

// The local r gives up its hold on return, so ou stays valid only while the list keeps the row.
template <class Lista, class Row>
void Citeste(Lista &l, int id, const Row *&ou)
{
    typename Lista::PtrRand r;
    ou = l.Get(id, r) ? r.get() : nullptr;
}

} // namespace

// The number passed must be that of the row's own section, since it picks the groups its items are
// sorted by.
SumeVenit SumeazaVenituri(const SectiuniH &H)
{
    SumeVenit s;
    Aduna(H.H1, 1, s);
    Aduna(H.H2, 2, s);
    Aduna(H.H3, 3, s);
    Aduna(H.H4, 4, s);
    Aduna(H.H5, 5, s);
    Aduna(H.H6, 6, s);
    Aduna(H.H7, 7, s);
    Aduna(H.H8, 8, s);
    Aduna(H.H9, 9, s);
    Aduna(H.H10, 10, s);
    Aduna(H.H11, 11, s);
    Aduna(H.H12, 12, s);
    Aduna(H.H13, 13, s);
    Aduna(H.H14, 14, s);
    Aduna(H.H15, 15, s);
    Aduna(H.H16, 16, s);
    Aduna(H.H17, 17, s);
    return s;
}

SectiuniH SectiuniH::DinModel(const UAsistentaInput::TInfoPersoana &i)
{
    SectiuniH h;
// For 3 this becomes h.H3 = i.PERSOANE_H3.get(); the model keeps the rows and must outlive the
// result.
#define VELOR_DIN_MODEL(n) h.H##n = i.PERSOANE_H##n.get();
    VELOR_DIN_MODEL(1) VELOR_DIN_MODEL(2) VELOR_DIN_MODEL(3) VELOR_DIN_MODEL(4) VELOR_DIN_MODEL(5) VELOR_DIN_MODEL(6)
    VELOR_DIN_MODEL(7) VELOR_DIN_MODEL(8) VELOR_DIN_MODEL(9) VELOR_DIN_MODEL(10) VELOR_DIN_MODEL(11)
    VELOR_DIN_MODEL(12) VELOR_DIN_MODEL(13) VELOR_DIN_MODEL(14) VELOR_DIN_MODEL(15) VELOR_DIN_MODEL(16)
    VELOR_DIN_MODEL(17)
#undef VELOR_DIN_MODEL
    return h;
}

SectiuniH SectiuniH::DinCache(int id_persoana)
{
    // master rows stay owned by their lists, which nothing changes during a calculation
    TInfoPersoane &p = *Cache->InfoPersoane;
    SectiuniH h;
    Citeste(*p.ListaPERSOANE_H1, id_persoana, h.H1);
    Citeste(*p.ListaPERSOANE_H2, id_persoana, h.H2);
    Citeste(*p.ListaPERSOANE_H3, id_persoana, h.H3);
    Citeste(*p.ListaPERSOANE_H4, id_persoana, h.H4);
    Citeste(*p.ListaPERSOANE_H5, id_persoana, h.H5);
    Citeste(*p.ListaPERSOANE_H6, id_persoana, h.H6);
    Citeste(*p.ListaPERSOANE_H7, id_persoana, h.H7);
    Citeste(*p.ListaPERSOANE_H8, id_persoana, h.H8);
    Citeste(*p.ListaPERSOANE_H9, id_persoana, h.H9);
    Citeste(*p.ListaPERSOANE_H10, id_persoana, h.H10);
    Citeste(*p.ListaPERSOANE_H11, id_persoana, h.H11);
    Citeste(*p.ListaPERSOANE_H12, id_persoana, h.H12);
    Citeste(*p.ListaPERSOANE_H13, id_persoana, h.H13);
    Citeste(*p.ListaPERSOANE_H14, id_persoana, h.H14);
    Citeste(*p.ListaPERSOANE_H15, id_persoana, h.H15);
    Citeste(*p.ListaPERSOANE_H16, id_persoana, h.H16);
    Citeste(*p.ListaPERSOANE_H17, id_persoana, h.H17);
    return h;
}

} // namespace UProceduriCalcul
