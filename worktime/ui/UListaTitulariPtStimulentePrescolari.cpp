/*
 * Lists case holders and, from the context menu, opens a new case file with an application for the
 * selected one. AdaugaCerereClick runs in a fixed order: rights, the holder's existence, number
 * and date, the application form, the save, then printing. The case file stays in memory until
 * SalveazaCererea, so leaving at an earlier step writes nothing. Rows are indexes into
 * Pozitii.Lista, which PopuleazaTitularii may reload in the middle of a command; the holder is
 * therefore carried on by id and not by row.
 */
#include "UListaTitulariPtStimulentePrescolari.h"

#include "core/util/MesajRefuz.h"
#include "platform/ui/LatimiColoane.h"
#include "UCereInfoDosar.h"
#include "benefits/changerequest/SalvareCerere.h"
#include "benefits/documents/ui/TCerere_SuplimentPrescolari.h"
#include "casemodel/UAsistentaInput_Dosare.h"
#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/WinUtil.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/ListaVirtuala.h"
#include "platform/ui/PlasareFereastra.h"
#include "platform/ui/UKebEditors.h"
#include "benefits/documents/ui/CampuriCerere.h"
#include "benefits/documents/ui/CerereDinForma.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using namespace UListaTitulariPtStimulentePrescolari;

namespace {

QTreeView *arbore(QWidget *parinte, const char *nume)
{
    auto *t = new QTreeView(parinte);
    t->setObjectName(QLatin1String(nume));
    t->setRootIsDecorated(false);
    t->header()->setStretchLastSection(false);
    return t;
}

void coloaneTitulari(ListaVirtuala &l)
{
    // The order must match VTGetText, which gives the CNP for column 0 and the name for column 1.
    l.SeteazaColoane(QStringList{QStringLiteral("CNP"), QStringLiteral("Nume si prenume titular")});
}

} // namespace

TListaTitulariPtStimulentePrescolari::TListaTitulariPtStimulentePrescolari(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListaTitulariPtStimulentePrescolari"));
    setWindowTitle(QStringLiteral("Lista titularilor cu copii pentru primirea stimulentelor pentru prescolari"));
    setWindowFlags(Qt::Window);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto *tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("TabSheet1"));
    RzComboBox1 = new QComboBox(tab1);
    RzComboBox1->setObjectName(QStringLiteral("RzComboBox1"));
    RzComboBox1->addItem(QStringLiteral("   ---== Selectati luna ==---"));
    for (const char *l : NumeLuniRo) {
        QString luna = QLatin1String(l);
        luna[0] = luna[0].toUpper();
        RzComboBox1->addItem(luna);
    }
    VT = arbore(tab1, "VT");
    m_lista = new ListaVirtuala(VT);
    coloaneTitulari(*m_lista);
    m_lista->Model().SeteazaText([this](int r, int c) { return VTGetText(r, c); });
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AdaugaCerere1 = PopupMenu1->addAction(QStringLiteral("Adauga cerere"));
    AdaugaCerere1->setObjectName(QStringLiteral("AdaugaCerere1"));
    VT->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as a tree, Qt gives this point in viewport coordinates; mapping it
    // from the tree itself would shift the menu by the header's height.
    connect(VT, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(VT->viewport()->mapToGlobal(p)); });
    connect(AdaugaCerere1, &QAction::triggered, this, [this] { AfiseazaErorile([this] { AdaugaCerereClick(); }); });
    auto *l1 = new QVBoxLayout(tab1);
    l1->addWidget(new QLabel(QStringLiteral("Lista titularilor care inca nu au situatia finalizata pentru luna:"), tab1));
    l1->addWidget(RzComboBox1);
    l1->addWidget(VT, 1);
    PageControl1->addTab(tab1, QStringLiteral("Gestionare copii inscrisi in program"));

    auto *tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("TabSheet2"));
    VT2 = arbore(tab2, "VT2");
    m_lista2 = new ListaVirtuala(VT2);
    coloaneTitulari(*m_lista2);
    auto *l2 = new QVBoxLayout(tab2);
    l2->addWidget(VT2, 1);
    PageControl1->addTab(tab2, QStringLiteral("Copii cu situatia neclara sau neprinsi in program"));

    BtnInchide = new QPushButton(QStringLiteral("Inchide"), this);
    BtnInchide->setObjectName(QStringLiteral("BtnInchide"));
    BtnInchide->setAutoDefault(false);
    connect(BtnInchide, &QPushButton::clicked, this, &QDialog::close);
    auto *jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BtnInchide);
    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl1, 1);
    l->addLayout(jos);
    for (QTreeView *t : {VT, VT2})
        LaRedimensionare(t, [this, t] { aranjeaza(t); });
    // Last, because it selects a tab and fills the list created above.
    FormCreate();
}

TListaTitulariPtStimulentePrescolari::~TListaTitulariPtStimulentePrescolari() = default;

void TListaTitulariPtStimulentePrescolari::FormCreate()
{
    MaximizeazaForma(this);
    PageControl1->setCurrentIndex(0);
    PopuleazaTitularii();
}

void TListaTitulariPtStimulentePrescolari::PopuleazaTitularii()
{
    AfiseazaErorile([this] {
        Pozitii.PopuleazaDict();
        Pozitii.Sortare();
    });
    // Set after loading and sorting, so the row count matches the list that VTGetText indexes.
    m_lista->Populeaza(int(Pozitii.Lista.size()));
    aranjeaza(VT);
}

bool TListaTitulariPtStimulentePrescolari::TitularulExista(int id_persoana)
{
    // Returns false only after telling the clerk and reloading the list; callers just stop,
    // without a message of their own, and must not reuse a row number read before the call.
    if (PersoanaExista(id_persoana))
        return true;
    MessageDlg(MesajPersoanaStearsa(), TipMesaj::Eroare, {ButonMesaj::Ok});
    PopuleazaTitularii();
    return false;
}

QString TListaTitulariPtStimulentePrescolari::VTGetText(int rand, int coloana) const
{
    if (rand < 0 || size_t(rand) >= Pozitii.Lista.size())
        return QString();
    const TPozitie &p = *Pozitii.Lista[size_t(rand)];
    return coloana == 0 ? p.CNP : coloana == 1 ? p.NumeSiPrenume : QString();
}

void TListaTitulariPtStimulentePrescolari::SelecteazaRand(int rand)
{
    m_lista->Selecteaza(rand);
}

void TListaTitulariPtStimulentePrescolari::AdaugaCerereClick()
{
    const int rand = m_lista->RandSelectat();
    // The menu also opens when no row is selected; the command then does nothing.
    if (rand < 0 || size_t(rand) >= Pozitii.Lista.size())
        return;
    // Copied now, since TitularulExista below may reload the list and leave this row pointing at
    // another holder.
    const int id_persoana = Pozitii.Lista[size_t(rand)]->id_persoana;
    // told before the application is typed; the save asks again in its own transaction
    if (!CereDrept(Sectiune::AdaugaModificaTitulari) ||
        !CereDrept(UCerereDeModificareACereriiInitiale::DreptTipDosarCM(
            UHelper_CerereDeModificareACereriiInitiale::tdcmEducational)))
        return;
    if (!TitularulExista(id_persoana))
        return;

    bool dinDialog = false;
    int nr = 0, propus = 0;
    TDateTime data;
    // Only a holder without a case file is asked for a number and date. Cancelling this dialog
    // does not end the command: dinDialog stays false and the new file keeps the number it was
    // created with.
    if (!AreDosar(id_persoana)) {
        TCereInfoDosar d(this);
        d.InitializareForm(QStringLiteral("SUPLIMENTPRESCOLAR"));
        // Read before the dialog is shown, so it holds the number offered and not the one typed.
        // If 120 is offered and the clerk types 125, propus is 120 and nr becomes 125.
        propus = int(d.KebNumEdit1->FaraZecimale());
        if (ArataFereastraModala(d) == QDialog::Accepted) {
            dinDialog = true;
            nr = d.NrDosar;
            data = d.DataDosar;
        }
    }
    UAsistentaInput::TDosarN dosar;
    dosar.AdaugaPozitieNouaSiGoala(UStructuriDate::tdSuplimentEducational);
    if (dinDialog) {
        dosar.DOSARE->NR_DOSAR = nr;
        dosar.DOSARE->DATA_DOSAR = data;
    } else {
        // No number was typed, so the proposed number and the file's own number are the same.
        propus = dosar.DOSARE->NR_DOSAR;
    }
    // Like dosar, declared before the form that is given its address, and so destroyed after it.
    UAsistentaInput::TPersoana_InFisaPersonala persoana;
    persoana.InitializeazaPozitieExistenta(id_persoana);
    persoana.CalculeazaVenituri();

    TCerere_SuplimentPrescolari f(this);
    f.InitializareForm(-1, &dosar, &persoana, QString(), TDateTime(), QString(), QStringLiteral("416"));
    // the request is printed once its case file is saved
    f.TiparireDupaSalvare = true;
    if (ArataFereastraModala(f) != QDialog::Accepted)
        return;
    // The application must be in the case file before the save, which receives only dosar and not
    // the form.
    dosar.ListaCereri->Add(CerereNouaDinForma(f, dosar.DOSARE->ID_DOSAR));
    if (!SalveazaCererea(dosar, id_persoana, propus))
        return;
    // the paper states the number stored, which the save may have moved
    f.RzEdit1->setText(dosar.ListaCereri->GetItem(dosar.ListaCereri->Count() - 1)->CERERI_DOSAR->NR_CERERE);
    f.CalePdf = CalePdf;
    f.Tipareste();
}

// Saves the case file, asking for another number as long as the save is refused. The same dosar is
// used on each attempt, so the application typed earlier is kept.
bool TListaTitulariPtStimulentePrescolari::SalveazaCererea(UAsistentaInput::TDosarN &dosar, int id_persoana, int propus)
{
    try {
        // a number taken meanwhile: the clerk gives another one and the same form is saved
        for (QString refuz = SalveazaDosarNou(dosar, id_persoana, propus); !refuz.isEmpty();
             refuz = SalveazaDosarNou(dosar, id_persoana, propus)) {
            ShowMessage(refuz);
            TCereInfoDosar d(this);
            d.InitializareForm(QStringLiteral("SUPLIMENTPRESCOLAR"));
            // The dialog makes a new proposal each time, and the next attempt must be given that
            // one, not the one already refused.
            propus = int(d.KebNumEdit1->FaraZecimale());
            // Brings back the date already chosen, so the clerk needs to change only the number.
            campuricerere::SeteazaData(d.RzDateTimeEdit1, dosar.DOSARE->DATA_DOSAR);
            if (ArataFereastraModala(d) != QDialog::Accepted) {
                ShowMessage(QStringLiteral("Dosarul si cererea nu au fost salvate."));
                return false;
            }
            dosar.DOSARE->NR_DOSAR = d.NrDosar;
            dosar.DOSARE->DATA_DOSAR = d.DataDosar;
        }
        return true;
    } catch (const std::exception &e) {
        // the holder deleted meanwhile: every retry would fail the same, in the engine's words
        if (!TitularulExista(id_persoana))
            return false;
        // a refusal that says by itself that nothing was saved needs no heading saying it again
        MessageDlg(MesajRefuz(QStringLiteral("Dosarul nu a fost salvat:\r\n"), e), TipMesaj::Eroare,
                   {ButonMesaj::Ok});
        return false;
    }
}

void TListaTitulariPtStimulentePrescolari::aranjeaza(QTreeView *t)
{
    // Index 1 is the name column set by coloaneTitulari; it must follow if the columns are
    // reordered.
    PotrivesteColoanele(t, {}, {1});
}
