/*
 * Builds the dialog's frame and binds its controls to a working copy through pointers to members
 * looked up by property name. A control made by a Pagina helper usually gets two paths: a signal
 * handler that sends edits to scrie, and a fill step queued with laIncarcare that copies the
 * stored value back into the control. PopulareInitiala separates the two, since scrie drops writes
 * while it is set, so filling the pages does not count as editing. The page builders must run
 * before the lists are watched or arranged, because they set the view pointers used there.
 */
#include "benefits/changerequest/ui/TCerereDeModificareACereriiInitiale.h"

#include "benefits/changerequest/ui/LungimiColoane.h"
#include "core/util/EroareAplicatie.h"
#include "personfile/dialogs/ui/ControaleDialog.h"
#include "personfile/frame/ui/BifaCuTextLung.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PazaRenuntare.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace UCerereDeModificareACereriiInitiale;

TCerereDeModificareACereriiInitiale::TCerereDeModificareACereriiInitiale(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CerereDeModificareACereriiInitiale"));
    setWindowTitle(QStringLiteral(
        "Formular colectare date pentru cererea de modificare a situatiei familiale a titularului de dosar (e)"));
    // The working copy must exist before the pages: PopulareInitiala is still false here, so a
    // bound control that signals while being built makes scrie dereference Obiect.
    Obiect = std::make_unique<TObiect>();
    ListaDosare = std::make_unique<TListaDosare>();

    auto *l = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    // Stretch 1 gives the tabs the spare height, and the strip added last by construiesteJos stays
    // below them.
    l->addWidget(RzPageControl1, 1);
    construiestePaginiA(RzPageControl1);
    construiestePaginileBCD(RzPageControl1);
    construiestePaginaE1(RzPageControl1);
    construiestePaginaF(RzPageControl1);
    construiestePaginaG(RzPageControl1);
    construiestePaginaH(RzPageControl1);
    construiestePaginaI(RzPageControl1);
    construiesteJos(l);

    // The builders must already have set these three pointers and given the views their models.
    // The connections belong to the current model, so a model set later would not trigger the
    // column layout.
    for (QTreeView *v : {VTCopii, VT_AltePersoane, VT_DosareNoi}) {
        v->viewport()->installEventFilter(this);
        connect(v->model(), &QAbstractItemModel::modelReset, this, &TCerereDeModificareACereriiInitiale::AranjeazaColoanele);
        connect(v->model(), &QAbstractItemModel::dataChanged, this, &TCerereDeModificareACereriiInitiale::AranjeazaColoanele);
    }

    RzPageControl1->setCurrentIndex(0);
    RzPageControl2->setCurrentIndex(0);
    PaginiComponenta->setCurrentIndex(0);
    ControaleDialog::ScrieData(RzDateTimeEdit1, TDateTime::FromDate(QDate::currentDate()));
    MaximizeazaForma(this);

    // the lists hold the children, dependants and new case files added before the save
    PazaRenuntare *paza = PazaRenuntare::Instaleaza(this);
    for (QTreeView *v : {VTCopii, VT_AltePersoane, VT_DosareNoi})
        paza->Urmareste(v);
}

TCerereDeModificareACereriiInitiale::~TCerereDeModificareACereriiInitiale() = default;

// Does not return, which C relies on: after a failed lookup it would otherwise hand a null pointer
// to its caller.
void TCerereDeModificareACereriiInitiale::lipsa(const QString &nume)
{
    throw EroareAplicatie(QStringLiteral("<mesaj intern>\r\nControlul \"%1\" nu exista").arg(nume));
}

void TCerereDeModificareACereriiInitiale::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    AranjeazaColoanele();
}

// The zero timer delays the rejection until the event loop runs. QDialog::exec shows the window
// before starting its loop, so rejecting directly here would come too early to end it.
void TCerereDeModificareACereriiInitiale::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // a refused holder: the opener sees Cancel
    if (m_refuzat)
        QTimer::singleShot(0, this, &QDialog::reject);
}

// Lays out all three lists whichever one changed, so it needs all three pointers set. It runs on
// window and viewport resizes and on model resets and data changes.
void TCerereDeModificareACereriiInitiale::AranjeazaColoanele()
{
    // the share a column is given, never less than what it holds: a list without room scrolls sideways
    PotrivesteColoanele(VTCopii, {0, 0, 100}, {0, 1});
    for (QTreeView *v : {VT_AltePersoane, VT_DosareNoi}) {
        const int d = v->header()->defaultSectionSize();
        PotrivesteColoanele(v, {0, d, d}, {0});
    }
}

bool TCerereDeModificareACereriiInitiale::eventFilter(QObject *o, QEvent *e)
{
    // a list's own width is known only once the layouts have placed it, after the window's resize
    if (e->type() == QEvent::Resize)
        AranjeazaColoanele();
    // The resize is only observed, not consumed; passing it to the base class lets the viewport
    // still handle it.
    return QDialog::eventFilter(o, e);
}

// A field without a label has no entry in m_etichete; value then returns null and only the field
// itself changes.
void TCerereDeModificareACereriiInitiale::arata(QWidget *camp, bool vizibil)
{
    camp->setVisible(vizibil);
    if (QLabel *e = m_etichete.value(camp))
        e->setVisible(vizibil);
}

// Runs f before returning, which is why the handlers can pass lambdas that capture their locals by
// reference.
void TCerereDeModificareACereriiInitiale::scrie(const std::function<void(TObiect &)> &f)
{
    if (!PopulareInitiala)
        f(*Obiect);
}

// The group joins the page only if the page has a vertical layout; otherwise the caller must place
// it. The result is a value with its own row counter, so adding controls through two copies would
// put them in the same grid rows.
TCerereDeModificareACereriiInitiale::Pagina TCerereDeModificareACereriiInitiale::grup(QWidget *pagina,
                                                                                     const QString &titlu,
                                                                                     const char *nume)
{
    auto *g = new QGroupBox(QStringLiteral("   ") + titlu + QStringLiteral("   "), pagina);
    if (nume)
        g->setObjectName(QLatin1String(nume));
    auto *grila = new QGridLayout(g);
    grila->setColumnStretch(1, 1);
    if (auto *l = qobject_cast<QVBoxLayout *>(pagina->layout()))
        l->addWidget(g);
    return Pagina{this, g, grila, 0};
}

// Returns the inner widget, where groups are added, while the tab itself holds the scroll area.
// Looking up the returned widget with indexOf on the tab control therefore finds nothing.
QWidget *TCerereDeModificareACereriiInitiale::pagina(QTabWidget *pc, const QString &titlu)
{
    auto *s = new QScrollArea(pc);
    s->setWidgetResizable(true);
    auto *w = new QWidget(s);
    auto *l = new QVBoxLayout(w);
    l->setAlignment(Qt::AlignTop);
    s->setWidget(w);
    pc->addTab(s, titlu);
    return w;
}

// ---- binding helpers ----

QLabel *TCerereDeModificareACereriiInitiale::Pagina::eticheta(const QString &text, QWidget *camp)
{
    QLabel *e = nullptr;
    // An empty caption makes no label and returns null, but the field still takes column 1 and
    // uses up a row.
    if (!text.isEmpty()) {
        e = new QLabel(text, Grup);
        e->setBuddy(camp);
        Grila->addWidget(e, Rand, 0);
        w->leagaEticheta(camp, e);
    }
    Grila->addWidget(camp, Rand, 1);
    ++Rand;
    return e;
}

QLineEdit *TCerereDeModificareACereriiInitiale::Pagina::text(const char *nume, const char *titlu,
                                                            const char *proprietate, int maxim, const QString &gol)
{
    QLineEdit *e = ControaleDialog::Text(Grup, nume, maxim);
    eticheta(QLatin1String(titlu), e);
    // Without a property the field is neither written nor filled by this class; its caller has to
    // handle both.
    if (!proprietate)
        return e;
    LungimiColoane::LimiteazaProprietate(e, QLatin1String(proprietate));
    const Membru<QString> m = ProprietateText(QLatin1String(proprietate));
    // The lambdas keep the window pointer, not this Pagina, which may be a temporary. They also
    // read Obiect when they run, so replacing the working copy does not leave them with a stale
    // object.
    auto *fw = w;
    QObject::connect(e, &QLineEdit::textChanged, e, [fw, e, m, gol] {
        // The test is isNull, not isEmpty: with the default gol an empty edit stores empty text,
        // while with gol "-1" it stores "-1".
        fw->scrie([&](TObiect &o) { o.*m = e->text().isEmpty() && !gol.isNull() ? gol : e->text(); });
    });
    fw->laIncarcare([fw, e, m, gol] {
        const QString v = (fw->Obiect.get()->*m).Valoare();
        // a number stored for no text (the partner's postal code: -1, or 0 from older saves) shows empty
        e->setText(!gol.isNull() && (v == gol || v == u"0") ? QString() : v);
    });
    return e;
}

QComboBox *TCerereDeModificareACereriiInitiale::Pagina::index(const char *nume, const char *titlu,
                                                              const QStringList &elemente, const char *proprietate,
                                                              std::function<void(int)> dupa)
{
    QComboBox *c = ControaleDialog::Lista(Grup, nume, elemente);
    eticheta(QLatin1String(titlu), c);
    const Membru<int> m = ProprietateIntreg(QLatin1String(proprietate));
    auto *fw = w;
    // The layout callback runs outside scrie, so dependent fields also follow the list while the
    // pages are being filled.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [fw, m, dupa](int i) {
        if (dupa)
            dupa(i);
        fw->scrie([&](TObiect &o) { o.*m = i; });
    });
    fw->laIncarcare([fw, c, m, dupa] {
        const int v = (fw->Obiect.get()->*m).Valoare();
        // An index outside the list shows as no choice: with 4 entries, 3 selects the last one and
        // 4 gives -1.
        c->setCurrentIndex(v >= 0 && v < c->count() ? v : -1);
        // Called explicitly because setCurrentIndex emits nothing when the index stays the same,
        // for example -1 on a list already at -1. The callback can thus run twice and must
        // tolerate it.
        if (dupa)
            dupa(c->currentIndex());
    });
    return c;
}

QLineEdit *TCerereDeModificareACereriiInitiale::Pagina::detaliu(const char *lista, const QStringList &elemente,
                                                               const char *proprietate, const char *camp,
                                                               const char *eticheta, const char *proprietateCamp,
                                                               std::function<bool(int)> arataPentru, bool goleste,
                                                               int maxim)
{
    // the handler is built before its field: it finds the field by name when it runs
    const QString nume = QLatin1String(camp);
    auto *fw = w;
    // The empty title leaves the list without a label. The lookup inside needs the detail field to
    // exist under this name in the window, so the name must be unique among its line edits.
    index(lista, "", elemente, proprietate, [fw, nume, arataPentru, goleste](int i) {
        auto *t = fw->C<QLineEdit>(nume);
        fw->arata(t, arataPentru(i));
        // Clearing goes through the field's own textChanged handler, so the detail property is
        // emptied too, except while the pages are being filled.
        if (goleste && !arataPentru(i))
            t->clear();
    });
    QLineEdit *t = text(camp, eticheta, proprietateCamp, maxim);
    fw->arata(t, false);
    return t;
}

QComboBox *TCerereDeModificareACereriiInitiale::Pagina::textLista(const char *nume, const char *titlu,
                                                                  const QStringList &elemente,
                                                                  const char *proprietate)
{
    QComboBox *c = ControaleDialog::Lista(Grup, nume, elemente);
    eticheta(QLatin1String(titlu), c);
    const Membru<QString> m = ProprietateText(QLatin1String(proprietate));
    auto *fw = w;
    QObject::connect(c, &QComboBox::currentTextChanged, c,
                     [fw, m](const QString &t) { fw->scrie([&](TObiect &o) { o.*m = t; }); });
    // A stored text that is not among the entries gives -1 and shows as no choice. The match is
    // exact and case sensitive.
    fw->laIncarcare([fw, c, m] { c->setCurrentIndex(c->findText((fw->Obiect.get()->*m).Valoare())); });
    return c;
}

QDateEdit *TCerereDeModificareACereriiInitiale::Pagina::data(const char *nume, const char *titlu,
                                                            const char *proprietate)
{
    QDateEdit *d = ControaleDialog::Data(Grup, nume);
    eticheta(QLatin1String(titlu), d);
    const Membru<TDateTime> m = ProprietateData(QLatin1String(proprietate));
    auto *fw = w;
    // The date is read back from the control rather than taken from the signal, so reading and
    // filling both go through the ControaleDialog conversions.
    QObject::connect(d, &QDateEdit::dateChanged, d,
                     [fw, d, m] { fw->scrie([&](TObiect &o) { o.*m = ControaleDialog::CitesteData(d); }); });
    fw->laIncarcare([fw, d, m] { ControaleDialog::ScrieData(d, (fw->Obiect.get()->*m).Valoare()); });
    return d;
}

TKebNumEdit *TCerereDeModificareACereriiInitiale::Pagina::numar(const char *nume, const char *titlu,
                                                                const char *proprietate, bool zecimale)
{
    // The property name also leads to its table and column, whose length limits what the edit
    // accepts.
    const auto [tabela, coloana] = LungimiColoane::ColoanaProprietatii(QLatin1String(proprietate));
    auto *e = new TKebNumEditLimitat(Grup, LungimiColoane::Lungime(tabela, coloana));
    e->setObjectName(QLatin1String(nume));
    e->setMinimumHeight(22);
    e->SetNrCifreDupaVirgula(zecimale ? 2 : 0);
    eticheta(QLatin1String(titlu), e);
    auto *fw = w;
    // The flag picks the property type as well as the format: with decimals the name must belong
    // to a Currency property, without them to an int one.
    if (zecimale) {
        const Membru<Currency> m = ProprietateSuma(QLatin1String(proprietate));
        QObject::connect(e, &TKebNumEdit::OnChange, e, [fw, e, m] {
            fw->scrie([&](TObiect &o) { o.*m = e->Text().isEmpty() ? Currency() : e->AsCurrency(); });
        });
        fw->laIncarcare([fw, e, m] {
            const Currency v = (fw->Obiect.get()->*m).Valoare();
            // Zero and negative amounts show as an empty edit, and an empty edit is written as
            // zero, so the user cannot tell a stored 0 from no amount.
            v > Currency() ? e->SetAsCurrency(v) : e->SetText(QString());
        });
    } else {
        const Membru<int> m = ProprietateIntreg(QLatin1String(proprietate));
        QObject::connect(e, &TKebNumEdit::OnChange, e, [fw, e, m] {
            fw->scrie([&](TObiect &o) { o.*m = static_cast<int>(e->FaraZecimale()); });
        });
        fw->laIncarcare([fw, e, m] {
            const int v = (fw->Obiect.get()->*m).Valoare();
            // The same rule for counts: 3 is shown as 3, while 0 or -1 leaves the edit empty.
            v > 0 ? e->SetFaraZecimale(v) : e->SetText(QString());
        });
    }
    return e;
}

QCheckBox *TCerereDeModificareACereriiInitiale::Pagina::bifa(const char *nume, const QString &titlu,
                                                             const char *proprietate, std::function<void(bool)> dupa)
{
    // long captions (the goods of page G) wrap instead of widening the page
    auto *b = new BifaCuTextLung(titlu, Grup);
    b->setObjectName(QLatin1String(nume));
    // The box carries its own caption, so it spans both columns and has no entry in m_etichete.
    Grila->addWidget(b, Rand++, 0, 1, 2);
    const Membru<int> m = ProprietateIntreg(QLatin1String(proprietate));
    auto *fw = w;
    QObject::connect(b, &QCheckBox::toggled, b, [fw, m, dupa](bool bifat) {
        if (dupa)
            dupa(bifat);
        fw->scrie([&](TObiect &o) { o.*m = bifat ? 1 : 0; });
    });
    fw->laIncarcare([fw, b, m, dupa] {
        // Only 1 counts as checked; any other stored number, such as 2 or -1, shows an empty box.
        b->setChecked((fw->Obiect.get()->*m).Valoare() == 1);
        if (dupa)
            dupa(b->isChecked());
    });
    return b;
}

// Checks the button of a code, or none; the buttons then exclude each other again.
static void AlegeCod(const std::vector<QRadioButton *> &b, const std::vector<int> &coduri, int cod)
{
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
    // around the change. With codes 1, 2, 3 and cod 0 all three end unchecked. The two vectors run
    // in parallel, so coduri needs at least as many entries as b.
    for (size_t i = 0; i < b.size(); ++i) {
        b[i]->setAutoExclusive(false);
        b[i]->setChecked(coduri[i] == cod);
        b[i]->setAutoExclusive(true);
    }
}

std::vector<QRadioButton *> TCerereDeModificareACereriiInitiale::Pagina::radio(
    const std::vector<const char *> &nume, const QStringList &texte, const std::vector<int> &coduri,
    const char *proprietate, std::function<void(int)> dupa)
{
    std::vector<QRadioButton *> b;
    for (size_t i = 0; i < nume.size(); ++i) {
        // Auto-exclusive buttons exclude their siblings under the same parent, so two radio sets
        // in one group box would uncheck each other. A caption missing from texte becomes empty
        // text.
        auto *r = new RadioCuTextLung(texte.value(static_cast<int>(i)), Grup);
        r->setObjectName(QLatin1String(nume[i]));
        Grila->addWidget(r, Rand++, 0, 1, 2);
        b.push_back(r);
    }
    const Membru<int> m = ProprietateIntreg(QLatin1String(proprietate));
    auto *fw = w;
    // Works out the code from the buttons' present state. As 0 means none is checked, a button
    // given code 0 could not be told apart from no choice.
    auto cod = [b, coduri] {
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i]->isChecked())
                return coduri[i];
        return 0;
    };
    // Moving from one button to another toggles both, so this handler runs twice for one choice.
    // Recomputing the code each time, instead of using the signal's value, leaves the newly chosen
    // code as the last one written.
    for (QRadioButton *r : b)
        QObject::connect(r, &QRadioButton::toggled, r, [fw, m, dupa, cod] {
            const int c = cod();
            if (dupa)
                dupa(c);
            fw->scrie([&](TObiect &o) { o.*m = c; });
        });
    fw->laIncarcare([fw, b, coduri, m, dupa, cod] {
        // Changing buttons one at a time passes through intermediate states: going from code 2 to
        // 3 calls dupa with 0, then 3. The explicit call afterwards settles the layout, also when
        // no button toggled.
        AlegeCod(b, coduri, (fw->Obiect.get()->*m).Valoare());
        if (dupa)
            dupa(cod());
    });
    return b;
}
