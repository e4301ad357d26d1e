/*
 * Prepares and runs the sheet windows that use the heating scale and an application list.
 * InitializareForm has to run before the controls are used: it loads the scale, fills in number,
 * date and application, and passes them on to the sheet row. From then on a new choice in the list
 * goes straight into the row, and the first button computes through the derived class's Tipareste
 * before closing.
 */
#include "FereastraFisaCuScara.h"

#include "benefits/calculation/NumarFisaCalcul.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <QDate>
#include <optional>

using namespace UStructuriDate;
using namespace UAsistentaInput;

void FereastraFisaCuScara::InitializareForm(TFisaCalculN *FisaCalculN_, TPersoana_InFisaPersonala *PersoanaLoco_,
                                            TDosarN *DosarN_)
{
    FisaCalculN = FisaCalculN_;
    PersoanaLoco = PersoanaLoco_;
    DosarN = DosarN_;
    {
        db::Transaction &tr = *GlobalTR;
        std::optional<db::RollbackGuard> garda;
        const bool proprie = !tr.Active();
        if (proprie) {
            // Only a transaction started here gets the guard and the rollback; one the caller
            // already has open is left running.
            garda.emplace(tr);
            tr.StartTransaction();
        }
        ListaLiniiConfigurare.PopuleazaLista(*GlobalQ, Fisa().DATA_INTOCMIRII);
        if (proprie)
            tr.Rollback();
    }
    if (Fisa().NR_ORDINE > 0) {
        RzNumericEdit1->SetFaraZecimale(Fisa().NR_ORDINE);
        SeteazaData(Fisa().DATA_INTOCMIRII);
    } else {
        // A sheet whose number is not above 0 counts as new and takes the next number and today's
        // date.
        RzNumericEdit1->SetFaraZecimale(UProceduriCalcul::UrmatorulNrOrdineFisa());
        SeteazaData(TDateTime::FromDate(QDate::currentDate()));
    }
    RzNumericEdit1Change();
    RzDateTimeEdit1Change();
    PopuleazaComboCereri();
    RzComboBox1Change();
    if (Fisa().ID_CERERE != -1)
        for (int i = 1; i < RzComboBox1->count(); ++i)
            if (DosarN->ListaCereri->GetItem(RzComboBox1->itemData(i).toInt())->CERERI_DOSAR->ID_CERERE
                == Fisa().ID_CERERE) {
                // Blocked so that selecting by code sends no change signal.
                const QSignalBlocker mut(RzComboBox1);
                RzComboBox1->setCurrentIndex(i);
            }
}

void FereastraFisaCuScara::RzComboBox1Change()
{
    if (!FisaCalculN)
        return;
    const TCERERI_DOSAR *c = CerereAleasa();
    // -1 stands for no application, the value InitializareForm tests for.
    Fisa().ID_CERERE = c ? c->ID_CERERE : -1;
}

void FereastraFisaCuScara::RzBitBtn1Click()
{
    Tipareste(!TiparireDupaSalvare);
    accept();
}

void FereastraFisaCuScara::TiparestePaginaGoala()
{
    ShowMessage(QStringLiteral("Aici, inca n-am implementat niciun cod!"));
}

