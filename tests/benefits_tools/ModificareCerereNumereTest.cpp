// "Modificare cerere" changing a case file's number while another workstation's save holds the numbers.
#include "BazaCereriListate.h"

#include "benefits/tools/UListaCompletaCereri.h"
#include "datamodel/NumereDosar.h"
#include "platform/db/Query.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace {

using namespace testinstrumente;
using namespace UListaSpecialaCereri;

class ModificareCerereNumere : public BazaCereriListate
{
protected:
    void SetUp() override
    {
        Instrumente::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ion"));
        A->Activeaza();
    }
    void TearDown() override
    {
        B.reset();
        Instrumente::TearDown();
    }


    // B's save: the numbers held, a new case file under `nr` written and not yet committed.
    void salvareDeschisaPeB(int nr)
    {
        B->DM->TR.StartTransaction();
        IaNumerele(B->DM->Q);
        B->DM->Q.SetSQL(QStringLiteral("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, TIP_DOSAR, DATA_DOSAR, "
                                       "STADIU, UTILIZATOR, CALCULATOR) VALUES (GEN_ID(G_ID_DOSAR, 1), 2, %1, 6, "
                                       "'2024-05-06', 'A', 'ion', 'PC')")
                            .arg(nr));
        B->DM->Q.ExecSQL();
        A->Activeaza();
    }

    std::unique_ptr<testdate::Statie> B;
};

} // namespace

// The other save commits while the dialog's save waits for the numbers: the number is then found taken and
// refused as a duplicate, nothing written, one case file bearing it. Without the duplicates' check the
// change waits the same and is written.
TEST_F(ModificareCerereNumere, ANumberAnotherSaveHoldsIsWaitedForThenRefusedAsADuplicate)
{
    constexpr int kNrLuat = 987654;
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3"));
    struct Caz
    {
        const char *valideaza;
        bool refuzat;
    };
    for (const Caz caz : {Caz{"D", true}, Caz{"N", false}}) {
        SCOPED_TRACE(caz.valideaza);
        Cache->Configurari->CONFIGURARE.VALIDEZ_NR_DOSAR = QString::fromLatin1(caz.valideaza);
        const TCerere deschis = deschisa(c);
        salvareDeschisaPeB(kNrLuat);
        std::thread cealalta([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            B->DM->TR.Commit();
        });
        QElapsedTimer ceas;
        ceas.start();
        const QString refuz = ModificaCerere(deschis, QStringLiteral("3"), Zi(2024, 1, 10), kNrLuat, Zi(2024, 1, 10));
        const qint64 asteptat = ceas.elapsed();
        cealalta.join();
        EXPECT_GE(asteptat, 1000) << "not waited for the other save";
        if (caz.refuzat) {
            EXPECT_EQ(refuz, TListaCuDosare::MesajNumarDuplicat(kNrLuat, tdAjutorIncalzire));
            EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_DOSAR = %1").arg(d)), 5);
            EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE NR_DOSAR = %1").arg(kNrLuat)), 1);
        } else {
            EXPECT_EQ(refuz, QString());
            EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_DOSAR = %1").arg(d)), kNrLuat);
        }
        A->Sterge(QStringLiteral("DOSARE"), QStringLiteral("DELETE FROM DOSARE WHERE TIP_DOSAR = 6"));
        A->Activeaza();
    }
}

// A save that holds the numbers past the lock wait: the dialog is told another computer is saving a case file,
// nothing written; a change of the date alone never waits for the numbers.
TEST_F(ModificareCerereNumere, ASaveHoldingTheNumbersPastTheWaitRefusesWithNothingWritten)
{
    const int d = dosar(1, tdVMG, 5);
    const int c = cerere(d, QStringLiteral("3"));
    const TCerere deschis = deschisa(c);
    salvareDeschisaPeB(444);
    GlobalTR->SetLockTimeout(1);
    const QString refuz = ModificaCerere(deschis, QStringLiteral("3"), Zi(2024, 1, 10), 6, Zi(2024, 1, 10));
    EXPECT_TRUE(refuz.startsWith(QStringLiteral("Alt calculator"))) << refuz.toStdString();
    EXPECT_TRUE(refuz.contains(QStringLiteral("Nu s-a salvat nimic.")));
    EXPECT_EQ(numar(QStringLiteral("SELECT NR_DOSAR FROM DOSARE WHERE ID_DOSAR = %1").arg(d)), 5);

    QElapsedTimer ceas;
    ceas.start();
    EXPECT_EQ(ModificaCerere(deschis, QStringLiteral("3"), Zi(2024, 1, 10), 5, Zi(2024, 1, 11)), QString());
    EXPECT_LT(ceas.elapsed(), 900);
    B->DM->TR.Rollback();
    GlobalTR->SetLockTimeout(30);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM DOSARE WHERE ID_DOSAR = %1 AND DATA_DOSAR = '2024-01-11'")
                        .arg(d)),
              1);
}
