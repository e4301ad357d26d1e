#pragma once

#include "schema/BazaInitiala.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "tests/support/TempDatabase.h"

#include <QMap>
#include <memory>

// What the tests of single schema steps share: a database as the chain made it at an older version,
// the upgrade to the current one, and rows inserted with neutral values.
namespace testschema {

inline QStringList Randuri(db::Database &d, const QString &sql)
{
    return testsupport::Randuri(d, sql, u'|');
}

inline QString Valoare(db::Database &d, const QString &sql)
{
    return Randuri(d, sql).value(0);
}

// One row with a neutral value in every NOT NULL column without a default, the audit identity where the
// table has one, and the values given.
inline void InsereazaNeutru(db::Database &d, const QString &tabela, QMap<QString, QString> v)
{
    const QStringList cols = Randuri(d, QStringLiteral(
        "select trim(rf.rdb$field_name), f.rdb$field_type from rdb$relation_fields rf "
        "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' "
        "and coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) = 1 and rf.rdb$default_source is null "
        "and f.rdb$default_source is null").arg(tabela));
    for (const QString &l : cols) {
        const QString nume = l.section(u'|', 0, 0);
        const int tip = l.section(u'|', 1, 1).toInt();
        if (!v.contains(nume))
            v[nume] = tip == 12 || tip == 35   ? QStringLiteral("'30.12.1899'")
                      : tip == 13              ? QStringLiteral("'00:00'")
                      : tip == 14 || tip == 37 ? QStringLiteral("''")
                                               : QStringLiteral("0");
    }
    if (!Randuri(d, QStringLiteral("select 1 from rdb$relation_fields where rdb$relation_name = '%1' "
                                   "and rdb$field_name = 'UTILIZATOR'").arg(tabela)).isEmpty()) {
        v.insert(QStringLiteral("UTILIZATOR"), QStringLiteral("'ion'"));
        v.insert(QStringLiteral("CALCULATOR"), QStringLiteral("'pc1'"));
    }
    testsupport::ExecCommitted(d, QStringLiteral("insert into %1 (%2) values (%3)")
                                      .arg(tabela, v.keys().join(", "), v.values().join(", ")));
}

// A database made by the chain as it stood at `versiune`: the step that led to it ends the chain.
inline std::unique_ptr<db::Database> BazaLa(testsupport::TempDatabase &tmp, int versiune)
{
    schema::CreeazaBazaInitiala(tmp.Path());
    auto d = tmp.Attach();
    schema::RegistruPasi pasi = schema::PasiiStructurii();
    schema::DefinitiePas p = *pasi.Gaseste(versiune - 1);
    p.Urmatorul = 0;
    pasi.Adauga(p);
    db::Transaction tr(*d);
    db::Query qq(*d, tr);
    schema::ActualizeazaMetaData(tr, qq, pasi, schema::VersiuneCurenta);
    return d;
}

// The whole chain from the database's version to the current one.
inline void Actualizeaza(db::Database &d)
{
    db::Transaction tr(d);
    db::Query qq(d, tr);
    schema::ActualizeazaMetaData(tr, qq);
}

} // namespace testschema
