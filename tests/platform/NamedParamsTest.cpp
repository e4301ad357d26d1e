/*
 * Checks the text handling around SQL without opening a database: named parameters turned into ?
 * markers plus a list of names, statements recognised as raw, and Romanian letters mapped to the
 * forms Windows-1250 has.
 */
#include "platform/db/NamedParams.h"
#include "platform/db/Win1250.h"

#include <gtest/gtest.h>

using namespace db;

TEST(NamedParams, ReplacesNamesOutsideStringsAndComments)
{
    struct Case { const char *sql; const char *out; QStringList names; };
    // Names come back upper-cased with one entry per marker, so :a and :A give A twice, not one
    // shared entry. A colon inside quotes or a comment stays as text and adds no name.
    const Case cases[] = {
        {"select * from t where a = :a and b = :A", "select * from t where a = ? and b = ?", {"A", "A"}},
        {"update t set x = ':no' where y = :id_x", "update t set x = ':no' where y = ?", {"ID_X"}},
        {"select \"a:b\" from t -- :c\nwhere d = :d", "select \"a:b\" from t -- :c\nwhere d = ?", {"D"}},
        {"select /* :e */ 1 from t where f=:f1", "select /* :e */ 1 from t where f=?", {"F1"}},
        {"select 'it''s :x' from t where z = :z", "select 'it''s :x' from t where z = ?", {"Z"}},
    };
    for (const Case &c : cases) {
        ParsedSql p = ParseNamedParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.Sql, QString::fromUtf8(c.out)) << c.sql;
        EXPECT_EQ(p.Names, c.names) << c.sql;
    }
}

TEST(NamedParams, DdlGoesUnchanged)
{
    // The leading blanks must not hide the keyword. Here :x is a variable of the procedure body,
    // and a ? in its place would break the body.
    EXPECT_TRUE(IsRawStatement("  create procedure p as declare x int; begin x = :x; end"));
    EXPECT_TRUE(IsRawStatement("ALTER TRIGGER t ACTIVE"));
    EXPECT_TRUE(IsRawStatement("execute block as begin end"));
    EXPECT_FALSE(IsRawStatement("select :a from rdb$database"));
    EXPECT_FALSE(IsRawStatement("update configurare set uac = null"));
}

TEST(Win1250, MapsCommaBelowAndFindsForeignCharacters)
{
    EXPECT_EQ(MapRomanianCommaBelow(QString::fromUtf8("șțȘȚ ăâî")), QString::fromUtf8("şţŞŢ ăâî"));
    EXPECT_EQ(FirstCharOutsideWin1250(QString::fromUtf8("ĂÂÎŞŢăâîşţ€„”")), -1);
    // The result is a zero-based index: a is 0, b is 1, the foreign character 2; -1 means that all
    // fit.
    EXPECT_EQ(FirstCharOutsideWin1250(QString::fromUtf8("ab✓")), 2);
    EXPECT_EQ(FirstCharOutsideWin1250(QString::fromUtf8("ș")), 0); // must be mapped first
    EXPECT_EQ(FirstCharOutsideWin1250(QString::fromUtf8("Ω")), 0);
}
