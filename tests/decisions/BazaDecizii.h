/*
 * Gives the decision tests a database of their own, a loaded cache, and helpers that build a case
 * file piece by piece. Each helper fills a row and passes it to adauga, which inserts it in a
 * transaction of its own and returns the new id for the next helper: holder, case file,
 * application, then inquiry and sheet. Once the rows are in place, ruleaza fills the calculation
 * set from the sheets and classifies the files for one month. The cache is global, so it is
 * created in SetUp and released in TearDown, and two such fixtures cannot be alive together.
 */
#pragma once

#include "tests/datamodel/BazaTest.h"

#include "benefits/calculation/TListaDosareLoco.h"
#include "datamodel/TCache.h"
#include "decisions/UHelper_DispozitiaPrimarului_N.h"
#include "platform/db/Transaction.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testdecizii {

using namespace UStructuriDate;
using namespace UHelper_DispozitiaPrimarului_N;

inline TDateTime Zi(int an, int luna, int zi) { return TDateTime::EncodeDate(an, luna, zi); }
inline Currency Lei(int lei) { return Currency::FromLei(lei); }

// A copy of the template with its cache loaded; case files and everything they hang on
// are written through the cache's lists, as the program writes them.
class BazaDecizii : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // The cache is loaded inside a transaction, so one has to be open before CreeazaCache is
        // called.
        A->DM->TR.StartTransaction();
        CreeazaCache();
        A->DM->TR.Commit();
        // Switches both certificate checks off, so a file needs no certificates unless a test sets
        // a term itself.
        configurare(0, 0);
    }
    // Runs before the members are destroyed, so the cache is released while the station and the
    // database still exist.
    void TearDown() override { ElibereazaCache(); }

    template <class F>
    void scrie(F &&f)
    {
        // Makes this station the current one before its transaction is used.
        A->Activeaza();
        // Declared before the transaction starts: if `f` throws, the commit is skipped and the
        // guard rolls back while the stack unwinds.
        db::RollbackGuard g(A->DM->TR);
        A->DM->TR.StartTransaction();
        f(A->DM->Q);
        A->DM->TR.Commit();
    }

    template <class Lista, class Row>
    int adauga(Lista &l, std::shared_ptr<Row> r)
    {
        int id = -1;
        // Opens its own transaction through scrie, so it must not be called from inside a function
        // given to scrie.
        scrie([&](db::Query &q) { id = l.FaInsert(r, q); });
        return id;
    }

    // Validity of the certificates in months (0: not checked).
    void configurare(int lunaFortaMunca, int luniFinante)
    {
        // A reference to the cache's own row: the change is seen in memory at once, and FaUpdate
        // then stores the same values.
        TCONFIGURARE &c = Cache->Configurari->CONFIGURARE;
        c.NR_LUNI_VAL_ADV_F_MUNCA = lunaFortaMunca;
        c.NR_LUNI_VAL_ADV_FINANTE = luniFinante;
        scrie([&](db::Query &q) { c.FaUpdate(q); });
    }

    int persoana(const QString &nume, const QString &prenume, const QString &cnp)
    {
        auto p = std::make_shared<TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = nume;
        p->PRENUME = prenume;
        p->CNP = cnp;
        p->MOD_PLATA = 1;   // by postal order: a holder in payment needs one
        return adauga(*Cache->ListaPERSOANE, p);
    }

    int dosar(int titular, int tip, const char *stadiuVechi, int nr, Currency inPlata = {}, Currency ore = {})
    {
        auto d = std::make_shared<TDOSARE>();
        // Sets the row's starting values, so it comes before the assignments here and in the other
        // helpers.
        d->InitializarePozitieNoua();
        d->ID_PERSOANA = titular;
        d->NR_DOSAR = nr;
        d->TIP_DOSAR = tip;
        d->DATA_DOSAR = Zi(2024, 1, 10);
        // The stage before the run: the tests use "A" for a file not yet granted and "P" for one
        // in payment, where `inPlata` and `ore` are what the new sheet is compared with.
        d->STADIU = QString::fromLatin1(stadiuVechi);
        d->SUMA_IN_PLATA = inPlata;
        d->ORE_MUNCITE = ore;
        return adauga(Cache->ListaCuDosare->ListaDOSARE, d);
    }

    int cerere(int idDosar, TDateTime data = Zi(2024, 1, 10), const QString &nr = QStringLiteral("1/2024"))
    {
        auto c = std::make_shared<TCERERI_DOSAR>();
        c->InitializarePozitieNoua();
        c->ID_DOSAR = idDosar;
        c->NR_CERERE = nr;
        c->DATA_CERERE = data;
        // No supplement is asked for, so the amount of the sheet stands alone.
        c->SUPL_ENERGIE_ELECTICA_30 = QStringLiteral("N");
        c->SUPL_COMBUSTIBILI_SOLIZI_20 = QStringLiteral("N");
        c->SUPL_ENERGIE_TERMICA_CENTR_20 = QStringLiteral("N");
        c->SUPL_ENERGIE_TERMICA_10 = QStringLiteral("N");
        return adauga(Cache->ListaCuDosare->ListaCERERI_DOSAR, c);
    }

    void ancheta(int idDosar, int titular, TDateTime data)
    {
        auto a = std::make_shared<TANCHETE_SOCIALE_DOSAR>();
        a->InitializarePozitieNoua();
        a->ID_PERSOANA = titular;
        a->ID_DOSAR = idDosar;
        a->DATA_ANCHETA = data;
        a->NR_DOCUMENT = QStringLiteral("A1");
        // An approved inquiry; its date is what a test varies to put it in or out of term.
        a->SE_APROBA = QStringLiteral("D");
        a->VERSIUNE = 2;
        adauga(Cache->ListaCuDosare->ListaANCHETE_SOCIALE_DOSAR, a);
    }

    // `completeaza` sets what a test needs beyond the usual sheet
    int fisa(int idDosar, int idCerere, Currency suma, Currency ore = {},
             const std::function<void(TLISTA_FISE_CALCUL_DOSAR &)> &completeaza = {})
    {
        auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
        f->InitializarePozitieNoua();
        f->ID_DOSAR = idDosar;
        f->ID_CERERE = idCerere;
        // A day in February, before the March 2024 run that ruleaza makes by default.
        f->DATA_INTOCMIRII = Zi(2024, 2, 1);
        f->NR_1 = 2;
        f->NR_ORDINE = 1;
        f->CUANTUM_AJUTOR = suma;
        f->NR_ORE_MUNCA_CALCULAT = ore;
        f->ISR = Lei(500);
        f->ESTE_ALOCATIE = QStringLiteral("N");
        f->SE_ACORDA = QStringLiteral("D");
        f->LEGEA_APLICATA = QStringLiteral("HG 1/2000");
        // Called last, so it can override any value above; an empty function is skipped, as
        // calling it would throw.
        if (completeaza)
            completeaza(*f);
        return adauga(Cache->ListaCuDosare->ListaLISTA_FISE_CALCUL_DOSAR, f);
    }

    // A null date gives no certificate of that office.
    void adeverinte(int titular, TDateTime fortaMunca, TDateTime finante)
    {
        // Each office is decided separately, so a test can give one certificate, both or neither.
        if (fortaMunca != TDateTime()) {
            auto a = std::make_shared<TADEVERINTE_FORTELE_DE_MUNCA>();
            a->InitializarePozitieNoua();
            a->ID_PERSOANA = titular;
            a->SERIE = QStringLiteral("FM");
            a->NUMAR = QStringLiteral("1");
            a->DATA_EMITERII = fortaMunca;
            a->EMISA_DE = QStringLiteral("AJOFM");
            adauga(*Cache->InfoPersoane->ListaADEVERINTE_FORTELE_DE_MUNCA, a);
        }
        if (finante != TDateTime()) {
            auto a = std::make_shared<TADEVERINTE_FINANTE>();
            a->InitializarePozitieNoua();
            a->ID_PERSOANA = titular;
            a->SERIE = QStringLiteral("F");
            a->NUMAR = QStringLiteral("1");
            a->DATA_EMITERII = finante;
            a->EMISA_DE = QStringLiteral("ANAF");
            adauga(*Cache->InfoPersoane->ListaADEVERINTE_FINANTE, a);
        }
    }

    // A case file whose file is complete for March 2024: application, inquiry in term,
    // both certificates and one sheet with the amount and hours given.
    int complet(int titular, int tip, const char *stadiuVechi, int nr, Currency suma, Currency ore,
                Currency inPlata = {}, Currency oreInPlata = {})
    {
        // The order is fixed by the ids: the application needs the case file, and the sheet needs
        // both.
        const int d = dosar(titular, tip, stadiuVechi, nr, inPlata, oreInPlata);
        const int c = cerere(d);
        // Without this inquiry a file in payment is suspended instead of being compared by amount.
        ancheta(d, titular, Zi(2024, 1, 15));
        fisa(d, c, suma, ore);
        return d;
    }

    // The signatures of the decisions: mayor and secretary.
    void semnaturi()
    {
        auto &s = *Cache->SemnaturiPeRapoarte;
        // Returns the id of the new official, which the signature row below refers to.
        auto functionar = [&](const char *nume, const char *functie) {
            auto f = std::make_shared<TLISTA_FUNCTIONARI>();
            f->InitializarePozitieNoua();
            f->NUME_SI_PRENUME = QString::fromLatin1(nume);
            f->FUNCTIA = QString::fromLatin1(functie);
            return adauga(s.ListaLISTA_FUNCTIONARI, f);
        };
        const int primar = functionar("Ion Primarul", "Primar");
        const int secretar = functionar("Ana Secretara", "Secretar");
        auto r = std::make_shared<TSEMNATURI_PE_RAPOARTE>();
        r->InitializarePozitieNoua();
        r->DENUMIRE_RAPORT = QStringLiteral("Dispozitia primarului");
        r->ID_FUNCTIONAR_1 = primar;
        r->ID_FUNCTIONAR_2 = secretar;
        // -1 means there is no third signature.
        r->ID_FUNCTIONAR_3 = -1;
        adauga(s.ListaSEMNATURI_PE_RAPOARTE, r);
    }

    // One decisions run for the month, over the sheets as the cache holds them; `ajusteaza`
    // may change the recalculated sheets first, as a recalculation would.
    template <class F>
    std::unique_ptr<TListaDosare> ruleaza(int luna, int an, F &&ajusteaza)
    {
        // Filled again on each run, so rows written since the last one are included. The
        // adjustment comes after it, or it would be overwritten, and before the classification,
        // which has to see it.
        set.Populeaza();
        ajusteaza(set);
        auto l = std::make_unique<TListaDosare>();
        l->Populeaza(luna, an, set);
        return l;
    }
    std::unique_ptr<TListaDosare> ruleaza(int luna = 3, int an = 2024)
    {
        // March 2024 with the sheets left as they are, the month the dates in the helpers are
        // chosen for.
        return ruleaza(luna, an, [](UProceduriCalcul::TListaDosareLoco &) {});
    }

    // Asks the database, not the cache, so it shows what was really stored.
    int64_t numar(const QString &sql) { return testsupport::Scalar(tmp.Db(), sql); }

    // Declared before the station: members are destroyed in reverse order, so the station goes
    // first and the database it works on last.
    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    UProceduriCalcul::TListaDosareLoco set;
};

} // namespace testdecizii
