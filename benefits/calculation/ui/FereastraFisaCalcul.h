#pragma once

#include "benefits/calculation/VenituriTitular.h"
#include "core/util/TDateTime.h"
#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TKebNumEdit;

namespace UStructuriDate {
struct TCERERI_DOSAR;
struct TLISTA_FISE_CALCUL_DOSAR;
} // namespace UStructuriDate
namespace UAsistentaInput {
struct TFisaCalculN;
class TDosarN;
class TInfoPersoana;
class TPersoana_InFisaPersonala;
} // namespace UAsistentaInput

// What the four calculation-sheet windows share: the date, number and application fields, the
// two buttons, the one-row report table and its printing. Everything a window computes goes at
// once into the sheet row of the case model; saving it is the opener's business.
class FereastraFisaCalcul : public QDialog
{
    Q_OBJECT
public:
    // Campuri: the report table's fields; CuCereri: with the application list.
    FereastraFisaCalcul(QWidget *parent, const QString &Titlu, const QStringList &Campuri, bool CuCereri);
    ~FereastraFisaCalcul() override;

    // The date field, the empty date when it shows none.
    TDateTime Data() const;
    void SeteazaData(TDateTime Data);
    // The number field, 0 when empty.
    int NrOrdine() const;
    bool NrOrdineGol() const;

    // Fills the application list of the case file and selects the application the sheet rests on
    // or, when later, the latest application.
    void PopuleazaComboCereri();
    // The application of the selected item; none for the prompt.
    const UStructuriDate::TCERERI_DOSAR *CerereAleasa() const;

    virtual void RzDateTimeEdit1Change();
    virtual void RzNumericEdit1Change();
    virtual void RzComboBox1Change() {}
    virtual void RzBitBtn1Click() = 0;
    void RzBitBtn2Click();

    UAsistentaInput::TFisaCalculN *FisaCalculN = nullptr;
    UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco = nullptr;
    UAsistentaInput::TDosarN *DosarN = nullptr;

    QLabel *Label1, *Label2, *Label3;
    QDateEdit *RzDateTimeEdit1;
    TKebNumEdit *RzNumericEdit1;
    QComboBox *RzComboBox1 = nullptr;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;

    report::DataTable DateRaport;   // the report's fDateRaport: one row
    report::Report Raport;
    // Where Tipareste writes the PDF instead of showing the preview (tests); empty: the preview.
    QString CalePdf;
    // Set by an opener that saves the sheet before its paper exists: "Tipareste" then only computes and
    // closes with OK, and the opener prints it once the save has committed.
    bool TiparireDupaSalvare = false;
    // Shown with TiparireDupaSalvare, so that the clerk knows the paper comes with the save.
    QLabel *NotaTiparire;

protected:
    void showEvent(QShowEvent *e) override;
    UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa() const;
    // The report table emptied, with one new row.
    void RandNouRaport();
    // Lays the sheet out and previews or writes it.
    void ArataRaport();
    // The holder's names of the sheet's case file from the cache into the report; empty when no longer cached.
    void NumeDinCache(const UStructuriDate::TLISTA_FISE_CALCUL_DOSAR &Fisa);
    virtual report::Page Macheta() const = 0;

    // The holder's income rows of the case model.
    UProceduriCalcul::SectiuniH VenituriModel() const;
    // Children of the case model still in the household; with FaraRepetenti only those with REPETENT 0.
    int NrCopiiModel(bool FaraRepetenti = false) const;
    QString NumePersoana() const;
    QString PrenumePersoana() const;

private:
    int m_inaltime;   // the client height without the note
};

// An amount with two decimals as the sheets print it ("1.234,50").
QString SumaRo(Currency Suma, int Zecimale = 2);
