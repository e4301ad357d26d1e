#pragma once

#include "core/util/TDateTime.h"
#include "decisions/PublicareDispozitii.h"

#include <QDialog>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TKebNumEdit;
class TDispozitiaPrimarului_Documente_Raport;

namespace db {
class Query;
}
namespace UHelper_DispozitiaPrimarului_N {
class TListaDosare;
}

enum TTipDocumentEmis { tdeNimic, tdeToate, tdeAcordare, tdeModificare, tdeSuspendare, tdeIncetare };

// Numbers, prints, saves and publishes the decisions of one workbench run.
class TDispozitiaPrimarului_Documente : public QDialog
{
    Q_OBJECT
public:
    explicit TDispozitiaPrimarului_Documente(QWidget *parent = nullptr);

    void FormCreate();
    // No queries: the window saves in a transaction of its own. Queries: the caller's transaction
    // holds the decisions, and the caller publishes CoadaPublicare after its commit.
    void InitializareForm(db::Query *Q1, db::Query *Q2, db::Query *Q3,
                          UHelper_DispozitiaPrimarului_N::TListaDosare *ListaDosareN);

    void RzBitBtn1Click();   // "Genereaza"
    void RzBitBtn2Click();   // "Renunt"
    // One variant: the print one saves, the web one (AscundDatele_GDPR) hides address and CNP.
    void GenereazaRaport(db::Query *Q1, db::Query *Q2, db::Query *Q3, TDateTime DataOperatiunii,
                         bool AscundDatele_GDPR, bool CuSalvare);

    // The number typed; 0 when the edit is empty.
    int NumarPrimDocument() const;
    void SeteazaDataDocumente(TDateTime d);
    TDateTime DataDocumenteAleasa() const;   // null when the edit is empty

    QString LocatieSalvare;
    TTipDocumentEmis TipDocumentEmis = tdeNimic;
    // The web files written in the caller's transaction, waiting for its commit.
    TCoadaPublicare CoadaPublicare;
    // The print file written by the last generation; empty when none was.
    QString CaleFisierPDF;
    // In the caller's transaction: the decisions as the print file holds them, which the preview showed without
    // a print; the caller offers them for print once its commit kept them. Empty when none were issued.
    std::shared_ptr<TDispozitiaPrimarului_Documente_Raport> DeTiparitDupaCommit;
    // The clerk's folder dialog: the folder chosen, empty when cancelled. Tests replace it.
    std::function<QString(QWidget *parinte, const QString &inceput)> AlegeDosarul;
    // Called right before the window's own save commits (tests cut the connection there).
    std::function<void()> InainteDeCommit;
    // In the caller's transaction: the save refused for the clerk's account, right or the database's version
    // (EsteRefuzDeScriere). The window closed without a word; the caller undoes its whole run and tells why.
    std::exception_ptr RefuzSalvare;
    // Opened from the clerk's workbench: the decisions' PDF goes to a folder the clerk chooses.
    bool AlFunctionarului() const { return m_alFunctionarului; }

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    TKebNumEdit *NrPrimDocument;
    QDateEdit *DataDocumente;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    QLabel *Label4;
    QLineEdit *LocatiePDF;
    QPushButton *AlegeLocatia;

private:
    // The clerk's folder, chosen now when none is; false (and nothing done) when there is none to write to.
    bool PregatesteDosarulPDF();

    db::Query *Q1_Loco = nullptr;
    db::Query *Q2_Loco = nullptr;
    db::Query *Q3_Loco = nullptr;
    UHelper_DispozitiaPrimarului_N::TListaDosare *ListaDosareN = nullptr;
    QString LocatieSalvarePDF;
    // What the clerk reads first when the save's commit lost its answer and the database showed it kept.
    QString m_salvareRegasita;
    QTimer *m_clipire;
    bool m_alFunctionarului = false;
    // The folders the clerk's save made for its file, deepest first, taken back when the save is refused.
    QStringList m_foldereNoi;
};

// What heads the decisions shown inside a caller's transaction, before they are stored.
QString NotaDispozitiiNesalvate();

// Shows a saved decision again with its number and date; with a path, writes its PDF there instead.
void TiparesteDuplicatulDispozitiei(int ID_DISPOZITIE, QWidget *parinte, const QString &CalePdf = {});
