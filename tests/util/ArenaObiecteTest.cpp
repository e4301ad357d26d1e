#include "core/util/ArenaObiecte.h"

#include <QString>
#include <gtest/gtest.h>
#include <set>
#include <vector>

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
// keeps its place, and is destroyed once, whether dropped by Goleste, by a new reservation or by the arena's end.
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
                std::vector<Numarat *> facute;
                for (size_t i = 0; i < c.facute; ++i) {
                    Numarat *o = a.Nou();
                    EXPECT_EQ(o->valoare, 7);
                    o->valoare = int(i);
                    facute.push_back(o);
                }
                // each where it was made, untouched by the ones after it
                for (size_t i = 0; i < facute.size(); ++i)
                    ASSERT_EQ(facute[i]->valoare, int(i));
                EXPECT_EQ(std::set<Numarat *>(facute.begin(), facute.end()).size(), c.facute);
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
