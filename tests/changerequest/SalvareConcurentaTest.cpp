// A change request saved while another workstation saves the same holder's rows.
#include "BazaCerere.h"

#include "platform/db/Error.h"

using namespace UHelper_CerereDeModificareACereriiInitiale;
using namespace testcerere;

namespace {

class CerereConcurenta : public BazaCerere
{
protected:
    void SetUp() override
    {
        BazaCerere::SetUp();
        t = titular(QStringLiteral("Pop"));
        A->Exec(QStringLiteral("UPDATE PERSOANE SET TELEFON = '0736984572', NR_BULETIN = '199897', UTILIZATOR = 'setup', "
                               "CALCULATOR = 'PC' WHERE ID_PERSOANA = %1")
                    .arg(t));
        cache();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("bogdan"));
        A->Activeaza();
    }

    // The other workstation's save of the holder's row of `tabela`.
    void altulScrie(const char *tabela, const char *valori)
    {
        B->Exec(QStringLiteral("UPDATE %1 SET %2, UTILIZATOR = 'bogdan', CALCULATOR = 'PC2' WHERE ID_PERSOANA = %3")
                    .arg(QLatin1String(tabela), QLatin1String(valori))
                    .arg(t));
        A->Activeaza();
    }
    int64_t numarA(const QString &sql) { return A->Int64(sql.arg(t)); }
    void esteRefuzata(TObiect &o)
    {
        try {
            salveaza(o);
            ADD_FAILURE() << "the request wrote over the other workstation's save";
        } catch (const db::ConflictError &e) {
            EXPECT_EQ(e.Message(), db::MesajConflict());
        }
        EXPECT_FALSE(A->DM->TR.Active());
    }

    int t = -1;
    std::unique_ptr<testdate::Statie> B;
};

// The holder's phone and card number saved elsewhere while the request is open: its new mobile
// number is refused at every press, the other's values stay; reloaded, it goes through.
TEST_F(CerereConcurenta, ASectionSavedElsewhereRefusesTheRequestUntilItIsLoadedAgain)
{
    auto o = incarca(t);
    o->a2_mobil = QStringLiteral("0799111222");
    altulScrie("PERSOANE", "TELEFON = '0254-111-222', NR_BULETIN = '999888'");
    (void)Cache->ListaPERSOANE->Lista();
    const QString altul =
        QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE TELEFON = '0254-111-222' AND NR_BULETIN = '999888' "
                       "AND ID_PERSOANA = %1");
    for (int apasare = 0; apasare < 2; ++apasare) {
        esteRefuzata(*o);
        EXPECT_EQ(numarA(altul), 1);
        EXPECT_EQ(numarA(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE MOBIL = '0799111222'")), 0);
    }
    o = incarca(t);
    o->a2_mobil = QStringLiteral("0799111222");
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(numarA(altul), 1);
    EXPECT_EQ(numarA(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE MOBIL = '0799111222' AND ID_PERSOANA = %1")), 1);

    // saved again by its own clerk, with nothing saved elsewhere: no refusal
    o->a2_mobil = QStringLiteral("0799333444");
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(numarA(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE MOBIL = '0799333444' AND ID_PERSOANA = %1")), 1);
}

// A salary saved elsewhere as item 1 of H1 while the request adds item 2: the whole request is
// refused, its other section included, and the salary stays.
TEST_F(CerereConcurenta, AnIncomeSavedElsewhereIsNeverSetBackToNothing)
{
    auto o = incarca(t);
    o->a2_mobil = QStringLiteral("0799111222");
    o->h(1, 2).Bifa = 1;
    o->h(1, 2).Valoare = Currency::FromLei(200);
    altulScrie("PERSOANE_H1", "H1_1 = 1, H1_1_VALOARE = 2500");
    for (int apasare = 0; apasare < 2; ++apasare) {
        esteRefuzata(*o);
        EXPECT_EQ(numarA(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H1 WHERE H1_1 = 1 AND H1_1_VALOARE = 2500 AND "
                                        "H1_2_VALOARE = 0 AND ID_PERSOANA = %1")),
                  1);
        EXPECT_EQ(numarA(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE MOBIL = '0799111222'")), 0);
    }
    o = incarca(t);
    EXPECT_EQ(o->h(1, 1).Valoare.Valoare(), Currency::FromLei(2500));
    o->h(1, 2).Bifa = 1;
    o->h(1, 2).Valoare = Currency::FromLei(200);
    EXPECT_TRUE(salveaza(*o));
    EXPECT_EQ(numarA(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H1 WHERE H1_1_VALOARE = 2500 AND "
                                    "H1_2_VALOARE = 200 AND ID_PERSOANA = %1")),
              1);
}

} // namespace
