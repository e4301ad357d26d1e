#include "platform/files/Error.h"
#include "platform/files/Foaie.h"

#include <gtest/gtest.h>

using namespace files;

namespace {

QString fixtura(const char *nume)
{
    return QStringLiteral(VELOR_FIXTURI_IMPORT "/") + QLatin1String(nume);
}

QString mesaj(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Error &e) {
        return e.Message();
    }
    return QStringLiteral("<nicio eroare>");
}

} // namespace

// Both formats, written by other programs: the sheet chosen by name, whatever its place.
TEST(FoaieDupaNume, SheetByNameInBothFormats)
{
    for (const char *f : {"persoane.xls", "persoane.xlsx"}) {
        SCOPED_TRACE(f);
        const Foaie foaie = CitesteFoaie(fixtura(f), QStringLiteral("sheet1"));
        EXPECT_EQ(foaie.Nume, "Sheet1");
        EXPECT_EQ(foaie.NumeColoane().mid(0, 4), (QStringList{"Nume", "Prenume", "CNP", "Localitate"}));
        EXPECT_EQ(foaie.NrRanduri(), 4);
        EXPECT_EQ(TextCelula(foaie, 2, 1), "Popescu");
        EXPECT_EQ(TextCelula(foaie, 2, 7), "12");         // a number read as text
        EXPECT_EQ(IntregCelula(foaie, 2, 6), 517000);
        EXPECT_EQ(IntregCelula(foaie, 2, 15), 6);        // 6.5: halves go to the even neighbour
        EXPECT_EQ(IntregCelula(foaie, 3, 12), 8);        // 7.5
        EXPECT_EQ(TextCelula(foaie, 4, 3), "1900303123456");
        // without a name: the first sheet
        EXPECT_EQ(CitesteFoaie(fixtura(f)).Nume, "Info");
        EXPECT_EQ(NumeFoi(fixtura(f)), (QStringList{"Info", "Sheet1"}));
    }
}

TEST(FoaieDupaNume, MissingSheetNamesIt)
{
    EXPECT_TRUE(mesaj([] { NumeFoi(fixtura("genereaza.py")); }).contains("nu este un registru de calcul"));
    for (const char *f : {"persoane_fara_sheet1.xls", "anexa2.xlsx"}) {
        SCOPED_TRACE(f);
        const QString m = mesaj([&] { CitesteFoaie(fixtura(f), QStringLiteral("Sheet1")); });
        EXPECT_TRUE(m.contains(QStringLiteral("nu are foaia de calcul \"Sheet1\""))) << m.toStdString();
    }
}

// Date cells and date texts from both writers reach the program as the same day.
TEST(FoaieDupaNume, DateCellsFromBothWriters)
{
    for (const char *f : {"anexa2.xls", "anexa2.xlsx"}) {
        SCOPED_TRACE(f);
        const Foaie foaie = CitesteFoaie(fixtura(f));
        EXPECT_EQ(foaie.CelulaLa(4, 11).Tip, TipCelula::Data);
        EXPECT_EQ(foaie.Text(4, 11), "05.03.2024");
        EXPECT_EQ(foaie.Text(5, 11), "5.3.2024");
        EXPECT_EQ(foaie.CelulaLa(7, 1).Tip, TipCelula::Text);   // a row number written as text
        EXPECT_EQ(foaie.CelulaLa(9, 10).Tip, TipCelula::Gol);
    }
}

TEST(CelulaTipizata, Conversions)
{
    Foaie f;
    f.Seteaza(1, 1, {TipCelula::Text, QStringLiteral("Varsta")});
    const struct
    {
        Celula c;
        const char *text;    // expected text, or an error fragment after "!"
        const char *intreg;  // the same for the integer reading
    } cazuri[] = {
        {{TipCelula::Numar, QStringLiteral("2.5"), 2.5}, "2.5", "2"},
        {{TipCelula::Numar, QStringLiteral("3.5"), 3.5}, "3.5", "4"},
        {{TipCelula::Numar, QStringLiteral("-2.5"), -2.5}, "-2.5", "-2"},
        {{TipCelula::Numar, QStringLiteral("2.51"), 2.51}, "2.51", "3"},
        {{TipCelula::Numar, QStringLiteral("1e12"), 1e12}, "1e12", "!prea mare"},
        {{TipCelula::Text, QStringLiteral(" 42 ")}, " 42 ", "42"},
        {{TipCelula::Text, QStringLiteral("4,5")}, "4,5", "!\"4,5\" nu este un numar intreg"},
        {{TipCelula::Text, QStringLiteral("")}, "", "!nu este un numar intreg"},
        {{TipCelula::Eroare, QStringLiteral("#N/A")}, "!eroarea #N/A", "!eroarea #N/A"},
        {{}, "!celula este goala", "!celula este goala"},
    };
    for (const auto &k : cazuri) {
        SCOPED_TRACE(k.c.Text.toStdString());
        Foaie g = f;
        g.Seteaza(3, 1, k.c);   // an empty cell is not stored: the row reads as empty
        const auto verifica = [&](const char *asteptat, const std::function<QString()> &citeste) {
            const QString a = QString::fromUtf8(asteptat);
            if (a.startsWith('!')) {
                const QString m = mesaj([&] { citeste(); });
                EXPECT_TRUE(m.startsWith(QStringLiteral("Randul 3, coloana \"Varsta\": "))) << m.toStdString();
                EXPECT_TRUE(m.contains(a.mid(1))) << m.toStdString();
            } else {
                EXPECT_EQ(citeste(), a);
            }
        };
        verifica(k.text, [&] { return TextCelula(g, 3, 1); });
        verifica(k.intreg, [&] { return QString::number(IntregCelula(g, 3, 1)); });
        // a cell that may stay blank reads as the text does, but blank gives the empty text
        verifica(k.c.EsteGoala() ? "" : k.text, [&] { return TextCelulaOptionala(g, 3, 1); });
    }
}
