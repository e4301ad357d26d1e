/*
 * Keeps a one-row table in the fields of a derived object and writes it back by two routes.
 * Porneste builds the SQL and seeds m_citite, which runs parallel to the descriptor's columns, so
 * it has to run before the first load. A refresh compares the table's hash with FC_HASH and reads
 * the row again when they differ. The FaUpdate that takes only a query sends the fields that
 * differ from m_citite; the const overload leaves the cached row alone and writes only while the
 * stored version matches the caller's copy, retrying when unrelated columns moved it.
 */
#include "TRandUnic.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/ContorModificari.h"
#include "platform/db/DataModule.h"
#include "platform/db/Error.h"

#include <algorithm>

namespace UStructuriDate {

namespace {

// Compares only the member that the column's kind uses. A text from Gol() carries I = -1 and one
// read from NULL carries I = 0, yet the two are equal because only S counts.
bool egale(const Coloana &c, const RandUnicBaza::Valoare &a, const RandUnicBaza::Valoare &b)
{
    switch (c.Tip) {
    case TipColoana::Integer: return a.I == b.I;
    case TipColoana::Text: return a.S == b.S;
    case TipColoana::Data:
    case TipColoana::Ora: return a.M == b.M;
    case TipColoana::Suma: return a.C == b.C;
    }
    return true;
}

// As the cached row reads it: NULL is the empty value whatever the column's rule.
RandUnicBaza::Valoare citeste(const Coloana &c, const db::Field &f)
{
    RandUnicBaza::Valoare v;
    switch (c.Tip) {
    // NULL and a stored -1 look the same in memory from here on, while 0 stays a value of its own.
    case TipColoana::Integer: v.I = f.IsNull() ? -1 : f.AsInteger(); break;
    case TipColoana::Text: v.S = f.IsNull() ? QString() : f.AsString(); break;
    case TipColoana::Data: v.M = f.IsNull() ? TDateTime() : f.AsDate(); break;
    case TipColoana::Ora: v.M = f.IsNull() ? TDateTime() : f.AsTime(); break;
    case TipColoana::Suma: v.C = f.IsNull() ? Currency() : f.AsCurrency(); break;
    }
    return v;
}

// As the cached row writes it: the empty value of a lenient column is NULL.
void leaga(const Coloana &c, const RandUnicBaza::Valoare &v, db::Query &Q)
{
    db::Param &p = Q.ParamByName(c.Nume);
    const bool gol = [&] {
        switch (c.Tip) {
        case TipColoana::Integer: return v.I == -1;
        case TipColoana::Text: return v.S.isEmpty();
        case TipColoana::Data:
        case TipColoana::Ora: return v.M.IsZero();
        case TipColoana::Suma: return v.C.IsZero();
        }
        return false;
    }();
    // With this rule an Integer of -1 goes out as NULL, which citeste turns back into -1; under
    // another rule the -1 itself is written.
    if (c.Null == RegulaNull::Gol && gol) {
        p.Clear();
        return;
    }
    switch (c.Tip) {
    case TipColoana::Integer: p.SetAsInteger(v.I); break;
    case TipColoana::Text: p.SetAsString(v.S); break;
    case TipColoana::Data: p.SetAsDate(v.M); break;
    case TipColoana::Ora: p.SetAsTime(v.M); break;
    case TipColoana::Suma: p.SetAsCurrency(v.C); break;
    }
}

} // namespace

void RandUnicBaza::FaUpdate(db::Query &Q)
{
    const auto &d = Descriere();
    std::vector<size_t> schimbate;
    QStringList set;
    for (size_t i = 0; i < d.Coloane.size(); ++i) {
        const auto &c = d.Coloane[i];
        // m_citite[i] belongs to d.Coloane[i], so both are walked with the same index. Columns in
        // ColoaneNescrise are skipped even when their field has changed.
        if (d.ColoaneNescrise.contains(c.Nume) || egale(c, ia(c), m_citite[i]))
            continue;
        schimbate.push_back(i);
        set << c.Nume + QStringLiteral(" = :") + c.Nume;
    }
    // Tested before the writer's columns are added, since those alone would make a statement with
    // no real change.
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
    // Reached only when ExecSQL did not throw; after a failure the columns still count as changed
    // and the next call sends them again.
    for (size_t i : schimbate)
        m_citite[i] = ia(d.Coloane[i]);
    FC_HASH = -1;
}

// Throws on a name the descriptor lacks, so callers that put names into SQL text run them through
// here first.
const Coloana &RandUnicBaza::coloana(const QString &nume) const
{
    const auto &d = Descriere();
    const auto c = std::find_if(d.Coloane.begin(), d.Coloane.end(), [&](const Coloana &x) { return x.Nume == nume; });
    if (c == d.Coloane.end())
        throw db::Error(QStringLiteral("Tabela %1 nu are coloana %2").arg(d.Tabela, nume));
    return *c;
}

RandUnicBaza::Copie RandUnicBaza::CopiazaStocate(const QStringList &coloane, db::Query &Q) const
{
    std::vector<const Coloana *> alese;
    for (const QString &n : coloane)
        alese.push_back(&coloana(n));
    // For columns A and B this gives SELECT A, B, FC_HASH, with the version at field 2; with no
    // columns it is SELECT FC_HASH alone, at field 0.
    Q.SetSQL(QStringLiteral("SELECT %1%2FC_HASH FROM %3")
                 .arg(coloane.join(QStringLiteral(", ")), coloane.isEmpty() ? QString() : QStringLiteral(", "),
                      Descriere().Tabela));
    Copie c;
    try {
        Q.Open();
        for (size_t i = 0; i < alese.size(); ++i)
            c.Coloane[alese[i]->Nume] = Q.Eof() ? Valoare::Gol() : citeste(*alese[i], Q.Fields(int(i)));
        const db::Field &h = Q.Fields(int(alese.size()));
        // A missing row and a NULL hash both give -1, the value that COALESCE in the guarded
        // UPDATE matches for a NULL hash.
        c.Versiune = Q.Eof() || h.IsNull() ? -1 : h.AsInt64();
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    return c;
}

void RandUnicBaza::FaUpdate(const Valori &noi, Copie &copie, db::Query &Q) const
{
    if (noi.empty())
        return;
    const auto &d = Descriere();
    QStringList set, citite;
    for (const auto &[nume, v] : noi)
        set << coloana(nume).Nume + QStringLiteral(" = :") + nume;
    for (const auto &[nume, v] : copie.Coloane)
        citite << nume;
    for (const auto &[nume, v] : noi)
        if (!copie.Coloane.count(nume))
            citite << nume;
    if (d.AreScriitor())
        set << QStringLiteral("UTILIZATOR = :UTILIZATOR") << QStringLiteral("CALCULATOR = :CALCULATOR");
    // The version test and the write are one statement, so no other write can slip in between
    // them. RETURNING hands back the version stored by this write.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE COALESCE(FC_HASH, -1) = :FC_HASH_CITIT RETURNING FC_HASH")
                            .arg(d.Tabela, set.join(QStringLiteral(", ")));
    // The retries work on this local copy, so an exception at any point leaves the caller's copie
    // as it was.
    Copie c = copie;
    for (;;) {
        int64_t scrise = 0, versiune = -1;
        // Set again on each turn because CopiazaStocate puts its SELECT into the same query.
        Q.SetSQL(sql);
        try {
            for (const auto &[nume, v] : noi)
                leaga(coloana(nume), v, Q);
            if (d.AreScriitor()) {
                Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
                Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
            }
            Q.ParamByName(QStringLiteral("FC_HASH_CITIT")).SetAsInt64(c.Versiune);
            Q.ExecSQL();
            scrise = Q.RowsAffected();
            if (scrise > 0 && !Q.Fields(0).IsNull())
                versiune = Q.Fields(0).AsInt64();
        } catch (...) {
            Q.Close();
            throw;
        }
        Q.Close();
        if (scrise > 0) {
            for (const auto &[nume, v] : noi)
                c.Coloane[nume] = v;
            c.Versiune = versiune;
            copie = std::move(c);
            return;
        }
        // another version: moved by other columns only, it is gone on from
        Copie acum = CopiazaStocate(citite, Q);
        // Say the copy holds A = 1 at version 7 and the caller writes A = 2. If the row is now at
        // version 8 with A still 1, the write is tried again against 8; if A is now 3, it is a
        // conflict. A column missing from the copy has nothing to compare with, so it is a
        // conflict too.
        for (const auto &[nume, v] : noi) {
            const auto copiat = c.Coloane.find(nume);
            if (copiat == c.Coloane.end() || !egale(coloana(nume), acum.Coloane[nume], copiat->second))
                throw db::ConflictError(db::MesajConflict());
        }
        // Without this stop the same UPDATE would be repeated with the same version and match
        // nothing again.
        if (acum.Versiune == c.Versiune)   // no row, or one that cannot be written as read
            throw db::ConflictError(db::MesajConflict());
        c = std::move(acum);
    }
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
    // Gives m_citite one entry per column; CitesteLinie and FaUpdate index into it without
    // checking its size. A second call would append another set.
    for (const auto &c : d.Coloane)
        m_citite.push_back(ia(c));
    if (InitializezLista)
        Incarca();
}

void RandUnicBaza::ReimprospateazaDinHash()
{
    if (!ValidezHASH())
        return;
    // The hash is taken before the row, so a change landing between the two reads leaves an older
    // hash in FC_HASH and leads to another read, not to a missed change.
    const int64_t nou = CitesteHashTabela(Descriere().Tabela);
    if (nou == FC_HASH)
        return;
    {
        TranzactieCitire tr;
        CitesteLinie(*GlobalQ_REZERVAT_HASH);
    }
    // Stored only after the row was read; if CitesteLinie throws, the old hash stays and the next
    // refresh tries again.
    FC_HASH = nou;
}

// Overwrites the fields themselves, so edits not yet sent through FaUpdate are replaced by the
// stored values.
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
    // Taken once all columns are in, making the row just read the baseline for the next FaUpdate.
    for (size_t i = 0; i < d.Coloane.size(); ++i)
        m_citite[i] = ia(d.Coloane[i]);
}

RandUnicBaza::Valoare RandUnicBaza::ia(const Coloana &c) const
{
    const RandBaza &r = *this;
    Valoare v;
    switch (c.Tip) {
    // The descriptor holds pointers to members, which is how this base class reaches fields
    // declared in the derived row.
    case TipColoana::Integer: v.I = r.*c.Intreg; break;
    case TipColoana::Text: v.S = r.*c.Text; break;
    case TipColoana::Data:
    case TipColoana::Ora: v.M = r.*c.Moment; break;
    case TipColoana::Suma: v.C = r.*c.Bani; break;
    }
    return v;
}

} // namespace UStructuriDate
