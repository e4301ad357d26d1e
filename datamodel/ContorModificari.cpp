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

int64_t IdTranzactie(db::Query &q)
{
    q.SetSQL(QStringLiteral("SELECT CURRENT_TRANSACTION AS ID_TR FROM RDB$DATABASE"));
    q.Open();
    int64_t id = 0;
    try {
        id = q.FieldByName(QStringLiteral("ID_TR")).AsInt64();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return id;
}

int UrmatorulId(db::Query &q, const QString &generator)
{
    q.SetSQL(QStringLiteral("select gen_id(%1, 1) as \"NextId\" from RDB$DATABASE").arg(generator));
    q.Open();
    int id = 0;
    try {
        id = q.FieldByName(QStringLiteral("NextId")).AsInteger();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return id;
}

} // namespace UStructuriDate
