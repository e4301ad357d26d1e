/*
 * Supplies unsaved case-file records and a fixture whose database already holds two persons to
 * attach them to. The builders start from InitializarePozitieNoua and set only a few columns on
 * top. Keys come from the inserts, so a test saves a case file, passes its key to a request, and
 * passes both keys to a calculation sheet.
 */
#pragma once

#include "BazaDosare.h"

#include "datamodel/TListaCuDosare.h"
#include "datamodel/TabelePersoane.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace testdosare {

using namespace UStructuriDate;

inline TDateTime Zi(int an, int luna, int zi) { return TDateTime::EncodeDate(an, luna, zi); }

// The person must already be in the database, because DOSARE refers to PERSOANE; the fixture
// offers keys 1 and 2.
inline std::shared_ptr<TDOSARE> Dosar(int persoana, int nr, int tip, TDateTime data = Zi(2023, 3, 1))
{
    auto d = std::make_shared<TDOSARE>();
    d->InitializarePozitieNoua();
    d->ID_PERSOANA = persoana;
    d->NR_DOSAR = nr;
    d->TIP_DOSAR = tip;
    d->DATA_DOSAR = data;
    d->STADIU = stadiu::Nou;
    return d;
}

inline std::shared_ptr<TCERERI_DOSAR> Cerere(int dosar, const QString &nr, TDateTime data)
{
    auto c = std::make_shared<TCERERI_DOSAR>();
    c->InitializarePozitieNoua();
    c->ID_DOSAR = dosar;
    c->NR_CERERE = nr;
    c->DATA_CERERE = data;
    return c;
}

// Both keys must belong to saved rows; the sheet is marked as not being an allowance.
inline std::shared_ptr<TLISTA_FISE_CALCUL_DOSAR> Fisa(int dosar, int cerere, TDateTime data, Currency suma)
{
    auto f = std::make_shared<TLISTA_FISE_CALCUL_DOSAR>();
    f->InitializarePozitieNoua();
    f->ID_DOSAR = dosar;
    f->ID_CERERE = cerere;
    f->DATA_INTOCMIRII = data;
    f->CUANTUM_AJUTOR = suma;
    f->ESTE_ALOCATIE = QStringLiteral("N");
    return f;
}

// An empty case-file database and one workstation on it, with persons 1 and 2.
class BazaCuDosare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PregatesteBaza(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        // persons 1 and 2, written as the persons list writes them (every required column)
        TListaPERSOANE persoane(false);
        // Keys are given explicitly instead of being generated, so tests can write 1 and 2 as
        // literals.
        scrie([&](db::Query &q) {
            for (auto [id, nume, prenume] : {std::tuple{1, "Pop", "Ion"}, std::tuple{2, "Ene", "Ana"}}) {
                auto p = std::make_shared<TPERSOANE>();
                p->InitializarePozitieNoua();
                p->NUME = QString::fromLatin1(nume);
                p->PRENUME = QString::fromLatin1(prenume);
                persoane.FaInsertCuCheie(p, id, q);
            }
        });
    }

    // A write as the callers make it: the shared transaction, committed.
    template <class F>
    void scrie(testdate::Statie &s, F &&f)
    {
        // Takes the workstation as an argument so that a test can write through one other than A;
        // the overload below always uses A.
        s.Activeaza();
        db::RollbackGuard g(s.DM->TR);
        s.DM->TR.StartTransaction();
        f(s.DM->Q);
        s.DM->TR.Commit();
    }

    template <class F>
    void scrie(F &&f) { scrie(*A, std::forward<F>(f)); }

    int64_t numar(const QString &sql) { return A->Int64(sql); }

    testsupport::TempDatabase tmp;
    // Declared after tmp so that it is destroyed first, while its database still exists.
    std::unique_ptr<testdate::Statie> A;
};

} // namespace testdosare
