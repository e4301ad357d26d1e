#pragma once

#include <functional>
#include <typeinfo>

namespace UStructuriDate {

class TCache;
class TabelaCache;

// The cached tables, declared once in load order (RegistruTabele.cpp): where
// each lives, which group holds it and how it is made. The cache and its
// groups make, load and free their tables by it.
namespace registru {

// Makes and loads the tables of the group `g` (of class `grup`) in the
// registry's order; on an error frees those already made and raises.
void CreeazaGrup(const std::type_info &grup, void *g);
// Frees the group's tables in the registry's order.
void ElibereazaGrup(const std::type_info &grup, void *g);

template <class Grup>
void CreeazaGrup(Grup &g)
{
    CreeazaGrup(typeid(Grup), &g);
}

template <class Grup>
void ElibereazaGrup(Grup &g)
{
    ElibereazaGrup(typeid(Grup), &g);
}

// The cache's own tables and its groups, in the registry's order.
void Creeaza(TCache &c);
void Elibereaza(TCache &c);
// Every table made so far, in the registry's order.
void PentruFiecare(TCache &c, const std::function<void(TabelaCache &)> &f);

} // namespace registru

} // namespace UStructuriDate
