#include "AducereLaZi.h"

#include "platform/db/CallBound.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include "schema/CitireCatalog.h"
#include "schema/IndexuriContoare.h"
#include "schema/SchemaStep.h"
#include "schema/UActualizareMetaData.h"
#include "schema/audit/LacatConfigurare.h"
#include "schema/migrations/Migrari.h"
#include "schema/runonce/CoduriRulareUnica.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

Q_LOGGING_CATEGORY(jurnalPornire, "velor.pornire")

namespace schema {

QString MesajConfigurareOcupata(bool nimicModificat)
{
    // a start still at work and one cut off hold the row alike: the clerk is not told which it is
    return QStringLiteral("Baza de date este tinuta ocupata de pornirea programului pe alt calculator: fie aceasta o "
                          "aduce chiar acum la zi, fie a fost intrerupta (de exemplu, acel calculator a pierdut "
                          "legatura cu serverul). ")
        + (nimicModificat ? QStringLiteral("Nu s-a modificat nimic. ")
                          : QStringLiteral("Actualizarea bazei de date facuta pana acum a ramas salvata; restul il "
                                           "face urmatoarea pornire. "))
        + QStringLiteral("Incercati din nou peste cateva minute.");
}

QString MesajAltaPornireActualizeaza()
{
    return QStringLiteral("Pornirea programului pe alt calculator aduce chiar acum la zi baza de date. Nu s-a pierdut "
                          "nimic. Porniti programul din nou peste un minut.");
}

int AsteptarePornireSecunde()
{
    const int limita = db::CurrentCallBoundSeconds();
    return limita > 0 ? std::clamp(limita / 2, 1, AsteptareConfigurareSecunde) : AsteptareConfigurareSecunde;
}

namespace {

bool &configurareTinuta()
{
    static bool tinuta = false;
    return tinuta;
}

void repetat(db::Transaction &tr, const std::function<void()> &lucru, bool salveaza, int total)
{
    const int inainte = tr.LockTimeout();
    QElapsedTimer ceas;
    ceas.start();
    const auto refa = qScopeGuard([&] { tr.SetLockTimeout(inainte); });
    for (;;) {
        const int ramase = total - static_cast<int>(ceas.elapsed() / 1000);
        tr.SetLockTimeout(std::max(1, ramase));
        tr.StartTransaction();
        try {
            lucru();
            salveaza ? tr.Commit() : tr.Rollback();
            return;
        } catch (const db::ConflictError &) {
            if (tr.Active())
                tr.Rollback();
            if (ceas.elapsed() >= total * 1000LL)
                throw;
        } catch (...) {
            if (tr.Active()) {
                try { tr.Rollback(); } catch (const db::Error &) {}
            }
            throw;
        }
        // apart, so that two start-ups waiting on each other do not meet again
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(20, 120)));
    }
}

} // namespace

void InTranzactieRepetata(db::Transaction &tr, const std::function<void()> &scrie)
{
    repetat(tr, scrie, true, AsteptarePornireSecunde());
}

namespace {

void scrieLacatul(db::Query &q)
{
    q.SetSQL(QStringLiteral("update   configurare set   lacat = :lacat,   UTILIZATOR = :UTILIZATOR,   "
                            "CALCULATOR = :CALCULATOR"));
    q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(QStringLiteral("OPERANT"));
    q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(QStringLiteral("Modificari initiale"));
    q.Prepare();
    for (int v : ValoriLacat) {
        q.ParamByName(QStringLiteral("lacat")).SetAsInteger(v);
        q.ExecSQL();
    }
    q.Unprepare();
}

// What the start finds: whether the schema or a run-once code has work to do, the codes already
// run, and whether another attachment holds CONFIGURARE (a start cut off mid-way, kept by the server
// until it notices the loss; waited for a few seconds at most).
struct StarePornire
{
    bool Lucru = false;
    bool Actualizare = false;   // the schema is behind: the codes run were not read
    bool Ocupata = false;
    QSet<QString> Rulate;
};

QSet<QString> coduriRulate(db::Query &q)
{
    QSet<QString> r;
    q.SetSQL(QStringLiteral("select guid from rulare_initializari"));
    for (q.Open(); !q.Eof(); q.Next())
        r.insert(q.Fields(0).AsString().trimmed());
    q.Close();
    return r;
}

StarePornire citesteStarea(db::Transaction &tr, db::Query &q, const RegistruCoduri &coduri)
{
    StarePornire s;
    const auto citeste = [&](bool cuLacat) {
        s = StarePornire();
        // the row is taken and let go again, never written: whether it is free is known before any write
        q.SetSQL(cuLacat ? QStringLiteral("select db_ver from configurare with lock")
                         : QStringLiteral("select db_ver from configurare"));
        q.Open();
        const bool laZi = !q.Eof() && !q.Fields(0).IsNull() && q.Fields(0).AsInteger() == VersiuneCurenta;
        q.Close();
        if (!laZi) {
            s.Lucru = s.Actualizare = true;
            return;
        }
        // one read for every code, not one transaction each
        s.Rulate = coduriRulate(q);
    };
    try {
        repetat(tr, [&] { citeste(true); }, false, AsteptarePornireSecunde());
    } catch (const db::ConflictError &) {
        CitesteInTranzactieProprie(tr, q, [&] { citeste(false); });
        s.Ocupata = true;
    }
    for (const auto &[numar, cod] : coduri.Toate())
        if (!cod.Guid.isEmpty() && !s.Rulate.contains(cod.Guid))
            s.Lucru = true;
    return s;
}

// The lock sequence at the start. The row was free when the start began: whoever took it meanwhile is
// another workstation's start at work, waited for (and its commit gone over) while it may be, when this
// start has work to do; with none the sequence is passed over, written again at the next start.
void lacatLaPornire(db::Transaction &tr, db::Query &q, bool lucru)
{
    try {
        if (lucru)
            repetat(tr, [&] { scrieLacatul(q); }, true, AsteptareAltaPornireSecunde);
        else
            SeteazaLacatConfigurare(tr, q);
    } catch (const db::ConflictError &e) {
        if (lucru)
            throw db::Error(MesajAltaPornireActualizeaza(), e.SqlCode(), e.GdsCode(), e.Detail());
        qCWarning(jurnalPornire) << "CONFIGURARE held by another attachment: the lock sequence waits for the next start";
    }
}

} // namespace

QStringList AlteConexiuni(db::Transaction &tr, db::Query &q)
{
    QStringList linii;
    CitesteInTranzactieProprie(tr, q, [&] {
        q.SetSQL(QStringLiteral("select mon$remote_address, mon$remote_host, mon$remote_process, mon$user, "
                                "mon$remote_os_user from mon$attachments where mon$attachment_id <> current_connection "
                                "and coalesce(mon$system_flag, 0) = 0 order by mon$attachment_id"));
        for (q.Open(); !q.Eof(); q.Next()) {
            const QString adresa = q.Fields(0).AsString().trimmed();
            const QString gazda = q.Fields(1).AsString().trimmed();
            const QString program = q.Fields(2).AsString().trimmed();
            const QString utilizator = q.Fields(3).AsString().trimmed();
            const QString contSistem = q.Fields(4).AsString().trimmed();
            QString linie = adresa.isEmpty() ? QStringLiteral("acest calculator (fara retea)") : adresa;
            if (!gazda.isEmpty())
                linie += QStringLiteral(" (%1)").arg(gazda);
            if (!program.isEmpty())
                linie += QStringLiteral(", programul %1").arg(program);
            linie += QStringLiteral(", utilizatorul bazei de date %1").arg(utilizator);
            if (!contSistem.isEmpty())
                linie += QStringLiteral(", contul %1").arg(contSistem);
            linii << linie;
        }
        q.Close();
    });
    return linii;
}

QString MesajAlteConexiuni(const QStringList &conexiuni)
{
    QString text = QStringLiteral("Baza de date este deschisa acum si de alte conexiuni (%1):\n").arg(conexiuni.size());
    for (const QString &c : conexiuni)
        text += QStringLiteral("  - %1\n").arg(c);
    return text
        + QStringLiteral("Nu s-a modificat nimic. Inchideti programul pe fiecare calculator, apoi rulati din nou "
                         "comanda: un program vechi lasat deschis nu mai poate salva nimic dupa actualizare. Pentru a "
                         "actualiza totusi acum, adaugati --continua la sfarsitul comenzii.");
}

bool ConfigurareTinutaLaPornire()
{
    return configurareTinuta();
}

void SeteazaLacatConfigurare(db::Transaction &tr, db::Query &q)
{
    if (!tr.Active()) {
        InTranzactieRepetata(tr, [&] { scrieLacatul(q); });
        return;
    }
    scrieLacatul(q);
}

StareLaZi AduLaVersiuneaCurenta(db::Transaction &tr, db::Query &q, db::Query &q2, db::Query &q3,
                                const std::function<void(const QString &)> &anunta,
                                const std::function<void(const QStringList &)> &nota, const RegistruCoduri *coduri)
{
    const RegistruCoduri &deRulat = coduri ? *coduri : CodurileGenerice();
    anunta(QStringLiteral("Actualizez MetaData"));
    const StarePornire stare = citesteStarea(tr, q, deRulat);
    configurareTinuta() = stare.Ocupata;
    if (stare.Ocupata && stare.Lucru)
        throw db::Error(MesajConfigurareOcupata(true));
    StareLaZi rezultat;
    rezultat.Schimbat = stare.Lucru;
    rezultat.ConfigurareOcupata = stare.Ocupata;
    QSet<QString> rulate = stare.Rulate;
    // What every start does after an upgrade that ran is the upgrade's own work (on a slow link its
    // answers alone outlast a login's short bound): it waits as long as the upgrade may.
    std::optional<db::CallBoundScope> dupaActualizare;
    if (stare.Actualizare) {
        ActualizeazaMetaData(tr, q);
        dupaActualizare.emplace(db::LongJobBoundSeconds);
        // the codes' register is there now: one read instead of a transaction for each code
        CitesteInTranzactieProprie(tr, q, [&] { rulate = coduriRulate(q); });
    }
    AsiguraIndexuriContoare(tr, q);
    const QStringList linii = NotaMigrari();
    GolesteNotaMigrari();
    if (!linii.isEmpty())
        nota(linii);
    // another start's work waited for is the upgrade's too: not charged to the login's bound
    if (stare.Lucru && !dupaActualizare)
        dupaActualizare.emplace(db::LongJobBoundSeconds);
    if (!stare.Ocupata)
        lacatLaPornire(tr, q, stare.Lucru);
    anunta(QStringLiteral("Rulez codurile generice"));
    try {
        RuleazaCodurileGenerice(q, q2, q3, tr, deRulat, &rulate);
    } catch (const db::ConnectionLostError &) {
        throw;   // nothing more goes to a connection that is gone
    } catch (const db::ConflictError &e) {
        // another start kept the codes' rows past the wait: its own lock sequence follows its codes
        if (tr.Active()) {
            try { tr.Rollback(); } catch (const db::Error &) {}
        }
        throw db::Error(MesajAltaPornireActualizeaza(), e.SqlCode(), e.GdsCode(), e.Detail());
    } catch (...) {
        if (tr.Active()) {
            try { tr.Rollback(); } catch (const db::Error &) {}
        }
        // the lock is written again after a code's failure; the failure is what the clerk reads
        try {
            if (!stare.Ocupata && (!tr.Db() || !tr.Db()->Lost()))
                SeteazaLacatConfigurare(tr, q);
        } catch (const std::exception &e) {
            qCWarning(jurnalPornire) << "the lock sequence after a failed code:" << e.what();
        }
        throw;
    }
    // after codes that ran; with none, the first sequence stands as it was written. The codes are
    // committed: a row held now only delays the sequence to the next start.
    if (!stare.Ocupata && stare.Lucru)
        lacatLaPornire(tr, q, false);
    // items a code had to leave as they were
    const QStringList dupaCoduri = NotaMigrari();
    GolesteNotaMigrari();
    if (!dupaCoduri.isEmpty())
        nota(dupaCoduri);
    return rezultat;
}

} // namespace schema
