/*
 * Tests three pages of the form, TD (partner), TF (housing) and TG (goods), each against its own
 * table. A page is started new or loaded for a person, changed through setters, then saved.
 * Setters mark it with FacUpdate, while loading leaves it unmarked, so a save straight after a
 * load sends nothing. Many tests put odd codes into the row by SQL, load them and see what the
 * page reads and later writes back. Statement counts taken before and after a call show whether
 * the database was touched.
 */
#include "tests/legacy/BazaLegacy.h"

#include "legacy/UAsistentaInput_SectiuniDFG.h"

using namespace UAsistentaInput;

namespace {

class LegacySectiuniDFG : public testlegacy::BazaLegacy
{
};

TEST_F(LegacySectiuniDFG, PartnerNewRowThenSecondSaveUpdatesIt)
{
    const int id = persoanaNoua();
    TD d;
    d.IntializareFisaNoua();
    d.SetD2_TELEFON(QStringLiteral("0722"));
    d.SetD2_OFICIU_POSTAL(QStringLiteral("OP 3"));
    d.Salveaza(id, Q());
    // Apart from the phone and the post office these are the values of a new page. The name is an
    // empty string, not NULL, which would print as "<NULL>".
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_D"),
                   QStringLiteral("D_TITULARUL_ESTE_SINGUR, D1_GRAD_DIZABILITATE, D2_COD_POSTAL, D2_ID_JUDET, "
                                  "D4_SITUATIA_SCOLARA, D1_NUME, D2_TELEFON, D2_OFICIU_POSTAL"),
                   id),
              "D|D|-1|-1|0||0722|OP 3");
    d.SetD1_NUME(QStringLiteral("Ana"));
    d.Salveaza(id, Q());
    // The first save inserted the row, so the second must find and update it.
    EXPECT_EQ(randuri(QStringLiteral("PERSOANE_D"), id), 1);
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_D"), QStringLiteral("D1_NUME"), id), "Ana");
}

TEST_F(LegacySectiuniDFG, PartnerStoredCodesLoadAndSaveBack)
{
    const int id = persoanaNoua();
    TD nou;
    nou.IntializareFisaNoua();
    nou.Salveaza(id, Q());

    struct Caz
    {
        // SQL literals with their own quotes, pasted as they are into the UPDATE; the members
        // after them are what the page must read and write.
        const char *singur, *dizabilitate, *judet;
        const char *singurCitit;
        bool dizabilitateCitita;
        const char *scris;  // D_TITULARUL_ESTE_SINGUR|D1_GRAD_DIZABILITATE|D2_ID_JUDET after an update
    };
    // For the flag D1_GRAD_DIZABILITATE, 'n' and 'N' read as false, while 'X' and even '' read as
    // true. D_TITULARUL_ESTE_SINGUR is put in upper case, and '' becomes "N". The second row goes
    // in as 'd', 'X', 7, reads as "D" and true, and is written back as "D|D|7".
    const Caz cazuri[] = {
        {"'2'", "'n'", "-1", "2", false, "2|N|-1"},
        {"'d'", "'X'", "7", "D", true, "D|D|7"},
        {"''", "''", "-1", "N", true, "N|D|-1"},
        {"'4'", "'N'", "3", "4", false, "4|N|3"},
    };
    for (const auto &c : cazuri) {
        actualizeaza(QStringLiteral("PERSOANE_D"),
                     QStringLiteral("D_TITULARUL_ESTE_SINGUR = %1, D1_GRAD_DIZABILITATE = %2, D2_ID_JUDET = %3")
                         .arg(QString::fromLatin1(c.singur), QString::fromLatin1(c.dizabilitate),
                              QString::fromLatin1(c.judet)),
                     id);
        TD d;
        d.InitializarePaginaExistenta(id, Q());
        EXPECT_FALSE(Q().Active());
        EXPECT_EQ(d.ID_PERSOANA(), id);
        EXPECT_EQ(d.D_TITULARUL_ESTE_SINGUR(), QString::fromLatin1(c.singurCitit)) << c.singur;
        EXPECT_EQ(d.D1_GRAD_DIZABILITATE(), c.dizabilitateCitita) << c.dizabilitate;

        // Counted after the load, so that only the save is measured.
        const auto inainte = statements();
        d.Salveaza(id, Q());
        EXPECT_EQ(statements(), inainte) << "a page nobody wrote stays untouched";
        // Setting the same value still marks the page. The save then writes the codes in their
        // clean form, so the row changes though the user changed nothing.
        d.SetD1_NUME(d.D1_NUME());
        d.Salveaza(id, Q());
        EXPECT_EQ(rand(QStringLiteral("PERSOANE_D"),
                       QStringLiteral("D_TITULARUL_ESTE_SINGUR, D1_GRAD_DIZABILITATE, D2_ID_JUDET"), id),
                  QString::fromLatin1(c.scris))
            << c.singur;
    }
}

TEST_F(LegacySectiuniDFG, PartnerPageOfPersonWithoutRowFailsToLoad)
{
    const int id = persoanaNoua();
    TD d;
    // A missing row is an error for this page, unlike TG, which loads empty.
    EXPECT_THROW(d.InitializarePaginaExistenta(id, Q()), std::exception);
    EXPECT_FALSE(Q().Active());
    // the fill ended: a write now marks the page
    d.SetD1_NUME(QStringLiteral("x"));
    // Setters do not mark the page while it is being filled. If the failed load left that state
    // on, later edits would be lost without a word.
    EXPECT_TRUE(d.FacUpdate);
}

TEST_F(LegacySectiuniDFG, HousingChecks)
{
    TF f;
    f.IntializareFisaNoua();
    EXPECT_EQ(explicatii(*f.EsteComplet()),
              (QStringList{"F/Impreuna cu cine gospodareste proprietatile?", "F/Care este tipul locuintei?",
                           "F/Care este regimul juridic al locuintei?"}));
    const auto L = f.EsteComplet();
    EXPECT_EQ(L->GetItem(1)->Meniu.GetItem(0)->TextDeInfo, "In sectiunea \"F\" nu ati specificat tipul locuintei");
    EXPECT_EQ(L->GetItem(0)->TipVerificare, "Cerere");

    f.SetF_GOSPODARESTE(1);
    // Without a dwelling neither its type nor its heating is asked for, even with heating at -1.
    // Regime 3 still needs its free text, the one question left.
    f.SetF_SL_FARA_LOCUINTA(true);
    f.SetF_REG_TERMIC(-1);
    f.SetF_REGIM_JURIDIC(3);
    EXPECT_EQ(explicatii(*f.EsteComplet()), QStringList{"F/Specificati cu exactitate regimul juridic al locuintei"});

    // The dwelling counts again, so the -1 put in earlier now brings up the heating question. An
    // apartment also needs rooms and area, and acquisition mode 3 needs a text.
    f.SetF_SL_FARA_LOCUINTA(false);
    f.SetF_REGIM_JURIDIC_ALTELE(QStringLiteral("comodat"));
    f.SetF_TIP_LOCUINTA(1);
    f.SetF_SL_CASA_AP(true);
    f.SetF_MOD_DOBANDIRE(3);
    EXPECT_EQ(explicatii(*f.EsteComplet()),
              (QStringList{"F/Cate camere are apartamentul?", "F/Ce suprafata are apartamentul?",
                           "F/Care este regimul termic al locuintei?",
                           "F/Specificati cu exactitate modul de dobandire al locuintei"}));
    f.SetF_SL_CASA_AP_CAMERE(2);
    // Currency keeps four decimals, so raw 100 is 100 / 10000 = 0.01: the smallest amount with two
    // decimals already counts as an answer.
    f.SetF_SL_CASA_AP_SUPRAFATA(Currency::FromRaw(100));  // 0.01
    // Heating code 0 is a real choice; -1 is the one treated as unanswered.
    f.SetF_REG_TERMIC(0);
    f.SetF_MOD_DOBANDIRE_ALTELE(QStringLiteral("donatie"));
    EXPECT_EQ(f.EsteComplet()->Count(), 0);
    EXPECT_TRUE(f.PotSalva()->isEmpty());
}

TEST_F(LegacySectiuniDFG, HousingHeatingAndInsuranceRoundTrip)
{
    const int id = persoanaNoua();
    TF nou;
    nou.IntializareFisaNoua();
    nou.Salveaza(id, Q());
    // The start date of a new page is 1899-12-30, day zero of TDateTime, and not NULL.
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_F"),
                   QStringLiteral("F_INCALZIRE_1, F_INCALZIRE_2, F_INCALZIRE_3, F_INCALZIRE_4, F_REG_TERMIC, "
                                  "F_SL_CASA_AP, F_ASIGURARE_D_START"),
                   id),
              "N|N|N|N|0|0|1899-12-30");

    actualizeaza(QStringLiteral("PERSOANE_F"),
                 QStringLiteral("F_INCALZIRE_1 = 'N', F_INCALZIRE_2 = 'D', F_INCALZIRE_3 = 'D', F_INCALZIRE_4 = 'N', "
                                "F_ASIGURARE = 1, F_ASIGURARE_SOCIETATE = 'Asig', F_SL_CASA_AP = 2"),
                 id);
    TF f;
    f.InitializarePaginaExistenta(id, Q());
    // The column F_REG_TERMIC still holds 0 here, so the code comes from the flags. Flags 2 and 3
    // are both 'D' and the second one wins.
    EXPECT_EQ(f.F_REG_TERMIC(), 2);
    EXPECT_EQ(f.F_ASIGURARE(), 1);
    // The row holds 'Asig', but with F_ASIGURARE = 1 the company is not taken over; with 2,
    // further down, it is.
    EXPECT_TRUE(f.F_ASIGURARE_SOCIETATE().isEmpty());
    // A stored 2 does not read as true.
    EXPECT_FALSE(f.F_SL_CASA_AP());
    const auto inainte = statements();
    f.Salveaza(id, Q());
    EXPECT_EQ(statements(), inainte);

    f.SetF_GOSPODARESTE(f.F_GOSPODARESTE());
    f.Salveaza(id, Q());
    // The save writes what was read, not what the row held: flag 3 is cleared, the company emptied
    // and the 2 in F_SL_CASA_AP turned into 0.
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_F"),
                   QStringLiteral("F_INCALZIRE_1, F_INCALZIRE_2, F_INCALZIRE_3, F_INCALZIRE_4, F_REG_TERMIC, "
                                  "F_ASIGURARE_SOCIETATE, F_SL_CASA_AP"),
                   id),
              "N|D|N|N|2||0");

    actualizeaza(QStringLiteral("PERSOANE_F"),
                 QStringLiteral("F_INCALZIRE_1 = 'd', F_INCALZIRE_2 = 'N', F_ASIGURARE = 2, "
                                "F_ASIGURARE_SOCIETATE = 'Asig', F_ASIGURARE_D_START = '2020-02-03'"),
                 id);
    TF g;
    g.InitializarePaginaExistenta(id, Q());
    // The column still says 2 from the save above, yet flag 1, here in lower case, gives 0: the
    // flags decide again.
    EXPECT_EQ(g.F_REG_TERMIC(), 0);
    EXPECT_EQ(g.F_ASIGURARE_SOCIETATE(), "Asig");
    EXPECT_EQ(g.F_ASIGURARE_D_START(), TDateTime::FromDate(QDate(2020, 2, 3)));
}

TEST_F(LegacySectiuniDFG, HousingUnknownHeatingCodeWritesNothing)
{
    const int id = persoanaNoua();
    TF f;
    f.IntializareFisaNoua();
    f.Salveaza(id, Q());
    for (int cod : {4, 5, 7, 9, -1}) {
        f.SetF_REG_TERMIC(cod);
        // Marks the page with a second change, whose value must not reach the table when the save
        // fails.
        f.SetF_GOSPODARESTE(3);
        const auto inainte = statements();
        try {
            f.Salveaza(id, Q());
            FAIL() << cod;
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Ups. Nu stiu cum sa salvez valoarea %1 pentru regimul termic al locuintei!")
                          .arg(cod));
        }
        // The code is refused before the first statement, so no half-written row can result.
        EXPECT_EQ(statements(), inainte) << cod;
    }
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_F"), QStringLiteral("F_GOSPODARESTE"), id), "0");
}

TEST_F(LegacySectiuniDFG, GoodsRoundTrip)
{
    const int id = persoanaNoua();
    TG nou;
    nou.IntializareFisaNoua();
    // 125000 / 10000 = 12.5, read back from the column as "12.50".
    nou.SetG2_1(Currency::FromRaw(125000));  // 12.5
    nou.SetG71(true);
    nou.Salveaza(id, Q());
    // Saved twice in a row: the second save must not insert another row.
    nou.Salveaza(id, Q());
    EXPECT_EQ(randuri(QStringLiteral("PERSOANE_G"), id), 1);
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_G"), QStringLiteral("G2_1, G71, G9, G2_75"), id), "12.50|1|0|0.00");
    EXPECT_EQ(nou.EsteComplet()->Count(), 0);

    // Values other than 0 and 1 in flag columns; both read as false below.
    actualizeaza(QStringLiteral("PERSOANE_G"), QStringLiteral("G9 = 2, G1 = -1"), id);
    TG g;
    g.InitializarePaginaExistenta(id, Q());
    EXPECT_EQ(g.G2_1(), Currency::FromRaw(125000));
    EXPECT_TRUE(g.G71());
    EXPECT_FALSE(g.G9());
    EXPECT_FALSE(g.G1());
    const auto inainte = statements();
    g.Salveaza(id, Q());
    EXPECT_EQ(statements(), inainte);
    g.SetG2_75(Currency::FromLei(3));
    g.Salveaza(id, Q());
    // One changed amount writes the whole page: the odd 2 and -1 become 0, while 12.50 survives
    // because the load had filled it in.
    EXPECT_EQ(rand(QStringLiteral("PERSOANE_G"), QStringLiteral("G2_1, G9, G1, G2_75"), id), "12.50|0|0|3.00");
}

TEST_F(LegacySectiuniDFG, GoodsOfPersonWithoutRowLoadEmptyAndWriteNothing)
{
    const int id = persoanaNoua();
    TG g;
    g.SetG1(true);
    g.SetG2_3(Currency::FromLei(1));
    // The setters above marked the page. Clearing the mark leaves the final save to depend on what
    // the load does.
    g.FacUpdate = false;
    g.InitializarePaginaExistenta(id, Q());
    // The load must wipe values left from earlier use even when it finds no row to replace them
    // with.
    EXPECT_FALSE(g.G1());
    EXPECT_EQ(g.G2_3(), Currency());
    EXPECT_FALSE(Q().Active());
    const auto inainte = statements();
    g.Salveaza(id, Q());
    // Loading without a row leaves the page unmarked, so the save does not insert one.
    EXPECT_EQ(statements(), inainte);
}

} // namespace
