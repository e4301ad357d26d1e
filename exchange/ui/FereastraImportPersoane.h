#pragma once

#include "exchange/ImportPersoane.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeView;
class ListaVirtuala;

// The persons-import frame of the special settings: the workbook, its column map and the run.
class TConfigFrame_ConfigurariSpeciale_ImportPersoane : public QWidget
{
    Q_OBJECT
public:
    explicit TConfigFrame_ConfigurariSpeciale_ImportPersoane(QWidget *parent = nullptr);

    void RzBitBtn1Click();   // "Deschide"
    void ConnectToXLS();
    void EditeazaElementulSelectat();   // "Editeaza" and a double click on the map
    void RzBitBtn3Click();   // "Preluare date"
    void Say(int PozitiaCurenta, int TotalPozitii, const QString &Text1, const QDateTime &DataStart);
    void PopuleazaVT();
    // Selects a map row (the clerk's click).
    void SelecteazaRand(int rand);

    // The file-open dialog; tests answer in its place. An empty text: nothing chosen.
    std::function<QString(QWidget *)> AlegeFisier;
    // What the dialog offers: the workbooks the import reads, nothing else.
    static const QString FiltruFisiere;

    QLineEdit *RzEdit1;
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3;
    QGroupBox *RzGroupBox2, *RzGroupBox3;
    QWidget *RzPanel7;
    QTreeView *VT;
    QLabel *Label1, *Label2;
    QProgressBar *RzProgressBar1;

    UConfigFrame_ConfigurariSpeciale_ImportPersoane::TListaCorelareColoane ListaCorelareColoane;
    UConfigFrame_ConfigurariSpeciale_ImportPersoane::TListaColoaneDinXLS ListaColoaneDinXLS;
    UConfigFrame_ConfigurariSpeciale_ImportPersoane::TImportPersoane Import;

private:
    ListaVirtuala *m_harta;
};
