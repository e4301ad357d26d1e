/*
 * Tests the attendance data beneath the window. `TOrarPerAnTotiCopiii` loads the stored months of
 * a year and fills in a child's missing ones, and `TOrarPerCopil` takes that child's twelve lines
 * and saves them together. The order is load, fill in, take the child, edit, compare with a copy
 * made before the edit, save. A line's `TipLinie` tells a month not yet stored from a stored or a
 * changed one, and the save tests check it beside the rows in the database.
 */
#include "BazaGradinita.h"

#include "core/util/EroareAplicatie.h"
#include "platform/db/Error.h"
#include "worktime/CopiiGradinita.h"
#include "worktime/UHelper_StructuriDate_OrarGradinita.h"

using namespace testgradinita;
using namespace UHelper_StructuriDate_OrarGradinita;

TEST(PrezenteGradinitaPrecompletare, WeekendsAndDaysPastTheMonthEndAreDaysOff)
{
    struct Caz
    {
        int luna, an;
        const char *marcaje;
    };
    // Position n is day n, and there are always 31. In February 2023 the 1st is a Wednesday, so
    // three "P" come before the first weekend, and the 29th to the 31st, which do not exist, are
    // "L".
    const Caz cazuri[] = {
        {2, 2023, "PPPLLPPPPPLLPPPPPLLPPPPPLLPPLLL"},   // 28 days, starts on a Wednesday
        {7, 2023, "LLPPPPPLLPPPPPLLPPPPPLLPPPPPLLP"},   // starts on a Saturday
        {2, 2024, "PPLLPPPPPLLPPPPPLLPPPPPLLPPPPLL"},   // leap year: the 29th is a Thursday
    };
    for (const Caz &c : cazuri) {
        // Nothing was loaded beforehand, so all twelve months are missing and get filled in.
        TOrarPerAnTotiCopiii an;
        an.BrodeazaRestulLiniilorPentruAnul(c.an, 7);
        ASSERT_EQ(an.Dict.size(), 12);
        TLinie *l = nullptr;
        ASSERT_TRUE(an.GetLinie(7, c.luna, c.an, l));
        EXPECT_EQ(l->Marcaje(), QLatin1String(c.marcaje)) << c.luna << "." << c.an;
        EXPECT_EQ(l->TipLinie, tlNou);
        // -1 is the key of a line that has no row yet.
        EXPECT_EQ(l->ID_PREZENTE_GRADINITA, -1);
    }
    // The key is child, month, year, separated by spaces so that the numbers cannot run together.
    EXPECT_EQ(CheieLinie(1234, 3, 2015), "1234 3 2015");
}

TEST(PrezenteGradinitaPrecompletare, AChangedDayMarksTheLineChangedAndOnlyThen)
{
    TOrarPerAnTotiCopiii an;
    an.BrodeazaRestulLiniilorPentruAnul(2023, 1);
    TLinie *stocata = nullptr;
    ASSERT_TRUE(an.GetLinie(1, 3, 2023, stocata));
    // Set by hand to stand for a line read from the database, as this test uses none.
    stocata->TipLinie = tlVechi;
    // The comparison needs two separate lines: the copy is edited while the original keeps the old
    // marks.
    TLinie editata = *stocata;
    editata.MarchezDacaAmModificari(*stocata);
    EXPECT_EQ(editata.TipLinie, tlVechi);
    editata.Zi(14) = QStringLiteral("M");
    editata.MarchezDacaAmModificari(*stocata);
    EXPECT_EQ(editata.TipLinie, tlModificat);
}

namespace {

class PrezenteGradinitaSalvare : public BazaGradinita
{
};

} // namespace

TEST_F(PrezenteGradinitaSalvare, StoredMonthsAreKeptAndOnlyTheMissingOnesArePrefilled)
{
    // Marked "S" on weekends too, which filling in would never produce, so the stored month can be
    // told from a pre-filled one.
    prezentaInBaza(ana, 3, 2023, QStringLiteral("SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS"));
    // The same child and month a year earlier, there to show that loading keeps to the year asked
    // for.
    prezentaInBaza(ana, 3, 2022, QStringLiteral("NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"));
    TOrarPerAnTotiCopiii an;
    an.PopuleazaDict(2023);
    ASSERT_EQ(an.Dict.size(), 1) << "only the rows of that year";
    an.BrodeazaRestulLiniilorPentruAnul(2023, ana);
    TOrarPerCopil copil;
    copil.PopuleazaLista(ana, 2023, an);
    ASSERT_EQ(copil.Linii.size(), 12u);
    for (int luna = 1; luna <= 12; ++luna) {
        // Lines stand in month order, January at index 0.
        const TLinie &l = *copil.Linii[size_t(luna - 1)];
        EXPECT_EQ(l.luna, luna);
        EXPECT_EQ(l.TipLinie, luna == 3 ? tlVechi : tlNou) << luna;
    }
    EXPECT_EQ(copil.LiniaLunii(3)->Zi(1), "S");
    EXPECT_GT(copil.LiniaLunii(3)->ID_PREZENTE_GRADINITA, 0);
}

TEST_F(PrezenteGradinitaSalvare, TheTwelveMonthsAreStoredOnceThenUpdated)
{
    TOrarPerAnTotiCopiii an;
    an.PopuleazaDict(2023);
    an.BrodeazaRestulLiniilorPentruAnul(2023, ana);
    TOrarPerCopil copil;
    copil.PopuleazaLista(ana, 2023, an);
    // Inserts twelve rows; each line then receives its key and counts as stored, which the loop
    // below checks.
    copil.Salveaza();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PREZENTE_GRADINITA WHERE ID_COPIL = " + QString::number(ana)), 12);
    for (const auto &l : copil.Linii) {
        EXPECT_EQ(l->TipLinie, tlVechi);
        EXPECT_GT(l->ID_PREZENTE_GRADINITA, 0);
    }
    TLinie *martie = copil.LiniaLunii(3);
    // The copy must be made before the edit: `MarchezDacaAmModificari` compares against it, and
    // without a difference the line stays `tlVechi`.
    const TLinie inainte = *martie;
    martie->Zi(1) = QStringLiteral("N");
    martie->MarchezDacaAmModificari(inainte);
    copil.Salveaza();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PREZENTE_GRADINITA WHERE ID_COPIL = " + QString::number(ana)), 12);
    EXPECT_EQ(marcajeInBaza(ana, 3, 2023).left(3), "NPP");
    // The same key, with the count still 12, shows that the row was updated and not replaced.
    EXPECT_EQ(martie->ID_PREZENTE_GRADINITA, inainte.ID_PREZENTE_GRADINITA);
}

TEST_F(PrezenteGradinitaSalvare, AFailedSaveLeavesNothingStoredAndTheLinesAsTheyWere)
{
    TOrarPerAnTotiCopiii an;
    an.PopuleazaDict(2023);
    an.BrodeazaRestulLiniilorPentruAnul(2023, ana);
    TOrarPerCopil copil;
    copil.PopuleazaLista(ana, 2023, an);
    copil.LiniaLunii(2)->Zi(6) = QStringLiteral("M");
    // another workstation stored May meanwhile: the table refuses a second row for it
    prezentaInBaza(ana, 5, 2023, QStringLiteral("P"));
    EXPECT_ANY_THROW(copil.Salveaza());
    // The one row is the other workstation's May; months the save may have written before reaching
    // May were rolled back with it.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PREZENTE_GRADINITA WHERE ID_COPIL = " + QString::number(ana)), 1);
    // State and key have to go back along with the rows. A line left as `tlVechi` would pass for
    // stored, and the second save below could not insert its month.
    for (const auto &l : copil.Linii) {
        EXPECT_EQ(l->TipLinie, tlNou) << l->luna;
        EXPECT_EQ(l->ID_PREZENTE_GRADINITA, -1) << l->luna << ": no key of a rolled-back row";
    }
    EXPECT_EQ(copil.LiniaLunii(2)->Zi(6), "M") << "the edit stays in memory";

    A->Sterge(QStringLiteral("PREZENTE_GRADINITA"), QStringLiteral("DELETE FROM PREZENTE_GRADINITA"));
    A->Activeaza();
    copil.Salveaza();
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PREZENTE_GRADINITA WHERE ID_COPIL = " + QString::number(ana)), 12)
        << "saved again once the conflict is gone";
}

TEST_F(PrezenteGradinitaSalvare, AnUnknownLineStateIsRefused)
{
    TLinie l;
    // A value outside the known states; saving has to stop with a message rather than skip the
    // line silently.
    l.TipLinie = TTipLinie(9);
    try {
        A->Activeaza();
        l.Salveaza(*GlobalQ);
        FAIL();
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Se pare ca aici s-a adaugat o stare noua (la lista prezentelor la gradinita) si ai uitat "
                               "sa implementezi cod pe aici!");
    }
}

TEST_F(PrezenteGradinitaSalvare, TheGridListsKindergartenChildrenWithTheirParentsAndFilters)
{
    TOrarPerAnTotiCopiii an;
    an.PopuleazaDict(2023);
    UListaCuPrezenteLaGradinita::TListaCopii copii;
    copii.PopuleazaLista(an, 2023);
    ASSERT_EQ(copii.Count(), 2);
    const UListaCuPrezenteLaGradinita::TCopil *c = nullptr;
    for (int i = 0; i < copii.Count(); ++i)
        if (copii.GetItem(i)->id_copil == ana)
            c = copii.GetItem(i);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nume_si_prenume, "Popescu Ana");
    EXPECT_EQ(c->nume_si_prenume_parinte, "POPESCU Ion");
    EXPECT_EQ(c->cnp_parinte, "1800101123455");
    EXPECT_EQ(c->id_persoana, popescu);
    // The table has no rows for this child and the test fills in none, so `PopuleazaLista`
    // completes the twelve months itself.
    EXPECT_EQ(c->OrarPerCopil.Linii.size(), 12u);

    // Filtering changes only `Afisat` and removes nobody, so the empty filter at the end brings
    // both children back.
    const auto afisati = [&] {
        QStringList n;
        for (int i = 0; i < copii.Count(); ++i)
            if (copii.GetItem(i)->Afisat)
                n << copii.GetItem(i)->nume_si_prenume;
        return n;
    };
    copii.FiltreazaLista(QStringLiteral("pop"));
    EXPECT_EQ(afisati(), QStringList{"Popescu Ana"});
    copii.FiltreazaLista(QStringLiteral("0720"));
    EXPECT_EQ(afisati(), QStringList{"Ene Mihai"}) << "a fragment of the child's CNP";
    copii.FiltreazaLista(QStringLiteral("maria"));
    EXPECT_EQ(afisati(), QStringList{"Ene Mihai"}) << "the parent's name";
    copii.FiltreazaLista(QString());
    EXPECT_EQ(afisati().size(), 2);
}

TEST(PrezenteGradinitaVarsta, AgeFromTheCnpElseTheBirthDateElseNone)
{
    // The first CNP gives 15 March 2018 as birth date; on 1 March 2023 the fifth birthday is two
    // weeks away, so the age is 4. Only completed years count.
    const TDateTime ref = TDateTime::FromDate(QDate(2023, 3, 1));
    EXPECT_EQ(UListaCuPrezenteLaGradinita::VarstaCopil(QStringLiteral("6180315123451"), TDateTime(), ref), 4);
    EXPECT_EQ(UListaCuPrezenteLaGradinita::VarstaCopil(QStringLiteral("0180315123451"),
                                                       TDateTime::FromDate(QDate(2019, 1, 1)), ref),
              4)
        << "a CNP whose first digit is wrong";
    // With neither a CNP nor a birth date the age is 0, not an error.
    EXPECT_EQ(UListaCuPrezenteLaGradinita::VarstaCopil(QString(), TDateTime(), ref), 0);
}

// Two windows open on a year with no row yet for the child: once the first has stored the year, the
// second's save is refused with the conflict text, nothing of it written, its typing kept.
TEST_F(PrezenteGradinitaSalvare, TheYearsFirstSaveFromTwoWindowsGivesTheConflictText)
{
    // Does what opening a window does. The year's dictionary ends with the lambda, so the returned
    // child has to keep its lines alive by itself.
    const auto fereastra = [&] {
        TOrarPerAnTotiCopiii an;
        an.PopuleazaDict(2023);
        an.BrodeazaRestulLiniilorPentruAnul(2023, ana);
        auto copil = std::make_unique<TOrarPerCopil>();
        copil->PopuleazaLista(ana, 2023, an);
        return copil;
    };
    // Both are opened before either saves, so each holds twelve months it believes are not stored.
    auto unu = fereastra(), doi = fereastra();
    const auto schimba = [](TOrarPerCopil &c, int luna, const char *zi) {
        TLinie *l = c.LiniaLunii(luna);
        const TLinie inainte = *l;
        l->Zi(2) = QLatin1String(zi);
        l->MarchezDacaAmModificari(inainte);
    };
    schimba(*unu, 3, "M");
    unu->Salveaza();
    // April, while the other window edited March: the two still collide, because each first save
    // inserts the whole year.
    schimba(*doi, 4, "N");
    try {
        doi->Salveaza();
        ADD_FAILURE() << "saved over the other window's year";
    } catch (const std::exception &e) {
        EXPECT_EQ(MesajEroare(e), db::MesajConflict());
    }
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PREZENTE_GRADINITA WHERE ID_COPIL = " + QString::number(ana)), 12);
    EXPECT_EQ(marcajeInBaza(ana, 3, 2023).mid(1, 1), "M");
    // April holds the first window's pre-filled marks, so nothing of the second window's save got
    // through.
    EXPECT_EQ(marcajeInBaza(ana, 4, 2023), unu->LiniaLunii(4)->Marcaje());
    EXPECT_EQ(doi->LiniaLunii(4)->Zi(2), "N") << "the typing stays";
}

// A month another workstation changed after the window read it: refused at every press, a refresh of the
// list in between included, the other's day kept; the window opened again saves.
TEST_F(PrezenteGradinitaSalvare, AMonthChangedElsewhereStaysRefusedUntilTheWindowIsOpenedAgain)
{
    // June has a row before the window opens, so the save has to update it, unlike the eleven
    // other months, which it would insert.
    prezentaInBaza(ana, 6, 2023, QStringLiteral("PPPPPPPPPP"));
    const auto fereastra = [&] {
        TOrarPerAnTotiCopiii an;
        an.PopuleazaDict(2023);
        an.BrodeazaRestulLiniilorPentruAnul(2023, ana);
        auto copil = std::make_unique<TOrarPerCopil>();
        copil->PopuleazaLista(ana, 2023, an);
        return copil;
    };
    const auto schimba = [](TOrarPerCopil &c, int zi, const char *marcaj) {
        TLinie *l = c.LiniaLunii(6);
        const TLinie inainte = *l;
        l->Zi(zi) = QLatin1String(marcaj);
        l->MarchezDacaAmModificari(inainte);
    };
    auto copil = fereastra();
    schimba(*copil, 1, "M");
    // Day 5 is changed here and day 1 in the window. Different days still conflict, since the
    // month is stored as one row.
    A->Exec(QStringLiteral("UPDATE PREZENTE_GRADINITA SET Z5 = 'A' WHERE ID_COPIL = %1 AND LUNA = 6 AND AN = 2023")
                .arg(ana));
    // Two presses, because a refusal must not itself bring the window's copy up to date and let
    // the second press through.
    for (int apasare = 1; apasare <= 2; ++apasare) {
        try {
            copil->Salveaza();
            ADD_FAILURE() << "press " << apasare << " wrote over the other's absence";
        } catch (const std::exception &e) {
            EXPECT_EQ(MesajEroare(e), db::MesajConflict()) << apasare;
        }
        // what the workstation reads meanwhile never lets the old copy through
        A->Activeaza();
        // Reads the changed June into a separate dictionary; the lines held by `copil` must go on
        // counting as read before the change.
        TOrarPerAnTotiCopiii().PopuleazaDict(2023);
    }
    EXPECT_EQ(marcajeInBaza(ana, 6, 2023).left(5), "PPPPA");
    // June alone: the eleven pre-filled months were not inserted by the refused saves either.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM PREZENTE_GRADINITA WHERE ID_COPIL = " + QString::number(ana)), 1);
    EXPECT_EQ(copil->LiniaLunii(6)->Zi(1), "M") << "the typing stays";

    // This window read June with the other's "A" on day 5, so its save carries it along: "MPPPA".
    auto din_nou = fereastra();
    schimba(*din_nou, 1, "M");
    din_nou->Salveaza();
    EXPECT_EQ(marcajeInBaza(ana, 6, 2023).left(5), "MPPPA");
    // A second edit in the same window, without reopening it: after a save the line has to match
    // the row it just wrote, or this one would be refused.
    schimba(*din_nou, 2, "N");
    din_nou->Salveaza();   // its own earlier save never refuses it
    EXPECT_EQ(marcajeInBaza(ana, 6, 2023).left(5), "MNPPA");
}
