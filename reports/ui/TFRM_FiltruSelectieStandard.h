#pragma once

#include "reports/UFRM_FiltruSelectieStandard.h"

#include <QFrame>
#include <functional>

class ModelListaVirtuala;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeView;
class QWidget;

// Seven steps that say which persons a report is about and in which order. When the clerk
// finishes, it tells the embedding frame (AmTerminatTreaba) and then disposes of itself.
class TFRM_FiltruSelectieStandard : public QFrame
{
public:
    explicit TFRM_FiltruSelectieStandard(QWidget *owner);
    ~TFRM_FiltruSelectieStandard() override;

    void RzBitBtn1Click();   // "Inainte" / "Finalizeaza"
    void RzBitBtn2Click();   // "Inapoi"
    void AmSchimbatPagina();
    void CompuneSQL();
    void PopuleazaVTInfo();
    void PopuleazaListaStrazi();
    void PopuleazaListaLocalitati();

    int PaginaCurenta = 0;
    QString TOTAL_CONDITIE, TOTAL_ORDERBY, OUT_SQL, OUT_SQL_DE_COMPETITIE;
    SelectieStandard Selectie;   // what statements are built from
    UFRM_FiltruSelectieStandard::TListaLocalitati ListaLocalitati;
    UFRM_FiltruSelectieStandard::TListaStrazi ListaStrazi;
    UFRM_FiltruSelectieStandard::TListaPersoane ListaPersoane;
    std::function<void(QObject *sender)> AmTerminatTreaba;

    QLabel *Label1, *Label2, *LabelRezultat;
    QStackedWidget *RzPageControl1;
    QPushButton *RzBitBtn1, *RzBitBtn2;
    QRadioButton *ToateLocalitatile, *DoarLocalitatile;
    QListWidget *ListaBifeLocalitati;
    QRadioButton *ToateStrazile, *DoarStrazile;
    QListWidget *ListaBifeStrazi;
    QRadioButton *ToateNumerele, *DoarNumerele;
    QWidget *PanouNrCasa;
    QLineEdit *FiltruNrCasa;
    QRadioButton *ToatePersoanele, *DoarRomania, *DoarAfara;
    QRadioButton *ToateSituatiile, *CnpContine, *NumeleContine;
    QLineEdit *FiltruCNP, *FIltruNume;
    QRadioButton *DupaAdresa, *DupaNume, *DupaCNP;
    QTreeView *VTInfo;

private:
    void construiestePagini();
    QList<int> bifate(QListWidget *lista) const;
    void latimeAdresa();

    ModelListaVirtuala *m_model = nullptr;
};
