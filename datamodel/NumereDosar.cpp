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
    return QStringLiteral("Numerele de dosar, de cerere si de ancheta sunt date chiar acum de o lucrare pe alt "
                          "calculator (generarea dosarelor pentru incalzire). Nu s-a salvat nimic. Incercati din nou "
                          "dupa ce lucrarea de pe celalalt calculator se incheie.");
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

int NumarDosarMaximInBaza(db::Query &Q)
{
    Q.SetSQL(QStringLiteral("select max(nr_dosar) as \"MAXIM\" from dosare"));
    Q.Open();
    const int maxim = Q.FieldByName(QStringLiteral("MAXIM")).IsNull() ? 0 : Q.FieldByName(QStringLiteral("MAXIM")).AsInteger();
    Q.Close();
    return std::max(maxim, 0);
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

QSet<int> DosareInBaza(db::Query &Q, int nr)
{
    QSet<int> ids;
    Q.SetSQL(QStringLiteral("select id_dosar from dosare where nr_dosar = :nr_dosar"));
    Q.ParamByName(QStringLiteral("nr_dosar")).SetAsInteger(nr);
    Q.Open();
    while (!Q.Eof()) {
        ids.insert(Q.Fields(0).AsInteger());
        Q.Next();
    }
    Q.Close();
    return ids;
}

} // namespace

QString RenumeroteazaDosareNoi(db::Query &Q, const std::vector<int *> &numere)
{
    // the rows the clerk could see: no refresh here, which would show the very rows that came meanwhile
    QSet<int> vazute;
    int maxim = 0;
    if (Cache && Cache->ListaCuDosare) {
        TListaDOSARE &l = Cache->ListaCuDosare->ListaDOSARE;
        PauzaValidare<TListaDOSARE> p(l, false);
        for (const auto &d : l.Lista()) {
            vazute.insert(d->ID_DOSAR);
            maxim = std::max(maxim, d->NR_DOSAR);
        }
    }
    bool citit = false;
    QStringList schimbate;
    for (int *nr : numere) {
        const QSet<int> ids = DosareInBaza(Q, *nr);
        if (std::all_of(ids.begin(), ids.end(), [&](int id) { return vazute.contains(id); }))
            continue;
        if (!citit) {
            maxim = std::max(maxim, NumarDosarMaximInBaza(Q));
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
    return QStringLiteral("Numarul de dosar propus a fost dat intre timp altui dosar, de pe alt calculator. Dosarul "
                          "nou a primit numarul ")
           + schimbate.join(QStringLiteral(", ")) + QLatin1Char('.');
}
