#include "BazaInstrumente.h"

#include "benefits/calculation/NumarFisaCalcul.h"
#include "datamodel/NumereDosar.h"
#include "datamodel/RevendicareLucrare.h"
#include "tests/support/ServerPropriu.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace {

using namespace testinstrumente;

// A second workstation on the same database: its own attachment and its own cache, made the
// current one only for what `peB` runs. With the parameter true both workstations reach the
// database through a server, as on a town hall's network.
class GenerareDouaStatii : public Instrumente, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        Instrumente::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ion"));
        std::swap(Cache, cacheB);
        B->DM->TR.StartTransaction();
        CreeazaCache();
        B->DM->TR.Commit();
        std::swap(Cache, cacheB);
        A->Activeaza();
    }

    void TearDown() override
    {
        std::swap(Cache, cacheB);
        ElibereazaCache();
        std::swap(Cache, cacheB);
        B.reset();
        Instrumente::TearDown();
        if (propriu)
            A.reset();   // before its server stops
    }

    // Both workstations moved onto a server, each with its cache read anew; false when none could start.
    bool peServer()
    {
        QString gazda = testsupport::ServerComun();
        if (gazda.isEmpty()) {
            propriu = std::make_unique<testsupport::ServerPropriu>();
            gazda = propriu->Gazda;
        }
        if (gazda.isEmpty())
            return false;
        std::swap(Cache, cacheB);
        ElibereazaCache();
        std::swap(Cache, cacheB);
        ElibereazaCache();
        B.reset();
        A.reset();
        tmp.Db().Close();   // the server opens the file from now on
        const QString baza = gazda + u':' + tmp.Path();
        const QStringList cont{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};
        B = std::make_unique<testdate::Statie>(baza, cont, QStringLiteral("ion"));
        std::swap(Cache, cacheB);
        B->DM->TR.StartTransaction();
        CreeazaCache();
        B->DM->TR.Commit();
        std::swap(Cache, cacheB);
        A = std::make_unique<testdate::Statie>(baza, cont, QStringLiteral("ana"));
        A->DM->TR.StartTransaction();
        CreeazaCache();
        A->DM->TR.Commit();
        return true;
    }

    void pregateste()
    {
        if (GetParam() && !peServer())
            GTEST_SKIP() << "no Firebird server could be started";
    }

    template <class F>
    void peB(F &&f)
    {
        testdate::PeAltaStatie(*B, cacheB, *A, std::forward<F>(f));
    }

    // Three VMG holders, one with a sheet's worth of sections.
    void candidati()
    {
        dosar(1, tdVMG, 10);
        dosar(2, tdVMG, 11);
        dosar(3, tdVMG, 12);
        sectiuni(1, 1);
    }

    // No number given twice among case files, applications and inquiries.
    void numereUnice()
    {
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM (SELECT NR_DOSAR FROM DOSARE GROUP BY NR_DOSAR "
                                       "HAVING COUNT(*) > 1)")),
                  0);
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM (SELECT NR_CERERE FROM CERERI_DOSAR GROUP BY "
                                       "NR_CERERE HAVING COUNT(*) > 1)")),
                  0);
        EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM (SELECT NR_DOCUMENT FROM ANCHETE_SOCIALE_DOSAR GROUP "
                                       "BY NR_DOCUMENT HAVING COUNT(*) > 1)")),
                  0);
    }

    std::unique_ptr<testsupport::ServerPropriu> propriu;
    std::unique_ptr<testdate::Statie> B;
    std::unique_ptr<TCache> cacheB;
    const QString ocupat = MesajLucrareOcupata(QStringLiteral("Generarea dosarelor pentru incalzire"));
};

} // namespace

// The second workstation presses the button while the first one's run is writing: it is told at once,
// writes nothing, and once the first has ended its own run finds nothing left to add.
TEST_P(GenerareDouaStatii, TwoRunsAtOnceWriteOneRunsWorthAndTheSecondIsToldAtOnce)
{
    pregateste();
    if (IsSkipped())
        return;
    candidati();
    bool incercat = false;
    QString spus;
    const RezultatGenerare r = GenereazaDosareIncalzire(toate(), [&](int i, int) {
        if (incercat || !A->DM->TR.Active() || i != 2)
            return;
        incercat = true;
        peB([&] {
            QElapsedTimer ceas;
            ceas.start();
            try {
                GenereazaDosareIncalzire(toate(), faraProgres);
                ADD_FAILURE() << "a second run went through";
            } catch (const EroareDate &e) {
                spus = e.Message();
            }
            EXPECT_LT(ceas.elapsed(), 10000);
        });
    });
    ASSERT_TRUE(incercat);
    // through a server the computer that holds the run is named after it
    EXPECT_TRUE(spus.startsWith(ocupat)) << spus.toStdString();
    EXPECT_EQ(spus != ocupat, GetParam()) << spus.toStdString();
    EXPECT_EQ(r.NrDosare, 3);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 6")), 3);

    RezultatGenerare dupa;
    peB([&] { dupa = GenereazaDosareIncalzire(toate(), faraProgres); });
    EXPECT_EQ(dupa.NrDosare, 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 6")), 3);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM CERERI_DOSAR")), 3);
    numereUnice();
}

// A case file filed elsewhere while the run writes waits the lock wait and is refused, nothing written;
// filed after it, the number its window proposed before the run gives way to the next free one.
TEST_P(GenerareDouaStatii, ANumberTheRunHoldsIsNeverGivenToAnotherSave)
{
    pregateste();
    if (IsSkipped())
        return;
    candidati();
    int propus = 0, fisa = 0;
    peB([&] {
        propus = Cache->ListaCuDosare->SugestieNumarDosar();
        fisa = UProceduriCalcul::UrmatorulNrOrdineFisaDinCache();
    });
    ASSERT_EQ(propus, 13);
    ASSERT_EQ(fisa, 1);
    bool incercat = false;
    GenereazaDosareIncalzire(toate(), [&](int i, int) {
        if (incercat || !A->DM->TR.Active() || i != 2)
            return;
        incercat = true;
        peB([&] {
            // the engine counts its wait in whole seconds
            B->DM->TR.SetLockTimeout(1);
            B->DM->TR.StartTransaction();
            int nr = propus;
            try {
                RenumeroteazaDosareNoi(B->DM->Q, {&nr});
                ADD_FAILURE() << "numbers given during the run";
            } catch (const EroareDate &e) {
                // a save that files case files holds them, which the run is: never more than that is said
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Alt calculator"))) << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains(QStringLiteral("salveaza chiar acum un dosar nou")));
                EXPECT_TRUE(e.Message().contains(QStringLiteral("Nu s-a salvat nimic")));
            }
            B->DM->TR.Rollback();
            B->DM->TR.SetLockTimeout(30);
        });
    });
    ASSERT_TRUE(incercat);

    QString spus, spusFisa;
    peB([&] {
        B->DM->TR.StartTransaction();
        int nr = propus, alt = 11;   // 11: a duplicate the clerk saw, left as typed
        spus = RenumeroteazaDosareNoi(B->DM->Q, {&nr, &alt});
        spusFisa = RenumeroteazaFiseNoi(B->DM->Q, {&fisa});
        B->DM->TR.Commit();
        EXPECT_EQ(nr, 16);
        EXPECT_EQ(alt, 11);
        EXPECT_EQ(fisa, 2);
    });
    EXPECT_TRUE(spus.contains(QStringLiteral("16 in loc de 13"))) << spus.toStdString();
    EXPECT_TRUE(spusFisa.contains(QStringLiteral("2 in loc de 1"))) << spusFisa.toStdString();
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE NR_DOSAR = 13")), 1);
}

// The first workstation's attachment is cut in the middle of its run: the server undoes the run and
// lets its claims go, and the other workstation's run then writes the whole of it.
TEST_P(GenerareDouaStatii, ARunWhoseAttachmentIsDroppedLetsTheNextRunThrough)
{
    pregateste();
    if (IsSkipped())
        return;
    candidati();
    const int64_t idA = numar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    bool taiat = false;
    EXPECT_ANY_THROW(GenereazaDosareIncalzire(toate(), [&](int i, int) {
        if (taiat || !A->DM->TR.Active() || i != 2)
            return;
        taiat = true;
        B->Exec(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(idA));
    }));
    ASSERT_TRUE(taiat);
    RezultatGenerare r;
    peB([&] { r = GenereazaDosareIncalzire(toate(), faraProgres); });
    EXPECT_EQ(r.NrDosare, 3);
    EXPECT_EQ(B->Int64(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE TIP_DOSAR = 6")), 3);
}

// A clerk filing a case file while another workstation's save holds the numbers waits for that save,
// no longer than the lock wait: a save that ends lets the number through, one that does not is told as
// another computer saving a case file (named through a server), never as a generation, nothing written.
TEST_P(GenerareDouaStatii, AFilingBehindAnotherSaveWaitsForItAndIsToldTruly)
{
    pregateste();
    if (IsSkipped())
        return;
    struct Caz
    {
        const char *numeCaz;
        bool ceaLaltaSeIncheie;
    };
    for (const Caz c : {Caz{"the other save ends", true}, Caz{"the other save never ends", false}}) {
        SCOPED_TRACE(c.numeCaz);
        db::Transaction &trB = B->DM->TR;
        trB.StartTransaction();
        IaNumerele(B->DM->Q);
        std::thread cealalta([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.ceaLaltaSeIncheie ? 300 : 3500));
            trB.Commit();
        });
        // the engine ends a wait at its next whole second: 2 waits at least one
        GlobalTR->SetLockTimeout(2);
        GlobalTR->StartTransaction();
        int nr = 40;
        QString spus;
        QElapsedTimer ceas;
        ceas.start();
        try {
            RenumeroteazaDosareNoi(*GlobalQ, {&nr});
            GlobalTR->Commit();
        } catch (const EroareDate &e) {
            spus = e.Message();
            GlobalTR->Rollback();
        }
        const qint64 asteptat = ceas.elapsed();
        cealalta.join();
        GlobalTR->SetLockTimeout(30);
        if (c.ceaLaltaSeIncheie) {
            EXPECT_EQ(spus, QString());
            EXPECT_EQ(nr, 40);
        } else {
            EXPECT_GE(asteptat, 900) << "told before the wait";
            EXPECT_TRUE(spus.startsWith(QStringLiteral("Alt calculator"))) << spus.toStdString();
            EXPECT_TRUE(spus.contains(QStringLiteral("salveaza chiar acum un dosar nou")));
            EXPECT_TRUE(spus.contains(QStringLiteral("Nu s-a salvat nimic.")));
            EXPECT_FALSE(spus.contains(QStringLiteral("generarea"), Qt::CaseInsensitive));
            // through a server the holder's computer is known; a local file has none to name
            EXPECT_EQ(spus != MesajNumereOcupate(), GetParam()) << spus.toStdString();
        }
    }
}

// A number given meanwhile to another case file moves, and the clerk is told at the save that commits
// it, even when the save that moved it failed and the window kept the moved number; then no more.
TEST_P(GenerareDouaStatii, ANumberMovedUnderAFailedSaveIsToldAtTheSaveThatCommits)
{
    pregateste();
    if (IsSkipped())
        return;
    const NumereVazute vazute = NumereVazuteAcum();
    dosar(1, tdVMG, 155);   // filed after the window opened
    int nr = 155;
    auto salveaza = [&](bool reuseste) {
        GlobalTR->StartTransaction();
        const QString spus = RenumeroteazaDosareNoi(*GlobalQ, {&nr}, vazute);
        reuseste ? GlobalTR->Commit() : GlobalTR->Rollback();
        return spus;
    };
    EXPECT_TRUE(salveaza(false).endsWith(QStringLiteral("156 in loc de 155.")));
    EXPECT_EQ(nr, 156);
    EXPECT_TRUE(salveaza(true).endsWith(QStringLiteral("156 in loc de 155.")));
    EXPECT_EQ(nr, 156);
    EXPECT_EQ(salveaza(true), QString());
}

INSTANTIATE_TEST_SUITE_P(Motoare, GenerareDouaStatii, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) { return i.param ? "Server" : "Local"; });
