#pragma once

#include "worktime/UHelper_StructuriDate_OrarGradinita.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Edits one child's month: one drop-down list per day that is not a day off.
class TAdaugaInregistrariaLaPrezenteGradinita : public QDialog
{
    Q_OBJECT
public:
    explicit TAdaugaInregistrariaLaPrezenteGradinita(QWidget *parent = nullptr);
    ~TAdaugaInregistrariaLaPrezenteGradinita() override;

    void InitializareForm(const UHelper_StructuriDate_OrarGradinita::TLinie &Linie, const QString &Nume_copil,
                          const QString &cnp_copil, int varsta, int luna, int an);
    void BtnOKClick();
    void BtnRenuntClick();

    // The day each shown list edits, and the lists in day order.
    struct RandZi
    {
        int Zi;
        QLabel *Eticheta;
        QComboBox *Lista;
    };
    const std::vector<RandZi> &Randuri() const { return m_randuri; }
    QComboBox *ListaZilei(int zi) const;

    UHelper_StructuriDate_OrarGradinita::TLinie LinieOriginala;
    UHelper_StructuriDate_OrarGradinita::TLinie LinieEditata;

    QLineEdit *EditNumeCopil, *EditCnpCopil, *EditVarsta;
    QWidget *PanelZile;
    QPushButton *BtnOK, *BtnRenunt;

private:
    std::vector<RandZi> m_randuri;
};
