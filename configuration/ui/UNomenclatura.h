/*
 * Declares the address pages and their editing dialogs in pairs, a TPaginaLista with the
 * TDialogConfigurare it opens. A page keeps the rows it shows in Randuri, and the pages with
 * pickers also keep the rows behind each combo, so the numbers coming from the view or a combo are
 * positions in those members, not database ids. A dialog works on its own record, which
 * InitializareForm must set before Scrie is called.
 */
#pragma once

#include "PaginaConfigurare.h"
#include "datamodel/TabeleAdrese.h"

class QComboBox;
class QLineEdit;
class TKebNumEdit;

class TConfigFrame_Nomenclatura_localitati : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_Nomenclatura_localitati();
    void PopuleazaVT() override { PopuleazaVTLocalitati(); }
    void PopuleazaVTLocalitati();
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;

    // Indexed by view row, so it must change only together with a new count passed to Afiseaza.
    RanduriPagina<UStructuriDate::TListaLOCALITATI> Randuri;
};

class TAdaugaLocalitate : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaLocalitate(QWidget *owner);
    void InitializareForm(const std::shared_ptr<UStructuriDate::TLOCALITATI> &Loc);
    void RzEdit1Change();

    std::shared_ptr<UStructuriDate::TLOCALITATI> Localitate;
    QLineEdit *RzEdit1;

protected:
    QString Valideaza() override;
    void Scrie() override;
};

class TConfigFrame_Nomenclatura_Strazi : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_Nomenclatura_Strazi();
    void InitializareFrame() override { PopuleazaComboLocalitati(); }
    void PopuleazaComboLocalitati();
    // The overload without an argument overrides the base method and takes the id from the picker;
    // handlers that already know the id call the other one directly.
    void PopuleazaVT() override { PopuleazaVT(LocalitateaAleasa()); }
    void PopuleazaVT(int id_localitate);
    void ComboLocalitatiChange();
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;
    // The picker's locality; -1 on its first entry.
    int LocalitateaAleasa() const;

    QComboBox *ComboLocalitati;
    RanduriPagina<UStructuriDate::TListaLOCALITATI> Localitati;
    RanduriPagina<UStructuriDate::TListaSTRAZI> Randuri;
};

class TAdaugaStrada : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaStrada(QWidget *owner);
    void InitializareForm(const std::shared_ptr<UStructuriDate::TSTRAZI> &Strada, int id_localitate);

    // A copy or a new record, so during an edit it keeps the stored name for the unchanged test in
    // Scrie.
    std::shared_ptr<UStructuriDate::TSTRAZI> Strada;
    int id_localitate = -1;
    QLineEdit *Localitatea, *RzEdit1;

protected:
    QString Valideaza() override;
    void Scrie() override;
};

class TConfigFrame_Nomenclatura_CoduriPostale : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_Nomenclatura_CoduriPostale();
    void InitializareFrame() override;
    void PopuleazaComboLocalitati();
    void PopuleazaComboStrazi(int id_localitate, int id_strada_selectata);
    void PopuleazaVT() override { PopuleazaVT(StradaAleasa()); }
    void PopuleazaVT(int id_strada);
    void ComboLocalitatiChange();
    void ComboStraziChange();
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;
    // The picker's street; -1 on its first entry.
    int StradaAleasa() const;

    QComboBox *ComboLocalitati, *ComboStrazi;
    RanduriPagina<UStructuriDate::TListaLOCALITATI> Localitati;
    // Streets of the chosen locality only, one position behind ComboStrazi; empty while no
    // locality is chosen.
    RanduriPagina<UStructuriDate::TListaSTRAZI> Strazi;
    RanduriPagina<UStructuriDate::TListaCODURI_POSTALE> Randuri;
};

class TAdaugaCodPostal : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaCodPostal(QWidget *owner);
    void InitializareForm(const std::shared_ptr<UStructuriDate::TCODURI_POSTALE> &CodPostal, int id_strada);
    void RzNumericEdit1Change();
    void RzNumericEdit2Change();
    void RzNumericEdit3Change();

    // The change handlers write typed values into it at once.
    std::shared_ptr<UStructuriDate::TCODURI_POSTALE> CodPostal;
    int id_strada = -1;
    // True only while InitializareForm fills the fields, so that the handlers leave CodPostal
    // alone.
    bool SuntInSectiuneaInitializare = false;
    QLineEdit *Localitatea, *Strada;
    TKebNumEdit *RzNumericEdit1, *RzNumericEdit2, *RzNumericEdit3;

protected:
    QString Valideaza() override;
    void Scrie() override;
};
