/*
 * Turns closed-month codes into month objects and prints them with Romanian month names. Populeaza
 * fills the owning dictionary from the cache and ends with Sortare, which rebuilds the pointer
 * list newest first.
 */
#include "TLuniSiAni.h"

#include "core/util/EroareAplicatie.h"
#include "datamodel/TCache.h"

#include <algorithm>

using namespace UStructuriDate;

QString NumeLunaRo(int luna)
{
    static const char *const nume[] = {"ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
                                       "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    if (luna < 1 || luna > 12)
        return {};
    // Months count from 1, the array from 0: month 3 reads nume[2], "martie".
    return QString::fromLatin1(nume[luna - 1]);
}

QString TLunaSiAn::LunaSiAn() const
{
    return NumeLunaRo(luna) + QLatin1Char(' ') + QString::number(an);
}

QString TLunaSiAn::AfisareCombinata() const
{
    if (luna < 1 || luna > 12)
        throw EroareAplicatie(QStringLiteral("Stiu gestiona doar 12 luni intr-un an (cu codificare 1 - 12), iar aici "
                                             "am primit valuarea: ") +
                              QString::number(luna));
    return NumeLunaRo(luna) + QString::number(an);
}

void TLuniSiAni::Populeaza()
{
    // This frees the months Lista still points to, so Sortare must rebuild the list before it is
    // read again.
    Dict.clear();
    {
        PauzaValidare<TListaLUNI_INCHISE> pauza(*Cache->ListaLUNI_INCHISE);
        // Code 202403 splits into month 3 and year 2024; a repeated code replaces its entry.
        for (const auto &r : Cache->ListaLUNI_INCHISE->Lista())
            Dict[r->LUNA] = std::make_unique<TLunaSiAn>(TLunaSiAn::DinCod(r->LUNA));
    }
    Sortare();
}

void TLuniSiAni::Sortare()
{
    Lista.clear();
    for (const auto &[cod, l] : Dict)
        Lista.push_back(l.get());
    std::sort(Lista.begin(), Lista.end(), [](const TLunaSiAn *a, const TLunaSiAn *b) { return a->cod > b->cod; });
}
