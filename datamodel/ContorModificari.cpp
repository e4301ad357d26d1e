#include "ContorModificari.h"

#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <algorithm>

namespace UStructuriDate {

void VerificaModulDate()
{
    if (!GlobalTR || !GlobalQ_HASH || !GlobalQ_REZERVAT_HASH || !GlobalQ1)
        throw db::Error(QStringLiteral("Modulul de date nu este creat: tabelele nu pot fi citite"));
}

TranzactieCitire::TranzactieCitire()
{
    VerificaModulDate();
    if (!GlobalTR->Active()) {
        GlobalTR->StartTransaction();
        m_pornita = true;
    }
}

TranzactieCitire::~TranzactieCitire()
{
    if (m_pornita && GlobalTR && GlobalTR->Active()) {
        try { GlobalTR->Rollback(); } catch (...) {}
    }
}

int64_t CitesteHashTabela(const QString &tabela)
{
    TranzactieCitire tr;
    db::Query &q = *GlobalQ_HASH;
    int64_t h = 0;
    int64_t d = 0;
    try {
        q.SetSQL(QStringLiteral("SELECT %1 FROM HASH").arg(tabela));
        q.Open();
        if (q.Eof() || q.FieldByName(tabela).IsNull())
            throw db::Error(QStringLiteral("Contorul de modificari al tabelei %1 lipseste din tabela HASH").arg(tabela));
        h = q.FieldByName(tabela).AsInt64();
        q.Close();
        q.SetSQL(QStringLiteral("SELECT MAX(FC_HASH) AS \"NextHash\" FROM HASH_DELETED WHERE DEN_TABELA = :DEN_TABELA"));
        q.ParamByName(QStringLiteral("DEN_TABELA")).SetAsString(tabela);
        q.Open();
        const db::Field &f = q.FieldByName(QStringLiteral("NextHash"));
        d = f.IsNull() ? 0 : f.AsInt64();
        q.Close();
    } catch (...) {
        q.Close();
        throw;
    }
    return std::max(h, d);
}

namespace {

template <class T>
T CitesteCamp(db::Query &q, const QString &camp, T (db::Field::*ca)() const)
{
    q.Open();
    T v{};
    try {
        v = (q.FieldByName(camp).*ca)();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return v;
}

} // namespace

int CitesteIntreg(db::Query &q, const QString &camp)
{
    return CitesteCamp(q, camp, &db::Field::AsInteger);
}

int64_t CitesteIntreg64(db::Query &q, const QString &camp)
{
    return CitesteCamp(q, camp, &db::Field::AsInt64);
}

int64_t IdTranzactie(db::Query &q)
{
    q.SetSQL(QStringLiteral("SELECT CURRENT_TRANSACTION AS ID_TR FROM RDB$DATABASE"));
    return CitesteIntreg64(q, QStringLiteral("ID_TR"));
}

int UrmatorulId(db::Query &q, const QString &generator)
{
    q.SetSQL(QStringLiteral("select gen_id(%1, 1) as \"NextId\" from RDB$DATABASE").arg(generator));
    return CitesteIntreg(q, QStringLiteral("NextId"));
}

} // namespace UStructuriDate
