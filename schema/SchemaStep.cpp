/*
 * Runs the statements of upgrade steps and keeps the registry in which those steps are looked up.
 * A step body calls ContextPas::Sql, which normalises the text, skips it when the catalog already
 * shows its effect, and then either commits it alone or leaves it to the transaction opened around
 * the step. The two replaceable listeners and the current step number are process-wide state, so
 * commits can be followed from outside the chain.
 */
#include "SchemaStep.h"

#include "platform/db/Error.h"
#include "schema/UnealtaSchema.h"

#include <QStringList>

namespace schema {

// Applying it twice changes nothing more: "A\nB" and "A\r\nB\r\n" both become "A\r\nB\r\n". Only
// one final line feed is dropped, so a blank last line survives.
QString TextComanda(const QString &statement)
{
    QString text = statement;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    const QStringList lines = text.split(u'\n');
    QString out;
    for (const QString &line : lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

QString MesajEsecComanda(const QString &textComanda)
{
    return QStringLiteral("Nu am putut opera pe Metadata comanda: \"") + textComanda + u'"';
}

// Rethrows the exception being handled to learn its type, so it may be called only while a catch
// block is handling one; otherwise the bare throw would end the program.
void AruncaEsecComanda(const QString &textComanda)
{
    try {
        throw;
    } catch (const db::ConnectionLostError &) {
        throw;   // the network failed, not the command: its caller tells the clerk so
    } catch (const db::Error &e) {
        throw EroareComanda(MesajEsecComanda(textComanda), e.SqlCode(), e.GdsCode(), e.Detail());
    } catch (...) {
        throw EroareComanda(MesajEsecComanda(textComanda));
    }
}

namespace {

void setRaw(db::Query &q, const QString &text)
{
    q.SetParamCheck(false);
    q.SetSQL(text);
    q.SetParamCheck(true);
}

} // namespace

void ContextPas::Sql(const QString &statement)
{
    const QString text = TextComanda(statement);
    // a step cut off half-way has committed its first statements: they are not run twice
    if (unealta::DejaAplicata(Q, text))
        return;
    if (m_grupare != Grupare::PeComanda) {
        // the step around it applies the failure rule once
        setRaw(Q, text);
        Q.ExecSQL();
        return;
    }
    Tr.StartTransaction();
    try {
        setRaw(Q, text);
        Q.ExecSQL();
        AnuntaInainteDeCommit();
        Tr.Commit();
        // A commit that returns with the transaction still open counts as a failure and is rolled
        // back below.
        if (Tr.Active())
            throw db::Error(QStringLiteral("Tranzactia nu s-a incheiat"));
        AnuntaCommit();
    } catch (...) {
        if (Tr.Active()) {
            // A failing rollback must not replace the error that led to it.
            try { Tr.Rollback(); } catch (...) {}
        }
        AruncaEsecComanda(Q.SQL());
    }
}

void ContextPas::CommitRetaining()
{
    AnuntaInainteDeCommit();
    Tr.CommitRetaining();
    AnuntaCommit();
}

namespace {

std::function<void(int)> &ascultator()
{
    static std::function<void(int)> f;
    return f;
}

std::function<void(int)> &ascultatorInainte()
{
    static std::function<void(int)> f;
    return f;
}

int g_pasInCurs = 0;

} // namespace

void AscultaCommiturile(std::function<void(int pas)> asculta)
{
    ascultator() = std::move(asculta);
}

void AnuntaCommit()
{
    if (ascultator())
        ascultator()(g_pasInCurs);
}

void AscultaInainteDeCommit(std::function<void(int pas)> asculta)
{
    ascultatorInainte() = std::move(asculta);
}

void AnuntaInainteDeCommit()
{
    if (ascultatorInainte())
        ascultatorInainte()(g_pasInCurs);
}

void SeteazaPasulInCurs(int pas)
{
    g_pasInCurs = pas;
}

void RegistruPasi::Pas(int numar, Grupare grupare, std::function<void(ContextPas &)> corp)
{
    DefinitiePas p;
    p.Numar = numar;
    p.Grup = grupare;
    p.ScrieVersiune = numar + 1;
    p.Urmatorul = numar + 1;
    p.Corp = std::move(corp);
    Adauga(std::move(p));
}

// A number registered twice keeps the later definition.
void RegistruPasi::Adauga(DefinitiePas pas)
{
    const int n = pas.Numar;
    m_pasi[n] = std::move(pas);
}

// Null means there is no such step, which ends the chain for a caller walking it. The pointer
// leads into the map, so it must not outlive the registry.
const DefinitiePas *RegistruPasi::Gaseste(int numar) const
{
    auto it = m_pasi.find(numar);
    return it == m_pasi.end() ? nullptr : &it->second;
}

const RegistruPasi &PasiiStructurii()
{
    static const RegistruPasi pasi = [] {
        RegistruPasi r;
        AdaugaPasii_002_031(r);
        AdaugaPasii_032_049(r);
        AdaugaPasii_050_095(r);
        AdaugaPasii_096_148(r);
        AdaugaPasul_150(r);
        AdaugaPasul_151(r);
        AdaugaPasul_152(r);
        AdaugaPasul_153(r);
        AdaugaPasul_154(r);
        AdaugaPasul_155(r);
        AdaugaPasul_156(r);
        AdaugaPasul_157(r);
        AdaugaPasul_158(r);
        return r;
    }();
    return pasi;
}

} // namespace schema
