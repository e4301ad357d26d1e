/*
 * Declares two list pages and the dialogs that edit their rows: one pair sets which clerks sign a
 * report, the other keeps delegates. A page answers for its cells through VTGetText by row and
 * column, so the row number has to match the position in the list the page holds. In each dialog
 * InitializareForm takes the row to edit, and checking (Valideaza) is kept apart from storing
 * (Scrie).
 */
#pragma once

#include "PaginaConfigurare.h"
#include "datamodel/TabeleSemnaturi.h"
#include "datamodel/TabeleUtilizatori.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace UConfigFrame_CasetaSemnaturiPeRapoarte {

// A report's signature box as the page shows it.
struct TRaport
{
    int id_raport = -1;
    QString denumireRaport;
    int tip_semnaturi = 0;
    QString Semnatura1_NUME, Semnatura1_FUNCTIE, Semnatura2_NUME, Semnatura2_FUNCTIE, Semnatura3_NUME,
        Semnatura3_FUNCTIE;
};

class TListaRapoarte
{
public:
    // Takes ownership of X, which must not be null: operator[] dereferences the entry without a
    // test.
    void Add(std::unique_ptr<TRaport> X) { m_rapoarte.push_back(std::move(X)); }
    void QuickAdd(int id_raport, int tip_semnaturi, const QString &denumire_raport, const QString &Semnatura1_NUME,
                  const QString &Semnatura1_FUNCTIE, const QString &Semnatura2_NUME,
                  const QString &Semnatura2_FUNCTIE, const QString &Semnatura3_NUME,
                  const QString &Semnatura3_FUNCTIE);
    void PopuleazaListaRapoarte();
    int Count() const { return static_cast<int>(m_rapoarte.size()); }
    // Goes through at(), so a bad index throws std::out_of_range; -1 becomes a huge size_t and
    // throws too. The reference stays good when more reports are added, because the vector moves
    // the pointers and not the reports.
    const TRaport &operator[](int i) const { return *m_rapoarte.at(static_cast<size_t>(i)); }

private:
    std::vector<std::unique_ptr<TRaport>> m_rapoarte;
};

} // namespace UConfigFrame_CasetaSemnaturiPeRapoarte

// Which clerks sign each printed report.
class TConfigFrame_CasetaSemnaturiPeRapoarte : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_CasetaSemnaturiPeRapoarte();
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;   // "Configurare"
    void RzBitBtn2Click() override {}
    void RzBitBtn3Click() override {}

    UConfigFrame_CasetaSemnaturiPeRapoarte::TListaRapoarte ListaRapoarte;
};

namespace UForm_ConfigurareSemnaturiPeRapoarte {

struct TFunctionar
{
    // Stays -1 until a clerk's id is filled in.
    int id_functionar = -1;
    QString nume_si_prenume, functie;
};

using TListaFunctionari = std::vector<TFunctionar>;

} // namespace UForm_ConfigurareSemnaturiPeRapoarte

class TForm_ConfigurareSemnaturiPeRapoarte : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TForm_ConfigurareSemnaturiPeRapoarte(QWidget *owner);
    void InitializareForm(int id_raport);
    void PopuleazaListaFunctionari();
    void PopuleazaComboCuListaFunctionari(QComboBox *Combo, int id_functionar_selectat);

    int id_raport = -1;
    std::shared_ptr<UStructuriDate::TSEMNATURI_PE_RAPOARTE> SEMNATURI_PE_RAPOARTE;
    UForm_ConfigurareSemnaturiPeRapoarte::TListaFunctionari ListaFunctionari;
    QLabel *DenumireRaport;
    QComboBox *Functie1, *Functie2, *Functie3;

protected:
    // The empty string means no objection, as in TAdaugaFunctionar::Valideaza, so no choice of
    // clerks is refused here.
    QString Valideaza() override { return {}; }
    void Scrie() override;

private:
    void alege(int loc, int index);
};

// The town hall's delegates.
class TTConfigFrame_ListaDelegatiPrimarie : public TPaginaLista
{
    Q_OBJECT
public:
    TTConfigFrame_ListaDelegatiPrimarie();
    // The empty body replaces the inherited step, so list filling rests with PopuleazaVT.
    void InitializareFrame() override {}
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;

    RanduriPagina<UStructuriDate::TListaLISTA_DELEGATI> Randuri;
};

class TAdaugaDelegat : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaDelegat(QWidget *owner);
    void InitializareForm(const std::shared_ptr<UStructuriDate::TLISTA_DELEGATI> &rand);

    std::shared_ptr<UStructuriDate::TLISTA_DELEGATI> Delegat;
    QLineEdit *RzEdit1, *RzEdit2, *RzEdit3;

protected:
    QString Valideaza() override;
    void Scrie() override;
};
