#pragma once

#include "exchange/ExportPresAsJ.h"
#include "platform/report/DataTable.h"
#include "reports/ui/CadruRaport.h"

#include <functional>

class QGroupBox;
struct CadreRapoarteGenerale;

// The county agency's payment document of one benefit, from the report window: two export
// paths, the payment date for VMG, and "Tipareste" to preview the document.
class TFRM_Export_PresAsJ : public CadruRaport
{
public:
    TFRM_Export_PresAsJ(QWidget *owner, SituatiePresAsJ situatie);

    void RzBitBtn3Click();   // the PDF folder
    void RzBitBtn4Click();   // the DBF folder
    void RzBitBtn1Click() override { Tipareste(); }
    void Tipareste();

    // The folder dialog; tests answer in its place. An empty text: nothing chosen.
    std::function<QString(QWidget *)> AlegeDosar;

    const DescrierePresAsJ &Situatie;
    QLabel *Label2, *Label3, *Label4, *Label5 = nullptr;
    QGroupBox *RzGroupBox1;
    QLineEdit *RzEdit1, *RzEdit2, *RzDateTimeEdit1 = nullptr;   // the date: VMG only
    QPushButton *RzBitBtn2, *RzBitBtn3, *RzBitBtn4;
    report::DataTable AlteDate, LiniiTabel;

private:
    void AlegeCale(QLineEdit *edit, const char *fisier);
};

// Fills the report window's "Distinct" entries with the six frames.
void InregistreazaCadrePresAsJ(CadreRapoarteGenerale &cadre);
