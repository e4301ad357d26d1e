/*
 * Shows the audit trail in a virtual list under four combo boxes that narrow it. The constructor
 * builds the controls, then FormCreate reads the trail into Urmarire, fills the combos from the
 * lists read with it and runs the first filter. Filtreaza turns the combos into criteria and keeps
 * the matching lines as indexes in m_afisate; the list is told just their count and asks VTGetText
 * for its cells. The trail is not read again when a combo changes.
 */
#include "UFormUrmarireActvitate.h"

#include "core/util/GrupConversiiData.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

TFormUrmarireActvitate::TFormUrmarireActvitate(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormUrmarireActvitate"));
    setWindowTitle(QStringLiteral("Urmarire activitate pentru utilizatori in program"));
    setWindowFlags(Qt::Window);
    auto combo = [this](const char *nume) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nume));
        return c;
    };
    ComboUtilizatori = combo("ComboUtilizatori");
    ComboCalculatoare = combo("ComboCalculatoare");
    ComboTipOperatiune = combo("ComboTipOperatiune");
    ComboZone = combo("ComboZone");
    // The order matters: Filtreaza passes the index of the chosen entry on as the operation type,
    // 0 standing for all types.
    for (const char *t : {"Toate tipurile", "Operatiuni de adaugare", "Operatiuni de modificare",
                          "Operatiuni de stergere"})
        ComboTipOperatiune->addItem(QLatin1String(t));
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setUniformRowHeights(true);
    VT->setAlternatingRowColors(true);
    VT->header()->setStretchLastSection(false);
    m_lista = std::make_unique<ListaVirtuala>(VT);
    // VTGetText picks its value by column number, so a column moved here has to move in its switch
    // too.
    m_lista->SeteazaColoane(QStringList{QStringLiteral("Utilizator"), QStringLiteral("Calculator"),
                                        QStringLiteral("Operatiune"), QStringLiteral("Zona program"),
                                        QStringLiteral("In data"), QStringLiteral("La ora"),
                                        QStringLiteral("Detalii")});
    m_lista->Model().SeteazaText([this](int rand, int coloana) { return VTGetText(rand, coloana); });
    // the columns hold the lines in view, and the lines scrolled into view widen them, never narrow them:
    // a trail of many thousand lines is never measured whole
    VT->header()->setResizeContentsPrecision(0);
    const auto cuprinde = [this] {
        for (int c = 0; c < VT->header()->count(); ++c)
            CelPutinCatCuprinde(VT, c);
    };
    connect(VT->verticalScrollBar(), &QScrollBar::valueChanged, this, cuprinde);
    // a taller list shows lines the last measure never saw
    LaRedimensionare(VT, cuprinde);

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Pentru utilizatorul (doar utilizatorii care au inregistrat operatiuni):"),
              ComboUtilizatori);
    f->addRow(QStringLiteral("Pentru calculatorul (doar utilizatorii care au inregistrat operatiuni):"),
              ComboCalculatoare);
    f->addRow(QStringLiteral("Tipul operatiunii:"), ComboTipOperatiune);
    f->addRow(QStringLiteral("In zona de program:"), ComboZone);
    auto *l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(VT, 1);

    FormCreate();
    // Connected after FormCreate, because filling a combo changes its current index and would run
    // the filter while the other combos are still being filled.
    for (QComboBox *c : {ComboUtilizatori, ComboCalculatoare, ComboTipOperatiune, ComboZone})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { AfiseazaErorile([this] { Filtreaza(); }); });
}

// Defined here, where ListaVirtuala is a complete type: the header only declares it, and
// unique_ptr needs the whole type to delete it.
TFormUrmarireActvitate::~TFormUrmarireActvitate() = default;

void TFormUrmarireActvitate::FormCreate()
{
    MaximizeazaForma(this);
    // Comes before the combos and the filter, which work from what this call fills in. GlobalQ
    // must already point to a query.
    Urmarire.PopuleazaLista(*GlobalQ, ListaUtilizatori, ListaCalculatoare, ListaZone);
    populeazaFiltrele();
    dimensioneazaColoanele();
    Filtreaza();
}

void TFormUrmarireActvitate::populeazaFiltrele()
{
    ComboUtilizatori->addItem(QStringLiteral("Toti utilizatorii"));
    for (int i = 0; i < ListaUtilizatori.Count(); ++i)
        ComboUtilizatori->addItem(ListaUtilizatori[i]);
    ComboCalculatoare->addItem(QStringLiteral("Toate calculatoarele"));
    for (int i = 0; i < ListaCalculatoare.Count(); ++i)
        ComboCalculatoare->addItem(ListaCalculatoare[i]);
    ComboZone->addItem(QStringLiteral("Toate zonele programului"));
    // The code goes along as item data, since the filter compares zones by code and not by the
    // text shown.
    for (const auto &[cod, text] : ListaZone.Zone())
        ComboZone->addItem(text, cod);
    for (QComboBox *c : {ComboUtilizatori, ComboCalculatoare, ComboTipOperatiune, ComboZone})
        c->setCurrentIndex(0);
}

void TFormUrmarireActvitate::Filtreaza()
{
    // Entry 0 of a combo means no restriction and leaves its criterion empty.
    std::optional<QString> utilizator, calculator;
    std::optional<int> zona;
    if (ComboUtilizatori->currentIndex() > 0)
        utilizator = ComboUtilizatori->currentText();
    if (ComboCalculatoare->currentIndex() > 0)
        calculator = ComboCalculatoare->currentText();
    if (ComboZone->currentIndex() > 0)
        zona = ComboZone->currentData().toInt();
    // A combo with no current entry gives -1, which counts as 0, all types.
    m_afisate = Urmarire.Filtreaza(utilizator, calculator, std::max(0, ComboTipOperatiune->currentIndex()), zona);
    // Follows the assignment of m_afisate, through which VTGetText finds the line of each row.
    m_lista->Populeaza(static_cast<int>(m_afisate.size()));
    dimensioneazaColoanele();
}

QString TFormUrmarireActvitate::VTGetText(int rand, int coloana) const
{
    // Two steps from row to line: with m_afisate {7, 2}, row 0 shows Urmarire[7]. The row must be
    // below m_afisate.size().
    const TLinieUrmarire &l = Urmarire[static_cast<size_t>(m_afisate[static_cast<size_t>(rand)])];
    switch (coloana) {
    case 0: return l.Utilizator;
    case 1: return l.Calculator;
    case 2: return TextOperatiune(l.Operatiune);
    case 3: return TextZona(l.Zona);
    case 4: return GrupConversiiData::DateToTextRo(l.Data());
    case 5: return GrupConversiiData::TimeToStrMS(l.Ora());
    case 6: return l.Detaliu();
    }
    return {};
}

// With VT 922 wide, w is 900 / 9 = 100: six columns ask for 100 and the details for 300. A list
// narrower than 22 gives 0, never a negative width.
void TFormUrmarireActvitate::dimensioneazaColoanele()
{
    // a ninth of the width each, three for the details, widened to what they hold: the list scrolls sideways
    const int w = std::max(0, VT->width() - 22) / 9;
    PotrivesteColoanele(VT, {w, w, w, w, w, w, 3 * w}, {});
}

void TFormUrmarireActvitate::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    dimensioneazaColoanele();
}
