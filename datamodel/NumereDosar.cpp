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
};

const FelNumar kDosar{"dosare", "nr_dosar", "id_dosar",
                      "Numarul de dosar propus a fost dat intre timp altui dosar, de pe alt calculator. Dosarul nou "
                      "a primit numarul "};
const FelNumar kFisa{"lista_fise_calcul_dosar", "nr_ordine", "id_fisa_calcul",
                     "Numarul de ordine propus a fost dat intre timp altei fise de calcul, de pe alt calculator. "
                     "Fisa noua a primit numarul "};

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

// Whether a row other than the ones the clerk could see holds the number.
bool LuatDeAltRand(db::Query &Q, const FelNumar &fel, int nr, int vazutPanaLa)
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
    return std::any_of(chei.begin(), chei.end(), [&](int id) { return !Vazut(fel, id, vazutPanaLa); });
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
    QStringList schimbate;
    std::vector<const int *> deSpus;
    for (int *nr : numere) {
        if (*nr <= 0)
            continue;
        auto vechi = nespuse.find(nr);
        if (vechi != nespuse.end() && vechi->second.Dat != *nr) {
            nespuse.erase(vechi);   // changed since, by the clerk or another window
            vechi = nespuse.end();
        }
        if (LuatDeAltRand(Q, fel, *nr, vazutPanaLa)) {
            if (maxim < 0) {
                maxim = MaximInBaza(Q, fel);
                for (int *n : numere)
                    maxim = std::max(maxim, *n);
            }
            const int propus = vechi != nespuse.end() ? vechi->second.Propus : *nr;
            *nr = ++maxim;
            nespuse[nr] = {propus, *nr};
        }
        if (const auto it = nespuse.find(nr); it != nespuse.end()) {
            schimbate << QStringLiteral("%1 in loc de %2").arg(it->second.Dat).arg(it->second.Propus);
            deSpus.push_back(nr);
        }
    }
    if (schimbate.isEmpty())
        return {};
    // told by the caller after its commit; a save that fails keeps them for the next one
    Q.Tr().OnEnd([deSpus](bool salvat) {
        if (salvat)
            for (const int *n : deSpus)
                mutateNespuse().erase(n);
    });
    return QLatin1String(fel.Mesaj) + schimbate.join(QStringLiteral(", ")) + QLatin1Char('.');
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

QString ModelNumarDocument(int64_t numar)
{
    // leading zeros and any other signs around the digits: "0308", "3/08" and "Nr. 308" all stand for 308
    QString m = QStringLiteral("[^1-9]*");
    const QString cifre = QString::number(numar);
    for (int i = 0; i < cifre.size(); ++i)
        m += (i ? QStringLiteral("[^0-9]*") : QString()) + cifre[i];
    return m + QStringLiteral("[^0-9]*");
}

namespace {

const char kToateNumereleDocumentelor[] =
    "(select trim(nr_cerere) as n from cereri_dosar union all select trim(nr_document) from anchete_sociale_dosar)";

// The largest significant number stored for an application or an inquiry: the plain numbers are compared by
// the server, the few texts with other signs here.
int64_t MaximDocumenteInBaza(db::Query &Q)
{
    Q.SetSQL(QStringLiteral("select max(cast(x.n as bigint)), cast(null as varchar(24)) from %1 x "
                            "where x.n similar to '[0-9]{1,18}' "
                            "union all select null, x.n from %1 x "
                            "where x.n similar to '%[0-9]%' and not x.n similar to '[0-9]{1,18}'")
                 .arg(QLatin1String(kToateNumereleDocumentelor)));
    int64_t maxim = 0;
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next())
            maxim = std::max(maxim, Q.Fields(0).IsNull() ? NumarDocumentSemnificativ(Q.Fields(1).AsString())
                                                         : Q.Fields(0).AsInt64());
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    return maxim;
}

} // namespace

int64_t NumarDocumentLiber(db::Query &Q, int64_t peLangaMaxim)
{
    IaNumerele(Q);
    const int64_t maxim = std::max(MaximDocumenteInBaza(Q), peLangaMaxim);
    // one step of the series, longer when stored numbers are ahead of it: a value no one else is given
    Q.SetSQL(QStringLiteral("select gen_id(G_NR_DOCUMENT, maxvalue(1, cast(:maxim as bigint) + 1 - "
                            "gen_id(G_NR_DOCUMENT, 0))) from rdb$database"));
    Q.ParamByName(QStringLiteral("maxim")).SetAsInt64(maxim);
    Q.Open();
    const int64_t n = Q.Fields(0).AsInt64();
    Q.Close();
    return n;
}

bool NumarDocumentStocat(db::Query &Q, int64_t numar, int afaraDeCerere)
{
    if (numar <= 0)
        return false;
    Q.SetSQL(QStringLiteral("select 1 from rdb$database where exists (select 1 from cereri_dosar "
                            "where id_cerere <> :cerere and nr_cerere similar to cast(:m as varchar(200))) "
                            "or exists (select 1 from anchete_sociale_dosar "
                            "where nr_document similar to cast(:m as varchar(200)))"));
    Q.ParamByName(QStringLiteral("cerere")).SetAsInteger(afaraDeCerere);
    Q.ParamByName(QStringLiteral("m")).SetAsString(ModelNumarDocument(numar));
    Q.Open();
    const bool gasit = !Q.Eof();
    Q.Close();
    return gasit;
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
    // the stored texts that stand for one of the save's numbers, read in one statement
    const auto unde = [&](const char *coloana) {
        QStringList c;
        for (size_t i = 0; i < numere.size(); ++i)
            c << QStringLiteral("%1 similar to cast(:m%2 as varchar(200))").arg(QLatin1String(coloana)).arg(i);
        return c.join(QStringLiteral(" or "));
    };
    Q.SetSQL(QStringLiteral("select nr_cerere from cereri_dosar where %1 "
                            "union all select nr_document from anchete_sociale_dosar where %2")
                 .arg(unde("nr_cerere"), unde("nr_document")));
    for (size_t i = 0; i < numere.size(); ++i)
        Q.ParamByName(QStringLiteral("m%1").arg(i)).SetAsString(ModelNumarDocument(numere[i]));
    std::set<int64_t> stocate;
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next())
            stocate.insert(NumarDocumentSemnificativ(Q.Fields(0).AsString()));
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();

    int64_t maximSalvare = *std::max_element(numere.begin(), numere.end());
    QStringList cereri, anchete;
    for (const DocumentNou &d : documente) {
        const int64_t n = NumarDocumentSemnificativ(*d.Numar);
        if (n <= 0)
            continue;
        if (stocate.insert(n).second)
            continue;
        // stored already, or kept by an earlier document of this save
        const int64_t dat = NumarDocumentLiber(Q, maximSalvare);
        maximSalvare = dat;
        (d.Ancheta ? anchete : cereri) << QStringLiteral("%1 in loc de %2").arg(dat).arg(*d.Numar);
        *d.Numar = QString::number(dat);
        stocate.insert(dat);
    }
    QStringList spuse;
    if (!cereri.isEmpty())
        spuse << QStringLiteral("Numarul de cerere propus a fost dat intre timp altui document, de pe alt calculator. "
                                "Cererea noua a primit numarul ") +
                     cereri.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (!anchete.isEmpty())
        spuse << QStringLiteral("Numarul de ancheta sociala propus a fost dat intre timp altui document, de pe alt "
                                "calculator. Ancheta sociala noua a primit numarul ") +
                     anchete.join(QStringLiteral(", ")) + QLatin1Char('.');
    return spuse.join(QStringLiteral("\r\n"));
}
