/*
 * Checks that passwords are hashed with a salt and still verify, and that the database path is
 * derived from the program's own; neither needs a database.
 */
#include "app/UDM.h"
#include "core/util/UParole.h"

#include <gtest/gtest.h>

TEST(Parole, HashIsSaltedFitsTheColumnAndVerifies)
{
    const QString a = HashParola("secret");
    const QString b = HashParola("secret");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 64);
    EXPECT_TRUE(EsteParolaHash(a));
    EXPECT_TRUE(VerificaParola("secret", a));
    EXPECT_TRUE(VerificaParola("secret", b));
    EXPECT_FALSE(VerificaParola("Secret", a));
    EXPECT_FALSE(VerificaParola("", a));
    // an older database's plain password still opens once, so the login can replace it
    EXPECT_FALSE(EsteParolaHash("secret"));
    EXPECT_TRUE(VerificaParola("secret", "secret"));
    // An empty stored password matches nothing, not even an empty entry.
    EXPECT_FALSE(VerificaParola("", ""));
}

TEST(NumeBazaDeDate, ParentFolderOfTheProgramFolder)
{
    struct Case { const char *program; const char *sep; const char *path; };
    const Case cases[] = {
        {"C:\\Asistenta\\Velor\\Velor.exe", "\\", "C:\\Asistenta\\DB\\Velor.FDB"},
        {"C:\\Asistenta\\Velor\\Velor.exe", "/", "C:/Asistenta/DB/Velor.FDB"},
        {"C:\\Velor.exe", "\\", "DB\\Velor.FDB"},
        {"/opt/velor/bin/velor", "/", "/opt/velor/DB/Velor.FDB"},
    };
    // The program's name and its folder are dropped, then DB and the file name added. C:\Velor.exe
    // has no folder to drop, so its result is relative.
    for (const Case &c : cases)
        EXPECT_EQ(CaleaParinte(c.program, c.sep), c.path) << c.program;
    EXPECT_EQ(CaleaParinteCuSlash("C:\\Asistenta\\Velor\\Velor.exe"), "C:/Asistenta/DB/Velor.FDB");
}
