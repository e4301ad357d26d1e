/*
 * Searches the cached persons by what the two edits and the two combos hold and lists the matches
 * in a table. The constructor builds and wires the widgets, then ends in FormCreate, which fills
 * the localities and after them the streets. A search goes through CautaRezultate to PopuleazaVT,
 * which keeps the matches in m_rezultate; the list is given only their count and gets its cell
 * texts from VTGetText. A row number is therefore an index into m_rezultate, and FacMrOk turns the
 * selected one into id_persoana_out before it closes the dialog.
 */
#include "personfile/ui/TCautarePersoana.h"

#include "datamodel/TCache.h"
#include "personfile/TCautarePersoanaLogica.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UStructuriDate;

TCautarePersoana::TCautarePersoana(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CautarePersoana"));
    setWindowTitle(QStringLiteral("Cautare persoana"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto eticheta = [this](const char *t) { return new QLabel(QLatin1String(t), this); };
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    RzEdit2 = new QLineEdit(this);
    RzEdit2->setObjectName(QStringLiteral("RzEdit2"));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox2 = new QComboBox(this);
    RzComboBox2->setObjectName(QStringLiteral("RzComboBox2"));
    BtnCauta = new QPushButton(QStringLiteral("Cauta"), this);
    BtnCauta->setObjectName(QStringLiteral("BtnCauta"));
    // Enter in one of the edits starts the search instead of closing the dialog.
    BtnCauta->setDefault(true);

    VT = new QTreeView(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setAlternatingRowColors(true);
    m_lista = new ListaVirtuala(VT);
    // The order of the titles is the column numbering that VTGetText switches on: 0 CNP, 1 name, 2
    // address.
    m_lista->SeteazaColoane(QStringList{QStringLiteral("CNP"), QStringLiteral("Nume si prenume"),
                                        QStringLiteral("Adresa")});
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    // the address takes what the CNP and the name leave, none narrower than it holds: a narrow window scrolls
    VT->header()->setStretchLastSection(false);
    auto aranjeaza = [this] { PotrivesteColoanele(VT, {110, 220}, {2}); };
    // The widths depend on the window and on the texts, so they are worked out again on a resize
    // and on each model reset.
    LaRedimensionare(VT, aranjeaza);
    connect(VT->model(), &QAbstractItemModel::modelReset, this, aranjeaza);

    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));

    auto *g = new QGridLayout;
    g->addWidget(eticheta("C.N.P.:"), 0, 0);
    g->addWidget(RzEdit1, 0, 1);
    g->addWidget(eticheta("Nume / prenume"), 0, 2);
    g->addWidget(RzEdit2, 0, 3);
    g->addWidget(eticheta("Localitate"), 1, 0);
    g->addWidget(RzComboBox1, 1, 1);
    g->addWidget(eticheta("Strada"), 1, 2);
    g->addWidget(RzComboBox2, 1, 3);
    g->addWidget(BtnCauta, 0, 4, 2, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(VT, 1);
    l->addLayout(butoane);
    resize(820, 520);

    connect(RzComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { AfiseazaErorile([this] { PopuleazaComboStrazi(); }); });
    connect(BtnCauta, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { CautaRezultate(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { FacMrOk(); });
    // The row sent with the double click is ignored: FacMrOk reads the selection itself, so both
    // ways of choosing share its checks.
    connect(m_lista, &ListaVirtuala::DubluClick, this, [this](int) { FacMrOk(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });

    // Comes last because it fills the combos made above.
    FormCreate();
}

TCautarePersoana::~TCautarePersoana() = default;

void TCautarePersoana::FormCreate()
{
    id_persoana_out = -1;
    PopuleazaComboLocalitati();
    PopuleazaComboStrazi();
    CentreazaForma(this);
}

void TCautarePersoana::PopuleazaComboLocalitati()
{
    // Without the blocker, adding the first item and clearing a filled combo would each run
    // PopuleazaComboStrazi through the connection made in the constructor.
    const QSignalBlocker b(RzComboBox1);   // the streets follow once, from the caller
    RzComboBox1->clear();
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati o localitate ==---"), -1);
    for (const auto &loc : LocalitatiCautare(*Cache->NomenclaturaAdrese))
        RzComboBox1->addItem(loc->DENUMIRE, loc->ID_LOCALITATE);
    RzComboBox1->setCurrentIndex(0);
}

void TCautarePersoana::PopuleazaComboStrazi()
{
    RzComboBox2->clear();
    // Index 0 is the prompt and -1 an empty combo; both give -1, which stands for no locality.
    // Only from index 1 on does the item's data hold an ID_LOCALITATE.
    const int id_localitate = RzComboBox1->currentIndex() > 0 ? RzComboBox1->currentData().toInt() : -1;
    if (id_localitate < 0) {
        RzComboBox2->addItem(QStringLiteral("  ---== Selectati o localitate ==---"), -1);
    } else {
        RzComboBox2->addItem(QStringLiteral("   ---== Selectati o strada ==---"), -1);
        for (const auto &s : StraziCautare(*Cache->NomenclaturaAdrese, id_localitate))
            RzComboBox2->addItem(s->DENUMIRE, s->ID_STRADA);
    }
    RzComboBox2->setCurrentIndex(0);
}

// Turns the form into search arguments. With a locality chosen and the street left on its prompt,
// the call gets the locality's id and -1 for the street. The edits' text is passed as typed, the
// name first and the CNP second, the reverse of their order on the form.
void TCautarePersoana::CautaRezultate()
{
    const int id_localitate = RzComboBox1->currentIndex() > 0 ? RzComboBox1->currentData().toInt() : -1;
    const int id_strada = RzComboBox2->currentIndex() > 0 ? RzComboBox2->currentData().toInt() : -1;
    PopuleazaVT(RzEdit2->text(), RzEdit1->text(), id_localitate, id_strada);
}

void TCautarePersoana::PopuleazaVT(const QString &nume, const QString &cnp, int id_localitate, int id_strada)
{
    // The selection is dropped first: row 3 of the old result would otherwise stand for another
    // person in the new one.
    m_lista->Selecteaza(-1);
    m_rezultate = CautaPersoane(*Cache->ListaPERSOANE, nume, cnp, id_localitate, id_strada);
    // Follows the change of m_rezultate, because the rows announced here are read from it.
    m_lista->Populeaza(static_cast<int>(m_rezultate.size()));
}

QString TCautarePersoana::VTGetText(int rand, int coloana) const
{
    // A row outside the current results reads as empty text, so a cell asked for while the count
    // and m_rezultate differ does no harm.
    if (rand < 0 || rand >= static_cast<int>(m_rezultate.size()))
        return QString();
    // the master row: the address is composed there, copies follow it only later
    TListaPERSOANE::PtrRand master;
    // The row is looked up again by ID_PERSOANA at each call; if the cache or the person is not
    // found, the row kept from the search is shown. `master` is declared outside the expression
    // because `p` may refer to what it holds until the function returns.
    const TPERSOANE &p = Cache && Cache->ListaPERSOANE->GetPERSOANE(m_rezultate[static_cast<size_t>(rand)]->ID_PERSOANA, master)
                             ? *master
                             : *m_rezultate[static_cast<size_t>(rand)];
    switch (coloana) {
    case 0: return p.CNP;
    case 1:
        // the column's title promises both names
        if (p.PRENUME.isEmpty())
            return p.NUME;
        if (p.NUME.isEmpty())
            return p.PRENUME;
        // "Pop" and "Ana" read "Pop Ana"; with one of them empty the other stands alone, without a
        // stray space.
        return p.NUME + QLatin1Char(' ') + p.PRENUME;
    case 2: return p.Adresa;
    }
    return QString();
}

void TCautarePersoana::SelecteazaRand(int rand)
{
    m_lista->Selecteaza(rand);
}

void TCautarePersoana::FacMrOk()
{
    // With no row selected the dialog stays open and id_persoana_out keeps its value.
    const int r = m_lista->RandSelectat();
    if (r < 0 || r >= static_cast<int>(m_rezultate.size()))
        return;
    id_persoana_out = m_rezultate[static_cast<size_t>(r)]->ID_PERSOANA;
    accept();
}

void TCautarePersoana::RzBitBtn2Click()
{
    // Leaves id_persoana_out untouched, so it is still -1 if no OK has set it.
    reject();
}
