/*
 * Builds and runs the dialog where a clerk enters an application's number, date and declaration,
 * plus supplier details for the energy supplement. The constructor creates the widgets and an
 * empty copy; InitializareForm then has to name the kind of case file, and
 * PreInitializareSuplimente may fill in the supplement groups after it. Ready-made declaration
 * texts are offered by wheel and Ctrl+arrows, through eventFilter to AltaSugestie and
 * PuneSugestia, while two flags keep an offered text apart from a typed one. RzBitBtn1Click ends
 * the dialog by printing or by building the copy for the opener.
 */
#include "TCerere_L416_VMG.h"

#include "CampuriCerere.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/LungimiColoane.h"
#include "platform/ui/ClicDeFocus.h"
#include "platform/ui/TKebNumEditLimitat.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QWheelEvent>

using namespace UAsistentaInput;

namespace {

constexpr int Latime = 640;

template <class W>
W *numit(W *w, const char *nume)
{
    w->setObjectName(QString::fromLatin1(nume));
    return w;
}

// Sets no position: AsazaPanourileSuplimente places the panels later and counts on the height
// given here.
QFrame *panou(QWidget *parinte, const char *nume, int inaltime)
{
    auto *p = numit(new QFrame(parinte), nume);
    p->setFrameShape(QFrame::StyledPanel);
    p->resize(300, inaltime);
    return p;
}

// Callers step y by 26 (4, 30, 56, 82), so a 22-high row leaves a gap of 4, and a fourth row ends
// at 104 in a panel 110 high.
QLineEdit *edit(QFrame *p, int y, const QString &eticheta, const char *nume)
{
    auto *l = new QLabel(eticheta, p);
    l->setGeometry(6, y, 110, 22);
    auto *e = numit(new QLineEdit(p), nume);
    e->setGeometry(118, y, 176, 22);
    return e;
}

QCheckBox *bifa(QFrame *p, const QString &text, const char *nume)
{
    auto *c = numit(new QCheckBox(text, p), nume);
    c->setGeometry(6, 4, 290, 20);
    return c;
}

} // namespace

TCerere_L416_VMG::TCerere_L416_VMG(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCerere_L416_VMG"));
    setWindowTitle(QStringLiteral("Genereaza cerere"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    RzPanel2 = numit(new QFrame(this), "RzPanel2");
    auto *l1 = new QLabel(QStringLiteral("Nr cerere:"), RzPanel2);
    l1->setGeometry(8, 8, 150, 20);
    RzEdit1 = numit(new QLineEdit(RzPanel2), "RzEdit1");
    // The limit is the length of the NR_CERERE column, so a number typed here fits when it is
    // stored.
    LimiteazaLa(RzEdit1, LungimiColoane::Lungime(&UStructuriDate::TCERERI_DOSAR::NR_CERERE));
    RzEdit1->setGeometry(160, 8, 150, 22);
    auto *l2 = new QLabel(QStringLiteral("Data inregistrarii cererii:"), RzPanel2);
    l2->setGeometry(8, 36, 150, 20);
    RzDateTimeEdit1 = campuricerere::CreeazaData(RzPanel2);
    RzDateTimeEdit1->setGeometry(160, 36, 150, 22);
    auto *l3 = new QLabel(QStringLiteral("Persoana declara urmatoarele:"), RzPanel2);
    l3->setGeometry(8, 64, 300, 20);
    DeclaratiaPersoanei = numit(new QPlainTextEdit(RzPanel2), "DeclaratiaPersoanei");
    // Both filters are needed: wheel events reach the viewport of a QPlainTextEdit, key presses
    // the edit itself.
    DeclaratiaPersoanei->viewport()->installEventFilter(this);
    DeclaratiaPersoanei->installEventFilter(this);
    NotaTiparire = numit(new QLabel(QStringLiteral("Cererea se tipareste dupa ce OK-ul fisei personale o salveaza."),
                                    RzPanel2),
                         "NotaTiparire");
    NotaTiparire->setWordWrap(true);
    NotaTiparire->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NotaTiparire->setGeometry(322, 8, Latime - 330, 50);
    NotaTiparire->hide();

    RzPanel1 = numit(new QFrame(this), "RzPanel1");
    RzBitBtn1 = numit(new QPushButton(QStringLiteral("Tipareste"), RzPanel1), "RzBitBtn1");
    RzBitBtn1->setGeometry(8, 8, 90, 26);
    RzBitBtn2 = numit(new QPushButton(QStringLiteral("Renunt"), RzPanel1), "RzBitBtn2");
    RzBitBtn2->setGeometry(104, 8, 90, 26);
    // Has to come before aplicaInaltimi, which sizes RzPanel4.
    construiesteSuplimente();

    // Checking, building and printing can throw, and Qt does not support an exception leaving a
    // slot, so the click runs inside AfiseazaErorile.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    connect(DeclaratiaPersoanei, &QPlainTextEdit::textChanged, this, [this] { DeclaratiaPersoaneiChange(); });

    // The copy exists from the start; Initializare(-2) gives the same empty state to which a
    // failed build or print returns it.
    BKCerere = std::make_unique<TBKCerere_BK>();
    BKCerere->Initializare(-2);
    Tabele.LeagaDe(Raport);
    aplicaInaltimi(41, 238);
    CentreazaForma(this);
    PazaRenuntare::Instaleaza(this);
}

// Defined here because the header only declares TBKCerere_BK, and unique_ptr needs the full type
// to delete it.
TCerere_L416_VMG::~TCerere_L416_VMG() = default;

// Panels 5, 7, 9 and 11 hold the tick boxes; 6, 8 and 10 hold the details of boxes 1, 2 and 4 and
// start hidden. Box 3, solid fuel, has no details, hence no handler.
void TCerere_L416_VMG::construiesteSuplimente()
{
    RzPanel4 = numit(new QFrame(RzPanel1), "RzPanel4");
    RzPanel5 = panou(RzPanel4, "RzPanel5", 28);
    RzCheckBox1 = bifa(RzPanel5, QStringLiteral("Pentru energie termica (10 lei)"), "RzCheckBox1");
    RzPanel6 = panou(RzPanel4, "RzPanel6", 84);
    RzEdit2 = edit(RzPanel6, 4, QStringLiteral("Furnizor:"), "RzEdit2");
    RzEdit3 = edit(RzPanel6, 30, QStringLiteral("Cod titular contract:"), "RzEdit3");
    RzEdit4 = edit(RzPanel6, 56, QStringLiteral("CNP Titular:"), "RzEdit4");
    RzPanel7 = panou(RzPanel4, "RzPanel7", 28);
    RzCheckBox2 = bifa(RzPanel7, QStringLiteral("Gaze naturale (10 lei)"), "RzCheckBox2");
    RzPanel8 = panou(RzPanel4, "RzPanel8", 110);
    RzEdit5 = edit(RzPanel8, 4, QStringLiteral("Furnizor:"), "RzEdit5");
    RzEdit6 = edit(RzPanel8, 30, QStringLiteral("Cod client:"), "RzEdit6");
    RzEdit7 = edit(RzPanel8, 56, QStringLiteral("CNP Titular:"), "RzEdit7");
    RzEdit8 = edit(RzPanel8, 82, QStringLiteral("POD"), "RzEdit8");
    RzPanel9 = panou(RzPanel4, "RzPanel9", 28);
    RzCheckBox3 = bifa(RzPanel9, QStringLiteral("Pentru combustibili solizi (20 lei)"), "RzCheckBox3");
    RzPanel11 = panou(RzPanel4, "RzPanel11", 28);
    RzCheckBox4 = bifa(RzPanel11, QStringLiteral("Pentru factura la energie electrica (30 lei)"), "RzCheckBox4");
    RzPanel10 = panou(RzPanel4, "RzPanel10", 110);
    RzEdit9 = edit(RzPanel10, 4, QStringLiteral("Furnizor:"), "RzEdit9");
    RzEdit10 = edit(RzPanel10, 30, QStringLiteral("Cod client"), "RzEdit10");
    RzEdit11 = edit(RzPanel10, 56, QStringLiteral("CNP Titular:"), "RzEdit11");
    RzEdit12 = edit(RzPanel10, 82, QStringLiteral("POD"), "RzEdit12");
    // a tick from code acts as the clerk's click
    connect(RzCheckBox1, &QCheckBox::toggled, this, [this] { RzCheckBox1Click(); });
    connect(RzCheckBox2, &QCheckBox::toggled, this, [this] { RzCheckBox2Click(); });
    connect(RzCheckBox4, &QCheckBox::toggled, this, [this] { RzCheckBox4Click(); });
    for (QFrame *p : {RzPanel6, RzPanel8, RzPanel10})
        p->setVisible(false);
    RzPanel4->setVisible(false);
    AsazaPanourileSuplimente();
}

// The bottom panel takes inaltimePanou1 and the top one the rest, with the declaration box ending
// 6 above its edge. With (41, 238) the top panel is 197 high and the box 105; with (397, 592) they
// are 195 and 103.
void TCerere_L416_VMG::aplicaInaltimi(int inaltimePanou1, int inaltime)
{
    setFixedSize(Latime, inaltime);
    RzPanel2->setGeometry(0, 0, Latime, inaltime - inaltimePanou1);
    DeclaratiaPersoanei->setGeometry(8, 86, Latime - 16, inaltime - inaltimePanou1 - 92);
    RzPanel1->setGeometry(0, inaltime - inaltimePanou1, Latime, inaltimePanou1);
    RzPanel4->setGeometry(Latime - 310, 0, 306, inaltimePanou1);
}

// Goes back to the small layout first, so a dialog used before for a supplement does not keep its
// large one. An unknown code throws before PersoanaLoco, DosarN and the input fields are touched.
void TCerere_L416_VMG::InitializareForm(int id_cerere_, TDosarN *DosarN_, TPersoana_InFisaPersonala *PersoanaLoco_,
                                        const QString &NrCerere, TDateTime DataCerere, const QString &DeclPersoanei,
                                        const QString &TipDosar_)
{
    id_cerere = id_cerere_;
    RzPanel4->setVisible(false);
    aplicaInaltimi(41, 238);
    struct Tip
    {
        const char *Cod, *TipDosar, *Locatie;
    };
    // The code has to match exactly, spaces included. The three 416 codes share one TipDosar but
    // keep separate suggestion lists: "416 - urgenta" gives "416" with "CerereUrgenta".
    static const Tip tipuri[] = {{"416-VMG", "416", "CerereVMG"},
                                 {"416 - urgenta", "416", "CerereUrgenta"},
                                 {"416-Inmormantare", "416", "CerereInmormantare"},
                                 {"277", "277", "CerereASF"},
                                 {"Incalzire", "Incalzire", "CerereIncalzire"},
                                 {"SuplimentEnergie", "SuplimentEnergie", "CerereSuplimentEnergie"}};
    const Tip *gasit = nullptr;
    for (const Tip &t : tipuri)
        if (TipDosar_ == QLatin1String(t.Cod)) {
            gasit = &t;
            break;
        }
    if (!gasit)
        throw EroareAplicatie(TipDosar_ + QStringLiteral(" - cod necunoscut!"));
    TipDosar = QString::fromLatin1(gasit->TipDosar);
    // Set before the declaration is filled below, because the change handler looks up the list by
    // this name.
    LocatieSugestieInteligenta = QString::fromLatin1(gasit->Locatie);
    if (TipDosar == u"SuplimentEnergie") {
        RzPanel4->setVisible(true);
        aplicaInaltimi(397, 592);
    }
    PersoanaLoco = PersoanaLoco_;
    DosarN = DosarN_;
    campuricerere::SeteazaData(RzDateTimeEdit1, DataCerere.IsZero() ? TDateTime::FromDate(QDate::currentDate()) : DataCerere);
    DeclaratiaPersoanei->setPlainText(DeclPersoanei);
    // a number given is the application's own (its paper after the OK): no new one is drawn for it
    campuricerere::NumarDataDeclaratie(id_cerere, RzEdit1, RzDateTimeEdit1, DeclaratiaPersoanei, NrCerere);
    // Only a new application without a number gets an offered text; for others it would replace
    // the declaration just loaded.
    if (id_cerere == -1 && NrCerere.isEmpty() && SugestieSmart)
        PuneSugestia(SugestieSmart->ListaPentruLocatia(LocatieSugestieInteligenta).PozitiaCurenta(), false);
}

// Ticks electricity whatever the heating type, then fills the group that tip_incalzire points to:
// 1 thermal energy, 2 gas, 3 solid fuel, 8 electricity. Another value throws, with the electricity
// box already ticked.
void TCerere_L416_VMG::PreInitializareSuplimente(int tip_incalzire, const QString &furnizor, const QString &cod_titular,
                                                 const QString &pod, const QString &cnp_titular)
{
    RzCheckBox4->setChecked(true);
    // A known value is locked against editing, an empty one leaves the field open for the clerk.
    // The CNP is set without this helper, so it stays editable.
    const auto preia = [](QLineEdit *e, const QString &v) {
        if (v.isEmpty())
            return;
        e->setText(v);
        e->setEnabled(false);
    };
    switch (tip_incalzire) {
    case 1:
        RzCheckBox1->setChecked(true);
        RzPanel6->setVisible(true);
        preia(RzEdit2, furnizor);
        preia(RzEdit3, cod_titular);
        RzEdit4->setText(cnp_titular);
        break;
    case 2:
        RzCheckBox2->setChecked(true);
        RzPanel8->setVisible(true);
        preia(RzEdit5, furnizor);
        preia(RzEdit6, cod_titular);
        preia(RzEdit8, pod);
        RzEdit7->setText(cnp_titular);
        break;
    case 3: RzCheckBox3->setChecked(true); break;
    case 8:
        RzPanel10->setVisible(true);
        preia(RzEdit9, furnizor);
        preia(RzEdit10, cod_titular);
        preia(RzEdit12, pod);
        RzEdit11->setText(cnp_titular);
        break;
    default:
        throw EroareAplicatie(QStringLiteral("Nu stiu interpreta valoarea ") + QString::number(tip_incalzire)
                              + QStringLiteral(" pentru tipul de incalzire configurat pentru locuinta"));
    }
    AsazaPanourileSuplimente();
}

void TCerere_L416_VMG::showEvent(QShowEvent *e)
{
    // Read at each showing, not in the constructor, since the opener sets TiparireDupaSalvare on
    // the finished object.
    NotaTiparire->setVisible(TiparireDupaSalvare);
    QDialog::showEvent(e);
}

// Without the flag, Tipareste does its own checks and closes the dialog. With it, the copy is
// built before accept because the opener reads BKCerere afterwards; failed checks leave the dialog
// open.
void TCerere_L416_VMG::RzBitBtn1Click()
{
    if (!TiparireDupaSalvare) {
        Tipareste();
    } else if (DateComplete()) {
        // the opener files this copy and prints it once saved
        ConstruiesteCopia();
        accept();
    }
}

void TCerere_L416_VMG::RzBitBtn2Click()
{
    reject();
}

// Unticking hides the group without clearing it, so a second tick brings the typed values back.
void TCerere_L416_VMG::RzCheckBox1Click()
{
    RzPanel6->setVisible(RzCheckBox1->isChecked());
    AsazaPanourileSuplimente();
}

void TCerere_L416_VMG::RzCheckBox2Click()
{
    RzPanel8->setVisible(RzCheckBox2->isChecked());
    AsazaPanourileSuplimente();
}

void TCerere_L416_VMG::RzCheckBox4Click()
{
    RzPanel10->setVisible(RzCheckBox4->isChecked());
    AsazaPanourileSuplimente();
}

// Stacks the shown panels from the top without gaps. With only RzCheckBox4 ticked, panels 5, 7, 9
// and 11 land at 0, 28, 56 and 84, and panel 10 at 112.
void TCerere_L416_VMG::AsazaPanourileSuplimente()
{
    int sus = 0;
    for (QFrame *p : {RzPanel5, RzPanel6, RzPanel7, RzPanel8, RzPanel9, RzPanel11, RzPanel10}) {
        // isHidden: the window itself may not be shown yet
        if (p->isHidden())
            continue;
        p->move(0, sus);
        sus += p->height();
    }
}

// Runs for typed and offered changes alike. The first change not made by PuneSugestia ends the
// untouched state and with it the select-all on click; the list gets the new text either way.
void TCerere_L416_VMG::DeclaratiaPersoaneiChange()
{
    if (!m_punSugestia && m_sugestieNeatinsa) {
        m_sugestieNeatinsa = false;
        ClicDeFocus::SelecteazaTotLaPrimulClic(DeclaratiaPersoanei, false);
    }
    if (SugestieSmart && !LocatieSugestieInteligenta.isEmpty())
        SugestieSmart->ListaPentruLocatia(LocatieSugestieInteligenta).PreiaTextulCurent(DeclaratiaPersoanei->toPlainText());
}

// A wheel turned towards the user has a negative delta and asks for the next text. eventFilter
// tests the same flag; this test covers direct calls.
void TCerere_L416_VMG::DeclaratiaPersoaneiMouseWheel(int delta)
{
    // a wheel turned to scroll past the box never replaces what the clerk typed
    if (m_sugestieNeatinsa)
        AltaSugestie(delta < 0, false);
}

void TCerere_L416_VMG::AltaSugestie(bool urmatoarea, bool anulabil)
{
    if (!SugestieSmart || LocatieSugestieInteligenta.isEmpty())
        return;
    TLiniePozitieSugestieSmart &s = SugestieSmart->ListaPentruLocatia(LocatieSugestieInteligenta);
    PuneSugestia(urmatoarea ? s.PozitiaUrmatoare() : s.PozitiaAnterioara(), anulabil);
}

void TCerere_L416_VMG::PuneSugestia(const QString &text, bool anulabil)
{
    // Has to be set around the edit: textChanged fires during it, and the handler would otherwise
    // take the suggestion for typing.
    m_punSugestia = true;
    if (anulabil) {
        // over the clerk's typing: Ctrl+Z brings it back
        QTextCursor c(DeclaratiaPersoanei->document());
        c.select(QTextCursor::Document);
        c.insertText(text);
    } else {
        // setPlainText also clears the undo history, so callers take this path only at opening or
        // while the last suggestion is untouched.
        DeclaratiaPersoanei->setPlainText(text);
    }
    m_punSugestia = false;
    // nobody typed it: the first click selects it, so that typing replaces it
    m_sugestieNeatinsa = true;
    ClicDeFocus::SelecteazaTotLaPrimulClic(DeclaratiaPersoanei, true);
}

// The wheel is swallowed only while a suggestion is untouched; after that it scrolls the box as
// usual. The modifier must be Ctrl alone, so Ctrl+Shift+Down still reaches the editor.
bool TCerere_L416_VMG::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DeclaratiaPersoanei->viewport() && ev->type() == QEvent::Wheel && m_sugestieNeatinsa) {
        DeclaratiaPersoaneiMouseWheel(static_cast<QWheelEvent *>(ev)->angleDelta().y());
        return true;
    }
    if (obj == DeclaratiaPersoanei && ev->type() == QEvent::KeyPress) {
        // Ctrl+Down and Ctrl+Up offer the next and the previous suggestion even over typed text
        const auto *k = static_cast<QKeyEvent *>(ev);
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
            AltaSugestie(k->key() == Qt::Key_Down, true);
            return true;
        }
    }
    return QDialog::eventFilter(obj, ev);
}

TDateTime TCerere_L416_VMG::Data() const
{
    return campuricerere::Data(RzDateTimeEdit1);
}
