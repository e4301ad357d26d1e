/*
 * Shows the launcher and turns a click on one of its pictures into a modal window. The picture or
 * its panel emits clicked, a lambda runs the matching handler inside AfiseazaErorile, and the
 * handlers that open a window go through panouPermis first. Rights reach the screen as the enabled
 * state of the panels, refreshed after the right is asked and again when the window closes.
 * Hovering swaps the picture by file name through ImagineMeniu.
 */
#include "MeniuPrincipal.h"

#include "configuration/ui/UConfigSec.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "UListaPersoane.h"
#include "USelectieLunaDeLucru.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "decisions/ui/TDispozitiaPrimarului.h"
#include "platform/db/Error.h"
#include "platform/ui/PlasareFereastra.h"
#include "reports/ui/URapoarteGenerale.h"
#include "worktime/ui/UCompuneOrarZilnic.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

std::function<void(QWidget *, int)> DeschideBancDispozitii = [](QWidget *parinte, int luna) {
    // a failed first run raises before the window is shown
    TDispozitiaPrimarului f(parinte);
    // Loading comes before showing, so an exception leaves through the click handler to
    // AfiseazaErorile, and the window is destroyed on the way without having appeared.
    f.InitializareForm(luna, QString(), nullptr, nullptr, nullptr);
    ArataFereastraModala(f);
};

ImagineMeniuPrincipal::ImagineMeniuPrincipal(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ImagineMeniuPrincipal::mousePressEvent(QMouseEvent *e)
{
    // QLabel would ignore the press, and Qt would then offer it to the panel and send the release
    // there too. Accepting it keeps the whole click with the picture.
    e->accept();
}

void ImagineMeniuPrincipal::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt sends the release to the widget that took the press, even when the mouse has moved away.
    // The rectangle test lets the user cancel by dragging off the picture.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    // the panel under the picture answers the same click: it must not get it a second time
    e->accept();
}

PanouMeniuPrincipal::PanouMeniuPrincipal(QWidget *parent) : QFrame(parent)
{
}

void PanouMeniuPrincipal::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(e);
}

void PanouMeniuPrincipal::enterEvent(QEnterEvent *e)
{
    // Qt withholds clicks from a disabled widget but still delivers enter and leave, so a panel
    // without its right must be kept from lighting up here. Moving from the panel onto its own
    // picture sends no leave, so the lit look holds.
    if (isEnabled())
        emit intrat();
    QFrame::enterEvent(e);
}

void PanouMeniuPrincipal::leaveEvent(QEvent *e)
{
    if (isEnabled())
        emit iesit();
    QFrame::leaveEvent(e);
}

// Builds the window by hand on a fixed grid: buttons of 100 pixels with gaps of 4, so the columns
// start at 10, 114, 218 and so on up to 530, and the second row at 20 + 100 + 4 = 124. The panels
// come first, because the connections below need them, and FormCreate comes last, because it sets
// their enabled state and the text of Label1.
TForm1::TForm1(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Asistenta sociala") + LinieAutor());
    setFixedSize(642, 250);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);

    RzPanel1 = panou("RzPanel1", 10, 20, Image1, "Image1", DeseneazaButonMeniu(DesenMeniu::ListaContracte, false));
    RzPanel2 = panou("RzPanel2", 114, 20, Image2, "Image2", DeseneazaButonMeniu(DesenMeniu::InregistrarePlati, false));
    RzPanel3 = panou("RzPanel3", 218, 20, Image3, "Image3", DeseneazaButonMeniu(DesenMeniu::Configurari, false));
    RzPanel4 = panou("RzPanel4", 322, 20, Image4, "Image4", DeseneazaButonMeniu(DesenMeniu::Rapoarte, false));
    RzPanel5 = panou("RzPanel5", 426, 20, Image5, "Image5",
                     DeseneazaButonMeniu(DesenMeniu::DispozitiaPrimarului, false));
    RzPanel7 = panou("RzPanel7", 530, 20, Image8, "Image8", DeseneazaButonMeniu(DesenMeniu::Orar, false));
    RzPanel6 = panou("RzPanel6", 530, 124, Image6, "Image6", DeseneazaButonMeniu(DesenMeniu::Exit, false));
    // The emblem sits directly on the window, without a panel, so no right disables it and no
    // hover changes it. The arrow replaces the hand cursor set by its class.
    Image7 = new ImagineMeniuPrincipal(this);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setGeometry(10, 124, 100, 100);
    Image7->setPixmap(DeseneazaButonMeniu(DesenMeniu::Sigla, false));
    Image7->setCursor(Qt::ArrowCursor);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = Label1->font();
    f.setItalic(true);
    Label1->setFont(f);
    Label1->setGeometry(240, 226, 392, 20);

    // panel and picture answer the click, except the configuration's and the reports' panels
    auto laClic = [this](auto *w, void (TForm1::*comanda)()) {
        // The signal is taken from the class of w, so one lambda serves panels and pictures alike.
        // The handler pointer is captured by value because it is used long after laClic has
        // returned. An exception must not pass from a slot into Qt's event loop, which is why the
        // handler is wrapped.
        connect(w, &std::remove_pointer_t<decltype(w)>::clicked, this,
                [this, comanda] { AfiseazaErorile([this, comanda] { (this->*comanda)(); }); });
    };
    laClic(RzPanel1, &TForm1::ExplicatiiVersiuniClick);
    laClic(Image1, &TForm1::ExplicatiiVersiuniClick);
    laClic(RzPanel2, &TForm1::RzBitBtn6Click);
    laClic(Image2, &TForm1::RzBitBtn6Click);
    laClic(Image7, &TForm1::RzBitBtn6Click);
    // Connecting the picture alone loses no click: it covers its panel completely.
    laClic(Image3, &TForm1::RzBitBtn2Click);
    laClic(Image4, &TForm1::RzBitBtn3Click);
    laClic(RzPanel5, &TForm1::RzBitBtn4Click);
    laClic(Image5, &TForm1::RzBitBtn4Click);
    laClic(RzPanel7, &TForm1::RzPanel7Click);
    laClic(Image8, &TForm1::RzPanel7Click);
    laClic(RzPanel6, &TForm1::RzBitBtn5Click);
    laClic(Image6, &TForm1::RzBitBtn5Click);

    auto laTrecere = [this](PanouMeniuPrincipal *p, void (TForm1::*intrare)(), void (TForm1::*iesire)()) {
        connect(p, &PanouMeniuPrincipal::intrat, this, [this, intrare] { (this->*intrare)(); });
        connect(p, &PanouMeniuPrincipal::iesit, this, [this, iesire] { (this->*iesire)(); });
    };
    laTrecere(RzPanel1, &TForm1::RzPanel1MouseEnter, &TForm1::RzPanel1MouseLeave);
    laTrecere(RzPanel2, &TForm1::RzPanel2MouseEnter, &TForm1::RzPanel2MouseLeave);
    laTrecere(RzPanel3, &TForm1::RzPanel3MouseEnter, &TForm1::RzPanel3MouseLeave);
    laTrecere(RzPanel4, &TForm1::RzPanel4MouseEnter, &TForm1::RzPanel4MouseLeave);
    laTrecere(RzPanel5, &TForm1::RzPanel5MouseEnter, &TForm1::RzPanel5MouseLeave);
    laTrecere(RzPanel6, &TForm1::RzPanel6MouseEnter, &TForm1::RzPanel6MouseLeave);
    // the timetable panel has no pictures of its own: it lights the exit panel
    laTrecere(RzPanel7, &TForm1::RzPanel6MouseEnter, &TForm1::RzPanel6MouseLeave);

    FormCreate();
}

// Makes a panel with its picture and hands the picture back through the reference. The picture is
// a child of the panel, so disabling the panel also greys the picture and stops its clicks; the
// rights depend on this.
PanouMeniuPrincipal *TForm1::panou(const char *nume, int x, int y, ImagineMeniuPrincipal *&imagine,
                                   const char *numeImagine, const QPixmap &poza)
{
    auto *p = new PanouMeniuPrincipal(this);
    p->setObjectName(QLatin1String(nume));
    p->setGeometry(x, y, 100, 100);
    imagine = new ImagineMeniuPrincipal(p);
    imagine->setObjectName(QLatin1String(numeImagine));
    imagine->setGeometry(0, 0, 100, 100);
    imagine->setPixmap(poza);
    return p;
}

void TForm1::FormCreate()
{
    CentreazaForma(this);
    ActualizeazaPanourile();
    Label1->setText(QStringLiteral("ver. ") + VersiuneProgram());
}

// Uses AreDrept, which is enough for display; the click handlers ask through CereDrept. The exit
// panel is left out on purpose of the list of rights, so a user with none can still leave.
void TForm1::ActualizeazaPanourile()
{
    RzPanel1->setEnabled(AreDrept(Sectiune::ListaTitulari));
    RzPanel2->setEnabled(AreDrept(Sectiune::Plati));
    RzPanel3->setEnabled(AreDrept(Sectiune::Configurari));
    RzPanel4->setEnabled(AreDrept(Sectiune::RapoartePrimar));
    RzPanel5->setEnabled(AreDrept(Sectiune::ContractePrimar));
    RzPanel7->setEnabled(AreDrept(Sectiune::OreDeMunca));
}

bool TForm1::panouPermis(Sectiune s)
{
    // the rights as stored now, not as they were at the login; the panels then show what was read
    const bool permis = CereDrept(s);
    // Runs on refusal too, so a right withdrawn in the meantime greys the panel just clicked.
    ActualizeazaPanourile();
    return permis;
}

void TForm1::ExplicatiiVersiuniClick()
{
    if (!panouPermis(Sectiune::ListaTitulari))
        return;
    TListaPersoane f(this);
    ArataFereastraModala(f);
    // The call above returns when the window has closed; rights may have been read again while it
    // was open.
    ActualizeazaPanourile();
}

void TForm1::RzBitBtn6Click()
{
}

void TForm1::RzBitBtn2Click()
{
    if (!panouPermis(Sectiune::Configurari))
        return;
    TConfigSec f(this);
    ArataFereastraModala(f);
    ActualizeazaPanourile();
}

void TForm1::RzBitBtn3Click()
{
    if (!panouPermis(Sectiune::RapoartePrimar))
        return;
    TRapoarteGenerale f(this);
    ArataFereastraModala(f);
    ActualizeazaPanourile();
}

void TForm1::RzBitBtn4Click()
{
    if (!panouPermis(Sectiune::ContractePrimar))
        return;
    // Refreshes the panels on every way out from here: a cancelled month, a normal end, or an
    // exception from the workbench.
    const auto laSfarsit = qScopeGuard([this] { ActualizeazaPanourile(); });
    // Cleared before the dialog opens, so cancelling leaves 0 and not the month of an earlier
    // entry.
    LunaDeLucru = 0;
    TSelectieLunaDeLucru luna(this);
    if (ArataFereastraModala(luna) != QDialog::Accepted)
        return;
    LunaDeLucru = luna.LunaAleasa();
    DeschideBancDispozitii(this, LunaDeLucru);
}

void TForm1::RzPanel7Click()
{
    if (!panouPermis(Sectiune::OreDeMunca))
        return;
    // the older timetable window needs columns the schema no longer has: the day schedule stands in
    TForm_CompuneOrarZilnic f(this);
    ArataFereastraModala(f);
    ActualizeazaPanourile();
}

void TForm1::RzBitBtn5Click()
{
    // Ends the launcher's own loop with Accepted.
    accept();
}

void TForm1::incarca(ImagineMeniuPrincipal *imagine, const char *fisier)
{
    // Looked up at each hover, so a picture file replaced while the program runs shows the next
    // time. An unknown name gives a null pixmap, and the present picture then stays.
    const QPixmap poza = ImagineMeniu(QLatin1String(fisier));
    if (!poza.isNull())
        imagine->setPixmap(poza);
}

// These names must match the table Fisiere in MeniuPrincipalImagini.cpp. A name misspelt here has
// no drawn picture to fall back on, and the button would simply stop changing.
void TForm1::RzPanel1MouseEnter() { incarca(Image1, "ButonListaContracteCuMousePeEl.jpg"); }
void TForm1::RzPanel1MouseLeave() { incarca(Image1, "ButonListaContracteLiber.jpg"); }
void TForm1::RzPanel2MouseEnter() { incarca(Image2, "ButonInregistrarePlatiCuMousePeEl.jpg"); }
void TForm1::RzPanel2MouseLeave() { incarca(Image2, "ButonInregistrarePlatiLiber.jpg"); }
void TForm1::RzPanel3MouseEnter() { incarca(Image3, "ButonConfigurariCuMousePeEl.jpg"); }
void TForm1::RzPanel3MouseLeave() { incarca(Image3, "ButonConfigurariLiber.jpg"); }
void TForm1::RzPanel4MouseEnter() { incarca(Image4, "ButonRapoarteCuMousePeEl.jpg"); }
void TForm1::RzPanel4MouseLeave() { incarca(Image4, "ButonRapoarteLiber.jpg"); }
void TForm1::RzPanel5MouseEnter() { incarca(Image5, "ButonDispozitiaPrimaruluiCuMousePeEl.jpg"); }
void TForm1::RzPanel5MouseLeave() { incarca(Image5, "ButonDispozitiaPrimaruluiLiber.jpg"); }
void TForm1::RzPanel6MouseEnter() { incarca(Image6, "ButonExitCuMousePeEl.jpg"); }
void TForm1::RzPanel6MouseLeave() { incarca(Image6, "ButonExitLiber.jpg"); }

void TForm1::keyPressEvent(QKeyEvent *e)
{
    // no title-bar buttons: the exit panel is the way out, not a stray Escape
    if (e->key() == Qt::Key_Escape) {
        // The early return is what keeps QDialog from turning Escape into reject(); ignore() just
        // marks the key as unused.
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}
