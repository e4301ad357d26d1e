/*
 * Checks month codes, the closing of months, monthly situations and attendance marks. The plain
 * tests call the calculations directly, without a database. The fixture tests write inside a
 * transaction and then read the lists again, to see that the cached rows agree with the database
 * after a commit, a rollback, a refused insert or a delete made by SQL. Where a stored value
 * itself matters, a second station reads it through a list of its own.
 */
#include "Ajutor.h"

#include "datamodel/Eroare.h"
#include "datamodel/TabelePrezente.h"
#include "datamodel/TabeleSituatiiLunare.h"

#include <algorithm>

using namespace testdosare;

namespace {

TEST(CodLuna, BuildsReadsAndStepsOverTheYearEnd)
{
    // A month code is the year times 100 plus the month, so codes compare in calendar order.
    EXPECT_EQ(codluna::Cod(2021, 3), 202103);
    EXPECT_EQ(codluna::DinData(QDate(2021, 12, 31)), 202112);
    EXPECT_EQ(codluna::Luna(202112), 12);
    EXPECT_EQ(codluna::An(202112), 2021);
    EXPECT_EQ(codluna::Urmatoarea(202111), 202112);
    // Adding 1 to 202112 would give 202113, which is no month; the step has to carry into the next
    // year.
    EXPECT_EQ(codluna::Urmatoarea(202112), 202201);
    for (int c = 202001; c < 202512; c = codluna::Urmatoarea(c))
        EXPECT_LE(codluna::Luna(codluna::Urmatoarea(c)), 12);
}

TEST(LuniInchise, WhatAClosingRecords)
{
    const struct
    {
        // UltimaInchisa is 0 when no month is closed yet. The expected months run from the one
        // after it, or from January of AnCurent when it is 0, up to An/Luna. After 202111, closing
        // 2/2022 gives 202112, 202201 and 202202; a start beyond the end gives an empty list, as
        // for 0 with 12/2021 and AnCurent 2022.
        int UltimaInchisa, An, Luna, AnCurent;
        std::vector<int> Inregistrate;
    } cazuri[] = {
        {202112, 2022, 1, 2021, {202201}},
        {0, 2022, 3, 2022, {202201, 202202, 202203}},
        {202205, 2022, 3, 2022, {}},
        {202205, 2022, 5, 2022, {}},
        {0, 2021, 12, 2022, {}},
        {202111, 2022, 2, 2021, {202112, 202201, 202202}},
    };
    for (const auto &c : cazuri)
        EXPECT_EQ(TListaLUNI_INCHISE::LuniDeInregistrat(c.UltimaInchisa, c.An, c.Luna, c.AnCurent), c.Inregistrate)
            << c.UltimaInchisa << " " << c.An << "/" << c.Luna;

    EXPECT_TRUE(TListaLUNI_INCHISE::EsteInchisa(202205, 2022, 3)) << "every month up to the greatest counts";
    EXPECT_TRUE(TListaLUNI_INCHISE::EsteInchisa(202205, 2022, 5));
    EXPECT_FALSE(TListaLUNI_INCHISE::EsteInchisa(202205, 2022, 6));
    // With nothing closed, even a month far in the past counts as open.
    EXPECT_FALSE(TListaLUNI_INCHISE::EsteInchisa(0, 1990, 1));
}

class LuniSiPrezente : public BazaCuDosare
{
};

TEST_F(LuniSiPrezente, AClosingRecordsItsMonthsAndARolledBackOneLeavesNone)
{
    TListaLUNI_INCHISE l(true);
    EXPECT_EQ(l.UltimaLunaInchisa(), 0);
    // InchideLuna returns the months it recorded: with none closed before, closing March 2022
    // records January, February and March.
    scrie([&](db::Query &q) { EXPECT_EQ(l.InchideLuna(2022, 3, 2022, q).size(), 3u); });
    EXPECT_EQ(l.UltimaLunaInchisa(), 202203);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM LUNI_INCHISE"), 3);

    // the closing fails after recording its months: the cache follows the database
    A->Activeaza();
    {
        // No commit follows, so the end of this block rolls back April to June.
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        l.InchideLuna(2022, 6, 2022, A->DM->Q);
        EXPECT_EQ(l.UltimaLunaInchisa(), 202206) << "inside its transaction the closing sees its own months";
    }
    // The list had already reported 202206, so it has to drop those three months once the
    // transaction is undone.
    EXPECT_EQ(l.UltimaLunaInchisa(), 202203);
    EXPECT_EQ(l.Lista().Count(), 3);
}

TEST_F(LuniSiPrezente, MonthlySituationsLoadAndFollowTheirCaseFile)
{
    A->Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, CALCULATOR) "
            "VALUES (10, 1, 1, '01.03.2023', 1, 'P', 'ana', 'PC')");
    A->Exec("INSERT INTO CERERI_DOSAR (ID_CERERE, ID_DOSAR, NR_CERERE, DATA_CERERE, PERSOANA_DECLARA, UTILIZATOR, CALCULATOR) "
            "VALUES (20, 10, '1', '01.03.2023', '', 'ana', 'PC')");
    TListaCuDosare g;
    int idFisa = 0;
    // Writing the sheet also brings its waiting decision into being, and the INSERT below selects
    // that row to get ID_DISPOZITIE.
    scrie([&](db::Query &q) {
        idFisa = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 3, 1), Currency::FromLei(100)), q);
    });
    A->Exec(QStringLiteral("INSERT INTO SITUATIE_LUNARA (ID_SITUATIE_LUNARA, AN, LUNA, ID_DISPOZITIE, CUANTUM_AJUTOR, "
                           "STARE, ID_DOSAR, NR_ORE, UTILIZATOR, CALCULATOR) SELECT 1, 2023, 3, ID_DISPOZITIE, 100.25, 'P', 10, "
                           "12.5, 'ana', 'PC' "
                           "FROM DISPOZITIA_PRIMARULUI WHERE ID_FISA_CALCUL = %1")
                .arg(idFisa));
    A->Activeaza();
    TSituatiiLunare s;
    TListaSITUATIE_LUNARA::PtrRand r;
    ASSERT_TRUE(s.ListaSITUATIE_LUNARA.GetSITUATIE_LUNARA(1, r));
    // Raw amounts are ten-thousandths: 100.25 is 1002500, and 12.5 hours are 125000.
    EXPECT_EQ(r->CUANTUM_AJUTOR, Currency::FromRaw(1002500));
    EXPECT_EQ(r->NR_ORE, Currency::FromRaw(125000));
    EXPECT_EQ(r->STARE, "P");

    // The delete names just the case file and bypasses the list, which finds the situation gone at
    // its next read.
    A->Sterge("DOSARE", "DELETE FROM DOSARE WHERE ID_DOSAR = 10");
    A->Activeaza();
    EXPECT_TRUE(s.ListaSITUATIE_LUNARA.Lista().isEmpty());
}

TEST(MarcajePrezente, ANewMonthMarksWeekendsAndMissingDaysOff)
{
    // One mark stands for each of 31 days: P for a weekday, L for a weekend day or a day the month
    // lacks. 1 February 2023 is a Wednesday, hence PPP and then LL for the 4th and 5th; the last
    // LLL covers days 29 to 31.
    EXPECT_EQ(MarcajeImplicite(2023, 2), "PPPLLPPPPPLLPPPPPLLPPPPPLLPPLLL");
    EXPECT_EQ(MarcajeImplicite(2024, 2).mid(28), "PLL") << "29 February of a leap year is a working Thursday";
    EXPECT_EQ(MarcajeImplicite(2023, 12).size(), 31);
    EXPECT_EQ(MarcajeImplicite(2023, 12).right(3), "PLL") << "Friday 29, Saturday 30, Sunday 31 December 2023";
}

TEST(MarcajePrezente, CountingKnowsFiveMarksAndStopsOnAnyOther)
{
    TPREZENTE_GRADINITA p;
    p.InitializarePozitieNoua();
    p.PuneMarcaje(MarcajeImplicite(2023, 2));
    // Zi counts from 1, so the three marks replace the P of days 1 to 3.
    p.Zi(1) = "M";
    p.Zi(2) = "N";
    p.Zi(3) = "S";
    const ContorZile c = ContorizeazaZile(p);
    // Eight weekend days and the three days February lacks make 11.
    EXPECT_EQ(c.ZileLibere, 11);
    // The days marked M, N and S still count as programme days: 17 left as P plus these 3 make 20.
    EXPECT_EQ(c.ZileProgram, 20);
    EXPECT_EQ(c.Motivate, 1);
    EXPECT_EQ(c.Nemotivate, 1);
    EXPECT_EQ(c.Scutiri, 1);

    // The empty mark and the lower-case p show that neither a blank nor another letter case is
    // accepted.
    for (const QString &rau : {QStringLiteral("X"), QString(), QStringLiteral("p")}) {
        p.Zi(6) = rau;
        try {
            ContorizeazaZile(p);
            // Reached just when no exception came; the catch is written out so that the message
            // can be compared.
            ADD_FAILURE() << rau.toStdString();
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu cum sa contorizez ziua pentru codificarea: \"%1\"").arg(rau));
        }
    }
}

TEST_F(LuniSiPrezente, AttendanceRoundTripsAndIsUniquePerChildAndMonth)
{
    scrie([](db::Query &q) {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = 1;
        TListaCOPIII_SOLICITANTULUI(false).FaInsertCuCheie(c, 5, q);
    });
    A->Activeaza();
    TListaPREZENTE_GRADINITA l(true);
    // Each call builds a new object, so the second insert below is a separate row for the same
    // child and month, not the first one written again.
    auto luna = [](int an, int lunaNr) {
        auto p = std::make_shared<TPREZENTE_GRADINITA>();
        p->InitializarePozitieNoua();
        p->ID_COPIL = 5;
        p->AN = an;
        p->LUNA = lunaNr;
        p->PuneMarcaje(MarcajeImplicite(an, lunaNr));
        return p;
    };
    int id = 0;
    scrie([&](db::Query &q) { id = l.FaInsert(luna(2023, 2), q); });

    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    TListaPREZENTE_GRADINITA lB(true);
    TListaPREZENTE_GRADINITA::PtrRand r;
    ASSERT_TRUE(lB.GetPREZENTE_GRADINITA(id, r));
    EXPECT_EQ(r->Marcaje(), "PPPLLPPPPPLLPPPPPLLPPPPPLLPPLLL");

    A->Activeaza();
    EXPECT_THROW(scrie([&](db::Query &q) { l.FaInsert(luna(2023, 2), q); }), db::Error);
    EXPECT_EQ(l.Lista().Count(), 1) << "the refused row does not stay in the cache";

    A->Sterge("COPIII_SOLICITANTULUI", "DELETE FROM COPIII_SOLICITANTULUI WHERE ID_COPIL = 5");
    A->Activeaza();
    EXPECT_TRUE(l.Lista().isEmpty());
}

} // namespace
