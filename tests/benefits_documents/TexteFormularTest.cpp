// The texts the printed applications put into boxes and fields, and the checks of the application window.
#include "benefits/documents/TexteFormular.h"
#include "benefits/documents/VerificariCerere.h"
#include "core/util/EroareAplicatie.h"

#include <gtest/gtest.h>

namespace {

// Takes hundredths of a leu, while the raw currency value counts ten-thousandths: 150 becomes raw
// 15000, which prints as 1,50.
Currency lei(int64_t bani) { return Currency::FromRaw(bani * 100); }
TDateTime zi(int a, int l, int z) { return TDateTime::EncodeDate(a, l, z); }

TEST(TexteFormular, BoxesHoldOneCharacterEachAndTheRestStayEmpty)
{
    // The list is padded to the number of boxes asked for, so the caller can fill every box
    // without checking the length of the text.
    const QStringList ion = CasuteCaractere(QStringLiteral("ION"), 32);
    ASSERT_EQ(ion.size(), 32);
    EXPECT_EQ(ion.mid(0, 3), (QStringList{"I", "O", "N"}));
    for (int i = 3; i < 32; ++i)
        EXPECT_TRUE(ion[i].isEmpty()) << i;
    // Thirteen digits occupy the indexes 0 to 12, which makes 13 the first empty box.
    const QStringList cnp = CasuteCaractere(QStringLiteral("1800101123456"), 32);
    EXPECT_EQ(cnp[12], QStringLiteral("6"));
    EXPECT_TRUE(cnp[13].isEmpty());
    // An empty text still gives four entries, one for each box.
    EXPECT_EQ(CasuteCaractere(QString(), 4), (QStringList{"", "", "", ""}));
    // an apostrophe is a character like any other; a longer text keeps its tail beyond the boxes
    EXPECT_EQ(CasuteCaractere(QStringLiteral("O'N"), 2), (QStringList{"O", "'", "N"}));
    EXPECT_TRUE(CasuteCaractere(QString(), 0).isEmpty());
}

TEST(TexteFormular, EvidenceTextsJoinSeriesNumberAndDate)
{
    // A default TDateTime stands for no date. A comma is placed only between parts that are
    // present, and the date's label takes a capital when it opens the text: "Din:" alone, but "AB,
    // din:" after a series.
    struct Caz
    {
        const char *act, *nr;
        TDateTime data;
        const char *text;
    } cazuri[] = {
        {"AB", "12", TDateTime(), "AB, Nr. 12"},
        {"", "12", TDateTime(), "Nr. 12"},
        {"", "", zi(2024, 3, 5), "Din: 05 martie 2024"},
        {"AB", "12", zi(2024, 3, 5), "AB, Nr. 12, din: 05 martie 2024"},
        {"AB", "", zi(2024, 3, 5), "AB, din: 05 martie 2024"},
        {"", "", TDateTime(), ""},
    };
    for (const Caz &c : cazuri)
        EXPECT_EQ(CompuneInfoAdeverinta(QString::fromLatin1(c.act), QString::fromLatin1(c.nr), c.data),
                  QString::fromLatin1(c.text));
}

TEST(TexteFormular, AmountsQuantitiesAndAlignedTotals)
{
    // The second argument picks the unit, Ha for true and Buc for false. The two decimals are kept
    // even for whole pieces.
    EXPECT_EQ(TextCantitate(lei(150), true), QStringLiteral("1,50 Ha"));
    EXPECT_EQ(TextCantitate(lei(300), false), QStringLiteral("3,00 Buc"));
    // Below 1.000 lei the text is eight characters wide: 950 bani give four spaces and "9,50".
    // From 1.000 lei up the thousands point makes it nine, as in " 1.000,00". A negative amount
    // gives an empty text.
    struct Caz
    {
        int64_t bani;
        const char *text;
    } aliniate[] = {{0, "    0,00"},     {950, "    9,50"},     {9999, "   99,99"}, {10000, "  100,00"},
                    {99999, "  999,99"}, {100000, " 1.000,00"}, {1234500, "12.345,00"}, {-1, ""}};
    for (const Caz &c : aliniate)
        EXPECT_EQ(AliniazaSumaLaDreapta(lei(c.bani)), QString::fromLatin1(c.text)) << c.bani;
    // Here zero is the value left blank and a negative amount is printed, the reverse of the
    // aligned totals above.
    EXPECT_TRUE(SumaSauGol(Currency()).isEmpty());
    EXPECT_EQ(SumaSauGol(lei(-250)), QStringLiteral("-2,50"));
}

TEST(TexteFormular, SexDatesIdentityCodesAndHeatingRegimes)
{
    // The first digit decides, so a shortened code is enough: 9 gives M and 2 gives F. An empty
    // code gives N instead of an error.
    EXPECT_EQ(SexDinCNP(QStringLiteral("9800101")), QStringLiteral("M"));
    EXPECT_EQ(SexDinCNP(QStringLiteral("2800101")), QStringLiteral("F"));
    EXPECT_EQ(SexDinCNP(QString()), QStringLiteral("N"));
    // Day, month and two-digit year, each padded to two digits, so that 5 July 2004 fills six
    // boxes with 050704.
    EXPECT_EQ(DataInCasute(zi(2004, 7, 5)), QStringLiteral("050704"));
    EXPECT_TRUE(DataInCasute(TDateTime()).isEmpty());
    // Code 3 gives a text only when the flag is true, and code 0 gives none even then.
    EXPECT_EQ(TipActIdentitate(3, true), QStringLiteral("CN"));
    EXPECT_TRUE(TipActIdentitate(3, false).isEmpty());
    EXPECT_TRUE(TipActIdentitate(0, true).isEmpty());
    EXPECT_EQ(RegimTermicCunoscut(-1), 0) << "none recorded prints as none";
    EXPECT_EQ(RegimTermicCunoscut(8), 8);
    // The failure line is reached only if the call returns. The value 5 lies between the accepted
    // 3 and 8, so a plain range check would let it through.
    try {
        RegimTermicCunoscut(5);
        ADD_FAILURE();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Pentru regimul termic stiu interpreta doar valorile: 1, 2, 3, 8, iar eu am primit 5"));
    }
}

TEST(TexteFormular, TheIncomeSlotsFollowTheFormsNumbering)
{
    const std::vector<SlotVenit> &s = SloturiVenit();
    ASSERT_EQ(s.size(), 82u);
    // Slot names are compared with their exact letter case: the second entry begins with a small
    // h, the third with a capital.
    EXPECT_EQ(s[1].Valoare(), QStringLiteral("h2_valoare"));
    EXPECT_EQ(s[2].Valoare(), QStringLiteral("H3_valoare"));
    // Holds the highest slot among the ordinary incomes. The two items numbered 200 and 201 are
    // kept out of it, since they would hide the end of the regular numbering at 80.
    int max = 0;
    for (const SlotVenit &v : s) {
        if (v.Sectiune == 5 && v.Element == 11)
            EXPECT_EQ(v.Slot, 200);
        else if (v.Sectiune == 8 && v.Element == 10)
            EXPECT_EQ(v.Slot, 201);
        else
            max = std::max(max, v.Slot);
        // Two fixed points inside the numbering. An item inserted or dropped before them would
        // shift them and show up here.
        if (v.Sectiune == 17 && v.Element == 4)
            EXPECT_EQ(v.Slot, 80);
        if (v.Sectiune == 14 && v.Element == 1)
            EXPECT_EQ(v.Slot, 71);
    }
    EXPECT_EQ(max, 80);
}

TEST(VerificariCerere, OnlyTheFailingChecksOfTheKindAreListed)
{
    DateCerereFereastra vmg;
    // The two problems come out in a fixed order, number before date, each opening with its own
    // line break.
    vmg.TipDosar = QStringLiteral("416");
    EXPECT_EQ(ProblemeCerere(vmg),
              QStringLiteral("\r\n - Nu ati introdus numarul cererii\r\n - Nu ati introdus data cererii!"));
    vmg.NrCerere = QStringLiteral("7");
    vmg.DataCerere = zi(2024, 1, 2);
    EXPECT_TRUE(ProblemeCerere(vmg).isEmpty());

    DateCerereFereastra e;
    e.TipDosar = QStringLiteral("SuplimentEnergie");
    EXPECT_TRUE(ProblemeCerere(e).isEmpty()) << "no number, no date, no supplement: nothing to check";
    // The other electricity fields are filled, so the four-digit CNP is the only check left to
    // fail.
    e.Electric = true;
    e.ee_furnizor = QStringLiteral("Enel");
    e.ee_cod = QStringLiteral("C1");
    e.ee_pod = QStringLiteral("P1");
    e.ee_cnp = QStringLiteral("1234");
    EXPECT_EQ(ProblemeCerere(e), QStringLiteral("\r\n - Pentru cnp-ul titularului de contract pentru energie electrica ati "
                                                "specificat un CNP invalida"));
    // An empty CNP is reported as missing and not as invalid as well, so one field never gives two
    // lines.
    e.ee_cnp.clear();
    EXPECT_EQ(ProblemeCerere(e),
              QStringLiteral("\r\n - Nu ati specificat cnp-ul titularului de contract pentru energie electrica"));
    // With electricity off its empty CNP no longer counts. The four line breaks are the four empty
    // gas fields, and the solid fuel flag adds none.
    e.Electric = false;
    e.Gaze = true;
    e.Solid = true;
    EXPECT_EQ(ProblemeCerere(e).count(QStringLiteral("\r\n")), 4) << "every empty gas field, left to right";
    EXPECT_TRUE(ProblemeCerere(e).endsWith(QStringLiteral(" - Nu ati specificat codul POD pentru gaze naturale")));
    // The list already begins with a line break, so it follows the opening sentence directly; a
    // blank line then sets off the closing one.
    EXPECT_EQ(MesajProblemeCerere(QStringLiteral("\r\n - x")),
              QStringLiteral("Nu puteti inregistra o cerere, deoarece:\r\n - x\r\n\r\nVa rugam remediati problemele si "
                             "incercati din nou."));
}

} // namespace
