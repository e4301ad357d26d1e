/*
 * Covers the rows that hang on one person: children, household members, finance certificates,
 * hirings, course refusals and working persons. The tests write through one list and read through
 * the same list, a fresh one or plain SQL, which shows how unset references are stored and read
 * back, how rows are ordered, and how a delete reaches dependent rows. Changes made outside a list
 * arrive when its contents are next requested. The last test loads the whole group of lists at
 * once and checks that a failure to load one of them comes out of the constructor.
 */
#include "FixturaPersoane.h"

using namespace UStructuriDate;
using testdate::Statie;

class Gospodarie : public testdate::FixturaPersoane
{
protected:
    void SetUp() override
    {
        FixturaPersoane::SetUp();
        // The key is kept in titular because the helpers and the SQL inserts below attach their
        // rows to this person.
        titular = adaugaPersoana(*A, QStringLiteral("Pop"), QStringLiteral("Ion"));
        A->Exec(QStringLiteral("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                               "VALUES (1, 'Deva', 'ana', 'PC')"));
    }

    // Builds a child of titular without storing it, so the caller decides in which transaction it
    // is inserted.
    std::shared_ptr<TCOPIII_SOLICITANTULUI> copil(const QString &nume, const QString &prenume, const QString &cnp,
                                                  TDateTime nascut)
    {
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = titular;
        c->NUME = nume;
        c->PRENUME = prenume;
        c->CNP = cnp;
        c->DATA_NASTERII = nascut;
        return c;
    }

    // Stores a household member of titular and returns its key. It opens and commits its own
    // transaction through scrie, so it is called outside of one. An idCopil of -1 means the member
    // is not one of the children.
    int membru(TListaCOMPONENTA_PERSOANE &l, const QString &rol, int idCopil = -1)
    {
        auto m = std::make_shared<TCOMPONENTA_PERSOANE>();
        m->InitializarePozitieNoua();
        m->ID_PERSOANA = titular;
        m->TIP_PERSOANA = rol;
        m->ID_COPIL = idCopil;
        m->DREPT_DE_MUNCA = QStringLiteral("D");
        m->MUNCESTE = QStringLiteral("N");
        // The name stays with the object that set it: the household test finds it kept there after
        // a refresh, and empty on a row added by another station.
        m->NUME_SI_PRENUME = QStringLiteral("Pop Ion");
        int id = -1;
        scrie(*A, [&](db::Query &q) { id = l.FaInsert(m, q); });
        return id;
    }

    int titular = -1;
};

TEST_F(Gospodarie, ChildrenSortByBirthThenNamesThenCnpThenKey)
{
    TListaCOPIII_SOLICITANTULUI l(true);
    const TDateTime d1 = TDateTime::EncodeDate(2015, 5, 1), d2 = TDateTime::EncodeDate(2012, 1, 9);
    QList<int> k;
    scrie(*A, [&](db::Query &q) {
        // C++17 evaluates the operands of << from left to right, so k[0] to k[4] hold the keys in
        // the order written here.
        k << l.FaInsert(copil("Pop", "Ana", "", d1), q) << l.FaInsert(copil("Pop", "Ana", "", d1), q)
          << l.FaInsert(copil("Pop", "Ana", "6150501", d1), q) << l.FaInsert(copil("Albu", "Zoe", "", d1), q)
          << l.FaInsert(copil("Zet", "Ion", "", d2), q);
    });
    QList<int> ordine;
    for (const auto &c : l.Lista())
        ordine << c->ID_COPIL;
    // k[4] was born in 2012 and leads although it was inserted last. Among those born in 2015,
    // Albu precedes Pop; of the three named Pop Ana, the two without a CNP come first, by key, and
    // the one with a CNP ends the list.
    EXPECT_EQ(ordine, (QList<int>{k[4], k[3], k[0], k[1], k[2]}));
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COPIII_SOLICITANTULUI WHERE ID_LOCALITATE_SCOALA IS NULL")), 5);
}

TEST_F(Gospodarie, CnpCheckAmongAllChildren)
{
    TInfoPersoane info;
    int ana = -1;
    scrie(*A, [&](db::Query &q) {
        ana = info.ListaCOPIII_SOLICITANTULUI->FaInsert(copil("Pop", "Ana", "5150501200011", TDateTime()), q);
        // Dan has no CNP, which is what the last case below relies on.
        info.ListaCOPIII_SOLICITANTULUI->FaInsert(copil("Pop", "Dan", "", TDateTime()), q);
    });
    struct Caz
    {
        QString cnp;
        // Key of the child left out of the search, so that a child being edited does not clash
        // with itself; -1 leaves nobody out.
        int exceptat;
        bool asteptat;
    };
    // Ana's own CNP is free when she is left out and taken when nobody is. An empty CNP gets no
    // special treatment: with Ana left out it still matches Dan's.
    const Caz cazuri[] = {
        {QStringLiteral("5150501200011"), ana, false},
        {QStringLiteral("5150501200011"), -1, true},
        {QStringLiteral("1111111111111"), -1, false},
        {QString(), ana, true},
    };
    for (const auto &c : cazuri)
        EXPECT_EQ(info.CNPExistaDejaInListaCopiilor(c.cnp, c.exceptat), c.asteptat) << c.cnp.toStdString();
}

TEST_F(Gospodarie, HouseholdRowsKeepTheirComputedFieldsAndFollowTheCascade)
{
    TListaCOPIII_SOLICITANTULUI copii(true);
    int idCopil = -1;
    scrie(*A, [&](db::Query &q) { idCopil = copii.FaInsert(copil("Pop", "Ana", "", TDateTime()), q); });
    TListaCOMPONENTA_PERSOANE l(true);
    const int m = membru(l, QStringLiteral("COPIL"), idCopil);
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM COMPONENTA_PERSOANE WHERE ID_PERSOANA_IN_INTRETINERE IS NULL "
                                   "AND ID_COPIL = %1").arg(idCopil)),
              1);

    TListaCOMPONENTA_PERSOANE::PtrRand master;
    // master points to the row held by the list, not to a copy. The checks below read through it
    // without another lookup, so a refresh has to update this same object.
    ASSERT_TRUE(l.GetCOMPONENTA_PERSOANE(m, master));
    TCOMPONENTA_PERSOANE alt = *master;
    alt.MUNCESTE = QStringLiteral("D");
    alt.NUME_SI_PRENUME = QStringLiteral("altceva");
    // The changed copy is carried into the list's row, except for the name: MUNCESTE becomes D,
    // while "altceva" is ignored.
    l.ModificaLinieDict(alt, false);
    EXPECT_EQ(master->MUNCESTE, QStringLiteral("D"));
    EXPECT_EQ(master->NUME_SI_PRENUME, QStringLiteral("Pop Ion"));

    // another workstation changes the row: the refresh keeps the writer's name; a row it adds has none
    Statie B(tmp, QStringLiteral("bob"));
    B.Exec(QStringLiteral("UPDATE COMPONENTA_PERSOANE SET DREPT_DE_MUNCA = 'N', UTILIZATOR = 'bogdan', CALCULATOR = 'PC'"));
    B.Exec(QStringLiteral("INSERT INTO COMPONENTA_PERSOANE (ID_COMPONENTA_PERSOANE, ID_PERSOANA, TIP_PERSOANA, "
                          "DREPT_DE_MUNCA, MUNCESTE, UTILIZATOR, CALCULATOR) "
                          "VALUES (900, %1, 'TITULAR', 'D', 'N', 'ana', 'PC')")
               .arg(titular));
    A->Activeaza();
    // This read brings in the other station's changes, so it has to come before the checks on
    // master.
    ASSERT_EQ(l.Lista().Count(), 2);
    EXPECT_EQ(master->DREPT_DE_MUNCA, QStringLiteral("N"));
    EXPECT_EQ(master->NUME_SI_PRENUME, QStringLiteral("Pop Ion"));
    TListaCOMPONENTA_PERSOANE::PtrRand nou;
    ASSERT_TRUE(l.GetCOMPONENTA_PERSOANE(900, nou));
    EXPECT_TRUE(nou->NUME_SI_PRENUME.isEmpty());
    // The SQL insert gave no child, and the missing value reads as -1.
    EXPECT_EQ(nou->ID_COPIL, -1);

    // deleting the child removes its household row in the database and, at the next read, here
    scrie(*A, [&](db::Query &q) { copii.FaDelete(*copii.Lista()[0], q); });
    ASSERT_EQ(l.Lista().Count(), 1);
    EXPECT_EQ(l.Lista()[0]->ID_COMPONENTA_PERSOANE, 900);
}

TEST_F(Gospodarie, CertificatesMapAnUnassignedMemberToMinusOne)
{
    TListaCOMPONENTA_PERSOANE componenta(true);
    const int m = membru(componenta, QStringLiteral("TITULAR"));
    TListaADEVERINTE_FINANTE l(true);
    auto a = std::make_shared<TADEVERINTE_FINANTE>();
    a->InitializarePozitieNoua();
    a->ID_PERSOANA = titular;
    a->SERIE = QStringLiteral("-");
    a->NUMAR = QStringLiteral("-");
    a->DATA_EMITERII = TDateTime::EncodeDate(2024, 2, 1);
    a->EMISA_DE = QStringLiteral("ANAF");
    int id = -1;
    scrie(*A, [&](db::Query &q) { id = l.FaInsert(a, q); });
    EXPECT_EQ(numar(QStringLiteral("SELECT COUNT(*) FROM ADEVERINTE_FINANTE WHERE ID_COMPONENTA_PERSOANE IS NULL")), 1);

    // A fresh list has to load the row from the database, so the -1 below comes from the stored
    // NULL and not from the object a.
    TListaADEVERINTE_FINANTE citita(true);
    TListaADEVERINTE_FINANTE::PtrRand r;
    ASSERT_TRUE(citita.GetADEVERINTE_FINANTE(id, r));
    EXPECT_EQ(r->ID_COMPONENTA_PERSOANE, -1);
    // The member is assigned on a copy, and FaUpdate carries the change into the database.
    TADEVERINTE_FINANTE atribuita = *r;
    atribuita.ID_COMPONENTA_PERSOANE = m;
    scrie(*A, [&](db::Query &q) { citita.FaUpdate(atribuita, q); });
    EXPECT_EQ(numar(QStringLiteral("SELECT ID_COMPONENTA_PERSOANE FROM ADEVERINTE_FINANTE")), m);

    // the member's delete takes its certificates along
    scrie(*A, [&](db::Query &q) { componenta.FaDelete(*componenta.Lista()[0], q); });
    EXPECT_EQ(citita.Lista().Count(), 0);
}

TEST_F(Gospodarie, HiringsListByDateThenKey)
{
    TListaCOMPONENTA_PERSOANE componenta(true);
    const int m = membru(componenta, QStringLiteral("TITULAR"));
    const struct
    {
        // The keys run against the dates: 8 and 9 share 2 March and 7 falls on the 10th, so the
        // expected order is 8, 9, 7.
        int cheie, zi;
    } angajari[] = {{7, 10}, {9, 2}, {8, 2}};
    // The day is padded to two digits, so 2 is written as 2024-03-02.
    for (const auto &a : angajari)
        A->Exec(QStringLiteral("INSERT INTO ANGAJARI (ID_ANGAJARE, ID_PERSOANA, ID_COMPONENTA_PERSOANE, LA_DATA, UTILIZATOR, CALCULATOR) "
                               "VALUES (%1, %2, %3, '2024-03-%4', 'ana', 'PC')")
                    .arg(a.cheie)
                    .arg(titular)
                    .arg(m)
                    .arg(a.zi, 2, 10, QLatin1Char('0')));
    TListaANGAJARI l(true);
    auto chei = [&] {
        QList<int> r;
        for (const auto &a : l.Lista())
            r << a->ID_ANGAJARE;
        return r;
    };
    EXPECT_EQ(chei(), (QList<int>{8, 9, 7}));

    // Index 2 is hiring 7, the latest; moved to 1 February it has to come first after the update.
    TANGAJARI mutata = *l.Lista()[2];
    mutata.LA_DATA = TDateTime::EncodeDate(2024, 2, 1);
    scrie(*A, [&](db::Query &q) { l.FaUpdate(mutata, q); });
    EXPECT_EQ(chei(), (QList<int>{7, 8, 9}));

    // re-sorting without a rebuild moves the copies a reader changed and keeps them
    const auto copii = l.Lista();
    // The pointer leads to the list's own row, so this changes hiring 7 in memory and leaves the
    // table alone.
    copii[0]->LA_DATA = TDateTime::EncodeDate(2025, 1, 1);
    l.Sortare(false);
    const auto dupa = l.Lista();
    // Comparing addresses proves that the object itself moved from the first place to the last,
    // and was not replaced by a newly loaded row.
    EXPECT_EQ(dupa[2].get(), copii[0].get());

    // a refusal that names no member is refused by the database and not cached
    TListaREFUZ_CURS refuzuri(true);
    auto r = std::make_shared<TREFUZ_CURS>();
    r->InitializarePozitieNoua();
    r->ID_PERSOANA = titular;
    A->Activeaza();
    // The transaction is opened by hand so that the refused insert can be rolled back explicitly
    // before the list's count is checked.
    db::RollbackGuard g(A->DM->TR);
    A->DM->TR.StartTransaction();
    EXPECT_THROW(refuzuri.FaInsert(r, A->DM->Q), db::Error);
    A->DM->TR.Rollback();
    EXPECT_EQ(refuzuri.NumarRanduri(), 0);
}

TEST_F(Gospodarie, WorkingPersonWithoutAChildReadsMinusOne)
{
    A->Exec(QStringLiteral("INSERT INTO PERSOANELE_CARE_MUNCESC (ID_PERSOANA_CARE_MUNCESTE, ID_PERSOANA, STATUT, UTILIZATOR, CALCULATOR) "
                           "VALUES (3, %1, 'DIN FAMILIE', 'ana', 'PC')")
                .arg(titular));
    TListaPERSOANELE_CARE_MUNCESC l(true);
    TListaPERSOANELE_CARE_MUNCESC::PtrRand r;
    ASSERT_TRUE(l.GetPERSOANELE_CARE_MUNCESC(3, r));
    // The INSERT leaves the child out, and the missing reference reads as -1, as it does for
    // household members.
    EXPECT_EQ(r->ID_COPIL, -1);
    EXPECT_EQ(r->STATUT, QStringLiteral("DIN FAMILIE"));
}

TEST_F(Gospodarie, TheGroupLoadsEveryListAndItsLoadErrorReachesTheCaller)
{
    {
        // The group is first built on an intact schema, and this block ends its life before the
        // table is changed.
        TInfoPersoane info;
        EXPECT_EQ(info.ListaPERSOANE_H17->NumarRanduri(), 0);
        EXPECT_TRUE(info.ListaPERSOANELE_CARE_MUNCESC->ValidezHASH());
    }
    // a list in the middle of the group cannot read its rows (a column it selects is gone)
    A->Exec(QStringLiteral("DROP TRIGGER PERSOANE_G_BU100"));
    A->Exec(QStringLiteral("ALTER TABLE PERSOANE_G ALTER G2_30 TO G2_30_X"));
    // The lists are read during construction, so the error leaves the constructor and the caller
    // gets no partly loaded group.
    EXPECT_THROW(TInfoPersoane(), db::Error);
}
