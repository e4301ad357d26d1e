/*
 * Checks the whole recalculation run, from pausing the cache lists to saving the sheets.
 * RuleazaRecalculGeneral reports its steps through a callback and returns the number of sheets
 * added, while PauzaListeRecalcul switches the hash checks of its lists off for as long as it
 * lives. Without queries from the caller, a failed run leaves table and cache as they were. With
 * the caller's queries the new sheets stay pending until the caller ends the transaction.
 */
#include "BazaRecalculare.h"

#include "benefits/calculation/RecalculGeneral.h"
#include "platform/db/DataModule.h"

namespace testcalcul {
namespace {

using RecalculGeneral = Recalculare;

// Reads the flags in the order of Liste(), so two results can be compared element by element.
std::vector<bool> verificari()
{
    std::vector<bool> v;
    for (TabelaCache *t : PauzaListeRecalcul::Liste())
        v.push_back(t->ValidezHASH());
    return v;
}

TEST_F(RecalculGeneral, PausesTheTwentyFiveListsForTheScopeOnly)
{
    const auto liste = PauzaListeRecalcul::Liste();
    ASSERT_EQ(liste.size(), 25u);
    EXPECT_EQ(std::set<TabelaCache *>(liste.begin(), liste.end()).size(), 25u);
    EXPECT_EQ(liste.front()->Descriere().Tabela, QStringLiteral("DOSARE"));
    EXPECT_EQ(liste.back()->Descriere().Tabela, QStringLiteral("CERERI_DOSAR"));
    const std::vector<bool> pornite(25, true);
    ASSERT_EQ(verificari(), pornite);
    // The throw leaves the scope of p, so its destructor has run before the flags are read again
    // after the catch.
    try {
        PauzaListeRecalcul p;
        EXPECT_EQ(verificari(), std::vector<bool>(25, false));
        throw EroareDate(QStringLiteral("x"));
    } catch (const EroareDate &) {
    }
    EXPECT_EQ(verificari(), pornite);
}

TEST_F(RecalculGeneral, StepsInOrderAndAFailureLeavesNothingBehind)
{
    const int d = dosar(1, tdVMG, 1);
    fisa(d, cerere(d), Lei("0"));
    QStringList pasi;
    const auto say = [&](const QString &s) { pasi << s; };
    EXPECT_EQ(RuleazaRecalculGeneral(Zi(2024, 3, 1).AddMs(23 * 3600000), nullptr, nullptr, nullptr, say), 1);
    EXPECT_EQ(pasi, QStringList({"Colectez informatiile necesare...", "Calculez valorile dosarelor...",
                                 "Salvez modificarile..."}));
    EXPECT_EQ(MesajRecalculGeneral(0), QStringLiteral("Nu au fost operate modificari"));
    EXPECT_EQ(MesajRecalculGeneral(3), QStringLiteral("Am adaugat un numar de 3 fise de calcul, cu sumele modificate"));

    // a family-allowance file without a scale line stops the run in the calculation
    salariu(1, Lei("50"));
    const int asf = dosar(2, tdAlocatieSustinereFamilie, 2);
    fisa(asf, cerere(asf), Lei("0"));
    auto &l = Cache->Configurari->ListaFORMULE_ISR_VALORI_ASF;
    const auto linii = l.Lista();
    scrie([&](db::Query &q) { l.FaDelete(**linii.begin(), q); });
    // The income of 50 gives person 1's case file a new amount to save, so a sheet written in
    // spite of the failure would show up as an extra key.
    const auto inainte = cheiTabela();
    EXPECT_THROW(RuleazaRecalculGeneral(Zi(2024, 3, 1), nullptr, nullptr, nullptr, say), EroareDate);
    EXPECT_EQ(verificari(), std::vector<bool>(25, true));
    EXPECT_EQ(cheiTabela(), inainte);
    EXPECT_EQ(cheiCache(), inainte);
}

TEST_F(RecalculGeneral, InTheCallersTransactionTheCallerDecides)
{
    std::vector<int> dosare;
    for (int persoana = 1; persoana <= 2; ++persoana) {
        dosare.push_back(dosar(persoana, tdVMG, persoana));
        fisa(dosare.back(), cerere(dosare.back()), Lei("0"));
    }
    const auto inainte = cheiTabela();
    TListaDosareLoco set;
    {
        // No Commit follows in this block, so the guard rolls back at its end and takes the run's
        // two sheets with it.
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        EXPECT_EQ(RuleazaRecalculGeneral(Zi(2024, 3, 1), &set, GlobalQ1, GlobalQ2, [](const QString &) {}), 2);
        EXPECT_TRUE(GlobalTR->Active()) << "the run commits nothing of the caller's";
        EXPECT_EQ(cheiTabela(), inainte) << "not visible outside the caller's transaction";
        TDosarLoco *p = nullptr;
        ASSERT_TRUE(set.GetPozitie(dosare[1], p));
        EXPECT_TRUE(p->AmDosarModificat) << "the caller reads the set it gave";
    }
    EXPECT_FALSE(GlobalTR->Active());
    EXPECT_EQ(cheiTabela(), inainte);
}

} // namespace
} // namespace testcalcul
