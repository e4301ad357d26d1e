/*
 * Base fixture for start-up tests: it prepares a temporary database, opens a station on it and
 * loads the shared cache inside one transaction.
 */
#pragma once

#include "core/util/LoginGlobals.h"
#include "core/util/ServiciuMesaje.h"
#include "datamodel/TCache.h"
#include "tests/datamodel/BazaTest.h"

#include <gtest/gtest.h>
#include <memory>

// The cache loaded as the start-up leaves it, the service account logged in.
class BazaPornire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testdate::PregatesteBazaReala(tmp);
        A = std::make_unique<testdate::Statie>(tmp, QStringLiteral("ana"));
        IdUtilizatorLogat = -1;
        GlobalTR->StartTransaction();
        CreeazaCache();
        GlobalTR->Commit();
    }
    // Runs before the members are destroyed, so the cache is freed while the station and database
    // still exist.
    void TearDown() override { ElibereazaCache(); }

    testsupport::TempDatabase tmp;
    std::unique_ptr<testdate::Statie> A;
    MesajeInregistrate mesaje;
};
