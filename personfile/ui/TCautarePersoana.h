#pragma once

#include "datamodel/TabelePersoane.h"

#include <QDialog>
#include <memory>
#include <vector>

class ListaVirtuala;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

// Finds a cached person by name, CNP, locality or street; on OK `id_persoana_out` is the one chosen.
class TCautarePersoana : public QDialog
{
    Q_OBJECT
public:
    explicit TCautarePersoana(QWidget *parent = nullptr);
    ~TCautarePersoana() override;

    void FormCreate();
    void PopuleazaComboLocalitati();
    void PopuleazaComboStrazi();
    void CautaRezultate();   // "Cauta"
    void PopuleazaVT(const QString &nume, const QString &cnp, int id_localitate, int id_strada);
    void FacMrOk();          // "OK" and a double click
    void RzBitBtn2Click();   // "Renunt"

    QString VTGetText(int rand, int coloana) const;
    // The persons listed, in the list's order.
    const std::vector<std::shared_ptr<UStructuriDate::TPERSOANE>> &Rezultate() const { return m_rezultate; }
    void SelecteazaRand(int rand);

    int id_persoana_out = -1;

    QLineEdit *RzEdit1;       // C.N.P.
    QLineEdit *RzEdit2;       // name
    QComboBox *RzComboBox1;   // locality
    QComboBox *RzComboBox2;   // street
    QPushButton *BtnCauta;
    QTreeView *VT;
    QPushButton *RzBitBtn1;   // "OK"
    QPushButton *RzBitBtn2;   // "Renunt"

private:
    ListaVirtuala *m_lista = nullptr;
    std::vector<std::shared_ptr<UStructuriDate::TPERSOANE>> m_rezultate;
};
