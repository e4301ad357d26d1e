#include "decisions/UHelper_DispozitiaPrimarului_N.h"

#include "benefits/calculation/TListaDosareLoco.h"
#include "core/util/EroareAplicatie.h"
#include "core/util/GrupConversiiData.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/DosarePlatite.h"
#include "datamodel/OrdineNume.h"
#include "datamodel/TCache.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/TexteDispozitie.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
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

// What a case file lacks in social inquiries: the classification lists it and the decision prints it.
const QString FaraAnchete = QStringLiteral("Dosarul nu are anchete sociale inregistrate");
const QString FaraAncheteInTermen =
    QStringLiteral("Dosarul nu are anchete sociale in termen - in ultimele 6 luni calendaristice!");

// Why a calculated right has nothing to pay: its amount, or for VMG its hours of community work.
QString MotivNepozitiv(const TDosar &D)
{
    if (D.CuantumAjutor_CalculatCurent <= Currency())
        return QStringLiteral("Cuantumul calculat al ajutorului este 0");
    return QStringLiteral("Numarul de ore de munca calculat este 0");
}

// Something of each key, in a table indexed by the key while the keys stay dense enough for one (they are
// numbered by a generator), else in a dictionary.
template <class T>
class IndiceDupaCheie
{
public:
    IndiceDupaCheie(size_t randuri, T gol) : m_limita(8 * randuri + 65536), m_gol(gol) {}
    // The key's entry, made empty when new.
    T &operator[](int k)
    {
        if (k >= 0 && size_t(k) < m_limita) {
            if (size_t(k) >= m_v.size())
                m_v.resize(std::min(m_limita, std::max(size_t(k) + 1, 2 * m_v.size())), m_gol);
            return m_v[size_t(k)];
        }
        return m_m.try_emplace(k, m_gol).first->second;
    }
    T Cauta(int k) const
    {
        if (k >= 0 && size_t(k) < m_v.size())
            return m_v[size_t(k)];
        if (size_t(k) < m_limita)
            return m_gol;
        auto it = m_m.find(k);
        return it == m_m.end() ? m_gol : it->second;
    }

private:
    size_t m_limita;
    T m_gol;
    std::vector<T> m_v;
    std::unordered_map<int, T> m_m;
};

// The stages of a case file as shared constants: a record and its clone then carry one without touching
// the row's own text again.
const QString &StadiuComun(const QString &s)
{
    static const QString A = QStringLiteral("A"), P = QStringLiteral("P"), S = QStringLiteral("S"),
                         I = QStringLiteral("I"), N = QStringLiteral("N");
    if (s.size() == 1) {
        switch (s.front().unicode()) {
        case u'A': return A;
        case u'P': return P;
        case u'S': return S;
        case u'I': return I;
        case u'N': return N;
        default: break;
        }
    }
    return s;
}

// Every list the run reads, brought up to date with one read of their counters, then paused; the
// configuration, a single row, with its own refresh. All restarted on every exit.
class PauzeCitire
{
public:
    PauzeCitire()
    {
        TListaCuDosare &d = *Cache->ListaCuDosare;
        TInfoPersoane &p = *Cache->InfoPersoane;
        m_liste = {&d.ListaDOSARE,
                   Cache->ListaPERSOANE.get(),
                   p.ListaPERSOANE_D.get(),
                   p.ListaCOPIII_SOLICITANTULUI.get(),
                   p.ListaPERSOANE_IN_INTRETINERE.get(),
                   &d.ListaCERERI_DOSAR,
                   &d.ListaANCHETE_SOCIALE_DOSAR,
                   &d.ListaLISTA_FISE_CALCUL_DOSAR,
                   p.ListaADEVERINTE_FORTELE_DE_MUNCA.get(),
                   p.ListaADEVERINTE_FINANTE.get(),
                   &Cache->SituatiiLunare->ListaSITUATIE_LUNARA,
                   &d.ListaDISPOZITIA_PRIMARULUI};
        ListaTabelaBaza::ReimprospateazaImpreuna(m_liste);
        for (ListaTabelaBaza *l : m_liste)
            l->StopValidareHash(false);
    }
    ~PauzeCitire()
    {
        for (auto l = m_liste.rbegin(); l != m_liste.rend(); ++l)
            (*l)->StartValidareHash();
    }
    PauzeCitire(const PauzeCitire &) = delete;
    PauzeCitire &operator=(const PauzeCitire &) = delete;

private:
    PauzaValidare<TCONFIGURARE> m_configurare{Cache->Configurari->CONFIGURARE};
    std::array<ListaTabelaBaza *, 12> m_liste{};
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

Currency FaraMinus(Currency c)
{
    return c < Currency() ? Currency() : c;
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

// Each field CloneazaDinObiectul leaves as a fresh record has it.
void TDosar::FaraCampurileRularii()
{
    const TDosar proaspat;
    NrDispozitieInregistrataACUM = proaspat.NrDispozitieInregistrataACUM;
    DataStartAplicareAcum = proaspat.DataStartAplicareAcum;
    DataIntocmiriiAcum = proaspat.DataIntocmiriiAcum;
    AreCereri = proaspat.AreCereri;
    AreAnchete = proaspat.AreAnchete;
    AreAncheteInTermen = proaspat.AreAncheteInTermen;
    AreFisaDeCalcul = proaspat.AreFisaDeCalcul;
    DataAdeverintaForteleDeMunca = proaspat.DataAdeverintaForteleDeMunca;
    DataAdeverintaFinante = proaspat.DataAdeverintaFinante;
    VIZIBIL = proaspat.VIZIBIL;
    id_dispozitia_primarului_activa = proaspat.id_dispozitia_primarului_activa;
    fOrdine = proaspat.fOrdine;
    fClona = proaspat.fClona;
    fListaClonei = proaspat.fListaClonei;
    fTitular = proaspat.fTitular;
    fCerere = proaspat.fCerere;
}

void TDosar::Gestioneaza_id_fisa_calcul(int id_fisa_calcul, Currency CuantumAnterior)
{
    if (id_fisa_calcul > fid_fisa_calcul_max) {
        fid_fisa_calcul_max = id_fisa_calcul;
        CuantumAjutor_CalculatCurent = FaraMinus(CuantumAnterior);
    }
}

// ---- TAdeverinteComasate

void TAdeverinteComasate::Populeaza()
{
    Dict.clear();
    TInfoPersoane &p = *Cache->InfoPersoane;
    p.ListaADEVERINTE_FORTELE_DE_MUNCA->Lista().PentruFiecare([this](const TADEVERINTE_FORTELE_DE_MUNCA &a) {
        auto [it, nou] = Dict.try_emplace(a.ID_PERSOANA);
        it->second.id_persoana = a.ID_PERSOANA;
        if (a.DATA_EMITERII > it->second.data_adeverinte_fortele_de_munca)
            it->second.data_adeverinte_fortele_de_munca = a.DATA_EMITERII;
    });
    p.ListaADEVERINTE_FINANTE->Lista().PentruFiecare([this](const TADEVERINTE_FINANTE &a) {
        auto [it, nou] = Dict.try_emplace(a.ID_PERSOANA);
        it->second.id_persoana = a.ID_PERSOANA;
        if (a.DATA_EMITERII > it->second.data_adeverinte_finante)
            it->second.data_adeverinte_finante = a.DATA_EMITERII;
    });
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
    const Lista_ &lista = m_liste[idx(l)];
    if (!lista.DictFacut) {
        lista.Dict.clear();
        lista.Dict.reserve(lista.Membri.size());
        for (TDosar *d : lista.Membri)
            lista.Dict[d->id_dosar] = d;
        lista.DictFacut = true;
    }
    auto it = lista.Dict.find(id_dosar);
    Dosar = it == lista.Dict.end() ? nullptr : it->second;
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
    for (TDosar *d : m_liste[idx(TLista::InAsteptare)].Membri)
        d->VIZIBIL = ce == 0 || d->TipDosar == QLatin1String(tipuri[ce - 1]);
}

void TListaDosare::Goleste()
{
    for (Lista_ &l : m_liste) {
        l.Membri.clear();
        l.Dict.clear();
        l.DictFacut = false;
        l.Sortata.clear();
        l.Total = Currency();
    }
    m_dosare.Goleste();
}

void TListaDosare::Adauga(TLista l, TDosar &master, bool vizibil)
{
    // copied whole, then fresh again where a clone is: one pass over the record instead of two
    TDosar *c = m_dosare.Nou(master);
    c->FaraCampurileRularii();
    master.fClona = c;
    master.fListaClonei = idx(l);
    c->VIZIBIL = vizibil;
    Lista_ &lista = m_liste[idx(l)];
    lista.Total += c->CuantumAjutor_CalculatCurent;
    lista.Membri.push_back(c);
    lista.DictFacut = false;
}

void TListaDosare::Populeaza(int PentruLuna, int PentruAnul, const UProceduriCalcul::TListaDosareLoco &ListaDosareLoco)
{
    Goleste();
    m_codLuna = codluna::Cod(PentruAnul, PentruLuna);
    m_ultimaDispozitieVazuta = 0;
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
    // this run's decisions come into force on the first day of the next month
    const TDateTime inVigoare = PrimaZiDinLunaUrmatoare(TDateTime::EncodeDate(PentruAnul, PentruLuna, 1));

    {
        PauzeCitire pauze;
        TListaCuDosare &ld = *Cache->ListaCuDosare;
        const TCONFIGURARE &cfg = Cache->Configurari->CONFIGURARE;
        // a configured 0 leaves the null date: every certificate, or none, passes. So does an unset
        // validity (NULL, read as -1, which the configuration window also writes for 0): as a count
        // it would put the limit after the month and suspend every right in payment
        const TDateTime limitaMunca =
            cfg.NR_LUNI_VAL_ADV_F_MUNCA <= 0 ? TDateTime() : ajun.AddDays(-30LL * cfg.NR_LUNI_VAL_ADV_F_MUNCA);
        const TDateTime limitaFinante =
            cfg.NR_LUNI_VAL_ADV_FINANTE <= 0 ? TDateTime() : ajun.AddDays(-30LL * cfg.NR_LUNI_VAL_ADV_FINANTE);

        // the household sizes, the family counts gathered once instead of per case file
        TGospodarii gospodarii;

        // the records in the order they were made, which the later walks follow: in the dictionary's
        // order each record would be a jump across the run's memory
        const CopiiLista<TDOSARE> dosare = ld.ListaDOSARE.Lista();
        m_dosare.Rezerva(2 * static_cast<size_t>(dosare.Count()));
        std::vector<TDosar *> &masteri = m_liste[idx(TLista::Completa)].Membri;
        masteri.reserve(static_cast<size_t>(dosare.Count()));
        IndiceDupaCheie<TDosar *> dupaId(static_cast<size_t>(dosare.Count()), nullptr);
        // each holder's first record: the holder's row, names and counts are read once and shared
        IndiceDupaCheie<int> titularDupaPersoana(static_cast<size_t>(dosare.Count()), -1);
        std::vector<TDosar *> titulari;
        std::vector<int> cheiTitulari;
        TAdeverinteComasate adeverinte;
        adeverinte.Populeaza();
        // the recalculated entries are in case-file order, as the case files mostly are: then they are
        // met in one walk beside them, else searched. Applied after the decisions, whose first amount they
        // replace
        struct Recalculat
        {
            TDosar *d;
            const UProceduriCalcul::TDosarLoco *loco;
            Currency sumaInPlata, oreMuncite;
        };
        std::vector<Recalculat> recalculati;
        const std::vector<UProceduriCalcul::TDosarLoco *> &recalculate = ListaDosareLoco.Dosare();
        size_t urmatorul = 0;
        int anterior = std::numeric_limits<int>::min();
        TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
        m_nrTip200 = 0;
        dosare.PentruFiecare([&](const TDOSARE &r) {
            if (r.TIP_DOSAR == TipDosarFaraDecizii) {
                ++m_nrTip200;
                return;
            }
            TDosar *d = m_dosare.Nou();
            d->fid_fisa_calcul_max = -1;
            d->id_dosar = r.ID_DOSAR;
            d->NrDosar = r.NR_DOSAR;
            d->DataDosar = r.DATA_DOSAR;
            d->TipDosar = DenumireBeneficiu(r.TIP_DOSAR);
            d->TipDosar_INT = r.TIP_DOSAR;
            d->StadiuVechi = StadiuComun(r.STADIU);
            d->id_persoana = r.ID_PERSOANA;
            int &titular = titularDupaPersoana[r.ID_PERSOANA];
            if (titular < 0) {
                titular = static_cast<int>(titulari.size());
                titulari.push_back(d);
                cheiTitulari.push_back(r.ID_PERSOANA);
            }
            d->fTitular = static_cast<uint32_t>(titular);
            d->id_dispozitia_primarului_activa = -1;
            TDosar *&locul = dupaId[r.ID_DOSAR];
            if (!locul)
                locul = d;
            masteri.push_back(d);

            const UProceduriCalcul::TDosarLoco *loco = nullptr;
            if (r.ID_DOSAR > anterior) {
                while (urmatorul < recalculate.size() && recalculate[urmatorul]->id_dosar < r.ID_DOSAR)
                    ++urmatorul;
                if (urmatorul < recalculate.size() && recalculate[urmatorul]->id_dosar == r.ID_DOSAR)
                    loco = recalculate[urmatorul];
                anterior = r.ID_DOSAR;
            } else {
                UProceduriCalcul::TDosarLoco *gasit = nullptr;
                ListaDosareLoco.GetPozitie(r.ID_DOSAR, gasit);
                loco = gasit;
            }
            if (loco)
                recalculati.push_back({d, loco, r.SUMA_IN_PLATA, r.ORE_MUNCITE});
        });
        // each holder's row, names and counts once, the holders' rows looked up some keys ahead of their use
        // (a town's persons miss the caches), then shared by the holder's other case files
        size_t urmatorulTitular = 0;   // the holders' keys are in the order of their records
        persoane.PentruMasteri(
            cheiTitulari,
            [&](int id, const TPERSOANE *p) {
                if (!p)
                    throw EroareAplicatie(QStringLiteral(
                        "In lista de dosare exista o persoana care nu exista in lista de persoane?!?!?!?!"));
                TDosar *d = titulari[urmatorulTitular++];
                d->NumeSiPrenume = p->NUME % QLatin1Char(' ') % p->PRENUME;
                d->CNP = p->CNP;
                d->AdresaTituar = p->Adresa;
                d->NrPersoaneDintreCareCopii = gospodarii.NrCopii(id);
                d->DataAdeverintaForteleDeMunca = adeverinte.GetDataAdeverinteForteleDeMunca(id);
                d->DataAdeverintaFinante = adeverinte.GetDataAdeverinteFinante(id);
            });
        for (TDosar *d : masteri) {
            const TDosar &primul = *titulari[d->fTitular];
            if (d == &primul)
                continue;
            d->NumeSiPrenume = primul.NumeSiPrenume;
            d->CNP = primul.CNP;
            d->AdresaTituar = primul.AdresaTituar;
            d->NrPersoaneDintreCareCopii = primul.NrPersoaneDintreCareCopii;
            d->NrPersoane = primul.NrPersoane;
            d->DataAdeverintaForteleDeMunca = primul.DataAdeverintaForteleDeMunca;
            d->DataAdeverintaFinante = primul.DataAdeverintaFinante;
        }
        const auto gaseste = [&dupaId](int id) { return dupaId.Cauta(id); };

        // the first decision met gives the amount of a case file without a sheet; the last met is the active one
        ld.ListaDISPOZITIA_PRIMARULUI.Lista().PentruFiecare([&](const TDISPOZITIA_PRIMARULUI &r) {
            // issued ones only: a waiting row saved meanwhile by a sheet would pass over a save still running
            // elsewhere, whose decisions took their ids before it
            if (r.STARE.trimmed() != QLatin1String("ASTEPTARE") && r.STARE.trimmed().size() > 1)
                m_ultimaDispozitieVazuta = std::max(m_ultimaDispozitieVazuta, r.ID_DISPOZITIE);
            TDosar *d = gaseste(r.ID_DOSAR);
            if (!d)
                return;
            if (d->id_dispozitia_primarului_activa == -1)
                d->CuantumAjutor_Anterior = r.CUANTUM_AJUTOR;
            d->id_dispozitia_primarului_activa = r.ID_DISPOZITIE;
            if (IntrareInVigoare(r) > inVigoare)
                d->fDecisUlterior = true;
        });
        // the latest application's number is copied once its row is known, rather than at every newer one
        const CopiiLista<TCERERI_DOSAR> cereri = ld.ListaCERERI_DOSAR.Lista();
        cereri.PentruFiecare([&](const TCERERI_DOSAR &c) {
            TDosar *d = gaseste(c.ID_DOSAR);
            if (!d)
                return;
            d->AreCereri = true;
            if (c.DATA_CERERE > d->cerere_data) {
                d->fCerere = &c;
                d->cerere_data = c.DATA_CERERE;
            }
        });
        for (TDosar *d : masteri)
            if (d->fCerere) {
                d->cerere_nr = d->fCerere->NR_CERERE;
                d->fCerere = nullptr;
            }
        // flags and maxima, whatever the order: the masters themselves, without a copy of each row
        ld.ListaANCHETE_SOCIALE_DOSAR.ParcurgeMasteriiOricum([&](const TANCHETE_SOCIALE_DOSAR &a) {
            if (TDosar *d = gaseste(a.ID_DOSAR)) {
                d->AreAnchete = true;
                if (a.DATA_ANCHETA >= inceputAnchete)
                    d->AreAncheteInTermen = true;
            }
        });
        ld.ListaLISTA_FISE_CALCUL_DOSAR.ParcurgeMasteriiOricum([&](const TLISTA_FISE_CALCUL_DOSAR &f) {
            if (TDosar *d = gaseste(f.ID_DOSAR)) {
                d->AreFisaDeCalcul = true;
                d->Gestioneaza_id_fisa_calcul(f.ID_FISA_CALCUL, f.CUANTUM_AJUTOR);
            }
        });
        // one household size per case file, of the sheet its decision carries, as every paper states it
        for (TDosar *d : masteri)
            d->NrPersoane = gospodarii.NrPersoane(d->id_fisa_calcul_max(), d->id_persoana);

        for (const Recalculat &x : recalculati) {
            TDosar &d = *x.d;
            d.CuantumAjutor_Anterior = x.sumaInPlata;
            d.NrOre_Anterior = x.oreMuncite;
            // compared and saved as DOSARE keeps them, else a holder whose amount has a fraction of a
            // cent would be modified every month
            d.CuantumAjutor_CalculatCurent = FaraMinus(
                UProceduriCalcul::SumaCumSePastreaza(x.loco->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR));
            d.NrOre_CalculatCurent = FaraMinus(
                UProceduriCalcul::SumaCumSePastreaza(x.loco->LISTA_FISE_CALCUL_DOSAR_Calculat.NR_ORE_MUNCA_CALCULAT));
        }

        m_nrDeciseUlterior = 0;
        for (TDosar *d : masteri) {
            // decided for a later month already: a decision of this one would be dated before it and undo it
            if (d->fDecisUlterior) {
                ++m_nrDeciseUlterior;
                continue;
            }
            Clasifica(*d, limitaMunca, limitaFinante);
        }
        Sorteaza(masteri, titulari.size());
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
                lipsa.Adauga(FaraAnchete);
            if (!D.AreAncheteInTermen)
                lipsa.Adauga(FaraAncheteInTermen);
            if (!D.AreFisaDeCalcul)
                lipsa.Adauga(QStringLiteral("Dosarul nu are fise de calcul inregistrate"));
        }
        if (D.DataAdeverintaForteleDeMunca < LimitaFortaMunca)
            lipsa.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta valabila de la fortele de munca"));
        if (D.DataAdeverintaFinante < LimitaFinante)
            lipsa.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta valabila de la finante"));
        D.ElementeLipsaLaDosar = lipsa.Text();
        D.MotivSuspendare_Incetare.clear();
        if (D.fid_fisa_calcul_max != -1 && !pozitiv) {
            // a refusal prints its reason
            lipsa.Adauga(MotivNepozitiv(D));
            D.MotivSuspendare_Incetare = lipsa.Text();
        }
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
        if (cuAnchete && !D.AreAncheteInTermen) {
            lipsa.Adauga(FaraAncheteInTermen);
            // the inquiry suspends the right too: the clerk and the decision name it
            motiv.Adauga(D.AreAnchete
                             ? FaraAncheteInTermen
                             : FaraAnchete);
        }
        if (D.DataAdeverintaForteleDeMunca < LimitaFortaMunca)
            motiv.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta in termen de la fortele de munca"));
        if (D.DataAdeverintaFinante < LimitaFinante)
            motiv.Adauga(QStringLiteral("Dosarul nu are inregistrata adeverinta in termen de la finante"));
        D.ElementeLipsaLaDosar = lipsa.Text();
        D.MotivSuspendare_Incetare = motiv.Text();
        const bool lipsuri = !lipsa.Gol() || !motiv.Gol();
        if (inPlata) {
            if (lipsuri) {
                Adauga(TLista::Suspendare, D);
            } else if (!pozitiv) {
                D.MotivSuspendare_Incetare = MotivNepozitiv(D);
                Adauga(TLista::Incetare, D);
            } else if (D.NrOre_CalculatCurent != D.NrOre_Anterior ||
                       D.CuantumAjutor_CalculatCurent != D.CuantumAjutor_Anterior) {
                // a modification names what changed, as a suspension names what is missing
                D.MotivSuspendare_Incetare = MotivModificare(D);
                Adauga(TLista::Modificare, D);
            } else {
                Adauga(TLista::Istoric, D);
            }
            return;
        }
        if (lipsuri)
            return;   // stays suspended: nothing is decided this month
        if (D.CuantumAjutor_CalculatCurent > Currency()) {
            const bool modificat = D.CuantumAjutor_CalculatCurent != D.CuantumAjutor_Anterior;
            if (modificat)
                D.MotivSuspendare_Incetare = MotivModificare(D);
            Adauga(modificat ? TLista::RepunereInPlataSiModificare : TLista::RepunereInPlata, D);
        } else {
            D.MotivSuspendare_Incetare = MotivNepozitiv(D);
            Adauga(TLista::Incetare, D);
        }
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

QString TListaDosare::TextDosareDeciseUlterior() const
{
    if (m_nrDeciseUlterior <= 0 || m_codLuna <= 0)
        return QString();
    const int an = codluna::An(m_codLuna), luna = codluna::Luna(m_codLuna);
    const QString vigoare = GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(
        PrimaZiDinLunaUrmatoare(TDateTime::EncodeDate(an, luna, 1)));
    const QString numeLuna = UInchidereLuna::NumeLunaSiAn(m_codLuna);
    return QStringLiteral("%1 dosare au deja dispozitii care intra in vigoare dupa %2, date dupa luna %3: nu au fost "
                          "luate in calcul, ca dispozitiile lunii %3 sa nu le contrazica")
        .arg(m_nrDeciseUlterior)
        .arg(vigoare, numeLuna);
}

void TListaDosare::SortareTotala()
{
    const std::vector<TDosar *> &masteri = m_liste[idx(TLista::Completa)].Membri;
    IndiceDupaCheie<int> titularDupaPersoana(masteri.size(), -1);
    int nrTitulari = 0;
    for (TDosar *d : masteri) {
        int &t = titularDupaPersoana[d->id_persoana];
        if (t < 0)
            t = nrTitulari++;
        d->fTitular = static_cast<uint32_t>(t);
    }
    Sorteaza(masteri, static_cast<size_t>(nrTitulari));
}

void TListaDosare::Sorteaza(const std::vector<TDosar *> &masteri, size_t nrTitulari)
{
    // the complete list is sorted once and every other list follows its positions
    Lista_ &completa = m_liste[idx(TLista::Completa)];
    // by holder first: a town has a few case files per holder and many holders of one name, so the names
    // are sorted once per holder. Each holder's case files together, in the masters' order
    std::vector<size_t> inceput(nrTitulari + 1, 0);
    for (const TDosar *d : masteri)
        ++inceput[d->fTitular + 1];
    std::partial_sum(inceput.begin(), inceput.end(), inceput.begin());
    std::vector<TDosar *> dupaTitular(masteri.size());
    {
        std::vector<size_t> urmator(inceput.begin(), inceput.end() - 1);
        for (TDosar *d : masteri)
            dupaTitular[urmator[d->fTitular]++] = d;
    }
    const auto dosarul = [&](uint32_t titular) -> const TDosar & { return *dupaTitular[inceput[titular]]; };
    // by name, then CNP; the case files of holders alike in both are ordered together below
    OrdonareNume ordonare(nrTitulari,
                          [&](uint32_t i, uint32_t j) { return dosarul(i).id_persoana < dosarul(j).id_persoana; });
    for (uint32_t t = 0; t < nrTitulari; ++t)
        ordonare.Adauga(dosarul(t).NumeSiPrenume, dosarul(t).CNP);
    std::vector<bool> identice;
    const std::vector<uint32_t> ordine = ordonare.Ordine(&identice);

    completa.Sortata.clear();
    completa.Sortata.reserve(dupaTitular.size());
    completa.DictFacut = false;
    std::vector<TDosar *> grup;
    for (size_t k = 0; k < ordine.size();) {
        grup.clear();
        do {
            grup.insert(grup.end(), dupaTitular.begin() + ptrdiff_t(inceput[ordine[k]]),
                        dupaTitular.begin() + ptrdiff_t(inceput[ordine[k] + 1]));
            ++k;
        } while (k < ordine.size() && identice[k]);
        if (grup.size() > 1)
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
            m_liste[i].Sortata.reserve(m_liste[i].Membri.size());
            m_liste[i].DictFacut = false;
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
        if (i == idx(TLista::Completa) || l.Sortata.size() == l.Membri.size())
            continue;
        l.Sortata.clear();
        for (TDosar *d : l.Membri) {
            TDosar *m = nullptr;
            d->fOrdine =
                GetDosar(TLista::Completa, d->id_dosar, m) ? m->fOrdine : completa.Sortata.size() + d->id_dosar;
            l.Sortata.push_back(d);
        }
        std::sort(l.Sortata.begin(), l.Sortata.end(),
                  [](const TDosar *a, const TDosar *b) { return a->fOrdine < b->fOrdine; });
    }
}

} // namespace UHelper_DispozitiaPrimarului_N
