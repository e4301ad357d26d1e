#pragma once

#include "worktime/TitulariStimulentePrescolari.h"

#include <QDialog>

class ListaVirtuala;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeView;

// The holders with children at kindergarten; from the list a new kindergarten-incentive
// case file is opened with its application.
class TListaTitulariPtStimulentePrescolari : public QDialog
{
    Q_OBJECT
public:
    explicit TListaTitulariPtStimulentePrescolari(QWidget *parent = nullptr);
    ~TListaTitulariPtStimulentePrescolari() override;

    void FormCreate();
    void AdaugaCerereClick();
    QString VTGetText(int rand, int coloana) const;
    void SelecteazaRand(int rand);

    UListaTitulariPtStimulentePrescolari::TListaPozitii Pozitii;

    QTabWidget *PageControl1;
    QComboBox *RzComboBox1;
    QTreeView *VT, *VT2;
    QMenu *PopupMenu1;
    QAction *AdaugaCerere1;
    QPushButton *BtnInchide;
    // Where the saved request is printed instead of previewed (tests); empty: the preview.
    QString CalePdf;

private:
    // The CNP column as wide as a CNP, the names' column the rest of the tree.
    void aranjeaza(QTreeView *t);
    void PopuleazaTitularii();
    // A holder deleted on another workstation is told once and leaves the list.
    bool TitularulExista(int id_persoana);
    // False when refused (the clerk told once) or given up; nothing of it written then.
    bool SalveazaCererea(UAsistentaInput::TDosarN &dosar, int id_persoana, int propus);

    ListaVirtuala *m_lista = nullptr;
    ListaVirtuala *m_lista2 = nullptr;
};
