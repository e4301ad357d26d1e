/*
 * Checks the rows and the printed PDF of the heating-aid annex, whose variant is chosen by a kind
 * from 1 to 4. Each test writes holders, case files, sheets and decisions to the test database,
 * then calls incarca() so that the cached lists see them, and then fills either the bare row list
 * or the window. The window is given its kind through InitialziareForm() before Genereaza(), after
 * which its data sets and the text read back from the PDF are compared with what was written.
 */
#include "BazaAnexe.h"

#include "reports/URaport_Incalzire_Anexa1b.h"
#include "reports/ui/TRaport_Incalzire_Anexa1b.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QRadioButton>

using namespace testanexe;

namespace {

class Anexa1 : public BazaAnexe
{
protected:
    // The kind in regim goes into section F, and Populeaza() selects by it. The name also builds
    // the supplier code, so Familie gets COD-Familie. Holders that pass no CNP share "1", so a
    // test that depends on the CNP order has to pass its own.
    int titular(const char *nume, int regim, const char *cnp = "1")
    {
        const int p = persoana({QString::fromLatin1(nume), "Ion", QString::fromLatin1(cnp)});
        sectiuneaF(p, 1, regim, QStringLiteral("COD-%1").arg(QLatin1String(nume)));
        return p;
    }
};

} // namespace

TEST_F(Anexa1, HouseholdsOfTheKindInPaymentWithMembersAmountsAndDecisionNumbers)
{
    // The holder, a spouse, two dependents and three children make 7 members, the same count the
    // later sheet states.
    const int familie = titular("Familie", 3, "3");
    sectiuneaD(familie, "2", "Sot");
    intretinut(familie, "Bunic");
    intretinut(familie, "Bunica");
    for (const char *c : {"A", "B", "C"})
        copil(familie, QString::fromLatin1(c));
    const int dFamilie = dosar(familie, tdAjutorIncalzire);
    fisa(dFamilie, Currency::FromLei(100));
    // After the amount come the members, the children, the application (-1 for none) and the
    // income per member.
    const int f2 = fisa(dFamilie, Currency::FromLei(350), Currency::FromLei(7), Currency::FromLei(3), -1,
                        Currency::FromLei(125));   // the latest sheet counts
    dispozitie({dFamilie, f2, tdAjutorIncalzire, stare::Acordare, Zi(2023, 11, 5), Currency::FromLei(350), "77"});

    const int fara = titular("FaraFisa", 3, "2");
    dosar(fara, tdAjutorIncalzire);
    // Three case files that must stay out of the kind 3 list, each for its own reason: a suspended
    // stage, kind 2, and another type of aid.
    dosar(titular("Suspendat", 3), tdAjutorIncalzire, stadiu::Suspendat);
    dosar(titular("Gaz", 2), tdAjutorIncalzire);
    dosar(titular("Vmg", 3), tdVMG);
    incarca();

    URaport_Incalzire_Anexa1b::TListaLiniiRaport l;
    ASSERT_TRUE(l.Populeaza(3, 3));   // by CNP
    ASSERT_EQ(l.Lista.size(), 2u);
    // CNP 2 sorts before CNP 3, so Familie is row 1; by name it would come before FaraFisa.
    const auto &f = *l.Lista[1];
    EXPECT_EQ(f.Titular, "Familie Ion");
    EXPECT_EQ(f.NrMembri, 7);
    EXPECT_EQ(f.Cuantum, Currency::FromLei(350));
    // Sharing 350 lei among 7 members would give 50, so 125 can come only from the sheet.
    EXPECT_EQ(f.VenitLunarPerMembru, Currency::FromLei(125)) << "the sheet's income, not the aid shared out";
    EXPECT_EQ(f.NrDispozitiePrimar, "77");
    EXPECT_EQ(f.CodFurnizor, "COD-Familie");
    // A case file with neither sheet nor decision keeps its row, with a zero amount, an empty
    // number and -1 as the sheet's id.
    const auto &z = *l.Lista[0];
    EXPECT_EQ(z.Titular, "FaraFisa Ion");
    EXPECT_EQ(z.Cuantum, Currency());
    EXPECT_EQ(z.NrDispozitiePrimar, "");
    EXPECT_EQ(z.id_fisa_calcul, -1);

    // The same list is filled again, so Populeaza() has to drop the earlier rows: 2, then 1, then
    // 0. An empty result still returns true.
    ASSERT_TRUE(l.Populeaza(2, 1));
    ASSERT_EQ(l.Lista.size(), 1u);
    EXPECT_EQ(l.Lista[0]->Titular, "Gaz Ion");
    ASSERT_TRUE(l.Populeaza(4, 1));
    EXPECT_TRUE(l.Lista.empty());
}

TEST_F(Anexa1, AHolderWithoutSectionFStopsTheAnnex)
{
    dosar(persoana({"FaraF", "Ion", "1"}), tdAjutorIncalzire);
    incarca();
    URaport_Incalzire_Anexa1b::TListaLiniiRaport l;
    EXPECT_THROW(l.Populeaza(1, 1), EroareAplicatie);
    // The exception must leave the cached case files usable, so their hash is checked after it.
    EXPECT_TRUE(Cache->ListaCuDosare->ListaDOSARE.ValidezHASH());
}

TEST_F(Anexa1, TheKindChoosesTitleAndSignaturesAndThePeriodHasNoBlank)
{
    // The signature row is found by the report's name, which depends on the kind: kind 3 prints as
    // 1c. It is changed before incarca() so that the window sees it.
    A->Exec("UPDATE SEMNATURI_PE_RAPOARTE SET ID_FUNCTIONAR_1 = 3, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
            "WHERE DENUMIRE_RAPORT = 'Anexa Nr. 1c'");
    const int p = titular("Lemne", 3);
    dosar(p, tdAjutorIncalzire);
    lunaInchisa(202312);
    incarca();

    TRaport_Incalzire_Anexa1b w;
    EXPECT_EQ(w.windowTitle(), "Anexa 1 - Situatia ajutoarelor pentru incalzire");
    try {
        w.InitialziareForm(5);
        FAIL();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Se incearca generarea raportului cu un parametru necunoscut (5). Stiu gestiona doar "
                               "valorile: 1, 2, 3, 4.");
    }
    // The refused 5 must not be stored; the same window then accepts 3.
    EXPECT_EQ(w.TipRaport, 0);
    w.InitialziareForm(3);
    ASSERT_TRUE(w.Genereaza(pdf("Anexa1c.PDF")));
    EXPECT_EQ(w.dsDateGeneraleRaport.Get(0, "perioada").AsText(), "decembrie2023");
    EXPECT_EQ(w.dsDateGeneraleRaport.Get(0, "semnatura_functionar1").AsText(), "Referentu Dan");
    ASSERT_EQ(w.dsLiniiRaport.RowCount(), 1);
    EXPECT_EQ(w.dsLiniiRaport.Get(0, "venit_per_membru").AsText(), "0,00");
    EXPECT_EQ(w.dsLiniiRaport.Get(0, "cuantum_buget_stat").AsText(), "0,00");
    EXPECT_EQ(w.dsLiniiRaport.Get(0, "numar_dispozitie").AsText(), "");
    const QString text = PdfPages(pdf("Anexa1c.PDF")).join("\n");
    EXPECT_TRUE(text.contains("ANEXA Nr. 1c"));
    EXPECT_TRUE(text.contains("combustibili solizi si lichizi"));
    EXPECT_TRUE(text.contains("decembrie2023"));
    EXPECT_TRUE(text.contains("Judetul Hunedoara"));
    EXPECT_TRUE(text.contains("Referentu Dan"));
    EXPECT_TRUE(text.contains("Pagina 1 din 1"));
}

// The statutory income column states the family's income per member as its sheet computed it, never the aid
// shared out among the members (320 lei for four would read 80,00).
TEST_F(Anexa1, AClosedMonthsAnnexPrintsTheIncomePerMemberOfTheSheet)
{
    const int p = titular("Lemne", 3);
    sectiuneaD(p, "2", "Sot");
    copil(p, QStringLiteral("A"));
    copil(p, QStringLiteral("B"));
    const int d = dosar(p, tdAjutorIncalzire);
    const int f = fisa(d, Currency::FromLei(320), Currency::FromLei(4), Currency::FromLei(2), -1,
                       Currency::FromLei(125));
    dispozitie({d, f, tdAjutorIncalzire, stare::Acordare, Zi(2023, 11, 5), Currency::FromLei(320), "41"});
    lunaInchisa(202312);
    incarca();

    TRaport_Incalzire_Anexa1b w;
    w.InitialziareForm(3);
    ASSERT_TRUE(w.Genereaza(pdf("Anexa1c.PDF")));
    ASSERT_EQ(w.dsLiniiRaport.RowCount(), 1);
    EXPECT_EQ(w.dsLiniiRaport.Get(0, "nr_membri").ToInteger(), 4);
    EXPECT_EQ(w.dsLiniiRaport.Get(0, "venit_per_membru").AsText(), "125,00");
    EXPECT_EQ(w.dsLiniiRaport.Get(0, "cuantum_buget_stat").AsText(), "320,00");
    const QString text = PdfPages(pdf("Anexa1c.PDF")).join("\n");
    EXPECT_TRUE(text.contains("125,00")) << text.toStdString();
    // The search covers the whole text, so the fixture's other amounts must not end in 80,00
    // either; 125,00 and 320,00 do not.
    EXPECT_FALSE(text.contains("80,00")) << text.toStdString();
}
