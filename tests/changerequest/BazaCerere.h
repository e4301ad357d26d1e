/*
 * Stores holders, their sections, children, dependants and case files straight into a private copy
 * of the database, then lets a test load a change request from the cache and save it. Rows go in
 * through committed transactions on workstation A; the cache is filled over the same attachment,
 * and a request is built from that cache, so the cache must exist before a request is loaded. To
 * see what a save wrote, a test marks the tables' change counters first and afterwards asks which
 * tables have rows above the mark.
 */
#pragma once

#include "BazaTest.h"

#include "benefits/changerequest/IncarcareCerere.h"
#include "benefits/changerequest/TObiect.h"
#include "core/util/LoginGlobals.h"
#include "datamodel/Eroare.h"
#include "datamodel/TCache.h"
#include "datamodel/TabeleAdeverinte.h"
#include "datamodel/TabeleCereri.h"
#include "datamodel/TabeleDosare.h"
#include "datamodel/TabelePersoane.h"
#include "datamodel/TabeleSectiuni.h"
#include "datamodel/TabeleVenituri.h"
#include "platform/db/Transaction.h"
#include "tests/support/StatiiProces.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace testcerere {

using namespace UStructuriDate;

// A copy of the template with holders and their section rows, and the cache over it.
class BazaCerere : public ::testing::Test
{
protected:
    void SetUp() override { testdate::PregatesteBazaReala(tmp); A = std::make_unique<testdate::Statie>(tmp); }
    // The cache goes first, while the workstation and the database copy it was filled from still
    // exist.
    void TearDown() override { ElibereazaCache(); }

    // Runs f in one transaction on A and commits it. If f throws, Commit is skipped and the
    // exception reaches the test, with the transaction left to the guard.
    template <class F>
    void scrie(F &&f)
    {
        A->Activeaza();
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f(A->DM->Q);
        A->DM->TR.Commit();
    }

    // The row type comes from the list type, so a call names only the list. A table named in
    // `fara` gets no row at all, which is how a test makes a holder with a missing section.
    template <class L>
    static void sectiune(int id, db::Query &q, const std::set<QString> &fara)
    {
        using R = typename L::PtrRand::element_type;
        if (fara.count(R::Descriere().Tabela))
            return;
        L l(false);
        auto r = std::make_shared<R>();
        r->InitializarePozitieNoua();
        l.Salveaza(r, id, q);
    }

    // A holder with every section row but those named in `fara`; returns the id.
    int titular(const QString &nume, const std::set<QString> &fara = {})
    {
        int id = -1;
        scrie([&](db::Query &q) {
            TListaPERSOANE l(false);
            auto p = std::make_shared<TPERSOANE>();
            p->InitializarePozitieNoua();
            p->NUME = nume;
            p->A_CETATENIE_ROMANA = QStringLiteral("D");
            p->A_CETATENIE_UE = QStringLiteral("N");
            p->GRAD_DIZABILITATE = QStringLiteral("N");
            p->ADRESA_AFARA = QStringLiteral("N");
            // The sections need the holder's id, so the person row goes in first; they share its
            // transaction, and a failure in one leaves no half-made holder.
            id = l.FaInsert(p, q);
            sectiune<TListaPERSOANE_B>(id, q, fara);
            sectiune<TListaPERSOANE_C>(id, q, fara);
            sectiune<TListaPERSOANE_D>(id, q, fara);
            sectiune<TListaPERSOANE_F>(id, q, fara);
            sectiune<TListaPERSOANE_G>(id, q, fara);
// Covers PERSOANE_H1 to PERSOANE_H17. PERSOANE_H itself gets no row here, so a test that needs it
// adds it with its own call of sectiune.
#define VELOR_T(n) sectiune<TListaPERSOANE_H##n>(id, q, fara);
            VELOR_T(1) VELOR_T(2) VELOR_T(3) VELOR_T(4) VELOR_T(5) VELOR_T(6) VELOR_T(7) VELOR_T(8) VELOR_T(9)
            VELOR_T(10) VELOR_T(11) VELOR_T(12) VELOR_T(13) VELOR_T(14) VELOR_T(15) VELOR_T(16) VELOR_T(17)
#undef VELOR_T
        });
        return id;
    }

    // The list type has to be named, while the row type is deduced from the argument. Each call
    // commits on its own, so the row is there for other attachments on return.
    template <class L, class R>
    int adauga(std::shared_ptr<R> r)
    {
        int id = -1;
        scrie([&](db::Query &q) {
            L l(false);
            id = l.FaInsert(r, q);
        });
        return id;
    }

    int copil(int titular, const QString &nume, const QString &prenume, const QString &cnp = QString())
    {
        auto r = std::make_shared<TCOPIII_SOLICITANTULUI>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = titular;
        r->NUME = nume;
        r->PRENUME = prenume;
        r->CNP = cnp;
        r->GRAD_DIZABILITATE = QStringLiteral("N");
        r->MERGE_LA_GRADINITA = QStringLiteral("X");
        return adauga<TListaCOPIII_SOLICITANTULUI>(r);
    }

    int intretinut(int titular, const QString &nume, const QString &prenume)
    {
        auto r = std::make_shared<TPERSOANE_IN_INTRETINERE>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = titular;
        r->NUME = nume;
        r->PRENUME = prenume;
        r->GRAD_DIZABILITATE = QStringLiteral("N");
        r->ID_JUDET = judet();
        return adauga<TListaPERSOANE_IN_INTRETINERE>(r);
    }

    // Takes an id the table really holds instead of a fixed number, so the dependant's row points
    // to an existing county.
    int judet() { return static_cast<int>(A->Int64(QStringLiteral("SELECT MIN(ID_JUDET) FROM JUDETE"))); }

    // Number 0 and an empty TDateTime() stand for a case file without number or date; the default
    // date serves tests that don't look at it.
    int dosar(int titular, int tip, int nr, TDateTime data = TDateTime::EncodeDate(2020, 1, 1))
    {
        auto r = std::make_shared<TDOSARE>();
        r->InitializarePozitieNoua();
        r->ID_PERSOANA = titular;
        r->TIP_DOSAR = tip;
        r->NR_DOSAR = nr;
        r->DATA_DOSAR = data;
        r->STADIU = QStringLiteral("P");
        return adauga<TListaDOSARE>(r);
    }

    // Remembers each table's change counter, so that a later write shows.
    void marcheazaScriitorii()
    {
        // COALESCE gives an empty table the mark 0, so that its first row counts as written later.
        for (const QString &t : Tabele())
            m_semn[t] = A->Int64(QStringLiteral("SELECT COALESCE(MAX(FC_HASH), 0) FROM %1").arg(t));
    }

    // 25 tables in all. PERSOANE_H and DOSARE are not among them, so an empty answer from scrise()
    // says nothing about those two; tests query them apart.
    static QStringList Tabele()
    {
        QStringList t{"PERSOANE", "PERSOANE_B", "PERSOANE_C", "PERSOANE_D", "PERSOANE_F", "PERSOANE_G"};
        for (int n = 1; n <= 17; ++n)
            t << QStringLiteral("PERSOANE_H%1").arg(n);
        t << QStringLiteral("COPIII_SOLICITANTULUI") << QStringLiteral("PERSOANE_IN_INTRETINERE");
        return t;
    }

    // Counts rows whose counter passed the mark, so deleted rows don't show, and a table never
    // marked is compared with 0. A condition containing OR needs its own parentheses, because AND
    // binds tighter.
    int64_t scriseIn(const QString &t, const QString &conditie = QStringLiteral("1 = 1"))
    {
        return A->Int64(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FC_HASH > %2 AND %3").arg(t).arg(m_semn[t]).arg(conditie));
    }

    // The tables with a row written since the marking.
    QStringList scrise()
    {
        QStringList s;
        for (const QString &t : Tabele())
            if (scriseIn(t) > 0)
                s << t;
        return s;
    }

    void cache()
    {
        A->Activeaza();
        A->DM->TR.StartTransaction();
        CreeazaCache();
        A->DM->TR.Commit();
    }

    // In a workstation process of a server test: attaches to the database the test named, as "ana" for the
    // role "cerere" and "bogdan" for the others, fills the cache, and says the role and the holder.
    std::pair<QString, int> IntraCaStatie()
    {
        const QString baza = qEnvironmentVariable("VELOR_STATIE_BAZA");
        const QString rol = qEnvironmentVariable("VELOR_STATIE_ROL");
        EXPECT_FALSE(baza.isEmpty());
        // Dropped before the new one is built; a plain assignment would construct the second
        // workstation while the first was still attached.
        A.reset();
        A = std::make_unique<testdate::Statie>(baza, testsupport::kContStatii,
                                              rol == QLatin1String("cerere") ? QStringLiteral("ana")
                                                                             : QStringLiteral("bogdan"));
        cache();
        return {rol, qEnvironmentVariableIntValue("VELOR_STATIE_TITULAR")};
    }

    // The change request's save as the form runs it: one transaction, committed.
    bool salveaza(UHelper_CerereDeModificareACereriiInitiale::TObiect &o)
    {
        bool r = false;
        // The transaction is committed even when Salveaza returns false; only an exception
        // prevents it.
        scrie([&](db::Query &q) { r = o.Salveaza(q); });
        return r;
    }

    std::unique_ptr<UHelper_CerereDeModificareACereriiInitiale::TObiect> incarca(int id)
    {
        auto o = std::make_unique<UHelper_CerereDeModificareACereriiInitiale::TObiect>();
        o->ListeDate = std::make_unique<UHelper_CerereDeModificareACereriiInitiale::TListeDate>(id);
        o->ListaDosareNoi = std::make_unique<UHelper_CerereDeModificareACereriiInitiale::TListaDosareNoi>();
        o->IncarcaDinCache(id);
        o->AmTerminatDeImplementatInitialele();
        return o;
    }

    // Members are destroyed in reverse order, so the workstation, declared after the database
    // copy, goes before it.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    std::map<QString, int64_t> m_semn;
};

}  // namespace testcerere
