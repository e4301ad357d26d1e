#include "benefits/changerequest/ui/LungimiColoane.h"

#include "benefits/changerequest/ProprietatiObiect.h"
#include "platform/db/DataModule.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QLineEdit>
#include <optional>

namespace LungimiColoane {

namespace {

// Read once per table: the schema does not change under a running program.
QHash<QString, int> CitesteTabela(const QString &tabela)
{
    QHash<QString, int> l;
    db::Transaction &tr = *GlobalTR;
    // inside a running transaction the read joins it; otherwise it has one of its own
    const bool porneste = !tr.Active();
    std::optional<db::RollbackGuard> g;
    if (porneste) {
        g.emplace(tr);
        tr.StartTransaction();
    }
    db::Query q(*tr.Db(), tr);
    q.SetSQL(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, "
        "F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :T"));
    q.ParamByName(QStringLiteral("T")).SetAsString(tabela);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int tip = q.Fields(1).AsInteger();
        int n = 0;
        if (tip == 14 || tip == 37)   // CHAR, VARCHAR
            n = q.Fields(2).IsNull() ? 0 : q.Fields(2).AsInteger();
        else if (tip == 7 || tip == 8)   // SMALLINT, INTEGER, NUMERIC stored in them
            n = q.Fields(3).IsNull() || q.Fields(3).AsInteger() == 0 ? (tip == 7 ? 4 : 9)
                                                                      : q.Fields(3).AsInteger() + q.Fields(4).AsInteger();
        else if (tip == 16)   // BIGINT, NUMERIC(18,x): its digits before the decimals
            n = q.Fields(3).IsNull() || q.Fields(3).AsInteger() == 0 ? 18
                                                                      : q.Fields(3).AsInteger() + q.Fields(4).AsInteger();
        l.insert(q.Fields(0).AsString(), n);
    }
    q.Close();
    if (porneste)
        tr.Commit();
    return l;
}

} // namespace

int Lungime(const QString &tabela, const QString &coloana)
{
    static QHash<QString, QHash<QString, int>> tabele;
    if (tabela.isEmpty() || coloana.isEmpty() || !GlobalTR || !GlobalTR->Db() || !GlobalTR->Db()->Connected())
        return 0;
    auto t = tabele.find(tabela);
    if (t == tabele.end())
        t = tabele.insert(tabela, CitesteTabela(tabela));
    return t->value(coloana);
}

std::pair<QString, QString> ColoanaProprietatii(const QString &proprietate)
{
    static const QString tabele[] = {QStringLiteral("PERSOANE"),   QStringLiteral("PERSOANE_B"),
                                     QStringLiteral("PERSOANE_C"), QStringLiteral("PERSOANE_D"),
                                     QStringLiteral("PERSOANE_F"), QStringLiteral("PERSOANE_G")};
    struct Loc
    {
        const char *Proprietate;
        int Sectiune;
        const char *Coloana;
    };
    static const Loc locuri[] = {
#define VELOR_LOC_PROPRIETATE(tip, nume, sectiune, coloana, conversie) {#nume, sectiune, #coloana},
        VELOR_PROPRIETATI_OBIECT(VELOR_LOC_PROPRIETATE)
#undef VELOR_LOC_PROPRIETATE
    };
    for (const Loc &l : locuri)
        if (proprietate == QLatin1String(l.Proprietate) && *l.Coloana)
            return {tabele[l.Sectiune], QLatin1String(l.Coloana)};
    return {};
}

void Limiteaza(QLineEdit *e, const QString &tabela, const QString &coloana)
{
    if (const int n = Lungime(tabela, coloana); n > 0)
        e->setMaxLength(n);
}

void LimiteazaProprietate(QLineEdit *e, const QString &proprietate)
{
    const auto [tabela, coloana] = ColoanaProprietatii(proprietate);
    Limiteaza(e, tabela, coloana);
}

} // namespace LungimiColoane

bool TKebNumEditLimitat::AcceptText(QString &Text)
{
    if (m_cifre > 0) {
        int cifre = 0;
        for (const QChar c : Text) {
            if (c == u',')
                break;
            cifre += c.isDigit() ? 1 : 0;
        }
        if (cifre > m_cifre)
            return false;
    }
    return TKebNumEdit::AcceptText(Text);
}
