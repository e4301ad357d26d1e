#include "BazaAnexe.h"

#include "reports/RanduriBorderou.h"

using namespace testanexe;
using namespace RanduriBorderou;

namespace {

class RanduriBorderouVMG : public BazaAnexe
{
protected:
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
    acordat("Alfa", "3", "2");
    acordat("Beta", "1", "3");
    acordat("Gama", "2", "1");
    incarca();
    // the addresses, as the program's start-up composes them
    for (const auto &p : Cache->ListaPERSOANE->Lista()) {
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
    for (const auto &c : cazuri) {
        r.Sortare(c.criteriu);
        EXPECT_EQ(nume(r), c.ordine) << "criterion " << c.criteriu;
    }
    try {
        r.Sortare(4);
        FAIL() << "criterion 4";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Nu cunosc criteriul de ordonare \"4\"");
    }
}

TEST_F(RanduriBorderouVMG, OnlyTheAnnexsDecisionsAndCaseFileTypesAreListed)
{
    acordat("Vmg", "1", "1");
    const int p = persoana({"Alocatie", "Ion", "2"});
    sectiuneaD(p, "1");
    const int d = dosar(p, tdAlocatieSustinereFamilie);
    const int f = fisa(d, Currency::FromLei(50));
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
    // the allowance's newest decision is the modification: both annexes print its number and amount
    TRaport r(Anexa::Anexa3);
    ASSERT_TRUE(r.Populeaza(3, 2024, 1, dosare));
    ASSERT_EQ(r.Lista.size(), 1u);
    EXPECT_EQ(r.Lista[0]->NrDispozitie, "3");
    EXPECT_EQ(r.Lista[0]->CuantumLunarAlocatie, Currency::FromLei(60));
    EXPECT_EQ(r.Lista[0]->CuantumVechi, Currency::FromLei(50));
}
