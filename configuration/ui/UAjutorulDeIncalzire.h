#pragma once

#include "PaginaConfigurare.h"
#include "core/util/Currency.h"
#include "core/util/TDateTime.h"

#include <memory>
#include <vector>

class QPushButton;
class QTabWidget;
class QTreeView;
class ListaVirtuala;
class TCapatPerioada;
class TKebNumEdit;
class TCFG_Sesiune_AjutorulDeIncalzire;

// One heating-aid scale as the editor holds it, with its tab and bracket frame.
struct TSetConfigurare
{
    int ID_CFG_AJUTOR_INCALZIRE = 0;
    TDateTime DATA_START;
    TDateTime DATA_STOP;
    QWidget *Tab = nullptr;
    TCFG_Sesiune_AjutorulDeIncalzire *FRM = nullptr;
};

class TListaSeturiConfigurare
{
public:
    // One tab per stored scale, in key order, the last one active.
    void PopuleazaLista(QTabWidget *Parinte);
    int Count() const { return static_cast<int>(Lista.size()); }

    std::vector<std::unique_ptr<TSetConfigurare>> Lista;
};

// The heating-aid scale editor: one tab per scale with the grid of its brackets.
class TConfigFrame_AjutorulDeIncalzire : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_AjutorulDeIncalzire();
    ~TConfigFrame_AjutorulDeIncalzire() override;
    void InitializareFrame() override;
    void RzBitBtn1Click();   // "Adauga sesiune configurari"
    void RzBitBtn3Click() {} // "Sterge sesiune de configurari": no action

    QTabWidget *RzPageControl1 = nullptr;
    QPushButton *RzBitBtn1 = nullptr, *RzBitBtn3 = nullptr;
    TListaSeturiConfigurare ListaSeturiConfigurare;
};

// One bracket of a scale as the bracket grid shows it.
struct TLinie
{
    int ID_LINIE_CFG_AJUTOR_INCALZIRE = 0;
    int ID_CFG_AJUTOR_INCALZIRE = 0;
    Currency VALOARE_START;
    Currency VALOARE_STOP;
    Currency AJUTOR_ACORDAT;
};

// The brackets of one scale, read from the database by their start.
class TListaLinii
{
public:
    void PopuleazaLista(int ID_CFG_AJUTOR_INCALZIRE);
    int Count() const { return static_cast<int>(Lista.size()); }
    std::vector<TLinie> Lista;
};

// The bracket grid of one scale with "Adauga", "Modifica" and "Sterge".
class TCFG_Sesiune_AjutorulDeIncalzire : public QFrame
{
    Q_OBJECT
public:
    explicit TCFG_Sesiune_AjutorulDeIncalzire(QWidget *owner = nullptr);
    ~TCFG_Sesiune_AjutorulDeIncalzire() override;
    void InitializareFrame(int ID_CFG_AJUTOR_INCALZIRE);
    void PopuleazaVT();
    QString VTGetText(int rand, int coloana) const;
    void RzBitBtn1Click();   // "Adauga"
    void RzBitBtn2Click();   // "Modifica"
    void RzBitBtn3Click();   // "Sterge"

    int ID_CFG_AJUTOR_INCALZIRE = -1;
    TListaLinii ListaLinii;
    QTreeView *VT = nullptr;
    QPushButton *RzBitBtn1 = nullptr, *RzBitBtn2 = nullptr, *RzBitBtn3 = nullptr;
    ListaVirtuala &Lista() { return *m_lista; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    std::unique_ptr<ListaVirtuala> m_lista;
};

// The dialog that adds a scale after the last one.
class TAdaugaSesiune_AjutorulDeIncalzire : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaSesiune_AjutorulDeIncalzire(QWidget *owner = nullptr);
    // The last scale's end (0: no scale yet); an open last scale is closed the day before the new
    // one starts, so its key and start are given with it.
    void InitializareForm(TDateTime UltimaDataStop, int IdUltimaSesiune = -1, TDateTime UltimaDataStart = {});

    TCapatPerioada *Start = nullptr;
    TCapatPerioada *Stop = nullptr;
    TDateTime UltimaDataStop;
    bool ConfigurariInitiale = false;
    int IdSesiuneNoua = -1;   // set by a successful write

protected:
    QString Valideaza() override;
    void Scrie() override;

private:
    int m_idUltima = -1;
    TDateTime m_ultimaDataStart;
};

// The bracket dialog: its key (-1 for a new bracket of the scale given), the six values.
class TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire(QWidget *owner = nullptr);
    void InitializareForm(int ID_LINIE_CFG_AJUTOR_INCALZIRE, int ID_CFG_AJUTOR_INCALZIRE);

    int ID_LINIE_CFG_AJUTOR_INCALZIRE = -1;
    int ID_CFG_AJUTOR_INCALZIRE = -1;
    TKebNumEdit *VALOARE_START = nullptr, *VALOARE_STOP = nullptr, *VALOARE_STOP_FAM_MONO = nullptr;
    TKebNumEdit *AJUTOR_GAZE = nullptr, *AJUTOR_ACORDAT = nullptr, *ELECTRIC = nullptr;

protected:
    QString Valideaza() override;
    void Scrie() override;
};
