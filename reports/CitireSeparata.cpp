/*
 * Gives a report its own transaction and query on the program's database, and reads the town
 * hall's heading through them. The constructor starts the transaction, the one query is closed
 * before its next statement, and the destructor ends the transaction with a rollback.
 */
#include "CitireSeparata.h"

#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"

namespace {

db::Database &BazaProgramului()
{
    UStructuriDate::VerificaModulDate();
    return *GlobalTR->Db();
}

} // namespace

// m_q is built from m_tr, so m_tr must stay declared first in the class.
CitireSeparata::CitireSeparata() : m_tr(BazaProgramului()), m_q(*m_tr.Db(), m_tr)
{
    m_tr.StartTransaction();
}

CitireSeparata::~CitireSeparata()
{
    // An exception leaving a destructor ends the program, so a failure to close or roll back is
    // swallowed here.
    try {
        m_q.Close();
        if (m_tr.Active())
            m_tr.Rollback();
    } catch (...) {
    }
}

AntetPrimarie CitesteAntetPrimarie()
{
    CitireSeparata c;
    db::Query &q = c.Q();
    AntetPrimarie a;
    q.SetSQL(QStringLiteral("select denumire_unitate, cod_fiscal from configurare"));
    q.Open();
    if (!q.Eof()) {
        a.Denumire = q.FieldByName(QStringLiteral("denumire_unitate")).AsString();
        a.CIF = q.FieldByName(QStringLiteral("cod_fiscal")).AsString();
    }
    q.Close();
    q.SetSQL(QStringLiteral("select adresa from adresa_primarie"));
    q.Open();
    if (!q.Eof())
        a.Adresa = q.FieldByName(QStringLiteral("adresa")).AsString();
    q.Close();
    return a;
}

QString AdresaDinCampuri(db::Query &q, std::initializer_list<std::pair<const char *, const char *>> campEticheta)
{
    QString a;
    for (const auto &[camp, eticheta] : campEticheta) {
        const QString v = q.FieldByName(QLatin1String(camp)).AsString().trimmed();
        if (v.isEmpty())
            continue;
        if (!a.isEmpty())
            a += QStringLiteral(", ");
        a += QLatin1String(eticheta) + v;
    }
    return a;
}
