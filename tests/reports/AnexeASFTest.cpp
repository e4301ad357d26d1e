/*
 * Checks the two monthly annexes of the family allowances: Annex 3 with the rights newly granted
 * in a month, and Annex 4 with those changed or ended, showing the old and the new amount. Tests
 * write case files and decisions, then randuri() reloads the cache, collects the case files for
 * the chosen annex and fills the report from them. The window tests then close the month and load
 * the cache once more, because the month is written after randuri() has already loaded it.
 */
#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "reports/URaport_ASF.h"
#include "reports/ui/TRaport_ASF.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QFile>

using namespace testanexe;
using URaport_ASF::Anexa;

namespace {

class AnexeASF : public BazaAnexe
{
protected:
    // An empty partner makes a family of type 1, a name makes type 2; the rows show this as
    // TipFamilie. The counter gives each holder a different CNP: 181, 182 and so on.
    int titular(const char *nume, const char *partener = "", int strada = Strada)
    {
        const int p = persoana({QString::fromLatin1(nume), "Ion", QStringLiteral("18%1").arg(++m_cnp), strada});
        sectiuneaD(p, QString::fromLatin1(*partener ? "2" : "1"), QString::fromLatin1(partener));
        return p;
    }

    // Call it after the data is written, since it reloads the cache itself. The report is the
    // return value, so whether it could be filled is left in m_populat.
    std::unique_ptr<URaport_ASF::TRaport> randuri(Anexa anexa, int luna = 3, int an = 2024)
    {
        incarca();
        URaport_ASF::TListaDosareCuElemente dosare(anexa);
        dosare.Populeaza();
        auto r = std::make_unique<URaport_ASF::TRaport>(anexa);
        m_populat = r->Populeaza(luna, an, 1, dosare);
        return r;
    }

    // Holds the result of the latest randuri() call; check it before reading the rows.
    bool m_populat = false;

private:
    int m_cnp = 0;
};

} // namespace

TEST_F(AnexeASF, Annex3NewRightsOfTheMonthWithTheSheetsIncomePerMember)
{
    const int p = titular("Pop", "Sot");
    const int d = dosar(p, tdAlocatieSustinereFamilie);
    const int c = cerere(d, "C1", Zi(2024, 3, 1));
    // Four members, two children, the application's id and an income of 123,45 per member. The
    // allowance shared out would be 300 / 4 = 75, so the two cannot be confused.
    const int f = fisa(d, Currency::FromLei(300), Currency::FromLei(4), Currency::FromLei(2), c, Currency::FromRaw(1234500));
    // The last day of the month still belongs to it, while the decision dated one day later,
    // further down, does not.
    dispozitie({d, f, tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 3, 31), Currency::FromLei(300), "5"});
    // a holder with a second case file of the older scheme: its own row
    const int d2 = dosar(p, tdAlocatieComplementara);
    // This sheet states no income, so the row is expected to show zero.
    const int f2 = fisa(d2, Currency::FromLei(100), Currency());
    dispozitie({d2, f2, tdAlocatieComplementara, stare::Acordare, Zi(2024, 3, 2), Currency::FromLei(100), "6"});
    // next month's first day, and another kind of case file: not taken
    const int q = titular("Ene");
    const int d3 = dosar(q, tdAlocatieSustinereFamilie);
    dispozitie({d3, fisa(d3, Currency::FromLei(1)), tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 4, 1),
                Currency::FromLei(1), "7"});
    // Granted within the month but of type VMG, so only the type can keep it out.
    const int d4 = dosar(q, tdVMG);
    dispozitie({d4, fisa(d4, Currency::FromLei(1)), tdVMG, stare::Acordare, Zi(2024, 3, 5), Currency::FromLei(1), "8"});

    const auto r = randuri(Anexa::Anexa3);
    ASSERT_TRUE(m_populat);
    ASSERT_EQ(r->Lista.size(), 2u);
    const auto &a = *r->Lista[0];
    EXPECT_EQ(a.id_dosar, d) << "equal names keep the order of their case files";
    EXPECT_EQ(a.NrCerere, "C1");
    EXPECT_EQ(a.NrDispozitie, "5");
    EXPECT_EQ(a.CuantumLunarAlocatie, Currency::FromLei(300));
    EXPECT_EQ(a.VenitNetDePersoana, Currency::FromRaw(1234500)) << "the sheet's, not the allowance per member";
    // No child was added to the family's sections, so the 2 comes from the sheet.
    EXPECT_EQ(a.NrCopii, 2);
    EXPECT_EQ(a.TipFamilie, 2);
    EXPECT_EQ(r->Lista[1]->VenitNetDePersoana, Currency());

    // The rows are now checked through the window, which needs a closed month; it must find the
    // same two case files.
    lunaInchisa(202403);
    incarca();
    TRaport_ASF_Anexa3 w;
    ASSERT_TRUE(w.Genereaza(pdf("Anexa3.PDF")));
    ASSERT_EQ(w.ClientDataSet2.RowCount(), 2);
    EXPECT_EQ(w.ClientDataSet2.Get(0, "VenitNetPersoana").AsText(), "123,45");
}

TEST_F(AnexeASF, Annex4OldAndNewAmountsAndTheEndedRight)
{
    const int p = titular("Singur");
    const int d = dosar(p, tdAlocatieSustinereFamilie);
    // A change with no earlier issued decision. The sheet also brings a decision in the waiting
    // state, and that one must not count as the old amount.
    dispozitie({d, fisa(d, Currency::FromLei(1)), tdAlocatieSustinereFamilie, stare::Modificare, Zi(2024, 3, 10),
                Currency::FromLei(80), "11"});
    const int q = titular("Incetat", "Sotie");
    const int e = dosar(q, tdAlocatieSustinereFamilie);
    const int fe = fisa(e, Currency::FromLei(1));
    dispozitie({e, fe, tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 1, 10), Currency::FromLei(200), "1"});
    // The old amount is 200, from the grant two months earlier, and the new one is zero because
    // the right ended.
    dispozitie({e, fe, tdAlocatieSustinereFamilie, stare::Incetare, Zi(2024, 3, 12), Currency(), "12"});

    const auto r = randuri(Anexa::Anexa4);
    ASSERT_TRUE(m_populat);
    ASSERT_EQ(r->Lista.size(), 2u);
    // Rows come by name, so Incetat is before Singur although it was written second.
    const auto &inc = *r->Lista[0];
    EXPECT_EQ(inc.Titular_Nume, "Incetat");
    EXPECT_EQ(inc.CuantumVechi, Currency::FromLei(200));
    EXPECT_EQ(inc.CuantumNou, Currency());
    EXPECT_EQ(inc.NrDispozitie, "12");
    EXPECT_EQ(inc.TipFamilie, 2);
    const auto &s = *r->Lista[1];
    EXPECT_EQ(s.TipFamilie, 1);
    EXPECT_EQ(s.CuantumNou, Currency::FromLei(80));
    EXPECT_EQ(s.CuantumVechi, Currency()) << "the waiting decision the sheet brought was never issued";

    lunaInchisa(202403);
    incarca();
    TRaport_ASF_Anexa4 w;
    EXPECT_EQ(w.windowTitle(), "Colectare date generare raport ANEXA 4");
    ASSERT_TRUE(w.Genereaza(pdf("Anexa4.PDF")));
    ASSERT_EQ(w.ClientDataSet2.RowCount(), 2);
    // The mark depends on the decision's state: the ended right has DA, the changed one stays
    // blank.
    EXPECT_EQ(w.ClientDataSet2.Get(0, "Incetat").AsText(), "DA");
    EXPECT_EQ(w.ClientDataSet2.Get(0, "CuantumLunarAlocatie").AsText(), "0,00");
    EXPECT_EQ(w.ClientDataSet2.Get(0, "CuantumVechi").AsText(), "200,00");
    EXPECT_EQ(w.ClientDataSet2.Get(1, "Incetat").AsText(), "");
    const QString text = PdfPages(pdf("Anexa4.PDF")).join("\n");
    EXPECT_TRUE(text.contains("incetare drept martie 2024"));
    EXPECT_TRUE(text.contains("Incetare"));
    EXPECT_TRUE(text.contains("200,00"));
}

TEST_F(AnexeASF, ASingleDecisionPrintsNoOldAmount)
{
    const int p = titular("Unic");
    const int d = dosar(p, tdAlocatieSustinereFamilie);
    const int f = fisa(d, Currency::FromLei(1));
    // The waiting decision comes with the sheet, so it is deleted after fisa(). The change is then
    // the case file's only decision, and looking for an earlier one finds nothing.
    A->Sterge("DISPOZITIA_PRIMARULUI", "DELETE FROM DISPOZITIA_PRIMARULUI WHERE STARE = 'ASTEPTARE'");
    dispozitie({d, f, tdAlocatieSustinereFamilie, stare::Modificare, Zi(2024, 3, 10), Currency::FromLei(80), "1"});
    const auto r = randuri(Anexa::Anexa4);
    ASSERT_EQ(r->Lista.size(), 1u);
    EXPECT_EQ(r->Lista[0]->CuantumVechi, Currency());
}

TEST_F(AnexeASF, AMissingLookupStopsTheAnnexWithItsMessage)
{
    struct Caz
    {
        Anexa anexa;
        std::function<void(BazaAnexe &, int p, int d)> strica;
        QString mesaj;
    };
    const int p = titular("Fara");
    const int d = dosar(p, tdAlocatieSustinereFamilie);
    dispozitie({d, fisa(d, Currency::FromLei(1)), tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 3, 10),
                Currency::FromLei(80), "1"});
    // A grant and a change in the same month give both annexes a row for this holder, so each of
    // them has to look up the street.
    dispozitie({d, fisa(d, Currency::FromLei(1)), tdAlocatieSustinereFamilie, stare::Modificare, Zi(2024, 3, 11),
                Currency::FromLei(90), "2"});
    // The street is removed directly in the table, after the holder was created with a valid one.
    A->Exec(QStringLiteral("UPDATE PERSOANE SET ID_STRADA = NULL, UTILIZATOR = 'ana', CALCULATOR = 'PC' "
                           "WHERE ID_PERSOANA = %1").arg(p));
    for (Anexa a : {Anexa::Anexa3, Anexa::Anexa4}) {
        // Emptied on each pass, so that each annex is shown to record the message exactly once.
        mesaje.Inregistrator.Goleste();
        randuri(a);
        EXPECT_FALSE(m_populat);
        EXPECT_EQ(mesaje.Inregistrator.Texte(),
                  QStringList{"Am intampinat probleme la identificarea unei strazi din adresa unui titular de dosar!!!"});
    }
    lunaInchisa(202403);
    incarca();
    mesaje.Inregistrator.Goleste();
    TRaport_ASF_Anexa3 w;
    EXPECT_FALSE(w.Genereaza(pdf("Anexa3.PDF")));
    // A failed run must not leave a file that could pass for a finished annex.
    EXPECT_FALSE(QFile::exists(pdf("Anexa3.PDF")));
    // The persons in the cache must stay consistent after the annexes stopped early.
    EXPECT_TRUE(Cache->ListaPERSOANE->ValidezHASH());
}
