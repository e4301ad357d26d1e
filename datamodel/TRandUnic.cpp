#include "TRandUnic.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"

namespace UStructuriDate {

void RandUnicBaza::FaUpdate(db::Query &Q)
{
    const auto &d = Descriere();
    std::vector<size_t> schimbate;
    QStringList set;
    for (size_t i = 0; i < d.Coloane.size(); ++i) {
        const auto &c = d.Coloane[i];
        if (d.ColoaneNescrise.contains(c.Nume) || egal(c, m_citite[i]))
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
        coloane::Leaga(d.Coloane[i], *this, Q);
    if (d.AreScriitor()) {
        Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
        Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
    }
    Q.ExecSQL();
    for (size_t i : schimbate)
        m_citite[i] = ia(d.Coloane[i]);
    FC_HASH = -1;
}

void RandUnicBaza::Porneste(bool InitializezLista)
{
    const auto &d = Descriere();
    QStringList sel, upd;
    for (const auto &c : d.Coloane) {
        sel << c.Nume;
        upd << c.Nume + QStringLiteral(" = :") + c.Nume;
    }
    if (d.AreScriitor())
        upd << QStringLiteral("UTILIZATOR = :UTILIZATOR") << QStringLiteral("CALCULATOR = :CALCULATOR");
    m_sql = QStringLiteral("SELECT   %1 FROM   %2").arg(sel.join(QStringLiteral(", ")), d.Tabela);
    m_sqlUpdate = QStringLiteral("UPDATE   %1 SET   %2").arg(d.Tabela, upd.join(QLatin1Char(',')));
    for (const auto &c : d.Coloane)
        m_citite.push_back(ia(c));
    if (InitializezLista)
        Incarca();
}

void RandUnicBaza::ReimprospateazaDinHash()
{
    if (!ValidezHASH())
        return;
    const int64_t nou = CitesteHashTabela(Descriere().Tabela);
    if (nou == FC_HASH)
        return;
    {
        TranzactieCitire tr;
        CitesteLinie(*GlobalQ_REZERVAT_HASH);
    }
    FC_HASH = nou;
}

void RandUnicBaza::CitesteLinie(db::Query &Q)
{
    const auto &d = Descriere();
    RandBaza &r = *this;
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
        m_citite[i] = ia(d.Coloane[i]);
}

RandUnicBaza::Valoare RandUnicBaza::ia(const Coloana &c) const
{
    const RandBaza &r = *this;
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

bool RandUnicBaza::egal(const Coloana &c, const Valoare &v) const
{
    const RandBaza &r = *this;
    switch (c.Tip) {
    case TipColoana::Integer: return v.I == r.*c.Intreg;
    case TipColoana::Text: return v.S == r.*c.Text;
    case TipColoana::Data:
    case TipColoana::Ora: return v.M == r.*c.Moment;
    case TipColoana::Suma: return v.C == r.*c.Bani;
    }
    return true;
}

} // namespace UStructuriDate
