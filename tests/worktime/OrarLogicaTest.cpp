/*
 * Exercises the rules of the daily timetable on values built in memory: which lines a day accepts,
 * how long an interval is, which hour cells it fills in the report, how repeated cells are marked
 * and how an address is joined. `linie` builds an owned line and `Add` takes it over only when it
 * accepts it. Tables of cases hold the inputs beside the expected results, and a loop runs each
 * one.
 */
#include "worktime/OrarZilnic.h"
#include "worktime/RaportOrarZilnic.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;

namespace {

TDateTime LaOra(int h, int m = 0) { return TDateTime::EncodeTime(h, m, 0, 0); }

std::unique_ptr<TLinieOrarZilnic> linie(int titular, int membru, TDateTime start, TDateTime stop)
{
    auto l = std::make_unique<TLinieOrarZilnic>();
    l->ORAR_ZILNIC_POZITII.InitializarePozitieNoua();
    l->ORAR_ZILNIC_POZITII.ID_PERSOANA = titular;
    l->ORAR_ZILNIC_POZITII.ID_COMPONENTA_PERSOANE = membru;
    l->ORAR_ZILNIC_POZITII.ORA_START = start;
    l->ORAR_ZILNIC_POZITII.ORA_STOP = stop;
    return l;
}

} // namespace

TEST(OrarPentruZiua, OneWorkerNeverHasTwoLinesThatShareAMoment)
{
    // Each case is offered to a day that already holds 9:00-11:00 for holder 1, member 10. An
    // interval's end is exclusive, so 11:00-12:00 fits while 9:30-10:00 is refused.
    struct Caz
    {
        int titular, membru;
        TDateTime start, stop;
        bool primit;
    } cazuri[] = {
        {1, 10, LaOra(10), LaOra(12), false},   // starts inside
        {1, 10, LaOra(8), LaOra(10), false},    // ends inside
        {1, 10, LaOra(9), LaOra(11), false},    // identical
        {1, 10, LaOra(8), LaOra(12), false},    // encloses
        {1, 10, LaOra(9, 30), LaOra(10), false},  // enclosed
        {1, 10, LaOra(11), LaOra(12), true},    // touches the end
        {1, 10, LaOra(8), LaOra(9), true},      // touches the start
        {1, 11, LaOra(9), LaOra(11), true},     // another member of the same holder
        {2, 10, LaOra(9), LaOra(11), true},     // the same member in another holder's account
    };
    for (const Caz &c : cazuri) {
        // A new day for each case, so that a line accepted earlier cannot block a later one.
        TOrarPentruZiua o;
        auto existenta = linie(1, 10, LaOra(9), LaOra(11));
        ASSERT_TRUE(o.Add(existenta));
        auto x = linie(c.titular, c.membru, c.start, c.stop);
        EXPECT_EQ(o.Add(x), c.primit) << c.titular << " " << c.membru << " " << c.start.ToTime().toString().toStdString();
        EXPECT_EQ(o.Linii.size(), c.primit ? 2u : 1u);
        EXPECT_EQ(x == nullptr, c.primit) << "a refused line stays with the caller";
    }

    TOrarPentruZiua o;
    auto e = linie(1, 10, LaOra(9), LaOra(11));
    o.Add(e);
    // The deleted line stays in `Linii`, which is why the line added next is found at index 1.
    o.Linii[0]->Stare = TStareLinie::slSters;
    auto x = linie(1, 10, LaOra(9), LaOra(11));
    EXPECT_TRUE(o.Add(x)) << "a line marked deleted no longer blocks";
    EXPECT_TRUE(o.SeSuprapune(linie(1, 10, LaOra(10), LaOra(12))->ORAR_ZILNIC_POZITII));
    // Without the second argument the line would collide with itself.
    EXPECT_FALSE(o.SeSuprapune(o.Linii[1]->ORAR_ZILNIC_POZITII, o.Linii[1].get()))
        << "a changed line is checked against the others only";
}

TEST(OrarPentruZiua, HoursAndDurationsOfAnInterval)
{
    // From 8:30 to 12:15 only 3 hours 45 minutes pass, yet the result is 4: the elapsed time is
    // not cut down to whole hours.
    EXPECT_EQ(OreIntregi(LaOra(8, 30), LaOra(12, 15)), 4);
    EXPECT_EQ(OreIntregi(LaOra(8), LaOra(10)), 2);
    const struct
    {
        TDateTime start, stop;
        const char *text;
    } durate[] = {{LaOra(8, 50), LaOra(10, 10), "1:20"}, {LaOra(8), LaOra(10, 5), "2:05"}, {LaOra(8), LaOra(10), "2:00"}};
    for (const auto &d : durate)
        EXPECT_EQ(DurataPozitie(d.start, d.stop), QLatin1String(d.text));
}

TEST(RaportOrarZilnic, AnIntervalFillsTheHourCellsItTouches)
{
    const struct
    {
        TDateTime start, stop;
        bool umple;
        // Both ends are inclusive: 8:30-9:15 touches cells 8 and 9.
        int prima, ultima;
    } cazuri[] = {
        {LaOra(8), LaOra(10), true, 8, 9},   // a stop on the hour ends the cell before it
        {LaOra(8, 30), LaOra(9, 15), true, 8, 9},
        {LaOra(0, 30), LaOra(2), true, 0, 1},
        {LaOra(23), LaOra(23, 59), true, 23, 23},
        {LaOra(10), LaOra(9), false, 0, 0},
        {LaOra(8), LaOra(8), false, 0, 0},
    };
    for (const auto &c : cazuri) {
        int prima = -1, ultima = -1;
        ASSERT_EQ(CeluleOrare(c.start, c.stop, prima, ultima), c.umple);
        // The cell numbers are compared only when the interval fills something; an empty or
        // reversed one has none to check.
        if (c.umple) {
            EXPECT_EQ(prima, c.prima);
            EXPECT_EQ(ultima, c.ultima);
        }
    }
}

TEST(RaportOrarZilnic, RepeatedCellsAreMarkedAgainstTheirUnmarkedNeighbour)
{
    TLinieRaport l;
    for (int h : {8, 9, 10})
        l.Activitate[size_t(h)] = "A";
    l.Activitate[11] = "B";
    l.Activitate[13] = "B";
    // Cell 10 has to be compared with the "A" that cell 9 held before marking; against the mark
    // now in cell 9 it would look like a new activity.
    l.RegularizareLiniiCuTagPtInterpretareInRaport();
    EXPECT_EQ(l.Activitate[8], "A");
    EXPECT_EQ(l.Activitate[9], TLinieRaport::Idem);
    EXPECT_EQ(l.Activitate[10], TLinieRaport::Idem);
    EXPECT_EQ(l.Activitate[11], "B");
    EXPECT_EQ(l.Activitate[12], "") << "empty cells are never marked";
    EXPECT_EQ(l.Activitate[13], "B") << "a gap starts a new box";
}

TEST(RaportOrarZilnic, TheAddressSkipsBlankParts)
{
    EXPECT_EQ(CompuneAdresaPrimarie("Deva", "Unirii", "3", "330001", "Hunedoara"),
              "Deva, Str. Unirii, Nr. 3, C.P. 330001, Jud. Hunedoara");
    // A part made only of spaces counts as missing, and its label and comma go with it.
    EXPECT_EQ(CompuneAdresaPrimarie("  ", "Unirii", "", " ", "Hunedoara"), "Str. Unirii, Jud. Hunedoara");
    EXPECT_EQ(CompuneAdresaPrimarie("", "", "", "", ""), "");
}
