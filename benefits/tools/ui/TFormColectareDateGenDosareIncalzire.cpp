/*
 * Builds and runs a dialog of three groups, each with a tick box and explanations, where a later
 * group can be ticked only while the one before it is. The constructor creates the widgets through
 * the small helpers, connects the signals and then calls FormCreate for the starting values. The
 * click handlers fold the fields, enable the next group and clear what depends on an unticked box.
 * The answers stay in the public widgets, where the caller reads them after OK.
 */
#include "TFormColectareDateGenDosareIncalzire.h"

#include "BaraButoane.h"
#include "platform/ui/PlasareFereastra.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The explanations wrap at this width, so that the window stays well inside a 1366-pixel screen.
constexpr int Latime = 760;

// The vertical layout installed here is the one Bifa, Note and Campuri reach through g->layout(),
// so they work only on a box that has one. Their widgets appear in the order of the calls.
QGroupBox *Grup(QWidget *parinte, const char *nume, const QString &titlu)
{
    auto *g = new QGroupBox(titlu, parinte);
    g->setObjectName(QLatin1String(nume));
    g->setFixedWidth(Latime);
    new QVBoxLayout(g);
    return g;
}

QCheckBox *Bifa(QGroupBox *g, const char *nume, const QString &text)
{
    auto *c = new QCheckBox(text, g);
    c->setObjectName(QLatin1String(nume));
    g->layout()->addWidget(c);
    return c;
}

void Note(QGroupBox *g, const QStringList &paragrafe)
{
    for (const QString &p : paragrafe) {
        auto *l = new QLabel(p, g);
        l->setWordWrap(true);
        // The left margin sets the paragraphs in under the tick box's caption.
        l->setContentsMargins(20, 0, 0, 0);
        g->layout()->addWidget(l);
    }
}

// The fields a group shows only while it is ticked, captions in one column.
QWidget *Campuri(QGroupBox *g, QGridLayout *&grila)
{
    // All fields of a group sit in this one widget, so hiding it folds them together with their
    // captions. The grid is handed back through grila for the caller to fill.
    auto *w = new QWidget(g);
    grila = new QGridLayout(w);
    grila->setContentsMargins(20, 6, 0, 0);
    grila->setColumnStretch(1, 1);
    g->layout()->addWidget(w);
    return w;
}

QLineEdit *Camp(QGridLayout *grila, const char *nume, const QString &eticheta)
{
    // Appends below the last row. An empty QGridLayout already counts one row, so the first field
    // of the inquiries' grid lands in row 1 and an unused row 0 stays above it, without height. In
    // the applications' grid row 0 holds the date, and the declaration goes to row 1.
    const int rand = grila->rowCount();
    // Created without a parent: adding it to the grid makes it a child of the widget the grid is
    // installed on.
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nume));
    grila->addWidget(new QLabel(eticheta), rand, 0);
    grila->addWidget(e, rand, 1);
    return e;
}

} // namespace

TFormColectareDateGenDosareIncalzire::TFormColectareDateGenDosareIncalzire(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormColectareDateGenDosareIncalzire"));
    setWindowTitle(QStringLiteral("Date pentru generarea dosarelor de incalzire"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    RzGroupBox1 = Grup(this, "RzGroupBox1", QStringLiteral("   Informatii despre cererile din noile dosare   "));
    RzCheckBox1 = Bifa(RzGroupBox1, "RzCheckBox1", QStringLiteral("Generez si cereri la dosare"));
    Note(RzGroupBox1,
         {QStringLiteral("In cazul in care se activeaza aceasta bifa, programul va genera in mod automat cereri in "
                         "cadrul dosarelor nou creeate."),
          QStringLiteral("In cazul in care anumite informatii nu sunt conforme, acestea se pot modifica, individual, "
                         "din fisele personale.")});
    QGridLayout *grila = nullptr;
    CampuriCereri = Campuri(RzGroupBox1, grila);
    RzDateTimeEdit1 = new QDateEdit;
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RzDateTimeEdit1->setCalendarPopup(true);
    grila->addWidget(new QLabel(QStringLiteral("Data inregistrarii cererii:")), 0, 0);
    // Aligned left, the date box keeps its own width instead of filling the stretched column as
    // the text fields do.
    grila->addWidget(RzDateTimeEdit1, 0, 1, Qt::AlignLeft);
    // the declaration's box carries the same caption as the date's
    RzEdit1 = Camp(grila, "RzEdit1", QStringLiteral("Data inregistrarii cererii:"));

    RzGroupBox2 = Grup(this, "RzGroupBox2", QStringLiteral("   Informatii despre anchetele din noile dosare   "));
    RzCheckBox2 = Bifa(RzGroupBox2, "RzCheckBox2", QStringLiteral("Generez si anchete la dosarele nou creeate"));
    Note(RzGroupBox2,
         {QStringLiteral("In cazul in care se activeaza aceasta bifa, programul va genera in mod automat anchetele "
                         "sociale in cadrul dosarelor nou creeate."),
          QStringLiteral("Data de inregistrare a anchetelor sociale corespunde legii si se incadreaza in termenul de "
                         "15 zile de la data inregistrarii cerereii, evitand ca")
              + QLatin1Char(' ') + QStringLiteral("aceasta data sa fie intr-o zi de weekend.")});
    // grila now points to the second group's grid, so fields of the first group have to be added
    // before this line.
    CampuriAnchete = Campuri(RzGroupBox2, grila);
    RzEdit2 = Camp(grila, "RzEdit2", QStringLiteral("Declaratie sectiunea I:"));
    RzEdit3 = Camp(grila, "RzEdit3", QStringLiteral("Declaratie sectiunea J:"));
    RzEdit4 = Camp(grila, "RzEdit4", QStringLiteral("Declaratie sectiunea K:"));
    RzEdit5 = Camp(grila, "RzEdit5", QStringLiteral("Declaratie sectiunea L:"));

    RzGroupBox3 = Grup(this, "RzGroupBox3", QStringLiteral("   Informatii despre fisele de calcul din noile dosare   "));
    RzCheckBox3 = Bifa(RzGroupBox3, "RzCheckBox3", QStringLiteral("Generez si fisa de calcul la dosarele nou creeate"));
    Note(RzGroupBox3,
         {QStringLiteral("In cazul in care se activeaza aceasta bifa, programul va genera in mod automat fise de calcul "
                         "INFORMATIVE in cadrul noilor dosare."),
          QStringLiteral("Pentru ca data de generare a fisei de calcul sa corespunda legislatiei (generare in termen de "
                         "5 zile de la data inregistrarii anchetei sociale),")
              + QLatin1Char(' ') + QStringLiteral("fisele de calcul vor fi generate la aceeasi data cu anchetele sociale.")});

    QHBoxLayout *butoane =
        BaraButoane(this, RzBitBtn1, QStringLiteral("OK"), RzBitBtn2, QStringLiteral("Renunt"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(RzGroupBox1);
    l->addWidget(RzGroupBox2);
    l->addWidget(RzGroupBox3);
    l->addStretch();
    l->addLayout(butoane);
    // the window follows its groups as they fold and unfold
    l->setSizeConstraint(QLayout::SetFixedSize);

    // The toggled signal also fires when code changes a box, which clicked does not; the handlers
    // rely on it to clear the boxes further down the chain. RzCheckBox3 has no fields to fold and
    // nothing after it, so it needs no handler.
    connect(RzCheckBox1, &QCheckBox::toggled, this, [this] { RzCheckBox1Click(); });
    connect(RzCheckBox2, &QCheckBox::toggled, this, [this] { RzCheckBox2Click(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    // Called only once all the widgets exist. Centring comes after it, when the fields are already
    // folded.
    FormCreate();
    CentreazaForma(this);
}

// Puts the dialog in its starting state: today's date, the usual texts, nothing ticked and only
// the first group enabled.
void TFormColectareDateGenDosareIncalzire::FormCreate()
{
    RzDateTimeEdit1->setDate(QDate::currentDate());
    RzEdit1->setText(QStringLiteral("Declaratie pe propria raspundere"));
    RzEdit2->setText(QStringLiteral("Stare buna de sanatate"));
    RzEdit3->setText(QStringLiteral("Are nevoie"));
    RzEdit4->setText(QStringLiteral("Familia detiner bunuri de stricta necesitate pentru nevoile familiei"));
    RzEdit5->setText(QStringLiteral("Se incadreaza in prevederile legii"));
    // On boxes that are already unticked this sends no toggled signal and no handler runs, which
    // is why the folding and disabling are done by hand below.
    for (QCheckBox *c : {RzCheckBox3, RzCheckBox2, RzCheckBox1})
        c->setChecked(false);
    CampuriCereri->setVisible(false);
    CampuriAnchete->setVisible(false);
    RzGroupBox2->setEnabled(false);
    RzGroupBox3->setEnabled(false);
}

// Unticking here clears the whole chain: RzCheckBox2 goes off, its own handler then clears
// RzCheckBox3, and both later groups end up disabled. So inquiries are never left ticked without
// applications.
void TFormColectareDateGenDosareIncalzire::RzCheckBox1Click()
{
    const bool bifat = RzCheckBox1->isChecked();
    CampuriCereri->setVisible(bifat);
    if (!bifat) {
        RzCheckBox2->setChecked(false);
        RzGroupBox3->setEnabled(false);
    }
    RzGroupBox2->setEnabled(bifat);
    RamanePeEcran();
}

// Does for the sheets what RzCheckBox1Click does for the inquiries. It also runs when that method
// clears this box.
void TFormColectareDateGenDosareIncalzire::RzCheckBox2Click()
{
    const bool bifat = RzCheckBox2->isChecked();
    CampuriAnchete->setVisible(bifat);
    if (!bifat)
        RzCheckBox3->setChecked(false);
    RzGroupBox3->setEnabled(bifat);
    RamanePeEcran();
}

void TFormColectareDateGenDosareIncalzire::RamanePeEcran()
{
    // Laying out at once gives the window its new size now; otherwise frameGeometry would still
    // tell the size from before the fold.
    layout()->activate();
    const QRect zona = screen()->availableGeometry();
    const QRect g = frameGeometry();
    // Moves up by exactly the part that hangs over. With the frame's bottom at 1100, the free
    // area's at 1040 and y at 300, the window goes to 240. It never goes above the area's top, so
    // a window too tall for the screen keeps its title bar in reach.
    if (g.bottom() > zona.bottom())
        move(x(), std::max(zona.top(), y() - (g.bottom() - zona.bottom())));
}

// Only closes with Accepted; the ticks and texts are left as they are for the caller.
void TFormColectareDateGenDosareIncalzire::RzBitBtn1Click()
{
    accept();
}

void TFormColectareDateGenDosareIncalzire::RzBitBtn2Click()
{
    reject();
}
