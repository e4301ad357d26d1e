/*
 * Checks how case files are counted by type, summed over persons and spread by number of files per
 * person. The first test feeds type numbers straight to the counter; the second writes persons
 * with 0, 1, 2 and 11 files and follows them through the list, its sorting, the window and the
 * printed pages. The list and the window both depend on incarca having run after the rows were
 * written.
 */
#include "tests/reports/BazaPrevizualizare.h"

#include "core/util/EroareAplicatie.h"
#include "decisions/UForm_Raport_CentralizatorNumarDosare.h"
#include "decisions/ui/TForm_Raport_CentralizatorNumarDosare.h"

#include <QComboBox>
#include <QRegularExpression>

using namespace testanexe;
using namespace UForm_Raport_CentralizatorNumarDosare;

namespace {

using Centralizator = BazaPrevizualizare;

} // namespace

TEST(CentralizatorTipuri, EnergySupplementsAndTheReservedTypeCountInTheTotalOnly)
{
    TNumarDosare n;
    // Each type is added once, so a named counter above 1 would mean that a type landed in the
    // wrong place, while the total must reach 10.
    for (int tip : {1, 2, 3, 4, 5, 6, 7, 8, 100, 200})
        n.Adauga(tip);
    EXPECT_EQ(n.NrDosareVMG, 1);
    EXPECT_EQ(n.NrDosareAlocatieMonoparentala, 1);
    EXPECT_EQ(n.NrDosareAlocatieComplementara, 1);
    EXPECT_EQ(n.NrDosareIncalziare, 1);
    EXPECT_EQ(n.NrDosareSuplimentEducational, 1);
    EXPECT_EQ(n.NrDosareASF_Total, 0);
    EXPECT_EQ(n.NrDosare_TOTAL, 10);
    try {
        n.Adauga(9);
        FAIL();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "A aparut un tip nou de dosare si ai uitat aici sa-i implementezi cod( - 9 - )?!?!?");
    }
    // The refused type must not be counted: the total stays at 10 after the throw.
    EXPECT_EQ(n.NrDosare_TOTAL, 10);
}

TEST_F(Centralizator, CountsPerPersonTotalsAndTheDistributionOnPageTwo)
{
    persoana({"Zero", "Ion", "1"});
    const int doi = persoana({"Doi", "Ion", "2"});
    dosar(doi, tdVMG);
    dosar(doi, tdAjutorIncalzire);
    const int multe = persoana({"Multe", "Ion", "3"});
    for (int i = 0; i < 11; ++i)
        dosar(multe, tdAjutorUrgenta);
    const int energie = persoana({"Energie", "Ion", "4"});
    dosar(energie, tdSuplimentEnergieLemne);
    incarca();

    TListaLiniiRaport l;
    // Order 2 sorts by number of files, rising: 0, 1, 2, 11. The grand total is their sum, 14.
    l.PopuleazaLista(2);
    ASSERT_EQ(l.Lista.size(), 4u);
    EXPECT_EQ(l.Lista[0]->nume_si_prenume, "Zero Ion");
    EXPECT_EQ(l.Lista[1]->nume_si_prenume, "Energie Ion");
    EXPECT_EQ(l.Lista[1]->NrDosare_TOTAL, 1);
    EXPECT_EQ(l.Lista[2]->NrDosareVMG, 1);
    EXPECT_EQ(l.Lista[2]->NrDosareIncalziare, 1);
    EXPECT_EQ(l.Lista[2]->NrDosare_TOTAL, 2);
    EXPECT_EQ(l.Lista[3]->NrDosare_TOTAL, 11);
    EXPECT_EQ(l.NrDosare_TOTAL, 14);
    EXPECT_EQ(l.NrDosareAjutorUrgenta, 11);
    EXPECT_EQ(l.cu[0], 1);
    EXPECT_EQ(l.cu[1], 1);
    EXPECT_EQ(l.cu[2], 1);
    EXPECT_EQ(l.cu[10], 0);
    // Order 1 sorts by name, which brings Doi to the front; 3 is no known order and throws.
    l.Sortare(1);
    EXPECT_EQ(l.Lista[0]->nume_si_prenume, "Doi Ion");
    EXPECT_THROW(l.Sortare(3), EroareAplicatie);

    TForm_Raport_CentralizatorNumarDosare w;
    EXPECT_EQ(w.RzComboBox1->currentIndex(), 1);
    // Index 0 stands for no choice: the window warns and opens no preview.
    w.RzComboBox1->setCurrentIndex(0);
    w.RzBitBtn1Click();
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{"Va rugam specificati o metoda de ordonare a documentului"});
    EXPECT_EQ(previzualizari, 0);
    w.RzComboBox1->setCurrentIndex(2);
    w.RzBitBtn1Click();
    ASSERT_EQ(previzualizari, 1);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(w.dsDateGenerale.Get(0, "AdresaUnitate").AsText(), "Deva, Str. Piata Unirii, Nr. 4, C.P. 330152, Jud. Hunedoara");
    const QStringList p = pagini();
    ASSERT_GE(p.size(), 2);
    const QString doua = p.last();
    // The line break in the pattern pins the whole number, so a count of 1 cannot match the start
    // of 11.
    EXPECT_TRUE(doua.contains(QRegularExpression("Cu cate 2 dosare:\\s+1\\n")));
    EXPECT_TRUE(doua.contains(QRegularExpression("Cu cate 10 dosare:\\s+0\\n"))) << "eleven case files count on no line";
    for (const char *s : {"persoane per numar dosare", " Fara dosare:", " Cu cate 1 dosar:", " Cu cate 2 dosare:",
                          " Cu cate 10 dosare:"})
        EXPECT_TRUE(doua.contains(QLatin1String(s).trimmed())) << s << "\n" << doua.toStdString();
    EXPECT_TRUE(p.first().contains("Multe Ion"));
    EXPECT_TRUE(p.first().contains("TOTAL:"));
}
