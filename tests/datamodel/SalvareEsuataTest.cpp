#include "BazaTest.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"
#include "tests/support/ReleuTcp.h"

#include <QTemporaryDir>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

using namespace UStructuriDate;
using testdate::Statie;
using testdate::strada;

namespace {

QString denumirea(const TListaSTRAZI &l, int id)
{
    TListaSTRAZI::PtrRand m;
    return l.GetSTRAZI(id, m) ? m->DENUMIRE : QStringLiteral("-");
}

const QStringList kParametriServer{QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=quillfern")};

// A database with locality 1, closed so that the server opens the file from now on.
void pregatestePentruServer(testsupport::TempDatabase &tmp)
{
    testdate::PregatesteBazaReala(tmp);
    testsupport::ExecCommitted(tmp.Db(), "INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                                         "VALUES (1, 'Deva', 'ana', 'PC')");
    tmp.Db().Close();
}

} // namespace

class SalvareEsuata : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<Statie>(tmp, QStringLiteral("ana"));
        A->Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) VALUES (1, 'Deva', 'ana', 'PC')");
    }

    testsupport::TempDatabase tmp;
    std::unique_ptr<Statie> A;
};

// The commit of a save fails: at once, before any refresh, the rows it inserted are gone from the
// list and the rows it changed or deleted are back as the database holds them; the next save of
// a row put back is not taken for a conflict.
TEST_F(SalvareEsuata, ASaveWhoseCommitFailsLeavesTheListAsItWas)
{
    A->Exec("CREATE EXCEPTION E_REFUZ 'refuzat'");
    A->Exec("CREATE TRIGGER REFUZ_COMMIT ON TRANSACTION COMMIT AS BEGIN "
            "IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'REFUZ') = '1') THEN EXCEPTION E_REFUZ; END");
    A->Activeaza();
    db::DataModule &dm = *A->DM;
    TListaSTRAZI l(true);
    int schimbata = 0, stearsa = 0;
    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        schimbata = l.FaInsert(strada("Unirii"), dm.Q);
        stearsa = l.FaInsert(strada("Garii"), dm.Q);
        dm.TR.Commit();
    }
    TListaSTRAZI::PtrRand master;
    ASSERT_TRUE(l.GetSTRAZI(schimbata, master));

    int noua = 0;
    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        noua = l.FaInsert(strada("Noua"), dm.Q);
        TSTRAZI s = *master;
        s.DENUMIRE = "Schimbata";
        l.FaUpdate(s, dm.Q);
        TListaSTRAZI::PtrRand m;
        ASSERT_TRUE(l.GetSTRAZI(stearsa, m));
        l.FaDelete(*m, dm.Q);
        dm.Q.SetSQL("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'REFUZ', '1') FROM RDB$DATABASE");
        dm.Q.Open();
        dm.Q.Close();
        EXPECT_THROW(dm.TR.Commit(), db::Error);
        EXPECT_EQ(denumirea(l, noua), "-");
        EXPECT_EQ(denumirea(l, schimbata), "Unirii");
        EXPECT_EQ(denumirea(l, stearsa), "Garii");
    }
    EXPECT_EQ(l.NumarRanduri(), 2);
    TListaSTRAZI::PtrRand dupa;
    ASSERT_TRUE(l.GetSTRAZI(schimbata, dupa));
    EXPECT_EQ(dupa.get(), master.get()) << "a master put back in place keeps its address";

    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        TSTRAZI s = *master;
        s.DENUMIRE = "Unirii Noua";
        EXPECT_NO_THROW(l.FaUpdate(s, dm.Q));
        dm.TR.Commit();
    }
    QStringList lista;
    for (const auto &s : l.Lista())
        lista << s->DENUMIRE;
    EXPECT_EQ(lista, QStringList({"Garii", "Unirii Noua"}));
    EXPECT_EQ(A->Int64("SELECT COUNT(*) FROM STRAZI"), 2);
}

// Two transactions write one list at once: each one's rollback undoes its own rows only, whichever
// wrote last.
TEST_F(SalvareEsuata, TwoOpenTransactionsOnOneListEachUndoTheirOwnRows)
{
    A->Activeaza();
    db::DataModule &dm = *A->DM;
    TListaSTRAZI l(true);
    db::Transaction al2(dm.DB);
    db::Query q2(dm.DB, al2);
    struct Caz
    {
        const char *nume;
        bool primaConfirmata, aDouaConfirmata;
    };
    const Caz cazuri[] = {
        {"first rolled back, second committed", false, true},
        {"first committed, second rolled back", true, false},
        {"both rolled back", false, false},
    };
    for (const Caz &c : cazuri) {
        db::RollbackGuard g1(dm.TR), g2(al2);
        dm.TR.StartTransaction();
        al2.StartTransaction();
        const int prima = l.FaInsert(strada(QStringLiteral("Prima %1").arg(c.nume)), dm.Q);
        const int aDoua = l.FaInsert(strada(QStringLiteral("A doua %1").arg(c.nume)), q2);
        c.primaConfirmata ? dm.TR.Commit() : dm.TR.Rollback();
        c.aDouaConfirmata ? al2.Commit() : al2.Rollback();
        EXPECT_EQ(denumirea(l, prima) != "-", c.primaConfirmata) << c.nume;
        EXPECT_EQ(denumirea(l, aDoua) != "-", c.aDouaConfirmata) << c.nume;
        EXPECT_EQ(A->Int64(QStringLiteral("SELECT COUNT(*) FROM STRAZI WHERE ID_STRADA IN (%1, %2)").arg(prima).arg(aDoua)),
                  int(c.primaConfirmata) + int(c.aDouaConfirmata))
            << c.nume;
    }
}

// A delete marker left by another clerk, committed or still open, never names the deleter: each
// transaction's markers are its own.
TEST_F(SalvareEsuata, ADeleteIsAuditedUnderItsOwnClerkWhateverMarkersOthersLeft)
{
    Statie X(tmp, QStringLiteral("xenia"));
    Statie Y(tmp, QStringLiteral("yvonne"));
    const QString marcaj = QStringLiteral("INSERT INTO TMP_FOR_DELETE (UTILIZATOR, CALCULATOR, PENTRU_TABELA) "
                                          "VALUES ('xenia', 'PC-X', 'PERSOANE')");
    X.Exec(marcaj);   // left committed, as a save cut short after its marker would
    EXPECT_EQ(Y.Int64("SELECT COUNT(*) FROM TMP_FOR_DELETE"), 0);

    // and one still open in X's transaction while Y deletes
    db::RollbackGuard gx(X.DM->TR);
    X.DM->TR.StartTransaction();
    X.DM->Q.SetSQL(marcaj);
    X.DM->Q.ExecSQL();

    Y.Activeaza();
    TListaPERSOANE persoane(true);
    int id = 0;
    {
        db::RollbackGuard g(Y.DM->TR);
        Y.DM->TR.StartTransaction();
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = "Pop";
        p->PRENUME = "Ion";
        id = persoane.FaInsert(p, Y.DM->Q);
        Y.DM->TR.Commit();
    }
    {
        db::RollbackGuard g(Y.DM->TR);
        Y.DM->TR.StartTransaction();
        TListaPERSOANE::PtrRand p;
        ASSERT_TRUE(persoane.GetPERSOANE(id, p));
        persoane.FaDelete(*p, Y.DM->Q);
        Y.DM->TR.Commit();
    }
    X.DM->TR.Commit();
    EXPECT_EQ(Y.Int64("SELECT COUNT(*) FROM URMARIRE WHERE OPERATIUNE = 3 AND DETALIU CONTAINING 'Pop Ion' "
                      "AND UTILIZATOR = 'yvonne'"),
              1);
    EXPECT_EQ(Y.Int64("SELECT COUNT(*) FROM URMARIRE WHERE UTILIZATOR = 'xenia'"), 0);
    EXPECT_EQ(Y.Int64("SELECT COUNT(*) FROM TMP_FOR_DELETE"), 0);
}

// On a server, a workstation's attachment is killed in the middle of a save (as a server restart
// would): the save fails with the Romanian message, the list holds none of its rows, and the next
// save attaches again and is kept.
TEST(SalvareEsuataServer, AnAttachmentKilledMidSaveFailsInRomanianAndTheNextSaveWorks)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    testsupport::TempDatabase tmp;
    pregatestePentruServer(tmp);
    const QString nume = host + u':' + tmp.Path();
    db::Database ucigas;
    ucigas.SetDatabaseName(nume);
    ucigas.Params() = kParametriServer;
    ucigas.Open();

    db::DataModule dm(nume, kParametriServer);
    NumeUtilizatorLogat = QStringLiteral("ana");
    TListaSTRAZI l(true);
    int pastrata = 0;
    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        pastrata = l.FaInsert(strada("Unirii"), dm.Q);
        dm.TR.Commit();
    }
    const int64_t conexiune = testsupport::Scalar(dm.DB, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE");

    std::vector<int> pierdute;
    QString mesaj;
    try {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        pierdute.push_back(l.FaInsert(strada("Pierduta 1"), dm.Q));
        pierdute.push_back(l.FaInsert(strada("Pierduta 2"), dm.Q));
        testsupport::ExecCommitted(ucigas, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1")
                                               .arg(conexiune));
        l.FaInsert(strada("Pierduta 3"), dm.Q);
        dm.TR.Commit();
    } catch (const db::Error &e) {
        mesaj = e.Message();
    }
    EXPECT_EQ(mesaj, db::MesajConexiunePierduta());
    ASSERT_EQ(pierdute.size(), 2u);
    for (int id : pierdute)
        EXPECT_EQ(denumirea(l, id), "-") << id;
    EXPECT_EQ(l.NumarRanduri(), 1);

    int noua = 0;
    {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        noua = l.FaInsert(strada("Dupa"), dm.Q);
        dm.TR.Commit();
    }
    QStringList lista;
    for (const auto &s : l.Lista())
        lista << s->DENUMIRE;
    EXPECT_EQ(lista, QStringList({"Dupa", "Unirii"}));
    EXPECT_EQ(testsupport::Scalar(ucigas, "SELECT COUNT(*) FROM STRAZI"), 2);
    EXPECT_EQ(testsupport::Scalar(ucigas, QStringLiteral("SELECT COUNT(*) FROM STRAZI WHERE ID_STRADA IN (%1, %2)")
                                              .arg(pastrata)
                                              .arg(noua)),
              2);
    ucigas.Close();
}

// On a server, the network drops right after a save's commit reached it: the clerk reads that the
// save may have been made, and once attached again the list holds what the database kept.
TEST(SalvareEsuataServer, ACommitWhoseAnswerIsLostIsReadBackAfterReconnecting)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    testsupport::TempDatabase tmp;
    pregatestePentruServer(tmp);
    testsupport::ReleuTcp releu(host.section(u'/', 0, 0), static_cast<quint16>(host.section(u'/', 1, 1).toUInt()));
    const QString nume = QStringLiteral("%1/%2:%3").arg(host.section(u'/', 0, 0)).arg(releu.Port()).arg(tmp.Path());

    db::DataModule dm(nume, kParametriServer);
    NumeUtilizatorLogat = QStringLiteral("ana");
    TListaSTRAZI l(true);
    std::vector<int> salvate;
    QString mesaj;
    try {
        db::RollbackGuard g(dm.TR);
        dm.TR.StartTransaction();
        for (int i = 0; i < 10; ++i)
            salvate.push_back(l.FaInsert(strada(QStringLiteral("Strada %1").arg(i)), dm.Q));
        releu.TaieDupaUrmatoareaCerere();
        dm.TR.Commit();
    } catch (const db::Error &e) {
        mesaj = e.Message();
    }
    EXPECT_TRUE(releu.ATaiat());
    EXPECT_EQ(mesaj, db::MesajSalvareNesigura());

    ListaTabelaBaza::ReimprospateazaImpreuna({&l});   // its read transaction attaches again
    EXPECT_EQ(l.NumarRanduri(), 10);
    for (int id : salvate)
        EXPECT_NE(denumirea(l, id), "-") << id;
    EXPECT_EQ(testsupport::Scalar(dm.DB, "SELECT COUNT(*) FROM STRAZI"), 10);
}

namespace {

// One kind of row another workstation deletes: its table, a new row, and the change this one saves.
template <class Lista>
struct RandSters
{
    using Rand = typename Lista::PtrRand::element_type;
    const char *Tabela;
    const char *Cheie;
    std::function<typename Lista::PtrRand()> Nou;
    std::function<void(Rand &)> Schimba;
    const char *Schimbat;   // the condition that finds a row carrying the change
};

// The save's message, or "-" when it went through and committed.
template <class F>
QString salveaza(Statie &s, F &&scrie)
{
    s.Activeaza();
    try {
        db::RollbackGuard g(s.DM->TR);
        s.DM->TR.StartTransaction();
        scrie(s.DM->Q);
        s.DM->TR.Commit();
    } catch (const db::RowDeletedError &e) {
        return e.Message();
    } catch (const db::Error &e) {
        return QStringLiteral("not as deleted: ") + e.Message();
    }
    return QStringLiteral("-");
}

template <class Lista>
void verificaRandulSters(const QString &nume, const RandSters<Lista> &r)
{
    Statie a(nume, kParametriServer, QStringLiteral("ana"));
    Lista la(true);
    Statie b(nume, kParametriServer, QStringLiteral("bogdan"));
    Lista lb(true);
    b.DM->TR.SetLockTimeout(5);
    const QString numarSchimbate = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(r.Tabela, r.Schimbat);

    const struct
    {
        const char *Caz;
        bool InAsteptare;   // the delete elsewhere is committed while this save waits on the row, else before it
        bool Sterge;        // this workstation deletes the row too, else changes it
    } cazuri[] = {
        {"a change, deleted before", false, false},
        {"a change, deleted while it waits", true, false},
        {"a delete, deleted before", false, true},
        {"a delete, deleted while it waits", true, true},
    };
    for (const auto &c : cazuri) {
        SCOPED_TRACE(c.Caz);
        int id = 0;
        ASSERT_EQ(salveaza(a, [&](db::Query &q) { id = la.FaInsert(r.Nou(), q); }), "-");
        b.Activeaza();
        ListaTabelaBaza::ReimprospateazaImpreuna({&lb});
        typename Lista::PtrRand randB;
        ASSERT_TRUE(lb.Get(id, randB));
        const auto copie = *randB;
        auto schimbat = copie;
        r.Schimba(schimbat);

        a.Activeaza();
        typename Lista::PtrRand randA;
        ASSERT_TRUE(la.Get(id, randA));
        a.DM->TR.StartTransaction();
        la.FaDelete(*randA, a.DM->Q);
        std::thread sterge;
        if (c.InAsteptare)
            sterge = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                a.DM->TR.Commit();
            });
        else
            a.DM->TR.Commit();

        const QString mesaj = salveaza(b, [&](db::Query &q) {
            if (c.Sterge)
                lb.FaDelete(copie, q);
            else
                lb.FaUpdate(schimbat, q);
        });
        if (sterge.joinable())
            sterge.join();
        if (c.Sterge && !c.InAsteptare)
            EXPECT_EQ(mesaj, "-") << "a delete of a row already gone is done";
        else
            EXPECT_EQ(mesaj, db::MesajRandSters());
        EXPECT_FALSE(b.DM->TR.Active()) << "the refused save's transaction is rolled back";
        EXPECT_FALSE(lb.Get(id, randB)) << "the row deleted elsewhere is gone from the list at once";
        EXPECT_EQ(b.Int64(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(r.Tabela, r.Cheie).arg(id)), 0);
        EXPECT_EQ(b.Int64(numarSchimbate), 0);
        if (c.Sterge)
            continue;
        // the dialog's second OK: the same changed row, in a new transaction, of a key the list no longer holds
        EXPECT_EQ(salveaza(b, [&](db::Query &q) { lb.FaUpdate(schimbat, q); }), db::MesajRandSters());
        EXPECT_FALSE(b.DM->TR.Active());
        EXPECT_FALSE(lb.Get(id, randB));
        EXPECT_EQ(b.Int64(numarSchimbate), 0) << "nothing stored, nothing told as done";
    }
}

} // namespace

// On a server, another workstation deletes a street, or a person, through its list and commits, before
// this one's change or delete or while it waits on that row: the clerk is told the record was deleted,
// at the first save and at the same save made again, nothing of them is kept and the row leaves this
// workstation's list; a delete of a row already gone is done.
TEST(SalvareEsuataServer, ARowDeletedElsewhereIsToldAsDeletedAtEverySave)
{
    const QString host = qEnvironmentVariable("VELOR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "VELOR_TEST_SERVER is not set: no Firebird server was started for this run";
    testsupport::TempDatabase tmp;
    pregatestePentruServer(tmp);
    const QString nume = host + u':' + tmp.Path();
    {
        SCOPED_TRACE("a street");
        verificaRandulSters<TListaSTRAZI>(
            nume, {"STRAZI", "ID_STRADA", [] { return strada(QStringLiteral("Vulturilor")); },
                   [](TSTRAZI &s) { s.DENUMIRE = QStringLiteral("Vulturilor noua"); }, "DENUMIRE = 'Vulturilor noua'"});
    }
    {
        SCOPED_TRACE("a person");
        int cnp = 0;
        verificaRandulSters<TListaPERSOANE>(
            nume, {"PERSOANE", "ID_PERSOANA",
                   [&] {
                       auto p = std::make_shared<TPERSOANE>();
                       p->InitializarePozitieNoua();
                       p->NUME = QStringLiteral("POPA");
                       p->PRENUME = QStringLiteral("ION");
                       p->CNP = QStringLiteral("18001012000%1").arg(++cnp, 2, 10, QLatin1Char('0'));
                       return p;
                   },
                   [](TPERSOANE &p) { p.PRENUME = QStringLiteral("IONEL"); }, "PRENUME = 'IONEL'"});
    }
}
