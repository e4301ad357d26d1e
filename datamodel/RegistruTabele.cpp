/*
 * Keeps one list of the tables the cache holds, either itself or through its groups, and drives
 * their making, loading, release and traversal from it. Each entry carries the type of the table's
 * holder and plain functions that reach the table there. Creeaza walks the list and makes each
 * group at its first entry, while CreeazaGrup loads the tables of one group already at hand. The
 * order of the list is therefore the order of loading, and also that of release.
 */
#include "RegistruTabele.h"

#include "datamodel/TCache.h"


namespace UStructuriDate::registru {

namespace {

// A table held in place is made with its group and only loaded here; one held
// by pointer is made here too.
template <class T>
TabelaCache *Adresa(T &t)
{
    // Never null: a table held in place is reported even after Desfa has emptied it, as long as
    // its holder exists.
    return &t;
}
// More specialised than the overload above, so it wins for a unique_ptr; the same holds for the
// pairs Fa and Desfa.
template <class T>
TabelaCache *Adresa(std::unique_ptr<T> &t)
{
    return t.get();
}
template <class T>
void Fa(T &t)
{
    t.Incarca();
}
template <class T>
void Fa(std::unique_ptr<T> &t)
{
    // Made without loading and stored first, loaded second: if Incarca() throws, the pointer
    // already owns the table and Desfa can release it.
    t = std::make_unique<T>(false);
    t->Incarca();
}
template <class T>
void Desfa(T &t)
{
    // Only the rows go; the object itself lives until its group or the cache is destroyed.
    t.ElibereazaRandurile();
}
template <class T>
void Desfa(std::unique_ptr<T> &t)
{
    t.reset();
}

// Left undefined, so that a template argument that is not a pointer to a member stops the
// compilation.
template <class M>
struct Membru;
// Takes the holder's class out of the member pointer's type. For an inherited member that is the
// base class which declares it, even when it is written through the derived one, so a table must
// be declared directly in its group.
template <class G, class T>
struct Membru<T G::*>
{
    using Grup = G;
};

// One table of the registry. The holders have unrelated types, so the functions take them as void*
// and cast back; the pointer given must be to the very class named by Grup.
struct Intrare
{
    const std::type_info &Grup;               // the class that holds it: the cache or one of its groups
    TabelaCache *(*Tabela)(TCache &);         // null while it (or its group) is not made
    void (*Creeaza)(void *grup);
    void (*Elibereaza)(void *grup);
    void (*CreeazaGrupul)(TCache &);          // null for the cache's own tables
    void (*ElibereazaGrupul)(TCache &);
};

// A table the cache holds itself.
template <auto M>
constexpr Intrare Proprie()
{
    // The lambdas capture nothing, since M is a template argument. That lets them become plain
    // function pointers and the entry a compile-time constant.
    return {typeid(TCache), [](TCache &c) { return Adresa(c.*M); },
            [](void *c) { Fa(static_cast<TCache *>(c)->*M); }, [](void *c) { Desfa(static_cast<TCache *>(c)->*M); },
            nullptr, nullptr};
}

// A table of one of the cache's groups (`GC`, the group's place in the cache).
template <auto GC, auto M>
constexpr Intrare DinGrup()
{
    using G = typename Membru<decltype(M)>::Grup;
    return {typeid(G),
            [](TCache &c) -> TabelaCache * { return (c.*GC) ? Adresa((*(c.*GC)).*M) : nullptr; },
            [](void *g) { Fa(static_cast<G *>(g)->*M); },
            [](void *g) { Desfa(static_cast<G *>(g)->*M); },
            [](TCache &c) {
                // Each table of a group has an entry, so this runs several times per group. For
                // NomenclaturaAdrese the first of four entries makes the group and the other three
                // find it made; without the test each would replace it with a new one. The group
                // is stored only once its constructor has returned, so until then Tabela gives
                // null for its tables.
                if (!(c.*GC))
                    c.*GC = std::make_unique<G>();
            },
            [](TCache &c) { (c.*GC).reset(); }};
}

using C = TCache;
using S = TSemnaturiPeRapoarte;
using N = TNomenclaturaAdrese;
using D = TListaCuDosare;
using P = TInfoPersoane;
using O = TOrar;
using L = TSituatiiLunare;
using F = TConfigurari;

// Order matters: the cache's own tables come first, then the groups, each with its tables in
// loading order. Move an entry only if its table needs nothing loaded after its new place.
constexpr Intrare Registru[] = {
    Proprie<&C::ListaACTIVITATI_PRESTATE>(),
    Proprie<&C::ListaISTORIC_ORE_MUNCITE>(),
    Proprie<&C::ListaLUNI_INCHISE>(),
    Proprie<&C::ListaORE_MUNCITE>(),
    Proprie<&C::ListaPERSOANE>(),
    Proprie<&C::ListaPREZENTE_GRADINITA>(),
    Proprie<&C::ListaSUGESTIE>(),

    DinGrup<&C::SemnaturiPeRapoarte, &S::ListaSEMNATURI_PE_RAPOARTE>(),
    DinGrup<&C::SemnaturiPeRapoarte, &S::ListaLISTA_FUNCTIONARI>(),

    DinGrup<&C::NomenclaturaAdrese, &N::ListaJUDETE>(),
    DinGrup<&C::NomenclaturaAdrese, &N::ListaLOCALITATI>(),
    DinGrup<&C::NomenclaturaAdrese, &N::ListaSTRAZI>(),
    DinGrup<&C::NomenclaturaAdrese, &N::ListaCODURI_POSTALE>(),

    DinGrup<&C::ListaCuDosare, &D::ListaDOSARE>(),
    DinGrup<&C::ListaCuDosare, &D::ListaCERERI_DOSAR>(),
    DinGrup<&C::ListaCuDosare, &D::ListaCERERI_DOSAR_LINK>(),
    DinGrup<&C::ListaCuDosare, &D::ListaANCHETE_SOCIALE_DOSAR>(),
    DinGrup<&C::ListaCuDosare, &D::ListaLISTA_FISE_CALCUL_DOSAR>(),
    DinGrup<&C::ListaCuDosare, &D::ListaDISPOZITIA_PRIMARULUI>(),
    DinGrup<&C::ListaCuDosare, &D::ListaANCHETE_ASOCIATE>(),

    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_B>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_C>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_D>(),
    DinGrup<&C::InfoPersoane, &P::ListaCOPIII_SOLICITANTULUI>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_F>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_G>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H1>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H2>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H3>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H4>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H5>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H6>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H7>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H8>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H9>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H10>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H11>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H12>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H13>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H14>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H15>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H16>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_H17>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANE_IN_INTRETINERE>(),
    DinGrup<&C::InfoPersoane, &P::ListaCOMPONENTA_PERSOANE>(),
    DinGrup<&C::InfoPersoane, &P::ListaADEVERINTE_FORTELE_DE_MUNCA>(),
    DinGrup<&C::InfoPersoane, &P::ListaADEVERINTE_FINANTE>(),
    DinGrup<&C::InfoPersoane, &P::ListaISTORIC_ADEVERINTE_VENIT>(),
    DinGrup<&C::InfoPersoane, &P::ListaREFUZ_LOC_DE_MUNCA>(),
    DinGrup<&C::InfoPersoane, &P::ListaANGAJARI>(),
    DinGrup<&C::InfoPersoane, &P::ListaREFUZ_CURS>(),
    DinGrup<&C::InfoPersoane, &P::ListaPERSOANELE_CARE_MUNCESC>(),

    DinGrup<&C::Orar, &O::ListaMACROU_ORAR>(),
    DinGrup<&C::Orar, &O::ListaMACROU_ORAR_POZITII>(),
    DinGrup<&C::Orar, &O::ListaORAR_ZILNIC>(),
    DinGrup<&C::Orar, &O::ListaORAR_ZILNIC_POZITII>(),

    DinGrup<&C::SituatiiLunare, &L::ListaSITUATIE_LUNARA>(),

    DinGrup<&C::Configurari, &F::ListaCFG_SAL_MIN>(),
    DinGrup<&C::Configurari, &F::ListaCFG_AJUTOR_INCALZIRE>(),
    DinGrup<&C::Configurari, &F::ListaCFG_AJUTOR_INCALZIRE_LINII>(),
    DinGrup<&C::Configurari, &F::ListaFORMULE_ISR>(),
    DinGrup<&C::Configurari, &F::ListaFORMULE_ISR_VALORI_ASF>(),
    DinGrup<&C::Configurari, &F::ListaFORMULE_ISR_SE>(),
    DinGrup<&C::Configurari, &F::CONFIGURARE>(),
    DinGrup<&C::Configurari, &F::ListaLISTA_DELEGATI>(),
    DinGrup<&C::Configurari, &F::ListaFORMULE_SALAR_MINIM>(),
    DinGrup<&C::Configurari, &F::ListaUTILIZATORI>(),
    DinGrup<&C::Configurari, &F::ListaSECTIUNI_ACCESE>(),
    DinGrup<&C::Configurari, &F::CFG_DOCUMENTE_INCHIDERE>(),
    DinGrup<&C::Configurari, &F::ListaPOZE_HEADER>(),
};

// Adding or removing a table means changing both the list and NumarTabele. Only the count is
// compared: one table listed twice in place of another would still compile.
static_assert(std::size(Registru) == TCache::NumarTabele);

bool DinCache(const Intrare &e)
{
    return e.Grup == typeid(TCache);
}

} // namespace

// Loads the tables whose entries name `grup`, in list order. `g` must point to an object of
// exactly that type; a type no entry names does nothing.
void CreeazaGrup(const std::type_info &grup, void *g)
{
    try {
        for (const Intrare &e : Registru)
            if (e.Grup == grup)
                e.Creeaza(g);
    } catch (...) {
        // Releases the whole group, including tables not reached yet: resetting an empty pointer
        // does nothing. The error then goes on to the caller.
        ElibereazaGrup(grup, g);
        throw;
    }
}

void ElibereazaGrup(const std::type_info &grup, void *g)
{
    for (const Intrare &e : Registru)
        if (e.Grup == grup)
            e.Elibereaza(g);
}

void Creeaza(TCache &c)
{
    // a group, made at its first table, loads all of its tables in their order
    for (const Intrare &e : Registru)
        DinCache(e) ? e.Creeaza(&c) : e.CreeazaGrupul(c);
}

// Runs in the same order as the making, not in reverse. A group is destroyed at its first entry,
// and its later entries reset a pointer that is already empty.
void Elibereaza(TCache &c)
{
    for (const Intrare &e : Registru)
        DinCache(e) ? e.Elibereaza(&c) : e.ElibereazaGrupul(c);
}

// Tables not made, or whose group is not made, are skipped, so `f` always gets an existing table,
// though perhaps one without rows.
void PentruFiecare(TCache &c, const std::function<void(TabelaCache &)> &f)
{
    for (const Intrare &e : Registru)
        if (TabelaCache *t = e.Tabela(c))
            f(*t);
}

} // namespace UStructuriDate::registru
