#include "SetariConfigurare.h"

#include "ScriereInTranzactie.h"
#include "datamodel/TCache.h"

#include <algorithm>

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

void SalveazaConfigurarea(int secunde)
{
    struct Asteptare
    {
        db::Transaction &t;
        const int inainte = t.LockTimeout();
        ~Asteptare() { t.SetLockTimeout(inainte); }
    } asteptare{*GlobalTR};
    GlobalTR->SetLockTimeout(std::min(secunde, asteptare.inainte));
    SalveazaConfigurarea();
}
