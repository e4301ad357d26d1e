/*
 * Provides two settings pages: who signs which report, and the list of town hall delegates. The
 * signature page flattens each report and its up to three clerks into a TRaport of display values,
 * while its dialog fetches the stored record again by report id, edits a copy and saves that. The
 * delegates page shows its list rows directly and uses one dialog for both adding and editing.
 * Both pages reload their rows after a successful save, and both dialogs need InitializareForm to
 * run before they are shown.
 */
#include "USemnaturi.h"

#include "core/util/GrupFunctiiValidari.h"
#include "datamodel/TCache.h"
#include "platform/ui/ListaVirtuala.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

using namespace UStructuriDate;
using namespace UConfigFrame_CasetaSemnaturiPeRapoarte;

namespace {

TSemnaturiPeRapoarte &semnaturi()
{
    return *Cache->SemnaturiPeRapoarte;
}

TListaLISTA_DELEGATI &delegati()
{
    return Cache->Configurari->ListaLISTA_DELEGATI;
}

const QString kSelectati = QStringLiteral("---== Selectati ==---");

} // namespace

// ---- signature page

void TListaRapoarte::QuickAdd(int id_raport, int tip_semnaturi, const QString &denumire_raport,
                              const QString &Semnatura1_NUME, const QString &Semnatura1_FUNCTIE,
                              const QString &Semnatura2_NUME, const QString &Semnatura2_FUNCTIE,
                              const QString &Semnatura3_NUME, const QString &Semnatura3_FUNCTIE)
{
    // The initialiser is positional and differs from the parameter order: in TRaport the report
    // name comes before tip_semnaturi. The six texts after them share one type, so a swap would
    // compile and show wrong names.
    Add(std::make_unique<TRaport>(TRaport{id_raport, denumire_raport, tip_semnaturi, Semnatura1_NUME,
                                          Semnatura1_FUNCTIE, Semnatura2_NUME, Semnatura2_FUNCTIE, Semnatura3_NUME,
                                          Semnatura3_FUNCTIE}));
}

// Joins each report with its clerks once, so that VTGetText needs no lookups while the list is
// drawn. The result holds text copies and must be rebuilt after a save.
void TListaRapoarte::PopuleazaListaRapoarte()
{
    m_rapoarte.clear();
    auto &s = semnaturi();
    // p1 and p2 live until the method returns, so they cover the whole loop and every clerk lookup
    // made inside it.
    PauzaValidare<TListaSEMNATURI_PE_RAPOARTE> p1(s.ListaSEMNATURI_PE_RAPOARTE);
    PauzaValidare<TListaLISTA_FUNCTIONARI> p2(s.ListaLISTA_FUNCTIONARI);
    // Leaves both texts empty for a negative id, which means no clerk chosen, and for an id that
    // is not found, so the report still gets its row with a blank signature.
    auto functionar = [&s](int id, QString &nume, QString &functie) {
        TListaLISTA_FUNCTIONARI::PtrRand f;
        if (id >= 0 && s.ListaLISTA_FUNCTIONARI.GetLISTA_FUNCTIONARI(id, f)) {
            nume = f->NUME_SI_PRENUME;
            functie = f->FUNCTIA;
        }
    };
    for (const auto &r : s.ListaSEMNATURI_PE_RAPOARTE.Lista()) {
        QString n1, f1, n2, f2, n3, f3;
        functionar(r->ID_FUNCTIONAR_1, n1, f1);
        functionar(r->ID_FUNCTIONAR_2, n2, f2);
        functionar(r->ID_FUNCTIONAR_3, n3, f3);
        QuickAdd(r->ID_RAPORT, r->TIP_SEMNATURI, r->DENUMIRE_RAPORT, n1, f1, n2, f2, n3, f3);
    }
}

TConfigFrame_CasetaSemnaturiPeRapoarte::TConfigFrame_CasetaSemnaturiPeRapoarte()
    : TPaginaLista(QStringLiteral("TConfigFrame_CasetaSemnaturiPeRapoarte"), QStringLiteral("Configurare utilizatori"),
                   {QStringLiteral("Denumire raport"), QStringLiteral("Semnatura 1"), QStringLiteral("Semnatura 2"),
                    QStringLiteral("Semnatura 3")})
{
    // Reports are only configured here, not added or deleted, so the first button takes the edit
    // role and the other two are hidden.
    RzBitBtn1->setText(QStringLiteral("Configurare"));
    RzBitBtn2->hide();
    RzBitBtn3->hide();
    // the signers' columns as wide as their names, so that the report names show whole beside them
}

void TConfigFrame_CasetaSemnaturiPeRapoarte::PopuleazaVT()
{
    ListaRapoarte.PopuleazaListaRapoarte();
    Afiseaza(ListaRapoarte.Count());
}

QString TConfigFrame_CasetaSemnaturiPeRapoarte::VTGetText(int rand, int coloana) const
{
    const TRaport &r = ListaRapoarte[rand];
    switch (coloana) {
    case 0: return r.denumireRaport;
    case 1: return r.Semnatura1_NUME;
    case 2: return r.Semnatura2_NUME;
    case 3: return r.Semnatura3_NUME;
    }
    return {};
}

void TConfigFrame_CasetaSemnaturiPeRapoarte::RzBitBtn1Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Daca se doreste modificarea casetei de semnaturi pe unul din rapoarte, va rugam "
                                   "selectati raportul din lista inainte de a apasa butonul \"CONFIGURARE\""));
        return;
    }
    TForm_ConfigurareSemnaturiPeRapoarte d(this);
    // Only the id goes to the dialog, because TRaport holds the clerks' names and functions but
    // not the ids that are to be edited.
    d.InitializareForm(ListaRapoarte[i].id_raport);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

TForm_ConfigurareSemnaturiPeRapoarte::TForm_ConfigurareSemnaturiPeRapoarte(QWidget *owner)
    : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("Form_ConfigurareSemnaturiPeRapoarte"));
    setWindowTitle(QStringLiteral("Configurarea casetei de semnaturi pentru rapoarte"));
    Continut->addWidget(new QLabel(QStringLiteral("Se confiugreaza caseta de semnaturi pentru raportul:"), this));
    DenumireRaport = new QLabel(this);
    DenumireRaport->setObjectName(QStringLiteral("DenumireRaport"));
    QFont f = DenumireRaport->font();
    f.setBold(true);
    DenumireRaport->setFont(f);
    Continut->addWidget(DenumireRaport);
    // the places one under the other: a clerk's function and name need more than a third of the screen
    QComboBox **combo[3] = {&Functie1, &Functie2, &Functie3};
    for (int i = 0; i < 3; ++i) {
        auto *g = new QGroupBox(QStringLiteral("   Semnatura %1   ").arg(i + 1), this);
        *combo[i] = new QComboBox(g);
        (*combo[i])->setObjectName(QStringLiteral("Functie%1").arg(i + 1));
        (*combo[i])->setMinimumWidth(200);
        (*combo[i])->setSizeAdjustPolicy(QComboBox::AdjustToContents);   // as wide as its longest clerk
        (new QVBoxLayout(g))->addWidget(*combo[i]);
        Continut->addWidget(g);
        // activated fires only for a choice made by the user, not for setCurrentIndex, so filling
        // the combos does not call alege. Captured by value, i still gives the right place after
        // the loop: i = 1 reports place 2.
        connect(*combo[i], &QComboBox::activated, this, [this, i](int index) { alege(i + 1, index); });
    }
    resize(560, 280);
    // Read once here, so that InitializareForm can fill each combo from the same list without
    // going back to the cache.
    PopuleazaListaFunctionari();
}

void TForm_ConfigurareSemnaturiPeRapoarte::PopuleazaListaFunctionari()
{
    ListaFunctionari.clear();
    auto &l = semnaturi().ListaLISTA_FUNCTIONARI;
    PauzaValidare<TListaLISTA_FUNCTIONARI> p(l);
    for (const auto &f : l.Lista())
        ListaFunctionari.push_back({f->ID_FUNCIONAR, f->NUME_SI_PRENUME, f->FUNCTIA});
}

// Puts each clerk's id into the item data, which lets alege get it back without relying on
// positions. The prompt carries -1 and stays selected when the stored id matches no clerk. The
// third clerk, for example, is added as index 3, so count() - 1 gives 3.
void TForm_ConfigurareSemnaturiPeRapoarte::PopuleazaComboCuListaFunctionari(QComboBox *Combo,
                                                                           int id_functionar_selectat)
{
    Combo->clear();
    Combo->addItem(kSelectati, -1);
    int ales = 0;
    for (const auto &f : ListaFunctionari) {
        Combo->addItem(f.functie + QStringLiteral(" (") + f.nume_si_prenume + QStringLiteral(")"), f.id_functionar);
        if (f.id_functionar == id_functionar_selectat)
            ales = Combo->count() - 1;
    }
    Combo->setCurrentIndex(ales);
}

// Loads the report's record and offers as many signature places as its TIP_SEMNATURI asks for.
// With 2, the first two combos are filled and enabled, and the third is left empty and disabled.
void TForm_ConfigurareSemnaturiPeRapoarte::InitializareForm(int id)
{
    id_raport = id;
    TListaSEMNATURI_PE_RAPOARTE::PtrRand r;
    auto &lista = semnaturi().ListaSEMNATURI_PE_RAPOARTE;
    lista.Lista();
    const int tip = lista.GetSEMNATURI_PE_RAPOARTE(id, r) ? r->TIP_SEMNATURI : 0;
    // A copy, so choices in the combos leave the listed record alone until Scrie. It is null when
    // the report was not found, and alege and Scrie then do nothing.
    SEMNATURI_PE_RAPOARTE = r ? std::make_shared<TSEMNATURI_PE_RAPOARTE>(*r) : nullptr;
    DenumireRaport->setText(r ? r->DENUMIRE_RAPORT : QString());
    QComboBox *combo[3] = {Functie1, Functie2, Functie3};
    const int chei[3] = {r ? r->ID_FUNCTIONAR_1 : -1, r ? r->ID_FUNCTIONAR_2 : -1, r ? r->ID_FUNCTIONAR_3 : -1};
    for (int i = 0; i < 3; ++i) {
        combo[i]->clear();
        const bool folosit = tip >= 1 && tip <= 3 && i < tip;
        if (folosit)
            PopuleazaComboCuListaFunctionari(combo[i], chei[i]);
        combo[i]->setEnabled(folosit || (tip < 1 || tip > 3));
    }
}

void TForm_ConfigurareSemnaturiPeRapoarte::alege(int loc, int index)
{
    if (!SEMNATURI_PE_RAPOARTE)
        return;
    QComboBox *c = loc == 1 ? Functie1 : loc == 2 ? Functie2 : Functie3;
    // The prompt at index 0 stores -1, the value that PopuleazaListaRapoarte turns into a blank
    // signature.
    const int id = index <= 0 ? -1 : c->itemData(index).toInt();
    (loc == 1 ? SEMNATURI_PE_RAPOARTE->ID_FUNCTIONAR_1
              : loc == 2 ? SEMNATURI_PE_RAPOARTE->ID_FUNCTIONAR_2 : SEMNATURI_PE_RAPOARTE->ID_FUNCTIONAR_3) = id;
}

void TForm_ConfigurareSemnaturiPeRapoarte::Scrie()
{
    if (!SEMNATURI_PE_RAPOARTE)
        return;
    auto &lista = semnaturi().ListaSEMNATURI_PE_RAPOARTE;
    ScrieInTranzactie(lista, [&](db::Query &q) { lista.FaUpdate(*SEMNATURI_PE_RAPOARTE, q); });
}

// ---- delegates

TTConfigFrame_ListaDelegatiPrimarie::TTConfigFrame_ListaDelegatiPrimarie()
    : TPaginaLista(QStringLiteral("TTConfigFrame_ListaDelegatiPrimarie"),
                   QStringLiteral("Configurare lista delegati primarie"),
                   {QStringLiteral("Nume"), QStringLiteral("Prenume"), QStringLiteral("CNP")})
{
    Latimi = {0, 0, 130};
    Impart = {0, 1};
    // Filled already on construction. Inside a constructor the virtual call resolves to this
    // class's own version, so a derived page's override would not run here.
    PopuleazaVT();
}

void TTConfigFrame_ListaDelegatiPrimarie::PopuleazaVT()
{
    Randuri.Citeste(delegati(), [](const TLISTA_DELEGATI &) { return true; });
    Afiseaza(Randuri.Count());
}

QString TTConfigFrame_ListaDelegatiPrimarie::VTGetText(int rand, int coloana) const
{
    const TLISTA_DELEGATI &r = *Randuri[rand];
    return coloana == 0 ? r.NUME : coloana == 1 ? r.PRENUME : r.CNP;
}

void TTConfigFrame_ListaDelegatiPrimarie::RzBitBtn1Click()
{
    TAdaugaDelegat d(this);
    d.InitializareForm(nullptr);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TTConfigFrame_ListaDelegatiPrimarie::RzBitBtn2Click()
{
    const auto r = Randuri.Copie(RandSelectat());
    if (!r) {
        ShowMessage(QStringLiteral("Nu ati selectat delegatul caruia doriti sa-i aduceti modificari."));
        return;
    }
    TAdaugaDelegat d(this);
    d.InitializareForm(r);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TTConfigFrame_ListaDelegatiPrimarie::RzBitBtn3Click()
{
    const int i = RandSelectat();
    if (i < 0) {
        ShowMessage(QStringLiteral("Nu ati selectat delegatul pe care doriti sa-l stergeti din lista"));
        return;
    }
    // A reference into Randuri, good for building the prompt before StergeRand runs; it must not
    // be used after PopuleazaVT replaces the rows.
    const TLISTA_DELEGATI &r = *Randuri[i];
    if (StergeRand(delegati(), Randuri[i],
                   QStringLiteral("Sunteti pe cale sa stergeti delegatul: ") + r.NUME + QStringLiteral(" ") +
                       r.PRENUME + QStringLiteral(", CNP: ") + r.CNP +
                       QStringLiteral("\r\nSigur doriti acest lucrul?"),
                   TipMesaj::Avertisment))
        PopuleazaVT();
}

TAdaugaDelegat::TAdaugaDelegat(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaDelegat"));
    auto *g = new QGridLayout;
    QLineEdit **e[3] = {&RzEdit1, &RzEdit2, &RzEdit3};
    const char *etichete[3] = {"Nume delegat:", "Prenume delegat:", "C.N.P.:"};
    // Limits in the order of the labels above; a CNP has exactly 13 digits.
    const int lungimi[3] = {64, 64, 13};
    for (int i = 0; i < 3; ++i) {
        *e[i] = new QLineEdit(this);
        (*e[i])->setObjectName(QStringLiteral("RzEdit%1").arg(i + 1));
        (*e[i])->setMaxLength(lungimi[i]);
        g->addWidget(new QLabel(QLatin1String(etichete[i]), this), i, 0);
        g->addWidget(*e[i], i, 1);
    }
    Continut->addLayout(g);
    resize(420, 160);
}

void TAdaugaDelegat::InitializareForm(const std::shared_ptr<TLISTA_DELEGATI> &rand)
{
    if (rand) {
        Delegat = std::make_shared<TLISTA_DELEGATI>(*rand);
    } else {
        Delegat = std::make_shared<TLISTA_DELEGATI>();
        Delegat->InitializarePozitieNoua();
    }
    Mod(!rand, QStringLiteral("Adauga delegat"), QStringLiteral("Modifica informatii delegat"));
    RzEdit1->setText(Delegat->NUME);
    RzEdit2->setText(Delegat->PRENUME);
    RzEdit3->setText(Delegat->CNP);
}

// Checks run in field order and stop at the first objection. An empty CNP is caught before
// ValidareCNP, so it gets its own message instead of being called invalid.
QString TAdaugaDelegat::Valideaza()
{
    if (RzEdit1->text().isEmpty())
        return QStringLiteral("Nu ati specificat numele delgatului!");
    if (RzEdit2->text().isEmpty())
        return QStringLiteral("Nu ati specificat prenumele delegatului!");
    if (RzEdit3->text().isEmpty())
        return QStringLiteral("Nu ati specificat CNP-ul delegatului!");
    if (!GrupFunctiiValidari::ValidareCNP(RzEdit3->text()))
        return QStringLiteral("CNP introdus nu este unul valid");
    return {};
}

void TAdaugaDelegat::Scrie()
{
    // A separate copy takes the typed values, so Delegat keeps the opened state if saving fails,
    // and fields not on the form are carried along.
    auto r = std::make_shared<TLISTA_DELEGATI>(*Delegat);
    r->NUME = RzEdit1->text();
    r->PRENUME = RzEdit2->text();
    r->CNP = RzEdit3->text();
    auto &lista = delegati();
    ScrieInTranzactie(lista, [&](db::Query &q) {
        if (facInsert)
            lista.FaInsert(r, q);
        else
            lista.FaUpdate(*r, q);
    });
}
