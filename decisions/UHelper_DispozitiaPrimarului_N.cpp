#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include "benefits/calculation/TListaDosareLoco.h"
#include "core/util/EroareAplicatie.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/OrdineNume.h"
#include "datamodel/TCache.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

using namespace UStructuriDate;

namespace UHelper_DispozitiaPrimarului_N {

namespace {

const QString MesajTipNou =
    QStringLiteral("Se pare ca a aparut un tip nou de dosar, iar aici ai uitat sa-i implementezi codul!");

QString DenumireBeneficiu(int tip)
{
    switch (tip) {
    case 1: return QStringLiteral("VMG");
    case 2: return QStringLiteral("Ajutor urgenta");
    case 3: return QStringLiteral("Ajutor inmormantare");
    case 4:
    case 5: return QStringLiteral("ASF");
    case 6: return QStringLiteral("Ajutor incalzire");
    case 7: return QStringLiteral("Supliment educational");
    case 8: return QStringLiteral("Indemnizatie persoane cu handicap");
    case 100: return QStringLiteral("Supliment pentru energie");
    default: throw EroareAplicatie(MesajTipNou);
    }
}

// The reasons of one case file joined by ", " in one allocation, or none for a single
// reason (the text then shares the literal's): a run classifies every case file of the town.
class Motive
{
public:
    void Adauga(const QString &motiv) { m_m[m_n++] = motiv; }
    bool Gol() const { return m_n == 0; }
    QString Text() const
    {
        if (m_n <= 1)
            return m_n ? m_m[0] : QString();
        qsizetype lungime = 2 * (m_n - 1);
        for (int i = 0; i < m_n; ++i)
            lungime += m_m[i].size();
        QString t;
        t.reserve(lungime);
        for (int i = 0; i < m_n; ++i) {
            if (i)
                t += QLatin1String(", ");
            t += m_m[i];
        }
        return t;
    }

private:
    std::array<QString, 8> m_m;
    int m_n = 0;
};

// Every list the run reads, paused with one refresh each and restarted on every exit.
struct PauzeCitire
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    TInfoPersoane &p = *Cache->InfoPersoane;
    PauzaValidare<TListaDOSARE> p1{d.ListaDOSARE};
    PauzaValidare<TListaPERSOANE> p2{*Cache->ListaPERSOANE};
    PauzaValidare<TListaPERSOANE_D> p3{*p.ListaPERSOANE_D};
    PauzaValidare<TListaCOPIII_SOLICITANTULUI> p4{*p.ListaCOPIII_SOLICITANTULUI};
    PauzaValidare<TListaPERSOANE_IN_INTRETINERE> p5{*p.ListaPERSOANE_IN_INTRETINERE};
    PauzaValidare<TListaCERERI_DOSAR> p6{d.ListaCERERI_DOSAR};
    PauzaValidare<TListaANCHETE_SOCIALE_DOSAR> p7{d.ListaANCHETE_SOCIALE_DOSAR};
    PauzaValidare<TListaLISTA_FISE_CALCUL_DOSAR> p8{d.ListaLISTA_FISE_CALCUL_DOSAR};
    PauzaValidare<TListaADEVERINTE_FORTELE_DE_MUNCA> p9{*p.ListaADEVERINTE_FORTELE_DE_MUNCA};
    PauzaValidare<TListaADEVERINTE_FINANTE> p10{*p.ListaADEVERINTE_FINANTE};
    PauzaValidare<TCONFIGURARE> p11{Cache->Configurari->CONFIGURARE};
    PauzaValidare<TListaSITUATIE_LUNARA> p12{Cache->SituatiiLunare->ListaSITUATIE_LUNARA};
    PauzaValidare<TListaDISPOZITIA_PRIMARULUI> p13{d.ListaDISPOZITIA_PRIMARULUI};
};

} // namespace

const std::array<TDescriereFel, NrFeluriDispozitie> &FeluriDispozitie()
{
    static const std::array<TDescriereFel, NrFeluriDispozitie> t{{
        {fdAcordare, TLista::InAsteptare, "P", "ACORDARE"},
        {fdSuspendare, TLista::Suspendare, "S", "SUSPENDARE"},
        {fdModificare, TLista::Modificare, "P", "MODIFICARE"},
        {fdRepunere, TLista::RepunereInPlata, "P", "REPUNERE"},
        {fdRepunereSiModificare, TLista::RepunereInPlataSiModificare, "P", "REPUNERE IN PLATA SI MODIFICARE"},
        {fdIncetare, TLista::Incetare, "I", "INCETARE"},
        {fdNeacordare, TLista::Neacordare, "N", "NEACORDARE"},
        {fdRespingere, TLista::PtRespingere, "N", "RESPINGERE"},
    }};
    return t;
}

TDateTime InceputFereastraAnchete(int PentruLuna, int PentruAnul)
{
    if (PentruLuna > 6)
        return TDateTime::EncodeDate(PentruAnul, PentruLuna - 6, 1);
    return TDateTime::EncodeDate(PentruAnul - 1, PentruLuna + 6, 1);
}

// ---- TDosar

void TDosar::CloneazaDinObiectul(const TDosar &D)
{
    fid_fisa_calcul_max = D.fid_fisa_calcul_max;
    id_dosar = D.id_dosar;
    NrDosar = D.NrDosar;
    DataDosar = D.DataDosar;
    TipDosar = D.TipDosar;
    TipDosar_INT = D.TipDosar_INT;
    StadiuVechi = D.StadiuVechi;
    id_persoana = D.id_persoana;
    NumeSiPrenume = D.NumeSiPrenume;
    AdresaTituar = D.AdresaTituar;
    CNP = D.CNP;
    NrPersoane = D.NrPersoane;
    NrPersoaneDintreCareCopii = D.NrPersoaneDintreCareCopii;
    cerere_nr = D.cerere_nr;
    cerere_data = D.cerere_data;
    CuantumAjutor_Anterior = D.CuantumAjutor_Anterior;
    CuantumAjutor_CalculatCurent = D.CuantumAjutor_CalculatCurent;
    NrOre_Anterior = D.NrOre_Anterior;
    NrOre_CalculatCurent = D.NrOre_CalculatCurent;
    MotivSuspendare_Incetare = D.MotivSuspendare_Incetare;
    ElementeLipsaLaDosar = D.ElementeLipsaLaDosar;
}

void TDosar::Gestioneaza_id_fisa_calcul(int id_fisa_calcul, Currency CuantumAnterior)
{
    if (id_fisa_calcul > fid_fisa_calcul_max) {
        fid_fisa_calcul_max = id_fisa_calcul;
        CuantumAjutor_CalculatCurent = CuantumAnterior;
    }
}

// ---- TAdeverinteComasate

void TAdeverinteComasate::Populeaza()
{
    Dict.clear();
    TInfoPersoane &p = *Cache->InfoPersoane;
    for (const auto &a : p.ListaADEVERINTE_FORTELE_DE_MUNCA->Lista()) {
        auto [it, nou] = Dict.try_emplace(a->ID_PERSOANA);
        it->second.id_persoana = a->ID_PERSOANA;
        if (a->DATA_EMITERII > it->second.data_adeverinte_fortele_de_munca)
            it->second.data_adeverinte_fortele_de_munca = a->DATA_EMITERII;
    }
    for (const auto &a : p.ListaADEVERINTE_FINANTE->Lista()) {
        auto [it, nou] = Dict.try_emplace(a->ID_PERSOANA);
        it->second.id_persoana = a->ID_PERSOANA;
        if (a->DATA_EMITERII > it->second.data_adeverinte_finante)
            it->second.data_adeverinte_finante = a->DATA_EMITERII;
    }
}

TDateTime TAdeverinteComasate::GetDataAdeverinteFinante(int id_persoana) const
{
    auto it = Dict.find(id_persoana);
    return it == Dict.end() ? TDateTime() : it->second.data_adeverinte_finante;
}

TDateTime TAdeverinteComasate::GetDataAdeverinteForteleDeMunca(int id_persoana) const
{
    auto it = Dict.find(id_persoana);
    return it == Dict.end() ? TDateTime() : it->second.data_adeverinte_fortele_de_munca;
}

// ---- TListaDosare

TListaDosare::TListaDosare() = default;
TListaDosare::~TListaDosare() = default;

bool TListaDosare::GetDosar(TLista l, int id_dosar, TDosar *&Dosar) const
{
    const auto &dict = m_liste[idx(l)].Dict;
    auto it = dict.find(id_dosar);
    Dosar = it == dict.end() ? nullptr : it->second;
    return Dosar != nullptr;
}

bool TListaDosare::AmDosareDePusInInchidereaDeLuna() const
{
    for (const TDescriereFel &f : FeluriDispozitie())
        if (Am(f.Lista))
            return true;
    return false;
}

void TListaDosare::VizibilitateDosareInAsteptare(int ce)
{
    static const char *const tipuri[] = {"VMG", "Ajutor urgenta", "Ajutor inmormantare", "ASF",
                                         "Ajutor incalzire", "Supliment educational", "Supliment pentru energie",
                                         "Indemnizatie persoane cu handicap"};
    if (ce < 0 || ce > 8)
        throw EroareAplicatie(
            QStringLiteral("Se pare ca a aparut un tip nou de dosare, dar aici ai ratat sa-i implementezi cod"));
    for (const auto &[id, d] : m_liste[idx(TLista::InAsteptare)].Dict)
        d->VIZIBIL = ce == 0 || d->TipDosar == QLatin1String(tipuri[ce - 1]);
}

void TListaDosare::Goleste()
{
    for (Lista_ &l : m_liste) {
        l.Dict.clear();
        l.Sortata.clear();
        l.Total = Currency();
    }
    m_blocuri.clear();
    m_folositeInBloc = 0;
}

TDosar *TListaDosare::NouDosar()
{
    constexpr size_t DosarePeBloc = 256;
    if (m_blocuri.empty() || m_folositeInBloc == DosarePeBloc) {
        // default-initialised: the members' own initialisers, without zeroing the block first
        m_blocuri.push_back(std::unique_ptr<TDosar[]>(new TDosar[DosarePeBloc]));
        m_folositeInBloc = 0;
    }
    return &m_blocuri.back()[m_folositeInBloc++];
}

void TListaDosare::Adauga(TLista l, TDosar &master, bool vizibil)
{
    TDosar *c = NouDosar();
    c->CloneazaDinObiectul(master);
    master.fClona = c;
    master.fListaClonei = idx(l);
    c->VIZIBIL = vizibil;
    Lista_ &lista = m_liste[idx(l)];
    lista.Total += c->CuantumAjutor_CalculatCurent;
    lista.Dict[master.id_dosar] = c;
}

void TListaDosare::Populeaza(int PentruLuna, int PentruAnul, const UProceduriCalcul::TListaDosareLoco &ListaDosareLoco)
{
    Goleste();
    try {
        Construieste(PentruLuna, PentruAnul, ListaDosareLoco);
    } catch (...) {
        Goleste();   // a run that stopped shows no lists, rather than the case files met before it stopped
        throw;
    }
}

void TListaDosare::Construieste(int PentruLuna, int PentruAnul,
                                const UProceduriCalcul::TListaDosareLoco &ListaDosareLoco)
{
    const TDateTime inceputAnchete = InceputFereastraAnchete(PentruLuna, PentruAnul);
    const TDateTime ajun = TDateTime::EncodeDate(PentruAnul, PentruLuna, 1).AddDays(-1);

    {
        PauzeCitire pauze;
        TListaCuDosare &ld = *Cache->ListaCuDosare;
        TInfoPersoane &ip = *Cache->InfoPersoane;
        const TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
        // a configured 0 leaves the null date: every certificate, or none, passes. So does an unset
        // validity (NULL, read as -1, which the configuration window also writes for 0): as a count
        // it would put the limit after the month and suspend every right in payment
        const TDateTime limitaMunca =
            cfg.NR_LUNI_VAL_ADV_F_MUNCA <= 0 ? TDateTime() : ajun.AddDays(-30LL * cfg.NR_LUNI_VAL_ADV_F_MUNCA);
        const TDateTime limitaFinante =
            cfg.NR_LUNI_VAL_ADV_FINANTE <= 0 ? TDateTime() : ajun.AddDays(-30LL * cfg.NR_LUNI_VAL_ADV_FINANTE);

        // the family counts per holder, gathered once instead of per case file
        std::unordered_map<int, int> copii, intretinuti;
        std::unordered_set<int> parteneri;
        for (const auto &c : ip.ListaCOPIII_SOLICITANTULUI->Lista())
            ++copii[c->ID_PERSOANA];
        for (const auto &i : ip.ListaPERSOANE_IN_INTRETINERE->Lista())
            ++intretinuti[i->ID_PERSOANA];
        for (const auto &d : ip.ListaPERSOANE_D->Lista())
            if (!d->D1_NUME.isEmpty())
                parteneri.insert(d->ID_PERSOANA);
        const auto numar = [](const std::unordered_map<int, int> &m, int id) {
            auto it = m.find(id);
            return it == m.end() ? 0 : it->second;
        };

        auto &dict = m_liste[idx(TLista::Completa)].Dict;
        const auto dosare = ld.ListaDOSARE.Lista();
        dict.reserve(static_cast<size_t>(dosare.Count()));
        // the records in the order they were made, which the later walks follow: in the dictionary's
        // order each record would be a jump across the run's memory
        std::vector<TDosar *> masteri;
        masteri.reserve(static_cast<size_t>(dosare.Count()));
        TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
        m_nrTip200 = 0;
        for (const auto &r : dosare) {
            if (r->TIP_DOSAR == TipDosarFaraDecizii) {
                ++m_nrTip200;
                continue;
            }
            TDosar *d = NouDosar();
            d->fid_fisa_calcul_max = -1;
            d->id_dosar = r->ID_DOSAR;
            d->NrDosar = r->NR_DOSAR;
            d->DataDosar = r->DATA_DOSAR;
            d->TipDosar = DenumireBeneficiu(r->TIP_DOSAR);
            d->TipDosar_INT = r->TIP_DOSAR;
            d->StadiuVechi = r->STADIU;
            d->id_persoana = r->ID_PERSOANA;
            // borrowed: the list is paused for the whole run
            const TPERSOANE *p = persoane.CautaMaster(r->ID_PERSOANA);
            if (!p)
                throw EroareAplicatie(
                    QStringLiteral("In lista de dosare exista o persoana care nu exista in lista de persoane?!?!?!?!"));
            d->NumeSiPrenume = p->NUME % QLatin1Char(' ') % p->PRENUME;
            d->CNP = p->CNP;
            d->AdresaTituar = p->Adresa;
            d->NrPersoaneDintreCareCopii = numar(copii, r->ID_PERSOANA);
            d->NrPersoane = 1 + (parteneri.count(r->ID_PERSOANA) ? 1 : 0) + numar(intretinuti, r->ID_PERSOANA) +
                            d->NrPersoaneDintreCareCopii;
            d->id_dispozitia_primarului_activa = -1;
            dict.emplace(d->id_dosar, d);
            masteri.push_back(d);
        }

        // the documents find their case file by key in a table indexed by it, when the keys are
        // dense enough for one (they are numbered by a generator); else in the dictionary
        int idMaxim = 0;
        for (const auto &[id, d] : dict)
            idMaxim = std::max(idMaxim, id);
        std::vector<TDosar *> dupaId;
        if (idMaxim <= 4 * static_cast<int>(dict.size()) + 1024) {
            dupaId.assign(static_cast<size_t>(idMaxim) + 1, nullptr);
            for (const auto &[id, d] : dict)
                if (id >= 0)
                    dupaId[static_cast<size_t>(id)] = d;
        }
        const auto gaseste = [&dict, &dupaId](int id) -> TDosar * {
            if (!dupaId.empty())
                return id >= 0 && static_cast<size_t>(id) < dupaId.size() ? dupaId[static_cast<size_t>(id)] : nullptr;
            auto it = dict.find(id);
            return it == dict.end() ? nullptr : it->second;
        };
        // the first decision met gives the amount of a case file without a sheet; the last met is the active one
        for (const auto &r : ld.ListaDISPOZITIA_PRIMARULUI.Lista()) {
            TDosar *d = gaseste(r->ID_DOSAR);
            if (!d)
                continue;
            if (d->id_dispozitia_primarului_activa == -1)
                d->CuantumAjutor_Anterior = r->CUANTUM_AJUTOR;
            d->id_dispozitia_primarului_activa = r->ID_DISPOZITIE;
        }
        for (const auto &c : ld.ListaCERERI_DOSAR.Lista()) {
            TDosar *d = gaseste(c->ID_DOSAR);
            if (!d)
                continue;
            d->AreCereri = true;
            if (c->DATA_CERERE > d->cerere_data) {
                d->cerere_nr = c->NR_CERERE;
                d->cerere_data = c->DATA_CERERE;
            }
        }
        // flags and maxima, whatever the order: the masters themselves, without a copy of each row
        ld.ListaANCHETE_SOCIALE_DOSAR.ParcurgeMasterii([&](const TANCHETE_SOCIALE_DOSAR &a) {
            if (TDosar *d = gaseste(a.ID_DOSAR)) {
                d->AreAnchete = true;
                if (a.DATA_ANCHETA >= inceputAnchete)
                    d->AreAncheteInTermen = true;
            }
        });
        ld.ListaLISTA_FISE_CALCUL_DOSAR.ParcurgeMasterii([&](const TLISTA_FISE_CALCUL_DOSAR &f) {
            if (TDosar *d = gaseste(f.ID_DOSAR)) {
                d->AreFisaDeCalcul = true;
                d->Gestioneaza_id_fisa_calcul(f.ID_FISA_CALCUL, f.CUANTUM_AJUTOR);
            }
        });

        TAdeverinteComasate adeverinte;
        adeverinte.Populeaza();
        for (TDosar *d : masteri) {
            d->DataAdeverintaForteleDeMunca = adeverinte.GetDataAdeverinteForteleDeMunca(d->id_persoana);
            d->DataAdeverintaFinante = adeverinte.GetDataAdeverinteFinante(d->id_persoana);
        }

        // the recalculated entries are in case-file order, as the case files mostly are: then they are
        // met in one walk beside them, else searched
        const std::vector<UProceduriCalcul::TDosarLoco *> &recalculate = ListaDosareLoco.Dosare();
        size_t urmatorul = 0;
        int anterior = std::numeric_limits<int>::min();
        for (const auto &r : dosare) {
            UProceduriCalcul::TDosarLoco *loco = nullptr;
            if (r->ID_DOSAR > anterior) {
                while (urmatorul < recalculate.size() && recalculate[urmatorul]->id_dosar < r->ID_DOSAR)
                    ++urmatorul;
                if (urmatorul < recalculate.size() && recalculate[urmatorul]->id_dosar == r->ID_DOSAR)
                    loco = recalculate[urmatorul];
                anterior = r->ID_DOSAR;
            } else {
                ListaDosareLoco.GetPozitie(r->ID_DOSAR, loco);
            }
            if (!loco)
                continue;
            TDosar *gasit = gaseste(r->ID_DOSAR);
            if (!gasit)
                continue;   // a type left out of the run
            TDosar &d = *gasit;
            d.CuantumAjutor_Anterior = r->SUMA_IN_PLATA;
            d.NrOre_Anterior = r->ORE_MUNCITE;
            // compared and saved as DOSARE keeps them, else a holder whose amount has a fraction of a
            // cent would be modified every month
            d.CuantumAjutor_CalculatCurent =
                UProceduriCalcul::SumaCumSePastreaza(loco->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR);
            d.NrOre_CalculatCurent =
                UProceduriCalcul::SumaCumSePastreaza(loco->LISTA_FISE_CALCUL_DOSAR_Calculat.NR_ORE_MUNCA_CALCULAT);
        }

        for (TDosar *d : masteri)
            Clasifica(*d, limitaMunca, limitaFinante);
        Sorteaza(masteri);
    }
}

// The reasons are written into the master, so that its clone carries them.
void TListaDosare::Clasifica(TDosar &D, TDateTime LimitaFortaMunca, TDateTime LimitaFinante)
{
    const bool pozitiv = D.CuantumAjutor_CalculatCurent > Currency() &&
                         (D.TipDosar_INT != 1 || D.NrOre_CalculatCurent > Currency());
    const bool cuAnchete = D.TipDosar_INT != 7;
    Motive lipsa, motiv;

    if (D.StadiuVechi == QLatin1String("A")) {
        if (!D.AreCereri)
            lipsa.Adauga(QStringLiteral("Dosarul nu are cereri"));
        if (cuAnchete) {
            if (!D.AreAnchete)
                lipsa.Adauga(QStringLiteral("Dosarul nu are anchete sociale inregistrate"));
            if (!D.AreAncheteInTermen)
                lipsa.Adauga(QStringLiteral("Dosarul nu are anchete sociale in termen - in ultimele 6 luni calendaristice!"));
            if (!D.AreFisaDeCalcul)
                lipsa.Adauga(QStringLiteral("Dosarul nu are fise de calcul inregistrate"));
        }
        if (D.DataAdeverintaForteleDeMunca < LimitaFortaMunca)
            lipsa.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta valabila de la fortele de munca"));
        if (D.DataAdeverintaFinante < LimitaFinante)
            lipsa.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta valabila de la finante"));
        D.ElementeLipsaLaDosar = lipsa.Text();
        D.MotivSuspendare_Incetare.clear();
        if (D.fid_fisa_calcul_max == -1)
            Adauga(TLista::Nefinalizate, D);
        else if (!D.ElementeLipsaLaDosar.isEmpty())
            Adauga(pozitiv ? TLista::Nefinalizate : TLista::PtRespingere, D);
        else if (pozitiv)
            Adauga(TLista::InAsteptare, D, true);
        else
            Adauga(TLista::PtRespingere, D);
        return;
    }

    const bool inPlata = D.StadiuVechi == QLatin1String("P");
    const bool suspendat = D.StadiuVechi == QLatin1String("S");
    if (inPlata || suspendat) {
        if (cuAnchete && !D.AreAncheteInTermen)
            lipsa.Adauga(QStringLiteral("Dosarul nu are anchete sociale in termen - in ultimele 6 luni calendaristice!"));
        if (D.DataAdeverintaForteleDeMunca < LimitaFortaMunca)
            motiv.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta in termen de la fortele de munca"));
        if (D.DataAdeverintaFinante < LimitaFinante)
            motiv.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta in termen de la finante"));
        D.ElementeLipsaLaDosar = lipsa.Text();
        D.MotivSuspendare_Incetare = motiv.Text();
        const bool lipsuri = !lipsa.Gol() || !motiv.Gol();
        if (inPlata) {
            if (lipsuri)
                Adauga(TLista::Suspendare, D);
            else if (!pozitiv)
                Adauga(TLista::Incetare, D);
            else if (D.NrOre_CalculatCurent != D.NrOre_Anterior ||
                     D.CuantumAjutor_CalculatCurent != D.CuantumAjutor_Anterior)
                Adauga(TLista::Modificare, D);
            else
                Adauga(TLista::Istoric, D);
            return;
        }
        if (lipsuri)
            return;   // stays suspended: nothing is decided this month
        if (D.CuantumAjutor_CalculatCurent > Currency())
            Adauga(D.CuantumAjutor_CalculatCurent == D.CuantumAjutor_Anterior ? TLista::RepunereInPlata
                                                                               : TLista::RepunereInPlataSiModificare,
                   D);
        else
            Adauga(TLista::Incetare, D);
        return;
    }

    D.ElementeLipsaLaDosar.clear();
    D.MotivSuspendare_Incetare.clear();
    if (D.StadiuVechi == QLatin1String("I") || D.StadiuVechi == QLatin1String("N"))
        return;
    throw EroareAplicatie(QStringLiteral("Am primit tipul vechi al dosarului existent := \"%1\" si nu stiu ce sa fac cu el")
                              .arg(D.StadiuVechi));
}

QString TextDosareFaraDecizii(int numar)
{
    if (numar <= 0)
        return QString();
    return QStringLiteral("%1 dosare de tip 200 (supliment pentru energie electrica) nu au fost luate in calcul: "
                          "acest tip nu are calcul si nu primeste dispozitii")
        .arg(numar);
}

QString TListaDosare::TextDosareTip200() const
{
    return TextDosareFaraDecizii(m_nrTip200);
}

void TListaDosare::SortareTotala()
{
    std::vector<TDosar *> masteri;
    masteri.reserve(m_liste[idx(TLista::Completa)].Dict.size());
    for (const auto &[id, d] : m_liste[idx(TLista::Completa)].Dict)
        masteri.push_back(d);
    Sorteaza(masteri);
}

void TListaDosare::Sorteaza(const std::vector<TDosar *> &masteri)
{
    // the complete list is sorted once and every other list follows its positions
    Lista_ &completa = m_liste[idx(TLista::Completa)];
    // by holder first: a town has a few case files per holder and many holders of one name, so the names
    // are sorted once per holder
    std::vector<std::pair<int, TDosar *>> dupaTitular;
    dupaTitular.reserve(masteri.size());
    for (TDosar *d : masteri)
        dupaTitular.emplace_back(d->id_persoana, d);
    std::sort(dupaTitular.begin(), dupaTitular.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::pair<size_t, size_t>> titulari;   // each holder's case files in dupaTitular
    for (size_t i = 0; i < dupaTitular.size();) {
        size_t j = i + 1;
        while (j < dupaTitular.size() && dupaTitular[j].first == dupaTitular[i].first)
            ++j;
        titulari.emplace_back(i, j);
        i = j;
    }
    const auto dosarul = [&](uint32_t titular) -> const TDosar & {
        return *dupaTitular[titulari[titular].first].second;
    };
    // by name, then CNP; the case files of holders alike in both are ordered together below
    OrdonareNume ordonare(titulari.size(),
                          [&](uint32_t i, uint32_t j) { return dosarul(i).id_persoana < dosarul(j).id_persoana; });
    for (uint32_t t = 0; t < titulari.size(); ++t)
        ordonare.Adauga(dosarul(t).NumeSiPrenume, dosarul(t).CNP);
    const std::vector<uint32_t> ordine = ordonare.Ordine();

    completa.Sortata.clear();
    completa.Sortata.reserve(dupaTitular.size());
    std::vector<TDosar *> grup;
    for (size_t k = 0; k < ordine.size();) {
        const TDosar &primul = dosarul(ordine[k]);
        grup.clear();
        do {
            const auto [inceput, sfarsit] = titulari[ordine[k]];
            for (size_t i = inceput; i < sfarsit; ++i)
                grup.push_back(dupaTitular[i].second);
            ++k;
        } while (k < ordine.size() && dosarul(ordine[k]).NumeSiPrenume == primul.NumeSiPrenume &&
                 dosarul(ordine[k]).CNP == primul.CNP);
        std::sort(grup.begin(), grup.end(), [](const TDosar *x, const TDosar *y) {
            if (x->NrDosar != y->NrDosar)
                return x->NrDosar < y->NrDosar;
            if (x->DataDosar != y->DataDosar)
                return x->DataDosar < y->DataDosar;
            return x->id_dosar < y->id_dosar;
        });
        for (TDosar *d : grup) {
            d->fOrdine = completa.Sortata.size();
            completa.Sortata.push_back(d);
        }
    }

    // every other list takes the clones in the order of their masters; a list that holds a clone
    // without one in the complete list is ordered by the masters' positions, then by id
    for (size_t i = 0; i < m_liste.size(); ++i) {
        if (i != idx(TLista::Completa)) {
            m_liste[i].Sortata.clear();
            m_liste[i].Sortata.reserve(m_liste[i].Dict.size());
        }
    }
    for (TDosar *m : completa.Sortata) {
        if (TDosar *c = m->fClona) {
            c->fOrdine = m->fOrdine;
            m_liste[m->fListaClonei].Sortata.push_back(c);
        }
    }
    for (size_t i = 0; i < m_liste.size(); ++i) {
        Lista_ &l = m_liste[i];
        if (i == idx(TLista::Completa) || l.Sortata.size() == l.Dict.size())
            continue;
        l.Sortata.clear();
        for (const auto &[id, d] : l.Dict) {
            auto m = completa.Dict.find(id);
            d->fOrdine = m == completa.Dict.end() ? completa.Sortata.size() + d->id_dosar : m->second->fOrdine;
            l.Sortata.push_back(d);
        }
        std::sort(l.Sortata.begin(), l.Sortata.end(),
                  [](const TDosar *a, const TDosar *b) { return a->fOrdine < b->fOrdine; });
    }
}

} // namespace UHelper_DispozitiaPrimarului_N
