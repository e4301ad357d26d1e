#include "SetariConfigurare.h"

#include "ScriereInTranzactie.h"
#include "datamodel/TCache.h"

UStructuriDate::TCONFIGURARE &Configurare()
{
    return Cache->Configurari->CONFIGURARE;
}

UStructuriDate::TCONFIGURARE &ConfigurareCitita()
{
    auto &c = Configurare();
    UStructuriDate::PauzaValidare<UStructuriDate::TCONFIGURARE> p(c);
    return c;
}

void SalveazaConfigurarea()
{
    ScrieDirect([](db::Query &q) { Configurare().FaUpdate(q); });
}
