#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

// The monthly situation of the able-to-work persons and their community work: the persons window
// previews it ("Normal"), the Centralizat batch writes its PDF ("LaGramada").
class TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate : public QDialog
{
public:
    explicit TRaport_Form_PersoaneleApteDeMuncaSiActivitatilePrestate(QWidget *parent = nullptr);

    // Must precede the generation: "Normal" previews, "LaGramada" writes the PDF at `LocatieSalvare`.
    void InitializareRaport(const QString &TipRaport, const QString &LocatieSalvare);
    // Month 1 to 12 of the configured year.
    void GenereazaRaport(int PentruLuna);

    void RzBitBtn1Click();   // "Genereaza"
    void RzBitBtn2Click();   // "Renunt"

    QLabel *Label1;
    QComboBox *RzComboBox1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    report::DataTable dsDateGenerale;
    report::DataTable dsLiniiTabel;
    report::Report Raport;

private:
    QString TipRaport = QStringLiteral("Neinitializat");
    QString LocatieSalvare;
};
