/*
 * Gathers the person tables under one owner, with each list reached through its own public
 * pointer. The constructor hands the whole object to registru::CreeazaGrup and the destructor
 * hands it to registru::ElibereazaGrup, so the lists are to be used only between those two calls.
 * The CNP check works on the children's list held here and keeps no state of its own.
 */
#pragma once

#include "datamodel/TabeleAdeverinte.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleSectiuni.h"
#include "datamodel/TabeleVenituri.h"

namespace UStructuriDate {

// The per-person lists of the cache, made, loaded and freed in the order of the
// table registry.
class TInfoPersoane
{
public:
    TInfoPersoane();
    ~TInfoPersoane();
    // Copying is ruled out because the destructor gives back the whole group, so one object must
    // stay the sole owner of its lists.
    TInfoPersoane(const TInfoPersoane &) = delete;
    TInfoPersoane &operator=(const TInfoPersoane &) = delete;

    // Whether a cached child other than `Except_id_copil` has exactly this CNP; no refresh.
    bool CNPExistaDejaInListaCopiilor(const QString &CNP, int Except_id_copil) const;

    // These pointers are null until the constructor's body runs. Whatever one still holds after
    // the destructor's body is freed by the member itself, from the last declared to the first.
    std::unique_ptr<TListaPERSOANE_B> ListaPERSOANE_B;
    std::unique_ptr<TListaPERSOANE_C> ListaPERSOANE_C;
    std::unique_ptr<TListaPERSOANE_D> ListaPERSOANE_D;
    // Must be set before CNPExistaDejaInListaCopiilor is called, since that method goes straight
    // through this pointer.
    std::unique_ptr<TListaCOPIII_SOLICITANTULUI> ListaCOPIII_SOLICITANTULUI;
    std::unique_ptr<TListaPERSOANE_F> ListaPERSOANE_F;
    std::unique_ptr<TListaPERSOANE_G> ListaPERSOANE_G;
    std::unique_ptr<TListaPERSOANE_H> ListaPERSOANE_H;
    std::unique_ptr<TListaPERSOANE_H1> ListaPERSOANE_H1;
    std::unique_ptr<TListaPERSOANE_H2> ListaPERSOANE_H2;
    std::unique_ptr<TListaPERSOANE_H3> ListaPERSOANE_H3;
    std::unique_ptr<TListaPERSOANE_H4> ListaPERSOANE_H4;
    std::unique_ptr<TListaPERSOANE_H5> ListaPERSOANE_H5;
    std::unique_ptr<TListaPERSOANE_H6> ListaPERSOANE_H6;
    std::unique_ptr<TListaPERSOANE_H7> ListaPERSOANE_H7;
    std::unique_ptr<TListaPERSOANE_H8> ListaPERSOANE_H8;
    std::unique_ptr<TListaPERSOANE_H9> ListaPERSOANE_H9;
    std::unique_ptr<TListaPERSOANE_H10> ListaPERSOANE_H10;
    std::unique_ptr<TListaPERSOANE_H11> ListaPERSOANE_H11;
    std::unique_ptr<TListaPERSOANE_H12> ListaPERSOANE_H12;
    std::unique_ptr<TListaPERSOANE_H13> ListaPERSOANE_H13;
    std::unique_ptr<TListaPERSOANE_H14> ListaPERSOANE_H14;
    std::unique_ptr<TListaPERSOANE_H15> ListaPERSOANE_H15;
    std::unique_ptr<TListaPERSOANE_H16> ListaPERSOANE_H16;
    std::unique_ptr<TListaPERSOANE_H17> ListaPERSOANE_H17;
    std::unique_ptr<TListaPERSOANE_IN_INTRETINERE> ListaPERSOANE_IN_INTRETINERE;
    std::unique_ptr<TListaCOMPONENTA_PERSOANE> ListaCOMPONENTA_PERSOANE;
    std::unique_ptr<TListaADEVERINTE_FORTELE_DE_MUNCA> ListaADEVERINTE_FORTELE_DE_MUNCA;
    std::unique_ptr<TListaADEVERINTE_FINANTE> ListaADEVERINTE_FINANTE;
    std::unique_ptr<TListaISTORIC_ADEVERINTE_VENIT> ListaISTORIC_ADEVERINTE_VENIT;
    std::unique_ptr<TListaREFUZ_LOC_DE_MUNCA> ListaREFUZ_LOC_DE_MUNCA;
    std::unique_ptr<TListaANGAJARI> ListaANGAJARI;
    std::unique_ptr<TListaREFUZ_CURS> ListaREFUZ_CURS;
    std::unique_ptr<TListaPERSOANELE_CARE_MUNCESC> ListaPERSOANELE_CARE_MUNCESC;
};

} // namespace UStructuriDate
