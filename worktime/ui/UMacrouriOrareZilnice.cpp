/*
 * Edits schedule macros in a two-pane window, where the macro selected on the left decides which
 * positions are shown on the right. Rows travel from the lists in Cache->Orar into m_macrouri and
 * m_pozitii, and the views are filled from these vectors, so a row number in a view is an index
 * into its vector. Clicks and selection changes run through AfiseazaErorile. A successful edit
 * ends with a reload: macro changes go through PopuleazaMacrouri, which refreshes the positions as
 * well, while position changes need only PopuleazaPozitii.
 */
#include "UMacrouriOrareZilnice.h"

#include "platform/ui/LatimiColoane.h"
#include "UAdaugaMacrouOrarZilnic.h"
#include "UAdaugaPozitieMacrouOrarZilnic.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"
#include "worktime/NumeMembru.h"
#include "worktime/OrarZilnic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

namespace {

constexpr int LatimeFixa = 70;

const QString ConfirmareStergere =
    QStringLiteral("ATENTIE!\r\nSunteti pe cale sa stergeti macroul selectat.\r\n\r\nSigur doriti acest lucru?");

} // namespace

// Creates the views, lists and buttons first and calls FormCreate last, because loading the data
// already uses both lists, both headers and the text callbacks.
TMacrouriOrareZilnice::TMacrouriOrareZilnice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MacrouriOrareZilnice"));
    setWindowTitle(QStringLiteral("Macrouri orare zilnice"));
    // Replaces the dialog window type that QDialog sets by default, so this opens as an ordinary
    // top-level window.
    setWindowFlags(Qt::Window);

    VTMacrouri = new QTreeView(this);
    VTMacrouri->setObjectName(QStringLiteral("VTMacrouri"));
    m_listaMacrouri = new ListaVirtuala(VTMacrouri);
    m_listaMacrouri->SeteazaColoane(QStringList{QStringLiteral("Macrou")});
    // The text is looked up in m_macrouri whenever the model asks. PopuleazaMacrouri empties the
    // vector before it resets the row count, so a row that no longer exists has to give an empty
    // text.
    m_listaMacrouri->Model().SeteazaText([this](int r, int) {
        return r >= 0 && size_t(r) < m_macrouri.size() ? m_macrouri[size_t(r)]->DENUMIRE : QString();
    });
    VTPozitii = new QTreeView(this);
    VTPozitii->setObjectName(QStringLiteral("VTPozitii"));
    m_listaPozitii = new ListaVirtuala(VTPozitii);
    m_listaPozitii->SeteazaColoane(QStringList{QStringLiteral("Persoana"), QStringLiteral("Reprezentantul lui"),
                                               QStringLiteral("Activitate"), QStringLiteral("Nr ore"),
                                               QStringLiteral("Start"), QStringLiteral("Stop")});
    m_listaPozitii->Model().SeteazaText([this](int r, int c) { return VTPozitiiGetText(r, c); });

    // The buttons show only an icon, so the accessible name is the one place where their action is
    // put into words. Auto-default is off because a QDialog would otherwise let Enter press one of
    // them.
    auto buton = [this](QStyle::StandardPixmap poza, const char *nume, const char *indiciu) {
        auto *b = new QPushButton(style()->standardIcon(poza), QString(), this);
        b->setObjectName(QLatin1String(nume));
        b->setAccessibleName(QLatin1String(indiciu));
        b->setAutoDefault(false);
        return b;
    };
    BtnAdaugaMacrou = buton(QStyle::SP_FileIcon, "BtnAdaugaMacrou", "Adauga macrou");
    BtnModificaMacrou = buton(QStyle::SP_FileDialogDetailedView, "BtnModificaMacrou", "Modifica macrou");
    BtnStergeMacrou = buton(QStyle::SP_TrashIcon, "BtnStergeMacrou", "Sterge macrou");
    BtnAdaugaPozitie = buton(QStyle::SP_FileIcon, "BtnAdaugaPozitie", "Adauga pozitie");
    BtnModificaPozitie = buton(QStyle::SP_FileDialogDetailedView, "BtnModificaPozitie", "Modifica pozitie");
    BtnStergePozitie = buton(QStyle::SP_TrashIcon, "BtnStergePozitie", "Sterge pozitie");

    auto coloana = [this](QTreeView *vt, std::initializer_list<QPushButton *> butoane) {
        auto *v = new QVBoxLayout;
        v->addWidget(vt, 1);
        auto *h = new QHBoxLayout;
        for (QPushButton *b : butoane)
            h->addWidget(b);
        h->addStretch();
        v->addLayout(h);
        return v;
    };
    auto *l = new QHBoxLayout(this);
    // Stretch 1 against 3 gives the macros about a quarter of the width: of 1200 pixels, roughly
    // 300 go left and 900 right.
    l->addLayout(coloana(VTMacrouri, {BtnAdaugaMacrou, BtnModificaMacrou, BtnStergeMacrou}), 1);
    l->addLayout(coloana(VTPozitii, {BtnAdaugaPozitie, BtnModificaPozitie, BtnStergePozitie}), 3);

    for (QTreeView *t : {VTMacrouri, VTPozitii})
        LaRedimensionare(t, [this] { aranjareGrafica(); });
    connect(m_listaMacrouri, &ListaVirtuala::SelectieSchimbata, this,
            [this] { AfiseazaErorile([this] { PopuleazaPozitii(); }); });
    // Binds a button to a member function and runs it inside AfiseazaErorile, since the handlers
    // touch the database and may throw, and an exception must not escape from a slot into Qt's
    // event loop.
    auto leaga = [this](QPushButton *b, void (TMacrouriOrareZilnice::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { AfiseazaErorile([this, f] { (this->*f)(); }); });
    };
    leaga(BtnAdaugaMacrou, &TMacrouriOrareZilnice::BtnAdaugaMacrouClick);
    leaga(BtnModificaMacrou, &TMacrouriOrareZilnice::BtnModificaMacrouClick);
    leaga(BtnStergeMacrou, &TMacrouriOrareZilnice::BtnStergeMacrouClick);
    leaga(BtnAdaugaPozitie, &TMacrouriOrareZilnice::BtnAdaugaPozitieClick);
    leaga(BtnModificaPozitie, &TMacrouriOrareZilnice::BtnModificaPozitieClick);
    leaga(BtnStergePozitie, &TMacrouriOrareZilnice::BtnStergePozitieClick);
    FormCreate();
}

TMacrouriOrareZilnice::~TMacrouriOrareZilnice() = default;

// Loads the macros under the same error wrapper as the clicks, because it is called from the
// constructor.
void TMacrouriOrareZilnice::FormCreate()
{
    MaximizeazaForma(this);
    AfiseazaErorile([this] { PopuleazaMacrouri(); });
}

void TMacrouriOrareZilnice::PopuleazaMacrouri()
{
    TListaMACROU_ORAR &l = Cache->Orar->ListaMACROU_ORAR;
    // The selection is remembered by id, as rows can move when a macro is added or deleted. It
    // must be read before the clear below: macrouSelectat() looks the row up in m_macrouri and
    // would return null once that is empty.
    const TMACROU_ORAR *inainte = macrouSelectat();
    const int idInainte = inainte ? inainte->ID_MACROU_ORAR : -1;
    m_macrouri.clear();
    {
        PauzaValidare<TListaMACROU_ORAR> p(l);
        for (const auto &m : l.Lista())
            m_macrouri.push_back(m);
    }
    m_listaMacrouri->Populeaza(0);
    m_listaMacrouri->Populeaza(int(m_macrouri.size()));
    // Selects the remembered macro at its new row. If it was at row 2 and now sits at row 3, row 3
    // is selected; if it was deleted, no id matches and nothing is selected here.
    for (size_t i = 0; i < m_macrouri.size(); ++i)
        if (m_macrouri[i]->ID_MACROU_ORAR == idInainte)
            m_listaMacrouri->Selecteaza(int(i));
    aranjareGrafica();
    // Called directly, so the right pane is rebuilt from the fresh m_macrouri without depending on
    // a selection signal.
    PopuleazaPozitii();
}

// Rebuilds the right pane for the selected macro by filtering all macro positions on ID_MACROU.
// With no macro selected both vectors stay empty and the view gets zero rows.
void TMacrouriOrareZilnice::PopuleazaPozitii()
{
    m_pozitii.clear();
    m_textePozitii.clear();
    const TMACROU_ORAR *m = macrouSelectat();
    if (m) {
        const int id = m->ID_MACROU_ORAR;
        TInfoPersoane &info = *Cache->InfoPersoane;
        // These guards last until the end of the if block, so they span the whole loop with its
        // name lookups and are gone before the view is filled.
        PauzaValidare<TListaMACROU_ORAR> p1(Cache->Orar->ListaMACROU_ORAR);
        PauzaValidare<TListaPERSOANE> p2(*Cache->ListaPERSOANE);
        PauzaValidare<TListaCOMPONENTA_PERSOANE> p3(*info.ListaCOMPONENTA_PERSOANE);
        PauzaValidare<TListaACTIVITATI_PRESTATE> p4(*Cache->ListaACTIVITATI_PRESTATE);
        try {
            for (const auto &poz : Cache->Orar->ListaMACROU_ORAR_POZITII.Lista()) {
                if (poz->ID_MACROU != id)
                    continue;
                TListaCOMPONENTA_PERSOANE::PtrRand c;
                TListaACTIVITATI_PRESTATE::PtrRand a;
                QString titular, membru;
                // A position whose member is not found keeps empty names but is still listed, so
                // it can be selected, changed or deleted.
                if (info.ListaCOMPONENTA_PERSOANE->GetCOMPONENTA_PERSOANE(poz->ID_COMPONENTA_PERSOANE, c)) {
                    titular = NumeTitular(c->ID_PERSOANA);
                    try {
                        membru = NumeComponentaFamilie(*c);
                    } catch (const ETipPersoanaNecunoscut &e) {
                        // Turns the lookup error into an application error that names the person
                        // type without a case; the outer catch then clears what was gathered so
                        // far.
                        throw EroareAplicatie(
                            QStringLiteral("Aici ai uitat sa implementezi cazul pentru TIP_PERSOANA = \"%1\"").arg(e.Tip()));
                    }
                }
                // The six texts are prepared once, in the order of the column titles set in the
                // constructor, so showing a cell needs no further lookup in the cache.
                m_textePozitii.push_back(
                    {titular, membru,
                     Cache->ListaACTIVITATI_PRESTATE->GetACTIVITATI_PRESTATE(poz->ID_ACTIVITATE, a) ? a->DENUMIRE
                                                                                                   : QString(),
                     DurataPozitie(poz->ORA_START, poz->ORA_STOP), GrupConversiiData::TimeToStr(poz->ORA_START),
                     GrupConversiiData::TimeToStr(poz->ORA_STOP)});
                // Both vectors grow together in each pass. Row 4 of m_textePozitii must describe
                // row 4 of m_pozitii, or the buttons would act on another position than the one
                // shown.
                m_pozitii.push_back(poz);
            }
        } catch (...) {
            // A failure halfway would leave a partial list, so vectors and view are emptied before
            // the error goes on to the caller.
            m_pozitii.clear();
            m_textePozitii.clear();
            m_listaPozitii->Populeaza(0);
            throw;
        }
    }
    m_listaPozitii->Populeaza(int(m_pozitii.size()));
    aranjareGrafica();
}

QString TMacrouriOrareZilnice::VTPozitiiGetText(int rand, int coloana) const
{
    // Each text row holds exactly six entries, so the valid columns are 0 to 5; anything outside
    // gives an empty text instead of an out-of-range access.
    if (rand < 0 || size_t(rand) >= m_textePozitii.size() || coloana < 0 || coloana >= 6)
        return QString();
    return m_textePozitii[size_t(rand)][coloana];
}

// Refills the positions itself, so they match the new selection by the time it returns.
void TMacrouriOrareZilnice::SelecteazaMacrou(int rand)
{
    m_listaMacrouri->Selecteaza(rand);
    PopuleazaPozitii();
}

void TMacrouriOrareZilnice::SelecteazaPozitie(int rand)
{
    m_listaPozitii->Selecteaza(rand);
}

// Returns null when no valid row is selected. The pointer is borrowed from the entry in
// m_macrouri, so it must not be used after PopuleazaMacrouri has cleared that vector.
TMACROU_ORAR *TMacrouriOrareZilnice::macrouSelectat() const
{
    const int r = m_listaMacrouri->RandSelectat();
    return r >= 0 && size_t(r) < m_macrouri.size() ? m_macrouri[size_t(r)].get() : nullptr;
}

TMACROU_ORAR_POZITII *TMacrouriOrareZilnice::pozitieSelectata() const
{
    const int r = m_listaPozitii->RandSelectat();
    return r >= 0 && size_t(r) < m_pozitii.size() ? m_pozitii[size_t(r)].get() : nullptr;
}

void TMacrouriOrareZilnice::BtnAdaugaMacrouClick()
{
    TAdaugaMacrouOrarZilnic d(this);
    // A null row opens the dialog for a new macro; BtnModificaMacrouClick passes the selected one
    // instead.
    d.InitializareForm(nullptr);
    if (ArataFereastraModala(d) == QDialog::Accepted)
        PopuleazaMacrouri();
}

void TMacrouriOrareZilnice::BtnModificaMacrouClick()
{
    const TMACROU_ORAR *m = macrouSelectat();
    if (!m) {
        ShowMessage(QStringLiteral("Nu ati selectat macroul caruia doriti sa-i modificati denumirea!"));
        return;
    }
    TAdaugaMacrouOrarZilnic d(this);
    // The dialog works with the borrowed row while it is modal; the reload that replaces
    // m_macrouri comes only after it has closed.
    d.InitializareForm(m);
    if (ArataFereastraModala(d) == QDialog::Accepted)
        PopuleazaMacrouri();
}

void TMacrouriOrareZilnice::BtnStergeMacrouClick()
{
    const TMACROU_ORAR *m = macrouSelectat();
    if (!m) {
        ShowMessage(QStringLiteral("Nu ati selectat macroul pe care doriti sa-l stergeti!"));
        return;
    }
    if (MessageDlg(ConfirmareStergere, TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    // The delete gets its own copy, so its argument stays valid whatever happens to the row held
    // by the list.
    const TMACROU_ORAR copie = *m;
    {
        // The guard stands before the start of the transaction and covers it up to the commit. If
        // the delete throws, the commit and the reload below are skipped.
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        Cache->Orar->ListaMACROU_ORAR.FaDelete(copie, *GlobalQ);
        GlobalTR->Commit();
    }
    PopuleazaMacrouri();
}

void TMacrouriOrareZilnice::BtnAdaugaPozitieClick()
{
    const TMACROU_ORAR *m = macrouSelectat();
    if (!m) {
        ShowMessage(QStringLiteral("Pentru a adauga inregistrari, va rugam selectati macroul caruia doriti sa-i "
                                   "adaugati aceste inregistrari!"));
        return;
    }
    TAdaugaPozitieMacrouOrarZilnic d(this);
    // A new position has no row to take its macro from, so the id is passed separately; a change
    // passes the position's own ID_MACROU.
    d.InitializareForm(nullptr, m->ID_MACROU_ORAR);
    if (ArataFereastraModala(d) == QDialog::Accepted)
        PopuleazaPozitii();
}

void TMacrouriOrareZilnice::BtnModificaPozitieClick()
{
    const TMACROU_ORAR_POZITII *p = pozitieSelectata();
    if (!p) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaPozitieMacrouOrarZilnic d(this);
    d.InitializareForm(p, p->ID_MACROU);
    if (ArataFereastraModala(d) == QDialog::Accepted)
        PopuleazaPozitii();
}

void TMacrouriOrareZilnice::BtnStergePozitieClick()
{
    const TMACROU_ORAR_POZITII *p = pozitieSelectata();
    if (!p) {
        ShowMessage(QStringLiteral("Nu ati selectat inregistrarea pe care doriti sa o stergeti!"));
        return;
    }
    if (MessageDlg(ConfirmareStergere, TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    // Copied for the same reason as in BtnStergeMacrouClick. Only the positions are reloaded
    // afterwards, since the macro list has not changed.
    const TMACROU_ORAR_POZITII copie = *p;
    {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        Cache->Orar->ListaMACROU_ORAR_POZITII.FaDelete(copie, *GlobalQ);
        GlobalTR->Commit();
    }
    PopuleazaPozitii();
}

void TMacrouriOrareZilnice::aranjareGrafica()
{
    VTMacrouri->header()->setStretchLastSection(false);
    ImparteLatimea(VTMacrouri, {0});
    QHeaderView *h = VTPozitii->header();
    // Qt would otherwise widen the last column to fill the view and override the fixed width given
    // to Stop.
    h->setStretchLastSection(false);
    // The zeros belong to text columns 0 to 2, which the second list names; the hours, start and
    // stop columns take 70 each, 210 together.
    PotrivesteColoanele(VTPozitii, {0, 0, 0, LatimeFixa, LatimeFixa, LatimeFixa}, {0, 1, 2});
}
