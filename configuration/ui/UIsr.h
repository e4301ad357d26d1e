#pragma once

#include "PaginaConfigurare.h"
#include "configuration/LiniiIsr.h"
#include "datamodel/TabeleLegislatie.h"

class TCampData;
class TCapatPerioada;
class TKebNumEdit;

// The ISR value by period, in FORMULE_ISR, read and written with the page's own SQL.
class TCOnfigFrame_ISR : public TPaginaLista
{
    Q_OBJECT
public:
    TCOnfigFrame_ISR();
    void InitializareFrame() override {}
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;

    TListaLiniiVT ListaLiniiVT;

private:
    void SalveazaLiniile();
};

class TConfig_AdaugaLinieISR : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TConfig_AdaugaLinieISR(QWidget *owner);
    // Tip "Insert" or "Update"; anything else is announced and the dialog still opens.
    void Initializare(const QString &Tip, TDateTime DataStart, TDateTime DataStop, Currency Valoare);
    void CopiazaIn(TLinieVT &l) const;

    TCapatPerioada *Start, *Stop;
    TKebNumEdit *KebNumEdit1;

protected:
    QString Valideaza() override;
    void Scrie() override {}
};

// The family-allowance brackets by period, shown from the cache; nothing here writes.
class TConfigFrame_ISR_pt_ASF : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_ISR_pt_ASF();
    void InitializareFrame() override {}
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override {}
    void RzBitBtn2Click() override {}
    void RzBitBtn3Click() override {}

    RanduriPagina<UStructuriDate::TListaFORMULE_ISR_VALORI_ASF> ListaLinii;
};

// The educational supplement's income limit and ISR multiplier by period, through the cache list.
class TConfigFrame_ISR_pt_SuplimentEducational : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_ISR_pt_SuplimentEducational();
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;

    RanduriPagina<UStructuriDate::TListaFORMULE_ISR_SE> Randuri;
};

class TAdaugaPozitieConfig_ISR_SE : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaPozitieConfig_ISR_SE(QWidget *owner);
    // A copy of the row is edited; none: a new one.
    void InitializareForm(const std::shared_ptr<UStructuriDate::TFORMULE_ISR_SE> &rand);

    std::shared_ptr<UStructuriDate::TFORMULE_ISR_SE> FORMULE_ISR_SE;
    bool TrebuieSaFacInsert = false;
    bool FacInitializari = false;
    TCampData *RzDateTimeEdit1, *RzDateTimeEdit2;
    TKebNumEdit *KebNumEdit1, *KebNumEdit2;   // the income limit, the unit value

protected:
    QString Valideaza() override;
    void Scrie() override;
};
