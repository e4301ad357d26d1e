/*
 * Holds the in-memory model of a benefit applicant's file: the person's row, the section rows,
 * children, dependants, household, dossiers and certificates. Loading copies rows out of the
 * shared Cache into the model and notes most of them in Incarcate, so that saving can later send
 * only the rows that differ. Saving writes the person first, because the other rows carry that id,
 * and sets new keys through a journal that is reversed if a step throws. Between the two, the
 * model can total the household income, list unanswered questions and report an invalid CNP. A
 * separate helper renumbers new requests and social inquiries and can restore the numbers they had
 * before.
 */
#include "casemodel/UAsistentaInput_Persoana.h"

#include "casemodel/IndexListe.h"
#include "core/util/AritmeticaCalcul.h"
#include "core/util/GrupFunctiiValidari.h"
#include "casemodel/UAsistentaInput_CNP.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "datamodel/Eroare.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "datamodel/VerificaDrept.h"
#include "platform/db/DataModule.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace UAsistentaInput {

using namespace UStructuriDate;

namespace {

// Calls f(model's row, cache list) for the 23 sections in their order.
template <class F>
void PentruSectiuni(TInfoPersoana &ip, F &&f)
{
    // The section's shared pointer is passed by reference, not just the row behind it, so a
    // callback may put another row object in its place, as the load does.
    TInfoPersoane &c = *Cache->InfoPersoane;
#define VELOR_APEL_SECTIUNE(s) f(ip.s, *c.Lista##s);
    VELOR_SECTIUNI_PERSOANA(VELOR_APEL_SECTIUNE)
#undef VELOR_APEL_SECTIUNE
}

// Calls f(model's row) for the 17 income sections H1 to H17.
template <class F>
void PentruVenituri(const TInfoPersoana &ip, F &&f)
{
// The callback also gets the section number, which lets CalculeazaVenituri single out one field of
// one section.
#define VELOR_APEL_VENIT(n) f(*ip.PERSOANE_H##n, n);
    VELOR_APEL_VENIT(1) VELOR_APEL_VENIT(2) VELOR_APEL_VENIT(3) VELOR_APEL_VENIT(4) VELOR_APEL_VENIT(5)
    VELOR_APEL_VENIT(6) VELOR_APEL_VENIT(7) VELOR_APEL_VENIT(8) VELOR_APEL_VENIT(9) VELOR_APEL_VENIT(10)
    VELOR_APEL_VENIT(11) VELOR_APEL_VENIT(12) VELOR_APEL_VENIT(13) VELOR_APEL_VENIT(14) VELOR_APEL_VENIT(15)
    VELOR_APEL_VENIT(16) VELOR_APEL_VENIT(17)
#undef VELOR_APEL_VENIT
}

// The shared transaction for the load's reads: started here when the caller has
// none, so the refreshes of the paused lists share it, and rolled back after.
class TranzactieIncarcare
{
public:
    // With no GlobalTR, or with one already active, m_pornita stays false and the destructor
    // leaves the caller's transaction as it found it.
    TranzactieIncarcare() : m_pornita(GlobalTR && !GlobalTR->Active())
    {
        if (m_pornita)
            GlobalTR->StartTransaction();
    }
    ~TranzactieIncarcare()
    {
        // The destructor also runs while an exception from the load is unwinding. An error from
        // Rollback that escaped here would end the program, so it is swallowed.
        try {
            if (m_pornita && GlobalTR->Active())
                GlobalTR->Rollback();
        } catch (...) {
        }
    }
    // A copy would carry the same m_pornita, and two objects would then both try to end the one
    // transaction.
    TranzactieIncarcare(const TranzactieIncarcare &) = delete;
    TranzactieIncarcare &operator=(const TranzactieIncarcare &) = delete;

private:
    bool m_pornita;
};

// Pauses of the change checks of every list the load reads, undone together.
class Pauze
{
public:
    template <class Lista>
    void Adauga(Lista &l)
    {
        m_pauze.push_back(std::make_shared<PauzaValidare<Lista>>(l));
    }

private:
    // Each PauzaValidare<Lista> is a different type. A shared_ptr<void> made from make_shared
    // still destroys the real type, so one vector can hold them all and its destruction lifts the
    // pauses.
    std::vector<std::shared_ptr<void>> m_pauze;
};

// The texts go through fromLatin1, so a character outside Latin-1 in a literal would come out
// garbled.
void AdaugaPozitie(TListaPozitiiIncomplete &l, const char *sectiune, const char *explicatie, const char *text)
{
    l.QuickAdd(QStringLiteral("Cerere"), QString::fromLatin1(sectiune), QString::fromLatin1(explicatie),
               QStringLiteral("Info"), QString::fromLatin1(text));
}

} // namespace

// Returns suma divided by impartitor, with the rounding left to Fractie. A zero divisor is refused
// with domain_error before Fractie is reached.
Currency ImparteJumatateLaPar(Currency suma, int64_t impartitor)
{
    if (impartitor == 0)
        throw std::domain_error("Impartire la zero");
    return AritmeticaCalcul::Fractie(suma, 1, impartitor);
}

// ---- TInfoPersoana

TInfoPersoana::TInfoPersoana()
{
// Gives each section a row object from the start, so the methods below can dereference the section
// pointers without testing them, even for a person who has nothing stored.
#define VELOR_RAND_NOU(s) s = RandNou<T##s>();
    VELOR_SECTIUNI_PERSOANA(VELOR_RAND_NOU)
#undef VELOR_RAND_NOU
}

// Collects what is unanswered in sections C and F; an empty list means nothing is missing there.
// Choice fields count as answered from 1 up. Two answers also need a text: 11 for the professional
// situation and 1 for working abroad.
std::unique_ptr<TListaPozitiiIncomplete> TInfoPersoana::EsteComplet() const
{
    auto l = std::make_unique<TListaPozitiiIncomplete>();
    const TPERSOANE_C &c = *PERSOANE_C;
    if (c.SITUATIA_PROFESIONALA < 1)
        AdaugaPozitie(*l, "C1", "Situatia profesionala a solicitantului nu a fost clarificata",
                      "In sectiunea \"C1\" nu s-a stabilit situatia profesionala a persoanei care depune cererea.");
    if (c.SITUATIA_PROFESIONALA == 11 && c.SITUATIA_PROFESIONALA_ALTELE.isEmpty())
        AdaugaPozitie(*l, "C1", "Situatia profesionala a solicitantului este incerta",
                      "In sectiunea \"C1\" s-a stabilit deja ca situatia profesionala a persoanei care depune cererea "
                      "este una \"in afara celor normale\", dar nu s-au oferit detalii suplimentare.");
    if (c.LUCREAZA_IN_AFARA_TARII < 1)
        AdaugaPozitie(*l, "C2", "Nu se stie daca solicitantul lucreaza in afara tarii",
                      "In sectiunea \"C2\" nu s-a stabilit inca daca persoana care depune cererea lucreaza in afara "
                      "tarii.");
    if (c.LUCREAZA_IN_AFARA_TARII == 1 && c.LUCREAZA_IN_AFARA_TARII_TARA.isEmpty())
        AdaugaPozitie(*l, "C2", "In ce alta tara lucreaza solicitantul?",
                      "In sectiunea \"C2\" s-a stabilit deja faptul ca persoana care depune cererea lucreaza in afara "
                      "tarii, dar nu s-a specificat inca in care tara munceste acesta.");
    if (PERSOANE_F->F_REG_TERMIC < 1)
        AdaugaPozitie(*l, "F", "Nu este specificat regimul termic",
                      "In sectiunea \"F\" nu exista inregistrat regimul termic al locuintei.");
    return l;
}

// Moves the person generator up to the highest section generator. With the person generator at 120
// and the highest section one at 125, the step is 5 and it ends at 125, so the next id lies past
// them all. Needed before a new person is inserted.
void TInfoPersoana::Regularizare_GENERATOARE(db::Query &Q)
{
    // Section rows are written under the person's id and each insert keeps its
    // section's generator at that id, so only the person generator needs to stand
    // past them all. Generators live outside transactions: they only move forward.
    static const char *const sectiuni[] = {"B",  "C",  "D",  "F",  "G",  "H",  "H1",  "H2",  "H3",  "H4",  "H5", "H6",
                                           "H7", "H8", "H9", "H10", "H11", "H12", "H13", "H14", "H15", "H16", "H17"};
    // An increment of 0 reads a generator without moving it. All the values are fetched as columns
    // of one row, so a single query is enough.
    QStringList coloane{QStringLiteral("GEN_ID(G_ID_PERSOANA, 0) AS P")};
    for (const char *s : sectiuni)
        coloane << QStringLiteral("GEN_ID(G_ID_PERSOANA_%1, 0) AS S_%1").arg(QLatin1String(s));
    Q.SetSQL(QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(coloane.join(QStringLiteral(", "))));
    int64_t persoana = 0, maxim = 0;
    Q.Open();
    // The query belongs to the caller and is used again afterwards, so it is closed on the error
    // path too before the exception goes on.
    try {
        persoana = Q.FieldByName(QStringLiteral("P")).AsInt64();
        maxim = persoana;
        for (const char *s : sectiuni)
            maxim = std::max(maxim, Q.FieldByName(QStringLiteral("S_%1").arg(QLatin1String(s))).AsInt64());
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    // maxim starts from persoana, so it can be equal but not lower. Equal means no section is
    // ahead, and no generator is moved.
    if (maxim <= persoana)
        return;
    // Run only for its side effect of advancing the generator by the difference; the value it
    // returns is not read.
    Q.SetSQL(QStringLiteral("SELECT GEN_ID(G_ID_PERSOANA, %1) AS P FROM RDB$DATABASE").arg(maxim - persoana));
    Q.Open();
    Q.Close();
}

// Saves the sections, then the lists. The bool is not used: each section row decides for itself,
// by its key, whether it is inserted or updated. That way an existing person can gain a section
// row that was not stored before.
void TInfoPersoana::Salveaza(int id_persoana, bool, db::Query &Q)
{
    PentruSectiuni(*this, [&](auto &rand, auto &lista) {
        using Row = typename std::remove_reference_t<decltype(rand)>::element_type;
        const auto cheie = Row::Descriere().Cheie;
        // The person's id is put on the row before the write, since a new person has no id until
        // its own row is inserted. It goes through the journal so that a failed save can take it
        // back.
        JurnalSalvare::Seteaza(rand->ID_PERSOANA, id_persoana);
        if ((*rand).*cheie == -1) {
            // The cache list receives its own copy of the row, so later edits in the model do not
            // reach it. The new key is then written to the model's row, which makes the next save
            // take the update branch.
            const int nou = lista.FaInsert(std::make_shared<Row>(*rand), Q);
            JurnalSalvare::Seteaza((*rand).*cheie, nou);
        } else if (Incarcate.Schimbat(*rand)) {
            lista.FaUpdate(*rand, Q);
        }
    });
    // The household goes last: its rows name children and dependants by ID_COPIL and
    // ID_PERSOANA_IN_INTRETINERE, and a newly added child or dependant has no such key until it is
    // inserted.
    ListaCopiii.Salveaza(id_persoana, Q, &Incarcate);
    ListaPersoaneInIntretinere.Salveaza(id_persoana, Q, &Incarcate);
    ComponentaFamilie.Salveaza(id_persoana, Q, &Incarcate);
}

// ---- TPersoana_InFisaPersonala

TPersoana_InFisaPersonala::TPersoana_InFisaPersonala()
{
    InitializeazaPozitieGoala();
}

// Resets the object to the model of a new person. The owned parts are replaced, not emptied, so
// raw pointers taken earlier from InfoPersoana, ListaDosare or Adeverinte are dangling after this
// call.
void TPersoana_InFisaPersonala::InitializeazaPozitieGoala()
{
    VenitLunarTotalAlFamiliei = Currency();
    VenitLunarTotalAlFaimilieiPentruVMG_2016 = Currency();
    nr_total_persoane_in_familie = 0;
    VenitLunarPerMembruDeFamilie = Currency();
    VenitLunarPerMembruDeFamilieVMG_2016 = Currency();
    Persoana = RandNou<TPERSOANE>();
    InfoPersoana = std::make_unique<TInfoPersoana>();
    ListaDosare = std::make_unique<TListaDosare>();
    Adeverinte = std::make_unique<TAdeverinte>();
}

namespace {

// Builds a line around a copy of a cached row, so edits stay in the model until saved. camp says
// which member of the line receives the row. The row is also noted in incarcate for the later
// comparison. The list owns the line; the returned pointer is only for further linking.
template <class Linie, class Lista, class Row>
Linie *AdaugaIncarcata(Lista &l, std::shared_ptr<Row> Linie::*camp, const Row &r, RanduriIncarcate &incarcate)
{
    auto x = std::make_unique<Linie>();
    (*x).*camp = std::make_shared<Row>(r);
    x->Stadiu = slVechi;
    incarcate.Retine(r);
    return l.Add(std::move(x));
}

// Loads certificate rows and ties each one to its household line through ID_COMPONENTA_PERSOANE.
// familie must already be filled, or the lookup has nothing to find.
template <class Linie, class Lista, class ListaCache, class Row>
void IncarcaCuMembru(Lista &l, std::shared_ptr<Row> Linie::*camp, ListaCache &cache, int id,
                     const TComponentaFamilie &familie, RanduriIncarcate &incarcate)
{
    for (const auto &r : RanduriPersoana(cache, id)) {
        Linie *x = AdaugaIncarcata(l, camp, *r, incarcate);
        x->LinieComponentaFamilie = familie.CautaDupaId(r->ID_COMPONENTA_PERSOANE);
    }
}

} // namespace

// Fills the model from the cache in dependency order: person, sections, children, dossiers,
// dependants, household, certificates. An exception midway leaves the model partly filled, while
// the pauses and the transaction are still undone by their destructors.
void TPersoana_InFisaPersonala::InitializeazaPozitieExistenta(int id_persoana)
{
    InitializeazaPozitieGoala();
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TListaCuDosare &cd = *Cache->ListaCuDosare;
    // Locals are destroyed in reverse order, so this must stay declared before pauze: the pauses
    // are then lifted while the transaction is still open.
    TranzactieIncarcare tranzactie;   // ends after the pauses below
    Pauze pauze;
    pauze.Adauga(*Cache->ListaPERSOANE);
    PentruSectiuni(*InfoPersoana, [&](auto &, auto &lista) { pauze.Adauga(lista); });
    pauze.Adauga(*ip.ListaCOPIII_SOLICITANTULUI);
    pauze.Adauga(*ip.ListaCOMPONENTA_PERSOANE);
    pauze.Adauga(*ip.ListaPERSOANE_IN_INTRETINERE);
    pauze.Adauga(*ip.ListaADEVERINTE_FINANTE);
    pauze.Adauga(*ip.ListaADEVERINTE_FORTELE_DE_MUNCA);
    pauze.Adauga(*ip.ListaISTORIC_ADEVERINTE_VENIT);
    pauze.Adauga(*ip.ListaREFUZ_LOC_DE_MUNCA);
    pauze.Adauga(*ip.ListaANGAJARI);
    pauze.Adauga(*ip.ListaREFUZ_CURS);
    pauze.Adauga(cd.ListaDOSARE);
    pauze.Adauga(cd.ListaCERERI_DOSAR);
    pauze.Adauga(cd.ListaCERERI_DOSAR_LINK);
    pauze.Adauga(cd.ListaANCHETE_SOCIALE_DOSAR);
    pauze.Adauga(cd.ListaLISTA_FISE_CALCUL_DOSAR);

    TListaPERSOANE::PtrRand p;
    if (!Cache->ListaPERSOANE->GetPERSOANE(id_persoana, p))
        return;   // unknown id: the model of a new person
    Persoana = std::make_shared<TPERSOANE>(*p);

    TInfoPersoana &info = *InfoPersoana;
    RanduriIncarcate &incarcate = info.Incarcate;
    incarcate.Retine(*Persoana);
    // A section with a stored row gets a copy of it, noted for comparison. One without keeps the
    // fresh row from the constructor and is not noted, since there is no loaded state to compare
    // it with.
    PentruSectiuni(info, [&](auto &rand, auto &lista) {
        using Row = typename std::remove_reference_t<decltype(rand)>::element_type;
        typename std::remove_reference_t<decltype(lista)>::PtrRand gasit;
        if (lista.Get(id_persoana, gasit)) {
            rand = std::make_shared<Row>(*gasit);
            incarcate.Retine(*rand);
        } else
            rand->InitializarePozitieNoua();
    });

    // Maps a child's id to the model's own row, not the cached one, so a household line and the
    // child's line share one object and an edit in one shows in the other.
    std::unordered_map<int, std::shared_ptr<TCOPIII_SOLICITANTULUI>> copii;
    for (const auto &r : RanduriPersoana(*ip.ListaCOPIII_SOLICITANTULUI, id_persoana))
        copii[r->ID_COPIL] =
            AdaugaIncarcata(info.ListaCopiii, &TCopil::COPIII_SOLICITANTULUI, *r, incarcate)->COPIII_SOLICITANTULUI;

    // Dossier rows are not noted in Incarcate; ListaDosare is likewise saved without being given
    // it.
    for (const auto &r : RanduriPersoana(cd.ListaDOSARE, id_persoana)) {
        auto d = std::make_unique<TDosarN>();
        d->Stadiu = slVechi;
        d->DOSARE = std::make_shared<TDOSARE>(*r);
        d->PopuleazaListeleCuDocumenteleDinDisar();
        ListaDosare->Add(std::move(d));
    }

    // dependants before the household, whose lines refer to the model's rows
    std::unordered_map<int, std::shared_ptr<TPERSOANE_IN_INTRETINERE>> intretinuti;
    for (const auto &r : RanduriPersoana(*ip.ListaPERSOANE_IN_INTRETINERE, id_persoana))
        intretinuti[r->ID_PERSOANA_IN_INTRETINERE] =
            AdaugaIncarcata(info.ListaPersoaneInIntretinere, &TPersoanaInIntretinere::PERSOANE_IN_INTRETINERE, *r,
                            incarcate)
                ->PERSOANE_IN_INTRETINERE;

    // The role text decides what a line is linked to: nothing more for the holder, the shared
    // child row, the section D row for the partner, or the shared dependant row. A COPIL or ALTUL
    // line whose id is not among the loaded rows is left out of the model.
    for (const auto &r : RanduriPersoana(*ip.ListaCOMPONENTA_PERSOANE, id_persoana)) {
        auto l = std::make_unique<TLinieComponentaFamilie>();
        l->COMPONENTA_PERSOANE = std::make_shared<TCOMPONENTA_PERSOANE>(*r);
        l->Stadiu = slVechi;
        incarcate.Retine(*r);
        const QString &rol = r->TIP_PERSOANA;
        if (rol == QLatin1String("TITULAR")) {
            info.ComponentaFamilie.Add(std::move(l), nullptr, nullptr, true, false, nullptr);
        } else if (rol == QLatin1String("COPIL")) {
            auto c = copii.find(r->ID_COPIL);
            if (c != copii.end())
                info.ComponentaFamilie.Add(std::move(l), c->second, nullptr, false, false, nullptr);
        } else if (rol == QLatin1String("PARTENER")) {
            info.ComponentaFamilie.Add(std::move(l), nullptr, nullptr, false, true, info.PERSOANE_D);
        } else if (rol == QLatin1String("ALTUL")) {
            auto a = intretinuti.find(r->ID_PERSOANA_IN_INTRETINERE);
            if (a != intretinuti.end())
                info.ComponentaFamilie.Add(std::move(l), nullptr, a->second, false, false, nullptr);
        } else {
            // An unrecognised role stops the whole load instead of dropping the line, so a
            // household is not shown with a member silently missing for that reason.
            throw EroareDate(QStringLiteral("Nu stiu cine este \"%1\"").arg(rol));
        }
    }

    // a person without a section-D row gets a partner line, unless one is stored already
    if (info.PERSOANE_D->ID_PERSOANA_D == -1) {
        bool arePartener = false;
        for (int i = 0; i < info.ComponentaFamilie.Count() && !arePartener; ++i)
            arePartener = info.ComponentaFamilie.GetItem(i)->TipPersoana == tip_persoana::Partener;
        if (!arePartener) {
            // Unlike the loaded lines, this one is neither marked slVechi nor noted in Incarcate,
            // because no stored row stands behind it.
            auto l = std::make_unique<TLinieComponentaFamilie>();
            l->COMPONENTA_PERSOANE->TIP_PERSOANA = QStringLiteral("PARTENER");
            info.ComponentaFamilie.Add(std::move(l), nullptr, nullptr, false, true, info.PERSOANE_D);
        }
    }

    // Certificates come last because they look up their member in the household built above.
    TAdeverinte &a = *Adeverinte;
    const TComponentaFamilie &familie = info.ComponentaFamilie;
    IncarcaCuMembru(a.AdeverinteFinante, &TLinieAdeverinteFinante::ADEVERINTE_FINANTE, *ip.ListaADEVERINTE_FINANTE,
                    id_persoana, familie, incarcate);
    IncarcaCuMembru(a.AdeverinteForteleDeMunca, &TLinieAdeverinteForteleDeMunca::ADEVERINTE_FORTELE_DE_MUNCA,
                    *ip.ListaADEVERINTE_FORTELE_DE_MUNCA, id_persoana, familie, incarcate);
    IncarcaCuMembru(a.RefuzLocDeMunca, &TLinieRefuzLocDeMunca::REFUZ_LOC_DE_MUNCA, *ip.ListaREFUZ_LOC_DE_MUNCA,
                    id_persoana, familie, incarcate);
    IncarcaCuMembru(a.AngajariAI, &TLinieAngajari::ANGAJARI, *ip.ListaANGAJARI, id_persoana, familie, incarcate);
    IncarcaCuMembru(a.RefuzCurs, &TLinieRefuzCurs::REFUZ_CURS, *ip.ListaREFUZ_CURS, id_persoana, familie, incarcate);
    // The income certificates are loaded without a household link, so the plain helper is enough.
    for (const auto &r : RanduriPersoana(*ip.ListaISTORIC_ADEVERINTE_VENIT, id_persoana))
        AdaugaIncarcata(a.ListaAdeverinteVenit, &TLinieAdeverinteVenit::ISTORIC_ADEVERINTE_VENIT, *r, incarcate);
}

// Household size from the code in D_TITULARUL_ESTE_SINGUR, where C is the number of active
// children and P of active dependants. With C = 2 and P = 1: blank, "0" or "1" gives 3, "2" gives
// 4, "3" gives 4 and "4" gives 5. Only the blank test trims, so a code with spaces around it
// matches nothing and throws.
int NrPersoaneInFamilie(const QString &cod, int C, int P)
{
    if (cod.trimmed().isEmpty() || cod == QLatin1String("0") || cod == QLatin1String("1"))
        return C + 1;
    if (cod == QLatin1String("2"))
        return C + 2;
    if (cod == QLatin1String("3"))
        return C + P + 1;
    if (cod == QLatin1String("4"))
        return C + P + 2;
    throw EroareDate(QStringLiteral("Nu stiu calcula numarul de persoane din familie!"));
}

void TPersoana_InFisaPersonala::CalculeazaNrTotalPersoaneInFamilie()
{
    nr_total_persoane_in_familie = NrPersoaneInFamilie(InfoPersoana->PERSOANE_D->D_TITULARUL_ESTE_SINGUR,
                                                       InfoPersoana->ListaCopiii.NrCopiiActivi(),
                                                       InfoPersoana->ListaPersoaneInIntretinere.NrPersoaneActive());
}

// Adds up the income fields of H1 to H17 twice, once in full and once for the minimum income, then
// divides both by the household size. For example, 600 in field 1 of H14 plus 3000 elsewhere, with
// 3 persons, gives 3600 and 1200 per member, but 3000 and 1000 for the minimum income.
void TPersoana_InFisaPersonala::CalculeazaVenituri()
{
    Currency total, totalVMG;
    PentruVenituri(*InfoPersoana, [&](const auto &rand, int sectiune) {
        using Row = std::remove_cv_t<std::remove_reference_t<decltype(rand)>>;
        // Campuri describes the row's income fields: Valoare is a pointer to the member and Numar
        // its number in the section. A field added to that description enters the totals without a
        // change here.
        for (const auto &e : Row::Campuri()) {
            const Currency suma = rand.*e.Valoare;
            total += suma;
            if (!(sectiune == 14 && e.Numar == 1))   // the state child allowance is not counted for the minimum income
                totalVMG += suma;
        }
    });
    VenitLunarTotalAlFamiliei = total;
    VenitLunarTotalAlFaimilieiPentruVMG_2016 = totalVMG;
    // The size must be fresh before the divisions. If the household code is unknown this throws,
    // with the totals already stored but the per-member amounts still the previous ones.
    CalculeazaNrTotalPersoaneInFamilie();
    VenitLunarPerMembruDeFamilie = ImparteJumatateLaPar(total, nr_total_persoane_in_familie);
    VenitLunarPerMembruDeFamilieVMG_2016 = ImparteJumatateLaPar(totalVMG, nr_total_persoane_in_familie);
}

// Lists what is unanswered across the whole file: the person's own fields first, then the
// sections, then the certificates. It only reports; Salveaza does not consult it.
std::unique_ptr<TListaPozitiiIncomplete> TPersoana_InFisaPersonala::EsteComplet() const
{
    auto l = std::make_unique<TListaPozitiiIncomplete>();
    const TPERSOANE &p = *Persoana;
    if (p.NUME.isEmpty())
        AdaugaPozitie(*l, "A1", "Nu exista nume",
                      "In sectiunea \"A1\" nu exista inregistrat numele persoanei care inregistreaza cererea.");
    if (p.PRENUME.isEmpty())
        AdaugaPozitie(*l, "A1", "Nu exista prenume",
                      "In sectiunea \"A1\" nu exista inregistrat prenumele persoanei care inregistreaza cererea");
    if (p.CNP.isEmpty())
        AdaugaPozitie(*l, "A1", "Nu exista CNP",
                      "In sectiunea \"A1\" nu exista inregistrat CNP-ul persoanei care inregistreaza cererea.");
    // Tested only when a CNP is present, so a missing one yields a single item and not an
    // "invalid" one as well.
    if (!p.CNP.isEmpty() && !EsteCNPValid(p.CNP))
        AdaugaPozitie(*l, "A1", "CNP invalid",
                      "In sectiunea \"A1\" s-a inregistrat un CNP pentru persoana care depune cererea, dar acesta nu "
                      "este unul valid");
    if (p.SERIE_BULETIN.isEmpty() || p.NR_BULETIN.isEmpty() || p.BULETIN_ELIBERAT_DE.isEmpty())
        AdaugaPozitie(*l, "A1", "Date incomplete pentru actul de identitate",
                      "In sectiunea \"A1\", nu au fost inregistrate informatii privind actul de identitate a persoanei "
                      "care depune cererea.");
    if (p.ID_LOCALITATE < 1)
        AdaugaPozitie(*l, "A2", "Adresa solicitantului este incompleta",
                      "In sectiunea \"A2\" nu a fost inregistrata localitatea din adresa persoanei care depune "
                      "cererea.");
    if (p.ID_STRADA < 1)
        AdaugaPozitie(*l, "A2", "Adresa solicitantului este incompleta",
                      "In sectiunea \"A2\" nu a fost inregistrata strada din adresa persoanei care depune cererea.");
    // The residence abroad is asked for only when ADRESA_AFARA is "D"; then both country and
    // locality are required.
    if (p.ADRESA_AFARA == QLatin1String("D") && (p.ALTA_TARA.isEmpty() || p.ALTA_LOCALITATE.isEmpty()))
        AdaugaPozitie(*l, "A3", "Resedinta solicitantului din afara tarii este incompleta",
                      "In sectiunea \"A3\" a fost selectat faptul ca persoana care depune cererea are resedinta in "
                      "afara tarii, dar nu a fost inregistrat nicio informatie cu privire la aceasta.");
    if (p.STARE_CIVILA == 0)
        AdaugaPozitie(*l, "A4", "Nu ati clarificat starea civila a solicitantului",
                      "In sectiunea \"A4\" nu exista informatii despre starea civila a persoanei care depune cererea.");
    // Only answer 7 needs a written explanation, in the same way as 11 does for the professional
    // situation.
    if (p.STARE_CIVILA == 7 && p.STARE_CIVILA_ALTA.isEmpty())
        AdaugaPozitie(*l, "A4", "Starea civila a solicitantului este neclara",
                      "In sectiunea \"A4\" s-a inregistrat faptul ca starea civila este una in afara celor "
                      "\"cunoscute\", dar nu s-au inregistrat detalii.");
    if (p.SITUATIA_SCOLARA == 0)
        AdaugaPozitie(*l, "A5", "Situatia scolara a solicitantului este neclara",
                      "In sectiunea \"A5\" nu s-a stabilit situatia scolara a persoanei care depune cererea.");
    // 0 is already reported just above and 1 asks for no document, so proof is wanted from 2 up.
    if (p.SITUATIA_SCOLARA > 1 && p.SITUATIA_SCOLARA_ACT_DOVEDITOR.isEmpty())
        AdaugaPozitie(*l, "A5", "Nu a fost atasat niciun act doveditor pentru studii",
                      "In sectiunea \"A5\" nu s-a inregistrat un act doveditor pentru scoala aboslvita de persoana "
                      "care depune cererea");
    if (p.IN_CALITATE_DE_REPREZENTANT_AL < 1)
        AdaugaPozitie(*l, "In calitate de reprezentant al", "Care este calitatea solicitnantului in acest dosar?",
                      "In sectiunea \"In calitate de reprezentant al\", nu s-a facut nicio specificatie.");
    // the same question is answered on tab F: an answer given there is no missing item
    const int f = InfoPersoana && InfoPersoana->PERSOANE_F ? InfoPersoana->PERSOANE_F->F_GOSPODARESTE : 0;
    if (p.H0 < 1 && !(f >= 1 && f <= 3))
        AdaugaPozitie(*l, "H0", "Cu cine gospodareste bunurile?",
                      "In sectiunea \"H0\" nu ati specificat impreuna cu cine gospodareste bunurile.");
    l->AdaugaListaCompleta(*InfoPersoana->EsteComplet());
    l->AdaugaListaCompleta(*Adeverinte->EsteComplet());
    return l;
}

// Returns the objection to show the user, or an empty text when there is none. A missing CNP is no
// objection here, though EsteComplet lists it. Salveaza does not call this, so asking first is up
// to the caller.
QString TPersoana_InFisaPersonala::PotSalva() const
{
    const QString &cnp = Persoana->CNP;
    if (!cnp.isEmpty() && !GrupFunctiiValidari::ValidareCNP(cnp))
        return QStringLiteral("\r\n     - CNP introdus pentru titularul de dosar (%1) este invalid").arg(cnp);
    return QString();
}

// Writes the whole file and returns the person's id, new or existing. Nothing is committed or
// rolled back here: that stays with the caller, who sees any failure as an exception.
int TPersoana_InFisaPersonala::Salveaza(db::Query &Q)
{
    // refused before the first write, so that nothing of the file is sent; every window that opens
    // the file ends here, so the right is asked here and not only where the file opens
    VerificaDrept(Sectiune::AdaugaModificaTitulari);
    ListaDosare->RefuzaFiseFaraCerere();
    // Must exist before the first JurnalSalvare::Seteaza below, since it is what Anuleaza later
    // uses to undo the keys set in the model.
    JurnalSalvare jurnal;
    try {
        TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
        int id = Persoana->ID_PERSOANA;
        const bool nou = id == -1;
        if (nou) {
            // Only a new person draws an id from the generator, so only then does the generator
            // have to be brought past the section ones.
            TInfoPersoana::Regularizare_GENERATOARE(Q);
            id = persoane.FaInsert(std::make_shared<TPERSOANE>(*Persoana), Q);
            // If a later step fails, the journal returns this key to -1, so the next attempt
            // inserts the person again and does not update a row that was rolled back.
            JurnalSalvare::Seteaza(Persoana->ID_PERSOANA, id);
        } else if (InfoPersoana->Incarcate.Schimbat(*Persoana)) {
            // the holder's row before any other row of his, as every save of a person takes them: a change
            // request of the same holder then waits for this save, or this one for it, never each for the
            // other; written, it is held anyway
            persoane.FaUpdate(*Persoana, Q);
            TitularulScris(Q, id);
        } else {
            // An unchanged row is not written, so it is held explicitly here to keep the same
            // order of taking rows as in the branch above.
            TineTitularul(Q, id);
        }
        InfoPersoana->Salveaza(id, nou, Q);
        if (nou)
            Adeverinte->FaraCopiiDinTriggeriiVenitului(id, Q);
        ListaDosare->Salveaza(id, Q);
        // Certificates follow InfoPersoana because they refer to household rows by key, and a new
        // household row gets its key there. Incarcate is passed on since the load noted the
        // certificate rows in it.
        Adeverinte->Salveaza(id, Q, &InfoPersoana->Incarcate);
        return id;
    } catch (...) {
        // Takes back the keys and ids set in the model, so that it matches the database again once
        // the caller rolls back; the original exception then continues to the caller.
        jurnal.Anuleaza();
        throw;
    }
}

// Gathers the new documents of all dossiers in the list; a null list gives an empty set. Numbers
// are remembered after gathering, because retineAratate walks the gathered documents.
NumereDocumenteNoi::NumereDocumenteNoi(const TListaDosare *dosare)
{
    for (int i = 0; dosare && i < dosare->Count(); ++i)
        adauga(dosare->GetItem(i));
    retineAratate();
}

NumereDocumenteNoi::NumereDocumenteNoi(TDosarN &dosar)
{
    adauga(&dosar);
    retineAratate();
}

// Collects raw pointers to the new requests and inquiries of one dossier, skipping a deleted
// dossier or one without its row. The dossier must outlive this object and keep its lines in
// place.
void NumereDocumenteNoi::adauga(TDosarN *d)
{
    if (!d->DOSARE || d->Stadiu == slSters)
        return;
    // a line a failed save left with its key unsaved is still new
    for (int j = 0; d->ListaCereri && j < d->ListaCereri->Count(); ++j)
        if (TCerereN *c = d->ListaCereri->GetItem(j);
            c->StareLinie == slNou || (c->StareLinie != slSters && c->CERERI_DOSAR->ID_CERERE == -1))
            m_cereri.push_back(c);
    // The same rule as for requests: new by state, or not deleted and still without a key.
    for (int j = 0; d->ListaAncheteSociale && j < d->ListaAncheteSociale->Count(); ++j)
        if (TAnchetaSocialaN *a = d->ListaAncheteSociale->GetItem(j);
            a->StareLinie == slNou ||
            (a->StareLinie != slSters && a->ANCHETE_SOCIALE_DOSAR->ID_ANCHETA_SOCIALA == -1))
            m_anchete.push_back(a);
}

// Remembers the address of each number field with its present value, so PuneInapoi can write it
// back. The row objects must therefore not be replaced in the meantime.
void NumereDocumenteNoi::retineAratate()
{
    for (TCerereN *c : m_cereri) {
        m_aratate.emplace_back(&c->CERERI_DOSAR->NR_CERERE, c->CERERI_DOSAR->NR_CERERE);
        // BKCerere carries its own copy of the request number, so it is remembered and restored
        // separately.
        if (c->BKCerere)
            m_aratate.emplace_back(&c->BKCerere->NR_CERERE, c->BKCerere->NR_CERERE);
    }
    for (TAnchetaSocialaN *a : m_anchete)
        m_aratate.emplace_back(&a->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT, a->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT);
}

// Hands the addresses of the numbers to RenumeroteazaDocumenteNoi, which can change them in place,
// and returns its message. The flag tells inquiries (true) from requests (false).
QString NumereDocumenteNoi::Verifica(db::Query &Q)
{
    std::vector<DocumentNou> documente;
    std::vector<QString> inainte;
    for (TCerereN *c : m_cereri) {
        documente.push_back({&c->CERERI_DOSAR->NR_CERERE, false});
        inainte.push_back(c->CERERI_DOSAR->NR_CERERE);
    }
    for (TAnchetaSocialaN *a : m_anchete)
        documente.push_back({&a->ANCHETE_SOCIALE_DOSAR->NR_DOCUMENT, true});
    const QString spus = RenumeroteazaDocumenteNoi(Q, documente);
    // inainte runs parallel to m_cereri. If a request goes from "15" to "17", its BKCerere copy
    // becomes "17" too; where the number did not change, the copy is left alone.
    for (size_t i = 0; i < m_cereri.size(); ++i)
        if (TCerereN *c = m_cereri[i]; c->BKCerere && c->CERERI_DOSAR->NR_CERERE != inainte[i])
            c->BKCerere->NR_CERERE = c->CERERI_DOSAR->NR_CERERE;
    return spus;
}

// Restores the numbers as they were when this object was built, not as of the last Verifica, so
// several checks in a row are undone by one call.
void NumereDocumenteNoi::PuneInapoi()
{
    for (auto &[n, v] : m_aratate)
        *n = v;
}

} // namespace UAsistentaInput
