/*
 * Checks which case files the annex lists for a month and what each row says. The tests write
 * persons, case files, sheets and decisions through the fixture's helpers, call incarca(), and
 * then let Populeaza build the rows for the month's last day. A case file is judged by its newest
 * decision in that month, while household, housing and application come from the other records of
 * the same holder. The last two tests cover the exception on an unknown housing type and the
 * number of database statements.
 */
#include "BazaAnexe.h"

#include "core/util/GrupConversiiData.h"
#include "reports/UAnexa14.h"

using namespace testanexe;

namespace {

// Builds a case file with one sheet and one decision, and reads the annex back for March 2024, the
// month the tests are written around.
class Anexa14 : public BazaAnexe
{
protected:
    // A VMG case file with a sheet (of `membri` members; none by default, as older sheets) and one
    // decision of `stare` drawn up on `cand`.
    int dosarCuDispozitie(int p, const QString &stare, TDateTime cand, const char *nr = "10", int suma = 200,
                          const QString &st = stadiu::InPlata, int membri = 0)
    {
        const int d = dosar(p, tdVMG, st);
        const int f = fisa(d, Currency::FromLei(suma), Currency::FromLei(membri));
        dispozitie({d, f, tdVMG, stare, cand, Currency::FromLei(suma), QString::fromLatin1(nr)});
        return d;
    }

    std::vector<UAnexa14::TLinieRaport> randuri()
    {
        // Must follow the last write and precede Populeaza, so a test writes all its records
        // before it calls randuri().
        incarca();
        UAnexa14::TListaLiniiRaport l;
        // Populeaza takes the last day of the month: 1 March 2024 becomes 31 March.
        EXPECT_TRUE(l.Populeaza(UltimaZiDinLuna(Zi(2024, 3, 1))));
        std::vector<UAnexa14::TLinieRaport> v;
        // Copied by value, so the rows outlive the local list.
        for (auto *r : l.Lista)
            v.push_back(*r);
        return v;
    }
};

} // namespace

TEST_F(Anexa14, TheNewestDecisionOfTheMonthDecidesWhichCaseFilesAreListed)
{
    const TDateTime martie = Zi(2024, 3, 15);
    struct Caz
    {
        const char *nume;
        QString stare;
        TDateTime cand;
        bool listat;
    };
    // The dates try both edges of the month: 1 and 31 March are in, 29 February and 1 April are
    // out. A granting decision is left out even when dated within the month.
    const Caz cazuri[] = {
        {"Modificat", stare::Modificare, martie, true},
        {"Suspendat", stare::Suspendare, Zi(2024, 3, 31), true},
        {"Incetat", stare::Incetare, Zi(2024, 3, 1), true},
        {"Repus", stare::Repunere, martie, true},
        {"Acordat", stare::Acordare, martie, false},
        {"Aprilie", stare::Modificare, Zi(2024, 4, 1), false},
        {"Februarie", stare::Modificare, Zi(2024, 2, 29), false},
    };
    for (const Caz &c : cazuri)
        dosarCuDispozitie(persoana({QString::fromLatin1(c.nume), "Ion", "1"}), c.stare, c.cand);
    // a modification followed by a newer rejection: the newest decision is not a modification
    const int p = persoana({"Respins", "Ion", "1"});
    const int d = dosarCuDispozitie(p, stare::Modificare, martie);
    // Both decisions are dated 15 March, so the date cannot rank them: the one entered second has
    // to win, and the case file drops out.
    dispozitie({d, fisa(d, Currency::FromLei(1)), tdVMG, stare::Respingere, martie, Currency(), "99"});
    // two modifications in the month: one row, the newer decision's number and amount
    const int p2 = persoana({"Dublu", "Ion", "1"});
    const int d2 = dosarCuDispozitie(p2, stare::Modificare, Zi(2024, 3, 2), "20", 100);
    // The sheet holds 1 leu and the earlier decision 100, so the amount expected below can come
    // from this decision alone.
    dispozitie({d2, fisa(d2, Currency::FromLei(1)), tdVMG, stare::Modificare, Zi(2024, 3, 3),
                Currency::FromRaw(1234500), "21"});
    // other kinds of case file never
    const int p3 = persoana({"Alocatie", "Ion", "1"});
    const int d3 = dosar(p3, tdAlocatieSustinereFamilie);
    dispozitie({d3, fisa(d3, Currency::FromLei(5)), tdAlocatieSustinereFamilie, stare::Modificare, martie,
                Currency::FromLei(5), "7"});

    QStringList nume;
    for (const auto &r : randuri())
        nume << r.Titular_Nume;
    // Ordered by name and not by entry: "Dublu" was entered after the other four.
    EXPECT_EQ(nume, QStringList({"Dublu", "Incetat", "Modificat", "Repus", "Suspendat"}));
    const auto v = randuri();
    EXPECT_EQ(v[0].NrDispozitie, "21");
    EXPECT_EQ(v[0].CuantumAjutorNOU, Currency::FromRaw(1234500));
}

TEST_F(Anexa14, MembersHousingAndTheApplicationOfTheMonth)
{
    const TDateTime martie = Zi(2024, 3, 15);
    const int singur = persoana({"Singur", "Ion", "1"});
    sectiuneaD(singur, "1");
    sectiuneaF(singur, 2);
    // The helper's own default of 0 members leaves the count to the family as recorded, here the
    // holder alone.
    const int dSingur = dosarCuDispozitie(singur, stare::Modificare, martie);
    cerere(dSingur, "C1", Zi(2024, 3, 1));
    cerere(dSingur, "C2", Zi(2024, 4, 1));   // after the month: not used, although newer

    const int familie = persoana({"Familie", "Ana", "2"});
    sectiuneaD(familie, "4", "Sot", "Ion");
    sectiuneaF(familie, 1);
    copil(familie, "Copil1");
    copil(familie, "Copil2");
    // Holder, spouse and two children make 4.
    dosarCuDispozitie(familie, stare::Modificare, martie);

    const int cuIntretinut = persoana({"Intretinator", "Ana", "3"});
    sectiuneaD(cuIntretinut, "2", "Sot", "Dan");
    intretinut(cuIntretinut, "Bunic");
    // Holder, spouse and one dependant make 3: dependants count like children.
    dosarCuDispozitie(cuIntretinut, stare::Modificare, martie);   // no section F: empty housing type

    // the sheet's count holds over the family as recorded
    const int numarat = persoana({"Numarat", "Ion", "4"});
    sectiuneaD(numarat, "2", "Sot", "Dan");
    copil(numarat, "Copil3");
    // The records alone would give 3 (holder, spouse, child); the sheet's 6 must replace that.
    dosarCuDispozitie(numarat, stare::Modificare, martie, "11", 200, stadiu::InPlata, 6);

    auto v = randuri();
    ASSERT_EQ(v.size(), 4u);
    // By name the rows are Familie, Intretinator, Numarat, Singur.
    EXPECT_EQ(v[2].Titular_Nume, "Numarat");
    EXPECT_EQ(v[2].NrMembri, 6);
    // Removing "Numarat" moves "Singur" from index 3 to 2, where the checks below look for it.
    v.erase(v.begin() + 2);
    EXPECT_EQ(v[0].Titular_Nume, "Familie");
    EXPECT_EQ(v[0].NrMembri, 4);
    EXPECT_EQ(v[0].TipLocuinta, "A");
    EXPECT_EQ(v[1].Titular_Nume, "Intretinator");
    EXPECT_EQ(v[1].NrMembri, 3);
    EXPECT_EQ(v[1].TipLocuinta, "");
    EXPECT_EQ(v[2].NrMembri, 1);
    EXPECT_EQ(v[2].TipLocuinta, "B");
    EXPECT_EQ(v[2].NrCerere, "C1");
    EXPECT_EQ(v[2].Adresa_Strada, "Unirii");
    EXPECT_EQ(v[2].Adresa_Localitate, "Deva");
    EXPECT_EQ(v[2].Adresa_CodPostal, "330001");
}

TEST_F(Anexa14, AnUnknownHousingTypeStopsTheAnnexAndRestoresTheChecks)
{
    const int p = persoana({"Ciudat", "Ion", "1"});
    // Types 1 and 2 give "A" and "B" in the test above; 3 has no letter.
    sectiuneaF(p, 3);
    dosarCuDispozitie(p, stare::Modificare, Zi(2024, 3, 15));
    incarca();
    UAnexa14::TListaLiniiRaport l;
    try {
        l.Populeaza(Zi(2024, 3, 31));
        // Reached if nothing was thrown; FAIL() records the failure and returns from the test.
        FAIL();
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().startsWith("Se pare ca a aparut un tip nou de locuinta"));
    }
    // Both flags must read true although Populeaza left by an exception, so putting them back
    // cannot depend on reaching its normal end.
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH());
    EXPECT_TRUE(Cache->InfoPersoane->ListaPERSOANE_F->ValidezHASH());
}

TEST_F(Anexa14, TheStatementsDoNotGrowWithTheRows)
{
    auto instructiuni = [&](int n) {
        for (int i = 0; i < n; ++i)
            dosarCuDispozitie(persoana({QStringLiteral("P%1").arg(i), "Ion", "1"}), stare::Modificare, Zi(2024, 3, 10));
        incarca();
        UAnexa14::TListaLiniiRaport l;
        // Taken after incarca(), so that the statements spent on loading are not counted.
        const uint64_t inainte = A->DM->DB.StatementCount();
        l.Populeaza(Zi(2024, 3, 31));
        // The second call adds five case files to the one already there, hence 6 rows.
        EXPECT_EQ(int(l.Lista.size()), n == 1 ? 1 : 6);
        return A->DM->DB.StatementCount() - inainte;
    };
    const uint64_t unu = instructiuni(1);
    // One row and six rows must cost exactly the same number of statements; a query made per row
    // would break the equality.
    EXPECT_EQ(instructiuni(5), unu);
}
