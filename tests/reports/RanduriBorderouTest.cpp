/*
 * Checks the rows a monthly register lists for an annex: which decisions qualify, in what order
 * they stand and which amounts they state. Each test writes persons, case files, calculation
 * sheets and decisions, calls incarca, gathers the case files in a TListaDosareCuElemente and lets
 * TRaport::Populeaza pick the rows of one month. That order matters, as the gathering is done
 * after the load. One gathered list serves several reports.
 */
#include "BazaAnexe.h"

#include "reports/RanduriBorderou.h"

using namespace testanexe;
using namespace RanduriBorderou;

namespace {

// Case files decided in March 2024, the month the tests of this fixture ask for.
class RanduriBorderouVMG : public BazaAnexe
{
protected:
    // One person with a whole VMG case: section F, case file, sheet of 100 lei and a grant of 5
    // March 2024. Only name, CNP and house number vary, so they alone can decide the order.
    void acordat(const char *nume, const char *cnp, const char *nr)
    {
        const int p = persoana({QString::fromLatin1(nume), "Ion", QString::fromLatin1(cnp)});
        A->Exec(QStringLiteral("UPDATE PERSOANE SET NR = '%1', UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                               "WHERE ID_PERSOANA = %2").arg(QLatin1String(nr)).arg(p));
        sectiuneaF(p, 1);
        const int d = dosar(p, tdVMG);
        const int f = fisa(d, Currency::FromLei(100));
        dispozitie({d, f, tdVMG, stare::Acordare, Zi(2024, 3, 5), Currency::FromLei(100), "1"});
    }

    // Left in the report's own order, because that order is what the sorting test compares.
    static QStringList nume(const TRaport &r)
    {
        QStringList n;
        for (const TLinieRaport *l : r.Lista)
            n << l->Titular_Nume;
        return n;
    }
};

} // namespace

TEST_F(RanduriBorderouVMG, EachCriterionOrdersByItsKeysAndAnUnknownOneIsRefused)
{
    // CNPs 3, 1, 2 and house numbers 2, 3, 1 are chosen so that name, address and CNP each give a
    // different order.
    acordat("Alfa", "3", "2");
    acordat("Beta", "1", "3");
    acordat("Gama", "2", "1");
    incarca();
    // the addresses, as the program's start-up composes them
    for (const auto &p : Cache->ListaPERSOANE->Lista()) {
        // Ordering by address relies on the composed address, so it is composed for every person
        // before the report is filled.
        TListaPERSOANE::PtrRand r;
        ASSERT_TRUE(Cache->ListaPERSOANE->GetPERSOANE(p->ID_PERSOANA, r));
        r->CompuneAdresaSiIdentificator(*Cache->NomenclaturaAdrese, true);
    }
    TListaDosareCuElemente dosare;
    dosare.Populeaza();
    TRaport r(Anexa::Anexa5);
    ASSERT_TRUE(r.Populeaza(3, 2024, 1, dosare));

    const struct
    {
        int criteriu;
        QStringList ordine;
    } cazuri[] = {
        {1, {"Alfa", "Beta", "Gama"}},
        {2, {"Gama", "Alfa", "Beta"}},   // by the house number of one street
        {3, {"Beta", "Gama", "Alfa"}},
    };
    // The same report is sorted again each time, so a criterion must not depend on the order left
    // by the one before.
    for (const auto &c : cazuri) {
        r.Sortare(c.criteriu);
        EXPECT_EQ(nume(r), c.ordine) << "criterion " << c.criteriu;
    }
    // An unknown criterion must throw, and the message must quote its number; returning quietly
    // reaches FAIL.
    try {
        r.Sortare(4);
        FAIL() << "criterion 4";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Nu cunosc criteriul de ordonare \"4\"");
    }
}

// Annex 5 takes the VMG case; the allowance case goes to annex 3 for its grant and to annex 4 for
// its modification.
TEST_F(RanduriBorderouVMG, OnlyTheAnnexsDecisionsAndCaseFileTypesAreListed)
{
    acordat("Vmg", "1", "1");
    const int p = persoana({"Alocatie", "Ion", "2"});
    sectiuneaD(p, "1");
    const int d = dosar(p, tdAlocatieSustinereFamilie);
    const int f = fisa(d, Currency::FromLei(50));
    // Two decisions on one sheet in the same month, a day apart: 50 lei granted, then 60.
    dispozitie({d, f, tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 3, 6), Currency::FromLei(50), "2"});
    dispozitie({d, f, tdAlocatieSustinereFamilie, stare::Modificare, Zi(2024, 3, 7), Currency::FromLei(60), "3"});
    incarca();
    TListaDosareCuElemente dosare;
    dosare.Populeaza();

    const struct
    {
        Anexa anexa;
        QStringList randuri;
    } cazuri[] = {
        {Anexa::Anexa5, {"Vmg"}},
        {Anexa::Anexa3, {"Alocatie"}},
        {Anexa::Anexa4, {"Alocatie"}},
    };
    for (const auto &c : cazuri) {
        TRaport r(c.anexa);
        ASSERT_TRUE(r.Populeaza(3, 2024, 1, dosare));
        EXPECT_EQ(nume(r), c.randuri) << int(c.anexa);
    }
    // granted and modified in one month: each annex prints its own decision; the grant is the amount before
    TRaport r(Anexa::Anexa3);
    ASSERT_TRUE(r.Populeaza(3, 2024, 1, dosare));
    ASSERT_EQ(r.Lista.size(), 1u);
    // The later modification must not replace the grant here: number 2 and 50 lei, not number 3
    // and 60.
    EXPECT_EQ(r.Lista[0]->NrDispozitie, "2");
    EXPECT_EQ(r.Lista[0]->CuantumLunarAlocatie, Currency::FromLei(50));
    TRaport m(Anexa::Anexa4);
    ASSERT_TRUE(m.Populeaza(3, 2024, 1, dosare));
    ASSERT_EQ(m.Lista.size(), 1u);
    EXPECT_EQ(m.Lista[0]->NrDispozitie, "3");
    EXPECT_EQ(m.Lista[0]->CuantumNou, Currency::FromLei(60));
    // The old amount is that of the decision just before, even though it falls in the same month.
    EXPECT_EQ(m.Lista[0]->CuantumVechi, Currency::FromLei(50));
}

namespace {

// Case files decided in a month and again later: a month's paper printed after the later decisions.
class BorderouRetiparit : public BazaAnexe
{
protected:
    // The counter gives each person a different CNP, and the section written depends on the type
    // of case file.
    int titular(const char *nume, int tip)
    {
        const int p = persoana({QString::fromLatin1(nume), "Ion", QString::number(++m_cnp)});
        if (tip == tdVMG)
            sectiuneaF(p, 1);
        else
            sectiuneaD(p, "1");
        return dosar(p, tip);
    }

    // A sheet answering its own application, and the decision drawn up on it.
    void decide(int d, int tip, const QString &st, TDateTime cand, int suma, const char *nrDispozitie,
                const char *nrCerere, int venitPerMembru = 0)
    {
        // The application is dated five days before the decision, so a decision of 10 June answers
        // one of 5 June. The sheet carries its id, which ties the decision to its own application
        // number.
        const int c = cerere(d, QString::fromLatin1(nrCerere), cand.AddDays(-5));
        const int f = fisa(d, Currency::FromLei(suma), Currency::FromLei(3), Currency::FromLei(1), c,
                           Currency::FromLei(venitPerMembru));
        dispozitie({d, f, tip, st, cand, Currency::FromLei(suma), QString::fromLatin1(nrDispozitie)});
    }

private:
    int m_cnp = 0;
};

} // namespace

// All decisions, later ones included, are stored before the load, so a June paper is produced with
// the August and September decisions already known.
TEST_F(BorderouRetiparit, EachRowStatesTheDecisionOfItsMonth)
{
    // June must state decision 47 with 795 lei, not the 170 lei in force since August.
    const int vmg = titular("Popa", tdVMG);
    decide(vmg, tdVMG, stare::Acordare, Zi(2024, 6, 10), 795, "47", "2720/2024");
    decide(vmg, tdVMG, stare::Modificare, Zi(2024, 8, 20), 170, "49", "754/2024");

    const int nou = titular("Farcas", tdAlocatieSustinereFamilie);
    decide(nou, tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 6, 5), 327, "52", "200/2024", 109);
    decide(nou, tdAlocatieSustinereFamilie, stare::Incetare, Zi(2024, 9, 2), 0, "53", "201/2024");

    // Three amounts in a row: 443, 351, 393. The old amount on a paper must be the one just before
    // its own decision: 443 in June, 351 in September.
    const int mod = titular("Tanase", tdAlocatieSustinereFamilie);
    decide(mod, tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 4, 2), 443, "60", "300/2024");
    decide(mod, tdAlocatieSustinereFamilie, stare::Modificare, Zi(2024, 6, 17), 351, "64", "301/2024");
    decide(mod, tdAlocatieSustinereFamilie, stare::Modificare, Zi(2024, 9, 17), 393, "65", "302/2024");
    incarca();
    TListaDosareCuElemente dosare;
    dosare.Populeaza();

    const struct
    {
        // An ending belongs to annex 4 as well: in September Farcas has new amount 0, old amount
        // 327 and the last field 1.
        Anexa anexa;
        int luna;
        QStringList randuri;   // name, decision, application, amount, old amount, income per member, ended
    } cazuri[] = {
        {Anexa::Anexa5, 6, {"Popa 47 2720/2024 795 0 0 0"}},
        {Anexa::Anexa3, 6, {"Farcas 52 200/2024 327 0 109 0"}},
        {Anexa::Anexa4, 6, {"Tanase 64 301/2024 351 443 0 0"}},
        {Anexa::Anexa4, 9, {"Farcas 53 201/2024 0 327 0 1", "Tanase 65 302/2024 393 351 0 0"}},
    };
    for (const auto &c : cazuri) {
        TRaport r(c.anexa);
        ASSERT_TRUE(r.Populeaza(c.luna, 2024, 1, dosare));
        QStringList randuri;
        for (const TLinieRaport *l : r.Lista) {
            // Annex 4 keeps its amount in CuantumNou, the other two in CuantumLunarAlocatie.
            const Currency suma = c.anexa == Anexa::Anexa4 ? l->CuantumNou : l->CuantumLunarAlocatie;
            randuri << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(l->Titular_Nume, l->NrDispozitie, l->NrCerere)
                           .arg(suma.WholeLei())
                           .arg(l->CuantumVechi.WholeLei())
                           .arg(l->VenitNetDePersoana.WholeLei())
                           .arg(int(l->Incetat));
        }
        // Joined into one string, so that a single comparison covers the number of rows, their
        // order and every field, and a failure prints readable text.
        EXPECT_EQ(randuri.join(" | ").toStdString(), c.randuri.join(" | ").toStdString())
            << "annex " << int(c.anexa) << ", month " << c.luna;
    }
}
