#include "BazaInchidere.h"

#include "decisions/SalvareNesigura.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <chrono>
#include <thread>

namespace testdecizii {
namespace {

using UHelper_DispozitiaPrimarului_N::LunaInBaza;
using UHelper_DispozitiaPrimarului_N::NumereleTranzactiei;
using UHelper_DispozitiaPrimarului_N::TCitireInapoi;
using UHelper_DispozitiaPrimarului_N::TTranzactieSalvata;
using Ceas = std::chrono::steady_clock;

// A second workstation on the same file whose save of a closed month has not ended yet: the read-back
// of the first must wait for that transaction, whatever it reads in the meantime.
class CitireDupaSalvare : public BazaInchidere
{
protected:
    void SetUp() override
    {
        BazaInchidere::SetUp();
        b.SetDatabaseName(tmp.Path());
        b.Params() = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};
        b.Open();
        tb = std::make_unique<db::Transaction>(b);
        tb->StartTransaction();
        db::Query q(b, *tb);
        q.SetSQL(QStringLiteral("INSERT INTO LUNI_INCHISE (ID_LUNA_INCHISA, LUNA, FC_HASH, UTILIZATOR, CALCULATOR) "
                                "VALUES (GEN_ID(G_ID_LUNA_INCHISA, 1), 202405, 0, 'ana', 'statia b')"));
        q.ExecSQL();
        numere = NumereleTranzactiei(*tb);
    }
    void TearDown() override
    {
        try {
            if (tb->Active())
                tb->Rollback();
        } catch (const db::Error &) {
        }
        tb.reset();
        try {
            b.Close();
        } catch (const db::Error &) {
        }
        BazaInchidere::TearDown();
    }

    db::Database b;
    std::unique_ptr<db::Transaction> tb;
    TTranzactieSalvata numere;
};

TEST_F(CitireDupaSalvare, ASaveStillCommittingIsReadOnceItHasEnded)
{
    ASSERT_TRUE(numere.Stiuta());
    EXPECT_EQ(LunaInBaza(A->DM->DB, 202405), TCitireInapoi::Nesalvata) << "read at once, it is not there yet";
    std::thread commit([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        tb->Commit();
    });
    const auto start = Ceas::now();
    const TCitireInapoi r = LunaInBaza(A->DM->DB, 202405, numere);
    const auto durata = Ceas::now() - start;
    commit.join();
    EXPECT_EQ(r, TCitireInapoi::Salvata);
    EXPECT_GE(durata, std::chrono::milliseconds(1000)) << "answered before the transaction ended";
}

// Left open with nothing done for it, as when the server never heard of the loss, the transaction's
// attachment is ended by the read-back: its work can no longer land, and only then is it "not saved".
TEST_F(CitireDupaSalvare, ASaveLeftOpenIsEndedBeforeItIsReadAsNotSaved)
{
    EXPECT_EQ(LunaInBaza(A->DM->DB, 202405, numere), TCitireInapoi::Nesalvata);
    EXPECT_THROW(tb->Commit(), db::Error) << "the left attachment was ended";
    EXPECT_EQ(testsupport::Scalar(A->DM->DB, "SELECT COUNT(*) FROM LUNI_INCHISE WHERE LUNA = 202405"), 0);
}

// Without the numbers of the save there is nothing to wait for: "not saved" could be false.
TEST_F(CitireDupaSalvare, WithoutTheSavesNumbersTheOutcomeIsUnknown)
{
    tb->Commit();
    EXPECT_EQ(LunaInBaza(A->DM->DB, 202405, TTranzactieSalvata{}), TCitireInapoi::Necunoscuta);
    EXPECT_EQ(LunaInBaza(A->DM->DB, 202405, numere), TCitireInapoi::Salvata) << "an ended save is read at once";
}

} // namespace
} // namespace testdecizii
