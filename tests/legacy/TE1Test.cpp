/*
 * Checks the list of a person's children, from adding a line to the rows in COPIII_SOLICITANTULUI.
 * A child enters through AdaugaCopilNou, which also puts a member into the household passed with
 * it; ModificaCopil later replaces the line, or marks it and its member as deleted. The save then
 * decides from the state and the ids of a line whether to insert, update, delete or do nothing.
 * The cases follow those states through one or two saves, and also cover the completeness checks,
 * the reading of a row and the copying of a list.
 */
#include "tests/legacy/BazaLegacy.h"

#include "legacy/UAsistentaInput_TE1.h"
#include "platform/db/DataModule.h"

using namespace UAsistentaInput_TE1;
using namespace UAsistentaInput_ComponentaFamiliei_ListaPersoane;

namespace {

class LegacyE1 : public testlegacy::BazaLegacy
{
protected:
    // A child with every answer given, so that only what a case changes is reported.
    static std::unique_ptr<TCopil> copil(const QString &nume, int varsta = 10)
    {
        auto c = std::make_unique<TCopil>();
        // The -1 asks the list for a temporary id: two such children become -1 and -2 when added.
        // The 0 used further down is kept as given.
        c->id_copil = -1;
        c->Nume = nume;
        c->Prenume = QStringLiteral("Ion");
        // The default age of 10 lies below 14, where the check starts to ask for an identity
        // document.
        c->Varsta = varsta;
        c->cnp = QStringLiteral("5001012267891");
        c->TipScoala = 1;
        c->RealizeazaVenituriDinMunca = 0;
        c->BeneficiazaDeAltaAsistenta = 1;
        c->DataNasterii = TDateTime::FromDate(QDate(2015, 3, 1));
        return c;
    }

    void salveaza(TE1 &e1, int id) { e1.Salveaza(id, *GlobalQ1, *GlobalQ2, *GlobalQ3, *GlobalQ4); }

    QString copii(int id)
    {
        // Each row becomes name:school:disability. The inner select orders by ID_COPIL, so the
        // text also shows in which order the children were inserted.
        return text(QStringLiteral("SELECT LIST(NUME || ':' || FRECVENTEAZA_SCOALA || ':' || GRAD_DIZABILITATE, ',') "
                                   "FROM (SELECT NUME, FRECVENTEAZA_SCOALA, GRAD_DIZABILITATE FROM "
                                   "COPIII_SOLICITANTULUI WHERE ID_PERSOANA = %1 ORDER BY ID_COPIL)")
                        .arg(id));
    }

    // googletest builds the fixture anew for each test, so members do not carry over between
    // tests, but they do between two TE1 objects within one test.
    TComponentaFamilie familie;
};

TEST_F(LegacyE1, NewChildrenGetTemporaryIdsAndAreInsertedInOrderOnce)
{
    const int id = persoanaNoua();
    familie.IntializareFisaNoua();
    TE1 e1;
    e1.IntializareFisaNoua();
    auto a = copil(QStringLiteral("Ana"));
    a->FRECVENTEAZA_SCOALA = true;
    e1.AdaugaCopilNou(std::move(a), familie);
    e1.AdaugaCopilNou(copil(QStringLiteral("Bogdan")), familie);

    ASSERT_EQ(e1.Count(), 2);
    EXPECT_EQ(e1.GetItem(0)->id_copil, -1);
    EXPECT_EQ(e1.GetItem(1)->id_copil, -2);
    EXPECT_EQ(e1.GetItem(1)->tip_linie, tlNou);
    // one household member per child, after the holder's -2
    TPersoanaComponenta *m = nullptr;
    // The lookup goes by the child's id, a different series from the member's own id: the holder
    // has -2, Ana's member follows with -3 and Bogdan's with -4.
    ASSERT_TRUE(familie.GetPozitieDupa_id_copil(-2, m));
    EXPECT_EQ(m->ID_COMPONENTA_PERSOANE, -4);
    EXPECT_EQ(m->TIP_PERSOANA, "COPIL");
    EXPECT_EQ(m->DREPT_DE_MUNCA + m->MUNCESTE, "NN");
    EXPECT_EQ(m->StadiuElement, seNou);
    EXPECT_EQ(familie.NumarMembri(), 3);

    // Read before the save, so that the two inserts must take the next two values, in the order of
    // the lines.
    const int64_t gen = generator("G_ID_COPIL");
    salveaza(e1, id);
    EXPECT_EQ(copii(id), "Ana:1:N,Bogdan:0:N");
    EXPECT_EQ(e1.GetItem(0)->id_copil_real_nou, gen + 1);
    EXPECT_EQ(e1.GetItem(1)->id_copil_real_nou, gen + 2);
    EXPECT_EQ(e1.GetItem(0)->id_copil, -1) << "the temporary id stays for the household's mapping";
    EXPECT_EQ(e1.GetItem(0)->tip_linie, tlNou);
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_COPIL FROM COPIII_SOLICITANTULUI WHERE NUME = 'Ana'")), gen + 1);

    // a second save writes the same rows again instead of inserting them twice
    e1.GetItem(1)->Nume = QStringLiteral("Bogdana");
    // After the first save the line is still tlNou under its temporary id, so its state alone
    // would mean another insert. Of the fields checked here, only id_copil_real_nou shows that a
    // row exists.
    salveaza(e1, id);
    EXPECT_EQ(copii(id), "Ana:1:N,Bogdana:0:N");
}

TEST_F(LegacyE1, LineStatesDecideWhatIsWritten)
{
    const int id = persoanaNoua();
    {
        TE1 e1;
        e1.IntializareFisaNoua();
        for (const char *n : {"Ana", "Bogdan", "Cristi"})
            e1.AdaugaCopilNou(copil(QString::fromLatin1(n)), familie);
        salveaza(e1, id);
    }
    // A second list loads the stored children, so nothing remembered by the first one can help it.
    // A loaded line has the same value in both ids.
    TE1 e1;
    e1.InitializarePaginaExistenta(id, Q(), *GlobalQ2);
    EXPECT_FALSE(Q().Active());
    ASSERT_EQ(e1.Count(), 3);
    EXPECT_EQ(e1.GetItem(0)->tip_linie, tlVechi);
    EXPECT_EQ(e1.GetItem(0)->id_copil, e1.GetItem(0)->id_copil_real_nou);
    EXPECT_EQ(e1.GetItem(0)->id_localitate_scoala, -1);

    // loaded and untouched: nothing at all
    const auto inainte = statements();
    salveaza(e1, id);
    EXPECT_EQ(statements(), inainte);

    // an edited copy takes the stored line's place; a deleted line leaves with its member
    TCopil editat = *e1.GetItem(0);
    editat.Nume = QStringLiteral("Anca");
    editat.REPETENT = true;
    e1.ModificaCopil(editat, tlModificat, familie);
    EXPECT_EQ(e1.GetItem(0)->Nume, "Anca");
    EXPECT_TRUE(e1.GetItem(0)->REPETENT);

    // The members added along with the first list hold temporary child ids. Cristi now has a real
    // one, so a member with that id is added by hand for the deletion to find.
    const int idCristi = e1.GetItem(2)->id_copil;
    auto m = std::make_unique<TPersoanaComponenta>();
    m->ID_COMPONENTA_PERSOANE = familie.Get_new_id_nou_si_negativ();
    m->ID_COPIL = idCristi;
    m->TIP_PERSOANA = QStringLiteral("COPIL");
    familie.AdaugaLaDict_Extern(std::move(m), true);
    e1.ModificaCopil(*e1.GetItem(2), tlSters, familie);
    TPersoanaComponenta *membru = nullptr;
    ASSERT_TRUE(familie.GetPozitieDupa_id_copil(idCristi, membru));
    // The member is marked, not taken out of the household, so the lookup still finds it.
    EXPECT_EQ(membru->StadiuElement, seSters);

    // added, then deleted before any save: never written; its member goes with it, not the
    // partner added later whose "no child" is the same -1
    e1.AdaugaCopilNou(copil(QStringLiteral("Dan")), familie);
    // The loaded children have ids from the generator, so the first child added to this list
    // starts at -1 again.
    ASSERT_EQ(e1.GetItem(3)->id_copil, -1);
    familie.AdaugaPartener(QStringLiteral("Pop Ana"));
    e1.ModificaCopil(*e1.GetItem(3), tlSters, familie);
    TPersoanaComponenta *partener = nullptr;
    ASSERT_TRUE(familie.GetPartener(partener));
    EXPECT_EQ(partener->StadiuElement, seNou);
    ASSERT_TRUE(familie.GetPozitieDupa_id_copil(-1, membru));
    EXPECT_EQ(membru->TIP_PERSOANA, "COPIL");
    EXPECT_EQ(membru->StadiuElement, seSters);

    // One save settles all four lines: Ana is updated to Anca, Bogdan is untouched, Cristi's row
    // is deleted, and Dan, who never had a row, is passed over.
    salveaza(e1, id);
    EXPECT_EQ(copii(id), "Anca:0:N,Bogdan:0:N");
    EXPECT_EQ(numar(QStringLiteral("SELECT REPETENT FROM COPIII_SOLICITANTULUI WHERE NUME = 'Anca'")), 1);
    EXPECT_EQ(numar("SELECT COUNT(*) FROM TMP_FOR_DELETE"), 0) << "the delete marker is removed again";
}

TEST_F(LegacyE1, ChecksOfOneChild)
{
    struct Caz
    {
        const char *nume;
        void (*schimba)(TCopil &);
        QStringList asteptat;
    };
    // From age 14 on, all three parts of the document are asked for at once; the cases for 14 and
    // 13 pin both sides of that limit.
    const QStringList act{"E1/Acest copil are act de identitate si nu i-a fost selectat tipul",
                          "E1/Acest copil are act de identitate si nu i-a fost introudsa seria",
                          "E1/Acest copil are act de identitate si nu i-a fost introudsa numarul"};
    const Caz cazuri[] = {
        {"complete", [](TCopil &) {}, {}},
        {"14 without identity document", [](TCopil &c) { c.Varsta = 14; }, act},
        {"13 needs none", [](TCopil &c) { c.Varsta = 13; }, {}},
        {"CNP 0", [](TCopil &c) { c.cnp = QStringLiteral("0"); }, {"E1/Nu ati introdus CNP-ul pentru acest copil"}},
        {"age not stated", [](TCopil &c) { c.Varsta = -1; }, {"E1/Nu ati introdus varsta pentru acest copil"}},
        {"school kind 5", [](TCopil &c) { c.TipScoala = 5; }, {}},
        {"school kind 2", [](TCopil &c) { c.TipScoala = 2; }, {"E1/Nu ati selectat scoala", "E1/Nu ati selectat clasa"}},
        {"nothing answered",
         [](TCopil &c) {
             c.Nume.clear();
             c.TipScoala = 0;
             // Not answered is -1 here but 0 for the school and the other assistance; 0 in this
             // field is a real answer, as the complete child shows.
             c.RealizeazaVenituriDinMunca = -1;
             c.BeneficiazaDeAltaAsistenta = 0;
         },
         {"E1/Nu ati introdus numele pentru acest copil", "E1/Nu ati clarificat situatia scolara pentru acest copil",
          "E1/Acest copil realizeaza venituri din munca?",
          "E1/Acest copil beneficiaza de alte surse de ajutor social?"}},
        {"assistance from abroad", [](TCopil &c) { c.BeneficiazaDeAltaAsistenta = 3; },
         {"E1/Din ce alta tara beneficiaza copilul de asistenta?"}},
    };
    for (const auto &caz : cazuri) {
        auto c = copil(QStringLiteral("Ana"));
        caz.schimba(*c);
        EXPECT_EQ(explicatii(*c->EsteComplet()), caz.asteptat) << caz.nume;
    }
    const auto L = copil(QStringLiteral(""))->EsteComplet();
    EXPECT_EQ(L->GetItem(0)->Meniu.GetItem(0)->TextDeInfo,
              "In sectiunea \"E1\" exista inregistrat un copil, dar nu i-ati specificat numele.");
}

TEST_F(LegacyE1, SaveCheckListsEveryChildInOrder)
{
    TE1 e1;
    e1.IntializareFisaNoua();
    e1.AdaugaCopilNou(copil(QString()), familie);
    e1.AdaugaCopilNou(copil(QStringLiteral("Bogdan"), -1), familie);
    // The texts do not name the child, so only their order ties them to the lines: the nameless
    // child first, then Bogdan, whose age of -1 means not stated.
    EXPECT_EQ(*e1.PotSalva(), (QStringList{"Pentru acest copil nu ati introdus numele",
                                           "Pentru acest copil nu ati introdus varsta"}));
    EXPECT_EQ(explicatii(*e1.EsteComplet()), (QStringList{"E1/Nu ati introdus numele pentru acest copil",
                                                          "E1/Nu ati introdus varsta pentru acest copil"}));
}

TEST_F(LegacyE1, RowReadingAndRefusals)
{
    // the table refuses NULL here, so the row is made by a select
    Q().Close();
    // RDB$DATABASE holds exactly one row, so this select yields one made-up child under the column
    // names the reading expects.
    Q().SetSQL(QStringLiteral(
        "SELECT 7 AS ID_COPIL, 1 AS ID_PERSOANA, 'A' AS NUME, 'B' AS PRENUME, 3 AS VARSTA, '' AS CNP, "
        "0 AS TIP_ACT_IDENTITATE, '' AS SERIE_ACT_IDENTITATE, '' AS NR_ACT_IDENTITATE, 1 AS TIP_SCOALA, "
        "'' AS SCOALA, '' AS CLASA, 0 AS REALIZEAZA_VENITURI_DIN_MUNCA, 1 AS BENEFICIAZA_DE_ALTA_ASISTENTA, "
        "'' AS TARA_ALTA_ASISTENTA, 1 AS GRAD_RUDENIE, CAST(NULL AS CHAR(1)) AS GRAD_DIZABILITATE, "
        "CAST(NULL AS INTEGER) AS ID_LOCALITATE_SCOALA, DATE '2020-01-02' AS DATA_NASTERII, "
        "1 AS FRECVENTEAZA_SCOALA, 2 AS REPETENT FROM RDB$DATABASE"));
    Q().Open();
    TCopil c;
    c.InitializarePaginaExistenta(Q());
    Q().Close();
    EXPECT_TRUE(c.GradDizabilitate) << "only \"N\" means no disability";
    EXPECT_TRUE(c.FRECVENTEAZA_SCOALA);
    EXPECT_FALSE(c.REPETENT) << "only 1 means yes";
    EXPECT_EQ(c.id_localitate_scoala, -1);
    EXPECT_EQ(c.DataNasterii.ToDate(), QDate(2020, 1, 2));
    EXPECT_EQ(c.tip_linie, tlVechi);

    // a changed or deleted line without any id is a state the save cannot place
    TE1 e1;
    e1.IntializareFisaNoua();
    auto fara = copil(QStringLiteral("Zero"));
    fara->id_copil = 0;
    e1.AdaugaCopilNou(std::move(fara), familie);
    // The state is set directly, past ModificaCopil, to reach a combination the save refuses:
    // changed, but with id 0.
    e1.GetItem(0)->tip_linie = tlModificat;
    try {
        salveaza(e1, persoanaNoua());
        FAIL() << "state without an id must stop the save";
    } catch (const EroareAplicatie &e) {
        EXPECT_EQ(e.Message(), "Aici ai ratat un caz la implementare!");
    }

    // a second child under a held id is refused before anything changes
    auto dublu = copil(QStringLiteral("Dublu"));
    dublu->id_copil = 0;
    // Taken before the attempt: the refusal must come before the member is added, or the household
    // would have a member without a line.
    const int membri = familie.NumarMembri();
    EXPECT_THROW(e1.AdaugaCopilNou(std::move(dublu), familie), EroareAplicatie);
    EXPECT_EQ(e1.Count(), 1);
    EXPECT_EQ(familie.NumarMembri(), membri);
}

TEST_F(LegacyE1, CloneIsDetached)
{
    TE1 e1;
    e1.IntializareFisaNoua();
    auto a = copil(QStringLiteral("Ana"));
    a->REPETENT = true;
    e1.AdaugaCopilNou(std::move(a), familie);
    // The copy must be deep: its children are separate objects, so renaming one of them leaves the
    // list it came from as it was.
    const auto c = e1.Cloneaza(e1);
    ASSERT_EQ(c->Count(), 1);
    EXPECT_NE(c->GetItem(0), e1.GetItem(0));
    EXPECT_TRUE(c->GetItem(0)->REPETENT);
    EXPECT_EQ(c->next_id_copil_nou, -1);
    c->GetItem(0)->Nume = QStringLiteral("Alta");
    EXPECT_EQ(e1.GetItem(0)->Nume, "Ana");
}

} // namespace
