#include "casemodel/snapshots/CoduriCopiiDepuse.h"

#include "casemodel/snapshots/TBKAnchetaSociala_BK.h"
#include "casemodel/snapshots/ConstructieBK.h"
#include "casemodel/snapshots/TBKCerere_BK.h"
#include "core/util/EroareAplicatie.h"
#include "platform/db/Error.h"
#include "schema/migrations/NotaMigrari.h"

#include <utility>
#include <vector>

namespace UAsistentaInput {

std::function<void(int)> DupaCopiaDepusa;
std::function<void(int)> InainteDeCopiaDepusa;

namespace {

const char *const GuidCopiiCereri = "{05393B84-33FF-418A-9864-DE32C8346085}";
const char *const GuidCopiiAnchete = "{5C842658-E721-4CE1-B8BE-4DE4876DDEB6}";

// (person, item) pairs, read whole before any write: the walk's subquery must not see the copies made.
std::vector<std::pair<int, int>> Perechi(db::Query &Q, const QString &sql)
{
    std::vector<std::pair<int, int>> v;
    Q.SetSQL(sql);
    Q.Open();
    try {
        for (; !Q.Eof(); Q.Next())
            v.emplace_back(Q.Fields(0).AsInteger(), Q.Fields(1).AsInteger());
    } catch (...) {
        Q.Close();
        throw;
    }
    Q.Close();
    return v;
}

void Executa(db::Query &Q, const QString &sql)
{
    Q.Close();
    constructiebk::Interogare(Q, sql).ExecSQL();
}

// One copy per item, all kept by the code's single commit. Nothing is committed on the way: the
// code's take of the configuration row and its audit switch stay in its own transaction, so another
// start waits for the whole run instead of copying the same items beside it, other workstations'
// writes stay audited, and a run cut off leaves nothing for the next start to find half done. An
// item whose build or save fails for its data is undone alone (its savepoint) and named in the
// closing note; the others still get theirs. An item held by another workstation (a lock) is tried
// again after the walk; still held, it leaves the code to run again at the next start, which names
// the bad items then, so that each is named once. Every statement is prepared once for the run: a
// large town has tens of thousands of items.
template <class Copiaza>
void CopiazaFiecare(const std::vector<std::pair<int, int>> &items, db::Query &Q3,
                    const QString &cheieNota, const QString &document, Copiaza copiaza)
{
    QStringList esuate;
    const constructiebk::InterogariPregatite pregatite;
    auto trece = [&](const std::vector<std::pair<int, int>> &lista) {
        std::vector<std::pair<int, int>> blocate;
        for (const auto &[id_persoana, id] : lista) {
            Executa(Q3, QStringLiteral("SAVEPOINT COPIE_DEPUSA"));
            try {
                if (InainteDeCopiaDepusa)
                    InainteDeCopiaDepusa(id);
                copiaza(id_persoana, id);
            } catch (const db::ConflictError &) {
                Executa(Q3, QStringLiteral("ROLLBACK TO SAVEPOINT COPIE_DEPUSA"));
                blocate.emplace_back(id_persoana, id);
            } catch (const std::exception &e) {
                Executa(Q3, QStringLiteral("ROLLBACK TO SAVEPOINT COPIE_DEPUSA"));
                esuate << QStringLiteral("%1 cu id-ul %2 (persoana %3) a ramas fara copie depusa: %4")
                              .arg(document)
                              .arg(id)
                              .arg(id_persoana)
                              .arg(MesajEroare(e));
            }
            // its undo merges into the transaction's: savepoints do not pile up over a large town
            Executa(Q3, QStringLiteral("RELEASE SAVEPOINT COPIE_DEPUSA"));
            if (DupaCopiaDepusa)
                DupaCopiaDepusa(id);
        }
        return blocate;
    };
    const auto blocate = trece(items);
    if (!blocate.empty() && !trece(blocate).empty()) {
        schema::CodulRuleazaDinNou();
        return;
    }
    schema::SeteazaNota(cheieNota, esuate);
}

} // namespace

void CodRulareUnica_086(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    // the holder through the case file: applications no longer carry the person
    const auto items = Perechi(Q, QStringLiteral(
        "select x2.id_persoana, x1.id_cerere from cereri_dosar x1 join dosare x2 on x2.id_dosar = x1.id_dosar "
        "where not exists (select 1 from bk_cerere b where b.id_cerere = x1.id_cerere) order by x1.id_cerere"));
    CopiazaFiecare(items, Q3, QStringLiteral("cod 086"), QStringLiteral("Cererea"),
                   [&](int id_persoana, int id_cerere) {
                       TBKCerere_BK c;
                       c.Initializare(-2);
                       c.Load_OneTime(Q2, Q3, id_persoana, id_cerere);
                       c.Save(Q2, id_cerere, 2, true);
                   });
}

void CodRulareUnica_088(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &)
{
    const auto items = Perechi(Q, QStringLiteral(
        "SELECT X1.ID_PERSOANA, X1.ID_ANCHETA_SOCIALA FROM ANCHETE_SOCIALE_DOSAR x1 JOIN PERSOANE x2 ON "
        "X1.ID_PERSOANA = X2.ID_PERSOANA WHERE NOT EXISTS (SELECT 1 FROM BK_ANCHETA b WHERE b.ID_ANCHETA = "
        "X1.ID_ANCHETA_SOCIALA) ORDER BY X1.ID_ANCHETA_SOCIALA"));
    CopiazaFiecare(items, Q3, QStringLiteral("cod 088"), QStringLiteral("Ancheta sociala"),
                   [&](int id_persoana, int id_ancheta) {
                       TBKAnchetaSociala_BK a(-2);
                       a.Load_OneTime(Q2, Q3, id_persoana, id_ancheta);
                       a.Save(Q2, id_ancheta, true);
                   });
}

void AdaugaCoduriCopiiDepuse(schema::RegistruCoduri &r)
{
    r.Adauga(86, QString::fromLatin1(GuidCopiiCereri), CodRulareUnica_086);
    r.Adauga(88, QString::fromLatin1(GuidCopiiAnchete), CodRulareUnica_088);
}

const schema::RegistruCoduri &CodurileGenericeCuCopiiDepuse()
{
    static const schema::RegistruCoduri r = [] {
        schema::RegistruCoduri x = schema::CodurileGenerice();
        AdaugaCoduriCopiiDepuse(x);
        return x;
    }();
    return r;
}

} // namespace UAsistentaInput
