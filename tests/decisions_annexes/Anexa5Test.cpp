/*
 * Checks the monthly annex of new grants at two levels: the list of rows filled for March 2024,
 * and the window that turns such rows into a PDF. Each test first writes persons, sheets and
 * decisions, then has incarca run, and only after that fills the list or opens the window. Bad
 * data has to surface as an exception or a message, and the window must then leave no PDF behind.
 */
#include "tests/reports/BazaAnexe.h"

#include "decisions/ui/TAnexa5.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QFile>

using namespace testanexe;

namespace {

class Anexa5 : public BazaAnexe
{
protected:
    // Returns the id of the case file, not of the person, so a test can hang further requests,
    // sheets and decisions on the same file. The amount goes on both the sheet and the decision.
    int acordat(const char *nume, TDateTime cand, const char *nr, int suma, int tipLocuinta = 1,
                Currency membri = Currency::FromLei(2), int strada = Strada)
    {
        const int p = persoana({QString::fromLatin1(nume), "Ion", "1", strada});
        sectiuneaF(p, tipLocuinta);
        const int d = dosar(p, tdVMG);
        const int f = fisa(d, Currency::FromLei(suma), membri);
        dispozitie({d, f, tdVMG, stare::Acordare, cand, Currency::FromLei(suma), QString::fromLatin1(nr)});
        return d;
    }

    // Runs incarca itself, so every row a test needs must be written before this call.
    bool populeaza(UAnexa5::TListaLiniiRaport &l, int luna = 3)
    {
        incarca();
        UAnexa5::TListaDosareCuElemente dosare;
        dosare.Populeaza();
        return l.Populeaza(luna, 2024, 1, dosare);
    }
};

} // namespace

TEST_F(Anexa5, GrantsDrawnUpInTheMonthOneRowPerCaseFile)
{
    const int d = acordat("Dublu", Zi(2024, 3, 2), "10", 100, 1, Currency::FromRaw(35000));   // 3.5 members
    cerere(d, "C1", Zi(2024, 2, 20));
    const int c2 = cerere(d, "C2", Zi(2024, 2, 21));
    // This sheet has 1 member against 3.5 on the first. The row takes its decision, amount and
    // request from here, yet shows 4, so the member count follows the first sheet.
    const int f = fisa(d, Currency::FromLei(150), Currency::FromLei(1), Currency(), c2);
    const int zNoua = dispozitie({d, f, tdVMG, stare::Acordare, Zi(2024, 3, 20), Currency::FromLei(150), "11"});
    // 31 March and 1 April lie on either side of the month's end: the first is listed, the second
    // is not, which leaves two rows.
    acordat("Ultima", Zi(2024, 3, 31), "12", 90, 2);
    acordat("Aprilie", Zi(2024, 4, 1), "13", 90);

    UAnexa5::TListaLiniiRaport l;
    ASSERT_TRUE(populeaza(l));
    ASSERT_EQ(l.Lista.size(), 2u);
    const auto &a = *l.Lista[0];
    EXPECT_EQ(a.Titular_Nume, "Dublu");
    EXPECT_EQ(a.id_dispozitie, zNoua);
    EXPECT_EQ(a.NrDispozitie, "11");
    EXPECT_EQ(a.CuantumLunarAlocatie, Currency::FromLei(150));
    EXPECT_EQ(a.NrCerere, "C2");
    EXPECT_EQ(a.NrCopii, 4) << "the sheet's 3.5 members, to the nearest whole, as the decision states them";
    EXPECT_EQ(a.TipLocuinta, "A");
    EXPECT_EQ(a.Adresa_Strada, "Unirii");
    EXPECT_EQ(a.Adresa_CodPostal, "330001");
    EXPECT_EQ(l.Lista[1]->Titular_Nume, "Ultima");
    EXPECT_EQ(l.Lista[1]->TipLocuinta, "B");
}

TEST_F(Anexa5, DataFaultsStopTheAnnex)
{
    // Types 1 and 2 print as A and B; 3 has no letter and must raise the error.
    acordat("Ciudat", Zi(2024, 3, 2), "10", 100, 3);
    UAnexa5::TListaLiniiRaport l;
    try {
        populeaza(l);
        FAIL();
    } catch (const EroareAplicatie &e) {
        EXPECT_TRUE(e.Message().startsWith("La persoana cu CNP: 1, nu este stabilit corect tip locuinta.\n"));
    }
    EXPECT_TRUE(Cache->InfoPersoane->ListaPERSOANE_F->ValidezHASH());

    // Repairs the housing type, so the street id of -1 below is the only fault left.
    A->Exec("UPDATE PERSOANE_F SET F_TIP_LOCUINTA = 1, UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    acordat("FaraStrada", Zi(2024, 3, 3), "11", 100, 1, Currency::FromLei(1), -1);
    lunaInchisa(202403);
    incarca();
    TAnexa5 w;
    EXPECT_FALSE(w.Genereaza(pdf("Anexa5.PDF")));
    EXPECT_FALSE(QFile::exists(pdf("Anexa5.PDF")));
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"Am intampinat probleme la identificarea unei strazi din adresa unui titular de dosar!!!"});
    EXPECT_TRUE(Cache->ListaPERSOANE->ValidezHASH());
}

TEST_F(Anexa5, TheWindowPrintsTheMonthsGrants)
{
    acordat("Popescu", Zi(2024, 3, 5), "10", 1234);
    lunaInchisa(202403);
    incarca();
    TAnexa5 w;
    EXPECT_EQ(w.windowTitle(), "Anexa 5 - Borderou documente stabilire plati noi VMG");
    ASSERT_TRUE(w.Genereaza(pdf("Anexa5.PDF")));
    EXPECT_EQ(w.dsDateGenerale.Get(0, "DelegatNume").AsText(), "Primarescu Ion");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "PrimarNumeSiPrenume").AsText(), "Delegatu Ana");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "Adresa").AsText(), "Str. Piata Unirii, Nr. 4");
    const QString text = PdfPages(pdf("Anexa5.PDF")).join("\n");
    EXPECT_TRUE(text.contains("stabilire plati drepturi noi pentru martie 2024"));
    EXPECT_TRUE(text.contains("Popescu"));
    // The amount 1234 prints with a dot for thousands, a comma and two decimals.
    EXPECT_TRUE(text.contains("1.234,00"));
    EXPECT_TRUE(text.contains("LEGENDA SI EXPLICATII:"));
}
