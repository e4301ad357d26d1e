/*
 * Checks the cached list of persons against the database: how nulls travel, how the list is
 * ordered, which fields an edit copies, and what a refresh or a delete brings in. Rows are written
 * through FaInsert, FaUpdate and FaDelete inside the callback given to scrie, or by plain SQL from
 * a station, and are then read back through Lista or GetPERSOANE. Tests that need a second
 * workstation build a Statie B from tmp and activate A again before they read through A's lists.
 */
#include "FixturaPersoane.h"

#include "datamodel/TabeleAdrese.h"

using namespace UStructuriDate;
using testdate::Statie;

namespace {

// Flattens a list to its ids in list order, so one comparison checks both which rows are there and
// how they are sorted.
QList<int> iduri(const CopiiLista<TPERSOANE> &l)
{
    QList<int> r;
    for (const auto &p : l)
        r << p->ID_PERSOANA;
    return r;
}

} // namespace

class Persoane : public testdate::FixturaPersoane
{
};

TEST_F(Persoane, NullableColumnsTravelAsNullAndComeBackEmpty)
{
    TListaPERSOANE l(true);
    auto p = persoana(QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1800101200011"));
    int id = -1;
    scrie(*A, [&](db::Query &q) { id = l.FaInsert(p, q); });

    // -1 ids and empty nullable texts are NULL in the table; an empty NOT NULL text stays empty text
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM PERSOANE WHERE ID_COD_POSTAL IS NULL AND ID_STRADA IS NULL "
                                   "AND ID_LOCALITATE IS NULL AND BENEFICIAZA_DE_ALTA_AS_TARA IS NULL "
                                   "AND BENEFICIAZA_DE_ALTA_ASISTENTA IS NULL AND B_ASF IS NULL AND NR = ''")),
              1);
    // the writer reaches the audit trail (which then clears it from the row)
    EXPECT_GT(numar("SELECT COUNT(*) FROM URMARIRE WHERE OPERATIUNE = 1"), 0);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM URMARIRE WHERE OPERATIUNE = 1 AND (UTILIZATOR <> 'ana' "
                                   "OR CALCULATOR <> '%1')")
                        .arg(NumeCalculatorLocal())),
              0);

    // A second list is read, so the values come from the table and not from the row object that l
    // was just given.
    TListaPERSOANE citita(true);
    TListaPERSOANE::PtrRand r;
    ASSERT_TRUE(citita.GetPERSOANE(id, r));
    EXPECT_EQ(r->ID_COD_POSTAL, -1);
    EXPECT_EQ(r->ID_STRADA, -1);
    EXPECT_EQ(r->BENEFICIAZA_DE_ALTA_ASISTENTA, -1);
    EXPECT_TRUE(r->BENEFICIAZA_DE_ALTA_AS_TARA.isEmpty());
    EXPECT_TRUE(r->BULETIN_ELIBERAT_LA_DATA.IsZero());
    // The SELECT of this list does not name UTILIZATOR, so a row that was read never carries the
    // writer.
    EXPECT_TRUE(r->UTILIZATOR.isEmpty());
    EXPECT_TRUE(r->Afisez);
    EXPECT_EQ(r->NUME, QStringLiteral("Pop"));
}

TEST_F(Persoane, SortsByEachCriterionAndBackToIdAfterAWrite)
{
    // The last text is what criterion 3 sorts on: 2, 3, 1, 4 for a, b, c, d gives c, a, b, d
    // below. The two equal "Albu Dan" rows test the tie under criterion 2.
    const int a = adaugaPersoana(*A, QStringLiteral("Vlad"), QStringLiteral("Ana"), QStringLiteral("2"));
    const int b = adaugaPersoana(*A, QStringLiteral("Albu"), QStringLiteral("Dan"), QStringLiteral("3"));
    const int c = adaugaPersoana(*A, QStringLiteral("Albu"), QStringLiteral("Dan"), QStringLiteral("1"));
    const int d = adaugaPersoana(*A, QStringLiteral("albu"), QStringLiteral("Dan"), QStringLiteral("4"));
    TListaPERSOANE l(true);
    EXPECT_EQ(iduri(l.Lista()), (QList<int>{a, b, c, d}));

    l.Sortare(2, true);
    const QList<int> dupaNume = iduri(l.Lista());
    EXPECT_EQ(dupaNume.indexOf(b) + 1, dupaNume.indexOf(c));   // equal names: by id
    EXPECT_EQ(dupaNume.last(), a);
    // Where the lower-case name falls is left open; the row must only still be in the list.
    EXPECT_NE(dupaNume.indexOf(d), -1);

    l.Sortare(3, true);
    EXPECT_EQ(iduri(l.Lista()), (QList<int>{c, a, b, d}));

    l.Sortare(4, true);   // no address composed yet: every Adresa is empty, so by id
    EXPECT_EQ(iduri(l.Lista()), (QList<int>{a, b, c, d}));

    l.Sortare(3, true);
    // The insert drops the order of criterion 3; had it been kept, c would still come first.
    // mid(0, 4) leaves out the new row, whose id is not kept here.
    scrie(*A, [&](db::Query &q) { l.FaInsert(persoana(QStringLiteral("Zeta")), q); });
    EXPECT_EQ(iduri(l.Lista()).mid(0, 4), (QList<int>{a, b, c, d}));
}

TEST_F(Persoane, AnUnknownCriterionFailsOnlyWhenTwoRowsMeet)
{
    TListaPERSOANE l(true);
    adaugaPersoana(*A, QStringLiteral("Unu"));
    l.Lista();
    // With a single row there is nothing to compare, so the unknown criterion goes unnoticed. The
    // second row below forces the comparison that throws.
    EXPECT_NO_THROW(l.Sortare(5, true));
    adaugaPersoana(*A, QStringLiteral("Doi"));
    l.Lista();
    try {
        l.Sortare(5, true);
        // Reached only when Sortare did not throw. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "criteriul 5 a fost acceptat";
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nu stiu ordona dupa criteriul asta!!!"));
    }
}

TEST_F(Persoane, ComputedFieldsFollowTheirOwnCopyRules)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    TListaPERSOANE l(true);
    TListaPERSOANE::PtrRand master;
    // master points at the row the list itself holds, so the checks on it show what each later
    // call did to the cache.
    ASSERT_TRUE(l.GetPERSOANE(id, master));
    master->Adresa = QStringLiteral("Deva");
    master->NrDosareVMG = 2;

    // The copy keeps the key of master, so both calls below aim at the same cached row. NUME is a
    // stored column, while Adresa and NrDosareVMG are computed fields.
    TPERSOANE alt = *master;
    alt.NUME = QStringLiteral("Popa");
    alt.Adresa = QStringLiteral("Simeria");
    alt.NrDosareVMG = 5;
    l.ModificaLinieDict(alt, true);
    EXPECT_EQ(master->NUME, QStringLiteral("Popa"));
    EXPECT_EQ(master->Adresa, QStringLiteral("Deva"));   // the master keeps its computed fields
    EXPECT_EQ(master->NrDosareVMG, 2);

    scrie(*A, [&](db::Query &q) { l.FaUpdate(alt, q); });
    EXPECT_EQ(master->Adresa, QStringLiteral("Simeria"));   // an update hands over the caller's
    EXPECT_EQ(l.Lista()[0]->NrDosareVMG, 5);

    // Source and target are the same object here, so the copy must not lose a value before it has
    // read it.
    l.ModificaLinieDict(*master, false);   // onto itself, as the start-up loader does
    EXPECT_EQ(master->NUME, QStringLiteral("Popa"));
}

TEST_F(Persoane, OtherWorkstationsPersonsGetTheirAddressAndSearchKeyOnRefresh)
{
    for (const char *s : {"INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                          "VALUES (1, 'Deva', 'ana', 'PC')",
                          "INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                          "VALUES (10, 1, 'Unirii', 'ana', 'PC')"})
        A->Exec(QString::fromLatin1(s));
    const int vechi = adaugaPersoana(*A, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("111"));

    // Built while street 10 is the only one; street 11 is added later by B, so its name can only
    // come from a refresh of the address lists.
    TNomenclaturaAdrese nomenclatura;
    TListaPERSOANE l(true);
    // The list keeps a plain pointer, so nomenclatura has to outlive it. Being declared first, it
    // is destroyed after l.
    l.Nomenclatura = &nomenclatura;

    Statie B(tmp, QStringLiteral("bob"));
    B.Exec(QStringLiteral("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                          "VALUES (11, 1, 'Garii', 'ana', 'PC')"));
    TListaPERSOANE lb(true);
    int nou = -1;
    scrie(B, [&](db::Query &q) {
        auto p = persoana(QStringLiteral("Ionescu"), QStringLiteral("Maria"), QStringLiteral("222"));
        p->ID_LOCALITATE = 1;
        p->ID_STRADA = 11;
        p->NR = QStringLiteral("5");
        nou = lb.FaInsert(p, q);
        TListaPERSOANE::PtrRand v;
        // ASSERT_TRUE leaves only the callback, not the test.
        ASSERT_TRUE(lb.GetPERSOANE(vechi, v));
        TPERSOANE schimbat = *v;
        schimbat.NUME = QStringLiteral("Popescu");
        schimbat.ID_LOCALITATE = 1;
        schimbat.ID_STRADA = 10;
        lb.FaUpdate(schimbat, q);
    });

    // The lists are given no station, so A has to be the active one before l is read again.
    A->Activeaza();
    const auto lista = l.Lista();
    TListaPERSOANE::PtrRand p;
    ASSERT_TRUE(l.GetPERSOANE(nou, p));
    EXPECT_EQ(p->Adresa, QStringLiteral("Deva, Str. Garii, Nr. 5"));   // a street added meanwhile is found
    // The key, the three texts given to persoana and the address are joined by spaces. The person
    // below has no NR, so its address ends at the street.
    EXPECT_EQ(p->Identificator, QStringLiteral("%1 Ionescu Maria 222 Deva, Str. Garii, Nr. 5").arg(nou));
    ASSERT_TRUE(l.GetPERSOANE(vechi, p));
    EXPECT_EQ(p->Identificator, QStringLiteral("%1 Popescu Ion 111 Deva, Str. Unirii").arg(vechi));
    ASSERT_EQ(lista.Count(), 2);
    for (const auto &copie : lista)   // the copies handed out carry them too
        EXPECT_FALSE(copie->Identificator.isEmpty());
}

// After a warm-up, a refresh that brings one person changed elsewhere asks three things and
// prepares nothing: the counters of PERSOANE, its changed rows, and the counters of the four
// address lists together.
TEST_F(Persoane, ARefreshAfterAPersonChangedElsewhereReadsTheAddressListsInOneStatementPreparedOnce)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("111"));
    TNomenclaturaAdrese nomenclatura;
    TListaPERSOANE l(true);
    l.Nomenclatura = &nomenclatura;

    Statie B(tmp, QStringLiteral("bob"));
    std::vector<uint64_t> cost;
    // The first round is the warm-up and its cost is not checked; the second and third must each
    // take exactly 3 statements.
    for (const char *nume : {"Popa", "Popescu", "Popovici"}) {
        B.Exec(QStringLiteral("UPDATE PERSOANE SET NUME = '%1', UTILIZATOR = 'bob', CALCULATOR = 'PC' "
                              "WHERE ID_PERSOANA = %2")
                   .arg(QLatin1String(nume))
                   .arg(id));
        A->Activeaza();
        // Taken after Activeaza, so the difference covers just GetPERSOANE and Lista, both reads
        // together.
        const uint64_t inainte = A->DM->DB.StatementCount();
        TListaPERSOANE::PtrRand p;
        ASSERT_TRUE(l.GetPERSOANE(id, p));
        l.Lista();
        cost.push_back(A->DM->DB.StatementCount() - inainte);
        EXPECT_EQ(p->NUME, QLatin1String(nume));
        EXPECT_TRUE(p->Identificator.contains(QLatin1String(nume)));
    }
    EXPECT_EQ(cost[1], 3u);
    EXPECT_EQ(cost[2], 3u);
}

TEST_F(Persoane, DeleteFreesThePersonAndCascadesToItsRows)
{
    const int id = adaugaPersoana(*A, QStringLiteral("Pop"));
    A->Exec(QStringLiteral("INSERT INTO PERSOANE_B (ID_PERSOANA_B, ID_PERSOANA, BENEFICIAZA_DE_ALTA_ASISTENTA, "
                           "BENEFICIAZA_DE_ALTA_AS_TARA, B_AJUTOR_SOCIAL, B_AJUTOR_INCALZIRE, B_ASF, UTILIZATOR, CALCULATOR) "
                           "VALUES (%1, %1, 1, '', 'N', 'N', 'N', 'ana', 'PC')")
                .arg(id));
    TListaPERSOANE l(true);
    TListaPERSOANE_B lb(true);
    // This read puts the section row in the cache before the delete, so the last check shows that
    // a cached row is dropped and not merely never loaded.
    ASSERT_EQ(lb.Lista().Count(), 1);
    scrie(*A, [&](db::Query &q) { l.FaDelete(*l.Lista()[0], q); });
    TListaPERSOANE::PtrRand r;
    EXPECT_FALSE(l.GetPERSOANE(id, r));
    EXPECT_EQ(l.Lista().Count(), 0);
    EXPECT_EQ(lb.Lista().Count(), 0);   // the cascade reaches the section list at its next read
}
