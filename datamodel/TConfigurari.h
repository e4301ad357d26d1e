#pragma once

#include "datamodel/RanduriConfigurare.h"
#include "datamodel/TabeleLegislatie.h"
#include "datamodel/TabeleUtilizatori.h"

namespace UStructuriDate {

// The cache's configuration group: legal parameters by period, the settings
// row, users, access sections, delegates, closing documents, header pictures.
// Its lists are loaded, and freed, in the order of the table registry.
class TConfigurari
{
public:
    TConfigurari();
    ~TConfigurari();
    TConfigurari(const TConfigurari &) = delete;
    TConfigurari &operator=(const TConfigurari &) = delete;

    TListaCFG_SAL_MIN ListaCFG_SAL_MIN{false};
    TListaCFG_AJUTOR_INCALZIRE ListaCFG_AJUTOR_INCALZIRE{false};
    TListaCFG_AJUTOR_INCALZIRE_LINII ListaCFG_AJUTOR_INCALZIRE_LINII{false};
    TListaFORMULE_ISR ListaFORMULE_ISR{false};
    TListaFORMULE_ISR_VALORI_ASF ListaFORMULE_ISR_VALORI_ASF{false};
    TListaFORMULE_ISR_SE ListaFORMULE_ISR_SE{false};
    TCONFIGURARE CONFIGURARE{false};
    TListaLISTA_DELEGATI ListaLISTA_DELEGATI{false};
    TListaFORMULE_SALAR_MINIM ListaFORMULE_SALAR_MINIM{false};
    TListaUTILIZATORI ListaUTILIZATORI{false};
    TListaSECTIUNI_ACCESE ListaSECTIUNI_ACCESE{false};
    TCFG_DOCUMENTE_INCHIDERE CFG_DOCUMENTE_INCHIDERE{false};
    TListaPOZE_HEADER ListaPOZE_HEADER{false};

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
