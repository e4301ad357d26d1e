#include "decisions/SalvareNesigura.h"

#include "core/util/GrupConversiiData.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "platform/db/CallBound.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <map>

namespace UHelper_DispozitiaPrimarului_N {

namespace {

template <class F>
TCitireInapoi Citeste(db::Database &bd, F &&intrebare)
{
    // a long job's save is read back within the clerk's bound: the clerk is waiting for the answer
    db::CallBoundScope limita(db::InteractiveCallBoundSeconds());
    try {
        db::Transaction tr(bd);
        db::RollbackGuard g(tr);
        tr.StartTransaction();
        db::Query q(bd, tr);
        const bool da = intrebare(q);
        q.Close();
        tr.Rollback();
        return da ? TCitireInapoi::Salvata : TCitireInapoi::Nesalvata;
    } catch (const db::Error &) {
        return TCitireInapoi::Necunoscuta;
    }
}

QString Numere(const std::vector<TDispozitieNumerotata> &d)
{
    if (d.empty())
        return QString();
    const auto [mic, mare] = std::minmax_element(d.begin(), d.end(), [](const auto &a, const auto &b) {
        return a.Nr < b.Nr;
    });
    const QString zi = GrupConversiiData::DateToTextRo_zz_ll_aaaa_cu_punct_intre_ele(d.front().Data);
    return mic->Nr == mare->Nr ? QStringLiteral("dispozitia nr. %1 din %2").arg(mic->Nr).arg(zi)
                               : QStringLiteral("dispozitiile nr. %1 - %2 din %3").arg(mic->Nr).arg(mare->Nr).arg(zi);
}

} // namespace

std::vector<TDispozitieNumerotata> DispozitiiNumerotate(const TListaDosare &Lista)
{
    std::vector<TDispozitieNumerotata> r;
    for (const TDescriereFel &f : FeluriDispozitie())
        for (const TDosar *d : Lista.Lista(f.Lista))
            r.push_back({d->id_dosar, d->NrDispozitieInregistrataACUM.toInt(), d->DataIntocmiriiAcum});
    return r;
}

TCitireInapoi DispozitiiInBaza(db::Database &bd, const std::vector<TDispozitieNumerotata> &dispozitii)
{
    if (dispozitii.empty())
        return TCitireInapoi::Salvata;
    // one read per date over the numbers the run gave; each decision is known by its case file too
    std::map<TDateTime, std::vector<const TDispozitieNumerotata *>> peZile;
    for (const TDispozitieNumerotata &d : dispozitii)
        peZile[d.Data].push_back(&d);
    return Citeste(bd, [&](db::Query &q) {
        for (const auto &[zi, ale] : peZile) {
            const auto [mic, mare] = std::minmax_element(ale.begin(), ale.end(),
                                                         [](const auto *a, const auto *b) { return a->Nr < b->Nr; });
            q.SetSQL(QStringLiteral("SELECT ID_DOSAR, NR_INREGISTRARE_INT FROM DISPOZITIA_PRIMARULUI "
                                    "WHERE DATA_INTOCMIRII = :zi AND NR_INREGISTRARE_INT BETWEEN :de AND :la"));
            q.ParamByName(QStringLiteral("zi")).SetAsDate(zi);
            q.ParamByName(QStringLiteral("de")).SetAsInteger((*mic)->Nr);
            q.ParamByName(QStringLiteral("la")).SetAsInteger((*mare)->Nr);
            q.Open();
            QSet<QPair<int, int>> gasite;
            for (; !q.Eof(); q.Next())
                gasite.insert({q.Fields(0).AsInteger(), q.Fields(1).AsInteger()});
            q.Close();
            // one transaction wrote them all: one missing means none was kept
            for (const TDispozitieNumerotata *d : ale)
                if (!gasite.contains({d->ID_DOSAR, d->Nr}))
                    return false;
        }
        return true;
    });
}

TCitireInapoi LunaInBaza(db::Database &bd, int cod)
{
    return Citeste(bd, [&](db::Query &q) {
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = :luna"));
        q.ParamByName(QStringLiteral("luna")).SetAsInteger(cod);
        q.Open();
        return q.Fields(0).AsInt64() > 0;
    });
}

QString MesajSalvareNesiguraDispozitii(TCitireInapoi r, const std::vector<TDispozitieNumerotata> &dispozitii,
                                       const QString &cale)
{
    const QString inceput = QStringLiteral("Legatura cu serverul bazei de date s-a pierdut chiar in timpul salvarii ");
    const QString numere = Numere(dispozitii);
    const QString fisier = QDir::toNativeSeparators(cale);
    switch (r) {
    case TCitireInapoi::Salvata:
        return inceput + QStringLiteral("dispozitiilor; dupa reconectare, baza de date arata ca %1 au fost salvate.")
                             .arg(numere);
    case TCitireInapoi::Nesalvata:
        return inceput + QStringLiteral("dispozitiilor; dupa reconectare, baza de date arata ca nu au fost salvate, "
                                        "iar fisierul PDF scris pentru ele a fost sters:\n%1\nGenerati dispozitiile "
                                        "din nou.")
                             .arg(fisier);
    case TCitireInapoi::Necunoscuta: break;
    }
    return inceput + QStringLiteral("dispozitiilor, iar serverul nu raspunde inca: nu se stie daca %1 au fost "
                                    "salvate. Fisierul PDF a fost pastrat:\n%2\nDupa reconectare, cautati "
                                    "dispozitiile in lista: daca nu apar, stergeti fisierul si generati-le din nou.")
        .arg(numere, fisier);
}

} // namespace UHelper_DispozitiaPrimarului_N
