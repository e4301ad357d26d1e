#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class ListaVirtuala;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTreeView;

// Windows of other subsystems that the persons window opens. While one is empty, the commands
// that open it stay disabled.
struct FerestreListaPersoane
{
    // The person file for `id_persoana` (-1: a new person); true on OK, with the person's id.
    std::function<bool(QWidget *parinte, int id_persoana, int &id_persoana_out)> FisaPersonala;
    // The history of a person's community-work hours.
    std::function<void(QWidget *parinte, int id_persoana)> IstoricOreDeMunca;
    // The person search; true on OK, with the chosen person's id.
    std::function<bool(QWidget *parinte, int &id_persoana_out)> CautarePersoana;
    // A change request for the holder; true on OK.
    std::function<bool(QWidget *parinte, int id_persoana)> CerereDeModificare;
};
extern FerestreListaPersoane FerestrePersoane;

// The clerk's main window: the case-file holders with their filter, and the commands of every area.
class TListaPersoane : public QDialog
{
    Q_OBJECT
public:
    explicit TListaPersoane(QWidget *parent = nullptr);
    ~TListaPersoane() override;

    void FormCreate();
    void FormResize() { AranjareGrafica(); }
    // Ctrl+Alt with A, M, S or O; true when the key was a command's.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void RzEdit1Change();
    QString VTGetText(int rand, int coloana) const;
    void PopupMenu1Popup();

    // Refills the list; returns the row of that person, -1 when not shown (or -1 asked).
    int PopuleazaVT(int id_persoana_de_urmarit);
    void SetAllOnTrue();
    void SetOnTrue(const QString &DupaTextul);
    void AranjareGrafica();

    void AdaugaPersoana();
    void ModificaPersoana();
    void StergePersoana();
    void EvidentaOrelorDeMunca();
    // The national agency's export ("Export XML").
    void ExportXML();
    void CerereDeModificare();
    void CautareAvansata();
    void AfiseazaActualizari();

    // The selected person's id, -1 without a selection.
    int IdPersoanaSelectata() const;
    // Selects that person alone, focused and centred; false when the filter hides it.
    bool SelecteazaPersoana(int id_persoana);
    // The ids of the shown persons, in the list's order.
    const std::vector<int> &PersoaneAfisate() const { return m_iduri; }

    QTabWidget *PageControl1;
    QLineEdit *RzEdit1;
    QTreeView *VT;
    QMenuBar *MainMenu1;
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;   // "Alte operatiuni"
    QMenu *AlteOptiuniCorectii;
    QAction *ListaAdeverinteFinante;
    QAction *ListaAdeverinteForteleDeMunca;
    QAction *AdaugaPersoana1, *ModificaPersoana1, *StergePersoana1, *Separator1, *CerereDeModificare1,
        *EvidentaOre1;
    QPushButton *BtnAdauga, *BtnModifica, *BtnSterge, *BtnEvidentaOre, *BtnCautareAvansata, *BtnAlteOperatiuni,
        *BtnListaCompletaCereri, *BtnExportXML;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void construiesteMeniuri();
    void numaraAdeverintele();
    void dupaSchimbare(int id_persoana);

    ListaVirtuala *m_lista = nullptr;
    std::vector<int> m_iduri;
};
