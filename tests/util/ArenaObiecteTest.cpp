#include "platform/mem/ArenaObiecte.h"

#include <QString>
#include <gtest/gtest.h>
#include <set>

namespace {

// Counts the live objects, and holds a shared text so that a missed destructor would leak it.
struct Numarat
{
    static int vii;
    QString text = QStringLiteral("x").repeated(40);
    int valoare = 7;
    Numarat() { ++vii; }
    ~Numarat() { --vii; }
};
int Numarat::vii = 0;

} // namespace

// Objects past the reserved room come from blocks; every one is made once, distinct, default-initialised,
// and destroyed once, whether dropped by Goleste, by a new reservation or by the arena's end.
TEST(ArenaObiecte, ObjectsInAndPastTheReservedRoomAreMadeAndDestroyedOnce)
{
    struct Caz
    {
        size_t rezervate, facute;
    };
    for (const Caz c : {Caz{0, 0}, Caz{0, 300}, Caz{10, 10}, Caz{10, 11}, Caz{1000, 700}, Caz{100, 1000}}) {
        {
            ArenaObiecte<Numarat> a;
            for (int runda = 0; runda < 2; ++runda) {
                a.Rezerva(c.rezervate);
                EXPECT_EQ(Numarat::vii, 0);
                std::set<Numarat *> vazute;
                for (size_t i = 0; i < c.facute; ++i) {
                    Numarat *o = a.Nou();
                    EXPECT_EQ(o->valoare, 7);
                    o->valoare = int(i);
                    vazute.insert(o);
                }
                EXPECT_EQ(vazute.size(), c.facute);
                EXPECT_EQ(Numarat::vii, int(c.facute)) << c.rezervate << " " << c.facute;
            }
            a.Goleste();
            EXPECT_EQ(Numarat::vii, 0);
            a.Nou();
            EXPECT_EQ(Numarat::vii, 1);
        }
        EXPECT_EQ(Numarat::vii, 0) << c.rezervate << " " << c.facute;
    }
}
