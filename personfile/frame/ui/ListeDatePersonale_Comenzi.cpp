/*
 * Handles the buttons of the household, certificate, employment and refusal lists. A handler finds
 * the selected row in the vector its list shows, runs a modal dialog or a confirmation, writes the
 * answer into the case model the frame holds and then calls the refreshers for the lists
 * concerned. Certificates, refusals and employments go through shared templates, which take their
 * per-kind pieces from the Fel specialisations. Deleting one of these only marks the record
 * through its Stadiu. Nothing here writes to the database: the handlers change the model in
 * memory, and those that call anunta also tell the host of it.
 */
#include "personfile/frame/ui/ListeDatePersonale.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "personfile/dialogs/ui/TAdaugaAdeverinta.h"
#include "personfile/dialogs/ui/TAdaugaCopil.h"
#include "personfile/dialogs/ui/TAdaugaData.h"
#include "personfile/dialogs/ui/TAdaugaPersoanaInIntretinere.h"
#include "personfile/frame/ListeFamilie.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>

using namespace UAsistentaInput;
using namespace ListeFamilie;
using namespace UStructuriDate;

namespace {

// The text is read as UTF-8. Just the Da button counts as consent, so a box closed in some other
// way is a refusal.
bool Confirma(const char *text)
{
    return MessageDlg(QString::fromUtf8(text), TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) ==
           ButonMesaj::Da;
}

// Turns the list's selected row into the model object behind it. The row number is used directly
// as an index into linii, so linii must be the vector that this same list was filled from. With
// three rows, 0 to 2 give an object, while -1 (no selection) and 3 give null; callers test for
// null before doing anything else.
template <class T>
T *Selectat(ListaVirtuala *lv, const std::vector<T *> &linii)
{
    const int r = lv->RandSelectat();
    return r < 0 || size_t(r) >= linii.size() ? nullptr : linii[size_t(r)];
}

} // namespace

// Tells the host that the case has changed. The callback is optional, hence the test. Call it
// after the model has been written, so that a host reading the model sees the new state.
void TListeDatePersonale::anunta()
{
    if (f->AmSchimbatCeva)
        f->AmSchimbatCeva(f);
}

// ---- household shape

void TListeDatePersonale::schimbaForma(int forma)
{
    // Nothing is changed while the frame builds or loads itself. The check has to come before the
    // next line, which dereferences a model that the frame does not have until InitializareFrame.
    if (f->FacModificarileInitiale)
        return;
    TPersoana_InFisaPersonala &m = *f->Persoana_InFisaPersonala;
    // The partner's surname is emptied before SchimbaForma reads it below. If the edit held a
    // text, clear() also runs the frame's D1NumeChange, which stores the empty name in the model
    // and recomputes the totals.
    if (forma == 1) {
        f->GrupFamilie->hide();
        f->Edit(QStringLiteral("D1Nume"))->clear();
    }
    SchimbaForma(m, forma, f->Edit(QStringLiteral("D1Nume"))->text(), f->Edit(QStringLiteral("D1Prenume"))->text());
    if (forma != 1) {
        // a person who was alone has the partner's groups collapsed
        f->DesfasoaraSectiuneaD();
        f->GrupFamilie->show();
        // Tab 0 is the partner and tab 1 the other dependants. Shape 2 hides tab 1, shape 3 hides
        // tab 0 and opens on tab 1, and shape 4 shows both and opens on the partner.
        f->RzPageControl3->setTabVisible(0, forma != 3);
        f->RzPageControl3->setTabVisible(1, forma != 2);
        f->RzPageControl3->setCurrentIndex(forma == 3 ? 1 : 0);
    }
    // Totals, notification and lists come after SchimbaForma, so that they work from the new
    // household and not from the one just left.
    AfiseazaVenituriTotale();
    anunta();
    PopuleazaListaPersoaneCareMuncesc();
    PopuleazaAltePersoane();
}

// The numbers are the household shapes: 1 the applicant alone, 2 with a partner, 3 with dependants
// only, 4 with both. The frame's aranjeazaFamilia reads the same digits, as text, when a case is
// loaded.
void TListeDatePersonale::RzRadioButton4Click() { schimbaForma(1); }
void TListeDatePersonale::RzRadioButton5Click() { schimbaForma(2); }
void TListeDatePersonale::RzRadioButton6Click() { schimbaForma(3); }
void TListeDatePersonale::RzRadioButton7Click() { schimbaForma(4); }

// ---- children

void TListeDatePersonale::RzBitBtn1Click()
{
    TPersoana_InFisaPersonala &m = *f->Persoana_InFisaPersonala;
    {
        // The inner block destroys the dialog before the totals and the notification run.
        TAdaugaCopil d(f);
        d.InitializareForm(nullptr);
        if (ArataFereastraModala(d) == QDialog::Accepted) {
            AdaugaCopil(m, d.CitesteRand());
            // The two person lists beside the certificates are refreshed along with the children's
            // own list, here and after a change or a delete.
            PopuleazaListaCopii();
            PopuleazaPersoanePtAdeverinteFinante();
            PopuleazaPersoanePtAdeverinteForteleDeMunca();
        }
    }
    AfiseazaVenituriTotale();
    anunta();
}

void TListeDatePersonale::RzBitBtn2Click()
{
    // The selection is resolved before the dialog opens. c points at the model's own child and not
    // at a copy, so ModificaCopil below changes the record in place.
    TCopil *c = Selectat(lista(f->VTCopii), Copii);
    if (!c) {
        ShowMessage(QStringLiteral("Nu ati selectat copilul caruia doriti sa-i modificati informatiile"));
        return;
    }
    TPersoana_InFisaPersonala &m = *f->Persoana_InFisaPersonala;
    {
        TAdaugaCopil d(f);
        d.InitializareForm(c);
        if (ArataFereastraModala(d) == QDialog::Accepted) {
            ModificaCopil(m, *c, d.CitesteRand());
            // The move comes after ModificaCopil, so that it works from the edited child and not
            // from the old values. It is the one case here that touches the dependants, so their
            // list is refreshed only in this branch.
            if (d.out_AmMutatCopilulInListaPersoanelorInIntretinere) {
                MutaCopilLaPersoaneInIntretinere(m, *c, JudetulPrimariei());
                PopuleazaAltePersoane();
            }
            PopuleazaListaCopii();
            PopuleazaPersoanePtAdeverinteFinante();
            PopuleazaPersoanePtAdeverinteForteleDeMunca();
        }
    }
    AfiseazaVenituriTotale();
    anunta();
}

void TListeDatePersonale::RzBitBtn3Click()
{
    TCopil *c = Selectat(lista(f->VTCopii), Copii);
    if (!c) {
        ShowMessage(QStringLiteral("Nu ati selectat copilul pe care doriti sa-l stergeti!"));
        return;
    }
    // The question names the child, so that a wrong selection can be noticed before Da is pressed.
    // r refers into the child's own row and is not used after StergeCopil.
    const auto &r = *c->COPIII_SOLICITANTULUI;
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti copilul ") + r.NUME + QLatin1Char(' ') + r.PRENUME +
                       QLatin1Char('.'),
                   TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu}) == ButonMesaj::Da) {
        StergeCopil(*f->Persoana_InFisaPersonala, *c);
        PopuleazaListaCopii();
        PopuleazaPersoanePtAdeverinteFinante();
        PopuleazaPersoanePtAdeverinteForteleDeMunca();
    }
    AfiseazaVenituriTotale();
    anunta();
}

// ---- dependants

void TListeDatePersonale::refreshereIntretinuti()
{
    // Shared by adding, changing and deleting a dependant, since each of them can alter the
    // dependants' list, the working-state list and the per-person lists. Call it only once the
    // model has been changed.
    PopuleazaAltePersoane();
    PopuleazaListaPersoaneCareMuncesc();
    populeazaPePersoana();
}

void TListeDatePersonale::RzBitBtn12Click()
{
    TAdaugaPersoanaInIntretinere d(f);
    d.InitializareForm(nullptr);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    // Reached only when the dialog is accepted; a cancel has returned above with the model
    // untouched and the host not notified.
    AdaugaPersoanaInIntretinere(*f->Persoana_InFisaPersonala, d.CitesteRand());
    AfiseazaVenituriTotale();
    anunta();
    refreshereIntretinuti();
}

void TListeDatePersonale::RzBitBtn13Click()
{
    TPersoanaInIntretinere *p = Selectat(lista(f->VT_AltePersoane), AltePersoane);
    if (!p) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana careia doriti sa-i aduceti modificari!"));
        return;
    }
    TAdaugaPersoanaInIntretinere d(f);
    d.InitializareForm(p);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    // p comes from AltePersoane, which refreshereIntretinuti brings up to date, so the refresh is
    // left to the end, when p is no longer needed.
    ModificaPersoanaInIntretinere(*f->Persoana_InFisaPersonala, *p, d.CitesteRand());
    anunta();
    refreshereIntretinuti();
}

void TListeDatePersonale::RzBitBtn14Click()
{
    TPersoanaInIntretinere *p = Selectat(lista(f->VT_AltePersoane), AltePersoane);
    if (!p) {
        ShowMessage(QStringLiteral("Nu ati selectat persoana pe care doriti sa o stergeti!"));
        return;
    }
    // Any answer but Da leaves before the model, the totals or the lists are touched.
    if (!Confirma("Sunteti pe cale sa stergeti persoana selectata din lista!\r\nSigur doriti acest lucru?"))
        return;
    StergePersoanaInIntretinere(*f->Persoana_InFisaPersonala, *p);
    AfiseazaVenituriTotale();
    anunta();
    refreshereIntretinuti();
}

// ---- working state

void TListeDatePersonale::schimbaStarea(void (*schimba)(TLinieComponentaFamilie &))
{
    // Common body of the two working-state buttons, which differ only in the function passed in.
    // The parameter is a plain function pointer, so a lambda that captures something cannot be
    // given here.
    TLinieComponentaFamilie *l = Selectat(lista(f->VT_ListaMersoaleCareMuncesc), PersoaneCareMuncesc);
    if (!l) {
        ShowMessage(QStringLiteral("Nu ati selectat nicio persoana careia dorit sa-i aduceti modificari!"));
        return;
    }
    // The function gets the row by reference and changes it in place; the refresh then shows the
    // new state.
    schimba(*l);
    PopuleazaListaPersoaneCareMuncesc();
}

void TListeDatePersonale::SchimbaDreptDeMuncaClick() { schimbaStarea(&SchimbaDreptDeMunca); }
void TListeDatePersonale::SchimbaMuncesteClick() { schimbaStarea(&SchimbaMunceste); }

// ---- certificates, refusals and employments: one pattern, its pieces per kind

namespace {

// Left undefined on purpose of the templates below: a kind without a specialisation fails to
// compile. Each specialisation names its dialog, its list in TAdeverinte, its row and its key; the
// three dated kinds add Data and Deschide, without which inregistrareAdauga and
// inregistrareModifica do not compile.
template <class Linie>
struct Fel;

template <>
struct Fel<TLinieAdeverinteFinante>
{
    using Dialog = TAdaugaAdeverintaFinante;
    static auto &Lista(TAdeverinte &a) { return a.AdeverinteFinante; }
    // Rand dereferences the row pointer untested, so a line must have its row before it is passed
    // in.
    static auto &Rand(TLinieAdeverinteFinante &l) { return *l.ADEVERINTE_FINANTE; }
    // -1 stands for a record with no key yet, just as the frame takes a person whose ID_PERSOANA
    // is -1 for a new one.
    static void Cheie(TLinieAdeverinteFinante &l) { l.ADEVERINTE_FINANTE->ID_ADEVERINTA_FINANTE = -1; }
};

template <>
struct Fel<TLinieAdeverinteForteleDeMunca>
{
    using Dialog = TAdaugaAdeverintaForteleDeMunca;
    static auto &Lista(TAdeverinte &a) { return a.AdeverinteForteleDeMunca; }
    static auto &Rand(TLinieAdeverinteForteleDeMunca &l) { return *l.ADEVERINTE_FORTELE_DE_MUNCA; }
    static void Cheie(TLinieAdeverinteForteleDeMunca &l) { l.ADEVERINTE_FORTELE_DE_MUNCA->ID_ADEVERINTA_FM = -1; }
};

template <>
struct Fel<TLinieRefuzLocDeMunca>
{
    using Dialog = TAdaugaRefuzLocDeMunca;
    static auto &Lista(TAdeverinte &a) { return a.RefuzLocDeMunca; }
    static auto &Rand(TLinieRefuzLocDeMunca &l) { return *l.REFUZ_LOC_DE_MUNCA; }
    // Returned by reference, so one accessor serves for storing the date. It also hides that the
    // column is DATA here and LA_DATA in the two kinds below.
    static TDateTime &Data(TLinieRefuzLocDeMunca &l) { return l.REFUZ_LOC_DE_MUNCA->DATA; }
    static void Cheie(TLinieRefuzLocDeMunca &l) { l.REFUZ_LOC_DE_MUNCA->ID_REFUZ_LOC_DE_MUNCA = -1; }
    static void Deschide(Dialog &d, TLinieRefuzLocDeMunca *l) { d.InitializareForm(l); }
};

template <>
struct Fel<TLinieAngajari>
{
    using Dialog = TAdaugaAngajare;
    static auto &Lista(TAdeverinte &a) { return a.AngajariAI; }
    static auto &Rand(TLinieAngajari &l) { return *l.ANGAJARI; }
    static TDateTime &Data(TLinieAngajari &l) { return l.ANGAJARI->LA_DATA; }
    static void Cheie(TLinieAngajari &l) { l.ANGAJARI->ID_ANGAJARE = -1; }
    // Deschide evens out the dialogs' start-up calls: the job refusal dialog takes the line
    // itself, this one and the course one take a date. A null line, meaning a new record, becomes
    // an empty TDateTime.
    static void Deschide(Dialog &d, TLinieAngajari *l) { d.IntializareForm(l ? l->ANGAJARI->LA_DATA : TDateTime()); }
};

template <>
struct Fel<TLinieRefuzCurs>
{
    using Dialog = TAdaugaRefuzCurs;
    static auto &Lista(TAdeverinte &a) { return a.RefuzCurs; }
    static auto &Rand(TLinieRefuzCurs &l) { return *l.REFUZ_CURS; }
    static TDateTime &Data(TLinieRefuzCurs &l) { return l.REFUZ_CURS->LA_DATA; }
    static void Cheie(TLinieRefuzCurs &l) { l.REFUZ_CURS->ID_REFUZ_CURS = -1; }
    static void Deschide(Dialog &d, TLinieRefuzCurs *l) { d.InitializareForm(l ? l->REFUZ_CURS->LA_DATA : TDateTime()); }
};

// Works for both certificate kinds because their rows and dialogs use the same member names. It
// overwrites these four fields and leaves the key and the link to the household member alone.
template <class Row, class Dialog>
void ScrieAdeverinta(Row &r, const Dialog &d)
{
    r.SERIE = d.EDSerieDocument->text();
    r.NUMAR = d.EDNumarDocument->text();
    r.DATA_EMITERII = d.DataEliberarii();
    r.EMISA_DE = d.EDEmisaDe->text();
}

// A new record of the member, as the dialog left it, added to its list.
template <class Linie>
Linie *Adauga(TPersoana_InFisaPersonala &m, TLinieComponentaFamilie &membru)
{
    // Key and member link are set while l still owns the record. After std::move, l must not be
    // used: the list has the record, and callers fill in the rest through the pointer that Add
    // returns.
    auto l = InregistrareNoua<Linie>(membru);
    Fel<Linie>::Cheie(*l);
    LeagaDeMembru(Fel<Linie>::Rand(*l), membru);
    return Fel<Linie>::Lista(*m.Adeverinte).Add(std::move(l));
}

} // namespace

void TListeDatePersonale::AdevFinanteAddClick()
{
    TLinieComponentaFamilie *membru = membruSelectat(f->VT_PersoanePtAdeverinteFinante);
    if (!membru) {
        ShowMessage(QStringLiteral("Va rugam selecti persoana careia doriti sa-i adaugati o adeverinta!"));
        return;
    }
    TPersoana_InFisaPersonala &m = *f->Persoana_InFisaPersonala;
    TAdaugaAdeverintaFinante d(f);
    // A null certificate opens the dialog for a new one; the modify handler passes the selected
    // line instead.
    d.InitializareForm(nullptr, &m.InfoPersoana->ComponentaFamilie);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    // The record is created only after the dialog is accepted, so a cancel leaves no empty
    // certificate in the list. ScrieAdeverinta fills it when it is already in the list, before the
    // refresh shows it.
    ScrieAdeverinta(*Adauga<TLinieAdeverinteFinante>(m, *membru)->ADEVERINTE_FINANTE, d);
    PopuleazaAdeverinteFinante();
}

void TListeDatePersonale::AdevFMAddClick()
{
    // The member comes from the person list of the labour-office tab. The same selection serves
    // inregistrareAdauga for refusals and employments.
    TLinieComponentaFamilie *membru = membruSelectat(f->VT_PersoanePtAdeverinteForteleDeMunca);
    if (!membru) {
        ShowMessage(QStringLiteral("Va rugam selecti persoana careia doriti sa-i adaugati o adeverinta!"));
        return;
    }
    TPersoana_InFisaPersonala &m = *f->Persoana_InFisaPersonala;
    TAdaugaAdeverintaForteleDeMunca d(f);
    d.InitializareForm(nullptr, &m.InfoPersoana->ComponentaFamilie);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    ScrieAdeverinta(*Adauga<TLinieAdeverinteForteleDeMunca>(m, *membru)->ADEVERINTE_FORTELE_DE_MUNCA, d);
    PopuleazaAdeverinteForteleDeMunca();
}

template <class Linie, class Dialog>
void TListeDatePersonale::adeverintaModifica(QTreeView *view, const std::vector<Linie *> &linii)
{
    Linie *l = Selectat(lista(view), linii);
    if (!l) {
        ShowMessage(QStringLiteral("Nu ati selectat adeverinta careia doriti sa-i aduceti modificari!"));
        return;
    }
    auto &r = Fel<Linie>::Rand(*l);
    // Read before anything is written. A certificate that belongs to no member takes the person
    // chosen in the dialog, if one was chosen; a certificate that already has a member keeps it,
    // whatever PersoanaAleasa returns.
    const bool faraMembru = FaraMembru(*l, r.ID_COMPONENTA_PERSOANE);
    Dialog d(f);
    d.InitializareForm(l, &f->Persoana_InFisaPersonala->InfoPersoana->ComponentaFamilie);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    ScrieAdeverinta(r, d);
    l->Stadiu = slModificat;
    if (TLinieComponentaFamilie *ales = d.PersoanaAleasa(); faraMembru && ales)
        AtribuieMembru(*l, r, *ales);
}

void TListeDatePersonale::AdevFinanteModifClick()
{
    // Dialog appears in no parameter, so it cannot be deduced and both template arguments are
    // spelled out. The refresh below also runs after a cancel or a missing selection.
    adeverintaModifica<TLinieAdeverinteFinante, TAdaugaAdeverintaFinante>(f->VTAdeverinteFinante, AdeverinteFinante);
    PopuleazaAdeverinteFinante();
}

void TListeDatePersonale::AdevFModifClick()
{
    adeverintaModifica<TLinieAdeverinteForteleDeMunca, TAdaugaAdeverintaForteleDeMunca>(f->VTAdeverinteForteleDeMunca,
                                                                                        AdeverinteFM);
    PopuleazaAdeverinteForteleDeMunca();
}

template <class Linie>
void TListeDatePersonale::sterge(QTreeView *view, const std::vector<Linie *> &linii, const char *faraSelectie,
                                 const char *intrebare)
{
    // Shared by the five delete buttons. The record is not taken out of its list but marked
    // slSters, and only after a Da; the caller refreshes the view.
    Linie *l = Selectat(lista(view), linii);
    if (!l) {
        ShowMessage(QString::fromUtf8(faraSelectie));
        return;
    }
    if (Confirma(intrebare))
        l->Stadiu = slSters;
}

void TListeDatePersonale::AdevFinanteDeleteClick()
{
    // Linie is deduced from the vector. View and vector must belong to the same list, because the
    // row selected in the one is the index into the other.
    sterge(f->VTAdeverinteFinante, AdeverinteFinante, "Nu ati selectat adeverinta pe care doriti sa o stergeti!",
           "Sunteti pe cale sa stergeti adeverina selectata.\r\nSigur doriti acest lucru?");
    PopuleazaAdeverinteFinante();
}

void TListeDatePersonale::AdevFMDeleteClick()
{
    sterge(f->VTAdeverinteForteleDeMunca, AdeverinteFM, "Nu ati selectat adeverinta pe care doriti sa o stergeti!",
           "Sunteti pe cale sa stergeti adeverina selectata.\r\nSigur doriti acest lucru?");
    PopuleazaAdeverinteForteleDeMunca();
}

template <class Linie>
void TListeDatePersonale::inregistrareAdauga(const char *faraPersoana)
{
    // All three dated kinds take their person from this list, which sits on the certificates page,
    // while their own lists are on the neighbouring pages of the same tab set.
    TLinieComponentaFamilie *membru = membruSelectat(f->VT_PersoanePtAdeverinteForteleDeMunca);
    if (!membru) {
        ShowMessage(QString::fromUtf8(faraPersoana));
        return;
    }
    typename Fel<Linie>::Dialog d(f);
    Fel<Linie>::Deschide(d, nullptr);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    // Two different things are called Data here: Fel's accessor gives the column of the new record
    // by reference, and the dialog's method gives the date entered. The record is added only now,
    // after acceptance.
    Fel<Linie>::Data(*Adauga<Linie>(*f->Persoana_InFisaPersonala, *membru)) = d.Data();
}

template <class Linie>
void TListeDatePersonale::inregistrareModifica(QTreeView *view, const std::vector<Linie *> &linii,
                                               const char *faraSelectie)
{
    Linie *l = Selectat(lista(view), linii);
    if (!l) {
        ShowMessage(QString::fromUtf8(faraSelectie));
        return;
    }
    typename Fel<Linie>::Dialog d(f);
    // Given the selected line, the dialog opens on its stored date. On acceptance only the date is
    // replaced, so the record keeps its key and its member.
    Fel<Linie>::Deschide(d, l);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    Fel<Linie>::Data(*l) = d.Data();
    l->Stadiu = slModificat;
}

void TListeDatePersonale::RzBitBtn4Click()
{
    // The only argument is a message, so Linie cannot be deduced and is named; it selects dialog,
    // list and date column through Fel.
    inregistrareAdauga<TLinieRefuzLocDeMunca>(
        "Nu ati selectat persoana careia doriti sa-i adugati un refuz de angajare.");
    PopuleazaRefuzLocDeMunca();
}

void TListeDatePersonale::RzBitBtn5Click()
{
    // RefuzuriLocDeMunca supplies both Linie and the row lookup, so no template argument is needed
    // here.
    inregistrareModifica(f->VTRefuzLocDeMunca, RefuzuriLocDeMunca,
                         "Nu ati selectat refuzul de loc de munca caruia doriti sa-i  modificati data inregistrarii");
    PopuleazaRefuzLocDeMunca();
}

void TListeDatePersonale::RzBitBtn6Click()
{
    sterge(f->VTRefuzLocDeMunca, RefuzuriLocDeMunca, "Nu ati selectat adeverinta pe care doriti sa o stergeti!",
           "Sunteti pe cale sa stergeti un refuz de loc de munca deja inregistrat.\r\nSigur doriti acest lucru?");
    PopuleazaRefuzLocDeMunca();
}

void TListeDatePersonale::RzBitBtn7Click()
{
    // Uses the member selected in the labour-office person list, as the two refusal kinds do.
    inregistrareAdauga<TLinieAngajari>("Nu ati selectat persoana careia doriti sa-i adugati o noua angajare.");
    PopuleazaAngajari();
}

void TListeDatePersonale::RzBitBtn8Click()
{
    inregistrareModifica(f->VTAngajari, Angajari,
                         "Nu ati selectat operatiunea de angajare careia doriti sa-i modificati data");
    PopuleazaAngajari();
}

void TListeDatePersonale::RzBitBtn9Click()
{
    // The texts are passed as plain char pointers and turned from UTF-8 only when they are shown.
    sterge(f->VTAngajari, Angajari, "Nu ati selectat inregistrarea angajarii pe care doriti sa o stergeti!",
           "Sunteti pe cale sa stergeti inregistrarea unei angajari.\r\nSigur doriti acest lucru?");
    PopuleazaAngajari();
}

void TListeDatePersonale::RzBitBtn10Click()
{
    inregistrareAdauga<TLinieRefuzCurs>("Nu ati selectat persoana careia doriti sa-i adugati o noua angajare.");
    PopuleazaRefuzCurs();
}

void TListeDatePersonale::RzBitBtn15Click()
{
    // Adjacent string literals join into one message, so the space at the end of the first piece
    // is needed.
    inregistrareModifica(f->VTRefuzCurs, RefuzuriCurs,
                         "Nu ati selectat data la care a fost inregistrat un refuz de participare la curs de formare "
                         "profesionala careia doriti sa-i modificati data");
    PopuleazaRefuzCurs();
}

void TListeDatePersonale::RzBitBtn16Click()
{
    sterge(f->VTRefuzCurs, RefuzuriCurs, "Nu ati selectat inregistrarea angajarii pe care doriti sa o stergeti!",
           "Sunteti pe cale sa stergeti inregistrarea unui refuz de participare la un curs de formare "
           "profesionala.\r\nSigur doriti acest lucru?");
    PopuleazaRefuzCurs();
}
