#pragma once

#include "exchange/PreluareAdeverinte.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Certificates of the tax office or of the employment office registered in bulk.
class TPreluareAdeverinte_AJOFM_ANAF : public QDialog
{
    Q_OBJECT
public:
    explicit TPreluareAdeverinte_AJOFM_ANAF(QWidget *parent = nullptr);

    // "ANAF" or "AJOFM".
    void InitilaizareForm(const QString &Pentru);
    void RzBitBtn1Click();   // "Finalizeaza"
    // A tick on a node (as the clerk would put it).
    void Bifeaza(int rand, bool bifat);

    QTreeWidget *VT;
    QDateEdit *RzDateTimeEdit1;
    QPushButton *RzBitBtn1;
    QLineEdit *RzEdit1;

private:
    void PopuleazaVT();
    void VTChecked(QTreeWidgetItem *item);

    QString Pentru;
    UPreluareAdeverinte_AJOFM_ANAF::TListaTitulari ListaTitulari;
    UPreluareAdeverinte_AJOFM_ANAF::TListaComponentaPersoaneLoco ListaComponentaPersoaneLoco;
    bool m_populez = false;
};
