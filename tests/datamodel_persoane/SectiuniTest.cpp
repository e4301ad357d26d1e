/*
 * Checks the lists that hold the sections of a person's file, where a section row has the person's
 * id as its key. A row starts with InitializarePozitieNoua and goes through Salveaza, which is
 * given the person's id and inserts or updates; FaInsert and FaUpdate are also called directly to
 * provoke refusals. The person has to be written first, because its id becomes the key of the
 * section rows. Several tests open the transaction by hand under a RollbackGuard, to see what the
 * cache and the transaction look like after a failure.
 */
#include "FixturaPersoane.h"

#include <QRegularExpression>

using namespace UStructuriDate;
using testdate::Statie;

namespace {

// Counts each place where a colon is followed by capitals, digits or underscores, so a parameter
// used twice counts as two. ":NR, :ID_STRADA" gives 2.
int parametri(const QString &sql)
{
    return static_cast<int>(sql.count(QRegularExpression(QStringLiteral(":[A-Z_0-9]+"))));
}

// Counts the commas before the first FROM and adds one: "SELECT A, B, C FROM T" has two commas, so
// 3. This holds only while no column expression contains a comma or the letters FROM.
int coloaneSelect(const QString &sql)
{
    const QString lista = sql.section(QStringLiteral("FROM"), 0, 0);
    return static_cast<int>(lista.count(QLatin1Char(',')) + 1);
}

// The new person's whole file as the case model saves it: the person, then one row per section.
template <class Lista, class Rand>
int salveazaSectiune(Lista &l, int id, db::Query &q)
{
    // Rand appears in no parameter, so the compiler cannot deduce it and callers have to name both
    // template arguments.
    auto r = std::make_shared<Rand>();
    r->InitializarePozitieNoua();
    return l.Salveaza(r, id, q);
}

} // namespace

class Sectiuni : public testdate::FixturaPersoane
{
};

TEST_F(Sectiuni, ColumnCountsOfTheWideTables)
{
    struct Caz
    {
        const char *tabela;
        QString select, insert;
        int coloane, parametriInsert;
    };
    // Each case expects two more parameters in the insert than columns in the select, for example
    // 59 and 61. Only the SQL texts of these lists are used.
    const Caz cazuri[] = {
        {"PERSOANE", TListaPERSOANE(false).SQL(), TListaPERSOANE(false).SQL_INSERT(), 59, 61},
        {"PERSOANE_D", TListaPERSOANE_D(false).SQL(), TListaPERSOANE_D(false).SQL_INSERT(), 42, 44},
        {"PERSOANE_F", TListaPERSOANE_F(false).SQL(), TListaPERSOANE_F(false).SQL_INSERT(), 42, 44},
        {"PERSOANE_G", TListaPERSOANE_G(false).SQL(), TListaPERSOANE_G(false).SQL_INSERT(), 106, 108},
        {"PERSOANE_H2", TListaPERSOANE_H2(false).SQL(), TListaPERSOANE_H2(false).SQL_INSERT(), 107, 109},
        {"PERSOANE_H8", TListaPERSOANE_H8(false).SQL(), TListaPERSOANE_H8(false).SQL_INSERT(), 52, 54},
        {"PERSOANE_H12", TListaPERSOANE_H12(false).SQL(), TListaPERSOANE_H12(false).SQL_INSERT(), 27, 29},
        {"PERSOANE_H", TListaPERSOANE_H(false).SQL(), TListaPERSOANE_H(false).SQL_INSERT(), 4, 6},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.tabela);
        EXPECT_EQ(coloaneSelect(c.select), c.coloane);
        EXPECT_EQ(parametri(c.insert), c.parametriInsert);
        EXPECT_FALSE(c.select.contains(QStringLiteral("UTILIZATOR")));
    }
}

TEST_F(Sectiuni, ANewPersonsSectionRowsTakeItsIdWhateverTheGeneratorsHold)
{
    // one generator far ahead, one behind: the old alignment would give keys that miss the person
    A->Exec(QStringLiteral("SET GENERATOR G_ID_PERSOANA_B TO 500"));
    // The next person id is therefore 41, while a key drawn from the generator of PERSOANE_B would
    // be 501. Only a key taken from the person can match.
    A->Exec(QStringLiteral("SET GENERATOR G_ID_PERSOANA TO 40"));
    TListaPERSOANE lp(true);
    TListaPERSOANE_B lb(true);
    TListaPERSOANE_D ld(true);
    TListaPERSOANE_H5 lh5(true);
    int id = -1;
    scrie(*A, [&](db::Query &q) {
        id = lp.FaInsert(persoana(QStringLiteral("Pop")), q);
        // The extra parentheses keep the macro from splitting its arguments at the comma between
        // the template arguments.
        EXPECT_EQ((salveazaSectiune<TListaPERSOANE_B, TPERSOANE_B>(lb, id, q)), id);
        EXPECT_EQ((salveazaSectiune<TListaPERSOANE_D, TPERSOANE_D>(ld, id, q)), id);
        EXPECT_EQ((salveazaSectiune<TListaPERSOANE_H5, TPERSOANE_H5>(lh5, id, q)), id);
    });
    EXPECT_EQ(id, 41);
    TListaPERSOANE_B::PtrRand b;
    EXPECT_TRUE(lb.GetPERSOANE_B(id, b));
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_PERSOANA_D FROM PERSOANE_D")), id);
    // generators stay at or above the keys written, never lowered
    EXPECT_EQ(numar(QStringLiteral("SELECT GEN_ID(G_ID_PERSOANA_B, 0) FROM RDB$DATABASE")), 500);
    // GEN_ID with a step of 0 reads a generator without moving it. This one has to have followed
    // the key 41, while the one at 500 was already above it and stays.
    EXPECT_GE(numar(QStringLiteral("SELECT GEN_ID(G_ID_PERSOANA_D, 0) FROM RDB$DATABASE")), id);

    // an untouched new row: -1, empty text and 30.12.1899, never NULL
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_D WHERE D2_ID_JUDET = -1 AND D1_NUME = '' "
                                   "AND D1_BULETI_ELIBERAT_LA_DATA = '1899-12-30'")),
              1);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H5 WHERE H5_11 = -1 AND H5_11_SERIA = '' "
                                   "AND H5_11_DATA = '1899-12-30' AND H5_11_VALOARE = 0")),
              1);
}

TEST_F(Sectiuni, TwoWorkstationsSavingNewPersonsAtOnceKeepEveryKeyEqualToItsPerson)
{
    Statie B(tmp, QStringLiteral("bob"));
    A->Activeaza();
    TInfoPersoane infoA;
    TListaPERSOANE lpA(true);
    B.Activeaza();
    // Each station's lists are built while that station is the active one.
    TInfoPersoane infoB;
    TListaPERSOANE lpB(true);

    // A is inside its save when B starts its own: B aligns the generators
    // (draws outside any transaction) before A writes its section rows
    A->Activeaza();
    db::RollbackGuard gA(A->DM->TR);
    A->DM->TR.StartTransaction();
    const int idA = lpA.FaInsert(persoana(QStringLiteral("Ana")), A->DM->Q);
    // B draws one value from each of the three generators and then sets all three to the largest.
    // With draws of 7, 3 and 5 they would all end at 7.
    int64_t maxim = 0;
    for (const char *g : {"G_ID_PERSOANA", "G_ID_PERSOANA_C", "G_ID_PERSOANA_H17"})
        maxim = std::max(maxim, B.Int64(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(g))));
    for (const char *g : {"G_ID_PERSOANA", "G_ID_PERSOANA_C", "G_ID_PERSOANA_H17"})
        B.Exec(QStringLiteral("SET GENERATOR %1 TO %2").arg(QLatin1String(g)).arg(maxim));
    // a key drawn now would no longer be A's person id
    EXPECT_GT(numar(QStringLiteral("SELECT GEN_ID(G_ID_PERSOANA_C, 0) FROM RDB$DATABASE")), idA);

    A->Activeaza();
    // The key has to come from the idA passed in, as the generator of this table already stands
    // above it.
    salveazaSectiune<TListaPERSOANE_C, TPERSOANE_C>(*infoA.ListaPERSOANE_C, idA, A->DM->Q);
    salveazaSectiune<TListaPERSOANE_H17, TPERSOANE_H17>(*infoA.ListaPERSOANE_H17, idA, A->DM->Q);
    A->DM->TR.Commit();

    int idB = -1;
    scrie(B, [&](db::Query &q) {
        idB = lpB.FaInsert(persoana(QStringLiteral("Bogdan")), q);
        salveazaSectiune<TListaPERSOANE_C, TPERSOANE_C>(*infoB.ListaPERSOANE_C, idB, q);
        salveazaSectiune<TListaPERSOANE_H17, TPERSOANE_H17>(*infoB.ListaPERSOANE_H17, idB, q);
    });

    EXPECT_NE(idA, idB);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_C WHERE ID_PERSOANA_C <> ID_PERSOANA")), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H17 WHERE ID_PERSOANA_H17 <> ID_PERSOANA")), 0);
    // One row for each person, which also shows that the zero count above did not come from an
    // empty table.
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_H17")), 2);
    A->Activeaza();
    infoA.ListaPERSOANE_C->Lista();
    TListaPERSOANE_C::PtrRand c;
    EXPECT_TRUE(infoA.ListaPERSOANE_C->GetPERSOANE_C(idA, c));
    EXPECT_TRUE(infoA.ListaPERSOANE_C->GetPERSOANE_C(idB, c));   // the other's row, after a refresh
}

TEST_F(Sectiuni, SavingAnExistingPersonWithoutARowInsertsItAndAnUpdateThatFindsNoRowRaises)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));   // written without its sections, as an import does
    TListaPERSOANE_F lf(true);
    TListaPERSOANE_F::PtrRand gasit;
    // Confirms the starting point: the person exists but has no row in this section, so the first
    // save has to insert.
    ASSERT_FALSE(lf.GetPERSOANE_F(id, gasit));

    auto f = std::make_shared<TPERSOANE_F>();
    f->InitializarePozitieNoua();
    f->F_REG_TERMIC = 2;
    f->F_SL_CASA_AP_SUPRAFATA = Currency::FromRaw(352500);   // 35.25
    // A new row has the key -1, which reads as never saved, so Salveaza inserts it and returns the
    // person's id. The same object then carries that key, and the next save updates.
    scrie(*A, [&](db::Query &q) { EXPECT_EQ(lf.Salveaza(f, id, q), id); });
    EXPECT_EQ(numar(QStringLiteral("SELECT F_REG_TERMIC FROM PERSOANE_F WHERE ID_PERSOANA_F = %1").arg(id)), 2);

    // a later save updates the same row
    f->F_REG_TERMIC = 8;
    scrie(*A, [&](db::Query &q) { lf.Salveaza(f, id, q); });
    EXPECT_EQ(numar(QStringLiteral("SELECT F_REG_TERMIC FROM PERSOANE_F WHERE ID_PERSOANA_F = %1").arg(id)), 8);
    TListaPERSOANE_F citita(true);
    ASSERT_TRUE(citita.GetPERSOANE_F(id, gasit));
    EXPECT_EQ(gasit->F_SL_CASA_AP_SUPRAFATA, Currency::FromRaw(352500));

    // an update of a row the table does not hold is an error, and nothing changes
    TPERSOANE_F fantoma = *f;
    // No row has the key -1, so the UPDATE touches nothing and has to report that. Working on a
    // copy keeps f as it was, so its value 8 can be checked afterwards.
    fantoma.ID_PERSOANA_F = -1;
    fantoma.F_REG_TERMIC = 3;
    A->Activeaza();
    db::RollbackGuard g(A->DM->TR);
    A->DM->TR.StartTransaction();
    EXPECT_THROW(lf.FaUpdate(fantoma, A->DM->Q), db::RowDeletedError);
    // The guard g is still in scope here, so the rollback was done within the refused call and not
    // by the guard.
    EXPECT_FALSE(A->DM->TR.Active()) << "the refused save's transaction is rolled back";
    EXPECT_EQ(f->F_REG_TERMIC, 8);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE_F")), 1);
}

TEST_F(Sectiuni, AnInsertWithoutAPersonIsRefused)
{
    TListaPERSOANE_G lg(true);
    auto g = std::make_shared<TPERSOANE_G>();
    g->InitializarePozitieNoua();
    A->Activeaza();
    db::RollbackGuard gr(A->DM->TR);
    A->DM->TR.StartTransaction();
    // FaInsert, unlike Salveaza, is not given a person's id, and g has none set, so the database
    // refuses the row. The list must not have kept it either.
    EXPECT_THROW(lg.FaInsert(g, A->DM->Q), db::Error);
    EXPECT_EQ(lg.NumarRanduri(), 0);
}

TEST_F(Sectiuni, SectionGKeepsItsTwentyNineFlagsAndItsFractions)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    TListaPERSOANE_G lg(true);
    auto g = std::make_shared<TPERSOANE_G>();
    g->InitializarePozitieNoua();
    // Three fields are set and the rest stay as a new row has them. G1 and G88 stand for the
    // untouched flags, which must come back as -1 and not as 0.
    g->G9 = 1;
    g->G2_1 = Currency::FromRaw(3500);   // 0.35 ha
    g->G2_75 = Currency::FromLei(12);
    scrie(*A, [&](db::Query &q) { lg.Salveaza(g, id, q); });

    TListaPERSOANE_G citita(true);
    TListaPERSOANE_G::PtrRand r;
    ASSERT_TRUE(citita.GetPERSOANE_G(id, r));
    EXPECT_EQ(r->G1, -1);
    EXPECT_EQ(r->G88, -1);
    EXPECT_EQ(r->G9, 1);
    EXPECT_EQ(r->G2_1, Currency::FromRaw(3500));
    EXPECT_EQ(r->G2_75, Currency::FromLei(12));
}

TEST_F(Sectiuni, ARolledBackSaveLeavesNoSectionRowInTheCache)
{
    TListaPERSOANE lp(true);
    TListaPERSOANE_H3 lh(true);
    int id = -1;
    {
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        id = lp.FaInsert(persoana(QStringLiteral("Pop")), A->DM->Q);
        salveazaSectiune<TListaPERSOANE_H3, TPERSOANE_H3>(lh, id, A->DM->Q);
        // Both inserts have succeeded by now, so the lists must give up at their next read the
        // rows they were handed inside this transaction.
        A->DM->TR.Rollback();
    }
    EXPECT_EQ(lh.Lista().Count(), 0);
    TListaPERSOANE_H3::PtrRand r;
    EXPECT_FALSE(lh.GetPERSOANE_H3(id, r));
    EXPECT_EQ(lp.Lista().Count(), 0);
}

TEST_F(Sectiuni, ASaveThatFailsLeavesTheListAsItWasAndCanBeMadeAgain)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    A->Exec("CREATE EXCEPTION E_REFUZ 'refuzat'");
    // The trigger refuses by the text of one column, so the test chooses which save fails: "refuz"
    // is refused, other texts pass.
    A->Exec("CREATE TRIGGER REFUZ_C FOR PERSOANE_C BEFORE INSERT OR UPDATE AS BEGIN "
            "IF (NEW.SITUATIA_PROFESIONALA_ALTELE = 'refuz') THEN EXCEPTION E_REFUZ; END");
    A->Activeaza();
    TListaPERSOANE_C lc(true);
    auto c = std::make_shared<TPERSOANE_C>();
    c->InitializarePozitieNoua();
    c->SITUATIA_PROFESIONALA_ALTELE = QStringLiteral("refuz");
    // Each call runs in a transaction of its own. When Salveaza throws, Commit is skipped and the
    // guard goes out of scope.
    auto salveaza = [&](const std::shared_ptr<TPERSOANE_C> &r) {
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        lc.Salveaza(r, id, A->DM->Q);
        A->DM->TR.Commit();
    };
    EXPECT_THROW(salveaza(c), db::Error);
    EXPECT_EQ(c->ID_PERSOANA_C, -1) << "the row still reads as never saved";
    EXPECT_EQ(lc.NumarRanduri(), 0);

    c->SITUATIA_PROFESIONALA_ALTELE = QStringLiteral("somer");
    // Had the failed attempt left a key in the row, this save would go out as an update and find
    // nothing to change.
    salveaza(c);   // inserted, not updated
    TListaPERSOANE_C::PtrRand master;
    ASSERT_TRUE(lc.GetPERSOANE_C(id, master));
    // The list keeps the very object it was given and not a copy, so a later change to c would
    // show in master as well.
    EXPECT_EQ(master.get(), c.get());

    // an update that finds the row gone elsewhere, or is refused, leaves the master as it was
    TPERSOANE_C schimbat = *c;
    schimbat.SITUATIA_PROFESIONALA_ALTELE = QStringLiteral("refuz");
    // The edit travels in a new object, so master changes only if the list takes over the values.
    // It must not do so before the database has accepted them.
    EXPECT_THROW(salveaza(std::make_shared<TPERSOANE_C>(schimbat)), db::Error);
    EXPECT_EQ(master->SITUATIA_PROFESIONALA_ALTELE, "somer");
    A->Sterge("PERSOANE_C", QStringLiteral("DELETE FROM PERSOANE_C"));
    A->Activeaza();
    schimbat.SITUATIA_PROFESIONALA_ALTELE = QStringLiteral("angajat");
    // The text is one the trigger accepts, so this refusal comes from the deleted row alone.
    EXPECT_THROW(salveaza(std::make_shared<TPERSOANE_C>(schimbat)), db::Error);
    EXPECT_EQ(master->SITUATIA_PROFESIONALA_ALTELE, "somer");
}
