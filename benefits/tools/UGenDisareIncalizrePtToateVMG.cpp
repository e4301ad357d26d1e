#include "UGenDisareIncalizrePtToateVMG.h"

#include "benefits/calculation/RecalculGeneral.h"
#include "benefits/calculation/UProceduriCalcul.h"
#include "benefits/calculation/VenituriTitular.h"
#include "benefits/tools/RecitireDosare.h"
#include "casemodel/snapshots/ConstructieBK.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TCache.h"
#include "platform/db/CallBound.h"
#include "platform/db/DataModule.h"

#include <QDate>
#include <algorithm>

using namespace UStructuriDate;

namespace UGenDisareIncalizrePtToateVMG {

void TListaDosareNou::Adauga(int id_contribuabil, int id_dosar_vmg, int nr_dosar)
{
    if (m_dict.count(id_contribuabil))
        return;
    auto l = std::make_unique<TLinieDosarNou>();
    l->id_contribuabil = id_contribuabil;
    l->id_dosar_vmg = id_dosar_vmg;
    m_dict.emplace(id_contribuabil, l.get());
    m_linii.push_back(std::move(l));
    fMaxNrDosar = std::max(fMaxNrDosar, nr_dosar);
    ++fTotalDosareVMG;
}

void TListaDosareNou::EliminaPozitie(int id_contribuabil)
{
    if (TLinieDosarNou *l = Linie(id_contribuabil)) {
        l->AdaugDosarIncalzire = false;
        ++fTotalDosareIncalzire;
    }
}

void TListaDosareNou::AdaugaValoareLaVenitulTotal(int id_persoana, Currency Valoare)
{
    TLinieDosarNou *l = Linie(id_persoana);
    if (l && l->AdaugDosarIncalzire)
        l->VenitTotalPerFamilie += Valoare;
}

void TListaDosareNou::AdaugaCopil(int id_persoana)
{
    if (TLinieDosarNou *l = Linie(id_persoana))
        ++l->NrCopii;
}

void TListaDosareNou::AdaugaPersoana(int id_persoana)
{
    if (TLinieDosarNou *l = Linie(id_persoana))
        ++l->NrPersoaneInAfaraCopiilor;
}

TLinieDosarNou *TListaDosareNou::Linie(int id_contribuabil) const
{
    const auto it = m_dict.find(id_contribuabil);
    return it == m_dict.end() ? nullptr : it->second;
}

TDateTime CalculeazaDataAnchetei(TDateTime DataCerere)
{
    const TDateTime d = DataCerere.DatePart().AddDays(15);
    switch (d.ToDate().dayOfWeek()) {
    case Qt::Saturday: return d.AddDays(-1);
    case Qt::Sunday: return d.AddDays(-2);
    default: return d;
    }
}

bool RegimTermicCunoscut(int F_REG_TERMIC)
{
    switch (F_REG_TERMIC) {
    case 1: case 2: case 3: case 4: case 8: return true;
    default: return false;
    }
}

int NumarMaximDinTexte(const std::vector<QString> &texte)
{
    int maxim = 0;
    for (const QString &t : texte) {
        bool ok = false;
        const int n = t.trimmed().toInt(&ok, 10);
        if (ok)
            maxim = std::max(maxim, n);
    }
    return maxim;
}

namespace {

// Every holder of a VMG case file, less those who already have a heating-aid one, wherever it stands.
void CitesteDosarele(TListaDosareNou &Lista, const std::function<void(int, int)> &Say)
{
    const auto dosare = Cache->ListaCuDosare->ListaDOSARE.Lista();
    const int n = dosare.Count();
    std::vector<int> cuIncalzire;
    int i = 0;
    for (const auto &d : dosare) {
        Say(++i, n);
        if (d->TIP_DOSAR == tdVMG)
            Lista.Adauga(d->ID_PERSOANA, d->ID_DOSAR, d->NR_DOSAR);
        else if (d->TIP_DOSAR == tdAjutorIncalzire)
            cuIncalzire.push_back(d->ID_PERSOANA);
    }
    std::sort(cuIncalzire.begin(), cuIncalzire.end());
    cuIncalzire.erase(std::unique(cuIncalzire.begin(), cuIncalzire.end()), cuIncalzire.end());
    for (int id : cuIncalzire)
        Lista.EliminaPozitie(id);
}

// Income, children, partner and dependants of each family, one pass per table.
void CitesteFamiliile(TListaDosareNou &Lista)
{
    TInfoPersoane &p = *Cache->InfoPersoane;
    for (const auto &l : Lista.Linii())
        if (l->AdaugDosarIncalzire)
            Lista.AdaugaValoareLaVenitulTotal(
                l->id_contribuabil,
                UProceduriCalcul::SumeazaVenituri(UProceduriCalcul::SectiuniH::DinCache(l->id_contribuabil))
                    .TotalDeclarat);
    for (const auto &c : p.ListaCOPIII_SOLICITANTULUI->Lista())
        Lista.AdaugaCopil(c->ID_PERSOANA);
    for (const auto &d : p.ListaPERSOANE_D->Lista())
        if (!d->D1_NUME.trimmed().isEmpty() || !d->D1_PRENUME.trimmed().isEmpty())
            Lista.AdaugaPersoana(d->ID_PERSOANA);
    for (const auto &d : p.ListaPERSOANE_IN_INTRETINERE->Lista())
        Lista.AdaugaPersoana(d->ID_PERSOANA);
}

struct Contoare
{
    // the application and inquiry numbers drawn for the run, handed out in order
    std::vector<int64_t> Documente;
    size_t Document = 0;
    int Ordine = 0;   // the last sheet's order
};

// The filed copy reads the holder's sections B, C, D, F and G and cannot be made without them.
bool AreSectiunileCopiei(int id_persoana)
{
    TInfoPersoane &p = *Cache->InfoPersoane;
    TListaPERSOANE_B::PtrRand b;
    TListaPERSOANE_C::PtrRand c;
    TListaPERSOANE_D::PtrRand d;
    TListaPERSOANE_F::PtrRand f;
    TListaPERSOANE_G::PtrRand g;
    return p.ListaPERSOANE_B->Get(id_persoana, b) && p.ListaPERSOANE_C->Get(id_persoana, c)
           && p.ListaPERSOANE_D->Get(id_persoana, d) && p.ListaPERSOANE_F->Get(id_persoana, f)
           && p.ListaPERSOANE_G->Get(id_persoana, g);
}

class Generator
{
public:
    Generator(const OptiuniGenerare &o, TListaDosareNou &l, Contoare c) : m_o(o), m_lista(l), m_c(c) {}

    // Writes one family's case file and, as asked, its application, snapshot, inquiry and sheet.
    void Familie(const TLinieDosarNou &f, RezultatGenerare &r)
    {
        TListaCuDosare &d = *Cache->ListaCuDosare;
        db::Query &Q = *GlobalQ;
        auto dosar = std::make_shared<TDOSARE>();
        dosar->InitializarePozitieNoua();
        dosar->ID_PERSOANA = f.id_contribuabil;
        dosar->NR_DOSAR = m_lista.GetNrDosar();
        dosar->DATA_DOSAR = m_o.DataCerere;
        dosar->TIP_DOSAR = tdAjutorIncalzire;
        dosar->STADIU = stadiu::Nou;
        const int id_dosar = d.ListaDOSARE.FaInsert(dosar, Q);
        ++r.NrDosare;
        if (!m_o.AdaugCereri)
            return;

        auto cerere = std::make_shared<TCERERI_DOSAR>();
        cerere->InitializarePozitieNoua();
        cerere->ID_DOSAR = id_dosar;
        cerere->NR_CERERE = QString::number(m_c.Documente.at(m_c.Document++));
        cerere->DATA_CERERE = m_o.DataCerere;
        cerere->PERSOANA_DECLARA = m_o.DeclaratiaPersoanei;
        cerere->VERSIUNE = 2;
        cerere->ARE_VMG = QStringLiteral("D");
        cerere->ARE_ALOCATIE = cerere->ARE_INCALZIRE = cerere->VREA_VMG = cerere->VREA_ALOCATIE = QStringLiteral("N");
        cerere->VREA_INCALZIRE = QStringLiteral("D");
        const TDateTime dataCerere = cerere->DATA_CERERE;
        const int id_cerere = d.ListaCERERI_DOSAR.FaInsert(cerere, Q);
        if (AreSectiunileCopiei(f.id_contribuabil)) {
            UAsistentaInput::TBKCerere_BK bk;
            bk.Load_OneTime(Q, *GlobalQ1, f.id_contribuabil, id_cerere);
            bk.Save(Q, id_cerere, 2, true);
        } else {
            ++r.FaraCopie;
        }
        if (!m_o.AdaugAnchete)
            return;

        auto ancheta = std::make_shared<TANCHETE_SOCIALE_DOSAR>();
        ancheta->InitializarePozitieNoua();
        ancheta->ID_PERSOANA = f.id_contribuabil;
        ancheta->ID_DOSAR = id_dosar;
        ancheta->ID_CERERE = id_cerere;
        ancheta->DATA_ANCHETA = CalculeazaDataAnchetei(dataCerere);
        ancheta->NR_DOCUMENT = QString::number(m_c.Documente.at(m_c.Document++));
        ancheta->INFO_I = m_o.info_i;
        ancheta->INFO_J = m_o.info_j;
        ancheta->INFO_K = m_o.info_k;
        ancheta->INFO_L = m_o.info_l;
        ancheta->SE_APROBA = QStringLiteral("D");
        ancheta->VERSIUNE = 2;
        const TDateTime dataAncheta = ancheta->DATA_ANCHETA;
        d.ListaANCHETE_SOCIALE_DOSAR.FaInsert(ancheta, Q);
        if (!m_o.AdaugFiseCalcul)
            return;

        PtrPersoaneF sectiuneaF;
        const bool areF = Cache->InfoPersoane->ListaPERSOANE_F->GetPERSOANE_F(f.id_contribuabil, sectiuneaF);
        if (!areF || !RegimTermicCunoscut(sectiuneaF->F_REG_TERMIC)) {
            ++r.FaraFisa;
            return;
        }
        auto fisa = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        fisa->InitializarePozitieNoua();
        fisa->ID_DOSAR = id_dosar;
        fisa->ID_CERERE = id_cerere;
        fisa->DATA_INTOCMIRII = dataAncheta;
        fisa->ID_FISA_CALCUL_PARINTE = -1;
        fisa->ESTE_ALOCATIE = QStringLiteral("N");
        UProceduriCalcul::CalculeazaFisaIncalzire(*fisa, ++m_c.Ordine, f.NrCopii, sectiuneaF->F_REG_TERMIC,
                                                  f.NrCopii + f.NrPersoaneInAfaraCopiilor,
                                                  f.VenitTotalPerFamilie);
        // the sheet is informative: granted whatever the amount
        fisa->SE_ACORDA = QStringLiteral("D");
        d.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(fisa, Q);
    }

private:
    using PtrPersoaneF = TListaPERSOANE_F::PtrRand;

    const OptiuniGenerare &m_o;
    TListaDosareNou &m_lista;
    Contoare m_c;
};

RezultatGenerare Ruleaza(const OptiuniGenerare &o, const std::function<void(int, int)> &Say)
{
    TListaCuDosare &d = *Cache->ListaCuDosare;
    TConfigurari &cfg = *Cache->Configurari;
    // the run reads every row of these lists and writes four of them: one refresh, then no
    // counter checks until it ends (a checked insert of an inquiry would read its whole table)
    UProceduriCalcul::PauzaListeRecalcul pauza;
    PauzaValidare<TListaANCHETE_SOCIALE_DOSAR> pAnchete(d.ListaANCHETE_SOCIALE_DOSAR);
    PauzaValidare<TListaCFG_AJUTOR_INCALZIRE_LINII> pLinii(cfg.ListaCFG_AJUTOR_INCALZIRE_LINII);
    TInfoPersoane &p = *Cache->InfoPersoane;
    PauzaValidare<TListaPERSOANE_B> pB(*p.ListaPERSOANE_B);
    PauzaValidare<TListaPERSOANE_C> pC(*p.ListaPERSOANE_C);
    PauzaValidare<TListaPERSOANE_F> pF(*p.ListaPERSOANE_F);
    PauzaValidare<TListaPERSOANE_G> pG(*p.ListaPERSOANE_G);

    TListaDosareNou lista;
    CitesteDosarele(lista, Say);
    // above every case file's number, not only the VMG ones: those below may be taken
    lista.fMaxNrDosar = std::max(lista.fMaxNrDosar, d.SugestieNumarDosar() - 1);

    RezultatGenerare r;
    db::RollbackGuard garda(*GlobalTR);
    GlobalTR->StartTransaction();
    db::Query &Q = *GlobalQ;
    // the numbers held for the run: a clerk's save that files a case file or a sheet meanwhile waits
    // for it the ordinary lock wait, and is told
    IaNumerele(Q);
    // what the cache read may be older than the transaction: the holders that have a heating case file
    // by now and the largest numbers are read again by it
    for (const QString &id : TexteDinBaza(Q, QStringLiteral("select distinct id_persoana from dosare where tip_dosar = %1")
                                                  .arg(tdAjutorIncalzire)))
        if (TLinieDosarNou *l = lista.Linie(id.toInt()); l && l->AdaugDosarIncalzire)
            lista.EliminaPozitie(l->id_contribuabil);
    lista.fMaxNrDosar = std::max(lista.fMaxNrDosar, NumarDosarMaximInBaza(Q));

    Say(1, 1);
    Contoare c;
    const int familii = static_cast<int>(std::count_if(lista.Linii().begin(), lista.Linii().end(),
                                                       [](const auto &f) { return f->AdaugDosarIncalzire; }));
    const int documente = familii * ((o.AdaugCereri ? 1 : 0) + (o.AdaugCereri && o.AdaugAnchete ? 1 : 0));
    // the series' next values no stored document bears (a clerk may have typed one above it), drawn in
    // one call under the numbers' lock; a run that fails spends them, as a window's cancel does
    c.Documente = NumereDocumenteLibere(Q, documente);
    if (o.AdaugFiseCalcul)
        c.Ordine = NumarMaximDinTexte(TexteDinBaza(Q, QStringLiteral("select max(nr_ordine) from lista_fise_calcul_dosar")));
    CitesteFamiliile(lista);

    Generator g(o, lista, c);
    const int total = lista.fTotalDosareVMG - lista.fTotalDosareIncalzire;
    {
        // the copies' statements prepared once for the run, not once per family
        const UAsistentaInput::constructiebk::InterogariPregatite pregatite;
        int k = 0;
        for (const auto &f : lista.Linii()) {
            if (!f->AdaugDosarIncalzire)
                continue;
            Say(++k, total);
            g.Familie(*f, r);
        }
    }
    GlobalTR->Commit();
    return r;
}

} // namespace

void CitesteCandidatii(TListaDosareNou &Lista, const std::function<void(int, int)> &Say)
{
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    UProceduriCalcul::PauzaListeRecalcul pauza;
    CitesteDosarele(Lista, Say);
    CitesteFamiliile(Lista);
}

RezultatGenerare GenereazaDosareIncalzire(const OptiuniGenerare &Optiuni, const std::function<void(int, int)> &Say)
{
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    // claimed before anything is read, let go after the run's transaction has ended: nothing is
    // written or read again when another workstation holds them
    db::Database &baza = *GlobalTR->Db();
    const RevendicareLucrare rulare(baza, Lucrare::GenerareIncalzire,
                                    MesajLucrareOcupata(QStringLiteral("Generarea dosarelor pentru incalzire")));
    try {
        return Ruleaza(Optiuni, Say);
    } catch (...) {
        // the run's own guard has rolled its transaction back by now
        try { ScriereDosare::RecitesteListeleDosarelor(); } catch (...) {}
        throw;
    }
}

QString MesajFinal(const RezultatGenerare &Rezultat)
{
    QString m = QStringLiteral("Am finalizat generarea dosarelor  pentru incalizre.\r\nAu fost generate un numar de ")
                + QString::number(Rezultat.NrDosare) + QStringLiteral(" dosare.") + QStringLiteral("\r\n")
                + QStringLiteral("Pentru vizualizarea dosarelor, va rugam accesati fisele personale ale titularilor "
                                 "de dosare si vizualizati pagina cu dosarele de incalizre");
    if (Rezultat.FaraCopie > 0)
        m += QStringLiteral("\r\nFara copia cererii (sectiuni lipsa in datele titularului): ")
             + QString::number(Rezultat.FaraCopie) + QStringLiteral(" dosare");
    if (Rezultat.FaraFisa > 0)
        m += QStringLiteral("\r\nFara fisa de calcul (regim termic neprecizat sau necunoscut): ")
             + QString::number(Rezultat.FaraFisa) + QStringLiteral(" dosare");
    return m;
}

} // namespace UGenDisareIncalizrePtToateVMG
