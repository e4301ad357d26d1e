#include "casemodel/UAsistentaInput_Semnaturi.h"

#include "datamodel/TCache.h"
#include "datamodel/TabeleSemnaturi.h"

namespace UAsistentaInput {

void CitesteSemnaturiRaport(const QString &DenumireDocument, QString &Functie1, QString &Functionar1,
                            QString &Functie2, QString &Functionar2, QString &Functie3, QString &Functionar3)
{
    for (QString *s : {&Functie1, &Functionar1, &Functie2, &Functionar2, &Functie3, &Functionar3})
        s->clear();
    // the clerks are looked up by key, which does not refresh: a clerk added on another
    // workstation would otherwise sign as nobody. Both lists with one read of their counters.
    UStructuriDate::TSemnaturiPeRapoarte &s = *Cache->SemnaturiPeRapoarte;
    UStructuriDate::ListaTabelaBaza::ReimprospateazaImpreuna({&s.ListaLISTA_FUNCTIONARI, &s.ListaSEMNATURI_PE_RAPOARTE});
    UStructuriDate::PauzaValidare<UStructuriDate::TListaLISTA_FUNCTIONARI> functionari(s.ListaLISTA_FUNCTIONARI, false);
    UStructuriDate::PauzaValidare<UStructuriDate::TListaSEMNATURI_PE_RAPOARTE> semnaturi(s.ListaSEMNATURI_PE_RAPOARTE,
                                                                                       false);
    s.GetSemnaturiPeRapoarte(DenumireDocument, Functie1, Functionar1, Functie2, Functionar2, Functie3, Functionar3);
}

} // namespace UAsistentaInput
