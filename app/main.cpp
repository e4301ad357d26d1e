#include "app/IntoarcereLaAutentificare.h"
#include "app/MeniuPrincipal.h"
#include "app/OprireLaSemnal.h"
#include "app/SetariIlizibile.h"
#include "app/UDM.h"
#include "app/Legaturi.h"
#include "app/LimbaProgramului.h"
#include "app/USplashScreen.h"
#include "app/USplashSuplimentar.h"
#include "casemodel/UOperatiuniAutomate.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "core/util/URelatiaCuRegistrii.h"
#include "platform/db/CallBound.h"
#include "platform/db/Error.h"
#include "platform/report/Heap.h"
#include "platform/ui/FerestreModale.h"
#include "platform/ui/MesajeFereastra.h"
#include "platform/ui/RotitaDoarCuFocus.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(jurnalProgram, "velor.program", QtWarningMsg)

namespace {

// An error that escapes an event handler (a list read while a window paints, a timer) is shown
// and the program goes on: crossing the event loop would end it with the clerk's work.
class AplicatieVelor : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *tinta, QEvent *eveniment) override
    {
        bool tratat = false;
        try {
            AfiseazaErorile([&] { tratat = QApplication::notify(tinta, eveniment); });
        } catch (...) {
            MessageDlg(QStringLiteral("A aparut o eroare neasteptata; reluati operatia."), TipMesaj::Eroare,
                       {ButonMesaj::Ok});
        }
        return tratat;
    }
};

// Once the program is ending on a signal nobody is there to answer: every question takes its
// cancelling button, unseen.
class MesajeCuOprire : public ServiciuMesaje
{
public:
    explicit MesajeCuOprire(ServiciuMesaje &fereastra) : m_fereastra(fereastra) {}

    ButonMesaj Arata(const MesajAfisat &mesaj) override
    {
        if (!OprireLaSemnal::Ceruta())
            return m_fereastra.Arata(mesaj);
        qCInfo(jurnalProgram).noquote() << "not shown, the program is ending:" << mesaj.Text;
        return mesaj.Butoane.isEmpty() ? ButonMesaj::Ok : mesaj.Butoane.last();
    }

private:
    ServiciuMesaje &m_fereastra;
};

} // namespace

static int ruleaza(int argc, char **argv)
{
    report::KeepFreedMemoryForPages();
    AplicatieVelor app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velor"));
    QApplication::setApplicationVersion(QStringLiteral(VELOR_VERSION_TEXT));
    InstaleazaLimbaRomana();
    RotitaDoarCuFocus::Instaleaza();

    MesajeFereastra fereastra;
    MesajeCuOprire mesaje(fereastra);
    InstaleazaServiciuMesaje(&mesaje);
    // every loop is left, the login's and the launcher's and any dialog's over them: main goes on to its end
    OprireLaSemnal semnale;
    QObject::connect(&semnale, &OprireLaSemnal::Oprire, &app, [](int semnal) {
        qCInfo(jurnalProgram) << "ending on signal" << semnal;
        QCoreApplication::exit(0);
    });
    LeagaModulele();

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption databaseOption(QStringLiteral("database"),
                                      QStringLiteral("Baza de date: fisier .FDB local sau server:cale"), QStringLiteral("PATH"));
    parser.addOption(databaseOption);
    parser.process(app);
    if (parser.isSet(databaseOption))
        CaleBazaDeDateLocala = parser.value(databaseOption);

    const QString setariDeteriorate = PuneDeoparteSetarileIlizibile();
    if (!setariDeteriorate.isEmpty())
        MessageDlg(setariDeteriorate, TipMesaj::Avertisment, {ButonMesaj::Ok});

    // an account deleted meanwhile, or a database brought to a later version elsewhere, ends its session:
    // the program goes back to the login
    for (;;) {
        try {
            TSplashScreen login;
            // a local database needs no server address; the field must still hold something
            if (!CaleBazaDeDateLocala.isEmpty() && login.InsertIP->text().isEmpty())
                login.InsertIP->setText(QStringLiteral("localhost"));
            const int raspuns = login.exec();
            OprireLaSemnal::Reinstaleaza();
            if (raspuns != QDialog::Accepted || OprireLaSemnal::Ceruta())
                return 0;
            IPServer = login.InsertIP->text();
            IdUtilizatorLogat = login.id_utilizator_logat;
            NumeUtilizatorLogat = login.UtilizatorLogat;
        } catch (const ERegistri &e) {
            // settings that still cannot be read or written: say so rather than abort
            MessageDlg(e.Message(), TipMesaj::Eroare, {ButonMesaj::Ok});
            return 1;
        } catch (const std::exception &e) {
            MessageDlg(QString::fromLocal8Bit(e.what()), TipMesaj::Eroare, {ButonMesaj::Ok});
            return 1;
        }

        try {
            DM = std::make_unique<TDM>();
        } catch (const db::Error &e) {
            MessageDlg(e.Message(), TipMesaj::Eroare, {ButonMesaj::Ok});
            return 1;
        }

        {
            TSplashSuplimentar loader;
            const bool incarcat = loader.InitializarePopulareListe();
            if (OprireLaSemnal::Ceruta()) {
                DM.reset();
                return 0;
            }
            if (!incarcat) {
                // its connection must end here, not inside exit() after the later statics are gone
                DM.reset();
                return 1;
            }
        }

        {
            TForm1 meniu;
            QTimer::singleShot(0, &meniu, [] { qCInfo(jurnalProgram) << "launcher open"; });
            meniu.exec();
            if (IntoarcereaCeruta() && !OprireLaSemnal::Ceruta()) {
                qCInfo(jurnalProgram) << "account gone or database upgraded elsewhere, back to the login";
            } else {
                // the windows' connections and the data module's, ended below, wait one bound together
                db::EndProgramWithin(db::InteractiveCallBoundSeconds());
                break;
            }
        }
        if (AreDemarcajAmanat())
            DemarcheazaAmanat(DM->Modul().DB);
        UitaSesiunea();
        DM.reset();
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat.clear();
    }
    // a last try, without waiting, at a running mark whose clearing met a held row: left, it would be
    // told to a later start as a run cut off
    if (AreDemarcajAmanat())
        DemarcheazaAmanat(DM->Modul().DB);
    DM.reset();
    return 0;
}

int main(int argc, char **argv)
{
    // a connection's end given up at its bound may still be inside the client library: then the
    // process ends with this code before the library's teardown
    return db::ExitingWith(ruleaza(argc, argv));
}
