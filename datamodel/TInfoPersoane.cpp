#include "TInfoPersoane.h"

namespace UStructuriDate {

TInfoPersoane::TInfoPersoane()
{
    try {
        ListaPERSOANE_B = std::make_unique<TListaPERSOANE_B>(true);
        ListaPERSOANE_C = std::make_unique<TListaPERSOANE_C>(true);
        ListaPERSOANE_D = std::make_unique<TListaPERSOANE_D>(true);
        ListaCOPIII_SOLICITANTULUI = std::make_unique<TListaCOPIII_SOLICITANTULUI>(true);
        ListaPERSOANE_F = std::make_unique<TListaPERSOANE_F>(true);
        ListaPERSOANE_G = std::make_unique<TListaPERSOANE_G>(true);
        ListaPERSOANE_H = std::make_unique<TListaPERSOANE_H>(true);
        ListaPERSOANE_H1 = std::make_unique<TListaPERSOANE_H1>(true);
        ListaPERSOANE_H2 = std::make_unique<TListaPERSOANE_H2>(true);
        ListaPERSOANE_H3 = std::make_unique<TListaPERSOANE_H3>(true);
        ListaPERSOANE_H4 = std::make_unique<TListaPERSOANE_H4>(true);
        ListaPERSOANE_H5 = std::make_unique<TListaPERSOANE_H5>(true);
        ListaPERSOANE_H6 = std::make_unique<TListaPERSOANE_H6>(true);
        ListaPERSOANE_H7 = std::make_unique<TListaPERSOANE_H7>(true);
        ListaPERSOANE_H8 = std::make_unique<TListaPERSOANE_H8>(true);
        ListaPERSOANE_H9 = std::make_unique<TListaPERSOANE_H9>(true);
        ListaPERSOANE_H10 = std::make_unique<TListaPERSOANE_H10>(true);
        ListaPERSOANE_H11 = std::make_unique<TListaPERSOANE_H11>(true);
        ListaPERSOANE_H12 = std::make_unique<TListaPERSOANE_H12>(true);
        ListaPERSOANE_H13 = std::make_unique<TListaPERSOANE_H13>(true);
        ListaPERSOANE_H14 = std::make_unique<TListaPERSOANE_H14>(true);
        ListaPERSOANE_H15 = std::make_unique<TListaPERSOANE_H15>(true);
        ListaPERSOANE_H16 = std::make_unique<TListaPERSOANE_H16>(true);
        ListaPERSOANE_H17 = std::make_unique<TListaPERSOANE_H17>(true);
        ListaPERSOANE_IN_INTRETINERE = std::make_unique<TListaPERSOANE_IN_INTRETINERE>(true);
        ListaCOMPONENTA_PERSOANE = std::make_unique<TListaCOMPONENTA_PERSOANE>(true);
        ListaADEVERINTE_FORTELE_DE_MUNCA = std::make_unique<TListaADEVERINTE_FORTELE_DE_MUNCA>(true);
        ListaADEVERINTE_FINANTE = std::make_unique<TListaADEVERINTE_FINANTE>(true);
        ListaISTORIC_ADEVERINTE_VENIT = std::make_unique<TListaISTORIC_ADEVERINTE_VENIT>(true);
        ListaREFUZ_LOC_DE_MUNCA = std::make_unique<TListaREFUZ_LOC_DE_MUNCA>(true);
        ListaANGAJARI = std::make_unique<TListaANGAJARI>(true);
        ListaREFUZ_CURS = std::make_unique<TListaREFUZ_CURS>(true);
        ListaPERSOANELE_CARE_MUNCESC = std::make_unique<TListaPERSOANELE_CARE_MUNCESC>(true);
    } catch (...) {
        Elibereaza();
        throw;
    }
}

TInfoPersoane::~TInfoPersoane()
{
    Elibereaza();
}

void TInfoPersoane::Elibereaza()
{
    ListaPERSOANE_B.reset();
    ListaPERSOANE_C.reset();
    ListaPERSOANE_D.reset();
    ListaCOPIII_SOLICITANTULUI.reset();
    ListaPERSOANE_F.reset();
    ListaPERSOANE_G.reset();
    ListaPERSOANE_H.reset();
    ListaPERSOANE_H1.reset();
    ListaPERSOANE_H2.reset();
    ListaPERSOANE_H3.reset();
    ListaPERSOANE_H4.reset();
    ListaPERSOANE_H5.reset();
    ListaPERSOANE_H6.reset();
    ListaPERSOANE_H7.reset();
    ListaPERSOANE_H8.reset();
    ListaPERSOANE_H9.reset();
    ListaPERSOANE_H10.reset();
    ListaPERSOANE_H11.reset();
    ListaPERSOANE_H12.reset();
    ListaPERSOANE_H13.reset();
    ListaPERSOANE_H14.reset();
    ListaPERSOANE_H15.reset();
    ListaPERSOANE_H16.reset();
    ListaPERSOANE_H17.reset();
    ListaPERSOANE_IN_INTRETINERE.reset();
    ListaCOMPONENTA_PERSOANE.reset();
    ListaADEVERINTE_FORTELE_DE_MUNCA.reset();
    ListaADEVERINTE_FINANTE.reset();
    ListaISTORIC_ADEVERINTE_VENIT.reset();
    ListaREFUZ_LOC_DE_MUNCA.reset();
    ListaANGAJARI.reset();
    ListaREFUZ_CURS.reset();
    ListaPERSOANELE_CARE_MUNCESC.reset();
}

bool TInfoPersoane::CNPExistaDejaInListaCopiilor(const QString &CNP, int Except_id_copil) const
{
    return ListaCOPIII_SOLICITANTULUI->CNPExistaDeja(CNP, Except_id_copil);
}

} // namespace UStructuriDate
