/*
 * Fills and shows the informative sheet of the energy supplement. Tipareste takes the last
 * application of the open case file that is not deleted and computes the total, while
 * TiparesteDuplicat works from a stored sheet and the cached applications. Both leave the four
 * helps to CompleteazaCererea and set the total P6 themselves, because it belongs to the sheet and
 * not to the application. The layout in Macheta ties each caption to one of these field names.
 */
#include "TFisaCalcul_Suplimente.h"

#include "MachetaFiseCalcul.h"
#include "benefits/calculation/UProceduriCalcul.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "datamodel/TCache.h"

using namespace UStructuriDate;
using namespace UAsistentaInput;

TFisaCalcul_Suplimente::TFisaCalcul_Suplimente(QWidget *parent)
    : FereastraFisaCuScara(parent, QStringLiteral("Fisa de calcul supliment pentru energie"),
                           {"Nume", "prenume", "DataIntocmire", "NumeSemnatura", "DataSiNrCerere", "P1", "P2", "P3",
                            "P4", "P5", "P6", "P7", "P8"},
                           true)
{
    setObjectName(QStringLiteral("FisaCalcul_Suplimente"));
}

void TFisaCalcul_Suplimente::Tipareste(bool CuTiparire)
{
    // A reference to the case model's row, so the calculation below writes into the sheet itself.
    TLISTA_FISE_CALCUL_DOSAR &f = Fisa();
    // the last application still in the case file
    const TCERERI_DOSAR *cerere = nullptr;
    // The loop runs to the end without stopping, so the last row not marked slSters wins. With
    // applications 1, 2 and 3, where 3 is deleted, cerere ends on 2.
    if (DosarN && DosarN->ListaCereri)
        for (int i = 0; i < DosarN->ListaCereri->Count(); ++i)
            if (DosarN->ListaCereri->GetItem(i)->StareLinie != slSters)
                cerere = DosarN->ListaCereri->GetItem(i)->CERERI_DOSAR.get();
    // Takes the application's place when there is none, so the code below has a row to read
    // instead of a null pointer.
    TCERERI_DOSAR niciuna;
    niciuna.InitializarePozitieNoua();
    const TCERERI_DOSAR &c = cerere ? *cerere : niciuna;

    RandNouRaport();
    CompleteazaCererea(c);
    UProceduriCalcul::CalculeazaFisaSuplimentEnergie(f, c);
    // Read after the calculation, which is handed f; set earlier, P6 would show the sheet's
    // previous total.
    DateRaport.Set(QStringLiteral("P6"), SumaRo(f.CUANTUM_AJUTOR) + QStringLiteral(" Lei  "));
    DateRaport.Set(QStringLiteral("Nume"), NumePersoana());
    DateRaport.Set(QStringLiteral("prenume"), PrenumePersoana());
    setResult(QDialog::Accepted);
    if (CuTiparire)
        ArataRaport();
}

void TFisaCalcul_Suplimente::CompleteazaCererea(const TCERERI_DOSAR &c)
{
    // "D" stands for asked; anything else, an empty answer included, prints zero. An application
    // with "D" for electricity and solid fuels and "N" for the other two gives P1 30, P2 20, P3 0
    // and P4 0.
    const auto ajutor = [](const QString &cerut, int lei) {
        return SumaRo(cerut == u"D" ? Currency::FromLei(lei) : Currency()) + QStringLiteral(" Lei  ");
    };
    DateRaport.Set(QStringLiteral("P1"), ajutor(c.SUPL_ENERGIE_ELECTICA_30, 30));
    DateRaport.Set(QStringLiteral("P2"), ajutor(c.SUPL_COMBUSTIBILI_SOLIZI_20, 20));
    DateRaport.Set(QStringLiteral("P3"), ajutor(c.SUPL_ENERGIE_TERMICA_CENTR_20, 20));
    DateRaport.Set(QStringLiteral("P4"), ajutor(c.SUPL_ENERGIE_TERMICA_10, 10));
}

void TFisaCalcul_Suplimente::TiparesteDuplicat(const TLISTA_FISE_CALCUL_DOSAR &f)
{
    // the helps of the application the sheet rests on, else of the case file's latest stored one
    TListaCuDosare &ld = *Cache->ListaCuDosare;
    TListaCERERI_DOSAR::PtrRand cerere;
    // When the sheet's own application is not found, the search below starts with cerere empty and
    // takes the newest one of the same ID_DOSAR. On equal dates the higher ID_CERERE wins: of 7
    // and 9 from the same day, 9 is used.
    if (!ld.ListaCERERI_DOSAR.GetCERERI_DOSAR(f.ID_CERERE, cerere)) {
        const auto cereri = ld.ListaCERERI_DOSAR.Lista();
        for (const auto &c : cereri)
            if (c->ID_DOSAR == f.ID_DOSAR && (!cerere || cerere->DATA_CERERE < c->DATA_CERERE ||
                                              (cerere->DATA_CERERE == c->DATA_CERERE && cerere->ID_CERERE < c->ID_CERERE)))
                cerere = c;
    }
    // Used when the case file has no cached application at all.
    TCERERI_DOSAR niciuna;
    niciuna.InitializarePozitieNoua();
    RandNouRaport();
    CompleteazaCererea(cerere ? *cerere : niciuna);
    // the total stored, whatever the application says today
    DateRaport.Set(QStringLiteral("P6"), SumaRo(f.CUANTUM_AJUTOR) + QStringLiteral(" Lei  "));
    // Names come from the cache, since no person or case file needs to be open for a reprint.
    NumeDinCache(f);
    ArataRaport();
}

report::Page TFisaCalcul_Suplimente::Macheta() const
{
    return MachetaFiseCalcul::FisaInformativa(
        QStringLiteral("ACORDAREA SUPLIMENTULUI DE ENERGIE"),
        {{QStringLiteral("Supliment pentru energie electrica"), QStringLiteral("P1")},
         {QStringLiteral("Supliment pentru combustilbili solizi si lichizi"), QStringLiteral("P2")},
         {QStringLiteral("Supliment pentru energia termica in sistem centralizat"), QStringLiteral("P3")},
         {QStringLiteral("Supliment pentru energie termica"), QStringLiteral("P4")},
         {QStringLiteral("Total sume acordate"), QStringLiteral("P6")}},
        QStringLiteral("Aceste sume au fost calculat conform Legii nr. 226 / 2021"));
}
