#pragma once

#include <QDialog>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace UAsistentaInput {
struct TCopil;
}
namespace UStructuriDate {
struct TCOPIII_SOLICITANTULUI;
}

// A child of the applicant. The dialog works on a copy of the child's row, so that nothing
// reaches the case model before the opener copies the row back on OK.
class TAdaugaCopil : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaCopil(QWidget *parent = nullptr);
    ~TAdaugaCopil() override;

    void InitializareForm(const UAsistentaInput::TCopil *Copil);
    // The row as the controls show it; the keys are the copy's.
    UStructuriDate::TCOPIII_SOLICITANTULUI CitesteRand() const;
    void RzBitBtn1Click();
    void MutaCopilClick();
    void LocalitatiClick();

    // The copy being edited (a new line when adding).
    std::unique_ptr<UAsistentaInput::TCopil> Copil;
    int out_id_localitate_selectata = -1;
    QString out_denumire_localitate;
    bool out_AmMutatCopilulInListaPersoanelorInIntretinere = false;
    bool PopulariInitiale = true;

    QGroupBox *GBDateCopil, *GBActIdentitate, *GBFrecventeazaScoala, *GBSituatiaScolara, *GBRepeta, *GBVenituri,
        *GBAltaAsistenta, *GBRudenie, *GBDizabilitate, *GBGradinita;
    QLineEdit *EDNume, *EDPrenume, *EDVarsta, *EDCNP, *EDSeria, *EDNr, *EDEliberatDe, *EDScoala, *EDClasa,
        *EDDinTara;
    QDateEdit *EDDataNasterii, *EDEliberatLaData;
    QComboBox *CBTipAct, *RzComboBox2, *CBLocalitate, *CBAltaAsistenta, *CBGradRudenie, *CBGradDizabilitate;
    QRadioButton *RBFrecventeazaDa, *RBFrecventeazaNu, *RBRepetaDa, *RBRepetaNu, *RBVenituriNu, *RBVenituriDa,
        *RBGradinitaDa, *RBGradinitaNu;
    QLabel *LScoala, *LClasa, *LDinTara;
    QPushButton *RzBitBtn1, *RzBitBtn2, *BTLocalitati, *BTMutaCopil;

private:
    void construieste();
    void VarstaChange();
    void CNPChange();
    void TipScoalaChange();
    void AltaAsistentaChange();
    void PopuleazaLocalitati(int id_localitate);
    void LocalitateChange();
    void raspunsSchimbat();
    void aseaza();
    bool valid();
    // What each answer showed when the child opened: an answer the clerk left as shown keeps the stored
    // value, so that an unanswered question is not saved as answered.
    struct Raspunsuri
    {
        int TipAct, TipScoala, AltaAsistenta, Rudenie, Dizabilitate;
        int Frecventeaza, Repeta, Venituri, Gradinita;   // 1 "DA", 0 "NU", -1 neither
        bool operator==(const Raspunsuri &) const = default;
    };
    Raspunsuri raspunsuri() const;
    std::optional<Raspunsuri> m_aratat;
    std::unique_ptr<UStructuriDate::TCOPIII_SOLICITANTULUI> m_citit;
};
