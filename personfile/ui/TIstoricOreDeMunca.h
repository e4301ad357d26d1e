/*
 * Declares the dialog for a person's work hours. Its Populeaza methods work in pairs: the
 * PopuleazaLista ones fill a vector from the cache, and the PopuleazaVT ones call them and then
 * refresh the table.
 */
#pragma once

#include "personfile/TIstoricOreDeMuncaLogica.h"

#include <QDialog>
#include <vector>

class ListaVirtuala;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;

// One holder's community work: who works, this month's hours and what the calculation sheets ask for.
class TIstoricOreDeMunca : public QDialog
{
    Q_OBJECT
public:
    explicit TIstoricOreDeMunca(QWidget *parent = nullptr);
    ~TIstoricOreDeMunca() override;

    // Already called by the constructor; it empties the tables and returns to the first page.
    void FormCreate();
    // Call this after construction and before showing the dialog, which has no person until then.
    void InitializareForm(int id_persoana);
    void StabiliestePersoanaCareMuncestiDinDB();
    void PopuleazaVTCurent();
    void PopuleazaVTInfo();
    void PopuleazaListaLiniiTabelLunaCurenta();
    void PopuleazaListaVTInfo();

    void BtnAdaugaClick();
    void BtnModificaClick();
    void BtnStergeClick();
    void BtnSelectatiPersoanaClick();
    void BtnInchideClick();

    QString VTCurentGetText(int rand, int coloana) const;
    QString VTInfoGetText(int rand, int coloana) const;
    // The selected line of the current month, -1 without one.
    int LinieSelectata() const;
    void SelecteazaLinia(int rand);

    int id_persoana = -1;
    // Row r of VTCurent is element r here, so the vector and the table's row count must change
    // together.
    std::vector<TLinieTabel> ListaLiniiTabelLunaCurenta;
    std::vector<TLinieVTInfo> ListaLiniiVTInfo;
    std::vector<TLinieTabel> ListaLiniiTabelIstoric;   // the year's page is not filled

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLineEdit *EditPersoana;
    QPushButton *BtnSelectatiPersoana;
    QTabWidget *PageControl1;
    QLabel *LabelLuna;
    QTreeView *VTCurent;
    QPushButton *BtnAdauga, *BtnModifica, *BtnSterge;
    QGroupBox *GroupBox2;
    QTreeView *VTInfo;
    QPushButton *BtnInchide;

private:
    // Created in the constructor on top of VTCurent; m_info does the same for VTInfo.
    ListaVirtuala *m_curent = nullptr;
    ListaVirtuala *m_info = nullptr;
};
