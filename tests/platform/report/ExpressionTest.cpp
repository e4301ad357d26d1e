/*
 * Checks how bracketed expressions inside cell texts are compiled and evaluated, and how the
 * function registry looks names up. The fixture binds two small tables, a variable and four
 * functions to a report. A text is compiled against that report, where names are resolved, and
 * then evaluated with a context that says which row, group and page it stands on. The expected
 * strings use Romanian number format.
 */
#include "platform/report/Error.h"
#include "platform/report/Expression.h"
#include "platform/report/Functions.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// A registry of the test's own, so that nothing leaks into the program's one.
class ReportExpression : public ::testing::Test
{
protected:
    void SetUp() override
    {
        functions.Register({"Test", "Bani", "function Bani(C: Variant): string;", "doua zecimale", 1,
                            [](const std::vector<Value> &a) -> Value {
                                // A Null amount gives an empty text rather than "0,00", so an
                                // annex cell stays blank.
                                return a[0].IsNull() ? QString() : MoneyText(a[0].ToCurrency(), 2);
                            }});
        functions.Register({"Test", "BaniFaraZecimale", "", "", 1,
                            [](const std::vector<Value> &a) -> Value {
                                return a[0].IsNull() ? QString() : MoneyText(a[0].ToCurrency(), 0);
                            }});
        functions.Register({"Test", "Zi", "", "", 1, [](const std::vector<Value> &a) -> Value {
                                // 28 July 2004 was a Wednesday, hence "28 (miercuri)" in the cases
                                // below.
                                return QString::number(a[0].ToDateTime().ToDate().day()) + " (" +
                                       QLocale(QLocale::Romanian).dayName(a[0].ToDateTime().ToDate().dayOfWeek()) + ")";
                            }});
        functions.Register({"Test", "Ora", "", "", 0, [](const std::vector<Value> &) -> Value { return "12:00"; }});
        rep.SetFunctions(functions);

        header.AddField("LunaSiAn", FieldKind::Text, 32).AddField("Data", FieldKind::Date);
        header.Append();
        header.Set("LunaSiAn", "iulie 2004");
        header.Set("Data", QDate(2004, 7, 28));
        rows.AddField("Nume", FieldKind::Text).AddField("Suma", FieldKind::Money);
        const char *names[] = {"Ana", "Bogdan", "Cezar"};
        // Raw units are ten-thousandths: 12345670 is 1234,567 and 5000 is 0,50. Row 1 gets a Null
        // in place of its number, so that sums and counts meet a missing amount.
        const int64_t raws[] = {12345670, 0, 5000};
        for (int i = 0; i < 3; ++i) {
            rows.Append();
            rows.Set("Nume", names[i]);
            rows.Set("Suma", i == 1 ? Value() : Value(Currency::FromRaw(raws[i])));
        }
        rep.AddTable("fDateGenerale", header);
        rep.AddTable("fRanduri", rows);
        rep.SetVariable("Titlu", "Anexa 6");
        ctx.report = &rep;
    }

    // Compiles and evaluates in one step on a row of fRanduri. It works on a copy of ctx and sets
    // no group, so aggregates here cover the whole table.
    QString eval(const QString &text, int row = 0)
    {
        EvalContext c = ctx;
        c.table = &rows;
        c.row = row;
        return TextTemplate::Compile(text, rep).Evaluate(c);
    }

    FunctionRegistry functions;
    Report rep;
    DataTable header, rows;
    EvalContext ctx;
};

} // namespace

TEST_F(ReportExpression, CellTextsMixLiteralsFieldsAndCalls)
{
    // Money is cut, not rounded, to the decimals shown: 1234,567 prints as 1.234,56. The sum adds
    // the full values, 1234,567 + 0,5 = 1235,067, and prints 1.235,06; the count is 2 because the
    // Null is skipped. "[[" stands for a literal bracket and a doubled quote for one quote inside
    // a string.
    struct Case
    {
        const char *text;
        int row;
        const char *expected;
    } cases[] = {
        {"Pentru luna: [fDateGenerale.\"LunaSiAn\"]", 0, "Pentru luna: iulie 2004"},
        {"[Bani(<fRanduri.\"Suma\">)]", 0, "1.234,56"},
        {"[Bani(<fRanduri.\"Suma\">)]", 1, ""},                    // a Null amount prints nothing
        {"[fRanduri.\"Suma\"]", 0, "1.234,56"},                    // the default money text
        {"[BaniFaraZecimale(1234.99)]", 0, "1.234"},
        {"[Zi(<fDateGenerale.\"Data\">)]", 0, "28 (miercuri)"},
        {"[ fRanduri.Nume ] / [Titlu]", 2, "Cezar / Anexa 6"},     // bare field names and variables
        {"[fRanduri.\"Nume\" + ' - ' + 'x''y']", 1, "Bogdan - x'y"},
        {"[1 + 2] [fRanduri.\"Suma\" + 1]", 2, "3 1,50"},
        {"[[nu e expresie]", 0, "[nu e expresie]"},
        {"[bani(<fRanduri.\"Suma\">)] [ora]", 0, "1.234,56 12:00"},   // names ignore case; no parentheses needed
        {"[Sum(<fRanduri.\"Suma\">)] [Count(<fRanduri.\"Suma\">)]", 0, "1.235,06 2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eval(QString::fromUtf8(c.text), c.row), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(ReportExpression, AggregatesCoverTheGroupOfTheirTable)
{
    EvalContext c = ctx;
    c.table = &rows;
    c.groupTable = &rows;
    c.groupFirst = 1;
    // groupLast is included: rows 1 and 2 hold Null and 0,50, and the sum is 0,50.
    c.groupLast = 2;
    EXPECT_EQ(TextTemplate::Compile("[Sum(<fRanduri.\"Suma\">)]", rep).Evaluate(c), "0,50");
    // a money sum over no rows still prints as money
    c.groupFirst = 1;
    // The group is now row 1 alone, whose amount is Null, so there is nothing to add.
    c.groupLast = 1;
    EXPECT_EQ(TextTemplate::Compile("[Sum(<fRanduri.\"Suma\">)]", rep).Evaluate(c), "0,00");
}

TEST_F(ReportExpression, UnknownNamesAndBadSyntaxFailWhenRead)
{
    const char *bad[] = {
        "[Lipsa(1)]",                    // function not registered
        "[fLipsa.\"Nume\"]",             // table not bound
        "[fRanduri.\"Lipsa\"]",          // field absent
        "[Necunoscut]",                  // neither variable nor function
        "[Bani(1, 2)]",                  // wrong number of arguments
        "[Bani(1]",
        "[fRanduri.\"Nume\"",
        "['neinchis]",
        "[Sum(1)]",                      // an aggregate needs a field
        "[]",
    };
    // Compile alone must throw, with no call to Evaluate, so a faulty layout is refused before
    // anything is drawn.
    for (const char *text : bad)
        EXPECT_THROW(TextTemplate::Compile(QString::fromUtf8(text), rep), Error) << text;
}

TEST_F(ReportExpression, PageVariablesAreKnownOnlyWhenDrawn)
{
    // Neither name was set as a variable, yet both compile: they are built in and take their
    // values from the context at evaluation.
    const TextTemplate t = TextTemplate::Compile("Pagina [Pagina] din [NrPagini]", rep);
    // A template that shows the total can be evaluated only when all pages have been laid out, so
    // it has to announce that.
    EXPECT_TRUE(t.UsesPageCount());
    EvalContext c = ctx;
    c.page = 2;
    c.pageCount = 7;
    EXPECT_EQ(t.Evaluate(c), "Pagina 2 din 7");
    EXPECT_TRUE(TextTemplate::Compile("fix", rep).IsConstant());
}

TEST(ReportFunctions, RegistryFindsByNameAndKeepsTheOrderOfRegistration)
{
    FunctionRegistry r;
    // Makes a function that ignores its arguments and returns a fixed text, which tells the
    // registrations apart and lets call({}) pass none.
    auto answer = [](const char *s) { return [s](const std::vector<Value> &) -> Value { return s; }; };
    r.Register({"KEB", "Scurt", "function Scurt(D: TDateTime): string;", "prima", 1, answer("a")});
    r.Register({"Alta", "Lung", "", "", 1, answer("b")});
    r.Register({"KEB", "scurt", "function Scurt(D:TDateTime):string;", "a doua", 1, answer("c")});
    // The third name differs from the first only in case. Both stay in the list, in order,
    // although Find reaches just the later one.
    ASSERT_EQ(r.All().size(), 3u);
    EXPECT_EQ(r.All()[2].help, "a doua");
    EXPECT_EQ(r.Find("SCURT")->call({}).AsText(), "c");   // the later registration answers

    r.UnregisterCategory("KEB");
    // Both KEB entries must go: had only the later one been removed, Find would fall back to the
    // first.
    EXPECT_EQ(r.Find("Scurt"), nullptr);
    ASSERT_NE(r.Find("Lung"), nullptr);
    EXPECT_EQ(r.Find("Lung")->call({}).AsText(), "b");
    // An empty name is refused.
    EXPECT_THROW(r.Register({"KEB", "", "", "", 0, answer("x")}), Error);
}
