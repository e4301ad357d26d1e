#pragma once

#include "BazaPersoane.h"

#include "core/util/LoginGlobals.h"
#include "datamodel/Eroare.h"
#include "datamodel/TInfoPersoane.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

namespace testdate {

// A database with the person tables and one workstation "ana" on it.
class FixturaPersoane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PregatesteBazaPersoane(tmp);
        A = std::make_unique<Statie>(tmp, QStringLiteral("ana"));
    }

    // A write as the callers make it: their own transaction, committed.
    template <class F>
    void scrie(Statie &s, F &&f)
    {
        s.Activeaza();
        db::RollbackGuard g(s.DM->TR);
        s.DM->TR.StartTransaction();
        f(s.DM->Q);
        s.DM->TR.Commit();
    }

    static std::shared_ptr<UStructuriDate::TPERSOANE> persoana(const QString &nume, const QString &prenume = QString(),
                                                                const QString &cnp = QString())
    {
        auto p = std::make_shared<UStructuriDate::TPERSOANE>();
        p->InitializarePozitieNoua();
        p->NUME = nume;
        p->PRENUME = prenume;
        p->CNP = cnp;
        return p;
    }

    // A person inserted and committed through a list of its own; returns the id.
    int adaugaPersoana(Statie &s, const QString &nume, const QString &prenume = QString(),
                       const QString &cnp = QString())
    {
        UStructuriDate::TListaPERSOANE l(false);
        int id = -1;
        scrie(s, [&](db::Query &q) { id = l.FaInsert(persoana(nume, prenume, cnp), q); });
        return id;
    }

    int64_t numar(const QString &sql) { return A->Int64(sql); }

    testsupport::TempDatabase tmp;
    std::unique_ptr<Statie> A;
};

} // namespace testdate
