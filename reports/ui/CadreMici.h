#pragma once

#include "CadruRaport.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TKebNumEdit;

// "Situatia zilnica a orelor de munca": who worked on the day, how long and at what.
class TFRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile : public CadruRaport
{
public:
    explicit TFRM_SituatieStatisticaCuImpartealaOrelorDeMuncaPerZile(QWidget *owner);
    void RzBitBtn1Click() override;

    QLineEdit *RzDateTimeEdit1;
    report::DataTable DateGenerale, ClientDataSet1;
};

// The blank medical certificate of work capacity (Anexa nr. 11), in copies.
class TFRM_RAP_CertificatMedicalBlank : public CadruRaport
{
public:
    explicit TFRM_RAP_CertificatMedicalBlank(QWidget *owner);
    void RzBitBtn1Click() override;

    TKebNumEdit *RzNumericEdit1;
};

// "Raportari lunare" > "VMG": the documents of the monthly reporting; its print shows an empty report.
class TFRM_Rap_RaportariLunareVMG : public CadruRaport
{
public:
    explicit TFRM_Rap_RaportariLunareVMG(QWidget *owner);
    void RzBitBtn1Click() override;

    QLineEdit *RzDateTimeEdit1;
    QCheckBox *RzCheckBox[5];
};

// The hidden "Anexa 5" item: its print opens the process wizard with no page.
class TFRM_Anexa_5 : public CadruRaport
{
public:
    explicit TFRM_Anexa_5(QWidget *owner);
    void RzBitBtn1Click() override;

    QComboBox *RzComboBox1;
};

// The registered persons (every PERSOANE row), from the cache, in ascending id order.
class TFRM_rap_ListaPersoanelorInregistrate : public CadruRaport
{
public:
    explicit TFRM_rap_ListaPersoanelorInregistrate(QWidget *owner, bool cuFiltru = true);
    void RzBitBtn1Click() override { GenereazaRaport_FN(1); }
    // Only criterion 1 (by id) is known; the filter arguments of the original are never given.
    void GenereazaRaport_FN(int CriteriuSortare);

    report::DataTable DateGenerale, ListaPersoane;
};

macheta::Anexa MachetaOreZilnice();
macheta::Anexa MachetaListaPersoanelorInregistrate();
