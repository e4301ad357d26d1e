#pragma once

#include "core/util/LoginGlobals.h"
#include "datamodel/ContorModificari.h"
#include "datamodel/DescriereTabela.h"
#include "platform/db/DataModule.h"

#include <vector>

namespace UStructuriDate {

// A table of exactly one row, cached as one object (the row's fields are the
// derived class's own). Same change checking as the lists; no insert, no delete.
// A write sends only the columns the caller changed since the row was read, so
// two workstations editing different settings do not undo each other.
template <class Row>
class TRandUnic
{
public:
    TRandUnic(const TRandUnic &) = delete;
    TRandUnic &operator=(const TRandUnic &) = delete;

    const QString &SQL() const { return m_sql; }
    const QString &SQL_UPDATE() const { return m_sqlUpdate; }
    int64_t HashCurent() const { return FC_HASH; }

    void StartValidareHash()
    {
        if (m_pauze > 0)
            --m_pauze;
        else
            m_validez = true;
    }

    void StopValidareHash(bool ValidareInitiala)
    {
        if (ValidareInitiala)
            ReimprospateazaDinHash();
        ++m_pauze;
    }

    bool ValidezHASH() const { return m_validez && m_pauze == 0; }

    // Writes the columns changed since the last read, with the writer's name and
    // computer; nothing changed, nothing sent. The row is read again at the next
    // refresh, so a rollback by the caller does not leave it wrong in memory.
    void FaUpdate(db::Query &Q)
    {
        const auto &d = Row::Descriere();
        const Row &r = static_cast<const Row &>(*this);
        std::vector<size_t> schimbate;
        QStringList set;
        for (size_t i = 0; i < d.Coloane.size(); ++i) {
            const auto &c = d.Coloane[i];
            if (d.ColoaneNescrise.contains(c.Nume) || egal(c, m_citite[i], r))
                continue;
            schimbate.push_back(i);
            set << c.Nume + QStringLiteral(" = :") + c.Nume;
        }
        if (schimbate.empty())
            return;
        if (d.AreScriitor())
            set << QStringLiteral("UTILIZATOR = :UTILIZATOR") << QStringLiteral("CALCULATOR = :CALCULATOR");
        Q.SetSQL(QStringLiteral("UPDATE   %1 SET   %2").arg(d.Tabela, set.join(QLatin1Char(','))));
        for (size_t i : schimbate)
            coloane::Leaga(d.Coloane[i], r, Q);
        if (d.AreScriitor()) {
            Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
            Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
        }
        Q.ExecSQL();
        for (size_t i : schimbate)
            m_citite[i] = ia(d.Coloane[i], r);
        FC_HASH = -1;
    }

protected:
    TRandUnic() = default;

    // Called by the derived constructor, once its fields exist.
    void Porneste(bool InitializezLista)
    {
        const auto &d = Row::Descriere();
        QStringList sel, upd;
        for (const auto &c : d.Coloane) {
            sel << c.Nume;
            upd << c.Nume + QStringLiteral(" = :") + c.Nume;
        }
        if (d.AreScriitor())
            upd << QStringLiteral("UTILIZATOR = :UTILIZATOR") << QStringLiteral("CALCULATOR = :CALCULATOR");
        m_sql = QStringLiteral("SELECT   %1 FROM   %2").arg(sel.join(QStringLiteral(", ")), d.Tabela);
        m_sqlUpdate = QStringLiteral("UPDATE   %1 SET   %2").arg(d.Tabela, upd.join(QLatin1Char(',')));
        Row &r = static_cast<Row &>(*this);
        for (const auto &c : d.Coloane)
            m_citite.push_back(ia(c, r));
        if (InitializezLista) {
            StartValidareHash();
            ReimprospateazaDinHash();
        }
    }

    void ReimprospateazaDinHash()
    {
        if (!ValidezHASH())
            return;
        const int64_t nou = CitesteHashTabela(Row::Descriere().Tabela);
        if (nou == FC_HASH)
            return;
        {
            TranzactieCitire tr;
            CitesteLinie(*GlobalQ_REZERVAT_HASH);
        }
        FC_HASH = nou;
    }

    // Every column from the first row; NULL and a missing row give the empty values.
    void CitesteLinie(db::Query &Q)
    {
        const auto &d = Row::Descriere();
        Row &r = static_cast<Row &>(*this);
        Q.SetSQL(m_sql);
        try {
            Q.Open();
            for (const auto &c : d.Coloane) {
                if (Q.Eof())
                    coloane::PuneGol(c, r);
                else
                    coloane::Citeste(c, r, Q.FieldByName(c.Nume), d.Tabela, QString(), true);
            }
        } catch (...) {
            Q.Close();
            throw;
        }
        Q.Close();
        for (size_t i = 0; i < d.Coloane.size(); ++i)
            m_citite[i] = ia(d.Coloane[i], r);
    }

    int64_t FC_HASH = -1;

private:
    struct Valoare
    {
        int I = 0;
        QString S;
        TDateTime M;
        Currency C;
    };

    static Valoare ia(const Coloana<Row> &c, const Row &r)
    {
        Valoare v;
        switch (c.Tip) {
        case TipColoana::Integer: v.I = r.*c.Intreg; break;
        case TipColoana::Text: v.S = r.*c.Text; break;
        case TipColoana::Data:
        case TipColoana::Ora: v.M = r.*c.Moment; break;
        case TipColoana::Suma: v.C = r.*c.Bani; break;
        }
        return v;
    }

    static bool egal(const Coloana<Row> &c, const Valoare &v, const Row &r)
    {
        switch (c.Tip) {
        case TipColoana::Integer: return v.I == r.*c.Intreg;
        case TipColoana::Text: return v.S == r.*c.Text;
        case TipColoana::Data:
        case TipColoana::Ora: return v.M == r.*c.Moment;
        case TipColoana::Suma: return v.C == r.*c.Bani;
        }
        return true;
    }

    QString m_sql, m_sqlUpdate;
    bool m_validez = false;
    int m_pauze = 0;
    std::vector<Valoare> m_citite;   // each column as last read or written
};

} // namespace UStructuriDate
