#pragma once

#include "configuration/DreptPagina.h"
#include "configuration/ScriereInTranzactie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TListaTabela.h"
#include "platform/db/Error.h"

#include <QDialog>
#include <QFrame>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeView;
class QVBoxLayout;
class ListaVirtuala;

// A page of the configuration window.
class TConfigFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TConfigFrame(QWidget *owner = nullptr);
    ~TConfigFrame() override;
    virtual void InitializareFrame() {}
    // The width at which the page shows its fields and its lists whole: the window's section tree gives
    // room up to it.
    virtual int LatimeDorita() const;
    // The page's access section (-1: none), asked again at each of its writes while it lives.
    void SeteazaDreptul(int acces);

private:
    std::unique_ptr<DreptPagina> m_drept;
};

// Creates a page class's page; pages not built yet have none.
using FabricaPagina = std::function<std::unique_ptr<TConfigFrame>()>;
FabricaPagina FabricaPaginii(const QString &clasa);

// A page with a shadowed title, a separator and a word-wrapped text.
class TPaginaText : public TConfigFrame
{
    Q_OBJECT
public:
    TPaginaText(const QString &clasa, const QString &titlu, const QString &text);
    QLabel *Titlu = nullptr;
    QLabel *Text = nullptr;
};

// The list page: a title, room for the page's pickers, the tree `VT` and the buttons
// "Adauga", "Modifica", "Sterge" in the bottom band.
class TPaginaLista : public TConfigFrame
{
    Q_OBJECT
public:
    TPaginaLista(const QString &clasa, const QString &titlu, const QStringList &coloane);
    ~TPaginaLista() override;

    void InitializareFrame() override { PopuleazaVT(); }
    virtual void PopuleazaVT() = 0;
    virtual QString VTGetText(int rand, int coloana) const = 0;
    virtual void RzBitBtn1Click() = 0;
    virtual void RzBitBtn2Click() = 0;
    virtual void RzBitBtn3Click() = 0;
    // Sizes the columns to what they hold, at least `Latimi`; those in `Impart` share what the others leave.
    void AranjareGrafica();
    int LatimeDorita() const override;

    QLabel *Titlu = nullptr;
    QTreeView *VT = nullptr;
    QPushButton *RzBitBtn1 = nullptr, *RzBitBtn2 = nullptr, *RzBitBtn3 = nullptr;
    ListaVirtuala &Lista() { return *m_lista; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    // Refills the tree with `n` rows, keeping the selection where it still exists.
    void Afiseaza(int n);
    int RandSelectat() const;
    QVBoxLayout *Sus = nullptr;   // the pickers go here, above the tree
    QList<int> Latimi;        // each column's own width (missing or 0: what it holds)
    QList<int> Impart = {0};  // the columns that share the width the others leave; none: each keeps its own

private:
    std::unique_ptr<ListaVirtuala> m_lista;
};

// The rows a page shows: shared copies of the cache list's snapshot, valid whatever the list does later.
template <class Lista>
class RanduriPagina
{
public:
    using Rand = typename Lista::PtrRand::element_type;
    using PtrRand = std::shared_ptr<Rand>;

    // The list's rows that pass `filtru`, in its order, read with the change checks paused after one refresh.
    template <class Filtru>
    void Citeste(Lista &lista, Filtru &&filtru)
    {
        UStructuriDate::PauzaValidare pauza(lista);
        m_randuri.clear();
        for (const PtrRand &r : lista.Lista())
            if (filtru(*r))
                m_randuri.push_back(r);
    }
    int Count() const { return static_cast<int>(m_randuri.size()); }
    const PtrRand &operator[](int i) const { return m_randuri.at(static_cast<size_t>(i)); }
    // A copy the caller may change; null for no row.
    PtrRand Copie(int i) const { return i < 0 || i >= Count() ? nullptr : std::make_shared<Rand>(*m_randuri[static_cast<size_t>(i)]); }

private:
    std::vector<PtrRand> m_randuri;
};

// The add and modify dialogs: the first button ("OK" until InitializareForm names it) validates and
// writes, "Renunt" closes writing nothing.
class TDialogConfigurare : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogConfigurare(QWidget *owner);
    void RzBitBtn1Click();
    void RzBitBtn2Click() { reject(); }

    QPushButton *RzBitBtn1 = nullptr, *RzBitBtn2 = nullptr;
    bool facInsert = false;
    // The save was refused because the row is gone (deleted on another workstation): the dialog told
    // it and closed, and its page must read its rows again.
    bool RandDisparut() const { return m_randDisparut; }

protected:
    // Add or modify mode: the caption and the first button.
    void Mod(bool adaugare, const QString &titluAdaugare, const QString &titluModificare);
    // The dialog's message on a fault, empty when the values may be written.
    virtual QString Valideaza() = 0;
    virtual void Scrie() = 0;
    // The fields above the two buttons.
    QVBoxLayout *Continut = nullptr;

private:
    bool m_randDisparut = false;
};

// The page's delete of one row: asks, then deletes in one transaction. True when it deleted.
template <class Lista>
bool StergeRand(Lista &lista, const typename Lista::PtrRand &rand, const QString &intrebare, TipMesaj tip)
{
    if (MessageDlg(intrebare, tip, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return false;
    const auto copie = *rand;
    ScrieInTranzactie(lista, [&](db::Query &q) { lista.FaDelete(copie, q); });
    return true;
}

// Shows a dialog modally: true when it closed with OK.
bool ArataDialog(QDialog &d);
// Shows a dialog that saves by itself: true when the page must read its rows again, because the
// dialog saved or because its save found the row deleted elsewhere.
bool ArataDialogDeSalvare(TDialogConfigurare &d);

// A page's action on a row it lists (a write, a dialog's reading of it): when the row turns out
// deleted on another workstation, the page reads its rows again before that is told, so that the
// row leaves it at once.
template <class Actiune, class Reafiseaza>
void PeRandAfisat(Actiune &&actiune, Reafiseaza &&reafiseaza)
{
    try {
        actiune();
    } catch (const db::RowDeletedError &) {
        try {
            reafiseaza();
        } catch (...) {
            // the refusal is what the clerk must read
        }
        throw;
    }
}
// Connects a click to a command whose errors reach the user.
void LaClic(QPushButton *b, std::function<void()> comanda);
// The "Adauga", "Modifica", "Sterge" row under a list (RzBitBtn1..3), right-aligned.
QHBoxLayout *ButoaneLista(QWidget *parinte, QPushButton *&adauga, QPushButton *&modifica, QPushButton *&sterge);
