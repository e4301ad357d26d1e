/*
 * Signs the clerk in, brings the database up to the current schema and closes it again before the
 * dialog is accepted. The OK button and the automatic-start timer both lead to PornesteProgramul,
 * which checks the user, runs the integrity check, saves the login choices and then runs the
 * start-up sequence. The user check and the sequence open separate connections through
 * deschideBaza. A connection lost in one is remembered in m_legaturaPierduta, so the other does
 * not try again. Failures travel as exceptions and become one message in PornesteProgramul.
 */
#include "USplashScreen.h"

#include "UDM.h"
#include "core/util/UParole.h"
#include "USplashVerificariInitiale.h"
#include "UVerificaActualizare.h"
#include "core/util/CEVersionInfo.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "platform/db/CallBound.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/PlasareFereastra.h"
#include "casemodel/snapshots/CoduriCopiiDepuse.h"
#include "schema/AducereLaZi.h"
#include "schema/CitireCatalog.h"
#include "schema/CreareBaza.h"
#include "schema/UActualizareMetaData.h"
#include "schema/migrations/Migrari.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kUtilizatorServiciu = QStringLiteral("OPERANT");
const QString kParolaServiciu = QStringLiteral("tremolaxo");

// FormCreate compares the saved values with "D", so anything else, a missing value included,
// counts as off.
QString daNu(bool v)
{
    return v ? QStringLiteral("D") : QStringLiteral("N");
}

// A local database has no server to name: its attachment was ended on this computer (the program is
// closing, or the database was shut down).
QString mesajLegaturaPierduta(const QString &numeBaza)
{
    if (schema::EstePeServer(numeBaza))
        return db::MesajServerNuRaspunde(numeBaza);
    return QStringLiteral("Legatura cu baza de date %1 s-a intrerupt in timpul pornirii (de exemplu, baza de date a "
                          "fost oprita sau programul se inchide). Porniti din nou programul.")
        .arg(numeBaza);
}

// Nothing of the clerk's is under way at the start: a connection lost or cut there is a server that
// does not answer, whichever call it fell on (the start-up writes are made again at the next start).
QString mesajDin(const std::exception &e, const QString &numeBaza)
{
    // Tested first, so that the interrupted upgrade's own message wins over the general one for a
    // lost connection.
    if (const auto *oprita = dynamic_cast<const schema::ActualizareIntrerupta *>(&e))
        return oprita->Message();   // it names the server and says who finishes the upgrade
    // A ForeignPeerError is left out here and keeps its own text through MesajEroare.
    if (dynamic_cast<const db::ConnectionLostError *>(&e) && !dynamic_cast<const db::ForeignPeerError *>(&e))
        return mesajLegaturaPierduta(numeBaza);
    return MesajEroare(e);
}

} // namespace

TSplashScreen::TSplashScreen(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TSplashScreen"));
    setFixedSize(480, 300);
    setStyleSheet(QStringLiteral("TSplashScreen { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #dfe9f5, stop:1 #9db8d9); }"));

    // Returns the same pointer type it was given, so creating, naming and assigning fit in one
    // statement for widgets and for the timer alike.
    auto mk = [this](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    InsertUser = mk(new QLineEdit(this), "InsertUser");
    InsertParola = mk(new QLineEdit(this), "InsertParola");
    InsertParola->setEchoMode(QLineEdit::Password);
    InsertIP = mk(new QLineEdit(this), "InsertIP");
    MemoUser = mk(new QCheckBox(QStringLiteral("Memoreaza utilizatorul"), this), "MemoUser");
    RzCheckBox1 = mk(new QCheckBox(QStringLiteral("Memoreaza parola"), this), "RzCheckBox1");
    PornesteAutomat = mk(new QCheckBox(QStringLiteral("Porneste automat"), this), "PornesteAutomat");
    RzBitBtn1 = mk(new QPushButton(QStringLiteral("OK"), this), "RzBitBtn1");
    RzBitBtn1->setDefault(true);
    RzBitBtn2 = mk(new QPushButton(QStringLiteral("Renunt"), this), "RzBitBtn2");
    Label1 = mk(new QLabel(this), "Label1");
    Label5 = mk(new QLabel(this), "Label5");
    Timer1 = mk(new QTimer(this), "Timer1");
    // Ten seconds in which the clerk can still cancel or change something before an automatic
    // start.
    Timer1->setInterval(10000);

    auto *titlu = new QLabel(QStringLiteral("Velor"), this);
    titlu->setStyleSheet(QStringLiteral("font-size: 22pt; font-weight: bold; color: #1f3b63;"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Utilizator:"), InsertUser);
    form->addRow(QStringLiteral("Parola:"), InsertParola);
    form->addRow(QStringLiteral("IP:"), InsertIP);
    auto *butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(RzBitBtn1);
    butoane->addWidget(RzBitBtn2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(titlu);
    l->addLayout(form);
    l->addWidget(MemoUser);
    l->addWidget(RzCheckBox1);
    l->addWidget(PornesteAutomat);
    l->addWidget(Label5);
    l->addStretch();
    l->addLayout(butoane);
    l->addWidget(Label1);

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    // The boxes are wired to clicked, which setChecked does not emit. Code can therefore set them
    // without running these handlers and stopping the timer.
    connect(MemoUser, &QCheckBox::clicked, this, [this] { MemoUserClick(); });
    connect(RzCheckBox1, &QCheckBox::clicked, this, [this] { RzCheckBox1Click(); });
    connect(PornesteAutomat, &QCheckBox::clicked, this, [this] { PornesteAutomatClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Needs every control and the timer to exist, since it fills the first and may start the
    // second.
    FormCreate();
}

TSplashScreen::~TSplashScreen()
{
    inchideBaza();
}

void TSplashScreen::FormCreate()
{
    CentreazaForma(this);
    Label5->clear();
    Label1->setText(QStringLiteral("ver. ") + VersiuneProgram());
    // Must come before the reads below, which all go through the Locatie pointers.
    CreeazaLocatiileLogin();
    const bool memoUser = LocatieMemorezUtilizatorul->Citeste() == u"D";
    // A saved name is shown only while its flag is "D"; otherwise the field starts empty, whatever
    // the location holds. The password follows the same rule, while the IP is shown without a
    // flag.
    InsertUser->setText(memoUser ? LocatieUtilizator->Citeste() : QString());
    MemoUser->setChecked(memoUser);
    const bool memoParola = LocatieMemorezParola->Citeste() == u"D";
    InsertParola->setText(memoParola ? LocatieParola->Citeste() : QString());
    RzCheckBox1->setChecked(memoParola);
    InsertIP->setText(LocatieIP->Citeste());
    const bool automat = LocatiePornesteProgramulAutomat->Citeste() == u"D";
    PornesteAutomat->setChecked(automat);
    if (automat)
        Timer1->start();
    else
        Timer1->stop();
}

void TSplashScreen::RzBitBtn1Click()
{
    if (InsertUser->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati introdus numele de utilizator!"));
        return;
    }
    if (InsertParola->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati introdus parola!"));
        return;
    }
    if (InsertIP->text().isEmpty()) {
        ShowMessage(QStringLiteral("Nu ati introdus IP-ul calculatorului SERVER.\r\n"
                                   "Calculatorul \"SERVER\" reprezinta calculatorul pe care este instalata baza de date."));
        return;
    }
    // Stopped before the start, which processes events and shows messages: a timer still running
    // could fire in the middle and begin a second start.
    Timer1->stop();
    PornesteProgramul();
}

void TSplashScreen::RzBitBtn2Click()
{
    Timer1->stop();
    reject();
}

// Any click on this box, ticking or unticking, ends the countdown and switches automatic start
// off. The clerk has to tick that box again afterwards if it is still wanted.
void TSplashScreen::MemoUserClick()
{
    Timer1->stop();
    PornesteAutomat->setChecked(false);
}

void TSplashScreen::RzCheckBox1Click()
{
    Timer1->stop();
    PornesteAutomat->setChecked(false);
}

void TSplashScreen::PornesteAutomatClick()
{
    // The box already has its new state when clicked arrives. Ticking it begins a full ten
    // seconds.
    if (PornesteAutomat->isChecked())
        Timer1->start();
    else
        Timer1->stop();
}

void TSplashScreen::Timer1Timer()
{
    // The timer repeats by default. Without the stop it would fire again every ten seconds, even
    // while a message from the first attempt is open.
    Timer1->stop();
    PornesteProgramul();
}

void TSplashScreen::Say(const QString &Textul)
{
    Label5->setText(Textul);
    // The start-up runs on the window's own thread, so the new text would not be painted until the
    // sequence ended.
    QApplication::processEvents();
}

QString TSplashScreen::NumeDB() const
{
    return NumeBazaDeDate(InsertIP->text());
}

// Leaves DB, TR and the three queries ready, all on one transaction that is not yet started. When
// it throws, whatever was created stays until the next inchideBaza, which the handler in
// PornesteProgramul calls.
void TSplashScreen::deschideBaza()
{
    // Closing the previous connection can itself discover a loss, so it comes before the flag is
    // tested.
    inchideBaza();
    const QString nume = NumeDB();
    // a link that failed once in this login is not tried again: the clerk is told at once
    if (m_legaturaPierduta)
        throw db::ConnectionLostError(mesajLegaturaPierduta(nume), 0, 0, QStringLiteral("lost earlier in this login"));
    const bool peServer = schema::EstePeServer(nume);
    // a local database that does not exist yet starts as the base file; the upgrade builds the rest.
    // A database on a server is never created here.
    if (!CaleBazaDeDateLocala.isEmpty() && !peServer && !QFile::exists(nume))
        schema::CreeazaBazaInitialaIntreaga(nume);
    DB = std::make_unique<db::Database>();
    // A lost connection has to surface as an error here: the messages and m_legaturaPierduta
    // depend on seeing it, and a silent reattachment would hide it.
    DB->SetReattachAfterLoss(false);
    DB->SetDatabaseName(nume);
    DB->Params().clear();
    DB->Params() << ParametriConexiune();
    DB->Open();   // the layer names what keeps a file from being opened
    // Transaction and queries are built on references to the objects before them, so they are
    // created in this order and released the other way round.
    TR = std::make_unique<db::Transaction>(*DB);
    Q = std::make_unique<db::Query>(*DB, *TR);
    Q2 = std::make_unique<db::Query>(*DB, *TR);
    Q3 = std::make_unique<db::Query>(*DB, *TR);
}

// Can be called at any time, also with nothing open. Errors from the rollback and the close do not
// leave it, because it runs in the destructor and in exception handlers: a lost connection is kept
// in the flag, other errors are dropped.
void TSplashScreen::inchideBaza()
{
    Q.reset();
    Q2.reset();
    Q3.reset();
    if (DB) {
        try {
            if (TR && TR->Active())
                TR->Rollback();
        } catch (const db::ConnectionLostError &) {
            m_legaturaPierduta = true;
        } catch (...) {
        }
        // The transaction goes before the database it refers to is closed.
        TR.reset();
        // Also catches a loss that no exception reported during the rollback, for example when no
        // transaction was active.
        if (DB->Lost())
            m_legaturaPierduta = true;
        try {
            DB->Close();
        } catch (const db::ConnectionLostError &) {
            m_legaturaPierduta = true;
        } catch (...) {
        }
    }
    TR.reset();
    DB.reset();
}

// The close for the successful path. Where inchideBaza only records a loss, this one throws it, so
// work whose end was not confirmed is not taken as done.
void TSplashScreen::inchideBazaVerificat()
{
    // Taken first, because DB is gone after the close and the message still has to name the
    // database.
    const QString nume = DB ? DB->DatabaseName() : NumeDB();
    inchideBaza();
    if (m_legaturaPierduta)
        throw db::ConnectionLostError(mesajLegaturaPierduta(nume), 0, 0, QStringLiteral("lost at the close"));
}

// Returns false for an unknown name or a wrong password, without telling them apart; a failure of
// the database is thrown instead.
bool TSplashScreen::UserulSiParolaSuntOK()
{
    const QString user = InsertUser->text();
    const QString parola = InsertParola->text();
    if (user == kUtilizatorServiciu && parola == kParolaServiciu) {
        id_utilizator_logat = -1;
        UtilizatorLogat = kUtilizatorServiciu;
        return true;
    }
    deschideBaza();
    bool ok = false;
    try {
        TR->StartTransaction();
        // the row is read by name; the password is checked here, never compared in SQL
        Q->SetSQL(QStringLiteral("select id_utilizator, nume_utilizator, parola from utilizatori "
                                 "where (nume_utilizator = :utilizator)"));
        Q->ParamByName(QStringLiteral("utilizator")).SetAsString(user);
        int id = 0;
        QString nume, stocat;
        // Goes through the rows with this name until one password matches. Next still runs once
        // after the match, before the condition ends the loop, so id, name and stored password are
        // copied out of the row first.
        for (Q->Open(); !Q->Eof() && !ok; Q->Next()) {
            // A row without an id cannot become the logged-in user.
            if (Q->FieldByName(QStringLiteral("id_utilizator")).IsNull())
                continue;
            stocat = Q->FieldByName(QStringLiteral("parola")).AsString();
            if (VerificaParola(parola, stocat)) {
                ok = true;
                id = Q->FieldByName(QStringLiteral("id_utilizator")).AsInteger();
                nume = Q->FieldByName(QStringLiteral("nume_utilizator")).AsString();
            }
        }
        Q->Close();
        if (ok && !EsteParolaHash(stocat)) {
            // an older database kept the password in clear: it is replaced by its hash now
            Q->SetSQL(QStringLiteral("update utilizatori set parola = :parola where id_utilizator = :id"));
            Q->ParamByName(QStringLiteral("parola")).SetAsString(HashParola(parola));
            Q->ParamByName(QStringLiteral("id")).SetAsInteger(id);
            Q->ExecSQL();
            // Only the replaced password needs a commit. When nothing was written, the open
            // transaction is rolled back by the close below.
            TR->Commit();
        }
        if (ok) {
            // Set after the password update has gone through, so a failed update leaves the
            // previous user in place.
            id_utilizator_logat = id;
            UtilizatorLogat = nume;
        }
    } catch (...) {
        // Does not throw, so the error passed on is the original one.
        inchideBaza();
        throw;
    }
    // a read whose end met a lost connection is no answer to go on with
    inchideBazaVerificat();
    return ok;
}

// Records the program version, clears uac and tidies the hash tables, in one transaction that is
// repeated on a conflict. If the row stays locked, the start goes on only when the version and uac
// already have the wanted values.
void ScrieriDePornire(db::Transaction &TR, db::Query &Q, const QString &versiune,
                      const std::function<void(const QString &)> &anunta, const schema::StareLaZi &stare)
{
    // another attachment keeps the row: the writes wait for the next start unless they change something
    const auto faraScrieri = [&] {
        // Stays true unless the read proves that there is nothing to write.
        bool deScris = true;
        schema::CitesteInTranzactieProprie(TR, Q, [&] {
            Q.SetSQL(QStringLiteral("select exe_ver, uac from configurare"));
            Q.Open();
            // A missing row, an empty or different version, or a uac that is not null each count
            // as a change. With the same version, spaces around it aside, and uac null, only a
            // warning is logged. The hash tables play no part in this decision.
            deScris = Q.Eof() || Q.Fields(0).IsNull() || Q.Fields(0).AsString().trimmed() != versiune
                || !Q.Fields(1).IsNull();
            Q.Close();
        });
        if (deScris)
            throw db::Error(schema::MesajConfigurareOcupata(!stare.Schimbat));
        qWarning("CONFIGURARE held by another attachment: the start-up writes wait for the next start");
    };
    if (stare.ConfigurareOcupata) {
        faraScrieri();   // already waited for once
        return;
    }
    // Lives outside the repeated block, so once both messages have been shown a further attempt
    // does not announce them again.
    bool anuntat = false;
    try {
        schema::InTranzactieRepetata(TR, [&] {
            Q.SetSQL(QStringLiteral("update configurare set exe_ver = :exe_ver"));
            Q.ParamByName(QStringLiteral("exe_ver")).SetAsString(versiune);
            Q.ExecSQL();
            if (!anuntat)
                anunta(QStringLiteral("Activez sistemul de urmarire activitate"));
            Q.SetSQL(QStringLiteral("update configurare set uac = null"));
            Q.ExecSQL();
            if (!anuntat)
                anunta(QStringLiteral("Sterg din baza de date informatiile irelevante"));
            anuntat = true;
            StergeHashDeletedDacaSingur(Q);
        });
    } catch (const db::ConflictError &) {
        // The conflict outlasted the repeated attempts, so the same question is asked as for a row
        // already known to be held.
        faraScrieri();
    }
}

// Runs inside the caller's transaction and commits nothing itself. The count leaves out system
// attachments and this connection: with one other workstation connected it is 1 and both tables
// are left as they are.
void StergeHashDeletedDacaSingur(db::Query &Q)
{
    Q.SetSQL(QStringLiteral("select count(*) from mon$attachments where mon$system_flag = 0 "
                            "and mon$attachment_id <> current_connection"));
    Q.Open();
    const int altii = Q.Fields(0).AsInteger();
    // The same query object carries the deletes, so the result set is closed first.
    Q.Close();
    if (altii == 0) {
        Q.SetSQL(QStringLiteral("delete from hash_deleted"));
        Q.ExecSQL();
        // alone, no transaction of another workstation is open: what is registered was left by a crash
        Q.SetSQL(QStringLiteral("delete from hash_in_lucru"));
        Q.ExecSQL();
    }
}

// The order matters: the program's own update, then the schema, then the start-up writes, which
// rely on the upgraded tables and on what the upgrade reported. Errors go up to PornesteProgramul.
void TSplashScreen::secventaDePornire()
{
    {
        // a download is no wait on the database server: not counted in the login's bound
        const db::CallDeadlineScope::Pause faraBaza;
        VerificaActualizareAutomata(QStringLiteral("Velor - oficial"));
    }

    // Opened after the update check, so no connection is held during a download.
    deschideBaza();
    const schema::StareLaZi stare = schema::AduLaVersiuneaCurenta(
        *TR, *Q, *Q2, *Q3, [this](const QString &s) { Say(s); },
        [](const QStringList &nota) {
            // the clerk reads the note for as long as he likes: not counted in the login's bound
            const db::CallDeadlineScope::Pause citeste;
            schema::AfiseazaNotaMigrari(nota);
        },
        &UAsistentaInput::CodurileGenericeCuCopiiDepuse());
    // After an upgrade the start-up writes and the server's closing of the database it rebuilt (long on a
    // loaded server) are the upgrade's own work: the login's bound is not charged with them
    std::optional<db::CallBoundScope> dupaActualizare;
    // Created only when the schema changed, but declared outside the condition so that it lasts to
    // the end of the function and covers the close as well as the writes.
    if (stare.Schimbat)
        dupaActualizare.emplace(db::LongJobBoundSeconds);
    ScrieriDePornire(*TR, *Q, VersiuneProgram(), [this](const QString &t) { Say(t); }, stare);
    // The checked close: a connection lost at this point must fail the login, not let the dialog
    // be accepted.
    inchideBazaVerificat();
}

// True only after the dialog has been accepted. On false it stays open with the fields as they
// were, and the clerk can try again.
bool TSplashScreen::PornesteProgramul()
{
    // the user check and the start-up wait one bound together; only upgrade work waits longer
    const db::CallDeadlineScope oLimita;
    // Each attempt starts afresh; a loss in an earlier one does not block it.
    m_legaturaPierduta = false;
    try {
        if (!UserulSiParolaSuntOK()) {
            // Refused credentials are also removed from the saved settings, together with
            // automatic start, so the next launch does not repeat the failed login by itself. The
            // saved IP is kept.
            LocatieMemorezUtilizatorul->ScrieCreandCheia(QStringLiteral("N"));
            LocatieUtilizator->ScrieCreandCheia(QString());
            LocatieMemorezParola->ScrieCreandCheia(QStringLiteral("N"));
            LocatieParola->ScrieCreandCheia(QString());
            LocatiePornesteProgramulAutomat->ScrieCreandCheia(QStringLiteral("N"));
            ShowMessage(QStringLiteral("Utilizatorul si / sau parola sunt incorecte!"));
            return false;
        }
        {
            const db::CallDeadlineScope::Pause faraBaza;
            TSplashVerificariInitiale verificari(this);
            verificari.InitializareForm();
            if (!verificari.VerificareIntegritate())
                return false;
        }
        // Saved once the user and the integrity check have passed but before the start-up
        // sequence, so the choices survive a failure there. An unticked box overwrites the earlier
        // value with an empty text.
        LocatieMemorezUtilizatorul->ScrieCreandCheia(daNu(MemoUser->isChecked()));
        LocatieUtilizator->ScrieCreandCheia(MemoUser->isChecked() ? InsertUser->text() : QString());
        LocatieMemorezParola->ScrieCreandCheia(daNu(RzCheckBox1->isChecked()));
        LocatieParola->ScrieCreandCheia(RzCheckBox1->isChecked() ? InsertParola->text() : QString());
        LocatieIP->ScrieCreandCheia(InsertIP->text());
        LocatiePornesteProgramulAutomat->ScrieCreandCheia(daNu(PornesteAutomat->isChecked()));

        secventaDePornire();
    } catch (const std::exception &e) {
        // Closed before the message is shown, so no connection or transaction stays open while the
        // clerk reads it. The database name for the message therefore comes from NumeDB.
        inchideBaza();
        // Removes the last progress text, which would otherwise remain under the fields after the
        // failure.
        Say(QString());
        MessageDlg(mesajDin(e, NumeDB()), TipMesaj::Eroare, {ButonMesaj::Ok});
        return false;
    }
    setResult(QDialog::Accepted);
    accept();
    return true;
}
