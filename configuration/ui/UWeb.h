#pragma once

#include "PaginaConfigurare.h"
#include "SalvariPeTasta.h"
#include "datamodel/TabeleMunca.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TCampData;
class TKebNumEdit;
namespace UStructuriDate {
class TCONFIGURARE;
}

// Whether and where the mayor's decisions are published; saved at every change.
class TConfigFrame_Configurar_WEB : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_Configurar_WEB();
    void InitializareFrame() override;
    void RzCheckBox1Click();
    void RzRadioButton1Click();
    void RzRadioButton2Click();
    // The change of edit k (1 to 9).
    void RzEditChange(int k);

    bool FacInitializari = false;
    QCheckBox *RzCheckBox1;
    QLineEdit *RzEdit[10] = {};   // 1 to 9
    QRadioButton *RzRadioButton1, *RzRadioButton2;
    std::vector<QGroupBox *> Grupuri;   // shown only while the box is ticked

private:
    void arataGrupurile(bool da);
    // The stored format and links into their controls.
    void arataPublicarea(const UStructuriDate::TCONFIGURARE &cfg);

    SalvariPeTasta m_salvari;
};

// The local council decision that adds criteria to the emergency aid.
class TConfigFrame_HCL_AcordareAjutorUrgenta : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_HCL_AcordareAjutorUrgenta();
    void InitializareFrame() override;
    void KebNumEdit1Change();

    bool FacInitializari = false;
    TKebNumEdit *KebNumEdit1;
    TCampData *RzDateTimeEdit1;

private:
    SalvariPeTasta m_salvari;
};

// The community-work activities.
class TConfigFrame_HCL_ListaActivitatilorPrestate : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_HCL_ListaActivitatilorPrestate();
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;

    RanduriPagina<UStructuriDate::TListaACTIVITATI_PRESTATE> Randuri;
};

class TAdaugaActivitatePrestata : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaActivitatePrestata(QWidget *owner);
    void InitializareForm(const std::shared_ptr<UStructuriDate::TACTIVITATI_PRESTATE> &rand);

    std::shared_ptr<UStructuriDate::TACTIVITATI_PRESTATE> Activitate;
    QLineEdit *RzEdit1;

protected:
    QString Valideaza() override;
    void Scrie() override;
};
