#pragma once

#include "personfile/frame/ui/TFrameDate.h"

#include <QHash>
#include <functional>

class ListaVirtuala;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class QVBoxLayout;
class TListeDatePersonale;

namespace UAsistentaInput {
class TPersoana_InFisaPersonala;
}
namespace CampuriDatePersonale {
struct Camp;
struct RandDetaliu;
} // namespace CampuriDatePersonale
namespace ElementeSectiuneaH {
struct Element;
}
namespace CampuriLocuinta {
struct GrupRadio;
}

// The person's data as the sections of the application form, one tab per section. Every control
// writes its value into the case model as soon as the clerk changes it and then calls
// AmSchimbatCeva; nothing here reads or writes the database.
class TFrameDate_DatePersonale : public TFrameDate
{
    Q_OBJECT
public:
    explicit TFrameDate_DatePersonale(QWidget *parent = nullptr);
    ~TFrameDate_DatePersonale() override;

    // Fills every control from the model (normalising a few stored values); calls back nothing.
    void InitializareFrame(UAsistentaInput::TPersoana_InFisaPersonala *Persoana_InFisaPersonala);
    int StabilesteInaltimea() override;
    void AjusteazaLatimi();

    UAsistentaInput::TPersoana_InFisaPersonala *Persoana_InFisaPersonala = nullptr;
    std::function<void(QObject *Sender)> AmSchimbatCeva;
    // Set while the frame fills its controls: the change handlers then write nothing.
    bool FacModificarileInitiale = false;

    // A control of the binding table by its name.
    QWidget *Control(const QString &nume) const { return m_controale.value(nume); }
    QLineEdit *Edit(const QString &nume) const;
    QComboBox *Combo(const QString &nume) const;
    QGroupBox *Grup(const QString &nume) const { return m_grupuri.value(nume); }

    QTabWidget *RzPageControl1;   // the sections
    QTabWidget *RzPageControl2;   // H, by income category
    QTabWidget *RzPageControl3;   // partner / other dependants
    QTabWidget *RzPageControl4;
    QTabWidget *RzPageControl5;
    QGroupBox *GrupFamilie;       // the partner and dependants tabs
    QRadioButton *RzRadioButton4, *RzRadioButton5, *RzRadioButton6, *RzRadioButton7;   // family type
    QRadioButton *RzRadioButton8, *RzRadioButton9;     // applicant worked abroad: NU, DA
    QRadioButton *RzRadioButton10, *RzRadioButton11;   // partner worked abroad: NU, DA
    QPushButton *RzBitBtn11;
    QTreeView *VTCopii, *VTAdeverinteFinante, *VT_PersoanePtAdeverinteFinante,
        *VT_PersoanePtAdeverinteForteleDeMunca, *VTAdeverinteForteleDeMunca, *VTRefuzLocDeMunca, *VTAngajari,
        *VTRefuzCurs, *VT_AltePersoane, *VT_ListaMersoaleCareMuncesc;
    // The lists over the views above, keyed by the view's name.
    ListaVirtuala *Lista(const QString &numeView) const { return m_liste.value(numeView); }
    // The household, certificate and employment lists with their buttons and menus.
    TListeDatePersonale *Liste = nullptr;

    // section H (TFrameDate_SectiuneaH.cpp)
    void IncarcaSectiuneaH();
    void AfiseazaVenituriTotale();
    void VerificaDataDinViitor(QDateEdit *d);
    QRadioButton *RzRadioButton1, *RzRadioButton2, *RzRadioButton3;   // H0
    QLineEdit *RzEdit1, *RzEdit2;   // family income, income per member
    // An item's panel or a pension group's panel of section H, by name.
    QWidget *Panou(const QString &nume) const { return m_panouri.value(nume); }

    void PopuleazaJudete(QComboBox *box);
    void SelecteazaJudet(int id_judet, QComboBox *box);
    void PopuleazaLocalitati(int id_localitate);
    void PopuleazaStrazi(int id_localitate, int id_strada);
    void PopuleazaCoduriPostale(int id_strada, int id_cod_postal);
    // The partner's and address groups take the height of their edits again after an empty section D
    // collapsed them.
    void DesfasoaraSectiuneaD();

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void construieste();
    void ajusteazaLista(QTreeView *v);
    QWidget *creeazaControl(const CampuriDatePersonale::Camp &c, QWidget *parinte);
    void leaga(const CampuriDatePersonale::Camp &c, QWidget *w);
    void anunta();

    // the handlers
    void campSchimbat(const CampuriDatePersonale::Camp &c);
    void selectorSchimbat(const CampuriDatePersonale::Camp &c);
    void A1NumeChange();
    void D1NumeChange(bool cuVenituri);
    void A2LocalitateChange();
    void A2StradaChange();
    void A6CetatenieChange();
    void BBeneficiazaDeAltaAsistentaChange();
    void D2CodPostalChange();

    void aranjeazaDetaliu(const CampuriDatePersonale::RandDetaliu &r, int index);
    void aranjeazaB(int index);
    void aranjeazaFamilia(const QString &tip);

    // loading
    void incarcaCamp(const CampuriDatePersonale::Camp &c);
    // A selector's detail row laid out for `index`, its fields shown from the model.
    void incarcaDetaliu(const CampuriDatePersonale::RandDetaliu &d, int index);
    void incarcaSectiuneaD();
    void golesteSectiuneaD();
    void alegeFaraSemnal(QComboBox *box, int index);
    void alegeTipAct(QComboBox *box, const QString &tip);
    // The two answer buttons of a yes/no question; -1 checks neither.
    void alegeRaspuns(QRadioButton *nu, QRadioButton *da, int valoare);
    void seteazaText(const QString &control, const QString &text);

    // sections F, G and H, in their own files
    void construiesteSectiuneaH(QVBoxLayout *coloana);
    void construiesteElementH(const ElementeSectiuneaH::Element &e, QWidget *pagina, QVBoxLayout *coloana);
    void incarcaInceputSectiuneaH();
    void incarcaElementH(const ElementeSectiuneaH::Element &e);
    void aranjeazaElementH(const ElementeSectiuneaH::Element &e, bool bifat, bool laIncarcare);
    void bifaHSchimbata(const ElementeSectiuneaH::Element &e);
    void aranjeazaPensiile(int numar);
    void construiesteSectiuneaF(QVBoxLayout *coloana);
    void construiesteSectiuneaG(QVBoxLayout *coloana);
    void incarcaSectiunileGF();
    void incarcaGrupRadio(const CampuriLocuinta::GrupRadio &g);
    void radioFSchimbat(const CampuriLocuinta::GrupRadio &g, int index);
    // The household answer given on tab F or H: both columns written, both tabs showing it.
    void gospodarireAleasa(int cod);
    void arataGospodarirea(int cod);
    void aranjeazaLocuinta(int fel, bool bifat);
    void aranjeazaAsigurarea(bool exista);
    void aranjeazaStrainatate(bool partener);
    void pliazaGrupurile(bool faraLocuinta);

    QHash<QString, QWidget *> m_controale;
    QHash<QString, QWidget *> m_panouri;
    QHash<QString, QLabel *> m_etichete;
    QHash<QString, QGroupBox *> m_grupuri;
    QHash<QString, ListaVirtuala *> m_liste;
};
