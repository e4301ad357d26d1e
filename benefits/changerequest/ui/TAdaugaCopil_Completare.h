#pragma once

#include "benefits/changerequest/ULiniiCerere.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TKebNumEdit;

// A child of a change request: added, modified, asked the reason of its deletion, or moved to
// the dependants. The dialog edits a copy of the line (`Copil`); the opener takes it back on OK.
class TAdaugaCopil_Completare : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaCopil_Completare(QWidget *parent = nullptr);

    // nullptr adds a child.
    void InitializareForm(const UHelper_CerereDeModificareACereriiInitiale::TCopilCM *Copil);
    void RzBitBtn1Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();
    // The controls into a line, as the opener takes them after OK; the copy's answers on
    // attendance and repetition for a modified child, the buttons' for an added one.
    void Scrie(UHelper_CerereDeModificareACereriiInitiale::DateCopilCM &c, bool adaugare) const;
    // The 16 checks; empty when the child may be recorded.
    QString Erori() const;

    UHelper_CerereDeModificareACereriiInitiale::DateCopilCM Copil;
    bool out_AmMutatCopilulInListaPersoanelorInIntretinere = false;
    int out_id_localitate_selectata = -1;
    QString out_denumire_localitate;
    bool PopulariInitiale = true;
    bool AccesPentruStergere = false;

    QGroupBox *GDateCopil, *GActIdentitate, *GFrecventeaza, *GSituatiaScolara, *GRepeta, *GVenituri,
        *GAltaAsistenta, *GRudenie, *GDizabilitate, *GGradinita;
    QWidget *PanouMotiv;
    QLineEdit *RzEdit1, *RzEdit2, *RzEdit3, *RzEdit4, *RzEdit5, *RzEdit6, *RzEdit7, *edBuletinEliberatDe;
    TKebNumEdit *RzNumericEdit1, *RzNumericEdit2;
    QDateEdit *DataNasterii, *edBuletinEliberatLaData;
    QComboBox *RzComboBox1, *RzComboBox2, *RzComboBox3, *RzComboBox4, *RzComboBox5, *LocalitateaScolii,
        *ComboMotivulSchimbarii;
    QRadioButton *RzRadioButton1, *RzRadioButton2, *RzRadioButton3, *RzRadioButton4, *RzRadioButton5,
        *RzRadioButton6, *RzRadioButton7, *RzRadioButton8;
    QLabel *LScoala, *LClasa, *LDinTara;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3, *RzBitBtn4;

private:
    void RzNumericEdit1Change();
    void RzNumericEdit2Change();
    void RzComboBox2Change();
    void RzComboBox3Change();
    void LocalitateaScoliiChange();
    void PopuleazaLocalitati(int id_localitate);
    void raspuns();
    void aseaza();
    bool valideaza();
};
