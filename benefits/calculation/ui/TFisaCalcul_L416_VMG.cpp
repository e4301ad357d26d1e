/*
 * Fills the report of the VMG calculation sheet and shows it, for three sources: a sheet computed
 * now from the case model, a stored sheet printed again, and a blank form. Each route starts a
 * report row with RandNouRaport, sets its fields by name in DateRaport and hands over to
 * ArataRaport. The computed and stored routes share CompleteazaSumele for the amounts.
 * InitializareForm has to run before the confirm button or Tipareste, which work on the sheet and
 * person it keeps; the reprint takes its row as a parameter and looks up the rest in Cache.
 */
#include "TFisaCalcul_L416_VMG.h"

#include "MachetaFiseCalcul.h"
#include "benefits/calculation/NumarFisaCalcul.h"
#include "benefits/calculation/UProceduriCalcul.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/UAsistentaInput_Semnaturi.h"
#include "core/util/AritmeticaCalcul.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/GrupConversiiNumerice.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TInregistreazaDocumentInRegistratura.h"
#include "platform/ui/UKebEditors.h"

#include <QComboBox>
#include <QDate>

using namespace UStructuriDate;
using namespace UAsistentaInput;

namespace {

// Printed in place of number and date when no application is found, by both the computed and the
// reprinted sheet. The blank form has its own dotted text.
const QString CerereNecunoscuta = QStringLiteral("..... / ..........");

QString DataScurta(TDateTime d)
{
    return GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d);
}

// A registry object that does not exist counts as no link, so callers need no null check of their
// own.
bool AmLegaturaCuRegistratura()
{
    return InregistreazaDocumentInRegistratura && InregistreazaDocumentInRegistratura->AmLegaturaCuRegistratura();
}

} // namespace

// The names in braces are the report's fields. The DateRaport.Set calls below use these same
// strings, so a field renamed here must be renamed there too.
TFisaCalcul_L416_VMG::TFisaCalcul_L416_VMG(QWidget *parent)
    : FereastraFisaCalcul(parent, QStringLiteral("Fisa de calcul VMG"),
                          {"Nume", "prenume", "L1", "L2_0", "L2_a", "L2_b", "L2_c", "L3", "L4", "L5", "L6",
                           "DataIntocmire", "NumeSemnatura", "NumeSemnatura2", "NrOre", "SalarulMinim",
                           "ValFinalaOreDeMunca", "NrOrdine", "DataSiNrCerere", "Legea"},
                          true)
{
    setObjectName(QStringLiteral("FisaCalcul_L416_VMG"));
}

void TFisaCalcul_L416_VMG::InitializareForm(TFisaCalculN *FisaCalculN_, TPersoana_InFisaPersonala *PersoanaLoco_,
                                            TDosarN *DosarN_)
{
    FisaCalculN = FisaCalculN_;
    PersoanaLoco = PersoanaLoco_;
    DosarN = DosarN_;
    // A number above zero marks a sheet that already has its place in the sequence: it keeps its
    // number and date when opened again. Zero or less is treated as a new sheet, dated today.
    if (Fisa().NR_ORDINE > 0) {
        RzNumericEdit1->SetFaraZecimale(Fisa().NR_ORDINE);
        SeteazaData(Fisa().DATA_INTOCMIRII);
    } else {
        // with the registry office the clerk types the number it gave
        if (AmLegaturaCuRegistratura())
            RzNumericEdit1->SetText(QString());
        else
            RzNumericEdit1->SetFaraZecimale(UProceduriCalcul::UrmatorulNrOrdineFisa());
        SeteazaData(TDateTime::FromDate(QDate::currentDate()));
    }
    // The change handlers are run by hand after either branch, when both fields hold their
    // starting values.
    RzNumericEdit1Change();
    RzDateTimeEdit1Change();
    PopuleazaComboCereri();
    // -1 means the sheet rests on no application. The loop starts at 1, so entry 0 is not
    // compared; each later entry carries in its item data the position of its application in
    // ListaCereri, which need not equal its place in the combo.
    if (Fisa().ID_CERERE != -1)
        for (int i = 1; i < RzComboBox1->count(); ++i)
            if (DosarN->ListaCereri->GetItem(RzComboBox1->itemData(i).toInt())->CERERI_DOSAR->ID_CERERE
                == Fisa().ID_CERERE) {
                // Restoring the stored choice must not look like a choice made by the clerk, so
                // the combo's signals are held back until the end of this block.
                const QSignalBlocker mut(RzComboBox1);
                RzComboBox1->setCurrentIndex(i);
            }
}

void TFisaCalcul_L416_VMG::RzBitBtn1Click()
{
    // Each failed check returns before accept, so the window stays open with what was typed.
    // Nothing is computed or written to the sheet until the date, the number and the application
    // are all present.
    if (Data().IsZero()) {
        ShowMessage(QStringLiteral("Nu ati specificat data inregistrarii fisei de calcul!"));
        return;
    }
    if (NrOrdineGol()) {
        ShowMessage(QStringLiteral("Nu ati specificat numarul de ordine"));
        return;
    }
    if (!CerereAleasa()) {
        ShowMessage(QStringLiteral("Nu ati specifica cererea depusa si in baza careia se calculeaza aceasta fisa de "
                                   "calcul!"));
        return;
    }
    // With TiparireDupaSalvare set, the sheet is computed and the report filled here but not
    // shown.
    Tipareste(!TiparireDupaSalvare);
    accept();
}

void TFisaCalcul_L416_VMG::Tipareste(bool CuTiparire)
{
    // This is a reference to the case model's row: the calculation and the ID_CERERE set below
    // change the sheet itself, not a copy.
    TLISTA_FISE_CALCUL_DOSAR &f = Fisa();
    // The calculation comes before any field is filled, because CompleteazaSumele prints what it
    // leaves in f.
    UProceduriCalcul::CalculeazaFisaVMG(f, PersoanaLoco->nr_total_persoane_in_familie, NrCopiiModel(), Data(),
                                        VenituriModel());
    RandNouRaport();
    DateRaport.Set(QStringLiteral("NrOrdine"), QString::number(f.NR_ORDINE));
    // without an application chosen (a reprint of a case file that has none) the sheet keeps its own
    if (const TCERERI_DOSAR *c = CerereAleasa()) {
        f.ID_CERERE = c->ID_CERERE;
        DateRaport.Set(QStringLiteral("DataSiNrCerere"), c->NR_CERERE + QStringLiteral(" / ") + DataScurta(c->DATA_CERERE));
    } else {
        DateRaport.Set(QStringLiteral("DataSiNrCerere"), CerereNecunoscuta);
    }
    DateRaport.Set(QStringLiteral("Nume"), NumePersoana());
    DateRaport.Set(QStringLiteral("prenume"), PrenumePersoana());
    CompleteazaSumele(f);
    // Sets the result without closing anything, so a caller that never showed the window can still
    // read Accepted.
    setResult(QDialog::Accepted);
    if (CuTiparire)
        ArataRaport();
}

void TFisaCalcul_L416_VMG::TiparesteDuplicat(const TLISTA_FISE_CALCUL_DOSAR &f)
{
    // No calculation happens here: the number and amounts come from f, while the application and
    // the names are looked up in Cache as they stand now.
    RandNouRaport();
    DateRaport.Set(QStringLiteral("NrOrdine"), QString::number(f.NR_ORDINE));
    TListaCERERI_DOSAR::PtrRand cerere;
    DateRaport.Set(QStringLiteral("DataSiNrCerere"),
                   Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(f.ID_CERERE, cerere)
                       ? cerere->NR_CERERE + QStringLiteral(" / ") + GrupConversiiData::DateToTextRo(cerere->DATA_CERERE)
                       : CerereNecunoscuta);
    // a case file or person no longer cached prints empty names and the stored values
    NumeDinCache(f);
    CompleteazaSumele(f);
    ArataRaport();
}

void TFisaCalcul_L416_VMG::TiparestePaginaGoala()
{
    // opened without InitializareForm the date field may be empty
    const TDateTime data = Data().IsZero() ? TDateTime::FromDate(QDate::currentDate()) : Data();
    // NrOrdine is not set on this route, as the blank form belongs to no numbered sheet.
    RandNouRaport();
    DateRaport.Set(QStringLiteral("DataSiNrCerere"), QStringLiteral("...... / .........."));
    const QString puncte(21, u'.');
    DateRaport.Set(QStringLiteral("Nume"), puncte);
    DateRaport.Set(QStringLiteral("prenume"), puncte);
    DateRaport.Set(QStringLiteral("L1"), QStringLiteral("0"));
    for (const char *c : {"L2_0", "L2_a", "L2_b", "L2_c", "L3", "L4", "L5", "L6"})
        DateRaport.Set(QLatin1String(c), SumaRo(Currency()));
    DateRaport.Set(QStringLiteral("DataIntocmire"), DataScurta(data));
    // A single space replaces the usual comma between the two parts of a signature.
    CompleteazaSemnaturi(QStringLiteral(" "));
    // Must come after CompleteazaSemnaturi, which fills this field; the blank form leaves the
    // second signature empty.
    DateRaport.Set(QStringLiteral("NumeSemnatura2"), QString());

    // The hours, the minimum wage and the law are real values even on the blank form, taken from
    // the configuration line valid at the date. Without such a line the method throws before the
    // report is shown.
    const TLinieFormuleCalculSalarMinim *salar = nullptr;
    if (!UProceduriCalcul::FormuleCalculSalarMinim().GetLiniePentruData(data, salar))
        throw EroareDate(QStringLiteral("Nu am la dispozitie configurarile de salariu minim pentru data := \"%1\"")
                             .arg(GrupConversiiData::DateToTextRo(data)));
    DateRaport.Set(QStringLiteral("NrOre"), SumaRo(salar->NR_ORE_LUNAR));
    DateRaport.Set(QStringLiteral("SalarulMinim"), SumaRo(salar->VALOARE));
    DateRaport.Set(QStringLiteral("Legea"), salar->LEGEA);
    DateRaport.Set(QStringLiteral("ValFinalaOreDeMunca"), SumaRo(Currency()));
    ArataRaport();
    setResult(QDialog::Accepted);
}

void TFisaCalcul_L416_VMG::CompleteazaSemnaturi(const QString &Separator)
{
    // Three pairs are read, but this sheet has room for the first two; the third is dropped.
    QString f1, n1, f2, n2, f3, n3;
    CitesteSemnaturiRaport(QStringLiteral("Fisa de calcul"), f1, n1, f2, n2, f3, n3);
    DateRaport.Set(QStringLiteral("NumeSemnatura"), f1 + Separator + n1);
    DateRaport.Set(QStringLiteral("NumeSemnatura2"), f2 + Separator + n2);
}

void TFisaCalcul_L416_VMG::CompleteazaSumele(const TLISTA_FISE_CALCUL_DOSAR &Stocata)
{
    // a sheet stored before the aid had its floor may hold a negative aid: its paper states none
    TLISTA_FISE_CALCUL_DOSAR f = Stocata;
    // Works on the copy made above, so the caller's row keeps its stored figures and only the
    // printed amounts change.
    UProceduriCalcul::FaraAjutorPesteNivel(f);
    DateRaport.Set(QStringLiteral("L1"), QString::number(f.NR_1));
    const std::pair<const char *, Currency> sume[] = {{"L2_0", f.NR_2_0}, {"L2_a", f.NR_2_A}, {"L2_b", f.NR_2_B},
                                                      {"L2_c", f.NR_2_C}, {"L3", f.NR_3},     {"L4", f.NR_4},
                                                      {"L5", f.NR_5},     {"L6", f.NR_6}};
    for (const auto &[camp, suma] : sume)
        DateRaport.Set(QLatin1String(camp), SumaRo(suma));
    DateRaport.Set(QStringLiteral("DataIntocmire"), DataScurta(f.DATA_INTOCMIRII));
    CompleteazaSemnaturi(QStringLiteral(", "));
    DateRaport.Set(QStringLiteral("NrOre"), GrupConversiiNumerice::CurrToStr(f.NR_ORE_LEGE_CURR, 3));
    DateRaport.Set(QStringLiteral("SalarulMinim"), SumaRo(f.SALARIUL_MINIM_PE_TARA));
    const Currency unu = Currency::FromLei(1);
    // Multiplying by one and dividing by one leaves the amount as it is, so the helper serves here
    // to bring the hours to a whole number, printed without decimals.
    DateRaport.Set(QStringLiteral("ValFinalaOreDeMunca"),
                   QString::number(AritmeticaCalcul::ProdusImpartitIntreg(f.NR_ORE_MUNCA_CALCULAT, unu, unu).WholeLei()));
    DateRaport.Set(QStringLiteral("Legea"), f.LEGEA_APLICATA);
}

report::Page TFisaCalcul_L416_VMG::Macheta() const
{
    return MachetaFiseCalcul::FisaVMG();
}
