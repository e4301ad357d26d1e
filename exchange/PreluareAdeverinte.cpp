/*
 * Registers certificates in bulk for holders, their partners and their dependants.
 * TListaTitulari::Populeaza builds the people from the cached tables, and
 * TListaComponentaPersoaneLoco indexes the household rows so that each person can be tied to one.
 * GenereazaAdeverintele takes both, already filled, and hands them to genereaza, which passes over
 * whoever has bifat set and writes one row for each of the others. Lista() gives raw pointers into
 * objects the lists own, so those pointers die with the next Populeaza.
 */
#include "PreluareAdeverinte.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/RevendicareLucrare.h"
#include "datamodel/TCache.h"
#include "datamodel/VerificaDrept.h"
#include "platform/db/CallBound.h"
#include "platform/db/DataModule.h"

#include <algorithm>

using namespace UStructuriDate;

namespace UPreluareAdeverinte_AJOFM_ANAF {

namespace {

const QString kPartener = QStringLiteral("PARTENER");
const QString kInIntretinere = QStringLiteral("PERSOANA IN INTRETINERE");

QString cheie(int id_persoana, int id_persoana_in_intretinere, int id_copil, const QString &tip)
{
    // -1 stands for a part that does not apply: the holder with id 7 gives "7 -1 -1 TITULAR". The
    // free text comes last, so the blanks in it cannot shift the numbers.
    return QStringLiteral("%1 %2 %3 %4").arg(id_persoana).arg(id_persoana_in_intretinere).arg(id_copil).arg(tip);
}

// One body serves both certificate tables, as their rows have the same field names. It has no
// transaction code of its own, so after a throw halfway the rows already written are left for the
// caller to roll back.
template <class Lista>
int genereaza(Lista &lista, const QString &Pentru, TDateTime data, const TListaTitulari &titulari,
              const TListaComponentaPersoaneLoco &componente)
{
    using Row = typename Lista::PtrRand::element_type;
    db::Query &Q1 = *GlobalQ1;
    db::Query &Q2 = *GlobalQ2;
    int scrise = 0;
    const auto inregistreaza = [&](int id_persoana, int id_componenta) {
        Row r;
        r.InitializarePozitieNoua();
        r.ID_PERSOANA = id_persoana;
        r.SERIE = QStringLiteral("-");
        r.NUMAR = QStringLiteral("-");
        r.DATA_EMITERII = data;
        r.EMISA_DE = Pentru;
        r.ID_COMPONENTA_PERSOANE = id_componenta;
        lista.FaInsertMasiv(r, Q1, Q2);
        ++scrise;
    };
    lista.FaInsertMasivStart(Q1, Q2);
    try {
        // A holder's tick covers only the holder's own certificate; the partner and the dependants
        // are still visited and judged by their own ticks.
        for (const TPersoana *t : titulari.Lista()) {
            if (!t->bifat)
                inregistreaza(t->id_persoana, componente.GetPozitie(t->id_persoana, -1, -1, QStringLiteral("TITULAR")));
            for (const TAltaPersoana *a : t->ListaPersoaneInIntretinere.Lista()) {
                if (a->bifat)
                    continue;
                // Each certificate carries the holder's id; the household row tells whose it is.
                // The partner is looked up with -1 as dependant, not with the holder's id that
                // Populeaza stored in id_persoana_in_intretinere.
                if (a->tip_persoana == kPartener)
                    inregistreaza(t->id_persoana, componente.GetPozitie(t->id_persoana, -1, -1, kPartener));
                else if (a->tip_persoana == kInIntretinere)
                    inregistreaza(t->id_persoana, componente.GetPozitie(t->id_persoana, a->id_persoana_in_intretinere,
                                                                        -1, kInIntretinere));
                else
                    throw EroareAplicatie(QStringLiteral("Se pare ca aici ai uitat sa tratezi un caz!!!"));
            }
        }
    } catch (...) {
        // The queries are the shared global ones, so a failed run must not leave its statements
        // prepared in them.
        Q1.Unprepare();
        Q2.Unprepare();
        throw;
    }
    lista.FaInsertMasivStop(Q1, Q2);
    return scrise;
}

} // namespace

// An unknown type throws before anything is stored. m_detinute owns the object and m_lista holds a
// plain pointer to it, which stays valid when the unique_ptr moves, so Sortare can reorder
// pointers without touching ownership.
void TListaAltepersoane::QuickAdd(int id_persoana, int id_persoana_in_intretinere, const QString &nume_si_prenume,
                                  const QString &cnp, const QString &tip_persoana)
{
    auto p = std::make_unique<TAltaPersoana>();
    if (tip_persoana == kPartener)
        p->criteriu_ordinare = 0;
    else if (tip_persoana == kInIntretinere)
        p->criteriu_ordinare = 1;
    else
        throw EroareAplicatie(QStringLiteral("Aici ai uitat sa tratezi cazul pentru tipul de persoana: \"%1\"")
                                  .arg(tip_persoana));
    p->id_persoana = id_persoana;
    p->id_persoana_in_intretinere = id_persoana_in_intretinere;
    p->nume_si_prenume = nume_si_prenume;
    p->cnp = cnp;
    p->tip_persoana = tip_persoana;
    m_lista.push_back(p.get());
    m_detinute.push_back(std::move(p));
}

void TListaAltepersoane::Sortare()
{
    // ComparaText returns zero for equal texts, which passes the choice to the next criterion; a
    // partner (0) comes before a dependant (1) whatever their names.
    std::stable_sort(m_lista.begin(), m_lista.end(), [](const TAltaPersoana *a, const TAltaPersoana *b) {
        if (a->criteriu_ordinare != b->criteriu_ordinare)
            return a->criteriu_ordinare < b->criteriu_ordinare;
        if (int c = ComparaText(a->nume_si_prenume, b->nume_si_prenume))
            return c < 0;
        return ComparaText(a->cnp, b->cnp) < 0;
    });
}

void TListaTitulari::Populeaza()
{
    m_dict.clear();
    m_lista.clear();
    auto &persoane = *Cache->ListaPERSOANE;
    auto &sectiuniD = *Cache->InfoPersoane->ListaPERSOANE_D;
    auto &intretinuti = *Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE;
    PauzaValidare p1(persoane);
    PauzaValidare p2(sectiuniD);
    PauzaValidare p3(intretinuti);
    for (const auto &p : persoane.Lista()) {
        auto t = std::make_unique<TPersoana>();
        t->id_persoana = p->ID_PERSOANA;
        t->nume_si_prenume = p->NUME + QLatin1Char(' ') + p->PRENUME;
        t->cnp = p->CNP;
        m_dict[p->ID_PERSOANA] = std::move(t);
    }
    // Only a section with a partner name counts, and rows whose holder is not in m_dict are
    // dropped. The holder's id is passed twice because a partner has no dependant id.
    for (const auto &d : sectiuniD.Lista()) {
        auto it = m_dict.find(d->ID_PERSOANA);
        if (!d->D1_NUME.isEmpty() && it != m_dict.end())
            it->second->ListaPersoaneInIntretinere.QuickAdd(d->ID_PERSOANA, d->ID_PERSOANA,
                                                            d->D1_NUME + QLatin1Char(' ') + d->D1_PRENUME, d->D1_CNP,
                                                            kPartener);
    }
    for (const auto &d : intretinuti.Lista()) {
        auto it = m_dict.find(d->ID_PERSOANA);
        if (it != m_dict.end())
            it->second->ListaPersoaneInIntretinere.QuickAdd(d->ID_PERSOANA, d->ID_PERSOANA_IN_INTRETINERE,
                                                            d->NUME + QLatin1Char(' ') + d->PRENUME, d->CNP,
                                                            kInIntretinere);
    }
    // m_lista is filled only by this call; without it Lista() would stay empty.
    Sortare();
}

// Rebuilt from m_dict on every call, so repeating it adds no duplicates. The id settles the order
// of namesakes.
void TListaTitulari::Sortare()
{
    m_lista.clear();
    for (auto &[id, t] : m_dict) {
        t->ListaPersoaneInIntretinere.Sortare();
        m_lista.push_back(t.get());
    }
    std::stable_sort(m_lista.begin(), m_lista.end(), [](const TPersoana *a, const TPersoana *b) {
        if (int c = ComparaText(a->nume_si_prenume, b->nume_si_prenume))
            return c < 0;
        return a->id_persoana < b->id_persoana;
    });
}

void TListaComponentaPersoaneLoco::Populeaza()
{
    m_dict.clear();
    auto &lista = *Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE;
    PauzaValidare p(lista);
    for (const auto &c : lista.Lista()) {
        const QString k = cheie(c->ID_PERSOANA, c->ID_PERSOANA_IN_INTRETINERE, c->ID_COPIL, c->TIP_PERSOANA);
        // two rows of one key are a data error: the lowest id answers
        auto it = m_dict.find(k);
        if (it == m_dict.end() || *it > c->ID_COMPONENTA_PERSOANE)
            m_dict.insert(k, c->ID_COMPONENTA_PERSOANE);
    }
}

int TListaComponentaPersoaneLoco::GetPozitie(int id_persoana, int id_persoana_in_intretinere, int id_copil,
                                             const QString &tip_persoana) const
{
    // The household rows name a dependant's role "ALTUL", so holder 7 with dependant 12 is sought
    // as "7 12 -1 ALTUL". Other roles go in unchanged.
    const QString rol = tip_persoana == kInIntretinere ? QStringLiteral("ALTUL") : tip_persoana;
    return m_dict.value(cheie(id_persoana, id_persoana_in_intretinere, id_copil, rol), -1);
}

int GenereazaAdeverintele(const QString &Pentru, TDateTime data, const TListaTitulari &titulari,
                          const TListaComponentaPersoaneLoco &componente)
{
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    if (Pentru != QLatin1String("ANAF") && Pentru != QLatin1String("AJOFM"))
        throw EroareAplicatie(QStringLiteral("Se pare ca a mai aparut vreun tip de adeverinte in afara de cele de la "
                                             "ANAF si AJOFM, oar aici ai uitat sa-i scrii cod"));
    // outside the run's own failure message: a refusal is not a fault
    VerificaDrept(Sectiune::AdaugaModificaTitulari);
    const RevendicareLucrare rulare(*GlobalTR->Db(), Lucrare::ImportAdeverinte,
                                    MesajLucrareOcupata(QStringLiteral("Generarea adeverintelor")));
    // started before the guard: a transaction already open is the caller's, not ours to roll back
    GlobalTR->StartTransaction();
    db::RollbackGuard garda(*GlobalTR);
    try {
        const int n = Pentru == QLatin1String("ANAF")
                          ? genereaza(*Cache->InfoPersoane->ListaADEVERINTE_FINANTE, Pentru, data, titulari, componente)
                          : genereaza(*Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA, Pentru, data, titulari,
                                      componente);
        // The commit is inside the try, so its failure takes the same path as a failed insert.
        GlobalTR->Commit();
        return n;
    } catch (...) {
        // Rolled back before the message appears, so the transaction does not stay open while the
        // clerk reads it; the rethrow then hands the original error to the caller.
        if (GlobalTR->Active())
            GlobalTR->Rollback();
        ShowMessage(QStringLiteral("Ceva n-a functionat corect in timpul generarii adeverintelor.\r\nVa rugam incercat "
                                   "din nou si in cazul in care eroarea persista, va rugam contactati personal "
                                   "autorizat de service."));
        throw;
    }
}

} // namespace UPreluareAdeverinte_AJOFM_ANAF
