#include "casemodel/UAsistentaInput_Semnaturi.h"

#include "datamodel/TCache.h"

namespace UAsistentaInput {

void CitesteSemnaturiRaport(const QString &DenumireDocument, QString &Functie1, QString &Functionar1,
                            QString &Functie2, QString &Functionar2, QString &Functie3, QString &Functionar3)
{
    for (QString *s : {&Functie1, &Functionar1, &Functie2, &Functionar2, &Functie3, &Functionar3})
        s->clear();
    Cache->SemnaturiPeRapoarte->GetSemnaturiPeRapoarte(DenumireDocument, Functie1, Functionar1, Functie2, Functionar2,
                                                       Functie3, Functionar3);
}

} // namespace UAsistentaInput
