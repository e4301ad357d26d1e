#pragma once

#include <QObject>
#include <functional>
#include <vector>

class ListaVirtuala;
class QMenu;
class QPushButton;
class QTreeView;
class TFrameDate_DatePersonale;

namespace UAsistentaInput {
struct TCopil;
struct TPersoanaInIntretinere;
struct TLinieComponentaFamilie;
struct TLinieAdeverinteFinante;
struct TLinieAdeverinteForteleDeMunca;
struct TLinieRefuzLocDeMunca;
struct TLinieAngajari;
struct TLinieRefuzCurs;
} // namespace UAsistentaInput

// The person-data frame's household, certificate, employment and refusal lists: their buttons
// and menus, the household shape buttons, and what each does to the case model.
class TListeDatePersonale : public QObject
{
    Q_OBJECT
public:
    explicit TListeDatePersonale(TFrameDate_DatePersonale *frame);

    // The refreshers, in the frame's loading order.
    void PopuleazaListaCopii();
    void PopuleazaAltePersoane();
    void PopuleazaListaPersoaneCareMuncesc();
    void PopuleazaPersoanePtAdeverinteFinante();
    void PopuleazaPersoanePtAdeverinteForteleDeMunca();
    void PopuleazaAdeverinteFinante();
    void PopuleazaAdeverinteForteleDeMunca();
    void PopuleazaRefuzLocDeMunca();
    void PopuleazaAngajari();
    void PopuleazaRefuzCurs();
    // Everything, as the frame's load runs them.
    void PopuleazaToate();

    // household shape
    void RzRadioButton4Click();
    void RzRadioButton5Click();
    void RzRadioButton6Click();
    void RzRadioButton7Click();
    // children
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    // dependants
    void RzBitBtn12Click();
    void RzBitBtn13Click();
    void RzBitBtn14Click();
    // working state
    void SchimbaDreptDeMuncaClick();
    void SchimbaMuncesteClick();
    // certificates
    void AdevFinanteAddClick();
    void AdevFinanteModifClick();
    void AdevFinanteDeleteClick();
    void AdevFMAddClick();
    void AdevFModifClick();
    void AdevFMDeleteClick();
    // job refusals, employments, course refusals
    void RzBitBtn4Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn7Click();
    void RzBitBtn8Click();
    void RzBitBtn9Click();
    void RzBitBtn10Click();
    void RzBitBtn15Click();
    void RzBitBtn16Click();

    // The context menu of a list as it is when opened; empty for the lists without one.
    void ConstruiesteMeniu(QTreeView *v, QMenu &m);
    QPushButton *Buton(const QString &nume) const;

    // The income totals shown by the frame; the model's own calculation until the frame sets it.
    std::function<void()> AfiseazaVenituriTotale;

    // What each list shows, in display order before any header sort.
    std::vector<UAsistentaInput::TCopil *> Copii;
    std::vector<UAsistentaInput::TPersoanaInIntretinere *> AltePersoane;
    std::vector<UAsistentaInput::TLinieComponentaFamilie *> PersoaneCareMuncesc, PersoaneFinante, PersoaneFM;
    std::vector<UAsistentaInput::TLinieAdeverinteFinante *> AdeverinteFinante;
    std::vector<UAsistentaInput::TLinieAdeverinteForteleDeMunca *> AdeverinteFM;
    std::vector<UAsistentaInput::TLinieRefuzLocDeMunca *> RefuzuriLocDeMunca;
    std::vector<UAsistentaInput::TLinieAngajari *> Angajari;
    std::vector<UAsistentaInput::TLinieRefuzCurs *> RefuzuriCurs;

private:
    void construieste();
    void legaturiListe();
    void anunta();
    void schimbaForma(int forma);
    void refreshereIntretinuti();
    void populeazaPePersoana();
    void schimbaStarea(void (*schimba)(UAsistentaInput::TLinieComponentaFamilie &));
    template <class Linie, class Dialog>
    void adeverintaModifica(QTreeView *view, const std::vector<Linie *> &linii);
    template <class Linie>
    void sterge(QTreeView *view, const std::vector<Linie *> &linii, const char *faraSelectie, const char *intrebare);
    template <class Linie>
    void inregistrareAdauga(const char *faraPersoana);
    template <class Linie>
    void inregistrareModifica(QTreeView *view, const std::vector<Linie *> &linii, const char *faraSelectie);
    UAsistentaInput::TLinieComponentaFamilie *membruSelectat(QTreeView *persoane) const;
    ListaVirtuala *lista(QTreeView *v) const;

    TFrameDate_DatePersonale *f;
};
