#pragma once

#include "TabeleCerere.h"
#include "core/util/TDateTime.h"
#include "platform/report/Layout.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace UAsistentaInput {
class TDosarN;
class TPersoana_InFisaPersonala;
} // namespace UAsistentaInput

// The kindergarten-supplement application: number, date and declaration, printed from the
// applicant's live case model. Writes nothing; on OK the opener records the application.
class TCerere_SuplimentPrescolari : public QDialog
{
    Q_OBJECT
public:
    explicit TCerere_SuplimentPrescolari(QWidget *parent = nullptr);
    ~TCerere_SuplimentPrescolari() override;

    void InitializareForm(int id_cerere, UAsistentaInput::TDosarN *DosarN,
                          UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco, const QString &nr_cerere,
                          TDateTime DataCerere, const QString &DeclPersoanei, const QString &TipDosar);
    void Tipareste();
    // The number and the date are given; otherwise the clerk is told which is missing.
    bool DateComplete();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void DeclaratiaPersoaneiChange();

    TDateTime Data() const;

    int id_cerere = -1;
    QString TipDosar;
    UAsistentaInput::TDosarN *DosarN = nullptr;
    UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco = nullptr;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *RzEdit1;
    QDateEdit *RzDateTimeEdit1;
    QPlainTextEdit *DeclaratiaPersoanei;
    QPushButton *RzBitBtn1, *RzBitBtn2;

    TabeleCerere Tabele;
    report::Report Raport2;
    // Where Tipareste writes the PDF instead of showing the preview (tests); empty: the preview.
    QString CalePdf;
    // Set by an opener that saves the application before its paper exists: "Tipareste" then only checks
    // and closes with OK, and the opener calls Tipareste once the save has committed.
    bool TiparireDupaSalvare = false;
    // Shown with TiparireDupaSalvare, so that the clerk knows the paper comes with the save.
    QLabel *NotaTiparire;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QString LocatieSugestieInteligenta = QStringLiteral("CerereSupliment");
    void umple();
};
