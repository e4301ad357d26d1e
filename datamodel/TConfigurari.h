#pragma once

#include "datamodel/RanduriConfigurare.h"
#include "datamodel/TabeleLegislatie.h"
#include "datamodel/TabeleUtilizatori.h"

namespace UStructuriDate {

// The cache's configuration group: legal parameters by period, the settings
// row, users, access sections, delegates, closing documents, header pictures.
// Members are created (and loaded) in declared order.
class TConfigurari
{
public:
    TConfigurari();

    TListaCFG_SAL_MIN ListaCFG_SAL_MIN{true};
    TListaCFG_AJUTOR_INCALZIRE ListaCFG_AJUTOR_INCALZIRE{true};
    TListaCFG_AJUTOR_INCALZIRE_LINII ListaCFG_AJUTOR_INCALZIRE_LINII{true};
    TListaFORMULE_ISR ListaFORMULE_ISR{true};
    TListaFORMULE_ISR_VALORI_ASF ListaFORMULE_ISR_VALORI_ASF{true};
    TListaFORMULE_ISR_SE ListaFORMULE_ISR_SE{true};
    TCONFIGURARE CONFIGURARE{true};
    TListaLISTA_DELEGATI ListaLISTA_DELEGATI{true};
    TListaFORMULE_SALAR_MINIM ListaFORMULE_SALAR_MINIM{true};
    TListaUTILIZATORI ListaUTILIZATORI{true};
    TListaSECTIUNI_ACCESE ListaSECTIUNI_ACCESE{true};
    TCFG_DOCUMENTE_INCHIDERE CFG_DOCUMENTE_INCHIDERE{true};
    TListaPOZE_HEADER ListaPOZE_HEADER{true};

    // The rows returned are copies from the lists' snapshots: they stay valid as long as the caller holds them.

    // First row in start order in force on the date; raises EroareDate when none.
    std::shared_ptr<TCFG_SAL_MIN> Get_Linie_CFG_SAL_MIN_DupaData(TDateTime LaData);
    // Last row in force (latest start, then stop, then key); raises EroareDate when none.
    std::shared_ptr<TFORMULE_ISR_SE> Get_LinieLFORMULE_ISR_SE(TDateTime PentruData);
    // Last row in force in list order, or none.
    std::shared_ptr<TFORMULE_ISR_VALORI_ASF> GetLinie_FORMULE_ISR_VALORI_ASF(TDateTime PentruData);
    Currency GetValoare_ISR(TDateTime PentruData);
    Currency GetValoareAjutor_Incalzire(TDateTime LaData, Currency PentruVenitLunarPerMembruDeFamilie,
                                        int TipIncalzire);
    QString GetAdresaPrimarie() const;
};

} // namespace UStructuriDate
