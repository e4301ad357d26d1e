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
