/*
 * Shows one folder of case files as tabs and lets the user add or delete them. InitializareFrame
 * stores the folder and the person, fills the menu with the folder's kinds and has TListaFise
 * build a tab for each matching case file that is not deleted. A menu choice goes through OnClick,
 * for kind 4 also through the checks on children and income, to AdaugaPozitieNoua, which puts a
 * new TDosarN in the person's list and opens its tab. List entries and tabs share their indexes,
 * so they must be added and removed together.
 */
#include "personfile/ui/TFrameDateFolder.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "personfile/TipuriFise.h"
#include "personfile/VerificareASF.h"
#include "personfile/ui/TPaginaDosar.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace UAsistentaInput;

void TFisa::GenereazaFisaNoua(TDosarN *DosarN, int id_martor_, int NrFisa, int TipFisa, QTabWidget *Parinte,
                              TPersoana_InFisaPersonala *PersoanaLoco)
{
    id_fisa = -1;
    id_martor = id_martor_;
    id_persoana = PersoanaLoco->Persoana->ID_PERSOANA;
    Stearsa = false;
    const auto *F = PersoanaLoco->InfoPersoana ? PersoanaLoco->InfoPersoana->PERSOANE_F.get() : nullptr;
    // Without a PERSOANE_F row the caption is made with -1 for F_REG_TERMIC.
    DenumireFisa = TipuriFise::CaptiuneFisa(TipFisa, NrFisa, F ? F->F_REG_TERMIC : -1);
    std::unique_ptr<TPaginaDosar> pagina = FabricaPaginiDosar::Creeaza(TipFisa);
    pagina->InitializareFrame(DosarN, PersoanaLoco);
    auto *tab = new QWidget;
    auto *l = new QVBoxLayout(tab);
    l->setContentsMargins(0, 0, 0, 0);
    // Until here the unique_ptr frees the page if InitializareFrame throws. From the addWidget
    // below the tab is its parent and owner, and FRM is a plain pointer that dies with the tab.
    FRM = pagina.release();
    l->addWidget(FRM);
    Tab = tab;
    // the tab bar draws one line per \n
    Parinte->addTab(tab, QString(DenumireFisa).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Expects an empty page control: clearing m_fise frees the entries but not their tabs, and
// leftover tabs would break the match between entry i and tab i.
void TListaFise::PopuleazaLista(int TipFisa, QTabWidget *Parinte, TPersoana_InFisaPersonala *PersoanaLoco)
{
    m_fise.clear();
    const TipuriFise::ListaScanata l = TipuriFise::TipuriListaFise(TipFisa);
    int nr = 0;
    for (const auto &t : l.Tipuri) {
        // With shared numbering the count runs on across kinds, otherwise each kind starts again:
        // two files of one kind and one of the next give 1, 2, 3 or 1, 2, 1.
        if (!l.NumerotareComuna)
            nr = 0;
        for (int i = 0; i < PersoanaLoco->ListaDosare->Count(); ++i) {
            TDosarN *d = PersoanaLoco->ListaDosare->GetItem(i);
            // Deleted case files stay in the person's list with slSters, so they have to be passed
            // over when the folder is built again.
            if (d->DOSARE->TIP_DOSAR != t.TipDosar || d->Stadiu == slSters)
                continue;
            auto f = std::make_unique<TFisa>();
            f->GenereazaFisaNoua(d, d->DOSARE->ID_DOSAR, ++nr, t.TipPagina, Parinte, PersoanaLoco);
            m_fise.push_back(std::move(f));
        }
    }
}

void TListaFise::AdaugaPozitieNoua(int, int TipFisa, QTabWidget *Parinte, TPersoana_InFisaPersonala *PersoanaLoco)
{
    TipuriFise::PrefixCaptiune(TipFisa);   // a refused kind raises before the model changes
    auto d = std::make_unique<TDosarN>();
    d->Stadiu = slNou;
    d->AdaugaPozitieNouaSiGoala(TipFisa);
    // Worked out before Add, so the list it is compared with does not yet hold the new case file.
    d->DOSARE->NR_DOSAR = TipuriFise::NumarDosarNou(d->DOSARE->NR_DOSAR, *PersoanaLoco->ListaDosare);
    // The person's list takes ownership here; the tab works with the pointer that Add returns.
    TDosarN *dosar = PersoanaLoco->ListaDosare->Add(std::move(d));
    auto f = std::make_unique<TFisa>();
    // There is no ID_DOSAR yet, hence -1. The caption number is the tab count plus one: with two
    // tabs open the new one gets 3.
    f->GenereazaFisaNoua(dosar, -1, Parinte->count() + 1, TipFisa, Parinte, PersoanaLoco);
    m_fise.push_back(std::move(f));
    Parinte->setCurrentIndex(Parinte->count() - 1);
}

void TListaFise::StergeFisa(QTabWidget *Parinte, TPersoana_InFisaPersonala *)
{
    const int activ = Parinte->currentIndex();
    if (activ < 0 || activ >= Count())
        return;
    TFisa *f = GetItem(activ);
    f->Stearsa = true;
    // The model is marked while the page still exists, because DosarN is reached through FRM,
    // which is destroyed with the tab below.
    f->FRM->DosarN->Stadiu = slSters;
    int primul = -1;
    // Runs backwards so that an erase does not shift entries still to be visited; primul therefore
    // ends as the lowest index removed.
    for (int i = Count() - 1; i >= 0; --i) {
        if (!GetItem(i)->Stearsa)
            continue;
        QWidget *tab = GetItem(i)->Tab;
        Parinte->removeTab(i);
        delete tab;
        m_fise.erase(m_fise.begin() + i);
        primul = i;
    }
    // Selects the tab that moved into the freed place: after deleting tab 1 of 0 to 3, the former
    // tab 2 is now 1. When the last tab went, primul equals the count and the page control's own
    // choice stands.
    if (primul >= 0 && primul < Parinte->count())
        Parinte->setCurrentIndex(primul);
}

TFrameDateFolder::TFrameDateFolder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameDateFolder"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(10, 0, 10, 10);
    auto *banda = new QWidget(this);
    banda->setFixedHeight(41);
    auto *h = new QHBoxLayout(banda);
    h->setContentsMargins(0, 0, 0, 0);
    RzMenuButton1 = new QToolButton(banda);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("Adauga dosar"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    TipuriDosareDinFolder = new QMenu(this);
    TipuriDosareDinFolder->setObjectName(QStringLiteral("TipuriDosareDinFolder"));
    RzMenuButton1->setMenu(TipuriDosareDinFolder);
    RzBitBtn1 = new QPushButton(QStringLiteral("Sterge dosar"), banda);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    h->addWidget(RzMenuButton1);
    h->addWidget(RzBitBtn1);
    h->addStretch();
    v->addWidget(banda);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    v->addWidget(RzPageControl1);
    // Qt does not support exceptions passing through its signal dispatch, so the click runs inside
    // AfiseazaErorile, as the menu actions do.
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
}

TFrameDateFolder::~TFrameDateFolder() = default;

void TFrameDateFolder::InitializareFrame(const QString &denumire, TPersoana_InFisaPersonala *persoana)
{
    denumire_folder = denumire;
    PersoanaLoco = persoana;
    id_persoana = persoana->Persoana->ID_PERSOANA;
    InitializareTipuriDosareDinFolder();
    // The entries go first because they hold raw pointers to the widgets deleted in the loop
    // below.
    ListaFise.Clear();
    while (RzPageControl1->count() > 0) {
        QWidget *w = RzPageControl1->widget(0);
        RzPageControl1->removeTab(0);
        delete w;
    }
    ListaFise.PopuleazaLista(TipuriFise::TipListaFolder(denumire), RzPageControl1, PersoanaLoco);
    if (RzPageControl1->count() > 0)
        RzPageControl1->setCurrentIndex(0);
}

void TFrameDateFolder::InitializareTipuriDosareDinFolder()
{
    TipuriDosareDinFolder->clear();
    for (const auto &e : TipuriFise::MeniuFolder(denumire_folder)) {
        QString text = e.Text;
        // Accelerator is the position of the marked letter: 2 turns "Dosar" into "Do&sar".
        text.insert(e.Accelerator, QLatin1Char('&'));
        QAction *a = TipuriDosareDinFolder->addAction(text);
        // The plain caption is captured by value, since the loop variable is gone when the action
        // fires and OnClick compares against text without the mark.
        const QString intrare = e.Text;
        connect(a, &QAction::triggered, this, [this, intrare] { AfiseazaErorile([&] { OnClick(intrare); }); });
    }
}

void TFrameDateFolder::OnClick(const QString &intrare)
{
    for (const auto &e : TipuriFise::MeniuFolder(denumire_folder)) {
        if (e.Text != intrare)
            continue;
        // Kind 4 must first pass the checks in AlocatiaDeSustinereFamiliara; the other kinds are
        // created at once.
        if (e.TipDosar == 4)
            AlocatiaDeSustinereFamiliara();
        else
            CreeazaPozitieNoua(id_persoana, e.TipDosar);
        return;
    }
    throw TipuriFise::ETipNecunoscut(QStringLiteral("Nu cunosc tipul de dosar: \"") + intrare + QLatin1Char('"'));
}

void TFrameDateFolder::AlocatiaDeSustinereFamiliara()
{
    const Currency isr = VerificareASF::CitesteISR(*GlobalTR, *GlobalQ, QDate::currentDate());
    if (PersoanaLoco->InfoPersoana->ListaCopiii.Count() == 0) {
        ShowMessage(QStringLiteral("Nu sunt copii inregistrati, in consecinta nu se poate emite alocatie de sustinere "
                                   "familiara!"));
        return;
    }
    // An empty reason means the income per family member is accepted; any text is shown as an
    // error and no case file is made.
    const QString refuz = VerificareASF::MotivRefuz(isr, PersoanaLoco->VenitLunarPerMembruDeFamilie);
    if (!refuz.isEmpty()) {
        MessageDlg(refuz, TipMesaj::Eroare, {ButonMesaj::Da});
        return;
    }
    CreeazaPozitieNoua(id_persoana, 4);
}

void TFrameDateFolder::CreeazaPozitieNoua(int id, int TipFisa)
{
    ListaFise.AdaugaPozitieNoua(id, TipFisa, RzPageControl1, PersoanaLoco);
}

void TFrameDateFolder::RzBitBtn1Click()
{
    if (RzPageControl1->count() == 0) {
        ShowMessage(QStringLiteral("Nu exista fise!"));
        return;
    }
    if (MessageDlg(QStringLiteral("Sunteti pe cale sa stergeti dosarul selectat:\r\n"
                                  "=====================================\r\n\r\nSigur doriti acest lucru?"),
                   TipMesaj::Avertisment, {ButonMesaj::Da, ButonMesaj::Nu}) != ButonMesaj::Da)
        return;
    ListaFise.StergeFisa(RzPageControl1, PersoanaLoco);
}
