#include "TListaDosareLoco.h"

#include "datamodel/ContorModificari.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <algorithm>

namespace UProceduriCalcul {

using namespace UStructuriDate;

namespace {

bool Monoparental(const TPERSOANE_D *d)
{
    const QString f = d ? d->D_TITULARUL_ESTE_SINGUR.trimmed() : QString();
    return f != u"2" && f != u"4";
}

} // namespace

Currency SumaCumSePastreaza(Currency suma)
{
    return Currency::FromRaw(suma.DivRound(100).Raw() * 100);
}

TListaDosareLoco::TListaDosareLoco() = default;
TListaDosareLoco::~TListaDosareLoco() = default;

void TListaDosareLoco::PastreazaRevendicarea(std::unique_ptr<RevendicareLucrare> r)
{
    m_revendicare = std::move(r);
}

template <class F>
void TListaDosareLoco::PentruDosareleTitularului(int id_persoana, F &&f)
{
    auto it = std::lower_bound(DictPersoane.begin(), DictPersoane.end(), std::pair<int, int>(id_persoana, -1));
    for (; it != DictPersoane.end() && it->first == id_persoana; ++it)
        f(*Dict[size_t(it->second)]);
}

void TListaDosareLoco::NumaraCopil(int id_persoana, bool Nerepetent)
{
    PentruDosareleTitularului(id_persoana, [&](TDosarLoco &d) {
        ++d.nr_copii;
        if (Nerepetent)
            ++d.nr_copii_nerepetenti;
    });
}

void TListaDosareLoco::NumaraPersoanaInIntretinere(int id_persoana)
{
    PentruDosareleTitularului(id_persoana, [](TDosarLoco &d) { ++d.NrPersoaneInIntretinere; });
}

void TListaDosareLoco::NumaraPartener(int id_persoana)
{
    PentruDosareleTitularului(id_persoana, [](TDosarLoco &d) { d.nr_parteneri = 1; });
}

namespace {
// entries per block: a block stays well under the size the allocator takes straight from the system
constexpr size_t DosarePeBloc = std::max<size_t>(1, 64 * 1024 / sizeof(TDosarLoco));
}

TDosarLoco &TListaDosareLoco::IntrareNoua()
{
    if (m_blocuri.empty() || m_inUltimulBloc == DosarePeBloc) {
        m_blocuri.push_back(std::make_unique<TDosarLoco[]>(DosarePeBloc));
        m_inUltimulBloc = 0;
    }
    TDosarLoco *d = &m_blocuri.back()[m_inUltimulBloc++];
    Dict.push_back(d);
    return *d;
}

void TListaDosareLoco::Populeaza()
{
    Dict.clear();
    DictPersoane.clear();
    m_blocuri.clear();
    m_inUltimulBloc = 0;
    m_lasate = 0;

    TListaCuDosare &ld = *Cache->ListaCuDosare;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    PauzaValidare p1(ld.ListaLISTA_FISE_CALCUL_DOSAR);
    PauzaValidare p2(ld.ListaDOSARE);
    PauzaValidare p3(*ip.ListaCOPIII_SOLICITANTULUI);
    PauzaValidare p4(*ip.ListaPERSOANE_IN_INTRETINERE);
    PauzaValidare p5(*ip.ListaPERSOANE_D);
    auto &fise = ld.ListaLISTA_FISE_CALCUL_DOSAR;
    m_hashFise = fise.HashCurent();

    // the latest sheet of each case file first, so that each entry copies one row once
    // the masters themselves, read only: the copies of every sheet would be made again after each save
    struct Fisa
    {
        int dosar, id;
        const TLISTA_FISE_CALCUL_DOSAR *rand;
    };
    std::vector<Fisa> ultima;
    ultima.reserve(size_t(ld.ListaLISTA_FISE_CALCUL_DOSAR.NumarRanduri()));
    ld.ListaLISTA_FISE_CALCUL_DOSAR.ParcurgeMasterii(
        [&](const TLISTA_FISE_CALCUL_DOSAR &f) { ultima.push_back({f.ID_DOSAR, f.ID_FISA_CALCUL, &f}); });
    // by case file, the latest sheet first: it is the one kept
    std::sort(ultima.begin(), ultima.end(),
              [](const Fisa &a, const Fisa &b) { return a.dosar != b.dosar ? a.dosar < b.dosar : a.id > b.id; });
    ultima.erase(std::unique(ultima.begin(), ultima.end(), [](const Fisa &a, const Fisa &b) { return a.dosar == b.dosar; }),
                 ultima.end());
    Dict.reserve(ultima.size());
    DictPersoane.reserve(ultima.size());
    for (const Fisa &f : ultima) {
        TListaDOSARE::PtrRand dosar;
        if (!ld.ListaDOSARE.GetDOSARE(f.dosar, dosar))
            throw EroareDate(QStringLiteral("Am intamplinat probleme la identificarea unui dosar dupa fisa de calcul!"));
        TDosarLoco &d = IntrareNoua();
        d.id_dosar = dosar->ID_DOSAR;
        d.id_persoana = dosar->ID_PERSOANA;
        d.nr_dosar = dosar->NR_DOSAR;
        d.InPlata = dosar->SUMA_IN_PLATA;
        d.NrOreInPlata = dosar->ORE_MUNCITE;
        d.FaraCalcul = !TipDosarDinCod(dosar->TIP_DOSAR, d.TipDosar);
        d.LISTA_FISE_CALCUL_DOSAR_Existent.CloneazaDinElementul(*f.rand);
        d.LISTA_FISE_CALCUL_DOSAR_Calculat.CloneazaDinElementul(*f.rand);
        DictPersoane.emplace_back(d.id_persoana, int(Dict.size()) - 1);
    }
    std::sort(DictPersoane.begin(), DictPersoane.end());

    // every master row once, in key order; the counts do not depend on the order
    ip.ListaCOPIII_SOLICITANTULUI->ParcurgeMasterii(
        [&](const TCOPIII_SOLICITANTULUI &c) { NumaraCopil(c.ID_PERSOANA, c.REPETENT == 0); });
    ip.ListaPERSOANE_IN_INTRETINERE->ParcurgeMasterii(
        [&](const TPERSOANE_IN_INTRETINERE &i) { NumaraPersoanaInIntretinere(i.ID_PERSOANA); });
    ip.ListaPERSOANE_D->ParcurgeMasterii([&](const TPERSOANE_D &d) {
        if (!d.D1_NUME.trimmed().isEmpty())
            NumaraPartener(d.ID_PERSOANA);
    });
}

void TListaDosareLoco::CalculeazaDosare(TDateTime DataCalcul)
{
    // a program left open over a change of the legal values must not keep the old ones
    ValoareISR_SE = Currency::FromLei(-1);
    MultiplicatorISR_SE = Currency::FromLei(-1);

    TConfigurari &cfg = *Cache->Configurari;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    // every lookup below reads memory only: no list refreshes itself per case file
    PauzaValidare p1(cfg.ListaCFG_SAL_MIN);
    PauzaValidare p2(cfg.ListaCFG_AJUTOR_INCALZIRE);
    PauzaValidare p3(cfg.ListaCFG_AJUTOR_INCALZIRE_LINII);
    PauzaValidare p4(cfg.ListaFORMULE_ISR);
    PauzaValidare p5(cfg.ListaFORMULE_ISR_VALORI_ASF);
    PauzaValidare p6(cfg.ListaFORMULE_ISR_SE);
    PauzaValidare p7(cfg.ListaFORMULE_SALAR_MINIM);
    PauzaValidare p8(*Cache->ListaPREZENTE_GRADINITA);
    PauzaValidare p9(*ip.ListaCOPIII_SOLICITANTULUI);
    PauzaValidare p10(*ip.ListaPERSOANE_IN_INTRETINERE);

    const TDateTime azi = TDateTime::FromDate(QDate::currentDate());
    std::unique_ptr<TIndexGradinita> index;
    // holder by holder in key order: each holder's rows are looked up once, and neighbouring
    // keys keep the lookups in memory already read, so the cost per case file stays flat as the town grows
    // DictPersoane holds each holder's case files together, in key order
    for (size_t i = 0; i < DictPersoane.size();) {
        const int titular = DictPersoane[i].first;
        const SectiuniH H = SectiuniH::DinCache(titular);
        for (; i < DictPersoane.size() && DictPersoane[i].first == titular; ++i)
            CalculeazaDosar(*Dict[size_t(DictPersoane[i].second)], H, DataCalcul, azi, index);
    }
}

void TListaDosareLoco::CalculeazaDosar(TDosarLoco &d, const SectiuniH &H, TDateTime DataCalcul, TDateTime Azi,
                                       std::unique_ptr<TIndexGradinita> &Index)
{
    if (d.FaraCalcul)
        return;
    TInfoPersoane &ip = *Cache->InfoPersoane;
    TListaPERSOANE_D::PtrRand sectiuneaD;
    ip.ListaPERSOANE_D->GetPERSOANE_D(d.id_persoana, sectiuneaD);
    TListaPERSOANE_F::PtrRand sectiuneaF;
    ip.ListaPERSOANE_F->GetPERSOANE_F(d.id_persoana, sectiuneaF);
    const int M = d.nr_copii + d.NrPersoaneInIntretinere + d.nr_parteneri + 1;
    TLISTA_FISE_CALCUL_DOSAR &fisa = d.LISTA_FISE_CALCUL_DOSAR_Calculat;

    try {
        switch (d.TipDosar) {
        case TTipDosar::tdVMG:
        case TTipDosar::tdUrgenta:
        case TTipDosar::tdInmormantare:
            CalculeazaFisaVMG(fisa, fisa.NR_1, d.nr_copii, DataCalcul, H);
            break;
        case TTipDosar::tdASF: {
            Currency coeficient;
            CalculeazaFisaASF(fisa, 1, SumeazaVenituri(H).TotalDeclarat, d.nr_copii_nerepetenti, M, fisa.ISR,
                              Monoparental(sectiuneaD.get()), Azi, coeficient);
            break;
        }
        case TTipDosar::tdIncalzire: {
            const QString prefix = QStringLiteral("Dosarul nr. %1: ").arg(d.nr_dosar);
            try {
                // no section F row is no heating kind chosen, as on the calculation sheet
                CalculeazaFisaIncalzire(fisa, 1, d.nr_copii, sectiuneaF ? sectiuneaF->F_REG_TERMIC : -1, M,
                                        SumeazaVenituri(H).TotalDeclarat);
            } catch (const ELipsaConfigurareLegala &) {
                throw;
            } catch (const EroareDate &e) {
                throw EroareDate(prefix + e.Message());
            }
            break;
        }
        case TTipDosar::tdSuplimentEducational: {
            if (!Index)
                Index = std::make_unique<TIndexGradinita>(*ip.ListaCOPIII_SOLICITANTULUI,
                                                          *ip.ListaPERSOANE_IN_INTRETINERE);
            TPERSOANE_D faraD;
            if (!sectiuneaD) {
                faraD.InitializarePozitieNoua();
                faraD.ID_PERSOANA = d.id_persoana;
            }
            const QDate zi = DataCalcul.ToDate();
            CalculeazaFisaSuplimentPrescolari(fisa, *Index, H, sectiuneaD ? *sectiuneaD : faraD, zi.month(), zi.year());
            // the routine leaves the application to the case model's save, which this run has not:
            // a sheet written with -1 would break the link to the applications and never be saved
            if (fisa.ID_CERERE == -1)
                fisa.ID_CERERE = d.LISTA_FISE_CALCUL_DOSAR_Existent.ID_CERERE;
            break;
        }
        case TTipDosar::tdEnergie: {
            TListaCERERI_DOSAR::PtrRand cerere;
            if (Cache->ListaCuDosare->ListaCERERI_DOSAR.GetCERERI_DOSAR(d.LISTA_FISE_CALCUL_DOSAR_Existent.ID_CERERE,
                                                                        cerere))
                CalculeazaFisaSuplimentEnergie(fisa, *cerere);
            break;
        }
        default:
            throw EroareDate(QStringLiteral("Oare, in apelul procedurilor de calcul, a aparut un tip nou de dosare si "
                                            "ai uitat aici sa-i scrii codul?!?!"));
        }
    } catch (const ELipsaConfigurareLegala &e) {
        throw EroareDate(e.MesajPentruDosar(d.nr_dosar));
    }
}

int TListaDosareLoco::SalveazaModificarile(db::Query *Q1_Extern, db::Query *Q2_Extern)
{
    if (!Q1_Extern != !Q2_Extern)
        throw EroareDate(QStringLiteral("<mesaj intern>\r\nSalvarea fiselor recalculate cere ambele interogari sau "
                                        "niciuna."));
    const bool proprie = !Q1_Extern;
    db::Query &Q1 = proprie ? *GlobalQ1 : *Q1_Extern;
    db::Query &Q2 = proprie ? *GlobalQ2 : *Q2_Extern;
    auto &lista = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;

    std::unique_ptr<db::RollbackGuard> garda;
    if (proprie) {
        GlobalTR->StartTransaction();
        garda = std::make_unique<db::RollbackGuard>(*GlobalTR);
    }
    std::vector<std::pair<TDosarLoco *, int>> salvate;   // each with its latest sheet's id, for a failure
    std::vector<TDosarLoco *> schimbate;
    int numar = 0;
    try {
        // read inside the transaction that writes: a sheet another workstation saved after this set
        // was filled is never written over with one computed from what it replaced
        schimbate = SchimbateIntreTimp(Q1);
        for (TDosarLoco *d : schimbate)
            d->SchimbatIntreTimp = true;
        lista.FaInsertMasivStart(Q1, Q2);
        for (TDosarLoco *intrare : Dict) {
            TDosarLoco &d = *intrare;
            if (d.FaraCalcul || d.SchimbatIntreTimp)
                continue;
            TLISTA_FISE_CALCUL_DOSAR &calculat = d.LISTA_FISE_CALCUL_DOSAR_Calculat;
            const TLISTA_FISE_CALCUL_DOSAR &existent = d.LISTA_FISE_CALCUL_DOSAR_Existent;
            if (SumaCumSePastreaza(calculat.CUANTUM_AJUTOR) == SumaCumSePastreaza(existent.CUANTUM_AJUTOR)
                && calculat.NR_ORE_MUNCA_CALCULAT == existent.NR_ORE_MUNCA_CALCULAT)
                continue;
            salvate.emplace_back(&d, calculat.ID_FISA_CALCUL);
            // the cached copy holds what the row holds
            calculat.CUANTUM_AJUTOR = SumaCumSePastreaza(calculat.CUANTUM_AJUTOR);
            calculat.ID_FISA_CALCUL = -1;
            lista.FaInsertMasiv(calculat, Q1, Q2);
            d.PlataCalculata = calculat.CUANTUM_AJUTOR;
            d.NrOreCalculate = calculat.NR_ORE_MUNCA_CALCULAT;
            d.AmDosarModificat = true;
            ++numar;
        }
    } catch (...) {
        // an own transaction goes back first, so that the stop's refresh reads no row of it
        if (proprie && GlobalTR->Active())
            GlobalTR->Rollback();
        try {
            lista.FaInsertMasivStop(Q1, Q2);
        } catch (...) {
        }
        for (TDosarLoco *d : schimbate)
            d->SchimbatIntreTimp = false;
        if (proprie) {
            if (GlobalTR->Active())
                GlobalTR->Rollback();
            for (auto &[d, idVechi] : salvate) {
                d->LISTA_FISE_CALCUL_DOSAR_Calculat.ID_FISA_CALCUL = idVechi;
                d->PlataCalculata = Currency();
                d->NrOreCalculate = Currency();
                d->AmDosarModificat = false;
            }
        }
        throw;
    }
    lista.FaInsertMasivStop(Q1, Q2);
    if (proprie)
        GlobalTR->Commit();
    // the stop's refresh has read the sheets stored now: what the caller reads of these case files
    // is what the other workstation saved
    PreiaFisaStocata(schimbate);
    m_lasate = int(schimbate.size());
    return numar;
}

bool TListaDosareLoco::SchimbataDupaCitire(TDosarLoco &d, int64_t hashStocat, bool reimprospatata)
{
    if (d.HashExistent == -1 && !reimprospatata)
        d.HashExistent = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR.HashRand(
            d.LISTA_FISE_CALCUL_DOSAR_Existent.ID_FISA_CALCUL);
    // a counter not known leaves the key alone to judge: never a case file left at every run
    return d.HashExistent != -1 ? hashStocat != d.HashExistent : reimprospatata;
}

std::vector<TDosarLoco *> TListaDosareLoco::SchimbateIntreTimp(db::Query &Q) const
{
    std::vector<TDosarLoco *> schimbate;
    if (Dict.empty())
        return schimbate;
    db::Query q(Q.Db(), Q.Tr());
    // only the sheets written or deleted since the fill, found through the counters' indexes
    q.SetSQL(QStringLiteral("SELECT ID_DOSAR, ID_FISA_CALCUL, FC_HASH FROM LISTA_FISE_CALCUL_DOSAR "
                            "WHERE FC_HASH > :FC_HASH"));
    q.ParamByName(QStringLiteral("FC_HASH")).SetAsInt64(m_hashFise);
    const auto &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
    // the run keeps the list from refreshing between the fill and here, so the counter it holds of
    // a sheet is the one read; a list refreshed meanwhile knows none of them for sure
    const bool reimprospatata = fise.HashCurent() != m_hashFise;
    std::vector<int> sterse;
    try {
        q.Open();
        while (!q.Eof()) {
            TDosarLoco *d = nullptr;
            if (GetPozitie(q.Fields(0).AsInteger(), d)) {
                const int id = q.Fields(1).AsInteger();
                const int existent = d->LISTA_FISE_CALCUL_DOSAR_Existent.ID_FISA_CALCUL;
                // an older sheet edited is no new latest one
                if (id > existent || (id == existent && SchimbataDupaCitire(*d, q.Fields(2).AsInt64(), reimprospatata)))
                    schimbate.push_back(d);
            }
            q.Next();
        }
        q.Close();
        q.SetSQL(QStringLiteral("SELECT PK ") + QLatin1String(DeletiiTabelei).arg(QStringLiteral("DEN_TABELA"))
                 + QStringLiteral(" AND FC_HASH > :FC_HASH"));
        q.ParamByName(QStringLiteral("DEN_TABELA")).SetAsString(QStringLiteral("LISTA_FISE_CALCUL_DOSAR"));
        q.ParamByName(QStringLiteral("FC_HASH")).SetAsInt64(m_hashFise);
        q.Open();
        while (!q.Eof()) {
            sterse.push_back(q.Fields(0).AsInteger());
            q.Next();
        }
        q.Close();
    } catch (...) {
        q.Close();
        throw;
    }
    if (!sterse.empty()) {
        std::sort(sterse.begin(), sterse.end());
        for (TDosarLoco *d : Dict)
            if (std::binary_search(sterse.begin(), sterse.end(), d->LISTA_FISE_CALCUL_DOSAR_Existent.ID_FISA_CALCUL))
                schimbate.push_back(d);
    }
    std::sort(schimbate.begin(), schimbate.end(),
              [](const TDosarLoco *a, const TDosarLoco *b) { return a->id_dosar < b->id_dosar; });
    schimbate.erase(std::unique(schimbate.begin(), schimbate.end()), schimbate.end());
    return schimbate;
}

void TListaDosareLoco::PreiaFisaStocata(const std::vector<TDosarLoco *> &schimbate)
{
    if (schimbate.empty())
        return;
    const auto &fise = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
    // schimbate is ordered by case file
    std::vector<const TLISTA_FISE_CALCUL_DOSAR *> ultima(schimbate.size(), nullptr);
    fise.ParcurgeMasteriiOricum([&](const TLISTA_FISE_CALCUL_DOSAR &f) {
        const auto it = std::lower_bound(schimbate.begin(), schimbate.end(), f.ID_DOSAR,
                                         [](const TDosarLoco *d, int id) { return d->id_dosar < id; });
        if (it == schimbate.end() || (*it)->id_dosar != f.ID_DOSAR)
            return;
        const TLISTA_FISE_CALCUL_DOSAR *&u = ultima[size_t(it - schimbate.begin())];
        if (!u || f.ID_FISA_CALCUL > u->ID_FISA_CALCUL)
            u = &f;
    });
    for (size_t i = 0; i < schimbate.size(); ++i) {
        TDosarLoco &d = *schimbate[i];
        // every sheet of it deleted elsewhere: the copies read stay, and nothing was saved
        if (!ultima[i])
            continue;
        d.LISTA_FISE_CALCUL_DOSAR_Existent.CloneazaDinElementul(*ultima[i]);
        d.LISTA_FISE_CALCUL_DOSAR_Calculat.CloneazaDinElementul(*ultima[i]);
        d.HashExistent = fise.HashRand(ultima[i]->ID_FISA_CALCUL);
    }
}

bool TListaDosareLoco::GetPozitie(int id_dosar, TDosarLoco *&ouDosarLoco) const
{
    const auto it = std::lower_bound(Dict.begin(), Dict.end(), id_dosar,
                                     [](const TDosarLoco *d, int id) { return d->id_dosar < id; });
    if (it == Dict.end() || (*it)->id_dosar != id_dosar) {
        ouDosarLoco = nullptr;
        return false;
    }
    ouDosarLoco = *it;
    return true;
}

} // namespace UProceduriCalcul
