#include "UOperatiuniAutomate.h"

#include "core/util/EConvertError.h"
#include "core/util/GrupConversiiData.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/DataModule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <optional>

Q_LOGGING_CATEGORY(jurnalOperatiuni, "velor.pornire.operatiuni")

using namespace UStructuriDate;

namespace {

// The child's birth date, or nothing when its CNP gives none.
bool dataNasterii(const TCOPIII_SOLICITANTULUI &copil, TDateTime &data)
{
    try {
        data = GrupConversiiData::GetDataNarteriiDinCNP(copil.CNP);
    } catch (const EConvertError &) {
        return false;
    }
    return !data.IsZero();
}

QString descriere(const TCOPIII_SOLICITANTULUI &c)
{
    return c.NUME + u' ' + c.PRENUME + QStringLiteral(" (CNP ") + c.CNP + u')';
}

// A completed run whose unmark met a held row: its values wait for the row to be let go.
struct Demarcaj
{
    TDateTime Marcaj;
    TDateTime RulatLa;
    QString Utilizator, Calculator;
};
std::optional<Demarcaj> amanat;
db::Database *bazaAmanat = nullptr;
QPointer<QTimer> reincercare;   // goes with the application

// Clears our own mark only: one taken over by another workstation meanwhile is theirs.
void scrieDemarcaj(db::Query &Q, const Demarcaj &d)
{
    Q.SetSQL(QStringLiteral("update configurare set SE_RULEAZA_AUTOMAT = 'N', SE_RULEAZA_AUTOMAT_DE_LA = null, "
                            "ULTIMA_RULARE_AUTOMATA = :ULTIMA_RULARE_AUTOMATA, UTILIZATOR = :UTILIZATOR, "
                            "CALCULATOR = :CALCULATOR "
                            "where SE_RULEAZA_AUTOMAT = 'D' and SE_RULEAZA_AUTOMAT_DE_LA = :marcaj"));
    Q.ParamByName(QStringLiteral("ULTIMA_RULARE_AUTOMATA")).SetAsDateTime(d.RulatLa);
    Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(d.Utilizator);
    Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(d.Calculator);
    Q.ParamByName(QStringLiteral("marcaj")).SetAsDateTime(d.Marcaj);
    Q.ExecSQL();
}

void pornesteReincercarea()
{
    auto *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    if (!reincercare) {
        reincercare = new QTimer(app);
        reincercare->setInterval(SecundeReincercareDemarcaj * 1000);
        QObject::connect(reincercare, &QTimer::timeout, [] {
            // only on the attachment that ran them, and only while the program still has it
            if (!amanat || !GlobalTR || GlobalTR->Db() != bazaAmanat) {
                if (!amanat)
                    reincercare->stop();
                return;
            }
            if (DemarcheazaAmanat(*bazaAmanat))
                reincercare->stop();
        });
    }
    reincercare->start();
}

void demarcheaza(db::Query &Q, const Demarcaj &d)
{
    try {
        scrieDemarcaj(Q, d);
    } catch (const db::ConflictError &) {
        // the run is complete: its mark is cleared as soon as the row is let go, never left to
        // expire and be told to the next start as a run that stopped midway
        qCWarning(jurnalOperatiuni) << "CONFIGURARE held by another attachment: the running mark is cleared later";
        amanat = d;
        bazaAmanat = &Q.Db();
        pornesteReincercarea();
        return;
    }
    Q.Tr().CommitRetaining();
}

} // namespace

int SituatiaScolaraDinTipScoala(int TIP_SCOALA)
{
    switch (TIP_SCOALA) {
    case -1:   // never filled
    case 0:    // no answer
    case 1:    // "Fara studii"
    case 2:    // "Scoala generala": "Studii generale (10 clase)"
    case 3:    // "Liceu": "Studii medii"
        return TIP_SCOALA;
    case 4:    // "Scoala profesionala" is secondary school too; the dependant's 4 is university
        return 3;
    default:   // "Prescolar" and unknown codes: no answer rather than a wrong one
        return 0;
    }
}

RevendicareOperatiuni RevendicaOperatiuniAutomate(db::Query &Q, TDateTime acum, MarcajRevendicat *marcaj)
{
    // the state the update replaced decides, read back from the update itself: a mark read before it
    // may have been cleared by a run that ended normally in between
    Q.SetSQL(QStringLiteral(
        "update configurare set SE_RULEAZA_AUTOMAT = 'D', SE_RULEAZA_AUTOMAT_DE_LA = current_timestamp, "
        "UTILIZATOR = :UTILIZATOR, CALCULATOR = :CALCULATOR "
        "where (SE_RULEAZA_AUTOMAT is null or SE_RULEAZA_AUTOMAT = 'N' or SE_RULEAZA_AUTOMAT_DE_LA is null "
        "       or SE_RULEAZA_AUTOMAT_DE_LA < dateadd(%1 minute to current_timestamp)) "
        "  and (ULTIMA_RULARE_AUTOMATA is null or ULTIMA_RULARE_AUTOMATA < cast(:acum as timestamp)) "
        "returning old.SE_RULEAZA_AUTOMAT, old.SE_RULEAZA_AUTOMAT_DE_LA, new.SE_RULEAZA_AUTOMAT_DE_LA")
                 .arg(-MinuteValabilitateMarcajAutomat));
    Q.ParamByName(QStringLiteral("UTILIZATOR")).SetAsString(NumeUtilizatorLogat);
    Q.ParamByName(QStringLiteral("CALCULATOR")).SetAsString(NumeCalculatorLocal());
    Q.ParamByName(QStringLiteral("acum")).SetAsDateTime(acum);
    try {
        Q.ExecSQL();
    } catch (const db::ConflictError &) {
        // another workstation's claim, not yet committed, holds the row: it runs them. A start cut off
        // with the row in hand is taken the same way: the next start runs them.
        return RevendicareOperatiuni::Ocupata;
    }
    // no row changed: every returned value is null, the new mark's time included
    if (Q.FieldCount() < 3 || Q.Fields(2).IsNull()) {
        Q.Close();
        return RevendicareOperatiuni::Ocupata;
    }
    const QString inlocuit = Q.Fields(0).IsNull() ? QString() : Q.Fields(0).AsString().trimmed();
    const TDateTime deLa = Q.Fields(1).IsNull() ? TDateTime() : Q.Fields(1).AsDateTime();
    const TDateTime pus = Q.Fields(2).AsDateTime();
    Q.Close();
    Q.Tr().CommitRetaining();
    const bool liber = inlocuit.isEmpty() || inlocuit == u"N";
    if (marcaj)
        *marcaj = {liber ? TDateTime() : deLa, pus};
    return liber ? RevendicareOperatiuni::Revendicata : RevendicareOperatiuni::RevendicataDupaMarcajVechi;
}

bool AreDemarcajAmanat()
{
    return amanat.has_value();
}

bool DemarcheazaAmanat(db::Database &db)
{
    if (!amanat)
        return true;
    if (!db.Connected() || db.Lost())
        return false;
    try {
        db::Transaction tr(db);
        tr.SetLockTimeout(0);
        db::RollbackGuard garda(tr);
        db::Query q(db, tr);
        tr.StartTransaction();
        scrieDemarcaj(q, *amanat);
        tr.Commit();
    } catch (const db::Error &e) {
        // still held, or the link is down: the next try
        qCInfo(jurnalOperatiuni) << "the running mark is still to clear:" << e.Message();
        return false;
    }
    amanat.reset();
    bazaAmanat = nullptr;
    return true;
}

void AjusteazaVarstaCopiilor(db::Query &Q, const ListeOperatiuniAutomate &l, QStringList &omisi)
{
    PauzaValidare pauza(l.Copii);
    const TDateTime acum = TDateTime::FromDateTime(QDateTime::currentDateTime());
    for (const auto &copil : l.Copii.Lista()) {
        TDateTime nascut;
        if (!dataNasterii(*copil, nascut)) {
            // never aged or moved on a date we do not have; the clerk is told
            omisi << descriere(*copil);
            continue;
        }
        const int varsta = GrupConversiiData::AreVarstaLaData(nascut, acum);
        if (varsta == copil->VARSTA)
            continue;
        TCOPIII_SOLICITANTULUI schimbat = *copil;
        schimbat.VARSTA = varsta;
        l.Copii.FaUpdate(schimbat, Q);
    }
}

void CompleteazaIntretinutDinCopil(TPERSOANE_IN_INTRETINERE &p, const TCOPIII_SOLICITANTULUI &copil,
                                   const TPERSOANE *titular, TNomenclaturaAdrese &adrese, int id_judet)
{
    p.InitializarePozitieNoua();
    p.ID_PERSOANA = copil.ID_PERSOANA;
    p.NUME = copil.NUME;
    p.PRENUME = copil.PRENUME;
    p.CNP = copil.CNP;
    p.TIP_BULETIN = QStringLiteral("CI");
    p.SERIE_BULETIN = copil.SERIE_ACT_IDENTITATE;
    p.NR_BULETIN = copil.NR_ACT_IDENTITATE;
    p.BULETIN_ELIBERAT_DE = copil.BULETIN_ELIBERAT_DE;
    p.BULETIN_ELIBERAT_LA_DATA = copil.BULETIN_ELIBERAT_LA_DATA;
    if (titular) {
        TListaLOCALITATI::PtrRand loc;
        if (adrese.ListaLOCALITATI.Get(titular->ID_LOCALITATE, loc))
            p.LOCALITATE = loc->DENUMIRE;
        TListaSTRAZI::PtrRand strada;
        if (adrese.ListaSTRAZI.Get(titular->ID_STRADA, strada))
            p.STRADA = strada->DENUMIRE;
        TListaCODURI_POSTALE::PtrRand cod;
        if (adrese.ListaCODURI_POSTALE.Get(titular->ID_COD_POSTAL, cod))
            p.COD_POSTAL = QString::number(cod->COD_POSTAL);
        p.NR = titular->NR;
        p.BLOC = titular->BL;
        p.SC = titular->SC;
        p.ETAJ = titular->ET;
        p.AP = titular->AP;
        p.ID_JUDET = id_judet;
    }
    p.RESEDINTA_IN_AFARA_TARII = 0;
    p.TIP_ALTA_TARA = 0;
    p.SITUATIA_SCOLARA = SituatiaScolaraDinTipScoala(copil.TIP_SCOALA);
    p.BENEFICIAZA_DE_ALTA_ASISTENTA = copil.BENEFICIAZA_DE_ALTA_ASISTENTA;
    p.BENEFICIAZA_DE_ALTA_ASIST_DIN_T = copil.TARA_ALTA_ASISTENTA;
    p.SITUATIA_PROFESIONALA = 0;
    p.LUCREAZA_IN_AFARA_TARII = 0;
    p.GRAD_DIZABILITATE = copil.GRAD_DIZABILITATE;
}

void MutaCopilInIntretinere(const TCOPIII_SOLICITANTULUI &copil, db::Query &Q, int id_judet,
                            const ListeOperatiuniAutomate &l)
{
    auto intretinut = std::make_shared<TPERSOANE_IN_INTRETINERE>();
    {
        PauzaValidare p1(l.Adrese.ListaLOCALITATI);
        PauzaValidare p2(l.Adrese.ListaSTRAZI);
        PauzaValidare p3(l.Adrese.ListaCODURI_POSTALE);
        PauzaValidare p4(l.Persoane);
        TListaPERSOANE::PtrRand titular;
        l.Persoane.GetPERSOANE(copil.ID_PERSOANA, titular);
        CompleteazaIntretinutDinCopil(*intretinut, copil, titular.get(), l.Adrese, id_judet);
    }
    const int idIntretinut = l.Intretinere.FaInsert(intretinut, Q);

    l.Copii.FaDelete(copil, Q);

    auto membru = std::make_shared<TCOMPONENTA_PERSOANE>();
    membru->InitializarePozitieNoua();
    membru->ID_PERSOANA = copil.ID_PERSOANA;
    membru->ID_PERSOANA_IN_INTRETINERE = idIntretinut;
    membru->ID_COPIL = -1;
    membru->TIP_PERSOANA = QStringLiteral("ALTUL");
    membru->DREPT_DE_MUNCA = copil.GRAD_DIZABILITATE == u"D" ? QStringLiteral("N") : QStringLiteral("D");
    membru->MUNCESTE = QStringLiteral("N");
    membru->VARSTA_COPIL = -1;
    membru->FRECVENTEAZA_SCOALA = copil.FRECVENTEAZA_SCOALA;
    membru->NUME_SI_PRENUME = copil.NUME + u' ' + copil.PRENUME;
    l.Componenta.FaInsert(membru, Q);
}

void MutaCopiiiMajoriInIntretinere(db::Query &Q, const ListeOperatiuniAutomate &l, const QStringList &omisi)
{
    // a dependant must name a county: without the town hall's, the lowest one, as the schema upgrade does
    Q.SetSQL(QStringLiteral("select coalesce((select id_judet from configurare), (select min(id_judet) from judete)) "
                            "from rdb$database"));
    Q.Open();
    const int id_judet = Q.Eof() || Q.Fields(0).IsNull() ? -1 : Q.Fields(0).AsInteger();
    Q.Close();

    PauzaValidare pauza(l.Copii);
    db::Transaction &tr = Q.Tr();
    // the copies stay valid while the moves change the list
    for (const auto &copil : l.Copii.Lista()) {
        if (copil->VARSTA <= 17 || copil->FRECVENTEAZA_SCOALA != 0)
            continue;
        if (omisi.contains(descriere(*copil)))
            continue;
        const TCOPIII_SOLICITANTULUI valori = *copil;
        // one child at a time, all or nothing
        try {
            MutaCopilInIntretinere(valori, Q, id_judet, l);
            tr.CommitRetaining();
        } catch (...) {
            if (tr.Active())
                tr.RollbackRetaining();
            throw;
        }
    }
}

QStringList RuleazaOperatiuniAutomate(db::Query &Q, const RaporteazaPas &raport, const ListeOperatiuniAutomate &l)
{
    const TDateTime acum = TDateTime::FromDateTime(QDateTime::currentDateTime());
    QStringList omisi;
    // our own earlier run's mark, still to clear, is not told as a run cut off
    if (amanat && bazaAmanat == &Q.Db())
        DemarcheazaAmanat(Q.Db());
    MarcajRevendicat marcaj;
    const RevendicareOperatiuni r = RevendicaOperatiuniAutomate(Q, acum, &marcaj);
    if (r == RevendicareOperatiuni::Ocupata)
        return omisi;
    if (r == RevendicareOperatiuni::RevendicataDupaMarcajVechi)
        ShowMessage(QStringLiteral("Operatiunile automate erau marcate ca fiind in curs")
                    + (marcaj.MarcatLa.IsZero()
                           ? QString()
                           : QStringLiteral(" de la ") + marcaj.MarcatLa.ToDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                    // only what the mark tells: a run's end that could not clear it, and the program
                    // closed before it could, leaves the same mark as a run cut off
                    + QStringLiteral(", iar marcajul nu a mai fost sters (probabil programul s-a oprit neasteptat "
                                     "inainte de a le incheia).\r\n"
                                     "Marcajul a fost sters, iar operatiunile se ruleaza acum."));

    db::Transaction &tr = Q.Tr();
    // however the operations end, the mark is cleared and the cached row read again
    const auto demarcheazaSiCiteste = [&] {
        demarcheaza(Q, {marcaj.Marcaj, acum, NumeUtilizatorLogat, NumeCalculatorLocal()});
        l.Configurare.StopValidareHash(true);
        l.Configurare.StartValidareHash();
    };
    try {
        raport(QStringLiteral("Rulez codurile masive automate\r\nAjustez varsta copiilor"));
        AjusteazaVarstaCopiilor(Q, l, omisi);
        raport(QStringLiteral("Rulez codurile masive automate\r\nMut copiii in persoane in intretinere"));
        MutaCopiiiMajoriInIntretinere(Q, l, omisi);
        tr.CommitRetaining();
    } catch (const db::ConflictError &) {
        // a child's row held by another workstation (its save cut off, kept by the server until it
        // notices): what is left waits for the next start, which runs them all again
        qCWarning(jurnalOperatiuni) << "a row held by another attachment: the automatic operations end here for this start";
        if (!tr.Active())
            tr.StartTransaction();
    } catch (...) {
        try {
            demarcheazaSiCiteste();
        } catch (...) {
            // the operations' own error is the one the clerk must see; the mark expires
        }
        throw;
    }
    demarcheazaSiCiteste();
    return omisi;
}

void VerificaInitializareLunaraOre(db::Query &Q, const ListeOreLunare &l)
{
    Q.SetSQL(QStringLiteral("select cast('NOW' as DATE) as \"DataServer\", "
                            "(select ultima_initializare_ore_munca from configurare) as ultima from rdb$database"));
    Q.Open();
    const QDate server = Q.FieldByName(QStringLiteral("DataServer")).AsDate().ToDate();
    const int ultima = Q.FieldByName(QStringLiteral("ULTIMA")).IsNull() ? 0 : Q.FieldByName(QStringLiteral("ULTIMA")).AsInteger();
    Q.Close();
    const int luna = server.year() * 100 + server.month();
    if (ultima > luna)
        throw db::Error(QStringLiteral("S-a facut o initializare lunara inainte de inceperea lunii!!!\r\n"
                                       "==========================================\r\n"
                                       "<numarul de ore deja muncite>\r\n"
                                       "Va rugam contactati personalul autorizat de service pentru remedierea "
                                       "problemei!"));
    if (ultima == luna)
        return;

    // the month is claimed in the same transaction as its rows: of two workstations
    // starting in a new month, only the one whose update changed the row adds them
    Q.SetSQL(QStringLiteral("update configurare set ULTIMA_INITIALIZARE_ORE_MUNCA = :ULTIMA_INITIALIZARE_ORE_MUNCA "
                            "where coalesce(ULTIMA_INITIALIZARE_ORE_MUNCA, 0) < :ULTIMA_INITIALIZARE_ORE_MUNCA"));
    Q.ParamByName(QStringLiteral("ULTIMA_INITIALIZARE_ORE_MUNCA")).SetAsInteger(luna);
    try {
        Q.ExecSQL();
    } catch (const db::ConflictError &) {
        // held by another workstation's start, which adds them, or by one cut off: the next start does
        qCWarning(jurnalOperatiuni) << "CONFIGURARE held by another attachment: the month's hours wait for the next start";
        return;
    }
    if (Q.RowsAffected() != 1)
        return;

    PauzaValidare p1(l.Dispozitii);
    PauzaValidare p2(l.Fise);
    PauzaValidare p3(l.Dosare);
    for (const auto &d : l.Dispozitii.Lista()) {
        if (d->ID_DOSAR < 0 || d->TIP_DOSAR != 1 || d->STARE != u"ACORDARE")
            continue;
        auto ore = std::make_shared<TORE_MUNCITE>();
        ore->InitializarePozitieNoua();
        ore->ID_FISA_CALCUL = d->ID_FISA_CALCUL;
        ore->LUNA = luna;
        ore->TOTAL_ORE = -1;
        ore->ID_PERSOANA = -1;
        ore->ID_COMPONENTA_PERSOANE = -1;
        TListaLISTA_FISE_CALCUL_DOSAR::PtrRand fisa;
        if (l.Fise.Get(d->ID_FISA_CALCUL, fisa)) {
            ore->TOTAL_ORE = static_cast<int>(fisa->NR_ORE_MUNCA_CALCULAT.WholeLei());
            TListaDOSARE::PtrRand dosar;
            ore->ID_PERSOANA = l.Dosare.Get(fisa->ID_DOSAR, dosar) ? dosar->ID_PERSOANA : -1;
        }
        ore->ORE_MUNCITE = 0;
        ore->DATA = TDateTime();
        l.Ore.FaInsert(ore, Q);
    }
}
