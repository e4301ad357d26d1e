#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Layout.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Colectare date generare raport Anexa 4": month, delegate and number of the register of the documents
// establishing new payments; the persons window previews the ASF one ("Normal"), the Centralizat batch
// writes the VMG and ASF ones ("LaGramada").
class TRaport_Anexa4 : public QDialog
{
public:
    explicit TRaport_Anexa4(QWidget *parent = nullptr);

    // ("Normal", empty, "ASF") from the menu; ("LaGramada", the PDF's path, "VMG" or "ASF") from the batch.
    void Initializare(const QString &TipRaport, const QString &LocatieSalvare, const QString &GeneratPentruTipulDeDosar);
    // Month 1 to 12; id_delegat -1 leaves the delegate's fields empty.
    void GenereazaRaport(int LunaCalcul, int id_delegat);

    void RzBitBtn1Click();   // "Tipareste"
    void RzBitBtn2Click();   // "Renunt"

    QLabel *Label1, *Label2, *Label3;
    QComboBox *RzComboBox1;
    QComboBox *ComboDelegati;
    QLineEdit *RzEdit1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    report::DataTable AlteDate;
    report::DataTable dsListaLiniiRaport;
    report::Report Raport;

private:
    QString TipRaport = QStringLiteral("Nedefinit!");
    QString LocatieSalvare;
    QString GeneratPentruTipulDeDosar = QStringLiteral("Nedefinit!");
};
