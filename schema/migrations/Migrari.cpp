#include "Migrari.h"

#include "platform/db/Error.h"

// Placeholders until the migrations are written: a step that needs one stops with a clear message.
namespace schema {

namespace {
[[noreturn]] void lipseste(const char *name)
{
    throw db::Error(QStringLiteral("<mesaj intern>\r\naici ai uitat sa implementezi ceva! (%1)").arg(QLatin1String(name)));
}
} // namespace

void ConsolideazaDosarele(db::Transaction &, db::Query &) { lipseste("ConsolideazaDosarele"); }
void StergeAncheteFaraPersoana(db::Transaction &, db::Query &) { lipseste("StergeAncheteFaraPersoana"); }
void StergeAncheteFaraDosar(db::Transaction &, db::Query &) { lipseste("StergeAncheteFaraDosar"); }
void StergeCereriFaraDosar(db::Transaction &, db::Query &) { lipseste("StergeCereriFaraDosar"); }
void ValoareNeutra(db::Query &, const QString &, const QString &, const QString &, const QString &) { lipseste("ValoareNeutra"); }
void CompleteazaNulurile(db::Transaction &, db::Query &) { lipseste("CompleteazaNulurile"); }
void CompleteazaNulurileFcHash(db::Transaction &, db::Query &) { lipseste("CompleteazaNulurileFcHash"); }
void CompleteazaIdSectiuni(db::Transaction &, db::Query &) { lipseste("CompleteazaIdSectiuni"); }
void CompleteazaDreptDeMunca(db::Transaction &, db::Query &) { lipseste("CompleteazaDreptDeMunca"); }
void CompleteazaFrecventeazaScoala(db::Transaction &, db::Query &) { lipseste("CompleteazaFrecventeazaScoala"); }
void CompleteazaIdPersoanaSectiune(db::Transaction &, db::Query &, const QString &) { lipseste("CompleteazaIdPersoana"); }
void RuleazaMetaTrigger1(db::Transaction &, db::Query &) { lipseste("RuleazaMetaTrigger1"); }
void RuleazaMetaTrigger2(db::Transaction &, db::Query &) { lipseste("RuleazaMetaTrigger2"); }
void NormalizeazaSerii(db::Query &, const QString &, const QString &) { lipseste("NormalizeazaSerii"); }

} // namespace schema
