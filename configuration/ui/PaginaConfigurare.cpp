/*
 * Gives the configuration window its page frames and the base of its add and modify dialogs. A
 * list page passes a row count to Afiseaza, and the tree fetches its texts through VTGetText;
 * clicks reach the page's own methods through LaClic, which shows their errors. A dialog
 * validates, writes and then closes. If the row has vanished it closes as rejected but leaves a
 * flag, from which ArataDialogDeSalvare tells the page to read its rows again.
 */
#include "PaginaConfigurare.h"

#include "platform/ui/LatimiColoane.h"

#include "platform/ui/Controale.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <optional>

TConfigFrame::TConfigFrame(QWidget *owner) : QFrame(owner) {}

TConfigFrame::~TConfigFrame() = default;

int TConfigFrame::LatimeDorita() const
{
    // the page as wide as its widest-needing list asks, more or less than now; known once laid out
    std::optional<int> lipsa;
    // An empty optional means no visible list, which differs from a negative shortage, where the
    // lists have room to spare. Starting from INT_MIN lets such a negative value count.
    if (isVisible())
        for (const QTreeView *v : findChildren<QTreeView *>())
            if (v->isVisible())
                lipsa = std::max(lipsa.value_or(INT_MIN), LatimeListaIntreaga(v) - v->width());
    // On a page 600 wide, a list 50 short and another with 20 to spare give 650; the second alone
    // gives 580. The minimum hint is the lower bound.
    return std::max(minimumSizeHint().width(), lipsa ? width() + *lipsa : 0);
}

void TConfigFrame::SeteazaDreptul(int acces)
{
    // Released first so that the old and the new right do not exist together; assignment alone
    // would build the new one before destroying the old.
    m_drept.reset();
    m_drept = std::make_unique<DreptPagina>(acces);
}

namespace {

QLabel *TitluPagina(const QString &text, QWidget *parinte)
{
    auto *l = new QLabel(text, parinte);
    l->setObjectName(QStringLiteral("Titlu"));
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);   // a long title wraps rather than widen the page past its pane
    auto *umbra = new QGraphicsDropShadowEffect(l);
    umbra->setOffset(2, 2);
    umbra->setBlurRadius(2);
    l->setGraphicsEffect(umbra);
    return l;
}

QFrame *Separator(QWidget *parinte)
{
    auto *s = new QFrame(parinte);
    s->setFrameShape(QFrame::HLine);
    s->setFrameShadow(QFrame::Sunken);
    return s;
}

} // namespace

TPaginaText::TPaginaText(const QString &clasa, const QString &titlu, const QString &text)
{
    setObjectName(clasa);
    Titlu = TitluPagina(titlu, this);
    Text = new QLabel(text, this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setWordWrap(true);
    Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Titlu);
    l->addWidget(Separator(this));
    l->addWidget(Text, 1);
}

TPaginaLista::TPaginaLista(const QString &clasa, const QString &titlu, const QStringList &coloane)
{
    setObjectName(clasa);
    Titlu = TitluPagina(titlu, this);
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setUniformRowHeights(true);
    VT->setAlternatingRowColors(true);
    m_lista = std::make_unique<ListaVirtuala>(VT);
    m_lista->SeteazaColoane(coloane);
    // VTGetText is pure virtual here, so the tree may be filled once the derived page is
    // constructed, not in this constructor.
    m_lista->Model().SeteazaText([this](int rand, int coloana) { return VTGetText(rand, coloana); });
    // Stretching would override the width that AranjareGrafica gives the last column.
    VT->header()->setStretchLastSection(false);

    // Sets the three button pointers through its reference parameters, so it has to come before
    // the connections below.
    auto *jos = ButoaneLista(this, RzBitBtn1, RzBitBtn2, RzBitBtn3);
    LaClic(RzBitBtn1, [this] { RzBitBtn1Click(); });
    LaClic(RzBitBtn2, [this] { RzBitBtn2Click(); });
    LaClic(RzBitBtn3, [this] { RzBitBtn3Click(); });
    Sus = new QVBoxLayout;
    auto *l = new QVBoxLayout(this);
    l->addWidget(Titlu);
    l->addWidget(Separator(this));
    l->addLayout(Sus);
    l->addWidget(VT, 1);
    l->addLayout(jos);
}

// Defined here because the header just declares ListaVirtuala, and unique_ptr needs the full type
// to delete it.
TPaginaLista::~TPaginaLista() = default;

void TPaginaLista::AranjareGrafica()
{
    PotrivesteColoanele(VT, Latimi, Impart);
}

// The base can measure lists only while the page is visible; the term added here counts the list
// and the margins before that too.
int TPaginaLista::LatimeDorita() const
{
    const QMargins m = layout()->contentsMargins();
    return std::max(TConfigFrame::LatimeDorita(), m.left() + LatimeListaIntreaga(VT, Latimi) + m.right());
}

// The columns in `Impart` divide the width left over, so a new size calls for a new division.
void TPaginaLista::resizeEvent(QResizeEvent *e)
{
    TConfigFrame::resizeEvent(e);
    AranjareGrafica();
}

// The page must have its rows ready before this call, as VTGetText is then asked about rows 0 to n
// - 1.
void TPaginaLista::Afiseaza(int n)
{
    m_lista->Populeaza(n);
    AranjareGrafica();   // the columns follow the new values
    VT->updateGeometry();   // and the window gives the page the room they need
}

int TPaginaLista::RandSelectat() const
{
    return m_lista->RandSelectat();
}

TDialogConfigurare::TDialogConfigurare(QWidget *owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setDefault(true);
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    // Keeps Enter on the default button even while "Renunt" has the focus.
    RzBitBtn2->setAutoDefault(false);
    LaClic(RzBitBtn1, [this] { RzBitBtn1Click(); });
    LaClic(RzBitBtn2, [this] { RzBitBtn2Click(); });
    Continut = new QVBoxLayout;
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(RzBitBtn1);
    jos->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(Continut, 1);
    l->addLayout(jos);
    PazaRenuntare::Instaleaza(this);
}

void TDialogConfigurare::Mod(bool adaugare, const QString &titluAdaugare, const QString &titluModificare)
{
    facInsert = adaugare;
    setWindowTitle(adaugare ? titluAdaugare : titluModificare);
    RzBitBtn1->setText(adaugare ? QStringLiteral("Adauga") : QStringLiteral("Modifica"));
}

// A validation message leaves the dialog open with its entries. So does any other error from
// Scrie: it skips accept() and is shown by the wrapper in LaClic.
void TDialogConfigurare::RzBitBtn1Click()
{
    const QString mesaj = Valideaza();
    if (!mesaj.isEmpty()) {
        ShowMessage(mesaj);
        return;
    }
    try {
        Scrie();
    } catch (const db::RowDeletedError &e) {
        // every further save would be refused the same: told once, then the page drops the row
        m_randDisparut = true;
        MessageDlg(MesajEroare(e), TipMesaj::Eroare, {ButonMesaj::Ok});
        reject();
        return;
    }
    accept();
}

namespace {

// Widens the dialog's text fields to the values they were given, up to the screen; the dialog grows with them.
void LargesteCampurile(QDialog &d)
{
    const int maxim = ZonaDeLucruSubMouse().width() * 3 / 4;
    for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
        // The line edit inside a spin box or combo box is laid out by that control.
        if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()) || qobject_cast<QComboBox *>(e->parentWidget()))
            continue;
        // In a 1920 pixel work area the cap is 1440: a text needing 1600 gets 1440, and a field
        // whose minimum already exceeds its need is left alone.
        const int trebuie = std::min(maxim, LatimeCamp(e, e->displayText()));
        if (trebuie > e->minimumWidth())
            e->setMinimumWidth(trebuie);
    }
    // Makes the layout take in the new minimums now, so that the size hints below include them.
    if (d.layout())
        d.layout()->activate();
    // a dialog given no size takes the one its fields ask for, as showing it would
    if (d.testAttribute(Qt::WA_Resized))
        d.resize(d.size().expandedTo(d.minimumSizeHint()));
    else
        d.adjustSize();
}

} // namespace

// Widening comes before centring, since the centre depends on the final size.
bool ArataDialog(QDialog &d)
{
    LargesteCampurile(d);
    CentreazaForma(&d);
    return ArataFereastraModala(d) == QDialog::Accepted;
}

bool ArataDialogDeSalvare(TDialogConfigurare &d)
{
    // The flag is set while the dialog runs, so it has to be read after ArataDialog returns. After
    // a plain "Renunt" both sides are false and the page keeps its rows.
    return ArataDialog(d) || d.RandDisparut();
}

void LaClic(QPushButton *b, std::function<void()> comanda)
{
    // The button is also the connection's context, so the command goes away with it. Errors are
    // caught inside the slot because Qt does not support exceptions passing through its signal
    // delivery.
    QObject::connect(b, &QPushButton::clicked, b, [comanda = std::move(comanda)] { AfiseazaErorile(comanda); });
}

// The returned layout has no parent yet; the caller has to add it to its own, as TPaginaLista
// does.
QHBoxLayout *ButoaneLista(QWidget *parinte, QPushButton *&adauga, QPushButton *&modifica, QPushButton *&sterge)
{
    adauga = ButonNumit(QStringLiteral("Adauga"), "RzBitBtn1", parinte);
    modifica = ButonNumit(QStringLiteral("Modifica"), "RzBitBtn2", parinte);
    sterge = ButonNumit(QStringLiteral("Sterge"), "RzBitBtn3", parinte);
    auto *rand = new QHBoxLayout;
    rand->addStretch();
    rand->addWidget(adauga);
    rand->addWidget(modifica);
    rand->addWidget(sterge);
    return rand;
}
