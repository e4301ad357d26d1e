#include "BazaTest.h"

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "datamodel/UStructuriDate.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

using namespace UStructuriDate;
using testdate::Statie;

namespace {

enum class Schimbare { Nimic, ContSters, DreptRetras, VersiuneNoua };

const char *nume(Schimbare s)
{
    switch (s) {
    case Schimbare::Nimic: return "nothing changed";
    case Schimbare::ContSters: return "account deleted";
    case Schimbare::DreptRetras: return "rights cut to 25";
    case Schimbare::VersiuneNoua: return "database upgraded";
    }
    return "";
}

// A clerk (account 4, rights 19 and 25) logged in on workstation A, and the administrator's workstation
// beside hers changing what her program read at the login.
class ScriereCont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        Admin = std::make_unique<Statie>(tmp, QStringLiteral("admin"));
        A = std::make_unique<Statie>(tmp, QStringLiteral("ana"));
        Admin->Exec("INSERT INTO LOCALITATI (ID_LOCALITATE, DENUMIRE, UTILIZATOR, CALCULATOR) "
                    "VALUES (1, 'Deva', 'admin', 'PC')");
        versiune = static_cast<int>(Admin->Int64("SELECT DB_VER FROM CONFIGURARE"));
        ASSERT_GT(versiune, 0);
        LaContInexistent = [this] { ++auzitCont; };
        LaBazaMaiNoua = [this] { ++auzitVersiune; };
        intra();
    }
    void TearDown() override
    {
        DrepturiAcces.reset();
        SeteazaVersiuneaProgramului(0);
        LaContInexistent = nullptr;
        LaBazaMaiNoua = nullptr;
        IdUtilizatorLogat = -1;
        NumeUtilizatorLogat.clear();
    }

    void intra()
    {
        Admin->Exec("UPDATE OR INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, PAROLA, "
                    "FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'CLERK4', 'x', "
                    "'referent', '1', 'admin', 'PC') MATCHING (ID_UTILIZATOR)");
        Admin->Exec("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4");
        for (int s : {19, 25})
            Admin->Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, "
                                       "CALCULATOR) VALUES (4, %1, 'admin', 'PC')").arg(s));
        Admin->Exec(QStringLiteral("UPDATE CONFIGURARE SET DB_VER = %1").arg(versiune));
        A->Activeaza();
        DrepturiAcces.reset();
        IdUtilizatorLogat = 4;
        NumeUtilizatorLogat = QStringLiteral("CLERK4");
        SeteazaVersiuneaProgramului(versiune);
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        DrepturiAcces = std::make_unique<TDrepturiAcces>(A->DM->Q);
        A->DM->TR.Commit();
    }

    void schimba(Schimbare s)
    {
        switch (s) {
        case Schimbare::Nimic:
            break;
        case Schimbare::ContSters:
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"), QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4"));
            Admin->Sterge(QStringLiteral("UTILIZATORI"), QStringLiteral("DELETE FROM UTILIZATORI WHERE ID_UTILIZATOR = 4"));
            break;
        case Schimbare::DreptRetras:
            Admin->Sterge(QStringLiteral("DREPTURI_ACCES"),
                          QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4 AND ID_SECTIUNE <> 25"));
            break;
        case Schimbare::VersiuneNoua:
            Admin->Exec(QStringLiteral("UPDATE CONFIGURARE SET DB_VER = %1").arg(versiune + 1));
            break;
        }
    }

    // One save of the clerk's program: her own transaction, committed; what it raised, as the clerk reads it.
    template <class F>
    QString salveaza(F &&f)
    {
        db::Transaction &tr = A->DM->TR;
        db::RollbackGuard g(tr);
        try {
            tr.StartTransaction();
            f(A->DM->Q);
            tr.Commit();
        } catch (const EroareAplicatie &e) {
            return e.Message();
        }
        return QString();
    }

    int64_t strazi(const QString &denumire)
    {
        return Admin->Int64(QStringLiteral("SELECT COUNT(*) FROM STRAZI WHERE DENUMIRE = '%1'").arg(denumire));
    }

    testsupport::TempDatabase tmp;
    std::unique_ptr<Statie> Admin, A;
    int versiune = 0;
    int auzitCont = 0, auzitVersiune = 0;
};

} // namespace

// Whatever writes, a cached list or a statement of its own, finds out at its first write that the account is
// gone or the database is at a later version, and nothing of it is written; a right cut is refused by the
// writer's own ask inside its save; with nothing changed every save goes through.
TEST_F(ScriereCont, EveryWriteAsksThatTheAccountAndTheVersionStillStand)
{
    MesajeInregistrate mesaje;
    for (Schimbare s : {Schimbare::ContSters, Schimbare::DreptRetras, Schimbare::VersiuneNoua, Schimbare::Nimic}) {
        SCOPED_TRACE(nume(s));
        intra();
        auzitCont = auzitVersiune = 0;
        schimba(s);
        const QString asteptat = s == Schimbare::ContSters     ? MesajContInexistent()
                                 : s == Schimbare::VersiuneNoua ? MesajBazaMaiNoua(versiune + 1, versiune)
                                                                : QString();
        const QString tag = QString::number(static_cast<int>(s));

        TListaSTRAZI lista(true);
        EXPECT_EQ(salveaza([&](db::Query &q) { lista.FaInsert(testdate::strada("Lista" + tag), q); }), asteptat);
        EXPECT_EQ(strazi("Lista" + tag), asteptat.isEmpty() ? 1 : 0);
        int inLista = 0;
        for (const auto &r : lista.Lista())
            inLista += r->DENUMIRE == "Lista" + tag ? 1 : 0;
        EXPECT_EQ(inLista, asteptat.isEmpty() ? 1 : 0) << "a refused row is not kept either";

        EXPECT_EQ(salveaza([&](db::Query &q) {
                      q.SetSQL(QStringLiteral("INSERT INTO STRAZI (ID_STRADA, ID_LOCALITATE, DENUMIRE, UTILIZATOR, "
                                              "CALCULATOR) VALUES (GEN_ID(G_ID_STRADA, 1), 1, :d, 'ana', 'PC')"));
                      q.ParamByName(QStringLiteral("d")).SetAsString("Direct" + tag);
                      q.ExecSQL();
                  }),
                  asteptat);
        EXPECT_EQ(strazi("Direct" + tag), asteptat.isEmpty() ? 1 : 0);

        // a holder's save asks its right inside its own transaction, before its first write
        const QString refuzDrept = s == Schimbare::DreptRetras ? MesajFaraAccesLaSalvare() : asteptat;
        EXPECT_EQ(salveaza([&](db::Query &q) {
                      VerificaDrept(Sectiune::AdaugaModificaTitulari);
                      lista.FaInsert(testdate::strada("Titular" + tag), q);
                  }),
                  refuzDrept);
        EXPECT_EQ(strazi("Titular" + tag), refuzDrept.isEmpty() ? 1 : 0);

        // what the windows show next is what the last write read
        EXPECT_EQ(AreDrept(Sectiune::AdaugaModificaTitulari), s == Schimbare::Nimic || s == Schimbare::VersiuneNoua);
        EXPECT_EQ(AreDrept(Sectiune::ListaTitulari), s != Schimbare::ContSters);
        EXPECT_EQ(auzitCont, s == Schimbare::ContSters ? 3 : 0) << "the program goes back to its login";
        EXPECT_EQ(auzitVersiune, s == Schimbare::VersiuneNoua ? 3 : 0);
    }
    EXPECT_TRUE(mesaje.Inregistrator.Texte().isEmpty()) << "a writer raises; its window says it";
    EXPECT_TRUE(MesajBazaMaiNoua(157, 156).contains(
        QStringLiteral("Baza de date a fost adusa la zi de pe alt calculator")));
    EXPECT_TRUE(MesajBazaMaiNoua(157, 156).contains(QStringLiteral("Nu s-a salvat nimic. Inchideti programul si "
                                                                   "porniti versiunea noua.")));
}

// One read per write transaction, whatever the number of its writes, and none more for the rights asked in it.
TEST_F(ScriereCont, OneReadPerWriteTransaction)
{
    db::Database &baza = A->DM->DB;
    db::Query q(baza, A->DM->TR);
    const auto tranzactie = [&](int scrieri, bool cuDrept) {
        salveaza([&](db::Query &) {
            if (cuDrept)
                VerificaDrept(Sectiune::AdaugaModificaTitulari);
            for (int i = 0; i < scrieri; ++i)
                q.ExecSQL();
        });
    };
    q.SetSQL(QStringLiteral("UPDATE LOCALITATI SET DENUMIRE = 'Deva' WHERE ID_LOCALITATE = 1"));
    tranzactie(1, true);   // the statements prepared once
    const uint64_t inainte = baza.StatementCount();
    tranzactie(3, false);
    EXPECT_EQ(baza.StatementCount() - inainte, 3u + 1u);
    const uint64_t apoi = baza.StatementCount();
    tranzactie(2, true);
    EXPECT_EQ(baza.StatementCount() - apoi, 2u + 1u) << "the right asked in the save costs nothing more";
    const uint64_t citire = baza.StatementCount();
    salveaza([&](db::Query &) {
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM LOCALITATI"));
        q.Open();
        q.Close();
    });
    EXPECT_EQ(baza.StatementCount() - citire, 2u) << "a transaction that only reads asks nothing";

    // outside a transaction the writer's ask reads in one of its own; a button's ask tells the clerk
    MesajeInregistrate mesaje;
    const uint64_t afara = baza.StatementCount();
    EXPECT_NO_THROW(VerificaDrept(Sectiune::ListaTitulari));
    EXPECT_EQ(baza.StatementCount() - afara, 1u);
    schimba(Schimbare::DreptRetras);
    EXPECT_FALSE(CereDrept(Sectiune::AdaugaModificaTitulari));
    EXPECT_EQ(mesaje.Inregistrator.Texte(), QStringList{MesajFaraAcces()}) << "a window refused opens nothing";
}

// The service account is stored nowhere: only the version is asked for it; with no version given (a
// program that did not say its own), nothing is read at all.
TEST_F(ScriereCont, TheServiceAccountIsAskedTheVersionOnly)
{
    IdUtilizatorLogat = -1;
    schimba(Schimbare::ContSters);
    db::Database &baza = A->DM->DB;
    TListaSTRAZI lista(true);
    EXPECT_EQ(salveaza([&](db::Query &q) { lista.FaInsert(testdate::strada("Serviciu"), q); }), QString());
    schimba(Schimbare::VersiuneNoua);
    EXPECT_EQ(salveaza([&](db::Query &q) { lista.FaInsert(testdate::strada("Serviciu2"), q); }),
              MesajBazaMaiNoua(versiune + 1, versiune));
    SeteazaVersiuneaProgramului(0);
    db::Query q(baza, A->DM->TR);
    q.SetSQL(QStringLiteral("UPDATE LOCALITATI SET DENUMIRE = 'Deva' WHERE ID_LOCALITATE = 1"));
    salveaza([&](db::Query &) { q.ExecSQL(); });
    const uint64_t inainte = baza.StatementCount();
    salveaza([&](db::Query &) { q.ExecSQL(); });
    EXPECT_EQ(baza.StatementCount() - inainte, 1u);
    EXPECT_EQ(strazi("Serviciu"), 1);
    EXPECT_EQ(strazi("Serviciu2"), 0);

    // logged out: nothing is asked of anyone
    IdUtilizatorLogat = 4;
    SeteazaVersiuneaProgramului(versiune);
    DrepturiAcces.reset();
    EXPECT_EQ(salveaza([&](db::Query &) { q.ExecSQL(); }), QString());
    EXPECT_EQ(baza.StatementCount() - inainte, 2u);
}
