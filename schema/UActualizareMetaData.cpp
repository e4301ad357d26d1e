#include "UActualizareMetaData.h"

#include "platform/db/CallBound.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/NetworkWaits.h"
#include "schema/ResturiCreare.h"

namespace schema {

namespace {

// isc_no_meta_update: "unsuccessful metadata update"
constexpr int kMetadataNeactualizata = 335544351;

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

// The step a commit listener hears, for as long as the step runs.
struct PasInCurs
{
    explicit PasInCurs(int pas) { SeteazaPasulInCurs(pas); }
    ~PasInCurs() { SeteazaPasulInCurs(0); }
};

// Runs f inside the guarded part of a step: any failure rolls back and raises
// the engine's message quoting the text the query holds.
template <typename F>
void pazit(db::Transaction &tr, db::Query &q, F &&f)
{
    try {
        f();
    } catch (const db::ConnectionLostError &) {
        throw;   // a connection gone is not a failed command: the chain tells the clerk so
    } catch (...) {
        if (tr.Active()) {
            try { tr.Rollback(); } catch (...) {}
        }
        AruncaEsecComanda(q.SQL());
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
            AnuntaInainteDeCommit();
            tr.Commit();
            AnuntaCommit();
        });
        break;
    case Grupare::PasIntreg:
        tr.StartTransaction();
        pazit(tr, q, [&] {
            if (pas.Corp)
                pas.Corp(ctx);
            if (pas.ScrieVersiune)
                scrieVersiunea(q, pas.ScrieVersiune);
            AnuntaInainteDeCommit();
            tr.Commit();
            AnuntaCommit();
        });
        return;
    }
    if (pas.ScrieVersiune) {
        tr.StartTransaction();
        pazit(tr, q, [&] {
            scrieVersiunea(q, pas.ScrieVersiune);
            AnuntaInainteDeCommit();
            tr.Commit();
            AnuntaCommit();
        });
    }
}

} // namespace

QString MesajActualizareIntrerupta(const QString &numeBaza, int pas)
{
    const QString legatura = db::IsRemote(numeBaza) ? db::MesajServerNuRaspunde(numeBaza)
                                                     : QStringLiteral("Legatura cu baza de date s-a pierdut.");
    return legatura
        + QStringLiteral(" Actualizarea bazei de date s-a oprit la pasul %1; o termina urmatoarea pornire a programului.")
              .arg(pas);
}

QString MesajEsecPas(int pas, const QString &motiv)
{
    return QStringLiteral("Actualizarea bazei de date s-a oprit la pasul %1. Motivul: %2").arg(pas).arg(motiv.trimmed());
}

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
    if (v > versiuneFinala && v != 71)
        throw db::Error(QStringLiteral("Versiunea bazei de date %1 (%2) este inaintea versiunii curente a programului "
                                       "(%3): instalati versiunea noua a programului.")
                            .arg(q.Db().DatabaseName())
                            .arg(v)
                            .arg(versiuneFinala));
    if (v < 2 || v == 71)
        throw db::Error(kInainte);
    // the steps alone may take long on a big town; reading the version above keeps the caller's bound
    const db::CallBoundScope lunga(db::LongJobBoundSeconds);
    ElibereazaResturiDeCreare(tr, q);
    // a chain built only part of the way ends where its steps end
    bool reluat = false;
    for (const DefinitiePas *p = pasi.Gaseste(v); p;) {
        PasInCurs inCurs(p->Numar);
        try {
            ruleazaPas(tr, q, *p);
        } catch (const EroareComanda &e) {
            // A creation killed while the engine committed DDL leaves pages that the engine,
            // as attached then, trips on ("cannot create index"); a new attachment reads them
            // right. The step runs once more on one, passing over what it already made.
            if (reluat || e.GdsCode() != kMetadataNeactualizata || tr.Active())
                throw;
            reluat = true;
            q.Db().Close();
            q.Db().Open();
            continue;
        } catch (const db::ConflictError &) {
            throw;   // already ours, and callers wait and retry on it
        } catch (const db::ConnectionLostError &e) {
            throw ActualizareIntrerupta(MesajActualizareIntrerupta(q.Db().DatabaseName(), p->Numar), e.SqlCode(),
                                        e.GdsCode(), e.Message() + u'\n' + e.Detail());
        } catch (const db::Error &e) {
            // the engine's own text reaches the clerk only inside a sentence of ours
            if (e.GdsCode() == 0)
                throw;
            throw db::Error(MesajEsecPas(p->Numar, e.Message()), e.SqlCode(), e.GdsCode(), e.Detail());
        } catch (const EroareAplicatie &) {
            throw;
        } catch (const std::exception &e) {
            throw db::Error(MesajEsecPas(p->Numar, QString::fromUtf8(e.what())));
        }
        reluat = false;
        if (!p->Urmatorul)
            break;
        p = pasi.Gaseste(p->Urmatorul);
    }
}

void ActualizeazaMetaData(db::Transaction &tr, db::Query &q)
{
    ActualizeazaMetaData(tr, q, PasiiStructurii(), VersiuneCurenta);
}

} // namespace schema
