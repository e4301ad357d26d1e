#include "ConsolaService.h"

#include "core/util/ServiciuMesaje.h"
#include "core/util/UParole.h"
#include "platform/db/DataModule.h"

namespace {

// HashParola of the service user, a unit separator and the service password.
const char *const kAccesService = "P2$8pewBsL2lMci/ZlB$sCKOuVjJV9y6hO/m17f8Aoazi3+0NDjkKRdpSRC6aSg=";

} // namespace

bool VerificaAccesService(const QString &utilizator, const QString &parola)
{
    return VerificaParola(utilizator + QChar(0x1F) + parola, QLatin1String(kAccesService));
}

void RuleazaComandaService(const QString &sql)
{
    db::Query &q = *GlobalQ;
    const bool verificaParametri = q.ParamCheck();
    try {
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        // the statement goes to the server as typed: a ':' in it is the server's business
        q.SetParamCheck(false);
        q.SetSQL(sql);
        q.ExecSQL();
        GlobalTR->Commit();
    } catch (...) {
        q.SetParamCheck(verificaParametri);
        ShowMessage(QStringLiteral("Am intampinat erori!!!"));
        throw;
    }
    q.SetParamCheck(verificaParametri);
    ShowMessage(QStringLiteral("Operatiune rulata cu succes!"));
}
