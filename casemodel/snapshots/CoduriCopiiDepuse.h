#pragma once

#include "schema/runonce/CoduriRulareUnica.h"

#include <functional>

namespace UAsistentaInput {

// The run-once back-fills of the filed copies: 086 (applications) and 088 (social inquiries).
void CodRulareUnica_086(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);
void CodRulareUnica_088(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Transaction &TR);

// Adds 086 and 088 to a registry, in their places of the driver's order.
void AdaugaCoduriCopiiDepuse(schema::RegistruCoduri &r);

// The generic codes and the two back-fills: the one registry the start-up and velor-db run.
const schema::RegistruCoduri &CodurileGenericeCuCopiiDepuse();

// Called after each item is copied, inside the code's transaction, with the item's id (tests cut a run here).
extern std::function<void(int)> DupaCopiaDepusa;
// Called before each item is copied, inside its savepoint (tests raise a lock conflict here).
extern std::function<void(int)> InainteDeCopiaDepusa;

} // namespace UAsistentaInput
