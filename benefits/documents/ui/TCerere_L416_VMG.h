#pragma once

#include "TabeleCerere.h"
#include "core/util/TDateTime.h"
#include "platform/report/Layout.h"

#include <QDialog>
#include <memory>

struct DateCerereFereastra;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace UAsistentaInput {
class TBKCerere_BK;
class TDosarN;
class TPersoana_InFisaPersonala;
} // namespace UAsistentaInput

// "Genereaza cerere": registers and prints the statutory application of a case file, and
// reprints a filed one from its frozen copy. Writes nothing to the database: on OK the opener
// adds the application line with a clone of BKCerere.
class TCerere_L416_VMG : public QDialog
{
    Q_OBJECT
public:
    explicit TCerere_L416_VMG(QWidget *parent = nullptr);
    ~TCerere_L416_VMG() override;

    void InitializareForm(int id_cerere, UAsistentaInput::TDosarN *DosarN,
                          UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco, const QString &nr_cerere,
                          TDateTime DataCerere, const QString &DeclPersoanei, const QString &TipDosar);
    void PreInitializareSuplimente(int tip_incalzire, const QString &furnizor, const QString &cod_titular,
                                   const QString &pod, const QString &cnp_titular);
    void Tipareste();
    // The form's data pass the checks; otherwise the clerk is told what is missing.
    bool DateComplete();
    // BKCerere built from the form and the person, without printing.
    void ConstruiesteCopia();
    // The paper of BKCerere as it stands.
    void TiparesteCopia();
    void TiparesteCerereSuplimentare(int id_cerere, int id_persoana, const QString &NrCerere, TDateTime DataCerere);
    void TiparestePaginaGoala();

    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzCheckBox1Click();
    void RzCheckBox2Click();
    void RzCheckBox4Click();
    void DeclaratiaPersoaneiChange();
    void DeclaratiaPersoaneiMouseWheel(int delta);
    void AsazaPanourileSuplimente();

    // The date field, the empty date when it shows none.
    TDateTime Data() const;

    int id_cerere = -1;
    QString TipDosar;
    QString LocatieSugestieInteligenta;
    UAsistentaInput::TDosarN *DosarN = nullptr;
    UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco = nullptr;
    std::unique_ptr<UAsistentaInput::TBKCerere_BK> BKCerere;

    QFrame *RzPanel1, *RzPanel2, *RzPanel4;
    QFrame *RzPanel5, *RzPanel6, *RzPanel7, *RzPanel8, *RzPanel9, *RzPanel10, *RzPanel11;
    QLineEdit *RzEdit1;
    QDateEdit *RzDateTimeEdit1;
    QPlainTextEdit *DeclaratiaPersoanei;
    QPushButton *RzBitBtn1, *RzBitBtn2;
    QCheckBox *RzCheckBox1, *RzCheckBox2, *RzCheckBox3, *RzCheckBox4;
    QLineEdit *RzEdit2, *RzEdit3, *RzEdit4, *RzEdit5, *RzEdit6, *RzEdit7, *RzEdit8, *RzEdit9, *RzEdit10, *RzEdit11,
        *RzEdit12;

    TabeleCerere Tabele;
    report::Report Raport;
    // The design last laid out: "Raport2" … "Raport5".
    QString MachetaAleasa;
    // Where the printouts write the PDF instead of showing the preview (tests); empty: the preview.
    QString CalePdf;
    // Set by an opener that saves the application before its paper exists: "Tipareste" then only checks,
    // builds BKCerere and closes with OK, and the opener prints it once the save has committed.
    bool TiparireDupaSalvare = false;
    // Shown with TiparireDupaSalvare, so that the clerk knows the paper comes with the save.
    QLabel *NotaTiparire;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void showEvent(QShowEvent *e) override;

private:
    DateCerereFereastra DateFereastra() const;
    void construiesteSuplimente();
    void aplicaInaltimi(int inaltimePanou1, int inaltime);
    void arata(const QString &macheta);
    void AltaSugestie(bool urmatoarea, bool anulabil);
    void PuneSugestia(const QString &text, bool anulabil);

    bool m_sugestieNeatinsa = false;   // the declaration holds the suggestion as offered, nobody typed in it
    bool m_punSugestia = false;        // the declaration's change is a suggestion being offered
};
