#include "casemodel/UAsistentaInput_Semnaturi.h"

#include "datamodel/TCache.h"

namespace UAsistentaInput {

void CitesteSemnaturiRaport(const QString &DenumireDocument, QString &Functie1, QString &Functionar1,
                            QString &Functie2, QString &Functionar2, QString &Functie3, QString &Functionar3)
{
    for (QString *s : {&Functie1, &Functionar1, &Functie2, &Functionar2, &Functie3, &Functionar3})
        s->clear();
    // the clerks are looked up by key, which does not refresh: a clerk added on another
    // workstation would otherwise sign as nobody
    Cache->SemnaturiPeRapoarte->ListaLISTA_FUNCTIONARI.Lista();
    Cache->SemnaturiPeRapoarte->GetSemnaturiPeRapoarte(DenumireDocument, Functie1, Functionar1, Functie2, Functionar2,
                                                       Functie3, Functionar3);
}

} // namespace UAsistentaInput
