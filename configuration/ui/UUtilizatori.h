#pragma once

#include "PaginaConfigurare.h"
#include "configuration/Utilizatori.h"

#include <functional>

class QLineEdit;
class QListWidget;

// The "Utilizatori" page.
class TConfigFrame_Utilizatori : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_Utilizatori();
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;

    RanduriPagina<UStructuriDate::TListaUTILIZATORI> Randuri;
};

// Adds or modifies a user with the user's rights.
class TAdaugaUtilizator : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaUtilizator(QWidget *owner);
    // A copy of the row is edited; none: a new user.
    void InitializareForm(const std::shared_ptr<UStructuriDate::TUTILIZATORI> &rand);
    void PopuleazaElementarRzDrepturiAcces();
    int NrBifePuse() const;
    QList<int> SectiuniBifate() const;
    void RzBitBtn3Click();

    std::shared_ptr<UStructuriDate::TUTILIZATORI> UTILIZATORI;
    // Heard when a save is refused because the user is no longer stored (deleted on another workstation).
    std::function<void()> RandSters;
    TListaGrupeSectiuni ListaGrupeSectiuni;
    QLineEdit *Nume, *Prenume, *Utilizator, *Functie, *Parola, *ParolaRe, *Legitimatie;
    QListWidget *RzDrepturiAcces;
    QPushButton *RzBitBtn3;

protected:
    QString Valideaza() override;
    void Scrie() override;

private:
    void dacaNuMaiExista();
};

// Changes a user's password after checking the old one; the change is stored at once.
class TSchimbaParola : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TSchimbaParola(QWidget *owner);
    void InitializareForm(const UStructuriDate::TUTILIZATORI &rand);

    QLineEdit *RzMaskEdit1, *RzMaskEdit2, *RzMaskEdit3;
    int IdUtilizator = -1;
    QString ParolaStocata;   // what the new password was stored as

protected:
    QString Valideaza() override;
    void Scrie() override;
};
