#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QPushButton;
class QTabWidget;
class TFRM_AnuarAdeverinte;
class TFrameDateFolder;
class TFrameDate_DatePersonale;
class TFrame_InfoMareContribuabil;
struct NumereVazute;

namespace UAsistentaInput {
class TPersoana_InFisaPersonala;
}

// One benefit folder: its tab in the folders page control and the folder frame on it.
class TFolderDosar
{
public:
    QWidget *TabFolderAfisare = nullptr;   // owned by the page control
    TFrameDateFolder *Frame = nullptr;
    QString DenumireFolder;
    int id_persoana = -1;

    void InitializareFolder(const QString &DenumireFolder, QTabWidget *Parinte,
                            UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
};

class TListaFodere
{
public:
    // The five folders, each tab shown when the user holds its right.
    void PopuleazaLista(QTabWidget *Parinte, UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
    TFolderDosar *QuickAddDosar(const QString &denumire, QTabWidget *Parinte,
                                UAsistentaInput::TPersoana_InFisaPersonala *PersoanaLoco);
    TFolderDosar *GetItem(int i) const { return m_foldere.at(static_cast<size_t>(i)).get(); }
    int Count() const { return static_cast<int>(m_foldere.size()); }
    void Clear() { m_foldere.clear(); }

private:
    std::vector<std::unique_ptr<TFolderDosar>> m_foldere;
};

// The file of one person: the person's data, the benefit folders with their case files; "OK"
// saves the whole model in one transaction, "Renunt" drops it.
class TFisaPersonala : public QDialog
{
    Q_OBJECT
public:
    explicit TFisaPersonala(QWidget *parent = nullptr);
    ~TFisaPersonala() override;

    // -1: a new person. A person that is no longer stored raises, and the window must not open.
    void InitializareForm(int id_persoana);

    void RzBitBtn1Click();   // "OK"
    void RzBitBtn2Click();   // "Renunt"
    void RzBitBtn4Click();   // "Ascunde" / "Afisaza"
    void RzPageControl1Change();
    void AmFacutOSchimbareIn_FRM_DatePersonale_Mare(QObject *Sender);
    // the yearly income certificates (TFisaPersonala_Adeverinte.cpp)
    void GestionareListaAdeverinteVenit();
    void AdaugaTabAdeverinte(const QString &Titlu, const QString &Cheie, const QString &Text);
    void AmFacutOSchimbareIn_FRM_AnuarAdeverinte(QObject *Sender);
    // The paper of a document a page added, printed (on this window) only once the OK that stores the
    // document has committed; a refused OK keeps it for the next one, closing without saving drops it.
    void TiparesteDupaSalvare(std::function<void(QWidget *)> Tiparire);

    // Whether the file holds work the clerk did that no OK has stored.
    bool AreLucruNesalvat() const;
    // Escape and the window's close: asked first when typed work would be lost. "Renunt" asks nothing.
    void reject() override;

    std::unique_ptr<UAsistentaInput::TPersoana_InFisaPersonala> PersoanaLoco;
    int id_persoana = -1;
    int id_persoana_out = -1;
    bool AfisezFrameMare = false;
    TListaFodere ListaDosare;
    TFrameDate_DatePersonale *FrmDatePersonale_Mare;
    TFrame_InfoMareContribuabil *FrmDatePersonale_Mic;
    TFRM_AnuarAdeverinte *FRM_AnuarAdeverinte = nullptr;   // the last one made

    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    QPushButton *RzBitBtn4;
    QFrame *RzPanel4;
    QFrame *RzPanel12;
    QFrame *RzPanel16;
    QTabWidget *RzPageControl1;   // benefit folders
    QTabWidget *RzPageControl2;   // yearly income certificates

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void reconstruiesteFolderele();
    void aplicaAfisarea();
    bool m_construiesteFolderele = false;
    bool m_modificat = false;   // the person-data frame or a certificate tab wrote into the model
    std::unique_ptr<NumereVazute> m_numereVazute;   // what the clerk could see when the file opened
    std::vector<std::function<void(QWidget *)>> m_deTiparit;
    void tiparesteCeS_aSalvat();
};
