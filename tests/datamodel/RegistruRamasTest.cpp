#include "BazaTest.h"

#include "core/util/ServiciuMesaje.h"
#include "datamodel/EroareReimprospatare.h"
#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

using namespace UStructuriDate;
using testdate::Statie;

namespace {

// A writer's register row left by a workstation that died mid-save: its transaction is gone
// and the row is older than the clean-up waits for.
const char *const RandRamas =
    "INSERT INTO HASH_IN_LUCRU (TRANZACTIE, HASH_START, CONEXIUNE, MOMENT) "
    "VALUES (2000000000, GEN_ID(G_HASH, 0), 1, DATEADD(-10 MINUTE TO CURRENT_TIMESTAMP))";

QStringList denumiriStraziRamase(TListaSTRAZI &l)
{
    QStringList r;
    for (const auto &s : l.Lista())
        r << s->DENUMIRE;
    return r;
}

} // namespace

class RegistruRamas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<Statie>(tmp, QStringLiteral("ana"));
        B = std::make_unique<Statie>(tmp, QStringLiteral("bogdan"));
        A->Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')");
        A->Exec("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                "VALUES (1, 1, 'Unu', 'ana', 'PC')");
        B->Activeaza();
        strazi = std::make_unique<TListaSTRAZI>(true);
        ASSERT_EQ(denumiriStraziRamase(*strazi), QStringList{"Unu"});
    }

    void adaugaStrada(const char *denumire)
    {
        A->Exec(QStringLiteral("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                               "VALUES (GEN_ID(G_ID_STRADA, 1) + 100, 1, '%1', 'ana', 'PC')")
                    .arg(QLatin1String(denumire)));
    }

    testsupport::TempDatabase tmp;
    std::unique_ptr<Statie> A, B;
    std::unique_ptr<TListaSTRAZI> strazi;
};

// Another workstation removes the stale row while this one's clean-up waits on it: the clean-up
// finds the row gone, and the read goes on as if it had removed it itself.
TEST_F(RegistruRamas, ACleanUpThatFindsTheRowRemovedByAnotherIsNoFailure)
{
    A->Exec(RandRamas);
    adaugaStrada("Doi");
    auto alta = tmp.Attach();
    db::Transaction tr(*alta);
    db::Query q(*alta, tr);
    tr.StartTransaction();
    q.SetSQL(QStringLiteral("DELETE FROM HASH_IN_LUCRU WHERE TRANZACTIE = 2000000000"));
    q.ExecSQL();
    // committed while B's delete of the same row waits on it
    QThread *confirma = QThread::create([&] {
        QThread::msleep(500);
        tr.Commit();
    });
    confirma->start();
    MesajeInregistrate mesaje;
    B->Activeaza();
    QStringList citite;
    EXPECT_NO_THROW(citite = denumiriStraziRamase(*strazi));
    confirma->wait();
    delete confirma;
    QCoreApplication::processEvents();
    EXPECT_EQ(citite, QStringList({"Doi", "Unu"}));
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join(u'\n').toStdString();
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM HASH_IN_LUCRU"), 0);
}

// A refresh that fails for good (here the clean-up itself) neither raises nor empties the list:
// the clerk reads one Romanian message, the list keeps its rows, and once the cause is gone the
// next read brings the changes in.
TEST_F(RegistruRamas, AFailedRefreshIsShownOnceAndTheListStaysUsable)
{
    A->Exec("ALTER PROCEDURE HASH_IN_LUCRU_CURATA AS DECLARE VARIABLE X INTEGER; BEGIN X = 1 / 0; END");
    A->Exec(RandRamas);
    adaugaStrada("Doi");
    MesajeInregistrate mesaje;
    B->Activeaza();
    for (int i = 0; i < 3; ++i) {
        QStringList citite;
        ASSERT_NO_THROW(citite = denumiriStraziRamase(*strazi));
        EXPECT_EQ(citite, QStringList{"Unu"}) << "the rows read before stay";
    }
    {
        PauzaValidare<TListaSTRAZI> pauza(*strazi);   // a window's walk refreshes once, too
        EXPECT_EQ(strazi->Lista().Count(), 1);
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajEroareReimprospatare()}) << "once, not at every read";
    EXPECT_EQ(mesaje.Inregistrator.Afisate()[0].Tip, TipMesaj::Eroare);
    EXPECT_FALSE(B->DM->TR.Active());

    A->Exec("DELETE FROM HASH_IN_LUCRU");
    EXPECT_EQ(denumiriStraziRamase(*strazi), QStringList({"Doi", "Unu"}));
    // a later failure is told again
    A->Exec(RandRamas);
    mesaje.Inregistrator.Goleste();
    denumiriStraziRamase(*strazi);
    QCoreApplication::processEvents();
    EXPECT_EQ(mesaje.Inregistrator.Texte().size(), 1);
}

// A list that never loaded has no rows to show instead: its first load still raises.
TEST_F(RegistruRamas, TheFirstLoadStillRaises)
{
    A->Exec("ALTER PROCEDURE HASH_IN_LUCRU_CURATA AS DECLARE VARIABLE X INTEGER; BEGIN X = 1 / 0; END");
    A->Exec(RandRamas);
    B->Activeaza();
    EXPECT_THROW(TListaSTRAZI(true), db::Error);
}
