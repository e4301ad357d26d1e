/*
 * Runs the monthly statistic and the rap_anexa_17 counts against rows written to a test database,
 * then reads the results back at each level: result objects or stored procedure, report datasets,
 * printed text. Each test writes its persons, case files, sheets and decisions first, calls
 * incarca() after that and only then opens a report window. The chosen month decides which
 * decisions count, so the dates sit on and around its edges.
 */
#include "BazaPrevizualizare.h"

#include "reports/URaport_Statistic1.h"
#include "reports/ui/TFRM_Anexa17.h"
#include "reports/ui/TRaport_Statistic1.h"

#include <QComboBox>

using namespace testanexe;

namespace teststatistice {

class Statistice : public BazaPrevizualizare
{
protected:
    // A VMG (or other) case file of a household of `membri` whose decisions are (state, start, amount),
    // all on the one sheet.
    int familie(const QString &nume, const QString &cnp, int membri,
                std::initializer_list<std::tuple<QString, TDateTime, Currency>> dispozitii, int tip = tdVMG)
    {
        const int p = persoana({nume, QStringLiteral("Ion"), cnp});
        const int d = dosar(p, tip);
        // The sheet carries 1 leu for every family while the expected amounts come from the
        // decisions, so a report that took the sheet's amount would fail. The member count travels
        // as a Currency too: FromLei(4) stands for four persons.
        const int f = fisa(d, Currency::FromLei(1), Currency::FromLei(membri));
        // The numbers come from m_nr, which runs on across the families of a test, so none
        // repeats.
        for (const auto &[s, start, suma] : dispozitii)
            dispozitie({d, f, tip, s, start, suma, QString::number(++m_nr)});
        return d;
    }

    int m_nr = 0;
};

// Reads a row as display text, in field order, so one list comparison checks both values and
// formatting.
QStringList Rand(const report::DataTable &t, int r)
{
    QStringList l;
    for (int c = 0; c < t.FieldCount(); ++c)
        l << report::ValueToText(t.Get(r, c));
    return l;
}

} // namespace teststatistice

using namespace teststatistice;

TEST_F(Statistice, StatisticOneGroupsTheAmountsInPaymentByFamilySize)
{
    const TDateTime ian = Zi(2024, 1, 10);
    // Raw amounts have four implied decimals: 1505000 is 150,50 lei. Beta goes in before Alfa, so
    // insertion order cannot satisfy the name order checked below.
    familie("Beta", "2", 2, {{stare::Acordare, ian, Currency::FromRaw(1505000)}});
    // 80 lei from November, 100 lei from 10 January: February must take the later decision alone.
    familie("Alfa", "1", 2, {{stare::Acordare, Zi(2023, 11, 1), Currency::FromLei(80)}, {stare::Modificare, ian, Currency::FromLei(100)}});
    familie("Gama", "3", 4, {{stare::Acordare, Zi(2024, 2, 29), Currency::FromLei(300)}});   // applies from the last day
    // not counted: suspended in the month, granted after it, another benefit, a refusal
    familie("Suspendat", "4", 2, {{stare::Acordare, ian, Currency::FromLei(90)}, {stare::Suspendare, Zi(2024, 2, 15), Currency()}});
    familie("Tarziu", "5", 3, {{stare::Acordare, Zi(2024, 3, 1), Currency::FromLei(90)}});
    familie("Alocatie", "6", 3, {{stare::Acordare, ian, Currency::FromLei(90)}}, tdAlocatieSustinereFamilie);
    familie("Respins", "7", 1, {{stare::Neacordare, ian, Currency()}});
    incarca();

    URaport_Statistic1::TRezultate r;
    r.Populeaza(2, 2024);
    // Left over are Alfa, Beta and Gama. A wrong size ends the test here, since the lines below
    // index into the list.
    ASSERT_EQ(r.Lista().size(), 3u);
    EXPECT_EQ(r.Lista()[0]->nume_si_prenume, "Alfa Ion") << "by size, then name";
    EXPECT_EQ(r.Lista()[0]->cuantum, Currency::FromLei(100)) << "the decision in force, not the first";
    EXPECT_EQ(r.Lista()[2]->nr_persoane_in_familie, 4);
    // Two groups, for sizes 2 and 4; the sizes 1 and 3 have no counted family and get no row.
    ASSERT_EQ(r.ListaMaster().size(), 2u);
    EXPECT_EQ(r.ListaMaster()[0]->NrPozitii, 2);
    EXPECT_EQ(r.TotalNrDosare, 3);
    EXPECT_EQ(r.TotalCuantum, Currency::FromRaw(5505000));

    TRaport_Statistic1 w;
    EXPECT_TRUE(w.Genereaza(2, 2024, pdf("statistic.pdf")));
    ASSERT_EQ(w.dsMasterData.RowCount(), 2);
    // Family size, number of files and their sum: 100 + 150,50 for the two families of two.
    EXPECT_EQ(Rand(w.dsMasterData, 0), QStringList({"2", "2", "250,50"}));
    EXPECT_EQ(Rand(w.dsMasterData, 1), QStringList({"4", "1", "300,00"}));
    ASSERT_EQ(w.dsDetalii.RowCount(), 3);
    EXPECT_EQ(Rand(w.dsDetalii, 1), QStringList({"2", "Beta Ion", "150,50", "2"}));
    EXPECT_EQ(w.dsDateGenerale.Get(0, "total_nr_dosare").AsText(), "3");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "total_cuantum").AsText(), "550,50");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "adresa").AsText(), "Deva, Str. Piata Unirii, Nr. 4, C.P. 330152");
    const QString t = PdfPages(pdf("statistic.pdf")).join('\n');
    for (const char *s : {"SITUATIE STATISTICA", "pentru februarie, 2024", "Primaria Deva", "2 persoana:", "Beta Ion",
                          "2 dosare", "250,50 Lei", "4 persoana:", "1 dosare", "300,00 Lei", "TOTAL GENERAL:",
                          "Numar dosare:", "550,50"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("Suspendat"));

    // a month before any payment: the header and totals of nothing
    EXPECT_TRUE(w.Genereaza(10, 2023, pdf("gol.pdf")));
    // The window is the one used for February, so its rows must be gone before the new month is
    // filled. October 2023 lies before the earliest start, 1 November.
    EXPECT_EQ(w.dsMasterData.RowCount(), 0);
    EXPECT_EQ(w.dsDetalii.RowCount(), 0);
    const QString g = PdfPages(pdf("gol.pdf")).join('\n');
    for (const char *s : {"SITUATIE STATISTICA", "pentru octombrie, 2023", "TOTAL GENERAL:", "0,00"})
        EXPECT_TRUE(g.contains(QLatin1String(s))) << s << "\n" << g.toStdString();
    EXPECT_EQ(w.dsDateGenerale.Get(0, "total_nr_dosare").AsText(), "0");
}

TEST_F(Statistice, StatisticOneWindowPreviewsTheChosenMonth)
{
    familie("Alfa", "1", 1, {{stare::Acordare, Zi(2024, 1, 10), Currency::FromLei(100)}});
    incarca();
    TRaport_Statistic1 w;
    w.RzComboBox1->setCurrentIndex(w.RzComboBox1->findText("2024"));
    // No month is chosen yet, so the button must stop at the message, before any preview.
    w.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Nu ati specificat luna de calcul!"});
    EXPECT_EQ(previzualizari, 0);
    // Index 3 is March, so the months start at index 1. The January grant has no later decision
    // and is still in payment then.
    w.RzComboBox2->setCurrentIndex(3);
    w.RzBitBtn1Click();
    EXPECT_EQ(previzualizari, 1);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_TRUE(text().contains("pentru martie, 2024"));
    EXPECT_TRUE(text().contains("1 persoana:"));
}

// One person alone granted in March and a family of three granted in January and suspended in March.
TEST_F(Statistice, AnnexSeventeenCountsApplicationsAndGrantsByFamilySize)
{
    const int singur = dosar(persoana({"Singur", "Ion", "1"}), tdVMG);
    const int cerereSingur = cerere(singur, QStringLiteral("12"), Zi(2024, 3, 5));
    const int fisaSingur = fisa(singur, Currency::FromLei(200), Currency::FromLei(1), Currency(), cerereSingur);
    dispozitie({singur, fisaSingur, tdVMG, stare::Acordare, Zi(2024, 3, 10), Currency::FromLei(200), "1", Zi(2024, 3, 1)});

    const int familie3 = dosar(persoana({"Familie", "Ana", "2"}), tdVMG);
    const int cerereFamilie = cerere(familie3, QStringLiteral("3"), Zi(2024, 1, 8));
    const int fisaFamilie = fisa(familie3, Currency::FromLei(300), Currency::FromLei(3), Currency(), cerereFamilie);
    // Decided on 15 January but in effect from 1 February, the date on which the February check of
    // c133 below turns.
    dispozitie({familie3, fisaFamilie, tdVMG, stare::Acordare, Zi(2024, 1, 15), Currency::FromLei(300), "2", Zi(2024, 2, 1)});
    dispozitie({familie3, fisaFamilie, tdVMG, stare::Suspendare, Zi(2024, 3, 12), Currency(), "3", Zi(2024, 3, 1)});
    // another benefit's case file counts nowhere
    const int asf = dosar(persoana({"Alocatie", "Ion", "3"}), tdAlocatieSustinereFamilie);
    const int fisaAsf = fisa(asf, Currency::FromLei(50), Currency::FromLei(2), Currency(), cerere(asf, "9", Zi(2024, 3, 2)));
    dispozitie({asf, fisaAsf, tdAlocatieSustinereFamilie, stare::Acordare, Zi(2024, 3, 10), Currency::FromLei(50), "4"});

    // rows 1 to 7 of columns 1 to 5
    const std::vector<std::vector<int>> asteptat = {
        {1, 1, 0, 1, 1}, {0, 0, 0, 0, 0}, {0, 1, 1, 0, 1}, {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 2, 1, 1, 2},
    };
    // The digits after c1 are row and column: r = 3 and k = 5 read c135.
    for (int r = 1; r <= 7; ++r)
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(A->Int64(QStringLiteral("select c1%1%2 from rap_anexa_17(3)").arg(r).arg(k)),
                      asteptat[size_t(r - 1)][size_t(k - 1)])
                << "row " << r << " column " << k;
            // Row 7 is the total. Comparing it with the sum read back for rows 1 to 6 tests the
            // procedure against itself, apart from the table above: column 2 gives 1 + 1 = 2.
            if (r == 7) {
                int64_t suma = 0;
                for (int rr = 1; rr <= 6; ++rr)
                    suma += A->Int64(QStringLiteral("select c1%1%2 from rap_anexa_17(3)").arg(rr).arg(k));
                EXPECT_EQ(A->Int64(QStringLiteral("select c17%1 from rap_anexa_17(3)").arg(k)), suma) << k;
            }
        }
    // February: the family's grant is counted in the year, not in the month; out of range gives zeros
    EXPECT_EQ(A->Int64("select c134 from rap_anexa_17(2)"), 0);
    EXPECT_EQ(A->Int64("select c135 from rap_anexa_17(2)"), 1);
    EXPECT_EQ(A->Int64("select c133 from rap_anexa_17(2)"), 0) << "granted from 1 February: not before its start";
    // Month 13 exists in no year, and the call must still return zero.
    EXPECT_EQ(A->Int64("select c172 from rap_anexa_17(13)"), 0);

    incarca();
    TFRM_Anexa17 a(nullptr);
    a.RzComboBox1->setCurrentIndex(3);
    a.RzBitBtn1Click();
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << mesaje.Inregistrator.Texte().join('\n').toStdString();
    EXPECT_EQ(previzualizari, 1);
    // The window must show the figures of the March table: 1 in row 1 column 4, 2 in row 7 column
    // 2.
    EXPECT_EQ(a.DateRaport.Get(0, "c114").AsText(), "1");
    EXPECT_EQ(a.DateRaport.Get(0, "c172").AsText(), "2");
    EXPECT_EQ(a.DateRaport.Get(0, "c179").AsText(), "0,00");
    EXPECT_FALSE(text().contains("RAP_ANEXA_17"));
    EXPECT_TRUE(text().contains("RAPORT STATISTIC"));
    EXPECT_FALSE(A->DM->TR.Active());
}
