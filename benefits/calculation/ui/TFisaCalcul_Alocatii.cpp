/*
 * Computes and prints the informative sheet of the family-support allowance. InitializareForm ties
 * the window to a sheet row and a person, then settles date, number and ISR; the first button
 * checks date and number before it computes. Tipareste writes the result into the sheet row,
 * copies the figures as finished text into the report row and shows the report if asked. Macheta
 * then decides where each of those texts stands on the page.
 */
#include "TFisaCalcul_Alocatii.h"

#include "MachetaFiseCalcul.h"
#include "benefits/calculation/NumarFisaCalcul.h"
#include "benefits/calculation/UProceduriCalcul.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/ui/UKebEditors.h"

#include <QDate>
#include <QPushButton>

using namespace UStructuriDate;
using namespace UAsistentaInput;

TFisaCalcul_Alocatii::TFisaCalcul_Alocatii(QWidget *parent)
    : FereastraFisaCalcul(parent, QStringLiteral("Fisa de calcul alocatie pentru sustinerea familiei"),
                          {"Nume", "prenume", "DataIntocmire", "NumeSemnatura", "DataSiNrCerere", "P1", "P2", "P3",
                           "P4", "P5", "P6", "P7", "P8"},
                          false)
{
    setObjectName(QStringLiteral("FisaCalcul_Alocatii"));
    RzBitBtn1->setDefault(false);
}

// The order matters: the date goes into the field first, because the ISR is looked up at the end
// for the date the field shows. A sheet without a date gets today's.
void TFisaCalcul_Alocatii::InitializareForm(TFisaCalculN *FisaCalculN_, TPersoana_InFisaPersonala *PersoanaLoco_)
{
    FisaCalculN = FisaCalculN_;
    PersoanaLoco = PersoanaLoco_;
    TLISTA_FISE_CALCUL_DOSAR &f = Fisa();
    SeteazaData(f.DATA_INTOCMIRII.Days() > 0 ? f.DATA_INTOCMIRII : TDateTime::FromDate(QDate::currentDate()));
    RzDateTimeEdit1Change();
    // a sheet that had a number gets a new one too
    f.NR_ORDINE = UProceduriCalcul::UrmatorulNrOrdineFisaDinCache();
    RzNumericEdit1->SetFaraZecimale(f.NR_ORDINE);
    f.ISR = Cache->Configurari->GetValoare_ISR(Data());
}

// A missing date or number leaves the window open with nothing computed. NrOrdineGol is asked
// because NrOrdine gives 0 for an empty field as well as for a typed 0.
void TFisaCalcul_Alocatii::RzBitBtn1Click()
{
    if (Data().IsZero()) {
        ShowMessage(QStringLiteral("Nu ati specificat data inregistrarii fisei de calcul!"));
        return;
    }
    if (NrOrdineGol()) {
        ShowMessage(QStringLiteral("Nu ati specificat numarul de ordine"));
        return;
    }
    // With TiparireDupaSalvare set this computes without showing the report, and the window still
    // closes with OK.
    Tipareste(!TiparireDupaSalvare);
    accept();
}

// Needs InitializareForm first, for the sheet row, the person and the ISR. The calculation comes
// before the report row is filled, since P7 and P8 print the amount and the coefficient it leaves
// behind.
void TFisaCalcul_Alocatii::Tipareste(bool CuTiparire)
{
    TLISTA_FISE_CALCUL_DOSAR &f = Fisa();
    const TPERSOANE_D *d = PersoanaLoco->InfoPersoana->PERSOANE_D.get();
    const QString familie = d ? d->D_TITULARUL_ESTE_SINGUR.trimmed() : QString();
    // Only the codes 2 and 4 mean two parents. Every other value, a blank one or a missing
    // PERSOANE_D record included, gives a single-parent family, which affects both the calculation
    // and the text of P5.
    const bool monoparental = familie != u"2" && familie != u"4";
    // Children with a REPETENT other than 0 are left out, so P6 can show fewer children than the
    // household has.
    const int copii = NrCopiiModel(true);
    UProceduriCalcul::CalculeazaFisaASF(f, NrOrdine(), PersoanaLoco->VenitLunarTotalAlFamiliei, copii,
                                        PersoanaLoco->nr_total_persoane_in_familie, f.ISR, monoparental,
                                        TDateTime::FromDate(QDate::currentDate()), Coeficient);

    // Empties the table, so it has to come before the first Set.
    RandNouRaport();
    DateRaport.Set(QStringLiteral("DataIntocmire"), GrupConversiiData::DateToTextRo(Data()));
    QString cerere;
    // The sheet's application may belong to any case file of the person, so all of them are
    // searched by ID_CERERE. Case files without an application list are skipped, and if nothing
    // matches the field prints blank.
    for (int i = 0; i < PersoanaLoco->ListaDosare->Count(); ++i) {
        const TDosarN *dosar = PersoanaLoco->ListaDosare->GetItem(i);
        if (!dosar->ListaCereri)
            continue;
        for (int k = 0; k < dosar->ListaCereri->Count(); ++k) {
            const TCERERI_DOSAR &c = *dosar->ListaCereri->GetItem(k)->CERERI_DOSAR;
            if (c.ID_CERERE == f.ID_CERERE)
                cerere = c.NR_CERERE + QStringLiteral(" din ") + GrupConversiiData::DateToTextRo(c.DATA_CERERE);
        }
    }
    DateRaport.Set(QStringLiteral("DataSiNrCerere"), cerere);
    const QString lei = QStringLiteral(" Lei  ");
    DateRaport.Set(QStringLiteral("P1"), SumaRo(PersoanaLoco->VenitLunarTotalAlFamiliei) + lei);
    DateRaport.Set(QStringLiteral("P2"), QString::number(PersoanaLoco->nr_total_persoane_in_familie)
                                             + QStringLiteral(" pers.  "));
    DateRaport.Set(QStringLiteral("P3"), SumaRo(PersoanaLoco->VenitLunarPerMembruDeFamilie) + lei);
    DateRaport.Set(QStringLiteral("P4"), SumaRo(f.ISR) + lei);
    DateRaport.Set(QStringLiteral("P5"),
                   monoparental
                       ? QStringLiteral("Familia este formata dintr-un singur parinte si este definita ca familie "
                                        "monoparentala conform Art. 2, alin(2) din legea 277 / 2010 (cu modificarile "
                                        "si completarile ulterioare)")
                       : QStringLiteral("Familia este formata din 2 parinti si este denumita familie conform Art. 2, "
                                        "alin(1) din legea 277 / 2010 (cu modificarile si completarile ulterioare)"));
    DateRaport.Set(QStringLiteral("P6"), QString::number(copii) + QStringLiteral(" copii  "));
    // The coefficient is shown with four decimals and the sums with two: 0.42 and an ISR of 500
    // give "0,4200 X ISR(500,00) = ", followed by the stored amount, which is not multiplied again
    // here.
    DateRaport.Set(QStringLiteral("P7"), SumaRo(Coeficient, 4) + QStringLiteral(" X ISR(") + SumaRo(f.ISR)
                                             + QStringLiteral(") = ") + SumaRo(f.CUANTUM_AJUTOR) + lei);
    DateRaport.Set(QStringLiteral("P8"), SumaRo(f.CUANTUM_AJUTOR) + lei);
    DateRaport.Set(QStringLiteral("Nume"), NumePersoana());
    DateRaport.Set(QStringLiteral("prenume"), PrenumePersoana());
    DateRaport.Set(QStringLiteral("NumeSemnatura"), QString());
    // Records the result without closing the window, so a caller that runs Tipareste directly can
    // read it too; the button closes through accept.
    setResult(QDialog::Accepted);
    if (CuTiparire)
        ArataRaport();
}

void TFisaCalcul_Alocatii::TiparestePaginaGoala()
{
    ShowMessage(QStringLiteral("Aici inca nu este implementat niciun cod!!!"));
}

// The order of the entries sets the printed numbers. P5 has no label because it holds a whole
// sentence, which FisaInformativa prints across the page in a taller row.
report::Page TFisaCalcul_Alocatii::Macheta() const
{
    return MachetaFiseCalcul::FisaInformativa(
        QStringLiteral("ACORDAREA ALOCATIILOR DE SUSTINERE FAMILIARA"),
        {{QStringLiteral("Venit net total familiar:"), QStringLiteral("P1")},
         {QStringLiteral("Numar membrii in familie:"), QStringLiteral("P2")},
         {QStringLiteral("Venit net per membru:"), QStringLiteral("P3")},
         {QStringLiteral("ISR:"), QStringLiteral("P4")},
         {QString(), QStringLiteral("P5")},
         {QStringLiteral("Nr. copii:"), QStringLiteral("P6")},
         {QStringLiteral("Formula calcul:"), QStringLiteral("P7")},
         {QStringLiteral("Alocatia acordata:"), QStringLiteral("P8")}},
        QStringLiteral("Prezentul document are caracter informativ. Alocatia se acorda conform Legii nr. 277 / 2010, "
                       "pe transele de venit net per membru de familie prevazute de lege."));
}
