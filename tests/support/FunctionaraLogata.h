#pragma once

// The clerk whose rights another workstation takes away in the middle of her work.

#include "core/util/LoginGlobals.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/db/DataModule.h"
#include "platform/db/Transaction.h"
#include "tests/datamodel/BazaTest.h"

#include <memory>

namespace testsupport {

// Back to the built-in service account, no clerk's rights left behind: a new login forgets the session before
// (its account perhaps deleted meanwhile).
inline void UitaLogarea()
{
    DrepturiAcces.reset();
    IdUtilizatorLogat = -1;
}

// Clerk 4 ("clerk") holding the persons window and the case files' pages (sections 25, 19, 13, 14, 15), written
// anew from workstation `A` and logged in with the rights read back.
inline void IntraFunctionara(testdate::Statie &A)
{
    UitaLogarea();
    A.Exec(QStringLiteral("UPDATE OR INSERT INTO UTILIZATORI (ID_UTILIZATOR, NUME, PRENUME, NUME_UTILIZATOR, "
                          "PAROLA, FUNCTIE, LEGITIMATIE, UTILIZATOR, CALCULATOR) VALUES (4, 'Pop', 'Ana', 'clerk', "
                          "'x', 'referent', '1', 'ana', 'PC') MATCHING (ID_UTILIZATOR)"));
    A.Exec(QStringLiteral("DELETE FROM DREPTURI_ACCES WHERE ID_UTILIZATOR = 4"));
    for (int s : {25, 19, 13, 14, 15})
        A.Exec(QStringLiteral("INSERT INTO DREPTURI_ACCES (ID_UTILIZATOR, ID_SECTIUNE, UTILIZATOR, CALCULATOR) "
                              "VALUES (4, %1, 'ana', 'PC')")
                   .arg(s));
    db::RollbackGuard g(*GlobalTR);
    GlobalTR->StartTransaction();
    DrepturiAcces = std::make_unique<TDrepturiAcces>(*GlobalQ);
    GlobalTR->Commit();
    IdUtilizatorLogat = 4;
}

} // namespace testsupport
