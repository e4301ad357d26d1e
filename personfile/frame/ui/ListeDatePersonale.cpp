/*
 * Puts buttons, menus and cell texts around the list views of the person-data frame and fills them
 * from the case model. The constructor builds the widgets and links the lists; the Populeaza
 * methods then store pointers to model lines in one vector per view, and the cell callbacks read
 * those vectors by row number. A vector and its view's row count must therefore change together,
 * which Umple takes care of. Selecting a person in one of the two certificate person lists refills
 * the record lists that depend on it. The filling methods need a loaded Persoana_InFisaPersonala.
 */
#include "personfile/frame/ui/ListeDatePersonale.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/GrupConversiiData.h"
#include "personfile/frame/ListeFamilie.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UAsistentaInput;
using namespace ListeFamilie;

namespace {

const QString Da = QStringLiteral("DA"), Nu = QStringLiteral("NU");

// Any value other than "D", an empty one included, shows as "NU".
QString DaNu(const QString &v) { return v == QLatin1String("D") ? Da : Nu; }

QString Scurt(TDateTime d) { return GrupConversiiData::DateToTextRo_CuLunaScurtInLigere(d); }
QString Lung(TDateTime d) { return GrupConversiiData::DateToTextRo(d); }

// The view inside a box of its own with a row of buttons above it, in the view's place.
QWidget *CuButoane(QTreeView *v, QTabWidget *tab, const QString &titlu, const QList<QWidget *> &sus)
{
    QWidget *c = titlu.isEmpty() ? new QWidget : new QGroupBox(titlu);
    auto *l = new QVBoxLayout(c);
    auto *rand = new QHBoxLayout;
    for (QWidget *w : sus)
        rand->addWidget(w);
    rand->addStretch();
    // The index is found only when the view itself is a page of the tab control. Otherwise, or
    // without a tab control, the box goes into the layout of the view's parent.
    const int i = tab ? tab->indexOf(v) : -1;
    if (i >= 0) {
        // The caption is read before the page is removed, since it goes away with the page; the
        // box then gets the same caption and position.
        const QString t = tab->tabText(i);
        tab->removeTab(i);
        tab->insertTab(i, c, t);
    } else if (QLayout *pl = v->parentWidget()->layout()) {
        // replaceWidget hands back the layout item that held the view, and the caller owns it.
        // Deleting the item leaves the view itself alive.
        delete pl->replaceWidget(v, c);
    }
    l->addLayout(rand);
    // Adding the view makes the box its parent, so this has to follow the swap above: done
    // earlier, indexOf and parentWidget would no longer lead to the view's old place.
    l->addWidget(v, 1);
    // a tab page taken out of its tab control stays hidden until shown again
    v->show();
    return c;
}

} // namespace

TListeDatePersonale::TListeDatePersonale(TFrameDate_DatePersonale *frame) : QObject(frame), f(frame)
{
    setObjectName(QStringLiteral("ListeDatePersonale"));
    // The callback does nothing while no person file is loaded, so it may be called at that time
    // too.
    AfiseazaVenituriTotale = [this] {
        if (f->Persoana_InFisaPersonala)
            f->AfiseazaVenituriTotale();
    };
    construieste();
    legaturiListe();
}

// The list behind a view is looked up by the view's object name, so a renamed view must keep
// matching the name the frame uses.
ListaVirtuala *TListeDatePersonale::lista(QTreeView *v) const { return f->Lista(v->objectName()); }

QPushButton *TListeDatePersonale::Buton(const QString &nume) const
{
    return f->findChild<QPushButton *>(nume);
}

void TListeDatePersonale::construieste()
{
    // Makes a button without a parent; it gets one when CuButoane adds it to the box's layout. The
    // object name is what Buton later searches for.
    auto buton = [this](const char *nume, const char *text, void (TListeDatePersonale::*h)()) {
        auto *b = new QPushButton(QString::fromUtf8(text));
        b->setObjectName(QLatin1String(nume));
        // The member pointer is captured by value, because the click comes long after this helper
        // has returned.
        connect(b, &QPushButton::clicked, this, [this, h] { AfiseazaErorile([&] { (this->*h)(); }); });
        return b;
    };
    // The captions and their order are fixed; only the object names and the handlers differ from
    // list to list.
    auto trei = [&](const char *a, void (TListeDatePersonale::*ha)(), const char *m,
                    void (TListeDatePersonale::*hm)(), const char *s, void (TListeDatePersonale::*hs)()) {
        return QList<QWidget *>{buton(a, "Adauga", ha), buton(m, "Modifica", hm), buton(s, "Sterge", hs)};
    };
    using T = TListeDatePersonale;
    QWidget *copii = CuButoane(f->VTCopii, nullptr, QStringLiteral("   Copiii familiei   "),
                               trei("RzBitBtn1", &T::RzBitBtn1Click, "RzBitBtn2", &T::RzBitBtn2Click, "RzBitBtn3",
                                    &T::RzBitBtn3Click));
    auto *nota = new QLabel(
        QStringLiteral("* Se includ si copiii care au implinit varsta de 18 ani si se afla in intretinerea familiei"));
    // The cast holds because CuButoane gives its box a QVBoxLayout. Position 0 puts the note above
    // the row of buttons.
    static_cast<QVBoxLayout *>(copii->layout())->insertWidget(0, nota);
    CuButoane(f->VT_AltePersoane, nullptr, QString(),
              trei("RzBitBtn12", &T::RzBitBtn12Click, "RzBitBtn13", &T::RzBitBtn13Click, "RzBitBtn14",
                   &T::RzBitBtn14Click));
    CuButoane(f->VTAdeverinteFinante, nullptr, QString(),
              trei("AdevFinanteAdd", &T::AdevFinanteAddClick, "AdevFinanteModif", &T::AdevFinanteModifClick,
                   "AdevFinanteDelete", &T::AdevFinanteDeleteClick));
    CuButoane(f->VTAdeverinteForteleDeMunca, nullptr, QString(),
              trei("AdevFMAdd", &T::AdevFMAddClick, "AdevFModif", &T::AdevFModifClick, "AdevFMDelete",
                   &T::AdevFMDeleteClick));
    // This view and the next two are passed with their tab control, so that the box can take over
    // the page; the calls with nullptr swap inside the parent's layout.
    CuButoane(f->VTRefuzLocDeMunca, f->RzPageControl5, QString(),
              trei("RzBitBtn4", &T::RzBitBtn4Click, "RzBitBtn5", &T::RzBitBtn5Click, "RzBitBtn6",
                   &T::RzBitBtn6Click));
    CuButoane(f->VTAngajari, f->RzPageControl5, QString(),
              trei("RzBitBtn7", &T::RzBitBtn7Click, "RzBitBtn8", &T::RzBitBtn8Click, "RzBitBtn9",
                   &T::RzBitBtn9Click));
    CuButoane(f->VTRefuzCurs, f->RzPageControl5, QString(),
              trei("RzBitBtn10", &T::RzBitBtn10Click, "RzBitBtn15", &T::RzBitBtn15Click, "RzBitBtn16",
                   &T::RzBitBtn16Click));
    auto *stare = new QPushButton(QStringLiteral("Schimba starea"));
    stare->setObjectName(QStringLiteral("RzMenuButton1"));
    auto *meniu = new QMenu(stare);
    stare->setMenu(meniu);
    // The menu is rebuilt at each opening, because its entries depend on the selected row and on
    // that person's current state.
    connect(meniu, &QMenu::aboutToShow, this, [this, meniu] { ConstruiesteMeniu(f->VT_ListaMersoaleCareMuncesc, *meniu); });
    QWidget *muncesc = CuButoane(f->VT_ListaMersoaleCareMuncesc, nullptr, QString(), {stare});
    static_cast<QVBoxLayout *>(muncesc->layout())
        ->insertWidget(0, new QLabel(QStringLiteral("Lista persoanelor apte de munca si care vor putea efectua ore "
                                                    "de munca in contul ajutoarelor acordate:")));

    for (QTreeView *v : {f->VTCopii, f->VT_AltePersoane, f->VTAdeverinteFinante, f->VT_ListaMersoaleCareMuncesc}) {
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint &p) {
            // A right click on a row selects it first, so the menu and its handlers act on the row
            // under the mouse. A click on the empty area leaves the selection as it was.
            const QModelIndex i = v->indexAt(p);
            if (i.isValid())
                lista(v)->Selecteaza(lista(v)->Model().RandLaPozitia(i.row()));
            QMenu m;
            ConstruiesteMeniu(v, m);
            // The menu stays empty for the working persons when no row is selected, and then
            // nothing pops up.
            if (!m.isEmpty())
                m.exec(v->viewport()->mapToGlobal(p));
        });
    }
    const std::pair<QRadioButton *, void (TListeDatePersonale::*)()> forme[] = {
        {f->RzRadioButton4, &T::RzRadioButton4Click},
        {f->RzRadioButton5, &T::RzRadioButton5Click},
        {f->RzRadioButton6, &T::RzRadioButton6Click},
        {f->RzRadioButton7, &T::RzRadioButton7Click}};
    // The signal is clicked and not toggled, so checking a button from code, as when a file is
    // shown, does not run the handler that changes the household. The capture is written h = h
    // because a structured binding cannot be captured by its bare name in C++17.
    for (auto [r, h] : forme)
        connect(r, &QRadioButton::clicked, this, [this, h = h] { AfiseazaErorile([&] { (this->*h)(); }); });
    // The page is refilled each time it is opened, so it shows household changes made on other
    // pages in the meantime. Nothing is done while no person file is loaded.
    connect(f->RzPageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 11 && f->Persoana_InFisaPersonala)   // "Lista persoanelor care muncesc"
            AfiseazaErorile([this] { PopuleazaListaPersoaneCareMuncesc(); });
    });
}

void TListeDatePersonale::legaturiListe()
{
    // The callbacks look into the vectors when a cell's text is asked for and keep no copy, so a
    // changed model line shows its new text at the next painting. They do not check the row, which
    // must lie within the vector.
    auto text = [this](QTreeView *v, ModelListaVirtuala::TextCelula t) { lista(v)->Model().SeteazaText(std::move(t)); };
    text(f->VTCopii, [this](int r, int c) {
        const auto &x = *Copii[size_t(r)]->COPIII_SOLICITANTULUI;
        return c == 0 ? x.NUME : c == 1 ? x.PRENUME : x.CNP;
    });
    text(f->VT_AltePersoane, [this](int r, int c) {
        const auto &x = *AltePersoane[size_t(r)]->PERSOANE_IN_INTRETINERE;
        return c == 0 ? x.NUME + QLatin1Char(' ') + x.PRENUME : c == 1 ? x.CNP : QStringLiteral("XX");
    });
    text(f->VT_ListaMersoaleCareMuncesc, [this](int r, int c) {
        const auto &x = *PersoaneCareMuncesc[size_t(r)]->COMPONENTA_PERSOANE;
        switch (c) {
        case 0: return x.NUME_SI_PRENUME;
        case 1: return x.TIP_PERSOANA;
        case 2: return DaNu(x.DREPT_DE_MUNCA);
        default: return DaNu(x.MUNCESTE);
        }
    });
    // One callback serves both person lists. It holds a pointer to the member vector, not a copy
    // of its content, so it follows each refill.
    for (auto [v, membri] : {std::pair{f->VT_PersoanePtAdeverinteFinante, &PersoaneFinante},
                             std::pair{f->VT_PersoanePtAdeverinteForteleDeMunca, &PersoaneFM}})
        text(v, [membri = membri](int r, int c) {
            const auto &x = *(*membri)[size_t(r)]->COMPONENTA_PERSOANE;
            return c == 0 ? x.TIP_PERSOANA : x.NUME_SI_PRENUME;
        });
    text(f->VTAdeverinteFinante, [this](int r, int c) {
        const auto &x = *AdeverinteFinante[size_t(r)]->ADEVERINTE_FINANTE;
        return c == 0 ? Scurt(x.DATA_EMITERII) : c == 1 ? x.SERIE : c == 2 ? x.NUMAR : x.EMISA_DE;
    });
    text(f->VTAdeverinteForteleDeMunca, [this](int r, int c) {
        const auto &x = *AdeverinteFM[size_t(r)]->ADEVERINTE_FORTELE_DE_MUNCA;
        return c == 0 ? Scurt(x.DATA_EMITERII) : c == 1 ? x.SERIE : c == 2 ? x.NUMAR : x.EMISA_DE;
    });
    text(f->VTRefuzLocDeMunca, [this](int r, int) { return Lung(RefuzuriLocDeMunca[size_t(r)]->REFUZ_LOC_DE_MUNCA->DATA); });
    text(f->VTAngajari, [this](int r, int) { return Lung(Angajari[size_t(r)]->ANGAJARI->LA_DATA); });
    text(f->VTRefuzCurs, [this](int r, int) { return Lung(RefuzuriCurs[size_t(r)]->REFUZ_CURS->LA_DATA); });

    // Certificates of the finance office depend on their own person list; the four lists refilled
    // below share the other one.
    connect(lista(f->VT_PersoanePtAdeverinteFinante), &ListaVirtuala::SelectieSchimbata, this,
            [this] { AfiseazaErorile([this] { PopuleazaAdeverinteFinante(); }); });
    connect(lista(f->VT_PersoanePtAdeverinteForteleDeMunca), &ListaVirtuala::SelectieSchimbata, this, [this] {
        AfiseazaErorile([this] {
            PopuleazaAdeverinteForteleDeMunca();
            PopuleazaRefuzLocDeMunca();
            PopuleazaAngajari();
            PopuleazaRefuzCurs();
        });
    });
}

namespace {
// Clears the selection, then shows the rows: the trees hold the model's lines, which may have moved.
template <class T>
void Umple(ListaVirtuala *lv, std::vector<T *> &tinta, std::vector<T *> linii)
{
    // The selection goes first, while the old lines are still in place, so an old row number is
    // not used on the new vector by membruSelectat. The row count comes last, once the vector can
    // answer for each row.
    lv->Selecteaza(-1);
    tinta = std::move(linii);
    lv->Populeaza(int(tinta.size()));
}
} // namespace

void TListeDatePersonale::PopuleazaListaCopii()
{
    // Children marked as deleted stay in the model but get no row, so a row number is not an index
    // into ListaCopiii; the way back to the line is the pointer in Copii.
    Umple(lista(f->VTCopii), Copii, Active(f->Persoana_InFisaPersonala->InfoPersoana->ListaCopiii));
}

void TListeDatePersonale::PopuleazaAltePersoane()
{
    Umple(lista(f->VT_AltePersoane), AltePersoane,
          Active(f->Persoana_InFisaPersonala->InfoPersoana->ListaPersoaneInIntretinere));
}

void TListeDatePersonale::PopuleazaListaPersoaneCareMuncesc()
{
    // The function needs its namespace in front, because the member vector of the same name hides
    // it inside this class.
    Umple(lista(f->VT_ListaMersoaleCareMuncesc), PersoaneCareMuncesc,
          ListeFamilie::PersoaneCareMuncesc(f->Persoana_InFisaPersonala->InfoPersoana->ComponentaFamilie));
    // Both certificate person lists point to lines of the same household, so they are refilled
    // together with this one.
    PopuleazaPersoanePtAdeverinteFinante();
    PopuleazaPersoanePtAdeverinteForteleDeMunca();
}

namespace {
std::vector<TLinieComponentaFamilie *> PersoaneCuNume(TPersoana_InFisaPersonala &m)
{
    // Filling a list also writes to the model: NumeSiPrenume is called for the name it stores in a
    // line that has none yet, and the cell callback then reads NUME_SI_PRENUME. Its result is not
    // needed here.
    auto r = PersoanePtAdeverinte(m.InfoPersoana->ComponentaFamilie);
    for (TLinieComponentaFamilie *l : r)
        NumeSiPrenume(*l, m);
    return r;
}
} // namespace

void TListeDatePersonale::PopuleazaPersoanePtAdeverinteFinante()
{
    // The two certificate person lists show the same lines but keep separate vectors, since each
    // has its own selection.
    Umple(lista(f->VT_PersoanePtAdeverinteFinante), PersoaneFinante, PersoaneCuNume(*f->Persoana_InFisaPersonala));
}

void TListeDatePersonale::PopuleazaPersoanePtAdeverinteForteleDeMunca()
{
    Umple(lista(f->VT_PersoanePtAdeverinteForteleDeMunca), PersoaneFM, PersoaneCuNume(*f->Persoana_InFisaPersonala));
}

TLinieComponentaFamilie *TListeDatePersonale::membruSelectat(QTreeView *persoane) const
{
    const int r = lista(persoane)->RandSelectat();
    // A view other than the finance one is taken as the labour office's person list, so a third
    // person list would need its own case here.
    const auto &v = persoane == f->VT_PersoanePtAdeverinteFinante ? PersoaneFinante : PersoaneFM;
    return r < 0 ? nullptr : v[size_t(r)];
}

namespace {
// The row holding the member's id has a different name in each type of record; these overloads let
// PePersoana read it in one way.
int IdMembru(const TLinieAdeverinteFinante &l) { return l.ADEVERINTE_FINANTE->ID_COMPONENTA_PERSOANE; }
int IdMembru(const TLinieAdeverinteForteleDeMunca &l) { return l.ADEVERINTE_FORTELE_DE_MUNCA->ID_COMPONENTA_PERSOANE; }
int IdMembru(const TLinieRefuzLocDeMunca &l) { return l.REFUZ_LOC_DE_MUNCA->ID_COMPONENTA_PERSOANE; }
int IdMembru(const TLinieAngajari &l) { return l.ANGAJARI->ID_COMPONENTA_PERSOANE; }
int IdMembru(const TLinieRefuzCurs &l) { return l.REFUZ_CURS->ID_COMPONENTA_PERSOANE; }

template <class Lista, class Linie>
std::vector<Linie *> PePersoana(Lista &l, const TLinieComponentaFamilie *membru)
{
    std::vector<Linie *> r;
    // With no person selected the result is empty, so the record lists stay blank until one is
    // chosen.
    if (!membru)
        return r;
    // This sorts the model's own list, not a copy, and has to come before the lines are collected
    // for the rows to follow that order.
    l.Sortare();
    for (int i = 0; i < l.Count(); ++i)
        if (SeAfiseazaLa(*l.GetItem(i), IdMembru(*l.GetItem(i)), *membru))
            r.push_back(l.GetItem(i));
    return r;
}
} // namespace

void TListeDatePersonale::PopuleazaAdeverinteFinante()
{
    // The selected member is read anew at each refill, so the method can be called after a change
    // of selection as well as after a change of the records.
    Umple(lista(f->VTAdeverinteFinante), AdeverinteFinante,
          PePersoana<TAdeverinteFinante, TLinieAdeverinteFinante>(f->Persoana_InFisaPersonala->Adeverinte->AdeverinteFinante,
                                                                  membruSelectat(f->VT_PersoanePtAdeverinteFinante)));
}

void TListeDatePersonale::PopuleazaAdeverinteForteleDeMunca()
{
    Umple(lista(f->VTAdeverinteForteleDeMunca), AdeverinteFM,
          PePersoana<TAdeverinteForteleDeMunca, TLinieAdeverinteForteleDeMunca>(
              f->Persoana_InFisaPersonala->Adeverinte->AdeverinteForteleDeMunca,
              membruSelectat(f->VT_PersoanePtAdeverinteForteleDeMunca)));
}

void TListeDatePersonale::PopuleazaRefuzLocDeMunca()
{
    Umple(lista(f->VTRefuzLocDeMunca), RefuzuriLocDeMunca,
          PePersoana<TRefuzLocDeMunca, TLinieRefuzLocDeMunca>(f->Persoana_InFisaPersonala->Adeverinte->RefuzLocDeMunca,
                                                              membruSelectat(f->VT_PersoanePtAdeverinteForteleDeMunca)));
}

void TListeDatePersonale::PopuleazaAngajari()
{
    Umple(lista(f->VTAngajari), Angajari,
          PePersoana<TAngajariAI, TLinieAngajari>(f->Persoana_InFisaPersonala->Adeverinte->AngajariAI,
                                                  membruSelectat(f->VT_PersoanePtAdeverinteForteleDeMunca)));
}

void TListeDatePersonale::PopuleazaRefuzCurs()
{
    Umple(lista(f->VTRefuzCurs), RefuzuriCurs,
          PePersoana<TRefuzCurs, TLinieRefuzCurs>(f->Persoana_InFisaPersonala->Adeverinte->RefuzCurs,
                                                  membruSelectat(f->VT_PersoanePtAdeverinteForteleDeMunca)));
}

void TListeDatePersonale::populeazaPePersoana()
{
    PopuleazaAdeverinteFinante();
    PopuleazaAdeverinteForteleDeMunca();
    PopuleazaRefuzLocDeMunca();
    PopuleazaAngajari();
    PopuleazaRefuzCurs();
}

void TListeDatePersonale::PopuleazaToate()
{
    // The person lists are filled before the records, because the records are chosen by the person
    // selected there.
    PopuleazaListaCopii();
    PopuleazaListaPersoaneCareMuncesc();
    populeazaPePersoana();
    PopuleazaAltePersoane();
}

void TListeDatePersonale::ConstruiesteMeniu(QTreeView *v, QMenu &m)
{
    // The menu of the "Schimba starea" button is used again at each opening, so its former entries
    // have to go first.
    m.clear();
    const bool selectat = lista(v)->RandSelectat() >= 0;
    auto intrare = [&](const QString &text, void (TListeDatePersonale::*h)()) {
        // The entries run the same handlers as the buttons, so both roads to an action behave
        // alike.
        connect(m.addAction(text), &QAction::triggered, this, [this, h] { AfiseazaErorile([&] { (this->*h)(); }); });
    };
    using T = TListeDatePersonale;
    if (v == f->VTCopii) {
        intrare(QStringLiteral("Adauga copil"), &T::RzBitBtn1Click);
        // Changing and deleting need a row to act on, so without a selection only the adding entry
        // is offered. The two branches that follow keep the same rule.
        if (selectat) {
            intrare(QStringLiteral("Modifica date copil"), &T::RzBitBtn2Click);
            intrare(QStringLiteral("Sterge copil"), &T::RzBitBtn3Click);
        }
    } else if (v == f->VT_AltePersoane) {
        intrare(QStringLiteral("Adauga persoana in intretinere"), &T::RzBitBtn12Click);
        if (selectat) {
            intrare(QStringLiteral("Modifica persoana in intretinere"), &T::RzBitBtn13Click);
            intrare(QStringLiteral("Sterge persoana in intretinere"), &T::RzBitBtn14Click);
        }
    } else if (v == f->VTAdeverinteFinante) {
        intrare(QStringLiteral("Adauga adeverinta de la administratia financiara"), &T::AdevFinanteAddClick);
        if (selectat) {
            intrare(QStringLiteral("Modifica date adeverinta de la administratia financiara"), &T::AdevFinanteModifClick);
            intrare(QStringLiteral("Sterge adeverinta de la administratia financiara"), &T::AdevFinanteDeleteClick);
        }
    } else if (v == f->VT_ListaMersoaleCareMuncesc && selectat) {
        const auto &x = *PersoaneCareMuncesc[size_t(lista(v)->RandSelectat())]->COMPONENTA_PERSOANE;
        // The entry names the state to change to, not the present one: a person with "D" is
        // offered "NU este apt de munca", and one with another value or none is offered "este apt
        // de munca".
        intrare(x.DREPT_DE_MUNCA != QLatin1String("D") ? QStringLiteral("Schimbare in - este apt de munca")
                                                        : QStringLiteral("Schimbare in - NU este apt de munca"),
                &T::SchimbaDreptDeMuncaClick);
        intrare(x.MUNCESTE != QLatin1String("D") ? QStringLiteral("Schimbare in - munceste")
                                                  : QStringLiteral("Schimbare in - NU munceste"),
                &T::SchimbaMuncesteClick);
    }
}
