#pragma once

#include "UVexoPageWizard_frm.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QFrame;
class QPushButton;

// Creates a page of the wizard; an empty one stands for an entry without a page.
using ClasaPaginaWizard = std::function<TVexoPageWizard_frm *(QWidget *parent)>;

// The shell of a step-by-step window: a left panel, the page area and the buttons.
class TVexoProccesWizard : public QDialog
{
    Q_OBJECT
public:
    explicit TVexoProccesWizard(QWidget *parent = nullptr);
    ~TVexoProccesWizard() override;

    void FormCreate();
    void InitializeazaWizard(const ClasaPaginaWizard &ClasaPagina, const QString &CreateParam);
    void RzBitBtn3Click();   // "Renunt"

    QList<ClasaPaginaWizard> SectiuniPrimare;
    QStringList ParametriSectiuniPrimare;
    std::unique_ptr<TListaVariabile> ListaVariabile;

    QFrame *RzPanel1;   // left
    QFrame *RzPanel2;   // pages
    QFrame *RzPanel3;   // buttons
    QPushButton *RzBitBtn1;   // "Inapoi"
    QPushButton *RzBitBtn2;   // "Inainte"
    QPushButton *RzBitBtn3;   // "Renunt"
};
