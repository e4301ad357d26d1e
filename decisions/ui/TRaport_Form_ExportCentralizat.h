#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TFRM_ExportTotal;

// "Centralizat": the county agency's payments table, then the chosen registers of the month as PDF
// files in the same folder.
class TRaport_Form_ExportCentralizat : public QDialog
{
public:
    explicit TRaport_Form_ExportCentralizat(QWidget *parent = nullptr);

    // Raised by the export frame before it writes anything: takes its folder and sets the month it
    // exports to the one chosen; a register ticked without a month stops the export here.
    void AmInceputOperatiunile(QObject *Sender);
    // Raised by the export frame once its table is written with lines: the ticked registers in
    // order, then the success message. A failing register raises and stops the batch there.
    void GenereazaCentralizat(QObject *Sender);

    QCheckBox *RzCheckBox1, *RzCheckBox2, *RzCheckBox3, *RzCheckBox4, *RzCheckBox5;
    QComboBox *ComboLunaCalcul;
    QComboBox *ComboDelegati;
    QLineEdit *RzEdit1;
    QLabel *Label1;
    TFRM_ExportTotal *FRM_ExportTotal;

private:
    void VerificaLuna() const;
    void Stare(const QString &text);

    QString LocatieSalvarePrimita;
    QDate DataPreluariiFrame;   // the frame's day, exported while no month is chosen
};
