#pragma once

#include "benefits/changerequest/IncarcareCerere.h"
#include "benefits/changerequest/ProprietatiDupaNume.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>
#include <vector>

class ListaVirtuala;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class QVBoxLayout;
class TKebNumEdit;
class TKebTextEdit;

namespace UStructuriDate {
struct TPERSOANE;
}

// The change in a case holder's family situation, against the initial application. Every
// control writes its property of the working copy at once, except while the loader fills the
// pages (`PopulareInitiala`); saving writes only what differs from the values loaded.
class TCerereDeModificareACereriiInitiale : public QDialog
{
    Q_OBJECT
public:
    using TObiect = UHelper_CerereDeModificareACereriiInitiale::TObiect;

    explicit TCerereDeModificareACereriiInitiale(QWidget *parent = nullptr);
    ~TCerereDeModificareACereriiInitiale() override;

    // Loads the holder; false when the holder's case files were refused (the window then
    // closes as Cancel when shown).
    bool Initializare(int id_persoana);

    void AranjeazaColoanele();
    void AfiseazaVenituri();
    void AfiseazaCopiii();
    void AfiseazaPersoaneleInIntretinere();
    void AfiseazaDosareleNoi();
    void PopuleazaComboLocalitati(int id_localitate);
    void PopuleazaComboStrazi(int id_localitate, int id_strada);
    void PopuleazaComboCoduriPostale(int id_strada, int id_cod_postal);
    void PopuleazaComboJudete(QComboBox *combo);

    // Buttons of the lists and the bottom strip.
    void RzBitBtn1Click();    // add a child
    void RzBitBtn2Click();    // modify the selected child
    void RzBitBtn3Click();    // delete the selected child
    void RzBitBtn10Click();   // move the adult children to the dependants
    void RzBitBtn12Click();   // add a dependant
    void RzBitBtn13Click();   // modify the selected dependant
    void RzBitBtn14Click();   // delete the selected dependant
    void RzBitBtn7Click();    // add a new case file
    void RzBitBtn8Click();    // modify the selected new case file
    void RzBitBtn9Click();    // remove the selected new case file
    void RzBitBtn5Click();    // save
    void RzBitBtn4Click();    // save and print
    void RzRadioButton4Click();
    void RzRadioButton5Click();
    void RzRadioButton6Click();
    void RzRadioButton7Click();

    int max_nr_dosar_vmg();
    int max_nr_dosar_asf_monoparental();
    int max_nr_dosar_asf_complementara();
    int max_nr_dosar_urgenta();
    int max_nr_dosar_inmormantare();
    int max_nr_dosar_incalzire();
    int max_nr_dosar_supliment_educational();
    int max_nr_dosar_supliment_energie();

    // A control of the window by its name; raises when it does not exist.
    template <class T>
    T *C(const QString &nume) const
    {
        T *c = findChild<T *>(nume);
        if (!c)
            lipsa(nume);
        return c;
    }

    int id_persoana = 0;
    std::shared_ptr<UStructuriDate::TPERSOANE> PERSOANE;
    std::unique_ptr<TObiect> Obiect;
    bool PopulareInitiala = false;
    std::unique_ptr<UCerereDeModificareACereriiInitiale::TListaDosare> ListaDosare;
    bool AreVMG = false, AreASF = false, AreIncalzire = false, AreStimulentEducational = false,
         AreSuplimentEnergie = false;
    UCerereDeModificareACereriiInitiale::NumereDosarUrmatoare fmax;
    // The application row of the last save, -1 when none was written.
    int id_cerere_salvata = -1;
    // Where the printout writes its PDF instead of the preview (tests); empty: the preview.
    QString CalePdf;

    QTabWidget *RzPageControl1, *RzPageControl2, *PaginiComponenta;
    QGroupBox *GrupInPlataSuport, *GrupNoiSuport, *RzGroupBox1;
    QTreeView *VTCopii, *VT_AltePersoane, *VT_DosareNoi;
    ListaVirtuala *ListaCopii, *ListaPersoane, *ListaDosareNoi;
    TKebTextEdit *KebNumEdit1;   // the application number as its column holds it
    QDateEdit *RzDateTimeEdit1;
    QLineEdit *RzEdit1, *RzEdit2;
    QPushButton *RzBitBtn4, *RzBitBtn5, *RzBitBtn6;

    // Building helpers shared by the page units.
    struct Pagina;
    Pagina grup(QWidget *pagina, const QString &titlu, const char *nume = nullptr);
    // A scrolling page of a page control; its groups stack top-down.
    QWidget *pagina(QTabWidget *pc, const QString &titlu);
    // A label shown and hidden with its field.
    void arata(QWidget *camp, bool vizibil);
    void leagaEticheta(QWidget *camp, QLabel *eticheta) { m_etichete.insert(camp, eticheta); }
    // Runs a write unless the loader is filling the pages.
    void scrie(const std::function<void(TObiect &)> &f);
    // A step of filling the pages from the working copy.
    void laIncarcare(std::function<void()> f) { m_umpleri.push_back(std::move(f)); }

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    [[noreturn]] static void lipsa(const QString &nume);
    void construiestePaginiA(QTabWidget *pc);
    void construiestePaginileBCD(QTabWidget *pc);
    void construiestePaginaE1(QTabWidget *pc);
    void construiestePaginaF(QTabWidget *pc);
    void construiestePaginaG(QTabWidget *pc);
    void construiestePaginaH(QTabWidget *pc);
    void construiestePaginaI(QTabWidget *pc);
    void construiesteJos(QVBoxLayout *l);
    void creeazaBifeDosareInPlata();
    void umplePagini();
    void A2LocalitateChange();
    void A2StradaChange();
    void A2CodPostalChange();
    void bifaComponenta(const QString &cod);
    void mutaCopil(UHelper_CerereDeModificareACereriiInitiale::TCopilCM &c);
    void schimbaComponentaDupaMutare();
    void arataComponenta(const QString &cod);
    bool alegeComponenta(const QString &cod, bool faraPersoane);
    bool salveaza();
    // The new-case-file dialog for line `linie` (-1: a new line); true on OK.
    bool dosarNou(int linie);
    std::vector<UHelper_CerereDeModificareACereriiInitiale::TCopilCM *> copiiAfisati() const;
    std::vector<UHelper_CerereDeModificareACereriiInitiale::TPersoanaInIntretinereCM *> persoaneAfisate() const;

    QHash<QWidget *, QLabel *> m_etichete;
    std::vector<std::function<void()>> m_umpleri;
    std::vector<UHelper_CerereDeModificareACereriiInitiale::TCopilCM *> m_copii;
    std::vector<UHelper_CerereDeModificareACereriiInitiale::TPersoanaInIntretinereCM *> m_persoane;
    bool m_refuzat = false;
};

// A group box of a page with its grid, and the binding of its controls to the working copy.
struct TCerereDeModificareACereriiInitiale::Pagina
{
    TCerereDeModificareACereriiInitiale *w;
    QGroupBox *Grup;
    class QGridLayout *Grila;
    int Rand = 0;

    QLabel *eticheta(const QString &text, QWidget *camp);
    // A text edit writing a text property; `gol` replaces an empty text.
    QLineEdit *text(const char *nume, const char *titlu, const char *proprietate, int maxim = 0,
                    const QString &gol = QString());
    // A list storing its index in an integer property; `dupa` does the layout work first.
    QComboBox *index(const char *nume, const char *titlu, const QStringList &elemente, const char *proprietate,
                     std::function<void(int)> dupa = {});
    // A list storing its chosen text.
    QComboBox *textLista(const char *nume, const char *titlu, const QStringList &elemente, const char *proprietate);
    QDateEdit *data(const char *nume, const char *titlu, const char *proprietate);
    // A numeric edit: its whole part (counts) or its amount.
    TKebNumEdit *numar(const char *nume, const char *titlu, const char *proprietate, bool zecimale);
    // A list whose answers `arataPentru` shows a detail text field under it; a hidden detail is
    // emptied when `goleste`.
    QLineEdit *detaliu(const char *lista, const QStringList &elemente, const char *proprietate, const char *camp,
                       const char *eticheta, const char *proprietateCamp, std::function<bool(int)> arataPentru,
                       bool goleste = true, int maxim = 0);
    QCheckBox *bifa(const char *nume, const QString &titlu, const char *proprietate,
                    std::function<void(bool)> dupa = {});
    // Radio buttons writing the code of the one chosen, 0 for none.
    std::vector<QRadioButton *> radio(const std::vector<const char *> &nume, const QStringList &texte,
                                      const std::vector<int> &coduri, const char *proprietate,
                                      std::function<void(int)> dupa = {});
};
