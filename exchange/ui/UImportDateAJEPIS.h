#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The employment agency's workbook ("Anexa 2") imported against the persons kept.
class TImportDateAJEPIS : public QDialog
{
    Q_OBJECT
public:
    explicit TImportDateAJEPIS(QWidget *parent = nullptr);

    void RzBitBtn1Click();   // browse
    void RzBitBtn4Click();   // "Preluare"
    void RzBitBtn5Click();   // "Renunt"
    void Say(const QString &text, int InElementul, int pozitie, int total);

    // The file-open dialog; tests answer in its place. An empty text: nothing chosen.
    std::function<QString(QWidget *)> AlegeFisier;

    QLineEdit *edAnexa2;
    QPushButton *RzBitBtn1, *RzBitBtn4, *RzBitBtn5;
    QLabel *Label4, *Label5;
    QProgressBar *RzProgressBar1, *RzProgressBar2;
    int PasulCurentDinElementu1 = 0;

private:
    QWidget *m_progres;
};
