/*
 * Runs the Romanian formatting functions through the report engine's own expressions, and checks
 * their registration and the list of report commands. The fixture registers the functions, builds
 * a three-row table and attaches it to a report; eval then compiles a text and evaluates it on a
 * chosen row.
 */
#include "datamodel/UGeneratorRapoarte.h"
#include "app/URegFunctiiKebInRapoarte.h"
#include "platform/report/Expression.h"
#include "platform/report/Functions.h"

#include <gtest/gtest.h>

using namespace report;

class FunctiiKeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registered before any expression is compiled, and taken out again in TearDown because
        // the registry is shared by the whole process.
        InregistreazaFunctiiKeb();
        rows.AddField("Suma", FieldKind::Money).AddField("Data", FieldKind::Date);
        rows.Append();
        // Raw money counts ten-thousandths: 12345670 is 1.234,5670. Two decimals must give
        // 1.234,56, so digits are cut, not rounded to 57.
        rows.Set("Suma", Currency::FromRaw(12345670));
        rows.Set("Data", QDate(2004, 7, 28));
        rows.Append();   // both fields Null
        rows.Append();
        // 1.234,99 without decimals must give 1.234; rounding would give 1.235.
        rows.Set("Suma", Currency::FromRaw(12349900));
        rep.AddTable("fRanduri", rows);
    }
    void TearDown() override { ScoateFunctiiKeb(); }

    QString eval(const QString &text, int row)
    {
        EvalContext c;
        c.report = &rep;
        c.table = &rows;
        c.row = row;
        return TextTemplate::Compile(text, rep).Evaluate(c);
    }

    Report rep;
    DataTable rows;
};

TEST_F(FunctiiKeb, ReportExpressionsCallTheRomanianTexts)
{
    struct Case { const char *expr; int row; const char *text; };
    const Case cases[] = {
        {"[CurrencyToRoStr(<fRanduri.\"Suma\">)]", 0, "1.234,56"},
        {"[CurrencyToRoStr(<fRanduri.\"Suma\">)]", 1, ""},
        {"[CurrencyToRoStrCu4Zecimale(<fRanduri.\"Suma\">)]", 0, "1.234,5670"},
        {"[CurrencyToRoStrFaraZecimale(<fRanduri.\"Suma\">)]", 2, "1.234"},
        {"[DateToRoText5(<fRanduri.\"Data\">)]", 0, "28 (Miercuri)"},
        {"[DateToRoText(<fRanduri.\"Data\">)]", 0, "28 iulie 2004"},
        {"[DateToRoScurt(<fRanduri.\"Data\">)]", 0, "28/07"},
        {"[DateToRoText7(<fRanduri.\"Data\">)]", 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eval(c.expr, c.row), QString::fromUtf8(c.text)) << c.expr;
}

TEST_F(FunctiiKeb, SixteenRegistrationsInTheirCategory)
{
    int n = 0;
    for (const FunctionInfo &f : Functions().All())
        n += f.category == "KEB";
    EXPECT_EQ(n, 16);
    ScoateFunctiiKeb();
    EXPECT_EQ(Functions().Find("CurrencyToRoStr"), nullptr);
    // Registered again, so that TearDown finds the same state as after the other tests.
    InregistreazaFunctiiKeb();
}

TEST(ComenziRapoarte, TheOneCommandAndTheUnbuiltOnes)
{
    TListaComandaGenerica lista;
    lista.InitLista();
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista[0].EtichetaRaport_General(), "Altele/Lista persoanelor inregistrate");
    EXPECT_EQ(lista[0].IndexImagine_General(), -1);
    EXPECT_TRUE(lista[0].OkLaIndivid());
    EXPECT_THROW(lista[0].GenereazaRaport(1, nullptr), std::runtime_error);
    EXPECT_THROW(lista.StabilesteAnCurent(2024), std::runtime_error);
    // The base command implements no label, and its error must name both the method and the class,
    // so a forgotten override can be found.
    TComandaGenerica baza;
    try {
        baza.EtichetaRaport_Individ();
        FAIL();
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Ai uitat sa implementezi EtichetaRaport_Individ pt TComandaGenerica");
    }
}
