/*
 * Keeps a list usable when refreshing it fails after it has loaded: the failure is logged and
 * shown as a message instead of being thrown. ReimprospateazaPentruCititor runs the caller's
 * refresh and passes an EroareAplicatie to AnuntaEroareReimprospatare, which picks the text. Both
 * depend on one static flag that silences repeats until ReimprospatareReusita clears it.
 */
#include "EroareReimprospatare.h"

#include "core/util/EroareAplicatie.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/db/Error.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

namespace UStructuriDate {

namespace {

Q_LOGGING_CATEGORY(jurnalReimprospatare, "velor.reimprospatare")

bool &eroareReimprospatareAnuntata()
{
    // One flag serves all tables, so a failure on a second table is logged but not shown.
    static bool anuntata = false;
    return anuntata;
}

QString MesajConexiunePierdutaLaCitire()
{
    return QStringLiteral("Legatura cu serverul bazei de date s-a pierdut. Sunt afisate datele citite anterior; "
                          "programul se reconecteaza singur cand serverul raspunde din nou.");
}

} // namespace

QString MesajEroareReimprospatare()
{
    return QStringLiteral("Modificarile facute de pe alte calculatoare nu au putut fi citite din baza de date. "
                          "Sunt afisate datele citite anterior; reluati operatia peste cateva momente.");
}

void AnuntaEroareReimprospatare(const QString &tabela, const std::exception &e)
{
    // the engine's text stays in the log
    qCWarning(jurnalReimprospatare).noquote() << tabela << MesajEroare(e);
    if (eroareReimprospatareAnuntata())
        return;
    // Set before the box is queued, so failures that arrive while it waits add only log lines.
    eroareReimprospatareAnuntata() = true;
    // a lost connection is named as such; only one the program cannot make again asks for a restart
    QString mesaj = MesajEroareReimprospatare();
    if (dynamic_cast<const db::ConnectionLostError *>(&e))
        mesaj = MesajConexiunePierdutaLaCitire();
    else if (MesajEroare(e) == db::MesajRepornire())
        mesaj = db::MesajRepornire();
    // Captures the text by value because the queued call runs after this function has returned.
    const auto arata = [mesaj] { MessageDlg(mesaj, TipMesaj::Eroare, {ButonMesaj::Ok}); };
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, arata, Qt::QueuedConnection);
    else
        arata();
}

void ReimprospatareReusita()
{
    eroareReimprospatareAnuntata() = false;
}

void ReimprospateazaPentruCititor(const TabelaCache &tabela, int64_t contor, const std::function<void()> &reimprospatare)
{
    if (contor == -1) {
        reimprospatare();   // a list that never loaded has nothing to show instead
        return;
    }
    // Only EroareAplicatie is absorbed; other exceptions still reach the caller.
    try {
        reimprospatare();
    } catch (const EroareAplicatie &e) {
        AnuntaEroareReimprospatare(tabela.Descriere().Tabela, e);
        return;
    }
    // A refresh that did not throw re-arms the message only if ValidezHASH() is true.
    if (tabela.ValidezHASH())
        ReimprospatareReusita();
}

} // namespace UStructuriDate
