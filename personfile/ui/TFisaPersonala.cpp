#include "personfile/ui/TFisaPersonala.h"

#include "casemodel/UAsistentaInput_Persoana.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "core/util/MesajRefuz.h"
#include "personfile/LucruNesalvat.h"
#include "platform/ui/PazaRenuntare.h"
#include "personfile/TipuriFise.h"
#include "personfile/frame/CampuriDatePersonale.h"
#include "personfile/frame/SumeDeclarate.h"
#include "personfile/frame/ui/TFrameDate_DatePersonale.h"
#include "personfile/frame/ui/TFrame_InfoMareContribuabil.h"
#include "personfile/ui/TFrameDateFolder.h"
#include "personfile/ui/TPaginaDosar.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/PlasareFereastra.h"

#include <QEvent>
#include <algorithm>
#include <utility>
#include <optional>
#include <vector>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace UAsistentaInput;

void TFolderDosar::InitializareFolder(const QString &denumire, QTabWidget *Parinte, TPersoana_InFisaPersonala *p)
{
    DenumireFolder = denumire;
    id_persoana = p->Persoana->ID_PERSOANA;
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabFolder") + QString::number(Parinte->count()));
    auto *l = new QVBoxLayout(tab);
    l->setContentsMargins(0, 0, 0, 0);
    Frame = new TFrameDateFolder(tab);
    l->addWidget(Frame);
    TabFolderAfisare = tab;
    Parinte->addTab(tab, denumire);
    Frame->InitializareFrame(denumire, p);
}

TFolderDosar *TListaFodere::QuickAddDosar(const QString &denumire, QTabWidget *Parinte, TPersoana_InFisaPersonala *p)
{
    auto f = std::make_unique<TFolderDosar>();
    f->InitializareFolder(denumire, Parinte, p);
    m_foldere.push_back(std::move(f));
    return m_foldere.back().get();
}

void TListaFodere::PopuleazaLista(QTabWidget *Parinte, TPersoana_InFisaPersonala *p)
{
    m_foldere.clear();
    for (const auto &f : TipuriFise::FoldereFisaPersonala()) {
        QuickAddDosar(QLatin1String(f.Denumire), Parinte, p);
        // a folder without the right is still built; only its tab is hidden
        Parinte->setTabVisible(Parinte->count() - 1, AreDrept(static_cast<Sectiune>(f.Sectiune)));
    }
}

TFisaPersonala::TFisaPersonala(QWidget *parent) : QDialog(parent), PersoanaLoco(std::make_unique<TPersoana_InFisaPersonala>())
{
    setObjectName(QStringLiteral("FisaPersonala"));
    setWindowTitle(QStringLiteral("Fisa personala"));
    setWindowState(windowState() | Qt::WindowMaximized);
    // the size it takes where no window manager maximises it, within the screen
    const QRect ecran = ZonaDeLucruSubMouse();
    resize(std::min(1200, ecran.width()), std::min(900, ecran.height() - 40));   // room for the title bar

    auto *principal = new QHBoxLayout(this);
    auto *derulare = new QScrollArea(this);
    derulare->setWidgetResizable(true);
    derulare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *continut = new QWidget;
    auto *v = new QVBoxLayout(continut);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    derulare->setWidget(continut);
    principal->addWidget(derulare, 1);

    auto *dreapta = new QWidget(this);
    dreapta->setFixedWidth(120);
    auto *dv = new QVBoxLayout(dreapta);
    RzBitBtn1 = new QPushButton(QStringLiteral("OK"), dreapta);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Renunt"), dreapta);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    dv->addWidget(RzBitBtn1);
    dv->addWidget(RzBitBtn2);
    dv->addStretch();
    principal->addWidget(dreapta);

    RzPanel4 = new QFrame(continut);
    RzPanel4->setObjectName(QStringLiteral("RzPanel4"));
    RzPanel4->installEventFilter(this);
    auto *sus = new QHBoxLayout(RzPanel4);
    sus->setContentsMargins(0, 0, 0, 0);
    RzPanel12 = new QFrame(RzPanel4);
    RzPanel12->setObjectName(QStringLiteral("RzPanel12"));
    RzPanel16 = new QFrame(RzPanel4);
    RzPanel16->setObjectName(QStringLiteral("RzPanel16"));
    FrmDatePersonale_Mare = new TFrameDate_DatePersonale(RzPanel12);
    FrmDatePersonale_Mic = new TFrame_InfoMareContribuabil(RzPanel16);
    for (auto [panou, frame] : {std::pair<QFrame *, QWidget *>{RzPanel12, FrmDatePersonale_Mare},
                                std::pair<QFrame *, QWidget *>{RzPanel16, FrmDatePersonale_Mic}}) {
        auto *l = new QVBoxLayout(panou);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(frame);
        sus->addWidget(panou, 1);
    }
    auto *banda = new QWidget(RzPanel4);
    banda->setFixedWidth(77);
    auto *bv = new QVBoxLayout(banda);
    RzBitBtn4 = new QPushButton(QStringLiteral("Ascunde"), banda);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    bv->addWidget(RzBitBtn4);
    bv->addStretch();
    sus->addWidget(banda);
    v->addWidget(RzPanel4);

    auto *jos = new QWidget(continut);
    auto *jl = new QHBoxLayout(jos);
    jl->setContentsMargins(0, 0, 0, 0);
    RzPageControl1 = new QTabWidget(jos);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl2 = new QTabWidget(jos);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    RzPageControl2->setFixedWidth(411);
    jl->addWidget(RzPageControl1, 1);
    jl->addWidget(RzPageControl2);
    jos->setMinimumHeight(400);
    v->addWidget(jos, 1);

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { AfiseazaErorile([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    connect(RzBitBtn4, &QPushButton::clicked, this, [this] { RzBitBtn4Click(); });
    connect(RzPageControl1, &QTabWidget::currentChanged, this,
            [this] { AfiseazaErorile([this] { RzPageControl1Change(); }); });
}

TFisaPersonala::~TFisaPersonala()
{
    // the frames point into the model: they go first
    delete FrmDatePersonale_Mare;
    delete FrmDatePersonale_Mic;
    ListaDosare.Clear();
    while (RzPageControl1->count() > 0) {
        QWidget *w = RzPageControl1->widget(0);
        RzPageControl1->removeTab(0);
        delete w;
    }
}

void TFisaPersonala::InitializareForm(int id)
{
    id_persoana = id;
    if (SugestieSmart)
        SugestieSmart->Populeaza();
    if (id == -1) {
        PersoanaLoco->InitializeazaPozitieGoala();
        CampuriDatePersonale::RaspunsuriOferite(*PersoanaLoco);
    } else {
        PersoanaLoco->InitializeazaPozitieExistenta(id);
        if (PersoanaLoco->Persoana->ID_PERSOANA != id)
            throw EroareAplicatie(
                QStringLiteral("Persoana nu mai exista in baza de date (a fost stearsa de pe alt calculator)."));
    }
    // the cache reads in other workstations' rows while the file stays open: those are not "seen"
    m_numereVazute = std::make_unique<NumereVazute>(NumereVazuteAcum());
    FrmDatePersonale_Mic->InitializareFrame(PersoanaLoco->Persoana.get());
    FrmDatePersonale_Mare->InitializareFrame(PersoanaLoco.get());
    // the family-allowance check reads the income per member
    PersoanaLoco->CalculeazaVenituri();
    FrmDatePersonale_Mare->AmSchimbatCeva = [this](QObject *s) { AmFacutOSchimbareIn_FRM_DatePersonale_Mare(s); };
    AfisezFrameMare = id == -1;
    // without the right the file is shown to be read: nothing it holds can be saved
    RzBitBtn1->setEnabled(AreDrept(Sectiune::AdaugaModificaTitulari));
    aplicaAfisarea();
    reconstruiesteFolderele();
    GestionareListaAdeverinteVenit();
}

void TFisaPersonala::aplicaAfisarea()
{
    RzBitBtn4->setText(AfisezFrameMare ? QStringLiteral("Ascunde") : QStringLiteral("Afisaza"));
    RzPanel12->setVisible(AfisezFrameMare);
    RzPanel16->setVisible(!AfisezFrameMare);
    RzPanel4->setFixedHeight(AfisezFrameMare ? FrmDatePersonale_Mare->StabilesteInaltimea()
                                             : FrmDatePersonale_Mic->StabilesteInaltimea());
}

void TFisaPersonala::RzBitBtn4Click()
{
    AfisezFrameMare = !AfisezFrameMare;
    aplicaAfisarea();
}

void TFisaPersonala::reconstruiesteFolderele()
{
    m_construiesteFolderele = true;
    ListaDosare.Clear();
    while (RzPageControl1->count() > 0) {
        QWidget *w = RzPageControl1->widget(0);
        RzPageControl1->removeTab(0);
        delete w;
    }
    try {
        ListaDosare.PopuleazaLista(RzPageControl1, PersoanaLoco.get());
        int activ = 0;
        if (LocatiePaginaActiva) {
            bool numar = false;
            activ = LocatiePaginaActiva->Citeste().toInt(&numar);
            if (!numar)
                activ = 0;   // a value that is not a number counts as the first folder
        }
        if (activ >= 0 && activ < RzPageControl1->count() && RzPageControl1->isTabVisible(activ))
            RzPageControl1->setCurrentIndex(activ);
        for (int i = 0; i < 3 && i < RzPageControl1->count(); ++i)
            if (RzPageControl1->isTabVisible(i)) {
                RzPageControl1->setCurrentIndex(i);
                break;
            }
    } catch (...) {
        m_construiesteFolderele = false;
        throw;
    }
    m_construiesteFolderele = false;
}

void TFisaPersonala::RzPageControl1Change()
{
    if (m_construiesteFolderele || !LocatiePaginaActiva)
        return;
    LocatiePaginaActiva->Scrie(QString::number(RzPageControl1->currentIndex()));
}

void TFisaPersonala::AmFacutOSchimbareIn_FRM_DatePersonale_Mare(QObject *)
{
    m_modificat = true;
    reconstruiesteFolderele();
}

bool TFisaPersonala::AreLucruNesalvat() const
{
    return m_modificat || !m_deTiparit.empty() ||
           (PersoanaLoco->ListaDosare && DosareCuLucruNesalvat(*PersoanaLoco->ListaDosare));
}

void TFisaPersonala::RzBitBtn1Click()
{
    // the save asks the right again inside its transaction: a right held as last read is not read twice,
    // one missing is read again, so that a right given back meanwhile is seen
    if (!AreDrept(Sectiune::AdaugaModificaTitulari) && !CereDrept(Sectiune::AdaugaModificaTitulari))
        return;
    QString motive = PersoanaLoco->PotSalva() + SumeDeclarate::PotSalva(*PersoanaLoco->InfoPersoana);
    for (int i = 0; i < ListaDosare.Count(); ++i) {
        const TListaFise &fise = ListaDosare.GetItem(i)->Frame->ListaFise;
        for (int j = 0; j < fise.Count(); ++j)
            motive += fise.GetItem(j)->FRM->PotSalva();
    }
    if (!motive.isEmpty()) {
        ShowMessage(QStringLiteral("Nu pot opera inregistrarea datelor deoarece:\r\n") + motive);
        return;
    }
    int id = -1;
    // new numbers of case files and sheets are given with the other givers held off until the save has ended
    std::vector<int *> numereNoi, fiseNoi;
    for (int i = 0; PersoanaLoco->ListaDosare && i < PersoanaLoco->ListaDosare->Count(); ++i) {
        UAsistentaInput::TDosarN *d = PersoanaLoco->ListaDosare->GetItem(i);
        if (!d->DOSARE || d->Stadiu == slSters)
            continue;
        if (NumarDosarDeVerificat(*d->DOSARE))
            numereNoi.push_back(&d->DOSARE->NR_DOSAR);
        for (int j = 0; d->ListaFiseCalcul && j < d->ListaFiseCalcul->Count(); ++j)
            if (UAsistentaInput::TFisaCalculN *f = d->ListaFiseCalcul->GetItem(j);
                f->StareLinie != slSters && NumarFisaDeVerificat(*f->LISTA_FISE_CALCUL_DOSAR))
                fiseNoi.push_back(&f->LISTA_FISE_CALCUL_DOSAR->NR_ORDINE);
    }
    // the numbers as the clerk was shown them: a failed save puts them back, so that the save that
    // goes through later judges, and tells, a number moved against these and not against its own
    std::vector<std::pair<int *, int>> aratate;
    for (const std::vector<int *> *v : {&numereNoi, &fiseNoi})
        for (int *n : *v)
            aratate.emplace_back(n, *n);
    // the new applications' and inquiries' numbers: one series with every other window's
    UAsistentaInput::NumereDocumenteNoi documente(PersoanaLoco->ListaDosare.get());
    QString numereSchimbate;
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        const NumereVazute vazute = m_numereVazute ? *m_numereVazute : NumereVazuteAcum();
        numereSchimbate = RenumeroteazaDosareNoi(*GlobalQ, numereNoi, vazute);
        if (const QString fise = RenumeroteazaFiseNoi(*GlobalQ, fiseNoi, vazute); !fise.isEmpty())
            numereSchimbate += (numereSchimbate.isEmpty() ? QString() : QStringLiteral("\r\n")) + fise;
        if (const QString cereri = documente.Verifica(*GlobalQ); !cereri.isEmpty())
            numereSchimbate += (numereSchimbate.isEmpty() ? QString() : QStringLiteral("\r\n")) + cereri;
        // the suggestions first: a failure in them leaves the model untouched, and the model's own
        // save puts its keys back when it fails, so that "OK" can be pressed again
        if (SugestieSmart)
            SugestieSmart->SalveazaLista(*GlobalQ);
        id = PersoanaLoco->Salveaza(*GlobalQ);
        GlobalTR->Commit();
    } catch (const std::exception &e) {
        for (auto [n, v] : aratate)
            *n = v;
        documente.PuneInapoi();
        // another workstation's change, hold or delete is a warning, as in the change request
        const bool altCalculator = dynamic_cast<const db::ConflictError *>(&e) != nullptr;
        MessageDlg(MesajRefuz(QStringLiteral("Datele nu au fost salvate:\r\n"), e),
                   altCalculator ? TipMesaj::Avertisment : TipMesaj::Eroare, {ButonMesaj::Ok});
        return;
    }
    if (!numereSchimbate.isEmpty())
        ShowMessage(numereSchimbate);
    id_persoana_out = id;
    tiparesteCeS_aSalvat();
    accept();
}

void TFisaPersonala::TiparesteDupaSalvare(std::function<void(QWidget *)> Tiparire)
{
    m_deTiparit.push_back(std::move(Tiparire));
}

void TFisaPersonala::tiparesteCeS_aSalvat()
{
    // the save has committed: a paper that fails is told on its own and never undoes the save
    const auto deTiparit = std::exchange(m_deTiparit, {});
    for (const auto &t : deTiparit)
        AfiseazaErorile([&] { t(this); });
}

void TFisaPersonala::RzBitBtn2Click()
{
    QDialog::reject();
}

void TFisaPersonala::reject()
{
    // a key or the title bar's button must not throw away what the clerk typed without a word
    if (isVisible() && AreLucruNesalvat() &&
        !ConfirmaRenuntarea(QStringLiteral("Datele introduse in fisa personala nu au fost salvate.\r\n"
                                           "Inchideti fisa fara sa le salvati?")))
        return;
    QDialog::reject();
}

bool TFisaPersonala::eventFilter(QObject *o, QEvent *e)
{
    if (o == RzPanel4 && e->type() == QEvent::MouseButtonDblClick) {
        AfiseazaErorile([this] { RzBitBtn1Click(); });
        return true;
    }
    return QDialog::eventFilter(o, e);
}
