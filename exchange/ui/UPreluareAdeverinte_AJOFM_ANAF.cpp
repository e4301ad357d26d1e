/*
 * Shows holders and their dependants with check boxes and registers certificates for them in one
 * run. InitilaizareForm has to be called after construction: it fixes the kind of certificate,
 * loads both lists and fills the tree. Each node carries a pointer to the object it shows, so a
 * tick travels from the tree through VTChecked into that object's bifat. The run then reads the
 * lists and not the tree.
 */
#include "UPreluareAdeverinte_AJOFM_ANAF.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/LatimiColoane.h"
#include "platform/ui/PlasareFereastra.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace UPreluareAdeverinte_AJOFM_ANAF;

namespace {

// node data: the holder or the member it shows
constexpr int kRolTitular = Qt::UserRole + 1;
// Two roles keep the types apart: the pointers are stored as void, and the role that is filled
// tells which type to cast back to. The other role reads as null.
constexpr int kRolAlta = Qt::UserRole + 2;

} // namespace

TPreluareAdeverinte_AJOFM_ANAF::TPreluareAdeverinte_AJOFM_ANAF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreluareAdeverinte_AJOFM_ANAF"));
    setWindowFlags(Qt::Window);

    auto *cautare = new QLabel(QStringLiteral("Cautati persoana (titular de dosar, partener sau persoana in intretinere) "
                                              "dupa nume si prenume sau CNP:"),
                               this);
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    VT = new QTreeWidget(this);
    VT->setObjectName(QStringLiteral("VT"));
    VT->setRootIsDecorated(false);
    VT->setHeaderLabels({QStringLiteral("Nume si prenume"), QStringLiteral("CNP"), QStringLiteral("Tip persoana")});
    VT->header()->setStretchLastSection(false);
    // the names take what the CNP and the kind leave, never less than the longest
    LaRedimensionare(VT, [this] { PotrivesteColoanele(VT, {}, {0}); });
    auto *eticheta = new QLabel(QStringLiteral("Data adeverintelor:"), this);
    RzDateTimeEdit1 = new QDateEdit(this);
    RzDateTimeEdit1->setObjectName(QStringLiteral("RzDateTimeEdit1"));
    RzDateTimeEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    RzDateTimeEdit1->setCalendarPopup(true);
    // the date may be cleared: the minimum shows as an empty text
    RzDateTimeEdit1->setMinimumDate(QDate(1899, 12, 30));
    // Qt shows this text in place of the minimum date. It is a single space because Qt takes an
    // empty special text as none.
    RzDateTimeEdit1->setSpecialValueText(QStringLiteral(" "));
    RzBitBtn1 = new QPushButton(QStringLiteral("Finalizeaza"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setAutoDefault(false);
    // the run writes the holders' certificates
    RzBitBtn1->setEnabled(AreDrept(Sectiune::AdaugaModificaTitulari));

    auto *jos = new QHBoxLayout;
    jos->addWidget(eticheta);
    jos->addWidget(RzDateTimeEdit1);
    jos->addStretch();
    jos->addWidget(RzBitBtn1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(cautare);
    l->addWidget(RzEdit1);
    l->addWidget(VT, 1);
    l->addLayout(jos);

    // The signal also fires for changes made in code, so Bifeaza takes the same path as a click.
    connect(VT, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *i) { VTChecked(i); });
    // Errors of a click go through AfiseazaErorile, while a direct call of RzBitBtn1Click lets
    // them reach its caller.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    MaximizeazaForma(this);
}

void TPreluareAdeverinte_AJOFM_ANAF::InitilaizareForm(const QString &pentru)
{
    Pentru = pentru;
    // An unknown kind throws here, before either list is loaded or the tree is touched. The
    // comparison is case-sensitive.
    if (Pentru == QLatin1String("ANAF"))
        setWindowTitle(QStringLiteral("Preluare SMART pentru situatia adeverintelor primita de la ANAF"));
    else if (Pentru == QLatin1String("AJOFM"))
        setWindowTitle(QStringLiteral("Preluare SMART pentru situatia adeverintelor primita de la AJOFM"));
    else
        throw EroareAplicatie(QStringLiteral("Se pare ca aici a aparut o optiune noua, dar ai uitat sa-i implementezi codul"));
    RzDateTimeEdit1->setDate(QDate::currentDate());
    // The lists are filled before the tree, since its nodes point to the objects of ListaTitulari.
    // ListaComponentaPersoaneLoco is not shown and is just passed on to the run.
    ListaTitulari.Populeaza();
    ListaComponentaPersoaneLoco.Populeaza();
    PopuleazaVT();
}

// Dependants are placed as top-level rows right after their holder, not as children. A holder with
// two dependants followed by a second holder gives rows 0, 1, 2 and 3, with the second holder at
// 3.
void TPreluareAdeverinte_AJOFM_ANAF::PopuleazaVT()
{
    // While this is set VTChecked ignores item changes, so filling the tree cannot write ticks
    // back into the objects.
    m_populez = true;
    VT->setUpdatesEnabled(false);
    VT->clear();
    QList<QTreeWidgetItem *> noduri;
    for (UPreluareAdeverinte_AJOFM_ANAF::TPersoana *t : ListaTitulari.Lista()) {
        auto *n = new QTreeWidgetItem({t->nume_si_prenume, t->cnp, QStringLiteral("Titular dosar")});
        n->setData(0, kRolTitular, QVariant::fromValue<void *>(t));
        n->setCheckState(0, t->bifat ? Qt::Checked : Qt::Unchecked);
        noduri << n;
        for (TAltaPersoana *a : t->ListaPersoaneInIntretinere.Lista()) {
            // The ten spaces set a dependant off from its holder in the flat list. They are in the
            // shown text alone, not in nume_si_prenume.
            auto *m = new QTreeWidgetItem({QString(10, QLatin1Char(' ')) + a->nume_si_prenume, a->cnp, a->tip_persoana});
            m->setData(0, kRolAlta, QVariant::fromValue<void *>(a));
            m->setCheckState(0, a->bifat ? Qt::Checked : Qt::Unchecked);
            noduri << m;
        }
    }
    VT->addTopLevelItems(noduri);
    PotrivesteColoanele(VT, {}, {0});
    VT->setUpdatesEnabled(true);
    m_populez = false;
}

void TPreluareAdeverinte_AJOFM_ANAF::VTChecked(QTreeWidgetItem *item)
{
    if (m_populez)
        return;
    // The signal does not tell what changed, so the state of column 0 is read again on any change.
    // A partial check would count as ticked.
    const bool bifat = item->checkState(0) != Qt::Unchecked;
    if (auto *t = static_cast<UPreluareAdeverinte_AJOFM_ANAF::TPersoana *>(item->data(0, kRolTitular).value<void *>()))
        t->bifat = bifat;
    else if (auto *a = static_cast<TAltaPersoana *>(item->data(0, kRolAlta).value<void *>()))
        a->bifat = bifat;
    else
        throw EroareAplicatie(QStringLiteral("Se pare ca aici a aparut si un alt tip obiect pentru care ai uitat sa "
                                             "implementezi cod"));
}

// The row counts holders and dependants together, as PopuleazaVT lays them out, and it must exist:
// topLevelItem gives null outside the range.
void TPreluareAdeverinte_AJOFM_ANAF::Bifeaza(int rand, bool bifat)
{
    VT->topLevelItem(rand)->setCheckState(0, bifat ? Qt::Checked : Qt::Unchecked);
}

void TPreluareAdeverinte_AJOFM_ANAF::RzBitBtn1Click()
{
    // before the question about ticks: a refused run has nothing to confirm
    if (!CereDrept(Sectiune::AdaugaModificaTitulari))
        return;
    // The minimum date, 30.12.1899, is the cleared state set up in the constructor, so it counts
    // as no date.
    if (RzDateTimeEdit1->date() == RzDateTimeEdit1->minimumDate() || !RzDateTimeEdit1->date().isValid()) {
        ShowMessage(QStringLiteral("Nu ati specificat data pentru care se genereaza adeverintele"));
        return;
    }
    bool oBifa = false;
    for (const UPreluareAdeverinte_AJOFM_ANAF::TPersoana *t : ListaTitulari.Lista()) {
        // One tick on a holder or on a dependant is enough to skip the question below.
        oBifa = oBifa || t->bifat;
        for (const TAltaPersoana *a : t->ListaPersoaneInIntretinere.Lista())
            oBifa = oBifa || a->bifat;
    }
    if (!oBifa
        && MessageDlg(QStringLiteral("Nu ati specificat nicio bifa.\r\nSigur doriti sa continuati?\r\nContinand, "
                                     "programul va inregistra automat o adeverinta pentru toate persoanele care NU AU "
                                     "BIFA PUSA."),
                      TipMesaj::Confirmare, {ButonMesaj::Da, ButonMesaj::Nu})
               != ButonMesaj::Da)
        return;
    // If this throws, neither the message nor accept is reached, and the dialog stays open with
    // its ticks.
    GenereazaAdeverintele(Pentru, TDateTime::FromDate(RzDateTimeEdit1->date()), ListaTitulari,
                          ListaComponentaPersoaneLoco);
    ShowMessage(QStringLiteral("Operatiunea a fost finalziata cu succes"));
    // closed also after a run without ticks: a second click registered every certificate again
    accept();
}
