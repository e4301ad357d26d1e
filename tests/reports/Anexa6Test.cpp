/*
 * Checks the annex of monthly VMG payments, first as a bare row list and then as the window's data
 * sets and PDF. The fixture writes a case file with a sequence of decisions, and incarca() loads
 * it into the cache. Populeaza() takes the first day of a month and keeps the case files whose
 * latest decision started before that day and still grants an amount. The window tests also close
 * a month first, because the month is picked from a combo box, and the last two read the totals
 * line by text and by word position.
 */
#include "BazaAnexe.h"

#include "platform/report/Output.h"
#include "reports/Clipboard.h"
#include "reports/UAnexa6.h"
#include "reports/ui/IesireRaport.h"
#include "reports/ui/TAnexa6.h"
#include "tests/platform/report/PdfText.h"
#include "tests/platform/report/PdfWords.h"

#include <QComboBox>
#include <algorithm>
#include <QRegularExpression>
#include <QRadioButton>

using namespace testanexe;

namespace {

class Anexa6 : public BazaAnexe
{
protected:
    // A VMG case file whose decisions are (state, start of application, amount).
    int dosarCu(const Persoana &pers, std::initializer_list<std::tuple<QString, TDateTime, Currency>> dispozitii)
    {
        const int p = persoana(pers);
        const int d = dosar(p, tdVMG);
        // The sheet is worth 1 leu and is shared by the decisions, so an expected 350,00 can come
        // only from a decision.
        const int f = fisa(d, Currency::FromLei(1));
        int nr = 1;
        // Decisions are written in list order and numbered from 1. The order matters when two
        // start on the same day, as the later one in the list counts as the newer.
        for (const auto &[s, start, suma] : dispozitii)
            dispozitie({d, f, tdVMG, s, start, suma, QString::number(nr++)});
        return d;
    }
};

} // namespace

TEST_F(Anexa6, TheDecisionInForceAtTheMonthsStartAndTheTotals)
{
    // Raw values count ten-thousandths of a leu, so 1205000 is 120,50.
    const Currency c350 = Currency::FromLei(350), c120 = Currency::FromRaw(1205000);
    dosarCu({"Acordat", "Ana", "2"}, {{stare::Acordare, Zi(2024, 1, 10), c350}});
    dosarCu({"Modificat", "Dan", "1"},
            {{stare::Acordare, Zi(2023, 12, 1), Currency::FromLei(90)}, {stare::Modificare, Zi(2024, 1, 20), c120}});
    // Granted, then suspended before the month begins, so no row is expected although an earlier
    // decision granted 350.
    dosarCu({"Suspendat", "Ion", "3"},
            {{stare::Acordare, Zi(2023, 12, 1), c350}, {stare::Suspendare, Zi(2024, 1, 5), Currency()}});
    dosarCu({"Inceput", "Ion", "4"}, {{stare::Acordare, Zi(2024, 2, 1), c350}});   // starts on the month's first day
    // two decisions starting on one day: the newer one is in force
    dosarCu({"Incetat", "Ion", "5"},
            {{stare::Acordare, Zi(2024, 1, 7), c350}, {stare::Incetare, Zi(2024, 1, 7), Currency()}});
    incarca();

    UAnexa6::TListaLiniiRaport l;
    // The date is an exclusive limit: a decision starting on that very day is not yet in force. Of
    // the five case files, Acordat and Modificat remain, sorted by name.
    ASSERT_TRUE(l.Populeaza(Zi(2024, 2, 1), 1));
    ASSERT_EQ(l.Lista.size(), 2u);
    EXPECT_EQ(l.Lista[0]->nume, "Acordat");
    EXPECT_EQ(l.Lista[0]->suma_curenta, "350,00");
    EXPECT_EQ(l.Lista[1]->suma_curenta, "120,50");
    EXPECT_EQ(l.Lista[1]->suma_total, "120,50");
    EXPECT_EQ(l.Lista[1]->suma_restanta, "0,00");
    // 350,00 plus 120,50 makes 470,50, which is 4705000 in raw units.
    EXPECT_EQ(l.GetTotalCurent(), Currency::FromRaw(4705000));
    EXPECT_EQ(l.GetTOtalRestante(), Currency());

    ASSERT_TRUE(l.Populeaza(Zi(2024, 2, 1), 3));   // by CNP
    EXPECT_EQ(l.Lista[0]->nume, "Modificat");
    // Criterion 4 is unknown and must throw rather than leave the rows in some arbitrary order.
    EXPECT_THROW(l.Sortare(4, Zi(2024, 2, 1)), EroareAplicatie);
}

TEST_F(Anexa6, PaymentMethodsAndTheMessagesThatStopTheAnnex)
{
    // The last two fields are the street and the payment method. Method 2 prints VB with bank and
    // IBAN, 3 prints CP with the IBAN alone, 1 prints MP with neither, and 7 is not a known
    // method. The rows below come back by name: Banca, Cont, Necunoscut, Posta.
    dosarCu({"Banca", "Ion", "1", Strada, 2}, {{stare::Acordare, Zi(2024, 1, 1), Currency::FromLei(10)}});
    dosarCu({"Posta", "Ion", "2", Strada, 1}, {{stare::Acordare, Zi(2024, 1, 1), Currency::FromLei(10)}});
    dosarCu({"Cont", "Ion", "3", Strada, 3}, {{stare::Acordare, Zi(2024, 1, 1), Currency::FromLei(10)}});
    dosarCu({"Necunoscut", "Ion", "4", Strada, 7}, {{stare::Acordare, Zi(2024, 1, 1), Currency::FromLei(10)}});
    incarca();
    UAnexa6::TListaLiniiRaport l;
    ASSERT_TRUE(l.Populeaza(Zi(2024, 2, 1), 1));
    ASSERT_EQ(l.Lista.size(), 4u) << "an unknown method keeps its row";
    EXPECT_EQ(QStringList({l.Lista[0]->mod_plata, l.Lista[0]->banca, l.Lista[0]->iban}),
              QStringList({"VB", "BCR", "RO49AAAA1B31007593840000"}));
    EXPECT_EQ(QStringList({l.Lista[1]->mod_plata, l.Lista[1]->banca, l.Lista[1]->iban}),
              QStringList({"CP", "", "RO49AAAA1B31007593840000"}));
    EXPECT_EQ(QStringList({l.Lista[2]->mod_plata, l.Lista[2]->banca}), QStringList({"", ""}));
    EXPECT_EQ(QStringList({l.Lista[3]->mod_plata, l.Lista[3]->iban}), QStringList({"MP", ""}));
    // The whole list is compared, so the three valid methods must not record a message of their
    // own.
    EXPECT_EQ(mesaje.Inregistrator.Texte(),
              QStringList{"PROBLEMA!!!\nPentru titularul de dosar cu CNP 4 nu este configurat corect modul de plata!"});
    // The CNP from the message is also left on the clipboard.
    EXPECT_EQ(UltimulTextCopiat(), "4");

    // a holder without a street stops it, with the CNP on the clipboard
    mesaje.Inregistrator.Goleste();
    dosarCu({"FaraStrada", "Ion", "5", -1}, {{stare::Acordare, Zi(2024, 1, 1), Currency::FromLei(10)}});
    incarca();
    EXPECT_FALSE(l.Populeaza(Zi(2024, 2, 1), 1));
    // The holder with method 7 is still in the database and may record its own message in this
    // run, so only the last one is compared.
    EXPECT_EQ(mesaje.Inregistrator.Texte().last(),
              "PROBLEMA!!!\nAm intampinat probleme la identificarea strazii pentru titular de dosar 5!");
    EXPECT_EQ(UltimulTextCopiat(), "5");
    // Populeaza() gave up midway, and the cached persons must still be consistent afterwards.
    EXPECT_TRUE(Cache->ListaPERSOANE->ValidezHASH());
}

TEST_F(Anexa6, TheWindowComputesForTheSelectedMonthInItsOwnYear)
{
    lunaInchisa(202301);
    lunaInchisa(202401);
    // The two case files tell the years apart: in January 2023 only Vechi is being paid, in
    // January 2024 only Nou. A window that took the month but the wrong year would list the other
    // holder.
    dosarCu({"Vechi", "Ion", "1"}, {{stare::Acordare, Zi(2022, 12, 5), Currency::FromLei(350)},
                                    {stare::Incetare, Zi(2023, 6, 1), Currency()}});
    dosarCu({"Nou", "Ana", "2"}, {{stare::Acordare, Zi(2023, 12, 5), Currency::FromLei(120)}});
    incarca();
    TAnexa6 w;
    EXPECT_EQ(w.windowTitle(), "Anexa 6 -> Situatie centralizatoare plati VMG");
    w.RzComboBox1->setCurrentIndex(2);   // ianuarie 2023, AN_CURENT being 2024
    // Guards the index: if the combo box were filled in another order, the test would stop here
    // instead of failing on the rows.
    ASSERT_EQ(w.RzComboBox1->currentText(), "ianuarie 2023");
    ASSERT_TRUE(w.Genereaza(pdf("Anexa6.PDF")));
    ASSERT_EQ(w.ClientDataSet2.RowCount(), 1);
    EXPECT_EQ(w.ClientDataSet2.Get(0, "Titular_Nume").AsText(), "Vechi");
    EXPECT_EQ(w.ClientDataSet2.Get(0, "LunaDrept").ToInteger(), 1);
    EXPECT_EQ(w.ClientDataSet2.Get(0, "AnDrept").ToInteger(), 2023);
    const QString text = PdfPages(pdf("Anexa6.PDF")).join("\n");
    EXPECT_TRUE(text.contains("Plati VMG aferente lunii ianuarie 2023"));
    EXPECT_TRUE(text.contains("SUME TOTALE:"));
    EXPECT_TRUE(text.contains("350,00"));
    EXPECT_TRUE(text.contains("Deva, Str. Piata Unirii, Nr. 4")) << "the address as Annex 14 prints it";
    EXPECT_EQ(w.dsDateGenerale.Get(0, "TotalSume").AsText(), "350,00");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "TotalSumeRestante").AsText(), "0,00");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "DelegatNume").AsText(), "Primarescu Ion");
    EXPECT_EQ(w.dsDateGenerale.Get(0, "PrimarNumeSiPrenume").AsText(), "Delegatu Ana");

    // no criterion checked
    w.RzRadioButton1->setAutoExclusive(false);
    // Qt does not let the checked button of an auto-exclusive group be cleared, so the exclusivity
    // is lifted first; otherwise a criterion would remain and nothing would throw.
    w.RzRadioButton1->setChecked(false);
    EXPECT_THROW(w.Genereaza(pdf("x.pdf")), EroareAplicatie);
}

// Each total prints in its own cell, under its column: a reader of the PDF sees three amounts.
TEST_F(Anexa6, TheTotalsLineKeepsEachTotalApart)
{
    lunaInchisa(202401);
    dosarCu({"Mare", "Ion", "1"}, {{stare::Acordare, Zi(2023, 12, 5), Currency::FromLei(41401)}});
    dosarCu({"Mic", "Ana", "2"}, {{stare::Acordare, Zi(2023, 12, 5), Currency::FromLei(350)}});
    incarca();
    TAnexa6 w;
    w.RzComboBox1->setCurrentIndex(1);
    ASSERT_TRUE(w.Genereaza(pdf("Anexa6.PDF")));
    const QString text = PdfPages(pdf("Anexa6.PDF")).join("\n");
    // Cuts the text at the caption, so the amounts in the rows above cannot satisfy the pattern.
    const QString totaluri = text.mid(text.indexOf("SUME TOTALE:"), 80);
    // 41401 plus 350 is 41751, printed as the current, overdue and full totals. The blanks
    // required between them fail the match when two cells run together, as in 41.751,000,00.
    EXPECT_TRUE(totaluri.contains(QRegularExpression("SUME TOTALE:\\s+41\\.751,00\\s+0,00\\s+41\\.751,00")))
        << totaluri.toStdString();
}

// A big town's month passes a million lei: its totals print whole, each inside its own cell, and do not
// run into the caption before them.
TEST_F(Anexa6, ATotalOfMillionsPrintsWholeInItsCell)
{
    lunaInchisa(202401);
    dosarCu({"Mare", "Ion", "1"}, {{stare::Acordare, Zi(2023, 12, 5), Currency::FromLei(1234001)}});
    dosarCu({"Mic", "Ana", "2"}, {{stare::Acordare, Zi(2023, 12, 5), Currency::FromLei(350)}});
    incarca();
    TAnexa6 w;
    w.RzComboBox1->setCurrentIndex(1);
    ASSERT_TRUE(w.Genereaza(pdf("Anexa6.PDF")));
    // Plain text cannot show that one amount overlaps another, so this test works on words with
    // their boxes on the page.
    const std::vector<PdfWord> cuvinte = PdfWords(pdf("Anexa6.PDF"));
    // The caption is split into words at its blank, and its second word is the one next to the
    // amounts.
    const auto eticheta = std::find_if(cuvinte.begin(), cuvinte.end(), [](const PdfWord &c) { return c.text == "TOTALE:"; });
    ASSERT_NE(eticheta, cuvinte.end());
    std::vector<PdfWord> linie;
    // A word belongs to the totals line when its vertical centre lies within 2 units of the
    // caption's and it starts no further left than the caption.
    for (const PdfWord &c : cuvinte)
        if (std::abs((c.y0 + c.y1) / 2 - (eticheta->y0 + eticheta->y1) / 2) < 2 && c.x0 >= eticheta->x0)
            linie.push_back(c);
    // The words need not come in reading order, so they are put from left to right before they are
    // compared by position.
    std::sort(linie.begin(), linie.end(), [](const PdfWord &a, const PdfWord &b) { return a.x0 < b.x0; });
    // The caption and three totals. A broken amount would give more words and a merged pair fewer,
    // and the indexes below rely on this count.
    ASSERT_EQ(linie.size(), 4u);
    EXPECT_EQ(linie[1].text, "1.234.351,00");
    EXPECT_EQ(linie[2].text, "0,00");
    EXPECT_EQ(linie[3].text, "1.234.351,00");
    // Each word must end before the next one starts. Adding 1 to i, rather than taking 1 from the
    // unsigned size, keeps the bound from wrapping on an empty line.
    for (size_t i = 0; i + 1 < linie.size(); ++i)
        EXPECT_LE(linie[i].x1, linie[i + 1].x0) << linie[i].text.toStdString() << " runs into "
                                                << linie[i + 1].text.toStdString();
}
