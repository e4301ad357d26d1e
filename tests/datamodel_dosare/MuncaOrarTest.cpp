/*
 * Tests the lists for hours worked, activities, schedule templates and daily schedules against a
 * temporary database. The fixture stores household member 3 and activity 4, and the rows built in
 * the tests refer to them by these fixed keys. A template or schedule is inserted before its
 * lines, because the lines carry the key that insert returns. Several tests pause a list's
 * validation and start it again, since between the two calls the list is read as it stands,
 * without looking for changes in the database.
 */
#include "Ajutor.h"

#include "datamodel/TabeleMunca.h"
#include "datamodel/TabeleOrar.h"
#include "datamodel/TabeleSituatiiLunare.h"

using namespace testdosare;

namespace {

class MuncaSiOrar : public BazaCuDosare
{
protected:
    void SetUp() override
    {
        BazaCuDosare::SetUp();
        // Member 3 goes in with a chosen key, so that linie() and the template line can name it as
        // a constant.
        scrie([](db::Query &q) {
            auto m = std::make_shared<TCOMPONENTA_PERSOANE>();
            m->InitializarePozitieNoua();
            m->ID_PERSOANA = 1;
            TListaCOMPONENTA_PERSOANE(false).FaInsertCuCheie(m, 3, q);
        });
        A->Exec("INSERT INTO ACTIVITATI_PRESTATE (ID_ACTIVITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                "VALUES (4, 'Curatenie', 'ana', 'PC')");
        A->Activeaza();
    }

    // Builds just the head of a day's schedule, not yet stored; its key comes from FaInsert.
    std::shared_ptr<TORAR_ZILNIC> orar(TDateTime data)
    {
        auto o = std::make_shared<TORAR_ZILNIC>();
        o->InitializarePozitieNoua();
        o->DATA = data;
        return o;
    }

    // Builds one unsaved line for a schedule. idOrar is the key returned when the head was
    // inserted, so the head is written first; the location is what the tests use to tell lines
    // apart.
    std::shared_ptr<TORAR_ZILNIC_POZITII> linie(int idOrar, const QString &locatie)
    {
        auto p = std::make_shared<TORAR_ZILNIC_POZITII>();
        p->InitializarePozitieNoua();
        p->ID_ORAR = idOrar;
        p->ID_PERSOANA = 1;
        p->ID_COMPONENTA_PERSOANE = 3;
        p->ID_ACTIVITATE = 4;
        p->ORA_START = TDateTime::EncodeTime(8, 30, 0, 0);
        p->ORA_STOP = TDateTime::EncodeTime(12, 0, 0, 0);
        p->NR_ORE = 4;
        p->LOCATIE = locatie;
        return p;
    }
};

TEST(OreMuncite, TheMonthsHoursAreTheWholePartOfTheSheets)
{
    const struct
    {
        // Raw is in ten-thousandths of an hour and the fraction is cut, not rounded: 399999 is
        // 39.9999 hours and gives 39, and 5000 is half an hour and gives 0.
        int64_t Raw;
        int Ore;
    } cazuri[] = {{379000, 37}, {5000, 0}, {400000, 40}, {0, 0}, {399999, 39}};
    for (const auto &c : cazuri)
        EXPECT_EQ(OreDatoratePeLuna(Currency::FromRaw(c.Raw)), c.Ore) << c.Raw;
}

TEST_F(MuncaSiOrar, MonthlyHoursStoreTheirNewRowValuesAsTheyAre)
{
    A->Exec("INSERT INTO DOSARE (ID_DOSAR, ID_PERSOANA, NR_DOSAR, DATA_DOSAR, TIP_DOSAR, STADIU, UTILIZATOR, CALCULATOR) "
            "VALUES (10, 1, 1, '01.03.2023', 1, 'P', 'ana', 'PC')");
    A->Exec("INSERT INTO CERERI_DOSAR (ID_CERERE, ID_DOSAR, NR_CERERE, DATA_CERERE, PERSOANA_DECLARA, UTILIZATOR, CALCULATOR) "
            "VALUES (20, 10, '1', '01.03.2023', '', 'ana', 'PC')");
    A->Activeaza();
    TListaCuDosare g;
    int idFisa = 0;
    scrie([&](db::Query &q) {
        idFisa = g.ListaLISTA_FISE_CALCUL_DOSAR.FaInsert(Fisa(10, 20, Zi(2023, 3, 1), Currency::FromLei(100)), q);
    });

    TListaORE_MUNCITE l(true);
    auto r = std::make_shared<TORE_MUNCITE>();
    r->InitializarePozitieNoua();
    // Both -1 values come from InitializarePozitieNoua and are left alone, so that the query below
    // can show them stored as they are.
    EXPECT_EQ(r->TOTAL_ORE, -1);
    EXPECT_EQ(r->ORE_MUNCITE, -1);
    r->ID_PERSOANA = 1;
    r->ID_FISA_CALCUL = idFisa;
    r->LUNA = codluna::Cod(2023, 3);
    scrie([&](db::Query &q) { l.FaInsert(r, q); });
    // The member reference is treated differently from the hours: its unset value goes in as NULL,
    // while the two hour fields keep -1 and the date is written as 30.12.1899.
    EXPECT_EQ(numar("SELECT COUNT(*) FROM ORE_MUNCITE WHERE ID_COMPONENTA_PERSOANE IS NULL AND TOTAL_ORE = -1 "
                    "AND ORE_MUNCITE = -1 AND DATA = '30.12.1899' AND LUNA = 202303"),
              1);
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    TListaORE_MUNCITE lB(true);
    ASSERT_EQ(lB.Lista().Count(), 1);
    // The second station has just the stored NULL to go by, and it turns that back into -1.
    EXPECT_EQ(lB.Lista()[0]->ID_COMPONENTA_PERSOANE, -1);
    EXPECT_EQ(lB.HashCurent(), B.Int64("SELECT MAX(FC_HASH) FROM ORE_MUNCITE")) << "the table named like the row's";
}

TEST_F(MuncaSiOrar, HoursWorkedTakeTheirKeyFromTheGeneratorAndOutsideRowsArriveOnRead)
{
    TListaISTORIC_ORE_MUNCITE l(true);
    A->Exec("INSERT INTO ISTORIC_ORE_MUNCITE (ID_ISTORIC_ORE_MUNCITE, ID_PERSOANA, ID_ACTIVITATE, DATA, NR_ORE, UTILIZATOR, CALCULATOR) "
            "VALUES (500, 1, 4, '02.03.2023', 3, 'ana', 'PC')");
    A->Activeaza();
    // The pause comes before the list is read again after the outside insert; a read with
    // validation on would already show row 500.
    l.StopValidareHash(false);
    EXPECT_TRUE(l.Lista().isEmpty()) << "paused, the list asks nothing";
    l.StartValidareHash();
    ASSERT_EQ(l.Lista().Count(), 1);

    auto r = std::make_shared<TISTORIC_ORE_MUNCITE>();
    r->InitializarePozitieNoua();
    r->ID_PERSOANA = 1;
    r->ID_ACTIVITATE = 4;
    r->DATA = Zi(2023, 3, 3);
    r->NR_ORE = 2;
    // GEN_ID with a step of 0 reads the generator without moving it. It has to be read before the
    // insert for the plus one below to hold.
    const int64_t generator = numar("SELECT GEN_ID(G_ID_ISTORIC_ORE_MUNCITE, 0) FROM RDB$DATABASE");
    int id = 0;
    scrie([&](db::Query &q) { id = l.FaInsert(r, q); });
    EXPECT_EQ(id, generator + 1) << "the generator's value";
    // Row 500 was stored with its own key, so a key taken from the largest one would be 501.
    EXPECT_NE(id, 501) << "not the largest key plus one";

    // an activity that hours worked still name cannot go
    TListaACTIVITATI_PRESTATE act(true);
    TListaACTIVITATI_PRESTATE::PtrRand a;
    ASSERT_TRUE(act.GetACTIVITATI_PRESTATE(4, a));
    // Row 500 and the row just inserted both name activity 4, so the database refuses the delete,
    // and the list must still hold the activity afterwards.
    EXPECT_THROW(scrie([&](db::Query &q) { act.FaDelete(*a, q); }), db::Error);
    EXPECT_EQ(act.Lista().Count(), 1);
}

TEST_F(MuncaSiOrar, TemplatesComeByNameThenKeyAndTheirLinesGoWithThem)
{
    TOrar o;
    auto macrou = [](const QString &n) {
        auto m = std::make_shared<TMACROU_ORAR>();
        m->InitializarePozitieNoua();
        m->DENUMIRE = n;
        return m;
    };
    int m1 = 0, m2 = 0;
    scrie([&](db::Query &q) {
        // Two templates share the name "Zi", so the key decides between them: m1 comes before m2,
        // and "Alee" leads although it was inserted between them.
        m1 = o.ListaMACROU_ORAR.FaInsert(macrou("Zi"), q);
        o.ListaMACROU_ORAR.FaInsert(macrou("Alee"), q);
        m2 = o.ListaMACROU_ORAR.FaInsert(macrou("Zi"), q);
        auto p = std::make_shared<TMACROU_ORAR_POZITII>();
        p->InitializarePozitieNoua();
        p->ID_MACROU = m1;
        p->ID_ACTIVITATE = 4;
        p->ID_COMPONENTA_PERSOANE = 3;
        p->ORA_START = TDateTime::EncodeTime(7, 15, 0, 0);
        p->ORA_STOP = TDateTime::EncodeTime(9, 45, 0, 0);
        p->LOCATIE = "Parc";
        o.ListaMACROU_ORAR_POZITII.FaInsert(p, q);
    });
    const auto l = o.ListaMACROU_ORAR.Lista();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0]->DENUMIRE, "Alee");
    EXPECT_EQ(l[1]->ID_MACROU_ORAR, m1);
    EXPECT_EQ(l[2]->ID_MACROU_ORAR, m2);

    // The line is read through a second station, so the times compared are those stored in the
    // database and not the ones left in the object p.
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    TOrar oB;
    ASSERT_EQ(oB.ListaMACROU_ORAR_POZITII.Lista().Count(), 1);
    EXPECT_EQ(oB.ListaMACROU_ORAR_POZITII.Lista()[0]->ORA_START, TDateTime::EncodeTime(7, 15, 0, 0));
    EXPECT_EQ(oB.ListaMACROU_ORAR_POZITII.Lista()[0]->ORA_STOP, TDateTime::EncodeTime(9, 45, 0, 0));

    A->Activeaza();
    // l[1] is template m1, the one that owns the line; just the template is deleted here, and its
    // line has to go with it.
    scrie([&](db::Query &q) { o.ListaMACROU_ORAR.FaDelete(*l[1], q); });
    EXPECT_TRUE(o.ListaMACROU_ORAR_POZITII.Lista().isEmpty());
}

TEST_F(MuncaSiOrar, ADaysScheduleIsTheLatestSavedForItsDate)
{
    TOrar o;
    // A date with no schedule gives a null pointer, not an empty list, so callers have to test the
    // result before using it.
    EXPECT_EQ(o.GetLinieOrarZilnicDupaData(Zi(2023, 3, 6)), nullptr);
    EXPECT_TRUE(o.ListaORAR_ZILNIC.ValidezHASH());

    int vechi = 0, nou = 0;
    // 6 March is saved twice, with another date in between. The later head wins with its own two
    // lines, and the line "vechi" of the earlier one is not mixed in.
    scrie([&](db::Query &q) {
        vechi = o.ListaORAR_ZILNIC.FaInsert(orar(Zi(2023, 3, 6)), q);
        o.ListaORAR_ZILNIC_POZITII.FaInsert(linie(vechi, "vechi"), q);
        o.ListaORAR_ZILNIC.FaInsert(orar(Zi(2023, 3, 7)), q);
        nou = o.ListaORAR_ZILNIC.FaInsert(orar(Zi(2023, 3, 6)), q);
        o.ListaORAR_ZILNIC_POZITII.FaInsert(linie(nou, "nou 1"), q);
        o.ListaORAR_ZILNIC_POZITII.FaInsert(linie(nou, "nou 2"), q);
    });

    auto linii = o.GetLinieOrarZilnicDupaData(Zi(2023, 3, 6));
    ASSERT_NE(linii, nullptr);
    // The returned list does not validate against the database, unlike the cached list it was
    // filled from.
    EXPECT_FALSE(linii->ValidezHASH());
    QStringList locatii;
    for (const auto &p : linii->Lista())
        locatii << p->LOCATIE;
    locatii.sort();
    EXPECT_EQ(locatii, QStringList({"nou 1", "nou 2"}));
    EXPECT_EQ(linii->Lista()[0]->ORA_START, TDateTime::EncodeTime(8, 30, 0, 0));

    // the copies are the caller's: changing one leaves the cache alone
    linii->Lista()[0]->LOCATIE = "schimbat";
    TListaORAR_ZILNIC_POZITII::PtrRand m;
    // The same key is looked up in the cached list, which must still hold the old location.
    ASSERT_TRUE(o.ListaORAR_ZILNIC_POZITII.GetORAR_ZILNIC_POZITII(linii->Lista()[0]->ID_ORAR_POZITIE, m));
    EXPECT_NE(m->LOCATIE, "schimbat");

    // The dates are compared exactly: 3600000 ms is one hour, so 01:00 on 6 March does not match
    // the schedule stored for midnight.
    EXPECT_EQ(o.GetLinieOrarZilnicDupaData(Zi(2023, 3, 6).AddMs(3600000)), nullptr) << "a time of day matches nothing";
    EXPECT_TRUE(o.ListaORAR_ZILNIC.ValidezHASH());
}

TEST_F(MuncaSiOrar, SchedulesNewestFirstUntilTheNextSort)
{
    TOrar o;
    // Reversing must also work while the list is empty.
    o.Ordonare_OrarZilnic_Invers();
    EXPECT_TRUE(o.ListaORAR_ZILNIC.Lista().isEmpty());

    scrie([&](db::Query &q) {
        // The keys follow the insert order, 1 to 4, so day 6 gets keys 1 and 3 and the order
        // within one date becomes visible.
        for (int zi : {6, 2, 6, 9})
            o.ListaORAR_ZILNIC.FaInsert(orar(Zi(2023, 3, zi)), q);
    });
    // Returns the schedules as day/key texts. The pause lasts from the reversal to the end of the
    // loop, so the order just set is the one read, and validation is switched on again before
    // returning.
    auto zile = [&](bool invers) {
        o.ListaORAR_ZILNIC.StopValidareHash(true);
        if (invers)
            o.Ordonare_OrarZilnic_Invers();
        QStringList r;
        for (const auto &x : o.ListaORAR_ZILNIC.Lista())
            r << QStringLiteral("%1/%2").arg(x->DATA.ToDate().day()).arg(x->ID_ORAR);
        o.ListaORAR_ZILNIC.StartValidareHash();
        return r;
    };
    EXPECT_EQ(zile(false), QStringList({"2/2", "6/1", "6/3", "9/4"}));
    const uint64_t inainte = A->DM->DB.StatementCount();
    o.ListaORAR_ZILNIC.StopValidareHash(false);
    o.Ordonare_OrarZilnic_Invers();
    o.ListaORAR_ZILNIC.StartValidareHash();
    EXPECT_EQ(A->DM->DB.StatementCount(), inainte) << "the reverse order asks the database nothing";
    // The reversal mirrors the keys within a date too: 6/3 now precedes 6/1.
    EXPECT_EQ(zile(true), QStringList({"9/4", "6/3", "6/1", "2/2"}));

    scrie([&](db::Query &q) { o.ListaORAR_ZILNIC.FaInsert(orar(Zi(2023, 3, 1)), q); });
    // The insert brings the list back to ascending order, with the new row, key 5 on 1 March, in
    // front.
    EXPECT_EQ(zile(false), QStringList({"1/5", "2/2", "6/1", "6/3", "9/4"}));
}

} // namespace
