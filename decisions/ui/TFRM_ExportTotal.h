#pragma once

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The county agency's payments table: a folder, "Genereaza exporturile" and the progress.
// Hosted by the report window and the "Centralizat" window; the monthly closing uses it unseen.
class TFRM_ExportTotal : public QFrame
{
public:
    explicit TFRM_ExportTotal(QWidget *AOwner = nullptr);

    void RzBitBtn1Click();   // "Selectati locatia"
    void RzBitBtn2Click();   // "Genereaza exporturile"
    void Say(const QDateTime &TimpStartFisa, const QDateTime &TimpStartTotal, int PozitiaCurentaElement,
             int NrTotalPozitiiIndividual, int PozitiaCurentaTotal);

    // Notifications the host may set; one left unset is skipped.
    std::function<void(QObject *sender)> AmInceputOperatiunile;
    std::function<void(QObject *sender)> AmFinalizatOperatiunile;
    std::function<void(QObject *sender)> PreiauVMG;
    std::function<void(QObject *sender)> PreiauASF_Monoparental;
    std::function<void(QObject *sender)> PreiauVMG_Complementara;
    std::function<void(QObject *sender)> PreiauIncalzire;
    std::function<void(QObject *sender)> PreiauInmormantare;
    std::function<void(QObject *sender)> PreiauUrgenta;
    // Lines for the host's log (case files left out); unset, they reach the clerk as a message.
    std::function<void(const QString &)> Jurnal;
    // The folder dialog; tests replace it.
    std::function<QString(QWidget *)> AlegeFolder;

    QDate DataPreluarii;
    QString sDBPath;
    QString sTableName;
    int NrTotalPozitii = 0;
    QString TipFisaExport;

    // Set by a host that commits later: the table stays under TabelaTemporara until the host
    // moves it to TabelaFinala (after its commit) or deletes it (after its rollback).
    bool RedenumireAmanata = false;
    QString TabelaTemporara;
    QString TabelaFinala;

    QLineEdit *RzEdit1;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QProgressBar *RzProgressBar1;
    QProgressBar *RzProgressBar2;
};
