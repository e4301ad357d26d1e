#include "UActualizareMetaData.h"

#include "platform/db/Error.h"

namespace schema {

namespace {

const QString kInainte = QStringLiteral("Versiunea bazei de date este inaintea versiunii curente");

int citesteVersiunea(db::Transaction &tr, db::Query &q)
{
    tr.StartTransaction();
    try {
        q.SetSQL(QStringLiteral("select db_ver from configurare"));
        q.Open();
        if (q.Eof() || q.FieldByName(QStringLiteral("db_ver")).IsNull())
            throw db::Error(QStringLiteral("Versiunea bazei de date nu poate fi citita din CONFIGURARE"));
        const int v = q.FieldByName(QStringLiteral("db_ver")).AsInteger();
        q.Close();
        tr.Rollback();
        return v;
    } catch (...) {
        q.Close();
        if (tr.Active())
            tr.Rollback();
        throw;
    }
}

void scrieVersiunea(db::Query &q, int versiune)
{
    q.SetParamCheck(true);
    q.SetSQL(TextComanda(QStringLiteral("update configurare set db_ver = :db_ver")));
    q.ParamByName(QStringLiteral("db_ver")).SetAsInteger(versiune);
    q.ExecSQL();
}

// Runs f inside the guarded part of a step: any failure rolls back and raises
// the engine's message quoting the text the query holds.
template <typename F>
void pazit(db::Transaction &tr, db::Query &q, F &&f)
{
    try {
        f();
    } catch (...) {
        if (tr.Active()) {
            try { tr.Rollback(); } catch (...) {}
        }
        throw db::Error(MesajEsecComanda(q.SQL()));
    }
}

void ruleazaPas(db::Transaction &tr, db::Query &q, const DefinitiePas &pas)
{
    ContextPas ctx(tr, q, pas.Grup);
    switch (pas.Grup) {
    case Grupare::FaraTranzactie:
        if (pas.Corp)
            pas.Corp(ctx);
        return;
    case Grupare::PeComanda:
        if (pas.Corp)
            pas.Corp(ctx);   // each statement commits by itself
        break;
    case Grupare::PasApoiVersiune:
        tr.StartTransaction();
        pazit(tr, q, [&] {
            if (pas.Corp)
                pas.Corp(ctx);
            tr.Commit();
        });
        break;
    case Grupare::PasIntreg:
        tr.StartTransaction();
        pazit(tr, q, [&] {
            if (pas.Corp)
                pas.Corp(ctx);
            if (pas.ScrieVersiune)
                scrieVersiunea(q, pas.ScrieVersiune);
            tr.Commit();
        });
        return;
    }
    if (pas.ScrieVersiune) {
        tr.StartTransaction();
        pazit(tr, q, [&] {
            scrieVersiunea(q, pas.ScrieVersiune);
            tr.Commit();
        });
    }
}

} // namespace

int VersiuneAtinsa(const RegistruPasi &pasi)
{
    int v = 2;
    for (const DefinitiePas *p = pasi.Gaseste(2); p; p = p->Urmatorul ? pasi.Gaseste(p->Urmatorul) : nullptr) {
        if (p->ScrieVersiune)
            v = p->ScrieVersiune;
        if (!p->Urmatorul)
            break;
    }
    return v;
}

void ActualizeazaMetaData(db::Transaction &tr, db::Query &q, const RegistruPasi &pasi, int versiuneFinala)
{
    const int v = citesteVersiunea(tr, q);
    if (v == versiuneFinala)
        return;
    if (v < 2 || v > versiuneFinala || v == 71)
        throw db::Error(kInainte);
    // a chain built only part of the way ends where its steps end
    for (const DefinitiePas *p = pasi.Gaseste(v); p; p = p->Urmatorul ? pasi.Gaseste(p->Urmatorul) : nullptr) {
        ruleazaPas(tr, q, *p);
        if (!p->Urmatorul)
            break;
    }
}

void ActualizeazaMetaData(db::Transaction &tr, db::Query &q)
{
    ActualizeazaMetaData(tr, q, PasiiStructurii(), VersiuneCurenta);
}

} // namespace schema
