/*
 * Does the start-up work behind a splash window. InitializarePopulareListe opens the dialog, a
 * one-shot timer starts StartWork inside its event loop, and the outcome closes it. StartWork
 * creates the global objects in order of dependence, with the cache before the suggestions, the
 * person data and the sorting that use it. The database steps share GlobalTR and GlobalQ, and an
 * error in any of them ends the work and is shown by Timer1Timer.
 */
#include "USplashSuplimentar.h"

#include "TInregistreazaDocumentInRegistratura.h"
#include "UActualizareVersiuniViewer.h"
#include "UGeneratorRapoarte.h"
#include "UListaObiecteInitializate.h"
#include "UOperatiuniAutomate.h"
#include "UStructuraDate_Configurari.h"
#include "UStructuriDate_AIV.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/GrupFunctiiAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "platform/ui/PlasareFereastra.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <map>

using namespace UStructuriDate;

namespace {

// Stops hash validation on a group of lists for the life of the object and starts it again on
// leaving the scope, even through an exception.
template <class... L>
struct PauzaListe
{
    explicit PauzaListe(bool cuReimprospatare, L &...l) : liste(l...)
    {
        std::apply([&](auto &...x) { (x.StopValidareHash(cuReimprospatare), ...); }, liste);
    }
    ~PauzaListe()
    {
        std::apply([](auto &...x) { (x.StartValidareHash(), ...); }, liste);
    }
    // References only, so the lists must outlive the pause.
    std::tuple<L &...> liste;
};

} // namespace

// Fills each person's composed address and identifier and the seven case file counts, then checks
// the roles of the family members. It needs Cache to exist, and an unknown case type or role
// raises an error.
void CompuneInformatiilePersoanelor()
{
    TCache &c = *Cache;
    TInfoPersoane &ip = *c.InfoPersoane;
    TNomenclaturaAdrese &n = *c.NomenclaturaAdrese;
    PauzaListe pauza(false, *c.ListaPERSOANE, n.ListaJUDETE, n.ListaLOCALITATI, n.ListaSTRAZI, n.ListaCODURI_POSTALE,
                     *ip.ListaCOMPONENTA_PERSOANE, *ip.ListaCOPIII_SOLICITANTULUI, *ip.ListaPERSOANE_IN_INTRETINERE,
                     *ip.ListaPERSOANE_D, c.ListaCuDosare->ListaDOSARE);

    // one pass over the case files instead of one per person: the same counts
    std::map<int, std::array<int, 8>> numarate;
    for (const auto &d : c.ListaCuDosare->ListaDOSARE.Lista()) {
        switch (d->TIP_DOSAR) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7:
            ++numarate[d->ID_PERSOANA][static_cast<size_t>(d->TIP_DOSAR)];
            break;
        // Known types without a counter on the person; they are listed so that they do not fall
        // into the error below.
        case 8: case 100: case 200:
            break;
        // A new type must be added to one of the cases above, and a counted one beyond 7 also
        // needs a larger array.
        default:
            throw db::Error(QStringLiteral("A aparut un tip nou de dosare, iar aici ai uitat sa-i implementezi codul "
                                           "pentru %1!!!\r\n(DOSARE, ID_DOSAR = %2)")
                                .arg(d->TIP_DOSAR)
                                .arg(d->ID_DOSAR));
        }
    }
    for (const auto &copie : c.ListaPERSOANE->Lista()) {
        TListaPERSOANE::PtrRand p;
        if (!c.ListaPERSOANE->GetPERSOANE(copie->ID_PERSOANA, p))
            continue;
        p->CompuneAdresaSiIdentificator(n, true);
        // Used for persons without any case file, so their counters are set to 0 rather than left
        // with an earlier value.
        const std::array<int, 8> z{};
        const auto it = numarate.find(p->ID_PERSOANA);
        const std::array<int, 8> &k = it == numarate.end() ? z : it->second;
        p->NrDosareVMG = k[1];
        p->NrDosareAjutorUrgenta = k[2];
        p->NrDosareAjutorInmormantare = k[3];
        p->NrDosareAlocatieMonoparentala = k[4];
        p->NrDosareAlocatieComplementara = k[5];
        p->NrDosareAjutorIncalzire = k[6];
        p->NrDosareSuplimentEducational = k[7];
    }
    // This loop changes nothing; it only rejects a role outside the four, compared exactly, so an
    // empty or lower case one is an error too.
    for (const auto &m : ip.ListaCOMPONENTA_PERSOANE->Lista()) {
        const QString &rol = m->TIP_PERSOANA;
        if (rol != u"TITULAR" && rol != u"PARTENER" && rol != u"COPIL" && rol != u"ALTUL")
            throw db::Error(QStringLiteral("Nu stiu interpreta tip_persoana := \"%1\"!!!\r\n"
                                           "(COMPONENTA_PERSOANE, ID_COMPONENTA_PERSOANE = %2)")
                                .arg(rol)
                                .arg(m->ID_COMPONENTA_PERSOANE));
    }
}

TSplashSuplimentar::TSplashSuplimentar(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TSplashSuplimentar"));
    setFixedSize(480, 300);
    setStyleSheet(QStringLiteral("TSplashSuplimentar { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #dfe9f5, stop:1 #9db8d9); }"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5);
    // One shot, because the work must run once for each showing of the dialog.
    Timer1->setSingleShot(true);
    auto *titlu = new QLabel(QStringLiteral("Velor"), this);
    titlu->setStyleSheet(QStringLiteral("font-size: 22pt; font-weight: bold; color: #1f3b63;"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(titlu);
    l->addStretch();
    l->addWidget(Label5);
    l->addWidget(Label1);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Last, since FormCreate uses the labels created above.
    FormCreate();
}

void TSplashSuplimentar::FormCreate()
{
    CentreazaForma(this);
    Label1->setText(QStringLiteral("ver. ") + VersiuneProgram());
    Label5->clear();
}

// Blocks until the work has ended. The timer is started before exec but can fire only once an
// event loop runs, so StartWork runs with the dialog open.
bool TSplashSuplimentar::InitializarePopulareListe()
{
    Say(QStringLiteral("Compun listele cu informatiile necesare"));
    Timer1->start();
    exec();
    return m_reusit;
}

void TSplashSuplimentar::Timer1Timer()
{
    Timer1->stop();
    try {
        StartWork();
        // Set only after StartWork has returned, so an exception skips it.
        m_reusit = true;
        accept();
    } catch (const std::exception &e) {
        // A db::Error carries its text as a QString; other exceptions offer only what(), read in
        // the local 8-bit encoding.
        const auto *d = dynamic_cast<const db::Error *>(&e);
        MessageDlg(d ? d->Message() : QString::fromLocal8Bit(e.what()), TipMesaj::Eroare, {ButonMesaj::Ok});
        reject();
    }
}

// StartWork keeps the event loop busy, so the label would not repaint without processEvents. This
// also lets other waiting events run between the steps.
void TSplashSuplimentar::Say(const QString &Text)
{
    Label5->setText(Text);
    QApplication::processEvents();
}

void TSplashSuplimentar::StartWork()
{
    db::Transaction &tr = *GlobalTR;
    db::Query &q = *GlobalQ;

    Say(QStringLiteral("Aranjez structura bazei de date pentru cazuri speciale"));
    // Runs only when no transaction is open, so the Commit ends just the one started here. The
    // query's result is not read.
    if (!tr.Active()) {
        tr.StartTransaction();
        q.SetSQL(QStringLiteral("select db_ver from configurare"));
        q.Open();
        q.Close();
        tr.Commit();
    }

    // Remembers who opened the transaction: one already active on entry is neither rolled back nor
    // closed here, though the CommitRetaining calls below still commit its work.
    const bool amPornit = !tr.Active();
    if (amPornit)
        tr.StartTransaction();
    try {
        Say(QStringLiteral("Incarc sistemul AIV"));
        CreeazaLocatiileLogin();
        LocatieExeVerPornit->CitesteCuImplicit(QStringLiteral("0"));
        const QString caleNote = LocatieAIV_Locatie->CitesteCuImplicit(
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/AIV.XML")));
        ListaVersiuni = std::make_unique<TListaVersiuni>();
        ListaVersiuni->PopuleazaLista(caleNote);

        DrepturiAcces = std::make_unique<TDrepturiAcces>(q);

        Say(QStringLiteral("Compun listele cu informatii"));
        // The steps from the suggestions onward read Cache, so they must stay after this line.
        CreeazaCache();

        Say(QStringLiteral("Initializez sugestiile smart"));
        SugestieSmart = std::make_unique<TSugestieSmart>(*Cache->ListaSUGESTIE);

        Say(QStringLiteral("Initializez componentele de integrare cu aplicatia de Registratura"));
        InregistreazaDocumentInRegistratura = std::make_unique<TInregistreazaDocumentInRegistratura>();

        Say(QStringLiteral("Gestionez informatiile compuse - L2"));
        CompuneInformatiilePersoanelor();

        Say(QStringLiteral("Ordonez listele de date"));
        {
            TCache &c = *Cache;
            TInfoPersoane &ip = *c.InfoPersoane;
            TNomenclaturaAdrese &n = *c.NomenclaturaAdrese;
            PauzaListe pauza(true, *c.ListaPERSOANE, n.ListaJUDETE, n.ListaLOCALITATI, n.ListaSTRAZI,
                             n.ListaCODURI_POSTALE, *ip.ListaCOMPONENTA_PERSOANE, *ip.ListaPERSOANE_IN_INTRETINERE,
                             *ip.ListaCOPIII_SOLICITANTULUI, c.Configurari->ListaFORMULE_ISR_SE,
                             c.Orar->ListaMACROU_ORAR);
            c.ListaPERSOANE->Sortare(1, true);
            n.ListaJUDETE.Sortare(true);
            n.ListaLOCALITATI.Sortare(true);
            n.ListaSTRAZI.Sortare(true);
            n.ListaCODURI_POSTALE.Sortare(true);
            ip.ListaCOMPONENTA_PERSOANE->Sortare(true);
            ip.ListaPERSOANE_IN_INTRETINERE->Sortare(true);
            ip.ListaCOPIII_SOLICITANTULUI->Sortare(true);
            c.Configurari->ListaFORMULE_ISR_SE.Sortare(true);
            c.Orar->ListaMACROU_ORAR.Sortare(true);
        }

        Say(QStringLiteral("Colectez configurarile standard"));
        ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
        ConfigurariAlternativ->Populeaza(q);

        Say(QStringLiteral("Compun listele cu toate meniurile"));
        ListaComandaGenerica = std::make_unique<TListaComandaGenerica>();
        ListaComandaGenerica->InitLista();
        // Commits the work so far but keeps the transaction open, so a failure in the automatic
        // operations below undoes only what came after this point.
        tr.CommitRetaining();

        Say(QStringLiteral("Rulez codurile masive automate"));
        TCache &c = *Cache;
        CopiiOmisi = RuleazaOperatiuniAutomate(
            q, [this](const QString &t) { Say(t); },
            {*c.ListaPERSOANE, *c.InfoPersoane->ListaCOPIII_SOLICITANTULUI, *c.InfoPersoane->ListaPERSOANE_IN_INTRETINERE,
             *c.InfoPersoane->ListaCOMPONENTA_PERSOANE, *c.NomenclaturaAdrese, c.Configurari->CONFIGURARE});

        Say(QStringLiteral("Rulez initializarile periodice (ore)"));
        VerificaInitializareLunaraOre(q, {c.ListaCuDosare->ListaDISPOZITIA_PRIMARULUI,
                                          c.ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, c.ListaCuDosare->ListaDOSARE,
                                          *c.ListaORE_MUNCITE});
        tr.CommitRetaining();
    } catch (...) {
        // Active is checked again because the error may have come after the transaction ended. The
        // bare throw keeps the exception's type, which Timer1Timer needs to recognise a db::Error.
        if (amPornit && tr.Active())
            tr.Rollback();
        throw;
    }
    // CommitRetaining has saved everything and left the transaction open, so this rollback only
    // closes it and loses no data.
    if (amPornit && tr.Active())
        tr.Rollback();

    // Shown after the transaction is closed, so one opened here is not held while the user reads
    // the message.
    if (!CopiiOmisi.isEmpty())
        ShowMessage(QStringLiteral("Varsta urmatorilor copii nu a putut fi calculata, deoarece CNP-ul lor nu contine "
                                   "o data de nastere valida; corectati CNP-ul din fisa persoanei:\r\n") +
                    CopiiOmisi.join(QStringLiteral("\r\n")));

    Say(QStringLiteral("Gestionez sistemul AIV"));
    VerificaSiAfiseazaActualizari(QStringLiteral("Velor"), *ListaVersiuni, false);
}
