#include "app/IntoarcereLaAutentificare.h"
#include "app/Legaturi.h"
#include "app/MeniuPrincipal.h"
#include "app/PasiIncarcare.h"
#include "app/UDM.h"
#include "app/UListaPersoane.h"
#include "app/USplashSuplimentar.h"
#include "configuration/ui/UConfigSec.h"
#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "decisions/RulareInchidereLuna.h"
#include "decisions/SalvareDispozitii.h"
#include "platform/db/DataModule.h"
#include "platform/ui/FerestreModale.h"
#include "schema/SchemaStep.h"
#include "tests/coreapp/IntrareFunctionar.h"
#include "tests/datamodel/BazaTest.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

using namespace UStructuriDate;
using namespace UInchidereLuna;

namespace {

const QString kFaraAcces = QStringLiteral("Nu aveti acces la aceasta sectiune");

enum class Schimbare { Nimic, DreptRetras, ContSters };

// A clerk logged in through the login window with her rights loaded as the start-up loads them, and the
// administrator's workstation beside hers, changing what her program read at the login.
class DrepturiLaScriere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, setari.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, setari.path());
        testdate::PregatesteBazaReala(tmp);
        Admin = std::make_unique<testdate::Statie>(tmp, QStringLiteral("admin"));
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        IdUtilizatorLogat = -1;
        GlobalTR->StartTransaction();
        CreeazaCache();
        CompuneInformatiilePersoanelor();
        GlobalTR->Commit();
        LaContInexistent = [this] { ++auzit; };
    }
    void TearDown() override
    {
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        SeteazaVersiuneaProgramului(0);
        LaBazaMaiNoua = nullptr;
        LaContInexistent = nullptr;
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat.clear();
        CaleBazaDeDateLocala.clear();
        ElibereazaCache();
    }

    void intra(int id, std::initializer_list<int> sectiuni)
    {
        testcoreapp::IntraCaFunctionar(*A, tmp.Path(), id, QStringLiteral("CLERK%1").arg(id), sectiuni);
        scrie([](db::Query &q) { DrepturiAcces = std::make_unique<TDrepturiAcces>(q); });
        NumeUtilizatorLogat = QStringLiteral("CLERK%1").arg(id);   // the workstation's activation set its own
    }

    // What the administrator does on the other workstation: every right of the clerk but the persons
    // window's taken away, or her account deleted.
    void schimba(Schimbare s)
    {
        if (s == Schimbare::Nimic)
            return;
        const QString clauza = s == Schimbare::DreptRetras ? QStringLiteral(" AND ID_SECTIUNE <> 25") : QString();
        Admin->Sterge(QStringLiteral("DREPTURI_ACCES"),
                      QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1").arg(IdUtilizatorLogat) + clauza);
        if (s == Schimbare::ContSters)
            Admin->Sterge(QStringLiteral("UTILIZATORI"),
                          QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = %1").arg(IdUtilizatorLogat));
    }

    static QString refuz(Schimbare s)
    {
        return s == Schimbare::DreptRetras ? kFaraAcces : MesajContInexistent();
    }

    template <class F>
    void scrie(F &&f)
    {
        A->Activeaza();
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f(*GlobalQ);
        GlobalTR->Commit();
    }

    int64_t numar(const QString &sql) { return A->Int64(sql); }

    QTemporaryDir setari;
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> Admin, A;
    MesajeInregistrate mesaje;
    int auzit = 0;
};

} // namespace

TEST_F(DrepturiLaScriere, ARightTakenAwayElsewhereHoldsAtTheNextWriteAndForTheWindowsOpenedNext)
{
    intra(4, {25, 19, 20, 9});
    // a password changed elsewhere ends no open session
    Admin->Exec(QStringLiteral("UPDATE UTILIZATORI SET PAROLA = 'alta' WHERE ID_UTILIZATOR = 4"));
    EXPECT_NO_THROW(VerificaDrept(Sectiune::AdaugaModificaTitulari));
    schimba(Schimbare::DreptRetras);
    EXPECT_TRUE(AreDrept(Sectiune::StergeTitulari)) << "what a window shows is the copy, read at no cost";

    try {
        VerificaDrept(Sectiune::AdaugaModificaTitulari);
        ADD_FAILURE() << "passed";
    } catch (const EroareContInexistent &) {
        ADD_FAILURE() << "told as a deleted account";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), MesajFaraAccesLaSalvare()) << "a writer's refusal says nothing was saved";
    }
    EXPECT_FALSE(AreDrept(Sectiune::StergeTitulari));
    EXPECT_FALSE(AreDrept(Sectiune::ContractePrimar));
    EXPECT_TRUE(AreDrept(Sectiune::ListaTitulari));
    EXPECT_FALSE(CereDrept(Sectiune::ContractePrimar));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{kFaraAcces});

    // given back: read inside the write's own transaction, which sees what was committed after it began
    GlobalTR->StartTransaction();
    Admin->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE) VALUES (4, 9)"));
    EXPECT_NO_THROW(VerificaDrept(Sectiune::ContractePrimar));
    EXPECT_TRUE(GlobalTR->Active()) << "the write's transaction is left to the write";
    GlobalTR->Rollback();
    EXPECT_EQ(auzit, 0);
}

TEST_F(DrepturiLaScriere, ADeletedAccountIsToldSoAndNoRightIsLeft)
{
    intra(4, {25, 19});
    schimba(Schimbare::ContSters);
    try {
        VerificaDrept(Sectiune::AdaugaModificaTitulari);
        ADD_FAILURE() << "passed";
    } catch (const EroareContInexistent &e) {
        EXPECT_EQ(e.Message(), MesajContInexistent());
    }
    EXPECT_TRUE(MesajContInexistent().contains(QStringLiteral("CLERK4")));
    EXPECT_EQ(auzit, 1);
    EXPECT_FALSE(AreDrept(Sectiune::ListaTitulari));
    EXPECT_FALSE(CereDrept(Sectiune::ListaTitulari));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajContInexistent()});

    // the service account is stored nowhere: nothing is read for it
    IdUtilizatorLogat = -1;
    EXPECT_NO_THROW(VerificaDrept(Sectiune::Utilizatori));
    EXPECT_EQ(auzit, 2);
}

TEST_F(DrepturiLaScriere, ThePersonsWindowDeletesNobodyOnceTheRightIsGone)
{
    int id = 10;
    for (Schimbare s : {Schimbare::DreptRetras, Schimbare::ContSters, Schimbare::Nimic}) {
        // the session before ended (a deleted account goes back to the login, which forgets it)
        DrepturiAcces.reset();
        IdUtilizatorLogat = -1;
        int persoana = -1;
        scrie([&](db::Query &q) {
            auto p = std::make_shared<TPERSOANE>();
            p->InitializarePozitieNoua();
            p->NUME = QStringLiteral("Stanciu");
            p->PRENUME = QStringLiteral("Ion");
            persoana = Cache->ListaPERSOANE->FaInsert(p, q);
        });
        intra(++id, {25, 19, 20});
        TListaPersoane w;
        ASSERT_TRUE(w.SelecteazaPersoana(persoana));
        schimba(s);
        mesaje.Inregistrator.Goleste();
        mesaje.Inregistrator.RaspundeCu(ButonMesaj::Da);
        w.StergePersoana();
        const int64_t ramase = numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(persoana));
        if (s == Schimbare::Nimic) {
            EXPECT_EQ(ramase, 0);
        } else {
            EXPECT_EQ(ramase, 1) << int(s);
            EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{refuz(s)}) << int(s);
        }
    }
}

// A right taken away while the delete's question waits, or before a configuration page is opened: the stored
// rights decide, not the copy read at the login.
TEST_F(DrepturiLaScriere, ARightTakenWhileTheDeleteQuestionWaitsOrBeforeAPageOpensHolds)
{
    int persoana = -1;
    scrie([&](db::Query &q) {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = QStringLiteral("Stanciu");
        p->PRENUME = QStringLiteral("Ion");
        persoana = Cache->ListaPERSOANE->FaInsert(p, q);
    });
    intra(11, {7, 25, 19, 20, 26});
    // only the users page's right taken: nothing else has read the rights since the login
    Admin->Sterge(QStringLiteral("DREPTURI_ACCES"),
                  QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = %1 AND ID_SECTIUNE = 7")
                      .arg(IdUtilizatorLogat));
    TConfigSec configurari;
    mesaje.Inregistrator.Goleste();
    configurari.DeschideSectiunea(QStringLiteral("Utilizatori"));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{kFaraAcces});
    EXPECT_TRUE(configurari.RzPanel7->findChildren<QWidget *>(QStringLiteral("TConfigFrame_Utilizatori")).isEmpty());

    TListaPersoane w;
    ASSERT_TRUE(w.SelecteazaPersoana(persoana));
    struct LaIntrebare : ServiciuMesaje
    {
        std::function<void()> Inainte;
        QStringList Texte;
        ButonMesaj Arata(const MesajAfisat &m) override
        {
            Texte << m.Text;
            if (m.Tip != TipMesaj::Confirmare)
                return ButonMesaj::Ok;
            if (auto f = std::exchange(Inainte, nullptr))
                f();
            return ButonMesaj::Da;
        }
    } serviciu;
    serviciu.Inainte = [this] { schimba(Schimbare::DreptRetras); };
    InstaleazaServiciuMesaje(&serviciu);
    w.StergePersoana();
    InstaleazaServiciuMesaje(&mesaje.Inregistrator);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_PERSOANA = %1").arg(persoana)), 1);
    ASSERT_EQ(serviciu.Texte.size(), 2);
    EXPECT_EQ(serviciu.Texte.at(1), kFaraAcces);
}

// The decisions' save and the closing ask their right where they write, whatever the launcher showed.
TEST_F(DrepturiLaScriere, TheDecisionsSaveAndTheClosingAskTheirRightAtTheWrite)
{
    intra(4, {25, 9});
    UHelper_DispozitiaPrimarului_N::TListaDosare lista;
    UHelper_DispozitiaPrimarului_N::TSalvareDispozitii salvare(lista, 1, TDateTime::EncodeDate(2024, 5, 6));
    EXPECT_NO_THROW(salvare.Salveaza(nullptr, nullptr, nullptr));
    TRulareInchidere inchidere;
    EXPECT_EQ(inchidere.Ruleaza(), TRezultatInchidere::Oprita) << "no month chosen: stopped by its own check";

    schimba(Schimbare::DreptRetras);
    mesaje.Inregistrator.Goleste();
    EXPECT_THROW(salvare.Salveaza(nullptr, nullptr, nullptr), EroareDate);
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_THROW(inchidere.Ruleaza(), EroareDate);
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << "refused before any question of the run";
}

// The program's answer to a deleted account: every window over the launcher and the launcher close, once
// the message that says why has been read, and the session's globals are let go for the next login.
TEST_F(DrepturiLaScriere, AGoneAccountClosesTheWindowsForTheLogin)
{
    QDialog lansator;
    lansator.setObjectName(QStringLiteral("lansator"));
    QDialog fereastra(&lansator);
    int inchise = 0;
    QTimer::singleShot(0, &lansator, [&] {
        QTimer::singleShot(0, &fereastra, [&] {
            CereIntoarcereaLaAutentificare();
            EXPECT_TRUE(IntoarcereaCeruta());
        });
        fereastra.exec();
        ++inchise;
    });
    // never held past a minute, whatever happens
    QTimer::singleShot(60000, &lansator, [&] { lansator.done(7); });
    EXPECT_EQ(lansator.exec(), QDialog::Rejected);
    EXPECT_EQ(inchise, 1);
    EXPECT_TRUE(IntoarcereaCeruta());
    intra(4, {25});
    UitaSesiunea();
    EXPECT_FALSE(IntoarcereaCeruta());
    EXPECT_FALSE(DrepturiAcces);
    EXPECT_FALSE(Cache);

    // the next login loads everything again, twice over in one program
    for (int i = 0; i < 2; ++i) {
        TSplashSuplimentar loader;
        loader.StartWork();
        EXPECT_TRUE(Cache);
        EXPECT_TRUE(DrepturiAcces);
        EXPECT_TRUE(SugestieSmart);
        UitaSesiunea();
    }
}

// A window that asks before it throws typed work away (the person file) is closed without asking: the work
// can no longer be saved, and a question on each try would hold the return for ever.
TEST_F(DrepturiLaScriere, TheReturnToTheLoginClosesAWindowThatAsksOnEscapeWithoutAsking)
{
    class Intreaba : public QDialog
    {
    public:
        using QDialog::QDialog;
        int Intrebari = 0;
        void reject() override { ++Intrebari; }   // the clerk always answers "Nu"
    };
    QDialog lansator;
    Intreaba fisa(&lansator);
    QTimer::singleShot(0, &lansator, [&] {
        QTimer::singleShot(0, &fisa, [&] { CereIntoarcereaLaAutentificare(); });
        fisa.exec();
    });
    QTimer::singleShot(60000, &lansator, [&] { lansator.done(7); });
    EXPECT_EQ(lansator.exec(), QDialog::Rejected);
    EXPECT_EQ(fisa.Intrebari, 0);
    UitaSesiunea();
}

// The launcher's panels ask their right when clicked, not only at its start: a right taken elsewhere opens
// no window, and the panels show what was read.
TEST_F(DrepturiLaScriere, TheLaunchersPanelsAskTheirRightWhenClicked)
{
    intra(4, {25, 24, 26, 9, 11});
    QStringList deschise;
    ArataFereastraModala = [&](QDialog &d) {
        deschise << QString::fromLatin1(d.metaObject()->className());
        return int(QDialog::Rejected);
    };
    TForm1 meniu;
    EXPECT_TRUE(meniu.RzPanel7->isEnabled());
    schimba(Schimbare::DreptRetras);
    mesaje.Inregistrator.Goleste();
    meniu.RzPanel7Click();   // hours: 24
    meniu.RzBitBtn2Click();  // configuration: 26
    meniu.RzBitBtn4Click();  // decisions: 9
    meniu.RzBitBtn3Click();  // reports: 11
    EXPECT_TRUE(deschise.isEmpty()) << deschise.join(u' ').toStdString();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList(4, kFaraAcces));
    for (QWidget *p : {meniu.RzPanel7, meniu.RzPanel3, meniu.RzPanel5, meniu.RzPanel4})
        EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
    EXPECT_TRUE(meniu.RzPanel1->isEnabled());
    meniu.ExplicatiiVersiuniClick();
    EXPECT_EQ(deschise, QStringList{QStringLiteral("TListaPersoane")}) << "the right still held opens its window";
    EXPECT_EQ(auzit, 0);
}

// A database brought to a later version by a newer program elsewhere: the open program's next write is
// refused with nothing written, and the program goes back to its login, which refuses it in turn.
TEST_F(DrepturiLaScriere, ADatabaseUpgradedElsewhereGetsNoWriteAndTheProgramGoesBackToTheLogin)
{
    intra(4, {25, 19});
    LeagaModulele();
    EXPECT_EQ(VersiuneaProgramului(), schema::VersiuneCurenta) << "the program says its own version at start";
    const auto nouaPersoana = [](db::Query &q) {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = QStringLiteral("Stanciu");
        p->PRENUME = QStringLiteral("Ion");
        Cache->ListaPERSOANE->FaInsert(p, q);
    };
    scrie(nouaPersoana);
    const int64_t inainte = numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE"));
    Admin->Exec(QStringLiteral("UPDATE CONFIGURARE SET DB_VER = %1").arg(schema::VersiuneCurenta + 1));
    try {
        scrie(nouaPersoana);
        ADD_FAILURE() << "written";
    } catch (const EroareBazaMaiNoua &e) {
        EXPECT_EQ(e.Message(), MesajBazaMaiNoua(schema::VersiuneCurenta + 1, schema::VersiuneCurenta));
    }
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE")), inainte);
    EXPECT_TRUE(IntoarcereaCeruta());
    UitaSesiunea();
}
