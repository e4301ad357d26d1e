/*
 * Computes and prints the informative sheet of the heating aid. There are two ways to the same
 * layout: Tipareste computes the open sheet from the household and prints it if asked, while
 * TiparesteDuplicat only formats the figures a stored sheet already holds. Both fill the same
 * report columns, so a change to the text of one usually belongs in the other as well.
 */
#include "TFisaCalcul_Incalzire.h"

#include "MachetaFiseCalcul.h"
#include "benefits/calculation/UProceduriCalcul.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "datamodel/TCache.h"

using namespace UStructuriDate;
using namespace UAsistentaInput;

TFisaCalcul_Incalzire::TFisaCalcul_Incalzire(QWidget *parent)
    : FereastraFisaCuScara(parent, QStringLiteral("Fisa de calcul ajutor pentru incalzire"),
                           {"Nume", "prenume", "DataIntocmire", "NumeSemnatura", "DataSiNrCerere", "P1", "P2", "P3",
                            "P4", "P5", "P6", "P7", "P8"},
                           true)
{
    setObjectName(QStringLiteral("FisaCalcul_Incalzire"));
}

// Needs InitializareForm first, because it works on the window's own sheet row and person.
void TFisaCalcul_Incalzire::Tipareste(bool CuTiparire)
{
    TLISTA_FISE_CALCUL_DOSAR &f = Fisa();
    {
        TConfigurari &cfg = *Cache->Configurari;
        // Both pauses last to the end of this block, so they cover the calculation and are over
        // before the report is filled.
        PauzaValidare p1(cfg.ListaCFG_AJUTOR_INCALZIRE);
        PauzaValidare p2(cfg.ListaCFG_AJUTOR_INCALZIRE_LINII);
        const TPERSOANE_F *F = PersoanaLoco->InfoPersoana->PERSOANE_F.get();
        // A person without a PERSOANE_F record is passed on with -1 as the heating type. All
        // children still in the household count here, whatever their REPETENT.
        UProceduriCalcul::CalculeazaFisaIncalzire(f, NrOrdine(), NrCopiiModel(), F ? F->F_REG_TERMIC : -1,
                                                  PersoanaLoco->nr_total_persoane_in_familie,
                                                  PersoanaLoco->VenitLunarTotalAlFamiliei);
    }
    RandNouRaport();
    const QString lei = QStringLiteral(" Lei  ");
    DateRaport.Set(QStringLiteral("Nume"), NumePersoana());
    DateRaport.Set(QStringLiteral("prenume"), PrenumePersoana());
    DateRaport.Set(QStringLiteral("P1"), SumaRo(PersoanaLoco->VenitLunarTotalAlFamiliei) + lei);
    // Members and children are read back from the sheet after the calculation. The fields are
    // Currency, so WholeLei is used to print a count such as 4 without decimals.
    DateRaport.Set(QStringLiteral("P2"), QString::number(f.NR_MEMBRII.WholeLei()) + QStringLiteral(" pers.  "));
    DateRaport.Set(QStringLiteral("P3"), SumaRo(PersoanaLoco->VenitLunarPerMembruDeFamilie) + lei);
    DateRaport.Set(QStringLiteral("P6"), QString::number(f.NR_COPII.WholeLei()) + QStringLiteral(" copii  "));
    DateRaport.Set(QStringLiteral("P4"), SumaRo(f.CUANTUM_AJUTOR) + QStringLiteral(" Lei"));
    // The shared layout has places for these three; with empty text only their labels, if any, are
    // printed.
    for (const char *c : {"DataIntocmire", "DataSiNrCerere", "NumeSemnatura"})
        DateRaport.Set(QLatin1String(c), QString());
    setResult(QDialog::Accepted);
    if (CuTiparire)
        ArataRaport();
}

// Works from the row passed in and must not touch Fisa() or PersoanaLoco, which are not set when
// InitializareForm has not run. That is why the names come from the cache, and are empty if the
// case file is no longer there.
void TFisaCalcul_Incalzire::TiparesteDuplicat(const TLISTA_FISE_CALCUL_DOSAR &f)
{
    // the figures the sheet was computed on: the household may have changed since
    RandNouRaport();
    const QString lei = QStringLiteral(" Lei  ");
    NumeDinCache(f);
    // Income, total and per member, comes from the stored row, where Tipareste takes it from the
    // household.
    DateRaport.Set(QStringLiteral("P1"), SumaRo(f.VENIT_TOTAL_FAMILIE) + lei);
    DateRaport.Set(QStringLiteral("P2"), QString::number(f.NR_MEMBRII.WholeLei()) + QStringLiteral(" pers.  "));
    DateRaport.Set(QStringLiteral("P3"), SumaRo(f.VENIT_NET_PER_MEMBRU) + lei);
    DateRaport.Set(QStringLiteral("P6"), QString::number(f.NR_COPII.WholeLei()) + QStringLiteral(" copii  "));
    DateRaport.Set(QStringLiteral("P4"), SumaRo(f.CUANTUM_AJUTOR) + QStringLiteral(" Lei"));
    for (const char *c : {"DataIntocmire", "DataSiNrCerere", "NumeSemnatura"})
        DateRaport.Set(QLatin1String(c), QString());
    // Shown without a condition: printing is the sole purpose here, and no dialog result is set.
    ArataRaport();
}

report::Page TFisaCalcul_Incalzire::Macheta() const
{
    return MachetaFiseCalcul::FisaInformativa(
        QStringLiteral("ACORDAREA AJUTORULUI DE INCALZIRE"),
        {{QStringLiteral("Venit net total familiar:"), QStringLiteral("P1")},
         {QStringLiteral("Numar membrii in familie:"), QStringLiteral("P2")},
         {QStringLiteral("Nr. copii:"), QStringLiteral("P6")},
         {QStringLiteral("Venit net per membru:"), QStringLiteral("P3")},
         {QStringLiteral("Ajutorul acordat:"), QStringLiteral("P4")}},
        QStringLiteral("Prezentul document are caracter informativ. Ajutorul pentru incalzirea locuintei se "
                       "acorda pe transele de venit net per membru de familie prevazute de lege."));
}
