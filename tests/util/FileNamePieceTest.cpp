#include "core/util/NumeFisier.h"

#include <gtest/gtest.h>

TEST(FileNamePiece, PathsAndForbiddenCharactersBecomeOnePlainPiece)
{
    struct Case { QString text, expected; };
    const QString ro = QStringLiteral("Ştefănescu-Ţuţu Ioana Şt. Mădălina");
    const Case cases[] = {
        // a plain name, Romanian letters, hyphens, blanks and a single dot stay as typed
        {"Pop Ion", "Pop Ion"},
        {ro, ro},
        {"", ""},
        // the ways a name could leave its folder or name a drive
        {"../../../X Ion", "______X Ion"},
        {"Pop/Sub Ion", "Pop_Sub Ion"},
        {"Pop Ion\\..\\..\\W", "Pop Ion_____W"},
        {"C:\\Windows\\Pop", "C__Windows_Pop"},
        {"..", "_"},
        {"...", "_."},
        {"....Pop", "__Pop"},
        // what no name may hold on Windows
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {QString("Pop\tIon\r\n") + QChar(0x7F) + QChar(0x85), "Pop_Ion____"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParteNumeFisier(c.text), c.expected) << c.text.toStdString();
}

TEST(FileNamePiece, ForbiddenCharacters)
{
    for (const QChar c : QStringLiteral("/\\:*?\"<>|\t\n") + QChar(0) + QChar(0x1F) + QChar(0x7F) + QChar(0x9F))
        EXPECT_TRUE(CaracterInterzisInNumeFisier(c)) << int(c.unicode());
    for (const QChar c : QStringLiteral(" .-_,;'()&ăâîşţșțĂÂÎŞŢ") + QChar(0xA0))
        EXPECT_FALSE(CaracterInterzisInNumeFisier(c)) << int(c.unicode());
}
