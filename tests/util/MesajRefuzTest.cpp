#include "core/util/EroareAplicatie.h"
#include "core/util/MesajRefuz.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

const QString Titlu = QStringLiteral("Datele nu au fost salvate:\r\n");

// An error kind of its own, as the data model's are: caught by its type, marked or not.
class EroareDeTest : public EroareAplicatie
{
public:
    EroareDeTest(const QString &mesaj, int cod) : EroareAplicatie(mesaj), Cod(cod) {}
    int Cod;
};

// What the window's catch makes of what its save raised.
QString Refuzat(const std::function<void()> &salvare)
{
    try {
        salvare();
    } catch (const std::exception &e) {
        return MesajRefuz(Titlu, e);
    }
    ADD_FAILURE() << "the save raised nothing";
    return QString();
}

} // namespace

TEST(MesajRefuz, TheHeadingFollowsTheRaisersMarkNotTheWords)
{
    const QString spune = QStringLiteral("Persoana a fost stearsa intre timp de pe alt calculator. Nu s-a salvat nimic.");
    const QString nuSpune = QStringLiteral("Numarul dosarului lipseste.");
    struct Caz
    {
        const char *ce;
        std::function<void()> salvare;
        QString motiv;
        bool cuTitlu;
    };
    const Caz cazuri[] = {
        {"an error of the program", [&] { throw EroareAplicatie(nuSpune); }, nuSpune, true},
        {"marked", [&] { throw NimicSalvat<EroareAplicatie>(spune); }, spune, false},
        // the words alone decide nothing: unmarked, the heading stays; marked, whatever the words, it goes
        {"unmarked, its words saying it", [&] { throw EroareAplicatie(spune); }, spune, true},
        {"marked, in other words", [&] { throw NimicSalvat<EroareAplicatie>(nuSpune); }, nuSpune, false},
        {"an error kind of its own, marked", [&] { throw NimicSalvat<EroareDeTest>(spune, 7); }, spune, false},
        {"a library's error", [] { throw std::runtime_error("disc plin"); }, QStringLiteral("disc plin"), true},
    };
    for (const Caz &c : cazuri) {
        const QString mesaj = Refuzat(c.salvare);
        EXPECT_EQ(mesaj, c.cuTitlu ? Titlu + c.motiv : c.motiv) << c.ce;
        EXPECT_EQ(mesaj.count(c.motiv), 1) << c.ce;
        EXPECT_EQ(mesaj.count(Titlu), c.cuTitlu ? 1 : 0) << c.ce;
    }
}

TEST(MesajRefuz, AMarkedErrorIsCaughtByItsKindAndKeepsItsMarkWhenRaisedOn)
{
    const QString spune = QStringLiteral("Inregistrarea a fost stearsa intre timp. Nu s-a salvat nimic.");
    int cod = 0;
    const QString mesaj = Refuzat([&] {
        try {
            throw NimicSalvat<EroareDeTest>(spune, 7);
        } catch (const EroareDeTest &e) {
            // a layer between the raiser and the window looks at it and lets it go on
            cod = e.Cod;
            throw;
        }
    });
    EXPECT_EQ(cod, 7);
    EXPECT_EQ(mesaj, spune);
}
