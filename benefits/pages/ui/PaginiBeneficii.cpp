/*
 * Defines the concrete benefit pages and registers how to create each by case-file type. The
 * classes differ here only in the description handed to the shared base and in their object name;
 * the factory later builds a page from the type number alone.
 */
#include "PaginaBeneficiu.h"

using paginibeneficii::DescriereaTipului;

// The description is dereferenced unchecked, so each number used below must have one. The object
// name is the class name turned into text.
#define VELOR_PAGINA_BENEFICIU(Clasa, Tip)                                                                             \
    Clasa::Clasa(QWidget *parent) : PaginaBeneficiu(*DescriereaTipului(Tip), parent)                                  \
    {                                                                                                                  \
        setObjectName(QStringLiteral(#Clasa));                                                                         \
    }
VELOR_PAGINA_BENEFICIU(TUFramePagina_F416_VMG, 1)
VELOR_PAGINA_BENEFICIU(TUFramePagina_L416_AjutorulDeUrgenta, 2)
VELOR_PAGINA_BENEFICIU(TUFramePagina_L416_AjutorulDeInmormantare, 3)
VELOR_PAGINA_BENEFICIU(TUFramePagina_AlocatieComplementara, 4)
VELOR_PAGINA_BENEFICIU(TUFramePagina_Incalzire_Lemne, 6)
VELOR_PAGINA_BENEFICIU(TUFramePagina_SuplimentPrescolari, 7)
VELOR_PAGINA_BENEFICIU(TFramePagina_SuplimentIncalzireLemne, 100)
VELOR_PAGINA_BENEFICIU(TFramePagina_SuplimentEnergie, 200)
#undef VELOR_PAGINA_BENEFICIU

namespace {

template <class Pagina>
void Inregistreaza(std::initializer_list<int> tipuri)
{
    // The type is only the key; the creating function does not receive it.
    for (int t : tipuri)
        FabricaPaginiDosar::Inregistreaza(t, [] { return std::make_unique<Pagina>(); });
}

} // namespace

void InregistreazaPaginileBeneficiilor()
{
    Inregistreaza<TUFramePagina_F416_VMG>({1});
    Inregistreaza<TUFramePagina_L416_AjutorulDeUrgenta>({2});
    Inregistreaza<TUFramePagina_L416_AjutorulDeInmormantare>({3});
    // Two types share one class, so a page made for 5 also carries the description of type 4.
    Inregistreaza<TUFramePagina_AlocatieComplementara>({4, 5});
    Inregistreaza<TUFramePagina_Incalzire_Lemne>({6});
    Inregistreaza<TUFramePagina_SuplimentPrescolari>({7});
    Inregistreaza<TFramePagina_SuplimentIncalzireLemne>({100});
    Inregistreaza<TFramePagina_SuplimentEnergie>({200});
}
