/*
 * Edits the heating-aid scales and the income brackets inside each of them. The page reads the
 * scales and builds one tab per scale, and the frame in each tab reads and lists its own brackets.
 * What is shown comes straight from the database through CitesteDirect, while changes go through
 * the cached tables reached by Scale() and Intervale(), inside ScrieInTranzactie. After a dialog
 * has saved, the list concerned is read again rather than patched. The scale key links the parts:
 * the tab hands it to its frame, and the frame hands it to the bracket dialog.
 */
#include "UAjutorulDeIncalzire.h"

#include "platform/ui/LatimiColoane.h"
#include "ElementeFormular.h"
#include "configuration/PerioadeValabilitate.h"
#include "configuration/ScriereInTranzactie.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiNumerice.h"
#include "datamodel/TCache.h"
#include "platform/db/Error.h"
#include "platform/ui/Controale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

using namespace UStructuriDate;

namespace ajutorincalzire {

// A tab's dates, open ends shown as the scales' list shows them.
QString TextTab(TDateTime start, TDateTime stop)
{
    return TextDataStartScurt(start) + QStringLiteral(" - ") + TextDataStopScurt(stop, SfarsitDeschisLung());
}

// Shorthand for the cached table of scales; Cache and its Configurari must already be set when
// this is called.
TListaCFG_AJUTOR_INCALZIRE &Scale()
{
    return Cache->Configurari->ListaCFG_AJUTOR_INCALZIRE;
}

TListaCFG_AJUTOR_INCALZIRE_LINII &Intervale()
{
    return Cache->Configurari->ListaCFG_AJUTOR_INCALZIRE_LINII;
}

} // namespace ajutorincalzire

using namespace ajutorincalzire;

// ---- the editor page

void TListaSeturiConfigurare::PopuleazaLista(QTabWidget *Parinte)
{
    // The records go before the widgets, because they hold plain pointers to the tabs and frames
    // deleted next.
    Lista.clear();
    // removeTab only detaches the page and does not free it, hence the delete. The index stays 0
    // because the remaining tabs move down after each removal.
    while (Parinte->count() > 0) {
        QWidget *t = Parinte->widget(0);
        Parinte->removeTab(0);
        delete t;
    }
    // The rows are collected first and the widgets built after the query is closed, since each
    // frame runs a database read of its own while it is being filled.
    std::vector<TSetConfigurare> citite;
    CitesteDirect([&citite](db::Query &q) {
        q.SetSQL(QStringLiteral("select ID_CFG_AJUTOR_INCALZIRE, DATA_START, DATA_STOP from CFG_AJUTOR_INCALZIRE "
                                "order by ID_CFG_AJUTOR_INCALZIRE"));
        for (q.Open(); !q.Eof(); q.Next()) {
            TSetConfigurare s;
            s.ID_CFG_AJUTOR_INCALZIRE = q.FieldByName(QStringLiteral("ID_CFG_AJUTOR_INCALZIRE")).AsInteger();
            s.DATA_START = q.FieldByName(QStringLiteral("DATA_START")).AsDate();
            s.DATA_STOP = q.FieldByName(QStringLiteral("DATA_STOP")).AsDate();
            citite.push_back(s);
        }
        q.Close();
    });
    for (size_t i = 0; i < citite.size(); ++i) {
        auto s = std::make_unique<TSetConfigurare>(citite[i]);
        auto *tab = new QWidget;
        auto *l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
        // The frame is a child of the tab, so deleting the tab on the next refill takes the frame
        // with it.
        auto *frm = new TCFG_Sesiune_AjutorulDeIncalzire(tab);
        // Numbered by position, not by key: scales with keys 3 and 7 get FRM_0 and FRM_1.
        frm->setObjectName(QStringLiteral("FRM_%1").arg(i));
        frm->InitializareFrame(s->ID_CFG_AJUTOR_INCALZIRE);
        l->addWidget(frm);
        Parinte->addTab(tab, TextTab(s->DATA_START, s->DATA_STOP));
        // Borrowed pointers: the widgets belong to the tab control, not to the record.
        s->Tab = tab;
        s->FRM = frm;
        Lista.push_back(std::move(s));
    }
    // The rows came in key order, so the last tab is the scale with the highest key, which is also
    // where a newly added one lands.
    if (!Lista.empty())
        Parinte->setCurrentIndex(Parinte->count() - 1);
}

// Builds the controls only; the tabs appear when InitializareFrame reads the scales.
TConfigFrame_AjutorulDeIncalzire::TConfigFrame_AjutorulDeIncalzire()
{
    setObjectName(QStringLiteral("TConfigFrame_AjutorulDeIncalzire"));
    auto *titlu = new QLabel(QStringLiteral("Parametrii configurare pentru ajutorul de incalzire"), this);
    QFont f = titlu->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titlu->setFont(f);
    titlu->setWordWrap(true);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    // each tab names its period whole; many tabs scroll rather than cut their dates
    RzPageControl1->setElideMode(Qt::ElideNone);
    RzPageControl1->setUsesScrollButtons(true);
    RzBitBtn1 = ButonNumit(QStringLiteral("Adauga sesiune configurari"), "RzBitBtn1", this);
    RzBitBtn3 = ButonNumit(QStringLiteral("Sterge sesiune de configurari"), "RzBitBtn3", this);
    LaClic(RzBitBtn1, [this] { RzBitBtn1Click(); });
    LaClic(RzBitBtn3, [this] { RzBitBtn3Click(); });
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(RzBitBtn1);
    jos->addWidget(RzBitBtn3);
    auto *l = new QVBoxLayout(this);
    l->addWidget(titlu);
    l->addWidget(RzPageControl1, 1);
    l->addLayout(jos);
}

TConfigFrame_AjutorulDeIncalzire::~TConfigFrame_AjutorulDeIncalzire() = default;

void TConfigFrame_AjutorulDeIncalzire::InitializareFrame()
{
    ListaSeturiConfigurare.PopuleazaLista(RzPageControl1);
}

// The previous scale is taken to be the one with the highest key, whatever its dates. The pointer
// leads into Lista, so it is good only until PopuleazaLista runs again.
void TConfigFrame_AjutorulDeIncalzire::RzBitBtn1Click()
{
    const TSetConfigurare *ultima = nullptr;
    for (const auto &s : ListaSeturiConfigurare.Lista)
        if (!ultima || s->ID_CFG_AJUTOR_INCALZIRE > ultima->ID_CFG_AJUTOR_INCALZIRE)
            ultima = s.get();
    TAdaugaSesiune_AjutorulDeIncalzire d(this);
    // With no scale stored, the zero date tells the dialog that there is nothing to continue from.
    if (ultima)
        d.InitializareForm(ultima->DATA_STOP, ultima->ID_CFG_AJUTOR_INCALZIRE, ultima->DATA_START);
    else
        d.InitializareForm(TDateTime());
    if (ArataDialogDeSalvare(d))
        ListaSeturiConfigurare.PopuleazaLista(RzPageControl1);
}

// ---- the brackets of one scale

void TListaLinii::PopuleazaLista(int ID_CFG_AJUTOR_INCALZIRE)
{
    // Fills the list in ascending order of VALOARE_START, so that row n of the grid is element n
    // of Lista. Just three of the amounts are kept; the bracket dialog fetches the whole row by
    // its key.
    Lista.clear();
    CitesteDirect([this, ID_CFG_AJUTOR_INCALZIRE](db::Query &q) {
        q.SetSQL(QStringLiteral("select * from CFG_AJUTOR_INCALZIRE_LINII where (ID_CFG_AJUTOR_INCALZIRE = "
                                ":ID_CFG_AJUTOR_INCALZIRE) order by VALOARE_START"));
        q.ParamByName(QStringLiteral("ID_CFG_AJUTOR_INCALZIRE")).SetAsInteger(ID_CFG_AJUTOR_INCALZIRE);
        for (q.Open(); !q.Eof(); q.Next()) {
            TLinie l;
            l.ID_LINIE_CFG_AJUTOR_INCALZIRE = q.FieldByName(QStringLiteral("ID_LINIE_CFG_AJUTOR_INCALZIRE")).AsInteger();
            l.ID_CFG_AJUTOR_INCALZIRE = q.FieldByName(QStringLiteral("ID_CFG_AJUTOR_INCALZIRE")).AsInteger();
            l.VALOARE_START = q.FieldByName(QStringLiteral("VALOARE_START")).AsCurrency();
            l.VALOARE_STOP = q.FieldByName(QStringLiteral("VALOARE_STOP")).AsCurrency();
            l.AJUTOR_ACORDAT = q.FieldByName(QStringLiteral("AJUTOR_ACORDAT")).AsCurrency();
            Lista.push_back(l);
        }
        q.Close();
    });
}

TCFG_Sesiune_AjutorulDeIncalzire::TCFG_Sesiune_AjutorulDeIncalzire(QWidget *owner) : QFrame(owner)
{
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setUniformRowHeights(true);
    VT->setAlternatingRowColors(true);
    m_lista = std::make_unique<ListaVirtuala>(VT);
    const Qt::Alignment dreapta = Qt::AlignRight | Qt::AlignVCenter;
    // The order here is a contract with the switch in VTGetText and with the indexes 0, 1, 2 given
    // to PotrivesteColoanele; a new column has to be added in all three places.
    m_lista->SeteazaColoane(QList<ModelListaVirtuala::Coloana>{
        {QStringLiteral("De la"), dreapta}, {QStringLiteral("Pana la"), dreapta}, {QStringLiteral("Ajutor acordat"), dreapta}});
    // The grid holds no text of its own: it asks for each cell by row and column, and the answer
    // is taken from ListaLinii.
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    // Otherwise the header would widen the last column by itself and upset the equal shares set by
    // PotrivesteColoanele.
    VT->header()->setStretchLastSection(false);
    // This call sets the three button pointers, so it has to come before the handlers are
    // attached.
    auto *jos = ButoaneLista(this, RzBitBtn1, RzBitBtn2, RzBitBtn3);
    LaClic(RzBitBtn1, [this] { RzBitBtn1Click(); });
    LaClic(RzBitBtn2, [this] { RzBitBtn2Click(); });
    LaClic(RzBitBtn3, [this] { RzBitBtn3Click(); });
    auto *l = new QVBoxLayout(this);
    l->addWidget(VT, 1);
    l->addLayout(jos);
}

// Defined here because the header only declares ListaVirtuala, and the unique_ptr needs the full
// type to destroy it.
TCFG_Sesiune_AjutorulDeIncalzire::~TCFG_Sesiune_AjutorulDeIncalzire() = default;

void TCFG_Sesiune_AjutorulDeIncalzire::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    PotrivesteColoanele(VT, {}, {0, 1, 2});   // a third each, never less than they hold
}

// Stores the scale key before the first read; later refreshes and the "Adauga" and "Modifica"
// dialogs use the stored value.
void TCFG_Sesiune_AjutorulDeIncalzire::InitializareFrame(int scala)
{
    ID_CFG_AJUTOR_INCALZIRE = scala;
    PopuleazaVT();
}

// The brackets are read before the grid learns their number, because it fetches its cells from
// ListaLinii. The widths are fitted last, as the new amounts may be longer.
void TCFG_Sesiune_AjutorulDeIncalzire::PopuleazaVT()
{
    ListaLinii.PopuleazaLista(ID_CFG_AJUTOR_INCALZIRE);
    m_lista->Populeaza(ListaLinii.Count());
    PotrivesteColoanele(VT, {}, {0, 1, 2});
}

// Amounts are shown with two decimals. A row outside the list raises an exception through at()
// instead of reading past the end.
QString TCFG_Sesiune_AjutorulDeIncalzire::VTGetText(int rand, int coloana) const
{
    const TLinie &l = ListaLinii.Lista.at(static_cast<size_t>(rand));
    switch (coloana) {
    case 0: return GrupConversiiNumerice::CurrToStr(l.VALOARE_START, 2);
    case 1: return GrupConversiiNumerice::CurrToStr(l.VALOARE_STOP, 2);
    case 2: return GrupConversiiNumerice::CurrToStr(l.AJUTOR_ACORDAT, 2);
    }
    throw EroareAplicatie(QStringLiteral("Aici a mai aparut o coloana, dar ai uitat sa-i implementezi codul?!?!"));
}

void TCFG_Sesiune_AjutorulDeIncalzire::RzBitBtn1Click()
{
    TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire d(this);
    // -1 asks for a new bracket; the second argument is the scale it will belong to.
    d.InitializareForm(-1, ID_CFG_AJUTOR_INCALZIRE);
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TCFG_Sesiune_AjutorulDeIncalzire::RzBitBtn2Click()
{
    const int i = m_lista->RandSelectat();
    if (i < 0 || i >= ListaLinii.Count()) {
        ShowMessage(QStringLiteral("Nu ati specificat linia careia doriti sa-i aduceti modficari!"));
        return;
    }
    TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire d(this);
    // The key is copied out before the dialog is filled, because the refresh passed to
    // PeRandAfisat replaces the contents of Lista. InitializareForm raises RowDeletedError if the
    // bracket has gone in the meantime.
    const int linie = ListaLinii.Lista[static_cast<size_t>(i)].ID_LINIE_CFG_AJUTOR_INCALZIRE;
    PeRandAfisat([&] { d.InitializareForm(linie, ID_CFG_AJUTOR_INCALZIRE); }, [this] { PopuleazaVT(); });
    if (ArataDialogDeSalvare(d))
        PopuleazaVT();
}

void TCFG_Sesiune_AjutorulDeIncalzire::RzBitBtn3Click()
{
    const int i = m_lista->RandSelectat();
    if (i < 0 || i >= ListaLinii.Count()) {
        ShowMessage(QStringLiteral("Nu ati specificat linia de configurare pe care doriti sa 0 eliminati!"));
        return;
    }
    // Any answer other than Da leaves the bracket in place.
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti linia de configurare selectata.\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    const int cheie = ListaLinii.Lista[static_cast<size_t>(i)].ID_LINIE_CFG_AJUTOR_INCALZIRE;
    TListaCFG_AJUTOR_INCALZIRE_LINII::PtrRand r;
    {
        // The inner block ends the pause right after the lookup, before the delete begins.
        PauzaValidare<TListaCFG_AJUTOR_INCALZIRE_LINII> p(Intervale());
        Intervale().GetCFG_AJUTOR_INCALZIRE_LINII(cheie, r);
    }
    // A bracket no longer found needs no delete; the refresh below still runs and takes it off the
    // grid.
    if (r) {
        // FaDelete is given a separate copy, not the row object obtained from the cached list.
        const TCFG_AJUTOR_INCALZIRE_LINII copie = *r;
        ScrieInTranzactie(Intervale(), [&](db::Query &q) { Intervale().FaDelete(copie, q); });
    }
    PopuleazaVT();
}

// ---- the scale dialog

TAdaugaSesiune_AjutorulDeIncalzire::TAdaugaSesiune_AjutorulDeIncalzire(QWidget *owner) : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaSesiune_AjutorulDeIncalzire"));
    setWindowTitle(QStringLiteral("Sesiune de configurari pentru ajutorul de incalzire"));
    // The two ends stand for "Fara data" with different values: the zero date at the start, the
    // far open end at the stop.
    Start = new TCapatPerioada(QStringLiteral("Fara data"), TDateTime(), "RzCheckBox1", "RzDateTimeEdit1", this);
    Stop = new TCapatPerioada(QStringLiteral("Fara data"), SfarsitDeschisLung(), "RzCheckBox2", "RzDateTimeEdit2", this);
    Continut->addWidget(new QLabel(QStringLiteral("Data start pentru aceasta sesiune de configurari:"), this));
    Continut->addWidget(Start);
    Continut->addWidget(new QLabel(QStringLiteral("Data stop pentru aceasta sesiune de configurari:"), this));
    Continut->addWidget(Stop);
    resize(420, 200);
}

// Chooses the start from how the last scale ends. An open end proposes today and lets the clerk
// change it; a fixed end dictates the next day, so that an end on 31 March gives a locked start of
// 1 April; no scale at all leaves the start free. The arguments are kept because Valideaza and
// Scrie need them again.
void TAdaugaSesiune_AjutorulDeIncalzire::InitializareForm(TDateTime ultimaDataStop, int IdUltimaSesiune,
                                                          TDateTime UltimaDataStart)
{
    ConfigurariInitiale = true;
    UltimaDataStop = ultimaDataStop;
    m_idUltima = IdUltimaSesiune;
    m_ultimaDataStart = UltimaDataStart;
    // Zero is ruled out first, since here it means that no scale exists, not that the last one is
    // open.
    const bool deschisa = !ultimaDataStop.IsZero() && EsteSfarsitDeschis(ultimaDataStop);
    if (deschisa) {
        // the day after an open end is never a start: the clerk picks it and the open scale ends the day before
        Start->Arata(Azi());
        Start->setEnabled(true);
    } else if (!ultimaDataStop.IsZero()) {
        Start->Arata(ultimaDataStop.AddDays(1));
        // Locked so that the new scale follows the last one with neither a gap nor an overlap.
        Start->setEnabled(false);
    } else {
        Start->Arata(TDateTime());
        Start->setEnabled(true);
    }
    Stop->Arata(SfarsitDeschisLung());
    ConfigurariInitiale = false;
}

// Returns the message for the clerk, or an empty string when the dates are accepted. Missing dates
// are caught before any comparison; an empty field matters only while its "Fara data" box is not
// ticked.
QString TAdaugaSesiune_AjutorulDeIncalzire::Valideaza()
{
    if (!Start->Bifat() && Start->Camp->EsteGoala())
        return QStringLiteral("Nu ati specificat data start pentru acest set de configurari!");
    if (!Stop->Bifat() && Stop->Camp->EsteGoala())
        return QStringLiteral("Nu ati specificat data stop pentru acest set de configurari!");
    // Equal dates pass, giving a scale of a single day.
    if (Stop->Data() < Start->Data())
        return QLatin1String(MesajStopInainteDeStart);
    // Scrie will end the open scale the day before the new start. If that scale began on 1
    // October, a new start of 1 October would end it on 30 September, before it began; 2 October
    // leaves it one day and is the earliest accepted.
    const bool deschisa = !UltimaDataStop.IsZero() && EsteSfarsitDeschis(UltimaDataStop);
    if (deschisa && (Start->Data().IsZero() || Start->Data().Days() <= m_ultimaDataStart.Days()))
        return QStringLiteral("Data start trebuie sa fie ulterioara datei de start a ultimei sesiuni de configurari (%1)!")
            .arg(TextDataStartScurt(m_ultimaDataStart));
    return {};
}

void TAdaugaSesiune_AjutorulDeIncalzire::Scrie()
{
    const bool deschisa = !UltimaDataStop.IsZero() && EsteSfarsitDeschis(UltimaDataStop);
    auto noua = std::make_shared<TCFG_AJUTOR_INCALZIRE>();
    noua->DATA_START = Start->Data();
    noua->DATA_STOP = Stop->Data();
    // Closing the old scale and inserting the new one share one call and one query, so they belong
    // to the same transaction.
    ScrieInTranzactie(Scale(), [&](db::Query &q) {
        if (deschisa && m_idUltima >= 0) {
            TListaCFG_AJUTOR_INCALZIRE::PtrRand u;
            if (Scale().GetCFG_AJUTOR_INCALZIRE(m_idUltima, u)) {
                // Works on a copy, so the cached row is not changed by the assignment below. A new
                // start of 1 November gives the old scale an end of 31 October.
                TCFG_AJUTOR_INCALZIRE inchisa = *u;
                inchisa.DATA_STOP = noua->DATA_START.AddDays(-1);
                Scale().FaUpdate(inchisa, q);
            }
        }
        // Over an empty table max() still returns one row, holding null, which yields key 1; a
        // highest key of 7 yields 8. A growing key matters, because both the tab order and the
        // choice of the last scale rely on it.
        q.SetSQL(QStringLiteral("select max(ID_CFG_AJUTOR_INCALZIRE) as \"NextId\" from CFG_AJUTOR_INCALZIRE"));
        q.Open();
        const db::Field &f = q.Fields(0);
        const int cheie = f.IsNull() ? 1 : f.AsInteger() + 1;
        // The key has been read out by now; f refers to a field of this query, which is then
        // reused for the insert.
        q.Close();
        IdSesiuneNoua = Scale().FaInsertCuCheie(noua, cheie, q);
    });
}

// ---- the bracket dialog

TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire::TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire(
    QWidget *owner)
    : TDialogConfigurare(owner)
{
    setObjectName(QStringLiteral("AdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire"));
    struct Camp
    {
        // The address of the dialog's member, so that the loop below can create the editor and
        // store it there.
        TKebNumEdit **edit;
        const char *nume;
        const char *titlu;
    };
    // The order of the rows is the order of the fields on screen.
    const Camp campuri[] = {
        {&VALOARE_START, "VALOARE_START", "   Venit net lunar pe membru de familie: de la   "},
        {&VALOARE_STOP, "VALOARE_STOP", "   Venit net lunar pe membru de familie: pana la   "},
        {&VALOARE_STOP_FAM_MONO, "VALOARE_STOP_FAM_MONO", "   Pana la, pentru familia monoparentala   "},
        {&AJUTOR_GAZE, "AJUTOR_GAZE", "   Ajutor pentru incalzirea cu gaze naturale   "},
        {&AJUTOR_ACORDAT, "AJUTOR_ACORDAT", "   Ajutor acordat (incalzirea cu lemne, carbuni, combustibili petrolieri)   "},
        {&ELECTRIC, "ELECTRIC", "   Ajutor pentru incalzirea cu energie electrica   "},
    };
    for (const Camp &c : campuri) {
        *c.edit = EditNumeric(c.nume, 2, this);
        Continut->addWidget(Grup(QLatin1String(c.titlu), {*c.edit}, this));
    }
    resize(440, 420);
}

void TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire::InitializareForm(int idLinie, int idScala)
{
    ID_LINIE_CFG_AJUTOR_INCALZIRE = idLinie;
    ID_CFG_AJUTOR_INCALZIRE = idScala;
    // The same -1 that picks the caption here later makes Scrie insert instead of update.
    Mod(idLinie == -1, QStringLiteral("Adaugare interval de venit"), QStringLiteral("Modificare interval de venit"));
    // For a new bracket the fields are filled from this untouched row; for an existing one it is
    // replaced by the stored row, and a missing row raises the error before any field is set.
    TCFG_AJUTOR_INCALZIRE_LINII r;
    if (idLinie != -1) {
        TListaCFG_AJUTOR_INCALZIRE_LINII::PtrRand gasit;
        PauzaValidare<TListaCFG_AJUTOR_INCALZIRE_LINII> p(Intervale());
        if (!Intervale().GetCFG_AJUTOR_INCALZIRE_LINII(idLinie, gasit))
            throw db::RowDeletedError(QStringLiteral("Linia de configurare selectata nu mai exista in baza de date!"));
        r = *gasit;
    }
    VALOARE_START->SetAsCurrency(r.VALOARE_START);
    VALOARE_STOP->SetAsCurrency(r.VALOARE_STOP);
    VALOARE_STOP_FAM_MONO->SetAsCurrency(r.VALOARE_STOP_FAM_MONO);
    AJUTOR_GAZE->SetAsCurrency(r.AJUTOR_GAZE);
    AJUTOR_ACORDAT->SetAsCurrency(r.AJUTOR_ACORDAT);
    ELECTRIC->SetAsCurrency(r.ELECTRIC);
}

QString TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire::Valideaza()
{
    // Zero is accepted in all six fields; only amounts below it are refused.
    for (TKebNumEdit *e : {VALOARE_START, VALOARE_STOP, VALOARE_STOP_FAM_MONO, AJUTOR_GAZE, AJUTOR_ACORDAT, ELECTRIC})
        if (e->AsCurrency() < Currency())
            return QStringLiteral("Valorile nu pot fi negative!");
    // Equal limits pass: 500 to 500 is accepted, 500 to 499 is not.
    if (VALOARE_STOP->AsCurrency() < VALOARE_START->AsCurrency())
        return QStringLiteral("Limita superioara a intervalului nu poate fi mai mica decat limita inferioara!");
    return {};
}

void TAdaugaLinieInSesiuneaDeConfigurari_AjutorulDeIncalzire::Scrie()
{
    auto r = std::make_shared<TCFG_AJUTOR_INCALZIRE_LINII>();
    // An existing bracket starts from its stored row, so that columns without a field in this
    // dialog keep their values when the whole row is written back.
    if (ID_LINIE_CFG_AJUTOR_INCALZIRE != -1) {
        TListaCFG_AJUTOR_INCALZIRE_LINII::PtrRand gasit;
        PauzaValidare<TListaCFG_AJUTOR_INCALZIRE_LINII> p(Intervale());
        if (Intervale().GetCFG_AJUTOR_INCALZIRE_LINII(ID_LINIE_CFG_AJUTOR_INCALZIRE, gasit))
            *r = *gasit;
    }
    r->ID_LINIE_CFG_AJUTOR_INCALZIRE = ID_LINIE_CFG_AJUTOR_INCALZIRE;
    // Ties the bracket to its scale; PopuleazaLista selects the brackets by this column.
    r->ID_CFG_AJUTOR_INCALZIRE = ID_CFG_AJUTOR_INCALZIRE;
    r->VALOARE_START = VALOARE_START->AsCurrency();
    r->VALOARE_STOP = VALOARE_STOP->AsCurrency();
    r->VALOARE_STOP_FAM_MONO = VALOARE_STOP_FAM_MONO->AsCurrency();
    r->AJUTOR_GAZE = AJUTOR_GAZE->AsCurrency();
    r->AJUTOR_ACORDAT = AJUTOR_ACORDAT->AsCurrency();
    r->ELECTRIC = ELECTRIC->AsCurrency();
    ScrieInTranzactie(Intervale(), [&](db::Query &q) {
        if (ID_LINIE_CFG_AJUTOR_INCALZIRE == -1)
            Intervale().FaInsert(r, q);
        else
            Intervale().FaUpdate(*r, q);
    });
}
