#include "Database.h"

#include "FbApi.h"
#include "Query.h"
#include "Transaction.h"

#include <algorithm>
#include <ibase.h>

namespace db {

using namespace Firebird;
using detail::Call;

Database::Database() = default;

Database::~Database()
{
    try {
        Close();
    } catch (...) {
        // a destructor must not throw; the server rolls back what was left
    }
    m_kept.clear();
    for (Transaction *t : m_transactions) t->m_db = nullptr;
    for (Query *q : m_queries) q->m_db = nullptr;
}

void Database::unregisterTransaction(Transaction *t)
{
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), t), m_transactions.end());
}

void Database::unregisterQuery(Query *q)
{
    m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), q), m_queries.end());
}

void Database::attach(bool create)
{
    if (m_att)
        return;
    if (m_name.isEmpty())
        throw Error(QStringLiteral("Numele bazei de date nu este completat"));
    detail::Status st;
    IXpbBuilder *dpb = nullptr;
    Call([&] {
        dpb = detail::Util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        QString charset = QStringLiteral("UTF8");
        for (const QString &p : m_params) {
            int eq = p.indexOf(u'=');
            QString key = (eq < 0 ? p : p.left(eq)).trimmed().toLower();
            QByteArray value = (eq < 0 ? QString() : p.mid(eq + 1)).toUtf8();
            if (key == QLatin1String("user_name"))
                dpb->insertString(&st, isc_dpb_user_name, value.constData());
            else if (key == QLatin1String("password"))
                dpb->insertString(&st, isc_dpb_password, value.constData());
            else if (key == QLatin1String("lc_ctype"))
                charset = QString::fromUtf8(value);
            else if (key == QLatin1String("sql_role_name"))
                dpb->insertString(&st, isc_dpb_sql_role_name, value.constData());
        }
        dpb->insertString(&st, isc_dpb_lc_ctype, charset.toUtf8().constData());
        if (create) {
            dpb->insertInt(&st, isc_dpb_page_size, 8192);
            dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
            dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1250");
        }
        IProvider *prov = detail::Master()->getDispatcher();
        QByteArray name = m_name.toUtf8();
        try {
            if (create)
                m_att = prov->createDatabase(&st, name.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
            else
                m_att = prov->attachDatabase(&st, name.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        } catch (...) {
            prov->release();
            dpb->dispose();
            throw;
        }
        prov->release();
        dpb->dispose();
    });
}

void Database::Open()
{
    attach(false);
}

void Database::CreateDatabase()
{
    attach(true);
}

namespace {
// enough for every cached table's refresh and writes; past it, the idle ones go
constexpr size_t MaxKept = 1024;
}

Query &Database::KeptStatement(Transaction &tr, const QString &sql)
{
    auto [first, last] = m_kept.equal_range(sql);
    for (auto it = first; it != last; ++it) {
        Query &q = *it->second;
        if (!q.Active()) {
            if (q.m_tr != &tr)
                q.SetTransaction(tr);
            return q;
        }
    }
    if (m_kept.size() >= MaxKept)
        ReleaseKeptStatements();
    auto q = std::make_unique<Query>(*this, tr);
    q->SetSQL(sql);
    q->m_kept = true;
    return *m_kept.emplace(sql, std::move(q))->second;
}

void Database::ReleaseKeptStatements()
{
    for (auto it = m_kept.begin(); it != m_kept.end();)
        it = it->second->Active() ? std::next(it) : m_kept.erase(it);
}

void Database::Close()
{
    if (!m_att)
        return;
    m_kept.clear();
    for (Query *q : std::vector<Query *>(m_queries))
        q->Unprepare();
    for (Transaction *t : std::vector<Transaction *>(m_transactions))
        if (t->Active())
            t->Commit();
    detail::Status st;
    IAttachment *att = m_att;
    m_att = nullptr;
    Call([&] { att->detach(&st); });
}

void Database::DropDatabase()
{
    if (!m_att)
        Open();
    for (Query *q : std::vector<Query *>(m_queries))
        q->Unprepare();
    for (Transaction *t : std::vector<Transaction *>(m_transactions))
        if (t->Active())
            t->Rollback();
    detail::Status st;
    IAttachment *att = m_att;
    m_att = nullptr;
    Call([&] { att->dropDatabase(&st); });
}

} // namespace db
