/*
 * Shows kindergarten attendance for a chosen month and lets one child's month be edited and saved.
 * FormCreate loads the year's attendance and the children built from it; after that the month
 * combo rebuilds columns and rows, while the text filter rebuilds only the rows. Cells are
 * computed on demand through two maps: m_afisati turns a row into an index in Copii, and m_zile
 * turns a day column into a day of the month. Both must be rebuilt together with what the tree
 * displays, or cells would show another child or day.
 */
#include "UListaCuPrezenteLaGradinita.h"

#include "UAdaugaInregistrariaLaPrezenteGradinita.h"
#include "UForm_Raport_ListaCopiilorCuSuplimentEducational.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/WinUtil.h"
#include "datamodel/TCache.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/Controale.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UHelper_StructuriDate_OrarGradinita;
using UListaCuPrezenteLaGradinita::TCopil;

TListaCuPrezenteLaGradinita::TListaCuPrezenteLaGradinita(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListaCuPrezenteLaGradinita"));
    setWindowTitle(QStringLiteral("Lista prezentelor la gradinita"));
    setWindowFlags(Qt::Window);
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    // This prompt occupies index 0, so the combo index serves directly as the month number: index
    // 3 is month 3, and 0 means no month chosen.
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati luna pentru care se colecteaza date ==---"));
    for (const char *l : NumeLuniRo) {
        QString luna = QLatin1String(l);
        luna[0] = luna[0].toUpper();
        RzComboBox1->addItem(luna);
    }
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->header()->setStretchLastSection(false);
    m_lista = new ListaVirtuala(VT);
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    BtnModifica = ButonNumit(QStringLiteral("Modifica"), "BtnModifica", this);
    BtnInchide = ButonNumit(QStringLiteral("Inchide"), "BtnInchide", this);
    BtnListaNominala = ButonNumit(QStringLiteral("Lista nominala a copiilor"), "BtnListaNominala", this);

    auto *sus = new QHBoxLayout;
    sus->addWidget(RzComboBox1);
    sus->addSpacing(20);
    sus->addWidget(new QLabel(QStringLiteral("Filtrare copii:"), this));
    sus->addWidget(RzEdit1, 1);
    auto *jos = new QHBoxLayout;
    jos->addWidget(BtnModifica);
    jos->addWidget(BtnListaNominala);
    jos->addStretch();
    jos->addWidget(BtnInchide);
    auto *l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(VT, 1);
    l->addLayout(jos);

    connect(RzComboBox1, &QComboBox::currentIndexChanged, this, [this] { AfiseazaErorile([this] { RzComboBox1Change(); }); });
    connect(RzEdit1, &QLineEdit::textChanged, this, [this] { AfiseazaErorile([this] { RzEdit1Change(); }); });
    connect(BtnModifica, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnModificaClick(); }); });
    connect(BtnInchide, &QPushButton::clicked, this, [this] { BtnInchideClick(); });
    connect(BtnListaNominala, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { BtnListaNominalaClick(); }); });
    // Runs once all controls and connections exist, since it reads the combo and fills the list.
    FormCreate();
}

TListaCuPrezenteLaGradinita::~TListaCuPrezenteLaGradinita() = default;

void TListaCuPrezenteLaGradinita::FormCreate()
{
    MaximizeazaForma(this);
    AfiseazaErorile([this] {
        // the year stored now: another workstation may have changed it since this one started
        AnCurent = AnDeLucruStocat();
        // The dictionary comes first: the list of children is built from it, for the same year.
        OrarPerAnTotiCopiii.PopuleazaDict(AnCurent);
        Copii.PopuleazaLista(OrarPerAnTotiCopiii, AnCurent);
    });
    construiesteColoane();
    construiesteArbore();
}

int TListaCuPrezenteLaGradinita::LunaSelectata() const
{
    // Qt gives -1 when the combo has no current item; that too counts as no month.
    return std::max(0, RzComboBox1->currentIndex());
}

void TListaCuPrezenteLaGradinita::construiesteColoane()
{
    QList<ModelListaVirtuala::Coloana> coloane{{QStringLiteral("Nume si prenume copil")}, {QStringLiteral("CNP copil")}};
    // Filled in step with the day columns, so that m_zile[i] belongs to column i + 2.
    m_zile.clear();
    const int luna = LunaSelectata();
    // Without a month or a loaded year no valid date can be formed, and only the two fixed columns
    // appear.
    if (luna > 0 && AnCurent > 0) {
        const QDate prima(AnCurent, luna, 1);
        for (int zi = 1; zi <= prima.daysInMonth(); ++zi) {
            const QDate d(AnCurent, luna, zi);
            // Qt numbers the days from Monday = 1 to Sunday = 7, so this skips 6 and 7. In a month
            // that begins on a Saturday, the first day column is the 3rd.
            if (d.dayOfWeek() >= Qt::Saturday)
                continue;
            m_zile.push_back(zi);
            coloane.append({GrupConversiiData::DateToTextRo_zz_ll_aa_cu_punct_intre_ele(TDateTime::FromDate(d)),
                            Qt::AlignCenter});
        }
    }
    m_lista->SeteazaColoane(coloane);
}

void TListaCuPrezenteLaGradinita::potrivesteColoane()
{
    // a CNP is always thirteen digits: its column holds them whichever children the filter shows
    const QFontMetrics fm(VT->font());
    // Digits may differ in width in a proportional font, so the widest one is used for all
    // thirteen.
    int cifra = 0;
    for (char c = '0'; c <= '9'; ++c)
        cifra = std::max(cifra, fm.horizontalAdvance(QLatin1Char(c)));
    // Room for the style's text margin on both sides plus 8 spare pixels. With a focus margin of 2
    // and digits 7 wide, the column gets 13 * 7 + 2 * 3 + 8 = 105.
    const int margini = 2 * (VT->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, VT) + 1) + 8;
    // the names keep a steady width while the filter narrows the list; each day as wide as its date
    PotrivesteColoanele(VT, {400, 13 * cifra + margini}, {});
}

void TListaCuPrezenteLaGradinita::construiesteArbore()
{
    // Keeps indexes into Copii rather than pointers. If only children 0 and 3 have Afisat set, row
    // 1 leads to child 3.
    m_afisati.clear();
    for (int i = 0; i < Copii.Count(); ++i)
        if (Copii.GetItem(i)->Afisat)
            m_afisati.push_back(i);
    m_lista->Populeaza(int(m_afisati.size()));
    potrivesteColoane();
}

// The single way from a row to its child; null for a negative row or one past the shown children,
// so callers must test the result.
TCopil *TListaCuPrezenteLaGradinita::copilAfisat(int rand) const
{
    if (rand < 0 || size_t(rand) >= m_afisati.size())
        return nullptr;
    return Copii.GetItem(m_afisati[size_t(rand)]);
}

QString TListaCuPrezenteLaGradinita::VTGetText(int rand, int coloana) const
{
    const TCopil *c = copilAfisat(rand);
    if (!c)
        return QString();
    if (coloana == 0)
        return c->nume_si_prenume;
    if (coloana == 1)
        return c->cnp;
    // Day columns start after name and CNP: column 2 reads m_zile[0].
    const int i = coloana - 2;
    if (i < 0 || size_t(i) >= m_zile.size())
        return QString();
    // A child may have no line for the chosen month; its cells then stay empty.
    const TLinie *l = c->OrarPerCopil.LiniaLunii(LunaSelectata());
    return l ? l->Zi(m_zile[size_t(i)]) : QString();
}

void TListaCuPrezenteLaGradinita::SelecteazaRand(int rand)
{
    m_lista->Selecteaza(rand);
}

void TListaCuPrezenteLaGradinita::RzComboBox1Change()
{
    // Columns first: this renews m_zile, from which the cells of the rebuilt rows are read.
    construiesteColoane();
    construiesteArbore();
}

void TListaCuPrezenteLaGradinita::RzEdit1Change()
{
    // The filter must run before the rows are rebuilt, because construiesteArbore keeps only
    // children whose Afisat is set.
    Copii.FiltreazaLista(RzEdit1->text());
    construiesteArbore();
}

void TListaCuPrezenteLaGradinita::BtnModificaClick()
{
    const int luna = LunaSelectata();
    if (luna == 0) {
        ShowMessage(QStringLiteral("Va rugam specificati luna de lucru!"));
        return;
    }
    TCopil *c = copilAfisat(m_lista->RandSelectat());
    if (!c) {
        ShowMessage(QStringLiteral("Va rugam selectati din list copilul caruia doriti sa-i aduceti modificari!"));
        return;
    }
    TLinie *linie = c->OrarPerCopil.LiniaLunii(luna);
    // The editor needs an existing line to work on, so a child without one ends in an error and no
    // line is created here.
    if (!linie)
        throw EroareAplicatie(QStringLiteral("Copilul nu are prezentele lunii %1 %2").arg(luna).arg(AnCurent));
    TAdaugaInregistrariaLaPrezenteGradinita d(this);
    d.InitializareForm(*linie, c->nume_si_prenume, c->cnp, c->Varsta, luna, AnCurent);
    if (ArataFereastraModala(d) != QDialog::Accepted)
        return;
    // The line belongs to the child's own OrarPerCopil, so the values change in memory before
    // Salveaza is called on it. Cancelling the dialog returns earlier and never gets here.
    linie->CloneazaDinElementul(d.LinieEditata);
    try {
        c->OrarPerCopil.Salveaza();
    } catch (...) {
        // The save failed after the line in memory was changed, so the cells are refreshed to show
        // what it holds now; the error then goes on to the caller.
        m_lista->Model().Reimprospateaza();
        throw;
    }
    construiesteArbore();
}

void TListaCuPrezenteLaGradinita::BtnInchideClick()
{
    close();
}

void TListaCuPrezenteLaGradinita::BtnListaNominalaClick()
{
    // The report receives neither the month nor the filter; it gathers its own children, whatever
    // the tree shows.
    TForm_Raport_ListaCopiilorCuSuplimentEducational r(this);
    r.CalePdf = CalePdf;
    r.GenereazaRaport();
}
