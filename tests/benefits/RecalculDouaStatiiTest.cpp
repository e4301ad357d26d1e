#include "BazaRecalculare.h"

#include "benefits/calculation/RecalculGeneral.h"
#include "datamodel/RevendicareLucrare.h"
#include "platform/db/DataModule.h"

#include <map>
#include <optional>

namespace testcalcul {
namespace {

// Two workstations on one database, each with its own attachment and cache: A is the fixture's,
// B is swapped in for the length of peB.
class RecalculDouaStatii : public Recalculare
{
protected:
    void SetUp() override
    {
        Recalculare::SetUp();
        B = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ion"));
        peB([&] {
            B->DM->TR.StartTransaction();
            CreeazaCache();
            B->DM->TR.Commit();
        });
    }
    void TearDown() override
    {
        if (cacheB)
            peB([] { ElibereazaCache(); });
        B.reset();
        Recalculare::TearDown();
    }

    template <class F>
    void peB(F &&f)
    {
        testdate::PeAltaStatie(*B, cacheB, *A, std::forward<F>(f));
    }

    // A committed write on B's attachment through B's cache.
    template <class F>
    void scriePeB(F &&f)
    {
        peB([&] {
            db::RollbackGuard g(B->DM->TR);
            B->DM->TR.StartTransaction();
            f(B->DM->Q);
            B->DM->TR.Commit();
        });
    }

    // The committed sheets of each case file, oldest first: (key, amount).
    std::map<int, std::vector<std::pair<int, Currency>>> fiseStocate()
    {
        std::map<int, std::vector<std::pair<int, Currency>>> m;
        db::Transaction tr(A->DM->DB);
        tr.StartTransaction();
        db::Query q(A->DM->DB, tr);
        q.SetSQL(QStringLiteral("SELECT ID_DOSAR, ID_FISA_CALCUL, CUANTUM_AJUTOR FROM LISTA_FISE_CALCUL_DOSAR "
                                "ORDER BY ID_DOSAR, ID_FISA_CALCUL"));
        for (q.Open(); !q.Eof(); q.Next())
            m[q.Fields(0).AsInteger()].emplace_back(q.Fields(1).AsInteger(), q.Fields(2).AsCurrency());
        q.Close();
        tr.Commit();
        return m;
    }

    static int ruleazaRecalcul(TListaDosareLoco *set, db::Query *q1, db::Query *q2, int *lasate = nullptr)
    {
        return RuleazaRecalculGeneral(Zi(2024, 3, 1), set, q1, q2, [](const QString &) {}, lasate);
    }

    std::unique_ptr<testdate::Statie> B;
    std::unique_ptr<TCache> cacheB;
};

// A recalculation run in its caller's transaction (the closing's, held open while the clerk answers
// the decisions' dialog) keeps every other workstation's recalculation out until that transaction
// ends: the other is told at once and writes nothing; run after the commit, it finds the sheets
// already right. One new sheet per changed case file, computed from the income stored.
TEST_F(RecalculDouaStatii, ARecalculationBesideAnotherInAnOpenTransactionIsRefusedAndNoSheetIsWrittenTwice)
{
    const struct
    {
        const char *Nume;
        bool CallerClaims;   // the closing: its own claim to its commit, the run's set freed at once
        int Titular;
    } cazuri[] = {{"the caller keeps the run's set", false, 1}, {"the closing holds its own claim", true, 3}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        const int cuVenit = dosar(c.Titular, tdVMG, c.Titular);
        fisa(cuVenit, cerere(cuVenit), Lei("0"));
        const int faraVenit = dosar(c.Titular + 1, tdVMG, c.Titular + 1);
        fisa(faraVenit, cerere(faraVenit), Lei("0"));
        salariu(c.Titular, Lei("90"));

        std::optional<TListaDosareLoco> setA;
        std::optional<RevendicareLucrare> inchidere;
        {
            db::RollbackGuard g(A->DM->TR);
            A->DM->TR.StartTransaction();
            if (c.CallerClaims)
                inchidere.emplace(A->DM->DB, Lucrare::DecizieDosare, MesajRecalculOcupat());
            setA.emplace();
            EXPECT_EQ(ruleazaRecalcul(&*setA, GlobalQ1, GlobalQ2), 2);
            if (c.CallerClaims)
                setA.reset();

            const auto inainte = fiseStocate();
            peB([&] {
                try {
                    ruleazaRecalcul(nullptr, nullptr, nullptr);
                    ADD_FAILURE() << "the second recalculation ran";
                } catch (const EroareDate &e) {
                    EXPECT_EQ(e.Message(), MesajRecalculOcupat());
                }
                EXPECT_FALSE(GlobalTR->Active());
            });
            EXPECT_EQ(fiseStocate(), inainte) << "nothing of B's written";
            A->DM->TR.Commit();
        }
        setA.reset();
        inchidere.reset();

        int adaugate = -1;
        peB([&] { adaugate = ruleazaRecalcul(nullptr, nullptr, nullptr); });
        EXPECT_EQ(adaugate, 0) << "B computes from the stored income what A saved";
        const auto fise = fiseStocate();
        ASSERT_EQ(fise.at(cuVenit).size(), 2u);
        ASSERT_EQ(fise.at(faraVenit).size(), 2u);
        EXPECT_NE(fise.at(cuVenit).back().second, fise.at(faraVenit).back().second) << "the income counted";
    }
}

// A sheet another workstation saved, changed or deleted after the set was filled is never written
// over: that case file is left as stored and counted, the others are saved as ever, and what the
// caller then reads of it is the stored sheet.
TEST_F(RecalculDouaStatii, ACaseFileWhoseLatestSheetChangedElsewhereIsLeftAsStoredAndCounted)
{
    enum class Fel { Inserata, Modificata, Stearsa };
    const struct
    {
        const char *Nume;
        Fel Ce;
        int Titular;
    } cazuri[] = {{"a new sheet", Fel::Inserata, 1}, {"the latest sheet changed", Fel::Modificata, 3},
                  {"the latest sheet deleted", Fel::Stearsa, 5}};
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Nume);
        const int atins = dosar(c.Titular, tdVMG, c.Titular);
        const int cerereAtins = cerere(atins);
        const int veche = fisa(atins, cerereAtins, Lei("7"));
        const int ultima = fisa(atins, cerereAtins, Lei("0"));
        const int neatins = dosar(c.Titular + 1, tdVMG, c.Titular + 1);
        fisa(neatins, cerere(neatins), Lei("0"));
        // both computed to a new amount; earlier cases' files are already right
        TListaDosareLoco set;
        set.Populeaza();
        set.CalculeazaDosare(Zi(2024, 3, 1));

        scriePeB([&](db::Query &q) {
            auto &l = Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR;
            l.Lista();   // B's cache learns of A's sheets
            TListaLISTA_FISE_CALCUL_DOSAR::PtrRand r;
            ASSERT_TRUE(l.GetLISTA_FISE_CALCUL_DOSAR(ultima, r));
            switch (c.Ce) {
            case Fel::Inserata: l.FaInsert(fisaNoua(atins, cerereAtins, Lei("123")), q); break;
            case Fel::Modificata: {
                TLISTA_FISE_CALCUL_DOSAR nou = *r;
                nou.CUANTUM_AJUTOR = Lei("123");
                l.FaUpdate(nou, q);
                break;
            }
            case Fel::Stearsa: l.FaDelete(*r, q); break;
            }
        });
        const auto inainte = fiseStocate();

        EXPECT_EQ(set.SalveazaModificarile(nullptr, nullptr), 1);
        EXPECT_EQ(set.NrDosareLasate(), 1);
        const auto dupa = fiseStocate();
        EXPECT_EQ(dupa.at(atins), inainte.at(atins)) << "nothing written over the other's sheet";
        EXPECT_EQ(dupa.at(neatins).size(), 2u);

        TDosarLoco *p = nullptr;
        ASSERT_TRUE(set.GetPozitie(atins, p));
        EXPECT_FALSE(p->AmDosarModificat);
        EXPECT_TRUE(p->SchimbatIntreTimp);
        EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.ID_FISA_CALCUL, dupa.at(atins).back().first);
        EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Calculat.CUANTUM_AJUTOR,
                  c.Ce == Fel::Stearsa ? Lei("7") : Lei("123"));
        if (c.Ce == Fel::Stearsa)
            EXPECT_EQ(p->LISTA_FISE_CALCUL_DOSAR_Existent.ID_FISA_CALCUL, veche);

        // the next run reads the other's sheet and recalculates from it: one new sheet, once
        TListaDosareLoco urmator;
        EXPECT_EQ(ruleaza(urmator), 1);
        EXPECT_EQ(urmator.NrDosareLasate(), 0);
        EXPECT_EQ(fiseStocate().at(atins).size(), inainte.at(atins).size() + 1);
    }
    EXPECT_EQ(MesajRecalculGeneral(1, 2),
              QStringLiteral("Am adaugat un numar de 1 fise de calcul, cu sumele modificate\r\nUn numar de 2 dosare "
                             "nu au fost recalculate: fisele lor de calcul au fost modificate intre timp pe alt "
                             "calculator si au ramas asa cum au fost salvate acolo. Reluati recalcularea pentru ele."));
}

} // namespace
} // namespace testcalcul
