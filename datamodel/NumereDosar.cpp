#include "datamodel/NumereDosar.h"

#include "core/util/MesajRefuz.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

using namespace UStructuriDate;

QString MesajNumereOcupate(const QString &calculator)
{
    return QStringLiteral("Alt calculator%1 salveaza chiar acum un dosar nou (sau o fisa de calcul) si tine ocupate "
                          "numerele de dosar pana termina. Nu s-a salvat nimic. Incercati din nou peste cateva "
                          "momente.")
        .arg(calculator.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(calculator));
}

namespace {

// The locks each open transaction already holds, by what they hold (0: the numbers, else a holder's id):
// one trip to the server per lock and transaction.
std::set<std::pair<const db::Transaction *, int>> &locuriTinute()
{
    static std::set<std::pair<const db::Transaction *, int>> s;
    return s;
}

bool EsteTinut(const db::Query &Q, int ce)
{
    return locuriTinute().count({&Q.Tr(), ce}) > 0;
}

void Tinut(db::Query &Q, int ce)
{
    const db::Transaction *tr = &Q.Tr();
    if (!locuriTinute().insert({tr, ce}).second)
        return;
    Q.Tr().OnEnd([tr, ce](bool) { locuriTinute().erase({tr, ce}); });
}

// Holds one row with a lock in the transaction of Q; says whether it is stored. A save that committed while
// this one waited ends the wait with a plain conflict: the row is free then, and held at the next try (read
// committed); a few tries bound it. A row still held past the wait raises db::RowHeldError.
bool TineRandul(db::Query &Q, const QString &sql, const QString &parametru, int valoare)
{
    // kept prepared: a save on a slow link pays its execution only
    db::Query &S = InstructiunePastrata(Q, sql);
    for (int incercare = 0;; ++incercare) {
        try {
            S.ParamByName(parametru).SetAsInteger(valoare);
            S.Open();
            const bool exista = !S.Eof();
            S.Close();
            return exista;
        } catch (const db::ConflictError &e) {
            S.Close();
            if (incercare >= 3 || dynamic_cast<const db::RowHeldError *>(&e) ||
                dynamic_cast<const db::RowDeletedError *>(&e))
                throw;
        }
    }
}

} // namespace

void TineTitularul(db::Query &Q, int id_persoana)
{
    if (id_persoana <= 0 || EsteTinut(Q, id_persoana))
        return;
    // what both saves changed is judged by each row's own guard, not here
    if (!TineRandul(Q, QStringLiteral("select id_persoana from persoane where id_persoana = :id_persoana with lock"),
                    QStringLiteral("id_persoana"), id_persoana))
        throw NimicSalvat<db::RowDeletedError>(db::MesajRandSters());
    Tinut(Q, id_persoana);
}

void TitularulScris(db::Query &Q, int id_persoana)
{
    if (id_persoana > 0)
        Tinut(Q, id_persoana);
}

void IaNumerele(db::Query &Q)
{
    if (EsteTinut(Q, 0))
        return;
    bool gasit = false;
    try {
        gasit = TineRandul(
            Q, QStringLiteral("select id_lucrare from lucrari_rezervate where id_lucrare = :id_lucrare with lock"),
            QStringLiteral("id_lucrare"), static_cast<int>(Lucrare::NumereDosare));
    } catch (const db::RowDeletedError &) {
        throw;
    } catch (const db::ConflictError &e) {
        throw NimicSalvat<EroareDate>(MesajNumereOcupate(
            Q.Tr().Db() ? CalculatorulTranzactiei(*Q.Tr().Db(), e.ConcurrentTransaction()) : QString()));
    }
    if (!gasit)
        throw NimicSalvat<EroareDate>(
            QStringLiteral("Baza de date nu are randul numerelor de dosar. Nu s-a salvat nimic."));
    Tinut(Q, 0);
}

std::vector<QString> TexteDinBaza(db::Query &Q, const QString &sql)
{
    std::vector<QString> v;
    Q.SetSQL(sql);
    Q.Open();
    try {
        while (!Q.Eof()) {
            v.push_back(Q.Fields(0).AsString());
            Q.Next();
        }
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    return v;
}

namespace {

// where a kind of number lives, and the words that tell the clerk of a changed one
struct FelNumar
{
    const char *Tabela, *Coloana, *Cheie;
    const char *Mesaj;
    // a sheet's order number is one sheet's alone: the stored ones the clerk saw and the save's own others
    // hold it too; nullptr where only rows saved meanwhile hold a number
    const char *MesajDejaDat;
};

const FelNumar kDosar{"dosare", "nr_dosar", "id_dosar",
                      "Numarul de dosar propus a fost dat intre timp altui dosar, de pe alt calculator. Dosarul nou "
                      "a primit numarul ",
                      nullptr};
const FelNumar kFisa{"lista_fise_calcul_dosar", "nr_ordine", "id_fisa_calcul",
                     "Numarul de ordine propus a fost dat intre timp altei fise de calcul, de pe alt calculator. "
                     "Fisa noua a primit numarul ",
                     "Numarul de ordine era deja dat altei fise de calcul. Fisa noua a primit numarul "};

// Whether the cache holds the row now: no refresh here, which would show the very rows that came meanwhile.
template <class Lista>
bool InCache(Lista &l, int cheie)
{
    PauzaValidare<Lista> p(l, false);
    typename Lista::PtrRand r;
    return l.Get(cheie, r);
}

bool Vazut(const FelNumar &fel, int cheie, int vazutPanaLa)
{
    if (vazutPanaLa >= 0 && cheie > vazutPanaLa)
        return false;
    if (!Cache || !Cache->ListaCuDosare)
        return vazutPanaLa >= 0;
    return &fel == &kDosar ? InCache(Cache->ListaCuDosare->ListaDOSARE, cheie)
                           : InCache(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, cheie);
}

// Whether a row other than the ones the clerk could see holds the number; `vazut` tells whether a row the
// clerk could see holds it.
bool LuatDeAltRand(db::Query &Q, const FelNumar &fel, int nr, int vazutPanaLa, bool *vazut = nullptr)
{
    std::vector<int> chei;
    Q.SetSQL(QStringLiteral("select %1 from %2 where %3 = :numar")
                 .arg(QLatin1String(fel.Cheie), QLatin1String(fel.Tabela), QLatin1String(fel.Coloana)));
    Q.ParamByName(QStringLiteral("numar")).SetAsInteger(nr);
    Q.Open();
    while (!Q.Eof()) {
        chei.push_back(Q.Fields(0).AsInteger());
        Q.Next();
    }
    Q.Close();
    const bool altul = std::any_of(chei.begin(), chei.end(), [&](int id) { return !Vazut(fel, id, vazutPanaLa); });
    if (vazut)
        *vazut = !altul && !chei.empty();
    return altul;
}

int MaximInBaza(db::Query &Q, const FelNumar &fel)
{
    Q.SetSQL(QStringLiteral("select max(%1) from %2").arg(QLatin1String(fel.Coloana), QLatin1String(fel.Tabela)));
    Q.Open();
    const int maxim = Q.Fields(0).IsNull() ? 0 : Q.Fields(0).AsInteger();
    Q.Close();
    return std::max(maxim, 0);
}

// A number moved by a save that then failed is told by the next save of it that commits: the window
// keeps the moved number, and the check then finds nothing to move.
struct Mutat
{
    int Propus, Dat;
    bool DejaDat = false;   // held by a row the clerk saw or by another of the same save
};
std::map<const int *, Mutat> &mutateNespuse()
{
    static std::map<const int *, Mutat> m;
    return m;
}

QString Renumeroteaza(db::Query &Q, const FelNumar &fel, int vazutPanaLa, const std::vector<int *> &numere)
{
    if (std::none_of(numere.begin(), numere.end(), [](const int *n) { return *n > 0; }))
        return {};
    IaNumerele(Q);
    auto &nespuse = mutateNespuse();
    int maxim = -1;
    QStringList schimbate, dejaDate;
    std::vector<const int *> deSpus;
    std::set<int> aleSalvarii;
    for (int *nr : numere) {
        if (*nr <= 0)
            continue;
        auto vechi = nespuse.find(nr);
        if (vechi != nespuse.end() && vechi->second.Dat != *nr) {
            nespuse.erase(vechi);   // changed since, by the clerk or another window
            vechi = nespuse.end();
        }
        bool vazut = false;
        const bool luat = LuatDeAltRand(Q, fel, *nr, vazutPanaLa, &vazut);
        const bool dejaDat = fel.MesajDejaDat && !luat && (vazut || aleSalvarii.count(*nr));
        if (luat || dejaDat) {
            if (maxim < 0) {
                maxim = MaximInBaza(Q, fel);
                for (int *n : numere)
                    maxim = std::max(maxim, *n);
            }
            const int propus = vechi != nespuse.end() ? vechi->second.Propus : *nr;
            *nr = ++maxim;
            nespuse[nr] = {propus, *nr, dejaDat};
        }
        aleSalvarii.insert(*nr);
        if (const auto it = nespuse.find(nr); it != nespuse.end()) {
            (it->second.DejaDat ? dejaDate : schimbate)
                << QStringLiteral("%1 in loc de %2").arg(it->second.Dat).arg(it->second.Propus);
            deSpus.push_back(nr);
        }
    }
    if (schimbate.isEmpty() && dejaDate.isEmpty())
        return {};
    // told by the caller after its commit; a save that fails keeps them for the next one
    Q.Tr().OnEnd([deSpus](bool salvat) {
        if (salvat)
            for (const int *n : deSpus)
                mutateNespuse().erase(n);
    });
    QStringList spuse;
    if (!schimbate.isEmpty())
        spuse << QLatin1String(fel.Mesaj) + schimbate.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (!dejaDate.isEmpty())
        spuse << QLatin1String(fel.MesajDejaDat) + dejaDate.join(QStringLiteral(", ")) + QLatin1Char('.');
    return spuse.join(QStringLiteral("\r\n"));
}

} // namespace

NumereVazute NumereVazuteAcum()
{
    // the keys given so far, one read whatever the town's size: a row with a larger key came meanwhile
    NumereVazute v;
    if (!GlobalQ1)
        return v;
    TranzactieCitire tr;
    db::Query &Q = *GlobalQ1;
    Q.SetSQL(QStringLiteral("select gen_id(G_ID_DOSAR, 0), gen_id(G_ID_FISA_CALCUL, 0), gen_id(G_ID_CERERE, 0) "
                            "from rdb$database"));
    Q.Open();
    v.CheieDosar = Q.Fields(0).AsInteger();
    v.CheieFisa = Q.Fields(1).AsInteger();
    v.CheieCerere = Q.Fields(2).AsInteger();
    Q.Close();
    return v;
}

QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute)
{
    return Renumeroteaza(Q, kDosar, vazute.CheieDosar, numere);
}

QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute)
{
    return Renumeroteaza(Q, kFisa, vazute.CheieFisa, numere);
}

QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere)
{
    return RenumeroteazaDosareNoi(Q, numere, NumereVazute{});
}

QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere)
{
    return RenumeroteazaFiseNoi(Q, numere, NumereVazute{});
}

QString RenumeroteazaDosarePropuse(db::Query &Q, const std::vector<int *> &numere)
{
    // every row that holds a proposed number came after the proposal
    return Renumeroteaza(Q, kDosar, 0, numere);
}

int NumarDosarMaximInBaza(db::Query &Q)
{
    return MaximInBaza(Q, kDosar);
}

namespace {

template <class Lista, class Row>
bool NumarDeVerificat(Lista &l, int cheie, int numar, int Row::*camp)
{
    if (numar <= 0)
        return false;
    if (cheie == -1)
        return true;
    PauzaValidare<Lista> p(l, false);
    typename Lista::PtrRand r;
    return !l.Get(cheie, r) || (*r).*camp != numar;
}

} // namespace

bool NumarDosarDeVerificat(const TDOSARE &d)
{
    if (!Cache || !Cache->ListaCuDosare)
        return d.ID_DOSAR == -1 && d.NR_DOSAR > 0;
    return NumarDeVerificat(Cache->ListaCuDosare->ListaDOSARE, d.ID_DOSAR, d.NR_DOSAR, &TDOSARE::NR_DOSAR);
}

bool NumarFisaDeVerificat(const TLISTA_FISE_CALCUL_DOSAR &f)
{
    if (!Cache || !Cache->ListaCuDosare)
        return f.ID_FISA_CALCUL == -1 && f.NR_ORDINE > 0;
    return NumarDeVerificat(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, f.ID_FISA_CALCUL, f.NR_ORDINE,
                            &TLISTA_FISE_CALCUL_DOSAR::NR_ORDINE);
}

int64_t NumarDocumentSemnificativ(const QString &text)
{
    int64_t v = 0;
    int cifre = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        if (++cifre > 18)
            break;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

namespace {

// The numbers this workstation's windows proposed, by the connection they were drawn on: one a stored
// document bears at the save was free when proposed, so it was given meanwhile.
std::set<std::pair<const void *, int64_t>> &numerePropuse()
{
    static std::set<std::pair<const void *, int64_t>> s;
    return s;
}

// Of `numere`, those a stored application (other than `afaraDeCerere`) or inquiry bears: one statement,
// answered by the indexes of the significant numbers.
std::set<int64_t> NumereStocate(db::Query &Q, const std::vector<int64_t> &numere, int afaraDeCerere = -1)
{
    std::set<int64_t> stocate;
    if (numere.empty())
        return stocate;
    // one text per count of numbers, kept prepared: a save on a slow link pays its execution only
    QStringList in;
    for (size_t i = 0; i < numere.size(); ++i)
        in << QStringLiteral("cast(:n%1 as bigint)").arg(i);
    db::Query &S = InstructiunePastrata(
        Q, QStringLiteral("select numar_semnificativ(nr_cerere) from cereri_dosar "
                          "where numar_semnificativ(nr_cerere) in (%1) and id_cerere <> :cerere "
                          "union all select numar_semnificativ(nr_document) from anchete_sociale_dosar "
                          "where numar_semnificativ(nr_document) in (%1)")
               .arg(in.join(QStringLiteral(", "))));
    S.ParamByName(QStringLiteral("cerere")).SetAsInteger(afaraDeCerere);
    for (size_t i = 0; i < numere.size(); ++i)
        S.ParamByName(QStringLiteral("n%1").arg(i)).SetAsInt64(numere[i]);
    S.Open();
    try {
        for (; !S.Eof(); S.Next())
            stocate.insert(S.Fields(0).AsInt64());
    } catch (...) {
        S.Close();
        throw;
    }
    S.Close();
    return stocate;
}

} // namespace

std::vector<int64_t> NumereDocumenteLibere(db::Query &Q, int cate, const std::vector<int64_t> &rezervate)
{
    std::vector<int64_t> v;
    if (cate <= 0)
        return v;
    QString r = QStringLiteral("|");
    for (const int64_t n : rezervate)
        r += QString::number(n) + u'|';
    db::Query &S = InstructiunePastrata(Q, QStringLiteral("select numar from numere_documente_libere(:cate, :rezervate)"));
    S.ParamByName(QStringLiteral("cate")).SetAsInteger(cate);
    S.ParamByName(QStringLiteral("rezervate")).SetAsString(r);
    S.Open();
    try {
        for (; !S.Eof(); S.Next())
            v.push_back(S.Fields(0).AsInt64());
    } catch (...) {
        S.Close();
        throw;
    }
    S.Close();
    return v;
}

int64_t NumarDocumentLiber(db::Query &Q, const std::vector<int64_t> &rezervate)
{
    IaNumerele(Q);
    return NumereDocumenteLibere(Q, 1, rezervate).at(0);
}

int64_t NumarDocumentPropus()
{
    // outside any save: the save checks it again under the lock; a cancelled window spends it
    TranzactieCitire tr;
    const int64_t n = NumereDocumenteLibere(*GlobalQ1, 1).at(0);
    numerePropuse().insert({GlobalQ1->Tr().Db(), n});
    return n;
}

bool NumarDocumentPropusAici(db::Query &Q, int64_t numar)
{
    return numerePropuse().count({Q.Tr().Db(), numar}) > 0;
}

bool NumarDocumentStocat(db::Query &Q, int64_t numar, int afaraDeCerere)
{
    if (numar <= 0)
        return false;
    return !NumereStocate(Q, {numar}, afaraDeCerere).empty();
}

QString RenumeroteazaDocumenteNoi(db::Query &Q, const std::vector<DocumentNou> &documente)
{
    std::vector<int64_t> numere;
    for (const DocumentNou &d : documente)
        if (const int64_t n = NumarDocumentSemnificativ(*d.Numar); n > 0 &&
            std::find(numere.begin(), numere.end(), n) == numere.end())
            numere.push_back(n);
    if (numere.empty())
        return {};
    IaNumerele(Q);
    std::set<int64_t> stocate = NumereStocate(Q, numere);

    // the numbers this save keeps, so that one given instead is none of them
    std::vector<int64_t> pastrate;
    struct Mutare
    {
        bool Ancheta, Propus;
        QString Text;
    };
    std::vector<Mutare> mutari;
    for (const DocumentNou &d : documente) {
        const int64_t n = NumarDocumentSemnificativ(*d.Numar);
        if (n <= 0)
            continue;
        const bool stocat = stocate.count(n) > 0;
        if (!stocat && std::find(pastrate.begin(), pastrate.end(), n) == pastrate.end()) {
            pastrate.push_back(n);
            continue;
        }
        // stored already, or kept by an earlier document of this save
        const int64_t dat = NumarDocumentLiber(Q, pastrate);
        pastrate.push_back(dat);
        mutari.push_back({d.Ancheta, stocat && NumarDocumentPropusAici(Q, n),
                          QStringLiteral("%1 in loc de %2").arg(dat).arg(*d.Numar)});
        *d.Numar = QString::number(dat);
    }
    QStringList spuse;
    const auto spune = [&](bool ancheta, bool propus) {
        QStringList l;
        for (const Mutare &m : mutari)
            if (m.Ancheta == ancheta && m.Propus == propus)
                l << m.Text;
        if (l.isEmpty())
            return;
        const QString fel = ancheta ? QStringLiteral("de ancheta sociala") : QStringLiteral("de cerere");
        const QString nou = ancheta ? QStringLiteral("Ancheta sociala noua") : QStringLiteral("Cererea noua");
        // "meanwhile" only for a number free when the window proposed it
        spuse << (propus ? QStringLiteral("Numarul %1 propus a fost dat intre timp altui document, de pe alt "
                                          "calculator. %2 a primit numarul ")
                         : QStringLiteral("Numarul %1 era deja dat altui document. %2 a primit numarul "))
                             .arg(fel, nou) +
                     l.join(QStringLiteral(", ")) + QLatin1Char('.');
    };
    for (const bool ancheta : {false, true})
        for (const bool propus : {true, false})
            spune(ancheta, propus);
    return spuse.join(QStringLiteral("\r\n"));
}
