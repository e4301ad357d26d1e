#pragma once

#include "PaginaConfigurare.h"
#include "SalvariPeTasta.h"

#include <QByteArray>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace UConfigFrame_ConfigurareUnitate {

struct TJudet
{
    int id_judet = -1;
    QString Denumire, cod_judet, resedinta, cod_reg_com;
};
using TListaJudete = std::vector<TJudet>;

struct TFunctionar
{
    int id_functionar = -1;
    QString NumeSiPrenume, Functia;
};
using TListaFunctionari = std::vector<TFunctionar>;

} // namespace UConfigFrame_ConfigurareUnitate

// The institution's data, saved at every change, and its clerks.
class TConfigFrame_ConfigurareUnitate : public TPaginaLista
{
    Q_OBJECT
public:
    TConfigFrame_ConfigurareUnitate();
    void InitializareFrame() override;
    void Modificare();
    void PopuleazaListaJudete();
    void PopuleazaComboJudete();
    void PopuleazaListaFunctionari();
    void PopuleazaVT() override;
    QString VTGetText(int rand, int coloana) const override;
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;
    void RzBitBtn3Click() override;
    void UnitateJudetChange();
    void RzComboBox1Change();
    void AnCurentChange();

    // The first year whose legal values the program carries.
    static constexpr int AnCurentMinim = 2013;

    bool FacModificarileInitiale = false;
    UConfigFrame_ConfigurareUnitate::TListaJudete ListaJudete;
    UConfigFrame_ConfigurareUnitate::TListaFunctionari ListaFunctionari;
    QLineEdit *UnitateDenumire, *UnitateLocalitate, *UnitateStrada, *UnitateNr, *UnitateCP, *UnitateCIF, *ed_TELEFON,
        *ed_FAX, *ed_MAIL, *ed_SITE, *RzEdit1;
    QComboBox *UnitateJudet, *RzComboBox1;
    QSpinBox *AnCurent;   // CONFIGURARE.AN_CURENT, the working year

private:
    // A change handler's save, its error shown.
    void Salveaza();
    // The fields show the cached row, which holds what is stored.
    void arataStocate();

    SalvariPeTasta m_salvari;
};

class TAdaugaFunctionar : public TDialogConfigurare
{
    Q_OBJECT
public:
    explicit TAdaugaFunctionar(QWidget *owner);
    // Both empty: a new clerk; otherwise the function stays as it is.
    void InitializareForm(const QString &functie, const QString &NumeFunctionar);

    QLineEdit *EditFunctie, *EditFunctionar;

protected:
    QString Valideaza() override;
    void Scrie() override {}
};

// One of the two emblems printed on documents, kept as a JPEG picture in POZE_HEADER and POZE_DETALII.
class TConfigFrame_Sigla : public TConfigFrame
{
    Q_OBJECT
public:
    void InitializareFrame() override;
    void RzBitBtn1Click();   // "Alege stema"
    void RzBitBtn2Click();   // "Sterge stema"
    // The choice of a file; tests set it in place of the open dialog (an empty path: cancelled).
    std::function<QString()> AlegeFisier;

    QLabel *Image2;
    QPushButton *RzBitBtn1, *RzBitBtn2;
    const QString Denumire;

protected:
    TConfigFrame_Sigla(const QString &clasa, const QString &titlu, const QString &denumire,
                       const QString &intrebareStergere);

private:
    QString m_intrebare;
};

class TConfigFrame_SiglaRomaniei : public TConfigFrame_Sigla
{
    Q_OBJECT
public:
    TConfigFrame_SiglaRomaniei();
};

class TConfigFrame_SiglaInstitutiei : public TConfigFrame_Sigla
{
    Q_OBJECT
public:
    TConfigFrame_SiglaInstitutiei();
};

// Stores the encoded picture under the name in one transaction: one header per name, its rows replaced
// by pieces of 3,200 characters.
void ScriePozaCodificata(const QString &Denumire, const QByteArray &text);
// Deletes the named picture; false when none is stored (nothing written).
bool StergePoza(const QString &Denumire);

// The link to the registry-office program's database, in CONFIGURARE and on the workstation.
class TConfigFrame_Integrare_Registratura : public TConfigFrame
{
    Q_OBJECT
public:
    TConfigFrame_Integrare_Registratura();
    void InitializareFrame() override;
    void RzCheckBox1Click();
    void RzEdit1Change();

    bool FacInitializari = false;
    QCheckBox *RzCheckBox1;
    QLabel *Label1;
    QLineEdit *RzEdit1;
    QPushButton *RzBitBtn1;

private:
    void arata(bool legat);

    SalvariPeTasta m_salvari;
};
