#include "datamodel/NumereDosar.h"

#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "platform/db/Query.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QThread>
#include <algorithm>

using namespace UStructuriDate;

QString MesajNumereOcupate()
{
    return QStringLiteral("Numerele de dosar, de cerere, de ancheta si de fisa de calcul sunt date chiar acum de o "
                          "lucrare pe alt calculator (generarea dosarelor pentru incalzire). Nu s-a salvat nimic. "
                          "Incercati din nou dupa ce lucrarea de pe celalalt calculator se incheie.");
}

RezervareNumereDosare::RezervareNumereDosare(db::Database &db)
{
    // another single save holds the numbers for a moment only; a run holds them far longer
    QDeadlineTimer termen(2000);
    for (;;) {
        try {
            m_r.emplace(db, Lucrare::NumereDosare, MesajNumereOcupate());
            return;
        } catch (const EroareDate &) {
            if (termen.hasExpired())
                throw;
        }
        QThread::msleep(100);
    }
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

QSet<int> CheiInBaza(db::Query &Q, const FelNumar &fel, int nr)
{
    QSet<int> ids;
    Q.SetSQL(QStringLiteral("select %1 from %2 where %3 = :numar")
                 .arg(QLatin1String(fel.Cheie), QLatin1String(fel.Tabela), QLatin1String(fel.Coloana)));
    Q.ParamByName(QStringLiteral("numar")).SetAsInteger(nr);
    Q.Open();
    while (!Q.Eof()) {
        ids.insert(Q.Fields(0).AsInteger());
        Q.Next();
    }
    Q.Close();
    return ids;
}

int MaximInBaza(db::Query &Q, const FelNumar &fel)
{
    Q.SetSQL(QStringLiteral("select max(%1) from %2").arg(QLatin1String(fel.Coloana), QLatin1String(fel.Tabela)));
    Q.Open();
    const int maxim = Q.Fields(0).IsNull() ? 0 : Q.Fields(0).AsInteger();
    Q.Close();
    return std::max(maxim, 0);
}

// The rows the clerk could see: no refresh here, which would show the very rows that came meanwhile.
template <class Lista, class Row>
void Vazute(Lista &l, int Row::*cheie, int Row::*numar, QSet<int> &chei, int &maxim)
{
    PauzaValidare<Lista> p(l, false);
    for (const auto &r : l.Lista()) {
        chei.insert((*r).*cheie);
        maxim = std::max(maxim, (*r).*numar);
    }
}

QString Renumeroteaza(db::Query &Q, const FelNumar &fel, const QSet<int> &vazute, int maxim,
                      const std::vector<int *> &numere)
{
    bool citit = false;
    QStringList schimbate;
    for (int *nr : numere) {
        if (*nr <= 0)
            continue;
        const QSet<int> chei = CheiInBaza(Q, fel, *nr);
        if (std::all_of(chei.begin(), chei.end(), [&](int id) { return vazute.contains(id); }))
            continue;
        if (!citit) {
            maxim = std::max(maxim, MaximInBaza(Q, fel));
            for (int *n : numere)
                maxim = std::max(maxim, *n);
            citit = true;
        }
        const int vechi = *nr;
        *nr = ++maxim;
        schimbate << QStringLiteral("%1 in loc de %2").arg(*nr).arg(vechi);
    }
    if (schimbate.isEmpty())
        return {};
    return QLatin1String(fel.Mesaj) + schimbate.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace

NumereVazute NumereVazuteAcum()
{
    NumereVazute v;
    if (Cache && Cache->ListaCuDosare) {
        Vazute(Cache->ListaCuDosare->ListaDOSARE, &TDOSARE::ID_DOSAR, &TDOSARE::NR_DOSAR, v.Dosare, v.MaximDosar);
        Vazute(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, &TLISTA_FISE_CALCUL_DOSAR::ID_FISA_CALCUL,
               &TLISTA_FISE_CALCUL_DOSAR::NR_ORDINE, v.Fise, v.MaximFisa);
    }
    return v;
}

QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute)
{
    return Renumeroteaza(Q, kDosar, vazute.Dosare, vazute.MaximDosar, numere);
}

QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere, const NumereVazute &vazute)
{
    return Renumeroteaza(Q, kFisa, vazute.Fise, vazute.MaximFisa, numere);
}

QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere)
{
    return RenumeroteazaDosareNoi(Q, numere, NumereVazuteAcum());
}

QString RenumeroteazaFiseNoi(db::Query &Q, const std::vector<int *> &numere)
{
    return RenumeroteazaFiseNoi(Q, numere, NumereVazuteAcum());
}

QString RenumeroteazaDosarePropuse(db::Query &Q, const std::vector<int *> &numere)
{
    int maxim = 0;
    if (Cache && Cache->ListaCuDosare) {
        QSet<int> nefolosite;
        Vazute(Cache->ListaCuDosare->ListaDOSARE, &TDOSARE::ID_DOSAR, &TDOSARE::NR_DOSAR, nefolosite, maxim);
    }
    return Renumeroteaza(Q, kDosar, {}, maxim, numere);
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
