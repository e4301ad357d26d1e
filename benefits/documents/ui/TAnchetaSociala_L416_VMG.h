#pragma once

#include "TabeleAncheta.h"
#include "core/util/TDateTime.h"
#include "platform/report/Layout.h"

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace UAsistentaInput {
class TBKAnchetaSociala_BK;
struct TAnchetaSocialaN;
class TDosarN;
class TPersoana_InFisaPersonala;
} // namespace UAsistentaInput
namespace UStructuriDate {
struct TCERERI_DOSAR;
}

// "Gestionare anchete sociale": one social inquiry of a case file and its printouts. Writes no row:
// it edits the inquiry line it was given, which the opener adds to the case file on OK.
class TAnchetaSociala_L416_VMG : public QDialog
{
    Q_OBJECT
public:
    explicit TAnchetaSociala_L416_VMG(QWidget *parent = nullptr);
    ~TAnchetaSociala_L416_VMG() override;

    void InitializareForm(UAsistentaInput::TAnchetaSocialaN *AnchetaSocialaN,
                          UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco, int tip_dosar);
    void PopuleazaComboCereri();

    void Tipareste(int tip_dosar);
    // An application is chosen; otherwise the clerk is told.
    bool AreCerere() const;
    void TiparesteAnchetaGoala(int tip_dosar);
    void TiparesteAnchetaPtMersInTerenSiCompletatAcolo(int tip_dosar);
    void TiparesteDuplicat(int tip_dosar);

    void InfoIChange() { InfoChange(0); }
    void InfoJChange() { InfoChange(1); }
    void InfoKChange() { InfoChange(2); }
    void InfoLChange() { InfoChange(3); }
    void InfoIMouseWheel(int delta) { InfoMouseWheel(0, delta); }
    void InfoJMouseWheel(int delta) { InfoMouseWheel(1, delta); }
    void InfoKMouseWheel(int delta) { InfoMouseWheel(2, delta); }
    void InfoLMouseWheel(int delta) { InfoMouseWheel(3, delta); }
    void RzDateTimeEdit1Change();
    void RzEdit1Change();
    void RzComboBox1Change();
    void RzRadioButton1Click();
    void RzRadioButton2Click() { RzRadioButton1Click(); }
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    // The date field, the empty date when it shows none.
    TDateTime Data() const;
    // The application chosen in the list; null for the prompt.
    const UStructuriDate::TCERERI_DOSAR *CerereSelectata() const;
    // The case file of the open person file whose applications the inquiry may follow.
    const UAsistentaInput::TDosarN *DosarulAnchetei() const;
    void LeagaCerereaSelectata();

    UAsistentaInput::TAnchetaSocialaN *AnchetaSocialaN = nullptr;
    UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco = nullptr;
    int tip_dosar = 0;
    QString LocatieSugestieInteligenta;
    std::unique_ptr<UAsistentaInput::TBKAnchetaSociala_BK> BKAnchetaSociala;

    QDateEdit *RzDateTimeEdit1;
    QLineEdit *RzEdit1;
    QComboBox *RzComboBox1;
    QTabWidget *RzPageControl1;
    QPlainTextEdit *InfoI, *InfoJ, *InfoK, *InfoL;
    QRadioButton *RzRadioButton1, *RzRadioButton2;
    QPushButton *RzBitBtn2, *RzBitBtn3;

    TabeleAncheta Tabele;
    report::Report Raport;
    // The design last laid out: "Raport2", "Raport3" or "Raport4".
    QString MachetaAleasa;
    // Where the printouts write the PDF instead of showing the preview (tests); empty: the preview.
    QString CalePdf;
    // Set by an opener that saves the inquiry before its paper exists: "Tipareste" then only checks and
    // closes with OK, and the opener prints it once the save has committed.
    bool TiparireDupaSalvare = false;
    // Shown with TiparireDupaSalvare, so that the clerk knows the paper comes with the save.
    QLabel *NotaTiparire;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void showEvent(QShowEvent *e) override;

private:
    QPlainTextEdit *memo(int litera) const;
    void InfoChange(int litera);
    void InfoMouseWheel(int litera, int delta);
    void AltaSugestie(int litera, bool urmatoarea, bool anulabil);
    void PuneSugestia(int litera, const QString &text, bool anulabil);
    void incepe();
    void arata(int editie);

    std::vector<std::shared_ptr<UStructuriDate::TCERERI_DOSAR>> m_cereri;   // the items after the prompt
    bool m_incarcare = false;   // a recorded line is shown: nothing is written into it
    bool m_sugestieNeatinsa[4] = {};   // the memo holds the suggestion as offered, nobody typed in it
    bool m_punSugestia = false;        // the memo's change is a suggestion being offered
};
