/*
 * Pins down how the text splitters treat empty pieces, missing separators and surrounding blanks,
 * where they differ from one another. The splitter cases compare whole lists, so a lost or extra
 * empty piece fails. No state passes between the tests.
 */
#include "core/util/Utilitare.h"

#include <gtest/gtest.h>

TEST(TextSplit, ImparteDupaSirLeavesAnEmptyPieceBeforeTheLast)
{
    struct Case { const char *sep, *text; QStringList expected; };
    // A remainder after the last separator gets an empty piece in front of it, so "12:30" gives
    // 12, "", 30. "a." has no remainder and gets none, while a text without the separator is all
    // remainder.
    const Case cases[] = {
        {".", "05.07.2004", {"05", "07", "", "2004"}},
        {".", "a.", {"a"}},
        {".", "", {}},
        {":", "12:30", {"12", "", "30"}},
        {".", "5/7/2004", {"", "5/7/2004"}},
        {".", "a..b", {"a", "", "", "b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImparteDupaSir(c.sep, c.text), c.expected) << c.text;
}

TEST(TextSplit, ImparteDupaSeparator)
{
    const QString sep = QStringLiteral("\\/\\/\\/");
    struct Case { QString text; QStringList expected; };
    const Case cases[] = {
        {sep + "12" + sep + "7" + sep + "abc", {"", "12", "7", "abc"}},
        {"plain", {"plain"}},
        {sep + "x" + sep, {"", "x", ""}},
        {"lead" + sep + "x", {"lead", "x"}}, // text before the first separator is kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImparteDupaSeparator(sep, c.text), c.expected) << c.text.toStdString();
}

TEST(TextSplit, ImparteDupaTag)
{
    // With true, the blank pieces outside the tags go and " b " is trimmed, yet the piece after
    // the last tag stays untouched, even when empty or ending in a blank.
    EXPECT_EQ(ImparteDupaTag("v", "<v>1.2</v> <v>1.3</v>", true), QStringList({"1.2", "1.3", ""}));
    EXPECT_EQ(ImparteDupaTag("v", "<v>1.2</v> <v>1.3</v>", false), QStringList({"", "1.2", " ", "1.3", ""}));
    EXPECT_EQ(ImparteDupaTag("v", "a<v> b </v>tail ", true), QStringList({"a", "b", "tail "}));
    EXPECT_EQ(ImparteDupaTag("v", "", true), QStringList({""}));
}

TEST(TextSplit, ImparteDupaCaractere)
{
    // Both characters of the first argument separate on their own, not as the pair.
    EXPECT_EQ(ImparteDupaCaractere("\\/", "C:\\A\\b.exe"), QStringList({"C:", "A", "b.exe"}));
    EXPECT_EQ(ImparteDupaCaractere("\\/", "/opt//velor/x"), QStringList({"", "opt", "", "velor", "x"}));
    // separators beyond code 255 are not separators
    EXPECT_EQ(ImparteDupaCaractere(QString::fromUtf8("ș"), QString::fromUtf8("așb")), QStringList({QString::fromUtf8("așb")}));
}

TEST(TextSplit, TaieSpatiileAndMaxim)
{
    EXPECT_EQ(TaieSpatiile(QString::fromUtf8(" \t\r\n ăbc \x01")), QString::fromUtf8("ăbc"));
    EXPECT_EQ(TaieSpatiile("   "), "");
    EXPECT_EQ(Maxim(3, -4), 3);
    EXPECT_EQ(Maxim(-3, -2), -2);
}
