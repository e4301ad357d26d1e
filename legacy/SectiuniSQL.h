#pragma once

#include "casemodel/UAsistentaInput_helperStructuriDate.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/DescriereTabela.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace sectiuni {

using UAsistentaInput::TListaPozitiiIncomplete;

// Closes a query opened for reading on every way out.
class InchideLaIesire
{
public:
    explicit InchideLaIesire(db::Query &q) : m_q(q) {}
    ~InchideLaIesire() { m_q.Close(); }
    InchideLaIesire(const InchideLaIesire &) = delete;
    InchideLaIesire &operator=(const InchideLaIesire &) = delete;

private:
    db::Query &m_q;
};

// Sets a flag for the scope of a fill, cleared also when the fill fails.
class InUmplere
{
public:
    explicit InUmplere(bool &f) : m_f(f) { m_f = true; }
    ~InUmplere() { m_f = false; }
    InUmplere(const InUmplere &) = delete;
    InUmplere &operator=(const InUmplere &) = delete;

private:
    bool &m_f;
};

// One completeness check of a section: the texts, transcribed once.
struct Verificare
{
    const char *Sectiune;
    const char *Scurt;
    const char *Lung;
};

inline void Adauga(TListaPozitiiIncomplete &L, const Verificare &v)
{
    L.QuickAdd(QStringLiteral("Cerere"), QString::fromUtf8(v.Sectiune), QString::fromUtf8(v.Scurt),
               QStringLiteral("Info"), QString::fromUtf8(v.Lung));
}

inline QString DN(bool b) { return b ? QStringLiteral("D") : QStringLiteral("N"); }

// The audit triggers of the person tables log the writer of every update: an update
// that does not name it is refused.
inline QString SetScriitor() { return QStringLiteral(", UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR"); }

// "UPDATE t SET c = :c, …, <writer> WHERE cheie = :param" over the named columns.
inline QString TextUpdate(const QString &tabela, const QStringList &coloane, const QString &cheie,
                          const QString &param = QString())
{
    QStringList set;
    for (const auto &c : coloane)
        set << c + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE %1 SET %2%3 WHERE %4 = :%5")
        .arg(tabela, set.join(QStringLiteral(", ")), SetScriitor(), cheie, param.isEmpty() ? cheie : param);
}

inline void LeagaScriitor(db::Query &q)
{
    q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
    q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
}

// Fails a load when the person has no row of the section: every column would read as NULL.
inline void CereRand(const db::Query &q, const QString &tabela)
{
    if (q.Eof())
        throw db::Error(QStringLiteral("Tabela %1 nu are un rand pentru persoana; valoare NULL nepermisa.")
                            .arg(tabela));
}

// Prepares `sql` on `q` unless q already holds it prepared, so that a statement used
// for many lines of one save is prepared once.
inline void Pregateste(db::Query &q, const QString &sql)
{
    if (q.Prepared() && q.SQL() == sql)
        return;
    q.SetSQL(sql);
    q.Prepare();
}

// Readers for columns whose NULL means "nothing entered".
inline QString Text(const db::Field &f) { return f.IsNull() ? QString() : f.AsString(); }
inline int Intreg(const db::Field &f, int gol = 0) { return f.IsNull() ? gol : f.AsInteger(); }

// A key of the nomenclature or of another row: none (-1 or 0) is stored as NULL.
inline void LeagaCheie(db::Param &p, int id)
{
    if (id > 0)
        p.SetAsInteger(id);
    else
        p.Clear();
}

// The delete audit of the person tables takes the deleter from TMP_FOR_DELETE and
// refuses a delete without one: the marker goes in before the first delete of a save
// and comes out again at its end, on the same query.
class MarcajStergere
{
public:
    MarcajStergere(db::Query &q, const QString &tabela) : m_q(q), m_tabela(tabela) {}

    void Asigura()
    {
        if (m_pus)
            return;
        m_q.SetSQL(QStringLiteral("INSERT INTO TMP_FOR_DELETE (UTILIZATOR, CALCULATOR, PENTRU_TABELA) "
                                  "VALUES (:UTILIZATOR, :CALCULATOR, :PENTRU_TABELA)"));
        LeagaScriitor(m_q);
        m_q.ParamByName(QStringLiteral("PENTRU_TABELA")).SetAsString(m_tabela);
        m_q.ExecSQL();
        m_pus = true;
    }

    void Ridica()
    {
        if (!m_pus)
            return;
        m_q.SetSQL(QStringLiteral("DELETE FROM TMP_FOR_DELETE WHERE PENTRU_TABELA = :PENTRU_TABELA"));
        m_q.ParamByName(QStringLiteral("PENTRU_TABELA")).SetAsString(m_tabela);
        m_q.ExecSQL();
        m_pus = false;
    }

private:
    db::Query &m_q;
    QString m_tabela;
    bool m_pus = false;
};

// The insert as told names only the answer columns; the live tables also need the key
// (the person id), the writer and every NOT NULL column. Those the statement leaves out
// take the values of the table's new row.
template <class Row>
class CompletareInsert
{
public:
    explicit CompletareInsert(const QStringList &numite)
    {
        const auto &d = Row::Descriere();
        for (const auto &c : d.Coloane)
            if (!contine(numite, c.Nume))
                m_coloane.push_back(&c);
        if (d.AreScriitor()) {
            for (const char *n : {"UTILIZATOR", "CALCULATOR"})
                if (!contine(numite, QString::fromLatin1(n)))
                    m_scriitor << QString::fromLatin1(n);
        }
    }

    // "INSERT INTO t (numite…, extra…) VALUES (:numite…, :extra…)"
    QString SQL(const QString &tabela, const QStringList &numite) const
    {
        QStringList col = numite;
        for (const auto *c : m_coloane)
            col << c->Nume;
        col << m_scriitor;
        QStringList val;
        for (const auto &c : col)
            val << QLatin1Char(':') + c;
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, col.join(QStringLiteral(", ")),
                                                                      val.join(QStringLiteral(", ")));
    }

    void Leaga(db::Query &q, int idPersoana) const
    {
        const auto &d = Row::Descriere();
        Row r;
        r.InitializarePozitieNoua();
        for (const auto *c : m_coloane) {
            if (c->Intreg == d.Cheie)
                q.ParamByName(c->Nume).SetAsInteger(idPersoana);
            else
                UStructuriDate::coloane::Leaga(*c, r, q);
        }
        if (m_scriitor.contains(QStringLiteral("UTILIZATOR")))
            q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
        if (m_scriitor.contains(QStringLiteral("CALCULATOR")))
            q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
    }

private:
    static bool contine(const QStringList &l, const QString &n) { return l.contains(n, Qt::CaseInsensitive); }

    std::vector<const UStructuriDate::Coloana *> m_coloane;
    QStringList m_scriitor;
};

} // namespace sectiuni
