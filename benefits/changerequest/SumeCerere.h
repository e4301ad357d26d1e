#pragma once

#include <QString>

namespace UHelper_CerereDeModificareACereriiInitiale {
class TObiect;
}

// The amounts and counts the request declares that are below zero, each named as the pages show it, as a
// refusal's text; empty when every one stands.
QString SumeNegativeCerere(const UHelper_CerereDeModificareACereriiInitiale::TObiect &Obiect);
// Raises that text, nothing written, when there is one.
void RefuzaSumeNegative(const UHelper_CerereDeModificareACereriiInitiale::TObiect &Obiect);
