/*
 * Runs the configuration lookups, lists and single-row settings against a private copy of the
 * template database for each test. The fixture first empties the tables of legal values, so the
 * rows a test inserts are the ones its lookups choose from. Rows are written by plain SQL through
 * workstation A or by the lists' own FaInsert, FaUpdate and FaDelete inside scrie, and are then
 * read back both through the cached objects and by SQL counts. Objects work on whichever
 * workstation is active, so tests that add a second one must switch back before touching A's
 * objects. Where a test must show that nothing was sent, it compares the connection's statement
 * counter before and after.
 */
#include "BazaTest.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;

namespace {
// Gives midnight at the start of the day. The tests of a period's last day rest on this: zi(2023,
// 12, 31) equals a DATA_STOP of that date, while any later hour is past it.
TDateTime zi(int a, int l, int z) { return TDateTime::EncodeDate(a, l, z); }
Currency lei(int64_t v) { return Currency::FromLei(v); }
} // namespace

class Configurari : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        // these tests write their own legal values: the run-once codes' rows go first
        const char *golire[] = {
            "UPDATE CONFIGURARE SET UAC = '1'",
            "DELETE FROM CFG_SAL_MIN", "DELETE FROM CFG_AJUTOR_INCALZIRE_LINII", "DELETE FROM CFG_AJUTOR_INCALZIRE",
            "DELETE FROM FORMULE_ISR", "DELETE FROM FORMULE_ISR_VALORI_ASF", "DELETE FROM FORMULE_ISR_SE",
            "DELETE FROM FORMULE_SALAR_MINIM", "DELETE FROM POZE_DETALII", "DELETE FROM POZE_HEADER",
            "DELETE FROM LISTA_DELEGATI", "DELETE FROM DREPTURI_ACCES",
            "DELETE FROM SECTIUNI_ACCESE WHERE GRUPA_ACCES IS NOT NULL", "DELETE FROM SECTIUNI_ACCESE",
            "UPDATE CONFIGURARE SET SALARIUL_MINIM = NULL, LEGE_SALAR = NULL, AN_CURENT = NULL",
            "UPDATE CONFIGURARE SET UAC = NULL",
        };
        // The array order matters: lines go before their headers, rights before the sections they
        // name, and sections that have a group before the groups themselves. UAC is '1' while the
        // rows are deleted and NULL at the end, so a test starts with it empty.
        for (const char *sql : golire)
            testsupport::ExecCommitted(tmp.Db(), QString::fromLatin1(sql));
        // Made after the cleaning, so nothing read through this workstation can hold a row that
        // was just deleted.
        A = std::make_unique<testdate::Statie>(tmp);
    }

    // Runs `f` in one transaction of A and commits it. When `f` throws, the commit is skipped, the
    // guard rolls back and the exception reaches the caller, which the conflict test relies on.
    void scrie(const std::function<void(db::Query &)> &f)
    {
        // A test may have left workstation B active; without the switch the objects used in `f`
        // would work on B's data module while the transaction is A's.
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f(A->DM->Q);
        A->DM->TR.Commit();
    }

    // Declared before A on purpose: members are destroyed in reverse order, so the workstation
    // goes before the database it is attached to.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
};

// All three rows are in force on 15 June 2023. Rows 9 and 7 start on 1 January and row 5 on 1
// June, so the order by start and then key is 7, 9, 5 and the first one wins. They are inserted as
// 5, 9, 7, so insertion order would give another answer, and PERS1 differs in each to tell them
// apart.
TEST_F(Configurari, MinimumIncomeLevelsTakeTheFirstRowInStartOrder)
{
    A->Exec("INSERT INTO CFG_SAL_MIN (AN_CURENT, PERS1, PERS2, PERS3, PERS4, PERS5, PERS_EXTRA, DATA_START, DATA_STOP, "
            "ID_LINIE, UTILIZATOR, CALCULATOR) "
            "VALUES (-1, 142, 255, 357, 442, 527, 53, '2023-06-01', '2023-12-31', 5, 'ana', 'PC')");
    A->Exec("INSERT INTO CFG_SAL_MIN (AN_CURENT, PERS1, PERS2, PERS3, PERS4, PERS5, PERS_EXTRA, DATA_START, DATA_STOP, "
            "ID_LINIE, UTILIZATOR, CALCULATOR) "
            "VALUES (-1, 141, 255, 357, 442, 527, 53, '2023-01-01', '2023-12-31', 9, 'ana', 'PC')");
    A->Exec("INSERT INTO CFG_SAL_MIN (AN_CURENT, PERS1, PERS2, PERS3, PERS4, PERS5, PERS_EXTRA, DATA_START, DATA_STOP, "
            "ID_LINIE, UTILIZATOR, CALCULATOR) "
            "VALUES (-1, 140, 255, 357, 442, 527, 53, '2023-01-01', '2023-12-31', 7, 'ana', 'PC')");
    TConfigurari c;
    const auto r = c.Get_Linie_CFG_SAL_MIN_DupaData(zi(2023, 6, 15));
    EXPECT_EQ(r->ID_LINIE, 7) << "same start: lowest key";
    EXPECT_EQ(r->PERS1, lei(140));
    EXPECT_EQ(c.Get_Linie_CFG_SAL_MIN_DupaData(zi(2023, 12, 31))->ID_LINIE, 7) << "the last day is in force";
    // The added milliseconds make 10:00 on the last day. DATA_STOP is compared with the time of
    // day included, so a caller holding a date with an hour must expect this error on the last
    // day.
    EXPECT_THROW(c.Get_Linie_CFG_SAL_MIN_DupaData(zi(2023, 12, 31).AddMs(10 * 3600 * 1000)), EroareDate)
        << "a time of day after the last day's midnight is outside";
    // The date lies before every row's start. This lookup reports a missing row by an exception
    // and not by an empty pointer.
    try {
        c.Get_Linie_CFG_SAL_MIN_DupaData(zi(2022, 1, 1));
        FAIL();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), "configurarea pentru salariul minim nu a fost identificata in conditiile necesare!");
    }
    EXPECT_TRUE(c.ListaCFG_SAL_MIN.ValidezHASH()) << "checking is on again after an error";

    // a caller's own pause is kept: no refresh inside, still paused after
    c.ListaCFG_SAL_MIN.StopValidareHash(false);
    // Equal counts before and after mean that the lookup was answered from the rows in memory,
    // without even a check for changes.
    const uint64_t inainte = A->DM->DB.StatementCount();
    c.Get_Linie_CFG_SAL_MIN_DupaData(zi(2023, 6, 15));
    EXPECT_EQ(A->DM->DB.StatementCount(), inainte);
    EXPECT_FALSE(c.ListaCFG_SAL_MIN.ValidezHASH());
    c.ListaCFG_SAL_MIN.StartValidareHash();
}

// Both rows run to the end of 2100, so in March 2024 both are in force and row 2, the later start,
// is taken. In March 2023 only row 1 has begun. This is the opposite choice to the minimum income
// levels, where the first row wins.
TEST_F(Configurari, KindergartenValuesTakeTheLastRowInForce)
{
    A->Exec("INSERT INTO FORMULE_ISR_SE (ID_FORMULE_ISR_SE, DATA_START, DATA_STOP, VALOARE, LIMITA_VENIT, UTILIZATOR, CALCULATOR) "
            "VALUES (1, '2023-01-01', '2100-12-31', 50, 284, 'ana', 'PC')");
    A->Exec("INSERT INTO FORMULE_ISR_SE (ID_FORMULE_ISR_SE, DATA_START, DATA_STOP, VALOARE, LIMITA_VENIT, UTILIZATOR, CALCULATOR) "
            "VALUES (2, '2024-01-01', '2100-12-31', 60, 300, 'ana', 'PC')");
    TConfigurari c;
    EXPECT_EQ(c.Get_LinieLFORMULE_ISR_SE(zi(2024, 3, 10))->ID_FORMULE_ISR_SE, 2);
    EXPECT_EQ(c.Get_LinieLFORMULE_ISR_SE(zi(2023, 3, 10))->ID_FORMULE_ISR_SE, 1);
    // The last day counts at midnight and no longer at 23:00, as for the minimum income levels.
    EXPECT_EQ(c.Get_LinieLFORMULE_ISR_SE(TDateTime::FromDateTime(QDate(2100, 12, 31), QTime(0, 0)))->VALOARE, lei(60));
    EXPECT_THROW(c.Get_LinieLFORMULE_ISR_SE(TDateTime::FromDateTime(QDate(2100, 12, 31), QTime(23, 0))), EroareDate);
    try {
        c.Get_LinieLFORMULE_ISR_SE(zi(2020, 1, 1));
        FAIL();
    } catch (const EroareDate &e) {
        EXPECT_EQ(e.Message(), "formula ISR neidentificata!!!");
    }
}

// These two lookups do not throw when no row fits: the amount comes back as zero and the line as
// an empty pointer, which a caller must test before using it.
TEST_F(Configurari, IsrAndFamilyAllowanceAnswerNoneWhenNothingIsInForce)
{
    TConfigurari c;
    EXPECT_EQ(c.GetValoare_ISR(zi(2024, 1, 1)), Currency());
    EXPECT_FALSE(c.GetLinie_FORMULE_ISR_VALORI_ASF(zi(2024, 1, 1)));
    // Inserted while `c` is alive and its list has already been read as empty, so the next lookup
    // has to notice the change by itself.
    A->Exec("INSERT INTO FORMULE_ISR (ID_FORMULA_ISR, DATA_START, DATA_STOP, VALOARE, UTILIZATOR, CALCULATOR) "
            "VALUES (1, '2008-01-01', '2100-12-31', 500, 'ana', 'PC')");
    EXPECT_EQ(c.GetValoare_ISR(zi(2024, 1, 1)), lei(500)) << "written by plain SQL, seen at the next read";
    EXPECT_EQ(c.GetValoare_ISR(TDateTime::FromDateTime(QDate(2100, 12, 31), QTime(23, 0))), Currency());
}

TEST_F(Configurari, HeatingAidAmounts)
{
    // The scale goes in first because its three brackets refer to its key. The brackets touch: the
    // first ends at 200 where the second begins, and the second ends at 400 where the third
    // begins.
    for (const char *s : {
             "INSERT INTO CFG_AJUTOR_INCALZIRE (ID_CFG_AJUTOR_INCALZIRE, DATA_START, DATA_STOP, UTILIZATOR, CALCULATOR) "
             "VALUES (1, '2023-11-01', '2024-03-31', 'ana', 'PC')",
             "INSERT INTO CFG_AJUTOR_INCALZIRE_LINII (ID_LINIE_CFG_AJUTOR_INCALZIRE, ID_CFG_AJUTOR_INCALZIRE, "
             "VALOARE_START, VALOARE_STOP, AJUTOR_ACORDAT, AJUTOR_GAZE, ELECTRIC, UTILIZATOR, CALCULATOR) "
             "VALUES (1, 1, 0, 200, 320, 250, 500, 'ana', 'PC')",
             "INSERT INTO CFG_AJUTOR_INCALZIRE_LINII (ID_LINIE_CFG_AJUTOR_INCALZIRE, ID_CFG_AJUTOR_INCALZIRE, "
             "VALOARE_START, VALOARE_STOP, AJUTOR_ACORDAT, AJUTOR_GAZE, ELECTRIC, UTILIZATOR, CALCULATOR) "
             "VALUES (2, 1, 200, 400, 0, 200, 0, 'ana', 'PC')",
             "INSERT INTO CFG_AJUTOR_INCALZIRE_LINII (ID_LINIE_CFG_AJUTOR_INCALZIRE, ID_CFG_AJUTOR_INCALZIRE, "
             "VALOARE_START, VALOARE_STOP, AJUTOR_ACORDAT, AJUTOR_GAZE, ELECTRIC, UTILIZATOR, CALCULATOR) "
             "VALUES (3, 1, 400, 600, 100, 90, 80, 'ana', 'PC')",
         })
        A->Exec(QString::fromLatin1(s));
    TConfigurari c;
    // A day inside the scale's period, which runs from November into March of the next year.
    const TDateTime iarna = zi(2024, 1, 15);
    struct Caz { int64_t venit; int tip; int64_t asteptat; };
    // Codes 1 and 2 read AJUTOR_GAZE, 3 reads AJUTOR_ACORDAT and 8 reads ELECTRIC, while 4 is
    // accepted and gives 0. Both ends of a bracket belong to it, so an income of 200 fits the
    // first two, and code 2 gives the first one's 250 and not the second one's 200. An income of
    // 400 with code 3 finds 0 in the second bracket and goes on to the 100 of the third.
    const Caz cazuri[] = {
        {100, 1, 250}, {100, 2, 250}, {100, 3, 320}, {100, 8, 500}, {100, 4, 0},
        {200, 2, 250},   // on the border of two brackets the first in list order gives the amount
        {200, 3, 320},
        {400, 3, 100},   // the first bracket's amount is 0: the next one gives it
        {1000, 0, 0},    // an unknown code outside every bracket is no error
    };
    for (const Caz &k : cazuri)
        EXPECT_EQ(c.GetValoareAjutor_Incalzire(iarna, lei(k.venit), k.tip), lei(k.asteptat))
            << "income " << k.venit << ", code " << k.tip;
    EXPECT_EQ(c.GetValoareAjutor_Incalzire(zi(2024, 6, 1), lei(100), 1), Currency()) << "no scale in force";
    // An unknown code is an error only once a bracket fits the income: 100 falls in the first
    // bracket and throws, while 1000 with the same code 0 gave zero above. Code 5 shows that the
    // accepted codes are not a plain range from 1 to 8.
    for (int cod : {0, 5}) {
        try {
            c.GetValoareAjutor_Incalzire(iarna, lei(100), cod);
            FAIL() << cod;
        } catch (const EroareDate &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Aici nu stiu gestiona valoarea \"%1\".\r\n"
                                                  "Va rugam contactati personal autorizat de service.")
                                       .arg(cod));
        }
    }

    // deleting a scale takes its brackets with it, in the database and at the next read
    scrie([&](db::Query &q) { c.ListaCFG_AJUTOR_INCALZIRE.FaDelete(*c.ListaCFG_AJUTOR_INCALZIRE.Lista()[0], q); });
    // The lookups above had already filled this list, so it is empty here because it noticed the
    // deletion, not because it was never read.
    EXPECT_TRUE(c.ListaCFG_AJUTOR_INCALZIRE_LINII.Lista().isEmpty());
}

TEST_F(Configurari, SortOrdersOfTheLegalLists)
{
    TConfigurari c;
    scrie([&](db::Query &q) {
        // The three rows are inserted with rising start dates, and the list is expected to give
        // them back with the highest key first.
        for (int i = 0; i < 3; ++i) {
            auto f = std::make_shared<TFORMULE_SALAR_MINIM>();
            f->InitializarePozitieNoua();
            f->DATA_START = zi(2020 + i, 1, 1);
            f->DATA_STOP = zi(2100, 1, 1);
            f->VALOARE = lei(2000 + i);
            f->LEGEA = "HG";
            f->NR_ORE_LUNAR = Currency::FromRaw(1683333);
            c.ListaFORMULE_SALAR_MINIM.FaInsert(f, q);
        }
        // one generator feeds both tables
        auto s = std::make_shared<TCFG_SAL_MIN>();
        s->InitializarePozitieNoua();
        // InitializarePozitieNoua sets the year to -1, the same value that the rows written by SQL
        // in the first test store.
        EXPECT_EQ(s->AN_CURENT, -1);
        s->DATA_START = zi(2024, 1, 1);
        s->DATA_STOP = zi(2024, 12, 31);
        const int k1 = c.ListaCFG_SAL_MIN.FaInsert(s, q);
        auto a = std::make_shared<TFORMULE_ISR_VALORI_ASF>();
        a->InitializarePozitieNoua();
        a->DATA_START = zi(2024, 1, 1);
        a->DATA_STOP = zi(2024, 12, 31);
        a->P2_INTERVAL_2_4_COPIL = Currency::FromRaw(12345);
        const int k2 = c.ListaFORMULE_ISR_VALORI_ASF.FaInsert(a, q);
        // FaInsert returns the key it gave the row. Two inserts in a row into different tables get
        // neighbouring keys only if they draw from the same generator, so no other insert using it
        // may come between them.
        EXPECT_EQ(k2, k1 + 1);
    });
    const auto l = c.ListaFORMULE_SALAR_MINIM.Lista();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_GT(l[0]->ID_FORMULA_SALAR_MINIM, l[1]->ID_FORMULA_SALAR_MINIM);
    EXPECT_GT(l[1]->ID_FORMULA_SALAR_MINIM, l[2]->ID_FORMULA_SALAR_MINIM);
    // Compared in raw units, so any rounding on the way into the column and back would show.
    EXPECT_EQ(c.GetLinie_FORMULE_ISR_VALORI_ASF(zi(2024, 5, 5))->P2_INTERVAL_2_4_COPIL, Currency::FromRaw(12345));
}

TEST_F(Configurari, UsersSectionsAndDelegatesSort)
{
    // Section 2 is inserted before section 5, which names it as its group.
    for (const char *s : {
             "INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, LEGITIMATIE, "
             "UTILIZATOR, CALCULATOR) VALUES (1, 'A', '', 'maria', 'p', '', '', 'ana', 'PC')",
             "INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, LEGITIMATIE, "
             "UTILIZATOR, CALCULATOR) VALUES (2, 'B', '', 'Maria', 'p', '', '', 'ana', 'PC')",
             "INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, FUNCTIE, LEGITIMATIE, "
             "UTILIZATOR, CALCULATOR) VALUES (3, 'C', '', 'ana', 'p', '', '', 'ana', 'PC')",
             "INSERT INTO SECTIUNI_ACCESE (ID_SECTIUNE, DENUMIRE, UTILIZATOR, CALCULATOR) "
             "VALUES (2, 'SECTIUNEA CONFIGURARI', 'ana', 'PC')",
             "INSERT INTO SECTIUNI_ACCESE (ID_SECTIUNE, DENUMIRE, GRUPA_ACCES, UTILIZATOR, CALCULATOR) "
             "VALUES (5, 'Configurare unitate', 2, 'ana', 'PC')",
             "INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
             "VALUES (1, 'Pop', 'Vasile', '1', 'ana', 'PC')",
             "INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
             "VALUES (2, 'Pop', 'Ana', '2', 'ana', 'PC')",
             "INSERT INTO LISTA_DELEGATI (ID_DELEGAT, NUME, PRENUME, CNP, UTILIZATOR, CALCULATOR) "
             "VALUES (3, 'Pop', 'Ana', '3', 'ana', 'PC')",
         })
        A->Exec(QString::fromLatin1(s));
    TConfigurari c;
    const auto u = c.ListaUTILIZATORI.Lista();
    ASSERT_EQ(u.Count(), 3);
    EXPECT_EQ(u[0]->NUME_UTILIZATOR, "ana");
    // 'maria' and 'Maria' are equal when case is ignored, so either may come first; the lowercase
    // comparison allows both orders and the last check makes sure they are two different users. A
    // sort by character code would have put 'Maria' before 'ana'.
    EXPECT_EQ(u[1]->NUME_UTILIZATOR.toLower(), "maria");
    EXPECT_EQ(u[2]->NUME_UTILIZATOR.toLower(), "maria");
    EXPECT_NE(u[1]->NUME_UTILIZATOR, u[2]->NUME_UTILIZATOR);

    const auto s = c.ListaSECTIUNI_ACCESE.Lista();
    EXPECT_EQ(s[0]->GRUPA_ACCES, -1) << "a group keeps NULL, read as -1";
    EXPECT_EQ(s[1]->GRUPA_ACCES, 2);
    scrie([&](db::Query &q) {
        auto nou = std::make_shared<TSECTIUNI_ACCESE>();
        nou->InitializarePozitieNoua();
        nou->DENUMIRE = "Grupa noua";
        c.ListaSECTIUNI_ACCESE.FaInsert(nou, q);
    });
    // The two are section 2 and the new one, whose group was never set. Counting in the database
    // shows that "no group" is stored as NULL and not as the -1 seen in memory.
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM SECTIUNI_ACCESE WHERE GRUPA_ACCES IS NULL"), 2);

    const auto d = c.ListaLISTA_DELEGATI.Lista();
    QList<int> ordine;
    for (const auto &r : d)
        ordine << r->ID_DELEGAT;
    // Surname, then first name, then key: the two named Pop Ana come as 2 and 3, and Pop Vasile
    // follows although his key is the lowest.
    EXPECT_EQ(ordine, QList<int>({2, 3, 1}));

    // a user still holding rights cannot be deleted; the list keeps it
    A->Exec("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE) VALUES (1, 5)");
    A->Activeaza();
    // The transaction is opened by hand and not through scrie because the delete is expected to
    // fail and the list is examined afterwards. The guard ends whatever the failure leaves open
    // when the test returns.
    db::RollbackGuard g(A->DM->TR);
    A->DM->TR.StartTransaction();
    TListaUTILIZATORI::PtrRand m;
    ASSERT_TRUE(c.ListaUTILIZATORI.GetUTILIZATORI(1, m));
    EXPECT_THROW(c.ListaUTILIZATORI.FaDelete(*m, A->DM->Q), db::Error);
    EXPECT_TRUE(c.ListaUTILIZATORI.GetUTILIZATORI(1, m));
}

// The header goes in through its list and the picture data by plain SQL, linked by the header's
// key. The data is committed before the delete, so the count of 0 at the end can only come from
// deleting the header.
TEST_F(Configurari, DeletingAHeaderPictureRemovesItsData)
{
    TConfigurari c;
    int id = 0;
    scrie([&](db::Query &q) {
        auto p = std::make_shared<TPOZE_HEADER>();
        p->InitializarePozitieNoua();
        p->DENUMIRE = "SIGLA ROMANIEI";
        p->STEMA_ROMANIEI = "D";
        p->STEMA_PRIMARIEI = "";
        p->FORMAT_DISPOZITIE = "N";
        id = c.ListaPOZE_HEADER.FaInsert(p, q);
    });
    A->Exec(QStringLiteral("insert into poze_detalii (ID_POZE_DETALII, ID_POZA_HEADER, DATE_POZA) VALUES "
                           "(gen_id(G_ID_POZE_DETALII, 1), %1, 'abc')").arg(id));
    // SetUp emptied the table, so the first row of the list is the header inserted above.
    scrie([&](db::Query &q) { c.ListaPOZE_HEADER.FaDelete(*c.ListaPOZE_HEADER.Lista()[0], q); });
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM POZE_DETALII"), 0);
    EXPECT_TRUE(c.ListaPOZE_HEADER.Lista().isEmpty());
}

TEST_F(Configurari, TownHallAddress)
{
    TConfigurari c;
    struct Caz { const char *loc, *str, *nr, *cp, *asteptat; };
    // A part that is empty or only spaces is left out together with its label and separator, so no
    // address starts or ends with a comma. Spaces matter only for that decision: " Unirii " is
    // kept as typed, which gives the two spaces after "Str." in the last case.
    const Caz cazuri[] = {
        {"", "Unirii", "3", "", "Str. Unirii, Nr. 3"},
        {"", "", "", "", ""},
        {"   ", "", "", "330001", "C.P. 330001"},
        {"Deva", "Unirii", "3", "330001", "Deva, Str. Unirii, Nr. 3, C.P. 330001"},
        {"Deva", " Unirii ", "", "", "Deva, Str.  Unirii "},
    };
    for (const Caz &k : cazuri) {
        // The fields are changed in memory only and never saved. Each case sets all four, so
        // nothing is carried over from the case before.
        c.CONFIGURARE.LOCALITATE = k.loc;
        c.CONFIGURARE.STRADA = k.str;
        c.CONFIGURARE.NUMAR = k.nr;
        c.CONFIGURARE.COD_POSTAL = k.cp;
        EXPECT_EQ(c.GetAdresaPrimarie(), QString::fromLatin1(k.asteptat));
    }
}

TEST_F(Configurari, SettingsAreWrittenColumnByColumn)
{
    A->Exec("UPDATE CONFIGURARE SET DENUMIRE_UNITATE = 'Primaria Test', AN_CURENT = 2024, UTILIZATOR = 'ana', "
            "CALCULATOR = 'PC'");
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    // Read while B is the active workstation, before any of the writes below. It therefore still
    // holds the old empty telephone when B saves its fax later.
    TCONFIGURARE cfgB(true);
    A->Activeaza();
    TCONFIGURARE cfgA(true);
    EXPECT_EQ(cfgA.DENUMIRE_UNITATE, "Primaria Test");
    EXPECT_EQ(cfgA.AN_CURENT, 2024);
    EXPECT_EQ(cfgA.ID_JUDET, -1);
    EXPECT_EQ(cfgA.SALARIUL_MINIM, Currency());
    EXPECT_TRUE(cfgA.UAC.isEmpty());

    // the start-up sequence moves the lock and the version behind the cached objects
    A->Exec("UPDATE CONFIGURARE SET LACAT = 7301, EXE_VER = '2.0.0.0', UAC = 'N', UTILIZATOR = 'ana', CALCULATOR = 'PC'");

    cfgA.TELEFON = "0254111222";
    cfgA.LACAT = 1;
    cfgA.EXE_VER = "0.0";
    scrie([&](db::Query &q) { cfgA.FaUpdate(q); });
    B.Activeaza();
    cfgB.FAX = "0254333444";
    {
        // scrie always works on A, so B's transaction is written out here with the same guard and
        // commit.
        db::RollbackGuard g(B.DM->TR);
        B.DM->TR.StartTransaction();
        cfgB.FaUpdate(B.DM->Q);
        B.DM->TR.Commit();
    }

    A->Activeaza();
    // With true the row is read again before checking is paused; with false, as in the first test,
    // the pause starts on the values already held.
    cfgA.StopValidareHash(true);
    cfgA.StartValidareHash();
    EXPECT_EQ(cfgA.TELEFON, "0254111222");
    EXPECT_EQ(cfgA.FAX, "0254333444") << "B's write kept A's telephone and brought its fax";
    EXPECT_EQ(cfgA.LACAT, 0) << "the lock trigger resets the lock at any other update of the row";
    EXPECT_EQ(cfgA.EXE_VER, "2.0.0.0");
    EXPECT_EQ(cfgA.UAC, "N");
    // Each save also stamps the row with the user and computer of the workstation that made it, so
    // after both saves B's name is the one stored.
    EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE UTILIZATOR = 'bogdan' AND "
                                      "CALCULATOR = '%1'").arg(NumeCalculatorLocal())),
              1);

    // empty values are stored as NULL and read back empty
    cfgA.TELEFON.clear();
    // -1 is the empty value of a whole number, and a default Currency or TDateTime that of an
    // amount or a date.
    cfgA.RANG = -1;
    cfgA.ISR = Currency();
    cfgA.SALARIUL_MINIM = Currency::FromLei(3700);
    cfgA.HCL_URGENTA_DATA = zi(2024, 2, 1);
    scrie([&](db::Query &q) { cfgA.FaUpdate(q); });
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON IS NULL AND RANG IS NULL AND ISR IS NULL "
                       "AND SALARIUL_MINIM = 3700 AND HCL_URGENTA_DATA = '2024-02-01'"),
              1);
    // The date was stored as 1 February 2024 just above, so the NULL found afterwards is the
    // result of this write and not of a column that was never filled.
    cfgA.HCL_URGENTA_DATA = TDateTime();
    scrie([&](db::Query &q) { cfgA.FaUpdate(q); });
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM CONFIGURARE WHERE HCL_URGENTA_DATA IS NULL"), 1);
    cfgA.StopValidareHash(true);
    EXPECT_EQ(cfgA.RANG, -1);
    EXPECT_EQ(cfgA.SALARIUL_MINIM, Currency::FromLei(3700));
    EXPECT_TRUE(cfgA.HCL_URGENTA_DATA.IsZero());
    cfgA.StartValidareHash();

    // nothing changed, nothing sent
    const uint64_t inainte = A->DM->DB.StatementCount();
    // Called with no transaction open, which works only because the object finds no changed column
    // and returns before using the query.
    cfgA.FaUpdate(A->DM->Q);
    EXPECT_EQ(A->DM->DB.StatementCount(), inainte);
}

// A form's copy of some settings, written back through the row's guard while B saves meanwhile: a
// version moved by other columns is gone on from, and what B stored there kept; a column the form
// writes that B changed meanwhile is the conflict, nothing written and the copy as it was.
TEST_F(Configurari, TheRowsGuardWritesOverOthersColumnsAndRefusesOneChangedMeanwhile)
{
    A->Exec("UPDATE CONFIGURARE SET TELEFON = '1', FAX = '1', VALIDEZ_NR_DOSAR = 'N', VARSTA_MINIMA_MUNCA = 18, "
            "UTILIZATOR = 'ana', CALCULATOR = 'PC'");
    testdate::Statie B(tmp, QStringLiteral("bogdan"));
    A->Activeaza();
    TCONFIGURARE cfg(false);
    struct Caz
    {
        const char *nume;
        const char *peB;   // B's save between the copy and the write; null: none
        bool trece;
        const char *telefon, *fax, *validez;   // stored at the end
    };
    // In each case A takes a copy of three columns, B may save, and A then writes TELEFON = '2'.
    // Only a change by B to TELEFON itself stops the write; a change to FAX, which is not in the
    // copy, or to VALIDEZ_NR_DOSAR, which is copied but not written, stays beside A's '2'.
    const Caz cazuri[] = {
        {"nothing meanwhile", nullptr, true, "2", "1", "N"},
        {"a column outside the copy", "FAX = 'b'", true, "2", "b", "N"},
        {"a column of the copy the form left alone", "VALIDEZ_NR_DOSAR = 'D'", true, "2", "1", "D"},
        {"the column the form writes", "TELEFON = 'b'", false, "b", "1", "N"},
    };
    for (const Caz &c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Puts back the columns the previous case changed. VARSTA_MINIMA_MUNCA is not reset
        // because none of the cases touches it.
        A->Exec("UPDATE CONFIGURARE SET TELEFON = '1', FAX = '1', VALIDEZ_NR_DOSAR = 'N', UTILIZATOR = 'ana', CALCULATOR = 'PC'");
        RandUnicBaza::Copie copie;
        // The copy is taken in a transaction that is committed at once, as a form would hold it
        // while the clerk types; B's save therefore does not wait on A.
        scrie([&](db::Query &q) { copie = cfg.CopiazaStocate({"TELEFON", "VALIDEZ_NR_DOSAR", "VARSTA_MINIMA_MUNCA"}, q); });
        ASSERT_EQ(copie.Coloane["TELEFON"].S, "1");
        ASSERT_EQ(copie.Coloane["VARSTA_MINIMA_MUNCA"].I, 18);
        if (c.peB)
            B.Exec(QStringLiteral("UPDATE CONFIGURARE SET %1, UTILIZATOR = 'bogdan', CALCULATOR = 'PC2'").arg(c.peB));
        A->Activeaza();
        // Kept to show that a refused write leaves the caller's copy alone, version included,
        // although `copie` is handed over to be brought up to date.
        const RandUnicBaza::Copie inainte = copie;
        const auto scrierea = [&] {
            scrie([&](db::Query &q) { cfg.FaUpdate({{"TELEFON", RandUnicBaza::Valoare::Text("2")}}, copie, q); });
        };
        if (c.trece) {
            ASSERT_NO_THROW(scrierea());
            // the copy is the row as stored now: its next write needs no second try
            EXPECT_EQ(copie.Versiune, A->Int64("SELECT FC_HASH FROM CONFIGURARE"));
            EXPECT_EQ(copie.Coloane["TELEFON"].S, "2");
            // The copy also takes in what B stored in a column that A did not write: 'D' in the
            // third case.
            EXPECT_EQ(copie.Coloane["VALIDEZ_NR_DOSAR"].S, QLatin1String(c.validez));
        } else {
            try {
                scrierea();
                ADD_FAILURE() << "written over B's change";
            } catch (const db::ConflictError &e) {
                EXPECT_EQ(e.Message(), db::MesajConflict());
            }
            // The refusal ends the whole transaction, so anything else written in it would be lost
            // too.
            EXPECT_FALSE(A->DM->TR.Active());
            EXPECT_EQ(copie.Versiune, inainte.Versiune);
            EXPECT_EQ(copie.Coloane["TELEFON"].S, "1");
        }
        EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON = '%1' AND FAX = '%2' AND "
                                          "VALIDEZ_NR_DOSAR = '%3' AND VARSTA_MINIMA_MUNCA = 18")
                               .arg(c.telefon, c.fax, c.validez)),
                  1);
    }

    // the empty values go as NULL; nothing to write sends nothing
    RandUnicBaza::Copie copie;
    // A new copy is needed because the last case ended in a refusal and left its copy older than
    // the row.
    scrie([&](db::Query &q) { copie = cfg.CopiazaStocate({"TELEFON", "VARSTA_MINIMA_MUNCA"}, q); });
    scrie([&](db::Query &q) {
        cfg.FaUpdate({{"TELEFON", RandUnicBaza::Valoare::Text("")}, {"VARSTA_MINIMA_MUNCA", RandUnicBaza::Valoare::Gol()}},
                     copie, q);
    });
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM CONFIGURARE WHERE TELEFON IS NULL AND VARSTA_MINIMA_MUNCA IS NULL"), 1);
    const uint64_t inainte = A->DM->DB.StatementCount();
    // No transaction is open here either: an empty list of columns must return before the query is
    // used.
    cfg.FaUpdate({}, copie, A->DM->Q);
    EXPECT_EQ(A->DM->DB.StatementCount(), inainte);
}

TEST_F(Configurari, ARolledBackSettingIsReadAgain)
{
    TCONFIGURARE cfg(true);
    cfg.SITE = "www.exemplu.ro";
    {
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        cfg.FaUpdate(A->DM->Q);
        A->DM->TR.Rollback();
    }
    cfg.StopValidareHash(true);
    EXPECT_TRUE(cfg.SITE.isEmpty());
    cfg.StartValidareHash();
}

TEST_F(Configurari, ClosingDocumentSwitchesWriteEmptyTextAsText)
{
    TCFG_DOCUMENTE_INCHIDERE d(true);
    EXPECT_EQ(d.ANEXA_3, "D");
    EXPECT_EQ(d.VMG_DREPTURI_NOI, "N");
    d.ANEXA_3 = "N";
    d.ANEXA_4 = "";
    // Firebird tells '' from NULL, so ANEXA_4 = '' would not match a NULL. This table keeps empty
    // text as text, unlike CONFIGURARE, where an empty telephone becomes NULL. ANEXA_5 was not
    // touched and keeps its 'D'.
    scrie([&](db::Query &q) { d.FaUpdate(q); });
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM CFG_DOCUMENTE_INCHIDERE WHERE ANEXA_3 = 'N' AND ANEXA_4 = '' "
                       "AND ANEXA_5 = 'D'"),
              1);
}

TEST_F(Configurari, GeneratorReaders)
{
    // Three different starting values, so a reader that drew from the wrong generator would give a
    // wrong number: the next ones must be 11, 13 and 10.
    A->Exec("SET GENERATOR G_ID_PERSOANA TO 10");
    A->Exec("SET GENERATOR G_ID_PERSOANA_B TO 12");
    A->Exec("SET GENERATOR G_ID_PERSOANA_C TO 9");
    TGeneratoare g;
    A->Activeaza();
    {
        db::RollbackGuard rg(A->DM->TR);
        A->DM->TR.StartTransaction();
        EXPECT_EQ(g.Get_value_G_ID_PERSOANA(&A->DM->Q), 11);
        EXPECT_EQ(g.Get_value_G_ID_PERSOANA_B(&A->DM->Q), 13);
        EXPECT_EQ(g.Get_value_G_ID_PERSOANA_C(&A->DM->Q), 10);
        A->DM->TR.Rollback();   // generators stand outside transactions
    }
    // G_ID_PERSOANA_B is left out on purpose: it reached 13 inside the transaction that was rolled
    // back. With the other two set to 13, all three must now give 14; had the rollback undone the
    // draw, B would give 13 again.
    A->Exec("SET GENERATOR G_ID_PERSOANA TO 13");
    A->Exec("SET GENERATOR G_ID_PERSOANA_C TO 13");
    for (int v : {g.Get_value_G_ID_PERSOANA(), g.Get_value_G_ID_PERSOANA_B(), g.Get_value_G_ID_PERSOANA_C()})
        EXPECT_EQ(v, 14);
    EXPECT_FALSE(A->DM->TR.Active()) << "the path without a query rolls back what it started";
    const int primul = g.Get_value_G_NR_DOCUMENT();
    // Every read draws a number, so two calls never give the same one.
    EXPECT_EQ(g.Get_value_G_NR_DOCUMENT(), primul + 1);
    // The number of generator names the class knows; it has to be changed here when a generator is
    // added or removed.
    EXPECT_EQ(TGeneratoare::Nume().size(), 114);
    EXPECT_THROW(TGeneratoare::Citeste(QStringLiteral("G_LIPSESTE")), db::Error) << "a generator missing from the database";
    // The failed read had started its own transaction and must close it on the error path as well.
    EXPECT_FALSE(A->DM->TR.Active());
}
