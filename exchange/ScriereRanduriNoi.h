#pragma once

#include "core/util/LoginGlobals.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/TListaTabela.h"
#include "platform/db/Query.h"

namespace exchange {

// New rows of one table written by plain SQL, outside the cache: the table's own list
// insert, prepared once, every column bound from the row (so columns the caller does not
// set keep the row's new-row defaults), the key drawn from the table's generator.
template <class Row>
class ScriereRanduriNoi
{
public:
    ScriereRanduriNoi(db::Query &generator, db::Query &insert) : m_gen(generator), m_ins(insert)
    {
        const auto &d = Row::Descriere();
        m_gen.SetSQL(QStringLiteral("select gen_id(%1, 1) as \"NextId\" from RDB$DATABASE").arg(d.Generator));
        m_gen.Prepare();
        m_ins.SetSQL(UStructuriDate::TListaTabela<Row>(false).SQL_INSERT());
        m_ins.Prepare();
    }
    ~ScriereRanduriNoi()
    {
        try {
            m_gen.Unprepare();
            m_ins.Unprepare();
        } catch (...) {
            // the statements go with the transaction anyway; an error here must not hide the first one
        }
    }
    ScriereRanduriNoi(const ScriereRanduriNoi &) = delete;
    ScriereRanduriNoi &operator=(const ScriereRanduriNoi &) = delete;

    // Inserts `r` under a new key, which it returns and puts into the row.
    int Insereaza(Row &r)
    {
        const auto &d = Row::Descriere();
        const int cheie = UStructuriDate::CitesteIntreg(m_gen, QStringLiteral("NextId"));
        r.*d.Cheie = cheie;
        UStructuriDate::coloane::TaieOraDinDate(d, r);
        for (const auto &c : d.Coloane)
            UStructuriDate::coloane::Leaga(c, r, m_ins);
        if (d.AreScriitor()) {
            m_ins.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
            m_ins.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(m_calculator);
        }
        m_ins.ExecSQL();
        return cheie;
    }

private:
    db::Query &m_gen;
    db::Query &m_ins;
    QString m_calculator = NumeCalculatorLocal();
};

} // namespace exchange
