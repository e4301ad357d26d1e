/*
 * Edits one social inquiry in place: the change handlers copy each field into the row of the line
 * given to InitializareForm, which has to be called before the window is used. While m_incarcare
 * is set the handlers write nothing, so a recorded row can be shown without being altered. The
 * application list joins the saved applications with those still unsaved in the open person file,
 * and LeagaCerereaSelectata stores the choice. The four memos also take ready-made suggestions,
 * changed by wheel or keyboard. The print button checks the form, then either prints or closes
 * with OK, depending on TiparireDupaSalvare.
 */
#include "TAnchetaSociala_L416_VMG.h"

#include "CampuriCerere.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/TListaCuDosare.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/ClicDeFocus.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <algorithm>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QKeyEvent>
#include <QTextCursor>
#include <QWheelEvent>

using namespace UAsistentaInput;
using UStructuriDate::TANCHETE_SOCIALE_DOSAR;
using UStructuriDate::TCERERI_DOSAR;

namespace {

// Same order as info() and memo(), so one index from 0 to 3 picks the letter, the row field and
// the memo. The letter is appended to the suggestion location: "AnchetaVMG" with index 1 gives
// "AnchetaVMGJ".
const char *const Litere[] = {"I", "J", "K", "L"};

// wide enough for an application's number and date in words beside the longest caption
constexpr int Latime = 600;

// Hands back the pointer with its own type, so that a widget can be created, named and assigned in
// one expression.
template <class W>
W *numit(W *w, const char *nume)
{
    w->setObjectName(QString::fromLatin1(nume));
    return w;
}

// Returns a reference because InfoChange assigns through it. An index outside 0 to 2 ends up at
// INFO_L.
QString &info(TANCHETE_SOCIALE_DOSAR &r, int litera)
{
    switch (litera) {
    case 0: return r.INFO_I;
    case 1: return r.INFO_J;
    case 2: return r.INFO_K;
    default: return r.INFO_L;
    }
}

QPlainTextEdit *tab(QTabWidget *pagini, const char *litera, const QString &titlu, const char *nume)
{
    auto *p = new QWidget(pagini);
    auto *l = new QLabel(titlu, p);
    l->setGeometry(6, 4, Latime - 28, 32);
    l->setWordWrap(true);
    // The memo is a child of the page, not of the tab widget; the constructor relies on this to
    // find page L from InfoL.
    auto *m = numit(new QPlainTextEdit(p), nume);
    m->setGeometry(6, 38, Latime - 28, 200);
    pagini->addTab(p, QString::fromLatin1(litera));
    return m;
}

} // namespace

TAnchetaSociala_L416_VMG::TAnchetaSociala_L416_VMG(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAnchetaSociala_L416_VMG"));
    setWindowTitle(QStringLiteral("Gestionare anchete sociale"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(Latime, 462);

    // the fields start where the longest caption ends, whatever the screen's font
    QLabel *etichete[] = {new QLabel(QStringLiteral("Data anchetei:"), this),
                          new QLabel(QStringLiteral("Nr ancheta:"), this),
                          new QLabel(QStringLiteral("Ancheta efectuata in urma cererii:"), this)};
    int latimeEticheta = 0;
    for (QLabel *e : etichete)
        latimeEticheta = std::max(latimeEticheta, e->sizeHint().width());
    // The captions start at 8 and leave a gap of 8: with a widest caption of 180 the fields start
    // at 196, and the combo box, which runs to 8 from the right edge, is 600 - 8 - 196 = 396 wide.
    const int x = 8 + latimeEticheta + 8;
    for (int i = 0; i < 3; ++i)
        etichete[i]->setGeometry(8, 8 + 28 * i, latimeEticheta, 20);
    RzDateTimeEdit1 = campuricerere::CreeazaData(this);
    RzDateTimeEdit1->setGeometry(x, 8, 120, 22);
    RzEdit1 = numit(new QLineEdit(this), "RzEdit1");
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&UStructuriDate::TANCHETE_SOCIALE_DOSAR::NR_DOCUMENT));
    RzEdit1->setGeometry(x, 36, 120, 22);
    RzComboBox1 = numit(new QComboBox(this), "RzComboBox1");
    RzComboBox1->setGeometry(x, 64, width() - 8 - x, 22);

    RzPageControl1 = numit(new QTabWidget(this), "RzPageControl1");
    RzPageControl1->setGeometry(4, 94, Latime - 8, 320);
    InfoI = tab(RzPageControl1, "I",
                QStringLiteral("Starea de sanatate a persoanei singure / membrilor familiei sau a persoanei indreptatite"),
                "InfoI");
    InfoJ = tab(RzPageControl1, "J",
                QStringLiteral("Nevoi sociale ale persoanei singure / membrilor familiei sau persoanei indreptatite"),
                "InfoJ");
    InfoK = tab(RzPageControl1, "K", QStringLiteral("Alte asptecte constatate la fata locului:"), "InfoK");
    InfoL = tab(RzPageControl1, "L", QStringLiteral("Concluziile finale:"), "InfoL");
    // Shorter than the other memos to make room for the two radio buttons: it ends at 188, the
    // buttons start at 194 and 218, and the second ends at 238, where the other memos end.
    InfoL->setGeometry(6, 38, Latime - 28, 150);
    QWidget *pagL = InfoL->parentWidget();
    RzRadioButton1 = numit(new QRadioButton(QStringLiteral("Se propune acordarea ajutorului social"), pagL),
                           "RzRadioButton1");
    RzRadioButton1->setGeometry(6, 194, 400, 20);
    RzRadioButton2 = numit(new QRadioButton(QStringLiteral("Se propune neacordarea ajutorului social"), pagL),
                           "RzRadioButton2");
    RzRadioButton2->setGeometry(6, 218, 400, 20);

    RzBitBtn2 = numit(new QPushButton(QStringLiteral("Tiparesc"), this), "RzBitBtn2");
    RzBitBtn2->setGeometry(Latime - 193, 426, 90, 28);
    RzBitBtn3 = numit(new QPushButton(QStringLiteral("Renunt"), this), "RzBitBtn3");
    RzBitBtn3->setGeometry(Latime - 97, 426, 90, 28);
    NotaTiparire = numit(new QLabel(QStringLiteral("Ancheta se tipareste dupa ce OK-ul fisei personale o salveaza."),
                                    this),
                         "NotaTiparire");
    NotaTiparire->setWordWrap(true);
    // Ends at 8 + 391 = 399, just short of the print button, which starts at 407.
    NotaTiparire->setGeometry(8, 420, Latime - 209, 40);
    NotaTiparire->hide();

    for (int i = 0; i < 4; ++i) {
        connect(memo(i), &QPlainTextEdit::textChanged, this, [this, i] { InfoChange(i); });
        // Two filters are needed per memo: Qt delivers wheel events to the viewport of a scroll
        // area, but key presses to the memo itself, which has the focus.
        memo(i)->viewport()->installEventFilter(this);
        memo(i)->installEventFilter(this);
    }
    connect(RzDateTimeEdit1, &QDateEdit::dateChanged, this, [this] { RzDateTimeEdit1Change(); });
    connect(RzEdit1, &QLineEdit::textChanged, this, [this] { RzEdit1Change(); });
    connect(RzComboBox1, &QComboBox::currentIndexChanged, this, [this] { RzComboBox1Change(); });
    // clicked is not emitted by setChecked, so showing a stored decision does not come back as a
    // choice made by the clerk.
    connect(RzRadioButton1, &QRadioButton::clicked, this, [this] { RzRadioButton1Click(); });
    connect(RzRadioButton2, &QRadioButton::clicked, this, [this] { RzRadioButton2Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });

    Tabele.LeagaDe(Raport);
    CentreazaForma(this);
    RzPageControl1->setCurrentIndex(0);
    PazaRenuntare::Instaleaza(this);
}

// Defined here and not in the header, because the unique_ptr member can only be destroyed where
// TBKAnchetaSociala_BK is a complete type.
TAnchetaSociala_L416_VMG::~TAnchetaSociala_L416_VMG() = default;

// The index is not checked: it must be from 0 to 3.
QPlainTextEdit *TAnchetaSociala_L416_VMG::memo(int litera) const
{
    QPlainTextEdit *const m[] = {InfoI, InfoJ, InfoK, InfoL};
    return m[litera];
}

// Binds the window to one line and fills it. For a new line the change handlers stay active while
// the fields are filled, so the proposed texts, number, date and application go into the row as if
// entered. For any other line they are muted and the row is just read.
void TAnchetaSociala_L416_VMG::InitializareForm(TAnchetaSocialaN *AnchetaSocialaN_, TPersoana_InFisaPersonala *PersoanaLoco_,
                                                int tip_dosar_)
{
    AnchetaSocialaN = AnchetaSocialaN_;
    PersoanaLoco = PersoanaLoco_;
    tip_dosar = tip_dosar_;
    if (!AnchetaSocialaN || !AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR)
        throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nFereastra anchetei se deschide pentru o ancheta."));
    TANCHETE_SOCIALE_DOSAR &r = *AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR;
    const bool noua = AnchetaSocialaN->StareLinie == slNou;
    // a recorded inquiry keeps its row as stored: the window only shows it
    m_incarcare = !noua;
    // The flag has to be cleared on failure too, or the handlers would go on ignoring what the
    // clerk enters.
    try {
        PopuleazaComboCereri();
        switch (tip_dosar) {
        case 1: LocatieSugestieInteligenta = QStringLiteral("AnchetaVMG"); break;
        case 2: LocatieSugestieInteligenta = QStringLiteral("AnchetaUrgenta"); break;
        case 3: LocatieSugestieInteligenta = QStringLiteral("AnchetaInmormantare"); break;
        case 4:
        case 5: LocatieSugestieInteligenta = QStringLiteral("AnchetaASF"); break;
        case 6: LocatieSugestieInteligenta = QStringLiteral("AnchetaIncalzire"); break;
        case 7:
            LocatieSugestieInteligenta = QStringLiteral("AnchetaSupliment");
            // Kind 7 counts as kind 1 from here on, for instance when RzBitBtn2Click calls
            // Tipareste; only the suggestions keep a location of their own.
            tip_dosar = 1;
            break;
        case 100: LocatieSugestieInteligenta = QStringLiteral("SuplimentEnergie"); break;
        default: throw EroareAplicatie(QStringLiteral("Se pare ca aici a fost ratat un caz!"));
        }
        // A new line starts from the current suggestion of each memo, or from empty memos when
        // there is no SugestieSmart. Stored texts are set directly, so they are not flagged as
        // untouched suggestions and the wheel will not replace them.
        for (int i = 0; i < 4; ++i) {
            if (noua) {
                if (SugestieSmart)
                    PuneSugestia(i, SugestieSmart->ListaPentruLocatia(LocatieSugestieInteligenta + QLatin1String(Litere[i]))
                                        .PozitiaCurenta(),
                                 false);
            } else {
                memo(i)->setPlainText(info(r, i));
            }
        }
        if (!noua) {
            RzRadioButton1->setChecked(r.SE_APROBA == u"D");
            RzRadioButton2->setChecked(r.SE_APROBA == u"N");
        }
        // Decided by the id and not by StareLinie: an inquiry without an id is shown with a
        // proposed number and today's date, even when m_incarcare keeps them out of the row for
        // now.
        if (r.ID_ANCHETA_SOCIALA == -1) {
            RzEdit1->setText(campuricerere::NumarPropus());
            campuricerere::SeteazaData(RzDateTimeEdit1, TDateTime::FromDate(QDate::currentDate()));
        } else {
            RzEdit1->setText(r.NR_DOCUMENT);
            campuricerere::SeteazaData(RzDateTimeEdit1, r.DATA_ANCHETA > TDateTime() ? r.DATA_ANCHETA : TDateTime());
        }
        if (!noua) {
            // PopuleazaComboCereri has preselected the newest application; a recorded line must
            // show its own, so the selection starts again from the prompt. An ID_CERERE of -1 is
            // not searched for, since it would match any unsaved application in the list.
            RzComboBox1->setCurrentIndex(0);
            for (size_t i = 0; i < m_cereri.size(); ++i)
                if (r.ID_CERERE != -1 && m_cereri[i]->ID_CERERE == r.ID_CERERE)
                    RzComboBox1->setCurrentIndex(int(i) + 1);
            // Two items are the prompt and a single application, which is then shown as the
            // obvious choice. The row does not take it yet, as the handlers are muted;
            // RzBitBtn2Click binds it.
            if (RzComboBox1->currentIndex() == 0 && RzComboBox1->count() == 2)
                RzComboBox1->setCurrentIndex(1);
        }
    } catch (...) {
        m_incarcare = false;
        throw;
    }
    m_incarcare = false;
}

// Fills the combo box and m_cereri together, the prompt at item 0 and m_cereri[k] at item k + 1,
// then selects the application with the latest date. The previous value of m_incarcare is restored
// before the selection, so that the choice reaches the row of a new line but not that of a
// recorded one.
void TAnchetaSociala_L416_VMG::PopuleazaComboCereri()
{
    const bool incarcare = m_incarcare;
    m_incarcare = true;   // filling the list is not the clerk's choice
    RzComboBox1->clear();
    m_cereri.clear();
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati cererea in baza careia se inregistreaza ancheta ==---"));
    const int id_dosar = AnchetaSocialaN ? AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR->ID_DOSAR : -1;
    int aleasa = 0;
    TDateTime cea_mai_noua;
    auto adauga = [&](const std::shared_ptr<TCERERI_DOSAR> &c) {
        m_cereri.push_back(c);
        // the date in figures whatever the workstation's locale: a short format may spell the month in English
        RzComboBox1->addItem(QStringLiteral("Cererea nr. ") + c->NR_CERERE + QStringLiteral(" din data ")
                             + GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(c->DATA_CERERE));
        // The comparison is strict, so the first of several equal dates wins: with 3 May, 10 May
        // and 10 May as items 1, 2 and 3, item 2 is selected. Saved and unsaved applications
        // compete for the same maximum. With no application the prompt stays selected.
        if (c->DATA_CERERE > cea_mai_noua) {
            cea_mai_noua = c->DATA_CERERE;
            aleasa = RzComboBox1->count() - 1;
        }
    };
    if (id_dosar != -1) {
        UStructuriDate::TListaCERERI_DOSAR &l = Cache->ListaCuDosare->ListaCERERI_DOSAR;
        UStructuriDate::PauzaValidare<UStructuriDate::TListaCERERI_DOSAR> pauza(l, true);
        for (const auto &c : l.Lista())
            if (c->ID_DOSAR == id_dosar)
                adauga(c);
    }
    // an application added in the open person file is offered before the file is saved
    if (const TDosarN *dosar = DosarulAnchetei()) {
        std::vector<std::shared_ptr<TCERERI_DOSAR>> noi;
        for (int i = 0; i < dosar->ListaCereri->Count(); ++i) {
            const TCerereN *c = dosar->ListaCereri->GetItem(i);
            // Only applications without an id are taken: those that have one come from the cache
            // above and would otherwise be listed twice.
            if (c->StareLinie != slSters && c->CERERI_DOSAR->ID_CERERE == -1)
                noi.push_back(c->CERERI_DOSAR);
        }
        // Orders by date, then by number. The numbers compare as text, so on the same day "10"
        // comes before "9".
        std::stable_sort(noi.begin(), noi.end(), [](const auto &x, const auto &y) {
            return x->DATA_CERERE < y->DATA_CERERE || (x->DATA_CERERE == y->DATA_CERERE && x->NR_CERERE < y->NR_CERERE);
        });
        for (const auto &c : noi)
            adauga(c);
    }
    m_incarcare = incarcare;
    RzComboBox1->setCurrentIndex(aleasa);
    // Called explicitly because setCurrentIndex emits nothing when the index stays the same, as
    // when only the prompt is there; the row of a new line would then keep its old binding.
    RzComboBox1Change();
}

// Finds the case file in the open person file by its id, or by its kind when it has none yet. Null
// means that no unsaved applications can be offered.
const TDosarN *TAnchetaSociala_L416_VMG::DosarulAnchetei() const
{
    if (!PersoanaLoco || !PersoanaLoco->ListaDosare || !AnchetaSocialaN)
        return nullptr;
    const int id_dosar = AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR->ID_DOSAR;
    const TDosarN *gasit = nullptr;
    int potrivite = 0;
    for (int i = 0; i < PersoanaLoco->ListaDosare->Count(); ++i) {
        const TDosarN *d = PersoanaLoco->ListaDosare->GetItem(i);
        if (!d->DOSARE || !d->ListaCereri || d->Stadiu == slSters || d->DOSARE->ID_DOSAR != id_dosar)
            continue;
        if (id_dosar != -1)
            return d;
        // a case file not saved yet has no id: its kind tells it apart, when only one such is open
        const int tip = d->DOSARE->TIP_DOSAR == 200 ? 6 : d->DOSARE->TIP_DOSAR;
        if (tip == tip_dosar) {
            gasit = d;
            ++potrivite;
        }
    }
    // Two unsaved files of the same kind cannot be told apart, so neither is returned, rather than
    // offering the applications of the wrong one.
    return potrivite == 1 ? gasit : nullptr;
}

// The pointer is borrowed from m_cereri, so it should not be kept across a call to
// PopuleazaComboCereri, which empties that list.
const TCERERI_DOSAR *TAnchetaSociala_L416_VMG::CerereSelectata() const
{
    const int i = RzComboBox1->currentIndex();
    return i >= 1 && size_t(i) <= m_cereri.size() ? m_cereri[size_t(i - 1)].get() : nullptr;
}

void TAnchetaSociala_L416_VMG::InfoChange(int litera)
{
    // A change not made by PuneSugestia means the text is now the clerk's: the wheel stops
    // replacing it and the first click no longer selects it all. This comes before the loading
    // test, so it holds whatever m_incarcare says.
    if (!m_punSugestia && m_sugestieNeatinsa[litera]) {
        m_sugestieNeatinsa[litera] = false;
        ClicDeFocus::SelecteazaTotLaPrimulClic(memo(litera), false);
    }
    if (m_incarcare || !AnchetaSocialaN)
        return;
    const QString t = memo(litera)->toPlainText();
    // Offered suggestions pass through here as well as typed text, so the row follows what the
    // memo shows.
    info(*AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR, litera) = t;
    if (SugestieSmart && !LocatieSugestieInteligenta.isEmpty())
        SugestieSmart->ListaPentruLocatia(LocatieSugestieInteligenta + QLatin1String(Litere[litera])).PreiaTextulCurent(t);
}

void TAnchetaSociala_L416_VMG::InfoMouseWheel(int litera, int delta)
{
    // a wheel turned to scroll past the box never replaces what the clerk typed
    if (m_sugestieNeatinsa[litera])
        AltaSugestie(litera, delta < 0, false);
}

void TAnchetaSociala_L416_VMG::AltaSugestie(int litera, bool urmatoarea, bool anulabil)
{
    // The location stays empty until InitializareForm has chosen it, so there is nothing to step
    // through before that.
    if (!SugestieSmart || LocatieSugestieInteligenta.isEmpty())
        return;
    TLiniePozitieSugestieSmart &s = SugestieSmart->ListaPentruLocatia(LocatieSugestieInteligenta + QLatin1String(Litere[litera]));
    PuneSugestia(litera, urmatoarea ? s.PozitiaUrmatoare() : s.PozitiaAnterioara(), anulabil);
}

void TAnchetaSociala_L416_VMG::PuneSugestia(int litera, const QString &text, bool anulabil)
{
    // textChanged is emitted during the call that changes the text, so the flag has to surround
    // it; otherwise InfoChange would take the suggestion for typing.
    m_punSugestia = true;
    if (anulabil) {
        // over the clerk's typing: Ctrl+Z brings it back
        QTextCursor c(memo(litera)->document());
        c.select(QTextCursor::Document);
        // An edit through a cursor goes on the document's undo stack, while setPlainText clears
        // that stack. Undoing it later reaches InfoChange with m_punSugestia off, so the text
        // brought back counts as typed again and is protected from the wheel.
        c.insertText(text);
    } else {
        memo(litera)->setPlainText(text);
    }
    m_punSugestia = false;
    // nobody typed it: the first click selects it, so that typing replaces it
    m_sugestieNeatinsa[litera] = true;
    ClicDeFocus::SelecteazaTotLaPrimulClic(memo(litera), true);
}

void TAnchetaSociala_L416_VMG::RzDateTimeEdit1Change()
{
    if (m_incarcare || !AnchetaSocialaN)
        return;
    const TDateTime d = Data();
    // An emptied date field is stored as -1 days and not as the zero date.
    AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR->DATA_ANCHETA = d.IsZero() ? TDateTime::FromDays(-1) : d;
}

void TAnchetaSociala_L416_VMG::RzEdit1Change()
{
    if (!m_incarcare && AnchetaSocialaN)
        AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT = RzEdit1->text();
}

void TAnchetaSociala_L416_VMG::RzComboBox1Change()
{
    if (m_incarcare || !AnchetaSocialaN)
        return;
    LeagaCerereaSelectata();
}

// ID_CERERE alone cannot tell the prompt from an unsaved application, as both give -1;
// CerereNesalvata makes the difference. A saved application with id 57 gives 57 and null, an
// unsaved one gives -1 and the application itself, the prompt gives -1 and null.
void TAnchetaSociala_L416_VMG::LeagaCerereaSelectata()
{
    const int i = RzComboBox1->currentIndex();
    const auto c = i >= 1 && size_t(i) <= m_cereri.size() ? m_cereri[size_t(i - 1)] : nullptr;
    AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR->ID_CERERE = c ? c->ID_CERERE : -1;
    AnchetaSocialaN->CerereNesalvata = c && c->ID_CERERE == -1 ? c : nullptr;
}

void TAnchetaSociala_L416_VMG::RzRadioButton1Click()
{
    // Serves both buttons. They share a parent and so exclude each other, which is why the state
    // of the first one is enough to decide between "D" and "N".
    if (!m_incarcare && AnchetaSocialaN)
        AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR->SE_APROBA = RzRadioButton1->isChecked() ? QStringLiteral("D")
                                                                                        : QStringLiteral("N");
}

void TAnchetaSociala_L416_VMG::showEvent(QShowEvent *e)
{
    // Read at show time because the opener can set TiparireDupaSalvare only after the constructor
    // has hidden the note.
    NotaTiparire->setVisible(TiparireDupaSalvare);
    QDialog::showEvent(e);
}

// Both checks come before the first assignment, so a refused click leaves the row as it was.
void TAnchetaSociala_L416_VMG::RzBitBtn2Click()
{
    if (!RzRadioButton1->isChecked() && !RzRadioButton2->isChecked()) {
        ShowMessage(QStringLiteral("Nu s-a marcat daca s-a decis acordarea sau neacordarea ajutorului social!"));
        return;
    }
    if (Data().IsZero()) {
        ShowMessage(QStringLiteral("Nu ati specificat data anchetei sociale!"));
        return;
    }
    // The fields are written again because, for a recorded line, the values filled in by
    // InitializareForm have not reached the row: a proposed number, today's date or the single
    // application may be on screen only.
    TANCHETE_SOCIALE_DOSAR &r = *AnchetaSocialaN->ANCHETE_SOCIALE_DOSAR;
    r.DATA_ANCHETA = Data();
    r.NR_DOCUMENT = RzEdit1->text();
    r.SE_APROBA = RzRadioButton1->isChecked() ? QStringLiteral("D") : QStringLiteral("N");
    LeagaCerereaSelectata();
    // Without deferred printing the paper is made now and the window stays open. With it, the
    // window closes with OK only once AreCerere confirms that an application is chosen.
    if (!TiparireDupaSalvare)
        Tipareste(tip_dosar);
    else if (AreCerere())
        accept();
}

void TAnchetaSociala_L416_VMG::RzBitBtn3Click()
{
    // Nothing is put back here: values already copied into the line by the handlers remain in it.
    reject();
}

TDateTime TAnchetaSociala_L416_VMG::Data() const
{
    return campuricerere::Data(RzDateTimeEdit1);
}

bool TAnchetaSociala_L416_VMG::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::Wheel)
        for (int i = 0; i < 4; ++i)
            if (obj == memo(i)->viewport()) {
                // The suggestion changes first; the event then goes on to the memo, since false is
                // returned.
                InfoMouseWheel(i, static_cast<QWheelEvent *>(ev)->angleDelta().y());
                // the memo still scrolls
                return false;
            }
    if (ev->type() == QEvent::KeyPress)
        for (int i = 0; i < 4; ++i)
            if (obj == memo(i)) {
                // Ctrl+Down and Ctrl+Up offer the next and the previous suggestion even over typed text
                const auto *k = static_cast<QKeyEvent *>(ev);
                // The modifiers must be Ctrl alone, so combinations such as Ctrl+Shift+Down keep
                // their usual meaning in the memo. Leaving the loop passes the key to the base
                // class.
                if (k->modifiers() != Qt::ControlModifier || (k->key() != Qt::Key_Down && k->key() != Qt::Key_Up))
                    break;
                // Asked for as undoable because, unlike the wheel, the keys may replace typed
                // text. Returning true keeps the memo from also handling the key.
                AltaSugestie(i, k->key() == Qt::Key_Down, true);
                return true;
            }
    return QDialog::eventFilter(obj, ev);
}
