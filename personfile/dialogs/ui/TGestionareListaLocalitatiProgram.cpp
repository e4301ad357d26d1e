/*
 * Shows the localities from the address cache in a one-column list and lets the user add one,
 * rename the selected one, or close with the selected one's id. PopuleazaVT copies the cached rows
 * into Randuri, and the list model reads its text from there by row index, so Randuri and the row
 * count given to Lista have to change together. Adding and renaming go through
 * TAdaugaLocalitateProgram and rebuild the list only when that dialog is accepted. The caller
 * reads the outcome from out_id_localitate_selectata, where -1 means no locality.
 */
#include "personfile/dialogs/ui/TGestionareListaLocalitatiProgram.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "personfile/dialogs/ui/TAdaugaLocalitateProgram.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

using UStructuriDate::TLOCALITATI;

TGestionareListaLocalitatiProgram::TGestionareListaLocalitatiProgram(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GestionareListaLocalitatiProgram"));
    setWindowTitle(QStringLiteral("Gestionarea listei de localitati"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    Lista = new ListaVirtuala(VT);
    Lista->SeteazaColoane(QStringList{QStringLiteral("Denumire localitate")});
    // The row index goes straight into Randuri with no range check, so the count passed to
    // Populeaza must never exceed its size.
    Lista->Model().SeteazaText([this](int r, int) { return Randuri[size_t(r)]->DENUMIRE; });
    VT->header()->setStretchLastSection(false);
    // the one column fills the list, never narrower than the longest name: a narrow list scrolls
    auto aranjeaza = [this] { ImparteLatimea(VT, {0}); };
    LaRedimensionare(VT, aranjeaza);
    // A reset can bring a longer name, so the width is worked out again then and not only on a
    // resize.
    connect(VT->model(), &QAbstractItemModel::modelReset, this, aranjeaza);
    RzBitBtn1 = ControaleDialog::Buton(this, "RzBitBtn1", QStringLiteral("Adauga"));
    RzBitBtn2 = ControaleDialog::Buton(this, "RzBitBtn2", QStringLiteral("Modifica"));
    RzBitBtn3 = ControaleDialog::Buton(this, "RzBitBtn3", QStringLiteral("OK"));
    RzBitBtn4 = ControaleDialog::Buton(this, "RzBitBtn4", QStringLiteral("Renunt"));
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    connect(RzBitBtn4, &QPushButton::clicked, this, [this] { RzBitBtn4Click(); });
    auto *g = new QGridLayout(this);
    g->addWidget(VT, 0, 0, 1, 5);
    g->addWidget(RzBitBtn1, 1, 0);
    g->addWidget(RzBitBtn2, 1, 1);
    g->addWidget(RzBitBtn3, 1, 3);
    g->addWidget(RzBitBtn4, 1, 4);
    g->setColumnStretch(2, 1);
    resize(420, 480);
    CentreazaForma(this);
    PopuleazaVT();
}

TGestionareListaLocalitatiProgram::~TGestionareListaLocalitatiProgram() = default;

void TGestionareListaLocalitatiProgram::PopuleazaVT()
{
    Randuri.clear();
    if (Cache) {
        auto &lista = Cache->NomenclaturaAdrese->ListaLOCALITATI;
        UStructuriDate::PauzaValidare p(lista);
        // The rows are copies, so the list does not point into the cache; without a cache it stays
        // empty.
        for (const auto &l : lista.Lista())
            Randuri.push_back(std::make_shared<TLOCALITATI>(*l));
    }
    // The old selection is dropped first, because after a rebuild the same index may stand for
    // another locality.
    Lista->Selecteaza(-1);
    Lista->Populeaza(int(Randuri.size()));
}

void TGestionareListaLocalitatiProgram::RzBitBtn1Click()
{
    TAdaugaLocalitateProgram f(this);
    f.InitializareForm(nullptr);
    if (ArataFereastraModala(f) == QDialog::Accepted)
        PopuleazaVT();
}

void TGestionareListaLocalitatiProgram::RzBitBtn2Click()
{
    const int r = Lista->RandSelectat();
    if (r < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat localitatea careia doriti sa-i modificati denumirea!"));
        return;
    }
    TAdaugaLocalitateProgram f(this);
    // The pointer stays valid while the dialog is open, as Randuri is rebuilt only after it
    // closes.
    f.InitializareForm(Randuri[size_t(r)].get());
    if (ArataFereastraModala(f) == QDialog::Accepted)
        PopuleazaVT();
}

void TGestionareListaLocalitatiProgram::RzBitBtn3Click()
{
    const int r = Lista->RandSelectat();
    // OK with nothing selected still accepts, so the caller must test the id for -1 and not rely
    // on Accepted alone.
    out_id_localitate_selectata = r < 0 ? -1 : Randuri[size_t(r)]->ID_LOCALITATE;
    accept();
}

void TGestionareListaLocalitatiProgram::RzBitBtn4Click()
{
    out_id_localitate_selectata = -1;
    reject();
}
