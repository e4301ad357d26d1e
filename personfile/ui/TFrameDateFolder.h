#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TPaginaDosar;

namespace UAsistentaInput {
class TDosarN;
class TPersoana_InFisaPersonala;
} // namespace UAsistentaInput

// One case-file tab of a benefit folder.
class TFisa
{
public:
    int id_fisa = -1;
    int id_martor = -1;   // the case file's ID_DOSAR; -1 for one made in this window
    int id_persoana = -1;
    bool Stearsa = false;
    QString DenumireFisa;
    QWidget *Tab = nullptr;        // owned by the page control
    TPaginaDosar *FRM = nullptr;   // lives on Tab

    // Captions the entry, makes the page of that kind and appends its tab; a refused kind raises
    // before anything is made.
    void GenereazaFisaNoua(UAsistentaInput::TDosarN *DosarN, int id_martor, int NrFisa, int TipFisa,
                           QTabWidget *Parinte, UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
};

// The tabs of one folder; entry i is tab i of the folder's page control.
class TListaFise
{
public:
    void PopuleazaLista(int TipFisa, QTabWidget *Parinte, UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
    void AdaugaPozitieNoua(int id_persoana, int TipFisa, QTabWidget *Parinte,
                           UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
    // Marks the active tab's case file deleted; then frees the marked tabs.
    void StergeFisa(QTabWidget *Parinte, UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
    TFisa *GetItem(int index) const { return m_fise.at(static_cast<size_t>(index)).get(); }
    int Count() const { return static_cast<int>(m_fise.size()); }
    void Clear() { m_fise.clear(); }

private:
    std::vector<std::unique_ptr<TFisa>> m_fise;
};

// A benefit folder: "Adauga dosar" with the folder's case kinds, "Sterge dosar", and one tab per
// case file of those kinds. It edits the model only; the person file saves it.
class TFrameDateFolder : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameDateFolder(QWidget *parent = nullptr);
    ~TFrameDateFolder() override;

    void InitializareFrame(const QString &denumire_folder, UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
    void InitializareTipuriDosareDinFolder();
    // A menu entry by its caption (without the accelerator mark).
    void OnClick(const QString &intrare);
    void CreeazaPozitieNoua(int id_persoana, int TipFisa);
    void RzBitBtn1Click();   // "Sterge dosar"

    QString denumire_folder;
    int id_persoana = -1;
    UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco = nullptr;
    TListaFise ListaFise;
    QMenu *TipuriDosareDinFolder;
    QToolButton *RzMenuButton1;   // "Adauga dosar"
    QPushButton *RzBitBtn1;       // "Sterge dosar"
    QTabWidget *RzPageControl1;

private:
    void AlocatiaDeSustinereFamiliara();
};
