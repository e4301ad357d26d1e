#pragma once

#include "PaginaConfigurare.h"
#include "configuration/LiniiVenitMinim.h"
#include "datamodel/TabeleLegislatie.h"

class QLineEdit;
class TCapatPerioada;
class TCampData;
class TKebNumEdit;

// The minimum gross wage by period, written through its cache list.
class TConfigFrame_SalariulMinimBrut : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_SalariulMinimBrut();
    void InitializareFrame() override {}
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;

    RanduriPagina<UStructuriDate::TListaFORMULE_SALAR_MINIM> Randuri;
};

// Takes a minimum wage; the page writes it.
class TConfig_AdaugaSalarMinim : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TConfig_AdaugaSalarMinim(QWidget *owner);
    // Tip "Insert" or "Update"; anything else raises.
    void Initializare(const QString &Tip, TDateTime DataStart, TDateTime DataStop, Currency Valoare, Currency NrOre,
                      const QString &Legea);
    // The values entered: 0 and 01.01.2100 for the ticked ends.
    void CopiazaIn(UStructuriDate::TFORMULE_SALAR_MINIM &r) const;

    TCapatPerioada *Start, *Stop;
    TKebNumEdit *KebNumEdit1, *KebNumEdit2;   // the wage, the monthly hours
    QLineEdit *RzEdit1;                       // the law

protected:
    QString Valideaza() override;
    void Scrie() override {}
};

// The minimum income per family by period, in CFG_SAL_MIN, written with the page's own SQL.
class TConfigFrame_HCL_VenitulMinimPerFamilie : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_HCL_VenitulMinimPerFamilie();
    void InitializareFrame() override {}
    void PopuleazaVT() override { PopuleazaVT1(); }
    void PopuleazaVT1();
    QString VTGetText(int rand, int coloana) const override { return VT1GetText(rand, coloana); }
    QString VT1GetText(int rand, int coloana) const;
    void RzBitBtn1Click() override;   // "Adauga"
    void RzBitBtn2Click() override;   // "Modifica"
    void RzBitBtn3Click() override;   // "Sterge"
    void RzBitBtn6Click();            // "Configurari implicite"

    TListaLiniiVT1 ListaLiniiVT1;
    QPushButton *RzBitBtn6;
};

class TAdaugaLinieSalarMinim : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaLinieSalarMinim(QWidget *owner);
    void InitializareForm(int id_linie);

    int id_linie = -1;
    int64_t fc_hash = -1;   // the line's version as the dialog read it: a save checks it
    TCampData *RzDateTimeEdit1, *RzDateTimeEdit2;
    TKebNumEdit *Pers[6];   // 1 to 5 persons, then each further person

protected:
    QString Valideaza() override;
    void Scrie() override;
};
