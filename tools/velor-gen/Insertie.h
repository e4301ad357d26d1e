#pragma once

#include "platform/db/Query.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace velorgen {

// A prepared INSERT over every column of a table, built from the database's own
// metadata. Before each row every parameter holds a neutral value that passes the
// table's NOT NULL rules (the column's default, else 0, '' or 30.12.1899); the
// caller sets only what the row means. FC_HASH, UTILIZATOR and CALCULATOR are left
// to the triggers (URMARIRE excepted: its user and workstation are its data).
class Insertie
{
public:
    Insertie(db::Database &db, db::Transaction &tr, const QString &tabela);

    db::Param &operator[](const QString &coloana);
    bool Are(const QString &coloana) const { return m_index.contains(coloana); }
    void Executa();

    const QString &Tabela() const { return m_tabela; }
    int64_t Randuri() const { return m_randuri; }

private:
    struct Coloana
    {
        QString nume;
        db::Param *param = nullptr;
        enum class Fel { Null, Intreg, Bani, Text, Data } fel = Fel::Null;
        int64_t intreg = 0;
        QString text;
    };
    void puneNeutre();

    QString m_tabela;
    db::Query m_q;
    std::vector<Coloana> m_coloane;
    QHash<QString, int> m_index;
    int64_t m_randuri = 0;
};

} // namespace velorgen
