/*
 * Runs the program's start-up as an ordered table of steps over the shared query and transaction
 * objects. IncarcaProgramul probes the database, sets its own lock wait, then walks the table from
 * PasiIncarcare, announcing and executing one entry after another. The steps hand data on through
 * globals such as Cache, so an entry can rely just on what earlier entries have built. Work that
 * must survive is committed inside the steps, because the transaction opened for the run ends in a
 * rollback.
 */
#include "PasiIncarcare.h"

#include "casemodel/UOperatiuniAutomate.h"
#include "app/UStructuriDate_AIV.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "datamodel/TCache.h"
#include "datamodel/TInregistreazaDocumentInRegistratura.h"
#include "datamodel/UGeneratorRapoarte.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/UStructuraDate_Configurari.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "schema/AducereLaZi.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <array>
#include <map>

using namespace UStructuriDate;

namespace {

using Anunta = std::function<void(const QString &)>;

// Suspends hash validation on a set of lists for the length of a scope. The destructor restarts it
// both on a normal exit and while an exception unwinds, so an error halfway through a step cannot
// leave a list suspended. It keeps references, not copies, so the lists must outlive the guard.
template <class... L>
struct PauzaListe
{
    explicit PauzaListe(bool cuReimprospatare, L &...l) : liste(l...)
    {
        // The comma fold visits the lists one by one in argument order and passes the same flag to
        // each.
        std::apply([&](auto &...x) { (x.StopValidareHash(cuReimprospatare), ...); }, liste);
    }
    ~PauzaListe()
    {
        std::apply([](auto &...x) { (x.StartValidareHash(), ...); }, liste);
    }
    std::tuple<L &...> liste;
};

void IncarcaNoteSiDrepturi(const Anunta &, QStringList &)
{
    // Has to come first: the two location pointers are dereferenced right below.
    CreeazaLocatiileLogin();
    LocatieExeVerPornit->CitesteCuImplicit(QStringLiteral("0"));
    const QString caleNote = LocatieAIV_Locatie->CitesteCuImplicit(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/AIV.XML")));
    ListaVersiuni = std::make_unique<TListaVersiuni>();
    ListaVersiuni->PopuleazaLista(caleNote);
    DrepturiAcces = std::make_unique<TDrepturiAcces>(*GlobalQ);
}

// Needs Cache to be filled already. Every list sorted below is also named in the guard, so a newly
// added sort needs its list added there too.
void OrdoneazaListele(const Anunta &, QStringList &)
{
    TCache &c = *Cache;
    TInfoPersoane &ip = *c.InfoPersoane;
    TNomenclaturaAdrese &n = *c.NomenclaturaAdrese;
    PauzaListe pauza(true, *c.ListaPERSOANE, n.ListaJUDETE, n.ListaLOCALITATI, n.ListaSTRAZI, n.ListaCODURI_POSTALE,
                     *ip.ListaCOMPONENTA_PERSOANE, *ip.ListaPERSOANE_IN_INTRETINERE, *ip.ListaCOPIII_SOLICITANTULUI,
                     c.Configurari->ListaFORMULE_ISR_SE, c.Orar->ListaMACROU_ORAR);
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

void OperatiuniAutomate(const Anunta &anunta, QStringList &copiiOmisi)
{
    TCache &c = *Cache;
    // The result replaces the caller's list instead of extending it; if an earlier step throws,
    // that list stays as it was passed in.
    copiiOmisi = RuleazaOperatiuniAutomate(
        *GlobalQ, anunta,
        {*c.ListaPERSOANE, *c.InfoPersoane->ListaCOPIII_SOLICITANTULUI, *c.InfoPersoane->ListaPERSOANE_IN_INTRETINERE,
         *c.InfoPersoane->ListaCOMPONENTA_PERSOANE, *c.NomenclaturaAdrese, c.Configurari->CONFIGURARE});
}

void OreLunare(const Anunta &, QStringList &)
{
    TCache &c = *Cache;
    VerificaInitializareLunaraOre(*GlobalQ, {c.ListaCuDosare->ListaDISPOZITIA_PRIMARULUI,
                                             c.ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR,
                                             c.ListaCuDosare->ListaDOSARE, *c.ListaORE_MUNCITE});
    // A retaining commit makes the rows permanent but keeps the transaction open, so the closing
    // rollback in IncarcaProgramul cannot undo them.
    GlobalTR->CommitRetaining();
}

} // namespace

// The table is built once, on the first call, and shared afterwards. Its order carries
// dependencies: the suggestions, the person fields, the sorts and the automatic operations all
// dereference Cache, so they must stay behind the entry that calls CreeazaCache.
const std::vector<PasIncarcare> &PasiIncarcare()
{
    static const std::vector<PasIncarcare> pasi{
        {QStringLiteral("Incarc sistemul AIV"), IncarcaNoteSiDrepturi},
        {QStringLiteral("Compun listele cu informatii"), [](const Anunta &, QStringList &) { CreeazaCache(); }},
        {QStringLiteral("Initializez sugestiile smart"),
         [](const Anunta &, QStringList &) { SugestieSmart = std::make_unique<TSugestieSmart>(*Cache->ListaSUGESTIE); }},
        {QStringLiteral("Initializez componentele de integrare cu aplicatia de Registratura"),
         [](const Anunta &, QStringList &) {
             InregistreazaDocumentInRegistratura = std::make_unique<TInregistreazaDocumentInRegistratura>();
         }},
        {QStringLiteral("Gestionez informatiile compuse - L2"),
         [](const Anunta &, QStringList &) { CompuneInformatiilePersoanelor(); }},
        {QStringLiteral("Ordonez listele de date"), OrdoneazaListele},
        {QStringLiteral("Colectez configurarile standard"),
         [](const Anunta &, QStringList &) {
             ConfigurariAlternativ = std::make_unique<TConfigurariAlternativ>();
             ConfigurariAlternativ->Populeaza(*GlobalQ);
         }},
        {QStringLiteral("Compun listele cu toate meniurile"),
         [](const Anunta &, QStringList &) {
             ListaComandaGenerica = std::make_unique<TListaComandaGenerica>();
             ListaComandaGenerica->InitLista();
             GlobalTR->CommitRetaining();
         }},
        {QStringLiteral("Rulez codurile masive automate"), OperatiuniAutomate},
        {QStringLiteral("Rulez initializarile periodice (ore)"), OreLunare},
    };
    return pasi;
}

void IncarcaProgramul(const Anunta &anunta, QStringList &copiiOmisi)
{
    db::Transaction &tr = *GlobalTR;
    db::Query &q = *GlobalQ;

    anunta(QStringLiteral("Aranjez structura bazei de date pentru cazuri speciale"));
    // A small read in a transaction of its own, finished before the lock wait is changed. The row
    // itself is not looked at. When the caller already has a transaction open the probe is
    // skipped, since its commit would end the caller's work.
    if (!tr.Active()) {
        tr.StartTransaction();
        q.SetSQL(QStringLiteral("select db_ver from configurare"));
        q.Open();
        q.Close();
        tr.Commit();
    }

    // a row another workstation holds (a start or a save of it cut off, kept by the server until it
    // notices) is waited for a few seconds and then left to the next start: never the whole lock wait,
    // nor a cut at the call bound; found held by the login already, it is not waited for again
    const int asteptareInainte = tr.LockTimeout();
    // The guard puts the previous wait back on every way out, including a step that throws, so the
    // start-up value does not leak into later work on the shared transaction.
    const auto refaAsteptarea = qScopeGuard([&] { tr.SetLockTimeout(asteptareInainte); });
    tr.SetLockTimeout(schema::ConfigurareTinutaLaPornire() ? 1 : schema::AsteptarePornireSecunde());
    // Remembers who opened the transaction: one that was active on entry belongs to the caller and
    // is neither rolled back nor closed here.
    const bool amPornit = !tr.Active();
    if (amPornit)
        tr.StartTransaction();
    try {
        for (const PasIncarcare &p : PasiIncarcare()) {
            if (!p.Anunt.isEmpty())
                anunta(p.Anunt);
            p.Executa(anunta, copiiOmisi);
        }
    } catch (...) {
        // A step may have ended the transaction before it failed, hence the second test. The
        // exception is passed on unchanged.
        if (amPornit && tr.Active())
            tr.Rollback();
        throw;
    }
    if (amPornit && tr.Active())
        tr.Rollback();
}

// Fills the computed fields in three passes: count the case files per person, write address and
// counts into the persons, then check the household roles. Needs Cache loaded. An unknown case
// kind throws before a person is changed, while an unknown role throws after the persons are
// already filled.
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
            // Slots 1 to 7 match the case kinds and slot 0 stays unused. A person's first case
            // file creates an array of zeros, so kinds 1, 1 and 6 for one person give k[1] = 2 and
            // k[6] = 1.
            ++numarate[d->ID_PERSOANA][static_cast<size_t>(d->TIP_DOSAR)];
            break;
        // Known kinds that have no counter on the person; they are listed so that the default
        // branch catches just the unknown ones.
        case 8: case 100: case 200:
            break;
        default:
            throw db::Error(QStringLiteral("A aparut un tip nou de dosare, iar aici ai uitat sa-i implementezi codul "
                                           "pentru %1!!!\r\n(DOSARE, ID_DOSAR = %2)")
                                .arg(d->TIP_DOSAR)
                                .arg(d->ID_DOSAR));
        }
    }
    for (const auto &copie : c.ListaPERSOANE->Lista()) {
        // The fields are written to the row the lookup hands back, not to the loop's element; an
        // id that is not found is skipped.
        TListaPERSOANE::PtrRand p;
        if (!c.ListaPERSOANE->GetPERSOANE(copie->ID_PERSOANA, p))
            continue;
        p->CompuneAdresaSiIdentificator(n, true);
        // Persons without counted case files have no entry in the map and read these zeros, so
        // counts left from an earlier run are reset as well.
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
    for (const auto &m : ip.ListaCOMPONENTA_PERSOANE->Lista()) {
        const QString &rol = m->TIP_PERSOANA;
        if (rol != u"TITULAR" && rol != u"PARTENER" && rol != u"COPIL" && rol != u"ALTUL")
            throw db::Error(QStringLiteral("Nu stiu interpreta tip_persoana := \"%1\"!!!\r\n"
                                           "(COMPONENTA_PERSOANE, ID_COMPONENTA_PERSOANE = %2)")
                                .arg(rol)
                                .arg(m->ID_COMPONENTA_PERSOANE));
    }
}

