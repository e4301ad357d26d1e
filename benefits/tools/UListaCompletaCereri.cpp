/*
 * Lists the cached applications under the holders of their case files, and changes or deletes one
 * application in a transaction. Populeaza joins the cached rows into persons that own their
 * applications in Dict; Sortare then builds m_lista, which is what Count and the index operator
 * read. ModificaCerere and StergeCerere do not touch these lists: they work on Cache and the
 * shared GlobalQ and return a refusal as text, empty on success. A caller therefore has to run
 * Populeaza again to see their effect.
 */
#include "UListaCompletaCereri.h"

#include "benefits/tools/RecitireDosare.h"
#include "datamodel/ComparareRomana.h"
#include "datamodel/Eroare.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <algorithm>

using namespace UStructuriDate;

namespace UListaSpecialaCereri {

// The pointer handed out stays owned by Dict; it is null when the id is not listed, and the result
// says the same.
bool TListaCereri::GetCerere(int ID_CERERE, TCerere *&ouCerere) const
{
    const auto it = Dict.find(ID_CERERE);
    ouCerere = it == Dict.end() ? nullptr : it->second.get();
    return ouCerere != nullptr;
}

// Cerere must not be null. An id already present has its application replaced and the old one
// destroyed. m_lista is not touched, so Sortare has to run before the list is read again.
void TListaCereri::QuickAdd(std::unique_ptr<TCerere> Cerere)
{
    const int id = Cerere->ID_CERERE;
    Dict[id] = std::move(Cerere);
}

void TListaCereri::Sortare()
{
    m_lista.clear();
    for (const auto &[id, c] : Dict)
        m_lista.push_back(c.get());
    // The id settles ties of number and date; ids are the keys of Dict, so no two applications
    // compare equal and the order is the same after each refill.
    std::stable_sort(m_lista.begin(), m_lista.end(), [](const TCerere *a, const TCerere *b) {
        if (const int t = ComparaText(a->NR_CERERE, b->NR_CERERE))
            return t < 0;
        if (const int d = ComparaMomente(a->DATA_CERERE, b->DATA_CERERE))
            return d < 0;
        return a->ID_CERERE < b->ID_CERERE;
    });
}

QString TextTipDosar(int TIP_DOSAR)
{
    switch (TIP_DOSAR) {
    case tdVMG: return QStringLiteral("VMG");
    case tdAjutorUrgenta: return QStringLiteral("Ajutor urgenta");
    case tdAjutorInmormantare: return QStringLiteral("Ajutor inmormantare");
    // Both kinds are listed under the one caption ASF, so the text cannot be turned back into the
    // code.
    case tdAlocatieSustinereFamilie:
    case tdAlocatieComplementara: return QStringLiteral("ASF");
    case tdAjutorIncalzire: return QStringLiteral("Ajutor incalzire");
    case tdSuplimentEducational: return QStringLiteral("Supliment educational");
    case tdIndemnizatieHandicap: return QStringLiteral("Indemnizatie persoane cu handicap");
    // the person file's tab captions
    case tdSuplimentEnergieLemne: return QStringLiteral("Supliment pentru energie lemne");
    case tdSuplimentEnergieElectrica: return QStringLiteral("Supliment pentru energie electrica");
    default:
        throw EroareDate(
            QStringLiteral("O fi aparut un nou tip de dosar si aici ai uitat sa-i implementezi codul?!?!"));
    }
}

// Starts from nothing each time, so pointers to persons or applications taken earlier are no
// longer valid. If TextTipDosar raises for an unknown kind, the fill stops before Sortare and
// m_lista stays empty.
void TListaPersoane::Populeaza()
{
    m_lista.clear();
    Dict.clear();
    TListaCuDosare &d = *Cache->ListaCuDosare;
    TListaPERSOANE &persoane = *Cache->ListaPERSOANE;
    // The three guards live to the end of the method, so they cover the whole walk over the three
    // cached lists.
    PauzaValidare<TListaPERSOANE> p1(persoane);
    PauzaValidare<TListaDOSARE> p2(d.ListaDOSARE);
    PauzaValidare<TListaCERERI_DOSAR> p3(d.ListaCERERI_DOSAR);
    for (const auto &r : d.ListaCERERI_DOSAR.Lista()) {
        TListaDOSARE::PtrRand dosar;
        if (!d.ListaDOSARE.GetDOSARE(r->ID_DOSAR, dosar))
            continue;
        TListaPERSOANE::PtrRand persoana;
        if (!persoane.GetPERSOANE(dosar->ID_PERSOANA, persoana))
            continue;
        auto c = std::make_unique<TCerere>();
        c->ID_CERERE = r->ID_CERERE;
        c->NR_CERERE = r->NR_CERERE;
        c->DATA_CERERE = r->DATA_CERERE;
        c->ID_DOSAR = dosar->ID_DOSAR;
        c->TIP_DOSAR = TextTipDosar(dosar->TIP_DOSAR);
        c->NR_DOSAR = dosar->NR_DOSAR;
        c->DATA_DOSAR = dosar->DATA_DOSAR;
        // ModificaCerere later saves against these two versions, so they must come from the same
        // rows as the values shown.
        c->VersiuneCerere = r->VersiuneCopiata;
        c->VersiuneDosar = dosar->VersiuneCopiata;
        // Dict gives an empty pointer the first time a person is met, and only then is the person
        // filled. A holder with two case files of one application each becomes one TPersoana with
        // two applications; a person without applications gets no entry.
        auto &p = Dict[persoana->ID_PERSOANA];
        if (!p) {
            p = std::make_unique<TPersoana>();
            p->id_persoana = persoana->ID_PERSOANA;
            p->nume_si_prenume = persoana->NUME + QLatin1Char(' ') + persoana->PRENUME;
            p->cnp = persoana->CNP;
            p->adresa = persoana->Adresa;
        }
        p->ListaCereri.QuickAdd(std::move(c));
    }
    // Until this runs the persons and their applications are only in the Dict maps, and Count
    // would give 0.
    Sortare();
}

// Sorts each holder's applications first, because QuickAdd puts them only into Dict, then the
// holders by name, CNP and id. The id keeps two holders of the same name and CNP in a fixed order.
void TListaPersoane::Sortare()
{
    m_lista.clear();
    for (const auto &[id, p] : Dict) {
        p->ListaCereri.Sortare();
        m_lista.push_back(p.get());
    }
    std::stable_sort(m_lista.begin(), m_lista.end(), [](const TPersoana *a, const TPersoana *b) {
        if (const int t = ComparaText(a->nume_si_prenume, b->nume_si_prenume))
            return t < 0;
        if (const int c = ComparaText(a->cnp, b->cnp))
            return c < 0;
        return a->id_persoana < b->id_persoana;
    });
}

// Compares the new values with `deschisa`, then does its checks and writes inside one transaction.
// A step that refuses sets refuz and returns false from the lambda; only when both needed writes
// succeed does it return true.
QString ModificaCerere(const TCerere &deschisa, const QString &NR_CERERE, TDateTime DATA_CERERE, int NR_DOSAR,
                       TDateTime DATA_DOSAR)
{
    const int ID_CERERE = deschisa.ID_CERERE, ID_DOSAR = deschisa.ID_DOSAR;
    // what the clerk changed in the dialog, not what differs from the rows as stored now: a value
    // corrected elsewhere meanwhile is never set back by a dialog that showed the older one
    const bool schimbCerere = NR_CERERE != deschisa.NR_CERERE || DATA_CERERE != deschisa.DATA_CERERE;
    const bool schimbDosar = NR_DOSAR != deschisa.NR_DOSAR || DATA_DOSAR != deschisa.DATA_DOSAR;
    // Nothing changed counts as success: the empty text is returned without opening a transaction
    // or taking the lock.
    if (!schimbCerere && !schimbDosar)
        return QString();
    // only a number that stands for another document than before can meet one already given; the same
    // number written otherwise ("0308" for "308") is still this application's
    const bool verificNumarCerere = NR_CERERE != deschisa.NR_CERERE
                                    && NumarDocumentSemnificativ(NR_CERERE) != NumarDocumentSemnificativ(deschisa.NR_CERERE);
    // Declared outside the lambda, which has only a bool to return, so that the reason outlives
    // the transaction.
    QString refuz;
    try {
        ScriereDosare::ScrieInTranzactie([&] {
            db::Query &Q = *GlobalQ;
            // a changed case-file or application number is checked under the numbers' lock, taken before
            // anything is written, as every saver of those numbers takes it: a save filing that number
            // elsewhere is waited for, and its number then met
            if (NR_DOSAR != deschisa.NR_DOSAR || verificNumarCerere) {
                try {
                    // A lock that cannot be had raises EroareDate; caught here, it reaches the
                    // clerk as a refusal like the others.
                    IaNumerele(Q);
                } catch (const EroareDate &e) {
                    refuz = e.Message();
                    return false;
                }
            }
            TListaCuDosare &d = *Cache->ListaCuDosare;
            // one refresh first: a row deleted meanwhile by another workstation leaves the cache
            PauzaValidare<TListaCERERI_DOSAR> p1(d.ListaCERERI_DOSAR);
            PauzaValidare<TListaDOSARE> p2(d.ListaDOSARE);
            TListaCERERI_DOSAR::PtrRand cerere;
            TListaDOSARE::PtrRand dosar;
            // Both rows must still be there, even when only one of the two tables is to be
            // written.
            if (!d.ListaCERERI_DOSAR.GetCERERI_DOSAR(ID_CERERE, cerere) || !d.ListaDOSARE.GetDOSARE(ID_DOSAR, dosar)) {
                refuz = MesajCerereDisparuta;
                return false;
            }
            // The search uses the number's significant form, not the typed text, and passes this
            // application's id along with it.
            if (verificNumarCerere && NumarDocumentStocat(Q, NumarDocumentSemnificativ(NR_CERERE), ID_CERERE)) {
                refuz = MesajNumarCerereLuat(NR_CERERE);
                return false;
            }
            // Asked only for a changed number and only while the setting is "D"; with another
            // setting a number already in use is accepted. An empty text means no duplicate was
            // found.
            if (NR_DOSAR != deschisa.NR_DOSAR && Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR == QLatin1String("D")) {
                refuz = TListaCuDosare::NumarulDeDosarEsteDuplicatInBaza(NR_DOSAR, ID_DOSAR, Q);
                if (!refuz.isEmpty())
                    return false;
            }
            // copies: the cached rows change only through the lists' own writes; each is judged
            // against the version the dialog was opened on
            const auto scrie = [&Q](auto &lista, auto copie, int64_t versiune, auto schimba) {
                // The cached row has just been refreshed and may carry a newer version. Putting
                // back the version the dialog was opened on lets FaUpdate notice a save made in
                // between; with the fresh version that save would be overwritten unnoticed.
                copie.VersiuneCopiata = versiune;
                schimba(copie);
                return lista.FaUpdate(copie, Q) > 0;
            };
            // A table without changes counts as written, and the case file is tried only after the
            // application succeeded. With only DATA_DOSAR changed, schimbCerere is false, the
            // first half is true at once and just the DOSARE row is updated.
            const bool scris =
                (!schimbCerere || scrie(d.ListaCERERI_DOSAR, *cerere, deschisa.VersiuneCerere, [&](TCERERI_DOSAR &c) {
                    // Field by field, so a value the clerk left alone keeps what the refreshed row
                    // holds.
                    if (NR_CERERE != deschisa.NR_CERERE)
                        c.NR_CERERE = NR_CERERE;
                    if (DATA_CERERE != deschisa.DATA_CERERE)
                        c.DATA_CERERE = DATA_CERERE;
                }))
                && (!schimbDosar || scrie(d.ListaDOSARE, *dosar, deschisa.VersiuneDosar, [&](TDOSARE &x) {
                    if (NR_DOSAR != deschisa.NR_DOSAR)
                        x.NR_DOSAR = NR_DOSAR;
                    if (DATA_DOSAR != deschisa.DATA_DOSAR)
                        x.DATA_DOSAR = DATA_DOSAR;
                }));
            // No row was updated although both were found in the cache, so it is reported as gone;
            // returning false keeps a first write from standing without the second.
            if (!scris)
                refuz = MesajCerereDisparuta;
            return scris;
        });
    } catch (const db::ConflictError &e) {
        // rolled back: nothing of the dialog written; the list shows the stored rows again
        return e.Message();
    }
    return refuz;
}

// The text says that nothing was saved, so it fits only where the transaction is given up.
QString MesajNumarCerereLuat(const QString &NR_CERERE)
{
    return QStringLiteral("Numarul de cerere %1 este deja dat altui document. Nu s-a salvat nimic.").arg(NR_CERERE);
}

// Only whether the row is found matters; the row itself is dropped. StergeCerere looks it up
// again, since it can disappear after this answer.
bool CerereaExista(int ID_CERERE)
{
    TListaCERERI_DOSAR &l = Cache->ListaCuDosare->ListaCERERI_DOSAR;
    PauzaValidare<TListaCERERI_DOSAR> p(l);
    TListaCERERI_DOSAR::PtrRand r;
    return l.GetCERERI_DOSAR(ID_CERERE, r);
}

namespace {

// Read in the deleting transaction, so that a document filed meanwhile elsewhere counts too.
bool AreDocumente(int ID_CERERE, db::Query &Q)
{
    // RDB$DATABASE holds exactly one row, so the query gives one row when at least one of the
    // three tables refers to the application and none otherwise; Eof alone is the answer.
    Q.SetSQL(QStringLiteral(
        "SELECT FIRST 1 1 FROM RDB$DATABASE WHERE "
        "EXISTS (SELECT 1 FROM ANCHETE_SOCIALE_DOSAR WHERE ID_CERERE = :ID_CERERE) "
        "OR EXISTS (SELECT 1 FROM LISTA_FISE_CALCUL_DOSAR WHERE ID_CERERE = :ID_CERERE) "
        "OR EXISTS (SELECT 1 FROM BK_CERERE WHERE ID_CERERE = :ID_CERERE)"));
    Q.ParamByName(QStringLiteral("ID_CERERE")).SetAsInteger(ID_CERERE);
    bool are = false;
    try {
        Q.Open();
        are = !Q.Eof();
    } catch (...) {
        // Q is the shared GlobalQ, so it is closed on failure too before the error goes on.
        Q.Close();
        throw;
    }
    Q.Close();
    return are;
}

} // namespace

// The lookup, the check for documents and the delete run in one transaction, in that order.
// Nothing is caught here: an error that leaves the transaction reaches the caller as an exception,
// not as a refusal text.
QString StergeCerere(int ID_CERERE)
{
    QString refuz;
    ScriereDosare::ScrieInTranzactie([&] {
        TListaCERERI_DOSAR &l = Cache->ListaCuDosare->ListaCERERI_DOSAR;
        PauzaValidare<TListaCERERI_DOSAR> p(l);
        TListaCERERI_DOSAR::PtrRand cerere;
        if (!l.GetCERERI_DOSAR(ID_CERERE, cerere)) {
            refuz = MesajCerereDisparuta;
            return false;
        }
        db::Query &Q = *GlobalQ;
        if (AreDocumente(ID_CERERE, Q)) {
            refuz = MesajCerereCuDocumente;
            return false;
        }
        // FaDelete works on a copy, so its argument does not depend on the cached row that is
        // being removed.
        const TCERERI_DOSAR copie = *cerere;
        l.FaDelete(copie, Q);
        return true;
    });
    return refuz;
}

} // namespace UListaSpecialaCereri
