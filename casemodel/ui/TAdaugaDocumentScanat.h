#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the JPEG file of a scanned document.
class TAdaugaDocumentScanat : public QDialog
{
    Q_OBJECT

public:
    explicit TAdaugaDocumentScanat(QWidget *parent = nullptr);

    void InitializareForm(bool Scanez, const QString &TipDocument, const QString &InfoDocument);

    void BtnDeschideClick();
    void BtnOKClick();
    void BtnRenuntClick();

    // The file-open dialog; tests answer in its place. An empty text: nothing chosen.
    std::function<QString(QWidget *)> AlegeFisier;

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *BtnDeschide;
    QPushButton *BtnOK;
    QPushButton *BtnRenunt;
};

// Makes the scanned documents of the case model ask through this dialog.
void InstaleazaDialogScanare();
