/*
 * Gives the import tests a ready workstation: SetUp prepares a database, connects the user ana,
 * loads the shared Cache and replaces the global ArataFereastraModala, so that modal dialogs are
 * answered from a queue. Handlers are used up in the order they were queued, one per dialog, and
 * TearDown reports those left over. Gospodarie fills that same Cache with a small family, so its
 * Creeaza has to run after SetUp. Both write through the globals GlobalTR and GlobalQ and commit
 * their own transactions.
 */
#pragma once

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "platform/ui/FerestreModale.h"
#include "tests/datamodel/BazaTest.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// readable failures: texts as UTF-8
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace testimport {

// The macro has to expand to a string literal, because the "/" is joined to it by literal
// concatenation at compile time.
inline QString Fixtura(const char *nume)
{
    return QStringLiteral(VELOR_FIXTURI_IMPORT "/") + QLatin1String(nume);
}

// A copy of the template database with one workstation, the cache loaded, messages recorded
// and modal dialogs answered by the handlers queued with LaDialog.
class BazaImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        NumeUtilizatorLogat = QStringLiteral("ana");
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
        ArataFereastraModala = [this](QDialog &d) {
            if (dialoguri.empty()) {
                ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
                // The failure is recorded and the code under test goes on as after a cancelled
                // dialog, instead of waiting for a user.
                return int(QDialog::Rejected);
            }
            // Taken off the queue before it runs, so a handler whose work opens a second dialog
            // meets the next handler and not itself.
            auto f = std::move(dialoguri.front());
            dialoguri.pop_front();
            f(d);
            // The handler returns nothing itself: it must accept or reject the dialog, and the
            // caller receives the result left there.
            return d.result();
        };
    }

    void TearDown() override
    {
        EXPECT_TRUE(dialoguri.empty()) << "a dialog expected did not open";
        // The replaced function captured this fixture, so it must not outlive the test in a
        // global.
        ArataFereastraModala = [](QDialog &d) { return d.exec(); };
        ElibereazaCache();
    }

    template <class D>
    void LaDialog(std::function<void(D &)> f)
    {
        dialoguri.push_back([f = std::move(f)](QDialog &d) {
            auto *dd = dynamic_cast<D *>(&d);
            // A failed ASSERT leaves just this lambda: f is skipped and the test goes on with the
            // dialog's result unchanged.
            ASSERT_NE(dd, nullptr) << "another dialog opened: " << d.objectName().toStdString();
            f(*dd);
        });
    }

    // A write through the cache lists in a transaction of its own, committed.
    template <class F>
    void Scrie(F &&f)
    {
        // Set up before the transaction starts, so that an exception from f leaves through the
        // guard without reaching Commit.
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        f(*GlobalQ);
        GlobalTR->Commit();
    }

    int64_t Numar(const QString &sql) { return A->Int64(sql); }

    QStringList Texte() const { return mesaje.Inregistrator.Texte(); }

    // Declared before A, hence destroyed after it: the workstation goes before the database it was
    // opened on.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
    std::deque<std::function<void(QDialog &)>> dialoguri;
};

} // namespace testimport

namespace testimport {

// One household as the person file leaves it, and a second holder with no household rows.
struct Gospodarie
{
    int Ion = -1, Radu = -1, Vasile = -1, Dan = -1;   // holders, dependant, child
    int RolIon = -1, RolMaria = -1, RolVasile = -1, RolDan = -1;

    static constexpr const char *CnpIon = "1700101000011";
    static constexpr const char *CnpMaria = "2700101000012";
    static constexpr const char *CnpVasile = "1950101000013";
    static constexpr const char *CnpDan = "5150101000014";
    static constexpr const char *CnpRadu = "1710101000015";

    // Writes the whole family in one transaction. The order matters: each FaInsert returns the id
    // that later rows refer to, so Ion comes before his partner, dependant and child, and those
    // before the roles.
    void Creeaza()
    {
        using namespace UStructuriDate;
        db::RollbackGuard g(*GlobalTR);
        GlobalTR->StartTransaction();
        db::Query &q = *GlobalQ;
        // MATCHING makes this an update when county 1 already exists; the dependant below refers
        // to that county.
        q.SetSQL(QStringLiteral("UPDATE OR INSERT INTO JUDETE (ID_JUDET, DENUMIRE, COD_JUDET, RESEDINTA, COD_REG_COM) "
                                "VALUES (1, 'Brasov', 'BV', 'Brasov', '08') MATCHING (ID_JUDET)"));
        q.ExecSQL();
        const auto persoana = [&](const char *nume, const char *prenume, const char *cnp) {
            auto p = std::make_shared<TPERSOANE>();
            p->InitializarePozitieNoua();
            p->NUME = QLatin1String(nume);
            p->PRENUME = QLatin1String(prenume);
            p->CNP = QLatin1String(cnp);
            return Cache->ListaPERSOANE->FaInsert(p, q);
        };
        Ion = persoana("Pop", "Ion", CnpIon);
        Radu = persoana("Albu", "Radu", CnpRadu);
        auto d = std::make_shared<TPERSOANE_D>();
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = Ion;
        d->D1_NUME = QStringLiteral("Pop");
        d->D1_PRENUME = QStringLiteral("Maria");
        d->D1_CNP = QLatin1String(CnpMaria);
        // The id returned here is not kept: Maria's role row is tied to Ion's id and to the type
        // PARTENER.
        Cache->InfoPersoane->ListaPERSOANE_D->FaInsert(d, q);
        auto i = std::make_shared<TPERSOANE_IN_INTRETINERE>();
        i->InitializarePozitieNoua();
        i->ID_PERSOANA = Ion;
        i->NUME = QStringLiteral("Pop");
        i->PRENUME = QStringLiteral("Vasile");
        i->CNP = QLatin1String(CnpVasile);
        i->ID_JUDET = 1;
        Vasile = Cache->InfoPersoane->ListaPERSOANE_IN_INTRETINERE->FaInsert(i, q);
        auto c = std::make_shared<TCOPIII_SOLICITANTULUI>();
        c->InitializarePozitieNoua();
        c->ID_PERSOANA = Ion;
        c->NUME = QStringLiteral("Pop");
        c->PRENUME = QStringLiteral("Dan");
        c->CNP = QLatin1String(CnpDan);
        Dan = Cache->InfoPersoane->ListaCOPIII_SOLICITANTULUI->FaInsert(c, q);
        // At most one of pii and copil is a real id; -1 stands for no link. Vasile's role passes
        // (Vasile, -1), Dan's passes (-1, Dan).
        const auto rol = [&](const char *tip, int pii, int copil) {
            auto m = std::make_shared<TCOMPONENTA_PERSOANE>();
            m->InitializarePozitieNoua();
            m->ID_PERSOANA = Ion;
            m->ID_PERSOANA_IN_INTRETINERE = pii;
            m->ID_COPIL = copil;
            m->TIP_PERSOANA = QLatin1String(tip);
            m->DREPT_DE_MUNCA = QStringLiteral("D");
            m->MUNCESTE = QStringLiteral("N");
            return Cache->InfoPersoane->ListaCOMPONENTA_PERSOANE->FaInsert(m, q);
        };
        RolIon = rol("TITULAR", -1, -1);
        RolMaria = rol("PARTENER", -1, -1);
        RolVasile = rol("ALTUL", Vasile, -1);
        RolDan = rol("COPIL", -1, Dan);
        GlobalTR->Commit();
    }
};

} // namespace testimport
